// Chooses for each flange of a span the restrained-segment, loaded-span or end-moment check, and
// skips a flange that is never compressed or continuously restrained.
#include "buckling/LateralTorsionalBuckling.h"

#include "buckling/EndMomentCheck.h"
#include "buckling/LoadedSpanCheck.h"
#include "buckling/RestrainedSegmentCheck.h"

namespace zarvel {

namespace {

// True when no station compresses the flange; the scan stops at the first one that does.
bool NeverCompressed(const SpanDiagram& d, int16_t flange)
{
    for (int i = 1; i <= d.Count(); ++i) {
        const float m = d.Moment(i);
        if (flange == TopFlange ? m < 0 : m > 0) {
            return false;
        }
    }
    return true;
}

} // namespace

void CheckLateralTorsionalBuckling(int span, int combination, const LtbContext& ctx, BucklingData& data)
{
    if (!IsSpanIndex(span) || !IsCombinationIndex(combination)) {
        return;
    }
    const SpanDiagram& d = ctx.diagrams[span];
    for (const int16_t flange : {BottomFlange, TopFlange}) {
        const LtbFlangeResults out = FlangeResults(data, flange);
        if (d.Count() > 0) {
            (*out.NeverCompressed)[span] = NeverCompressed(d, flange);
        }
        const LtbFlangeInput in = FlangeInput(data, span, flange);
        if ((*out.NeverCompressed)[span] || in.continuouslyRestrained) {
            continue;
        }
        if (in.restraintCount > 0) {
            CheckLtbRestrainedFlange(span, combination, flange, ctx, data);
        } else if (ctx.spanLoaded[span]) {
            CheckLtbLoadedFlange(span, combination, flange, ctx, data);
        } else {
            CheckLtbUnloadedFlange(span, combination, flange, ctx, data);
        }
    }
}

} // namespace zarvel
