// Offscreen tests of the settings window as a user works it from the started program: the Setup
// menu opens it, every annex is chosen in its list, classes are clicked, values typed and left, OK
// and Save pressed; the main window's frames, captions and utilisations are read afterwards. The
// layout walk runs at the platform's resolution (ctest runs it at 96 and at a logical 120 dpi);
// ZARVEL_SCREENSHOTS=<folder> saves the window of every case as a PNG there.
#include "settings/ui/FrmSetup.h"

#include "settings/ui/SettingsProgram.h"

#include "app/MainForm.h"
#include "app/captions/Captions.h"
#include "app/ui/StartedProgram.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/WindowBuilder.h"
#include "platform/ui/LayoutWalk.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include <unistd.h>

namespace zarvel {
namespace {

using namespace settings_ui;

TEST(SettingsWindow, SetupOpensItModallySizedFromTheMainWindowWithSaveFocused)
{
    Program p;
    p.WithSettings([&](FrmSetup& w) {
        EXPECT_TRUE(w.isModal());
        EXPECT_EQ(w.windowTitle(), "Setup");
        // 0.36 of the main window's outer width and 0.6 of its height (1024 x 720 at 96 dpi: 369 x 432).
        EXPECT_NEAR(w.frameGeometry().width(), 0.36 * p.form->frameGeometry().width(), 1.0);
        EXPECT_NEAR(w.frameGeometry().height(), 0.6 * p.form->frameGeometry().height(), 1.0);
        EXPECT_EQ(FocusName(), "Cmd_save");
        EXPECT_EQ(Find<QComboBox>(w, "Comb_country_annex")->currentText(), "EC3");
        EXPECT_EQ(Find<QComboBox>(w, "Comb_psi0_1")->currentText(), "0.7");
        EXPECT_EQ(Find<QComboBox>(w, "cbofyk")->currentText(), "S355");
        EXPECT_EQ(Text(w, "Txt_emod"), "2.10E+5");
        EXPECT_EQ(Text(w, "ifyk"), "355");
        EXPECT_FALSE(Find<QWidget>(w, "ifyk")->isEnabled());
        // The psi0 table and the example of user factors open from here.
        EXPECT_TRUE(Find<QWidget>(w, "Cmd_psi0")->isEnabled());
        EXPECT_TRUE(Find<QWidget>(w, "Cmd_user")->isEnabled());
        // Enter in a field never presses a button; Escape closes nothing.
        Press(Find<QWidget>(w, "Cmd_save"), Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(p.form->findChild<FrmSetup*>("frmSetup"), nullptr) << "closing unloads the window";
}

// The factors of each annex with psi0 = 0.7 for Q1 and Q2 and the class the row clicks
// (EN 1990 Annex A1 with the annex tables): 6.10a G, 6.10b G, 6.10a Q1, 6.10b Q1, 6.10a Q2,
// 6.10b Q2; and gammaM0, gammaM1, eta as the settings window shows them.
struct AnnexCase {
    int index;
    const char* code;
    const char* classOption;  // "" for none
    double g610a, g610b, q1610a, q1610b, q2610a, q2610b;
    const char* gammaM0;
    const char* gammaM1;
    const char* eta;
    const char* factorName;   // the settings window's and main window's class factor, "" for none
    const char* factorValue;
};
const AnnexCase AnnexCases[] = {
    // Recommended: 1.35, 0.85 x 1.35 = 1.1475, 1.5 x 0.7 = 1.05.
    {0, "Euc", "", 1.35, 1.1475, 1.05, 1.5, 1.05, 1.05, "1.00", "1.00", "1.20", "", ""},
    // Norway, class 1: KFI 0.9 on the variable loads only; 0.89 x 1.35 = 1.2015; 1.5 x 0.9 x 0.7 = 0.945.
    {1, "Nor", "Opt_class_nor_1", 1.35, 1.2015, 0.945, 1.35, 0.945, 0.945, "1.05", "1.05", "1.20", "Kfi=", "0.90"},
    // Sweden, class 2: Sk 0.91 on everything; 1.35 x 0.91 = 1.2285, 0.89 x 1.35 x 0.91 = 1.093365,
    // 1.5 x 0.91 x 0.7 = 0.9555, 1.5 x 0.91 = 1.365.
    {2, "Swe", "Opt_class2", 1.2285, 1.093365, 0.9555, 1.365, 0.9555, 0.9555, "1.00", "1.00", "1.20", "Sk =", "0.91"},
    // Finland, class 3: KFI 1.1; 6.10a carries G only: 1.485, 1.15 x 1.1 = 1.265, 1.65, 1.5 x 1.1 x 0.7 = 1.155.
    {3, "Fin", "Opt_class3", 1.485, 1.265, 0.0001, 1.65, 0.0001, 1.155, "1.00", "1.00", "1.20", "Kfi =", "1.10"},
    // Denmark, class 1: KFI 0.9; 1.2 x 0.9 = 1.08, 0.9, 1.35, 1.5 x 0.9 x 0.7 = 0.945; gammaM0 1.1, gammaM1 1.2.
    {4, "Den", "Opt_class1", 1.08, 0.9, 0.0001, 1.35, 0.0001, 0.945, "1.10", "1.20", "1.20", "Kfi =", "0.90"},
    // United Kingdom: 0.925 x 1.35 = 1.24875; eta 1.0 for every steel (NA to BS EN 1993-1-5, NA.2.4).
    {5, "Uk ", "", 1.35, 1.24875, 1.05, 1.5, 1.05, 1.05, "1.00", "1.00", "1.00", "", ""},
};

TEST(SettingsWindow, EveryAnnexChosenInTheListGivesItsFactorsFramesAndCaptions)
{
    Program p;
    p.WithSettings([&](FrmSetup& w) {
        for (const AnnexCase& c : AnnexCases) {
            SCOPED_TRACE(c.code);
            Choose(w, "Comb_country_annex", c.index);
            if (*c.classOption != '\0') Click(w, c.classOption);
            const DesignSettings& d = p.ds();
            ASSERT_EQ(d.AnnexCode, c.code);
            EXPECT_EQ(d.LanguageCode, "Eng");
            EXPECT_NEAR(d.LoadFactorGSls, 1.0, 1e-6);
            EXPECT_NEAR(d.LoadFactorG610a, c.g610a, 1e-6);
            EXPECT_NEAR(d.LoadFactorG610b, c.g610b, 1e-6);
            EXPECT_NEAR(d.LoadFactorQ1Sls, 1.0, 1e-6);
            EXPECT_NEAR(d.LoadFactorQ1610a, c.q1610a, 1e-6);
            EXPECT_NEAR(d.LoadFactorQ1610b, c.q1610b, 1e-6);
            EXPECT_NEAR(d.LoadFactorQ2Sls, 0.7, 1e-6);
            EXPECT_NEAR(d.LoadFactorQ2610a, c.q2610a, 1e-6);
            EXPECT_NEAR(d.LoadFactorQ2610b, c.q2610b, 1e-6);
            // The annex's factors, shown and not to be typed over.
            EXPECT_EQ(Text(w, "Txt_sect_gamma0"), c.gammaM0);
            EXPECT_EQ(Text(w, "Txt_buck_gamma1"), c.gammaM1);
            EXPECT_EQ(Text(w, "Txt_n_shear"), c.eta);
            for (const char* field : {"Txt_n_shear", "Txt_sect_gamma0", "Txt_buck_gamma1"})
                EXPECT_FALSE(Find<QWidget>(w, field)->isEnabled()) << field;
            EXPECT_EQ(Text(w, "Fra_loadcomb"), "Factors for Load combinations");

            const std::string code = c.code;
            const bool norway = code == "Nor";
            const bool shared = code == "Swe" || code == "Fin" || code == "Den";
            EXPECT_TRUE(Shown(w, "Fra_psi0"));
            EXPECT_FALSE(Shown(w, "Fra_user_load"));
            EXPECT_EQ(Shown(w, "Fra_class_nor"), norway);
            EXPECT_EQ(Shown(w, "Fra_sik_class"), shared);
            EXPECT_EQ(p.Shown("Fra_class_nor"), norway);
            EXPECT_EQ(p.Shown("Fra_sik_class"), shared);
            EXPECT_TRUE(p.Shown("Fra_psi0"));
            EXPECT_TRUE(p.Shown("Cmd_610a_b"));
            EXPECT_EQ(p.Label("Lbl_psi0_1_2"), "0.7");
            if (norway) {
                EXPECT_EQ(Text(w, "Fra_class_nor"), "Reliability class");
                EXPECT_EQ(Text(w, "Lbl_kfi_2"), c.factorValue);
                EXPECT_EQ(p.Label("Lbl_safe_fac"), "1");
                EXPECT_EQ(p.Label("Lbl_kfi_2"), c.factorValue);
            }
            if (shared) {
                EXPECT_EQ(Text(w, "Lbl_kfi_sfd_1"), c.factorName);
                EXPECT_EQ(Text(w, "Lbl_kfi_sfd_2"), c.factorValue);
                EXPECT_EQ(p.Label("Lbl_kfi_sfd_1"), c.factorName);
                EXPECT_EQ(p.Label("Lbl_kfi_sfd_2"), c.factorValue);
                EXPECT_EQ(p.Label("Lbl_safe_fac_sdf"), std::string(c.classOption).substr(9));
            }
            EXPECT_TRUE(p.model->appState.ResultsValid);
        }

        // User-defined factors: the user's eta and partial factors, to be typed; no psi0 or class.
        Choose(w, "Comb_country_annex", 6);
        EXPECT_EQ(p.ds().AnnexCode, "Use");
        EXPECT_EQ(Text(w, "Fra_loadcomb"), "Factors for Load combinations (user defined)");
        EXPECT_EQ(Text(w, "Txt_n_shear"), "1.20");
        EXPECT_EQ(Text(w, "Txt_sect_gamma0"), "1.00");
        for (const char* field : {"Txt_n_shear", "Txt_sect_gamma0", "Txt_buck_gamma1", "TxtlfE_brudd_a"})
            EXPECT_TRUE(Find<QWidget>(w, field)->isEnabled()) << field;
        EXPECT_TRUE(Shown(w, "Fra_user_load"));
        for (const char* frame : {"Fra_psi0", "Fra_class_nor", "Fra_sik_class"}) EXPECT_FALSE(Shown(w, frame)) << frame;
        EXPECT_EQ(Text(w, "TxtlfE_brudd_a"), "1.35");
        EXPECT_EQ(Text(w, "TxtlfN_2_bruk_b"), "0.70");
        EXPECT_FALSE(p.Shown("Fra_psi0"));
        EXPECT_FALSE(p.Shown("Cmd_610a_b"));
        EXPECT_EQ(p.Label("Opt_610a"), "a");
        EXPECT_FLOAT_EQ(p.ds().GammaM0, 1.0F);
    });
}

// Sweden to Finland with the same class number: the shared options show the new annex's factor.
TEST(SettingsWindow, TheSharedClassOptionsFollowTheAnnexAtTheSameClassNumber)
{
    Program p;
    p.WithSettings([&](FrmSetup& w) {
        Choose(w, "Comb_country_annex", 2);
        Click(w, "Opt_class2");
        EXPECT_EQ(Text(w, "Lbl_kfi_sfd_1"), "Sk =");
        EXPECT_EQ(Text(w, "Lbl_kfi_sfd_2"), "0.91");
        p.model->designSettings.FinlandSafetyClass = 2;
        Choose(w, "Comb_country_annex", 3);
        EXPECT_TRUE(Find<QRadioButton>(w, "Opt_class2")->isChecked());
        EXPECT_EQ(Text(w, "Lbl_kfi_sfd_1"), "Kfi =");
        EXPECT_EQ(Text(w, "Lbl_kfi_sfd_2"), "1.00");
        EXPECT_EQ(p.ds().SwedenSafetyClass, 2);
    });
}

// Denmark, class 3 (KFI = 1.1), expression 6.10b: q = 1.1 x 2 + 1.5 x 1.1 x 4 = 8.8 kN/m on both 5 m
// spans. Inner support moment qL^2/8 = 27.5 kNm against Mc,Rd = 429.5e3 x 355 / 1.1 = 138.6 kNm:
// 0.198; support shear 5qL/8 = 27.5 kN against Vc,Rd = 1808 x 355 / (sqrt(3) x 1.1) = 336.9 kN: 0.082.
TEST(SettingsWindow, TheDanishAnnexGivesTheHandCalculatedUsagesInTheMainWindow)
{
    Program p;
    ASSERT_EQ(p.Label("Lbl_mom_0"), "0.14");  // recommended values: 6.9 kN/m, 21.56 / 152.5
    p.WithSettings([&](FrmSetup& w) {
        Choose(w, "Comb_country_annex", 4);
        Click(w, "Opt_class3");
        EXPECT_EQ(Text(w, "Txt_sect_gamma0"), "1.10");
        Click(w, "Cmd_ok");
        EXPECT_FALSE(w.isVisible());
    });
    p.Find<QRadioButton>("Opt_610b")->click();
    QApplication::processEvents();
    ASSERT_TRUE(p.model->appState.ResultsValid);
    EXPECT_FLOAT_EQ(p.ds().DenmarkKfi, 1.1F);
    EXPECT_FLOAT_EQ(p.ds().GammaM0, 1.1F);
    for (const char* span : {"0", "1"}) {
        EXPECT_EQ(p.Label(std::string("Lbl_mom_") + span), "0.20") << span;
        EXPECT_EQ(p.Label(std::string("Lbl_tau_") + span), "0.08") << span;
    }
    EXPECT_EQ(p.Label("Lbl_kfi_sfd_2"), "1.10");
    EXPECT_EQ(p.Label("Lbl_safe_fac_sdf"), "3");
}

// A value out of its field's range, typed and left: its message, the focus back in the field, the
// model and the results unchanged, OK stays open; the corrected value is then taken.
struct RefusalCase {
    const char* field;
    const char* typed;
    const char* shown;
    const char* title;
    const char* message;
    const char* corrected;
    // Leaving the field again reads the shown text: 49.9 shows as 50, which is then accepted.
    bool shownIsRefused = true;
};
const RefusalCase RefusalCases[] = {
    {"ifyk", "49.9", "50", "Material data", "fyk  < 50  or  >  2000 ", "2000", false},
    {"ifyk", "2000.4", "2000", "Material data", "fyk  < 50  or  >  2000 ", "355", false},
    {"ifyk", "abc", "abc", "", "Input string mismatch ", "355"},
    {"Txt_emod", "999", "9.99E+2", "", "= E-modulus < = 1000  ", "210000"},
    {"Txt_n_shear", "1.21", "1.21", "Shear factor n", "n  < 1.0  or  >  1.2 ", "1.2"},
    {"Txt_n_shear", "0.99", "0.99", "Shear factor n", "n  < 1.0  or  >  1.2 ", "1"},
    {"Txt_sect_gamma0", "0.8", "0.80", "Partial factor", "gm0  < 0.5  or  >  1.5 ", "1.05"},
    {"Txt_sect_gamma0", "1.51", "1.51", "Partial factor", "gm0  < 0.5  or  >  1.5 ", "1.5"},
    {"Txt_buck_gamma1", "", "0.00", "Partial factor", "gm1  < 0.5  or  >  1.5 ", "1.1"},
    {"TxtlfE_brudd_a", "0.01", "0.01", "Loadfactors ", "Number is  <= 0 ", "1.4"},
    {"TxtlfN_brudd_a", "0", "0.00", "Loadfactors ", "Number is  <= 0 ", "1.5"},
    {"TxtlfN_2_brudd_a", "-1", "-1.00", "Loadfactors ", "Number is  <= 0 ", "1.05"},
    {"TxtlfE_bruk_a", "0.01", "0.01", "Loadfactors ", "Number is  <= 0 ", "1"},
    {"TxtlfN_bruk_a", "0.01", "0.01", "Loadfactors ", "Number is  <= 0 ", "1"},
    {"TxtlfN_2_bruk_a", "0.01", "0.01", "Loadfactors ", "Number is  <= 0 ", "0.7"},
    {"TxtlfE_brudd_b", "0.01", "0.01", "Loadfactors ", "Number is  <= 0 ", "1.15"},
    {"TxtlfN_brudd_b", "0.01", "0.01", "Loadfactors ", "Number is  <= 0 ", "1.5"},
    {"TxtlfN_2_brudd_b", "0.01", "0.01", "Loadfactors ", "Number is  <= 0 ", "1.05"},
    {"TxtlfE_bruk_b", "0.01", "0.01", "Loadfactors ", "Number is  <= 0 ", "1"},
    {"TxtlfN_bruk_b", "x", "x", "", "Input string mismatch ", "1"},
    {"TxtlfN_2_bruk_b", "0.01", "0.01", "Loadfactors ", "Number is  <= 0 ", "0.02"},
};

TEST(SettingsWindow, OutOfRangeValuesInEveryFieldAreRefusedAndChangeNothing)
{
    Program p;
    p.WithSettings([&](FrmSetup& w) {
        // User-defined factors make eta, the partial factors and the twelve load factors editable;
        // the last grade entry the yield strength.
        Choose(w, "Comb_country_annex", 6);
        const int typedGrade = Find<QComboBox>(w, "cbofyk")->count() - 1;
        Choose(w, "cbofyk", typedGrade);
        ASSERT_TRUE(Find<QWidget>(w, "ifyk")->isEnabled());
        for (const RefusalCase& c : RefusalCases) {
            SCOPED_TRACE(std::string(c.field) + " " + c.typed);
            const DesignSettings before = p.ds();
            const std::string moment = p.Label("Lbl_mom_0");
            p.messages.messages.clear();

            TypeInto(w, c.field, c.typed);
            LeaveByClickAway(w);
            ASSERT_EQ(p.messages.messages.size(), 1U);
            EXPECT_EQ(p.messages.messages[0].title, c.title);
            EXPECT_EQ(p.messages.messages[0].text, c.message);
            EXPECT_EQ(Text(w, c.field), c.shown);
            EXPECT_EQ(FocusName(), c.field);
            EXPECT_EQ(Find<QLineEdit>(w, c.field)->palette().color(QPalette::Base), QColor(0, 255, 0));
            // Nothing of the refused value reaches the model.
            EXPECT_EQ(EncodeDefaultsRecord(p.ds()), EncodeDefaultsRecord(before));
            EXPECT_EQ(p.Label("Lbl_mom_0"), moment);
            // OK keeps the window open while a refused value waits.
            if (c.shownIsRefused) {
                Click(w, "Cmd_ok");
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(FocusName(), c.field);
            }
            p.messages.messages.clear();

            TypeInto(w, c.field, c.corrected);
            LeaveByClickAway(w);
            EXPECT_TRUE(p.messages.messages.empty()) << p.messages.messages[0].text;
            EXPECT_EQ(Find<QLineEdit>(w, c.field)->palette().color(QPalette::Base), QColor(255, 255, 255));
            EXPECT_FALSE(p.model->loadTables.LoadInputError);
        }
        EXPECT_FLOAT_EQ(p.ds().GammaM0User, 1.5F);
        EXPECT_FLOAT_EQ(p.ds().GammaM1User, 1.1F);
        EXPECT_FLOAT_EQ(p.ds().UserLoadFactorGUlsA, 1.4F);
        EXPECT_FLOAT_EQ(p.ds().UserLoadFactorQ2SlsB, 0.02F);
        Click(w, "Cmd_ok");
        EXPECT_FALSE(w.isVisible());
    });
}

// Enter walks the chains and never closes the window.
TEST(SettingsWindow, EnterMovesAlongTheChainsOfFields)
{
    Program p;
    p.WithSettings([&](FrmSetup& w) {
        Choose(w, "Comb_country_annex", 6);
        TypeInto(w, "Txt_buck_gamma1", "1.2");
        Press(Find<QWidget>(w, "Txt_buck_gamma1"), Qt::Key_Return);
        EXPECT_EQ(FocusName(), "TxtlfN_brudd_a");
        EXPECT_FLOAT_EQ(p.ds().GammaM1User, 1.2F);
        EXPECT_FLOAT_EQ(p.ds().GammaM1, 1.2F);
        Press(Find<QWidget>(w, "TxtlfN_brudd_a"), Qt::Key_Return);
        EXPECT_EQ(FocusName(), "TxtlfN_2_brudd_a");
        for (const char* stays : {"TxtlfE_brudd_a", "TxtlfN_2_brudd_b", "TxtlfN_2_bruk_b", "Txt_emod"}) {
            Find<QWidget>(w, stays)->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            Press(Find<QWidget>(w, stays), Qt::Key_Return);
            EXPECT_EQ(FocusName(), stays);
        }
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(p.messages.messages.empty());
    });
}

TEST(SettingsWindow, SavedSettingsAreWhatTheNextStartReads)
{
    const fs::path folder = TestFolder();
    const std::string userFile = (folder / "config" / DefaultsFileName).string();
    DesignSettings saved;
    {
        Program p(userFile);
        p.WithSettings([&](FrmSetup& w) {
            Choose(w, "Comb_country_annex", 6);
            TypeInto(w, "Txt_sect_gamma0", "1,1");
            TypeInto(w, "TxtlfN_brudd_b", "1.6");
            TypeInto(w, "Txt_emod", "205000");
            Choose(w, "Comb_psi0_2", 3);
            Choose(w, "cbofyk", 0);
            Click(w, "Cmd_save");
            EXPECT_TRUE(p.messages.messages.empty());
            EXPECT_TRUE(w.isVisible());
        });
        saved = p.ds();
        EXPECT_EQ(saved.AnnexCode, "Use");
        EXPECT_FLOAT_EQ(saved.GammaM0User, 1.1F);
        EXPECT_FLOAT_EQ(saved.UserLoadFactorQ1UlsB, 1.6F);
        EXPECT_FLOAT_EQ(saved.EModulusInput, 205000.0F);
        EXPECT_EQ(saved.Psi0Q2Index, 3);
        EXPECT_EQ(saved.SteelGradeIndex, 0);
    }
    ASSERT_TRUE(fs::exists(userFile));
    EXPECT_EQ(fs::file_size(userFile), DefaultsRecordLength);

    // The next start of the program reads the user's copy.
    Program again(userFile);
    EXPECT_EQ(EncodeDefaultsRecord(again.ds()), EncodeDefaultsRecord(saved));
    again.WithSettings([&](FrmSetup& w) {
        EXPECT_EQ(Find<QComboBox>(w, "Comb_country_annex")->currentText(), "User defined settings");
        EXPECT_EQ(Text(w, "Txt_sect_gamma0"), "1.10");
        EXPECT_EQ(Text(w, "TxtlfN_brudd_b"), "1.60");
        EXPECT_EQ(Text(w, "Txt_emod"), "2.05E+5");
        EXPECT_EQ(Find<QComboBox>(w, "Comb_psi0_2")->currentText(), "0.5");
    });
}

TEST(SettingsWindow, AnUnwritableConfigurationFolderIsReportedAndLosesNothing)
{
    const fs::path folder = TestFolder();
    // The configuration folder's place is taken by a file, so nothing can be written below it.
    std::ofstream(folder / "config") << "not a folder";
    Program p((folder / "config" / DefaultsFileName).string());
    p.WithSettings([&](FrmSetup& w) {
        Choose(w, "Comb_country_annex", 1);
        Click(w, "Opt_class_nor_1");
        p.messages.messages.clear();
        Click(w, "Cmd_save");
        ASSERT_EQ(p.messages.messages.size(), 1U);
        EXPECT_EQ(p.messages.messages[0].text, "Error occurred trying to Use write Zarvel_EC3_defaultdata  , please retry.");
        EXPECT_EQ(p.messages.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(p.ds().AnnexCode, "Nor");
        EXPECT_EQ(p.ds().NorwayReliabilityClass, 1);
    });
    EXPECT_TRUE(fs::is_regular_file(folder / "config"));
    EXPECT_FALSE(fs::exists(folder / "config.tmp"));
    EXPECT_EQ(p.ds().AnnexCode, "Nor");
    EXPECT_TRUE(p.model->appState.ResultsValid);
}

// The main window's captions of a language: those of its caption sets.
void ExpectMainCaptions(const Program& p, const std::string& language)
{
    std::vector<Caption> captions = MainCaptions(language, p.model->structureModel.CombinationRule, p.ds().AnnexCode);
    const std::vector<Caption> steel = SteelCaptions(language);
    captions.insert(captions.end(), steel.begin(), steel.end());
    ASSERT_FALSE(captions.empty());
    // The steel set is written after the main set; where both name a control, its text stands.
    std::map<std::string, std::string> shown;
    for (const Caption& caption : captions) shown[caption.control] = caption.text;
    for (const auto& [control, text] : shown) {
        if (!p.form->HasControl(control)) continue;
        EXPECT_EQ(p.form->Text(control), text) << language << " " << control;
    }
}

TEST(SettingsWindow, TheNorwegianAnnexAndOkShowTheLanguageButtonsWhichSwitchEveryCaption)
{
    Program p;
    ASSERT_FALSE(p.Shown("Fra_language"));
    p.WithSettings([&](FrmSetup& w) {
        Choose(w, "Comb_country_annex", 1);
        Click(w, "Cmd_ok");
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(p.ds().AnnexCode, "Nor");
    EXPECT_EQ(p.ds().LanguageCode, "Eng");
    ASSERT_TRUE(p.Shown("Fra_language"));
    EXPECT_TRUE(p.Shown("Cmd_nor"));
    EXPECT_TRUE(p.Shown("Cmd_eng"));
    ExpectMainCaptions(p, "Eng");

    p.Find<QPushButton>("Cmd_nor")->click();
    QApplication::processEvents();
    EXPECT_EQ(p.ds().LanguageCode, "Nor");
    ExpectMainCaptions(p, "Nor");
    EXPECT_NE(MainCaptions("Nor", "610a", "Nor").front().text, MainCaptions("Eng", "610a", "Nor").front().text);

    // The settings window opens in Norwegian; the Norwegian annex keeps the language.
    p.WithSettings([&](FrmSetup& w) {
        EXPECT_EQ(Text(w, "Cmd_save"), "Lagre på fil");
        EXPECT_EQ(Text(w, "Fra_class_nor"), "Pålitighets klasse");
        EXPECT_EQ(Text(w, "Lbl_sect_gamma0"), "Tverrsnitt kontrol gm0 =");
        EXPECT_EQ(p.ds().LanguageCode, "Nor");
    });
    p.Find<QPushButton>("Cmd_eng")->click();
    QApplication::processEvents();
    ExpectMainCaptions(p, "Eng");

    // Any other annex hides the language frame again (and sets English).
    p.WithSettings([&](FrmSetup& w) {
        Choose(w, "Comb_country_annex", 0);
        Click(w, "Cmd_ok");
    });
    EXPECT_EQ(p.ds().LanguageCode, "Eng");
    EXPECT_FALSE(p.Shown("Fra_language"));
    EXPECT_FALSE(p.Shown("Cmd_nor"));
    ExpectMainCaptions(p, "Eng");
}

// The grade chosen in the settings window is the main window's grade; a typed strength shows in
// the main window's box when the settings window closes.
TEST(SettingsWindow, TheGradeAndTheYieldStrengthReachTheMainWindow)
{
    Program p;
    p.WithSettings([&](FrmSetup& w) {
        auto* grades = Find<QComboBox>(w, "cbofyk");
        Choose(w, "cbofyk", 0);
        EXPECT_EQ(p.Find<QComboBox>("cbofyk")->currentIndex(), 0);
        EXPECT_EQ(Text(w, "ifyk"), p.form->Text("ifyk"));
        Choose(w, "cbofyk", grades->count() - 1);
        TypeInto(w, "ifyk", "300");
        LeaveByClickAway(w);
        EXPECT_FLOAT_EQ(p.ds().YieldStrength, 300.0F);
        Click(w, "Cmd_ok");
    });
    EXPECT_EQ(p.Find<QComboBox>("cbofyk")->currentIndex(), p.Find<QComboBox>("cbofyk")->count() - 1);
    EXPECT_EQ(p.form->Text("ifyk"), "300");
    EXPECT_TRUE(p.Find<QWidget>("ifyk")->isEnabled());
}

// ---- Layout ----

// An annex chosen in the window opened in a language.
struct LayoutCase {
    int annex;
    const char* language;
};

class SetupWindowLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SetupWindowLayout, EveryShownControlIsInsideItsFrameClearOfItsNeighboursAndALineHigh)
{
    const LayoutCase c = GetParam();
    Program p;
    p.model->designSettings.LanguageCode = c.language;
    p.WithSettings([&](FrmSetup& w) {
        Choose(w, "Comb_country_annex", c.annex);
        QApplication::processEvents();
        const int dpi = p.form->DpiY();
        if (const char* folder = std::getenv("ZARVEL_SCREENSHOTS")) {
            const QString file = QString("setup_%1dpi_annex%2_%3.png").arg(dpi).arg(c.annex).arg(c.language);
            w.grab().save(QDir(folder).filePath(file));
        }
        const std::vector<std::string> findings =
            WalkControls(w, [&w](const std::string& name) -> const QObject* { return w.Control(name); });
        EXPECT_TRUE(findings.empty()) << findings.size() << " findings at " << dpi << " dpi:" << Findings(findings);
        // Every control lies inside the window.
        for (const char* control : {"Cmd_ok", "Cmd_save", "Fra_mat", "Fra_loadcomb"}) {
            EXPECT_TRUE(w.rect().contains(Find<QWidget>(w, control)->geometry())) << control;
        }
    });
}

std::string LayoutCaseName(const ::testing::TestParamInfo<LayoutCase>& info)
{
    static const char* const names[] = {"Recommended", "Norway", "Sweden", "Finland", "Denmark", "UK", "User"};
    return std::string(names[info.param.annex]) + info.param.language;
}

INSTANTIATE_TEST_SUITE_P(Annexes, SetupWindowLayout,
                         ::testing::Values(LayoutCase{0, "Eng"}, LayoutCase{1, "Eng"}, LayoutCase{2, "Eng"},
                                           LayoutCase{6, "Eng"}, LayoutCase{1, "Nor"}, LayoutCase{6, "Nor"}),
                         LayoutCaseName);

} // namespace
} // namespace zarvel
