// Tests of the settings window's steps and handlers on the program's start-up model with its full
// recalculation: the annex list and its language rule, the frames and factors of each annex, the
// class factors, psi0, the steel grade, the Enter chains, OK and Save.
#include "settings/SetupWindow.h"

#include "app/Recalculate.h"
#include "app/Startup.h"
#include "platform/testing/RecordingMessageBox.h"
#include "settings/SetupTexts.h"
#include "settings/testing/RecordingSetupForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace zarvel {
namespace {

// The program's start-up model (shipped defaults: "Euc", S355, psi0 0.7) behind a settings window
// whose host recalculates headless and records what the main window is asked.
struct SettingsWindow {
    // Starts the model first and then builds the window on it. The callbacks capture `this`, so
    // the object has to stay at the address where it was built.
    SettingsWindow()
    {
        // The path of the user's defaults names a file that is not there, so the shipped defaults
        // apply and the tests do not depend on settings saved on the machine.
        StartupModel(*model, {ZARVEL_BIN_DIR, "/nonexistent/zarvel/defaults.dat"}, messages);
        SetupHost host;
        // Counts the call and then really recalculates, so a test can check both how often a
        // handler asks for it and which factors result.
        host.recalculate = [this] {
            ++recalculations;
            RecalculateContext context{messages};
            Recalculate(*model, context);
        };
        host.selectMainSteelGrade = [this](int index) { mainGrade = index; };
        host.showLanguageButtons = [this] { languageShown = true; };
        window = std::make_unique<SetupWindow>(*model, form, host, messages);
    }
    // Load comes before Activate, as at a first opening. A test that calls Activate alone
    // afterwards plays a window that is shown again.
    void Open()
    {
        window->Load();
        window->Activate();
    }
    // Refers to the live settings, so a reference taken once also shows what later handlers store.
    const DesignSettings& ds() const { return model->designSettings; }

    std::unique_ptr<Model> model = std::make_unique<Model>();
    RecordingMessageBox messages;
    RecordingSetupForm form;
    // Declared after the model, messages and form that it is built on, so it is destroyed before
    // them.
    std::unique_ptr<SetupWindow> window;
    // Tests compare it with a count taken just before the step in question, not with zero.
    int recalculations = 0;
    // No grade has index -1, so this value means that the main window was not asked.
    int mainGrade = -1;
    bool languageShown = false;
};

TEST(SetupAnnexList, CodesAreMatchedExactlyOnTheirThreeCharacters)
{
    EXPECT_EQ(AnnexIndexOfCode("Euc"), 0);
    EXPECT_EQ(AnnexIndexOfCode("Nor"), 1);
    EXPECT_EQ(AnnexIndexOfCode("Uk "), 5);
    EXPECT_EQ(AnnexIndexOfCode("Use"), 6);
    // An unknown code falls back to index 0, the same as "Euc"; the result alone does not tell
    // them apart. "Uk" without its blank and "NOR" in capitals are unknown too.
    for (const char* unknown : {"Uk", "uk ", "NOR", "   ", ""}) EXPECT_EQ(AnnexIndexOfCode(unknown), 0) << unknown;

    SettingsWindow s;
    s.model->designSettings.AnnexCode = "Uk ";
    s.Open();
    EXPECT_EQ(s.form.ListIndex("Comb_country_annex"), 5);
    EXPECT_EQ(s.form.lists["Comb_country_annex"].at(5), "EC3 + N/A United Kingdom");
    // Opening selects the list entry from the code but must leave the stored code as it was, blank
    // included.
    EXPECT_EQ(s.ds().AnnexCode, "Uk ");
}

TEST(SetupActivation, ShowsTheStoredSettingsInTheirFormats)
{
    SettingsWindow s;
    s.Open();
    EXPECT_EQ(s.form.Text("frmSetup"), "Setup");
    EXPECT_EQ(s.form.Text("Fra_psi0"), "EN 1990 - Psi factors for Variable loads");
    EXPECT_EQ(s.form.Text("Fra_loadcomb"), "Factors for Load combinations");
    EXPECT_EQ(s.form.ListIndex("Comb_psi0_1"), 5);
    EXPECT_EQ(s.form.lists["Comb_psi0_1"].at(5), "0.7");
    // The last index counts from zero, hence one more entry than its value.
    const int grades = s.model->sectionTables.SteelGrades.SteelGradeLastIndex + 1;
    EXPECT_EQ(static_cast<int>(s.form.lists["cbofyk"].size()), grades);
    EXPECT_EQ(s.form.ListIndex("cbofyk"), s.ds().SteelGradeIndex);
    // Opening the window passes the stored grade on to the main window's list as well.
    EXPECT_EQ(s.mainGrade, s.ds().SteelGradeIndex);
    EXPECT_EQ(s.form.Text("ifyk"), "355");
    // The strength follows from the tabulated grade, so the field shows it but is locked.
    EXPECT_FALSE(s.form.Enabled("ifyk"));
    EXPECT_EQ(s.form.Text("Txt_emod"), "2.10E+5");
    // The recommended values: eta 1.2 for S355, gammaM0 = gammaM1 = 1.0, shown and not editable.
    EXPECT_EQ(s.form.Text("Txt_n_shear"), "1.20");
    EXPECT_EQ(s.form.Text("Txt_sect_gamma0"), "1.00");
    EXPECT_FALSE(s.form.Enabled("Txt_sect_gamma0"));
    EXPECT_FALSE(s.form.Enabled("Fra_part_fac"));
    EXPECT_FALSE(s.form.Visible("Fra_user_load"));
    // The user factors are filled for every annex: 1.35 G in 6.10a.
    EXPECT_EQ(s.form.Text("TxtlfE_brudd_a"), "1.35");
    // Filled although the frame is hidden, so the values are there as soon as the user's own annex
    // is chosen.
    EXPECT_EQ(s.form.Text("TxtlfN_2_bruk_b"), "0.70");
    EXPECT_TRUE(s.model->appState.ResultsValid);
    EXPECT_TRUE(s.messages.messages.empty());
}

TEST(SetupActivation, CaptionsFollowTheLanguageAndTheNorwegianAnnexKeepsNorwegian)
{
    SettingsWindow s;
    // Set before the window opens, since captions are written on activation.
    s.model->designSettings.AnnexCode = "Nor";
    s.model->designSettings.LanguageCode = "Nor";
    s.Open();
    EXPECT_EQ(s.form.Text("Cmd_save"), "Lagre på fil");
    EXPECT_EQ(s.form.Text("Lbl_sect_gamma0"), "Tverrsnitt kontrol gm0 =");
    EXPECT_EQ(s.form.Text("Fra_class_nor"), "Pålitighets klasse");
    // The combination frame's caption is English in both languages.
    EXPECT_EQ(s.form.Text("Fra_loadcomb"), "Factors for Load combinations");
    // Opening under the Norwegian annex must not turn the language to English, as choosing an
    // annex in the list does.
    EXPECT_EQ(s.ds().LanguageCode, "Nor");

    // Another annex turns the language to English; the window's captions stay until it opens again.
    s.window->ChooseAnnex(2);
    EXPECT_EQ(s.ds().LanguageCode, "Eng");
    EXPECT_EQ(s.form.Text("Cmd_save"), "Lagre på fil");
    s.window->ChooseAnnex(1);
    // Going back to the Norwegian annex does not bring Norwegian back: the language has to be
    // chosen again.
    EXPECT_EQ(s.ds().LanguageCode, "Eng");
    // This caption is already English while the Save button's is not yet, so it is written when
    // the annex is chosen and not just on activation.
    EXPECT_EQ(s.form.Text("Fra_class_nor"), "Reliability class");
    s.window->Activate();
    EXPECT_EQ(s.form.Text("Cmd_save"), "Save to file");
}

// The annexes' partial factors: gammaM0, gammaM1 and eta of each annex for S355 (eta 1.0 under the UK annex,
// NA to BS EN 1993-1-5 NA.2.4), with the shipped classes (Sweden 3, Norway 2, Finland 2, Denmark 2)
// and psi0 = 0.7 for Q1 and Q2.
struct AnnexCase {
    int index;
    const char* code;
    const char* gammaM0;
    const char* gammaM1;
    const char* eta;
    bool psi0Frame, classFrame, norwayFrame, userFrame;
    // Load factors of G and Q1 in combinations 6.10a and 6.10b, calculated from the annex, its
    // class and psi0.
    float g610a, q1610a, g610b, q1610b;
};

TEST(SetupAnnexChoice, EachAnnexShowsItsFactorsAndFrames)
{
    // Worked for "Euc": in 6.10a Q1 has 1.5 x 0.7 = 1.05, and in 6.10b G has 0.85 x 1.35 = 1.1475.
    // The same G factor uses 0.89 for Norway, giving 1.2015, and 0.925 for the UK, giving 1.24875.
    const AnnexCase cases[] = {
        {0, "Euc", "1.00", "1.00", "1.20", true, false, false, false, 1.35F, 1.05F, 1.1475F, 1.5F},
        {1, "Nor", "1.05", "1.05", "1.20", true, false, true, false, 1.35F, 1.05F, 1.2015F, 1.5F},
        {2, "Swe", "1.00", "1.00", "1.20", true, true, false, false, 1.35F, 1.05F, 1.2015F, 1.5F},
        {3, "Fin", "1.00", "1.00", "1.20", true, true, false, false, 1.35F, 0.0001F, 1.15F, 1.5F},
        {4, "Den", "1.10", "1.20", "1.20", true, true, false, false, 1.2F, 0.0001F, 1.0F, 1.5F},
        {5, "Uk ", "1.00", "1.00", "1.00", true, false, false, false, 1.35F, 1.05F, 1.24875F, 1.5F},
    };
    // One window goes through the annexes in turn, so each choice must also replace what the
    // previous annex showed. The locked eta has to drop from 1.20 to 1.00 at the UK annex, for
    // example.
    SettingsWindow s;
    s.Open();
    for (const AnnexCase& c : cases) {
        s.window->ChooseAnnex(c.index);
        const DesignSettings& d = s.ds();
        EXPECT_EQ(d.AnnexCode, c.code);
        EXPECT_EQ(d.LanguageCode, "Eng") << c.code;
        EXPECT_EQ(s.form.Text("Txt_sect_gamma0"), c.gammaM0) << c.code;
        EXPECT_EQ(s.form.Text("Txt_buck_gamma1"), c.gammaM1) << c.code;
        EXPECT_EQ(s.form.Text("Txt_n_shear"), c.eta) << c.code;
        EXPECT_FALSE(s.form.Enabled("Txt_n_shear")) << c.code;
        EXPECT_EQ(s.form.Visible("Fra_psi0"), c.psi0Frame) << c.code;
        EXPECT_EQ(s.form.Visible("Fra_sik_class"), c.classFrame) << c.code;
        EXPECT_EQ(s.form.Visible("Fra_class_nor"), c.norwayFrame) << c.code;
        EXPECT_EQ(s.form.Visible("Fra_user_load"), c.userFrame) << c.code;
        EXPECT_EQ(s.form.Text("Fra_loadcomb"), "Factors for Load combinations") << c.code;
        EXPECT_FLOAT_EQ(d.LoadFactorG610a, c.g610a) << c.code;
        EXPECT_FLOAT_EQ(d.LoadFactorQ1610a, c.q1610a) << c.code;
        EXPECT_NEAR(d.LoadFactorG610b, c.g610b, 1e-6) << c.code;
        EXPECT_FLOAT_EQ(d.LoadFactorQ1610b, c.q1610b) << c.code;
        EXPECT_TRUE(s.model->appState.ResultsValid) << c.code;
    }

    // The user's own: eta and both partial factors typed, no psi0 or class frame.
    s.model->designSettings.EtaUser = 1.2F;
    s.window->ChooseAnnex(6);
    EXPECT_EQ(s.ds().AnnexCode, "Use");
    EXPECT_EQ(s.form.Text("Fra_loadcomb"), "Factors for Load combinations (user defined)");
    EXPECT_EQ(s.form.Text("Txt_n_shear"), "1.20");
    EXPECT_EQ(s.form.Text("Txt_sect_gamma0"), "1.00");
    for (const char* control : {"Txt_n_shear", "Txt_sect_gamma0", "Txt_buck_gamma1", "Fra_shear", "Lbl_n",
                                "Lbl_shear_text", "Fra_part_fac", "Lbl_sect_gamma0", "Lbl_buck_gamma1"}) {
        EXPECT_TRUE(s.form.Enabled(control)) << control;
    }
    for (const char* frame : {"Fra_psi0", "Fra_sik_class", "Fra_class_nor"}) EXPECT_FALSE(s.form.Visible(frame));
    EXPECT_TRUE(s.form.Visible("Fra_user_load"));
    EXPECT_TRUE(s.window->FieldEditable("TxtlfE_brudd_a"));
    // Back to an annex: its derived factors in the locked fields.
    s.window->ChooseAnnex(4);
    // Leaving the user's own settings must overwrite the typed values in the fields with the
    // annex's factors and lock them again.
    EXPECT_EQ(s.form.Text("Txt_buck_gamma1"), "1.20");
    EXPECT_FALSE(s.window->FieldEditable("Txt_buck_gamma1"));
}

TEST(SetupClasses, FactorNameAndValueFollowTheAnnexAlsoForTheSameClassNumber)
{
    SettingsWindow s;
    // Both countries have class 2, so changing the annex leaves the same option checked. Name and
    // value of the factor must be refreshed even though the option does not change.
    s.model->designSettings.SwedenSafetyClass = 2;
    s.model->designSettings.FinlandSafetyClass = 2;
    s.Open();
    s.window->ChooseAnnex(2);
    EXPECT_TRUE(s.form.Checked("Opt_class2"));
    EXPECT_EQ(s.form.Text("Lbl_kfi_sfd_1"), "Sk =");
    EXPECT_EQ(s.form.Text("Lbl_kfi_sfd_2"), "0.91");
    s.window->ChooseAnnex(3); // Finland, class 2 as well
    EXPECT_EQ(s.form.Text("Lbl_kfi_sfd_1"), "Kfi =");
    EXPECT_EQ(s.form.Text("Lbl_kfi_sfd_2"), "1.00");
    // The shared options serve several annexes; the annex chosen at the time decides which stored
    // class changes.
    s.window->ChooseSharedClass(3);
    EXPECT_EQ(s.ds().FinlandSafetyClass, 3);
    EXPECT_FLOAT_EQ(s.ds().FinlandKfi, 1.1F);
    EXPECT_EQ(s.form.Text("Lbl_kfi_sfd_2"), "1.10");
    EXPECT_EQ(s.ds().SwedenSafetyClass, 2) << "only the annex's own class is stored";
    // Finland class 3: 6.10b G = 1.15 x 1.1, Q1 = 1.5 x 1.1.
    EXPECT_NEAR(s.ds().LoadFactorG610b, 1.265, 1e-6);
    EXPECT_NEAR(s.ds().LoadFactorQ1610b, 1.65, 1e-6);

    // Norway with a class that is none of its options takes classes 2 to 4.
    s.model->designSettings.NorwayReliabilityClass = 3;
    s.window->ChooseAnnex(1);
    EXPECT_TRUE(s.form.Checked("Opt_class_nor_2_4"));
    EXPECT_EQ(s.ds().NorwayReliabilityClass, 2);
    EXPECT_EQ(s.form.Text("Lbl_kfi_2"), "1.00");
    s.window->ChooseNorwayClass(1);
    EXPECT_FLOAT_EQ(s.ds().NorwayKfi, 0.9F);
    EXPECT_EQ(s.form.Text("Lbl_kfi_2"), "0.90");
    // Norway's 6.10a Q1 factor: 1.5 x K x psi0 = 1.5 x 0.9 x 0.7.
    EXPECT_NEAR(s.ds().LoadFactorQ1610a, 0.945, 1e-6);

    // Under an annex without classes the shared options store nothing.
    s.window->ChooseAnnex(0);
    // The class frame is hidden under "Euc". A choice arriving all the same must not reach any
    // country's class, so Sweden keeps 2 and Finland 3.
    s.window->ChooseSharedClass(1);
    EXPECT_EQ(s.ds().SwedenSafetyClass, 2);
    EXPECT_EQ(s.ds().FinlandSafetyClass, 3);
}

TEST(SetupPsi0AndGrade, Psi0IndexesAndTheTypedStrengthEntry)
{
    SettingsWindow s;
    s.Open();
    // The first argument tells which variable load is meant, the second is the list index. Index 3
    // is psi0 0.5, which gives Q2 the factor 1.5 x 0.5 = 0.75 in 6.10a.
    s.window->ChoosePsi0(2, 3);
    EXPECT_EQ(s.ds().Psi0Q2Index, 3);
    EXPECT_FLOAT_EQ(s.ds().Psi0Q2, 0.5F);
    EXPECT_FLOAT_EQ(s.ds().LoadFactorQ2610a, 0.75F);
    s.window->ChoosePsi0(1, 9); // no such entry
    // An index outside the list is ignored, not moved to the nearest entry: the start-up index 5
    // remains.
    EXPECT_EQ(s.ds().Psi0Q1Index, 5);

    const int last = s.model->sectionTables.SteelGrades.SteelGradeLastIndex;
    // The last entry is the one for a typed strength. It has to differ from entry 0, which is used
    // below as a tabulated grade.
    ASSERT_GT(last, 0);
    s.window->ChooseSteelGrade(last);
    EXPECT_TRUE(s.form.Enabled("ifyk"));
    // Unlocking the field keeps the strength of the grade before it as the starting value; nothing
    // changes until the user types.
    EXPECT_EQ(s.form.Text("ifyk"), "355");
    EXPECT_FLOAT_EQ(s.ds().YieldStrength, 355.0F);
    EXPECT_EQ(s.mainGrade, last);
    EXPECT_TRUE(s.window->LeaveField("ifyk", "420").accepted);
    EXPECT_FLOAT_EQ(s.ds().YieldStrength, 420.0F);
    // Any tabulated grade locks the field and shows its strength (S235 for an HEA 200, t <= 40 mm).
    s.window->ChooseSteelGrade(0);
    EXPECT_FALSE(s.form.Enabled("ifyk"));
    EXPECT_EQ(s.form.Text("ifyk"), "235");
    // The typed 420 is replaced in the model too, not merely in the display.
    EXPECT_FLOAT_EQ(s.ds().YieldStrength, 235.0F);
    EXPECT_EQ(s.mainGrade, 0);
}

TEST(SetupFields, ARefusedValueChangesNothingAndIsNotRecalculated)
{
    SettingsWindow s;
    s.Open();
    // The partial factors can be typed only under the user's own settings, so this comes before
    // any field is left.
    s.window->ChooseAnnex(6);
    const int before = s.recalculations;
    const auto refused = s.window->LeaveField("Txt_sect_gamma0", "0.8");
    EXPECT_FALSE(refused.accepted);
    // The field goes on showing the refused number, so its text and the model's 1.0 differ until
    // an accepted value is entered.
    EXPECT_EQ(refused.text, "0.80");
    EXPECT_FLOAT_EQ(s.ds().GammaM0User, 1.0F);
    // Two variables are involved: the user's typed factor and the one that the analysis uses,
    // which the recalculation takes over from it. A refusal leaves both alone.
    EXPECT_FLOAT_EQ(s.ds().GammaM0, 1.0F);
    EXPECT_EQ(s.recalculations, before);
    EXPECT_TRUE(s.window->LeaveField("Txt_sect_gamma0", "1.1").accepted);
    EXPECT_FLOAT_EQ(s.ds().GammaM0, 1.1F);
    EXPECT_EQ(s.recalculations, before + 1);
    // The load factor boxes go through the same handler as the design fields and follow the same
    // rule: refused means neither stored nor recalculated.
    EXPECT_FALSE(s.window->LeaveField("TxtlfE_brudd_a", "0").accepted);
    EXPECT_FLOAT_EQ(s.ds().UserLoadFactorGUlsA, 1.35F);
    EXPECT_EQ(s.recalculations, before + 1);
}

TEST(SetupFields, EnterWalksTheTwoChains)
{
    // The function is static and works on names alone, so no window is needed. The first chain
    // runs from eta over the partial factors and set a into the SLS column of set b; the second
    // goes down the ULS column of set b.
    EXPECT_EQ(SetupWindow::NextOnEnter("Txt_n_shear"), "Txt_sect_gamma0");
    EXPECT_EQ(SetupWindow::NextOnEnter("Txt_buck_gamma1"), "TxtlfN_brudd_a");
    EXPECT_EQ(SetupWindow::NextOnEnter("TxtlfN_2_bruk_a"), "TxtlfE_bruk_b");
    EXPECT_EQ(SetupWindow::NextOnEnter("TxtlfE_brudd_b"), "TxtlfN_brudd_b");
    EXPECT_EQ(SetupWindow::NextOnEnter("TxtlfN_brudd_b"), "TxtlfN_2_brudd_b");
    // An empty name means that Enter has no next field. The last boxes of both chains are among
    // these, as are the strength and E-modulus fields.
    for (const char* stays : {"TxtlfE_brudd_a", "TxtlfN_2_brudd_b", "TxtlfN_2_bruk_b", "ifyk", "Txt_emod"}) {
        EXPECT_EQ(SetupWindow::NextOnEnter(stays), "") << stays;
    }
}

TEST(SetupButtons, ThePsi0ButtonNamesTheTableOfItsAnnexAndNoneForUserSettings)
{
    EXPECT_EQ(SetupWindow::Psi0TableWindow("Euc"), "frm_Z_build_cat_ec");
    EXPECT_EQ(SetupWindow::Psi0TableWindow("Nor"), "frm_Z_build_cat_no");
    EXPECT_EQ(SetupWindow::Psi0TableWindow("Swe"), "frm_Z_build_cat_sw");
    EXPECT_EQ(SetupWindow::Psi0TableWindow("Fin"), "frm_Z_build_cat_fin");
    EXPECT_EQ(SetupWindow::Psi0TableWindow("Den"), "frm_Z_build_cat_den");
    EXPECT_EQ(SetupWindow::Psi0TableWindow("Uk "), "frm_Z_build_cat_uk");
    EXPECT_EQ(SetupWindow::Psi0TableWindow("Use"), "");
    EXPECT_EQ(SetupWindow::Psi0TableWindow("Uk"), "");
}

TEST(SetupButtons, OkShowsTheLanguageButtonsOnlyUnderTheNorwegianAnnex)
{
    SettingsWindow s;
    s.Open();
    s.window->Ok();
    // The start-up annex is "Euc", under which the main window must not be asked for the language
    // buttons.
    EXPECT_FALSE(s.languageShown);
    s.window->ChooseAnnex(1);
    // Taken after the choice of annex, which recalculates by itself, so the difference below
    // belongs to OK alone.
    const int before = s.recalculations;
    s.window->Ok();
    EXPECT_TRUE(s.languageShown);
    EXPECT_EQ(s.recalculations, before + 1);
}

TEST(SetupButtons, SaveWritesTheSettingsThatTheNextStartReads)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zarvel-setup-save";
    // Clears what an earlier run may have left. The config folder then does not exist either, so
    // saving has to create it.
    std::filesystem::remove_all(dir);
    const std::string userFile = (dir / "config" / "Zarvel_EC3_Default.dat").string();
    SettingsWindow s;
    s.Open();
    s.window->ChooseAnnex(4);
    // Under the Danish annex the shared option 3 goes to Denmark's class. It and the psi0 index 2
    // differ from the shipped 2 and 5, so finding them after the restart proves that the file was
    // read.
    s.window->ChooseSharedClass(3);
    s.window->ChoosePsi0(1, 2);
    const int before = s.recalculations;
    // Fatal, since the restart below has nothing to read without the file.
    ASSERT_TRUE(s.window->Save({userFile, ""}));
    EXPECT_EQ(s.recalculations, before);

    // A second, untouched model takes the place of the next program start; nothing but the saved
    // file links it to the first one.
    Model restarted;
    RecordingMessageBox messages;
    StartupModel(restarted, {ZARVEL_BIN_DIR, userFile}, messages);
    EXPECT_EQ(restarted.designSettings.AnnexCode, "Den");
    EXPECT_EQ(restarted.designSettings.DenmarkSafetyClass, 3);
    EXPECT_EQ(restarted.designSettings.Psi0Q1Index, 2);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace zarvel
