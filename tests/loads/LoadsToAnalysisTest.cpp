// Loads typed as texts reach the beam analysis only through the reading: the tables, the stations
// of the concentrated loads and the combination method it leaves give the envelopes of a hand
// calculation. Every user load factor is 1, so that a combination is the plain sum of the groups.

#include "LoadTestBeam.h"
#include "analysis/LoadCaseDrivers.h"
#include "analysis/StiffnessSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace zarvel {
namespace {

std::unique_ptr<Model> TwoSpanBeamWithUnitFactors(int16_t combinationMode)
{
    auto model = std::make_unique<Model>(testing::MakeBeam({6.0F, 6.0F}));
    DesignSettings& d = model->designSettings;
    d.AnnexCode = "Use";
    for (float* f : {&d.UserLoadFactorGSlsA, &d.UserLoadFactorGUlsA, &d.UserLoadFactorQ1SlsA, &d.UserLoadFactorQ1UlsA,
                     &d.UserLoadFactorQ2SlsA, &d.UserLoadFactorQ2UlsA}) {
        *f = 1.0F;
    }
    model->structureModel.LoadCombinationMode = combinationMode;
    SetStiffnessInputs(*model, 210000.0, 100.0e6);
    return model;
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

// Largest sagging (most negative) moment of the envelope over a span.
float LargestSagging(const Model& model, int span)
{
    const AnalysisResults& r = model.analysisResults;
    const auto& row = r.MomentMin[static_cast<std::size_t>(span)];
    return *std::min_element(row.begin() + 1, row.begin() + 1 + r.StationCount[static_cast<std::size_t>(span)]);
}

TEST(LoadsToAnalysis, TypedUniformAndPointLoadsOnTwoSpansGiveTheHandCalculation)
{
    // Two spans of 6 m on rollers. G: 10 kN/m on both spans (typed once with a decimal comma);
    // Q1: P = 20 kN at mid-span of span 1.
    const std::unique_ptr<Model> owner = TwoSpanBeamWithUnitFactors(1);
    Model& model = *owner;
    testing::TypeLine(model, LoadGroup::G, LoadKind::Uniform, {0, {"1", "10,0"}});
    testing::TypeLine(model, LoadGroup::G, LoadKind::Uniform, {1, {"2", "10.00"}});
    testing::TypeLine(model, LoadGroup::Q1, LoadKind::Point, {0, {"1", "20", "3"}});
    RecordingMessageBox messages;
    ASSERT_FALSE(ReadAllLoads(model, messages).Refused());
    ASSERT_TRUE(AnalyseBeam(model, messages));
    EXPECT_TRUE(messages.messages.empty());

    // Support moment at B: q L^2 / 8 + 3 P L / 32 = 45 + 11.25 = 56.25 kNm (hogging, positive).
    // Reactions: uniform 3/8, 10/8, 3/8 q L = 22.5, 75, 22.5 kN; point load P/2 - MB/L = 8.125,
    // P/2 + 2 MB/L = 13.75, -MB/L = -1.875 kN with MB = 11.25 kNm.
    const AnalysisResults& r = model.analysisResults;
    EXPECT_NEAR(r.MomentMax[1][2], 56.25, 1e-3);
    EXPECT_NEAR(r.MomentMax[2][1], 56.25, 1e-3);
    EXPECT_NEAR(r.SupportForceMax[1], 30.625, 1e-3);
    EXPECT_NEAR(r.SupportForceMax[2], 88.75, 1e-3);
    EXPECT_NEAR(r.SupportForceMax[3], 20.625, 1e-3);

    // Under the load, x = 3 m: RA x - q x^2 / 2 = 30.625 x 3 - 45 = 46.875 kNm sagging; the shear
    // jumps by P between the stations 2.999 m and 3.0 m that the reading added: 30.625 - 10 x 2.999
    // = 0.635 kN left of the load, 0.625 - 20 = -19.375 kN at it.
    const int left = StationAt(model, 1, 2.999F);
    const int at = StationAt(model, 1, 3.0F);
    EXPECT_NEAR(r.MomentMin[1][static_cast<std::size_t>(at)], -46.875, 1e-2);
    EXPECT_NEAR(r.CombinedShear[1][static_cast<std::size_t>(left)], 0.635, 1e-2);
    EXPECT_NEAR(r.CombinedShear[1][static_cast<std::size_t>(at)], -19.375, 1e-2);
}

TEST(LoadsToAnalysis, WithoutPermanentLoadsThePatternChoiceFallsBackToTheTotalLoad)
{
    // Q1 = 10 kN/m on both 6 m spans and no G, with pattern loading chosen. The reading forces the
    // total-load method: both spans loaded together give the support moment q L^2 / 8 = 45 kNm and
    // the span moment 22.5 x - 5 x^2, largest at the station 2.28 m: 25.308 kNm (pattern loading
    // would give 34.45 kNm with span 1 loaded alone).
    const std::unique_ptr<Model> owner = TwoSpanBeamWithUnitFactors(2);
    Model& model = *owner;
    testing::TypeLine(model, LoadGroup::Q1, LoadKind::Uniform, {0, {"1", "10"}});
    testing::TypeLine(model, LoadGroup::Q1, LoadKind::Uniform, {1, {"2", "10"}});
    RecordingMessageBox messages;
    ASSERT_FALSE(ReadAllLoads(model, messages).Refused());
    EXPECT_EQ(model.structureModel.LoadCombinationMode, 1);
    ASSERT_TRUE(AnalyseBeam(model, messages));
    EXPECT_EQ(model.analysisResults.LoadCaseCount, 1);
    EXPECT_NEAR(model.analysisResults.MomentMax[1][2], 45.0, 1e-3);
    EXPECT_NEAR(LargestSagging(model, 1), -25.308, 2e-3);
}

} // namespace
} // namespace zarvel
