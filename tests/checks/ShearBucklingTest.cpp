// Tests of the shear-buckling resistance of webs (EN 1993-1-5 5) against hand calculations.
#include "checks/ShearBuckling.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zarvel {
namespace {

// Welded I 1240 x 300 x 20 / 8 in S355 (type 21): hw = 1200, hw/tw = 150, far above
// 72 eps / eta = 72 x 0.81362 / 1.2 = 48.82, so the web buckles in shear. gamma_M1 = 1.0.
// M_f,Rd = 300 x 20 x 1220 x 355 / 1e6 = 2598.6 kNm.
CheckSection SlenderWeldedI()
{
    CheckSection s;
    s.SectionType = 21;
    s.SectH = 1240.0F;
    s.SectB = 300.0F;
    s.SectTf = 20.0F;
    s.SectTw = 8.0F;
    s.SectHw = 1200.0F;
    s.SectMfRd = 2598.6F;
    s.SectVplRd = 1967.6F * 1.2F;  // eta hw tw fy / (sqrt(3) gamma_M0), not used on the buckling path
    s.Epsilon = static_cast<float>(std::sqrt(235.0 / 355.0));
    return s;
}

CheckMaterial S355()
{
    CheckMaterial m;
    m.YieldStrength = 355.0F;
    m.GammaM0 = 1.0F;
    m.GammaM1 = 1.0F;
    m.Eta = 1.2F;
    return m;
}

TEST(ShearBuckling, SlenderWeldedWebByHandForEndPostsAndStiffeners)
{
    // hw tw fy / sqrt(3) / gamma_M1 = 9600 x 355 / 1.7321 / 1000 = 1967.61 kN.
    // No stiffeners: lambda_w = 1200 / (86.4 x 0.81362 x 8) = 2.1338;
    //   non-rigid chi_w = 0.83 / 2.1338 = 0.38897, rigid chi_w = 1.37 / (0.7 + 2.1338) = 0.48345;
    //   flange contribution with a = span 10 m: c = 10000 (0.25 + 1.6 x 300 x 20^2 / (8 x 1200^2)) = 2666.7,
    //   V_bf = 300 x 20^2 x 355 / 2666.7 / 1000 = 15.975 kN at M_Ed = 0.
    // Stiffeners at a = 1200 = hw: k_tau = 9.34, lambda_w = 1200 / (37.4 x 0.81362 x 8 x sqrt(9.34)) = 1.6130;
    //   non-rigid chi_w = 0.51458, rigid chi_w = 1.37 / 2.3130 = 0.59231;
    //   c = 1200 x 0.26667 = 320, V_bf = 42.6e6 / 320 / 1000 = 133.125 kN.
    // The cap eta fy hw tw / (sqrt(3) gamma_M1) = 2361.1 kN does not govern.
    struct Case {
        bool stiffened;
        float a;
        bool rigid;
        double expected;  // kN
    };
    const Case cases[] = {
        {false, 10000.0F, false, 1967.61 * 0.38897 + 15.975},   // 781.33
        {false, 10000.0F, true, 1967.61 * 0.48345 + 15.975},    // 967.22
        {true, 1200.0F, false, 1967.61 * 0.51458 + 133.125},    // 1145.6
        {true, 1200.0F, true, 1967.61 * 0.59231 + 133.125},     // 1298.6
    };
    for (const Case& c : cases) {
        const WebStiffening web{c.stiffened, c.a, c.rigid};
        const ShearResistance r = CalcShearResistanceI(SlenderWeldedI(), S355(), web, 0.0F);
        EXPECT_TRUE(r.buckling);
        EXPECT_NEAR(r.VRd, c.expected, 0.1) << "stiffened " << c.stiffened << " rigid " << c.rigid;
        EXPECT_FLOAT_EQ(r.shearArea, 9600.0F);
    }
}

TEST(ShearBuckling, FlangeContributionFallsWithMomentAndVanishesAtFlangeResistance)
{
    const WebStiffening web{true, 1200.0F, false};
    const double webPart = 1967.61 * 0.51458;
    // |M_Ed| = M_f,Rd / 2: V_bf = 133.125 x (1 - 0.25) = 99.84 kN.
    EXPECT_NEAR(CalcShearResistanceI(SlenderWeldedI(), S355(), web, 1299.3F).VRd, webPart + 99.84, 0.1);
    // |M_Ed| >= M_f,Rd: no flange contribution.
    EXPECT_NEAR(CalcShearResistanceI(SlenderWeldedI(), S355(), web, 2598.6F).VRd, webPart, 0.1);
    EXPECT_NEAR(CalcShearResistanceI(SlenderWeldedI(), S355(), web, 4000.0F).VRd, webPart, 0.1);
}

TEST(ShearBuckling, StockyWebLimitIsStrict)
{
    // eps = 1, eta = 1: the limit 72 is exact; hw/tw = 72 takes the buckling path, 71.9 does not.
    EXPECT_FALSE(IsStockyWeb(720.0F, 10.0F, 1.0F, 1.0F));
    EXPECT_TRUE(IsStockyWeb(719.0F, 10.0F, 1.0F, 1.0F));

    CheckSection s = SlenderWeldedI();
    s.SectHw = 400.0F;  // hw/tw = 50 ... still above 48.82
    EXPECT_TRUE(CalcShearResistanceI(s, S355(), {false, 10000.0F, false}, 0.0F).buckling);
    s.SectHw = 390.0F;  // 48.75 < 48.82: V_pl,Rd
    const ShearResistance stocky = CalcShearResistanceI(s, S355(), {false, 10000.0F, false}, 0.0F);
    EXPECT_FALSE(stocky.buckling);
    EXPECT_EQ(stocky.VRd, s.SectVplRd);
}

TEST(ShearBuckling, BucklingCoefficientOfWebPanels)
{
    // EN 1993-1-5 A.3: a/hw >= 1: 5.34 + 4 (hw/a)^2, below: 4 + 5.34 (hw/a)^2.
    EXPECT_DOUBLE_EQ(kTau(1200.0, 1200.0), 9.34);
    EXPECT_DOUBLE_EQ(kTau(2400.0, 1200.0), 5.34 + 4.0 * 0.25);
    EXPECT_DOUBLE_EQ(kTau(600.0, 1200.0), 4.0 + 5.34 * 4.0);
}

TEST(ShearBuckling, ReductionFactorBranchesOfTable51)
{
    const float eta = 1.2F;
    // lambda_w below 0.83 / eta = 0.6917: eta for both end posts.
    EXPECT_FLOAT_EQ(chiW(0.69, eta, false), eta);
    EXPECT_FLOAT_EQ(chiW(0.69, eta, true), eta);
    // Between 0.83 / eta and 1.08: 0.83 / lambda_w for both.
    EXPECT_FLOAT_EQ(chiW(1.0, eta, true), 0.83F);
    EXPECT_FLOAT_EQ(chiW(1.0, eta, false), 0.83F);
    // From 1.08 up: rigid 1.37 / (0.7 + lambda_w), non-rigid 0.83 / lambda_w.
    EXPECT_FLOAT_EQ(chiW(1.08, eta, true), static_cast<float>(1.37 / 1.78));
    EXPECT_FLOAT_EQ(chiW(1.08, eta, false), static_cast<float>(0.83 / 1.08));
    EXPECT_FLOAT_EQ(chiW(2.0, eta, true), static_cast<float>(1.37 / 2.7));
}

TEST(ShearBuckling, StiffenedWebWithChiEqualEtaIsCappedAtEtaLimit)
{
    // eps = 1 (S235), eta = 1.2, hw = 600, tw = 10: hw/tw = 60 is not below 72/1.2 (as 32-bit
    // reals), stiffeners at a = 600: lambda_w = 600 / (37.4 x 10 x sqrt(9.34)) = 0.5249 < 0.6917,
    // chi_w = eta; V_bw = 6000 x 1.2 x 235 / sqrt(3) / 1000 = 976.87 kN is already the cap
    // eta fy hw tw / sqrt(3), so the flange contribution is cut off.
    CheckSection s;
    s.SectionType = 21;
    s.SectHw = 600.0F;
    s.SectTw = 10.0F;
    s.SectB = 250.0F;
    s.SectTf = 20.0F;
    s.SectMfRd = 1000.0F;
    s.SectVplRd = 900.0F;
    s.Epsilon = 1.0F;
    CheckMaterial m = S355();
    m.YieldStrength = 235.0F;
    const ShearResistance r = CalcShearResistanceI(s, m, {true, 600.0F, true}, 0.0F);
    EXPECT_TRUE(r.buckling);
    EXPECT_NEAR(r.VRd, 976.87, 0.01);
}

TEST(ShearBuckling, NonPositiveStiffenerSpacingIsCheckedAsUnstiffenedWithoutFlangePart)
{
    const ShearResistance r = CalcShearResistanceI(SlenderWeldedI(), S355(), {true, 0.0F, false}, 0.0F);
    EXPECT_NEAR(r.VRd, 1967.61 * 0.38897, 0.1);
}

TEST(ShearBuckling, WideThinFlangeContributesOnlyFifteenEpsTfEachSideOfTheWeb)
{
    // Flange 800 x 10: 15 eps tf each side = 15 x 0.81362 x 10 = 122.0, so bf = 8 + 2 x 122.0 = 252.1.
    // a = 1200: c = 1200 (0.25 + 1.6 x 252.1 x 100 / (8 x 1.44e6)) = 304.2,
    // V_bf = 252.1 x 100 x 355 / 304.2 / 1000 = 29.42 kN.
    CheckSection s = SlenderWeldedI();
    s.SectB = 800.0F;
    s.SectTf = 10.0F;
    const double bf = 8.0 + 2.0 * 15.0 * std::sqrt(235.0 / 355.0) * 10.0;
    const double c = 1200.0 * (0.25 + 1.6 * bf * 100.0 / (8.0 * 1200.0 * 1200.0));
    const double vbf = bf * 100.0 * 355.0 / c / 1000.0;
    EXPECT_NEAR(vbf, 29.42, 0.01);
    const ShearResistance r = CalcShearResistanceI(s, S355(), {true, 1200.0F, false}, 0.0F);
    EXPECT_NEAR(r.VRd, 1967.61 * 0.51458 + vbf, 0.1);
}

TEST(ShearBuckling, UnequalFlangesUseTheFlangeOfSmallerAreaAndTiesTakeFlangeTwo)
{
    // Equal b tf: flange 1 300 x 20, flange 2 375 x 16 (both 6000 mm2): flange 2 contributes
    // (375 is within tw + 30 eps tf = 398.5). a = 1200: c = 1200 (0.25 + 1.6 x 375 x 256 / (8 x 1.44e6))
    // = 316.0, V_bf = 375 x 256 x 355 / 316.0 / 1000 = 107.85 kN.
    CheckSection s = SlenderWeldedI();
    s.SectionType = 22;
    s.SectB1 = 300.0F;
    s.SectTf1 = 20.0F;
    s.SectB2 = 375.0F;
    s.SectTf2 = 16.0F;
    const WebStiffening web{true, 1200.0F, false};
    EXPECT_NEAR(CalcShearResistanceMonoI(s, S355(), web, 0.0F).VRd, 1967.61 * 0.51458 + 107.85, 0.1);
    // A larger flange 2 leaves flange 1 as the smaller: V_bf = 133.125 kN as for the I section.
    s.SectTf2 = 17.0F;
    EXPECT_NEAR(CalcShearResistanceMonoI(s, S355(), web, 0.0F).VRd, 1967.61 * 0.51458 + 133.125, 0.1);
}

TEST(ShearBuckling, HollowSectionsUseTwoWebsAndNoFlangeContribution)
{
    // Welded box (23) with two webs 1200 x 8: twice the I-section web part, no V_bf;
    // cap 2 x 2361.1 kN. Rolled hollow (6): Av = A h / (b + h).
    CheckSection s = SlenderWeldedI();
    s.SectionType = 23;
    const ShearResistance box = CalcShearResistanceRhs(s, S355(), {false, 10000.0F, false});
    EXPECT_NEAR(box.VRd, 2.0 * 1967.61 * 0.38897, 0.2);
    EXPECT_FLOAT_EQ(box.shearArea, 19200.0F);
    s.SectionType = 6;
    s.SectArea = 30000.0F;
    s.SectB = 400.0F;
    const ShearResistance rolled = CalcShearResistanceRhs(s, S355(), {false, 10000.0F, false});
    EXPECT_NEAR(rolled.shearArea, 30000.0 * 1240.0 / 1640.0, 0.01);
}

} // namespace
} // namespace zarvel
