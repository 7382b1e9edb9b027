// Tests of the load-combination windows: their texts against the designed tables, the expressions
// against the load factors that the analysis takes for each annex, class, psi0 and rule, the table
// of symbols of the user window against the user factors, and the layouts.
#include "settings/CombinationWindows.h"

#include "analysis/Combinations.h"
#include "app/Recalculate.h"
#include "app/Startup.h"
#include "platform/testing/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>

namespace zarvel {
namespace {

// ---- Texts ----

// The windows' texts as designed: title, the two introductory lines, Frame1's caption and the three
// expressions, blanks included. Norway's expressions are corrected to what the analysis computes.
struct DesignedTexts {
    const char* window;
    const char* code;
    const char* title;
    const char* intro1;
    const char* intro2;
    const char* frame1;
    const char* e610a;
    const char* e610b;
    const char* e614b;
};
const DesignedTexts Designed[] = {
    {"frm_Z_loadcomb_ec", "Euc", "Loadcombination 6.10a og 6.10b",
     "The following combinations of basic loads and loadfactors",
     "are used to establish design situasjon 6.10a and 6.10b", "Variable load V1 as main load",
     "1.35*G + 1.5*psi0_1*Q1 +1.5*psi0_2*Q2", "0.85*1.35*G + 1.5*Q1 +1.5*psi0_2*Q2", "G + V1 + psi0_2*Q2"},
    {"frm_Z_loadcomb_no", "Nor", "Design situation 6.10a og 6.10.b - Norway",
     "The following combinations of basic loads and loadfactors",
     "are used to establish design situation 6.10a and 6.10b", "",
     " 1.35*G + Kfi*1.5*psi0_1*Q1 + Kfi*1.5*psi0_2*Q2", " 0.89*1.35*G +  Kfi*1.5*Q1 +Kfi*1.5*psi0_2*Q2",
     "G + Q1 + psi0_2*Q2"},
    {"frm_Z_loadcomb_sw", "Swe", "Loadcombination 6.10a og 6.10b - Sweden",
     "The following combinations of basic loads and loadfactors",
     "are used to establish design situasjon 6.10a og 6.10b", "", "Sk*1.35*G + Sk*1.5*psi0_1*Q1 +Sk*1.5*psi0_2*Q2",
     "Sk*0.89*1.35*G +Sk*1.5*Q1 +Sk*1.5*psi0_2*Q2", "G + Q1 + psi0_2*Q2"},
    {"frm_Z_loadcomb_fin", "Fin", "Loadcombination 6.10a og 6.10b - Finland",
     "The following combinations of basic loads and loadfactors",
     "are used to establish design situasjon 6.10a and 6.10b", "", "Kfi*1.35*G ",
     "Kfi*1.15*G + Kfi*1.5*Q1 + Kfi*1.5*psi0_2*Q2", "G + V1 + psi0_2*Q2"},
    {"frm_Z_loadcomb_den", "Den", "Loadcombination 6.10a og 6.10b - Denmark",
     "The following combinations of basic loads and loadfactors",
     "are used to establish design situasjon 6.10a og 6.10b", "", "Kfi*1.2*G ",
     "Kfi*1.0*G +Kfi*1.5*Q1 + Kfi*1.5*psi0_2*Q2", "G + Q1 + psi0_2*Q2"},
    {"frm_Z_loadcomb_uk", "Uk ", "Loadcombination 6.10a og 6.10b - United Kingdom",
     "The following combinations of basic loads and loadfactors ",
     "are used to establish design situasjon 6.10a og 6.10b", "", "1.35*G + 1.5*psi0_1*Q1 +1.5*psi0_2*Q2",
     "0.925*1.35*G + 1.5*Q1 +1.5*psi0_2*Q2", "G + Q1 + psi0_2*Q2"},
};

std::map<std::string, std::string> AsMap(const std::vector<std::pair<std::string, std::string>>& texts)
{
    return {texts.begin(), texts.end()};
}

std::map<std::string, std::string> LayoutTexts(const ControlLayout& layout)
{
    std::map<std::string, std::string> texts;
    for (const ControlEntry& entry : layout.Entries()) texts[entry.name] = entry.text;
    return texts;
}

TEST(CombinationWindowTexts, EachAnnexWindowShowsItsTitleLinesFramesAndExpressions)
{
    ASSERT_EQ(AnnexCombinationWindows().size(), std::size(Designed));
    for (const DesignedTexts& d : Designed) {
        SCOPED_TRACE(d.window);
        EXPECT_EQ(CombinationWindowName(d.code), d.window);
        for (const char* language : {"Eng", "Nor"}) {
            if (std::string(d.code) == "Nor" && std::string(language) == "Nor") continue;
            const auto shown = AsMap(CombinationWindowTexts(d.window, language));
            EXPECT_EQ(shown.at(d.window), d.title) << language;
            EXPECT_EQ(shown.at("Label9"), d.intro1) << language;
            EXPECT_EQ(shown.at("Label10"), d.intro2) << language;
            auto layout = LayoutTexts(LayoutCombinationWindow(d.window, language, 15360).layout);
            EXPECT_EQ(layout.at("Frame1"), d.frame1);
            EXPECT_EQ(layout.at("Label2"), d.e610a);
            EXPECT_EQ(layout.at("Label4"), d.e610b);
            EXPECT_EQ(layout.at("Label13"), d.e614b);
            EXPECT_EQ(layout.at("Label9"), d.intro1);
            // The same in every window and language.
            EXPECT_EQ(layout.at("Frame4"), "ULS");
            EXPECT_EQ(layout.at("Frame5"), "SLS (Characteristic combination)");
            EXPECT_EQ(layout.at("Label1"), "6.10a :");
            EXPECT_EQ(layout.at("Label3"), "6.10b :");
            EXPECT_EQ(layout.at("Label12"), "6.14b :");
            EXPECT_EQ(layout.at("Command1"), "OK");
        }
    }
}

TEST(CombinationWindowTexts, NorwaysWindowIsNorwegianUnderNorwegianWithTheSameExpressions)
{
    const auto shown = AsMap(CombinationWindowTexts("frm_Z_loadcomb_no", "Nor"));
    EXPECT_EQ(shown.at("frm_Z_loadcomb_no"), "Design situasjon 6.10a og 6.10.b - Norge");
    EXPECT_EQ(shown.at("Label9"), "F\xC3\xB8lgende kombinasjoner av basis laster og lastfaktorer");
    EXPECT_EQ(shown.at("Label10"), "er brukt for \xC3\xA5 etablere design situasjon 6.10a og 6.10b");
    auto norwegian = LayoutTexts(LayoutCombinationWindow("frm_Z_loadcomb_no", "Nor", 15360).layout);
    auto english = LayoutTexts(LayoutCombinationWindow("frm_Z_loadcomb_no", "Eng", 15360).layout);
    for (const char* same : {"Label1", "Label2", "Label3", "Label4", "Label12", "Label13", "Frame4", "Frame5"}) {
        EXPECT_EQ(norwegian.at(same), english.at(same)) << same;
    }
}

TEST(CombinationWindowTexts, TheUserWindowShowsSymbolsInBothLanguages)
{
    const std::string w = UserCombinationWindowName;
    EXPECT_EQ(CombinationWindowName("Use"), w);
    const auto english = AsMap(CombinationWindowTexts(w, "Eng"));
    EXPECT_EQ(english.at(w), "Design situation a og b");
    EXPECT_EQ(english.at("Label9"), "For loadcombination a and b , the user must define the loadfactors");
    EXPECT_EQ(english.at("Label10"), "in the load form for permanent load G and the two variable");
    EXPECT_EQ(english.at("Label11"), "loads Q1 and Q2");
    EXPECT_EQ(english.at("Label17"),
              "LF_uls og LF_sls represent user defined loadfactors for repektive ULS og SLS. ");
    EXPECT_EQ(english.at("Label6"), "      Loads");
    EXPECT_EQ(english.at("Label7"), "Load-    combination ");
    const auto norwegian = AsMap(CombinationWindowTexts(w, "Nor"));
    EXPECT_EQ(norwegian.at(w), "Design situasjon a og b - User defined");
    EXPECT_EQ(norwegian.at("Label9"), "For lastkombinasjon a og b m\xC3\xA5 brukeren definere lastfaktorer i");
    EXPECT_EQ(norwegian.at("Label10"), "lastformene for permanent last G og de to variable ");
    EXPECT_EQ(norwegian.at("Label11"), "laster Q1 og Q2");
    EXPECT_EQ(norwegian.at("Label17"),
              "LF_uls og LF_sls representerer valgte lastfakatorer for repektive ULS og SLS. ");
    EXPECT_EQ(norwegian.at("Label6"), "      Laster");
    EXPECT_EQ(norwegian.at("Label7"), "Last-    kombinasjon");

    const auto table = LayoutTexts(LayoutCombinationWindow(w, "Nor", 15360).layout);
    const std::map<std::string, std::string> fixed = {
        {"Frame4", "ULS"},        {"Label5", "      G"},   {"Label8", "    Q1"},       {"Label12", "    Q2"},
        {"Label1", "       a :"}, {"Label2", "LF_uls_a"},  {"Label15", "LF_uls_a"},    {"Label16", "LF_uls_a"},
        {"Label3", "       b :"}, {"Label4", "LF_uls_b "}, {"Label18", "LF_uls_b"},    {"Label14", "LF_uls_b"},
        {"Frame5", "SLS "},       {"Command1", "OK"},      {"Label13", "LF_sls*G + LF_sls*Q1 +LF_sls*Q2"}};
    for (const auto& [control, text] : fixed) EXPECT_EQ(table.at(control), text) << control;
}

TEST(CombinationWindowTexts, OnlyTheSevenCodesHaveAWindow)
{
    for (const char* code : {"Uk", "uk ", "EUC", "", "Xyz"}) {
        EXPECT_EQ(CombinationWindowName(code), "") << code;
        EXPECT_EQ(AnnexCombinationWindowOf(code), nullptr) << code;
    }
    EXPECT_EQ(AnnexCombinationWindowOf("Use"), nullptr);
    EXPECT_TRUE(CombinationWindowTexts("frm_Z_loadcomb_xx", "Eng").empty());
    EXPECT_THROW(LayoutCombinationWindow("frm_Z_loadcomb_xx", "Eng", 15360), std::out_of_range);
}

// ---- The expressions against the analysis ----

// The factor that an expression gives a load group: the product of the numbers and symbols of the
// group's term (Kfi and Sk the class factor, psi0_1 and psi0_2 the psi0 of Q1 and Q2; V1, the
// leading variable load, is Q1); -1 where the expression has no term for the group.
double FactorInExpression(const std::string& expression, const std::string& group, double k, double psi1,
                          double psi2)
{
    std::stringstream terms(expression);
    std::string term;
    while (std::getline(terms, term, '+')) {
        std::stringstream parts(term);
        std::string part;
        std::vector<std::string> factors;
        while (std::getline(parts, part, '*')) {
            part.erase(0, part.find_first_not_of(' '));
            part.erase(part.find_last_not_of(' ') + 1);
            factors.push_back(part);
        }
        std::string load = factors.back();
        if (load == "V1") load = "Q1";
        if (load != group) continue;
        double value = 1.0;
        for (std::size_t i = 0; i + 1 < factors.size(); ++i) {
            const std::string& f = factors[i];
            if (f == "Kfi" || f == "Sk") value *= k;
            else if (f == "psi0_1") value *= psi1;
            else if (f == "psi0_2") value *= psi2;
            else value *= std::stod(f);
        }
        return value;
    }
    return -1.0;
}

// The program's start-up model recalculated under an annex with a class and psi0 indexes.
struct Analysed {
    Analysed(const std::string& annex, int16_t cls, int16_t psi1Index, int16_t psi2Index)
    {
        StartupModel(*model, {ZARVEL_BIN_DIR, "/nonexistent/zarvel/defaults.dat"}, messages);
        DesignSettings& d = model->designSettings;
        d.AnnexCode = annex;
        d.NorwayReliabilityClass = std::min<int16_t>(cls, 2);
        d.SwedenSafetyClass = cls;
        d.FinlandSafetyClass = cls;
        d.DenmarkSafetyClass = cls;
        d.Psi0Q1Index = psi1Index;
        d.Psi0Q2Index = psi2Index;
        RecalculateContext context{messages};
        Recalculate(*model, context);
    }
    double ClassFactor() const
    {
        const DesignSettings& d = model->designSettings;
        const std::string& code = d.AnnexCode;
        return code == "Nor" ? d.NorwayKfi : code == "Swe" ? d.SwedenSk : code == "Fin" ? d.FinlandKfi
                             : code == "Den"                 ? d.DenmarkKfi
                                                             : 1.0;
    }
    GroupFactors Factors(LoadGroup group, const char* rule)
    {
        model->structureModel.CombinationRule = rule;
        return FactorsOfGroup(*model, group);
    }
    std::unique_ptr<Model> model = std::make_unique<Model>();
    RecordingMessageBox messages;
};

struct FactorCase {
    const char* code;
    int16_t cls;
    int16_t psi1Index;  // 0.2 + 0.1 i
    int16_t psi2Index;
};

// Classes whose factor is not 1 and two different psi0, so that a K or a psi0 on the wrong group
// shows: Norway class 1 (K_FI 0.9), Sweden class 1 (S_k 0.83), Finland class 3 (K_FI 1.1), Denmark
// class 1 (K_FI 0.9); psi0 0.7 for Q1 and 0.4 for Q2.
const FactorCase FactorCases[] = {
    {"Euc", 1, 5, 2}, {"Nor", 1, 5, 2}, {"Nor", 2, 8, 0}, {"Swe", 1, 5, 2}, {"Swe", 3, 5, 2},
    {"Fin", 3, 5, 2}, {"Fin", 1, 0, 8}, {"Den", 1, 5, 2}, {"Den", 3, 5, 2}, {"Uk ", 1, 5, 2},
};

// Expected factor of a group in an expression: the term's product, or, where the expression names
// no term (Finland's and Denmark's 6.10a carry G only), the 0.0001 with which the analysis lets the
// group in without weight.
void ExpectExpressionIsComputed(const std::string& expression, const std::string& symbol, double computed, double k,
                                double psi1, double psi2)
{
    const double shown = FactorInExpression(expression, symbol, k, psi1, psi2);
    if (shown < 0) EXPECT_LE(computed, 0.0001 + 1e-9) << symbol << " in \"" << expression << "\"";
    else EXPECT_NEAR(shown, computed, 2e-6) << symbol << " in \"" << expression << "\"";
}

TEST(CombinationExpressions, EveryAnnexWindowShowsTheFactorsThatTheAnalysisTakes)
{
    for (const FactorCase& c : FactorCases) {
        SCOPED_TRACE(std::string(c.code) + " class " + std::to_string(c.cls));
        Analysed a(c.code, c.cls, c.psi1Index, c.psi2Index);
        const AnnexCombinationWindow* w = AnnexCombinationWindowOf(c.code);
        ASSERT_NE(w, nullptr);
        const DesignSettings& d = a.model->designSettings;
        ASSERT_FLOAT_EQ(d.Psi0Q1, 0.2F + 0.1F * c.psi1Index);
        const double k = a.ClassFactor();
        for (const auto& [group, symbol] : {std::pair{LoadGroup::G, "G"}, std::pair{LoadGroup::Q1, "Q1"},
                                            std::pair{LoadGroup::Q2, "Q2"}}) {
            ExpectExpressionIsComputed(w->expression610a, symbol, a.Factors(group, "610a").ultimate, k, d.Psi0Q1,
                                       d.Psi0Q2);
            ExpectExpressionIsComputed(w->expression610b, symbol, a.Factors(group, "610b").ultimate, k, d.Psi0Q1,
                                       d.Psi0Q2);
            ExpectExpressionIsComputed(w->expression614b, symbol, a.Factors(group, "610a").serviceability, k,
                                       d.Psi0Q1, d.Psi0Q2);
        }
    }
}

// The Norwegian expressions as first designed put K_FI on G and none on Q2 in 6.10b; the analysis
// takes 1.35 G (6.10a) and 0.89 x 1.35 G = 1.2015 G (6.10b) whatever the class, and 1.5 K_FI psi0_2
// on Q2 (with K_FI 0.9: 1.5 x 0.9 x 0.4 = 0.54, not 0.6).
TEST(CombinationExpressions, NorwaysExpressionsAsFirstDesignedDoNotShowWhatIsComputed)
{
    Analysed a("Nor", 1, 5, 2);
    const DesignSettings& d = a.model->designSettings;
    const double k = a.ClassFactor();
    ASSERT_FLOAT_EQ(k, 0.9F);
    EXPECT_NEAR(a.Factors(LoadGroup::G, "610a").ultimate, 1.35, 1e-6);
    EXPECT_NEAR(a.Factors(LoadGroup::G, "610b").ultimate, 1.2015, 1e-6);
    EXPECT_NEAR(a.Factors(LoadGroup::Q2, "610b").ultimate, 0.54, 1e-6);
    const std::string first610a = " Kfi*1.35*G + Kfi*1.5*psi0_1*Q1 + Kfi*1.5*psi0_2*Q2";
    const std::string first610b = " Kfi*0.89*1.35*G +  Kfi*1.5*Q1 +1.5*psi0_2*Q2";
    EXPECT_NEAR(FactorInExpression(first610a, "G", k, d.Psi0Q1, d.Psi0Q2), 1.215, 1e-6);
    EXPECT_NEAR(FactorInExpression(first610b, "G", k, d.Psi0Q1, d.Psi0Q2), 1.08135, 1e-6);
    EXPECT_NEAR(FactorInExpression(first610b, "Q2", k, d.Psi0Q1, d.Psi0Q2), 0.6, 1e-6);
}

// Under "Use" each cell names the user factor of its group and set: LF_uls_a the ULS factor of set
// a, LF_uls_b of set b; LF_sls the SLS factor of the set of the rule in force.
TEST(CombinationExpressions, TheUserWindowsSymbolsAreTheUserFactorsThatTheAnalysisTakes)
{
    Analysed a("Use", 1, 5, 2);
    DesignSettings& d = a.model->designSettings;
    d.UserLoadFactorGUlsA = 1.3F;
    d.UserLoadFactorQ1UlsA = 1.4F;
    d.UserLoadFactorQ2UlsA = 0.7F;
    d.UserLoadFactorGUlsB = 1.0F;
    d.UserLoadFactorQ1UlsB = 1.1F;
    d.UserLoadFactorQ2UlsB = 1.3F;
    d.UserLoadFactorGSlsA = 1.05F;
    d.UserLoadFactorQ1SlsA = 1.06F;
    d.UserLoadFactorQ2SlsA = 1.07F;
    d.UserLoadFactorGSlsB = 0.95F;
    d.UserLoadFactorQ1SlsB = 0.96F;
    d.UserLoadFactorQ2SlsB = 0.97F;
    const auto table = LayoutTexts(LayoutCombinationWindow(UserCombinationWindowName, "Eng", 15360).layout);
    struct Cell {
        const char* control;
        LoadGroup group;
        const char* rule;
        float expected;
    };
    const Cell cells[] = {
        {"Label2", LoadGroup::G, "610a", d.UserLoadFactorGUlsA},  {"Label15", LoadGroup::Q1, "610a", d.UserLoadFactorQ1UlsA},
        {"Label16", LoadGroup::Q2, "610a", d.UserLoadFactorQ2UlsA}, {"Label4", LoadGroup::G, "610b", d.UserLoadFactorGUlsB},
        {"Label18", LoadGroup::Q1, "610b", d.UserLoadFactorQ1UlsB}, {"Label14", LoadGroup::Q2, "610b", d.UserLoadFactorQ2UlsB},
    };
    for (const Cell& cell : cells) {
        const std::string symbol = table.at(cell.control);
        EXPECT_EQ(symbol.substr(0, 8), std::string("LF_uls_") + (std::string(cell.rule) == "610a" ? "a" : "b"));
        EXPECT_FLOAT_EQ(static_cast<float>(a.Factors(cell.group, cell.rule).ultimate), cell.expected) << cell.control;
    }
    // The serviceability line names every group with LF_sls: the SLS factors of the rule's set.
    EXPECT_EQ(table.at("Label13"), "LF_sls*G + LF_sls*Q1 +LF_sls*Q2");
    EXPECT_FLOAT_EQ(static_cast<float>(a.Factors(LoadGroup::Q2, "610a").serviceability), d.UserLoadFactorQ2SlsA);
    EXPECT_FLOAT_EQ(static_cast<float>(a.Factors(LoadGroup::G, "610b").serviceability), d.UserLoadFactorGSlsB);
}

// ---- Layout ----

// A rule in the manner of the window's: every text a line of `line` twips.
ControlLayout::MinimumHeight Lines(double line)
{
    return [line](const ControlEntry&) { return line; };
}

// Every control inside its parent (frames keep their lines' room), in twips.
void ExpectInsideParents(const ControlLayout& L, double width, double height)
{
    for (const ControlEntry& e : L.Entries()) {
        const TwipsRect parent = e.parent.empty() ? TwipsRect{0, 0, width, height} : L.At(e.parent);
        EXPECT_GE(e.rect.left, 0) << e.name;
        EXPECT_GE(e.rect.top, 0) << e.name;
        EXPECT_LE(e.rect.Right(), parent.width - (e.parent.empty() ? 0 : FrameLineRoom) + 1e-9) << e.name;
        EXPECT_LE(e.rect.Bottom(), parent.height - (e.parent.empty() ? 0 : FrameLineRoom) + 1e-9) << e.name;
    }
}

TEST(CombinationWindowLayout, TheRecommendedAndUserWindowsFollowTheMainWindowsWidthTheOthersKeepTheirs)
{
    for (const double mainWidth : {15360.0, 19200.0}) {
        SCOPED_TRACE(mainWidth);
        for (const DesignedTexts& d : Designed) {
            const CombinationWindowLayout laid = LayoutCombinationWindow(d.window, "Eng", mainWidth, Lines(240));
            const TwipsRect frame3 = laid.layout.At("Frame3");
            const bool ec = std::string(d.code) == "Euc";
            const bool leftFollows = ec || d.code == std::string("Nor") || d.code == std::string("Fin");
            EXPECT_NEAR(laid.width, ec ? 0.37 * mainWidth : 5700, 1e-9) << d.window;
            EXPECT_EQ(laid.widthIsOuter, ec) << d.window;
            EXPECT_NEAR(frame3.left, leftFollows ? 0.019 * laid.width : 120, 1e-9) << d.window;
            EXPECT_NEAR(frame3.width, ec ? 0.95 * laid.width : 5460, 1e-9) << d.window;
            // The first line at 0.05 of Frame3's width and design height, the second right below.
            const TwipsRect first = laid.layout.At("Label9");
            EXPECT_NEAR(first.left, 0.05 * frame3.width, 1e-9);
            EXPECT_NEAR(first.top, 0.05 * 3700, 1e-9);
            EXPECT_NEAR(laid.layout.At("Label10").top, first.Bottom(), 1e-9);
            EXPECT_NEAR(laid.layout.At("Label10").left, first.left, 1e-9);
            ExpectInsideParents(laid.layout, laid.width, laid.height);
        }
        const CombinationWindowLayout user = LayoutCombinationWindow(UserCombinationWindowName, "Eng", mainWidth, Lines(240));
        EXPECT_NEAR(user.width, 0.39 * mainWidth, 1e-9);
        EXPECT_TRUE(user.widthIsOuter);
        const TwipsRect frame3 = user.layout.At("Frame3");
        EXPECT_NEAR(frame3.left, 0.019 * user.width, 1e-9);
        EXPECT_NEAR(frame3.width, 0.95 * user.width, 1e-9);
        // The three lines 15 twips apart.
        EXPECT_NEAR(user.layout.At("Label10").top, user.layout.At("Label9").Bottom() + 15, 1e-9);
        EXPECT_NEAR(user.layout.At("Label11").top, user.layout.At("Label10").Bottom() + 15, 1e-9);
        ExpectInsideParents(user.layout, user.width, user.height);
    }
}

// With a large font the lines grow, and the frames below them move down and grow to hold their
// rows: nothing overlaps, and the window grows with them.
TEST(CombinationWindowLayout, ALargeFontMovesTheFramesDownAndGrowsTheWindow)
{
    for (const char* window : {"frm_Z_loadcomb_no", UserCombinationWindowName}) {
        SCOPED_TRACE(window);
        const CombinationWindowLayout small = LayoutCombinationWindow(window, "Nor", 15360, Lines(200));
        const CombinationWindowLayout large = LayoutCombinationWindow(
            window, "Nor", 15360, Lines(400),
            [](const ControlEntry&, const std::string&, double) { return 3 * 400.0; });
        EXPECT_GT(large.height, small.height);
        const std::string last = std::string(window) == UserCombinationWindowName ? "Label11" : "Label10";
        EXPECT_GE(large.layout.At(std::string(window) == UserCombinationWindowName ? "Frame4" : "Frame1").top,
                  large.layout.At(last).Bottom());
        EXPECT_GE(large.layout.At("Frame5").top, large.layout.At("Frame4").Bottom());
        ExpectInsideParents(large.layout, large.width, large.height);
        if (std::string(window) == UserCombinationWindowName) {
            EXPECT_GE(large.layout.At("Label17").height, 1200);
            EXPECT_GE(large.layout.At("Frame5").top, large.layout.At("Label17").Bottom());
            EXPECT_GE(large.layout.At("Label1").top, large.layout.At("Label7").Bottom());
        }
    }
}

} // namespace
} // namespace zarvel
