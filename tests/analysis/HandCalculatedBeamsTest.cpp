// Whole beams checked against hand calculations: fixed ends, free ends on both sides, partial
// loads, loads and moments on or next to supports. E I = 21000 kNm2 throughout (BeamFixture.h).

#include "BeamFixture.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

using testing::Beam;
using testing::TestEI;

TEST(HandCalculatedBeams, FixedFixedSpanWithUniformLoadOverTheLeftHalf)
{
    // L = 6, q = 10 on 0..3 (a trapezoid with q1 = q2). Clamped-beam closed forms:
    // MA = 11 qL2/192 = 20.625, MB = 5 qL2/192 = 9.375 (both hogging),
    // RA = 3qL/8 + (MA - MB)/L = 22.5 + 1.875 = 13 qL/32 = 24.375, RB = 3 qL/32 = 5.625.
    // Mid-span deflection = half that of the full-span load: qL4/(768 EI) = 0.80357 mm.
    Beam beam({6}, "I", "I");
    beam.Trapezoid(LoadGroup::G, 1, 10, 10, 0, 3);
    ASSERT_TRUE(beam.SolvePermanent());
    const int mid = beam.StationAt(1, 3);
    EXPECT_NEAR(beam.MomentAt(1, 1), -20.625, 1e-4);
    EXPECT_NEAR(beam.MomentAt(1, 2), -9.375, 1e-4);
    EXPECT_NEAR(beam.ReactionMoment(1), 20.625, 1e-4);
    EXPECT_NEAR(beam.ReactionMoment(2), -9.375, 1e-4);
    EXPECT_NEAR(beam.Reaction(1), 24.375, 1e-4);
    EXPECT_NEAR(beam.Reaction(2), 5.625, 1e-4);
    // At x = 3: RA x - q x2/2 - MA = 73.125 - 45 - 20.625 = 7.5; V = RA - q x = -5.625.
    EXPECT_NEAR(beam.MomentAt(1, mid), 7.5, 1e-4);
    EXPECT_NEAR(beam.Shear(1, mid), -5.625, 1e-4);
    const double sag = 10.0 * 1296 / (768 * TestEI) * 1000;
    EXPECT_NEAR(beam.Deflection(1, mid), -sag, 1e-3 * sag); // 20 strips: within 0.1 %
}

TEST(HandCalculatedBeams, FixedFixedSpanWithAPartialTrapezoid)
{
    // L = 8, q = 5 -> 15 kN/m on 1..5 m, q(x) = 2.5 (1 + x). Clamping moments
    // MA = (1/L2) int q x (L - x)2 dx = 40.5, MB = (1/L2) int q x2 (L - x) dx = 187/6 = 31.1667.
    // W = 40, int q x dx = 400/3: RA = 40 - 400/24 + (MA - MB)/L = 24.5, RB = 15.5.
    // At the station x = 3.2: M = RA x - int_1^3.2 q (3.2 - x) dx - MA = 78.4 - 16.5367 - 40.5
    // = 21.3633, V = RA - int_1^3.2 q dx = 24.5 - 17.05 = 7.45.
    Beam beam({8}, "I", "I");
    beam.Trapezoid(LoadGroup::G, 1, 5, 15, 1, 5);
    ASSERT_TRUE(beam.SolvePermanent());
    EXPECT_NEAR(beam.MomentAt(1, 1), -40.5, 1e-4);
    EXPECT_NEAR(beam.MomentAt(1, 2), -187.0 / 6, 1e-4);
    EXPECT_NEAR(beam.Reaction(1), 24.5, 1e-4);
    EXPECT_NEAR(beam.Reaction(2), 15.5, 1e-4);
    const int at = beam.StationAt(1, 3.2F);
    EXPECT_NEAR(beam.MomentAt(1, at), 21.3633, 2e-4);
    EXPECT_NEAR(beam.Shear(1, at), 7.45, 1e-4);
}

TEST(HandCalculatedBeams, TwoSpansFixedAtBothEndsOneSpanLoaded)
{
    // Spans 6 + 6, "I" - "R" - "I", q = 10 on span 1. Moment distribution (both members 4EI/L at
    // B, factors 1/2): FEM -30/+30, B unbalanced 30 -> -15 each side, carry-over -7.5.
    // Hogging moments: A 37.5, B 15; C sagging 7.5.
    // Reactions: RA = 30 + (37.5 - 15)/6 = 33.75; RB = 26.25 + 3.75 = 30; RC = -3.75.
    // Rotation at B: theta = +15 L/(4 EI) = 1.0714e-3 (anticlockwise).
    // Mid-span 1: clamped -qL4/(384 EI) plus the Hermite term theta (x3/L2 - x2/L) = -0.75 theta:
    // -1.60714e-3 - 0.80357e-3 = -2.41071 mm.
    Beam beam({6, 6}, "I", "I");
    beam.Uniform(LoadGroup::G, 1, 10);
    ASSERT_TRUE(beam.SolvePermanent());
    EXPECT_NEAR(beam.MomentAt(1, 1), -37.5, 1e-4);
    EXPECT_NEAR(beam.MomentAt(1, 2), -15.0, 1e-4);
    EXPECT_NEAR(beam.MomentAt(2, 1), -15.0, 1e-4);
    EXPECT_NEAR(beam.MomentAt(2, 2), 7.5, 1e-4);
    EXPECT_NEAR(beam.Shear(2, beam.StationAt(2, 3)), 3.75, 1e-4); // (7.5 + 15) / 6
    EXPECT_NEAR(beam.Reaction(1), 33.75, 1e-4);
    EXPECT_NEAR(beam.Reaction(2), 30.0, 1e-4);
    EXPECT_NEAR(beam.Reaction(3), -3.75, 1e-4);
    EXPECT_NEAR(beam.ReactionMoment(1), 37.5, 1e-4);
    EXPECT_EQ(beam.ReactionMoment(2), 0.0); // inner roller
    EXPECT_NEAR(beam.ReactionMoment(3), 7.5, 1e-4);
    EXPECT_NEAR(beam.m.analysisResults.NodeDisplacement[4], 15.0 * 6 / (4 * TestEI), 1e-9);
    EXPECT_NEAR(beam.Deflection(1, beam.StationAt(1, 3)), -2.41071, 1e-4);
    EXPECT_EQ(beam.Deflection(2, 2), 0.0);
}

TEST(HandCalculatedBeams, ThreeSpansWithOverhangsAtBothEnds)
{
    // Spans 2 + 6 + 2, both ends free, q = 10 everywhere. Support moments qa2/2 = 20 (hogging),
    // middle span qL2/8 - 20 = 25 sagging; reactions 20 + 30 = 50 each.
    // Slope at B: qL3/(24 EI) - M L/(2 EI) = (90 - 60)/EI downwards into the span, so the left tip
    // rises by 2 x 30/EI less the cantilever sag q a4/(8 EI) = 20/EI: +40/EI = +1.90476 mm.
    // Middle: -5 qL4/(384 EI) + M L2/(8 EI) = (-168.75 + 90)/EI = -3.75 mm.
    Beam beam({2, 6, 2}, "F", "F");
    for (int s = 1; s <= 3; ++s) {
        beam.Uniform(LoadGroup::G, s, 10);
    }
    ASSERT_TRUE(beam.SolvePermanent());
    ASSERT_EQ(beam.m.structureModel.ReactionSupportCount, 2);
    EXPECT_NEAR(beam.Reaction(1), 50.0, 1e-4);
    EXPECT_NEAR(beam.Reaction(2), 50.0, 1e-4);
    EXPECT_NEAR(beam.MomentAt(1, 2), -20.0, 1e-4);
    EXPECT_NEAR(beam.MomentAt(2, beam.StationAt(2, 3)), 25.0, 1e-4);
    EXPECT_NEAR(beam.MomentAt(1, 1), 0.0, 1e-4);
    EXPECT_NEAR(beam.Deflection(1, 1), 40.0 / TestEI * 1000, 1e-5);
    EXPECT_NEAR(beam.Deflection(3, 2), 40.0 / TestEI * 1000, 1e-5);
    EXPECT_NEAR(beam.Deflection(2, beam.StationAt(2, 3)), -78.75 / TestEI * 1000, 1e-5);
    EXPECT_EQ(beam.Deflection(1, 2), 0.0);
}

TEST(HandCalculatedBeams, RightOverhangMirrorsTheLeftOne)
{
    // Spans 6 + 2, "R" - "R" - "F", q = 10: RA = 30 - 20/6 = 26.6667, RB = 53.3333; the tip rises
    // by theta_B a - q a4/(8 EI) with theta_B = (qL3/24 - 20 L/3)/EI = 50/EI: (100 - 20)/EI = 3.8095 mm.
    Beam beam({6, 2}, "R", "F");
    beam.Uniform(LoadGroup::G, 1, 10);
    beam.Uniform(LoadGroup::G, 2, 10);
    ASSERT_TRUE(beam.SolvePermanent());
    EXPECT_NEAR(beam.Reaction(1), 26.6667, 1e-3);
    EXPECT_NEAR(beam.Reaction(2), 53.3333, 1e-3);
    EXPECT_NEAR(beam.MomentAt(2, 1), -20.0, 1e-4);
    EXPECT_NEAR(beam.Deflection(2, 2), 80.0 / TestEI * 1000, 1e-5);
    // 1 m out: theta_B u - q u2 (6 a2 - 4 a u + u2)/(24 EI) = (50 - 170/24)/EI = 2.04365 mm.
    EXPECT_NEAR(beam.Deflection(2, beam.StationAt(2, 1)), (50.0 - 170.0 / 24) / TestEI * 1000, 1e-5);
}

TEST(HandCalculatedBeams, PointLoadAtTheTipOfACantilever)
{
    // P = 10 at c = L = 3 ("I" - "F"): the load stands 1 mm inside the span for the forces.
    // Root: V = P, M = -P (L - 0.001) = -29.99, reaction moment +29.99; tip deflection
    // -P L3/(3 EI) = -4.2857 mm (the 1 mm shift changes it by 0.05 %).
    Beam beam({3}, "I", "F");
    beam.Point(LoadGroup::G, 1, 10, 3);
    ASSERT_TRUE(beam.SolvePermanent());
    EXPECT_NEAR(beam.Reaction(1), 10.0, 1e-4);
    EXPECT_NEAR(beam.ReactionMoment(1), 29.99, 1e-3);
    EXPECT_NEAR(beam.MomentAt(1, 1), -29.99, 1e-3);
    EXPECT_NEAR(beam.Shear(1, beam.StationAt(1, 1.5F)), 10.0, 1e-4);
    const double tip = 10.0 * 27 / (3 * TestEI) * 1000;
    EXPECT_NEAR(beam.Deflection(1, 2), -tip, 1e-3 * tip);
}

TEST(HandCalculatedBeams, CantileverFixedAtItsRightEnd)
{
    // "F" - "I", L = 3, q = 10: the only reaction support is node 2 (reaction 1): R = qL = 30,
    // moment -qL2/2 = -45 at the root, where the support turns the beam clockwise (-45); the free
    // left tip deflects -qL4/(8 EI) = -4.8214 mm.
    Beam beam({3}, "F", "I");
    beam.Uniform(LoadGroup::G, 1, 10);
    ASSERT_TRUE(beam.SolvePermanent());
    ASSERT_EQ(beam.m.analysisResults.RestrainedNode[1], 2);
    EXPECT_NEAR(beam.Reaction(1), 30.0, 1e-4);
    EXPECT_NEAR(beam.ReactionMoment(1), -45.0, 1e-4);
    EXPECT_NEAR(beam.MomentAt(1, 2), -45.0, 1e-4);
    EXPECT_NEAR(beam.MomentAt(1, 1), 0.0, 1e-4);
    EXPECT_NEAR(beam.Shear(1, 2), -30.0, 1e-4);
    EXPECT_NEAR(beam.Deflection(1, 1), -10.0 * 81 / (8 * TestEI) * 1000, 1e-5);
    EXPECT_EQ(beam.Deflection(1, 2), 0.0);
}

TEST(HandCalculatedBeams, MomentOverAnInnerSupportActsTheSameFromEitherSpan)
{
    // Two 6 m spans on rollers, a clockwise couple M = 12 on the inner support. Both sides are
    // equally stiff (3EI/L), so it splits in halves: M = -6 left of B, +6 right of B; V = -1 in
    // both spans; reactions -1, 0, +1; no reaction moment at the roller. Span 1: w'' = -x/EI,
    // w(3) = (18 - 4.5)/EI = +0.64286 mm; span 2 the opposite; rotation at B -12/EI.
    struct Placement {
        int span;
        float d;
    };
    for (const Placement p : {Placement{1, 6.0F}, Placement{2, 0.0F}, Placement{2, 0.0005F}, Placement{1, 5.9995F}}) {
        SCOPED_TRACE(::testing::Message() << "span " << p.span << " d " << p.d);
        Beam beam({6, 6}, "R", "R");
        beam.Moment(LoadGroup::G, p.span, 12, p.d);
        ASSERT_TRUE(beam.SolvePermanent());
        EXPECT_NEAR(beam.MomentAt(1, 2), -6.0, 1e-3);
        EXPECT_NEAR(beam.MomentAt(2, 1), 6.0, 1e-3);
        EXPECT_NEAR(beam.Shear(1, beam.StationAt(1, 3)), -1.0, 1e-3);
        EXPECT_NEAR(beam.Shear(2, beam.StationAt(2, 3)), -1.0, 1e-3);
        EXPECT_NEAR(beam.Reaction(1), -1.0, 1e-3);
        EXPECT_NEAR(beam.Reaction(2), 0.0, 1e-3);
        EXPECT_NEAR(beam.Reaction(3), 1.0, 1e-3);
        EXPECT_EQ(beam.ReactionMoment(2), 0.0);
        EXPECT_NEAR(beam.m.analysisResults.NodeDisplacement[4], -12.0 / TestEI, 1e-8);
        EXPECT_NEAR(beam.Deflection(1, beam.StationAt(1, 3)), 13.5 / TestEI * 1000, 1e-4);
        EXPECT_NEAR(beam.Deflection(2, beam.StationAt(2, 3)), -13.5 / TestEI * 1000, 1e-4);
    }
}

TEST(HandCalculatedBeams, PointLoadJustInsideASpanGoesAlmostEntirelyToTheSupport)
{
    // P = 10 at c = 0.0011 on a simply supported 5 m span: RA = P (L - c)/L = 9.9978,
    // RB = P c / L = 0.0022, span moment at the load RA c = 0.011.
    Beam beam({5}, "R", "R");
    beam.Point(LoadGroup::G, 1, 10, 0.0011F);
    ASSERT_TRUE(beam.SolvePermanent());
    EXPECT_NEAR(beam.Reaction(1), 10.0 * (5 - 0.0011) / 5, 1e-4);
    EXPECT_NEAR(beam.Reaction(2), 10.0 * 0.0011 / 5, 1e-4);
    EXPECT_NEAR(beam.MomentAt(1, beam.StationAt(1, 2.5F)), 10.0 * 0.0011 / 5 * 2.5, 1e-4);
}

} // namespace
} // namespace zarvel
