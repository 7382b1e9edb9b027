// Offscreen tests of typing into the main window: span lengths and counts, supports, yield strength
// and project texts, with the recalculated utilisations checked by hand.
#include "app/ui/MainWindowHandlers.h"

#include "analysis/Supports.h"
#include "app/beam/NewProject.h"
#include "app/Startup.h"
#include "app/ui/FrmMain.h"
#include "app/ui/StartedProgram.h"
#include "platform/qt/QtDrawingWidget.h"
#include "platform/ui/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace zarvel {
namespace {

// The main window on a new project (two 5 m spans on rollers, default uniform loads), with the
// input handlers, shown and active so that the boxes take the focus as on a desktop. Every
// recalculation is counted.
struct Window : StartedProgram {
    // `program`: the model of the program's start-up and its full recalculation, started as the
    // program starts; otherwise a new project whose recalculations are only counted.
    explicit Window(bool program = false) : StartedProgram(Unmade{})
    {
        if (program) {
            StartUpModel();
            MakeWindow();
            Start();
            return;
        }
        model = std::make_unique<Model>();
        model->designSettings.LanguageCode = "Eng";
        model->designSettings.AnnexCode = "Euc";
        model->appState.ProgramTitle = "Zarvel EC3 - NA/EN       ";
        InitNewProject(*model);
        BuildRestraintTable(*model);
        SteelGradeTable& grades = model->sectionTables.SteelGrades;
        grades.SteelGradeName[0] = "S355";
        grades.SteelGradeYield[0] = {0.0F, 355.0F, 335.0F};
        grades.SteelGradeName[1] = "fyk";
        grades.SteelGradeLastIndex = 1;
        model->designSettings.YieldStrength = 355.0F;

        MakeWindow([this](FrmMain& window) { window.OnRecalculate = [this](MainForm&) { ++recalculations; }; });
        form->SetListItems("cbofyk", {"S355", "fyk"});
        handlers->ShowBeam();
        form->show();
        Activate(form.get());
    }
    QLineEdit* SpanBox(int i) const { return Find<QLineEdit>("Txtfelt_" + std::to_string(i)); }
    QString FocusName() const
    {
        return testing::FocusedName();
    }

    // The user clicks into a box (its text becomes selected), types and presses a key.
    static void ClickInto(QWidget* box) { testing::ClickInto(box); }
    static void Type(QWidget* box, const QString& text) { testing::TypeText(box, text); }
    static void Press(QWidget* widget, int key) { testing::PressKey(widget, key); }
    static void ClickRow(QListWidget* list, int row)
    {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        QApplication::sendEvent(list->viewport(), &release);
        QApplication::processEvents();
    }
    static QColor BoxColor(QLineEdit* box) { return box->palette().color(QPalette::Base); }
    // Pixels of a picture that are not background white.
    int DrawnPixels(const char* picture) const { return testing::DrawnPixels(form->Picture(picture)); }

    int recalculations = 0;
};

const QColor Green(0, 255, 0);
const QColor White(255, 255, 255);

TEST(MainWindowInput, ASpanLengthTypedAndEnteredIsStoredAndRecalculated)
{
    Window w;
    ASSERT_EQ(w.SpanBox(0)->text(), "5.000");
    w.ClickInto(w.SpanBox(0));
    EXPECT_EQ(w.BoxColor(w.SpanBox(0)), Green);
    EXPECT_EQ(w.SpanBox(0)->selectedText(), "5.000");
    w.Type(w.SpanBox(0), "6,25");
    w.Press(w.SpanBox(0), Qt::Key_Return);

    EXPECT_FLOAT_EQ(w.model->structureModel.SpanLength[1], 6.25F);
    EXPECT_EQ(w.SpanBox(0)->text(), "6.250");
    EXPECT_EQ(w.BoxColor(w.SpanBox(0)), White);
    EXPECT_EQ(w.recalculations, 1);
    EXPECT_TRUE(w.messages.messages.empty());
    EXPECT_EQ(w.FocusName(), "Txtfelt_1");
    EXPECT_EQ(w.BoxColor(w.SpanBox(1)), Green);

    // Tab in the last visible box goes to the span picture, not to a hidden box.
    w.Press(w.SpanBox(1), Qt::Key_Tab);
    EXPECT_EQ(w.FocusName(), "Picfelt");
    EXPECT_EQ(w.recalculations, 2);
}

TEST(MainWindowInput, AnEmptiedSpanBoxIsRefusedKeepsTheFocusAndIsNotRecalculated)
{
    Window w;
    w.ClickInto(w.SpanBox(1));
    w.Press(w.SpanBox(1), Qt::Key_Delete); // removes the selected text
    w.Press(w.SpanBox(1), Qt::Key_Return);
    QApplication::processEvents();

    ASSERT_EQ(w.messages.messages.size(), 1U);
    EXPECT_EQ(w.messages.messages[0].text, "Length of span is missing");
    EXPECT_TRUE(w.model->appState.SpanLengthMissing);
    EXPECT_FLOAT_EQ(w.model->structureModel.SpanLength[2], 5.0F);
    EXPECT_EQ(w.recalculations, 0);
    EXPECT_EQ(w.FocusName(), "Txtfelt_1");
    EXPECT_EQ(w.BoxColor(w.SpanBox(1)), Green);

    w.Type(w.SpanBox(1), "4");
    w.Press(w.SpanBox(1), Qt::Key_Return);
    EXPECT_FALSE(w.model->appState.SpanLengthMissing);
    EXPECT_FLOAT_EQ(w.model->structureModel.SpanLength[2], 4.0F);
    EXPECT_EQ(w.recalculations, 1);
    EXPECT_EQ(w.messages.messages.size(), 1U);
}

TEST(MainWindowInput, ARefusedYieldStrengthLeavesThePreviousStrengthAndReturnsTheFocus)
{
    Window w;
    auto* grades = w.Find<QComboBox>("cbofyk");
    auto* fy = w.Find<QLineEdit>("ifyk");
    grades->setCurrentIndex(1);
    emit grades->activated(1); // the typed-strength entry
    EXPECT_TRUE(fy->isEnabled());
    EXPECT_EQ(w.recalculations, 1);

    w.ClickInto(fy);
    w.Type(fy, "49");
    w.ClickInto(w.SpanBox(0));
    QApplication::processEvents();
    ASSERT_EQ(w.messages.messages.size(), 1U);
    EXPECT_EQ(w.messages.messages[0].title, "Material data");
    EXPECT_EQ(w.messages.messages[0].text, "fyk  < 50  or  >  2000 ");
    EXPECT_FLOAT_EQ(w.model->designSettings.YieldStrength, 355.0F);
    EXPECT_EQ(w.recalculations, 1);
    EXPECT_EQ(w.FocusName(), "ifyk");
    EXPECT_EQ(w.BoxColor(fy), Green);
    EXPECT_FALSE(w.model->appState.SpanLengthMissing) << "the span box the focus passed was not checked";

    w.Type(fy, "460");
    w.ClickInto(w.SpanBox(0));
    EXPECT_FLOAT_EQ(w.model->designSettings.YieldStrength, 460.0F);
    EXPECT_EQ(w.recalculations, 2);
    EXPECT_EQ(w.BoxColor(fy), White);

    // A tabulated grade locks the box and shows its strength.
    grades->setCurrentIndex(0);
    emit grades->activated(0);
    EXPECT_FALSE(fy->isEnabled());
    EXPECT_EQ(fy->text(), "355");
}

TEST(MainWindowInput, AFixedStartSupportDropsTheMomentAtTheStartAndRecalculates)
{
    Window w;
    w.model->loadFormTexts.G.MomentSpan[0].Text = "1";
    w.model->loadFormTexts.G.MomentPos[0].Text = "0";
    w.model->loadFormTexts.Q2.MomentSpan[0].Text = "1";
    w.model->loadFormTexts.Q2.MomentPos[0].Text = "0";
    w.Find<QPushButton>("Cmd_start")->click();
    auto* list = w.Find<QListWidget>("lst_opplegg_start");
    ASSERT_TRUE(list->isVisible());
    EXPECT_FALSE(w.Find<QListWidget>("lst_opplegg_end")->isVisible());
    w.ClickRow(list, 2); // "Fixed"

    EXPECT_EQ(w.model->structureModel.SupportCode[1], "I");
    EXPECT_FALSE(w.model->appState.BeamUnstable);
    EXPECT_EQ(w.model->loadFormTexts.G.MomentSpan[0].Text, "");
    EXPECT_EQ(w.model->loadFormTexts.Q2.MomentSpan[0].Text, "");
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w.recalculations, 1);
}

TEST(MainWindowInput, SpanCountTwoToFourAndBack)
{
    Window w;
    w.model->loadFormTexts.Q1.PointSpan[0].Text = "4";
    w.model->loadFormTexts.Q1.PointPos[0].Text = "1";
    w.Find<QRadioButton>("Optfelt_3")->click();
    EXPECT_EQ(w.model->structureModel.SpanCount, 4);
    EXPECT_FLOAT_EQ(w.model->structureModel.SpanLength[3], 3.0F);
    EXPECT_EQ(w.SpanBox(2)->text(), "3.000");
    EXPECT_EQ(w.SpanBox(3)->text(), "3.000");
    EXPECT_TRUE(w.SpanBox(3)->isVisible());
    EXPECT_FALSE(w.SpanBox(4)->isVisible());
    EXPECT_EQ(w.form->windowTitle(), "Zarvel EC3 - NA/EN         :  New File");
    EXPECT_EQ(w.recalculations, 1);
    // Enter from the identification box reaches the option of the current count.
    w.Press(w.Find<QWidget>("txtid"), Qt::Key_Return);
    EXPECT_EQ(w.FocusName(), "Optfelt_3");

    w.Find<QRadioButton>("Optfelt_1")->click();
    EXPECT_EQ(w.model->structureModel.SpanCount, 2);
    EXPECT_FALSE(w.SpanBox(2)->isVisible());
    EXPECT_EQ(w.model->loadFormTexts.Q1.PointSpan[0].Text, "");
    EXPECT_EQ(w.model->structureModel.SupportCount, 3);
    EXPECT_EQ(w.recalculations, 2);
    // The end-support button follows the last support: 3 + 2 x (18.8 - 2.5) = 35.6 % of the picture.
    EXPECT_GT(w.DrawnPixels("Picfelt"), 100) << "the span sketch";
    EXPECT_GT(w.DrawnPixels("Picbuck"), 100) << "the stability sketch";
    const int pictureWidth = w.Find<QWidget>("Picfelt")->width();
    EXPECT_NEAR(w.Find<QWidget>("Cmd_end")->x(), 0.356 * pictureWidth, 1.0);
}

TEST(MainWindowInput, ADigitOnASpanCountOptionStartsTheFirstSpanLength)
{
    Window w;
    auto* twoSpans = w.Find<QRadioButton>("Optfelt_1");
    w.ClickInto(twoSpans);
    w.Type(twoSpans, "7");
    QApplication::processEvents();
    EXPECT_EQ(w.FocusName(), "Txtfelt_0");
    EXPECT_EQ(w.SpanBox(0)->text(), "7");
    w.Type(w.SpanBox(0), "5");
    w.Press(w.SpanBox(0), Qt::Key_Return);
    EXPECT_FLOAT_EQ(w.model->structureModel.SpanLength[1], 75.0F);
    // "0" is no digit here; Enter on the five-span option goes back to the one-span option.
    w.ClickInto(twoSpans);
    w.Type(twoSpans, "0");
    EXPECT_EQ(w.FocusName(), "Optfelt_1");
    EXPECT_EQ(w.SpanBox(0)->text(), "75.000");
    auto* fiveSpans = w.Find<QRadioButton>("Optfelt_4");
    w.ClickInto(fiveSpans);
    w.Press(fiveSpans, Qt::Key_Return);
    EXPECT_EQ(w.FocusName(), "Optfelt_0");
    EXPECT_EQ(w.model->structureModel.SpanCount, 2) << "the keys choose no span count";
}

TEST(MainWindowInput, ProjectTextsAreStoredFixedLengthAndEnterWalksOn)
{
    Window w;
    auto* project = w.Find<QLineEdit>("txtprosjekt");
    w.ClickInto(project);
    w.Type(project, "Warehouse");
    w.Press(project, Qt::Key_Return);
    EXPECT_EQ(w.FocusName(), "txtid");
    EXPECT_EQ(w.model->appState.ProjectName.size(), 60U);
    EXPECT_EQ(w.model->appState.ProjectName.substr(0, 10), "Warehouse ");
    EXPECT_EQ(w.BoxColor(project), White);
    EXPECT_EQ(w.BoxColor(w.Find<QLineEdit>("txtid")), Green);
    EXPECT_EQ(w.recalculations, 0);
}

TEST(MainWindowInput, ALongNameIsCutAfterItsSixtiethLetterNeverInsideOne)
{
    // The project file keeps 60 characters of each name, one byte each. 59 letters and then "é"
    // (two bytes in UTF-8) or "€" (three bytes): the sixtieth letter stays whole, the rest is cut.
    Window w;
    auto* project = w.Find<QLineEdit>("txtprosjekt");
    auto* beam = w.Find<QLineEdit>("txtid");
    const std::string letters(59, 'a');
    w.ClickInto(project);
    project->clear();
    w.Type(project, QString::fromStdString(letters + "\xC3\xA9tage"));
    w.ClickInto(beam);
    EXPECT_EQ(w.model->appState.ProjectName, letters + "\xC3\xA9");
    beam->clear();
    std::string euros;
    for (int i = 0; i < 61; ++i) euros += "\xE2\x82\xAC";
    w.Type(beam, QString::fromStdString(euros));
    w.ClickInto(project);
    EXPECT_EQ(w.model->appState.BeamId, euros.substr(0, 3 * 60));
    // A short text keeps its multi-byte letters and is padded to 60 characters.
    project->clear();
    w.Type(project, QString::fromStdString("Caf\xC3\xA9"));
    w.ClickInto(beam);
    EXPECT_EQ(w.model->appState.ProjectName, "Caf\xC3\xA9" + std::string(56, ' '));
}

TEST(MainWindowInput, EveryWindowButtonIsEnabledAfterARecalculation)
{
    Window w;
    w.form->SetEnabled("cmd_lat_buck", true);
    w.Find<QRadioButton>("Opt_610b")->click();
    EXPECT_EQ(w.model->structureModel.CombinationRule, "610b");
    EXPECT_EQ(w.recalculations, 1);
    EXPECT_TRUE(w.Find<QWidget>("Cmd_610a_b")->isEnabled()) << "the combination expressions are built";
    EXPECT_TRUE(w.Find<QAction>("mnudefault")->isEnabled()) << "the settings window is built";
    EXPECT_TRUE(w.Find<QAction>("mnuutskrift")->isEnabled()) << "the print window is built";
    EXPECT_TRUE(w.Find<QWidget>("CheckElastic")->isEnabled());
    w.Find<QAction>("mnuTheory")->trigger();
    ASSERT_EQ(w.shell.opened.size(), 1U);
    EXPECT_NE(w.shell.opened[0].find("Documentation/Zarvel EC3 Theory Manual.pdf"), std::string::npos);
}

// The program as started: two 5 m spans of HEA 200 in S355 under 6.10a,
// q = 1.35 x 2 + 1.05 x 4 = 6.9 kN/m; Mc,Rd = 429.5e3 x 355 = 152.5 kNm, Vc,Rd = 1808 x 355 / sqrt(3) = 370.6 kN.

TEST(RecalculatedWindow, LongerSpansTypedIntoTheBoxesRaiseTheUsages)
{
    Window w(true);
    ASSERT_EQ(w.Label("Lbl_mom_0"), "0.14"); // qL^2/8 = 21.56 kNm
    for (int box = 0; box < 2; ++box) {
        w.ClickInto(w.SpanBox(box));
        w.Type(w.SpanBox(box), "10");
        w.Press(w.SpanBox(box), Qt::Key_Return);
    }
    ASSERT_TRUE(w.model->appState.ResultsValid);
    // L = 10 m: support moment 6.9 x 100 / 8 = 86.25 kNm / 152.5 = 0.566; shear 5qL/8 = 43.1 kN / 370.6 = 0.116.
    for (const char* span : {"0", "1"}) {
        EXPECT_EQ(w.Label(std::string("Lbl_mom_") + span), "0.57");
        EXPECT_EQ(w.Label(std::string("Lbl_tau_") + span), "0.12");
    }
}

TEST(RecalculatedWindow, ARefusedYieldStrengthKeepsTheResultsAndAnAcceptedOneChangesThem)
{
    Window w(true);
    auto* grades = w.Find<QComboBox>("cbofyk");
    auto* fy = w.Find<QLineEdit>("ifyk");
    const int typed = w.model->sectionTables.SteelGrades.SteelGradeLastIndex;
    ASSERT_GT(typed, 0);
    ASSERT_EQ(grades->count(), typed + 1);
    EXPECT_FALSE(fy->isEnabled());
    grades->setCurrentIndex(typed);
    emit grades->activated(typed);
    ASSERT_TRUE(fy->isEnabled());
    EXPECT_EQ(fy->text(), "355");
    EXPECT_EQ(w.Label("Lbl_mom_0"), "0.14");

    w.ClickInto(fy);
    w.Type(fy, "49");
    w.ClickInto(w.SpanBox(0));
    QApplication::processEvents();
    EXPECT_EQ(w.FocusName(), "ifyk");
    EXPECT_FLOAT_EQ(w.model->designSettings.YieldStrength, 355.0F);
    EXPECT_EQ(w.Label("Lbl_mom_0"), "0.14");

    // fy = 235: Mc,Rd = 429.5e3 x 235 = 100.9 kNm, 21.56 / 100.9 = 0.214; Vc,Rd = 245.3 kN, 21.56 / 245.3 = 0.088.
    w.Type(fy, "235");
    w.ClickInto(w.SpanBox(0));
    EXPECT_FLOAT_EQ(w.model->designSettings.YieldStrength, 235.0F);
    EXPECT_EQ(w.Label("Lbl_mom_0"), "0.21");
    EXPECT_EQ(w.Label("Lbl_tau_0"), "0.09");
}

TEST(RecalculatedWindow, AFixedStartSupportMovesMomentToTheInnerSupport)
{
    Window w(true);
    w.Find<QPushButton>("Cmd_start")->click();
    w.ClickRow(w.Find<QListWidget>("lst_opplegg_start"), 2);
    ASSERT_TRUE(w.model->appState.ResultsValid);
    // Fixed - roller - roller, equal spans: three-moment equations 2 MA + MB = -qL^2/4,
    // MA + 4 MB = -qL^2/2 give MA = -qL^2/14, MB = -3qL^2/28 = -18.48 kNm; 18.48 / 152.5 = 0.121.
    // Shear at B: span 1 qL/2 + (3/28 - 1/14) qL = 18.48 kN (0.050), span 2 qL/2 + 3qL/28 = 20.95 kN (0.057).
    EXPECT_EQ(w.Label("Lbl_mom_0"), "0.12");
    EXPECT_EQ(w.Label("Lbl_mom_1"), "0.12");
    EXPECT_EQ(w.Label("Lbl_tau_0"), "0.05");
    EXPECT_EQ(w.Label("Lbl_tau_1"), "0.06");
}

TEST(RecalculatedWindow, BothEndsFreeMakeTheBeamUnstableAndItsResultsGo)
{
    Window w(true);
    ASSERT_TRUE(w.Find<QLabel>("Lbl_mom_0")->isVisibleTo(w.form.get()));
    w.Find<QPushButton>("Cmd_start")->click();
    w.ClickRow(w.Find<QListWidget>("lst_opplegg_start"), 0);
    EXPECT_TRUE(w.model->appState.ResultsValid) << "an overhang on two supports is stable";
    w.Find<QPushButton>("Cmd_end")->click();
    w.ClickRow(w.Find<QListWidget>("lst_opplegg_end"), 0);
    EXPECT_TRUE(w.model->appState.BeamUnstable);
    EXPECT_FALSE(w.model->appState.ResultsValid);
    ASSERT_FALSE(w.messages.messages.empty());
    EXPECT_EQ(w.messages.messages.back().title, "Support conditions"); // no analysis, so no message 500
    EXPECT_FALSE(w.Find<QLabel>("Lbl_mom_0")->isVisibleTo(w.form.get()));
}

TEST(RecalculatedWindow, SpanCountTwoToFourAndBackShowsAResultRowPerSpan)
{
    Window w(true);
    w.Find<QRadioButton>("Optfelt_3")->click();
    ASSERT_TRUE(w.model->appState.ResultsValid);
    EXPECT_TRUE(w.Find<QLabel>("Lbl_mom_3")->isVisibleTo(w.form.get()));
    EXPECT_FALSE(w.Find<QLabel>("Lbl_mom_4")->isVisibleTo(w.form.get()));
    w.Find<QRadioButton>("Optfelt_1")->click();
    ASSERT_TRUE(w.model->appState.ResultsValid);
    EXPECT_FALSE(w.Find<QLabel>("Lbl_mom_2")->isVisibleTo(w.form.get()));
    EXPECT_EQ(w.Label("Lbl_mom_0"), "0.14"); // the 5 m spans kept their lengths
    EXPECT_EQ(w.Label("Lbl_mom_1"), "0.14");
}

} // namespace
} // namespace zarvel
