// Tests of the main window's and load windows' captions in both languages, the About texts and the
// start-up title.
#include "app/captions/Captions.h"
#include "app/captions/HelpAndAbout.h"
#include "app/MainForm.h"
#include "app/layout/StartupWindow.h"
#include "app/testing/RecordingMainForm.h"

#include <gtest/gtest.h>

namespace zarvel {

namespace {
// Returns the text a caption set gives a control. The placeholder tells a control that the set
// never mentions from one that it sets to an empty text.
std::string Find(const std::vector<Caption>& captions, const std::string& control)
{
    std::string text = "<not written>";
    // The loop runs on after a match, so a control listed twice yields its last text, the one that
    // would stand if the captions were applied in order.
    for (const Caption& c : captions)
        if (c.control == control) text = c.text;
    return text;
}
} // namespace

TEST(Captions, TextsAreExactBlanksIncluded)
{
    const auto english = MainCaptions("Eng", "610a", "Euc");
    const auto norwegian = MainCaptions("Nor", "610a", "Euc");
    // Leading and trailing blanks are part of the expected texts, so trimming a caption in the
    // tables breaks these comparisons.
    EXPECT_EQ(Find(english, "mnufileitem_3"), "Save As ");
    EXPECT_EQ(Find(norwegian, "mnufileitem_3"), "Lagre som ");
    EXPECT_EQ(Find(english, "Fra_psi0"), "USL - psi0 values");
    EXPECT_EQ(Find(norwegian, "Opt_loadcomb1"), "Permanent- + total nyttelast  ");
    EXPECT_EQ(Find(norwegian, "Lbl_psi0_2_1"), " Q2:");
    EXPECT_EQ(Find(norwegian, "mnuexit"), "<not written>");
    const auto steelNor = SteelCaptions("Nor");
    EXPECT_EQ(Find(steelNor, "Frastål"), "Stål data ");
    EXPECT_EQ(Find(steelNor, "mnup08"), "CFRHS-Kvadratiske  (Kaldformede)");
    // The steel set has no Norwegian text for these two controls. The Norwegian texts that the
    // language-switch test expects for them must therefore come from another set.
    EXPECT_EQ(Find(steelNor, "fraloadcomb"), "<not written>");
    EXPECT_EQ(Find(steelNor, "Cmd_grid_krefter"), "<not written>");
}

TEST(Captions, ResultsFrameNamesTheExpressionOrTheUsersSituation)
{
    struct Case {
        const char* rule;
        const char* annex;
        const char* english;
        const char* norwegian;
    };
    // The rule picks the letter, a or b, and the annex picks the form: "Use" names a situation,
    // while the other annexes tried here name expression 6.10. English spells out "Design
    // situation"; Norwegian shows the letter alone.
    const Case cases[] = {
        {"610a", "Euc", "Results  (6.10a)", "Resultater  (6.10a)"},
        {"610a", "Use", "Results  (Design situation a)", "Resultater  (a)"},
        {"610b", "Nor", "Results  (6.10b)", "Resultater  (6.10b)"},
        {"610b", "Use", "Results  (Design situation b)", "Resultater  (b)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Find(MainCaptions("Eng", c.rule, c.annex), "Fraresult"), c.english) << c.rule << c.annex;
        EXPECT_EQ(Find(MainCaptions("Nor", c.rule, c.annex), "Fraresult"), c.norwegian) << c.rule << c.annex;
    }
}

TEST(Captions, SwitchingLanguagesOnTheMainWindow)
{
    RecordingMainForm form;
    ApplyAllCaptions(form, "Eng", "610a", "Nor");
    // The steel set runs after the main set: its text of the shared button stands.
    EXPECT_EQ(form.Text("Cmd_grid_krefter"), "Moments, shear and deformations");
    EXPECT_EQ(form.Text("Fra_language"), "Language");
    // The whole list is compared, so a language switch has to replace the three items; appending
    // to them would leave six.
    EXPECT_EQ(form.controls["lst_opplegg_start"].items, (std::vector<std::string>{"Free", "Simple", "Fixed"}));

    // The same form is used again on purpose: a control that the Norwegian set does not write
    // keeps its English text from the call before.
    ApplyAllCaptions(form, "Nor", "610a", "Nor");
    EXPECT_EQ(form.Text("mnuexit"), "Exit") << "the Norwegian set leaves Exit alone";
    EXPECT_EQ(form.Text("Cmd_grid_krefter"), "Resultater langs bjelken");
    EXPECT_EQ(form.Text("fraloadcomb"), "Type lastkombinasjon");
    EXPECT_EQ(form.Text("Fra_language"), "Språk");
    EXPECT_EQ(form.controls["lst_opplegg_end"].items, (std::vector<std::string>{"Fri", "Rulle", "Innspent"}));

    // Going back and forth shows that the English text is written again each time and does not
    // depend on which language was applied before.
    ApplyAllCaptions(form, "Eng", "610a", "Nor");
    ApplyAllCaptions(form, "Nor", "610a", "Nor");
    ApplyAllCaptions(form, "Eng", "610a", "Nor");
    EXPECT_EQ(form.Text("franyttelast"), "Variable, kN");
}

TEST(Captions, AnyLanguageOtherThanEnglishIsNorwegian)
{
    EXPECT_EQ(Find(SteelCaptions("Xyz"), "cmd_detres"), "Detaljerte resultater");
    // The language code is compared with its case: "eng" is not "Eng" and so gives the Norwegian
    // list.
    EXPECT_EQ(SupportListItems("eng")[1], "Rulle");
    EXPECT_EQ(LoadWindowCaptions(LoadWindowKind::Variable1, "Swe").windowTitle, "Variabel last (Q1)");
}

TEST(Captions, LoadWindowSets)
{
    const auto permanent = LoadWindowCaptions(LoadWindowKind::Permanent, "Nor");
    const auto variable2 = LoadWindowCaptions(LoadWindowKind::Variable2, "Nor");
    EXPECT_EQ(permanent.windowTitle, "Permanente laster (G)");
    EXPECT_EQ(Find(permanent.captions, "cmd_e_last_clear"), "Fjern alle laster");
    EXPECT_EQ(Find(permanent.captions, "Fra_mom"), "Moment laster (kNm, m)");
    EXPECT_EQ(Find(variable2.captions, "Fra_mom"), "Moment laster (kNm ,m)");
    EXPECT_EQ(Find(variable2.captions, "Fra_jevn"), "Jevn fordelte laster kN/m)");
    // The clear button has a different control name in each load window, cmd_e_last_clear and
    // cmd_n_last_clear, with the same text.
    EXPECT_EQ(Find(variable2.captions, "cmd_n_last_clear"), "Fjern alle laster");
    const auto english = LoadWindowCaptions(LoadWindowKind::Variable2, "Eng");
    EXPECT_EQ(english.windowTitle, "Variable loads (Q2)");
    EXPECT_EQ(Find(english.captions, "Lblf_p"), " Span");
    EXPECT_EQ(Find(english.captions, "Fra_trap"), "Trapezoidal loads (kN/m, m)");
}

TEST(AboutTexts, LinesByLanguageAndAnnex)
{
    // This one title serves every call below, also those with another annex: the title line
    // repeats the text passed in, while the basis line follows the annex argument.
    const std::string title = StartupProgramTitle("Nor", "");
    const AboutTexts english = MakeAboutTexts("Eng", "Nor", title, "1.2.1");
    EXPECT_EQ(english.windowCaption, "About Zarvel EC3");
    EXPECT_EQ(english.titleLine, "Zarvel EC3 + NA/Norway   ");
    EXPECT_EQ(english.versionLine, "Version:  1.2.1");
    EXPECT_EQ(english.basisLine, "Beam program according to EC3 + NA ");
    EXPECT_EQ(MakeAboutTexts("Eng", "Use", title, "1.2.1").basisLine, "Beam program according to EC");
    const AboutTexts norwegian = MakeAboutTexts("Nor", "Use", title, "1.2.1");
    EXPECT_EQ(norwegian.windowCaption, "Om Zarvel EC3");
    EXPECT_EQ(norwegian.versionLine, "Versjon:  1.2.1");
    EXPECT_EQ(norwegian.basisLine, "Bjelkeprogram ifølge EC3");
    EXPECT_EQ(MakeAboutTexts("Nor", "Swe", title, "1.2.1").basisLine, "Bjelkeprogram ifølge EC3 + NA ");
    EXPECT_EQ(HelpFilePath("/opt/zarvel"), "/opt/zarvel/ZarvelEC3_help.html");
}

TEST(StartupTitle, PaddedTitlesAndTheUnknownAnnex)
{
    EXPECT_EQ(StartupProgramTitle("Uk ", ""), "Zarvel EC3 + NA/Uk       ");
    // Known titles are padded with blanks to 25 characters: "Zarvel EC3 + NA/Uk" has 18 and gets 7
    // more.
    EXPECT_EQ(StartupProgramTitle("Use", "").size(), 25U);
    // A code that matches no annex returns the second argument unchanged.
    EXPECT_EQ(StartupProgramTitle("Uk", "old"), "old") << "the code is compared with its blank";
    // An unknown annex leaves the empty title: 25 blanks before the separator.
    EXPECT_EQ(StartupTitleSuffix(StartupProgramTitle("Xxx", "")), std::string(25, ' ') + " : New file");
    // The 10 characters of the name are padded with 15 blanks, and the separator brings one more,
    // so 16 blanks stand before the colon.
    EXPECT_EQ(StartupTitleSuffix(StartupProgramTitle("Euc", "")), "Zarvel EC3                : New file");
}

} // namespace zarvel
