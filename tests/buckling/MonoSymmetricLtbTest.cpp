// Lateral-torsional buckling of the welded I with unequal flanges computed by the section
// calculation: the elastic critical moment of each compressed flange against the classical
// mono-symmetric beam formula, and the buckling resistance from that flange's own values.

#include "buckling/LtbResistance.h"
#include "buckling/ModelLtbCheck.h"

#include "platform/testing/RecordingMessageBox.h"
#include "sections/SectionCalculation.h"
#include "checks/CheckFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace zarvel {
namespace {

struct Plates {
    float h, b1, b2, tw, tf1, tf2;  // flange 1 on top
};

Model MonoIModel(const Plates& p)
{
    Model model = testing::MakeS355Model();
    SectionInputs& in = model.sectionInputs;
    in.MonoIHeight = p.h;
    in.MonoIWidth1 = p.b1;
    in.MonoIWidth2 = p.b2;
    in.MonoIWebThickness = p.tw;
    in.MonoIFlangeThickness1 = p.tf1;
    in.MonoIFlangeThickness2 = p.tf2;
    model.currentSection.SectionType = 22;
    RecordingMessageBox box;
    EXPECT_TRUE(CalculateSection(model, 1, box));
    return model;
}

// The independent reference: the classical critical moment of a mono-symmetric I under uniform
// moment with fork supports (Timoshenko and Gere; Trahair, "Flexural-Torsional Buckling of
// Structures", with beta_x = 2 z_j),
//   Mcr = pi^2 E Iz / L^2 [ z_j + sqrt( z_j^2 + Iw / Iz + L^2 G It / (pi^2 E Iz) ) ],
// where z_j is the exact Wagner term z_j = z_s - 0.5 / Iy * integral of z (y^2 + z^2) dA, with z
// from the centroid, positive towards the compressed flange, and z_s the shear centre (at
// hs Iz1 / (Iz1 + Iz2) above the bottom flange's mid-plane). It is computed here from the plates;
// the program instead uses the simplified z_j = k (2 beta_f - 1) hs with k = 0.5 or 0.4.
double ClassicalMcr(const Plates& p, bool topCompressed, double L, double E)
{
    const double h = p.h;
    struct Rect {
        double b, z0, z1;  // width, bottom and top above the bottom fibre
    };
    const std::array<Rect, 3> rects{{{p.b1, h - p.tf1, h}, {p.tw, p.tf2, h - p.tf1}, {p.b2, 0.0, p.tf2}}};
    double A = 0, Sz = 0;
    for (const Rect& r : rects) {
        A += r.b * (r.z1 - r.z0);
        Sz += r.b * (r.z1 * r.z1 - r.z0 * r.z0) / 2.0;
    }
    const double zc = Sz / A;
    double Iy = 0, Iz = 0, It = 0, wagner = 0;
    for (const Rect& r : rects) {
        const double t = r.z1 - r.z0, a = r.z0 - zc, c = r.z1 - zc;
        Iy += r.b * (c * c * c - a * a * a) / 3.0;
        Iz += t * r.b * r.b * r.b / 12.0;
        It += std::max(r.b, t) * std::pow(std::min(r.b, t), 3) / 3.0;
        // integral over the rectangle of z y^2 + z^3
        wagner += r.b * r.b * r.b / 12.0 * (c * c - a * a) / 2.0 + r.b * (c * c * c * c - a * a * a * a) / 4.0;
    }
    const double iz1 = std::pow(p.b1, 3) * p.tf1 / 12.0, iz2 = std::pow(p.b2, 3) * p.tf2 / 12.0;
    const double hs = h - p.tf1 / 2.0 - p.tf2 / 2.0;
    const double Iw = hs * hs * iz1 * iz2 / (iz1 + iz2);
    const double shearCentre = p.tf2 / 2.0 + hs * iz1 / (iz1 + iz2) - zc;  // upwards
    const double sign = topCompressed ? 1.0 : -1.0;
    const double zj = sign * shearCentre - 0.5 * sign * wagner / Iy;
    const double pi2 = std::numbers::pi * std::numbers::pi;
    const double G = E / 2.6;
    const double euler = pi2 * E * Iz / (L * L);
    return euler * (zj + std::sqrt(zj * zj + Iw / Iz + L * L * G * It / (pi2 * E * Iz)));
}

TEST(MonoSymmetricLtb, CriticalMomentOfEachCompressedFlangeAgreesWithTheClassicalFormula)
{
    // I 600x200/300x10x15/20: exact z_j = -169.96 mm (top compressed) and +169.96 mm (bottom
    // compressed); the program's -185.34 and +148.27 mm are both on the safe side, so its Mcr lies
    // below the classical value: at 4, 6 and 10 m by 4.9, 4.5, 3.7 % (top) and 7.0, 6.4, 5.3 % (bottom).
    // A mix-up of the two flanges' z_j would put the top flange's Mcr above the classical value.
    const Plates section{600, 200, 300, 10, 15, 20};
    const Model model = MonoIModel(section);
    const LtbSectionValues values = LtbSectionOf(model);
    const LtbCFactors uniformMoment{1.0F, 0.0F, 1.0F};
    for (const double L : {4.0, 6.0, 10.0}) {
        for (const bool top : {true, false}) {
            const LtbFlangeSection flange = SelectFlangeSection(values, top ? TopFlange : BottomFlange);
            const auto mcr = CalcElasticCriticalMoment(flange, L, uniformMoment, 0.0);
            ASSERT_TRUE(mcr.has_value());
            const double classical = ClassicalMcr(section, top, 1000.0 * L, 210000.0);
            EXPECT_LT(*mcr, classical) << L << (top ? " top" : " bottom");
            EXPECT_GT(*mcr, (top ? 0.94 : 0.92) * classical) << L << (top ? " top" : " bottom");
        }
    }
    // Equal flanges: both z_j vanish, and the formulas coincide.
    const Plates equal{600, 250, 250, 10, 17.5F, 17.5F};
    const Model symmetric = MonoIModel(equal);
    const LtbFlangeSection flange = SelectFlangeSection(LtbSectionOf(symmetric), TopFlange);
    EXPECT_NEAR(*CalcElasticCriticalMoment(flange, 6.0, uniformMoment, 0.0) / ClassicalMcr(equal, true, 6000.0, 210000.0),
                1.0, 1e-6);
}

TEST(MonoSymmetricLtb, BucklingResistanceUsesTheModulusResistanceAndCurveOfTheCompressedFlange)
{
    const Model model = MonoIModel({600, 200, 300, 10, 15, 20});
    const LtbSectionValues values = LtbSectionOf(model);
    const LtbCFactors uniformMoment{1.0F, 0.0F, 1.0F};
    // L = 6 m, fy 355. Top flange compressed: Mcr = 490.64 kNm with z_j = -185.34, W = Wel,top
    // (class 3) = 2.4105e6 mm3: lambda = sqrt(2.4105e6 x 355 / 490.64e6) = 1.3206; h/b1 = 3 > 2,
    // alpha 0.76; Phi = 0.5 (1 + 0.76 x 0.9206 + 0.75 x 1.7441) = 1.5039,
    // chi = 1 / (1.5039 + sqrt(1.5039^2 - 0.75 x 1.7441)) = 0.40317; Mb = 0.40317 x 855.7 = 345.0 kNm.
    const LtbResistance top = CalcMcrAndMbRd(SelectFlangeSection(values, TopFlange), 6.0, uniformMoment, 0.0);
    ASSERT_TRUE(top.computable);
    EXPECT_NEAR(top.Mcr / 1e6, 490.64, 0.05);
    EXPECT_NEAR(top.lambdaLT, 1.3206, 2e-4);
    EXPECT_FLOAT_EQ(top.alphaLT, 0.76F);
    EXPECT_NEAR(top.MbRd, 345.0, 0.2);
    // Bottom flange compressed: Mcr = 1488.68 kNm with z_j = +148.27, W = Wpl (class 1)
    // = 3.1981e6: lambda = 0.87329; h/b2 = 2, alpha 0.49; Phi = 0.90195, chi = 0.71766;
    // Mb = 0.71766 x 1135.3 = 814.8 kNm.
    const LtbResistance bottom = CalcMcrAndMbRd(SelectFlangeSection(values, BottomFlange), 6.0, uniformMoment, 0.0);
    ASSERT_TRUE(bottom.computable);
    EXPECT_NEAR(bottom.Mcr / 1e6, 1488.68, 0.1);
    EXPECT_NEAR(bottom.lambdaLT, 0.87329, 2e-4);
    EXPECT_FLOAT_EQ(bottom.alphaLT, 0.49F);
    EXPECT_NEAR(bottom.MbRd, 814.8, 0.3);
}

} // namespace
} // namespace zarvel
