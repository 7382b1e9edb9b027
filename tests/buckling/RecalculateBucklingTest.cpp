// Tests of the buckling usages of a full recalculation of the new project against hand calculations,
// also under pattern loading.
#include "app/Recalculate.h"
#include "app/Startup.h"
#include "model/Model.h"
#include "platform/testing/RecordingMessageBox.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace zarvel {
namespace {

// The new project as the program starts (two spans of 5 m, HEA 200 in S355, G 2 + Q1 4 kN/m) with
// the buckling check switched on.
class RecalculateBucklingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = std::make_unique<Model>();
        StartupModel(*model, {ZARVEL_BIN_DIR, "/nonexistent/zarvel/defaults.dat"}, messages);
        ASSERT_TRUE(messages.messages.empty()) << messages.messages.front().text;
        model->bucklingData.SkipLateralTorsionalBuckling = false;
    }

    RecalculateOutcome Run()
    {
        RecalculateContext context{messages, nullptr, nullptr, nullptr};
        return Recalculate(*model, context);
    }

    // The per-span maximum and its combination are those of the per-combination usages.
    void ExpectMaximaOfTheCombinations() const
    {
        const CheckResults& r = model->checkResults;
        const BucklingData& b = model->bucklingData;
        const int combinations = model->analysisResults.LoadCaseCount;
        for (int s = 1; s <= model->structureModel.SpanCount; ++s) {
            float top = 0;
            float bottom = 0;
            for (int c = 1; c <= combinations; ++c) {
                top = std::max(top, b.LtbTopUsage[s][c]);
                bottom = std::max(bottom, b.LtbBottomUsage[s][c]);
            }
            EXPECT_FLOAT_EQ(r.SpanMaxLtbTopUsage[s], top) << s;
            EXPECT_FLOAT_EQ(r.SpanMaxLtbBottomUsage[s], bottom) << s;
            const int topComb = r.SpanMaxLtbTopComb[s];
            const int bottomComb = r.SpanMaxLtbBottomComb[s];
            ASSERT_TRUE(topComb >= 1 && topComb <= combinations) << s;
            ASSERT_TRUE(bottomComb >= 1 && bottomComb <= combinations) << s;
            EXPECT_FLOAT_EQ(b.LtbTopUsage[s][topComb], top) << s;
            EXPECT_FLOAT_EQ(b.LtbBottomUsage[s][bottomComb], bottom) << s;
            EXPECT_TRUE(r.SpanLtbTopComputable[s]);
            EXPECT_TRUE(r.SpanLtbBottomComputable[s]);
        }
    }

    std::unique_ptr<Model> model;
    RecordingMessageBox messages;
};

TEST_F(RecalculateBucklingTest, NewProjectBucklingUsagesByHand)
{
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    ASSERT_EQ(model->analysisResults.LoadCaseCount, 1);
    ExpectMaximaOfTheCombinations();
    // q = 6.9 kN/m on both spans: 21.5625 kNm hogging over the inner support, 12.1268 kNm sagging
    // at the station x = 1.9 m (end span as a propped cantilever). Diagram "1.5" of an end span from
    // a pinned support: pinned-fixed, set D, k = 1: C1 1.7032, C2 0.8948. HEA 200, S355,
    // gamma_M1 = 1.0: M_Rd = Wpl fy = 429.5e3 x 355 = 152.47 kNm; h/b = 0.95, alpha_LT = 0.34;
    // load on the top flange, z_g = +-95 mm, L = 5 m. With the section values the program derives
    // from the dimensions (Iz 1335.5 cm4, It 21.05 cm4, Iw 108.18e3 cm6; published 1336, 20.43,
    // 106e3, which give 124.58 kNm below):
    // bottom flange, z_g = -95 mm: Mcr = 490.6 kNm, lambda 0.5575, chi_mod = 1, Mb,Rd = 152.47 kNm,
    // usage 21.5625 / 152.47 = 0.14142;
    // top flange, z_g = +95 mm: Mcr = 170.01 kNm, lambda 0.9470, chi 0.7319, f 0.88817,
    // chi_mod 0.82405, Mb,Rd = 125.64 kNm, usage 12.1268 / 125.64 = 0.09652.
    const CheckResults& r = model->checkResults;
    const BucklingData& b = model->bucklingData;
    for (int s = 1; s <= 2; ++s) {
        EXPECT_NEAR(b.LtbBottomC1[s][1], 1.7032F, 1e-4F) << s;
        EXPECT_NEAR(b.LtbBottomMomentEd[s][1], 21.5625F, 2e-3F) << s;
        EXPECT_NEAR(b.LtbTopMomentEd[s][1], -12.1268F, 2e-3F) << s;
        EXPECT_NEAR(r.SpanMaxLtbBottomUsage[s], 21.5625F / 152.47F, 2e-4F) << s;
        EXPECT_NEAR(b.LtbTopMbRd[s][1], 125.64F, 0.02F) << s;
        EXPECT_FLOAT_EQ(b.LtbBottomMbRd[s][1], model->currentSection.SectMRdLtb) << s;
        EXPECT_NEAR(r.SpanMaxLtbTopUsage[s], 12.1268F / 125.64F, 2e-4F) << s;
    }
}

TEST_F(RecalculateBucklingTest, PatternLoadingMaximaFollowTheCombinations)
{
    model->structureModel.LoadCombinationMode = 2;
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    ASSERT_GT(model->analysisResults.LoadCaseCount, 1);
    ExpectMaximaOfTheCombinations();
    // g = 2.7 kN/m on both spans, q = 4.2 kN/m by pattern. Span 1's top flange governs with Q on
    // span 1 only: M_B = g L^2/8 + q L^2/16 = 15.0 kNm, R_A = 6.9 x 2.5 - 3.0 = 14.25 kN, sagging
    // at the station x = 2.1 m: 14.25 x 2.1 - 6.9 x 2.1^2 / 2 = 14.7105 kNm (more than the 12.1268
    // of the full load). Its bottom flange governs with Q on both spans: 21.5625 kNm.
    const CheckResults& r = model->checkResults;
    const BucklingData& b = model->bucklingData;
    EXPECT_NEAR(b.LtbTopMomentEd[1][r.SpanMaxLtbTopComb[1]], -14.7105F, 2e-3F);
    EXPECT_NEAR(b.LtbBottomMomentEd[1][r.SpanMaxLtbBottomComb[1]], 21.5625F, 2e-3F);

    // Switched off again: the buckling results of this run are not rewritten.
    const float before = r.SpanMaxLtbTopUsage[1];
    model->bucklingData.SkipLateralTorsionalBuckling = true;
    ASSERT_EQ(Run(), RecalculateOutcome::Completed);
    EXPECT_FLOAT_EQ(model->checkResults.SpanMaxLtbTopUsage[1], before);
}

} // namespace
} // namespace zarvel
