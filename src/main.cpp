#include "app/ui/FrmMain.h"
#include "platform/qt/QtHelpViewer.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtScreen.h"
#include "platform/qt/QtShell.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zarvel EC3");

    auto model = std::make_unique<zarvel::Model>();
    zarvel::QtScreen screen;
    zarvel::QtHelpViewer helpViewer;
    zarvel::QtShell shell;
    zarvel::QtMessageBox messageBox;
    const std::string programFolder = QApplication::applicationDirPath().toStdString();
    model->appState.AppPath = programFolder;

    zarvel::FrmMain window(*model, {screen, helpViewer, shell, messageBox, programFolder});
    window.Start();
    return QApplication::exec();
}
