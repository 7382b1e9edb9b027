// Tests of the buckling check of spans with transverse load: simple spans, published IPE 330 example,
// cantilevers, load-level distances and the general section.
#include "buckling/LateralTorsionalBuckling.h"
#include "buckling/LoadedSpanCheck.h"

#include "LtbFixtures.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

using testing::Beam;
using testing::DiagramFixture;
using testing::UniformLoadMoment;

struct LoadedSpanFixture : testing::LtbBeamFixture {
    LoadedSpanFixture() : LtbBeamFixture(true) {}
};

TEST(LoadedSpanCheck, SimpleSpanUnderUniformLoadOnTheTopFlange)
{
    // q = 20 kN/m over 5.7 m: M = -q L^2/8 = -81.225 kNm. Classified "1.4", pinned-pinned rounded:
    // C1 1.12, C2 0.45; load on the top flange z_g = h/2 = +165 mm:
    // Mcr = 1.12 x 502748 x (sqrt(70487 + 74.25^2) - 74.25) = 113.42 kNm, lambda 1.2909,
    // chi 0.4790, f 0.98573, chi_mod 0.48593, Mb,Rd = 91.85 kNm.
    LoadedSpanFixture fx;
    DiagramFixture f(5.7F, UniformLoadMoment(20, 5.7));
    fx.diagrams[1] = f.diagram;
    fx.Run();
    EXPECT_TRUE(fx.data.BottomNeverCompressed[1]);
    EXPECT_FLOAT_EQ(fx.data.LtbBottomUsage[1][1], 0.0F);
    EXPECT_TRUE(fx.data.TopLtbChecked[1]);
    EXPECT_NEAR(fx.data.LtbTopMomentEd[1][1], -81.225F, 1e-3F);
    EXPECT_NEAR(fx.data.LtbTopC1[1][1], 1.12F, 1e-6F);
    EXPECT_NEAR(fx.data.LtbTopC2[1][1], 0.45F, 1e-6F);
    EXPECT_FLOAT_EQ(fx.data.LoadLevelZgTop, 165.0F);
    EXPECT_FLOAT_EQ(fx.data.LoadLevelDistance, 165.0F);
    EXPECT_NEAR(fx.data.LtbTopMbRd[1][1], 91.845F, 0.02F);
    EXPECT_NEAR(fx.data.LtbTopUsage[1][1], 81.225F / 91.845F, 3e-4F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopMomentFactor[1][1], 1.0F);
    EXPECT_EQ(fx.data.DiagramLabels[1].text, "1.4");
    EXPECT_EQ(fx.data.DiagramCode, "1.4");
}

TEST(LoadedSpanCheck, BucklingLengthFactorSetsTheLengthAndTheFactors)
{
    // The span of the test above (M = -81.225 kNm, top-flange load, z_g = +165 mm) with k on the
    // top flange: Leff = k L and C(k) = C(1) - (1 - k)/0.5 (C(1) - C(0.5)) of the pinned-pinned
    // rounded set (1.12 / 0.97, 0.45 / 0.36).
    struct Case {
        float k, C1, C2, MbRd;
    };
    const Case cases[] = {
        // Leff 2.85 m: Mcr 274.74 kNm, lambda 0.8294, chi 0.7452; C1 < 1 leaves f = 1.
        {0.5F, 0.97F, 0.36F, 140.855F},
        // Leff 3.99 m: Mcr 171.22 kNm, lambda 1.0507, chi 0.6087, f 0.99359, chi_mod 0.61266.
        {0.7F, 1.03F, 0.396F, 115.799F},
        {1.0F, 1.12F, 0.45F, 91.845F},
        // Leff 11.4 m, C(2) = 3 C(1) - 2 C(0.5): Mcr 64.58 kNm, lambda 1.7108, chi 0.3187, f = 1.
        {2.0F, 1.42F, 0.63F, 60.237F},
    };
    for (const Case& c : cases) {
        LoadedSpanFixture fx;
        fx.data.TopBucklingLengthFactor[1] = c.k;
        DiagramFixture f(5.7F, UniformLoadMoment(20, 5.7));
        fx.Run(f);
        EXPECT_NEAR(fx.data.LtbTopC1[1][1], c.C1, 1e-5F) << c.k;
        EXPECT_NEAR(fx.data.LtbTopC2[1][1], c.C2, 1e-5F) << c.k;
        EXPECT_NEAR(fx.data.LtbTopMbRd[1][1], c.MbRd, 0.02F) << c.k;
        EXPECT_NEAR(fx.data.LtbTopUsage[1][1], 81.225F / c.MbRd, 3e-4F) << c.k;
    }
}

TEST(LoadedSpanCheck, TypedFactorsReproduceThePublishedIpe330Example)
{
    // C1 = 1.127, C2 = 0.454 typed, top-flange load: lambda 1.288, chi 0.480, chi_mod 0.48759,
    // Mb,Rd = 0.48759 x 189.01 = 92.16 kNm.
    LoadedSpanFixture fx;
    fx.data.SpanLtbState[1] = true;
    fx.data.TopCFactorsManual[1] = true;
    fx.data.TopC1[1] = 1.127F;
    fx.data.TopC2[1] = 0.454F;
    fx.data.TopC3[1] = 0.0F;
    DiagramFixture f(5.7F, UniformLoadMoment(20, 5.7));
    fx.diagrams[1] = f.diagram;
    fx.Run();
    EXPECT_FLOAT_EQ(fx.data.LtbTopC1[1][1], 1.127F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopC2[1][1], 0.454F);
    EXPECT_NEAR(fx.data.LtbTopMbRd[1][1], 92.159F, 0.05F);
    // The typed factors leave the diagram label alone.
    EXPECT_EQ(fx.data.DiagramLabels[1].text, "");
}

TEST(LoadedSpanCheck, TypedC1OfZeroIsNotComputable)
{
    // Manual factors switched on without a typed value: no resistance to report.
    LoadedSpanFixture fx;
    fx.data.SpanLtbState[1] = true;
    fx.data.TopCFactorsManual[1] = true;
    DiagramFixture f(5.7F, UniformLoadMoment(20, 5.7));
    fx.diagrams[1] = f.diagram;
    fx.Run();
    EXPECT_TRUE(fx.data.LtbTopNotComputable[1][1]);
    EXPECT_FLOAT_EQ(fx.data.LtbTopUsage[1][1], 0.0F);
    // Manual input switched off for the span: the classified factors are used again.
    fx.data.SpanLtbState[1] = false;
    fx.Run();
    EXPECT_FALSE(fx.data.LtbTopNotComputable[1][1]);
    EXPECT_NEAR(fx.data.LtbTopC1[1][1], 1.12F, 1e-6F);
}

TEST(LoadedSpanCheck, NegligibleMomentIsNotChecked)
{
    // Mid-span moments of exactly 0.01 kNm and of 0.011 kNm.
    for (const float peak : {0.01F, 0.011F}) {
        LoadedSpanFixture fx;
        DiagramFixture f(6.0F, [&](double x) { return -peak * 4 * x * (6 - x) / 36; });
        fx.diagrams[1] = f.diagram;
        fx.Run();
        const bool checked = peak > 0.0105F;
        EXPECT_EQ(fx.data.TopLtbChecked[1], checked) << peak;
        EXPECT_EQ(fx.data.LtbTopUsage[1][1] > 0, checked) << peak;
    }
}

TEST(LoadedSpanCheck, LargestAbsoluteMomentOptionForBothFlanges)
{
    // Uniform load with a hogging end moment of 30 kNm: sagging extreme -|M| and the end +30.
    LoadedSpanFixture fx;
    fx.structure = Beam({6.0F}, {"R", "I"});
    const auto uniform = UniformLoadMoment(20, 6.0);
    DiagramFixture f(6.0F, [&](double x) { return uniform(x) + 30 * x / 6; });
    fx.diagrams[1] = f.diagram;
    fx.Run();
    EXPECT_FLOAT_EQ(fx.data.LtbBottomMomentEd[1][1], 30.0F);
    const float topMoment = fx.data.LtbTopMomentEd[1][1];
    EXPECT_LT(topMoment, -30.0F);
    fx.data.LtbMomentOption = -1;
    fx.Run();
    EXPECT_FLOAT_EQ(fx.data.LtbBottomMomentEd[1][1], -topMoment);
    EXPECT_FLOAT_EQ(fx.data.LtbTopMomentEd[1][1], -topMoment);
}

TEST(LoadedSpanCheck, CantileverSpansTakeTheMomentAtTheSupportedEnd)
{
    struct Case {
        std::vector<float> lengths;
        std::vector<std::string> supports;
        int span;
        int station;
    };
    const Case cases[] = {
        {{3}, {"I", "F"}, 1, 1},
        {{3}, {"F", "I"}, 1, 2},
        {{3}, {"R", "R"}, 1, 0},
        {{6, 2}, {"R", "R", "F"}, 2, 1},
        {{2, 6}, {"F", "R", "R"}, 1, 2},
        {{6, 2}, {"I", "I", "F"}, 2, 0}, // a fixed inner support: not this rule
        {{2, 6, 6}, {"F", "R", "R", "R"}, 1, 2},
        {{6, 6, 2}, {"R", "R", "R", "F"}, 3, 1},
        {{6, 6, 2}, {"R", "R", "R", "F"}, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CantileverDesignStation(Beam(c.lengths, c.supports), c.span), c.station) << c.span;
    }
    // The right-hand cantilever of a two-span beam: the moment over the inner support is hogging
    // (+20 kNm), so it compresses the bottom flange and never the top flange.
    const StructureModel beam = Beam({6, 2}, {"R", "R", "F"});
    DiagramFixture f(2.0F, [](double x) { return 20 * (2 - x) * (2 - x) / 4; });
    EXPECT_FLOAT_EQ(SelectLoadedMoment(BottomFlange, 2, f.diagram, beam, false), 20.0F);
    EXPECT_FLOAT_EQ(SelectLoadedMoment(TopFlange, 2, f.diagram, beam, false), 0.0F);
}

TEST(LoadedSpanCheck, CantileverTopFlangeLoadIsDestabilising)
{
    // IPE 330 cantilever of 3 m fixed at the start, q = 20 kN/m: M = 10 (3 - x)^2, 90 kNm hogging at
    // the support compresses the bottom flange. Free end at k = 1: the pinned-pinned point-load set
    // at k/2 = 0.5, C1 1.05, C2 0.48, Leff = 3 m.
    // Load on the top flange: the tip sways on the side of the (tension) top flange, so the load
    // is destabilising, z_g = +165 mm: Mcr = 249.10 kNm, lambda 0.8711, chi 0.7191, f 0.98807,
    // chi_mod 0.7277, Mb,Rd = 137.55 kNm (z_g = -165 mm would give 170.90 kNm).
    // Load at the bottom flange or the centre: no stabilising credit, z_g = 0: Mcr = 370.46 kNm,
    // lambda 0.7143, chi_mod 0.8268, Mb,Rd = 156.27 kNm.
    struct Case {
        int16_t level;
        float MbRd;
    };
    for (const Case c : {Case{1, 137.550F}, Case{2, 156.271F}, Case{3, 156.271F}}) {
        LoadedSpanFixture fx;
        fx.structure = Beam({3.0F}, {"I", "F"});
        fx.data.LoadLevel = c.level;
        DiagramFixture f(3.0F, [](double x) { return 10 * (3 - x) * (3 - x); });
        fx.Run(f);
        EXPECT_TRUE(fx.data.TopNeverCompressed[1]);
        EXPECT_FLOAT_EQ(fx.data.LtbBottomC1[1][1], 1.05F);
        EXPECT_FLOAT_EQ(fx.data.LtbBottomC2[1][1], 0.48F);
        EXPECT_FLOAT_EQ(fx.data.LtbBottomMomentEd[1][1], 90.0F);
        EXPECT_NEAR(fx.data.LtbBottomMbRd[1][1], c.MbRd, 0.02F) << c.level;
        EXPECT_NEAR(fx.data.LtbBottomUsage[1][1], 90.0F / c.MbRd, 2e-4F) << c.level;
    }
}

TEST(LoadedSpanCheck, LoadLevelDistanceFromTheShearCentre)
{
    LtbSectionValues hea300;
    hea300.SectionType = 1;
    hea300.SectH = 290;
    const auto top = CalcLoadLevelDistance(hea300, 1, 0);
    EXPECT_FLOAT_EQ(top.zgTop, 145.0F);
    EXPECT_FLOAT_EQ(top.zgBottom, -145.0F);
    EXPECT_TRUE(top.writesDistance);
    EXPECT_FLOAT_EQ(CalcLoadLevelDistance(hea300, 3, 0).zgTop, -145.0F);
    EXPECT_FLOAT_EQ(CalcLoadLevelDistance(hea300, 2, 0).zgTop, 0.0F);
    const auto typed = CalcLoadLevelDistance(hea300, 4, 60);
    EXPECT_FLOAT_EQ(typed.zgTop, 60.0F);
    EXPECT_FLOAT_EQ(typed.zgBottom, -60.0F);
    EXPECT_FALSE(typed.writesDistance);

    // Unequal flanges: distance from the centroid (zc = 250 above the bottom of h = 600), the
    // shear centre zs = 80 above the centroid. Level 1: 350 - 80 = 270 for the top flange.
    LtbSectionValues welded;
    welded.SectionType = 22;
    welded.SectH = 600;
    welded.SectZc = 250;
    welded.SectZs = 80;
    const auto w = CalcLoadLevelDistance(welded, 1, 0);
    EXPECT_FLOAT_EQ(w.distance, 350.0F);
    EXPECT_FLOAT_EQ(w.zgTop, 270.0F);
    EXPECT_FLOAT_EQ(w.zgBottom, -270.0F);
    EXPECT_FLOAT_EQ(CalcLoadLevelDistance(welded, 3, 0).zgTop, -330.0F);
}

TEST(LoadedSpanCheck, GeneralSectionLoadsAtTheShearCentreWithoutChangingTheInput)
{
    LoadedSpanFixture fx;
    fx.section.SectionType = 41;
    fx.section.GeneralIz = fx.section.SectIz;
    fx.section.GeneralIt = fx.section.SectIt;
    fx.section.GeneralIw = fx.section.SectIw;
    fx.data.LoadLevel = 4;
    fx.data.LoadLevelDistance = 120;
    DiagramFixture f(5.7F, UniformLoadMoment(20, 5.7));
    fx.diagrams[1] = f.diagram;
    fx.Run();
    EXPECT_EQ(fx.data.LoadLevel, 4);
    EXPECT_FLOAT_EQ(fx.data.LoadLevelDistance, 120.0F);
    EXPECT_FLOAT_EQ(fx.data.LoadLevelDistanceShown, 0.0F);
    EXPECT_FLOAT_EQ(fx.data.LoadLevelZgTop, 0.0F);
    // C1 1.12 at the shear centre with the channel curve alpha = 0.76: lambda 1.1244,
    // Phi = 0.5 (1 + 0.76 x 0.7244 + 0.75 x 1.2643) = 1.2494, chi = 0.4921,
    // f = 0.97825, chi_mod = 0.5030, Mb,Rd = 95.08 kNm.
    EXPECT_NEAR(fx.data.LtbTopMbRd[1][1], 95.075F, 0.02F);
}

} // namespace
} // namespace zarvel
