// Tests of the result labels' usages, colours and positions, and of skipped or incomplete checks.
#include "checks/ResultLabels.h"

#include <gtest/gtest.h>

#include <memory>

namespace zarvel {
namespace {

// Stub for the lateral-torsional buckling check. It computes nothing: the buckling usages the
// assertions read are put straight into the model by TwoCheckedSpans, so only Runs and Restraints
// carry information for the labels.
class FixedLtb : public LtbCheck {
public:
    // Public so that a test can switch the buckling check off without a second stub.
    bool runs = true;
    bool Runs(const Model&) const override { return runs; }
    void ClearCombinationResults(Model&) const override {}
    void CheckSpan(Model&, int16_t, int16_t) const override {}
    LtbSpanResult Result(const Model&, int16_t, int16_t) const override { return {}; }
    // Span 2 has a continuously restrained top flange.
    LtbSpanRestraints Restraints(const Model&, int16_t span) const override { return {false, false, span == 2, false}; }
};

// Builds the results of a finished check by hand. Spans and stations count from 1 here, while the
// labels' spans count from 0, so span 1 is read back as labels.spans[0].
std::unique_ptr<Model> TwoCheckedSpans()
{
    auto model = std::make_unique<Model>();
    AnalysisResults& a = model->analysisResults;
    CheckResults& r = model->checkResults;
    a.GeometrySpanCount = 2;
    // The moment maximum of span 1 sits at station 27, so its position label must show 3.0, the
    // coordinate and not the station number.
    a.GeometryStationX[1][27] = 3.0F;
    a.GeometryStationX[2][1] = 0.0F;
    a.GeometryStationX[2][2] = 4.5F;
    r.CodeCheckValid = true;
    r.SpanCheckComputable[1] = true;
    r.SpanCheckComputable[2] = true;
    r.SpanLtbTopComputable = {true, true, true, true, true, true};
    r.SpanLtbBottomComputable = r.SpanLtbTopComputable;
    r.SpanMaxMomentUsage[1] = 1.0F;          // exactly 1.0: red
    r.SpanMaxMomentPoint[1] = 27.0F;
    r.SpanMaxShearUsage[1] = 0.9999F;        // shows "1.00" but is below 1.0: green
    r.SpanMaxShearPoint[1] = 1.0F;
    r.SpanMaxMomentPoint[2] = 2.0F;
    r.SpanMaxShearPoint[2] = 300.0F;         // not a station: no position shown
    r.SpanMaxLtbTopUsage[1] = 0.4F;
    // A usage is set although the top flange of span 2 is restrained, so a hidden label must come
    // from the restraint and not from a missing value.
    r.SpanMaxLtbTopUsage[2] = 0.5F;
    r.SpanMaxLtbBottomUsage[2] = 1.2F;
    return model;
}

TEST(ResultLabels, UsagesAreRedFromOneUpAndPositionsComeFromTheStations)
{
    auto model = TwoCheckedSpans();
    const CodeCheckLabels labels = CodeCheckResultLabels(*model, FixedLtb{});
    const SpanResultLabels& s1 = labels.spans[0];
    EXPECT_TRUE(labels.cmd_detres_enabled && labels.cmd_detres_visible && labels.Cmd_grid_krefter_enabled);
    EXPECT_EQ(s1.Lbl_bj.value, 1.0);
    EXPECT_EQ(s1.Lbl_mom.foreColor, UsageFailedColor);
    EXPECT_EQ(s1.Lbl_tau.foreColor, UsageOkColor);
    EXPECT_STREQ(s1.Lbl_mom.pattern, "#0.00");
    EXPECT_FLOAT_EQ(static_cast<float>(s1.Lbl_mxl.value), 3.0F);
    EXPECT_STREQ(s1.Lbl_mxl.pattern, "#0.000");
    EXPECT_TRUE(s1.Lbl_vipp_top.shown);
    const SpanResultLabels& s2 = labels.spans[1];
    EXPECT_FLOAT_EQ(static_cast<float>(s2.Lbl_mxl.value), 4.5F);
    // Point 300 names no station, so there is no coordinate to look up and the position is marked
    // as not computable.
    EXPECT_TRUE(s2.Lbl_txl.notComputable);
    EXPECT_FALSE(s2.Lbl_vipp_top.shown);  // continuously restrained
    EXPECT_EQ(s2.Lbl_vipp_bot.foreColor, UsageFailedColor);
    EXPECT_FALSE(labels.spans[2].Lbl_bj.shown);  // beyond the span count
}

TEST(ResultLabels, SkippedBucklingNotComputableSpansAndIncompleteChecks)
{
    auto model = TwoCheckedSpans();
    FixedLtb ltb;
    // With the check switched off both buckling labels of span 1 must vanish, even though its
    // usages are still in the model.
    ltb.runs = false;
    model->checkResults.SpanCheckComputable[2] = false;
    CodeCheckLabels labels = CodeCheckResultLabels(*model, ltb);
    EXPECT_FALSE(labels.spans[0].Lbl_vipp_top.shown);
    EXPECT_FALSE(labels.spans[0].Lbl_vipp_bot.shown);
    EXPECT_TRUE(labels.spans[1].Lbl_mom.notComputable);
    EXPECT_TRUE(labels.spans[1].Lbl_tau.notComputable);
    EXPECT_FALSE(labels.spans[0].Lbl_mom.notComputable);

    // An invalid check overrides everything per span: span 1 is still computable, yet its labels
    // and both commands go.
    model->checkResults.CodeCheckValid = false;
    labels = CodeCheckResultLabels(*model, ltb);
    EXPECT_FALSE(labels.spans[0].Lbl_mom.shown);
    EXPECT_FALSE(labels.cmd_detres_enabled);
    EXPECT_FALSE(labels.Cmd_grid_krefter_enabled);
}

} // namespace
} // namespace zarvel
