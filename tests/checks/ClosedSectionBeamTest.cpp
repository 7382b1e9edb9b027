// Complete recalculations of the new project's two-span beam with each closed-section family: the
// section calculation, the analysis and the code check of the hollow-section and tube station loops.

#include "app/Recalculate.h"
#include "app/Startup.h"
#include "buckling/ModelLtbCheck.h"
#include "checks/ResultLabels.h"
#include "model/Model.h"
#include "platform/testing/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zarvel {
namespace {

// The new project: two 5 m spans, G = 2 and Q1 = 4 kN/m, 6.10a with psi0 = 0.7, total load
// q = 1.35 x 2 + 1.5 x 0.7 x 4 = 6.9 kN/m, S355 (every wall here is at most 40 mm thick),
// gammaM0 = gammaM1 = 1.0, eta = 1.2. The governing station of either span is the inner support:
// |M| = q L^2 / 8 = 21.5625 kNm and |V| = 5 q L / 8 = 21.5625 kN, below half of every V_pl,Rd
// here, so no shear reduction. Usages are 21.5625 / Mc,Rd and 21.5625 / Vc,Rd (values by hand in
// the section tests: tests/sections/ClosedSectionsTest.cpp).
struct FamilyCase {
    const char* name;
    std::function<void(Model&)> choose;
    double mcRd;  // kNm
    double vcRd;  // kN
    int16_t sectionClass;
};

class ClosedSectionBeam : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(ClosedSectionBeam, TwoSpanUsagesAreTheSupportForcesOverTheResistances)
{
    auto model = std::make_unique<Model>();
    RecordingMessageBox messages;
    StartupModel(*model, {ZARVEL_BIN_DIR, "/nonexistent/zarvel/defaults.dat"}, messages);
    GetParam().choose(*model);
    // The buckling box ticked: a closed section still gets no lateral-torsional buckling check.
    model->bucklingData.SkipLateralTorsionalBuckling = false;
    RecalculateContext context{messages, nullptr, nullptr, nullptr};
    ASSERT_EQ(Recalculate(*model, context), RecalculateOutcome::Completed)
        << (messages.messages.empty() ? "" : messages.messages.back().text);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(model->currentSection.SectClass, GetParam().sectionClass);

    const CheckResults& c = model->checkResults;
    for (int span = 1; span <= 2; ++span) {
        EXPECT_TRUE(c.SpanCheckComputable[span]);
        EXPECT_NEAR(c.SpanMaxMomentUsage[span], 21.5625 / GetParam().mcRd, 2e-4 * 21.5625 / GetParam().mcRd);
        EXPECT_NEAR(c.SpanMaxShearUsage[span], 21.5625 / GetParam().vcRd, 2e-4 * 21.5625 / GetParam().vcRd);
        EXPECT_FLOAT_EQ(c.SpanMaxLtbTopUsage[span], 0.0F);
        EXPECT_FLOAT_EQ(c.SpanMaxLtbBottomUsage[span], 0.0F);
    }
    const CodeCheckLabels labels = CodeCheckResultLabels(*model, ModelLtbCheck{});
    EXPECT_TRUE(labels.spans[0].Lbl_mom.shown);
    EXPECT_FALSE(labels.spans[0].Lbl_vipp_top.shown);
    EXPECT_FALSE(labels.spans[0].Lbl_vipp_bot.shown);
    const int16_t comb = c.SpanMaxNegMomentComb[1];
    EXPECT_EQ(c.NegMomentShearReduced[1][comb], 0);
    EXPECT_NEAR(c.NegMomentRd[1][comb], GetParam().mcRd, 2e-4 * GetParam().mcRd);
}

void Table(Model& m, int16_t type, int16_t index)
{
    m.currentSection.SectionType = type;
    SectionInputs& in = m.sectionInputs;
    (type == 6 ? in.ShsHotIndex : type == 7 ? in.RhsHotIndex : type == 8 ? in.ShsColdIndex : in.RhsColdIndex) = index;
}

INSTANTIATE_TEST_SUITE_P(
    Families, ClosedSectionBeam,
    ::testing::Values(
        // SHS 140x6.3 hot-finished (row 50: A 3326.65 mm2, Wpl 165.968e3 mm3): c/t = 121.1 / 6.3 = 19.2,
        // class 1; Mc,Rd = 165 968 x 355 / 1e6 = 58.919 kNm; Av = A / 2, V_c,Rd = 1663.33 x 355 / sqrt(3) = 340.914 kN.
        FamilyCase{"HotShs", [](Model& m) { Table(m, 6, 50); }, 58.9187, 340.914, 1},
        FamilyCase{"HotRhs", [](Model& m) { Table(m, 7, 76); }, 100.0923, 611.507, 1},
        FamilyCase{"TurnedHotRhs", [](Model& m) {
                       Table(m, 7, 76);
                       m.sectionInputs.RhsUpright = 0;
                   }, 60.9833, 305.753, 1},
        FamilyCase{"ColdShsClass4", [](Model& m) { Table(m, 8, 73); }, 80.7193, 393.073, 4},
        // CFRHS 120x60x3 (row 50: A 1020.82 mm2, Wpl,y 39.1764e3 mm3): web 111 / 3 = 37, flange 51 / 3 = 17,
        // class 1; Mc,Rd = 13.9076 kNm (usage above 1); Av = 1020.82 x 120 / 180 = 680.55 mm2, V_c,Rd = 139.485 kN.
        FamilyCase{"ColdRhs", [](Model& m) { Table(m, 9, 50); }, 13.9076, 139.485, 1},
        FamilyCase{"WeldedBox", [](Model& m) {
                       SectionInputs& in = m.sectionInputs;
                       in.BoxHeight = 500;
                       in.BoxWidth = 300;
                       in.BoxWebThickness = 10;
                       in.BoxFlangeThickness = 20;
                       in.BoxFlangeOverhang = 25;
                       m.currentSection.SectionType = 23;
                   }, 1397.99, 1885.63, 1},
        FamilyCase{"Tube", [](Model& m) {
                       m.sectionInputs.TubeDiameter = 168.3F;
                       m.sectionInputs.TubeThickness = 5.0F;
                       m.currentSection.SectionType = 31;
                   }, 47.3485, 334.699, 2}),
    [](const ::testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zarvel
