// What a flange's buckling check reads and writes for one span and combination: input, result arrays
// and the clearing of the per-combination results.
#pragma once

#include "buckling/LtbSection.h"
#include "buckling/SpanDiagram.h"
#include "model/BucklingData.h"
#include "model/Limits.h"
#include "model/StructureModel.h"

#include <optional>
#include <string>

namespace zarvel {

// What the buckling check of one combination reads besides the buckling data.
struct LtbContext {
    const StructureModel& structure;
    const SpanArray<bool>& spanLoaded;      // a load line lies on the span (self weight excluded)
    const LtbSectionValues& section;
    const SpanArray<SpanDiagram>& diagrams; // the current combination's moments per span
    std::string languageCode;
};

// The input of one flange of one span.
struct LtbFlangeInput {
    float k = 1;                 // buckling-length factor
    int16_t restraintCount = 0;
    bool continuouslyRestrained = false;
    bool cFactorsManual = false;
    float C1 = 0, C2 = 0, C3 = 0; // typed factors
};

LtbFlangeInput FlangeInput(const BucklingData& data, int span, int16_t flange);

// The result arrays of one flange.
struct LtbFlangeResults {
    SpanCombinationArray<float>* C1;
    SpanCombinationArray<float>* C2;
    SpanCombinationArray<float>* C3;
    SpanCombinationArray<float>* SegmentC1;
    SpanCombinationArray<float>* SegmentC2;
    SpanCombinationArray<float>* SegmentC3;
    SpanCombinationArray<float>* Usage;
    SpanCombinationArray<float>* MomentFactor;
    SpanCombinationArray<float>* MomentEd;
    SpanCombinationArray<float>* SegmentStartMoment;
    SpanCombinationArray<float>* SegmentEndMoment;
    SpanCombinationArray<float>* MbRd;
    SpanCombinationArray<float>* SegmentNo;
    SpanCombinationArray<bool>* NotComputable;
    LtbSegmentTables* Segments;
    SpanArray<bool>* NeverCompressed;
    SpanArray<bool>* LtbChecked;
};

LtbFlangeResults FlangeResults(BucklingData& data, int16_t flange);

// What a flange check of one span and combination works on; empty for a span or combination
// outside the model's bounds.
struct LtbFlangeCheck {
    const SpanDiagram& diagram;
    LtbFlangeInput input;
    LtbFlangeResults results;
    LtbFlangeSection section;
};
std::optional<LtbFlangeCheck> BeginFlangeCheck(int span, int combination, int16_t flange,
                                               const LtbContext& ctx, BucklingData& data);

// Stores the outcome of an unrestrained-flange check (end moments or transverse load).
void StoreFlangeResult(const LtbFlangeResults& out, int span, int combination, float momentFactor,
                       float momentEd, float mbRd, bool computable);

// Marks the results of a span and combination (and of segments 1..segments) as written.
void MarkLtbWritten(BucklingData& data, int span, int combination, int segments);

// Clears the per-combination buckling results before a code check's combination loop: the part
// marked as written since the last clear.
void ClearLtbCombinationResults(BucklingData& data);

} // namespace zarvel
