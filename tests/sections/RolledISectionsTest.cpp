// Tests of rolled I sections: class by grade, elastic and effective moduli, class limits, k_sigma and
// the shear-buckling limit, against published tables and hand calculations.
#include "SectionFixture.h"

#include "sections/RolledISections.h"

namespace zarvel::testing {
namespace {

// HEA 200 (EN 10365): h 190, b 200, tf 10, tw 6.5, r 18, A 5383 mm2, Iy 36.92e6, Iz 13.36e6,
// It 0.2098e6 mm4, Iw 108e9 mm6.
void PutHea200(Model& model, int row = 5)
{
    SetRow(model.sectionTables.HeaTable, row, {200, 190, 200, 10, 6.5F, 18, 5383, 36.92F, 13.36F, 0.2098F, 108.0F});
    model.sectionInputs.HeaIndex = static_cast<int16_t>(row);
    model.currentSection.SectionType = 1;
}

// A plate girder row put into the HEA table: h 300, b 300, tf 10, tw 6, r 0;
// A = 2 x 300 x 10 + 280 x 6 = 7680 mm2, Iy = 2 (300 x 10^3 / 12 + 3000 x 145^2) + 6 x 280^3 / 12
// = 137.176e6 mm4. In S235 the outstand c/tf = 147 / 10 = 14.7 > 14: flange class 4.
void PutSlenderFlangeRow(Model& model)
{
    SetRow(model.sectionTables.HeaTable, 0, {300, 300, 300, 10, 6, 0, 7680, 137.176F, 45.0F, 0.2F, 900.0F});
    model.sectionInputs.HeaIndex = 0;
    model.currentSection.SectionType = 1;
}

TEST(RolledISections, Hea200InS235IsClass1WithPlasticMomentAndShearAreaOfTheRolledSection)
{
    Model model = MakeSectionModel(GradeS235);
    PutHea200(model);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // c_web = 190 - 2 (18 + 10) = 134, 134 / 6.5 = 20.6 < 72; c_f = (200 - 6.5 - 36) / 2 = 78.75,
    // 78.75 / 10 = 7.88 < 9.
    EXPECT_FLOAT_EQ(s.SectWebC, 134.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC, 78.75F);
    EXPECT_FLOAT_EQ(s.SectHw, 170.0F);
    EXPECT_EQ(s.SectWebClass, 1);
    EXPECT_EQ(s.SectFlangeClass, 1);
    EXPECT_EQ(s.SectClass, 1);
    // Wpl = 10 x 200 x 180 + 170^2 x 6.5 / 4 + 4 x 18^2 (1 - pi/4)(85 - 0.2234 x 18) = 429 485 mm3
    // (published 429.5e3); Mc,Rd = Wpl fy / gammaM0 = 100.93 kNm.
    EXPECT_NEAR(s.SectWplY, 429484.6, 1.0);
    EXPECT_NEAR(s.SectWelY, 36.92e6 / 95.0, 1.0);
    EXPECT_FLOAT_EQ(s.SectWDesign, s.SectWplY);
    EXPECT_NEAR(s.SectMcRd, 100.929, 0.005);
    EXPECT_NEAR(s.SectMRdLtb, 100.929, 0.005);
    // Mf,Rd = (h - tf) tf b fy = 180 x 10 x 200 x 235 = 84.6 kNm.
    EXPECT_NEAR(s.SectMfRd, 84.6, 0.001);
    // Av = A - 2 b tf + (tw + 2r) tf = 5383 - 4000 + 42.5 x 10 = 1808 mm2 (> eta hw tw = 1326);
    // Vc,Rd = 1808 x 235 / sqrt(3) = 245.30 kN.
    EXPECT_NEAR(s.SectShearArea, 1808.0, 0.01);
    EXPECT_NEAR(s.SectVcRd, 245.305, 0.005);
    EXPECT_NEAR(s.SectVplRd, 245.305, 0.005);
    // Nothing reduced: Weff equals Wel.
    EXPECT_NEAR(s.SectWeffY, s.SectWelY, 0.5);
    // Mass 7850 x 5383e-6 = 42.26 kg/m; perimeter 2h + 4b - 2tw - 8r + 2 pi r = 1.136 m2/m.
    EXPECT_NEAR(s.SectMass, 42.2566, 0.0005);
    EXPECT_NEAR(s.SectSurface, 1.13610, 0.00001);
    EXPECT_FLOAT_EQ(s.SectTmax, 10.0F);
    EXPECT_FLOAT_EQ(s.SectIw, 108.0e9F);
    EXPECT_EQ(s.BeamCaption, "HEA200");
    EXPECT_TRUE(s.SectionValid);
}

TEST(RolledISections, FlangeClassOfHea200DependsOnTheSteelGrade)
{
    // c/tf = 7.875. S355: eps = 0.8136, 9 eps = 7.32 < 7.875 < 10 eps = 8.14: class 2, still Wpl:
    // Mc,Rd = 429 485 x 355 = 152.47 kNm.
    Model model = MakeSectionModel(GradeS355);
    PutHea200(model);
    Calculate(model);
    EXPECT_EQ(model.currentSection.SectFlangeClass, 2);
    EXPECT_EQ(model.currentSection.SectClass, 2);
    EXPECT_NEAR(model.currentSection.SectMcRd, 152.467, 0.01);

    // S460: eps = 0.7148, 10 eps = 7.15 < 7.875 < 14 eps = 10.0: class 3, the elastic modulus:
    // Mc,Rd = 36.92e6 / 95 x 460 = 178.77 kNm. eta stays 1.2 (fy <= 460):
    // Vc,Rd = 1808 x 460 / sqrt(3) = 480.17 kN.
    model = MakeSectionModel(GradeS460);
    PutHea200(model);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_FLOAT_EQ(model.designSettings.YieldStrength, 460.0F);
    EXPECT_EQ(s.SectWebClass, 1);
    EXPECT_EQ(s.SectFlangeClass, 3);
    EXPECT_EQ(s.SectClass, 3);
    EXPECT_FLOAT_EQ(s.SectWDesign, s.SectWelY);
    EXPECT_NEAR(s.SectMcRd, 178.771, 0.01);
    EXPECT_FLOAT_EQ(s.SectMcRd, s.SectMelRd);
    EXPECT_NEAR(s.SectVcRd, 480.171, 0.01);
}

TEST(RolledISections, ElasticDesignUsesTheElasticModulusForAClass1Section)
{
    Model model = MakeSectionModel(GradeS235);
    model.currentSection.ElasticDesign = true;
    PutHea200(model);
    Calculate(model);
    // Mc,Rd = Wel fy = 388 632 x 235 = 91.33 kNm.
    EXPECT_EQ(model.currentSection.SectClass, 1);
    EXPECT_FLOAT_EQ(model.currentSection.SectWDesign, model.currentSection.SectWelY);
    EXPECT_NEAR(model.currentSection.SectMcRd, 91.328, 0.005);
}

TEST(RolledISections, Ipe300UnderTheNorwegianFactors)
{
    // IPE 300: h 300, b 150, tf 10.7, tw 7.1, r 15, A 5381, Iy 83.56e6. gammaM0 = gammaM1 = 1.05.
    Model model = MakeSectionModel(GradeS235);
    model.designSettings.AnnexCode = "Nor";
    model.designSettings.GammaM0 = 1.05F;
    model.designSettings.GammaM1 = 1.05F;
    SetRow(model.sectionTables.IpeTable, 9, {300, 150, 10.7F, 7.1F, 15, 5381, 83.56F, 6.038F, 0.2007F, 125.9F});
    model.sectionInputs.IpeIndex = 9;
    model.currentSection.SectionType = 4;
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // Web 248.6 / 7.1 = 35.0, flange 56.45 / 10.7 = 5.28: class 1.
    EXPECT_EQ(s.SectClass, 1);
    // Wpl = 10.7 x 150 x 289.3 + 278.6^2 x 7.1 / 4 + 900 (1 - pi/4)(139.3 - 3.351) = 628 356 mm3
    // (published 628.4e3); Mc,Rd = 628 356 x 235 / 1.05 = 140.63 kNm.
    EXPECT_NEAR(s.SectWplY, 628355.8, 1.0);
    EXPECT_NEAR(s.SectMcRd, 140.632, 0.01);
    // Av = 5381 - 3210 + 37.1 x 10.7 = 2568 mm2 (published 25.68 cm2);
    // Vc,Rd = 2568 x 235 / (sqrt(3) x 1.05) = 331.82 kN.
    EXPECT_NEAR(s.SectShearArea, 2567.97, 0.01);
    EXPECT_NEAR(s.SectVcRd, 331.824, 0.01);
    EXPECT_EQ(s.BeamCaption, "IPE300");
}

TEST(RolledISections, Class4FlangeUsesTheEffectiveModulus)
{
    Model model = MakeSectionModel(GradeS235);
    PutSlenderFlangeRow(model);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // EN 1993-1-5 4.4: lambda_p = 14.7 / (28.4 sqrt(0.43)) = 0.7893 > 0.748,
    // rho = (0.7893 - 0.188) / 0.7893^2 = 0.9651; each outstand of the top flange loses
    // (1 - rho) x 147 = 5.12 mm at its tip. Effective section: A = 7577.5 mm2, centroid 151.96 mm
    // below the top, I = 134.99e6 mm4, Weff = I / 151.96 = 888 329 mm3 (web fully effective:
    // psi = -0.972, k = 23.17, lambda_p = 0.341).
    EXPECT_EQ(s.SectFlangeClass, 4);
    EXPECT_EQ(s.SectWebClass, 1);
    EXPECT_EQ(s.SectClass, 4);
    EXPECT_NEAR(s.SectWeffY, 888328.6, 2.0);
    EXPECT_FLOAT_EQ(s.SectWDesign, s.SectWeffY);
    // Meff,Rd = 888 329 x 235 = 208.76 kNm.
    EXPECT_NEAR(s.SectMcRd, 208.757, 0.01);
    // Stocky web (280 / 6 = 46.7 < 60): A - 2 b tf + tw tf = 1740 mm2 is below the floor
    // eta hw tw = 1.2 x 280 x 6 = 2016 mm2; Vc,Rd = 2016 x 235 / sqrt(3) = 273.53 kN.
    EXPECT_NEAR(s.SectShearArea, 2016.0, 0.01);
    EXPECT_NEAR(s.SectVcRd, 273.525, 0.01);
}

TEST(RolledISections, IgnoringFlangeAndWebBucklingMakesWeffTheElasticModulus)
{
    Model model = MakeSectionModel(GradeS235);
    model.currentSection.IgnoreFlangeBuckling = true;
    model.currentSection.IgnoreWebBuckling = true;
    PutSlenderFlangeRow(model);
    Calculate(model);
    // Still class 4, but rho = 1: Weff = Wel = 137.176e6 / 150 = 914 507 mm3, 214.91 kNm.
    EXPECT_EQ(model.currentSection.SectClass, 4);
    EXPECT_NEAR(model.currentSection.SectWeffY, 914506.7, 2.0);
    EXPECT_NEAR(model.currentSection.SectMcRd, 214.909, 0.01);
}

TEST(RolledISections, ClassLimitsAreStrict)
{
    // eps = 1 (fy = 235): a ratio equal to a limit falls into the next class.
    struct Case {
        float webC, flangeC;
        int web, flange, section;
    };
    const Case cases[] = {
        {719.9F, 89.9F, 1, 1, 1},
        {720.0F, 90.0F, 2, 2, 2},   // 72 and 9
        {830.0F, 100.0F, 3, 3, 3},  // 83 and 10
        {1240.0F, 140.0F, 4, 4, 4}, // 124 and 14
        {500.0F, 120.0F, 1, 3, 3},  // the worse of web and flange
    };
    for (const Case& c : cases) {
        CurrentSection s;
        s.Epsilon = 1.0F;
        s.SectTw = 10.0F;
        s.SectTf = 10.0F;
        s.SectWebC = c.webC;
        s.SectFlangeC = c.flangeC;
        EXPECT_EQ(ClassifyISection(s), c.section) << c.webC << " " << c.flangeC;
        EXPECT_EQ(s.SectWebClass, c.web);
        EXPECT_EQ(s.SectFlangeClass, c.flange);
    }
}

TEST(RolledISections, BucklingFactorOfTheWebFollowsTheStressRatio)
{
    // EN 1993-1-5 Table 4.1: psi = 1 gives 4.0, psi = 0 gives 7.81, psi = -1 gives 23.9 (7.81 +
    // 6.29 + 9.78 = 23.88), psi = -2 gives 5.98 x 9 = 53.82.
    EXPECT_NEAR(InternalElementBucklingFactor(1.0), 4.0, 1e-12);
    EXPECT_NEAR(InternalElementBucklingFactor(0.0), 7.81, 1e-12);
    EXPECT_NEAR(InternalElementBucklingFactor(-1.0), 23.88, 1e-12);
    EXPECT_NEAR(InternalElementBucklingFactor(-2.0), 53.82, 1e-12);
}

// A welded-type record (Av = eta hw tw) with hw = 600 or 599, tw = 10, eps = 1, eta = 1.2.
CurrentSection ShearRecord(float hw)
{
    CurrentSection s;
    s.SectionType = 21;
    s.Epsilon = 1.0F;
    s.SectH = hw + 40.0F;
    s.SectB = 300.0F;
    s.SectTf = 20.0F;
    s.SectTw = 10.0F;
    s.SectHw = hw;
    s.SectWebC = hw - 8.0F;
    s.SectFlangeC = 50.0F;
    s.SectArea = 2.0F * 300.0F * 20.0F + hw * 10.0F;
    s.SectWelY = 1.0e6F;
    s.SectWplY = 1.1e6F;
    s.SectWeffY = 1.0e6F;
    return s;
}

TEST(RolledISections, WebExactlyAtTheShearBucklingLimitTakesTheSlenderBranch)
{
    Model model = MakeSectionModel();
    model.designSettings.YieldStrength = 235.0F;
    // hw/tw = 60 = 72 eps / eta: lambda_w = 600 / (86.4 x 10) = 0.6944 > 0.83 / 1.2 = 0.6917, so
    // chi_w = 0.83 / 0.6944 = 1.1952; Vb,Rd = 1.1952 x 6000 x 235 / sqrt(3) = 972.97 kN;
    // Vpl,Rd = 6000 x 235 / sqrt(3) = 814.06 kN.
    model.currentSection = ShearRecord(600.0F);
    CalcISectionResistance(model);
    EXPECT_NEAR(model.currentSection.SectVcRd, 972.969, 0.01);
    EXPECT_NEAR(model.currentSection.SectShearArea, 6000.0, 0.001);
    EXPECT_NEAR(model.currentSection.SectVplRd, 814.064, 0.01);

    // hw/tw = 59.9: stocky, Av = eta hw tw = 7188 mm2, Vc,Rd = 975.25 kN.
    model.currentSection = ShearRecord(599.0F);
    CalcISectionResistance(model);
    EXPECT_NEAR(model.currentSection.SectShearArea, 7188.0, 0.01);
    EXPECT_NEAR(model.currentSection.SectVcRd, 975.249, 0.01);

    // With eta = 1.0 (United Kingdom annex) the limit is 72 eps / 1.0 = 72: hw/tw = 60 is stocky,
    // Av = 1.0 x 6000 mm2, Vc,Rd = 6000 x 235 / sqrt(3) = 814.06 kN.
    model.designSettings.Eta = 1.0F;
    model.currentSection = ShearRecord(600.0F);
    CalcISectionResistance(model);
    EXPECT_NEAR(model.currentSection.SectShearArea, 6000.0, 0.01);
    EXPECT_NEAR(model.currentSection.SectVcRd, 814.064, 0.01);
}

} // namespace
} // namespace zarvel::testing

namespace zarvel::testing {
namespace {

TEST(RolledISections, Class4WebUsesTheEffectiveWebOfEN1993_1_5)
{
    // A plate girder row put into the HEA table: h 1000, b 300, tf 20, tw 6, r 0, S355
    // (eps = 0.8136). A = 2 x 300 x 20 + 960 x 6 = 17 760 mm2,
    // Iy = (300 x 1000^3 - 294 x 960^3) / 12 = 3323.968e6 mm4, Wel = 6 647 936 mm3.
    Model model = MakeSectionModel(GradeS355);
    SetRow(model.sectionTables.HeaTable, 0, {1000, 1000, 300, 20, 6, 0, 17760, 3323.968F, 90.0F, 1.0F, 1.0e4F});
    model.sectionInputs.HeaIndex = 0;
    model.currentSection.SectionType = 1;
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // Web c/tw = 960 / 6 = 160 > 124 eps = 100.9: class 4; flange 147 / 20 = 7.35, between 9 eps
    // = 7.32 and 10 eps = 8.14: class 2.
    EXPECT_EQ(s.SectWebClass, 4);
    EXPECT_EQ(s.SectFlangeClass, 2);
    EXPECT_EQ(s.SectClass, 4);
    // Flange fully effective (lambda_p = 0.485). Web psi = -1, k = 23.88,
    // lambda_p = 160 / (28.4 x 0.8136 x sqrt(23.88)) = 1.4170 > 0.5 + sqrt(0.14) = 0.8742,
    // rho = (1.4170 - 0.11) / 1.4170^2 = 0.65094; compressed width 480, b_eff = 312.45 mm:
    // 0.4 b_eff next to the top flange, 0.6 b_eff next to the neutral axis, a hole of 167.55 mm
    // between them. Effective section: A = 16 754.7 mm2, centroid 516.275 mm below the top,
    // I = 3243.215e6 mm4, Weff = I / 516.275 = 6 281 954 mm3 (to the compressed fibre);
    // Meff,Rd = 6 281 954 x 355 / 1e6 = 2230.09 kNm.
    EXPECT_NEAR(s.SectWeffY, 6281954.0, 30.0);
    EXPECT_FLOAT_EQ(s.SectWDesign, s.SectWeffY);
    EXPECT_NEAR(s.SectMcRd, 2230.09, 0.02);
    // Slender in shear: lambda_w = 960 / (86.4 x 0.8136 x 6) = 2.2761, chi_w = 0.36466;
    // Vb,Rd = 0.36466 x 5760 x 355 / sqrt(3) / 1000 = 430.51 kN.
    EXPECT_NEAR(s.SectVcRd, 430.51, 0.02);
}

TEST(RolledISections, UnreducedFlangesLeaveTheWebInPureBendingWithPsiExactlyMinusOne)
{
    // Plate girder row: h 1000, b 300, tf 15.9, tw 6, r 0, S355 (eps = 0.81362).
    // A = 2 x 300 x 15.9 + 968.2 x 6 = 15 349.2 mm2, Iy = (300 x 1000^3 - 294 x 968.2^3) / 12
    // = 2763.76e6 mm4. Flange lambda_p = (147 / 15.9) / (28.4 x 0.81362 x sqrt(0.43)) = 0.610
    // <= 0.748: nothing reduced, the axis stays at mid-depth and psi = -1, so
    // k_sigma = 7.81 + 6.29 + 9.78 = 23.88 (EN 1993-1-5 Table 4.1), not 5.98 (1 + 1)^2 = 23.92.
    // (tf = 15.9 is not exact in single precision: the literal quotient -(c_w - c_c) / c_c gives
    // -1 - 2e-8.) Web: lambda_p = (968.2 / 6) / (28.4 x 0.81362 x sqrt(23.88)) = 1.42909,
    // rho = (1.42909 - 0.055 x 2) / 1.42909^2 = 0.64589.
    Model model = MakeSectionModel(GradeS355);
    SetRow(model.sectionTables.HeaTable, 0, {1000, 1000, 300, 15.9F, 6, 0, 15349.2F, 2763.76F, 71.6F, 1.0F, 1.0e4F});
    model.sectionInputs.HeaIndex = 0;
    model.currentSection.SectionType = 1;
    Calculate(model);
    ASSERT_EQ(model.currentSection.SectWebClass, 4);

    const WebEffectiveValues v = CalcISectionEffective(model.currentSection);
    EXPECT_EQ(v.rhoFlange, 1.0);
    EXPECT_EQ(v.psi, -1.0);
    EXPECT_NEAR(v.kSigma, 23.88, 1e-12);
    EXPECT_NEAR(v.rhoWeb, 0.64589, 5e-6);
}

} // namespace
} // namespace zarvel::testing
