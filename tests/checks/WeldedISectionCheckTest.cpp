// Code check of welded I sections computed by the section calculation: shear buckling of a
// slender welded web (EN 1993-1-5 5) with and without intermediate stiffeners, and a two-span
// mono-symmetric beam whose sagging and hogging zones take the resistances and buckling values of
// their own compressed flange.

#include "checks/CodeCheck.h"

#include "buckling/ModelLtbCheck.h"

#include "CheckFixtures.h"
#include "platform/testing/RecordingMessageBox.h"
#include "sections/SectionCalculation.h"
#include "sections/TypedSections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zarvel {
namespace {

using testing::FakeRecordReader;
using testing::MakeS355Model;
using testing::PutMonoI;
using testing::PutWeldedI;

// I 1000x300x8x20 (type 21) in S355 over one 10 m span, every station at V = 500 kN and the given
// moment; returns V_Rd of the governing shear station.
float ShearResistanceOfWeldedGirder(bool stiffeners, float spacing, bool rigidEndPost, float moment)
{
    Model model = MakeS355Model();
    PutWeldedI(model, 1000, 300, 8, 20);
    RecordingMessageBox box;
    EXPECT_TRUE(CalculateSection(model, 1, box));
    CheckResults& r = model.checkResults;
    r.HasWebStiffeners[1] = stiffeners ? 1 : 0;
    r.WebStiffenerSpacing[1] = spacing;
    r.EndStiffenerType[1] = rigidEndPost ? 1 : 0;

    FakeRecordReader reader;
    reader.spanLength[1] = 10.0F;
    reader.forces = [moment](int, int, double) { return FakeRecordReader::Forces{500.0F, moment}; };
    reader.Analyse(model);
    EXPECT_TRUE(RunCodeCheck(model, reader, NoLtbCheck{}, box));
    EXPECT_TRUE(box.messages.empty());
    return r.ShearRd[1][1];
}

// Common to the cases: eps = sqrt(235 / 355) = 0.81362, hw = 960, hw/tw = 120 >= 72 eps / eta
// = 48.82, so the web buckles in shear. M_f,Rd = 980 x 20 x 300 x 355 / 1e6 = 2087.4 kNm;
// flange width 300 < tw + 2 x 15 eps tf = 496.2; hw tw fy / sqrt 3 = 1574.09 kN.
TEST(WeldedISectionCheck, UnstiffenedWebBucklesInShearToTable51)
{
    // lambda_w = 960 / (86.4 eps 8) = 1.70706, chi_w = 0.83 / 1.70706 = 0.48622,
    // V_bw = 0.48622 x 1574.09 = 765.35 kN; flange contribution with a = span = 10000 mm:
    // c = 10000 (0.25 + 1.6 x 300 x 20^2 / (8 x 960^2)) = 2760.42 mm,
    // V_bf = 300 x 20^2 x 355 / 2760.42 / 1000 = 15.43 kN; V_b = 780.78 kN
    // (below eta hw tw fy / sqrt 3 = 1888.91 kN).
    EXPECT_NEAR(ShearResistanceOfWeldedGirder(false, 10000, false, 0), 780.78, 0.02);
}

TEST(WeldedISectionCheck, IntermediateStiffenersRaiseTheShearBucklingResistance)
{
    // a = 1500: a/hw = 1.5625 >= 1, k_tau = 5.34 + 4 (960/1500)^2 = 6.9784,
    // lambda_w = 960 / (37.4 eps 8 sqrt 6.9784) = 1.49284, chi_w = 0.83 / 1.49284 = 0.55599,
    // V_bw = 875.18 kN; c = 1500 x 0.27604 = 414.06 mm, V_bf = 102.88 kN; V_b = 978.06 kN.
    EXPECT_NEAR(ShearResistanceOfWeldedGirder(true, 1500, false, 0), 978.06, 0.02);
    // With M_Ed = 1000 kNm the flange part falls by (1 - (1000 / 2087.4)^2): 79.27 kN, V_b = 954.45 kN.
    EXPECT_NEAR(ShearResistanceOfWeldedGirder(true, 1500, false, -1000), 954.45, 0.02);
    // A rigid end post: lambda_w >= 1.08 gives chi_w = 1.37 / (0.7 + 1.49284) = 0.62476,
    // V_bw = 983.43 kN, V_b = 1086.31 kN.
    EXPECT_NEAR(ShearResistanceOfWeldedGirder(true, 1500, true, 0), 1086.31, 0.02);
    // a = 800 < hw: k_tau = 4 + 5.34 (960/800)^2 = 11.6896, lambda_w = 1.15343,
    // chi_w = 0.71959, V_bw = 1132.71 kN; c = 800 x 0.27604 = 220.83 mm, V_bf = 192.91 kN:
    // V_b = 1325.61 kN.
    EXPECT_NEAR(ShearResistanceOfWeldedGirder(true, 800, false, 0), 1325.61, 0.02);
}

// Two equal spans of 8 m, R-R-R, q = 100 kN/m, I 600x200/300x10x15/20 in S355. From the end
// support (x in span 1, mirrored in span 2): V = 3qL/8 - qx = 300 - 100x kN, sagging
// M = -(300x - 50x^2) kNm (negative: top flange compressed), hogging 800 kNm over the middle
// support with |V| = 5qL/8 = 500 kN.
TEST(WeldedISectionCheck, TwoSpanMonoSymmetricBeamTakesTheBottomCompressedValuesOverTheInnerSupport)
{
    Model model = MakeS355Model();
    PutMonoI(model, 600, 200, 300, 10, 15, 20);
    model.structureModel.SpanCount = 2;
    RecordingMessageBox box;
    ASSERT_TRUE(CalculateSectionAllSpans(model, box));
    for (int s = 1; s <= 2; ++s) {
        model.checkResults.WebStiffenerSpacing[s] = 8000.0F;
        model.loadTables.SpanLoaded[s] = true;
    }
    StructureModel& beam = model.structureModel;
    beam.SupportCount = 3;
    beam.SpanLength[1] = 8.0F;
    beam.SpanLength[2] = 8.0F;
    beam.SupportCode = {"", "R", "R", "R"};

    FakeRecordReader reader;
    reader.spanCount = 2;
    reader.spanLength[1] = 8.0F;
    reader.spanLength[2] = 8.0F;
    reader.forces = [](int, int span, double x) {
        const double u = span == 1 ? x : 8.0 - x;
        const double v = 300.0 - 100.0 * u;
        return FakeRecordReader::Forces{static_cast<float>(span == 1 ? v : -v),
                                        static_cast<float>(-(300.0 * u - 50.0 * u * u))};
    };
    reader.Analyse(model);
    ASSERT_TRUE(RunCodeCheck(model, reader, ModelLtbCheck{}, box));
    const CheckResults& r = model.checkResults;

    // Hogging (M > 0) compresses the bottom flange: class 1, M_pl,Rd = 3.1981e6 x 355 = 1135.3 kNm.
    // Shear there 500 kN; the web buckles in shear (hw/tw 56.5), V_bw = 1195.9 kN is above
    // V_pl,Rd = 1158.0 kN, so the interaction refers to 1158.0: 500 < 579, no reduction.
    // Usage 800 / 1135.3 = 0.7047 at station 2 of span 1 (x = 8 m).
    EXPECT_NEAR(r.PosMomentRd[1][1], 1135.3, 0.1);
    EXPECT_NEAR(r.PosMomentEd[1][1], 800.0, 1e-3);
    EXPECT_NEAR(r.PosMomentUsage[1][1], 800.0 / 1135.3, 1e-4);
    EXPECT_FLOAT_EQ(r.PosMomentPoint[1][1], 2.0F);
    EXPECT_EQ(r.PosMomentShearReduced[1][1], 0);
    EXPECT_NEAR(r.PosMomentRd[2][1], 1135.3, 0.1);
    // Sagging (M < 0) compresses the top flange: class 3, M_el,Rd = 2.4105e6 x 355 = 855.7 kNm.
    // Largest sagging moment at a station: x = 3.04 m (station 21), 300 x 3.04 - 50 x 3.04^2
    // = 449.92 kNm; usage 449.92 / 855.7 = 0.5258.
    EXPECT_NEAR(r.NegMomentRd[1][1], 855.7, 0.1);
    EXPECT_NEAR(r.NegMomentEd[1][1], 449.92, 1e-2);
    EXPECT_NEAR(r.NegMomentUsage[1][1], 449.92 / 855.7, 1e-4);
    EXPECT_NEAR(r.SpanMaxMomentUsage[1], 800.0 / 1135.3, 1e-4);
    // The end support (station 1, M = 0) gets no bending resistance and no moment usage.
    EXPECT_EQ(r.UsageMomentAlongBeam[1][1], 0.0F);
    // Shear: 500 kN over the inner support against the smaller flange's contribution (top flange,
    // b tf = 3000 < 6000) with a = 8000 mm. M_f,Rd = 666.8 kNm < 800: at the support no flange
    // part, V_b = min(1195.9, 1.2 x 1158.0 = 1389.6) = 1195.9 kN, usage 0.4181.
    EXPECT_NEAR(r.ShearRd[1][1], 1195.9, 0.1);
    EXPECT_NEAR(r.ShearUsage[1][1], 500.0 / 1195.9, 1e-4);

    // Lateral-torsional buckling of span 1 over 8 m with fork ends, the load on the top flange.
    // The diagram of two equal spans under uniform load gives C1 = 1.7032, C2 = 0.8948,
    // C3 = 0.6162 for either flange; the load lies h - zc - zs = 357.91 + 126.18 = 484.09 mm
    // above the shear centre. Iz 5.5047e7, It 1.2133e6 mm4, Iw 2.7761e12 mm6, G = E / 2.6.
    const BucklingData& b = model.bucklingData;
    EXPECT_FLOAT_EQ(b.LtbBottomC3[1][1], 0.6162F);
    EXPECT_NEAR(b.LoadLevelZgTop, 484.09, 0.01);
    // Bottom flange (hogging): z_g = -484.09, z_j = +148.27 (bottom compressed), so
    // C2 z_g - C3 z_j = -524.53 mm and Mcr = 3465.6 kNm; W = Wpl = 3.1981e6 (class 1):
    // lambda = 0.5724, alpha 0.49 (h / b2 = 2), chi = 0.90211, f = 0.89524, chi / f > 1:
    // Mb,Rd = M_Rd,bottom = 1135.3 kNm, usage 800 / 1135.3.
    EXPECT_NEAR(b.LtbBottomMbRd[1][1], 1135.3, 0.1);
    EXPECT_NEAR(b.LtbBottomUsage[1][1], 800.0 / 1135.3, 1e-4);
    // Top flange (sagging): z_g = +484.09, z_j = -185.34 (top compressed): C2 z_g - C3 z_j
    // = 547.36 mm, Mcr = 270.35 kNm; W = Wel,top = 2.4105e6 (class 3): lambda = 1.7791,
    // alpha 0.76 (h / b1 = 3), Phi = 2.2110, chi = 0.26338, f = 1: Mb,Rd = 0.26338 x 855.7
    // = 225.37 kNm against 449.92 kNm.
    EXPECT_NEAR(b.LtbTopMbRd[1][1], 225.37, 0.05);
    EXPECT_NEAR(b.LtbTopUsage[1][1], 449.92 / 225.37, 5e-4);
}

} // namespace
} // namespace zarvel
