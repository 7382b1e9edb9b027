// The interface of the lateral-torsional buckling step as the code check calls it, with its per-span
// results and restraints, and the no-buckling stand-in.
#pragma once

#include "model/Model.h"

#include <cstdint>

namespace zarvel {

// What the code check needs of the lateral-torsional buckling check of one span and combination.
struct LtbSpanResult {
    float TopUsage = 0.0F;         // largest usage with the top flange compressed
    float BottomUsage = 0.0F;      // with the bottom flange compressed
    float TopSegmentNo = 0.0F;     // governing restrained segment, top flange
    float BottomSegmentNo = 0.0F;  // bottom flange
    bool TopComputable = true;     // false: this flange's check has no value (a zero property or length)
    bool BottomComputable = true;
};

// The lateral restraints of one span, as far as the code check and its labels need them.
struct LtbSpanRestraints {
    bool TopHasRestraints = false;        // the top flange has discrete restraints (TopRestraintCount > 0)
    bool BottomHasRestraints = false;
    bool TopContinuouslyRestrained = false;    // no buckling usage is shown for this flange
    bool BottomContinuouslyRestrained = false;
};

// The lateral-torsional buckling step of the code check. The code check calls, in this order:
//   ClearCombinationResults once per check, before the first combination (zero the
//     per-combination results of spans 1..5 and combinations 1..50 in model.bucklingData);
//   then, only when Runs(model) is true, for every combination c = 1..LoadCaseCount and span
//     s = 1..GeometrySpanCount: CheckSpan(model, s, c), with the forces of combination c in
//     model.analysisResults.ResultMoment / ResultShear, filling model.bucklingData;
//   after the last combination, Result(model, s, c) for every span and combination and
//     Restraints(model, s) for every span, from which it forms the per-span maxima in
//     model.checkResults (SpanMaxLtbTopUsage ... SpanMaxLtbBottomSegment); a flange that is not
//     computable in any combination makes SpanLtbTopComputable / SpanLtbBottomComputable false.
// When Runs is false, the per-span buckling maxima keep the values of the last check in which
// buckling ran, and no buckling usage is shown.
class LtbCheck {
public:
    virtual ~LtbCheck() = default;
    // False when buckling is switched off or does not apply to the section.
    virtual bool Runs(const Model& model) const = 0;
    virtual void ClearCombinationResults(Model& model) const = 0;
    virtual void CheckSpan(Model& model, int16_t span, int16_t combination) const = 0;
    virtual LtbSpanResult Result(const Model& model, int16_t span, int16_t combination) const = 0;
    virtual LtbSpanRestraints Restraints(const Model& model, int16_t span) const = 0;
};

// Used while no buckling check is provided: buckling never runs.
class NoLtbCheck final : public LtbCheck {
public:
    bool Runs(const Model&) const override { return false; }
    void ClearCombinationResults(Model&) const override {}
    void CheckSpan(Model&, int16_t, int16_t) const override {}
    LtbSpanResult Result(const Model&, int16_t, int16_t) const override { return {}; }
    LtbSpanRestraints Restraints(const Model&, int16_t) const override { return {}; }
};

} // namespace zarvel
