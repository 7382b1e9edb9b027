// Builds a load-combination window from its layout: the blue introductory lines, the expressions
// or the table of factor symbols, and OK.
#include "settings/ui/FrmLoadCombination.h"

#include "settings/CombinationWindows.h"

#include <QLabel>

namespace zarvel {

namespace {

const QColor IntroBlue(0, 0, 255);

} // namespace

FrmLoadCombination::FrmLoadCombination(const std::string& window, const std::string& languageCode, QWidget* parent,
                                       QWidget& mainWindow, int dpiX, int dpiY)
    : ReferenceWindow(window, parent, mainWindow, dpiX, dpiY, CombinationWindowFont), window_(window),
      language_(languageCode)
{
    // Only the outer width goes into the layout below; the main window's height has no influence
    // on this window.
    const OuterTwips main = OuterSizeInTwips(mainWindow, Builder().DpiX(), Builder().DpiY());
    const CombinationWindowLayout laid = LayoutCombinationWindow(
        window, languageCode, main.width, Builder().TextHeightRule(), Builder().WrappedTextHeightRule());
    SetSizeInTwips(laid.width, laid.height, laid.widthIsOuter, false);
    BuildControls(laid.layout, "Command1");
    // Runs after BuildControls, because Control finds the widgets by the names of the layout's
    // entries.
    for (const ControlEntry& entry : laid.layout.Entries()) {
        auto* label = qobject_cast<QLabel*>(Control(entry.name));
        // The cast gives null for an entry whose widget is no QLabel, and such entries keep their
        // look.
        if (label == nullptr) continue;
        if (IsCombinationIntroLine(entry.name)) {
            // Changes one role in a copy of the label's palette, so its other colours stay as they
            // were.
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, IntroBlue);
            label->setPalette(palette);
        }
        if (IsCombinationWrappedLabel(entry.name)) label->setWordWrap(true);
    }
}

void FrmLoadCombination::Activate()
{
    SetTexts(CombinationWindowTexts(window_, language_));
    // The wrap flag set in the constructor picks the labels to fit. FitWrappedText is handed only
    // the label and its font, so the texts must already be set.
    for (const auto& [control, text] : CombinationWindowTexts(window_, language_)) {
        auto* label = qobject_cast<QLabel*>(Control(control));
        if (label != nullptr && label->wordWrap()) FitWrappedText(label, ToQFont(CombinationWindowFont(control)));
    }
}

} // namespace zarvel
