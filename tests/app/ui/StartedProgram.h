// The program as it starts, for window tests: the model read from the shipped data (and from the
// user's defaults file at `userDefaults`, where there is one), the main window on the platform's
// screen with its input handlers, and recording test doubles for the help, the shell and the
// message boxes.
#pragma once

#include "app/Startup.h"
#include "app/ui/FrmMain.h"
#include "app/ui/MainWindowHandlers.h"
#include "platform/qt/QtScreen.h"
#include "platform/testing/RecordingHelpViewer.h"
#include "platform/testing/RecordingMessageBox.h"
#include "platform/testing/RecordingShell.h"

#include <QApplication>
#include <QString>

#include <memory>
#include <string>

namespace zarvel {

struct StartedProgram {
    explicit StartedProgram(const std::string& userDefaults = "/nonexistent/zarvel/defaults.dat")
    {
        model = std::make_unique<Model>();
        StartupModel(*model, {ZARVEL_BIN_DIR, userDefaults}, messages);
        form = std::make_unique<FrmMain>(*model, FrmMainServices{screen, help, shell, messages, ZARVEL_BIN_DIR});
        handlers = std::make_unique<MainWindowHandlers>(*form, *model, messages, shell);
        handlers->ShowBeam();
        handlers->ShowSteelGrade();
        form->Start();
        QApplication::processEvents();
    }
    ~StartedProgram()
    {
        handlers.reset();
        form.reset();
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // A control of the main window by its name.
    template <class T>
    T* Find(const std::string& name) const
    {
        return form->findChild<T*>(QString::fromStdString(name));
    }

    QtScreen screen;
    RecordingHelpViewer help;
    RecordingShell shell;
    RecordingMessageBox messages;
    std::unique_ptr<Model> model;
    std::unique_ptr<FrmMain> form;
    std::unique_ptr<MainWindowHandlers> handlers;
};

} // namespace zarvel
