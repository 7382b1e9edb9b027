// Tests of the bending-shear interaction (EN 1993-1-1 6.2.8) of every section family against hand
// calculations.
#include "checks/BendingShear.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

TEST(BendingShear, ReductionStartsAboveHalfThePlasticShearResistanceAndIsCappedAtOne)
{
    struct Case {
        float vEd;
        float rho;
        bool reduced;
    };
    // V_pl,Rd = 100 kN: rho = (2 V_Ed / 100 - 1)^2.
    const Case cases[] = {
        {0.0F, 0.0F, false},
        {50.0F, 0.0F, false},           // exactly 0.5 V_pl,Rd: no reduction
        {75.0F, 0.25F, true},           // (1.5 - 1)^2
        {100.0F, 1.0F, true},           // V_Ed = V_pl,Rd
        {200.0F, 1.0F, true},           // (4 - 1)^2 = 9 limited to 1
    };
    for (const Case& c : cases) {
        const ShearReduction r = ShearReductionFactor(c.vEd, 100.0F);
        EXPECT_FLOAT_EQ(r.rho, c.rho) << c.vEd;
        EXPECT_EQ(r.reduced, c.reduced) << c.vEd;
    }
    // Just above the boundary the flag is set and rho is small: (2 x 50.001 / 100 - 1)^2 = 4e-10.
    const ShearReduction above = ShearReductionFactor(50.001F, 100.0F);
    EXPECT_TRUE(above.reduced);
    EXPECT_LT(above.rho, 1.0e-8F);
    // The boundary is taken on the 32-bit half: V_pl,Rd = 0.3 gives 0.15 exactly as a real.
    EXPECT_FALSE(ShearReductionFactor(0.15F, 0.3F).reduced);
}

// Section with hw = 400, tw = 10, fy = 355, gamma_M0 = 1.0, V_pl,Rd = 100 kN; at V_Ed = 75 kN
// rho = 0.25 and the web terms are 0.25 x 400^2 x 10 / 4 / 1e6 x 355 = 35.5 kNm (plastic) and
// 0.25 x 400^2 x 10 / 6 / 1e6 x 355 = 23.667 kNm (elastic, effective).
CheckSection Section()
{
    CheckSection s;
    s.SectionType = 1;
    s.SectClass = 1;
    s.SectHw = 400.0F;
    s.SectTw = 10.0F;
    s.SectVplRd = 100.0F;
    s.SectMplRd = 500.0F;
    s.SectMelRd = 440.0F;
    s.SectMeffRd = 400.0F;
    s.SectMcRd = 500.0F;
    s.SectMeffRdTopCompressed = 380.0F;
    s.SectMeffRdBottomCompressed = 420.0F;
    s.SectHsqFlangeLoadFactor = 0.9F;
    return s;
}

CheckMaterial Material(bool elastic = false)
{
    CheckMaterial m;
    m.YieldStrength = 355.0F;
    m.GammaM0 = 1.0F;
    m.GammaM1 = 1.0F;
    m.Eta = 1.2F;
    m.ElasticDesign = elastic;
    return m;
}

TEST(BendingShear, WebDeductionOfEN1993_1_1_6_2_8)
{
    EXPECT_NEAR(WebShearDeduction(1, 0.25F, 400.0F, 10.0F, 4, 355.0F, 1.0F), 35.5, 1e-9);
    EXPECT_NEAR(WebShearDeduction(2, 0.25F, 400.0F, 10.0F, 6, 355.0F, 1.1F), 2.0 * 23.6667 / 1.1, 1e-3);
}

TEST(BendingShear, ISectionBranchesByClassAndDesignMethod)
{
    CheckSection s = Section();
    BendingResistance r = CalcMomentShearInteractionI(s, Material(), 75.0F, 100.0F);
    EXPECT_NEAR(r.MvRd, 500.0 - 35.5, 1e-3);
    EXPECT_TRUE(r.reduced);
    // Class 2 designed elastically: M_el,Rd less the elastic web term (divisor 6).
    s.SectClass = 2;
    s.SectMcRd = 440.0F;
    EXPECT_NEAR(CalcMomentShearInteractionI(s, Material(true), 75.0F, 100.0F).MvRd, 440.0 - 23.667, 1e-3);
    s.SectClass = 3;
    EXPECT_NEAR(CalcMomentShearInteractionI(s, Material(), 75.0F, 100.0F).MvRd, 440.0 - 23.667, 1e-3);
    s.SectClass = 4;
    s.SectMcRd = 400.0F;
    EXPECT_NEAR(CalcMomentShearInteractionI(s, Material(), 75.0F, 100.0F).MvRd, 400.0 - 23.667, 1e-3);
    // No shear reduction: the resistance never exceeds M_c,Rd (here a plastic section whose
    // M_c,Rd was set lower).
    s = Section();
    s.SectMcRd = 450.0F;
    r = CalcMomentShearInteractionI(s, Material(), 50.0F, 100.0F);
    EXPECT_FLOAT_EQ(r.MvRd, 450.0F);
    EXPECT_FALSE(r.reduced);
    // rho capped at 1: the whole web term 400^2 x 10 / 4 / 1e6 x 355 = 142 kNm.
    EXPECT_NEAR(CalcMomentShearInteractionI(Section(), Material(), 200.0F, 100.0F).MvRd, 500.0 - 142.0, 1e-3);
}

TEST(BendingShear, HollowSectionsDeductTwoWebs)
{
    EXPECT_NEAR(CalcMomentShearInteractionRhs(Section(), Material(), 75.0F, 100.0F).MvRd, 500.0 - 71.0, 1e-3);
}

TEST(BendingShear, UnequalFlangesChooseByClassAndSignWithoutCap)
{
    CheckSection s = Section();
    s.SectionType = 22;
    s.SectMcRd = 100.0F;  // not a cap for these families
    // Class 4 with the top flange compressed (negative moment): the top-compressed effective resistance.
    EXPECT_NEAR(CalcMomentShearInteractionMonoI(s, Material(), 4, -10.0F, 75.0F, 100.0F).MvRd, 380.0 - 23.667, 1e-3);
    EXPECT_NEAR(CalcMomentShearInteractionMonoI(s, Material(), 4, 10.0F, 75.0F, 100.0F).MvRd, 420.0 - 23.667, 1e-3);
    EXPECT_NEAR(CalcMomentShearInteractionMonoI(s, Material(), 2, 10.0F, 75.0F, 100.0F).MvRd, 500.0 - 35.5, 1e-3);
    EXPECT_NEAR(CalcMomentShearInteractionMonoI(s, Material(true), 2, 10.0F, 75.0F, 100.0F).MvRd, 440.0 - 23.667, 1e-3);
    EXPECT_NEAR(CalcMomentShearInteractionMonoI(s, Material(), 3, -10.0F, 75.0F, 100.0F).MvRd, 440.0 - 23.667, 1e-3);
}

TEST(BendingShear, FlangeLoadingFactorOfHsqSections)
{
    CheckSection s = Section();
    s.SectionType = 24;
    // Two webs, plastic: 500 - 71 = 429, times the flange-loading factor 0.9.
    EXPECT_NEAR(CalcMomentShearInteractionHsq(s, Material(), 1, 10.0F, 75.0F, 100.0F).MvRd, 0.9 * 429.0, 1e-3);
    CheckMaterial ignored = Material();
    ignored.FlangeLoadingIgnored = true;
    EXPECT_NEAR(CalcMomentShearInteractionHsq(s, ignored, 1, 10.0F, 75.0F, 100.0F).MvRd, 429.0, 1e-3);
    s.SectionType = 27;  // box with unequal flanges: no flange loading
    EXPECT_NEAR(CalcMomentShearInteractionHsq(s, Material(), 1, 10.0F, 75.0F, 100.0F).MvRd, 429.0, 1e-3);
}

TEST(BendingShear, TubeLosesRhoTimesItsResistance)
{
    EXPECT_NEAR(CalcMomentShearInteractionTube(Section(), 75.0F, 100.0F).MvRd, 0.75 * 500.0, 1e-3);
    EXPECT_FLOAT_EQ(CalcMomentShearInteractionTube(Section(), 40.0F, 100.0F).MvRd, 500.0F);
}

} // namespace
} // namespace zarvel
