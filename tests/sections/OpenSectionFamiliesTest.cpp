// Tests of channels, taper-flange sections and British sections against published tables and hand
// calculations, with the channel effective section.
#include "SectionFixture.h"

#include "sections/Channels.h"

namespace zarvel::testing {
namespace {

TEST(Channels, Upe200IsClass1WithTheChannelShearArea)
{
    // UPE 200: h 200, b 80, tw 6, tf 11, r 13, A 2897 mm2, Iy 1909e4 mm4, Wpl,y 220.1e3 mm3.
    Model model = MakeSectionModel(GradeS235);
    SetRow(model.sectionTables.UpeTable, 4, {200, 80, 6, 11, 13, 22, 30, 2897, 1909, 187.3F, 220.1F, 0, 93.8F, 4.45F});
    model.sectionInputs.UpeIndex = 4;
    model.currentSection.SectionType = 5;
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // hw = 178, c_web = hw - 2r = 152 (152 / 6 = 25.3), c_f = b - tw - r = 61 (61 / 11 = 5.5).
    EXPECT_FLOAT_EQ(s.SectHw, 178.0F);
    EXPECT_FLOAT_EQ(s.SectWebC, 152.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC, 61.0F);
    EXPECT_EQ(s.SectClass, 1);
    // Mc,Rd = 220.1e3 x 235 = 51.72 kNm.
    EXPECT_NEAR(s.SectMcRd, 51.7235, 0.001);
    // Channel: Av = A - 2 b tf + (tw + r) tf = 2897 - 1760 + 209 = 1346 mm2;
    // Vc,Rd = 1346 x 235 / sqrt(3) = 182.62 kN.
    EXPECT_NEAR(s.SectShearArea, 1346.0, 0.01);
    EXPECT_NEAR(s.SectVcRd, 182.622, 0.005);
    // Wel = 1909e4 / 100; nothing reduced, so Weff = Wel.
    EXPECT_NEAR(s.SectWelY, 190900.0, 0.5);
    EXPECT_NEAR(s.SectWeffY, 190900.0, 1.0);
    EXPECT_FLOAT_EQ(s.SectIt, 93800.0F);
    EXPECT_FLOAT_EQ(s.SectChannelDist2, 30.0F);
    EXPECT_EQ(s.BeamCaption, "UPE200");
}

// A thin channel row in the UPE table: h 300, b 100, tw 4, tf 5, r 0; A = 1000 + 290 x 4 = 2160 mm2,
// Iy = 2 (100 x 5^3 / 12 + 500 x 147.5^2) + 4 x 290^3 / 12 = 29.888e6 mm4, Wel = 199 253 mm3.
void PutThinChannel(Model& model)
{
    SetRow(model.sectionTables.UpeTable, 0, {300, 100, 4, 5, 0, 20, 30, 2160, 2988.8F, 150, 250, 0, 10, 5});
    model.sectionInputs.UpeIndex = 0;
    model.currentSection.SectionType = 5;
}

TEST(Channels, ThinChannelIsClass4WithTheOneOutstandEffectiveSection)
{
    Model model = MakeSectionModel(GradeS235);
    PutThinChannel(model);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // Flange c/t = 96 / 5 = 19.2 > 14: class 4; web 290 / 4 = 72.5: class 2.
    EXPECT_EQ(s.SectFlangeClass, 4);
    EXPECT_EQ(s.SectWebClass, 2);
    EXPECT_EQ(s.SectClass, 4);
    // lambda_p = 19.2 / (28.4 sqrt(0.43)) = 1.031 > 0.673, rho = (1.031 - 0.22) / 1.031^2 = 0.7630:
    // the top flange loses 0.237 x 96 = 22.8 mm at its tip; web effective (psi = -0.893,
    // lambda_p = 0.554 <= 0.673). Weff = 172 406 mm3, Meff,Rd = 40.52 kNm.
    EXPECT_NEAR(s.SectWeffY, 172406.5, 2.0);
    EXPECT_NEAR(s.SectMcRd, 40.5155, 0.001);
    // Slender web in shear: 290 / 4 = 72.5 >= 60. lambda_w = 290 / (86.4 x 4) = 0.8391,
    // chi_w = 0.83 / 0.8391 = 0.9891, Av = hw tw = 1160; Vb,Rd = 0.9891 x 1160 x 235 / sqrt(3)
    // = 155.68 kN.
    EXPECT_NEAR(s.SectShearArea, 1160.0, 0.01);
    EXPECT_NEAR(s.SectVcRd, 155.675, 0.01);
}

TEST(Channels, IgnoringBothBucklingModesGivesTheElasticModulusAndTheTypeDoesNotMatter)
{
    Model model = MakeSectionModel(GradeS235);
    PutThinChannel(model);
    Calculate(model);
    CurrentSection upe = model.currentSection;
    // The same record as a taper-flange channel gets the same effective modulus.
    upe.SectionType = 16;
    const float upeWeff = upe.SectWeffY;
    CalcChannelEffective(upe);
    EXPECT_FLOAT_EQ(upe.SectWeffY, upeWeff);

    upe.IgnoreFlangeBuckling = true;
    upe.IgnoreWebBuckling = true;
    CalcChannelEffective(upe);
    EXPECT_NEAR(upe.SectWeffY, 199253.3, 1.0);
}

TEST(TaperFlangeSections, Inp200)
{
    // INP 200: h 200, b 90, tf 11.3, tw 7.5, A 3.34e3 mm2, Iy 21.4e6, Wpl,y 250e3, Iz 1.17e6,
    // It 135e3 mm4, Iw 10.5e9 mm6.
    Model model = MakeSectionModel(GradeS235);
    SetRow(model.sectionTables.InpTable, 11, {200, 90, 11.3F, 7.5F, 3.34F, 21.4F, 250, 1.17F, 0, 135, 10.5F});
    model.sectionInputs.InpIndex = 11;
    model.currentSection.SectionType = 15;
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // r = tw = 7.5, hw = 177.4, c_web = 200 - 2 (7.5 + 11.3) = 162.4, c_f = b/2 = 45.
    EXPECT_FLOAT_EQ(s.SectR, 7.5F);
    EXPECT_NEAR(s.SectHw, 177.4, 1e-4);
    EXPECT_NEAR(s.SectWebC, 162.4, 1e-4);
    EXPECT_FLOAT_EQ(s.SectFlangeC, 45.0F);
    EXPECT_FLOAT_EQ(s.SectTmax, 11.3F);
    // (2 x 67.5 + 45.2 + 180 + 2 (162.4 - 45 x 0.241922) + 15 pi) / 1000 = 0.7104 m2/m.
    EXPECT_NEAR(s.SectSurface, 0.71035, 0.00001);
    // 45 / 11.3 = 3.98 and 162.4 / 7.5 = 21.7: class 1; Mc,Rd = 250e3 x 235 = 58.75 kNm.
    EXPECT_EQ(s.SectClass, 1);
    EXPECT_NEAR(s.SectMcRd, 58.75, 0.001);
    // A - 2 b tf + (tw + 2r) tf = 1560 mm2 < eta hw tw = 1.2 x 177.4 x 7.5 = 1596.6 mm2;
    // Vc,Rd = 1596.6 x 235 / sqrt(3) = 216.62 kN.
    EXPECT_NEAR(s.SectShearArea, 1596.6, 0.01);
    EXPECT_NEAR(s.SectVcRd, 216.622, 0.005);
    EXPECT_FLOAT_EQ(s.SectArea, 3340.0F);
    EXPECT_FLOAT_EQ(s.SectIt, 135000.0F);
    EXPECT_EQ(s.BeamCaption, "INP200");
}

TEST(TaperFlangeSections, Unp200)
{
    // UNP 200: h 200, b 75, tw 8.5, tf 11.5, r1 11.5, r2 6, e_t 20.1, e_t + e_s 45, A 3220 mm2,
    // Iy 1910e4, Iz 148e4, It 0.119e6 mm4, Iw 9.07e9 mm6, Wpl,y 228e3 mm3.
    Model model = MakeSectionModel(GradeS235);
    SetRow(model.sectionTables.UnpTable, 10, {200, 75, 8.5F, 11.5F, 11.5F, 6, 20.1F, 45, 3220, 1910, 148, 0.119F, 9.07F, 228, 0});
    model.sectionInputs.UnpIndex = 10;
    model.currentSection.SectionType = 16;
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // c_web = hw - 2 r1 = 177 - 23 = 154, c_f = b - tw - r1 = 55: class 1.
    EXPECT_FLOAT_EQ(s.SectWebC, 154.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC, 55.0F);
    EXPECT_EQ(s.SectClass, 1);
    EXPECT_NEAR(s.SectMcRd, 53.58, 0.001);
    // Channel: Av = 3220 - 1725 + 20 x 11.5 = 1725 mm2, Vc,Rd = 1725 x 235 / sqrt(3) = 234.04 kN.
    EXPECT_NEAR(s.SectShearArea, 1725.0, 0.01);
    EXPECT_NEAR(s.SectVcRd, 234.043, 0.005);
    EXPECT_FLOAT_EQ(s.SectToeRadius, 6.0F);
    EXPECT_NEAR(s.SectChannelDist2, 24.9, 1e-4);
    EXPECT_FLOAT_EQ(s.SectIt, 119000.0F);
    EXPECT_EQ(s.BeamCaption, "UNP200");
}

// UB 457x191x67 (BS 4-1): mass 67.1, h 453.4, b 189.9, tw 8.5, tf 12.7, r 10.2, A 85.5e2 mm2,
// surface 1.63, Iy 29400e4, Wel 1300e3, Wpl 1470e3, Iz 1450e4, It 37.1e4, Iw 0.705e12.
void PutUb457(Model& model)
{
    SetRow(model.sectionTables.UbTable, 10, {457, 191, 67, 67.1F, 453.4F, 189.9F, 8.5F, 12.7F, 10.2F, 85.5F, 1.63F,
                                             29400, 1300, 1470, 1450, 153, 237, 37.1F, 705});
    model.sectionInputs.UbIndex = 10;
    model.sectionInputs.UkBeamSeries = 1;
    model.currentSection.SectionType = 101;
}

TEST(BritishSections, Ub457x191x67InS235)
{
    Model model = MakeSectionModel(GradeS235);
    PutUb457(model);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // Mass, surface and Wel are taken from the table.
    EXPECT_FLOAT_EQ(s.SectMass, 67.1F);
    EXPECT_FLOAT_EQ(s.SectSurface, 1.63F);
    EXPECT_FLOAT_EQ(s.SectWelY, 1.3e6F);
    EXPECT_FLOAT_EQ(s.SectIw, 705.0e9F);
    // c_f = b/2 = 94.95 (94.95 / 12.7 = 7.48 < 9), c_web = 453.4 - 2 (10.2 + 12.7) = 407.6
    // (407.6 / 8.5 = 48.0 < 72): class 1, Mc,Rd = 1470e3 x 235 = 345.45 kNm.
    EXPECT_FLOAT_EQ(s.SectFlangeC, 94.95F);
    EXPECT_NEAR(s.SectWebC, 407.6, 1e-3);
    EXPECT_EQ(s.SectClass, 1);
    EXPECT_NEAR(s.SectMcRd, 345.45, 0.01);
    // hw/tw = 428 / 8.5 = 50.4 < 60: Av = max(8550 - 4823.5 + 28.9 x 12.7, 1.2 x 428 x 8.5) = 4365.6;
    // Vc,Rd = 4365.6 x 235 / sqrt(3) = 592.31 kN.
    EXPECT_NEAR(s.SectShearArea, 4365.6, 0.01);
    EXPECT_NEAR(s.SectVcRd, 592.313, 0.01);
    EXPECT_EQ(s.BeamCaption, "UB 457x191x67");
}

TEST(BritishSections, Ub457x191x67InS355HasAClass2FlangeAndAShearBucklingWeb)
{
    Model model = MakeSectionModel(GradeS355);
    PutUb457(model);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // eps = 0.8136: 9 eps = 7.32 < 7.48 < 10 eps = 8.14: class 2, Mc,Rd = 1470e3 x 355 = 521.85 kNm.
    EXPECT_EQ(s.SectFlangeClass, 2);
    EXPECT_EQ(s.SectClass, 2);
    EXPECT_NEAR(s.SectMcRd, 521.85, 0.01);
    // hw/tw = 50.4 >= 72 eps / eta = 48.8: lambda_w = 428 / (86.4 x 0.8136 x 8.5) = 0.7163,
    // chi_w = 0.83 / 0.7163 = 1.1587; Vb,Rd = 1.1587 x 3638 x 355 / sqrt(3) = 864.01 kN;
    // Vpl,Rd = 3638 x 355 / sqrt(3) = 745.64 kN.
    EXPECT_NEAR(s.SectShearArea, 3638.0, 0.01);
    EXPECT_NEAR(s.SectVcRd, 864.007, 0.02);
    EXPECT_NEAR(s.SectVplRd, 745.642, 0.02);
}

TEST(BritishSections, ParallelFlangeChannel)
{
    // PFC 200x90x30: mass 29.7, h 200, b 90, tw 7, tf 14, r 12, A 37.9e2, surface 0.722,
    // Iy 2520e4, Wel 252e3, Wpl 291e3, Iz 314e4, It 19.3e4, Iw 16.9e9, e_t 26 mm, e_t + e_s 56 mm.
    Model model = MakeSectionModel(GradeS235);
    SetRow(model.sectionTables.PfcTable, 3, {200, 90, 30, 29.7F, 200, 90, 7, 14, 12, 37.9F, 0.722F, 2520, 252, 291, 314,
                                             47, 102, 19.3F, 16.9F, 2.6F, 5.6F});
    model.sectionInputs.PfcIndex = 3;
    model.sectionInputs.UkChannelSeries = 1;
    model.currentSection.SectionType = 103;
    model.currentSection.SectToeRadius = 7.0F;  // left from an earlier taper-flange channel
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // c_web = 200 - 2 (12 + 14) = 148, c_f = b - tw - r = 71: class 1, Mc,Rd = 291e3 x 235 = 68.39 kNm.
    EXPECT_FLOAT_EQ(s.SectWebC, 148.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC, 71.0F);
    EXPECT_EQ(s.SectClass, 1);
    EXPECT_NEAR(s.SectMcRd, 68.385, 0.001);
    // Channel: Av = 3790 - 2520 + 19 x 14 = 1536 mm2, Vc,Rd = 1536 x 235 / sqrt(3) = 208.40 kN.
    EXPECT_NEAR(s.SectVcRd, 208.400, 0.005);
    EXPECT_NEAR(s.SectChannelDist1, 26.0, 1e-4);
    EXPECT_NEAR(s.SectChannelDist2, 30.0, 1e-4);
    EXPECT_FLOAT_EQ(s.SectToeRadius, 7.0F);
    EXPECT_EQ(s.BeamCaption, "PFC 200x90x30");
    EXPECT_FLOAT_EQ(model.analysisResults.SpanSelfWeight[1], 0.297F);
}

TEST(BritishSections, TaperFlangeChannelColumnsAreOnePlaceFurther)
{
    Model model = MakeSectionModel(GradeS235);
    SetRow(model.sectionTables.ChTable, 2, {203, 76, 23.82F, 23.8F, 203.2F, 76.2F, 7.1F, 11.2F, 12.2F, 3.2F, 30.0F,
                                            0.6F, 1950, 192, 226, 151, 0, 0, 15.0F, 8.0F, 2.0F, 4.5F});
    model.sectionInputs.ChIndex = 2;
    model.sectionInputs.UkChannelSeries = 2;
    model.currentSection.SectionType = 103;
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_FLOAT_EQ(s.SectToeRadius, 3.2F);
    EXPECT_FLOAT_EQ(s.SectArea, 3000.0F);
    EXPECT_FLOAT_EQ(s.SectSurface, 0.6F);
    EXPECT_FLOAT_EQ(s.SectIy, 1.95e7F);
    EXPECT_FLOAT_EQ(s.SectWplY, 226000.0F);
    EXPECT_FLOAT_EQ(s.SectIt, 150000.0F);
    EXPECT_FLOAT_EQ(s.SectIw, 8.0e9F);
    EXPECT_NEAR(s.SectChannelDist1, 20.0, 1e-4);
    EXPECT_NEAR(s.SectChannelDist2, 25.0, 1e-4);
    // Same formulas as the PFC: c_web = 203.2 - 2 (12.2 + 11.2) = 156.4, c_f = 76.2 - 7.1 - 12.2 = 56.9.
    EXPECT_NEAR(s.SectWebC, 156.4, 1e-3);
    EXPECT_NEAR(s.SectFlangeC, 56.9, 1e-3);
    // Mc,Rd = 226e3 x 235 = 53.11 kNm.
    EXPECT_NEAR(s.SectMcRd, 53.11, 0.001);
    EXPECT_EQ(s.BeamCaption, "CH 203x76x23.82");
}

TEST(BritishSections, JoistDesignationKeepsTheDecimalMass)
{
    Model model = MakeSectionModel(GradeS235);
    SetRow(model.sectionTables.JoistTable, 4, {203, 152, 52.3F, 52.3F, 203.2F, 152.4F, 8.9F, 16.5F, 15.5F, 66.6F,
                                               0.9F, 4800, 472, 541, 816, 0, 0, 64.8F, 71.0F});
    model.sectionInputs.JoistIndex = 4;
    model.currentSection.SectionType = 102;
    Calculate(model);
    EXPECT_EQ(model.currentSection.BeamCaption, "J 203x152x52.3");
    EXPECT_FLOAT_EQ(model.currentSection.SectFlangeC, 76.2F);
}

} // namespace
} // namespace zarvel::testing
