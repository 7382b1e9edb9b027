// What the read-only reference windows of the design settings share on Qt: a modal window sized in
// twips (where it follows the main window, with the frame that the window manager adds taken off),
// its controls built from a layout, its texts set once per opening, and no Cancel.
#pragma once

#include "layout/ControlLayout.h"
#include "platform/qt/WindowBuilder.h"

#include <QDialog>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zarvel {

// The outer size of `mainWindow` in twips at its resolution (what the windows size themselves from).
struct OuterTwips {
    double width = 0.0;
    double height = 0.0;
};
OuterTwips OuterSizeInTwips(const QWidget& mainWindow, int dpiX, int dpiY);

// A modal reference window: built from its layout at the main window's resolution, closed by its
// OK button (if it has one) or the close box; Escape closes nothing.
class ReferenceWindow : public QDialog {
    Q_OBJECT
public:
    // The widget of a control name (the window itself under its own object name); nullptr for an
    // unknown name.
    QWidget* Control(const std::string& name) const;

protected:
    ReferenceWindow(const std::string& objectName, QWidget* parent, QWidget& mainWindow, int dpiX, int dpiY,
                    WindowBuilder::FontOf fontOf);

    const WindowBuilder& Builder() const { return builder_; }
    // Sets the client size for a size in twips; an outer size loses the main window's frame margins.
    void SetSizeInTwips(double width, double height, bool outerWidth, bool outerHeight);
    // Creates the controls; a button named `okButton` closes the window.
    void BuildControls(const ControlLayout& layout, const std::string& okButton);
    // Sets texts as (control, text): the window's title under its object name, a frame's caption, a
    // label's or button's text.
    void SetTexts(const std::vector<std::pair<std::string, std::string>>& texts);

    // The window's activation step: once per opening, when it is first shown.
    virtual void Activate() {}

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget& mainWindow_;
    WindowBuilder builder_;
    std::unordered_map<std::string, QWidget*> controls_;
    bool activated_ = false;
};

} // namespace zarvel
