// Loads typed as texts reach the beam analysis through the reading: the stations of the point load
// and the results of the permanent load group against a hand calculation.

#include "LoadTestBeam.h"
#include "analysis/SpanLoads.h"
#include "analysis/StationResults.h"
#include "analysis/StiffnessSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace zarvel {
namespace {

// Solves the permanent load group on the stations the reading built.
bool SolvePermanentGroup(Model& model, MessageBox& messages)
{
    if (!BuildAndFactorStiffness(model, messages)) {
        return false;
    }
    ClearLoadCaseResults(model.analysisResults);
    PrepareLoadEffects(model);
    BuildPermanentLoadVector(model);
    CalcPermanentSpanResults(model);
    AssembleLoadVector(model);
    SolveDisplacements(model);
    for (int span = 1; span <= model.structureModel.SpanCount; ++span) {
        PostProcessTotalCase(model, span);
    }
    return true;
}

int StationAt(const Model& model, int span, float x)
{
    const AnalysisResults& r = model.analysisResults;
    for (int j = 1; j <= r.StationCount[static_cast<std::size_t>(span)]; ++j) {
        if (std::fabs(r.StationX[static_cast<std::size_t>(span)][static_cast<std::size_t>(j)] - x) < 1e-4F) {
            return j;
        }
    }
    ADD_FAILURE() << "no station at " << x << " m on span " << span;
    return 1;
}

TEST(LoadsToAnalysis, TwoSpanBeamUnderTypedUniformAndPointLoadsGivesTheHandCalculation)
{
    // Two spans of 6 m on rollers; G: 10 kN/m on both spans (typed once with a decimal comma) and
    // P = 20 kN at mid-span of span 1.
    auto owner = std::make_unique<Model>(testing::MakeBeam({6.0F, 6.0F}));
    Model& model = *owner;
    SetStiffnessInputs(model, 210000.0, 100.0e6);
    testing::TypeLine(model, LoadGroup::G, LoadKind::Uniform, {0, {"1", "10,0"}});
    testing::TypeLine(model, LoadGroup::G, LoadKind::Uniform, {1, {"2", "10.00"}});
    testing::TypeLine(model, LoadGroup::G, LoadKind::Point, {0, {"1", "20", "3"}});
    RecordingMessageBox messages;
    ASSERT_FALSE(ReadAllLoads(model, messages).Refused());
    ASSERT_TRUE(SolvePermanentGroup(model, messages));
    EXPECT_TRUE(messages.messages.empty());

    // Support moment at B: q L^2 / 8 + 3 P L / 32 = 45 + 11.25 = 56.25 kNm (hogging).
    // Reactions: uniform 3/8, 10/8, 3/8 q L = 22.5, 75, 22.5 kN; point load P/2 - MB/L = 8.125,
    // P/2 + 2 MB/L = 13.75 (with MB = 11.25), -MB/L = -1.875 kN.
    const AnalysisResults& r = model.analysisResults;
    EXPECT_NEAR(r.CaseSupportForce[1], 30.625, 1e-3);
    EXPECT_NEAR(r.CaseSupportForce[2], 88.75, 1e-3);
    EXPECT_NEAR(r.CaseSupportForce[3], 20.625, 1e-3);
    EXPECT_NEAR(r.CaseStationForces[1][2 * 2], -56.25, 1e-3); // station 2: right end of span 1

    // Under the load, x = 3 m: RA x - q x^2 / 2 = 30.625 x 3 - 10 x 9 / 2 = 46.875 kNm (sagging);
    // the shear jumps by P between the stations 2.999 m and 3.0 m: 30.625 - 10 x 3 = 0.625 kN
    // left of the load, 0.625 - 20 = -19.375 kN right of it.
    const int left = StationAt(model, 1, 2.999F);
    const int at = StationAt(model, 1, 3.0F);
    EXPECT_NEAR(r.CaseStationForces[1][static_cast<std::size_t>(2 * at)], 46.875, 1e-2);
    EXPECT_NEAR(r.CaseStationForces[1][static_cast<std::size_t>(2 * left - 1)], 0.625 + 10 * 0.001, 1e-2);
    EXPECT_NEAR(r.CaseStationForces[1][static_cast<std::size_t>(2 * at - 1)], -19.375, 1e-2);
}

} // namespace
} // namespace zarvel
