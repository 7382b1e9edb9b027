// The three load windows as a user works them: opened from the main window's load buttons, lines
// typed and walked with Enter, OK and "Remove all loads", and the recalculated result labels.
#include "loads/ui/LoadWindows.h"

#include "loads/LoadReading.h"

#include "app/ui/StartedProgram.h"
#include "platform/qt/QtDrawingWidget.h"
#include "platform/qt/WindowBuilder.h"
#include "platform/ui/LayoutWalk.h"
#include "platform/ui/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace zarvel {
namespace {

// The program as it starts (two 5 m spans of HEA 200 in S355, expression 6.10a, the default
// uniform loads), with its load windows. Mc,Rd = Wpl fy = 429.5e3 x 355 = 152.5 kNm and
// Vc,Rd = Av fy / sqrt(3) = 1808 x 355 / sqrt(3) = 370.6 kN.
struct Program : StartedProgram {
    explicit Program(Resolution resolution = Resolution::Fixed96) : StartedProgram(resolution) { Start(); }
    FrmLoadWindow& Window(LoadGroup group) const { return handlers->Loads().Window(group); }

    // The user clicks into a box and types; Enter walks on.
    static void Type(QWidget* box, const QString& text) { testing::TypeText(box, text); }
    static void Enter()
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        testing::PressKey(focused, Qt::Key_Return);
    }
    // Types each text into the box that has the focus and presses Enter after it.
    static void TypeWalk(std::initializer_list<const char*> texts)
    {
        for (const char* text : texts) {
            Type(QApplication::focusWidget(), text);
            Enter();
        }
    }
    static void Click(QAbstractButton* button)
    {
        button->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        button->click();
        QApplication::processEvents();
    }
    void Open(LoadGroup group)
    {
        static const char* buttons[] = {"Cmdegenlast", "Cmdnyttelast", "Cmdnyttelast_2"};
        Click(Find<QPushButton>(buttons[static_cast<int>(group)]));
        QApplication::setActiveWindow(&Window(group));
        QApplication::processEvents();
    }
    static QString FocusName() { return testing::FocusedName(); }
    // The user clicks into a box of a window.
    static QLineEdit* ClickBox(FrmLoadWindow& window, LoadColumn column, int row)
    {
        QLineEdit* box = window.Box(column, row);
        testing::ClickInto(box);
        QApplication::processEvents();
        return box;
    }
    bool HasMessage(const std::string& text) const
    {
        for (const auto& m : messages.messages) {
            if (m.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
    int DrawnPixels(const char* picture) const { return testing::DrawnPixels(form->Picture(picture)); }

    // Empties every group through "Remove all loads" and OK, then makes the beam one span.
    void EmptyOneSpanBeam()
    {
        for (const LoadGroup group : {LoadGroup::G, LoadGroup::Q1, LoadGroup::Q2}) {
            Open(group);
            Click(Window(group).ClearButton());
            Click(Window(group).OkButton());
        }
        Click(Find<QRadioButton>("Optfelt_0"));
        ASSERT_EQ(model->structureModel.SpanCount, 1);
    }
};

TEST(LoadWindows, RemovingEveryLoadEmptiesTheGroupsAndTheRecalculationSaysSo)
{
    Program p;
    ASSERT_TRUE(p.model->appState.ResultsValid);
    ASSERT_GT(p.DrawnPixels("Picegenlast"), 0);
    ASSERT_GT(p.DrawnPixels("Picnyttelast"), 0);
    p.Open(LoadGroup::G);
    ASSERT_TRUE(p.Window(LoadGroup::G).isVisible());
    EXPECT_EQ(p.Window(LoadGroup::G).windowTitle(), "Permanent loads (G)");
    EXPECT_EQ(p.Window(LoadGroup::G).Box(LoadColumn::UniformLoad, 1)->text(), "2.00");
    p.Click(p.Window(LoadGroup::G).ClearButton());
    EXPECT_EQ(p.Window(LoadGroup::G).Box(LoadColumn::UniformSpan, 0)->text(), "");
    EXPECT_EQ(p.model->loadTables.G.UniformCount, 0);
    EXPECT_EQ(p.DrawnPixels("Picegenlast"), 0);
    p.Click(p.Window(LoadGroup::G).OkButton());
    EXPECT_FALSE(p.Window(LoadGroup::G).isVisible());
    EXPECT_TRUE(p.model->appState.ResultsValid); // Q1 still loads the beam

    p.Open(LoadGroup::Q1);
    p.Click(p.Window(LoadGroup::Q1).ClearButton());
    p.messages.messages.clear();
    p.Click(p.Window(LoadGroup::Q1).OkButton());
    // No load at all: message 500, nothing shown as a result.
    EXPECT_TRUE(p.model->loadTables.NoLoadsAtAll);
    EXPECT_FALSE(p.model->appState.ResultsValid);
    ASSERT_EQ(p.messages.messages.size(), 1U);
    EXPECT_EQ(p.Label("Lbl_mom_0"), "");
    EXPECT_EQ(p.DrawnPixels("Picnyttelast"), 0);
}

TEST(LoadWindows, SelfWeightTickedOnAnEmptyProjectGivesResults)
{
    Program p;
    p.EmptyOneSpanBeam();
    ASSERT_FALSE(p.model->appState.ResultsValid);
    p.messages.messages.clear();
    p.Click(p.Find<QCheckBox>("Check_profilvekt"));
    ASSERT_TRUE(p.model->structureModel.IncludeSelfWeight);
    // HEA 200: A = 53.8 cm2 at 78.5 kN/m3, g = 0.4226 kN/m; 1.35 x 0.4226 x 5^2 / 8 = 1.78 kNm / 152.5 = 0.012.
    EXPECT_TRUE(p.messages.messages.empty());
    EXPECT_TRUE(p.model->appState.ResultsValid);
    EXPECT_EQ(p.Label("Lbl_mom_0"), "0.01");
    EXPECT_GT(p.DrawnPixels("Picegenlast"), 0); // the beam and the legend of G
}

// A uniform, a trapezoidal, a moment and a point line typed into one group's window, alone on a
// simply supported span of 5 m: q = 2 kN/m, the trapezoid 2 -> 2 kN/m over 0..5 m (another 2 kN/m),
// M = 5 kNm and P = 10 kN both at 2.5 m. At midspan M = 4 x 5^2 / 8 + 10 x 5 / 4 +- 5 / 2 = 27.5 kNm
// on the side where the moment adds (the largest moment of the span); the larger reaction is
// 4 x 5 / 2 + 10 / 2 + 5 / 5 = 16 kN.
struct GroupCase {
    LoadGroup group;
    float factor;         // the group's factor in EN 1990 6.10a, recommended values
    const char* moment;   // 27.5 factor / 152.5
    const char* shear;    // 16 factor / 370.6
};

class TypedLines : public ::testing::TestWithParam<GroupCase> {};

TEST_P(TypedLines, FourKindsOfLineGiveTheHandCalculatedUsages)
{
    const GroupCase c = GetParam();
    Program p;
    p.EmptyOneSpanBeam();
    p.Open(c.group);
    FrmLoadWindow& w = p.Window(c.group);
    p.ClickBox(w, LoadColumn::UniformSpan, 0);
    p.TypeWalk({"1", "2"});
    EXPECT_EQ(p.FocusName().toStdString(), LoadBoxName(c.group, LoadColumn::UniformSpan, 1));
    p.Enter(); // an empty span box leads to the trapezoidal loads
    p.TypeWalk({"1", "2", "2", "0", "5"});
    p.Enter(); // and on to the moments
    EXPECT_EQ(p.FocusName().toStdString(), LoadBoxName(c.group, LoadColumn::MomentSpan, 0));
    p.TypeWalk({"1", "5", "2.5"});
    p.Enter(); // and on to the point loads
    p.TypeWalk({"1", "10", "2,5"});
    p.Enter(); // an empty point span box gives OK the focus
    EXPECT_EQ(p.FocusName().toStdString(), LoadWindowNamesOf(c.group).okButton);
    EXPECT_EQ(w.Box(LoadColumn::PointPos, 0)->text(), "2.50");
    EXPECT_EQ(w.Box(LoadColumn::TrapezoidEnd, 0)->text(), "5.00");
    p.Click(w.OkButton());

    EXPECT_FALSE(w.isVisible());
    ASSERT_TRUE(p.model->appState.ResultsValid);
    const LoadGroupTable& t = GroupTable(p.model->loadTables, c.group);
    EXPECT_EQ(t.UniformCount + t.TrapezoidCount + t.PointCount + t.MomentCount, 4);
    EXPECT_EQ(p.Label("Lbl_mom_0"), c.moment);
    EXPECT_EQ(p.Label("Lbl_tau_0"), c.shear);
    static const char* pictures[] = {"Picegenlast", "Picnyttelast", "Picnyttelast_2"};
    EXPECT_GT(p.DrawnPixels(pictures[static_cast<int>(c.group)]), 0);
}

// G: 1.35 (27.5 x 1.35 = 37.1 kNm: 0.243; 16 x 1.35 = 21.6 kN: 0.058). Q1 and Q2: 1.5 x psi0 0.7 =
// 1.05 (28.9 kNm: 0.189; 16.8 kN: 0.045).
INSTANTIATE_TEST_SUITE_P(EachGroup, TypedLines,
                         ::testing::Values(GroupCase{LoadGroup::G, 1.35F, "0.24", "0.06"},
                                           GroupCase{LoadGroup::Q1, 1.05F, "0.19", "0.05"},
                                           GroupCase{LoadGroup::Q2, 1.05F, "0.19", "0.05"}));

TEST(LoadWindows, APointLoadBeyondItsSpanIsRefusedAndKeepsTheWindowOpen)
{
    Program p;
    p.Open(LoadGroup::Q1);
    FrmLoadWindow& w = p.Window(LoadGroup::Q1);
    p.ClickBox(w, LoadColumn::PointSpan, 0);
    p.TypeWalk({"2", "10", "6"}); // 6 m on a span of 5 m
    p.messages.messages.clear();
    p.Click(w.OkButton());
    ASSERT_FALSE(p.messages.messages.empty());
    EXPECT_EQ(p.messages.messages.front().text, "c > lenght of span"); // message 168
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(p.model->appState.ResultsValid);
    EXPECT_EQ(p.Label("Lbl_mom_0"), "");
    EXPECT_EQ(w.Box(LoadColumn::PointPos, 0)->palette().color(QPalette::Base), QColor(0, 255, 0));
    QApplication::processEvents();
    EXPECT_EQ(p.FocusName().toStdString(), "TxtcN_0");

    // Corrected, OK reads and recalculates.
    p.Type(QApplication::focusWidget(), "2");
    p.Click(w.OkButton());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(p.model->appState.ResultsValid);
}

TEST(LoadWindows, ARefusedSpanNumberKeepsTheTableAndTheFocus)
{
    Program p;
    p.Open(LoadGroup::G);
    FrmLoadWindow& w = p.Window(LoadGroup::G);
    QLineEdit* span = p.ClickBox(w, LoadColumn::UniformSpan, 1);
    p.Type(span, "0");
    p.Enter();
    EXPECT_TRUE(p.HasMessage("Number is  <= 0 "));
    EXPECT_EQ(span->text(), "0");
    EXPECT_EQ(p.model->loadTables.G.UniformSpan[2], 2); // the previous span number stays
    QApplication::processEvents();
    EXPECT_EQ(p.FocusName().toStdString(), "TxtfeltE_j_1");

    // Letters in a value box: the mismatch warning, the text kept as typed.
    p.Type(span, "2");
    QLineEdit* q = p.ClickBox(w, LoadColumn::UniformLoad, 1);
    p.Type(q, "abc");
    p.messages.messages.clear();
    p.Enter();
    EXPECT_TRUE(p.HasMessage("Input string mismatch "));
    EXPECT_EQ(q->text(), "abc");
    EXPECT_FLOAT_EQ(p.model->loadTables.G.UniformLoad[2], 2.0F);
    // Enter and Tab never leave a character in a box.
    EXPECT_EQ(q->text().indexOf('\r'), -1);
}

TEST(LoadWindows, ARefusedLineOfAnotherGroupShowsItsWindowAboveTheOpenOne)
{
    Program p;
    // A G line that no longer fits, typed while G was open and left without OK.
    p.Open(LoadGroup::G);
    FrmLoadWindow& g = p.Window(LoadGroup::G);
    p.ClickBox(g, LoadColumn::PointSpan, 0);
    p.TypeWalk({"1", "5", "7"});
    g.hide();
    p.Open(LoadGroup::Q1);
    p.Click(p.Window(LoadGroup::Q1).OkButton());
    // The G line is reported: its window comes up, modal above the Q1 window, which stays open.
    EXPECT_TRUE(p.Window(LoadGroup::Q1).isVisible());
    EXPECT_TRUE(g.isVisible());
    EXPECT_TRUE(g.isModal());
    QApplication::processEvents();
    EXPECT_EQ(p.FocusName().toStdString(), "TxtcE_0");
}

TEST(LoadWindows, FocusSelectsTheTextTabFollowsTheTabOrderAndAMessageBoxLeavesTheBoxAlone)
{
    Program p;
    p.Open(LoadGroup::Q1);
    FrmLoadWindow& w = p.Window(LoadGroup::Q1);
    // A click into a filled box turns it green with its whole text selected, so typing replaces it.
    QLineEdit* q = p.ClickBox(w, LoadColumn::UniformLoad, 0);
    EXPECT_EQ(q->selectedText(), "4.00");
    EXPECT_EQ(q->palette().color(QPalette::Base), QColor(0, 255, 0));
    // Typing a new span number over the selected one does not blank the line.
    QLineEdit* span = p.ClickBox(w, LoadColumn::UniformSpan, 1);
    p.Type(span, "1");
    EXPECT_EQ(w.Box(LoadColumn::UniformLoad, 1)->text(), "4.00");

    // Tab in an empty span box moves by the tab order to the q box of its line, where Enter would
    // have left the frame; neither key leaves a character behind.
    QLineEdit* empty = p.ClickBox(w, LoadColumn::UniformSpan, 2);
    testing::PressKey(empty, Qt::Key_Tab);
    EXPECT_EQ(p.FocusName(), "TxtQN_j_2");
    EXPECT_EQ(empty->text(), "");
    testing::PressKey(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(p.FocusName(), "TxtfeltN_j_3");
    EXPECT_EQ(w.Box(LoadColumn::UniformLoad, 2)->text(), "");

    // The focus that a message box takes is no leaving of the box: nothing is stored or refused.
    QLineEdit* c = p.ClickBox(w, LoadColumn::PointPos, 0);
    p.Type(c, "abc");
    p.messages.messages.clear();
    QFocusEvent byMessageBox(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(c, &byMessageBox);
    EXPECT_TRUE(p.messages.messages.empty());
    EXPECT_EQ(c->text(), "abc");
}

TEST(LoadWindows, OnlyTheOkButtonLeavesTheWindowAndACloseKeepsTheTexts)
{
    Program p;
    p.Open(LoadGroup::G);
    FrmLoadWindow& w = p.Window(LoadGroup::G);
    QLineEdit* q = p.ClickBox(w, LoadColumn::UniformLoad, 0);
    p.Type(q, "7");
    testing::PressKey(q, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    // Enter on OK only gives it the focus; the command runs on a click.
    testing::ClickInto(w.OkButton());
    testing::PressKey(w.OkButton(), Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(p.model->loadTables.G.UniformCount, 2); // not read again yet
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // A close from outside hides the window; the typed line is still there for the next reading.
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(GroupTexts(p.model->loadFormTexts, LoadGroup::G).UniformLoad[0].Text, "7.00");
}

TEST(LoadWindows, CaptionsFollowTheLanguageOnEveryActivation)
{
    Program p;
    p.model->designSettings.LanguageCode = "Nor";
    p.Open(LoadGroup::Q2);
    FrmLoadWindow& w = p.Window(LoadGroup::Q2);
    EXPECT_EQ(w.windowTitle(), "Variabel last (Q2)");
    EXPECT_EQ(ButtonCaption(w.ClearButton()).toStdString(), "Fjern alle laster");
    EXPECT_EQ(w.findChild<QLabel*>("Lblf_p")->text(), " Felt");
    EXPECT_EQ(w.findChild<QLabel*>("Lblp_p")->text(), " P ");
}

} // namespace
} // namespace zarvel

namespace zarvel {
namespace {

// Every control of a load window readable on the platform's screen (ctest runs this at 96 dpi and
// again at a logical 120 dpi): the shared walk (frames, captions, neighbours, a text line high),
// and beside it what a load window adds: the widest values an engineer types fit their boxes and
// the button captions their buttons.
// The line of text of a box, in its parent's coordinates: inside the frame and the 2 px that a
// line edit keeps each side, one font line high in the middle.
QRect TextLine(const QLineEdit* box)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const int margin = (box->height() - QFontMetrics(box->font()).height()) / 2;
    return box->geometry().adjusted(frame + 2, margin, -(frame + 2), -margin);
}

// The boxes of a frame stand in a grid whose neighbours share their border: two boxes may overlap
// on their borders and margins as long as neither covers the other's line of text.
bool IsSharedBoxBorder(const FrmLoadWindow& window, const std::string& finding)
{
    const auto overlaps = finding.find(" overlaps ");
    if (overlaps == std::string::npos) return false;
    const auto* a = qobject_cast<const QLineEdit*>(window.Control(finding.substr(0, finding.find(' '))));
    const std::string rest = finding.substr(overlaps + 10);
    const auto* b = qobject_cast<const QLineEdit*>(window.Control(rest.substr(0, rest.find(' '))));
    if (a == nullptr || b == nullptr || a->parentWidget() != b->parentWidget()) return false;
    return !a->geometry().intersects(TextLine(b)) && !b->geometry().intersects(TextLine(a));
}

std::vector<std::string> WalkLoadWindow(const FrmLoadWindow& window)
{
    std::vector<std::string> findings;
    for (std::string& finding :
         WalkControls(window, [&window](const std::string& name) -> const QObject* { return window.Control(name); }))
        if (!IsSharedBoxBorder(window, finding)) findings.push_back(std::move(finding));
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const std::string name = widget->objectName().toStdString();
        if (name.empty() || window.Control(name) != widget || !widget->isVisibleTo(&window)) continue;
        const QFontMetrics metrics(widget->font());
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            const int frameWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
            const int room = edit->width() - 2 * frameWidth - 4; // QLineEdit keeps 2 px each side
            if (metrics.horizontalAdvance(edit->text()) > room)
                findings.push_back(name + " \"" + edit->text().toStdString() + "\" is wider than its box");
        }
        if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            if (metrics.horizontalAdvance(ButtonCaption(button)) + 8 > button->width() ||
                metrics.height() + 4 > button->height())
                findings.push_back(name + " \"" + ButtonCaption(button).toStdString() + "\" is cut by its size");
        }
    }
    return findings;
}

TEST(LoadWindowOnScreen, EveryControlIsInsideItsFrameAndItsTextIsWhole)
{
    Program p(Program::Resolution::Platform);
    for (const char* language : {"Eng", "Nor"}) {
        p.model->designSettings.LanguageCode = language;
        for (const LoadGroup group : {LoadGroup::G, LoadGroup::Q1, LoadGroup::Q2}) {
            // The widest values of each column: span 5, loads up to four digits with their sign.
            LoadGroupTexts& texts = GroupTexts(p.model->loadFormTexts, group);
            for (const LoadColumn column : {LoadColumn::UniformSpan, LoadColumn::TrapezoidSpan, LoadColumn::PointSpan,
                                            LoadColumn::MomentSpan})
                for (int row = 0; row < LoadColumnRows(column); ++row) texts.Box(column, row)->Text = "5";
            for (int row = 0; row < UniformRows; ++row) texts.UniformLoad[row].Text = "-1250.00";
            for (int row = 0; row < TrapezoidRows; ++row) {
                texts.TrapezoidLoadStart[row].Text = "-100.00";
                texts.TrapezoidLoadEnd[row].Text = "-100.00";
                texts.TrapezoidStart[row].Text = "12.50";
                texts.TrapezoidEnd[row].Text = "12.50";
            }
            for (int row = 0; row < PointRows; ++row) {
                texts.PointLoad[row].Text = "-1250.00";
                texts.PointPos[row].Text = "12.50";
            }
            for (int row = 0; row < MomentRows; ++row) {
                texts.MomentLoad[row].Text = "-1250.00";
                texts.MomentPos[row].Text = "12.50";
            }
            p.Open(group);
            FrmLoadWindow& w = p.Window(group);
            QApplication::processEvents();
            const std::vector<std::string> findings = WalkLoadWindow(w);
            EXPECT_TRUE(findings.empty()) << LoadWindowNamesOf(group).window << " in " << language << " at "
                                          << p.form->DpiY() << " dpi:" << Findings(findings);
            w.hide();
        }
    }
}

// Not a check: with ZARVEL_SCREENSHOTS set, saves each load window in both languages as PNG,
// filled with a few lines, to be looked at.
TEST(LoadWindowPictures, SavedWhenAskedFor)
{
    const char* folder = std::getenv("ZARVEL_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "ZARVEL_SCREENSHOTS not set";
    Program p(Program::Resolution::Platform);
    for (const char* language : {"Eng", "Nor"}) {
        p.model->designSettings.LanguageCode = language;
        for (const LoadGroup group : {LoadGroup::G, LoadGroup::Q1, LoadGroup::Q2}) {
            ClearLoadGroup(*p.model, group);
            LoadGroupTexts& texts = GroupTexts(p.model->loadFormTexts, group);
            texts.UniformSpan[0].Text = "2";
            texts.UniformLoad[0].Text = group == LoadGroup::G ? "-3.00" : "5.00";
            texts.TrapezoidSpan[0].Text = "1";
            texts.TrapezoidLoadStart[0].Text = "12.50";
            texts.TrapezoidLoadEnd[0].Text = "100.00";
            texts.TrapezoidStart[0].Text = "0.50";
            texts.TrapezoidEnd[0].Text = "4.25";
            texts.PointSpan[9].Text = "2";
            texts.PointLoad[9].Text = "1250.00";
            texts.PointPos[9].Text = "2.50";
            texts.MomentSpan[5].Text = "2";
            texts.MomentLoad[5].Text = "-35.00";
            texts.MomentPos[5].Text = "1.00";
            p.Open(group);
            FrmLoadWindow& w = p.Window(group);
            w.Activate();
            QApplication::processEvents();
            const std::string name = std::string(folder) + "/" + LoadWindowNamesOf(group).window + "_" + language + "_" +
                                     std::to_string(p.form->DpiY()) + "dpi.png";
            EXPECT_TRUE(w.grab().save(QString::fromStdString(name)));
            p.Click(w.OkButton());
            for (const auto& m : p.messages.messages) ADD_FAILURE() << m.title << ": " << m.text;
        }
    }
    EXPECT_TRUE(p.model->appState.ResultsValid);
    EXPECT_TRUE(p.form->grab().save(QString("%1/frmMain_loads_%2dpi.png").arg(folder).arg(p.form->DpiY())));
}

} // namespace
} // namespace zarvel

namespace zarvel {
namespace {

// What a recalculation leaves in the load texts is in the boxes of a window on the screen at once,
// and in those of a hidden window when it is shown.
TEST(LoadWindows, BoxesShowTheTextsOfTheLastReadingWhenTheWindowIsShown)
{
    Program p;
    const auto mark = [&](LoadGroup group, const char* text, uint32_t colour) {
        LoadBox* box = (group == LoadGroup::G ? p.model->loadFormTexts.G : p.model->loadFormTexts.Q1)
                           .Box(LoadColumn::UniformLoad, 0);
        box->Text = text;
        box->BackColor = colour;
    };
    const auto shows = [&](LoadGroup group) {
        const LoadBox* data = GroupTexts(p.model->loadFormTexts, group).Box(LoadColumn::UniformLoad, 0);
        QLineEdit* box = p.Window(group).Box(LoadColumn::UniformLoad, 0);
        EXPECT_EQ(box->text().toStdString(), data->Text);
        EXPECT_EQ(box->palette().color(QPalette::Base), ToQColor(data->BackColor));
    };
    p.Open(LoadGroup::Q1);
    mark(LoadGroup::G, "7.25", 0x00FFFF);
    mark(LoadGroup::Q1, "3.50", 0x00FF00);
    p.form->Recalculate();
    shows(LoadGroup::Q1); // on the screen
    p.Click(p.Window(LoadGroup::Q1).OkButton());
    p.Open(LoadGroup::G); // hidden until now
    shows(LoadGroup::G);
    EXPECT_EQ(p.Window(LoadGroup::G).Box(LoadColumn::UniformLoad, 0)->text(), QString("7.25"));
}

} // namespace
} // namespace zarvel
