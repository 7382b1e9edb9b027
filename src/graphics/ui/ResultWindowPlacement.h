// Places a secondary window of the result views from layouts in twips that share out the main
// window's outer rectangle.
#pragma once

#include "layout/ControlLayout.h"

#include <QRect>

class QWidget;

namespace zarvel {

// The main window's outer rectangle in twips, and the conversion of a window's layout back to
// pixels at the main window's dpi. Window sizes in the layouts are outer sizes: the title bar and
// borders that the main window has are taken off for the client area.
class WindowPlacement {
public:
    WindowPlacement(const QWidget& mainWindow, int dpiX, int dpiY);

    TwipsRect MainRect() const { return main_; }
    QRect ToPixels(const TwipsRect& rect) const;
    // Moves the window's outer top-left corner to the rectangle's and gives it that outer size.
    void Apply(QWidget& window, const TwipsRect& outer) const;

private:
    TwipsRect main_;
    int dpiX_;
    int dpiY_;
    QSize decoration_;
};

} // namespace zarvel
