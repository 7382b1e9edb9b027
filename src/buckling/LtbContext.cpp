// Access to one flange's buckling input and result arrays, with bounds checks on span and
// combination, and the storing and clearing of results.
#include "buckling/LtbContext.h"

#include <algorithm>
#include <cmath>

namespace zarvel {

// Gives the checks one view of a flange, so that they need not choose between top and bottom
// arrays themselves. BeginFlangeCheck bundles the diagram, input, result pointers and section, and
// marks the span and combination as written; the check then stores through those pointers.
// ClearLtbCombinationResults later zeroes the marked extent, so a result stored without a matching
// mark can survive into the next run.
LtbFlangeInput FlangeInput(const BucklingData& data, int span, int16_t flange)
{
    LtbFlangeInput in;
    if (!IsSpanIndex(span)) {
        return in;
    }
    const bool top = flange == TopFlange;
    in.k = top ? data.TopBucklingLengthFactor[span] : data.BottomBucklingLengthFactor[span];
    in.restraintCount = top ? data.TopRestraintCount[span] : data.BottomRestraintCount[span];
    in.continuouslyRestrained =
        top ? data.TopContinuouslyRestrained[span] : data.BottomContinuouslyRestrained[span];
    in.cFactorsManual = top ? data.TopCFactorsManual[span] : data.BottomCFactorsManual[span];
    in.C1 = top ? data.TopC1[span] : data.BottomC1[span];
    in.C2 = top ? data.TopC2[span] : data.BottomC2[span];
    in.C3 = top ? data.TopC3[span] : data.BottomC3[span];
    return in;
}

// The initialisers follow the field order of LtbFlangeResults. Most fields have the same pointer
// type, so two swapped entries would still compile and send results to the wrong table. The
// pointers refer into d and hold only as long as it lives.
LtbFlangeResults FlangeResults(BucklingData& d, int16_t flange)
{
    if (flange == TopFlange) {
        return {&d.LtbTopC1, &d.LtbTopC2, &d.LtbTopC3, &d.LtbTopSegmentC1, &d.LtbTopSegmentC2,
                &d.LtbTopSegmentC3, &d.LtbTopUsage, &d.LtbTopMomentFactor, &d.LtbTopMomentEd,
                &d.LtbTopSegmentStartMoment, &d.LtbTopSegmentEndMoment, &d.LtbTopMbRd,
                &d.LtbTopSegmentNo, &d.LtbTopNotComputable, &d.TopSegments, &d.TopNeverCompressed,
                &d.TopLtbChecked};
    }
    return {&d.LtbBottomC1, &d.LtbBottomC2, &d.LtbBottomC3, &d.LtbBottomSegmentC1,
            &d.LtbBottomSegmentC2, &d.LtbBottomSegmentC3, &d.LtbBottomUsage,
            &d.LtbBottomMomentFactor, &d.LtbBottomMomentEd, &d.LtbBottomSegmentStartMoment,
            &d.LtbBottomSegmentEndMoment, &d.LtbBottomMbRd, &d.LtbBottomSegmentNo,
            &d.LtbBottomNotComputable, &d.BottomSegments, &d.BottomNeverCompressed,
            &d.BottomLtbChecked};
}

std::optional<LtbFlangeCheck> BeginFlangeCheck(int span, int combination, int16_t flange,
                                               const LtbContext& ctx, BucklingData& data)
{
    if (!IsSpanIndex(span) || !IsCombinationIndex(combination)) {
        return std::nullopt;
    }
    // Marked before the check stores anything, so that an early return cannot leave written
    // results outside the extent. Segments are given as 0 here; a check that fills segment tables
    // has to mark their number itself.
    MarkLtbWritten(data, span, combination, 0);
    return LtbFlangeCheck{ctx.diagrams[span], FlangeInput(data, span, flange), FlangeResults(data, flange),
                          SelectFlangeSection(ctx.section, flange)};
}

// Usage is |momentEd| / mbRd, so a computable result needs a positive mbRd: -80 against 100 gives
// 0.8. A result that is not computable stores 0 for both resistance and usage, and NotComputable
// tells that 0 from a real one.
void StoreFlangeResult(const LtbFlangeResults& out, int span, int combination, float momentFactor,
                       float momentEd, float mbRd, bool computable)
{
    if (!IsSpanIndex(span) || !IsCombinationIndex(combination)) {
        return;
    }
    (*out.MomentFactor)[span][combination] = momentFactor;
    (*out.MomentEd)[span][combination] = momentEd;
    (*out.NotComputable)[span][combination] = !computable;
    (*out.MbRd)[span][combination] = computable ? mbRd : 0.0F;
    (*out.Usage)[span][combination] = computable ? std::fabs(momentEd) / mbRd : 0.0F;
}

// The extent only grows, as one rectangle from zero: marking span 3 with combination 5 and then
// span 2 with combination 8 leaves 3 and 8, which covers both. Clamping keeps the later clear
// inside the arrays.
void MarkLtbWritten(BucklingData& data, int span, int combination, int segments)
{
    LtbWrittenExtent& e = data.LtbWritten;
    e.spans = static_cast<int16_t>(std::clamp<int>(std::max<int>(e.spans, span), 0, MaxSpans));
    e.combinations = static_cast<int16_t>(std::clamp<int>(std::max<int>(e.combinations, combination), 0, MaxCombinations));
    e.segments = static_cast<int16_t>(std::clamp<int>(std::max<int>(e.segments, segments), 0, MaxLtbSegments));
}

namespace {

// Zeroes rows 0..rows of a table, combinations 0..combinations of each.
template <typename Table>
void ClearRows(Table& table, std::size_t rows, std::size_t combinations)
{
    // Both bounds are inclusive because spans and combinations are used as indices directly; hence
    // the extra 1 in the fill count.
    for (std::size_t s = 0; s <= rows; ++s) {
        std::fill_n(table[s].begin(), combinations + 1, typename Table::value_type::value_type{});
    }
}

} // namespace

void ClearLtbCombinationResults(BucklingData& d)
{
    const auto spans = static_cast<std::size_t>(d.LtbWritten.spans);
    const auto combinations = static_cast<std::size_t>(d.LtbWritten.combinations);
    const auto segments = static_cast<std::size_t>(d.LtbWritten.segments);
    for (const int16_t flange : {BottomFlange, TopFlange}) {
        const LtbFlangeResults r = FlangeResults(d, flange);
        for (auto* table : {r.C1, r.C2, r.C3, r.SegmentC1, r.SegmentC2, r.SegmentC3, r.Usage,
                            r.MomentFactor, r.MomentEd, r.SegmentStartMoment, r.SegmentEndMoment,
                            r.MbRd, r.SegmentNo}) {
            ClearRows(*table, spans, combinations);
        }
        // Holds bool instead of float, so it cannot join the list of table pointers above.
        ClearRows(*r.NotComputable, spans, combinations);
        LtbSegmentTables& t = *r.Segments;
        for (SegmentTable* table : {&t.Usage, &t.Ratio, &t.MomentEd, &t.MbRd, &t.C1, &t.C3, &t.MomentFactor,
                                    &t.StartMoment, &t.EndMoment}) {
            // Segment tables have span as an extra outer index, so each span's part is cleared as
            // a table of segments by combinations.
            for (std::size_t s = 0; s <= spans; ++s) {
                ClearRows((*table)[s], segments, combinations);
            }
        }
    }
    // Reset only after both flanges are cleared, since they share this one extent.
    d.LtbWritten = {};
}

} // namespace zarvel
