// Complete recalculations of the new project's two-span beam with each closed-section family: the
// section calculation, the analysis and the code check of the hollow-section and tube station loops.

#include "CheckFixtures.h"
#include "app/Recalculate.h"
#include "app/Startup.h"
#include "app/testing/RecordingMainForm.h"
#include "buckling/ModelLtbCheck.h"
#include "checks/ResultLabels.h"
#include "model/Model.h"
#include "platform/testing/RecordingMessageBox.h"
#include "sections/SectionCalculation.h"
#include "sections/SectionFixture.h"  // tests/sections: the section models of the tests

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

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.name; }

class ClosedSectionBeam : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(ClosedSectionBeam, TwoSpanUsagesAreTheSupportForcesOverTheResistances)
{
    auto model = std::make_unique<Model>();
    RecordingMessageBox messages;
    StartupModel(*model, {ZARVEL_BIN_DIR, "/nonexistent/zarvel/defaults.dat"}, messages);
    GetParam().choose(*model);
    // The buckling box ticked, with restraints: a closed section clears it and gets no
    // lateral-torsional buckling check.
    model->bucklingData.SkipLateralTorsionalBuckling = false;
    model->bucklingData.TopRestraintCount[1] = 2;
    model->bucklingData.BottomContinuouslyRestrained[2] = true;
    RecalculateContext context{messages, nullptr, nullptr, nullptr};
    ASSERT_EQ(Recalculate(*model, context), RecalculateOutcome::Completed)
        << (messages.messages.empty() ? "" : messages.messages.back().text);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(model->currentSection.SectClass, GetParam().sectionClass);
    EXPECT_TRUE(model->bucklingData.SkipLateralTorsionalBuckling);
    EXPECT_EQ(model->bucklingData.TopRestraintCount[1], 0);
    EXPECT_FALSE(model->bucklingData.BottomContinuouslyRestrained[2]);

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
        FamilyCase{"WeldedBox", [](Model& m) { testing::PutBox(m, 500, 300, 10, 20, 25); }, 1397.99, 1885.63, 1},
        FamilyCase{"Tube", [](Model& m) {
                       m.sectionInputs.TubeDiameter = 168.3F;
                       m.sectionInputs.TubeThickness = 5.0F;
                       m.currentSection.SectionType = 31;
                   }, 47.3485, 334.699, 2}),
    [](const ::testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.name); });

// Every station of a 10 m span carries the same forces; the section is computed first.
const CheckResults& CheckUnderUniformForces(Model& model, float shear, float moment)
{
    RecordingMessageBox box;
    EXPECT_TRUE(CalculateSection(model, 1, box)) << (box.messages.empty() ? "" : box.messages[0].text);
    testing::FakeRecordReader reader;
    reader.spanLength[1] = 10.0F;
    reader.forces = [shear, moment](int, int, double) { return testing::FakeRecordReader::Forces{shear, moment}; };
    reader.Analyse(model);
    model.checkResults.WebStiffenerSpacing[1] = 10000.0F;
    EXPECT_TRUE(RunCodeCheck(model, reader, NoLtbCheck{}, box));
    return model.checkResults;
}

std::unique_ptr<Model> S355Model() { return std::make_unique<Model>(testing::MakeSectionModel(testing::GradeS355)); }

using testing::PutBox;

TEST(ClosedSectionCheck, SlenderBoxWebsBuckleInShearAndTheInteractionRefersToTheirContribution)
{
    auto model = S355Model();
    PutBox(*model, 1000, 400, 10, 20, 0);
    const CheckResults& r = CheckUnderUniformForces(*model, 1500.0F, -2000.0F);
    // Web c/t = 952 / 10 = 95.2 between 83 eps = 67.53 and 124 eps = 100.89: class 3, elastic.
    EXPECT_EQ(model->currentSection.SectClass, 3);
    // hw / tw = 96 >= 72 eps / eta = 48.82: lambda_w = 960 / (86.4 x 10 x 0.81362) = 1.36564,
    // chi_w = 0.83 / 1.36564 = 0.60777; V_bw,Rd = 2 x 960 x 10 x 0.60777 x 355 / sqrt(3) / 1000 =
    // 2391.71 kN (below the cap 2 eta fy hw tw / sqrt(3) = 4722.3 kN; no flange contribution).
    EXPECT_NEAR(r.ShearRd[1][1], 2391.71, 0.02);
    EXPECT_NEAR(r.SpanMaxShearUsage[1], 1500.0 / 2391.71, 1e-5);
    // Iy = 2 (400 x 20^3 / 12 + 8000 x 490^2) + 2 x 10 x 960^3 / 12 = 5.316693e9 mm4,
    // Mel,Rd = 5.316693e9 / 500 x 355 / 1e6 = 3774.852 kNm. rho = (2 x 1500 / 2391.71 - 1)^2 = 0.064684;
    // M_V,Rd = 3774.852 - 2 x 0.064684 x 960^2 x 10 / 6 x 355 / 1e6 = 3704.311 kNm.
    EXPECT_NEAR(r.NegMomentRd[1][1], 3704.311, 0.02);
    EXPECT_EQ(r.NegMomentShearReduced[1][1], -1);
    EXPECT_NEAR(r.SpanMaxMomentUsage[1], 2000.0 / 3704.311, 1e-5);
}

TEST(ClosedSectionCheck, TubeLosesRhoOfItsResistanceAboveHalfItsOwnPlasticShear)
{
    auto model = S355Model();
    // The box before leaves V_pl,Rd = 3935 kN; the tube must refer to its own.
    PutBox(*model, 1000, 400, 10, 20, 0);
    RecordingMessageBox box;
    ASSERT_TRUE(CalculateSection(*model, 1, box));
    model->sectionInputs.TubeDiameter = 168.3F;
    model->sectionInputs.TubeThickness = 5.0F;
    model->currentSection.SectionType = 31;
    const CheckResults& r = CheckUnderUniformForces(*model, 250.0F, 30.0F);
    // V_pl,Rd = 2 x 2565.11 / pi x 355 / sqrt(3) / 1000 = 334.699 kN; rho = (500 / 334.699 - 1)^2 =
    // 0.243919; M_V,Rd = (1 - 0.243919) x 47.3485 = 35.7993 kNm.
    EXPECT_NEAR(r.ShearRd[1][1], 334.699, 0.001);
    EXPECT_NEAR(r.PosMomentRd[1][1], 35.7993, 1e-3);
    EXPECT_EQ(r.PosMomentShearReduced[1][1], -1);
    EXPECT_NEAR(r.SpanMaxMomentUsage[1], 30.0 / 35.7993, 1e-5);
}

TEST(ClosedSectionBeamWindow, TheMainWindowsBucklingBoxIsClearedOnceForAClosedSection)
{
    auto model = std::make_unique<Model>();
    RecordingMessageBox messages;
    StartupModel(*model, {ZARVEL_BIN_DIR, "/nonexistent/zarvel/defaults.dat"}, messages);
    model->sectionInputs.RhsHotIndex = 76;
    model->currentSection.SectionType = 7;
    model->bucklingData.SkipLateralTorsionalBuckling = false;
    RecordingMainForm form;
    form.controls["Check_vipping"].checked = true;
    RecalculateContext context{messages, &form, nullptr, nullptr};
    ASSERT_EQ(Recalculate(*model, context), RecalculateOutcome::Completed);
    EXPECT_FALSE(form.controls["Check_vipping"].checked);
    // Not set again while the model keeps the check off (the marker below would be cleared).
    form.controls["Check_vipping"].checked = true;
    ASSERT_EQ(Recalculate(*model, context), RecalculateOutcome::Completed);
    EXPECT_TRUE(form.controls["Check_vipping"].checked);
}

} // namespace
} // namespace zarvel
