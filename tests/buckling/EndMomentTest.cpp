// Tests of the end-moment C1/C3 table, the end-moment diagram codes and ratio, and the check of a
// span loaded by its end moments against hand calculations.
#include "buckling/EndMomentCheck.h"
#include "buckling/LateralTorsionalBuckling.h"

#include "LtbFixtures.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

using testing::Beam;
using testing::DiagramFixture;
using testing::EndMoments;

struct TableRow {
    float psi, C1k1, C1k05, C3k1Neg, C3k05Neg;
};

// The end-moment table for psi_f <= 0 (psi_f = 0 here, so the -1 row gives -psi_f = 0 and 0.125).
constexpr TableRow Rows[] = {
    {1.0F, 1.00F, 1.05F, 1.000F, 1.019F},   {0.75F, 1.14F, 1.19F, 1.000F, 1.017F},
    {0.5F, 1.31F, 1.37F, 1.000F, 1.000F},   {0.25F, 1.52F, 1.60F, 1.000F, 1.000F},
    {0.0F, 1.77F, 1.86F, 1.000F, 1.000F},   {-0.25F, 2.06F, 2.15F, 1.000F, 1.000F},
    {-0.5F, 2.35F, 2.42F, 1.000F, 0.950F},  {-0.75F, 2.60F, 2.45F, 1.000F, 0.850F},
    {-1.0F, 2.60F, 2.45F, 0.000F, 0.125F},
};

TEST(EndMomentCFactors, TableRowsAtKOneAndKHalf)
{
    for (const TableRow& row : Rows) {
        const auto k1 = LookUpEndMomentCFactors(1.0F, row.psi, 0.0F);
        const auto k05 = LookUpEndMomentCFactors(0.5F, row.psi, 0.0F);
        ASSERT_TRUE(k1 && k05) << row.psi;
        EXPECT_NEAR(k1->C1, row.C1k1, 1e-6) << row.psi;
        EXPECT_NEAR(k05->C1, row.C1k05, 1e-6) << row.psi;
        EXPECT_NEAR(k1->C3, row.C3k1Neg, 1e-6) << row.psi;
        EXPECT_NEAR(k05->C3, row.C3k05Neg, 1e-6) << row.psi;
    }
}

TEST(EndMomentCFactors, MonoSymmetricRowsDependOnPsiF)
{
    struct Case {
        float psi, psiF, C3k1, C3k05;
    };
    const Case cases[] = {
        {-0.5F, 0.2F, 1.3F - 1.2F * 0.2F, 0.77F - 0.2F},   // 1.06 / 0.57
        {-0.75F, 0.2F, 0.55F - 0.2F, 0.35F - 0.2F},        // 0.35 / 0.15
        {-1.0F, 0.2F, -0.2F, -0.125F - 0.14F},             // -psi_f / -0.125 - 0.7 psi_f
        {-1.0F, -0.4F, 0.4F, 0.125F + 0.28F},              // psi_f <= 0: -psi_f / 0.125 - 0.7 psi_f
        {-0.125F, 0.2F, 0.925F, 0.825F},                   // halfway between 1.0/1.0 and 0.85/0.65
        {0.5F, 0.6F, 1.0F, 1.0F},                          // psi >= 0: independent of psi_f
    };
    for (const Case& c : cases) {
        const auto k1 = LookUpEndMomentCFactors(1.0F, c.psi, c.psiF);
        const auto k05 = LookUpEndMomentCFactors(0.5F, c.psi, c.psiF);
        ASSERT_TRUE(k1 && k05);
        EXPECT_NEAR(k1->C3, c.C3k1, 1e-5) << c.psi << " " << c.psiF;
        EXPECT_NEAR(k05->C3, c.C3k05, 1e-5) << c.psi << " " << c.psiF;
    }
}

TEST(EndMomentCFactors, KInterpolatesAndExtrapolatesOneStraightLine)
{
    // psi = 0, k = 0.7: C1 = 1.86 + (1.77 - 1.86) x 0.4 = 1.824.
    EXPECT_NEAR(LookUpEndMomentCFactors(0.7F, 0.0F, 0.0F)->C1, 1.824F, 1e-5);
    // k = 2.0: 3 C(1) - 2 C(0.5); psi = 0: 3 x 1.77 - 2 x 1.86 = 1.59; psi = 1: 3 - 2.1 = 0.90.
    EXPECT_NEAR(LookUpEndMomentCFactors(2.0F, 0.0F, 0.0F)->C1, 1.59F, 1e-5);
    EXPECT_NEAR(LookUpEndMomentCFactors(2.0F, 1.0F, 0.0F)->C1, 0.90F, 1e-5);
    EXPECT_NEAR(LookUpEndMomentCFactors(2.0F, 1.0F, 0.0F)->C3, 3.0F - 2.0F * 1.019F, 1e-5);
    // psi = -0.625 between the rows -0.5 and -0.75 at k = 1: (2.35 + 2.60)/2 = 2.475.
    EXPECT_NEAR(LookUpEndMomentCFactors(1.0F, -0.625F, 0.0F)->C1, 2.475F, 1e-5);
    EXPECT_FALSE(LookUpEndMomentCFactors(1.0F, 1.01F, 0.0F).has_value());
    EXPECT_FALSE(LookUpEndMomentCFactors(1.0F, -1.01F, 0.0F).has_value());
}

TEST(EndMomentDiagram, CodesRatioMomentFactorAndDesignMoment)
{
    struct Case {
        float Ma, Mb;
        const char* code;
        float psi, factor;
        int16_t flange;
        float momentEd;
    };
    const Case cases[] = {
        {100, -50, "3.1", -0.5F, 0.8F, BottomFlange, 100},
        {100, -50, "3.1", -0.5F, 0.8F, TopFlange, -50},
        {100, 40, "3.2", 0.4F, 0.88F, BottomFlange, 100},
        {0, 120, "3.3", 0.0F, 0.8F, BottomFlange, 120},
        {-90, -30, "3.4", 1.0F / 3.0F, 0.8667F, TopFlange, -90},
        {-30, -90, "", 1.0F / 3.0F, 0.8667F, TopFlange, -90},   // falling from a negative start
        {30, 90, "", 1.0F / 3.0F, 0.8667F, BottomFlange, 90},   // rising and positive throughout
        {80, 80, "", 1.0F, 1.0F, BottomFlange, 80},             // constant: no code
        {-60, -60, "", 1.0F, 1.0F, TopFlange, -60},             // equal: Ma is taken
    };
    for (const Case& c : cases) {
        DiagramFixture f(6.0F, EndMoments(c.Ma, c.Mb, 6.0));
        EXPECT_EQ(ClassifyEndMomentDiagram(f.diagram), c.code) << c.Ma << " " << c.Mb;
        const EndMomentRatio r = CalcEndMomentRatio(c.Ma, c.Mb);
        EXPECT_NEAR(r.psi, c.psi, 1e-4) << c.Ma << " " << c.Mb;
        EXPECT_NEAR(r.momentFactor, c.factor, 1e-4) << c.Ma << " " << c.Mb;
        EXPECT_EQ(SelectEndMoment(c.flange, c.Ma, c.Mb).value_or(0), c.momentEd) << c.Ma << " " << c.Mb;
    }
    EXPECT_FLOAT_EQ(CalcEndMomentRatio(0, 0).momentFactor, 1.0F);
    EXPECT_FALSE(SelectEndMoment(BottomFlange, -10, 0).has_value());
}

struct UnloadedSpanFixture : testing::LtbBeamFixture {
    UnloadedSpanFixture() : LtbBeamFixture(false) {}
};

TEST(EndMomentCheck, UniformMomentOnTheTopFlangeByHand)
{
    // Ma = Mb = -80 kNm over 5.7 m: psi = 1, C1 = 1.00 (k = 1); Mb,Rd = 100.22 kNm as the hand
    // calculation of the uniform moment (Mcr 133.48 kNm, lambda 1.190, chi 0.5302).
    UnloadedSpanFixture fx;
    DiagramFixture f(5.7F, EndMoments(-80, -80, 5.7));
    fx.data.DiagramLabels[1] = {"3.1", DiagramLabelGreen};
    fx.Run(f);
    EXPECT_TRUE(fx.data.BottomNeverCompressed[1]);
    EXPECT_FALSE(fx.data.TopNeverCompressed[1]);
    EXPECT_FLOAT_EQ(fx.data.LtbTopC1[1][1], 1.0F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopC3[1][1], 1.0F);
    EXPECT_NEAR(fx.data.LtbTopMbRd[1][1], 100.217F, 0.02F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopMomentEd[1][1], -80.0F);
    EXPECT_NEAR(fx.data.LtbTopUsage[1][1], 80.0F / 100.217F, 2e-4F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopMomentFactor[1][1], 1.0F);
    EXPECT_FLOAT_EQ(fx.data.LtbBottomUsage[1][1], 0.0F);
    EXPECT_FALSE(fx.data.LtbTopNotComputable[1][1]);
    // A constant diagram has no code: the label is green and empty, not the last span's code.
    EXPECT_EQ(fx.data.DiagramLabels[1].text, "");
    EXPECT_EQ(fx.data.DiagramLabels[1].colour, DiagramLabelGreen);
    EXPECT_EQ(fx.data.DiagramInvalid[1], "False");
}

TEST(EndMomentCheck, ReversedMomentChecksBothFlanges)
{
    // Ma = 100, Mb = -50: bottom flange M_Ed = 100, psi = -0.5, C1 = 2.35 (k = 1), code "3.1";
    // top flange M_Ed = -50 with the same psi and C1.
    UnloadedSpanFixture fx;
    DiagramFixture f(5.7F, EndMoments(100, -50, 5.7));
    fx.Run(f);
    EXPECT_EQ(fx.data.DiagramLabels[1].text, "3.1");
    EXPECT_FLOAT_EQ(fx.data.LtbBottomC1[1][1], 2.35F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopC1[1][1], 2.35F);
    EXPECT_FLOAT_EQ(fx.data.LtbBottomMomentEd[1][1], 100.0F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopMomentEd[1][1], -50.0F);
    EXPECT_FLOAT_EQ(fx.data.LtbBottomMomentFactor[1][1], 0.8F);
    EXPECT_GT(fx.data.LtbBottomUsage[1][1], 0.0F);
    EXPECT_GT(fx.data.LtbTopUsage[1][1], 0.0F);
}

TEST(EndMomentCheck, InteriorMomentAboveTheEndMomentsTakesTheUniformMomentFactors)
{
    // A span without load lines under its self weight, q = 0.5 kN/m over 5.7 m, ends pinned:
    // M = 0 at both ends and -2.0306 kNm at mid-span. The interior moment governs; the end-moment
    // ratio (0 / 0) does not describe this diagram, so the uniform moment is taken: psi = 1,
    // C1 = C3 = 1.00 at k = 1, L = 5.7 m: Mcr 133.48 kNm, lambda 1.190, chi 0.5302,
    // Mb,Rd = 100.22 kNm (psi = 0, C1 = 1.77 would give 151.6 kNm for a parabola whose C1 is
    // about 1.13).
    UnloadedSpanFixture fx;
    DiagramFixture f(5.7F, testing::UniformLoadMoment(0.5, 5.7));
    fx.Run(f);
    EXPECT_FLOAT_EQ(fx.data.LtbTopC1[1][1], 1.0F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopC3[1][1], 1.0F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopMomentFactor[1][1], 1.0F);
    EXPECT_NEAR(fx.data.LtbTopMbRd[1][1], 100.217F, 0.02F);
    EXPECT_NEAR(fx.data.LtbTopUsage[1][1], 2.0306F / 100.217F, 1e-5F);

    // Ma = 100 kNm, Mb = -50 kNm with a sagging part of 60 kNm at mid-span, 240 (x/L)(1 - x/L): the
    // top flange reaches -58.424 kNm at the station x = 4.674 m, beyond the end moment -50: uniform-moment
    // factors for the top flange, while the bottom flange keeps M_Ed = 100 at its end with
    // psi = -0.5, C1 = 2.35.
    UnloadedSpanFixture mixed;
    DiagramFixture g(5.7F, [](double x) {
        const double u = x / 5.7;
        return 100 - 150 * u - 240 * u * (1 - u);
    });
    mixed.Run(g);
    EXPECT_NEAR(mixed.data.LtbTopMomentEd[1][1], -58.424F, 1e-3F);
    EXPECT_FLOAT_EQ(mixed.data.LtbTopC1[1][1], 1.0F);
    EXPECT_FLOAT_EQ(mixed.data.LtbBottomMomentEd[1][1], 100.0F);
    EXPECT_FLOAT_EQ(mixed.data.LtbBottomC1[1][1], 2.35F);
}

TEST(EndMomentCheck, ZeroSectionPropertyIsReportedNotComputable)
{
    UnloadedSpanFixture fx;
    fx.section.SectIz = 0;
    DiagramFixture f(5.7F, EndMoments(-80, -80, 5.7));
    fx.Run(f);
    EXPECT_TRUE(fx.data.LtbTopNotComputable[1][1]);
    EXPECT_FLOAT_EQ(fx.data.LtbTopUsage[1][1], 0.0F);
    EXPECT_FLOAT_EQ(fx.data.LtbTopMbRd[1][1], 0.0F);
}

TEST(EndMomentCheck, BucklingLengthFactorAboveOneLengthensTheSpan)
{
    // k = 2.0 with a uniform moment: C1 = 3 x 1.00 - 2 x 1.05 = 0.90 and the buckling length 2 L,
    // so Mb,Rd is well below the k = 1 value of 100.22 kNm (L = 11.4 m: Mcr = 0.9 x 125687 x
    // sqrt(25263 + 180898) N mm = 51.36 kNm, lambda 1.918, chi = 0.2651, Mb,Rd = 50.10 kNm).
    UnloadedSpanFixture fx;
    fx.data.TopBucklingLengthFactor[1] = 2.0F;
    DiagramFixture f(5.7F, EndMoments(-80, -80, 5.7));
    fx.Run(f);
    EXPECT_NEAR(fx.data.LtbTopC1[1][1], 0.90F, 1e-5F);
    EXPECT_NEAR(fx.data.LtbTopMbRd[1][1], 50.10F, 0.02F);
}

} // namespace
} // namespace zarvel
