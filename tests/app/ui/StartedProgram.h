// The program as it starts, for the window tests: the start-up model (two 5 m spans of HEA 200 in
// S355 under the default loads, the recommended values, English), the main window and its input
// handlers, with recording doubles for messages, help and the shell.
#pragma once

#include "app/Startup.h"
#include "app/ui/FrmMain.h"
#include "app/ui/MainWindowHandlers.h"
#include "platform/qt/QtScreen.h"
#include "platform/testing/FixedScreen.h"
#include "platform/testing/RecordingHelpViewer.h"
#include "platform/testing/RecordingMessageBox.h"
#include "platform/testing/RecordingShell.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>

namespace zarvel {

// Construct it, add what the test needs beside the main window (as main() does), then Start().
struct StartedProgram {
    enum class Resolution { Fixed96, Platform };  // the platform's: what QT_FONT_DPI sets

    static constexpr const char* NoUserDefaults = "/nonexistent/zarvel/defaults.dat";

    // `userDefaults`: the user's own defaults file, read at start-up where it exists (and written by
    // the settings window's Save); without one the program starts English with the recommended values.
    explicit StartedProgram(Resolution resolution = Resolution::Fixed96, const std::string& userDefaults = NoUserDefaults)
        : screen(resolution == Resolution::Platform ? static_cast<Screen&>(platformScreen) : fixedScreen)
    {
        StartUpModel(userDefaults);
        MakeWindow();
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;
    virtual ~StartedProgram()
    {
        handlers.reset();
        form.reset();
    }
    // The main window shown with the beam and the steel grade, and active.
    void Start()
    {
        handlers->ShowBeam();
        handlers->ShowSteelGrade();
        form->Start();
        Activate(form.get());
    }
    static void Activate(QWidget* window)
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        if (window->windowHandle() != nullptr) window->windowHandle()->requestActivate();
        QApplication::processEvents();
    }
    template <class T>
    T* Find(const std::string& name) const
    {
        return form->findChild<T*>(QString::fromStdString(name));
    }
    std::string Label(const std::string& name) const { return Find<QLabel>(name)->text().toStdString(); }

protected:
    // For a test that may make its own model in place of the start-up's: the model, then the main
    // window and its handlers are made by the test, at 96 dpi or at the platform's resolution.
    struct Unmade {};
    explicit StartedProgram(Unmade, Resolution resolution = Resolution::Fixed96)
        : screen(resolution == Resolution::Platform ? static_cast<Screen&>(platformScreen) : fixedScreen)
    {
    }
    void StartUpModel(const std::string& userDefaults = NoUserDefaults)
    {
        model = std::make_unique<Model>();
        StartupModel(*model, {ZARVEL_BIN_DIR, userDefaults}, messages);
        if (userDefaults == NoUserDefaults) {
            model->designSettings.AnnexCode = "Euc";
            model->designSettings.LanguageCode = "Eng";
        }
    }
    // The main window on the model, then its input handlers; `beforeHandlers` is given the window
    // before the handlers take it over.
    void MakeWindow(const std::function<void(FrmMain&)>& beforeHandlers = {})
    {
        form = std::make_unique<FrmMain>(*model, FrmMainServices{screen, help, shell, messages, ZARVEL_BIN_DIR});
        if (beforeHandlers) beforeHandlers(*form);
        handlers = std::make_unique<MainWindowHandlers>(*form, *model, messages, shell);
    }

public:
    FixedScreen fixedScreen{96};
    QtScreen platformScreen;
    Screen& screen;
    RecordingHelpViewer help;
    RecordingShell shell;
    RecordingMessageBox messages;
    std::unique_ptr<Model> model;
    std::unique_ptr<FrmMain> form;
    std::unique_ptr<MainWindowHandlers> handlers;
};

} // namespace zarvel
