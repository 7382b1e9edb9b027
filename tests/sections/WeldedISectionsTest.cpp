// Welded I sections with equal (type 21) and unequal flanges (type 22): plate-table properties,
// the stepped plastic axis, the classes and effective moduli per compressed flange, the
// resistances, and the refusal of plates that form no section.

#include "SectionFixture.h"

#include "sections/PlateTable.h"
#include "sections/RolledISections.h"
#include "sections/SectionDisplay.h"
#include "sections/WeldedISections.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace zarvel::testing {
namespace {

// The two sections of the worked examples: I 600x200/300x10x15/20 and I 1200x400/300x8x12/15.
Model Mono600(int16_t grade = GradeS355)
{
    Model model = MakeSectionModel(grade);
    PutMonoI(model, 600, 200, 300, 10, 15, 20);
    return model;
}

Model Mono1200()
{
    Model model = MakeSectionModel(GradeS355);
    PutMonoI(model, 1200, 400, 300, 8, 12, 15);
    return model;
}

void ExpectRelative(double actual, double expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance) << what;
}

TEST(WeldedI, EqualFlangeSection500x200x10x20HasThePropertiesOfItsThreePlates)
{
    Model model = MakeSectionModel(GradeS235);
    PutWeldedI(model, 500, 200, 10, 20);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // A = 2 x 200 x 20 + 460 x 10 = 12600 mm2; Iy = 2 (200 x 20^3/12 + 4000 x 240^2) + 10 x 460^3/12
    // = 5.4218e8 mm4; Iz = 2 x 20 x 200^3/12 + 460 x 10^3/12 = 2.6705e7 mm4;
    // It = 2 x 200 x 20^3/3 + 460 x 10^3/3 = 1.2200e6 mm4; Iw = 200^3 x 20/24 x 480^2 = 1.536e12 mm6.
    EXPECT_FLOAT_EQ(s.SectArea, 12600.0F);
    EXPECT_NEAR(s.SectCentroidZ, 250.0, 1e-4);
    ExpectRelative(s.SectIy, 5.4218e8, 5e-5, "Iy");
    ExpectRelative(s.SectIz, 2.6705e7, 5e-5, "Iz");
    ExpectRelative(s.SectIt, 1.22e6, 5e-4, "It");
    ExpectRelative(s.SectIw, 1.536e12, 1e-6, "Iw");
    // Wel = Iy / 250 = 2.16872e6; Wpl = 480 x 20 x 200 + 460^2 x 10 / 4 = 2.449e6 mm3.
    ExpectRelative(s.SectWelY, 2.16872e6, 5e-6, "Wel");
    EXPECT_FLOAT_EQ(s.SectWplY, 2.449e6F);
    // Welds of 4 mm: web c = 500 - 2 (20 + 4) = 452, outstand c = (200 - 10 - 8) / 2 = 91.
    EXPECT_FLOAT_EQ(s.SectWebC, 452.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC, 91.0F);
    EXPECT_FLOAT_EQ(s.SectHw, 460.0F);
    EXPECT_FLOAT_EQ(s.SectR, 4.0F);
    // 7850 x 12600e-6 = 98.91 kg/m; (4 x 20 + 400 + 380 + 920) / 1000 = 1.78 m2/m.
    EXPECT_NEAR(s.SectMass, 98.91, 1e-4);
    EXPECT_NEAR(s.SectSurface, 1.78, 1e-6);
    EXPECT_FLOAT_EQ(s.SectTmax, 20.0F);
    EXPECT_EQ(s.BeamCaption, "I 500x200x10x20");

    // Then the rolled I routines with fy = 235 (eps = 1): web 45.2 < 72 and flange 4.55 < 9 are
    // class 1, Mc,Rd = 2.449e6 x 235 / 1e6 = 575.515 kNm; hw/tw = 46 < 72 / 1.2 = 60, so
    // Av = eta hw tw = 5520 mm2 and Vc,Rd = 5520 x 235 / sqrt(3) / 1000 = 748.94 kN.
    EXPECT_EQ(s.SectClass, 1);
    EXPECT_NEAR(s.SectMcRd, 575.515, 1e-3);
    EXPECT_NEAR(s.SectShearArea, 5520.0, 1e-3);
    EXPECT_NEAR(s.SectVcRd, 748.94, 0.01);

    // The calculation reads no earlier value of the record: a second run gives the same record.
    const CurrentSection first = s;
    Calculate(model);
    EXPECT_EQ(model.currentSection.SectIy, first.SectIy);
    EXPECT_EQ(model.currentSection.SectMcRd, first.SectMcRd);
}

TEST(WeldedI, AWebThickerThanTheFlangesSelectsTheYieldStrengthAndANarrowFlangeIsClass1)
{
    // tw 45 > tf 20 > 40 mm: fy of S355 above 40 mm, 335 N/mm2.
    Model thick = MakeSectionModel(GradeS355);
    PutWeldedI(thick, 500, 200, 45, 20);
    Calculate(thick);
    EXPECT_FLOAT_EQ(thick.currentSection.SectTmax, 45.0F);
    EXPECT_FLOAT_EQ(thick.designSettings.YieldStrength, 335.0F);

    // b = 14 < tw + 8: the outstand c = (14 - 10 - 8) / 2 = -2 mm, a flange without outstand.
    Model narrow = MakeSectionModel(GradeS235);
    PutWeldedI(narrow, 300, 14, 10, 10);
    Calculate(narrow);
    EXPECT_FLOAT_EQ(narrow.currentSection.SectFlangeC, -2.0F);
    EXPECT_EQ(narrow.currentSection.SectFlangeClass, 1);
}

TEST(WeldedMonoI, Section600x200And300x10x15And20HasTheWorkedProperties)
{
    Model model = Mono600();
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // A = 200 x 15 + 565 x 10 + 300 x 20 = 14650 mm2;
    // zc = (3000 x 592.5 + 5650 x 302.5 + 6000 x 10) / 14650 = 242.09 mm.
    EXPECT_FLOAT_EQ(s.SectArea, 14650.0F);
    EXPECT_NEAR(s.SectZc, 242.09, 0.005);
    ExpectRelative(s.SectIy, 8.6273e8, 5e-5, "Iy");
    ExpectRelative(s.SectIz, 5.5047e7, 5e-5, "Iz");
    ExpectRelative(s.SectIt, 1.2133e6, 5e-5, "It");
    ExpectRelative(s.SectWelTop, 2.4105e6, 5e-5, "Wel top");
    ExpectRelative(s.SectWelBottom, 3.5637e6, 5e-5, "Wel bottom");
    EXPECT_EQ(s.SectWelY, s.SectWelTop);
    // Iz1 = 200^3 x 15 / 12 = 10e6, Iz2 = 300^3 x 20 / 12 = 45e6, hs = 600 - 7.5 - 10 = 582.5:
    // Iw = 582.5^2 x 10e6 x 45e6 / 55e6 = 2.7761e12 mm6.
    ExpectRelative(s.SectIw, 2.7761e12, 5e-5, "Iw");
    // Plastic axis: 6000 mm2 below 20 mm, then the web: 20 + (7325 - 6000) / 10 = 152.5 mm, reached
    // by the 1505th step of 0.1 mm from 2.0.
    EXPECT_NEAR(s.SectZpl, 152.5, 1e-3);
    ExpectRelative(s.SectWplY, 3.1981e6, 5e-5, "Wpl");
    // beta = 10 / 55 = 0.1818 (top) and 0.8182; zs = 0.1818 x 582.5 + 10 - 242.09 = -126.18 mm;
    // zj = (2 x 0.1818 - 1) x 582.5 x 0.5 = -185.34 (top), 0.6364 x 582.5 x 0.4 = 148.27 (bottom).
    EXPECT_NEAR(s.SectBetaFTopCompressed, 0.1818, 5e-5);
    EXPECT_NEAR(s.SectBetaFBottomCompressed, 0.8182, 5e-5);
    EXPECT_NEAR(s.SectZs, -126.18, 0.005);
    EXPECT_NEAR(s.SectZjTopCompressed, -185.34, 0.005);
    EXPECT_NEAR(s.SectZjBottomCompressed, 148.27, 0.005);
    EXPECT_NEAR(s.SectPsiFTopCompressed, -0.6364, 5e-5);
    EXPECT_NEAR(s.SectPsiFBottomCompressed, 0.6364, 5e-5);
    EXPECT_FLOAT_EQ(s.SectWebC, 557.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC1, 91.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC2, 141.0F);
    EXPECT_NEAR(s.SectMass, 115.0025, 1e-4);
    EXPECT_NEAR(s.SectSurface, 2.18, 1e-6);
    EXPECT_FLOAT_EQ(s.SectTmax, 20.0F);
    EXPECT_EQ(s.BeamCaption, "I 600x200/300x10x15/20  (Single symm.)");
}

TEST(WeldedMonoI, EqualFlangesMakeTheMonoSymmetryValuesVanish)
{
    Model model = MakeSectionModel(GradeS355);
    PutMonoI(model, 500, 200, 200, 10, 20, 20);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_NEAR(s.SectZc, 250.0, 1e-4);
    EXPECT_NEAR(s.SectZpl, 250.0, 0.1);
    EXPECT_FLOAT_EQ(s.SectBetaFTopCompressed, 0.5F);
    EXPECT_EQ(s.SectZjTopCompressed, 0.0);
    EXPECT_EQ(s.SectZjBottomCompressed, 0.0F);
    EXPECT_EQ(s.SectPsiFTopCompressed, 0.0F);
    EXPECT_NEAR(s.SectZs, 0.0, 1e-4);
    // The same plates as the equal-flange section: Iy 5.4218e8 mm4.
    ExpectRelative(s.SectIy, 5.4218e8, 5e-5, "Iy");
}

TEST(WeldedMonoI, AWiderTopFlangeProjectsBeyondTheBottomFlangeAndStaysCentred)
{
    Model model = MakeSectionModel(GradeS355);
    PutMonoI(model, 600, 300, 200, 10, 20, 15);
    Calculate(model);
    EXPECT_NEAR(model.currentSection.SectCentroidY, 100.0, 1e-4);
    // The mirror image of the 600 section: the axes measured from the other fibre.
    EXPECT_NEAR(model.currentSection.SectZc, 600.0 - 242.09, 0.005);
    EXPECT_NEAR(model.currentSection.SectZjBottomCompressed, -185.34, 0.005);
    EXPECT_NEAR(model.currentSection.SectZjTopCompressed, 148.27, 0.005);
}

TEST(PlateTable, PlasticAxisSearchStartsAt2Point1Millimetres)
{
    // A bottom flange 1000 x 2 (2000 mm2) holds more than half of A = 2000 + 57 + 5 = 2062 mm2
    // below 2.1 mm: the first level tried, 2.1 mm, is the result.
    const std::array<Plate, 3> plates{{{5, 1, 497.5, 59}, {1, 57, 499.5, 2}, {1000, 2, 0, 0}}};
    const PlateSums sums = SumPlates(plates);
    EXPECT_DOUBLE_EQ(sums.area, 2062.0);
    EXPECT_FLOAT_EQ(SteppedPlasticAxis(plates, sums.area), 2.1F);
    // A rectangle 100 x 50 about z = 25: Wpl = 100 x 50^2 / 4 = 62500 mm3; a plate edge on the
    // axis counts on its own side.
    const std::array<Plate, 2> halves{{{100, 25, 0, 25}, {100, 25, 0, 0}}};
    EXPECT_DOUBLE_EQ(PlasticModulusAbout(halves, 25.0), 62500.0);
}

TEST(WeldedMonoI, ClassPerCompressedFlange)
{
    // 600 section, fy 355 (eps 0.81362): top compressed alpha = (600 - 152.5 - 15) / 565 = 0.7655,
    // web 55.7 > 456 eps / (13 alpha - 1) = 41.5 but <= 126 eps / (2 - 0.6435) = 75.6: class 3;
    // bottom compressed alpha = 0.2345, 55.7 <= 36 eps / alpha = 124.9 and flange 7.05 <= 7.32: class 1.
    Model a = Mono600();
    Calculate(a);
    EXPECT_EQ(a.currentSection.SectClassTopCompressed, 3);
    EXPECT_EQ(a.currentSection.SectClassBottomCompressed, 1);
    EXPECT_EQ(ClassifyMonoI(a.currentSection, -10.0F), 3);
    EXPECT_EQ(ClassifyMonoI(a.currentSection, 10.0F), 1);

    // 1200 section: web c/tw = 145.6 above 62 eps (1 - psi) sqrt(-psi) = 104.1 (psi -1.0319) with
    // the top flange compressed and above 126 eps / (2 + psi) with the bottom flange compressed;
    // both class 4.
    Model b = Mono1200();
    Calculate(b);
    EXPECT_EQ(b.currentSection.SectClassTopCompressed, 4);
    EXPECT_EQ(b.currentSection.SectClassBottomCompressed, 4);

    // Flange ratios exactly 9 eps (fy 235, eps 1) are class 1, unlike the rolled sections' strict
    // limits: (208 - 20 - 8) / 2 / 10 = 9 and (388 - 28) / 2 / 20 = 9; web 552 / 20 = 27.6 < 33.
    Model c = MakeSectionModel(GradeS235);
    PutMonoI(c, 600, 208, 388, 20, 10, 20);
    Calculate(c);
    EXPECT_EQ(c.currentSection.SectClassTopCompressed, 1);
    EXPECT_EQ(c.currentSection.SectClassBottomCompressed, 1);

    // A top flange of 60000 mm2 holds the plastic axis (alpha < 0): the slender web
    // (c/tw = 522 / 4 = 130) is class 1 with the top flange compressed; outstand 494 / 60 = 8.2.
    Model d = MakeSectionModel(GradeS235);
    PutMonoI(d, 600, 1000, 100, 4, 60, 10);
    Calculate(d);
    EXPECT_EQ(d.currentSection.SectClassTopCompressed, 1);
}

TEST(WeldedMonoI, ElasticAxisAtTheCompressedEndOfTheWebGivesWebClass1)
{
    // h - zc - tf1 - r = 600 - 580 - 16 - 4 = 0: no compressed part of c, so sigma1 = 0 and psi
    // would be sigma2 / 0. alpha = (600 - 500 - 16) / 564 = 0.149 leaves the web (556 / 1.9 = 293)
    // above 41.5 / alpha = 279, so without this rule the 0/0 ratio would decide the class.
    CurrentSection s;
    s.SectH = 600;
    s.SectZc = 580;
    s.SectZpl = 500;
    s.SectTf1 = 16;
    s.SectTf2 = 20;
    s.SectR = 4;
    s.SectIy = 1.0e9F;
    s.SectHw = 564;
    s.SectWebC = 556;
    s.SectTw = 1.9F;
    s.SectFlangeC1 = 50;
    s.SectFlangeC2 = 50;
    s.Epsilon = 1.0F;
    EXPECT_EQ(ClassifyMonoI(s, -10.0F), 1);
}

TEST(WeldedMonoI, EffectiveModuliOfBothPasses)
{
    // 600 section: nothing is reduced (lambda_f 0.4004 and 0.4653, lambda_w 0.6044 and 0.3860):
    // the moduli are the elastic moduli 2.4105e6 (top fibre) and 3.5637e6 mm3 (bottom fibre).
    Model a = Mono600();
    Calculate(a);
    const CurrentSection& s = a.currentSection;
    ExpectRelative(s.SectWeffYtTopCompressed, s.SectWelTop, 1e-6, "top pass, top");
    ExpectRelative(s.SectWeffYbTopCompressed, s.SectWelBottom, 1e-6, "top pass, bottom");
    ExpectRelative(s.SectWeffYbBottomCompressed, s.SectWelBottom, 1e-6, "bottom pass, bottom");
    ExpectRelative(s.SectWeffYtBottomCompressed, s.SectWelTop, 1e-6, "bottom pass, top");

    // 1200 section, top pass: lambda_f = (192 / 12) / (28.4 eps sqrt 0.43) = 1.056, rho_f = 0.7784,
    // A1 = 17662.9, e1 = 623.07, bc = 607.07, psi = -0.9190, k = 21.85, lambda_w = 1.3482,
    // rho_w = 0.6788, e2 = 656.47, Ieff = 3.7715e9: Weff = 5.7451e6 (top), 6.9389e6 (bottom).
    // Bottom pass: flange 0.6248 unreduced, bc = 591.65, psi = -0.9691, rho_w = 0.6975,
    // e2 = 638.63, Ieff = 4.1674e9: Weff = 6.5255e6 (bottom), 7.4235e6 (top).
    Model b = Mono1200();
    Calculate(b);
    const CurrentSection& t = b.currentSection;
    EXPECT_FLOAT_EQ(t.SectArea, 18684.0F);
    EXPECT_NEAR(t.SectZc, 610.65, 0.005);
    ExpectRelative(t.SectIy, 4.3474e9, 5e-5, "Iy");
    ExpectRelative(t.SectWeffYtTopCompressed, 5.7451e6, 5e-5, "top pass, top");
    ExpectRelative(t.SectWeffYbTopCompressed, 6.9389e6, 5e-5, "top pass, bottom");
    ExpectRelative(t.SectWeffYbBottomCompressed, 6.5255e6, 5e-5, "bottom pass, bottom");
    ExpectRelative(t.SectWeffYtBottomCompressed, 7.4235e6, 5e-5, "bottom pass, top");

    // Both options set: no reduction at all.
    Model c = Mono1200();
    c.currentSection.IgnoreFlangeBuckling = true;
    c.currentSection.IgnoreWebBuckling = true;
    Calculate(c);
    ExpectRelative(c.currentSection.SectWeffYtTopCompressed, c.currentSection.SectWelTop, 1e-6, "ignored, top");
    ExpectRelative(c.currentSection.SectWeffYbBottomCompressed, c.currentSection.SectWelBottom, 1e-6, "ignored, bottom");
}

TEST(WeldedMonoI, CompressedFlangeOutstandIsReducedOnlyAbovePlateSlenderness0Point748)
{
    // lambda_p = (c / t) / (28.4 eps sqrt 0.43); with eps = 1 and t = 1, c = lambda_p x 18.6235.
    // 0.72: unreduced; 0.7485: (0.7485 - 0.188) / 0.7485^2 = 1.0004, capped at 1;
    // 0.8: (0.8 - 0.188) / 0.64 = 0.95625.
    const double perLambda = 28.4 * std::sqrt(0.43);
    EXPECT_EQ(OutstandReductionFactor(0.72 * perLambda, 1.0, 1.0), 1.0);
    EXPECT_EQ(OutstandReductionFactor(0.7485 * perLambda, 1.0, 1.0), 1.0);
    EXPECT_NEAR(OutstandReductionFactor(0.8 * perLambda, 1.0, 1.0), 0.95625, 1e-12);
}

TEST(WeldedMonoI, ResistancesPerCompressedFlange)
{
    // 600 section, fy 355, gamma_M0 = gamma_M1 = 1, eta 1.2: top compressed class 3,
    // Mel = 2.4105e6 x 355 = 855.7 kNm; bottom compressed class 1, Mpl = 3.1981e6 x 355 = 1135.3 kNm;
    // Mf = 855.7 - 565^2 x 10 / 6 x 355 / 1e6 = 666.8 kNm. hw/tw = 56.5 >= 72 eps / eta = 48.82:
    // lambda_w = 565 / (86.4 eps 10) = 0.8037, chi_w = 0.83 / 0.8037 = 1.0327,
    // Vc = 5650 x 1.0327 x 355 / sqrt 3 = 1195.9 kN, Vpl = 5650 x 355 / sqrt 3 = 1158.0 kN.
    Model a = Mono600();
    Calculate(a);
    const CurrentSection& s = a.currentSection;
    EXPECT_NEAR(s.SectMcRdTopCompressed, 855.7, 0.05);
    EXPECT_EQ(s.SectMcRdTopCompressed, s.SectMelRd);
    EXPECT_EQ(s.SectWDesignTopCompressed, s.SectWelTop);
    EXPECT_NEAR(s.SectMcRdBottomCompressed, 1135.3, 0.05);
    EXPECT_EQ(s.SectWDesignBottomCompressed, s.SectWplY);
    EXPECT_NEAR(s.SectMfRd, 666.8, 0.05);
    EXPECT_NEAR(s.SectShearArea, 5650.0, 1e-3);
    EXPECT_NEAR(s.SectVcRd, 1195.9, 0.05);
    EXPECT_NEAR(s.SectVplRd, 1158.0, 0.05);

    Model elastic = Mono600();
    elastic.currentSection.ElasticDesign = true;
    Calculate(elastic);
    EXPECT_NEAR(elastic.currentSection.SectMcRdBottomCompressed, 855.7, 0.05);

    // gamma_M0 1.1, gamma_M1 1.2: 855.7 / 1.1 = 777.93 and x 1.1 / 1.2 = 713.10 kNm;
    // 1135.3 / 1.1 = 1032.10 and 946.09 kNm.
    Model factors = Mono600();
    factors.designSettings.GammaM0 = 1.1F;
    factors.designSettings.GammaM1 = 1.2F;
    Calculate(factors);
    EXPECT_NEAR(factors.currentSection.SectMcRdTopCompressed, 777.93, 0.01);
    EXPECT_NEAR(factors.currentSection.SectMRdLtbTopCompressed, 713.10, 0.01);
    EXPECT_NEAR(factors.currentSection.SectMcRdBottomCompressed, 1032.10, 0.01);
    EXPECT_NEAR(factors.currentSection.SectMRdLtbBottomCompressed, 946.09, 0.01);

    // tw 12: hw/tw = 47.08 < 48.82, stocky: Av = 1.2 x 565 x 12 = 8136 mm2, Vc = Vpl = 1667.5 kN.
    Model stocky = MakeSectionModel(GradeS355);
    PutMonoI(stocky, 600, 200, 300, 12, 15, 20);
    Calculate(stocky);
    EXPECT_NEAR(stocky.currentSection.SectShearArea, 8136.0, 1e-3);
    EXPECT_NEAR(stocky.currentSection.SectVcRd, 1667.5, 0.05);
    EXPECT_EQ(stocky.currentSection.SectVplRd, stocky.currentSection.SectVcRd);

    // 1200 section, both signs class 4: 5.7451e6 x 355 = 2039.5 and 6.5255e6 x 355 = 2316.6 kNm;
    // Mel 2527.3, Mpl 2934.4, Mf 1876.1 kNm; lambda_w = 1173 / (86.4 eps 8) = 2.0858,
    // chi_w = 0.3979, Av = 9384 mm2, Vc = 765.3 kN, Vpl = 1923.3 kN.
    Model b = Mono1200();
    Calculate(b);
    const CurrentSection& t = b.currentSection;
    EXPECT_NEAR(t.SectMcRdTopCompressed, 2039.5, 0.1);
    EXPECT_NEAR(t.SectMcRdBottomCompressed, 2316.6, 0.1);
    EXPECT_EQ(t.SectMcRdTopCompressed, t.SectMeffRdTopCompressed);
    EXPECT_NEAR(t.SectMelRd, 2527.3, 0.1);
    EXPECT_NEAR(t.SectMplRd, 2934.4, 0.1);
    EXPECT_NEAR(t.SectMfRd, 1876.1, 0.1);
    EXPECT_NEAR(t.SectShearArea, 9384.0, 1e-3);
    EXPECT_NEAR(t.SectVcRd, 765.3, 0.05);
    EXPECT_NEAR(t.SectVplRd, 1923.3, 0.05);
}

TEST(WeldedMonoI, ResultsDoNotDependOnTheSectionComputedBefore)
{
    Model model = Mono1200();
    Calculate(model);
    const CurrentSection first = model.currentSection;
    PutWeldedI(model, 500, 200, 10, 20);
    Calculate(model);
    model.currentSection.SectionType = 22;
    Calculate(model);
    const CurrentSection& again = model.currentSection;
    EXPECT_EQ(again.SectWeffYtTopCompressed, first.SectWeffYtTopCompressed);
    EXPECT_EQ(again.SectMcRdBottomCompressed, first.SectMcRdBottomCompressed);
    EXPECT_EQ(again.SectMRdLtbTopCompressed, first.SectMRdLtbTopCompressed);
    EXPECT_EQ(again.SectZjBottomCompressed, first.SectZjBottomCompressed);
    EXPECT_EQ(again.SectMfRd, first.SectMfRd);
    EXPECT_EQ(again.SectVplRd, first.SectVplRd);
    EXPECT_EQ(again.SectClassTopCompressed, first.SectClassTopCompressed);
}

TEST(WeldedI, PlatesThatFormNoSectionAreRefusedBeforeAnythingIsComputed)
{
    struct Case {
        const char* what;
        int16_t type;
        std::array<float, 6> plates;  // h, b1, b2, tw, tf1, tf2 (type 21: b1 and tf1)
    };
    const Case cases[] = {
        {"flanges deeper than the section", 21, {50, 100, 100, 6, 25, 25}},
        {"web no taller than its welds", 21, {50, 100, 100, 6, 21, 21}},
        {"zero web thickness", 21, {500, 200, 200, 0, 20, 20}},
        {"flange narrower than the web", 21, {500, 8, 8, 10, 20, 20}},
        {"flanges deeper than the section", 22, {100, 100, 100, 6, 60, 40}},
        {"zero bottom flange", 22, {600, 200, 300, 10, 15, 0}},
        {"top flange narrower than the web", 22, {600, 9, 300, 10, 15, 20}},
        {"not a number", 22, {600, 200, 300, std::numeric_limits<float>::quiet_NaN(), 15, 20}},
    };
    for (const Case& c : cases) {
        Model model = MakeSectionModel(GradeS355);
        const auto& p = c.plates;
        if (c.type == 21) {
            PutWeldedI(model, p[0], p[1], p[3], p[4]);
        } else {
            PutMonoI(model, p[0], p[1], p[2], p[3], p[4], p[5]);
        }
        model.currentSection.SectArea = 123.0F;  // left from the section before
        RecordingMessageBox box;
        EXPECT_FALSE(CalculateSection(model, 1, box)) << c.what;
        EXPECT_FALSE(model.currentSection.SectionValid) << c.what;
        EXPECT_EQ(model.currentSection.SectArea, 123.0F) << c.what;
        ASSERT_EQ(box.messages.size(), 1U) << c.what;
        EXPECT_EQ(box.messages[0].text.rfind("The cross-section cannot be calculated: the plates do not form an I "
                                             "section", 0),
                  0U)
            << box.messages[0].text;
    }
}

TEST(WeldedI, WindowsShowTheTypedPlatesAndThePropertiesPerCompressedFlange)
{
    Model model = Mono600();
    model.sectionInputs.MonoIWebThickness = 10.5F;
    model.appState.DecimalCommaLocale = 1;
    Calculate(model);
    EXPECT_EQ(model.currentSection.BeamCaption, "I 600x200/300x10,5x15/20  (Single symm.)");
    const SectionWindowState state = ShowSectionResults(model);
    const auto find = [&](const std::string& control) {
        for (const SectionLabel& l : state.labels) {
            if (l.control == control) return l;
        }
        ADD_FAILURE() << control;
        return SectionLabel{};
    };
    EXPECT_EQ(find("isttw").format, "##0.0");
    EXPECT_FLOAT_EQ(static_cast<float>(find("isttw").value), 10.5F);
    EXPECT_EQ(find("istb2").format, "##0");
    EXPECT_EQ(find("osectionclass1").text, std::to_string(model.currentSection.SectClassBottomCompressed));
    EXPECT_EQ(find("osectionclass2").text, std::to_string(model.currentSection.SectClassTopCompressed));
    EXPECT_EQ(find("ostezpl").unit, " mm (plastic)");
    EXPECT_FLOAT_EQ(static_cast<float>(find("oMycRd1").value), model.currentSection.SectMcRdBottomCompressed);
    EXPECT_EQ(find("oMycRd2").format, "0.0");
    EXPECT_EQ(find("ovrzd").unit, " kN");

    Model equal = MakeSectionModel(GradeS235);
    PutWeldedI(equal, 500, 200, 10, 20);
    Calculate(equal);
    const SectionWindowState welded = ShowSectionResults(equal);
    ASSERT_GE(welded.labels.size(), 4U);
    EXPECT_EQ(welded.labels[0].control, "istb1");
    EXPECT_EQ(welded.labels[1].control, "isttf");
    EXPECT_EQ(welded.labels[1].format, "##0.0");
    EXPECT_EQ(welded.labels.back().control, "omyd");
}

} // namespace
} // namespace zarvel::testing
