// Tests of the lateral-torsional buckling of spans: which flange is checked by which method, the
// self weight as unloaded, results that cannot be computed and their clearing.
#include "buckling/LateralTorsionalBuckling.h"

#include "LtbFixtures.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

using testing::Beam;
using testing::DiagramFixture;
using testing::EndMoments;
using testing::LtbBeamFixture;
using testing::UniformLoadMoment;

// Two equal spans of 6 m under q = 20 kN/m: span 1 (x from the end support) carries
// M = -(3 q L x / 8 - q x^2 / 2); the inner support moment is +q L^2/8 = +90 kNm (hogging
// compresses the bottom flange), the sagging extreme -9 q L^2/128 = -50.625 kNm at 3 L / 8.
double TwoSpanMoment(double x) { return -(3.0 * 20 * 6 * x / 8 - 20 * x * x / 2); }

TEST(BucklingCheck, TwoSpanBeamChecksTheBottomFlangeInTheHoggingZone)
{
    LtbBeamFixture fx(true);
    fx.structure = Beam({6.0F, 6.0F}, {"R", "R", "R"});
    DiagramFixture span1(6.0F, TwoSpanMoment);
    DiagramFixture span2(6.0F, [](double x) { return TwoSpanMoment(6.0 - x); });
    fx.diagrams[1] = span1.diagram;
    fx.diagrams[2] = span2.diagram;
    fx.Run(1);
    fx.Run(2);
    // Span 1 starts downward and ends at +90 > 0.1 kNm: "1.5", rounded; first span of two with a
    // roller at its start: pinned-fixed set D at k = 1: C1 1.7032, C2 0.8948, C3 0.6162.
    EXPECT_EQ(fx.data.DiagramLabels[1].text, "1.5");
    EXPECT_FALSE(fx.data.BottomNeverCompressed[1]);
    EXPECT_NEAR(fx.data.LtbBottomC1[1][1], 1.7032F, 1e-5F);
    EXPECT_NEAR(fx.data.LtbBottomC2[1][1], 0.8948F, 1e-5F);
    EXPECT_NEAR(fx.data.LtbBottomMomentEd[1][1], 90.0F, 1e-3F);
    // Bottom flange: the top-flange load is 165 mm away from the compressed flange, z_g = -165:
    // C2 z_g = -147.64; Mcr = 1.7032 x 453730 x (sqrt(25263 + 50110 + 21798) + 147.64) = 355.0 kNm,
    // lambda 0.7297, chi 0.8075, f 0.88428, chi_mod 0.91315, Mb,Rd = 172.60 kNm.
    EXPECT_NEAR(fx.data.LtbBottomMbRd[1][1], 172.595F, 0.03F);
    EXPECT_NEAR(fx.data.LtbBottomUsage[1][1], 90.0F / 172.595F, 2e-4F);
    // Top flange of the same span: z_g = +165: Mcr = 126.80 kNm, lambda 1.2209, chi 0.5140,
    // f 0.92453, chi_mod 0.55594, Mb,Rd = 105.08 kNm; M_Ed at the station nearest 3 L/8, 0.38 L:
    // -(3 x 20 x 6 x 2.28 / 8 - 20 x 2.28^2 / 2) = -50.616 kNm.
    EXPECT_NEAR(fx.data.LtbTopMbRd[1][1], 105.078F, 0.03F);
    EXPECT_NEAR(fx.data.LtbTopMomentEd[1][1], -50.616F, 1e-3F);
    // Span 2 is the mirror image: the same resistance of the bottom flange.
    EXPECT_NEAR(fx.data.LtbBottomMbRd[2][1], 172.595F, 0.03F);
}

TEST(BucklingCheck, FlangesThatAreNeverCompressedOrHeldAreSkipped)
{
    LtbBeamFixture fx(true);
    DiagramFixture zero(5.7F, [](double) { return 0.0; });
    fx.Run(zero);
    EXPECT_TRUE(fx.data.TopNeverCompressed[1]);
    EXPECT_TRUE(fx.data.BottomNeverCompressed[1]);
    EXPECT_FLOAT_EQ(fx.data.LtbTopUsage[1][1], 0.0F);

    DiagramFixture sagging(5.7F, UniformLoadMoment(20, 5.7));
    LtbBeamFixture held(true);
    held.data.TopContinuouslyRestrained[1] = true;
    held.Run(sagging);
    EXPECT_FALSE(held.data.TopNeverCompressed[1]);
    EXPECT_FLOAT_EQ(held.data.LtbTopUsage[1][1], 0.0F);
    EXPECT_FLOAT_EQ(held.data.LtbTopMbRd[1][1], 0.0F);
}

TEST(BucklingCheck, SelfWeightAloneCountsAsUnloaded)
{
    // A span without load lines under its self weight (sagging, ends 0 up to round-off): the
    // end-moment check runs and takes the mid-span moment, not a round-off value at an end.
    LtbBeamFixture fx(false);
    DiagramFixture f(5.7F, UniformLoadMoment(0.5, 5.7));
    fx.Run(f);
    EXPECT_FALSE(fx.data.TopLtbChecked[1]);
    EXPECT_NEAR(fx.data.LtbTopMomentEd[1][1], -0.5F * 5.7F * 5.7F / 8.0F, 1e-4F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopC1[1][1], 1.0F); // interior maximum: the uniform-moment factor
    EXPECT_GT(fx.data.LtbTopUsage[1][1], 0.0F);
}

TEST(BucklingCheck, RestraintsUseTheSegmentCheckOnAnUnloadedSpan)
{
    LtbBeamFixture fx(false);
    fx.data.TopRestraintCount[1] = 1;
    DiagramFixture f(5.7F, EndMoments(-80, -80, 5.7));
    fx.Run(f);
    EXPECT_FLOAT_EQ(fx.data.LtbTopSegmentNo[1][1], 1.0F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopSegmentC1[1][1], 1.0F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopC1[1][1], 0.0F);
    // Half the span, Ls = 2.85 m, C1 = 1: Mcr = 384.56 kNm, lambda 0.7011, chi 0.8251, Mb,Rd = 155.95 kNm.
    EXPECT_NEAR(fx.data.LtbTopMbRd[1][1], 155.949F, 0.03F);
}

TEST(BucklingCheck, ACheckThatCannotBeComputedIsReportedPerFlange)
{
    LtbBeamFixture fx(true);
    fx.section.SectWDesign = 0;
    fx.data.LtbTopUsage[1][1] = 0.7F; // a stale value must not survive
    DiagramFixture f(5.7F, UniformLoadMoment(20, 5.7));
    fx.Run(f);
    EXPECT_TRUE(fx.data.LtbTopNotComputable[1][1]);
    EXPECT_FALSE(fx.data.LtbBottomNotComputable[1][1]);
    EXPECT_FLOAT_EQ(fx.data.LtbTopUsage[1][1], 0.0F);
    // A span outside 1..5 or a combination outside 0..50 changes nothing.
    fx.Run(6, 1);
    fx.Run(1, 51);
}

TEST(BucklingCheck, ClearingTheCombinationResultsResetsEveryFlange)
{
    LtbBeamFixture fx(true);
    DiagramFixture f(5.7F, UniformLoadMoment(20, 5.7));
    fx.Run(f);
    ASSERT_GT(fx.data.LtbTopUsage[1][1], 0.0F);
    ClearLtbCombinationResults(fx.data);
    EXPECT_FLOAT_EQ(fx.data.LtbTopUsage[1][1], 0.0F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopC1[1][1], 0.0F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopMbRd[1][1], 0.0F);
}

} // namespace
} // namespace zarvel
