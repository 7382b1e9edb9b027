// Tests of the annex load and material factors, the 6.10a/6.10b combinations, the running envelopes
// and the input guard with the span-count keys.
#include "analysis/Combinations.h"
#include "analysis/Envelopes.h"
#include "analysis/InputGuard.h"
#include "analysis/LoadFactors.h"
#include "model/AnnexEta.h"
#include "model/Model.h"

#include <gtest/gtest.h>

#include <memory>

namespace zarvel {
namespace {

// Tests the calculation steps one at a time on a hand-filled Model, without solving a beam. Each
// test that needs a model takes a fresh one with a single span and a single station, writes inputs
// into its settings, case results or flags, calls the function under test and reads the outcome
// back from the same model. Tests that call a function repeatedly rely on what the previous call
// left there. With a national annex, the load factors must be calculated before anything is
// combined.
std::unique_ptr<Model> NewModel()
{
    auto m = std::make_unique<Model>();
    m->structureModel.SpanCount = 1;
    m->structureModel.SupportCount = 2;
    m->structureModel.ReactionSupportCount = 2;
    // Spans and stations count from 1, so the one station's results stand at [1][1].
    m->analysisResults.StationCount[1] = 1;
    return m;
}

// ---- Annex factors ----------------------------------------------------------------------------

TEST(AnnexFactors, RecommendedValuesWithPsi0Choices)
{
    auto m = NewModel();
    auto& d = m->designSettings;
    d.AnnexCode = "Euc";
    // Two different choices, index 5 for 0.7 and index 3 for 0.5, show that Q1 and Q2 are looked
    // up separately.
    d.Psi0Q1Index = 5;
    d.Psi0Q2Index = 3;
    CalcLoadFactors(*m);
    EXPECT_FLOAT_EQ(d.Psi0Q1, 0.7F);
    EXPECT_FLOAT_EQ(d.Psi0Q2, 0.5F);
    EXPECT_FLOAT_EQ(d.LoadFactorG610a, 1.35F);
    EXPECT_FLOAT_EQ(d.LoadFactorG610b, 1.1475F); // xi gammaG = 0.85 x 1.35
    EXPECT_FLOAT_EQ(d.LoadFactorQ1610a, 1.05F);  // 1.5 x 0.7
    EXPECT_FLOAT_EQ(d.LoadFactorQ1610b, 1.5F);
    // Q2 keeps its psi0 in both expressions, 1.5 x 0.5 = 0.75, while Q1 loses the reduction in
    // 6.10b.
    EXPECT_FLOAT_EQ(d.LoadFactorQ2610a, 0.75F);
    EXPECT_FLOAT_EQ(d.LoadFactorQ2610b, 0.75F);
    EXPECT_FLOAT_EQ(d.LoadFactorQ2Sls, 0.5F);
    EXPECT_FLOAT_EQ(d.LoadFactorGSls, 1.0F);
    EXPECT_FLOAT_EQ(d.LoadFactorQ1Sls, 1.0F);
    EXPECT_EQ(d.AnnexCaptions.Lbl_psi0_1_2, "0.7");
    EXPECT_EQ(d.AnnexCaptions.Lbl_psi0_2_2, "0.5");
    // Annex codes are three characters long, so this one carries a trailing blank.
    d.AnnexCode = "Uk ";
    CalcLoadFactors(*m);
    EXPECT_FLOAT_EQ(d.LoadFactorG610b, 1.24875F); // 0.925 x 1.35
}

TEST(AnnexFactors, NationalClassFactors)
{
    auto m = NewModel();
    auto& d = m->designSettings;
    d.Psi0Q1Index = 8;
    d.Psi0Q2Index = 8;

    d.AnnexCode = "Swe";
    d.SwedenSafetyClass = 2;
    CalcLoadFactors(*m);
    EXPECT_FLOAT_EQ(d.SwedenSk, 0.91F);
    EXPECT_FLOAT_EQ(d.LoadFactorG610a, 1.2285F);   // 1.35 x 0.91
    // 0.89 x 1.35 x 0.91F in double, stored as a 32-bit real: 1.093365 to seven digits
    EXPECT_NEAR(d.LoadFactorG610b, 1.093365, 1e-7);
    EXPECT_EQ(d.AnnexCaptions.Lbl_kfi_sfd_1, "Sk =");
    EXPECT_EQ(d.AnnexCaptions.Lbl_kfi_sfd_2, "0.91");
    EXPECT_EQ(d.AnnexCaptions.Lbl_safe_fac_sdf, "2");

    d.AnnexCode = "Nor";
    d.NorwayReliabilityClass = 2;
    CalcLoadFactors(*m);
    EXPECT_EQ(d.AnnexCaptions.Lbl_safe_fac, "2 - 4");
    EXPECT_EQ(d.AnnexCaptions.Lbl_kfi_1, "Kfi =");
    EXPECT_FLOAT_EQ(d.NorwayKfi, 1.0F);
    EXPECT_FLOAT_EQ(d.LoadFactorG610a, 1.35F);
    EXPECT_FLOAT_EQ(d.LoadFactorG610b, 1.2015F);
    // The class changes on a model that already holds factors. G staying at 1.35 in 6.10a shows
    // that they are worked out afresh and not multiplied onto the previous ones.
    d.NorwayReliabilityClass = 1;
    CalcLoadFactors(*m);
    EXPECT_EQ(d.AnnexCaptions.Lbl_safe_fac, "1");
    EXPECT_FLOAT_EQ(d.LoadFactorQ1610b, 1.35F); // 1.5 x KFI 0.9 on the variable loads only
    EXPECT_FLOAT_EQ(d.LoadFactorG610a, 1.35F);
    d.NorwayReliabilityClass = 3; // not a class: the factor keeps its value
    CalcLoadFactors(*m);
    EXPECT_FLOAT_EQ(d.NorwayKfi, 0.9F);

    d.AnnexCode = "Den";
    d.DenmarkSafetyClass = 3;
    CalcLoadFactors(*m);
    EXPECT_FLOAT_EQ(d.LoadFactorG610a, 1.32F); // 1.2 x 1.1
    EXPECT_FLOAT_EQ(d.LoadFactorG610b, 1.1F);
    EXPECT_FLOAT_EQ(d.LoadFactorQ1610b, 1.65F);
    // 6.10a leaves practically only the permanent load here, but the stored factor is 0.0001 and
    // not zero.
    EXPECT_FLOAT_EQ(d.LoadFactorQ1610a, 0.0001F);
    EXPECT_FLOAT_EQ(d.LoadFactorQ2610a, 0.0001F);

    d.AnnexCode = "Fin";
    d.FinlandSafetyClass = 1;
    CalcLoadFactors(*m);
    EXPECT_FLOAT_EQ(d.LoadFactorG610b, 1.035F); // 1.15 x 0.9
    EXPECT_FLOAT_EQ(d.LoadFactorQ2610a, 0.0001F);
    EXPECT_EQ(d.AnnexCaptions.Lbl_kfi_sfd_1, "Kfi =");

    d.AnnexCode = "Use"; // the annex factors stay as they were
    CalcLoadFactors(*m);
    // 1.035 is the value left by the Finnish call above, so this check depends on the order of the
    // steps.
    EXPECT_FLOAT_EQ(d.LoadFactorG610b, 1.035F);
}

TEST(AnnexFactors, MaterialFactorsAndEtaAtTheYieldStrengthLimit)
{
    auto m = NewModel();
    auto& d = m->designSettings;
    d.AnnexCode = "Nor";
    // 460 itself still belongs to the lower range and gives 1.2; the next step, 500, gives 1.0.
    d.YieldStrength = 460.0F;
    SetMaterialFactors(*m);
    EXPECT_FLOAT_EQ(d.GammaM0, 1.05F);
    EXPECT_FLOAT_EQ(d.GammaM1, 1.05F);
    EXPECT_FLOAT_EQ(d.Eta, 1.2F);
    d.YieldStrength = 500.0F;
    SetMaterialFactors(*m);
    EXPECT_FLOAT_EQ(d.Eta, 1.0F);
    d.AnnexCode = "Den";
    SetMaterialFactors(*m);
    EXPECT_FLOAT_EQ(d.GammaM0, 1.1F);
    EXPECT_FLOAT_EQ(d.GammaM1, 1.2F);
    // The United Kingdom annex (NA to BS EN 1993-1-5, NA.2.4) takes eta = 1.0 for every steel.
    d.AnnexCode = "Uk ";
    // The strength drops to 235, where the limit alone would give 1.2, so an eta of 1.0 can come
    // only from the annex. The "Euc" step below keeps the same steel and gets 1.2.
    d.YieldStrength = 235.0F;
    SetMaterialFactors(*m);
    EXPECT_FLOAT_EQ(d.GammaM0, 1.0F);
    EXPECT_FLOAT_EQ(d.Eta, 1.0F);
    d.AnnexCode = "Euc";
    SetMaterialFactors(*m);
    EXPECT_FLOAT_EQ(d.Eta, 1.2F);
    d.AnnexCode = "Use";
    // Three different values, none of them an annex result above, would expose a swapped or
    // recalculated factor.
    d.GammaM0User = 1.07F;
    d.GammaM1User = 1.13F;
    d.EtaUser = 1.1F;
    SetMaterialFactors(*m);
    EXPECT_FLOAT_EQ(d.GammaM0, 1.07F);
    EXPECT_FLOAT_EQ(d.GammaM1, 1.13F);
    EXPECT_FLOAT_EQ(d.Eta, 1.1F);
}

// NA to BS EN 1993-1-5, NA.2.4: eta = 1.0 for every steel, where the other annexes take 1.2 up to
// S460; the section's own steel step gives the same value.
TEST(AnnexFactors, TheUkAnnexTakesEtaOneForEverySteel)
{
    auto m = NewModel();
    auto& d = m->designSettings;
    d.AnnexCode = "Uk ";
    d.YieldStrength = 355.0F;
    SetMaterialFactors(*m);
    EXPECT_FLOAT_EQ(d.GammaM0, 1.0F);
    EXPECT_FLOAT_EQ(d.GammaM1, 1.0F);
    EXPECT_FLOAT_EQ(d.Eta, 1.0F);
    EXPECT_FLOAT_EQ(AnnexEta("Uk ", 235.0F), 1.0F);
    EXPECT_FLOAT_EQ(AnnexEta("Euc", 355.0F), 1.2F);
    EXPECT_FLOAT_EQ(AnnexEta("Swe", 460.0F), 1.2F);
    EXPECT_FLOAT_EQ(AnnexEta("Fin", 460.5F), 1.0F);
}

// ---- Combinations -----------------------------------------------------------------------------

// Combines G, Q1 and Q2 at one station with the given per-case shear and sagging moment.
void CombineOneStation(Model& m, const double (&values)[3])
{
    // G must come first: it replaces the station values, and the later groups add to them. In
    // another order, G would wipe out what was already summed.
    const LoadGroup groups[] = {LoadGroup::G, LoadGroup::Q1, LoadGroup::Q2};
    for (int g = 0; g < 3; ++g) {
        // The first index is the station and the second the quantity: 1 for shear, 2 for sagging
        // moment. Each group overwrites the same case entries, so it has to be combined before the
        // next one is written.
        m.analysisResults.CaseStationForces[1][1] = static_cast<float>(values[g]);
        m.analysisResults.CaseStationForces[1][2] = static_cast<float>(values[g]);
        m.analysisResults.CaseDeflection[1][1] = -values[g];
        m.analysisResults.CaseSupportForce[1] = static_cast<float>(values[g]);
        CombineSpanResults(m, groups[g], 1);
        // Called once per group, because reactions accumulate and a second call would count the
        // group twice.
        CombineSupportReactions(m, groups[g]);
    }
}

TEST(Combinations, Expressions610aAnd610bWithRecommendedFactors)
{
    auto m = NewModel();
    m->designSettings.AnnexCode = "Euc";
    m->designSettings.Psi0Q1Index = 5;
    m->designSettings.Psi0Q2Index = 5;
    CalcLoadFactors(*m);
    // 6.10a: 1.35 x 10 + 1.05 x 4 + 1.05 x 2 = 19.8; the combined moment is the negated sagging moment.
    CombineOneStation(*m, {10, 4, 2});
    // A reference, so the checks after the second combination see the new values.
    const auto& r = m->analysisResults;
    EXPECT_NEAR(r.CombinedShear[1][1], 19.8, 1e-5);
    EXPECT_NEAR(r.CombinedMoment[1][1], -19.8, 1e-5);
    EXPECT_NEAR(r.CombinedDeflection[1][1], -(10 + 4 + 0.7 * 2), 1e-5); // 1.0 G + 1.0 Q1 + psi0 Q2
    EXPECT_NEAR(r.CombinedSupportForce[1], 19.8, 1e-5);

    // 6.10b: 1.1475 x 10 + 1.5 x 4 + 1.05 x 2 = 19.575. G replaces the stations; reactions accumulate.
    m->structureModel.CombinationRule = "610b";
    CombineOneStation(*m, {10, 4, 2});
    EXPECT_NEAR(r.CombinedShear[1][1], 19.575, 1e-5);
    EXPECT_NEAR(r.CombinedSupportForce[1], 19.8 + 19.575, 1e-4);
    EXPECT_EQ(r.CombinedShear[2][1], 0.0F); // a span beyond SpanCount is never combined
}

TEST(Combinations, UserFactorsFollowTheRuleColumn)
{
    auto m = NewModel();
    auto& d = m->designSettings;
    d.AnnexCode = "Use";
    m->structureModel.CombinationRule = "610b";
    // The user factors are read straight from the settings when combining, so CalcLoadFactors is
    // not called.
    d.UserLoadFactorGSlsB = 1.1F;
    d.UserLoadFactorQ1SlsB = 1.2F;
    d.UserLoadFactorQ2SlsB = 1.3F;
    d.UserLoadFactorGUlsB = 2.0F;
    d.UserLoadFactorQ1UlsB = 3.0F;
    d.UserLoadFactorQ2UlsB = 4.0F;
    d.UserLoadFactorGUlsA = 100.0F; // the a-factors must not be used
    // Unit loads make each result the plain sum of its factors: 2 + 3 + 4 = 9 for the shear and
    // 1.1 + 1.2 + 1.3 = 3.6 for the deflection.
    CombineOneStation(*m, {1, 1, 1});
    EXPECT_NEAR(m->analysisResults.CombinedShear[1][1], 9.0, 1e-6);
    EXPECT_NEAR(m->analysisResults.CombinedDeflection[1][1], -3.6, 1e-6);
}

// ---- Envelopes --------------------------------------------------------------------------------

TEST(Envelopes, RunningUpdateKeepsTheExtremesOfEachSign)
{
    auto m = NewModel();
    auto& r = m->analysisResults;
    for (float v : {5.0F, -3.0F, 7.0F, 0.0F}) {
        r.CombinedShear[1][1] = v;
        // The moments run -6, -4, -8, -1, so the minimum comes from the third round and must
        // survive the fourth.
        r.CombinedMoment[1][1] = -std::abs(v) - 1.0F;
        r.CombinedSupportForce[3] = v; // beyond ReactionSupportCount
        UpdateCombinationEnvelope(*m, 1);
        UpdateReactionEnvelope(*m);
    }
    EXPECT_EQ(r.ShearMax[1][1], 7.0F);
    EXPECT_EQ(r.ShearMin[1][1], -3.0F);
    // The maximum stays at its starting zero, as no positive moment ever occurs.
    EXPECT_EQ(r.MomentMax[1][1], 0.0F); // only negative moments
    EXPECT_EQ(r.MomentMin[1][1], -8.0F);
    EXPECT_EQ(r.SupportForceMax[3], 0.0F);

    r.CombinedMoment[1][1] = -12.5F; // total load: one combination stored directly
    r.MomentMin[1][1] = 0.0F;
    UpdateTotalCombinationEnvelope(*m, 1);
    EXPECT_EQ(r.MomentMin[1][1], -12.5F);
    EXPECT_EQ(r.MomentMax[1][1], 0.0F);
}

// ---- Input guard and span-count keys ----------------------------------------------------------

TEST(InputGuard, AnyMissingInputBlocksTheAnalysis)
{
    auto m = NewModel();
    EXPECT_FALSE(HasInputError(*m));
    m->appState.BeamUnstable = true;
    EXPECT_TRUE(HasInputError(*m));
    // Each flag is cleared before the next is set, so every expected error comes from one flag
    // alone.
    m->appState.BeamUnstable = false;
    m->appState.SpanLengthMissing = true;
    EXPECT_TRUE(HasInputError(*m));
    m->appState.SpanLengthMissing = false;
    m->loadTables.NoLoadsAtAll = true;
    EXPECT_TRUE(HasInputError(*m));
}

TEST(InputGuard, SpanCountOptionKeys)
{
    // One key press: the option index and key code passed in, then the expected focus, text and
    // key code afterwards.
    struct Case {
        int16_t index;
        int16_t key;
        SpanCountKeyFocus focus;
        const char* text; // nullptr: no text set
        int16_t keyAfter;
    };
    // Code 13 has three outcomes: index 1 moves to the first span length, index 4 to the one-span
    // option, both setting the key to 0, while index 3 changes nothing. Digits keep their code
    // even when no text is set.
    const Case cases[] = {
        {2, '7', SpanCountKeyFocus::FirstSpanLength, "7", '7'},
        {0, '3', SpanCountKeyFocus::Unchanged, "3", '3'},
        {1, 13, SpanCountKeyFocus::FirstSpanLength, nullptr, 0},
        {4, 13, SpanCountKeyFocus::OneSpanOption, nullptr, 0},
        {4, '9', SpanCountKeyFocus::FirstSpanLength, "9", '9'},
        {2, '0', SpanCountKeyFocus::Unchanged, nullptr, '0'},
        {3, '5', SpanCountKeyFocus::Unchanged, nullptr, '5'},
        {3, 13, SpanCountKeyFocus::Unchanged, nullptr, 13},
    };
    for (const Case& c : cases) {
        // The handler may change the key through its argument, so it gets a copy and the table
        // entry stays intact for the messages.
        int16_t key = c.key;
        const SpanCountKeyAction action = HandleSpanCountOptionKey(c.index, key);
        EXPECT_EQ(action.focus, c.focus) << c.index << " " << c.key;
        EXPECT_EQ(action.setText, c.text != nullptr) << c.index << " " << c.key;
        if (c.text != nullptr) {
            EXPECT_EQ(action.text, c.text);
        }
        EXPECT_EQ(key, c.keyAfter);
    }
}

} // namespace
} // namespace zarvel
