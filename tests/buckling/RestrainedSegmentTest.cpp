// Tests of the segments between lateral restraints: their stations and the check of each segment.
#include "buckling/LateralTorsionalBuckling.h"
#include "buckling/RestrainedSegmentCheck.h"

#include "LtbFixtures.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

using testing::Beam;
using testing::DiagramFixture;
using testing::EndMoments;
using testing::UniformLoadMoment;

// Station number of the regular interior point j L/50.
constexpr int Regular(int j) { return j + 2; }

TEST(RestrainedSegmentStations, BoundaryOnAStation)
{
    // L = 6 m, one restraint at 3.0 m = the regular point 25 (station 27).
    DiagramFixture f(6.0F, EndMoments(-10, -10, 6.0));
    const auto first = FindSegmentStations(f.diagram, 1, 1, TopFlange);
    EXPECT_TRUE(first.withSpanStart);
    EXPECT_EQ(first.startStation, 1);
    EXPECT_EQ(first.last, Regular(25));
    EXPECT_EQ(first.endStation, Regular(25));
    const auto lastTop = FindSegmentStations(f.diagram, 1, 2, TopFlange);
    EXPECT_EQ(lastTop.startStation, Regular(26));
    EXPECT_TRUE(lastTop.withSpanEnd);
    EXPECT_EQ(lastTop.endStation, 2);
    EXPECT_EQ(FindSegmentStations(f.diagram, 1, 2, BottomFlange).startStation, Regular(24));

    // L = 10 m, four restraints every 2.0 m (regular points 10, 20, 30, 40): a middle segment
    // starts at the station before its boundary and ends on the next one.
    DiagramFixture g(10.0F, EndMoments(-10, -10, 10.0));
    const auto middle = FindSegmentStations(g.diagram, 4, 2, TopFlange);
    EXPECT_EQ(middle.startStation, Regular(9));
    EXPECT_EQ(middle.endStation, Regular(20));
    EXPECT_EQ(middle.first, Regular(9));
    EXPECT_EQ(middle.last, Regular(20));
}

TEST(RestrainedSegmentStations, BoundaryBetweenStations)
{
    // L = 6 m, two restraints at 2.0 and 4.0 m; regular points every 0.12 m (1.92, 2.04, ... 3.96, 4.08).
    DiagramFixture f(6.0F, EndMoments(-10, -10, 6.0));
    EXPECT_EQ(FindSegmentStations(f.diagram, 2, 1, TopFlange).endStation, Regular(16));
    const auto middle = FindSegmentStations(f.diagram, 2, 2, TopFlange);
    EXPECT_EQ(middle.startStation, Regular(16));
    EXPECT_EQ(middle.endStation, Regular(34));
    EXPECT_EQ(FindSegmentStations(f.diagram, 2, 3, TopFlange).startStation, Regular(34));
    EXPECT_EQ(FindSegmentStations(f.diagram, 2, 3, BottomFlange).startStation, Regular(33));
}

struct RestrainedFixture : testing::LtbBeamFixture {
    RestrainedFixture() : LtbBeamFixture(true) {}
};

TEST(RestrainedSegmentCheck, OneRestraintAtMidSpanHalvesTheLengthAndRaisesMbRd)
{
    // IPE 330, 10 m, q = 10 kN/m at the shear centre (load level 2): M = -125 kNm at mid-span.
    // Unrestrained: C1 1.12, C2 0.45, L 10 m: Mcr = 74.19 kNm, lambda 1.5961, chi 0.3547, f = 1,
    // Mb,Rd = 67.05 kNm.
    // One top-flange restraint at 5 m: segment 1 runs from M = 0 to -125, psi = 0, C1 = 1.77, Ls = 5 m:
    // Mcr = 1.77 x 2010993 x sqrt(25263 + 11306) = 283.42 kNm, lambda 0.8166, chi 0.7533,
    // f = 1 - 0.5 (1 - 0.7516)(1 - 2 x 0.000276) = 0.87589, chi_mod 0.8600, Mb,Rd = 162.55 kNm.
    DiagramFixture f(10.0F, UniformLoadMoment(10, 10.0));
    RestrainedFixture free;
    free.data.LoadLevel = 2;
    free.Run(f);
    EXPECT_NEAR(free.data.LtbTopMbRd[1][1], 67.048F, 0.02F);

    RestrainedFixture held;
    held.data.LoadLevel = 2;
    held.data.TopRestraintCount[1] = 1;
    held.Run(f);
    EXPECT_FLOAT_EQ(held.data.LtbTopSegmentNo[1][1], 1.0F);
    EXPECT_NEAR(held.data.LtbTopSegmentC1[1][1], 1.77F, 1e-5F);
    EXPECT_FLOAT_EQ(held.data.LtbTopSegmentC2[1][1], 0.0F);
    EXPECT_NEAR(held.data.LtbTopMbRd[1][1], 162.548F, 0.03F);
    EXPECT_NEAR(held.data.LtbTopMomentEd[1][1], 125.0F, 1e-3F);
    EXPECT_NEAR(held.data.LtbTopUsage[1][1], 125.0F / 162.548F, 2e-4F);
    EXPECT_FLOAT_EQ(held.data.LtbTopSegmentStartMoment[1][1], 0.0F);
    EXPECT_NEAR(held.data.LtbTopSegmentEndMoment[1][1], -125.0F, 1e-3F);
    // The second segment starts beyond the restraint (5.2 m, M = -124.8): its usage is smaller.
    EXPECT_LT(held.data.TopSegments.Usage[1][2][1], held.data.TopSegments.Usage[1][1][1]);
    EXPECT_GT(held.data.TopSegments.Usage[1][2][1], 0.0F);
    EXPECT_EQ(held.data.DiagramLabels[1].text, "1.4");
}

TEST(RestrainedSegmentCheck, FirstOfEqualSegmentsGoverns)
{
    // Uniform moment -50 kNm, two restraints: three equal segments, psi = 1, equal usage.
    RestrainedFixture fx;
    fx.loaded[1] = false;
    fx.data.TopRestraintCount[1] = 2;
    DiagramFixture f(6.0F, EndMoments(-50, -50, 6.0));
    fx.Run(f);
    EXPECT_FLOAT_EQ(fx.data.TopSegments.Usage[1][1][1], fx.data.TopSegments.Usage[1][3][1]);
    EXPECT_FLOAT_EQ(fx.data.LtbTopSegmentNo[1][1], 1.0F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopSegmentC1[1][1], 1.0F);
}

TEST(RestrainedSegmentCheck, SegmentThatIsNotCompressedIsNotChecked)
{
    // Fixed-end moments of a uniform load (q = 10, L = 6): +30 kNm hogging at the ends, -15 at
    // mid-span; restraints of the bottom flange at 2 m and 4 m. The middle segment is sagging only.
    RestrainedFixture fx;
    fx.structure = Beam({6.0F}, {"I", "I"});
    fx.data.BottomRestraintCount[1] = 2;
    fx.data.TopContinuouslyRestrained[1] = true;
    DiagramFixture f(6.0F, [](double x) { return -10 * (6 * 6 * x - 6 * x * x - 36) / 12; });
    fx.Run(f);
    EXPECT_FLOAT_EQ(fx.data.BottomSegments.Usage[1][2][1], 0.0F);
    EXPECT_FLOAT_EQ(fx.data.BottomSegments.MbRd[1][2][1], 0.0F);
    EXPECT_GT(fx.data.BottomSegments.Usage[1][1][1], 0.0F);
    EXPECT_GT(fx.data.BottomSegments.Usage[1][3][1], 0.0F);
    EXPECT_NE(fx.data.LtbBottomSegmentNo[1][1], 2.0F);
    EXPECT_NEAR(fx.data.LtbBottomMomentEd[1][1], 30.0F, 1e-3F);
    // The continuously restrained top flange is not checked.
    EXPECT_FLOAT_EQ(fx.data.LtbTopUsage[1][1], 0.0F);
}

TEST(RestrainedSegmentCheck, InteriorMaximumOfASegmentTakesTheUniformMomentFactors)
{
    // End span of a continuous beam, q = 20 kN/m over 5.7 m, propped at the far end:
    // M = -(3 q L x / 8 - q x^2 / 2) = -(42.75 x - 10 x^2); top-flange restraint at 2.85 m.
    // Segment 1 (0 .. 2.85 m) runs from 0 through its extreme -45.681 kNm (station x = 2.166 m)
    // to -40.6125 kNm: the extreme lies inside, so the ratio of the segment's end moments
    // (0 / -40.6) says nothing about this diagram and the uniform moment is taken:
    // psi = 1, C1 = 1.00, Ls = 2.85 m: Mcr = 384.56 kNm, lambda 0.7011, chi 0.8251,
    // Mb,Rd = 155.95 kNm, usage 45.681 / 155.949 = 0.2929 (C1 = 1.77 of psi = 0 would give
    // Mb,Rd = 189.0 kNm, the full M_Rd).
    // Segment 2 starts at 2.964 m (-38.858, its extreme) and ends hogging at +81.225 kNm:
    // psi = -0.4784, C1 = 2.06 + 0.2284 / 0.25 x 0.29 = 2.325.
    RestrainedFixture fx;
    fx.data.LoadLevel = 2;
    fx.data.TopRestraintCount[1] = 1;
    DiagramFixture f(5.7F, [](double x) { return -(42.75 * x - 10 * x * x); });
    fx.Run(f);
    EXPECT_FLOAT_EQ(fx.data.TopSegments.Ratio[1][1][1], 1.0F);
    EXPECT_FLOAT_EQ(fx.data.TopSegments.C1[1][1][1], 1.0F);
    EXPECT_NEAR(fx.data.TopSegments.MbRd[1][1][1], 155.949F, 0.03F);
    EXPECT_NEAR(fx.data.TopSegments.Ratio[1][2][1], -38.858F / 81.225F, 1e-4F);
    EXPECT_NEAR(fx.data.TopSegments.C1[1][2][1], 2.325F, 1e-3F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopSegmentNo[1][1], 1.0F);
    EXPECT_NEAR(fx.data.LtbTopMomentEd[1][1], 45.681F, 1e-3F);
    EXPECT_NEAR(fx.data.LtbTopUsage[1][1], 45.681F / 155.949F, 2e-4F);
}

TEST(RestrainedSegmentCheck, SixRestraintsGiveSevenSegments)
{
    RestrainedFixture fx;
    fx.data.TopRestraintCount[1] = 6;
    DiagramFixture f(7.0F, EndMoments(-50, -50, 7.0));
    fx.Run(f);
    for (int s = 1; s <= 7; ++s) {
        EXPECT_GT(fx.data.TopSegments.Usage[1][s][1], 0.0F) << s;
    }
    EXPECT_FLOAT_EQ(fx.data.LtbTopSegmentNo[1][1], 1.0F);
}

} // namespace
} // namespace zarvel
