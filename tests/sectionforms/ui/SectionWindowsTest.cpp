// Offscreen tests of the section windows as a user works them: a profile picked from the menu's
// window, the main window's section caption, yield strength and utilisations checked by hand.
#include "sectionforms/ui/SectionWindows.h"

#include "sectionforms/ui/SectionListWindow.h"
#include "sectionforms/ui/SectionWindowProgram.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace zarvel {
namespace {

struct Program : SectionWindowProgram {
    using SectionWindowProgram::SectionWindowProgram;

    SectionListWindow* FromMenu(const char* entry, int16_t type) { return OpenFromMenu<SectionListWindow>(entry, type); }
    // The user opens the list and picks the entry that reads `text`.
    static void Pick(SectionListWindow* window, const QString& text)
    {
        auto* list = window->findChild<QComboBox*>("Cbo");
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        QApplication::processEvents();
    }
};

TEST(SectionWindows, TheProgramStartsWithHea200NamedOnTheMainWindow)
{
    Program p;
    EXPECT_EQ(p.Label("obeam"), "HEA200");
    EXPECT_EQ(p.form->findChild<QLineEdit*>("ifyk")->text(), "355");
    auto* button = p.form->findChild<QPushButton*>("cmd_pic1a");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->property("sectionPicture").toString(), "pic_hea");
    EXPECT_FALSE(button->icon().isNull());
    // Every family has its window; the British submenu is there.
    EXPECT_TRUE(p.form->findChild<QAction*>("mnup21")->isEnabled());
    EXPECT_TRUE(p.form->findChild<QAction*>("mnup41")->isEnabled());
    EXPECT_TRUE(p.form->findChild<QAction*>("mnuu")->isEnabled());
}

TEST(SectionWindows, Ipe300AndHeb400PickedInTheirModalWindows)
{
    Program p;
    SectionListWindow* ipe = p.FromMenu("mnup04", 4);
    ASSERT_NE(ipe, nullptr);
    EXPECT_EQ(ipe->windowTitle(), "IPE");
    EXPECT_EQ(ipe->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(p.model->currentSection.SectionType, 4);
    EXPECT_EQ(p.model->currentSection.SectionTypeName, "IPE");
    p.Pick(ipe, "IPE300");
    EXPECT_EQ(p.model->sectionInputs.IpeIndex, ipe->findChild<QComboBox*>("Cbo")->findText("IPE300"));
    // IPE 300 (EN 10365): tf = 10.7 mm <= 40, fy = 355; c/tf = 5.3 and c/tw = 35.0 give class 1;
    // Mc,Rd = Wpl,y fy = 628.4e3 x 355 = 223.1 kNm; Av = 2568 mm2, Vc,Rd = 2568 x 355 / sqrt(3) = 526.3 kN.
    EXPECT_EQ(p.Label("obeam"), "IPE300");
    EXPECT_EQ(p.WindowLabel(ipe, "osectionclass"), "1");
    EXPECT_NEAR(p.WindowValue(ipe, "omyd"), 223.1, 0.5);
    EXPECT_EQ(p.WindowLabel(ipe, "sth"), "300 mm");
    EXPECT_EQ(p.WindowLabel(ipe, "ostiw").substr(p.WindowLabel(ipe, "ostiw").size() - 4), " mm6");
    EXPECT_EQ(p.Label("Lbl_mom_0"), p.Usage(SupportMoment / 223.1));  // 0.10
    EXPECT_EQ(p.Label("Lbl_tau_0"), p.Usage(SupportShear / 526.3));   // 0.04
    EXPECT_EQ(p.form->findChild<QPushButton*>("cmd_pic1a")->property("sectionPicture").toString(), "pic_ipe");
    EXPECT_TRUE(p.form->findChild<QWidget*>("Fra_lat_tor")->isEnabled());

    // OK only closes; the pick stays.
    ipe->findChild<QPushButton*>("Command1")->click();
    QApplication::processEvents();
    EXPECT_EQ(p.sections->Window(4), nullptr);
    EXPECT_EQ(p.model->currentSection.SectionType, 4);
    EXPECT_EQ(p.Label("obeam"), "IPE300");

    SectionListWindow* heb = p.FromMenu("mnup02", 2);
    ASSERT_NE(heb, nullptr);
    p.Pick(heb, "HEB400");
    // HEB 400: tf = 24 mm, fy = 355; flange c/tf = 116.25 / 24 = 4.8, web c/tw = 298 / 13.5 = 22.1: class 1;
    // Mc,Rd = 3232e3 x 355 = 1147.4 kNm, 21.56 / 1147.4 = 0.019.
    EXPECT_EQ(p.Label("obeam"), "HEB400");
    EXPECT_NEAR(p.WindowValue(heb, "omyd"), 1147.4, 2.0);
    EXPECT_EQ(p.Label("Lbl_mom_0"), p.Usage(SupportMoment / 1147.4));  // 0.02
    heb->close();
    QApplication::processEvents();

    // Each series keeps its row: the IPE window opens on IPE 300 again.
    ipe = p.FromMenu("mnup04", 4);
    EXPECT_EQ(ipe->findChild<QComboBox*>("Cbo")->currentText(), "IPE300");
    EXPECT_EQ(p.Label("obeam"), "IPE300");
    ipe->close();
    QApplication::processEvents();
    EXPECT_TRUE(p.messages.messages.empty());
}

TEST(SectionWindows, TheSectionPictureButtonOpensTheWindowOfTheCurrentTypeModally)
{
    Program p;
    p.form->findChild<QPushButton*>("cmd_pic1a")->click();
    QApplication::processEvents();
    auto* hea = qobject_cast<SectionListWindow*>(p.sections->Window(1));
    ASSERT_NE(hea, nullptr);
    EXPECT_EQ(hea->windowModality(), Qt::ApplicationModal);
    // A new project: HEA row 5 is HEA 200.
    EXPECT_EQ(hea->findChild<QComboBox*>("Cbo")->currentIndex(), 5);
    EXPECT_EQ(hea->findChild<QComboBox*>("Cbo")->currentText(), "HEA200");
    // Escape closes nothing: there is no Cancel.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(hea, &escape);
    QApplication::processEvents();
    EXPECT_TRUE(hea->isVisible());
    hea->close();
}

TEST(SectionWindows, BritishBeamsAndChannelsStayOpenBesideTheMainWindow)
{
    Program p;
    SectionListWindow* ub = p.FromMenu("mnuu", 101);
    ASSERT_NE(ub, nullptr);
    EXPECT_EQ(ub->windowModality(), Qt::NonModal);
    EXPECT_EQ(p.model->currentSection.SectionTypeName, "U");
    EXPECT_TRUE(ub->findChild<QRadioButton*>("prof1")->isChecked());
    EXPECT_EQ(ub->findChild<QComboBox*>("Cbo")->currentIndex(), 10);
    p.Pick(ub, "UB 457x191x67");
    // UB 457x191x67 (BS 4-1): tf = 12.7 mm, fy = 355, eps = 0.814; flange c/tf = 80.5 / 12.7 = 6.3 <= 9 eps,
    // web c/tw = 407.6 / 8.5 = 48.0 <= 72 eps: class 1; Mc,Rd = 1471e3 x 355 = 522.2 kNm, 21.56 / 522.2 = 0.041.
    EXPECT_EQ(p.Label("obeam"), "UB 457x191x67");
    EXPECT_NEAR(p.WindowValue(ub, "omyd"), 522.2, 2.0);
    EXPECT_EQ(p.Label("Lbl_mom_0"), p.Usage(SupportMoment / 522.2));  // 0.04

    // The UC series: its own list and row; the heaviest column's 77 mm flange takes the strength for
    // 40 < t <= 80 mm of S355 (EN 1993-1-1 Table 3.1): 335 N/mm2, shown in the main window.
    ub->findChild<QRadioButton*>("prof2")->click();
    QApplication::processEvents();
    EXPECT_EQ(p.model->sectionInputs.UkBeamSeries, 2);
    EXPECT_EQ(ub->findChild<QComboBox*>("Cbo")->currentText().left(3), "UC ");
    p.Pick(ub, "UC 356x406x634");
    EXPECT_EQ(p.form->findChild<QLineEdit*>("ifyk")->text(), "335");
    EXPECT_FLOAT_EQ(p.model->designSettings.YieldStrength, 335.0F);
    // Back to UB: the UB row chosen before.
    ub->findChild<QRadioButton*>("prof1")->click();
    QApplication::processEvents();
    EXPECT_EQ(ub->findChild<QComboBox*>("Cbo")->currentText(), "UB 457x191x67");
    EXPECT_EQ(p.form->findChild<QLineEdit*>("ifyk")->text(), "355");

    // The main window still takes input while the window is open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(p.form->isEnabled());

    SectionListWindow* channels = p.FromMenu("mnuc", 103);
    ASSERT_NE(channels, nullptr);
    EXPECT_EQ(channels->windowModality(), Qt::NonModal);
    p.Pick(channels, "PFC 200x90x30");
    // PFC 200x90x30: class 1 (c_web / tw = 148 / 7 = 21.1, c_f / tf = 71 / 14 = 5.1);
    // Mc,Rd = 291e3 x 355 = 103.3 kNm, 21.56 / 103.3 = 0.209.
    EXPECT_EQ(p.Label("obeam"), "PFC 200x90x30");
    EXPECT_NEAR(p.WindowValue(channels, "omyd"), 103.3, 0.5);
    EXPECT_EQ(p.Label("Lbl_mom_0"), p.Usage(SupportMoment / 103.3));  // 0.21
    EXPECT_EQ(p.WindowLabel(channels, "lr1"), "r =");
    EXPECT_FALSE(channels->findChild<QLabel*>("str2")->isVisible());
    channels->findChild<QRadioButton*>("prof2")->click();
    QApplication::processEvents();
    EXPECT_EQ(p.WindowLabel(channels, "lr1"), "r1 =");
    EXPECT_TRUE(channels->findChild<QLabel*>("str2")->isVisible());
    EXPECT_EQ(p.Label("obeam").substr(0, 3), "CH ");
    ub->close();
    channels->close();
    QApplication::processEvents();
}

TEST(SectionWindows, ReturningToAnOpenJoistWindowMakesItsTypeCurrentAgain)
{
    Program p;
    SectionListWindow* joists = p.FromMenu("mnuj", 102);
    ASSERT_NE(joists, nullptr);
    EXPECT_EQ(p.model->currentSection.SectionType, 102);
    EXPECT_EQ(p.Label("obeam").substr(0, 2), "J ");
    // A modal window chosen from the main window makes its own type current.
    SectionListWindow* hea = p.FromMenu("mnup01", 1);
    ASSERT_NE(hea, nullptr);
    EXPECT_EQ(p.Label("obeam"), "HEA200");
    hea->close();
    QApplication::processEvents();
    p.Activate(p.form.get());
    EXPECT_EQ(p.model->currentSection.SectionType, 1);
    // The user clicks back into the joist window.
    p.Activate(joists);
    EXPECT_EQ(p.model->currentSection.SectionType, 102);
    EXPECT_EQ(p.Label("obeam").substr(0, 2), "J ");
    // The same menu entry only brings the open window to the front.
    EXPECT_EQ(p.FromMenu("mnuj", 102), joists);
    joists->close();
    QApplication::processEvents();
}

TEST(SectionWindows, AColdFormedSquareHollowSectionSwitchesBucklingOff)
{
    Program p;
    SectionListWindow* shs = p.FromMenu("mnup08", 8);
    ASSERT_NE(shs, nullptr);
    EXPECT_EQ(shs->windowTitle(), "CFRHS-square - cold formed");
    EXPECT_TRUE(p.model->bucklingData.LtbNotApplicable);
    EXPECT_FALSE(p.form->findChild<QWidget*>("Fra_lat_tor")->isEnabled());
    EXPECT_FALSE(p.form->findChild<QWidget*>("Check_vipping")->isEnabled());
    p.Pick(shs, "CFRHS 200x200x10");
    // SHS 200x200x10 cold formed (EN 10219-2): c/t = (200 - 3 x 10) / 10 = 17 <= 33 eps: class 1;
    // Mc,Rd = Wpl fy = 508.1e3 x 355 = 180.4 kNm, 21.56 / 180.4 = 0.120;
    // Av = A h / (b + h) = 7257 / 2 = 3628.5 mm2, Vc,Rd = 3628.5 x 355 / sqrt(3) = 743.7 kN, 0.029.
    EXPECT_EQ(p.Label("obeam"), "CFRHS 200x200x10 (Cold formed)");
    EXPECT_NEAR(p.WindowValue(shs, "omyd"), 180.4, 1.0);
    EXPECT_EQ(p.Label("Lbl_mom_0"), p.Usage(SupportMoment / 180.4));  // 0.12
    EXPECT_EQ(p.Label("Lbl_tau_0"), p.Usage(SupportShear / 743.7));   // 0.03
    EXPECT_EQ(p.form->findChild<QPushButton*>("cmd_pic1a")->property("sectionPicture").toString(), "pic_shs");
    shs->close();
    QApplication::processEvents();

    // Back to a rolled section: the buckling controls are enabled again, the check box stays cleared.
    SectionListWindow* hea = p.FromMenu("mnup01", 1);
    EXPECT_TRUE(p.form->findChild<QWidget*>("Fra_lat_tor")->isEnabled());
    EXPECT_FALSE(p.model->bucklingData.LtbNotApplicable);
    hea->close();
    QApplication::processEvents();
}

TEST(SectionWindows, TheTurnButtonLaysTheRectangularSectionOnItsSide)
{
    Program p;
    SectionListWindow* rhs = p.FromMenu("mnup07", 7);
    ASSERT_NE(rhs, nullptr);
    EXPECT_EQ(rhs->findChild<QComboBox*>("Cbo")->currentIndex(), 50);
    const std::string h = p.WindowLabel(rhs, "sth"), b = p.WindowLabel(rhs, "stb");
    const std::string iy = p.WindowLabel(rhs, "ostiy"), iz = p.WindowLabel(rhs, "ostiz");
    ASSERT_NE(h, b);
    rhs->findChild<QPushButton*>("cbuttbucklingy")->click();
    QApplication::processEvents();
    EXPECT_EQ(p.model->sectionInputs.RhsUpright, 0);
    EXPECT_EQ(p.WindowLabel(rhs, "sth"), b);
    EXPECT_EQ(p.WindowLabel(rhs, "stb"), h);
    EXPECT_EQ(p.WindowLabel(rhs, "ostiy"), iz);
    EXPECT_EQ(p.WindowLabel(rhs, "ostiz"), iy);
    EXPECT_EQ(p.form->findChild<QPushButton*>("cmd_pic1a")->property("sectionPicture").toString(), "pic_rhsw");
    rhs->close();
    QApplication::processEvents();
    // The cold-formed rectangular window opens turned as well.
    SectionListWindow* cold = p.FromMenu("mnup09", 9);
    EXPECT_EQ(p.model->sectionInputs.RhsUpright, 0);
    cold->findChild<QPushButton*>("cbuttbucklingy")->click();
    QApplication::processEvents();
    EXPECT_EQ(p.model->sectionInputs.RhsUpright, 1);
    cold->close();
    QApplication::processEvents();
}

// The user moves the mouse over `widget` at `at` (inside it), no button held.
void MoveMouse(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QApplication::processEvents();
}

TEST(SectionWindows, TheColdFormedRadiusHintShowsUnderThePointerUntilItCrossesTheBarePanel)
{
    Program p;
    SectionListWindow* cold = p.FromMenu("mnup08", 8);
    ASSERT_NE(cold, nullptr);
    auto* hint = cold->findChild<QLabel*>("tooltip");
    QWidget* radius = cold->Control("str");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisible());
    MoveMouse(radius, {10, 5});
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text().toStdString(), " r = 2*t ; t<=6 \n r = 2.5*t ; 6<t<=10 \n r = 3*t ; t>10 ");
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::UpArrowCursor);
    // Centred under the pointer, just below the label.
    EXPECT_GT(hint->y(), radius->y() + radius->height());
    EXPECT_NEAR(hint->x() + hint->width() / 2, radius->x() + 10, 2);
    // Over another label it stays; over the bare panel it goes, and the pointer with it.
    MoveMouse(cold->Control("sth"), {3, 3});
    EXPECT_TRUE(hint->isVisible());
    MoveMouse(cold->Control("pic2"), {2, 2});
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The hot-finished windows carry the plain tool tip on the radius instead.
    cold->close();
    QApplication::processEvents();
    SectionListWindow* hot = p.FromMenu("mnup06", 6);
    EXPECT_EQ(hot->Control("str")->toolTip().toStdString(), " r = 1.5*t ");
    EXPECT_EQ(hot->findChild<QLabel*>("tooltip"), nullptr);
    hot->close();
    QApplication::processEvents();
}

// Every window at the platform's resolution (ctest runs this at 96 dpi and again at a logical
// 120 dpi): every shown control inside its frame, clear of the frame's caption and of its
// neighbours, and a line high. With ZARVEL_SCREENSHOTS naming a folder the windows are saved there
// to be looked at.
TEST(SectionWindowsLayout, EveryWindowIsReadableAtThePlatformsResolution)
{
    Program p(Program::Resolution::Platform);
    const std::pair<const char*, int16_t> entries[] = {
        {"mnup01", 1}, {"mnup02", 2}, {"mnup03", 3},  {"mnup04", 4},   {"mnup05", 5},   {"mnup015", 15}, {"mnup16", 16},
        {"mnup06", 6}, {"mnup07", 7}, {"mnup08", 8},  {"mnup09", 9},   {"mnuu", 101},   {"mnuj", 102},   {"mnuc", 103}};
    for (const auto& [entry, type] : entries) {
        SectionListWindow* window = p.FromMenu(entry, type);
        ASSERT_NE(window, nullptr) << entry;
        EXPECT_FALSE(p.WindowLabel(window, "osectionclass").empty()) << entry;
        p.ExpectReadable(*window);
        window->close();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace zarvel
