// The HSQ beams (types 24 and 25) computed by hand from the EN 1993 formulas, and the
// flange-loading factor with the plastic resistance of the flange strip.
#include "SectionFixture.h"

#include "sections/HsqSections.h"

#include <cmath>

namespace zarvel::testing {
namespace {

struct Hsq {
    float h, b1, b2, tw, tf1, tf2, c;
};

Model HsqModel(int16_t type, const Hsq& d, int16_t grade)
{
    Model model = MakeSectionModel(grade);
    model.currentSection.SectionType = type;
    SectionInputs& in = model.sectionInputs;
    if (type == 24) {
        in.HsqSymHeight = d.h;
        in.HsqSymWidth1 = d.b1;
        in.HsqSymWidth2 = d.b2;
        in.HsqSymWebThickness = d.tw;
        in.HsqSymFlangeThickness1 = d.tf1;
        in.HsqSymFlangeThickness2 = d.tf2;
    } else {
        in.HsqUnsymHeight = d.h;
        in.HsqUnsymWidth1 = d.b1;
        in.HsqUnsymWidth2 = d.b2;
        in.HsqUnsymWebThickness = d.tw;
        in.HsqUnsymFlangeThickness1 = d.tf1;
        in.HsqUnsymFlangeThickness2 = d.tf2;
        in.HsqUnsymC = d.c;
    }
    in.HsqFlangeLoadPercent = 70.0F;
    in.FlangeLoadingIgnored = 1;
    return model;
}

double Rel(double expected) { return std::fabs(expected) * 3e-6; }

// Type 24, 480 above a 600 x 20 bottom flange, top plate 300 x 25, webs 10, S355
// (eps = sqrt(235/355) = 0.813617), eta 1.2, gammaM0 = gammaM1 = 1.0. h = 480 + 20 = 500.
//   Plates (width x thickness at z of the underside): top 300 x 25 at 475 (A 7500, z 487.5),
//   webs 20 x 470 at 20 (A 9400, z 255), bottom 600 x 20 at 0 (A 12000, z 10).
//   A = 28900; zc = (7500 x 487.5 + 9400 x 255 + 12000 x 10) / 28900 = 6173250 / 28900 = 213.6073.
//   Iy = 7500 x 487.5^2 + 300 x 25^3/12 + 9400 x 255^2 + 20 x 470^3/12 + 12000 x 10^2 + 600 x 20^3/12
//        - A zc^2 = 2568685833 - 1318651058 = 1.2500348e9.
//   Wel,top = Iy / (500 - 213.6073) = 4.364757e6, Wel,bottom = Iy / 213.6073 = 5.852024e6.
//   Plastic axis: 12000 + 20 (z - 20) = 14450 gives z = 142.5; the 32-bit steps from 2.0 stop at
//   142.5995. Wpl = 7500 x (487.5 - z) + 20 [(z - 20)^2 + (490 - z)^2] / 2 + 12000 (z - 10)
//   = 5.535125e6 (the same to 0.2 mm3 at 142.5).
//   r = max(0.4 x 10, 4) = 4; hw = 500 - 20 - 10 = 470; c_w = 466; c1 = 300;
//   c2 = (600 - 300 - 20)/2 - 4 = 136.
//   Top compressed: alpha = (500 - 142.5995 - 25)/470 = 0.70724; c_w/tw = 46.6 > 456 eps/(13 alpha - 1)
//   = 45.28, psi = -(213.6073 - 20)/(500 - 213.6073 - 25) = -0.74068, 126 eps/(2 + psi) = 81.41:
//   web class 3; top plate 300/25 = 12 < 33 eps = 26.85: class 1. Class 3 -> Wel:
//   M = 355 x 4.364757e6 / 1e6 = 1549.489 kNm.
//   Bottom compressed: alpha = (142.5995 - 20)/470 = 0.26085, 36 eps/alpha = 112.29 >= 46.6: web
//   class 1; 300/20 = 15 < 26.85 and 136/20 = 6.8 <= 9 eps = 7.32: class 1 -> Wpl:
//   M = 355 x 5.535125e6 / 1e6 = 1964.969 kNm.
//   Effective section: nothing is reduced (top plate lambda 12/(28.4 eps 2) = 0.260, outstand
//   6.8/(28.4 eps sqrt 0.43) = 0.449; webs: top psi -0.8105, k 19.33, lambda 0.459 < 0.860;
//   bottom psi -1.4577, k = 5.98 x 2.4577^2 = 36.12, lambda 0.336): the moduli are Wel.
//   Shear: hw/tw = 47 < 72 eps/eta = 48.82: Av = 2 x 1.2 x 470 x 10 = 11280 mm2,
//   V = 355/sqrt(3) x 11280 / 1000 = 2311.94 kN.
//   Flange moment: 1549.489 - 2 x (10 x 470^2/6) x 355 / 1e6 = 1288.091 kNm.
const Hsq HandSection{500, 300, 600, 10, 25, 20, 0};

TEST(HsqSections, EqualFlangeSectionByHand)
{
    Model model = HsqModel(24, HandSection, GradeS355);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_EQ(s.BeamCaption, "HSQ 480x300/600x10x25/20  (Symm fl)");
    EXPECT_FLOAT_EQ(s.SectArea, 28900.0F);
    EXPECT_NEAR(s.SectZc, 213.6073, 1e-4);
    EXPECT_NEAR(s.SectIy, 1.2500348e9, Rel(1.25e9));
    EXPECT_NEAR(s.SectWelTop, 4.364757e6, Rel(4.364757e6));
    EXPECT_NEAR(s.SectWelBottom, 5.852024e6, Rel(5.852024e6));
    EXPECT_FLOAT_EQ(s.SectWelY, s.SectWelTop);
    EXPECT_NEAR(s.SectZpl, 142.5995, 1e-4);
    EXPECT_NEAR(s.SectWplY, 5.535125e6, Rel(5.535125e6));
    EXPECT_NEAR(s.SectMass, 226.865, 1e-3);
    EXPECT_NEAR(s.SectSurface, 2.2, 1e-6);
    EXPECT_FLOAT_EQ(s.SectR, 4.0F);
    EXPECT_FLOAT_EQ(s.SectHw, 470.0F);
    EXPECT_FLOAT_EQ(s.SectWebC, 466.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC2, 136.0F);
    EXPECT_FLOAT_EQ(s.SectTmax, 25.0F);
    EXPECT_FLOAT_EQ(model.designSettings.YieldStrength, 355.0F);

    EXPECT_FLOAT_EQ(s.SectWeffYtTopCompressed, s.SectWelTop);
    EXPECT_NEAR(s.SectWeffYbTopCompressed, s.SectWelBottom, Rel(5.852024e6));
    EXPECT_NEAR(s.SectWeffYbBottomCompressed, s.SectWelBottom, Rel(5.852024e6));
    EXPECT_NEAR(s.SectWeffYtBottomCompressed, s.SectWelTop, Rel(4.364757e6));

    EXPECT_EQ(s.SectClassTopCompressed, 3);
    EXPECT_EQ(s.SectClassBottomCompressed, 1);
    EXPECT_NEAR(s.SectMcRdTopCompressed, 1549.489, 1e-2);
    EXPECT_NEAR(s.SectMcRdBottomCompressed, 1964.969, 1e-2);
    EXPECT_NEAR(s.SectMfRd, 1288.091, 1e-2);
    EXPECT_FLOAT_EQ(s.SectHsqFlangeLoadFactor, 1.0F);
    EXPECT_FLOAT_EQ(s.SectShearArea, 11280.0F);
    EXPECT_NEAR(s.SectVcRd, 2311.94, 1e-2);
    EXPECT_NEAR(s.SectVplRd, 2311.94, 1e-2);

    // With elastic design the class-1 direction takes Wel as well.
    model.currentSection.ElasticDesign = true;
    Calculate(model);
    EXPECT_FLOAT_EQ(model.currentSection.SectMcRdBottomCompressed, model.currentSection.SectMelRd);
}

// Flange loading on the section above: 300 kN/m, 70 % on one outstand, lever arm 60 mm:
// m = 0.7 x 300 x 60 = 12600 N mm/mm; plastic strip m_Rd = 355 x 20^2 / 4 = 35500 > 0.2 m_Rd = 7100,
// k = 0.5 (sqrt(1 - 12600/35500) + 1.1) = 0.5 (0.803158 + 1.1) = 0.951581;
// M top = 0.951581 x 1549.489 = 1474.465, M bottom = 0.951581 x 1964.969 = 1869.828 kNm.
TEST(HsqSections, FlangeLoadingReducesBothBendingResistances)
{
    Model model = HsqModel(24, HandSection, GradeS355);
    model.sectionInputs.FlangeLoadingIgnored = 0;
    model.sectionInputs.CheckedSpanUniformLoad = -300.0F;  // the sign of the load does not matter
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_NEAR(s.SectHsqFlangeLoadFactor, 0.951581, 1e-6);
    EXPECT_NEAR(s.SectMcRdTopCompressed, 1474.465, 1e-2);
    EXPECT_NEAR(s.SectMcRdBottomCompressed, 1869.828, 1e-2);

    // Below a fifth of the resistance, 100 kN/m: m = 4200 <= 7100, k = 1.
    model.sectionInputs.CheckedSpanUniformLoad = 100.0F;
    Calculate(model);
    EXPECT_FLOAT_EQ(model.currentSection.SectHsqFlangeLoadFactor, 1.0F);
    EXPECT_NEAR(model.currentSection.SectMcRdTopCompressed, 1549.489, 1e-2);

    // Switched off: k = 1 and the resistances stay, whatever the load.
    model.sectionInputs.FlangeLoadingIgnored = 1;
    model.sectionInputs.CheckedSpanUniformLoad = 300.0F;
    Calculate(model);
    EXPECT_FLOAT_EQ(model.currentSection.SectHsqFlangeLoadFactor, 1.0F);
    EXPECT_NEAR(model.currentSection.SectMcRdBottomCompressed, 1964.969, 1e-2);
}

// A load that overloads the outstand at the section step (the strength differs from the one the
// recalculation tested with) gets the warning and flange loading is switched off; no square root
// of a negative number. 600 kN/m: m = 0.7 x 600 x 60 = 25200 <= 35500, 900 kN/m: 37800 > 35500.
TEST(HsqSections, AnOverloadAtTheSectionStepSwitchesFlangeLoadingOff)
{
    Model model = HsqModel(24, HandSection, GradeS355);
    model.sectionInputs.FlangeLoadingIgnored = 0;
    model.sectionInputs.CheckedSpanUniformLoad = 900.0F;
    RecordingMessageBox box;
    ASSERT_TRUE(CalculateSection(model, 1, box));
    ASSERT_EQ(box.messages.size(), 1U);
    EXPECT_EQ(box.messages[0].text, " Flange overloaded! Program removes flangeloading ");
    EXPECT_EQ(model.sectionInputs.FlangeLoadingIgnored, 1);
    EXPECT_FLOAT_EQ(model.currentSection.SectHsqFlangeLoadFactor, 1.0F);
    EXPECT_NEAR(model.currentSection.SectMcRdTopCompressed, 1549.489, 1e-2);
}

// Type 25 in S235 (eps = 1): h = 1000, top plate 400 x 10, bottom flange 700 x 30, webs 4, c = 20.
//   Plates: top 400 x 10 at 990 (A 4000, z 995), webs 8 x 966 at 30 (A 7728, z 513),
//   bottom 700 x 30 at 0 (A 21000, z 15). A = 32728, zc = 8259464 / 32728 = 252.3669,
//   Iy = 6601155829 - 32728 x 252.3669^2 = 4.516740e9. r = 4, hw = 966, c_w = 962,
//   c2 = 700 - 400 - 20 - 8 - 4 = 268.
//   Bottom flange compressed: internal 400/30: lambda = 13.33/56.8 = 0.235, outstand 268/30:
//   lambda = 8.933/(28.4 x 0.65574) = 0.480: both 1, A1 = A, z1 = zc; compressed web depth from the
//   flange face d = 252.3669 - 30 = 222.3669; psi = -(966 - 222.3669)/222.3669 = -3.34417 < -1:
//   k_sigma = 5.98 (1 + 3.34417)^2 = 112.854 (the polynomial 7.81 - 6.29 psi + 9.78 psi^2 would give
//   138.22, 22 % high); lambda_w = (962/4)/(28.4 sqrt(112.854)) = 0.797148 > 0.673:
//   rho_w = (0.797148 - 0.22)/0.797148^2 = 0.908258 (0.964282 with the polynomial).
//   Hole 2 x 4 x (1 - 0.908258) x 222.3669 = 163.2034 mm2 at e = 252.3669 - 0.6 x 0.908258 x 222.3669
//   - 0.091742 x 222.3669 / 2 = 120.9868 above the underside; Aeff = 32564.80;
//   z2 = (32728 x 252.3669 - 163.2034 x 120.9868)/32564.80 = 253.0253;
//   I about the underside = Iy + A zc^2 - [8 x 20.4004^3/12 + 163.2034 x 120.9868^2] = 6.598761e9;
//   Ieff = 6.598761e9 - 32564.80 x 253.0253^2 = 4.513904e9;
//   Weff,bottom = Ieff / 253.0253 = 1.783973e7, Weff,top = Ieff / (1000 - 253.0253) = 6.042914e6.
//   Top plate compressed: 400/10: lambda = 40/56.8 = 0.704225, rho = (0.704225 - 0.22)/0.704225^2
//   = 0.976392; A1 = 32728 - 0.023608 x 4000 = 32633.57; z1 = (32728 x 747.6331 - 94.432 x 5)/A1
//   = 749.7821; d = 739.7821, psi = -0.305790, k = 10.6479, lambda_w = 2.59516, rho_w = 0.352667;
//   the hole 2 x 4 x 0.647333 x 739.7821 = 3831.085 mm2 at 353.8014 below the top; Aeff = 28802.48,
//   z2 = 802.4524; Ieff = 3.710674e9; Weff,top = Ieff / 802.4524 = 4.624168e6,
//   Weff,bottom = Ieff / 197.5476 = 1.878369e7.
// Type 24 with a thin, wide bottom flange in S235 (eps = 1): h = 600, top plate 400 x 20, bottom
// flange 800 x 8, webs 5.
//   Plates: top 400 x 20 at 580 (A 8000, z 590), webs 10 x 587 at 8 (A 5870, z 301.5), bottom
//   800 x 8 at 0 (A 6400, z 4). A = 20270, zc = 6515405 / 20270 = 321.4309, Iy = 1.393098e9,
//   Wel,top = Iy / 278.5691 = 5.000908e6, Wel,bottom = Iy / 321.4309 = 4.334052e6. Plastic axis in
//   the webs: 6400 + 10 (z - 8) = 10135 gives 381.5 (steps: 381.5141), Wpl = 5.009423e6.
//   r = 4, hw = 587, c_w = 583, c1 = 400, c2 = (800 - 400 - 10)/2 - 4 = 191.
//   Bottom flange compressed: internal 400/8 = 50, lambda = 50/56.8 = 0.880282,
//   rho = (0.880282 - 0.22)/0.880282^2 = 0.852091; both outstands 191/8 = 23.875,
//   lambda = 23.875/(28.4 sqrt 0.43) = 1.282008 > 0.748, rho = (1.282008 - 0.188)/1.282008^2 = 0.665639;
//   A1 = 20270 - 0.147909 x 3200 - 2 x 0.334361 x 1528 = 18774.88, z1 = (20270 x 321.4309
//   - 1495.11 x 4)/A1 = 346.7092; d = 346.7092 - 8 - 4 = 334.7092, psi = -(583 - d)/d = -0.741811,
//   k = 7.81 + 6.29 x 0.741811 + 9.78 x 0.741811^2 = 17.85776, lambda_w = (583/5)/(28.4 sqrt k)
//   = 0.971554 > 0.5 + sqrt(0.085 + 0.055 x 0.741811) = 0.854679, rho_w = (0.971554 - 0.055
//   x 2.258189)/0.971554^2 = 0.897699; holes 2 x 5 x 0.102301 d = 342.4093 mm2 at 149.3078 above
//   the underside; Aeff = 18432.48, z2 = 350.3762, Ieff = 1.216818e9, Weff,bottom = Ieff / z2
//   = 3.472890e6, Weff,top = Ieff / 249.6238 = 4.874607e6. Every part class 4 (50 > 42,
//   23.875 > 14, web alpha = (381.5141 - 8)/587 = 0.636310, psi = -0.824963, 116.6 > 126/1.175037
//   = 107.23): M = 235 x 3.472890e6 / 1e6 = 816.129 kNm.
//   Top plate compressed: nothing is reduced (top plate 20/56.8 = 0.352; web psi = -1.290145,
//   k = 5.98 x 2.290145^2 = 31.3637, lambda_w = 0.733106 < 0.894904); web alpha = (600 - 381.5141
//   - 20)/587 = 0.338136, 36/alpha = 106.47 < 116.6 <= 41.5/alpha = 122.73: class 2, top plate
//   20 < 33: class 2, M = 235 x 5.009423e6 / 1e6 = 1177.214 kNm.
//   Flange loading, q = 20 kN/m, 70 %: m = 840 > 0.2 x 235 x 8^2 / 4 = 752, k = 0.5 (sqrt(1 - 840
//   / 3760) + 1.1) = 0.990623: M = 1166.178 and 808.477 kNm.
//   Shear: hw/tw = 117.4 >= 72/1.2 = 60: lambda_w = 587/(86.4 x 5) = 1.358796, chi_w = 0.610835,
//   V = 2 x 587 x 5 x 0.610835 x 235/sqrt(3)/1000 = 486.485 kN, V_pl = 796.426 kN.
TEST(HsqSections, ThinBottomFlangeLosesItsOutstandsAndPartOfTheWebsByHand)
{
    Model model = HsqModel(24, {600, 400, 800, 5, 20, 8, 0}, GradeS235);
    model.sectionInputs.FlangeLoadingIgnored = 0;
    model.sectionInputs.CheckedSpanUniformLoad = 20.0F;
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_FLOAT_EQ(s.SectArea, 20270.0F);
    EXPECT_NEAR(s.SectZc, 321.4309, 1e-4);
    EXPECT_NEAR(s.SectIy, 1.393098e9, Rel(1.393098e9));
    EXPECT_NEAR(s.SectZpl, 381.5141, 1e-4);
    EXPECT_NEAR(s.SectWplY, 5.009423e6, Rel(5.009423e6));
    EXPECT_FLOAT_EQ(s.SectFlangeC2, 191.0F);

    const EffectiveCase bottom = CalcHsqEffectiveCase(s, false);
    EXPECT_NEAR(bottom.rhoI, 0.852091, 1e-6);
    EXPECT_NEAR(bottom.rhoO, 0.665639, 1e-6);
    EXPECT_NEAR(bottom.a1, 18774.88, 1e-2);
    EXPECT_NEAR(bottom.hc, 334.7092, 1e-4);
    EXPECT_NEAR(bottom.psi, -0.741811, 1e-6);
    EXPECT_NEAR(bottom.rhoW, 0.897699, 1e-6);
    EXPECT_NEAR(bottom.aEff, 18432.48, 1e-2);
    EXPECT_NEAR(bottom.e, 350.3762, 1e-4);
    EXPECT_NEAR(s.SectWeffYbBottomCompressed, 3.472890e6, Rel(3.472890e6));
    EXPECT_NEAR(s.SectWeffYtBottomCompressed, 4.874607e6, Rel(4.874607e6));
    EXPECT_FLOAT_EQ(s.SectWeffYtTopCompressed, s.SectWelTop);

    EXPECT_EQ(s.SectClassBottomCompressed, 4);
    EXPECT_EQ(s.SectClassTopCompressed, 2);
    EXPECT_NEAR(s.SectHsqFlangeLoadFactor, 0.990623, 1e-6);
    EXPECT_NEAR(s.SectMcRdBottomCompressed, 808.477, 1e-2);
    EXPECT_NEAR(s.SectMcRdTopCompressed, 1166.178, 1e-2);
    EXPECT_NEAR(s.SectMeffRdBottomCompressed, 816.129, 1e-2);
    EXPECT_FLOAT_EQ(s.SectShearArea, 5870.0F);
    EXPECT_NEAR(s.SectVcRd, 486.485, 1e-3);
    EXPECT_NEAR(s.SectVplRd, 796.426, 1e-3);
}

// Shear of two webs at the limit: hw/tw exactly 72 eps/eta = 60 (S235, eta 1.2: h = 630, tf2 = 20,
// tw = 10, hw = 600) takes the buckling branch: Av = 2 x 600 x 10 = 12000 without eta,
// lambda_w = 600/864 = 0.694444 >= 0.83/1.2 = 0.691667, chi_w = 0.83/0.694444 = 1.1952,
// V = 12000 x 1.1952 x 235/sqrt(3)/1000 = 1945.938 kN (the stocky branch would give 14400 mm2).
// Type 25 with a bottom flange heavy enough to hold the elastic axis (zc = 40.7631 < tf2 = 60): the
// compressed web depth zc - tf2 is negative and is taken as 1 mm; the web is then stocky and the
// bottom-compressed moduli are the elastic ones.
TEST(HsqSections, WebsAtTheShearLimitBuckleAndANegativeCompressedWebDepthBecomesOneMillimetre)
{
    Model limit = HsqModel(24, {630, 300, 600, 10, 25, 20, 0}, GradeS235);
    Calculate(limit);
    EXPECT_FLOAT_EQ(limit.currentSection.SectShearArea, 12000.0F);
    EXPECT_NEAR(limit.currentSection.SectVcRd, 1945.938, 1e-3);

    Model heavy = HsqModel(25, {300, 100, 600, 4, 5, 60, 20}, GradeS235);
    Calculate(heavy);
    const CurrentSection& s = heavy.currentSection;
    EXPECT_NEAR(s.SectZc, 40.7631, 1e-4);
    const EffectiveCase bottom = CalcHsqEffectiveCase(s, false);
    EXPECT_DOUBLE_EQ(bottom.hc, 1.0);
    EXPECT_DOUBLE_EQ(bottom.rhoW, 1.0);
    EXPECT_NEAR(s.SectWeffYbBottomCompressed, s.SectWelBottom, Rel(s.SectWelBottom));
    EXPECT_NEAR(s.SectWeffYtBottomCompressed, s.SectWelTop, Rel(s.SectWelTop));
}

const Hsq SlenderSection{1000, 400, 700, 4, 10, 30, 20};

TEST(HsqSections, UnequalFlangeWebBelowPsiMinusOneTakesTheBucklingFactorOfTable41)
{
    Model model = HsqModel(25, SlenderSection, GradeS235);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_EQ(s.BeamCaption, "HSQ 970x400/700x4x10/30  (Non symm fl)");
    EXPECT_FLOAT_EQ(s.SectArea, 32728.0F);
    EXPECT_NEAR(s.SectZc, 252.3669, 1e-4);
    EXPECT_NEAR(s.SectIy, 4.516740e9, Rel(4.516740e9));
    EXPECT_FLOAT_EQ(s.SectFlangeC2, 268.0F);

    const EffectiveCase bottom = CalcHsqEffectiveCase(s, false);
    EXPECT_NEAR(bottom.hc, 222.3669, 1e-4);
    EXPECT_NEAR(bottom.psi, -3.34417, 1e-5);
    EXPECT_NEAR(bottom.kSigma, 5.98 * (1.0 - bottom.psi) * (1.0 - bottom.psi), 1e-9);
    EXPECT_NEAR(bottom.kSigma, 112.854, 1e-3);
    EXPECT_NEAR(bottom.rhoW, 0.908258, 1e-6);
    EXPECT_NEAR(s.SectWeffYbBottomCompressed, 1.783973e7, Rel(1.783973e7));
    EXPECT_NEAR(s.SectWeffYtBottomCompressed, 6.042914e6, Rel(6.042914e6));

    const EffectiveCase top = CalcHsqEffectiveCase(s, true);
    EXPECT_NEAR(top.rhoI, 0.976392, 1e-6);
    EXPECT_NEAR(top.psi, -0.305790, 1e-6);
    EXPECT_NEAR(top.rhoW, 0.352667, 1e-6);
    EXPECT_NEAR(s.SectWeffYtTopCompressed, 4.624168e6, Rel(4.624168e6));
    EXPECT_NEAR(s.SectWeffYbTopCompressed, 1.878369e7, Rel(1.878369e7));

}

// Type 25 above: classes, resistances and the flange-loading factor of the worked example.
//   Plastic axis in the bottom flange: 16364 / 700 = 23.38 (steps: 23.40); Wpl = 7.876921e6.
//   Bottom compressed: alpha = (23.40 - 30)/966 < 0: web class 1; 400/30 = 13.3 < 33, outstand
//   268/30 = 8.93 <= 9: class 1 -> M = 235 x 7.876921e6 / 1e6 = 1851.076 kNm.
//   Top compressed: alpha = (1000 - 23.40 - 10)/966 = 1.0006, c_w/tw = 240.5 > 456/(13 alpha - 1),
//   psi = -222.3669/737.6331 = -0.30146, 126/(2 + psi) = 74.18 < 240.5: class 4 ->
//   M = 235 x 4.624168e6 / 1e6 = 1086.679 kNm.
//   Shear: hw/tw = 241.5 >= 72/1.2: lambda_w = 966/(86.4 x 4) = 2.795139, chi_w = 0.83/2.795139
//   = 0.296944, V = 2 x 966 x 4 x 0.296944 x 235/sqrt(3)/1000 = 311.350 kN; V_pl = 1048.514 kN.
//   Flange loading: the worked example puts m at half of fy x 1.75 t^2/6 = 235 x 1.75 x 900/6 =
//   61687.5, that is m = 30843.75 (q = 30843.75/60 = 514.0625 kN/m), and gets
//   k = 0.5 (sqrt(0.5) + 1.1) = 0.90355. Against the plastic strip fy t^2/4 = 52875 the same load
//   is m/m_Rd = 0.583333, k = 0.5 (sqrt(0.416667) + 1.1) = 0.872749: 0.90355 no longer holds.
TEST(HsqSections, UnequalFlangeClassesResistancesAndTheWorkedFlangeLoadingFactor)
{
    Model model = HsqModel(25, SlenderSection, GradeS235);
    model.sectionInputs.FlangeLoadingIgnored = 0;
    model.sectionInputs.CheckedSpanUniformLoad = 514.0625F;
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_NEAR(s.SectZpl, 23.40, 1e-4);
    EXPECT_NEAR(s.SectWplY, 7.876921e6, Rel(7.876921e6));
    EXPECT_EQ(s.SectClassBottomCompressed, 1);
    EXPECT_EQ(s.SectClassTopCompressed, 4);
    EXPECT_NEAR(s.SectHsqFlangeLoadFactor, 0.872749, 1e-6);
    EXPECT_NEAR(s.SectMcRdBottomCompressed, 0.872749 * 1851.076, 1e-2);
    EXPECT_NEAR(s.SectMcRdTopCompressed, 0.872749 * 1086.679, 1e-2);
    EXPECT_FLOAT_EQ(s.SectWDesignTopCompressed, s.SectWeffYtTopCompressed);
    EXPECT_FLOAT_EQ(s.SectShearArea, 7728.0F);
    EXPECT_NEAR(s.SectVcRd, 311.350, 1e-3);
    EXPECT_NEAR(s.SectVplRd, 1048.514, 1e-3);

    // Type 25 carries all of the load on its wide outstand; type 24 only its share.
    const HsqFlangeBending all = HsqFlangeLoadBending(25, 10.0, 50.0, 355.0, 1.0, 10.0);
    const HsqFlangeBending half = HsqFlangeLoadBending(24, 10.0, 50.0, 355.0, 1.0, 10.0);
    EXPECT_DOUBLE_EQ(all.m, 600.0);
    EXPECT_DOUBLE_EQ(half.m, 300.0);
    EXPECT_DOUBLE_EQ(half.mRd, 8875.0);  // 355 x 10^2 / 4
}

TEST(HsqSections, DimensionsThatCannotFormTheSectionAreRefused)
{
    struct Case {
        const char* what;
        int16_t type;
        Hsq d;
    };
    const Case cases[] = {
        {"no web height: h - tf2 - tw = 0", 24, {500, 300, 600, 10, 25, 490, 0}},
        {"flanges fill the depth", 24, {500, 300, 600, 10, 480, 20, 0}},
        {"web thickness 0", 24, {500, 300, 600, 0, 25, 20, 0}},
        {"top plate width 0", 25, {500, 0, 600, 10, 25, 20, 20}},
        {"negative overhang c", 25, {500, 300, 600, 10, 25, 20, -1}},
        {"depth not a number", 25, {NAN, 300, 600, 10, 25, 20, 20}},
    };
    for (const Case& c : cases) {
        Model model = HsqModel(c.type, c.d, GradeS355);
        RecordingMessageBox box;
        EXPECT_FALSE(CalculateSection(model, 1, box)) << c.what;
        EXPECT_FALSE(model.currentSection.SectionValid) << c.what;
        ASSERT_EQ(box.messages.size(), 1U) << c.what;
        EXPECT_EQ(box.messages[0].text,
                  "The cross-section cannot be calculated: its dimensions or properties do not describe a section.")
            << c.what;
    }
}

} // namespace
} // namespace zarvel::testing
