// The parts every section window shares: building its controls from its layout at the screen's
// dpi, the main window's buckling controls, and Escape closing nothing.
#include "sectionforms/ui/SectionWindow.h"

#include "app/MainForm.h"
#include "platform/qt/WindowBuilder.h"

#include <QKeyEvent>
#include <QRect>

namespace zarvel {

namespace {

FontSpec SectionWindowFont(const std::string&) { return {"MS Sans Serif", 8.25, false, false, false}; }

} // namespace

SectionWindow::SectionWindow(int16_t sectionType, bool besideMainWindow, Model& model, MainForm& mainForm,
                             std::function<void()> recalculate, int dpiX, int dpiY, QWidget* parent)
    : QDialog(parent), model_(model), mainForm_(mainForm), recalculate_(std::move(recalculate)),
      sectionType_(sectionType), besideMainWindow_(besideMainWindow), dpiX_(dpiX), dpiY_(dpiY)
{
    // Closing also deletes the window, so a pointer kept elsewhere must be able to turn null, as
    // the QPointer map in SectionWindows does.
    setAttribute(Qt::WA_DeleteOnClose);
}

QWidget* SectionWindow::Control(const std::string& name) const
{
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

void SectionWindow::BuildControls(ControlLayout layout, const std::function<TwipsRect(ControlLayout&)>& place)
{
    const WindowBuilder builder(this, dpiX_, dpiY_, SectionWindowFont);
    // The text height has to be set before place runs, because place works on a layout that
    // already has it; growing follows, so it covers the controls place has positioned. The layout
    // is a copy, so the caller's stays unchanged.
    layout.SetMinimumTextHeight(builder.TextHeightRule());
    const TwipsRect size = place(layout);
    layout.GrowAllToTextHeight();
    const QRect pixels = builder.ToPixels(size);
    setFixedSize(pixels.width(), pixels.height());
    controls_ = builder.Build(layout);
}

void SectionWindow::EnableBucklingControls(bool openSection)
{
    mainForm_.SetEnabled("Fra_lat_tor", openSection);
    mainForm_.SetEnabled("Check_vipping", openSection);
}

// Adding 0.5 before the cast rounds positive sizes to the nearest pixel: 100 twips at 96 dpi give
// 6.67, hence 7.
int SectionWindow::TwipsToPixelsX(double twips) const { return static_cast<int>(twips * dpiX_ / 1440.0 + 0.5); }

int SectionWindow::TwipsToPixelsY(double twips) const { return static_cast<int>(twips * dpiY_ / 1440.0 + 0.5); }

void SectionWindow::keyPressEvent(QKeyEvent* event)
{
    // There is no Cancel: Escape closes nothing.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would reject and close on Escape, so the event is consumed here; other keys
        // still reach the base class.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace zarvel
