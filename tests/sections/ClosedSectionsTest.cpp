// Hollow sections from the shipped tables, the welded box and the circular tube through the section
// calculation: geometry, class, effective section, resistances and the refusal of impossible input.
// fy = 355 N/mm2 gives eps = sqrt(235 / 355) = 0.81362; gammaM0 = gammaM1 = 1.0, eta = 1.2.

#include "SectionFixture.h"
#include "sections/HollowSections.h"
#include "sections/ProfileTables.h"

#include <cmath>

namespace zarvel::testing {
namespace {

Model ShippedTablesModel(int16_t grade = GradeS355)
{
    Model model = MakeSectionModel(grade);
    ReadAllProfileTables(model.sectionTables, ZARVEL_BIN_DIR);
    return model;
}

void PutTube(Model& model, float d, float t)
{
    model.sectionInputs.TubeDiameter = d;
    model.sectionInputs.TubeThickness = t;
    model.currentSection.SectionType = 31;
}

TEST(WeldedBox, FiveHundredByThreeHundredBoxHasItsFullPropertySet)
{
    Model model = MakeSectionModel(GradeS355);
    PutBox(model, 500, 300, 10, 20, 25);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // d = 300 - 50 - 10 = 240, hf = 480. A = 2 x 300 x 20 + 2 x 10 x 460 = 21 200 mm2.
    EXPECT_FLOAT_EQ(s.SectArea, 21200.0F);
    EXPECT_FLOAT_EQ(s.SectCentroidY, 150.0F);
    EXPECT_FLOAT_EQ(s.SectCentroidZ, 250.0F);
    // Iy = 2 (300 x 20^3 / 12 + 6000 x 240^2) + 2 x 10 x 460^3 / 12 = 8.538267e8 mm4.
    EXPECT_NEAR(s.SectIy, 8.538267e8, 100.0);
    // Iz = 2 x 20 x 300^3 / 12 + 2 (460 x 10^3 / 12 + 4600 x 120^2) = 2.225567e8 mm4.
    EXPECT_NEAR(s.SectIz, 2.225567e8, 30.0);
    // It = 2 x 480^2 x 240^2 / (48 + 12) + 4 x 25 x 20^3 / 3 = 4.426347e8 mm4.
    EXPECT_NEAR(s.SectIt, 4.426347e8, 60.0);
    // Iw = 480^2 x 240^2 / 24 x (4800 + 4800) x ((2400 - 9600) / 12 000)^2 = 1.911030e12 mm6.
    EXPECT_NEAR(s.SectIw, 1.911030e12, 5.0e5);  // the quoted 7 digits
    EXPECT_NEAR(s.SectWelY, 3.415307e6, 1.0);
    EXPECT_FLOAT_EQ(s.SectWplY, 3.938e6F);  // 10 x 460^2 / 2 + 480 x 20 x 300
    EXPECT_FLOAT_EQ(s.SectWebC, 452.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC, 230.0F);
    EXPECT_FLOAT_EQ(s.SectHw, 460.0F);
    EXPECT_FLOAT_EQ(s.SectR, 4.0F);
    EXPECT_NEAR(s.SectSurface, 1.700, 1e-6);  // (80 + 600 + 100 + 920) / 1000
    EXPECT_NEAR(s.SectMass, 166.42, 1e-3);    // 7850 x 21 200e-6
    EXPECT_FLOAT_EQ(s.SectTmax, 20.0F);
    EXPECT_EQ(s.BeamCaption, "Box 500x300x10x20");
    // Web 452 / 10 = 45.2 < 72 eps = 58.58, flange 230 / 20 = 11.5 < 33 eps, overhang 25 / 20 < 9 eps:
    // class 1, Mc,Rd = 3.938e6 x 355 / 1e6 = 1397.99 kNm. Shear on the two webs: Av = 9200 mm2,
    // hw / tw = 46 < 72 eps / eta = 48.82: V_c,Rd = 9200 x 355 / sqrt(3) / 1000 = 1885.63 kN.
    EXPECT_EQ(s.SectClass, 1);
    EXPECT_NEAR(s.SectMcRd, 1397.99, 0.01);
    EXPECT_FLOAT_EQ(s.SectShearArea, 9200.0F);
    EXPECT_NEAR(s.SectVcRd, 1885.63, 0.01);
    EXPECT_FLOAT_EQ(s.SectVplRd, s.SectVcRd);
    EXPECT_FLOAT_EQ(s.SectWeffY, s.SectWelY);  // nothing is reduced
}

TEST(WeldedBox, FlushWebsHaveNoOverhangTermsAndEqualPlatesGiveTheWebThickness)
{
    Model model = MakeSectionModel();
    PutBox(model, 500, 300, 20, 20, 0);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // d = 280, hf = 480: It = 2 x 480^2 x 280^2 / (24 + 14) = 9.507234e8 mm4, no strip term.
    EXPECT_NEAR(s.SectIt, 2.0 * 480.0 * 480 * 280 * 280 / (24.0 + 14.0), 150.0);
    EXPECT_NEAR(s.SectSurface, (2.0 * 300 + 2.0 * 500) / 1000.0, 1e-6);
    EXPECT_FLOAT_EQ(s.SectTmax, 20.0F);
}

// An outstand of the compression flange is classified (EN 1993-1-1 Table 5.2, outstand in
// compression): 15 mm flanges overhanging 180 mm in S235 have c / t = 12, above 10 eps.
TEST(WeldedBox, WideThinOverhangsMakeTheBoxNoBetterThanClass3)
{
    Model model = MakeSectionModel(GradeS235);
    // b = 2 x 180 + 2 x 10 + 200: web 562 / 10 = 56.2 < 72, flange 200 / 15 = 13.3 < 33, both class 1.
    PutBox(model, 600, 580, 10, 15, 180);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_EQ(s.SectWebClass, 1);
    EXPECT_EQ(s.SectFlangeClass, 3);
    EXPECT_EQ(s.SectClass, 3);
    // Iy = 2 (580 x 15^3 / 12 + 8700 x 292.5^2) + 2 x 10 x 570^3 / 12 = 1.79766e9 mm4,
    // Wel = 5.9922e6 mm3: Mc,Rd = Mel,Rd = 1408.17 kNm (class 1 would give Mpl,Rd = 1577.79 kNm).
    EXPECT_FLOAT_EQ(s.SectWDesign, s.SectWelY);
    EXPECT_NEAR(s.SectMcRd, 1408.167, 0.01);
}

TEST(WeldedBox, AClass4OverhangGetsTheOutstandEffectiveWidth)
{
    Model model = MakeSectionModel(GradeS235);
    // a = 240, c / t = 16 > 14: class 4. b = 2 x 240 + 2 x 10 + 200 = 700.
    PutBox(model, 600, 700, 10, 15, 240);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_EQ(s.SectClass, 4);
    // EN 1993-1-5 4.4, k_sigma = 0.43: lambda_p = 16 / (28.4 x sqrt(0.43)) = 0.85915,
    // rho = (0.85915 - 0.188) / 0.85915^2 = 0.90925; 2 x 0.09075 x 240 = 43.561 mm of the top flange
    // are lost. A = 32 400, A1 = 32 400 - 43.561 x 15 = 31 746.6, z1 = (32 400 x 300 - 43.561 x 15 x
    // 7.5) / A1 = 306.020 below the top. Web: x = 306.02 - 22.5 = 283.52, psi = -0.98222,
    // k = 23.424, lambda_w = 56.2 / (28.4 x sqrt(23.424)) = 0.4089 < 0.873: fully effective.
    // Iy = 2.10573e9; Itop = Iy + A 300^2 - 43.561 (15^3 / 12 + 15 x 7.5^2) = 5.021681e9,
    // Ieff = Itop - A1 z1^2 = 2.048664e9, Weff = Ieff / z1 = 6.694538e6 mm3 (Wel = 7.0191e6).
    EXPECT_NEAR(s.SectWeffY, 6.694538e6, 20.0);
    EXPECT_NEAR(s.SectMcRd, 1573.216, 0.01);  // 6.694538e6 x 235 / 1e6
}

TEST(WeldedBox, ASlenderWebLosesTheZoneNextToTheCompressionFlange)
{
    Model model = MakeSectionModel(GradeS355);
    PutBox(model, 1500, 400, 8, 25, 0);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // Web c/t = 1442 / 8 = 180.25 >= 124 eps = 100.89: class 4; flange 380 / 25 = 15.2, effective.
    EXPECT_EQ(s.SectWebClass, 4);
    EXPECT_EQ(s.SectClass, 4);
    // A = 43 200, Iy = 1.4944e10 mm4, z1 = 750; x = 750 - 37.5 = 712.5, psi = (712.5 - 1442) / 712.5 =
    // -1.02386 (below -1: k = 5.98 (1 - psi)^2 = 24.4941); lambda_w = 180.25 / (28.4 x 0.81362 x 4.94915)
    // = 1.57618 > 0.5 + sqrt(0.085 + 0.055 x 1.02386) = 0.87592; rho_w = (1.57618 - 0.055 x 1.97614)
    // / 1.57618^2 = 0.59070. Hole (1 - rho_w) x = 291.629 in each web, its centre
    // d = 750 - 0.6 x 0.5907 x 712.5 - 145.815 = 351.663 below the top; Aeff = 43 200 - 2 x 8 x 291.629 =
    // 38 533.93; zeff = (43 200 x 750 - 4666.07 x 351.663) / Aeff = 798.235.
    // Itop = 1.4944e10 + 43 200 x 750^2 - 2 x 8 x 291.629^3 / 12 - 4666.07 x 351.663^2 = 3.863389e10;
    // Ieff = Itop - Aeff zeff^2 = 1.408090e10; Weff = Ieff / zeff = 1.764005e7 mm3 (Wel = 1.99253e7).
    EXPECT_NEAR(s.SectWeffY, 1.764005e7, 20.0);
    EXPECT_NEAR(s.SectMcRd, 6262.22, 0.01);
}

TEST(WeldedBox, AWebRatioOf72EpsOverEtaTakesTheShearBucklingBranch)
{
    // S235, eta = 1.2: hw / tw = 600 / 10 = 60 = 72 / 1.2 exactly. lambda_w = 600 / 864 = 0.69444 is
    // above 0.83 / 1.2 = 0.69167, so chi_w = 0.83 / 0.69444 = 1.1952 (below eta):
    // V_c,Rd = 12 000 x 1.1952 x 235 / sqrt(3) / 1000 = 1945.94 kN (V_pl,Rd = 1628.13 kN).
    Model model = MakeSectionModel(GradeS235);
    PutBox(model, 640, 300, 10, 20, 25);
    Calculate(model);
    EXPECT_NEAR(model.currentSection.SectVcRd, 1945.94, 0.01);
    EXPECT_NEAR(model.currentSection.SectVplRd, 1628.13, 0.01);
}

TEST(WeldedBox, PlatesThatDoNotCloseAreRefusedAndThePreviousSectionStays)
{
    struct Case {
        const char* what;
        float h, b, tw, tf, a;
    };
    const Case cases[] = {
        {"webs touching (b - 2a - 2tw = 0)", 500, 300, 25, 20, 125},
        {"webs crossed", 500, 300, 25, 20, 140},
        {"flanges filling the depth", 40, 300, 10, 20, 25},
        {"negative overhang", 500, 300, 10, 20, -5},
        {"no web", 500, 300, 0, 20, 25},
    };
    for (const Case& c : cases) {
        Model model = MakeSectionModel(GradeS355);
        PutBox(model, 500, 300, 10, 20, 25);
        Calculate(model);
        const CurrentSection before = model.currentSection;
        PutBox(model, c.h, c.b, c.tw, c.tf, c.a);
        RecordingMessageBox box;
        EXPECT_FALSE(CalculateSection(model, 1, box)) << c.what;
        ASSERT_EQ(box.messages.size(), 1U) << c.what;
        EXPECT_EQ(box.messages[0].text,
                  "The cross-section cannot be calculated: its dimensions or properties do not describe a section.");
        EXPECT_FALSE(model.currentSection.SectionValid);
        EXPECT_FLOAT_EQ(model.currentSection.SectArea, before.SectArea) << c.what;
        EXPECT_FLOAT_EQ(model.currentSection.SectMcRd, before.SectMcRd) << c.what;
    }
}

// RHS 200x100x8 hot-finished (row 76 of the shipped table: A 4475.33 mm2, Iy 2233.60e4 mm4,
// Iz 739.01e4 mm4, Wpl,y 281.950e3 mm3, Wpl,z 171.784e3 mm3, It 1804.46e4 mm4) in S355.
TEST(HollowSections, HotFinishedRhsByHand)
{
    Model model = ShippedTablesModel();
    model.sectionInputs.RhsHotIndex = 76;
    model.currentSection.SectionType = 7;
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_EQ(s.BeamCaption, "RHS 200x100x8 (Hot finished)");
    EXPECT_FLOAT_EQ(s.SectH, 200.0F);
    EXPECT_FLOAT_EQ(s.SectR, 12.0F);  // 1.5 t
    // Web c = 200 - 24 = 176, c/t = 22 < 72 eps = 58.58; flange c = 76, c/t = 9.5 < 33 eps = 26.85.
    EXPECT_EQ(s.SectWebClass, 1);
    EXPECT_EQ(s.SectFlangeClass, 1);
    EXPECT_EQ(s.SectClass, 1);
    // Mc,Rd = 281 950 x 355 / 1e6 = 100.092 kNm.
    EXPECT_NEAR(s.SectMcRd, 100.092, 0.001);
    // Av = A h / (b + h) = 4475.33 x 200 / 300 = 2983.55 mm2; hw / t = 23 < 48.82:
    // V_c,Rd = 2983.55 x 355 / sqrt(3) / 1000 = 611.507 kN.
    EXPECT_NEAR(s.SectShearArea, 2983.55, 0.01);
    EXPECT_NEAR(s.SectVcRd, 611.507, 0.001);
    EXPECT_FLOAT_EQ(s.SectVplRd, s.SectVcRd);
    // Iw of the centre-line rectangle b0 = 92, h0 = 192:
    // 92^2 x 192^2 / 24 x 8 x 284 x (100 / 284)^2 = 3.9000e9 mm6 (to 5 digits).
    EXPECT_NEAR(s.SectIw, 92.0 * 92 * 192 * 192 / 24.0 * 8 * 284 * (100.0 / 284) * (100.0 / 284), 1e3);
    EXPECT_FLOAT_EQ(s.SectMRdLtb, 0.0F);  // closed: no lateral-torsional buckling
}

TEST(HollowSections, AnUnreducedFlangeLeavesTheWebInPureBendingWithPsiExactlyMinusOne)
{
    // A 400x200x8.8 row in S355 (eps = 0.81362): flange c = 200 - 3 x 8.8 = 173.6, c/t = 19.73,
    // lambda_p = 19.73 / (28.4 x 0.81362 x 2) = 0.427 <= 0.673: nothing is reduced, the axis
    // stays at mid-depth and the flat web (c_w = 400 - 26.4 = 373.6 mm, from 13.2 mm below the
    // top to 13.2 mm above the bottom) is in pure bending: psi = -1 and
    // k_sigma = 7.81 + 6.29 + 9.78 = 23.88 (EN 1993-1-5 Table 4.1). (8.8 is not exact in single
    // precision: the literal quotient (x - c_w) / x gives -1 - 4e-8 and 5.98 (1 + 1)^2 = 23.92.)
    Model model = MakeSectionModel(GradeS355);
    SetRow(model.sectionTables.RhsTable, 0, {400, 200, 8.8F, 100.7F, 21300, 7380, 1330, 840, 18000});
    model.sectionInputs.RhsHotIndex = 0;
    model.currentSection.SectionType = 7;
    Calculate(model);
    ASSERT_TRUE(model.currentSection.SectionValid);

    const WebEffectiveValues v = CalcHollowEffective(model.currentSection);
    EXPECT_EQ(v.rhoFlange, 1.0);
    EXPECT_EQ(v.psi, -1.0);
    EXPECT_NEAR(v.kSigma, 23.88, 1e-12);
}

TEST(HollowSections, ATurnedRhsSwapsTheAxesAndKeepsTheRest)
{
    Model model = ShippedTablesModel();
    model.sectionInputs.RhsHotIndex = 76;
    model.currentSection.SectionType = 7;
    Calculate(model);
    const CurrentSection upright = model.currentSection;
    model.sectionInputs.RhsUpright = 0;
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_FLOAT_EQ(s.SectH, 100.0F);
    EXPECT_FLOAT_EQ(s.SectB, 200.0F);
    EXPECT_FLOAT_EQ(s.SectIy, upright.SectIz);
    EXPECT_FLOAT_EQ(s.SectIz, upright.SectIy);
    EXPECT_NEAR(s.SectWplY, 171.784e3, 0.5);  // the table's Wpl,z column
    for (auto field : {&CurrentSection::SectIt, &CurrentSection::SectArea, &CurrentSection::SectR,
                       &CurrentSection::SectSurface, &CurrentSection::SectIw, &CurrentSection::SectMass}) {
        EXPECT_FLOAT_EQ(s.*field, upright.*field);
    }
    EXPECT_EQ(s.BeamCaption, "RHS 200x100x8 (Hot finished)");
    // Now the 200 mm side is the compression flange: c/t = 176 / 8 = 22 < 26.85, web 76 / 8 = 9.5.
    // Mc,Rd = 171 784 x 355 / 1e6 = 60.983 kNm; Av = 4475.33 x 100 / 300 = 1491.78 mm2,
    // V_c,Rd = 305.753 kN.
    EXPECT_EQ(s.SectClass, 1);
    EXPECT_NEAR(s.SectMcRd, 60.983, 0.001);
    EXPECT_NEAR(s.SectVcRd, 305.753, 0.001);
}

// CFRHS 200x200x5 cold-formed (row 73 of the shipped table: A 3835.62 mm2, I 2410.087e4 mm4,
// Wpl 278.872e3 mm3) in S355: a slender compression flange.
TEST(HollowSections, ColdFormedShsWithAClass4FlangeByHand)
{
    Model model = ShippedTablesModel();
    model.sectionInputs.ShsColdIndex = 73;
    model.currentSection.SectionType = 8;
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_EQ(s.BeamCaption, "CFRHS 200x200x5 (Cold formed)");
    EXPECT_FLOAT_EQ(s.SectR, 10.0F);  // 2 t for t <= 6
    EXPECT_FLOAT_EQ(s.SectIw, 0.0F);  // square
    EXPECT_FLOAT_EQ(s.SectIz, s.SectIy);
    // Flange c/t = 185 / 5 = 37 >= 42 eps = 34.17: class 4; web 37 < 72 eps: class 1.
    EXPECT_EQ(s.SectFlangeClass, 4);
    EXPECT_EQ(s.SectWebClass, 1);
    EXPECT_EQ(s.SectClass, 4);
    // EN 1993-1-5 4.4, k_sigma = 4: lambda_p = 37 / (28.4 x 0.81362 x 2) = 0.80063,
    // rho = (0.80063 - 0.22) / 0.80063^2 = 0.90580; lost width 0.0942 x 185 = 17.426 mm.
    // A1 = 3835.62 - 87.13 = 3748.49; z1 = (3835.62 x 100 - 87.13 x 2.5) / A1 = 102.266.
    // Web: x = 102.266 - 7.5 = 94.766, psi = (94.766 - 185) / 94.766 = -0.95217, k = 22.666,
    // lambda_w = 37 / (28.4 x 0.81362 x 4.7609) = 0.3363 < 0.8706: fully effective.
    // Itop = 2410.087e4 + 3835.62 x 100^2 - 17.426 (5^3 / 12 + 5 x 2.5^2) = 6.245632e7,
    // Ieff = Itop - A1 z1^2 = 2.325315e7, Weff = Ieff / z1 = 227 378 mm3 (Wel = 241 009).
    EXPECT_NEAR(s.SectWeffY, 227378.4, 1.0);
    EXPECT_NEAR(s.SectMcRd, 80.719, 0.001);  // 227 378 x 355 / 1e6
    // Av = A / 2 = 1917.81 mm2, hw / t = 38 < 48.82: V_c,Rd = 1917.81 x 355 / sqrt(3) / 1000 = 393.073 kN.
    EXPECT_NEAR(s.SectVcRd, 393.073, 0.001);
}

TEST(HollowSections, IgnoringBothBucklingModesGivesBackTheElasticModulus)
{
    Model model = ShippedTablesModel();
    model.sectionInputs.ShsColdIndex = 73;
    model.currentSection.SectionType = 8;
    model.currentSection.IgnoreFlangeBuckling = true;
    model.currentSection.IgnoreWebBuckling = true;
    Calculate(model);
    EXPECT_NEAR(model.currentSection.SectWeffY, model.currentSection.SectWelY, 0.5);
}

TEST(HollowSections, ColdFormedCornerRadiusFollowsTheWallThickness)
{
    EXPECT_FLOAT_EQ(ColdFormedCornerRadius(6.0F), 12.0F);
    EXPECT_FLOAT_EQ(ColdFormedCornerRadius(10.0F), 25.0F);
    EXPECT_FLOAT_EQ(ColdFormedCornerRadius(10.1F), 30.3F);
    EXPECT_FLOAT_EQ(ColdFormedCornerRadius(3.0F), 6.0F);
}

TEST(HollowSections, PaintedSurfaceUsesCornersOf2Point5TForEveryFinish)
{
    Model model = MakeSectionModel();
    // HF 100x100x10: (2 x 50 + 2 x 50 + 2 pi x 25) / 1000 = 0.357 m2/m although SectR is 15 mm.
    SetRow(model.sectionTables.ShsTable, 0, {100, 10, 34.93F, 462.1F, 116.2F, 761.0F});
    model.sectionInputs.ShsHotIndex = 0;
    model.currentSection.SectionType = 6;
    Calculate(model);
    EXPECT_NEAR(model.currentSection.SectSurface, 0.357, 5e-4);
    EXPECT_FLOAT_EQ(model.currentSection.SectR, 15.0F);
    EXPECT_EQ(model.currentSection.BeamCaption, "RHS 100x100x10 (Hot finished)");
    EXPECT_FLOAT_EQ(model.currentSection.SectIw, 0.0F);
}

TEST(HollowSections, WebAndFlangeRatiosOnALimitFallIntoTheNextClass)
{
    CurrentSection s;
    s.Epsilon = 1.0F;
    s.SectTw = s.SectTf = 10.0F;
    s.SectWebC = 720.0F;  // 72 eps exactly
    s.SectFlangeC = 100.0F;
    EXPECT_EQ(ClassifyHollowSection(s), 2);
    s.SectWebC = 100.0F;
    s.SectFlangeC = 420.0F;  // 42 eps exactly
    EXPECT_EQ(ClassifyHollowSection(s), 4);
}

TEST(HollowSections, AZeroRowOrARowBeyondTheTableIsRefused)
{
    Model model = ShippedTablesModel();
    model.currentSection.SectionType = 9;
    model.sectionInputs.RhsColdIndex = 116;  // the table lists rows 0 to 115
    RecordingMessageBox box;
    EXPECT_FALSE(CalculateSection(model, 1, box));
    model.sectionInputs.RhsColdIndex = -1;
    EXPECT_FALSE(CalculateSection(model, 1, box));
    Model empty = MakeSectionModel();
    empty.currentSection.SectionType = 6;
    EXPECT_FALSE(CalculateSection(empty, 1, box));
    ASSERT_EQ(box.messages.size(), 3U);
    for (const auto& m : box.messages) {
        EXPECT_EQ(m.text, "The cross-section cannot be calculated: the chosen table row holds no section "
                          "(profile table missing or incomplete).");
    }
    // A row with its sizes but no second moment, or a wall that leaves no flat web.
    SetRow(empty.sectionTables.ShsTable, 0, {100, 10, 34.93F, 0, 116.2F, 761.0F});
    SetRow(empty.sectionTables.ShsTable, 1, {30, 10, 8.0F, 4.0F, 3.0F, 6.0F});
    for (int16_t row : {0, 1}) {
        empty.sectionInputs.ShsHotIndex = row;
        RecordingMessageBox rowBox;
        EXPECT_FALSE(CalculateSection(empty, 1, rowBox)) << row;
        ASSERT_EQ(rowBox.messages.size(), 1U);
        EXPECT_EQ(rowBox.messages[0].text,
                  "The cross-section cannot be calculated: its dimensions or properties do not describe a section.");
    }
}

// Tube 168.3 x 5 in S355: A = pi / 4 (168.3^2 - 158.3^2) = 2565.11 mm2,
// Iy = pi / 64 (168.3^4 - 158.3^4) = 8.558456e6 mm4, Wpl = (168.3^3 - 158.3^3) / 6 = 133 376 mm3.
TEST(CircularTube, TubeByHand)
{
    Model model = MakeSectionModel(GradeS355);
    PutTube(model, 168.3F, 5.0F);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_EQ(s.BeamCaption, "Tube 168.3x5");
    EXPECT_NEAR(s.SectArea, 2565.11, 0.01);
    EXPECT_NEAR(s.SectIy, 8.558456e6, 1.0);
    EXPECT_NEAR(s.SectWelY, 101704.8, 0.1);
    EXPECT_NEAR(s.SectWplY, 133376.1, 0.1);
    EXPECT_NEAR(s.SectIt, 2.0 * s.SectIy, 2.0);
    EXPECT_FLOAT_EQ(s.SectIw, 0.0F);
    EXPECT_NEAR(s.SectSurface, 0.52873, 1e-5);  // pi x 168.3 / 1000
    // D/t = 33.66: above 50 eps^2 = 33.10, at most 70 eps^2 = 46.34: class 2, plastic.
    EXPECT_EQ(s.SectClass, 2);
    EXPECT_NEAR(s.SectMcRd, 47.3485, 1e-4);  // 133 376 x 355 / 1e6
    // Av = 2A / pi = 1633.0 mm2: V_c,Rd = 1633.0 x 355 / sqrt(3) / 1000 = 334.699 kN, also V_pl,Rd.
    EXPECT_NEAR(s.SectShearArea, 1633.0, 0.01);
    EXPECT_NEAR(s.SectVcRd, 334.699, 0.001);
    EXPECT_FLOAT_EQ(s.SectVplRd, s.SectVcRd);
    EXPECT_FLOAT_EQ(s.SectVRd, s.SectVcRd);
}

TEST(CircularTube, TheDesignationUsesTheLocalesSeparatorAndTheFinishChangesNothing)
{
    Model model = MakeSectionModel(GradeS355);
    PutTube(model, 168.3F, 5.0F);
    model.appState.DecimalCommaLocale = 1;
    Calculate(model);
    EXPECT_EQ(model.currentSection.BeamCaption, "Tube 168,3x5");
    const CurrentSection hot = model.currentSection;
    model.sectionInputs.TubeHotFinished = 0;
    Calculate(model);
    EXPECT_FLOAT_EQ(model.currentSection.SectMcRd, hot.SectMcRd);
    EXPECT_FLOAT_EQ(model.currentSection.SectVcRd, hot.SectVcRd);
    EXPECT_FLOAT_EQ(model.currentSection.SectArea, hot.SectArea);
}

TEST(CircularTube, ARatioOnALimitStaysInTheLowerClass)
{
    // S235: eps = 1. D/t = 50, 70 and 90 exactly, then just above 50.
    const struct {
        float d, t;
        int16_t cls;
    } cases[] = {{500, 10, 1}, {700, 10, 2}, {900, 10, 3}, {500.5F, 10, 2}};
    for (const auto& c : cases) {
        Model model = MakeSectionModel(GradeS235);
        PutTube(model, c.d, c.t);
        Calculate(model);
        EXPECT_EQ(model.currentSection.SectClass, c.cls) << c.d;
    }
    Model elastic = MakeSectionModel(GradeS235);
    PutTube(elastic, 500, 10);
    elastic.currentSection.ElasticDesign = true;
    Calculate(elastic);
    EXPECT_FLOAT_EQ(elastic.currentSection.SectMcRd, elastic.currentSection.SectMelRd);
}

// A class-4 tube needs a shell-buckling design (EN 1993-1-6), not Wel: it is refused.
TEST(CircularTube, AClass4TubeIsRefusedWithItsLimitAndThePreviousSectionStays)
{
    Model model = MakeSectionModel(GradeS235);
    PutTube(model, 168.3F, 5.0F);
    Calculate(model);
    const CurrentSection before = model.currentSection;
    PutTube(model, 910.0F, 10.0F);  // D/t = 91 > 90 ε² = 90
    RecordingMessageBox box;
    EXPECT_FALSE(CalculateSection(model, 1, box));
    ASSERT_EQ(box.messages.size(), 1U);
    EXPECT_EQ(box.messages[0].text,
              "The cross-section cannot be calculated: the tube is class 4 (D/t above 90 ε², EN 1993-1-1 "
              "Table 5.2); its shell buckling is designed to EN 1993-1-6, which this program does not cover. "
              "D/t = 91.0, 90 ε² = 90.0.");
    const CurrentSection& s = model.currentSection;
    EXPECT_FALSE(s.SectionValid);
    EXPECT_EQ(s.BeamCaption, before.BeamCaption);
    EXPECT_FLOAT_EQ(s.SectArea, before.SectArea);
    EXPECT_FLOAT_EQ(s.SectMcRd, before.SectMcRd);
    EXPECT_FLOAT_EQ(s.SectWebC, 168.3F);
    // The chosen type stays: the next accepted diameter is computed as a tube.
    EXPECT_EQ(s.SectionType, 31);
    PutTube(model, 900.0F, 10.0F);  // D/t = 90 exactly: class 3, elastic
    Calculate(model);
    EXPECT_EQ(model.currentSection.SectClass, 3);
    EXPECT_FLOAT_EQ(model.currentSection.SectMcRd, model.currentSection.SectMelRd);
}

TEST(CircularTube, AWallThickerThanTheRadiusIsRefusedAndASolidBarIsComputed)
{
    Model model = MakeSectionModel(GradeS235);
    PutTube(model, 100.0F, 50.0F);  // t = D / 2: a solid bar, A = pi 100^2 / 4
    Calculate(model);
    EXPECT_NEAR(model.currentSection.SectArea, 7853.98, 0.01);
    PutTube(model, 100.0F, 50.1F);
    RecordingMessageBox box;
    EXPECT_FALSE(CalculateSection(model, 1, box));
    ASSERT_EQ(box.messages.size(), 1U);
    EXPECT_NEAR(model.currentSection.SectArea, 7853.98, 0.01);
}

TEST(CircularTube, ResultsDoNotDependOnTheSectionComputedBefore)
{
    Model model = MakeSectionModel(GradeS355);
    PutTube(model, 168.3F, 5.0F);
    Calculate(model);
    const CurrentSection first = model.currentSection;
    PutBox(model, 500, 300, 10, 20, 25);
    Calculate(model);
    PutTube(model, 168.3F, 5.0F);
    Calculate(model);
    const CurrentSection& again = model.currentSection;
    for (auto field : {&CurrentSection::SectH, &CurrentSection::SectB, &CurrentSection::SectTf,
                       &CurrentSection::SectHw, &CurrentSection::SectWeffY, &CurrentSection::SectMfRd,
                       &CurrentSection::SectVplRd, &CurrentSection::SectMcRd, &CurrentSection::SectFlangeOverhang}) {
        EXPECT_FLOAT_EQ(again.*field, first.*field);
    }
}

} // namespace
} // namespace zarvel::testing
