// The print-options window as a user works it, offscreen: the options, OK with the print dialog
// answered or cancelled, and the main window's Print command refusing while the results are stale.
#include "app/Startup.h"
#include "app/ui/FrmMain.h"
#include "app/ui/MainWindowHandlers.h"
#include "platform/qt/FrameBox.h"
#include "platform/testing/FixedScreen.h"
#include "platform/testing/RecordingHelpViewer.h"
#include "platform/testing/RecordingMessageBox.h"
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/RecordingShell.h"
#include "report/ReportFixture.h"
#include "report/ui/FrmPrintout.h"
#include "report/ui/PrintCommand.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace zarvel {
namespace {

// Lends the window a printer for one job; the record stays with the test.
class LentPrinter : public Printer {
public:
    // Keeps only a reference, so the recorder must outlive this wrapper. Destroying the wrapper
    // leaves the recorded pages and flags readable.
    explicit LentPrinter(RecordingPrinter& printer) : printer_(printer) {}
    bool ShowPrintDialog() override { return printer_.ShowPrintDialog(); }
    bool BeginDocument() override { return printer_.BeginDocument(); }
    DrawingSurface& Surface() override { return printer_.Surface(); }
    bool NewPage() override { return printer_.NewPage(); }
    bool EndDocument() override { return printer_.EndDocument(); }
    void Abort() override { printer_.Abort(); }
    std::string ErrorText() const override { return printer_.ErrorText(); }

private:
    RecordingPrinter& printer_;
};

// The window over a recalculated new project; OK prints on a fresh recording printer that
// answers the print dialog as `dialogAnswer` says.
struct PrintoutWindow {
    // The factory captures `this` and is called later, when a job needs a printer, so the struct
    // has to stay at the same address for as long as the window can print.
    explicit PrintoutWindow(bool dialogAnswer = true) : model(testing::NewProject())
    {
        window = std::make_unique<FrmPrintout>(
            *model, messages,
            [this, dialogAnswer] {
                // A new recorder for each job keeps the counts of two prints apart. The assignment
                // destroys the previous recorder, so a wrapper handed out earlier must no longer
                // be in use.
                printed = std::make_unique<RecordingPrinter>();
                printed->dialogAnswer = dialogAnswer;
                return std::make_unique<LentPrinter>(*printed);
            },
            96, 96);
    }
    // Activates the window as well as showing it, then runs the pending events, so that the
    // expectations after it see the settled state.
    void Show()
    {
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
    }
    template <class T>
    T* Find(const char* name) const
    {
        // Null unless a child has both this object name and type T. `Click` and most checks
        // dereference the result directly, so names must match exactly.
        return window->findChild<T*>(name);
    }
    void Click(const char* name)
    {
        // QAbstractButton covers radio and push buttons alike. `click()` does nothing on a
        // disabled button.
        Find<QAbstractButton>(name)->click();
        QApplication::processEvents();
    }

    std::unique_ptr<Model> model;
    RecordingMessageBox messages;
    // Null until the window first asks for a printer, so a non-null value shows that OK got as far
    // as the factory.
    std::unique_ptr<RecordingPrinter> printed;
    // Declared last and therefore destroyed first, while the model, messages and recorder it works
    // with still exist.
    std::unique_ptr<FrmPrintout> window;
};

TEST(PrintoutWindow, ShowsItsCaptionsAndOpensOnTheCodeCheckReportWhateverWasChosenBefore)
{
    PrintoutWindow w;
    // Set after the constructor has run, so only showing the window can bring the mode back to
    // empty.
    w.model->appState.ReportMode = "max2";
    w.Show();
    EXPECT_EQ(w.window->windowTitle().toStdString(), "Print-out");
    EXPECT_EQ(w.Find<FrameBox>("Frame1")->title().toStdString(), "Structural calculations and codecheck");
    EXPECT_EQ(w.Find<QRadioButton>("Opt_max")->text().toStdString(), "Only detailed output of codecheck");
    // The long caption is wrapped onto two lines to fit the option's width.
    EXPECT_EQ(w.Find<QRadioButton>("Opt_max2")->text().simplified(),
              QString("Detailed output of codecheck including  values of forces and displacements along the beam.")
                  .simplified());
    EXPECT_TRUE(w.Find<QRadioButton>("Opt_max")->isChecked());
    EXPECT_EQ(w.model->appState.ReportMode, "");
    // Qt turns autoDefault on for push buttons inside a dialog, which lets Enter press them, so
    // false has to be set explicitly.
    EXPECT_FALSE(w.Find<QPushButton>("Cmd_ok")->autoDefault());
}

TEST(PrintoutWindow, OpensOnTheCodeCheckReportAlsoWhereItIsNeverActivated)
{
    auto model = testing::NewProject();
    // Set before construction, and the window is never shown, so here the constructor alone must
    // reset the mode.
    model->appState.ReportMode = "max2";
    RecordingMessageBox messages;
    FrmPrintout window(*model, messages, [] { return std::make_unique<RecordingPrinter>(); }, 96, 96);
    EXPECT_TRUE(window.findChild<QRadioButton*>("Opt_max")->isChecked());
    EXPECT_EQ(model->appState.ReportMode, "");
}

TEST(PrintoutWindow, TheDetailedChoiceSurvivesThePrintDialogAndPrintsTheThirdPage)
{
    PrintoutWindow w;
    w.Show();
    w.Click("Opt_max2");
    EXPECT_EQ(w.model->appState.ReportMode, "max2");
    w.Click("Cmd_ok");
    ASSERT_NE(w.printed, nullptr);
    EXPECT_EQ(w.printed->dialogsShown, 1);
    EXPECT_TRUE(w.printed->ended);
    EXPECT_EQ(w.printed->PageCount(), 3);
    EXPECT_TRUE(w.messages.messages.empty());
    EXPECT_FALSE(w.window->isVisible());
    EXPECT_EQ(w.window->result(), QDialog::Accepted);
    // The choice is kept between prints, and taken back to the code check when the window opens again.
    EXPECT_EQ(w.model->appState.ReportMode, "max2");
    // Shows the same window object again, so the reset cannot come from its constructor.
    w.Show();
    EXPECT_TRUE(w.Find<QRadioButton>("Opt_max")->isChecked());
    w.Click("Cmd_ok");
    // Counts the second job only: 2 pages from the new recorder, not 3 + 2 = 5.
    EXPECT_EQ(w.printed->PageCount(), 2);
}

TEST(PrintoutWindow, CancelInThePrintDialogSaysSoAndClosesTheWindowWithoutPrinting)
{
    PrintoutWindow w(false);
    w.Show();
    w.Click("Cmd_ok");
    ASSERT_EQ(w.messages.messages.size(), 1U);
    EXPECT_EQ(w.messages.messages[0].text, "User pressed the Cancel button");
    // The factory has run even though the dialog was cancelled; it is `begun` that shows no
    // document was started.
    ASSERT_NE(w.printed, nullptr);
    EXPECT_FALSE(w.printed->begun);
    EXPECT_FALSE(w.window->isVisible());
}

TEST(PrintCommand, ThePrintItemIsEnabledAndRefusesWithAMessageWhileTheResultsAreStale)
{
    auto model = testing::StartedModel();
    FixedScreen screen{96};
    RecordingHelpViewer help;
    RecordingShell shell;
    RecordingMessageBox messages;
    FrmMain form(*model, FrmMainServices{screen, help, shell, messages, ZARVEL_BIN_DIR});
    MainWindowHandlers handlers(form, *model, messages, shell);
    ConnectPrintCommand(form, *model, messages);
    handlers.ShowBeam();
    handlers.ShowSteelGrade();
    form.Start();
    QApplication::processEvents();
    auto* item = form.findChild<QAction*>("mnuutskrift");
    ASSERT_NE(item, nullptr);
    // `trigger()` has no effect on a disabled action, so the refusal message below can only appear
    // if the item stays enabled.
    EXPECT_TRUE(item->isEnabled());
    // Drops whatever start-up reported, so the count of 1 below belongs to the Print command
    // alone.
    messages.messages.clear();
    model->appState.ResultsValid = false;
    item->trigger();
    QApplication::processEvents();
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, "There are no valid results to print. Correct the input first.");
    // The refusal comes before a print-options window exists as a child of the main form.
    EXPECT_EQ(form.findChild<FrmPrintout*>(), nullptr);
}

} // namespace
} // namespace zarvel
