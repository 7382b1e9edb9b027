// Tests of chi_LT,mod (EN 1993-1-1 6.3.2.3), alpha_LT (Table 6.5), the compressed flange's values and
// Mcr and Mb,Rd of simple beams against hand calculations.
#include "buckling/LtbResistance.h"

#include "LtbFixtures.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

using testing::Ipe330S235;

LtbFlangeSection Ipe330Top() { return SelectFlangeSection(Ipe330S235(), TopFlange); }

TEST(LtbReductionFactor, FollowsEn1993Clause6323WithTheFactorF)
{
    struct Case {
        float alpha, lambda, C1, chi, f, chiMod;
    };
    // Phi = 0.5 [1 + alpha (lambda - 0.4) + 0.75 lambda^2], chi = 1 / (Phi + sqrt(Phi^2 - 0.75 lambda^2)),
    // f = 1 - 0.5 (1 - 1/sqrt(C1)) [1 - 2 (lambda - 0.8)^2], chi_mod = chi / f.
    const Case cases[] = {
        {0.21F, 0.3F, 1.0F, 1.0F, 1.0F, 1.0F},          // Phi 0.523, chi 1.006 -> capped at 1
        {0.34F, 1.0F, 1.0F, 0.69967F, 1.0F, 0.69967F},  // Phi 0.977; C1 = 1 gives f = 1
        {0.34F, 1.0F, 1.77F, 0.69967F, 0.88576F, 0.78991F},
        {0.49F, 1.2F, 1.12F, 0.52491F, 0.98129F, 0.53493F},
        // Phi 4.512, chi = 1/(4.512 + 3.689) = 0.1219 > 1/lambda^2 = 0.1111: capped at 1/lambda^2.
        {0.49F, 3.0F, 1.0F, 0.11111F, 1.0F, 0.11111F},
    };
    for (const Case& c : cases) {
        const LtbReduction r = CalcChiLtModified(c.C1, c.alpha, c.lambda);
        EXPECT_NEAR(r.chi, c.chi, 5e-5) << c.lambda;
        EXPECT_NEAR(r.f, c.f, 5e-5) << c.lambda;
        EXPECT_NEAR(r.chiMod, c.chiMod, 5e-5) << c.lambda;
    }
}

TEST(LtbReductionFactor, ChiAndChiModAreCappedAtOneOverLambdaSquared)
{
    // lambda 1.4, alpha 0.21: Phi = 0.5 (1 + 0.21 x 1.0 + 0.75 x 1.96) = 1.34,
    // chi = 1/(1.34 + 0.5706) = 0.5234 > 1/lambda^2 = 0.5102 -> 0.5102;
    // C1 2.6: kc = 0.6202, f = 1 - 0.5 x 0.3798 x (1 - 2 x 0.36) = 0.94683,
    // chi/f = 0.5389 > 0.5102 -> chi_mod = 0.5102.
    const LtbReduction r = CalcChiLtModified(2.6F, 0.21F, 1.4F);
    EXPECT_NEAR(r.chi, 0.510204F, 1e-5);
    EXPECT_NEAR(r.f, 0.94683F, 5e-5);
    EXPECT_NEAR(r.chiMod, 0.510204F, 1e-5);
}

TEST(LtbReductionFactor, AC1BelowOneNeverRaisesChiAboveTheUnmodifiedValue)
{
    // C1 = 0.5 (the factors of an unclassified diagram) would give kc = 1.414 and at lambda 3.0
    // f = 1 + 0.207 x (1 - 2 x 4.84) = -0.80: a negative resistance. kc is capped at 1 (f = 1).
    const LtbReduction r = CalcChiLtModified(0.5F, 0.49F, 3.0F);
    EXPECT_FLOAT_EQ(r.f, 1.0F);
    EXPECT_FLOAT_EQ(r.chiMod, r.chi);
    EXPECT_GT(r.chiMod, 0.0F);
}

TEST(LtbImperfectionFactor, UsesTheCurvesOfTable65ForRolledWeldedAndOtherSections)
{
    struct Case {
        int16_t type;
        double h, b;
        float alpha;
    };
    const Case cases[] = {
        {1, 190, 200, 0.34F},   // HEA 200, h/b 0.95: curve b
        {4, 300, 150, 0.34F},   // IPE 300, h/b = 2.0 exactly: curve b
        {4, 360, 170, 0.49F},   // IPE 360, h/b 2.12: curve c
        {15, 300, 125, 0.49F},  // INP 300
        {101, 406.4, 177.9, 0.49F},
        {102, 127, 114, 0.34F},
        {21, 600, 300, 0.49F},  // welded I: curve c / d
        {21, 900, 300, 0.76F},
        {5, 300, 100, 0.76F},   // UPE: curve d
        {41, 300, 100, 0.76F},
        {103, 300, 100, 0.76F},
    };
    for (const Case& c : cases) {
        LtbFlangeSection s;
        s.sectionType = c.type;
        s.h = c.h;
        s.b = c.b;
        const auto alpha = SelectImperfectionFactorLt(s);
        ASSERT_TRUE(alpha.has_value()) << c.type;
        EXPECT_FLOAT_EQ(*alpha, c.alpha) << c.type << " h/b " << c.h / c.b;
    }
    LtbFlangeSection closed;
    closed.sectionType = 6;
    closed.h = 200;
    closed.b = 100;
    EXPECT_FALSE(SelectImperfectionFactorLt(closed).has_value());
}

TEST(LtbFlangeSection, UnequalFlangesTakeTheValuesOfTheCompressedFlange)
{
    LtbSectionValues v = Ipe330S235();
    v.SectionType = 22;
    v.SectWDesignTopCompressed = 900e3;
    v.SectWDesignBottomCompressed = 700e3;
    v.SectMRdLtbTopCompressed = 211.5;
    v.SectMRdLtbBottomCompressed = 164.5;
    v.SectZjTopCompressed = 40;
    v.SectZjBottomCompressed = -40;
    const LtbFlangeSection top = SelectFlangeSection(v, TopFlange);
    const LtbFlangeSection bottom = SelectFlangeSection(v, BottomFlange);
    EXPECT_EQ(top.W, 900e3);
    EXPECT_EQ(top.MRd, 211.5);
    EXPECT_EQ(top.zj, 40);
    EXPECT_EQ(bottom.W, 700e3);
    EXPECT_EQ(bottom.MRd, 164.5);
    EXPECT_EQ(bottom.zj, -40);
    // Any other type has z_j = 0 and the one modulus; the general section its typed properties.
    v.SectionType = 41;
    v.GeneralIz = 1.0e6;
    const LtbFlangeSection general = SelectFlangeSection(v, TopFlange);
    EXPECT_EQ(general.zj, 0);
    EXPECT_EQ(general.W, v.SectWDesign);
    EXPECT_EQ(general.Iz, 1.0e6);
}

TEST(LtbImperfectionFactor, UnequalFlangesUseTheWidthOfTheCompressedFlange)
{
    LtbSectionValues v = Ipe330S235();
    v.SectionType = 22;
    v.SectH = 600;
    v.SectB1 = 400; // top: h/b 1.5 -> 0.49
    v.SectB2 = 200; // bottom: h/b 3.0 -> 0.76
    EXPECT_FLOAT_EQ(*SelectImperfectionFactorLt(SelectFlangeSection(v, TopFlange)), 0.49F);
    EXPECT_FLOAT_EQ(*SelectImperfectionFactorLt(SelectFlangeSection(v, BottomFlange)), 0.76F);
}

// IPE 330, S235, L = 5.7 m, E = 210000, G = E/2.6 = 80769:
//   pi^2 E Iz / L^2 = 9.8696 x 210000 x 7.881e6 / 5700^2 = 502748 N
//   Iw/Iz = 25263 mm2,  L^2 G It / (pi^2 E Iz) = 45224 mm2
TEST(LtbResistanceOfSimpleBeam, UniformMomentByHand)
{
    // C1 = 1: Mcr = 502748 x sqrt(25263 + 45224) = 133.48 kNm; lambda = sqrt(804300 x 235 / 133.48e6) = 1.1900;
    // curve c (h/b 2.06): Phi = 0.5 (1 + 0.49 x 0.79 + 0.75 x 1.4161) = 1.2246, chi = 0.5302, f = 1,
    // Mb,Rd = 0.5302 x 189.01 = 100.22 kNm.
    const LtbResistance r = CalcMcrAndMbRd(Ipe330Top(), 5.7, {1.0F, 0.0F, 1.0F}, 0.0);
    ASSERT_TRUE(r.computable);
    EXPECT_NEAR(r.Mcr / 1e6, 133.477, 0.01);
    EXPECT_NEAR(r.lambdaLT, 1.18998, 1e-4);
    EXPECT_FLOAT_EQ(r.alphaLT, 0.49F);
    EXPECT_NEAR(r.reduction.chi, 0.53022, 1e-4);
    EXPECT_FLOAT_EQ(r.reduction.f, 1.0F);
    EXPECT_NEAR(r.MbRd, 100.217, 0.02);
}

TEST(LtbResistanceOfSimpleBeam, UniformLoadAtTheShearCentreByHand)
{
    // C1 = 1.12, C2 = 0.45, z_g = 0: Mcr = 1.12 x 133.48 = 149.49 kNm, lambda = 1.1244, Phi = 1.1516,
    // chi = 0.5661, f = 1 - 0.5 (1 - 0.9449)(1 - 2 x 0.1050) = 0.97825, chi_mod = 0.5787,
    // Mb,Rd = 109.38 kNm.
    const LtbResistance r = CalcMcrAndMbRd(Ipe330Top(), 5.7, {1.12F, 0.45F, 0.525F}, 0.0);
    ASSERT_TRUE(r.computable);
    EXPECT_NEAR(r.Mcr / 1e6, 149.495, 0.01);
    EXPECT_NEAR(r.lambdaLT, 1.12442, 1e-4);
    EXPECT_NEAR(r.reduction.chi, 0.56613, 1e-4);
    EXPECT_NEAR(r.reduction.f, 0.97825, 1e-4);
    EXPECT_NEAR(r.reduction.chiMod, 0.57871, 1e-4);
    EXPECT_NEAR(r.MbRd, 109.383, 0.02);
}

TEST(LtbResistanceOfSimpleBeam, PublishedIpe330ExampleWithTopFlangeLoad)
{
    // C1 = 1.127, C2 = 0.454, z_g = +165 mm (load on the compressed top flange):
    // C2 z_g = 74.91 mm; Mcr = 1.127 x 502748 x (sqrt(25263 + 45224 + 5612) - 74.91) = 113.86 kNm;
    // lambda_LT = 1.288 and chi_LT = 0.480 (curve c), as the published example gives.
    const LtbResistance r = CalcMcrAndMbRd(Ipe330Top(), 5.7, {1.127F, 0.454F, 0.0F}, 165.0);
    ASSERT_TRUE(r.computable);
    EXPECT_NEAR(r.Mcr / 1e6, 113.86, 0.05);
    EXPECT_NEAR(r.lambdaLT, 1.288, 5e-4);
    EXPECT_NEAR(r.reduction.chi, 0.480, 5e-4);
    // f = 1 - 0.5 (1 - 0.9420)(1 - 2 x 0.2382) = 0.98483, chi_mod = 0.48759, Mb,Rd = 92.16 kNm.
    EXPECT_NEAR(r.reduction.chiMod, 0.48759, 2e-4);
    EXPECT_NEAR(r.MbRd, 92.159, 0.05);
}

TEST(LtbResistanceOfSimpleBeam, ZeroPropertiesOrLengthAreNotComputable)
{
    const auto notComputable = [](LtbFlangeSection s, double length, float C1) {
        return !CalcMcrAndMbRd(s, length, {C1, 0.0F, 1.0F}, 0.0).computable;
    };
    LtbFlangeSection s = Ipe330Top();
    EXPECT_TRUE(notComputable(s, 0.0, 1.0F));
    EXPECT_TRUE(notComputable(s, 5.7, 0.0F));
    LtbFlangeSection noIz = s;
    noIz.Iz = 0;
    EXPECT_TRUE(notComputable(noIz, 5.7, 1.0F));
    LtbFlangeSection noW = s;
    noW.W = 0;
    EXPECT_TRUE(notComputable(noW, 5.7, 1.0F));
    LtbFlangeSection noMRd = s;
    noMRd.MRd = 0;
    EXPECT_TRUE(notComputable(noMRd, 5.7, 1.0F));
    LtbFlangeSection closed = s;
    closed.handled = false;
    EXPECT_TRUE(notComputable(closed, 5.7, 1.0F));
    EXPECT_FALSE(notComputable(s, 5.7, 1.0F));
}

TEST(LtbResistanceOfSimpleBeam, MonoSymmetryTermEntersWithC3)
{
    // With C2 z_g = 0 the term is -C3 z_j: z_j = 50 mm, C3 = 1 gives
    // Mcr = 502748 x (sqrt(70487 + 2500) + 50) = 502748 x 320.16 = 160.96 kNm.
    LtbFlangeSection s = Ipe330Top();
    s.zj = 50;
    const auto mcr = CalcElasticCriticalMoment(s, 5.7, {1.0F, 0.0F, 1.0F}, 0.0);
    ASSERT_TRUE(mcr.has_value());
    EXPECT_NEAR(*mcr / 1e6, 160.96, 0.02);
}

} // namespace
} // namespace zarvel
