// Tests of the code check on a simply supported IPE 300 by hand, high shear, read failures, refused
// records, uncomputable sections and the buckling step's maxima.
#include "checks/CodeCheck.h"

#include "CheckFixtures.h"
#include "checks/SpanMaxima.h"
#include "platform/testing/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <memory>

namespace zarvel {
namespace {

using testing::FakeRecordReader;

// Simply supported span L = 6 m under the ultimate uniform load q = 30 kN/m:
// M(x) = -q x (L - x) / 2 (sagging compresses the top flange), V(x) = q (L/2 - x);
// mid-span M = -30 x 36 / 8 = -135 kNm at station 27 (x = 25 L/50), support shear 90 kN.
std::unique_ptr<Model> SimplySupportedIpe300(FakeRecordReader& reader, int combinations = 1)
{
    auto model = std::make_unique<Model>();
    testing::SetIpe300S235(*model);
    reader.spanCount = 1;
    reader.loadCaseCount = static_cast<int16_t>(combinations);
    reader.spanLength[1] = 6.0F;
    reader.forces = [](int, int, double x) {
        const double q = 30.0;
        const double l = 6.0;
        return FakeRecordReader::Forces{static_cast<float>(q * (l / 2.0 - x)), static_cast<float>(-q * x * (l - x) / 2.0)};
    };
    reader.Analyse(*model);
    return model;
}

TEST(CodeCheck, SimplySupportedIpe300UnderUniformLoadByHand)
{
    FakeRecordReader reader;
    auto model = SimplySupportedIpe300(reader);
    RecordingMessageBox box;
    ASSERT_TRUE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    const CheckResults& r = model->checkResults;
    EXPECT_TRUE(r.CodeCheckValid);
    EXPECT_TRUE(r.SpanCheckComputable[1]);
    EXPECT_TRUE(box.messages.empty());

    // Bending: V = 0 at mid-span, far below 0.5 V_pl,Rd = 174.2 kN: no reduction,
    // usage 135 / 147.674 = 0.91418 at station 27, in the negative record only.
    EXPECT_NEAR(r.SpanMaxMomentUsage[1], 0.91418, 1e-4);
    EXPECT_EQ(r.SpanMaxMomentComb[1], 1);
    EXPECT_FLOAT_EQ(r.SpanMaxMomentPoint[1], 27.0F);
    EXPECT_NEAR(r.NegMomentUsage[1][1], 0.91418, 1e-4);
    EXPECT_FLOAT_EQ(r.NegMomentPoint[1][1], 27.0F);
    EXPECT_NEAR(r.NegMomentEd[1][1], 135.0, 1e-3);
    EXPECT_FLOAT_EQ(r.NegMomentRd[1][1], 147.674F);
    EXPECT_EQ(r.NegMomentShearReduced[1][1], 0);
    // No station has a positive moment: the positive record stays zero.
    EXPECT_EQ(r.PosMomentUsage[1][1], 0.0F);
    EXPECT_EQ(r.PosMomentPoint[1][1], 0.0F);
    EXPECT_EQ(r.PosMomentRd[1][1], 0.0F);

    // Shear: hw/tw = 278.6 / 7.1 = 39.2 < 72 / 1.2 = 60, stocky: V_Rd = V_pl,Rd.
    // Usage 90 / 348.42 = 0.25831 at both ends; the first station (1) is kept.
    EXPECT_NEAR(r.SpanMaxShearUsage[1], 0.25831, 1e-4);
    EXPECT_FLOAT_EQ(r.SpanMaxShearPoint[1], 1.0F);
    EXPECT_NEAR(r.ShearEd[1][1], 90.0, 1e-3);
    EXPECT_FLOAT_EQ(r.ShearRd[1][1], 348.42F);
    EXPECT_FLOAT_EQ(r.ShearResistanceShown[1], 348.42F);

    // Along the beam: zero moment usage at the supports; station 12 (x = 10 L/50 = 1.2 m):
    // M = 30 x 1.2 x 4.8 / 2 = 86.4 kNm, usage 0.58507; V = 30 x 1.8 = 54 kN, usage 0.15499.
    EXPECT_EQ(r.UsageMomentAlongBeam[1][1], 0.0F);
    EXPECT_NEAR(r.UsageMomentAlongBeam[1][12], 0.58507, 1e-4);
    EXPECT_NEAR(r.UsageShearAlongBeam[1][12], 0.15499, 1e-4);

    // The section shows the working values of the last station (station 51, x = 5.88 m):
    // V = 30 x (3 - 5.88) = -86.4 kN.
    EXPECT_NEAR(model->currentSection.SectVEd, 86.4, 1e-3);
    EXPECT_FLOAT_EQ(model->currentSection.SectVRd, 348.42F);
}

TEST(CodeCheck, HighShearReducesThePlasticResistance)
{
    // q = 120 kN/m over 6 m. At station 3 (x = 0.12 m) V = 120 x 2.88 = 345.6 kN > 0.5 V_pl,Rd:
    // rho = (2 x 345.6 / 348.42 - 1)^2 = 0.96789,
    // M_V,Rd = 147.674 - 0.96789 x 278.6^2 x 7.1 / 4 / 1e6 x 235 = 147.674 - 31.337 = 116.337 kNm,
    // M = 120 x 0.12 x 5.88 / 2 = 42.336 kNm, usage 0.36391.
    FakeRecordReader reader;
    auto model = SimplySupportedIpe300(reader);
    reader.forces = [](int, int, double x) {
        return FakeRecordReader::Forces{static_cast<float>(120.0 * (3.0 - x)), static_cast<float>(-60.0 * x * (6.0 - x))};
    };
    RecordingMessageBox box;
    ASSERT_TRUE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    EXPECT_NEAR(model->checkResults.UsageMomentAlongBeam[1][3], 42.336 / 116.337, 1e-4);
    EXPECT_EQ(model->checkResults.NegMomentShearReduced[1][1], 0);  // mid-span governs, V = 0 there
    // The support shear 360 kN exceeds V_pl,Rd: shear usage 1.0332 at station 1.
    EXPECT_NEAR(model->checkResults.SpanMaxShearUsage[1], 360.0 / 348.42, 1e-4);
}

TEST(CodeCheck, EqualCombinationsGiveTheLastCombinationAndRecordsAreReadOncePerCombination)
{
    FakeRecordReader reader;
    auto model = SimplySupportedIpe300(reader, 3);
    RecordingMessageBox box;
    ASSERT_TRUE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    EXPECT_EQ(reader.resultReads, 3);
    EXPECT_EQ(model->checkResults.SpanMaxMomentComb[1], 3);
    EXPECT_EQ(model->checkResults.SpanMaxShearComb[1], 3);
    EXPECT_EQ(model->checkResults.SpanMaxNegMomentComb[1], 3);
    // A span without positive moments: all-zero row, the last combination.
    EXPECT_EQ(model->checkResults.SpanMaxPosMomentComb[1], 3);
    EXPECT_EQ(model->checkResults.SpanMaxPosMomentUsage[1], 0.0F);
}

TEST(CodeCheck, AReadFailureStopsTheCheckAndLeavesItInvalid)
{
    FakeRecordReader reader;
    auto model = SimplySupportedIpe300(reader, 2);
    RecordingMessageBox box;
    ASSERT_TRUE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    reader.failCombination = 2;
    EXPECT_FALSE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    EXPECT_FALSE(model->checkResults.CodeCheckValid);
    reader.failCombination = 0;
    reader.failGeometry = true;
    EXPECT_FALSE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    EXPECT_FALSE(model->checkResults.CodeCheckValid);
}

TEST(CodeCheck, RecordsOutsideTheArraysAreRefusedWithTheReadMessage)
{
    struct BadGeometry : FakeRecordReader {
        int16_t stationCount = 51;
        bool ReadGeometryRecord(Model& model) override
        {
            FakeRecordReader::ReadGeometryRecord(model);
            model.analysisResults.GeometryStationCount[1] = stationCount;
            return true;
        }
    };
    BadGeometry reader;
    auto model = SimplySupportedIpe300(reader);
    RecordingMessageBox box;
    reader.stationCount = 212;
    EXPECT_FALSE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    // Records of another analysis: a station count, span count or combination count that is not
    // the model's.
    reader.stationCount = 50;
    EXPECT_FALSE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    reader.stationCount = 51;
    reader.spanCount = 2;
    reader.spanLength[2] = 6.0F;
    EXPECT_FALSE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    reader.spanCount = 1;
    reader.loadCaseCount = 2;
    EXPECT_FALSE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    reader.loadCaseCount = 1;
    model->analysisResults.LoadCaseCount = 0;
    reader.loadCaseCount = 0;
    EXPECT_FALSE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    ASSERT_EQ(box.messages.size(), 5U);
    EXPECT_EQ(box.messages[0].text, "Error occurred trying to Use Open Resultdata ,read resultdata , please retry.");
    EXPECT_EQ(box.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(model->checkResults.CodeCheckValid);
}

TEST(CodeCheck, AnUnknownOrUncomputedSectionIsNotComputableAndShowsNoUsage)
{
    FakeRecordReader reader;
    auto model = SimplySupportedIpe300(reader);
    RecordingMessageBox box;
    ASSERT_TRUE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    EXPECT_TRUE(model->checkResults.SpanCheckComputable[1]);
    model->currentSection.SectionType = 77;
    ASSERT_TRUE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    EXPECT_FALSE(model->checkResults.SpanCheckComputable[1]);
    EXPECT_EQ(model->checkResults.SpanMaxMomentUsage[1], 0.0F);
    EXPECT_EQ(model->checkResults.UsageMomentAlongBeam[1][27], 0.0F);
    model->currentSection.SectionType = 4;
    model->currentSection.SectVplRd = 0.0F;  // a section without shear resistance
    ASSERT_TRUE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    EXPECT_FALSE(model->checkResults.SpanCheckComputable[1]);
    model->currentSection.SectVplRd = 348.42F;
    model->currentSection.SectionValid = false;  // the section calculation refused the inputs
    ASSERT_TRUE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    EXPECT_FALSE(model->checkResults.SpanCheckComputable[1]);
}

TEST(CodeCheck, RecordsOfAnEarlierCheckNeverSurvive)
{
    // First a hogging diagram fills the positive record with a station and a shear reduction;
    // then a sagging diagram has no positive moment: its positive record is zero throughout.
    FakeRecordReader reader;
    auto model = SimplySupportedIpe300(reader);
    reader.forces = [](int, int, double) { return FakeRecordReader::Forces{300.0F, 50.0F}; };
    RecordingMessageBox box;
    ASSERT_TRUE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    EXPECT_EQ(model->checkResults.PosMomentShearReduced[1][1], -1);
    EXPECT_FLOAT_EQ(model->checkResults.PosMomentPoint[1][1], 51.0F);
    reader.forces = [](int, int, double) { return FakeRecordReader::Forces{0.0F, -50.0F}; };
    ASSERT_TRUE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    EXPECT_EQ(model->checkResults.PosMomentShearReduced[1][1], 0);
    EXPECT_EQ(model->checkResults.PosMomentPoint[1][1], 0.0F);
    EXPECT_EQ(model->checkResults.PosMomentUsage[1][1], 0.0F);
    // No station has shear: the shear record keeps no station either.
    EXPECT_EQ(model->checkResults.ShearPoint[1][1], 0.0F);
}

// Records what the code check asks of the buckling step and answers with fixed usages.
class ScriptedLtbCheck : public LtbCheck {
public:
    bool runs = true;
    bool topFails = false;
    mutable int cleared = 0;
    mutable int checked = 0;
    bool Runs(const Model&) const override { return runs; }
    void ClearCombinationResults(Model&) const override { ++cleared; }
    void CheckSpan(Model&, int16_t, int16_t) const override { ++checked; }
    LtbSpanResult Result(const Model&, int16_t span, int16_t combination) const override
    {
        // Span 1: top usage 0.5 in combination 1, 0.8 in 2; bottom 0.3 in both (tie: last).
        return {span == 1 ? (combination == 1 ? 0.5F : 0.8F) : 0.0F, 0.3F, static_cast<float>(combination + 10), 7.0F,
                !(topFails && combination == 2), true};
    }
    LtbSpanRestraints Restraints(const Model&, int16_t) const override { return {true, false, false, false}; }
};

TEST(CodeCheck, BucklingStepRunsPerSpanAndCombinationAndFormsItsMaxima)
{
    FakeRecordReader reader;
    auto model = SimplySupportedIpe300(reader, 2);
    RecordingMessageBox box;
    ScriptedLtbCheck ltb;
    model->checkResults.SpanMaxLtbBottomSegment[1] = 99.0F;
    ASSERT_TRUE(RunCodeCheck(*model, reader, ltb, box));
    EXPECT_EQ(ltb.cleared, 1);
    EXPECT_EQ(ltb.checked, 2);
    const CheckResults& r = model->checkResults;
    EXPECT_FLOAT_EQ(r.SpanMaxLtbTopUsage[1], 0.8F);
    EXPECT_EQ(r.SpanMaxLtbTopComb[1], 2);
    EXPECT_FLOAT_EQ(r.SpanMaxLtbTopSegment[1], 12.0F);
    EXPECT_FLOAT_EQ(r.SpanMaxLtbBottomUsage[1], 0.3F);
    EXPECT_EQ(r.SpanMaxLtbBottomComb[1], 2);
    EXPECT_FLOAT_EQ(r.SpanMaxLtbBottomSegment[1], 99.0F);  // no bottom restraints: not written
    EXPECT_TRUE(r.SpanLtbTopComputable[1]);

    // A flange that cannot be computed in one combination is not computable for the span.
    ltb.topFails = true;
    ASSERT_TRUE(RunCodeCheck(*model, reader, ltb, box));
    EXPECT_FALSE(r.SpanLtbTopComputable[1]);
    EXPECT_TRUE(r.SpanLtbBottomComputable[1]);
    ltb.topFails = false;

    // Switched off: cleared, not run, the maxima keep their values.
    ltb.runs = false;
    model->checkResults.SpanMaxLtbTopUsage[1] = 0.25F;
    ASSERT_TRUE(RunCodeCheck(*model, reader, ltb, box));
    EXPECT_EQ(ltb.cleared, 3);
    EXPECT_EQ(ltb.checked, 4);
    EXPECT_FLOAT_EQ(model->checkResults.SpanMaxLtbTopUsage[1], 0.25F);
}

} // namespace
} // namespace zarvel
