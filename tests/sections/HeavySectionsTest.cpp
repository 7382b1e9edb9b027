// Heavy rolled sections from the shipped tables: the yield strength follows the thickest plate
// (EN 1993-1-1 Table 3.1: t <= 40 mm and 40 < t <= 80 mm), and the class limits, Mc,Rd and Vc,Rd
// follow that strength.

#include "SectionFixture.h"

#include "sections/ProfileTables.h"

#include <cmath>

namespace zarvel::testing {
namespace {

Model HeavySectionModel(int16_t sectionType)
{
    Model model = MakeSectionModel(GradeS355);
    ReadAllProfileTables(model.sectionTables, ZARVEL_BIN_DIR);
    model.currentSection.SectionType = sectionType;
    return model;
}

TEST(HeavySections, Hem1000InS355KeepsTheStrengthUpTo40mm)
{
    // HEM 1000 (row 23): h 1008, b 302, tw 21, tf 40, r 30, A 44 420.6 mm2. tf = 40 is not above
    // 40 mm: fy = 355, eps = 0.8136.
    Model model = HeavySectionModel(3);
    model.sectionInputs.HemIndex = 23;
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_FLOAT_EQ(s.SectTmax, 40.0F);
    EXPECT_FLOAT_EQ(model.designSettings.YieldStrength, 355.0F);
    EXPECT_NEAR(s.Epsilon, 0.81362, 1e-5);
    // Web c/tw = (1008 - 140) / 21 = 41.33 < 72 eps = 58.58; flange (302 - 21 - 60) / 2 / 40 = 2.76.
    EXPECT_EQ(s.SectClass, 1);
    // Wpl = 40 x 302 x 968 + 928^2 x 21 / 4 + 4 x 900 (1 - pi/4)(464 - 6.702) = 16 567 949 mm3
    // (published 16 570e3); Mc,Rd = 16 567 949 x 355 / 1e6 = 5881.62 kNm.
    EXPECT_NEAR(s.SectWplY, 16567949.0, 20.0);
    EXPECT_NEAR(s.SectMcRd, 5881.62, 0.05);
    // hw/tw = 928 / 21 = 44.19 < 72 eps / eta = 48.82: stocky. Av = A - 2 b tf + (tw + 2r) tf
    // = 44 420.6 - 24 160 + 3240 = 23 500.6 mm2, just above eta hw tw = 23 385.6;
    // Vc,Rd = 23 500.6 x 355 / sqrt(3) / 1000 = 4816.66 kN.
    EXPECT_NEAR(s.SectShearArea, 23500.6, 0.1);
    EXPECT_NEAR(s.SectVcRd, 4816.66, 0.05);
    EXPECT_NEAR(s.SectVplRd, 4816.66, 0.05);
}

TEST(HeavySections, UniversalColumnsAbove40mmTakeTheLowerStrength)
{
    // UC rows from the shipped table with tf either side of 40 mm. fy 355 or 335, eps 0.8136 or
    // 0.8375. All are class 1 (webs c/tw about 6 to 11, outstands b/2/tf below 9 eps), so
    // Mc,Rd = Wpl fy; stocky webs, Av = A - 2 b tf + (tw + 2r) tf, Vc,Rd = Av fy / sqrt(3).
    struct Case {
        int row;
        float tf, fy;
        double A, Wpl, McRd, Av, VcRd;
    };
    const Case cases[] = {
        // 305x305x240: tf 37.7, A 30 579.0, Wpl 4 247 074: 1507.71 kNm; Av 8584.8, 1759.54 kN.
        {18, 37.7F, 355.0F, 30579.0, 4247074.0, 1507.711, 8584.8, 1759.537},
        // 305x305x283: tf 44.1: 5 105 198 x 335 = 1710.24 kNm; Av 10 147.1: 1962.58 kN.
        {19, 44.1F, 335.0F, 36042.7, 5105198.0, 1710.241, 10147.1, 1962.580},
        // 356x406x634: tf 77, A 80 754.9, Wpl 14 235 098: 4768.76 kNm;
        // Av = 80 754.9 - 2 x 424 x 77 + (47.6 + 30.4) x 77 = 21 464.9 mm2: 4151.57 kN.
        {30, 77.0F, 335.0F, 80754.9, 14235098.0, 4768.758, 21464.9, 4151.574},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Model model = HeavySectionModel(101);
        model.sectionInputs.UkBeamSeries = 2;
        model.sectionInputs.UcIndex = static_cast<int16_t>(c.row);
        Calculate(model);
        const CurrentSection& s = model.currentSection;
        EXPECT_FLOAT_EQ(s.SectTmax, c.tf);
        EXPECT_FLOAT_EQ(model.designSettings.YieldStrength, c.fy);
        EXPECT_NEAR(s.Epsilon, std::sqrt(235.0 / c.fy), 1e-6);
        EXPECT_EQ(s.SectClass, 1);
        EXPECT_NEAR(s.SectArea, c.A, 0.1);
        EXPECT_NEAR(s.SectWplY, c.Wpl, 1.0);
        EXPECT_NEAR(s.SectMcRd, c.McRd, 0.01);
        EXPECT_NEAR(s.SectShearArea, c.Av, 0.1);
        EXPECT_NEAR(s.SectVcRd, c.VcRd, 0.02);
    }
}

TEST(HeavySections, WebClassOfHea1000ChangesWithTheGrade)
{
    // HEA 1000 (row 23): h 990, tw 16.5, tf 31, r 30: web c/tw = 868 / 16.5 = 52.61.
    // S355: 72 eps = 58.58, class 1. S460 (tf 31 <= 40, fy 460, eps 0.7148): 72 eps = 51.46 <
    // 52.61 < 83 eps = 59.32, class 2: still Wpl. Wpl = 31 x 300 x 959 + 928^2 x 16.5 / 4
    // + 4 x 900 (1 - pi/4)(464 - 6.702) = 12 824 377 mm3; Mc,Rd = 12 824 377 x 460 = 5899.21 kNm.
    Model model = HeavySectionModel(1);
    model.sectionInputs.HeaIndex = 23;
    Calculate(model);
    EXPECT_EQ(model.currentSection.SectWebClass, 1);

    model.designSettings.SteelGradeIndex = GradeS460;
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_FLOAT_EQ(model.designSettings.YieldStrength, 460.0F);
    EXPECT_EQ(s.SectWebClass, 2);
    EXPECT_EQ(s.SectClass, 2);
    EXPECT_NEAR(s.SectMcRd, 5899.21, 0.05);
    // hw/tw = 928 / 16.5 = 56.24 >= 72 eps / eta = 42.89: the web buckles in shear.
    // lambda_w = 928 / (86.4 x 0.7148 x 16.5) = 0.9107 > 0.83 / 1.2, chi_w = 0.83 / 0.9107 = 0.9113;
    // Vb,Rd = 0.9113 x 928 x 16.5 x 460 / sqrt(3) / 1000 = 3706.06 kN; Vpl,Rd of hw tw = 4066.58 kN.
    EXPECT_NEAR(s.SectShearArea, 15312.0, 0.01);
    EXPECT_NEAR(s.SectVcRd, 3706.06, 0.05);
    EXPECT_NEAR(s.SectVplRd, 4066.58, 0.05);
}

} // namespace
} // namespace zarvel::testing
