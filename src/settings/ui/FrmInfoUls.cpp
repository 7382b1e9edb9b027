// Builds the window of the example of user-defined load factors and draws its table when shown.
#include "settings/ui/FrmInfoUls.h"

#include "platform/qt/QtDrawingWidget.h"
#include "settings/CombinationWindows.h"
#include "settings/UserFactorExample.h"

namespace zarvel {

FrmInfoUls::FrmInfoUls(QWidget* parent, QWidget& mainWindow, int dpiX, int dpiY)
    : ReferenceWindow(UserFactorExampleWindowName, parent, mainWindow, dpiX, dpiY, CombinationWindowFont)
{
    double width = 0;
    double height = 0;
    const ControlLayout layout = LayoutUserFactorExample(width, height, Builder().TextHeightRule());
    SetSizeInTwips(width, height, false, false);
    BuildControls(layout, "");
    setWindowTitle(UserFactorExampleTitle);
}

void FrmInfoUls::Activate()
{
    SetTexts({{"Label1", UserFactorExampleSource}});
    // Drawn once shown, at the screen's pixel ratio.
    if (auto* picture = qobject_cast<QtDrawingWidget*>(Control("Pic1"))) DrawUserFactorExample(*picture);
}

} // namespace zarvel
