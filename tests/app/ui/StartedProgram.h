// The program as it starts for a window test: the data files of the build's program folder, no user
// defaults, the Eurocode annex in English, the main window with its input handlers on a given screen.
#pragma once

#include "app/Startup.h"
#include "app/ui/FrmMain.h"
#include "app/ui/MainWindowHandlers.h"
#include "model/Model.h"
#include "platform/testing/RecordingHelpViewer.h"
#include "platform/testing/RecordingMessageBox.h"
#include "platform/testing/RecordingShell.h"

#include <QApplication>

#include <memory>
#include <string>
#include <utility>

namespace zarvel::testing {

template <class Screen>
struct StartedProgram {
    template <class... ScreenArgs>
    explicit StartedProgram(ScreenArgs&&... screenArgs) : screen(std::forward<ScreenArgs>(screenArgs)...)
    {
        model = std::make_unique<Model>();
        StartupModel(*model, {ZARVEL_BIN_DIR, "/nonexistent/zarvel/defaults.dat"}, messages);
        model->designSettings.AnnexCode = "Euc";
        model->designSettings.LanguageCode = "Eng";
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

    template <class T>
    T* Find(const std::string& name) const
    {
        return form->findChild<T*>(QString::fromStdString(name));
    }

    Screen screen;
    RecordingHelpViewer help;
    RecordingShell shell;
    RecordingMessageBox messages;
    std::unique_ptr<Model> model;
    std::unique_ptr<FrmMain> form;
    std::unique_ptr<MainWindowHandlers> handlers;
};

} // namespace zarvel::testing
