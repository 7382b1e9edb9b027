// Offscreen tests of the dimension windows as a user works them: the window opened from the profile
// menu, dimensions typed and left with Tab or Enter, the recalculated main window read against
// hand calculations.
#include "sectionforms/ui/DimensionWindow.h"

#include "sectionforms/ui/SectionWindowProgram.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace zarvel {
namespace {

struct Program : SectionWindowProgram {
    using SectionWindowProgram::SectionWindowProgram;

    DimensionWindow* FromMenu(const char* entry, int16_t type)
    {
        auto* window = OpenFromMenu<DimensionWindow>(entry, type);
        if (window != nullptr) Activate(window);
        return window;
    }
    static QLineEdit* FieldOf(DimensionWindow* window, const char* name)
    {
        return window->findChild<QLineEdit*>(name);
    }
    // The user clicks into the field, types over its selected text and leaves it with Tab.
    void Type(DimensionWindow* window, const char* field, const char* text)
    {
        QLineEdit* box = FieldOf(window, field);
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        box->selectAll();
        box->insert(QString::fromUtf8(text));
        Key(box, Qt::Key_Tab);
    }
    static void Key(QWidget* target, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        QApplication::processEvents();
    }
    std::string LastMessage() const { return messages.messages.empty() ? "" : messages.messages.back().text; }

};

QRadioButton* Option(DimensionWindow* window, const char* name) { return window->findChild<QRadioButton*>(name); }

TEST(DimensionWindows, AWeldedIEnteredAsAUserTypesIt)
{
    Program p;
    DimensionWindow* window = p.FromMenu("mnup21", 21);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "I - double symetric");
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(p.model->currentSection.SectionType, 21);
    EXPECT_TRUE(p.form->findChild<QWidget*>("Fra_lat_tor")->isEnabled());
    // A new project's plates, and h has the focus, green.
    EXPECT_EQ(p.FieldOf(window, "isth")->text(), "600");
    EXPECT_EQ(p.FieldOf(window, "isttw")->text(), "12.0");
    EXPECT_EQ(QApplication::focusWidget(), p.FieldOf(window, "isth"));
    EXPECT_EQ(p.FieldOf(window, "isth")->palette().color(QPalette::Base), QColor(0, 255, 0));

    p.Type(window, "isth", "200");
    p.Type(window, "istb1", "100");
    p.Type(window, "isttw", "5");
    p.Type(window, "isttf", "8");
    EXPECT_TRUE(p.messages.messages.empty()) << p.LastMessage();
    // I 200x100x5x8 in S355 (tf <= 40: fy = 355, eps = 0.814), welds 4 mm:
    //   flange c = (100 - 5 - 8) / 2 = 43.5, c/tf = 5.4 <= 9 eps; web c = 200 - 2 (8 + 4) = 176,
    //   c/tw = 35.2 <= 72 eps: class 1;
    //   Wpl,y = (h - tf) tf b + hw^2 tw / 4 = 192 x 8 x 100 + 184^2 x 5 / 4 = 195 920 mm3,
    //   Mc,Rd = 195 920 x 355 = 69.55 kNm, 21.56 / 69.55 = 0.31;
    //   hw/tw = 36.8 < 72 eps / 1.2: Av = 1.2 x 184 x 5 = 1104 mm2, Vc,Rd = 1104 x 355 / sqrt 3 = 226.3 kN,
    //   21.56 / 226.3 = 0.10.
    EXPECT_EQ(p.Label("obeam"), "I 200x100x5x8");
    EXPECT_EQ(p.WindowLabel(window, "osectionclass"), "1");
    EXPECT_NEAR(p.WindowValue(window, "omyd"), 69.55, 0.1);
    EXPECT_NEAR(p.WindowValue(window, "ovzd"), 226.3, 0.2);
    EXPECT_EQ(p.Label("Lbl_mom_0"), p.Usage(SupportMoment / 69.55));  // 0.31
    EXPECT_EQ(p.Label("Lbl_tau_0"), p.Usage(SupportShear / 226.3));   // 0.10

    // A refused thickness: its message, the field shows "0.0" and has the focus back, the model
    // and the results keep the accepted 8 mm.
    p.Type(window, "isttf", "0");
    ASSERT_EQ(p.messages.messages.size(), 1U);
    EXPECT_EQ(p.messages.messages[0].text, " tf >= 0.1 ");
    EXPECT_EQ(p.messages.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(p.FieldOf(window, "isttf")->text(), "0.0");
    EXPECT_EQ(QApplication::focusWidget(), p.FieldOf(window, "isttf"));
    EXPECT_EQ(p.FieldOf(window, "isttf")->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(p.FieldOf(window, "isth")->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_FLOAT_EQ(p.model->sectionInputs.WeldedIFlangeThickness, 8.0F);
    EXPECT_EQ(p.Label("Lbl_mom_0"), "0.31");
    p.Type(window, "isttf", "8");

    // Flanges deeper than the section pass their fields' rules but form no I: the section
    // calculation says so, and the previous depth and section come back.
    p.Type(window, "isttf", "30");
    EXPECT_EQ(p.Label("obeam"), "I 200x100x5x30");
    p.messages.messages.clear();
    p.Type(window, "isth", "50");
    ASSERT_EQ(p.messages.messages.size(), 1U);
    EXPECT_NE(p.LastMessage().find("do not form an I section"), std::string::npos) << p.LastMessage();
    EXPECT_FLOAT_EQ(p.model->sectionInputs.WeldedIHeight, 200.0F);
    EXPECT_EQ(p.FieldOf(window, "isth")->text(), "200");
    EXPECT_EQ(p.Label("obeam"), "I 200x100x5x30");
    EXPECT_TRUE(p.model->currentSection.SectionValid);
    EXPECT_EQ(QApplication::focusWidget(), p.FieldOf(window, "isth"));

    // Enter moves on and closes nothing; OK with a refused depth still typed stays open.
    p.Key(p.FieldOf(window, "isth"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), p.FieldOf(window, "istb1"));
    EXPECT_TRUE(window->isVisible());
    p.messages.messages.clear();
    p.FieldOf(window, "isth")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    p.FieldOf(window, "isth")->setText("40");
    window->findChild<QPushButton*>("Command1")->click();
    QApplication::processEvents();
    EXPECT_EQ(p.LastMessage(), " h >= 50 ");
    EXPECT_EQ(p.sections->Window(21), window);
    p.FieldOf(window, "isth")->setText("200");
    window->findChild<QPushButton*>("Command1")->click();
    QApplication::processEvents();
    EXPECT_EQ(p.sections->Window(21), nullptr);
    EXPECT_EQ(p.model->currentSection.SectionType, 21);
    // The section-picture button opens it again, modally, on the typed section.
    p.form->findChild<QPushButton*>("cmd_pic1a")->click();
    QApplication::processEvents();
    window = qobject_cast<DimensionWindow*>(p.sections->Window(21));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(p.FieldOf(window, "isttf")->text(), "30.0");
    window->close();
    QApplication::processEvents();
}

TEST(DimensionWindows, AWeldedBoxEnteredAsAUserTypesIt)
{
    Program p;
    DimensionWindow* window = p.FromMenu("mnup23", 23);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(p.form->findChild<QWidget*>("Fra_lat_tor")->isEnabled());
    EXPECT_TRUE(Option(window, "oweld0")->isChecked());
    p.Type(window, "isth", "200");
    p.Type(window, "istb1", "200");
    p.Type(window, "ista", "0");
    p.Type(window, "isttw", "10");
    p.Type(window, "isttf", "10");
    EXPECT_TRUE(p.messages.messages.empty()) << p.LastMessage();
    // Box 200x200x10x10, webs flush with the flange edges (a = 0), S355:
    //   flange between the webs c = 200 - 2 x 10 = 180, c/t = 18 <= 33 eps; web c = 200 - 2 (10 + 4) = 172,
    //   c/t = 17.2 <= 72 eps: class 1;
    //   Wpl,y = 2 x tw hw^2 / 4 + (h - tf) tf b = 10 x 180^2 / 2 + 190 x 10 x 200 = 542 000 mm3,
    //   Mc,Rd = 542 000 x 355 = 192.4 kNm, 21.56 / 192.4 = 0.11;
    //   Av = 2 hw tw = 3600 mm2, Vc,Rd = 3600 x 355 / sqrt 3 = 737.9 kN, 21.56 / 737.9 = 0.03.
    EXPECT_EQ(p.Label("obeam"), "Box 200x200x10x10");
    EXPECT_EQ(p.WindowLabel(window, "osectionclass"), "1");
    EXPECT_NEAR(p.WindowValue(window, "omyd"), 192.4, 0.1);
    EXPECT_NEAR(p.WindowValue(window, "ovzd"), 737.9, 0.2);
    EXPECT_EQ(p.Label("Lbl_mom_0"), p.Usage(SupportMoment / 192.41));  // 0.11
    EXPECT_EQ(p.Label("Lbl_tau_0"), p.Usage(SupportShear / 737.9));    // 0.03

    // a must leave the webs apart: b/2 - tw = 90.
    p.Type(window, "ista", "90");
    EXPECT_EQ(p.LastMessage(), " a < b/2-tw ");
    EXPECT_FLOAT_EQ(p.model->sectionInputs.BoxFlangeOverhang, 0.0F);
    EXPECT_EQ(p.Label("Lbl_mom_0"), "0.11");
    p.Type(window, "ista", "0");

    // The weld option is kept and shown again when the window reopens; the buckling-curve table
    // shows on the spectacles and hides on a click.
    Option(window, "oweld1")->click();
    QApplication::processEvents();
    EXPECT_EQ(p.model->sectionInputs.BoxWeldOption, 1);
    auto* table = window->findChild<QWidget*>("picbox");
    EXPECT_FALSE(table->isVisible());
    window->findChild<QPushButton*>("Picture")->click();
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->x(), (window->width() - table->width()) / 2);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), table->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), table->mapToGlobal(QPointF(5, 5)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table, &release);
    EXPECT_FALSE(table->isVisible());
    window->close();
    QApplication::processEvents();
    window = p.FromMenu("mnup23", 23);
    EXPECT_TRUE(Option(window, "oweld1")->isChecked());
    EXPECT_FALSE(Option(window, "oweld0")->isChecked());
    EXPECT_EQ(p.FieldOf(window, "istb1")->text(), "200");
    window->close();
    QApplication::processEvents();
}

TEST(DimensionWindows, AnHsqBeamEnteredAsAUserTypesIt)
{
    Program p;
    DimensionWindow* window = p.FromMenu("mnup24", 24);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "HSQ -  symmetric flanges");
    // A new project: overall depth 300 over tf2 15 shows h 285.
    EXPECT_EQ(p.FieldOf(window, "isth")->text(), "285");
    EXPECT_TRUE(window->findChild<QWidget*>("frame_loading")->isVisible());
    // Flange loading off: the percentage goes.
    Option(window, "opthsq1")->click();
    QApplication::processEvents();
    EXPECT_EQ(p.model->sectionInputs.FlangeLoadingIgnored, 1);
    EXPECT_FALSE(window->findChild<QWidget*>("frame_loading")->isVisible());
    EXPECT_EQ(p.form->findChild<QPushButton*>("cmd_pic1a")->property("sectionPicture").toString(), "pic_hsq1");

    p.Type(window, "isttf2", "20");
    p.Type(window, "isth", "200");
    p.Type(window, "istb1", "100");
    p.Type(window, "isttw", "10");
    p.Type(window, "istb2", "200");
    p.Type(window, "isttf1", "20");
    EXPECT_TRUE(p.messages.messages.empty()) << p.LastMessage();
    EXPECT_FLOAT_EQ(p.model->sectionInputs.HsqSymHeight, 220.0F);
    // HSQ 200 over a 200 x 20 bottom flange, top plate 100 x 20 between two 10 mm webs that end
    // tw below the top (190 mm from z = 20 to 210), S355:
    //   areas 2000 (z 210), 3800 (z 115), 4000 (z 10), A = 9800 mm2;
    //   plastic axis where half the area lies below: 4000 + 20 x 45 = 4900, z = 65;
    //   Wpl,y = 4000 x 55 + 900 x 22.5 + 2900 x 72.5 + 2000 x 145 = 740 500 mm3;
    //   top plate c/t = 100/20 = 5, outstands (200 - 100 - 20)/2 - 4 = 36 over 20, web (190 - 4)/10 = 18.6:
    //   class 1 either way; Mc,Rd = 740 500 x 355 = 262.9 kNm, 21.56 / 262.9 = 0.08;
    //   hw/tw = 19: Av = 2 x 1.2 x 190 x 10 = 4560 mm2, Vc,Rd = 4560 x 355 / sqrt 3 = 934.6 kN, 0.02.
    EXPECT_NEAR(p.WindowValue(window, "osta"), 9800, 0.5);
    EXPECT_NEAR(p.WindowValue(window, "ostwply"), 7.405e5, 0.001e5);
    EXPECT_EQ(p.WindowLabel(window, "osectionclass1"), "1");
    EXPECT_EQ(p.WindowLabel(window, "osectionclass2"), "1");
    EXPECT_NEAR(p.WindowValue(window, "oMycRd1"), 262.9, 0.1);
    EXPECT_NEAR(p.WindowValue(window, "oMycRd2"), 262.9, 0.1);
    EXPECT_NEAR(p.WindowValue(window, "ovrzd"), 934.6, 0.2);
    EXPECT_EQ(p.Label("Lbl_mom_0"), p.Usage(SupportMoment / 262.9));  // 0.08
    EXPECT_EQ(p.Label("Lbl_tau_0"), p.Usage(SupportShear / 934.6));   // 0.02

    // A later tf2 keeps the overall depth: h shows 220 - 25 = 195.
    p.Type(window, "isttf2", "25");
    EXPECT_EQ(p.FieldOf(window, "isth")->text(), "195");
    // b2 must cover the webs: b1 - 2 tw = 80.
    p.Type(window, "istb2", "79");
    EXPECT_EQ(p.LastMessage(), " b2 >= b1-2*tw ");
    EXPECT_FLOAT_EQ(p.model->sectionInputs.HsqSymWidth2, 200.0F);

    // Flange loading on again: the percentage field is back, and refuses 91.
    Option(window, "opthsq0")->click();
    QApplication::processEvents();
    EXPECT_TRUE(window->findChild<QWidget*>("frame_loading")->isVisible());
    EXPECT_EQ(p.form->findChild<QPushButton*>("cmd_pic1a")->property("sectionPicture").toString(), "pic_hsq1L");
    p.Type(window, "iload", "91");
    EXPECT_EQ(p.LastMessage(), " 50% <= Load on one flange <= 90% ");
    EXPECT_FLOAT_EQ(p.model->sectionInputs.HsqFlangeLoadPercent, 50.0F);
    window->close();
    QApplication::processEvents();
}

TEST(DimensionWindows, ATubeEnteredAsAUserTypesIt)
{
    Program p;
    DimensionWindow* window = p.FromMenu("mnup31", 31);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(p.form->findChild<QWidget*>("Fra_lat_tor")->isEnabled());
    p.Type(window, "istd", "200");
    p.Type(window, "isttw", "10");
    EXPECT_TRUE(p.messages.messages.empty()) << p.LastMessage();
    // CHS 200 x 10, S355: d/t = 20 <= 50 eps^2 = 33.1: class 1;
    //   Wpl = (d^3 - (d - 2t)^3) / 6 = (8 000 000 - 5 832 000) / 6 = 361 333 mm3, Mc,Rd = 128.3 kNm, 0.17;
    //   A = pi/4 (200^2 - 180^2) = 5969 mm2, Av = 2A/pi = 3800 mm2, Vc,Rd = 3800 x 355 / sqrt 3 = 778.8 kN.
    EXPECT_EQ(p.WindowLabel(window, "osectionclass"), "1");
    EXPECT_NEAR(p.WindowValue(window, "omyd"), 128.3, 0.1);
    EXPECT_NEAR(p.WindowValue(window, "ovzd"), 778.8, 0.2);
    EXPECT_EQ(p.Label("Lbl_mom_0"), p.Usage(SupportMoment / 128.27));  // 0.17
    EXPECT_EQ(p.Label("Lbl_tau_0"), p.Usage(SupportShear / 778.8));    // 0.03

    // A thin tube of d/t = 1000 / 5 = 200 > 90 eps^2 = 59.6 is class 4, which the program does
    // not design: refused, and the 200 x 10 tube comes back.
    p.Type(window, "isttw", "5");
    p.Type(window, "istd", "1000");
    EXPECT_NE(p.LastMessage().find("EN 1993-1-6"), std::string::npos) << p.LastMessage();
    EXPECT_FLOAT_EQ(p.model->sectionInputs.TubeDiameter, 200.0F);
    EXPECT_EQ(p.FieldOf(window, "istd")->text(), "200.0");
    EXPECT_TRUE(p.model->currentSection.SectionValid);

    // The finish changes no result.
    const std::string moment = p.WindowLabel(window, "omyd");
    Option(window, "optcold")->click();
    QApplication::processEvents();
    EXPECT_EQ(p.model->sectionInputs.TubeHotFinished, 0);
    EXPECT_EQ(p.WindowLabel(window, "omyd"), moment);
    window->close();
    QApplication::processEvents();
}

TEST(DimensionWindows, AGeneralProfileEnteredAsAUserTypesIt)
{
    Program p;
    DimensionWindow* window = p.FromMenu("mnup41", 41);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(p.form->findChild<QWidget*>("Fra_lat_tor")->isEnabled());
    EXPECT_EQ(p.FieldOf(window, "istiy")->text(), "1.826E+8");
    p.Type(window, "iident", "Column 12");
    EXPECT_EQ(p.model->sectionInputs.GeneralIdent, "Column ");
    p.Type(window, "istax", "5000");
    p.Type(window, "istaz", "2000");
    p.Type(window, "istwely", "1.5E+5");
    p.Type(window, "istwply", "2,0E+5");
    EXPECT_TRUE(p.messages.messages.empty()) << p.LastMessage();
    // Class 1-2: Mc,Rd = Wpl,y fy = 200 000 x 355 = 71.0 kNm, 21.56 / 71.0 = 0.30;
    //   the shear area as typed with eta = 1.2 (S355, EN 1993-1-5 5.1): Vc,Rd = 1.2 x 2000 x 355 / sqrt 3
    //   = 491.9 kN, 21.56 / 491.9 = 0.04.
    EXPECT_EQ(p.Label("obeam"), "General profile");
    EXPECT_EQ(p.Label("Lbl_mom_0"), p.Usage(SupportMoment / 71.0));   // 0.30
    EXPECT_EQ(p.Label("Lbl_tau_0"), p.Usage(SupportShear / 491.9));   // 0.04
    // Class 3: Wel,y: 150 000 x 355 = 53.25 kNm, 21.56 / 53.25 = 0.40.
    Option(window, "opMy3")->click();
    QApplication::processEvents();
    EXPECT_EQ(p.model->sectionInputs.GeneralClass, 3);
    EXPECT_EQ(p.Label("Lbl_mom_0"), p.Usage(SupportMoment / 53.25));  // 0.40
    // A refused shear area keeps 2000 and its result.
    p.Type(window, "istaz", "20");
    EXPECT_EQ(p.LastMessage(), " Az >= 50 ");
    EXPECT_FLOAT_EQ(p.model->sectionInputs.GeneralShearAreaZ, 2000.0F);
    EXPECT_EQ(p.Label("Lbl_tau_0"), "0.04");
    p.Type(window, "istaz", "2000");
    // Enter in Wpl,y stays; Enter in Iz goes to Iw.
    p.FieldOf(window, "istwply")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    p.Key(p.FieldOf(window, "istwply"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), p.FieldOf(window, "istwply"));
    p.FieldOf(window, "istiz")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    p.Key(p.FieldOf(window, "istiz"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), p.FieldOf(window, "istiw"));
    window->findChild<QPushButton*>("Command1")->click();
    QApplication::processEvents();
    EXPECT_EQ(p.sections->Window(41), nullptr);
    // Reopened: class 3 and the identification in its seven characters.
    window = p.FromMenu("mnup41", 41);
    EXPECT_TRUE(Option(window, "opMy3")->isChecked());
    EXPECT_EQ(p.FieldOf(window, "iident")->text(), "Column ");
    window->close();
    QApplication::processEvents();
}

// Every dimension window at the platform's resolution (ctest runs this at 96 dpi and again at a
// logical 120 dpi): every shown control inside its frame, clear of the frame's caption and of its
// neighbours, and a line high. With ZARVEL_SCREENSHOTS naming a folder the windows are saved there.
TEST(DimensionWindowsLayout, EveryWindowIsReadableAtThePlatformsResolution)
{
    Program p(Program::Resolution::Platform);
    const std::pair<const char*, int16_t> entries[] = {{"mnup21", 21}, {"mnup22", 22}, {"mnup23", 23},
                                                       {"mnup27", 27}, {"mnup24", 24}, {"mnup25", 25},
                                                       {"mnup31", 31}, {"mnup41", 41}};
    for (const auto& [entry, type] : entries) {
        DimensionWindow* window = p.FromMenu(entry, type);
        ASSERT_NE(window, nullptr) << entry;
        p.ExpectReadable(*window);
        if (!Program::ScreenshotFolder().isEmpty()) {
            if (auto* picture = window->findChild<QPushButton*>("Picture")) {
                picture->click();
                QApplication::processEvents();
                p.SaveScreenshot(*window, "_picture");
            }
        }
        window->close();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace zarvel
