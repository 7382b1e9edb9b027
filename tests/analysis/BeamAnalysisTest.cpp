// Tests of the static system, the clamped-span closed forms and whole beams (spans, cantilevers,
// fixed ends, moment loads, self weight) against closed-form beam results.
#include "BeamFixture.h"

#include <cmath>

namespace zarvel {
namespace {

using testing::Beam;
using testing::TestEI;

// ---- Static system ----------------------------------------------------------------------------

TEST(Supports, RestraintTablesOfTypicalBeams)
{
    struct Case {
        int spans;
        const char* start;
        const char* end;
        int restraints;
        int reactionSupports;
        int firstReactionNode;
    };
    const Case cases[] = {
        {1, "R", "R", 2, 2, 1}, {1, "I", "F", 2, 1, 1}, {1, "F", "R", 1, 1, 2},
        {2, "F", "F", 1, 1, 2}, {3, "F", "F", 2, 2, 2}, {5, "I", "I", 8, 6, 1},
    };
    for (const Case& c : cases) {
        Beam beam({4, 4, 4, 4, 4}, c.start, c.end);
        beam.m.structureModel.SpanCount = static_cast<int16_t>(c.spans);
        beam.m.structureModel.SupportCode[static_cast<std::size_t>(c.spans + 1)] = c.end;
        BuildRestraintTable(beam.m);
        const auto& r = beam.m.analysisResults;
        EXPECT_EQ(r.RestrainedDofCount, c.restraints) << c.spans << c.start << c.end;
        EXPECT_EQ(beam.m.structureModel.ReactionSupportCount, c.reactionSupports);
        EXPECT_EQ(r.RestrainedNode[1], c.firstReactionNode);
        EXPECT_EQ(HasEnoughRestraints(r), c.restraints >= 2);
    }
}

TEST(Supports, FiveFixedSpansListRestraintsInNodeOrderAndGiveTwelveBandEquations)
{
    Beam beam({4, 4, 4, 4, 4}, "I", "I");
    ASSERT_TRUE(BuildAndFactorStiffness(beam.m, beam.messages));
    const auto& r = beam.m.analysisResults;
    const int nodes[] = {1, 1, 2, 3, 4, 5, 6, 6};
    const int kinds[] = {1, 2, 1, 1, 1, 1, 1, 2};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(r.RestraintTable[1][static_cast<std::size_t>(k + 1)], nodes[k]);
        EXPECT_EQ(r.RestraintTable[2][static_cast<std::size_t>(k + 1)], kinds[k]);
    }
    EXPECT_EQ(r.EquationCount, 12);
    EXPECT_EQ(r.HalfBandwidth, 4);
    // Restrained equations 1, 2, 3, 5, 7, 9, 11, 12 are unit rows after the reduction.
    for (int g : {1, 2, 3, 5, 7, 9, 11, 12}) {
        EXPECT_EQ(r.BandMatrix[static_cast<std::size_t>((g - 1) * 4 + 1)], 1.0) << g;
    }
}

TEST(Supports, UnstableArrangementIsRefusedWithTheWarningInTheUsersLanguage)
{
    Beam beam({6}, "R", "R");
    EXPECT_FALSE(ApplyStartSupport(beam.m, beam.messages, 0)); // free start, roller end
    EXPECT_TRUE(beam.m.appState.BeamUnstable);
    ASSERT_EQ(beam.messages.messages.size(), 1U);
    EXPECT_EQ(beam.messages.messages[0].title, "Support conditions");
    EXPECT_EQ(beam.messages.messages[0].text, "Number of restraints are insufficient,the beam is unstable");
    EXPECT_EQ(beam.messages.messages[0].icon, MessageIcon::Exclamation);

    // The stiffness build re-tests the supports and never divides by a zero pivot.
    EXPECT_FALSE(BuildAndFactorStiffness(beam.m, beam.messages));
    EXPECT_EQ(beam.messages.messages.size(), 2U);

    beam.m.designSettings.LanguageCode = "Nor";
    EXPECT_FALSE(ApplyEndSupport(beam.m, beam.messages, 7)); // unknown index keeps "R"
    EXPECT_EQ(beam.m.structureModel.EndSupportCode, "R");
    EXPECT_EQ(beam.messages.messages.back().title, "Oppleggsbetingelser");
    EXPECT_EQ(beam.messages.messages.back().text, "Det er beskrevet for lite nullforskyvninger, bjelken er ustabil");

    EXPECT_TRUE(ApplyEndSupport(beam.m, beam.messages, 2)); // fixed end: a stable cantilever
    EXPECT_FALSE(beam.m.appState.BeamUnstable);
    EXPECT_EQ(beam.m.structureModel.SupportCode[2], "I");
}

TEST(Supports, NonPositiveSecondMomentIsRefused)
{
    Beam beam({6}, "R", "R");
    SetStiffnessInputs(beam.m, testing::TestEModulus, 0.0);
    EXPECT_FALSE(BuildAndFactorStiffness(beam.m, beam.messages));
    ASSERT_EQ(beam.messages.messages.size(), 1U);
    EXPECT_EQ(beam.messages.messages[0].title, "Stiffness analysis");
}

// ---- Clamped-span closed forms ----------------------------------------------------------------

TEST(ClampedSpan, FixedEndForcesOfPointUniformAndTrapezoidalLoads)
{
    // Point load P = 10 at c = 2 on L = 6: M1 = P c b2 / L2 = 8.88889, M2 = P c2 b / L2 = 4.44444,
    // V(0) = P b / L + (M1 - M2) / L = 7.40741, right of the load V = -2.59259.
    double c = 2.0;
    EXPECT_NEAR(CalcPointLoadEndForces(6, 0, 10, c).V, 7.40741, 1e-5);
    EXPECT_NEAR(CalcPointLoadEndForces(6, 0, 10, c).M, -8.88889, 1e-5);
    EXPECT_NEAR(CalcPointLoadEndForces(6, 2, 10, c).M, 5.92593, 1e-5);
    EXPECT_NEAR(CalcPointLoadEndForces(6, 2, 10, c).V, -2.59259, 1e-5);
    EXPECT_NEAR(CalcPointLoadEndForces(6, 6, 10, c).V, -2.59259, 1e-5);
    EXPECT_NEAR(CalcPointLoadEndForces(6, 6, 10, c).M, -4.44444, 1e-5);
    double onSupport = 0.0;
    EXPECT_NEAR(CalcPointLoadEndForces(6, 0, 10, onSupport).V, 10.0, 1e-2);
    EXPECT_DOUBLE_EQ(onSupport, 0.001);

    // Uniform q = 12 over L = 5: V(0) = qL/2 = 30, M(0) = M(L) = -qL2/12 = -25, mid-span qL2/24 = 12.5.
    for (auto [x, v, m] : {std::tuple{0.0, 30.0, -25.0}, {2.5, 0.0, 12.5}, {5.0, -30.0, -25.0}}) {
        const auto f = CalcDistributedLoadEndForces(5, x, 0, 5, 12, 12);
        EXPECT_NEAR(f.V, v, 1e-9);
        EXPECT_NEAR(f.M, m, 1e-9);
    }
    // Triangle 0 -> q over the full span: clamping moments qL2/30 (left) and qL2/20 (right).
    EXPECT_NEAR(CalcDistributedLoadEndForces(6, 0, 0, 6, 0, 10).M, -10 * 36 / 30.0, 1e-9);
    EXPECT_NEAR(CalcDistributedLoadEndForces(6, 6, 0, 6, 0, 10).M, -10 * 36 / 20.0, 1e-9);
}

TEST(ClampedSpan, DeflectionsTimesEI)
{
    // Point load P = 10 at c = 2, L = 6 (closed form of the clamped beam).
    EXPECT_NEAR(CalcPointLoadSpanDeflection(6, 1, 10, 2), 3.20988, 1e-5);
    EXPECT_NEAR(CalcPointLoadSpanDeflection(6, 3, 10, 2), 8.33333, 1e-5);
    EXPECT_NEAR(CalcPointLoadSpanDeflection(6, 3, 10, 3), 10 * 216 / 192.0, 1e-9); // P L3 / 192
    EXPECT_EQ(CalcPointLoadSpanDeflection(6, 3, 10, 0), 0.0);
    EXPECT_EQ(CalcPointLoadSpanDeflection(6, 3, 10, 6), 0.0);
    // Moment M = 10 at d = 2, L = 6.
    for (auto [x, v] : {std::pair{1.0, 0.37037}, {3.0, 5.0}, {4.5, 2.5}}) {
        double d = 2.0;
        EXPECT_NEAR(CalcMomentLoadSpanValues(6, x, 10, d), v, 1e-5) << x;
    }
    // Uniform q L4 / 384 at mid-span; the 20-strip trapezoid is exact there and within 0.13 % elsewhere.
    EXPECT_NEAR(CalcUniformLoadSpanValues(6, 3, 10), 10 * 1296 / 384.0, 1e-9);
    EXPECT_NEAR(CalcTrapezoidalLoadSpanValues(6, 3, 0, 6, 10, 10), 10 * 1296 / 384.0, 1e-3);
    for (double x : {0.6, 1.5, 2.2, 4.7}) {
        const double exact = CalcUniformLoadSpanValues(6, x, 10);
        EXPECT_NEAR(CalcTrapezoidalLoadSpanValues(6, x, 0, 6, 10, 10), exact, 0.0013 * exact) << x;
    }
}

// ---- Whole beams ------------------------------------------------------------------------------

TEST(Beams, SimplySupportedSpanUnderUniformLoad)
{
    Beam beam({6}, "R", "R");
    beam.Uniform(LoadGroup::G, 1, 10);
    ASSERT_TRUE(beam.SolvePermanent());
    const int mid = beam.StationAt(1, 3);
    EXPECT_NEAR(beam.Reaction(1), 30, 1e-4); // qL/2
    EXPECT_NEAR(beam.Reaction(2), 30, 1e-4);
    EXPECT_EQ(beam.ReactionMoment(1), 0.0);
    EXPECT_NEAR(beam.Shear(1, 1), 30, 1e-4);
    EXPECT_NEAR(beam.Shear(1, 2), -30, 1e-4);
    EXPECT_NEAR(beam.MomentAt(1, mid), 45, 1e-4);                                // qL2/8
    EXPECT_NEAR(beam.Deflection(1, mid), -5.0 * 10 * 1296 / (384 * TestEI) * 1000, 1e-5); // 5qL4/384EI
    EXPECT_EQ(beam.Deflection(1, 1), 0.0);
    EXPECT_EQ(beam.Deflection(1, 2), 0.0);
    const double rotation = 10 * 216 / (24 * TestEI); // qL3/24EI
    EXPECT_NEAR(beam.m.analysisResults.NodeDisplacement[2], -rotation, 1e-9);
    EXPECT_NEAR(beam.m.analysisResults.NodeDisplacement[4], rotation, 1e-9);
}

TEST(Beams, TwoEqualSpansUnderUniformLoadHaveSupportMomentQLSquaredOverEight)
{
    Beam beam({6, 6}, "R", "R");
    beam.Uniform(LoadGroup::G, 1, 10);
    beam.Uniform(LoadGroup::G, 2, 10);
    ASSERT_TRUE(beam.SolvePermanent());
    EXPECT_NEAR(beam.Reaction(1), 22.5, 1e-4); // 3/8 qL
    EXPECT_NEAR(beam.Reaction(2), 75.0, 1e-4); // 10/8 qL
    EXPECT_NEAR(beam.Reaction(3), 22.5, 1e-4);
    EXPECT_NEAR(beam.MomentAt(1, 2), -45, 1e-4); // qL2/8 hogging
    EXPECT_NEAR(beam.MomentAt(2, 1), -45, 1e-4);
    EXPECT_NEAR(beam.Shear(1, 1), 22.5, 1e-4);
    EXPECT_NEAR(beam.Shear(1, 2), -37.5, 1e-4);
    EXPECT_NEAR(beam.Deflection(1, beam.StationAt(1, 3)), -3.2143, 1e-4);
    EXPECT_NEAR(beam.Deflection(2, beam.StationAt(2, 3)), -3.2143, 1e-4);
    const auto& u = beam.m.analysisResults.NodeDisplacement;
    EXPECT_NEAR(u[2], -0.00214286, 1e-8);
    EXPECT_NEAR(u[4], 0.0, 1e-12);
    EXPECT_NEAR(u[6], 0.00214286, 1e-8);
}

TEST(Beams, OverhangDeflectsUpwardsAtItsFreeEnd)
{
    Beam beam({2, 6}, "F", "R");
    beam.Uniform(LoadGroup::G, 1, 10);
    beam.Uniform(LoadGroup::G, 2, 10);
    ASSERT_TRUE(beam.SolvePermanent());
    EXPECT_EQ(beam.m.analysisResults.RestrainedNode[1], 2);
    EXPECT_NEAR(beam.Reaction(1), 53.3333, 1e-3);
    EXPECT_NEAR(beam.Reaction(2), 26.6667, 1e-3);
    EXPECT_NEAR(beam.MomentAt(1, 2), -20, 1e-4); // qa2/2 over node 2
    EXPECT_NEAR(beam.Deflection(1, 1), 3.8095, 1e-4);
}

TEST(Beams, FixedFixedSpanWithCentralPointLoad)
{
    Beam beam({4}, "I", "I");
    beam.Point(LoadGroup::G, 1, 20, 2);
    ASSERT_TRUE(beam.SolvePermanent());
    const int mid = beam.StationAt(1, 2);
    EXPECT_NEAR(beam.MomentAt(1, 1), -10, 1e-4); // -PL/8
    EXPECT_NEAR(beam.MomentAt(1, 2), -10, 1e-4);
    EXPECT_NEAR(beam.MomentAt(1, mid), 10, 1e-4); // +PL/8
    EXPECT_NEAR(beam.Reaction(1), 10, 1e-4);
    EXPECT_NEAR(beam.ReactionMoment(1), 10, 1e-4);  // anticlockwise on the beam at the left end
    EXPECT_NEAR(beam.ReactionMoment(2), -10, 1e-4);
    EXPECT_NEAR(beam.Deflection(1, mid), -20 * 64 / (192 * TestEI) * 1000, 1e-5); // PL3/192EI
    EXPECT_NEAR(beam.Shear(1, mid), -10, 1e-4); // the station at the load takes the right-hand shear
}

TEST(Beams, ProppedCantileverAndCantilever)
{
    Beam propped({6}, "I", "R");
    propped.Uniform(LoadGroup::G, 1, 10);
    ASSERT_TRUE(propped.SolvePermanent());
    EXPECT_NEAR(propped.Reaction(1), 37.5, 1e-4); // 5qL/8
    EXPECT_NEAR(propped.Reaction(2), 22.5, 1e-4); // 3qL/8
    EXPECT_NEAR(propped.MomentAt(1, 1), -45, 1e-4); // -qL2/8
    EXPECT_NEAR(propped.ReactionMoment(1), 45, 1e-4);

    Beam cantilever({3}, "I", "F");
    cantilever.Uniform(LoadGroup::G, 1, 10);
    ASSERT_TRUE(cantilever.SolvePermanent());
    EXPECT_EQ(cantilever.m.structureModel.ReactionSupportCount, 1);
    EXPECT_NEAR(cantilever.Reaction(1), 30, 1e-4);        // qL
    EXPECT_NEAR(cantilever.ReactionMoment(1), 45, 1e-4);  // +qL2/2
    EXPECT_NEAR(cantilever.MomentAt(1, 1), -45, 1e-4);
    EXPECT_NEAR(cantilever.Deflection(1, 2), -10 * 81 / (8 * TestEI) * 1000, 1e-5); // -qL4/8EI
}

TEST(Beams, MomentLoadAtARollerGivesReactionForcesButNoReactionMoment)
{
    // M = 12 at x = 0 of a simply supported 6 m span: the moment falls linearly from +M to 0 and the
    // reactions are -M/L and +M/L. A roller cannot resist a moment, so no reaction moment is reported.
    Beam beam({6}, "R", "R");
    beam.Moment(LoadGroup::G, 1, 12, 0);
    ASSERT_TRUE(beam.SolvePermanent());
    EXPECT_NEAR(beam.MomentAt(1, 1), 12, 1e-4);
    EXPECT_NEAR(beam.MomentAt(1, beam.StationAt(1, 3)), 6, 1e-3);
    EXPECT_NEAR(beam.MomentAt(1, 2), 0, 1e-4);
    EXPECT_NEAR(beam.Reaction(1), -2, 1e-4);
    EXPECT_NEAR(beam.Reaction(2), 2, 1e-4);
    EXPECT_EQ(beam.ReactionMoment(1), 0.0);
    EXPECT_EQ(beam.ReactionMoment(2), 0.0);

    // Over an inner roller as well.
    Beam two({4, 5}, "R", "R");
    two.Moment(LoadGroup::G, 1, 8, 4);
    ASSERT_TRUE(two.SolvePermanent());
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(two.ReactionMoment(r), 0.0) << r;
    }
    EXPECT_NEAR(two.Reaction(1) + two.Reaction(2) + two.Reaction(3), 0, 1e-4);
}

TEST(Beams, MomentAtTheFreeEndOfACantilever)
{
    // M = 6 kNm (clockwise) at the tip of a 3 m cantilever: constant hogging moment -M, reaction
    // moment +M, tip deflection -M L2 / (2 E I).
    Beam beam({3}, "I", "F");
    beam.Moment(LoadGroup::G, 1, 6, 3);
    ASSERT_TRUE(beam.SolvePermanent());
    EXPECT_NEAR(beam.MomentAt(1, 1), -6, 1e-4);
    EXPECT_NEAR(beam.MomentAt(1, beam.StationAt(1, 1.5F)), -6, 1e-4);
    EXPECT_NEAR(beam.Reaction(1), 0, 1e-4);
    EXPECT_NEAR(beam.ReactionMoment(1), 6, 1e-4);
    EXPECT_NEAR(beam.Deflection(1, 2), -6 * 9 / (2 * TestEI) * 1000, 1e-5);
}

TEST(Beams, PartialTrapezoidPointAndMomentLoadsAreInEquilibrium)
{
    // Propped cantilever L = 8: trapezoid 5 -> 15 kN/m on 1..5 m, P = 20 kN at 6 m, M = 12 kNm
    // (clockwise) at 3 m. Sum of forces and of moments about the fixed end (anticlockwise
    // positive) must vanish: R1 + R2 = 40 + 20; R2 L + Mr1 - int q x dx - P c - M = 0.
    Beam beam({8}, "I", "R");
    beam.Trapezoid(LoadGroup::G, 1, 5, 15, 1, 5);
    beam.Point(LoadGroup::G, 1, 20, 6);
    beam.Moment(LoadGroup::G, 1, 12, 3);
    ASSERT_TRUE(beam.SolvePermanent());
    const double total = (5 + 15) / 2.0 * 4 + 20;
    // q(x) = 2.5 + 2.5 x on 1..5: int q x dx = 2.5 (25 - 1)/2 + 2.5 (125 - 1)/3
    const double loadMoment = 2.5 * 24 / 2 + 2.5 * 124 / 3 + 20 * 6 + 12;
    EXPECT_NEAR(beam.Reaction(1) + beam.Reaction(2), total, 1e-6 * total);
    EXPECT_NEAR(beam.Reaction(2) * 8 + beam.ReactionMoment(1), loadMoment, 1e-6 * loadMoment);
    EXPECT_NEAR(beam.MomentAt(1, 1), -beam.ReactionMoment(1), 1e-4);
    EXPECT_NEAR(beam.MomentAt(1, 2), 0, 1e-4);
    // The moment diagram steps up by M at the moment load.
    const int before = beam.StationAt(1, 2.999F);
    const int at = beam.StationAt(1, 3);
    EXPECT_NEAR(beam.MomentAt(1, at) - beam.MomentAt(1, before), 12, 0.05);
}

TEST(Beams, SelfWeightCountsOnceOnEverySpan)
{
    // Self weight 2 kN/m with a 10 kN/m line on span 1 only is the same beam as lines of 12 and 2.
    Beam withSelfWeight({5, 7}, "R", "R");
    withSelfWeight.m.structureModel.IncludeSelfWeight = true;
    withSelfWeight.m.analysisResults.SpanSelfWeight = {0, 2, 2, 2, 2, 2};
    withSelfWeight.m.loadTables.NoPermanentLoads = true;
    withSelfWeight.Uniform(LoadGroup::G, 1, 10);
    ASSERT_TRUE(withSelfWeight.SolvePermanent());
    EXPECT_FALSE(withSelfWeight.m.loadTables.NoPermanentLoads);

    Beam lines({5, 7}, "R", "R");
    lines.Uniform(LoadGroup::G, 1, 12);
    lines.Uniform(LoadGroup::G, 2, 2);
    ASSERT_TRUE(lines.SolvePermanent());
    for (int r = 1; r <= 3; ++r) {
        EXPECT_NEAR(withSelfWeight.Reaction(r), lines.Reaction(r), 1e-4) << r;
    }
    for (int span = 1; span <= 2; ++span) {
        for (int j = 1; j <= 51; ++j) {
            EXPECT_NEAR(withSelfWeight.MomentAt(span, j), lines.MomentAt(span, j), 1e-4);
            EXPECT_NEAR(withSelfWeight.Deflection(span, j), lines.Deflection(span, j), 1e-6);
        }
    }
}

TEST(Beams, VariableLoadBuildersTakeOnlyTheLoadsOfTheirSpan)
{
    Beam beam({4, 4}, "R", "R");
    beam.Uniform(LoadGroup::Q1, 2, 10);
    beam.Point(LoadGroup::Q1, 2, 5, 1);
    beam.BuildStations();
    ASSERT_TRUE(BuildAndFactorStiffness(beam.m, beam.messages));
    ClearLoadCaseResults(beam.m.analysisResults);
    PrepareLoadEffects(beam.m);
    BuildVariableLoad1Vector(beam.m, 1);
    CalcVariableLoad1SpanResults(beam.m, 1);
    const auto& r = beam.m.analysisResults;
    for (int c = 1; c <= 2 * r.StationCount[2]; ++c) {
        ASSERT_EQ(r.FixedEndStationForces[2][static_cast<std::size_t>(c)], 0.0F);
    }
    BuildVariableLoad1Vector(beam.m, 2);
    EXPECT_NEAR(r.FixedEndStationForces[2][1], 10 * 4 / 2.0 + 5 * 3 * 3 * (4 + 2 * 1) / 64.0, 1e-4); // qL/2 + Pb2(L+2a)/L3
}

} // namespace
} // namespace zarvel
