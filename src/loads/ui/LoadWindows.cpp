// The three load-input windows of the program: opening, showing after a refused line, hiding.
#include "loads/ui/LoadWindows.h"

#include <QLineEdit>

namespace zarvel {

LoadWindows::LoadWindows(Model& model, MessageBox& messages, LoadWindowHost host, const TwipsRect& mainWindowTwips,
                         int dpiX, int dpiY)
    : model_(model)
{
    LoadWindowHost own = host;
    own.readingRefused = [this, host](const LoadReadingResult& reading) {
        if (host.readingRefused) host.readingRefused(reading);
        ShowTexts();
        Refused(reading);
    };
    for (const LoadGroup group : {LoadGroup::G, LoadGroup::Q1, LoadGroup::Q2}) {
        windows_[static_cast<std::size_t>(group)] =
            std::make_unique<FrmLoadWindow>(group, model, messages, own, mainWindowTwips, dpiX, dpiY);
    }
}

void LoadWindows::Open(LoadGroup group)
{
    if (model_.appState.SpanLengthMissing) return;
    // The G button hides the Q1 window first; the Q1 and Q2 buttons hide the G window.
    Window(group == LoadGroup::G ? LoadGroup::Q1 : LoadGroup::G).hide();
    FrmLoadWindow& window = Window(group);
    // A window that a refused reading left on the screen is opened anew, now modally.
    if (window.isVisible()) window.hide();
    window.ShowTexts();
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.raise();
    window.activateWindow();
}

void LoadWindows::SetVisible(LoadGroup group, bool visible)
{
    FrmLoadWindow& window = Window(group);
    window.ShowTexts();
    if (!visible) {
        window.hide();
        return;
    }
    bool modalOpen = false;
    for (const auto& other : windows_) {
        if (other.get() != &window && other->isVisible() && other->isModal()) modalOpen = true;
    }
    if (window.isVisible() && (!modalOpen || window.isModal())) {
        window.raise();
        window.activateWindow();
        return;
    }
    // Behind a modal load window a plain window could not be typed into.
    if (window.isVisible()) window.hide();
    window.setWindowModality(modalOpen ? Qt::ApplicationModal : Qt::NonModal);
    window.show();
    window.raise();
    window.activateWindow();
}

void LoadWindows::ShowReading(const LoadReadingResult& reading)
{
    // A reading may have marked boxes, and the main window may have changed lines (span count,
    // supports) of windows that are on the screen. A hidden window's hundreds of boxes are written
    // when it is next shown.
    for (const auto& window : windows_) {
        if (window->isVisible()) window->ShowTexts();
        else window->ShowTextsWhenShown();
    }
    for (const LoadGroup group : {LoadGroup::Q1, LoadGroup::Q2}) {
        if (reading.windowHidden[static_cast<std::size_t>(group)]) Window(group).hide();
    }
    Refused(reading);
}

void LoadWindows::ShowTexts()
{
    for (const auto& window : windows_) window->ShowTexts();
}

void LoadWindows::Refused(const LoadReadingResult& reading)
{
    if (!reading.refusal) return;
    const LoadRefusal& refusal = *reading.refusal;
    SetVisible(refusal.group, true);
    FrmLoadWindow& window = Window(refusal.group);
    const LoadBoxRef box = refusal.focus ? *refusal.focus : refusal.marked[0];
    if (refusal.focus || refusal.markedCount > 0) window.FocusBox(box.column, box.row);
}

} // namespace zarvel
