// Forms the usage and position labels of each span from the check results, or the cleared labels
// after a check that did not complete.
#include "checks/ResultLabels.h"

#include <cmath>

namespace zarvel {

namespace {

// Pattern and shown are set before the test, so a usage that cannot be computed still gives a
// shown label, flagged notComputable, with value 0 and the default colour.
ResultLabel UsageLabel(float usage, bool computable)
{
    ResultLabel label;
    label.shown = true;
    label.pattern = "#0.00";
    if (!computable || !std::isfinite(usage)) {
        label.notComputable = true;
        return label;
    }
    label.value = usage;
    // The unrounded usage picks the colour: 0.998 is green although two decimals round it to 1.00,
    // while exactly 1.0 is red.
    label.foreColor = usage < 1.0F ? UsageOkColor : UsageFailedColor;
    return label;
}

// Position of a governing station, m; a station number outside the span's stations shows nothing.
ResultLabel StationXLabel(const AnalysisResults& a, int span, float point, bool computable)
{
    ResultLabel label;
    label.shown = true;
    label.pattern = "#0.000";
    const double rounded = std::round(point);
    // The negated range test also rejects NaN, and it must come before the cast to int, which is
    // undefined for a value out of range. Station 0 passes.
    if (!computable || !(rounded >= 0.0 && rounded <= MaxStations)) {
        label.notComputable = true;
        return label;
    }
    label.value = a.GeometryStationX[span][static_cast<int>(rounded)];
    return label;
}

} // namespace

CodeCheckLabels ClearedResultLabels()
{
    return CodeCheckLabels{};
}

CodeCheckLabels CodeCheckResultLabels(const Model& model, const LtbCheck& ltb)
{
    CodeCheckLabels labels = ClearedResultLabels();
    const CheckResults& r = model.checkResults;
    const AnalysisResults& a = model.analysisResults;
    if (!r.CodeCheckValid || !IsSpanIndex(a.GeometrySpanCount)) {
        return labels;
    }
    labels.cmd_detres_visible = true;
    labels.cmd_detres_enabled = true;
    labels.Cmd_grid_krefter_enabled = true;
    const bool ltbRuns = ltb.Runs(model);
    // Results count spans from 1 and the labels from 0, so span 1 fills spans[0].
    for (int s = 1; s <= a.GeometrySpanCount; ++s) {
        const bool ok = r.SpanCheckComputable[s];
        SpanResultLabels& l = labels.spans[s - 1];
        l.Lbl_bj = {true, static_cast<double>(s), "0", UsageOkColor, false};
        l.Lbl_mxl = StationXLabel(a, s, r.SpanMaxMomentPoint[s], ok);
        l.Lbl_mom = UsageLabel(r.SpanMaxMomentUsage[s], ok);
        l.Lbl_txl = StationXLabel(a, s, r.SpanMaxShearPoint[s], ok);
        l.Lbl_tau = UsageLabel(r.SpanMaxShearUsage[s], ok);
        if (ltbRuns) {
            const LtbSpanRestraints restraints = ltb.Restraints(model, static_cast<int16_t>(s));
            // A continuously restrained flange keeps its default label, which is not shown at all,
            // unlike a notComputable one.
            if (!restraints.TopContinuouslyRestrained) {
                // Each flange has its own computable flag, independent of ok, so a buckling usage
                // can appear beside a moment usage that has none.
                l.Lbl_vipp_top = UsageLabel(r.SpanMaxLtbTopUsage[s], r.SpanLtbTopComputable[s]);
            }
            if (!restraints.BottomContinuouslyRestrained) {
                l.Lbl_vipp_bot = UsageLabel(r.SpanMaxLtbBottomUsage[s], r.SpanLtbBottomComputable[s]);
            }
        }
    }
    return labels;
}

} // namespace zarvel
