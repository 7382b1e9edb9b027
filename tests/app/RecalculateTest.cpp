// Tests of the full recalculation against hand calculations: new project, pattern loading, refused
// input, the hat-section flange-loading limit, start-up with missing data files, and the labels and
// pictures written to a recording main window.
#include "app/MainFormView.h"
#include "app/Recalculate.h"
#include "app/Startup.h"
#include "app/beam/MainOptions.h"
#include "app/testing/RecordingMainForm.h"
#include "checks/ResultLabels.h"
#include "files/ProjectFixture.h"
#include "loads/LoadFormEditing.h"
#include "model/Model.h"
#include "platform/testing/RecordingDrawingSurface.h"
#include "platform/testing/RecordingMessageBox.h"
#include "sections/TypedSections.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace zarvel {
namespace {

// Extreme value of an envelope over the stations of a span.
float Extreme(const StationValueTable& values, const AnalysisResults& r, int span, bool largest)
{
    float best = largest ? -1e30F : 1e30F;
    for (int j = 1; j <= r.StationCount[static_cast<std::size_t>(span)]; ++j) {
        const float v = values[static_cast<std::size_t>(span)][static_cast<std::size_t>(j)];
        best = largest ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

// The program as it starts: the data files of the build's program folder, no user defaults.
class RecalculateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = std::make_unique<Model>();
        StartupModel(*model, {ZARVEL_BIN_DIR, "/nonexistent/zarvel/defaults.dat"}, messages);
        ASSERT_TRUE(messages.messages.empty()) << messages.messages.front().text;
    }

    RecalculateOutcome Run()
    {
        RecalculateContext context{messages, nullptr, nullptr, nullptr};
        return Recalculate(*model, context);
    }

    std::unique_ptr<Model> model;
    RecordingMessageBox messages;
};

TEST_F(RecalculateTest, NewProjectMatchesTheHandCalculationOfTwoEqualSpans)
{
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    EXPECT_TRUE(model->appState.ResultsValid);
    EXPECT_EQ(model->loadTables.G.UniformCount, 2);
    EXPECT_EQ(model->loadTables.Q1.UniformCount, 2);

    // Recommended values, expression 6.10a, psi0 = 0.7: q = 1.35 x 2.0 + 1.5 x 0.7 x 4.0 = 6.9 kN/m
    // on both 5 m spans (total-load method). Support moment qL^2/8 = 21.5625 kNm (hogging,
    // positive); span moment R x - q x^2 / 2 with R = 3qL/8 = 12.9375 kN, largest at the station
    // x = 1.9 m: 12.1268 kNm sagging (negative); end shear 5qL/8 = 21.5625 kN at the inner support.
    const AnalysisResults& r = model->analysisResults;
    EXPECT_NEAR(r.MomentMax[1][2], 21.5625, 1e-3);
    EXPECT_NEAR(Extreme(r.MomentMin, r, 1, false), -12.1268, 1e-3);
    EXPECT_NEAR(Extreme(r.MomentMin, r, 2, false), -12.1268, 1e-3);
    EXPECT_NEAR(std::max(std::fabs(Extreme(r.ShearMax, r, 1, true)), std::fabs(Extreme(r.ShearMin, r, 1, false))),
                21.5625, 1e-3);

    // Characteristic deflection, q = 2 + 4 = 6 kN/m: each span deflects as a propped cantilever,
    // w(x) = q x (L^3 - 3 L x^2 + 2 x^3) / (48 E I); at the station x = 2.1 m with
    // E = 210000 N/mm2 and I = 36.92e6 mm4 (HEA 200): 2.620 mm downwards.
    EXPECT_NEAR(Extreme(r.DeflectionMin, r, 1, false), -2.620, 0.03);

    // HEA 200 in S355 (t <= 40 mm), class 2: Mc,Rd = Wpl fy / gammaM0 = 429.5e3 x 355 = 152.47 kNm;
    // Vc,Rd = Av fy / sqrt(3) = 1808 x 355 / 1.732 = 370.57 kN; V/Vpl < 0.5, no reduction.
    const CheckResults& c = model->checkResults;
    EXPECT_NEAR(c.SpanMaxMomentUsage[1], 21.5625 / 152.47, 0.0015);
    EXPECT_NEAR(c.SpanMaxShearUsage[1], 21.5625 / 370.57, 0.0006);
    EXPECT_NEAR(c.SpanMaxMomentUsage[2], c.SpanMaxMomentUsage[1], 1e-6);
}

TEST_F(RecalculateTest, MissingInputShowsMessage500InEnglishAndInvalidatesTheResults)
{
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    model->designSettings.LanguageCode = "Nor";
    model->appState.BeamUnstable = true;
    EXPECT_EQ(Run(), RecalculateOutcome::InputMissing);
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].title, "Stiffness analysis");
    EXPECT_EQ(messages.messages[0].text, "Data  missing, no executing of stiffness analysis");
    EXPECT_FALSE(model->appState.ResultsValid);
    EXPECT_FALSE(model->appState.LoadingInProgress);
}

TEST_F(RecalculateTest, ARefusedLoadLineStopsBeforeTheAnalysis)
{
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    const float before = model->analysisResults.MomentMax[1][2];
    model->loadFormTexts.G.UniformSpan[0].Text = "7"; // span 7 of a two-span beam
    EXPECT_EQ(Run(), RecalculateOutcome::LoadRefused);
    EXPECT_FALSE(model->appState.ResultsValid);
    EXPECT_FLOAT_EQ(model->analysisResults.MomentMax[1][2], before); // the analysis did not run
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back().text, "Span number > number of spans");
}

TEST_F(RecalculateTest, ALoadBoxThatHoldsNoNumberIsReportedAsAMismatch)
{
    model->loadFormTexts.Q1.UniformLoad[1].Text = "4,0,0";
    EXPECT_EQ(Run(), RecalculateOutcome::LoadRefused);
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, "Input string mismatch ");
}

TEST_F(RecalculateTest, PatternLoadingOfThreeSpansGivesTheGoverningSupportAndSpanMoments)
{
    testing::MakeThreeSpansUnderPatternLoading(*model);
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    EXPECT_GT(model->analysisResults.LoadCaseCount, 1);

    // g = 1.35 x 2 = 2.7 kN/m everywhere, q = 1.05 x 4 = 4.2 kN/m by pattern, L = 5 m.
    // Support B: G on all spans (0.1 g L^2) with Q on spans 1 and 2 (7/60 q L^2):
    // 6.75 + 12.25 = 19.0 kNm.
    const AnalysisResults& r = model->analysisResults;
    EXPECT_NEAR(r.MomentMax[1][2], 19.0, 2e-3);
    // Span 1: Q on spans 1 and 3 gives M_B = 0.1 g L^2 + q L^2 / 20 = 12.0 kNm, R_A = 6.9 x 2.5 -
    // 12.0 / 5 = 14.85 kN; at the station x = 2.2 m: 14.85 x 2.2 - 6.9 x 2.2^2 / 2 = 15.972 kNm.
    EXPECT_NEAR(Extreme(r.MomentMin, r, 1, false), -15.972, 2e-3);
    // The middle span under G alone on it hogs more than with Q1 on it: its largest sagging comes
    // with Q on span 2 only: M_B = M_C = 0.1 g L^2 + 0.05 q L^2 = 12.0, mid-span 6.9 x 25 / 8 - 12.0.
    EXPECT_NEAR(Extreme(r.MomentMin, r, 2, false), -(6.9 * 25.0 / 8.0 - 12.0), 2e-3);
}

TEST(FlangeLoadingLimit, HatSectionWithinTheFlangeResistanceKeepsFlangeLoading)
{
    // Type 24, half the load on the flange, q = 10 kN/m, fy = 355, gammaM0 = 1.0, t = 10 mm:
    // w = 0.5 x 10 x 60 = 300 N mm/mm against the plastic m = 355 x 10^2 / 4 = 8875: no overload.
    Model m;
    RecordingMessageBox messages;
    m.currentSection.SectionType = 24;
    m.structureModel.SpanCount = 1;
    m.loadTables.SpanLoaded[1] = true;
    m.loadTables.SpanUniformSum[1] = 10.0F;
    m.sectionInputs.HsqFlangeLoadPercent = 50;
    m.sectionInputs.HsqSymFlangeThickness2 = 10;
    m.sectionInputs.HsqUnsymFlangeThickness2 = 1; // another type's input is not used
    m.designSettings.YieldStrength = 355;
    m.designSettings.GammaM0 = 1.0F;
    ApplyHsqFlangeLoadingLimit(m, messages);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(m.sectionInputs.FlangeLoadingIgnored, 0);

    // 200 kN/m on the flange: beyond m, the warning and flange loading off.
    m.loadTables.SpanUniformSum[1] = 400.0F; // w = 0.5 x 400 x 60 = 12000 > 8875
    ApplyHsqFlangeLoadingLimit(m, messages);
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, " Flange overloaded! Program removes flangeloading ");
    EXPECT_EQ(m.sectionInputs.FlangeLoadingIgnored, 1);
}

TEST(FlangeLoadingLimit, AnUnloadedSpanDoesNotSwitchFlangeLoadingOffAndLaterSpansAreTested)
{
    Model m;
    RecordingMessageBox messages;
    m.currentSection.SectionType = 25;
    m.structureModel.SpanCount = 2;
    m.structureModel.IncludeSelfWeight = true;
    m.loadTables.SpanLoaded[1] = false;
    m.loadTables.SpanLoaded[2] = true;
    m.loadTables.SpanUniformSum[2] = -500.0F; // w = 30000 > m = 355 x 15^2 / 4 = 19968.75
    m.sectionInputs.HsqUnsymFlangeThickness2 = 15;
    m.designSettings.YieldStrength = 355;
    m.designSettings.GammaM0 = 1.0F;
    m.designSettings.LanguageCode = "Nor";
    ApplyHsqFlangeLoadingLimit(m, messages);
    EXPECT_FLOAT_EQ(m.sectionInputs.CheckedSpanUniformLoad, -500.0F);
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, " Flens er overbelastet! Program fjerner flens last ");
    EXPECT_EQ(m.sectionInputs.FlangeLoadingIgnored, 1);
}

TEST_F(RecalculateTest, ResultLabelsReachTheMainWindowFormattedAndColoured)
{
    RecordingMainForm form;
    MainFormView view(form);
    RecalculateContext context{messages, &form, &view, nullptr};
    ASSERT_EQ(Recalculate(*model, context), RecalculateOutcome::Completed);
    // 21.5625 / 152.47 = 0.141 -> "0.14", green.
    EXPECT_EQ(form.Text("Lbl_mom_0"), "0.14");
    EXPECT_EQ(form.controls["Lbl_mom_0"].foreColor, UsageOkColor);
    EXPECT_EQ(form.Text("Lbl_tau_1"), "0.06");
    EXPECT_FALSE(form.controls["Lbl_mom_2"].visible);
    EXPECT_EQ(form.Text("frmMain"), "Zarvel EC3                  : New File");
    EXPECT_EQ(form.Text("Lbl_psi0_1_2"), "0.7");
    EXPECT_FALSE(form.controls["Lbl_ok_0"].visible); // buckling is not checked in a new project // psi0 of Q1 from the shipped defaults
    EXPECT_EQ(form.Text("lbl_gammam0_2"), "1.00");
    EXPECT_TRUE(form.controls["Opt_loadcomb1"].checked);
    EXPECT_TRUE(form.controls["Opt_loadcomb2"].enabled); // G and Q1 loaded on two spans
}

TEST_F(RecalculateTest, UserDefinedAnnexTakesTheUsersPartialFactors)
{
    DesignSettings& ds = model->designSettings;
    ds.AnnexCode = "Use";
    ds.GammaM0User = 1.1F;
    ds.GammaM1User = 1.2F;
    ds.EtaUser = 1.0F;
    RecordingMainForm form;
    RecalculateContext context{messages, &form, nullptr, nullptr};
    ASSERT_EQ(Recalculate(*model, context), RecalculateOutcome::Completed);
    EXPECT_EQ(form.Text("lbl_gammam0_2"), "1.10");
    EXPECT_EQ(form.Text("lbl_gammam1_2"), "1.20");
    // Shipped user factors 1.35 G + 1.05 Q1 give the same 6.9 kN/m; Mc,Rd = 152.47 / 1.1.
    EXPECT_NEAR(model->checkResults.SpanMaxMomentUsage[1], 21.5625 / (152.47 / 1.1), 0.0015);
}

// Shear resistance of one section under one annex, as the whole recalculation reaches the check.
struct AnnexShearCase {
    const char* annex;
    int16_t sectionType;  // 101 UB, 41 general profile
    int16_t grade;        // row of the shipped grade list: 0 S235, 2 S355
    float eta;            // EN 1993-1-5 5.1(2) under the annex
    float shearArea;      // mm2
    float vplRd;          // kN
};

TEST_F(RecalculateTest, EtaOfTheAnnexSetsTheShearAreaAndTheShearResistanceOfTheCheck)
{
    // UB 254x102x22 (BS 4-1: h 254, b 101.6, tw 5.7, tf 6.8, r 7.6) in S235. The table's area from
    // these dimensions: A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2 = 1381.76 + 1370.28 + 49.58
    // = 2801.62 mm2 (published 28.0 cm2, which would give 1560.4 mm2 and 211.7 kN below).
    // hw = 254 - 2 x 6.8 = 240.4, A - 2 b tf + (tw + 2r) tf = 2801.62 - 1381.76 + 142.12 = 1561.98 mm2.
    //   "Euc": eta = 1.2, eta hw tw = 1.2 x 240.4 x 5.7 = 1644.3 mm2 governs; Vpl,Rd = 1644.3 x 235 /
    //   sqrt(3) = 223.1 kN.
    //   "Uk ": eta = 1.0 (NA to BS EN 1993-1-5, NA.2.4), hw tw = 1370.3 < 1561.98; Vpl,Rd = 1561.98 x 235
    //   / sqrt(3) = 211.93 kN. hw / tw = 42.2 < 72 eps / eta either way: no shear buckling.
    // General profile with Az = 2568 mm2 in S355 under "Uk ": Av = 1.0 x 2568, Vpl,Rd = 2568 x 355 /
    // sqrt(3) = 526.3 kN (1.2 x 2568 would give 631.6 kN).
    const AnnexShearCase cases[] = {
        {"Euc", 101, 0, 1.2F, 1644.3F, 223.09F},
        {"Uk ", 101, 0, 1.0F, 1561.98F, 211.93F},
        {"Uk ", 41, 2, 1.0F, 2568.0F, 526.34F},
    };
    for (const AnnexShearCase& c : cases) {
        SCOPED_TRACE(std::string(c.annex) + " type " + std::to_string(c.sectionType));
        messages.messages.clear();
        SetUp();
        model->designSettings.AnnexCode = c.annex;
        model->designSettings.SteelGradeIndex = c.grade;
        model->currentSection.SectionType = c.sectionType;
        model->sectionInputs.UbIndex = 6;  // 254x102x22
        SectionInputs& in = model->sectionInputs;
        in.GeneralIdent = "Typed  ";
        in.GeneralArea = 7000.0F;
        in.GeneralShearAreaZ = 2568.0F;
        in.GeneralIy = 1.0e8F;
        in.GeneralIz = 1.0e7F;
        in.GeneralIt = 1.0e5F;
        in.GeneralIw = 1.0e10F;
        in.GeneralWelY = 6.0e5F;
        in.GeneralWplY = 7.0e5F;
        ASSERT_EQ(Run(), RecalculateOutcome::Completed) << (messages.messages.empty() ? "" : messages.messages[0].text);
        EXPECT_FLOAT_EQ(model->designSettings.Eta, c.eta);
        const CurrentSection& s = model->currentSection;
        EXPECT_NEAR(s.SectShearArea, c.shearArea, 0.1);
        EXPECT_NEAR(s.SectVplRd, c.vplRd, 0.02);
        EXPECT_NEAR(s.SectVcRd, c.vplRd, 0.02);
        // The usage shown is the design shear over that resistance.
        const CheckResults& r = model->checkResults;
        const int comb = r.SpanMaxShearComb[1];
        EXPECT_NEAR(r.ShearRd[1][static_cast<std::size_t>(comb)], c.vplRd, 0.02);
        EXPECT_NEAR(r.SpanMaxShearUsage[1], r.ShearEd[1][static_cast<std::size_t>(comb)] / c.vplRd, 2e-5);
    }
}

TEST(Startup, MissingDataFilesAreNamedAndTheirSectionsRefused)
{
    char pattern[] = "/tmp/zarvel-empty-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    auto model = std::make_unique<Model>();
    RecordingMessageBox messages;
    StartupModel(*model, {pattern, ""}, messages);
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_NE(messages.messages[0].text.find("hea.dat"), std::string::npos);
    EXPECT_NE(messages.messages[0].text.find("PildorECmat.dat"), std::string::npos);
    EXPECT_EQ(IncompleteDataFiles(*model).size(), 18U); // 17 profile tables and the grade file
    RecalculateContext context{messages, nullptr, nullptr, nullptr};
    EXPECT_EQ(Recalculate(*model, context), RecalculateOutcome::SectionRefused);
    EXPECT_FALSE(model->appState.ResultsValid);
    rmdir(pattern);
}

TEST_F(RecalculateTest, BucklingCheckedShowsTheDiagramCodeOfEverySpan)
{
    RecordingMainForm form;
    MainFormView view(form);
    RecalculateContext context{messages, &form, &view, nullptr};
    model->bucklingData.SkipLateralTorsionalBuckling = false;
    ASSERT_EQ(Recalculate(*model, context), RecalculateOutcome::Completed);
    // Both spans carry their uniform load: each span's own diagram is classified and shown.
    for (const char* name : {"Lbl_ok_0", "Lbl_ok_1"}) {
        EXPECT_TRUE(form.controls[name].visible) << name;
        EXPECT_FALSE(form.Text(name).empty()) << name;
    }
    EXPECT_FALSE(form.controls["Lbl_ok_2"].visible);
    EXPECT_GT(model->checkResults.SpanMaxLtbTopUsage[1], 0.0F);
    EXPECT_GT(model->checkResults.SpanMaxLtbBottomUsage[1], 0.0F); // hogging over the inner support
}

TEST_F(RecalculateTest, EveryRunRedrawsTheSketchesAndTheEnvelopeDiagrams)
{
    RecordingMainForm form;
    RecordingDrawingSurface span, stability, result, deflection;
    MainFormView view(form, [&](const std::string& name) -> DrawingSurface* {
        if (name == "Picfelt") return &span;
        if (name == "Picbuck") return &stability;
        if (name == "Picresult") return &result;
        if (name == "Picdisp") return &deflection;
        return nullptr;
    });
    RecalculateContext context{messages, &form, &view, nullptr};
    ASSERT_EQ(Recalculate(*model, context), RecalculateOutcome::Completed);
    // The support moment qL^2/8 = 21.5625 kNm is labelled once, "21.6"; the span sketch gives the
    // total length " 10.000 "; buckling is off, so its command is disabled.
    EXPECT_NE(result.FindText("21.6"), nullptr);
    EXPECT_NE(span.FindText(" 10.000 "), nullptr);
    EXPECT_FALSE(deflection.OfKind(RecordingDrawingSurface::Kind::Line).empty());
    EXPECT_FALSE(form.controls["cmd_lat_buck"].enabled);

    // A run that stops clears the diagrams and does not draw them again.
    model->appState.SpanLengthMissing = true;
    result.ops.clear();
    EXPECT_EQ(Recalculate(*model, context), RecalculateOutcome::InputMissing);
    ASSERT_FALSE(result.ops.empty());
    EXPECT_EQ(result.ops.back().kind, RecordingDrawingSurface::Kind::Clear);
}

TEST_F(RecalculateTest, EveryRunDrawsTheLoadPicturesAndSetsTheCombinationButton)
{
    RecordingMainForm form;
    RecordingDrawingSurface g, q1, q2;
    MainFormView view(form, [&](const std::string& name) -> DrawingSurface* {
        if (name == "Picegenlast") return &g;
        if (name == "Picnyttelast") return &q1;
        if (name == "Picnyttelast_2") return &q2;
        return nullptr;
    });
    RecalculateContext context{messages, &form, &view, nullptr};
    ASSERT_EQ(Recalculate(*model, context), RecalculateOutcome::Completed);
    // G over the beam with its span lengths, Q1 with its legend; Q2 has no line and stays clear.
    EXPECT_NE(g.FindText("Permanent load (G):"), nullptr);
    EXPECT_NE(g.FindText("5.000"), nullptr);
    EXPECT_NE(q1.FindText("Variable load Q1:"), nullptr);
    EXPECT_NE(q1.FindText("4.00  "), nullptr);
    ASSERT_FALSE(q2.ops.empty());
    EXPECT_EQ(q2.ops.back().kind, RecordingDrawingSurface::Kind::Clear);
    // Two spans with Q1 loads: the combination explanation may be opened.
    EXPECT_TRUE(form.controls["Cmd_loadcomb2"].enabled);
}

// With every group empty, ticking the self weight leads to a run that reads the loads first: the
// "no loads" of the last reading no longer stands.
TEST_F(RecalculateTest, SelfWeightTickedOnAnEmptyProjectCompletes)
{
    for (const LoadGroup group : {LoadGroup::G, LoadGroup::Q1, LoadGroup::Q2}) ClearLoadGroup(*model, group);
    EXPECT_EQ(Run(), RecalculateOutcome::InputMissing);
    ASSERT_TRUE(model->loadTables.NoLoadsAtAll);
    messages.messages.clear();
    ASSERT_TRUE(SetSelfWeightOption(*model, true).recalculate);
    EXPECT_EQ(Run(), RecalculateOutcome::Completed);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(model->loadTables.NoLoadsAtAll);
    // HEA 200, A = 53.8 cm2 of steel at 78.5 kN/m3: g = 0.4226 kN/m; support moment of two 5 m
    // spans 1.35 g L^2 / 8 = 1.35 x 0.4226 x 25 / 8 = 1.783 kNm.
    EXPECT_NEAR(Extreme(model->analysisResults.MomentMax, model->analysisResults, 1, true), 1.783F, 0.005F);
}

// The closed sections with unequal flanges through a whole recalculation: the new project's two
// 5 m spans, fy = 355 from the shipped grade file for the HSQ and the box, 235 typed for type 25.
class UnequalFlangeRecalculation : public RecalculateTest {
protected:
    void PutHsq24()
    {
        // h = 480 + 20, top plate 300 x 25, bottom flange 600 x 20, webs 10 (the hand section of
        // the section tests: class 3 top compressed, M_el,Rd = 1549.489 kNm; class 1 bottom
        // compressed, M_pl,Rd = 1964.969 kNm; stocky webs, V_Rd = 2311.94 kN).
        testing::PutHsqSym(*model, 500, 300, 600, 10, 25, 20);
        SectionInputs& in = model->sectionInputs;
        in.HsqFlangeLoadPercent = 70;
        in.FlangeLoadingIgnored = 0;
    }

    void SetUniformLoads(const char* g, const char* q1)
    {
        for (int line = 0; line < 2; ++line) {
            model->loadFormTexts.G.UniformLoad[line].Text = g;
            model->loadFormTexts.Q1.UniformLoad[line].Text = q1;
        }
    }
};

// Span 1 carries g = 2, q = 4 (6.9 kN/m factored), span 2 g = 50, q = 200:
// 1.35 x 50 + 1.5 x 0.7 x 200 = 277.5 kN/m. The flange test takes the heavier span:
// m = 0.7 x 277.5 x 60 = 11655 N mm/mm against 355 x 20^2 / 4 = 35500, k = 0.5 (sqrt(1 - 0.328310)
// + 1.1) = 0.959784; with the last span's load a heavier first span would get too little reduction.
// Two equal spans: M_B = (q1 + q2) L^2 / 16 = 284.4 x 25 / 16 = 444.375 kNm (hogging, bottom flange
// compressed): usage 444.375 / (0.959784 x 1964.969) = 0.235624 in both spans. Span 2 sags most at
// the station 2.8 m from B: V_B = 277.5 x 2.5 + 444.375 / 5 = 782.625 kN, M = -444.375 + 782.625 x 2.8
// - 277.5 x 2.8^2 / 2 = 659.175 kNm, usage 659.175 / (0.959784 x 1549.489) = 0.443240 (V_Ed stays
// below half of V_pl,Rd everywhere: no shear reduction). Shear: 782.625 / 2311.94 = 0.338514 in
// span 2; span 1: V_B = 6.9 x 2.5 + 88.875 = 106.125 kN, 0.045903.
TEST_F(UnequalFlangeRecalculation, FlangeLoadingFactorFollowsTheHeavierSpanAndAnOverloadWarns)
{
    PutHsq24();
    model->loadFormTexts.G.UniformLoad[1].Text = "50";
    model->loadFormTexts.Q1.UniformLoad[1].Text = "200";
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_NEAR(model->loadTables.SpanUniformSum[2], 277.5, 1e-3);
    EXPECT_NEAR(model->sectionInputs.CheckedSpanUniformLoad, 277.5, 1e-3);
    EXPECT_EQ(model->sectionInputs.FlangeLoadingIgnored, 0);
    EXPECT_NEAR(model->currentSection.SectHsqFlangeLoadFactor, 0.959784, 1e-6);
    const CheckResults& c = model->checkResults;
    EXPECT_NEAR(c.SpanMaxMomentUsage[1], 0.235624, 2e-6);
    EXPECT_NEAR(c.SpanMaxMomentUsage[2], 0.443240, 2e-6);
    EXPECT_NEAR(c.SpanMaxShearUsage[1], 0.045903, 2e-6);
    EXPECT_NEAR(c.SpanMaxShearUsage[2], 0.338514, 2e-6);

    // 800 kN/m imposed on span 2: q2 = 67.5 + 840 = 907.5, m = 0.7 x 907.5 x 60 = 38115 > 35500.
    model->loadFormTexts.Q1.UniformLoad[1].Text = "800";
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, " Flange overloaded! Program removes flangeloading ");
    EXPECT_EQ(model->sectionInputs.FlangeLoadingIgnored, 1);
    EXPECT_FLOAT_EQ(model->currentSection.SectHsqFlangeLoadFactor, 1.0F);
    EXPECT_NEAR(model->currentSection.SectMcRdTopCompressed, 1549.489, 1e-2);
    // Switched off, it stays off: the next recalculation does not warn again.
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    EXPECT_EQ(messages.messages.size(), 1U);
}

// Each type under g = 20, q = 40 on both spans: 1.35 x 20 + 1.05 x 40 = 69 kN/m. M_B = qL^2/8 =
// 215.625 kNm hogging (bottom flange compressed), V_B = 5qL/8 = 215.625 kN; largest sagging at the
// station 1.9 m: 3qL/8 x 1.9 - q 1.9^2/2 = 129.375 x 1.9 - 124.545 = 121.2675 kNm (top compressed).
TEST_F(UnequalFlangeRecalculation, EveryTypeIsCheckedWithItsOwnResistances)
{
    SetUniformLoads("20", "40");

    // Type 24: flange loading m = 0.7 x 69 x 60 = 2898 <= 0.2 x 35500: k = 1.
    // Moment 215.625 / 1964.969 = 0.109735 (hogging governs 121.2675 / 1549.489 = 0.078263);
    // shear 215.625 / 2311.94 = 0.093266.
    PutHsq24();
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    EXPECT_EQ(model->currentSection.BeamCaption, "HSQ 480x300/600x10x25/20  (Symm fl)");
    EXPECT_NEAR(model->checkResults.SpanMaxMomentUsage[1], 0.109735, 2e-6);
    EXPECT_NEAR(model->checkResults.SpanMaxShearUsage[2], 0.093266, 2e-6);

    // Type 25, h = 1000, top plate 400 x 10, bottom flange 700 x 30, webs 4, c = 20, fy = 235
    // (section tests: M_pl,Rd = 1851.076 kNm bottom compressed, class 4 top compressed
    // M_eff,Rd = 1086.679 kNm, M_f,Rd = 1127.337 kNm; webs buckle in shear: lambda_w = 2.795139,
    // chi_w = 0.296944, V_bw = 311.350 kN). Flange loading off.
    // Shear at B: flange 1 (400 x 10 < 700 x 30) contributes, a = 5000 mm:
    // c = 5000 (0.25 + 1.6 x 400 x 10^2 / (4 x 966^2)) = 1335.731, V_bf = 400 x 10^2 x 235 / 1335.731
    // x (1 - (215.625 / 1127.337)^2) / 1000 = 6.7799; V_Rd = 318.130 kN; usage 0.677789.
    // Moment at B: V_Ed > 0.5 V_bw = 155.68, rho = (2 x 215.625 / 311.350 - 1)^2 = 0.148299,
    // M_V,Rd = 1851.076 - 2 x 0.148299 x 966^2 x 4 / 4 x 235 / 1e6 = 1786.035, usage 0.120728
    // (sagging: 121.2675 / 1086.679 = 0.111595).
    SectionInputs& in = model->sectionInputs;
    model->currentSection.SectionType = 25;
    in.HsqUnsymHeight = 1000;
    in.HsqUnsymWidth1 = 400;
    in.HsqUnsymWidth2 = 700;
    in.HsqUnsymWebThickness = 4;
    in.HsqUnsymFlangeThickness1 = 10;
    in.HsqUnsymFlangeThickness2 = 30;
    in.HsqUnsymC = 20;
    in.FlangeLoadingIgnored = 1;
    model->designSettings.SteelGradeIndex = model->sectionTables.SteelGrades.SteelGradeLastIndex;
    model->designSettings.YieldStrength = 235;
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    EXPECT_NEAR(model->checkResults.SpanMaxMomentUsage[1], 0.120728, 3e-6);
    EXPECT_NEAR(model->checkResults.SpanMaxShearUsage[1], 0.677789, 3e-6);
    EXPECT_NEAR(model->checkResults.SpanMaxShearUsage[2], 0.677789, 3e-6);

    // Type 27, the 600 box in S355 (M_pl,Rd = 5.091125e6 x 355 / 1e6 = 1807.349 both ways;
    // M_el,Rd = 4.369113e6 x 355 / 1e6 = 1551.035, flange moment 1551.035 - 2 x 10 x 565^2 / 6 x 355
    // / 1e6 = 1173.286; V_bw = 2391.714 kN above V_pl,Rd = 2316.0). Flanges 300 x 20 and 400 x 15
    // have equal products: the bottom one contributes: c = 5000 (0.25 + 1.6 x 400 x 15^2 / (10 x
    // 565^2)) = 1475.55, V_bf = 400 x 225 x 355 / 1475.55 x (1 - (215.625 / 1173.286)^2) / 1000
    // = 20.9217; V_Rd = 2412.636, usage 0.089373. Moment 215.625 / 1807.349 = 0.119305.
    testing::PutUnequalFlangeBox(*model, 600, 300, 400, 10, 20, 15, 20);
    model->designSettings.SteelGradeIndex = 2;  // S355 in the shipped grade file
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    EXPECT_FLOAT_EQ(model->designSettings.YieldStrength, 355.0F);
    EXPECT_EQ(model->currentSection.BeamCaption, "Box 600x300/400x10x20/15 (Single sym)");
    EXPECT_NEAR(model->checkResults.SpanMaxMomentUsage[1], 0.119305, 3e-6);
    EXPECT_NEAR(model->checkResults.SpanMaxShearUsage[1], 0.089373, 3e-6);
    EXPECT_NEAR(model->checkResults.SpanMaxShearUsage[2], 0.089373, 3e-6);
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace zarvel
