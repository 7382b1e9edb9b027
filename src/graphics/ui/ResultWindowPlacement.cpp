// Converts between the main window's pixels and the twips of the result windows' layouts.
#include "graphics/ui/ResultWindowPlacement.h"

#include "platform/Screen.h"

#include <QWidget>

#include <algorithm>

namespace zarvel {

WindowPlacement::WindowPlacement(const QWidget& mainWindow, int dpiX, int dpiY)
    : dpiX_(dpiX > 0 ? dpiX : 96), dpiY_(dpiY > 0 ? dpiY : 96)
{
    // frameGeometry includes the title bar and borders and geometry does not, so the difference is
    // what Apply takes off an outer size.
    const QRect outer = mainWindow.frameGeometry();
    const QRect client = mainWindow.geometry();
    decoration_ = QSize(std::max(0, outer.width() - client.width()), std::max(0, outer.height() - client.height()));
    main_ = {outer.left() * 1440.0 / dpiX_, outer.top() * 1440.0 / dpiY_, outer.width() * 1440.0 / dpiX_,
             outer.height() * 1440.0 / dpiY_};
}

QRect WindowPlacement::ToPixels(const TwipsRect& rect) const
{
    // The edges are converted and the size is their difference, so rectangles that share an edge
    // in twips also share it in pixels.
    const int left = TwipsToPixels(rect.left, dpiX_);
    const int top = TwipsToPixels(rect.top, dpiY_);
    return {left, top, TwipsToPixels(rect.Right(), dpiX_) - left, TwipsToPixels(rect.Bottom(), dpiY_) - top};
}

void WindowPlacement::Apply(QWidget& window, const TwipsRect& outer) const
{
    const QRect px = ToPixels(outer);
    window.move(px.topLeft());
    // resize sets the client size while move places the outer corner, so only the size loses the
    // decoration.
    window.resize(std::max(1, px.width() - decoration_.width()), std::max(1, px.height() - decoration_.height()));
}

} // namespace zarvel
