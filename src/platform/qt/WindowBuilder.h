#pragma once

// Builds a window's controls from its layout in twips: one widget per layout entry, named by the
// control's name, with its design font and caption, placed at the screen's dots per inch.

#include "layout/ControlLayout.h"

#include <QString>

#include <functional>
#include <string>
#include <unordered_map>

class QAbstractButton;
class QFont;
class QLabel;
class QRect;
class QWidget;

namespace zarvel {

QFont ToQFont(const FontSpec& font);

// A caption wider than `width` pixels broken into lines between words; narrower ones unchanged.
QString WrapCaption(const QString& text, const QFont& font, int width);

// Buttons, check boxes and options wrap a caption wider than the control; the caption itself,
// unwrapped, is what ButtonCaption returns.
void SetButtonCaption(QAbstractButton* button, const QString& text);
QString ButtonCaption(const QAbstractButton* button);

// A word-wrapped label whose text needs more lines than the label's height holds in its design
// font is written in a smaller one, a quarter point at a time, down to 6 pt; otherwise it keeps
// the design font. Call it after every change of the label's text.
void FitWrappedText(QLabel* label, const QFont& designFont);

// The widget of a control kind: FrameBox for a frame, QtDrawingWidget for a picture, QLabel,
// QPushButton (never a default button), QCheckBox, QRadioButton, QLineEdit, QComboBox, QListWidget.
QWidget* CreateControl(const ControlEntry& entry, QWidget* parent);

// How a window turns its layout into widgets. Use:
//   WindowBuilder builder(client, dpiX, dpiY, MyDesignFont);
//   ControlLayout layout = MyDesignLayout();
//   layout.SetMinimumTextHeight(builder.TextHeightRule());
//   MyLayoutFunction(layout, ...);            // grows text boxes and labels as it places them
//   auto widgets = builder.Build(layout);      // by object name; parents before children
class WindowBuilder {
public:
    using FontOf = std::function<FontSpec(const std::string& control)>;
    WindowBuilder(QWidget* client, int dpiX, int dpiY, FontOf fontOf);

    // One line of the control's design font plus the frame of a text box, in twips at this dpi.
    ControlLayout::MinimumHeight TextHeightRule() const;
    // The lines of a text word-wrapped at a width in the control's design font, in twips at this dpi.
    WrappedTextHeight WrappedTextHeightRule() const;

    // Creates every control of the layout (an entry without parent goes on the client widget),
    // sets its name, font, geometry, visibility and caption; labels write from their top-left
    // corner; a control on its frame's top line is made known to the frame. Returns the widgets
    // by name.
    std::unordered_map<std::string, QWidget*> Build(const ControlLayout& layout) const;

    QRect ToPixels(const TwipsRect& rect) const;
    int DpiX() const { return dpiX_; }
    int DpiY() const { return dpiY_; }

private:
    QWidget* client_;
    int dpiX_;
    int dpiY_;
    FontOf fontOf_;
};

} // namespace zarvel
