// Entry point: starts the Qt application, reads the model's start-up data and defaults, and shows the
// main window with its input handlers.
#include "text/NumberParsing.h"
#include "app/Startup.h"
#include "app/ui/FileMenu.h"
#include "app/ui/FrmMain.h"
#include "app/ui/MainWindowHandlers.h"
#include "files/DefaultsFile.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtHelpViewer.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtScreen.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/QtShell.h"
#include "report/ui/PrintCommand.h"
#include "sectionforms/ui/SectionWindows.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zarvel EC3");
    QApplication::setOrganizationName("Zarvel");

    auto model = std::make_unique<zarvel::Model>();
    zarvel::QtScreen screen;
    zarvel::QtHelpViewer helpViewer;
    zarvel::QtShell shell;
    zarvel::QtMessageBox messageBox;
    const std::string programFolder = QApplication::applicationDirPath().toStdString();

    // The locale's decimal separator decides how numbers are shown; either separator is read.
    model->appState.DecimalCommaLocale =
        zarvel::DetectDecimalSeparator(QLocale::system().toString(1.1, 'f', 1).toStdString());
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const std::string userDefaults = QDir(configFolder).filePath(zarvel::DefaultsFileName).toStdString();
    zarvel::StartupModel(*model, {programFolder, userDefaults}, messageBox);

    zarvel::FrmMain window(*model, {screen, helpViewer, shell, messageBox, programFolder});
    // Declared after the window: the handlers go before the window takes its controls down.
    zarvel::MainWindowHandlers handlers(window, *model, messageBox, shell);
    zarvel::QtFileDialogs fileDialogs(&window);
    zarvel::QtSettingsStore settings;
    zarvel::FileMenu fileMenu(window, handlers, *model, messageBox, fileDialogs, settings);
    zarvel::ConnectPrintCommand(window, *model, messageBox);
    handlers.ShowBeam();
    handlers.ShowSteelGrade();
    // After the handlers, so that it is taken down before them.
    zarvel::SectionWindows sectionWindows(window, *model);
    handlers.ShowSectionForm = [&sectionWindows] { sectionWindows.ShowSectionForm(); };
    window.Start();
    return QApplication::exec();
}
