// Opens the print-options window from the main window's Print menu item.
#include "report/ui/PrintCommand.h"

#include "app/ui/FrmMain.h"
#include "platform/qt/QtPrinter.h"
#include "report/PrintReport.h"
#include "report/ui/FrmPrintout.h"

#include <QAction>
#include <QScreen>

namespace zarvel {

// Links the menu action to a modal dialog: a trigger first asks RefusedWithoutResults, then builds
// the window for the resolution of the form's screen. The lambda holds references, so model and
// messages must outlive the form, whose destruction ends the connection.
void ConnectPrintCommand(FrmMain& form, Model& model, MessageBox& messages)
{
    auto* item = qobject_cast<QAction*>(form.Control("mnuutskrift"));
    if (item == nullptr) return;
    QObject::connect(item, &QAction::triggered, &form, [&form, &model, &messages] {
        if (RefusedWithoutResults(model, messages)) return;
        const QScreen* screen = form.screen();
        // Without a screen the layout is scaled at 96 dots per inch.
        const int dpiX = screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchX()) : 96;
        const int dpiY = screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
        FrmPrintout window(model, messages, [&form] { return std::make_unique<QtPrinter>(&form); }, dpiX, dpiY, &form);
        window.exec();
    });
}

} // namespace zarvel
