// Tests of the classification of moment diagrams (rounded, peaked, jumps, cantilevers) and of the
// C1, C2, C3 factors by end conditions and k.
#include "buckling/MomentDiagram.h"

#include "LtbFixtures.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace zarvel {
namespace {

using testing::Beam;
using testing::DiagramFixture;
using testing::PointLoadMoment;
using testing::UniformLoadMoment;

constexpr float L = 6.0F;

MomentDiagramClassification Classify(const DiagramFixture& f, float k = 1.0F,
                                     const StructureModel& s = Beam({L}, {"R", "R"}),
                                     bool cantilever = false, const std::string& language = "Eng",
                                     int span = 1)
{
    return ClassifyMomentDiagramAndCFactors(f.diagram, span, k, s, cantilever, language);
}

void ExpectFactors(const LtbCFactors& c, float C1, float C2, float C3)
{
    EXPECT_NEAR(c.C1, C1, 1e-5F);
    EXPECT_NEAR(c.C2, C2, 1e-5F);
    EXPECT_NEAR(c.C3, C3, 1e-5F);
}

TEST(MomentDiagramClassification, UniformLoadOnASimpleSpanIsARoundedValidDiagram)
{
    // Ma = Mb = 0, M(L/2) = -q L^2 / 8 = -45 kNm: starts downward, t = 4.5, block II gives "1.4";
    // M at the quarter-point station 0.26 L is -0.0962 q L^2, below lim1 = -0.077 q L^2: rounded.
    DiagramFixture f(L, UniformLoadMoment(10, L));
    const auto r = Classify(f);
    EXPECT_EQ(r.code, "1.4");
    EXPECT_EQ(r.invalid, "False");
    EXPECT_TRUE(r.distributed);
    EXPECT_EQ(r.label.text, "1.4");
    EXPECT_EQ(r.label.colour, DiagramLabelGreen);
    ExpectFactors(r.c, 1.12F, 0.45F, 0.525F);
}

TEST(MomentDiagramClassification, PointLoadAtMidSpanIsPeaked)
{
    // Triangle: M at 0.26 L is -0.13 P L, above lim1 = -0.25 P L + 0.8 (P/2)(0.24 L) = -0.154 P L.
    DiagramFixture f(L, PointLoadMoment(20, 3.0, L), {3.0});
    const auto r = Classify(f);
    EXPECT_EQ(r.code, "1.4");
    EXPECT_FALSE(r.distributed);
    ExpectFactors(r.c, 1.35F, 0.59F, 0.411F);
}

TEST(MomentDiagramClassification, ExtremeNearAnEndIsNotACatalogueShape)
{
    // Point load at 3 % of the span: the extreme lies within 0.05 L of the support.
    DiagramFixture f(L, PointLoadMoment(20, 0.03 * L, L), {0.03 * L});
    const auto r = Classify(f);
    EXPECT_EQ(r.code, "1.4_o");
    EXPECT_EQ(r.invalid, "True ");
    EXPECT_EQ(r.label.text, "No");
    EXPECT_EQ(r.label.colour, DiagramLabelRed);
    // Invalid diagrams still get factors; without a peak test the rounded set applies.
    ExpectFactors(r.c, 1.12F, 0.45F, 0.525F);
    EXPECT_EQ(Classify(f, 1.0F, Beam({L}, {"R", "R"}), false, "Nor").label.text, "Nei");
}

TEST(MomentDiagramClassification, ConcentratedMomentIsAJump)
{
    // Uniform load plus a 10 kNm moment at 2.4 m: the moment steps over the 1 mm station interval.
    const auto uniform = UniformLoadMoment(10, L);
    DiagramFixture f(L, [&](double x) { return uniform(x) + (x < 2.4 ? -10 * x / L : 10 * (1 - x / L)); },
                     {2.4});
    EXPECT_TRUE(DetectMomentJump(f.diagram));
    const auto r = Classify(f);
    EXPECT_EQ(r.code, "1.4_m");
    EXPECT_EQ(r.label.text, "No");
}

TEST(MomentDiagramClassification, PointLoadCloseToTheStartIsNoJump)
{
    // A point load at 0.1 m (before the first regular station at L/50 = 0.12 m): the slope over the
    // 1 mm interval equals the slope from the span's start, so there is no jump.
    const auto uniform = UniformLoadMoment(10, L);
    const auto point = PointLoadMoment(5, 0.1, L);
    DiagramFixture f(L, [&](double x) { return uniform(x) + point(x); }, {0.1});
    EXPECT_FALSE(DetectMomentJump(f.diagram));
    EXPECT_EQ(Classify(f).code, "1.4");
}

TEST(MomentDiagramClassification, EndMomentNotRisingAboveStation51)
{
    // Starting downward and ending at its lowest: "1.6", valid.
    DiagramFixture down(L, [](double x) { return -10 * x; });
    const auto r = Classify(down);
    EXPECT_EQ(r.code, "1.6");
    EXPECT_EQ(r.invalid, "False");
    EXPECT_EQ(r.label.text, "1.6");
    // The mirror image, starting upward: "2.20", invalid.
    DiagramFixture up(L, [](double x) { return 10 * x; });
    const auto m = Classify(up);
    EXPECT_EQ(m.code, "2.20");
    EXPECT_EQ(m.invalid, "True ");
    EXPECT_EQ(m.label.colour, DiagramLabelRed);
}

TEST(MomentDiagramClassification, NoCodeGivesHalfFactorsAndARedLabel)
{
    // Starts downward with Ma = 0, Mmin = -0.5 (t = 0.05) and t < Mb = 0.08 <= 0.1 kNm: no code.
    DiagramFixture f(L, [](double x) { return -0.5 * std::sin(std::numbers::pi * x / L) + 0.08 * x / L; });
    const auto r = Classify(f);
    EXPECT_EQ(r.code, "");
    EXPECT_EQ(r.invalid, "");
    EXPECT_EQ(r.label.text, "No");
    EXPECT_EQ(r.label.colour, DiagramLabelRed);
    ExpectFactors(r.c, 0.5F, 0.5F, 0.5F);
}

TEST(MomentDiagramClassification, CodesWithoutPeakTestUseTheDistributedSet)
{
    // Ma = -20, Mb = +20 under a uniform load: starts downward with Ma <= -t and Mb >= t, "1.10",
    // which has no peak test. It takes the distributed set even right after a peaked diagram.
    DiagramFixture peaked(L, PointLoadMoment(20, 3.0, L), {3.0});
    EXPECT_FALSE(Classify(peaked).distributed);
    const auto uniform = UniformLoadMoment(10, L);
    DiagramFixture f(L, [&](double x) { return uniform(x) - 20 + 40 * x / L; });
    const auto r = Classify(f);
    EXPECT_EQ(r.code, "1.10");
    EXPECT_EQ(r.invalid, "True ");
    EXPECT_TRUE(r.distributed);
    ExpectFactors(r.c, 1.12F, 0.45F, 0.525F);
}

TEST(MomentDiagramClassification, HoggingPositiveDiagramsMirrorTheNegativeCodes)
{
    // Upward uniform-load diagram (M = +q x (L - x)/2): "2.4", rounded; a triangle is peaked.
    DiagramFixture f(L, [](double x) { return 10 * x * (L - x) / 2; });
    const auto r = Classify(f);
    EXPECT_EQ(r.code, "2.4");
    EXPECT_TRUE(r.distributed);
    DiagramFixture tri(L, [](double x) { return x <= 3 ? 10 * x : 10 * (L - x); }, {3.0});
    const auto t = Classify(tri);
    EXPECT_EQ(t.code, "2.4");
    EXPECT_FALSE(t.distributed);
}

TEST(MomentDiagramCFactors, TablesLinearInK)
{
    // C(k) = C(1) - (1 - k)/0.5 (C(1) - C(0.5)).
    ExpectFactors(CalcCFactors(EndConditions::PinnedPinned, true, 1.0F), 1.12F, 0.45F, 0.525F);
    ExpectFactors(CalcCFactors(EndConditions::PinnedPinned, true, 0.5F), 0.97F, 0.36F, 0.478F);
    EXPECT_NEAR(CalcCFactors(EndConditions::PinnedPinned, true, 0.7F).C1, 1.03F, 1e-5F);
    ExpectFactors(CalcCFactors(EndConditions::PinnedPinned, false, 0.5F), 1.05F, 0.48F, 0.338F);
    ExpectFactors(CalcCFactors(EndConditions::FixedFixed, true, 1.0F), 2.578F, 1.562F, 0.753F);
    ExpectFactors(CalcCFactors(EndConditions::FixedFixed, false, 0.5F), 0.938F, 0.715F, 4.805F);
    // Pinned-fixed: 0.6 pinned-pinned + 0.4 fixed-fixed.
    ExpectFactors(CalcCFactors(EndConditions::PinnedFixed, true, 1.0F), 1.7032F, 0.8948F, 0.6162F);
    ExpectFactors(CalcCFactors(EndConditions::PinnedFixed, false, 1.0F), 1.436F, 0.8608F, 1.3046F);
    // Free end: pinned-pinned point-load set at k/2 whatever the diagram's shape.
    ExpectFactors(CalcCFactors(EndConditions::FreeEnd, true, 2.0F), 1.35F, 0.59F, 0.411F);
    ExpectFactors(CalcCFactors(EndConditions::FreeEnd, false, 1.0F), 1.05F, 0.48F, 0.338F);
    ExpectFactors(CalcCFactors(EndConditions::None, true, 1.0F), 0.5F, 0.5F, 0.5F);
}

TEST(MomentDiagramCFactors, EndConditionsFollowTheSpanPositionAndSupports)
{
    struct Case {
        std::vector<float> lengths;
        std::vector<std::string> supports;
        int span;
        EndConditions ends;
    };
    const Case cases[] = {
        {{L}, {"R", "R"}, 1, EndConditions::PinnedPinned},
        {{L}, {"I", "R"}, 1, EndConditions::PinnedFixed},
        {{L}, {"I", "I"}, 1, EndConditions::FixedFixed},
        {{L}, {"F", "I"}, 1, EndConditions::FreeEnd},
        {{L}, {"R", "F"}, 1, EndConditions::None},
        {{L, L, L}, {"R", "R", "R", "F"}, 1, EndConditions::PinnedFixed},
        {{L, L, L}, {"R", "R", "R", "F"}, 2, EndConditions::FixedFixed},
        {{L, L, L}, {"R", "R", "R", "F"}, 3, EndConditions::FreeEnd},
        {{L, L}, {"I", "R", "I"}, 2, EndConditions::FixedFixed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpanEndConditions(Beam(c.lengths, c.supports), c.span), c.ends) << c.span;
    }
}

TEST(MomentDiagramClassification, CantileverWithFreeRightEnd)
{
    // Fixed at the left, free at the right, uniform load: M = +q (L - x)^2 / 2, Ma >= 0: "1.6",
    // valid; free end with k = 2.0: 1.35 / 0.59 / 0.411.
    DiagramFixture f(L, [](double x) { return 10 * (L - x) * (L - x) / 2; });
    const auto r = Classify(f, 2.0F, Beam({L}, {"I", "F"}), true);
    EXPECT_EQ(r.code, "1.6");
    EXPECT_EQ(r.invalid, "False");
    EXPECT_EQ(r.label.text, "1.6");
    ExpectFactors(r.c, 1.35F, 0.59F, 0.411F);
}

} // namespace
} // namespace zarvel
