// The welded box with unequal flanges (type 27) against its worked examples and hand calculations.
#include "SectionFixture.h"

#include "sections/UnequalFlangeBox.h"

#include <cmath>

namespace zarvel::testing {
namespace {

Model BoxModel(float h, float b1, float b2, float tw, float tf1, float tf2, float c)
{
    Model model = MakeSectionModel(GradeS355);
    model.currentSection.SectionType = 27;
    SectionInputs& in = model.sectionInputs;
    in.BoxUnsymHeight = h;
    in.BoxUnsymWidth1 = b1;
    in.BoxUnsymWidth2 = b2;
    in.BoxUnsymWebThickness = tw;
    in.BoxUnsymFlangeThickness1 = tf1;
    in.BoxUnsymFlangeThickness2 = tf2;
    in.BoxUnsymC = c;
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
