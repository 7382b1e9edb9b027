// The welded box with unequal flanges (type 27) against its worked examples and hand calculations.
#include "SectionFixture.h"

#include "sections/UnequalFlangeBox.h"

#include <cmath>

namespace zarvel::testing {
namespace {

Model BoxModel(float h, float b1, float b2, float tw, float tf1, float tf2, float c)
{
    Model model = MakeSectionModel(GradeS355);
    PutUnequalFlangeBox(model, h, b1, b2, tw, tf1, tf2, c);
    return model;
}

double Rel(double expected) { return std::fabs(expected) * 2e-6; }

// fy = 355 (eps = 0.813617), eta = 1.2, gammaM0 = gammaM1 = 1.0.
TEST(UnequalFlangeBox, Box600CarriesItsPlasticMomentAndItsWebsBuckleInShear)
{
    Model model = BoxModel(600, 300, 400, 10, 20, 15, 20);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_FLOAT_EQ(s.SectR, 4.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC1, 240.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC2, 16.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC3, 66.0F);
    EXPECT_FLOAT_EQ(s.SectHw, 565.0F);
    EXPECT_FLOAT_EQ(s.SectWebC, 557.0F);
    EXPECT_FLOAT_EQ(s.SectArea, 23300.0F);
    EXPECT_NEAR(s.SectZc, 298.144, 1e-3);
    EXPECT_NEAR(s.SectIy, 1.318844e9, Rel(1.318844e9) * 1.5);
    EXPECT_NEAR(s.SectWelTop, 4.369113e6, Rel(4.369113e6) * 1.5);
    EXPECT_NEAR(s.SectWelBottom, 4.423516e6, Rel(4.423516e6) * 1.5);
    EXPECT_FLOAT_EQ(s.SectWelY, s.SectWelTop);
    // The exact plastic axis is 297.5; the 32-bit steps of 0.1 from 2.0 end a little above it.
    EXPECT_NEAR(s.SectZpl, 297.51, 0.006);
    EXPECT_GT(s.SectZpl, 297.5F);
    EXPECT_NEAR(s.SectWplY, 5.0911e6, 100.0);
    EXPECT_NEAR(s.SectSurface, 2.040, 1e-6);
    EXPECT_NEAR(s.SectMass, 182.905, 1e-3);
    EXPECT_EQ(s.BeamCaption, "Box 600x300/400x10x20/15 (Single sym)");

    EXPECT_EQ(s.SectClassTopCompressed, 1);
    EXPECT_EQ(s.SectClassBottomCompressed, 1);
    EXPECT_NEAR(s.SectMcRdTopCompressed, 1807.3, 0.05);
    EXPECT_NEAR(s.SectMcRdBottomCompressed, 1807.3, 0.05);
    EXPECT_FLOAT_EQ(s.SectMcRdTopCompressed, s.SectMplRd);
    // hw/tw = 56.5 >= 72 eps / eta = 48.82: lambda_w = 565 / (86.4 x 0.813617 x 10) = 0.8037,
    // chi_w = 0.83 / 0.8037 = 1.0327, V = 1.0327 x 11300 x 355 / sqrt(3) / 1000 = 2391.7 kN;
    // V_pl,Rd = 11300 x 355 / sqrt(3) / 1000 = 2316.0 kN.
    EXPECT_FLOAT_EQ(s.SectShearArea, 11300.0F);
    EXPECT_NEAR(s.SectVcRd, 2391.7, 0.05);
    EXPECT_NEAR(s.SectVplRd, 2316.0, 0.05);
}

TEST(UnequalFlangeBox, Box800IsClassFourBothWaysWithItsEffectiveModuli)
{
    Model model = BoxModel(800, 600, 700, 8, 8, 12, 30);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_FLOAT_EQ(s.SectFlangeC1, 524.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC2, 26.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC3, 76.0F);
    EXPECT_FLOAT_EQ(s.SectHw, 780.0F);
    EXPECT_FLOAT_EQ(s.SectWebC, 772.0F);
    EXPECT_FLOAT_EQ(s.SectArea, 25680.0F);
    EXPECT_NEAR(s.SectZc, 346.112, 1e-3);
    EXPECT_NEAR(s.SectIy, 2.615039e9, Rel(2.615039e9) * 1.5);

    EXPECT_NEAR(s.SectWeffYtTopCompressed, 4.276545e6, Rel(4.276545e6) * 1.5);
    EXPECT_NEAR(s.SectWeffYbTopCompressed, 7.176826e6, Rel(7.176826e6) * 1.5);
    EXPECT_NEAR(s.SectWeffYbBottomCompressed, 6.817628e6, Rel(6.817628e6) * 1.5);
    EXPECT_NEAR(s.SectWeffYtBottomCompressed, 5.649812e6, Rel(5.649812e6) * 1.5);

    EXPECT_EQ(s.SectClassTopCompressed, 4);
    EXPECT_EQ(s.SectClassBottomCompressed, 4);
    EXPECT_NEAR(s.SectMcRdTopCompressed, 1518.17, 0.01);
    EXPECT_NEAR(s.SectMcRdBottomCompressed, 2005.68, 0.01);
    EXPECT_FLOAT_EQ(s.SectWDesignTopCompressed, s.SectWeffYtTopCompressed);
    EXPECT_FLOAT_EQ(s.SectWDesignBottomCompressed, s.SectWeffYtBottomCompressed);
}

// A box whose top flange is the wider one, by hand in S355: h = 500, b1 = 400, b2 = 300, tw = 6,
// tf1 = 6, tf2 = 10, c = 80.
//   Plates: top 400 x 6 at 494 (A 2400, z 497), webs 12 x 484 at 10 (A 5808, z 252), bottom
//   300 x 10 at 0 (A 3000, z 5). A = 11208, zc = 2671416 / 11208 = 238.3490, Iy = 4.384105e8,
//   Wel,top = Iy / 261.6510 = 1.675555e6, Wel,bottom = Iy / 238.3490 = 1.839363e6. Plastic axis:
//   3000 + 12 (z - 10) = 5604 gives 227.0 (steps: 227.0047), Wpl = 2.024268e6.
//   r = 4, c1 = 400 - 2 x 86 = 228, outstands c2 = 76 (top) and c3 = -50 + 80 - 4 = 26 (bottom),
//   hw = 484, c_w = 476; surface 2 (400 + 80 + 500)/1000 = 1.96 (with the wider b1).
//   Top flange compressed: internal 228/6 = 38, lambda = 38/(28.4 x 0.813617 x 2) = 0.822269,
//   rho = 0.890762; outstands 76/6 = 12.6667, lambda = 0.835969 > 0.748, rho = (0.835969 - 0.188)
//   /0.835969^2 = 0.927201; A1 = 11208 - 0.109238 x 1368 - 2 x 0.072799 x 456 = 10992.17,
//   e1 = 266.7295; hc = 266.7295 - 6 - 4 = 256.7295, psi = -(476 - hc)/hc = -0.854091,
//   k = 20.3165, lambda_w = (476/6)/(28.4 eps sqrt k) = 0.761717 < 0.863286: rho_w = 1;
//   Ieff = 4.236872e8, Weff,top = Ieff / 266.7295 = 1.588453e6, Weff,bottom = Ieff / 233.2705
//   = 1.816292e6. Class: web alpha = (500 - 227.0047 - 6)/484 = 0.551643, 79.33 above
//   456 eps/(13 alpha - 1) = 60.12, psi = -228.349/255.651 = -0.893206, 126 eps/(2 + psi) = 92.62:
//   class 3; internal 38 > 42 eps = 34.17 and outstand 12.67 > 14 eps = 11.39: class 4,
//   M = 355 x 1.588453e6 / 1e6 = 563.901 kNm.
//   Bottom flange compressed: internal 22.8 < 33 eps = 26.85, outstand 2.6: class 1; web
//   alpha = 0.448357, 41.5 eps/alpha = 75.31 < 79.33, psi = -255.651/228.349 = -1.119562,
//   62 eps (1 - psi) sqrt(-psi) = 113.13: class 3, M = 355 x 1.675555e6 / 1e6 = 594.822 kNm
//   (nothing reduced: internal lambda 0.493, web lambda 0.672857 over hw).
//   Flange moment 594.822 - 2 x 6 x 484^2 / 6 x 355 / 1e6 = 428.500 kNm. Shear: hw/tw = 80.67
//   >= 48.82: lambda_w = 484/(86.4 eps 6) = 1.147521, chi_w = 0.723298, V = 2 x 484 x 6 x 0.723298
//   x 355/sqrt(3)/1000 = 861.017 kN, V_pl = 1190.404 kN.
TEST(UnequalFlangeBox, WiderTopFlangeBoxByHand)
{
    Model model = BoxModel(500, 400, 300, 6, 6, 10, 80);
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_FLOAT_EQ(s.SectArea, 11208.0F);
    EXPECT_NEAR(s.SectZc, 238.3490, 1e-4);
    EXPECT_NEAR(s.SectIy, 4.384105e8, Rel(4.384105e8));
    EXPECT_NEAR(s.SectZpl, 227.0047, 1e-4);
    EXPECT_NEAR(s.SectWplY, 2.024268e6, Rel(2.024268e6));
    EXPECT_FLOAT_EQ(s.SectFlangeC1, 228.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC2, 76.0F);
    EXPECT_FLOAT_EQ(s.SectFlangeC3, 26.0F);
    EXPECT_NEAR(s.SectSurface, 1.96, 1e-6);
    EXPECT_NEAR(s.SectWeffYtTopCompressed, 1.588453e6, Rel(1.588453e6));
    EXPECT_NEAR(s.SectWeffYbTopCompressed, 1.816292e6, Rel(1.816292e6));
    EXPECT_NEAR(s.SectWeffYbBottomCompressed, s.SectWelBottom, Rel(s.SectWelBottom));
    EXPECT_NEAR(s.SectWeffYtBottomCompressed, s.SectWelTop, Rel(s.SectWelTop));

    EXPECT_EQ(s.SectClassTopCompressed, 4);
    EXPECT_EQ(s.SectClassBottomCompressed, 3);
    EXPECT_NEAR(s.SectMcRdTopCompressed, 563.901, 1e-2);
    EXPECT_NEAR(s.SectMcRdBottomCompressed, 594.822, 1e-2);
    EXPECT_NEAR(s.SectMfRd, 428.500, 1e-2);
    EXPECT_FLOAT_EQ(s.SectShearArea, 5808.0F);
    EXPECT_NEAR(s.SectVcRd, 861.017, 1e-2);
    EXPECT_NEAR(s.SectVplRd, 1190.404, 1e-2);
}

TEST(UnequalFlangeBox, WithoutPlateBucklingTheEffectiveModuliAreTheElasticOnes)
{
    Model model = BoxModel(800, 600, 700, 8, 8, 12, 30);
    model.currentSection.IgnoreFlangeBuckling = true;
    model.currentSection.IgnoreWebBuckling = true;
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    EXPECT_NEAR(s.SectWeffYtTopCompressed, s.SectWelTop, Rel(s.SectWelTop));
    EXPECT_NEAR(s.SectWeffYbTopCompressed, s.SectWelBottom, Rel(s.SectWelBottom));
    EXPECT_NEAR(s.SectWeffYbBottomCompressed, s.SectWelBottom, Rel(s.SectWelBottom));
    EXPECT_NEAR(s.SectWeffYtBottomCompressed, s.SectWelTop, Rel(s.SectWelTop));
}

// The flange moment and V_pl,Rd come from this box alone, whatever section was computed before:
// 1551.035 - 2 x 10 x 565^2 / 6 x 355 / 1e6 = 1173.286 kNm for the 600 box.
TEST(UnequalFlangeBox, ResultsDoNotDependOnTheSectionComputedBefore)
{
    Model model = BoxModel(600, 300, 400, 10, 20, 15, 20);
    model.currentSection.SectB = 1000.0F;  // left by an I section computed before
    model.currentSection.SectTf = 50.0F;
    model.currentSection.SectVplRd = 1.0F;
    Calculate(model);
    EXPECT_NEAR(model.currentSection.SectMfRd, 1173.286, 1e-2);
    EXPECT_NEAR(model.currentSection.SectVplRd, 2316.0, 0.05);
}

TEST(UnequalFlangeBox, DimensionsThatCannotFormTheBoxAreRefused)
{
    struct Case {
        const char* what;
        float h, b1, b2, tw, tf1, tf2, c;
    };
    const Case cases[] = {
        {"flanges fill the depth", 600, 300, 400, 10, 300, 300, 20},
        {"webs touch", 600, 300, 400, 10, 20, 15, 140},
        {"webs beyond the bottom flange", 600, 400, 300, 10, 20, 15, 20},
        {"negative c", 600, 300, 400, 10, 20, 15, -1},
        {"web thickness 0", 600, 300, 400, 0, 20, 15, 20},
        {"width not a number", 600, NAN, 400, 10, 20, 15, 20},
    };
    for (const Case& c : cases) {
        Model model = BoxModel(c.h, c.b1, c.b2, c.tw, c.tf1, c.tf2, c.c);
        RecordingMessageBox box;
        EXPECT_FALSE(CalculateSection(model, 1, box)) << c.what;
        EXPECT_FALSE(model.currentSection.SectionValid) << c.what;
        EXPECT_EQ(box.messages.size(), 1U) << c.what;
    }
    // A depth typed with too many zeros: the 0.1 mm steps of the plastic-axis search stop moving
    // at about 2.1e6 mm before they reach half the area; refused, not searched for ever.
    Model deep = BoxModel(5.0e6F, 300, 400, 10, 20, 15, 20);
    RecordingMessageBox deepBox;
    EXPECT_FALSE(CalculateSection(deep, 1, deepBox));
    EXPECT_EQ(deepBox.messages.size(), 1U);

    // c raised to (b1 - b2)/2 by the window: the webs stand on the edges of the bottom flange.
    Model edge = BoxModel(600, 400, 300, 10, 20, 15, 50);
    Calculate(edge);
    EXPECT_FLOAT_EQ(edge.currentSection.SectFlangeC3, -4.0F);  // (300 - 400)/2 + 50 - 4
}

} // namespace
} // namespace zarvel::testing
