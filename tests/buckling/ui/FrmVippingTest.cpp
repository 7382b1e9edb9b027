// Offscreen tests of the buckling window as a user works it: restraints, k, typed C factors, load
// level and moment option, with the buckling utilisations of the main window checked by hand.
#include "buckling/ui/FrmVipping.h"
#include "buckling/ui/FrmMomAcc.h"

#include "app/ui/StartedProgram.h"
#include "platform/ui/LayoutWalk.h"
#include "platform/ui/UserInput.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/QtDrawingWidget.h"
#include "text/NumberFormat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace zarvel {
namespace {

// The program as it starts (HEA 200 in S355, two 5 m spans on rollers, G 2 + Q1 4 kN/m), with its
// full recalculation, and the buckling window opened from it as the main window opens it.
struct Program : StartedProgram {
    explicit Program(Resolution resolution = Resolution::Fixed96) : StartedProgram(resolution) { Start(); }
    ~Program() override { window.reset(); }

    template <class T>
    T* In(const std::string& name) const
    {
        return window->findChild<T*>(QString::fromStdString(name));
    }
    std::string Text(const std::string& name) const { return In<QLineEdit>(name)->text().toStdString(); }

    // One span of `length` metres, typed into the main window, and the buckling check ticked.
    void OneSpan(const char* length)
    {
        Find<QRadioButton>("Optfelt_0")->click();
        QLineEdit* box = Find<QLineEdit>("Txtfelt_0");
        TypeInto(box, length);
        Press(box, Qt::Key_Return);
        if (!Find<QCheckBox>("Check_vipping")->isChecked()) Find<QCheckBox>("Check_vipping")->click();
    }

    // The buckling window as the main window opens it, shown beside it (not modal, so that the test
    // can go on typing).
    void Open()
    {
        FrmVippingServices services{*form,
                                    [this] { form->Recalculate(); },
                                    [this](const std::string& name) { return form->Picture(name); },
                                    messages,
                                    form->DpiX(),
                                    form->DpiY(),
                                    form->width() * 1440.0 / form->DpiX(),
                                    form->height() * 1440.0 / form->DpiY()};
        window = std::make_unique<FrmVipping>(*model, services, form.get());
        window->setModal(false);
        window->show();
        Activate(window.get());
    }

    // The user clicks into a box, which selects its text, and types over it.
    static void TypeInto(QLineEdit* box, const QString& text)
    {
        testing::ClickInto(box);
        box->selectAll();
        testing::TypeText(box, text);
    }
    static void Press(QWidget* widget, int key) { testing::PressKey(widget, key); }
    // A click moves the focus to the control first, as a mouse click does.
    static void Click(QAbstractButton* button)
    {
        button->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        button->click();
        QApplication::processEvents();
    }
    // The user clicks beside the boxes, into the result area: the box with the focus is left.
    void ClickAway() const
    {
        In<QWidget>("Pic_cap_top")->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    // The user picks an entry of a restraint list with the keyboard.
    static void Choose(QComboBox* list, int entry)
    {
        list->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        while (list->currentIndex() < entry) Press(list, Qt::Key_Down);
        while (list->currentIndex() > entry) Press(list, Qt::Key_Up);
    }

    std::unique_ptr<FrmVipping> window;
};

// HEA 200 in S355 (the program's section values: Iz 1335.51 cm4, It 21.049 cm4, Iw 108.176e3 cm6,
// Wpl 429.485 cm3, so M_Rd = 152.467 kNm; gamma_M1 = 1.0; h/b = 0.95: curve b, alpha_LT 0.34), one
// simply supported span of 10 m under q = 1.35 x 2 + 1.05 x 4 = 6.9 kN/m: M_Ed = qL^2/8 = 86.25 kNm,
// compressing the top flange. G = E / 2.6, Mcr by the three-factor formula, chi_LT,mod of EN 1993-1-1
// 6.3.2.3 with f from kc = 1/sqrt(C1):
//  k = 1.0, C1 1.12, C2 0.45, z_g = +95 mm, L 10 m: Mcr 69.555 kNm, lambda 1.4806, chi 0.43571,
//    f 0.99797, Mb,Rd 66.567 kNm, usage 1.2957;
//  k = 0.7: C1 = 1.12 - 0.6 x 0.15 = 1.03, C2 = 0.45 - 0.6 x 0.09 = 0.396, L 7 m: Mcr 93.913 kNm,
//    lambda 1.2742, chi 0.53754, f 0.99596, Mb,Rd 82.290 kNm, usage 1.0481;
//  typed C1 1.35, C2 0.59: Mcr 112.307 kNm, lambda 1.1652, chi 0.59957, f 0.94891, Mb,Rd 96.336 kNm,
//    usage 0.8953;
//  load at the shear centre, z_g = 0: Mcr 149.043 kNm, lambda 1.0114, chi 0.69268, f 0.93656,
//    Mb,Rd 112.765 kNm, usage 0.7649;
//  two top-flange restraints: three segments of k L/3 = 2.333 m; the middle one holds the span's
//    largest moment between its equal end moments, so psi = 1: C1 = 1.05 - 0.4 x 0.05 = 1.03 at
//    k 0.7, z_g = 0: Mcr 560.19 kNm, lambda 0.5217, chi 0.95116, f 0.99380, Mb,Rd 145.925 kNm,
//    usage 0.5911 (the end segments: 76.67 kNm, psi 0, C1 1.824, Mb,Rd = M_Rd, usage 0.503).
TEST(BucklingWindow, RestraintsKTypedCFactorsAndLoadLevelOnATenMetreSpan)
{
    Program p;
    p.OneSpan("10");
    p.Open();
    const CheckResults& r = p.model->checkResults;
    const BucklingData& b = p.model->bucklingData;
    ASSERT_EQ(p.window->windowTitle(), "Lateral torsional buckling parameters, member :    1");
    EXPECT_NEAR(r.SpanMaxLtbTopUsage[1], 86.25F / 66.567F, 2e-4F);
    EXPECT_EQ(p.Label("Lbl_vipp_top_0"), "1.30");
    EXPECT_EQ(p.Label("Lbl_ok_0"), "1.4");
    // The result table of the window: the governing combination's C factors and resistance.
    EXPECT_EQ(p.Text("Txt_c1_top"), "1.120");
    EXPECT_EQ(p.Text("Txt_c2_top"), "0.450");
    EXPECT_EQ(p.Text("Txt_c3_top"), "N/A");
    EXPECT_FALSE(p.In<QLineEdit>("Txt_c3_top")->isEnabled());
    EXPECT_EQ(p.Text("Txt_mrycd_top"), "66.6");

    Program::Click(p.In<QRadioButton>("latbuckl_top_2"));
    EXPECT_FLOAT_EQ(b.TopBucklingLengthFactor[1], 0.7F);
    EXPECT_EQ(b.TopRestraintPattern[1], 3);
    EXPECT_NEAR(r.SpanMaxLtbTopUsage[1], 86.25F / 82.290F, 2e-4F);
    EXPECT_EQ(p.Label("Lbl_vipp_top_0"), "1.05");
    EXPECT_EQ(p.Text("Txt_c1_top"), "1.030");
    EXPECT_EQ(p.Text("Txt_c2_top"), "0.396");
    EXPECT_EQ(p.Text("Txt_mrycd_top"), "82.3");

    // Manual C factors: the check box opens the boxes; typing in them makes the flange's factors
    // the typed ones.
    EXPECT_FALSE(p.In<QLineEdit>("Txt_c1_top")->isEnabled());
    Program::Click(p.In<QCheckBox>("Cfactor"));
    EXPECT_TRUE(b.SpanLtbState[1]);
    ASSERT_TRUE(p.In<QLineEdit>("Txt_c1_top")->isEnabled());
    Program::TypeInto(p.In<QLineEdit>("Txt_c1_top"), "1.35");
    EXPECT_TRUE(b.TopCFactorsManual[1]);
    Program::Press(p.In<QLineEdit>("Txt_c1_top"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Txt_c2_top");
    EXPECT_FLOAT_EQ(b.TopC1[1], 1.35F);
    Program::TypeInto(p.In<QLineEdit>("Txt_c2_top"), "0,59");
    Program::Press(p.In<QLineEdit>("Txt_c2_top"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Pic_cap_top");
    EXPECT_FLOAT_EQ(b.TopC2[1], 0.59F);
    EXPECT_NEAR(r.SpanMaxLtbTopUsage[1], 86.25F / 96.336F, 2e-4F);
    EXPECT_EQ(p.Label("Lbl_vipp_top_0"), "0.90");
    EXPECT_EQ(p.Text("Txt_c1_top"), "1.350");
    EXPECT_EQ(p.Text("Txt_c2_top"), "0.590");
    EXPECT_EQ(p.Text("Txt_mrycd_top"), "96.3");
    EXPECT_TRUE(p.messages.messages.empty());

    // The load at the shear centre, for all spans; the main window shows its picture.
    Program::Click(p.In<QRadioButton>("loadl2"));
    EXPECT_EQ(b.LoadLevel, 2);
    EXPECT_NEAR(r.SpanMaxLtbTopUsage[1], 86.25F / 112.765F, 2e-4F);
    EXPECT_EQ(p.Label("Lbl_vipp_top_0"), "0.76");
    EXPECT_TRUE(p.Find<QWidget>("Pic_loadlevel2")->isVisible());
    EXPECT_FALSE(p.Find<QWidget>("Pic_loadlevel1")->isVisible());
    EXPECT_EQ(p.Label("Lbl_zdist_val"), "0");
    EXPECT_FALSE(p.In<QLineEdit>("Txt_zdist")->isVisible());

    // Two restraints on the top flange: segments, whose factors come from the end-moment table.
    Program::Choose(p.In<QComboBox>("cbo_top"), 2);
    EXPECT_EQ(b.TopRestraintCount[1], 2);
    EXPECT_FALSE(b.TopCFactorsManual[1]);
    EXPECT_NEAR(r.SpanMaxLtbTopUsage[1], 86.25F / 145.925F, 2e-4F);
    EXPECT_EQ(p.Label("Lbl_vipp_top_0"), "0.59");
    EXPECT_FLOAT_EQ(b.LtbTopSegmentNo[1][r.SpanMaxLtbTopComb[1]], 2.0F);
    EXPECT_EQ(p.Text("Txt_c1_top"), "1.030");
    EXPECT_EQ(p.Text("Txt_c2_top"), "N/A");
    EXPECT_FALSE(p.In<QLineEdit>("Txt_c1_top")->isEnabled()); // a restrained flange takes no typed C
    EXPECT_EQ(p.Text("Txt_mrycd_top"), "145.9");
    // The load level no longer acts: both flanges are held (restraint points on the top flange, the
    // bottom flange is never compressed, but it is not held, so the level still counts).
    EXPECT_TRUE(p.In<QRadioButton>("loadl2")->isEnabled());
    EXPECT_TRUE(p.messages.messages.empty());
}

TEST(BucklingWindow, PublishedIpe330ExampleWithTypedFactors)
{
    // IPE 330 in S235 over 5.7 m with the load on the top flange and the published C1 = 1.127,
    // C2 = 0.454 (Iz 788.1 cm4, It 28.15 cm4, Iw 199.1e3 cm6, Wpl 804.3 cm3, z_g = 165 mm):
    // Mcr = 1.127 x 502.75 kN x (sqrt(25263 + 45225 + 74.91^2) - 74.91) mm = 113.86 kNm,
    // lambda_LT = sqrt(189.01 / 113.86) = 1.288, curve c: Phi 1.3402, chi_LT = 0.480;
    // f = 1 - 0.5 (1 - 0.9420)(1 - 2 x 0.2385) = 0.9848, chi_LT,mod 0.4876, Mb,Rd = 92.16 kNm.
    // q = 6.9 kN/m: M_Ed = 6.9 x 5.7^2 / 8 = 28.023 kNm, usage 0.304.
    Program p;
    p.model->currentSection.SectionType = 4;
    p.model->sectionInputs.IpeIndex = 11; // IPE 330
    auto* grades = p.Find<QComboBox>("cbofyk");
    const int s235 = grades->findText("S235");
    ASSERT_GE(s235, 0);
    grades->setFocus(Qt::MouseFocusReason);
    grades->setCurrentIndex(s235);
    emit grades->activated(s235);
    p.OneSpan("5.7");
    const CurrentSection& section = p.model->currentSection;
    ASSERT_EQ(section.SectionType, 4);
    // The program's own section values lie within 1 % of the published ones.
    EXPECT_NEAR(section.SectIz, 7.881e6, 0.01 * 7.881e6);
    EXPECT_NEAR(section.SectIt, 2.815e5, 0.01 * 2.815e5);
    EXPECT_NEAR(section.SectIw, 1.991e11, 0.01 * 1.991e11);
    p.Open();
    Program::Click(p.In<QCheckBox>("Cfactor"));
    Program::TypeInto(p.In<QLineEdit>("Txt_c1_top"), "1.127");
    Program::Press(p.In<QLineEdit>("Txt_c1_top"), Qt::Key_Return);
    Program::TypeInto(p.In<QLineEdit>("Txt_c2_top"), "0.454");
    Program::Press(p.In<QLineEdit>("Txt_c2_top"), Qt::Key_Return);

    const CheckResults& r = p.model->checkResults;
    const BucklingData& b = p.model->bucklingData;
    const int c = r.SpanMaxLtbTopComb[1];
    EXPECT_FLOAT_EQ(b.LtbTopC1[1][c], 1.127F);
    EXPECT_FLOAT_EQ(b.LtbTopC2[1][c], 0.454F);
    const double chiMod = b.LtbTopMbRd[1][c] / (section.SectWplY * 235.0 / 1e6);
    EXPECT_NEAR(chiMod, 0.4876, 0.005);
    EXPECT_NEAR(b.LtbTopMbRd[1][c], 92.16F, 1.0F);
    EXPECT_NEAR(b.LtbTopMomentEd[1][c], -28.023F, 0.01F);
    EXPECT_EQ(p.Label("Lbl_vipp_top_0"), "0.30");
    EXPECT_EQ(p.Text("Txt_mrycd_top"), FormatNumber(b.LtbTopMbRd[1][c], "0.0"));
}

// The rest of the window's input on the start-up beam (two 5 m spans on rollers): the span choice,
// the no-buckling button and the list that clears it, a typed k and a typed C that are refused and
// then accepted, the typed load distance and the moment option. A refused value never reaches the
// model.
TEST(BucklingWindow, SpanChoiceNoBucklingButtonAndRefusedInputOnTheStartUpBeam)
{
    Program p;
    if (!p.Find<QCheckBox>("Check_vipping")->isChecked()) p.Find<QCheckBox>("Check_vipping")->click();
    p.Open();
    BucklingData& b = p.model->bucklingData;
    const CheckResults& r = p.model->checkResults;
    // Two spans: two span options, the other three hidden.
    EXPECT_TRUE(p.In<QRadioButton>("Optspanbuck_1")->isVisible());
    EXPECT_FALSE(p.In<QRadioButton>("Optspanbuck_2")->isVisible());
    Program::Click(p.In<QRadioButton>("Optspanbuck_1"));
    EXPECT_EQ(p.window->CurrentSpan(), 2);
    EXPECT_EQ(p.window->windowTitle(), "Lateral torsional buckling parameters, member :    2");
    ASSERT_GT(r.SpanMaxLtbTopUsage[2], 0.0F);

    // The top flange held along its length: not checked, its values replaced by the note.
    Program::Click(p.In<QPushButton>("Cmd_top_novipp"));
    EXPECT_TRUE(b.TopContinuouslyRestrained[2]);
    EXPECT_EQ(b.TopRestraintCount[2], 0);
    EXPECT_FLOAT_EQ(r.SpanMaxLtbTopUsage[2], 0.0F);
    EXPECT_TRUE(p.In<QLabel>("Lbl_nobuck_top")->isVisible());
    EXPECT_FALSE(p.In<QLineEdit>("Txt_c1_top")->isVisible());
    EXPECT_FALSE(b.TopContinuouslyRestrained[1]); // span 1 keeps its own setting
    // Any list entry makes it buckle again.
    Program::Choose(p.In<QComboBox>("cbo_top"), 1);
    EXPECT_FALSE(b.TopContinuouslyRestrained[2]);
    EXPECT_EQ(b.TopRestraintCount[2], 1);
    EXPECT_FALSE(p.In<QLabel>("Lbl_nobuck_top")->isVisible());
    EXPECT_TRUE(p.In<QLineEdit>("Txt_c1_top")->isVisible());
    EXPECT_GT(r.SpanMaxLtbTopUsage[2], 0.0F);

    // Typed k: 2.01 is refused with its message and the focus goes back; 2 is taken.
    Program::Click(p.In<QPushButton>("latbuckl5_top"));
    EXPECT_EQ(b.TopRestraintPattern[2], 5);
    QLineEdit* k = p.In<QLineEdit>("ik_top");
    ASSERT_TRUE(k->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), k);
    const float kBefore = b.TopBucklingLengthFactor[2];
    Program::TypeInto(k, "2.01");
    p.ClickAway();
    ASSERT_EQ(p.messages.messages.size(), 1U);
    EXPECT_EQ(p.messages.messages.back().text, " 0.5 <= k  <= 2.0 ");
    EXPECT_FLOAT_EQ(b.TopBucklingLengthFactor[2], kBefore);
    EXPECT_EQ(QApplication::focusWidget(), k);
    // OK pressed from the keyboard with the refused value still in the box: refused again, and the
    // window stays open.
    p.In<QPushButton>("Cmdok")->click();
    QApplication::processEvents();
    EXPECT_TRUE(p.window->isVisible());
    ASSERT_EQ(p.messages.messages.size(), 2U);
    EXPECT_EQ(p.messages.messages.back().text, " 0.5 <= k  <= 2.0 ");
    EXPECT_FLOAT_EQ(b.TopBucklingLengthFactor[2], kBefore);
    EXPECT_EQ(QApplication::focusWidget(), k);
    p.messages.messages.pop_back();
    Program::TypeInto(k, "2");
    p.ClickAway();
    EXPECT_EQ(p.messages.messages.size(), 1U);
    EXPECT_FLOAT_EQ(b.TopBucklingLengthFactor[2], 2.0F);
    EXPECT_EQ(k->text(), "2.00");

    // Typed C1 of the bottom flange (compressed over the inner support): below 0.001 it is refused
    // with the mismatch message and the model keeps its C1; 1.5 is taken and used by the check.
    Program::Click(p.In<QCheckBox>("Cfactor"));
    QLineEdit* c1 = p.In<QLineEdit>("Txt_c1_bot");
    ASSERT_TRUE(c1->isEnabled());
    EXPECT_FALSE(p.In<QLineEdit>("Txt_c1_top")->isEnabled()); // the top flange has a restraint point
    const float c1Before = b.BottomC1[2];
    Program::TypeInto(c1, "0.0005");
    EXPECT_TRUE(b.BottomCFactorsManual[2]);
    p.ClickAway();
    ASSERT_EQ(p.messages.messages.size(), 2U);
    EXPECT_EQ(p.messages.messages.back().text, "Input string mismatch ");
    EXPECT_FLOAT_EQ(b.BottomC1[2], c1Before);
    EXPECT_EQ(QApplication::focusWidget(), c1);
    Program::TypeInto(c1, "1.5");
    Program::Press(c1, Qt::Key_Return);
    EXPECT_EQ(p.messages.messages.size(), 2U);
    EXPECT_FLOAT_EQ(b.BottomC1[2], 1.5F);
    ASSERT_GT(r.SpanMaxLtbBottomUsage[2], 0.0F);
    EXPECT_FLOAT_EQ(b.LtbBottomC1[2][r.SpanMaxLtbBottomComb[2]], 1.5F);
    EXPECT_EQ(c1->text(), "1.500");

    // Typed load distance: any number, shown without decimals here and on the main window; a text
    // that is no number keeps the distance.
    Program::Click(p.In<QRadioButton>("loadl4"));
    EXPECT_EQ(b.LoadLevel, 4);
    QLineEdit* z = p.In<QLineEdit>("Txt_zdist");
    ASSERT_TRUE(z->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), z);
    EXPECT_TRUE(p.Find<QWidget>("Pic_loadlevel4")->isVisible());
    Program::TypeInto(z, "62.4");
    Program::Press(z, Qt::Key_Return);
    EXPECT_FLOAT_EQ(b.LoadLevelDistance, 62.4F);
    EXPECT_EQ(z->text(), "62");
    EXPECT_EQ(p.Label("Lbl_zdist_val"), "62");
    Program::TypeInto(z, "x");
    p.ClickAway();
    ASSERT_EQ(p.messages.messages.size(), 3U);
    EXPECT_EQ(p.messages.messages.back().text, "Input string mismatch ");
    EXPECT_FLOAT_EQ(b.LoadLevelDistance, 62.4F);

    // The moment option, for all spans, with the main window's note.
    Program::Click(p.In<QRadioButton>("Opt_mom_0"));
    EXPECT_EQ(b.LtbMomentOption, -1);
    EXPECT_TRUE(p.Find<QWidget>("lbl_maks_moment_0")->isVisible());
    EXPECT_FALSE(p.Find<QWidget>("lbl_maks_moment_1")->isVisible());
    Program::Click(p.In<QRadioButton>("Opt_mom_1"));
    EXPECT_EQ(b.LtbMomentOption, 0);
    EXPECT_TRUE(p.Find<QWidget>("lbl_maks_moment_1")->isVisible());
}

// What the user saw of a modal window that a main-window button opened: shown (by name), its
// title and size; the window is closed with its OK button.
struct SeenWindow {
    bool seen = false;
    std::string title;
    QSize size;
};
SeenWindow OpenAndCloseWithOk(QAbstractButton* button, const char* name)
{
    SeenWindow w;
    QTimer::singleShot(0, [&w, name] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->objectName() != name) return;
        w = {true, modal->windowTitle().toStdString(), modal->size()};
        modal->findChild<QPushButton*>("Cmdok")->click();
    });
    button->click();
    return w;
}

// Both windows open modally from the main window's buttons, the buckling window on span 1, and
// close with OK.
TEST(BucklingWindow, BothWindowsOpenFromTheMainWindowAndCloseWithOk)
{
    Program p;
    if (!p.Find<QCheckBox>("Check_vipping")->isChecked()) p.Find<QCheckBox>("Check_vipping")->click();
    auto* open = p.Find<QPushButton>("cmd_lat_buck");
    ASSERT_TRUE(open->isEnabled());
    const SeenWindow buckling = OpenAndCloseWithOk(open, "frmVipping");
    EXPECT_TRUE(buckling.seen);
    EXPECT_EQ(buckling.title, "Lateral torsional buckling parameters, member :    1");
    EXPECT_EQ(p.form->findChild<QWidget*>("frmVipping"), nullptr);

    const SeenWindow diagrams = OpenAndCloseWithOk(p.Find<QPushButton>("Cmd_acc_moment"), "Frm_Zarvel_EC3_Mom_acc");
    EXPECT_TRUE(diagrams.seen);
    // Half the main window's width and 0.8 of its height.
    EXPECT_NEAR(diagrams.size.width(), p.form->width() / 2.0, 1.0);
    EXPECT_NEAR(diagrams.size.height(), p.form->height() * 0.8, 1.0);
}

// Both windows at the platform's resolution (ctest runs this at 96 dpi and again at a logical
// 120 dpi): every shown control inside its frame, clear of the frame's caption and of its
// neighbours, and a line high; the buckling window as it opens and with the typed k box, the
// no-buckling note, restraint points and manual C factors shown.
TEST(BucklingWindowsLayout, BothWindowsAreReadableAtThePlatformsResolution)
{
    Program p(Program::Resolution::Platform);
    if (!p.Find<QCheckBox>("Check_vipping")->isChecked()) p.Find<QCheckBox>("Check_vipping")->click();
    p.Open();
    FrmVipping* window = p.window.get();
    const auto walk = [&](const char* state) {
        const std::vector<std::string> findings = WalkControls(
            *window, [window](const std::string& name) -> const QObject* { return window->Control(name); });
        EXPECT_TRUE(findings.empty()) << state << ": " << findings.size() << " findings at " << p.form->DpiY()
                                      << " dpi:" << Findings(findings);
    };
    walk("as opened");
    Program::Click(p.In<QPushButton>("latbuckl5_bot"));
    Program::Click(p.In<QPushButton>("Cmd_top_novipp"));
    Program::Click(p.In<QCheckBox>("Cfactor"));
    Program::Click(p.In<QRadioButton>("loadl4"));
    walk("typed k, top flange held, manual C, typed load distance");
    Program::Choose(p.In<QComboBox>("cbo_top"), 2);
    Program::Choose(p.In<QComboBox>("Cbo_bot"), 1);
    walk("restraint points on both flanges");
    p.window.reset();

    FrmMomAcc diagrams(p.model->designSettings.LanguageCode, p.form->DpiX(), p.form->DpiY(),
                       p.form->width() * 1440.0 / p.form->DpiX(), p.form->height() * 1440.0 / p.form->DpiY(),
                       p.form.get());
    diagrams.show();
    QApplication::processEvents();
    const std::vector<std::string> findings = WalkControls(
        diagrams, [&diagrams](const std::string& name) -> const QObject* { return diagrams.Control(name); });
    EXPECT_TRUE(findings.empty()) << "valid diagrams: " << Findings(findings);
}

} // namespace
} // namespace zarvel
