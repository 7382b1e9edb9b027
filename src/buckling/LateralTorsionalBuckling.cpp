// Chooses for each flange of a span the restrained-segment, loaded-span or end-moment check, and
// skips a flange that is never compressed or continuously restrained.
#include "buckling/LateralTorsionalBuckling.h"

#include "buckling/EndMomentCheck.h"
#include "buckling/LoadedSpanCheck.h"
#include "buckling/MomentDiagram.h"
#include "buckling/RestrainedSegmentCheck.h"
#include "buckling/StationExtremes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

namespace zarvel {

namespace {

// What the checks of a span take from its station positions alone, kept from one combination to
// the next. It holds for a diagram whose count, length and positions equal the kept ones, bit
// for bit; any other diagram finds it anew.
struct SpanStationPlan {
    bool valid = false;
    int count = 0;
    uint32_t lengthBits = 0;
    StationArray<float> x{};
    bool jumpsFound = false;
    JumpStations jumps;
    std::array<FlangeSegmentStations, 2> segments{}; // bottom, top; restraints 0: not yet found
    std::array<SegmentResistanceMemo, 2> resistances{}; // bottom, top
};

bool SamePositions(const SpanStationPlan& plan, const SpanDiagram& d)
{
    const std::span<const float> x = d.Xs();
    return plan.valid && plan.count == d.Count() && plan.lengthBits == std::bit_cast<uint32_t>(d.Length()) &&
           (x.empty() || std::memcmp(plan.x.data(), x.data(), x.size_bytes()) == 0);
}

thread_local SpanArray<SpanStationPlan> plans{};

SpanStationPlan& PlanFor(int span, const SpanDiagram& d)
{
    SpanStationPlan& plan = plans[static_cast<std::size_t>(span)];
    if (!SamePositions(plan, d)) {
        const std::span<const float> x = d.Xs();
        plan.valid = true;
        plan.count = d.Count();
        plan.lengthBits = std::bit_cast<uint32_t>(d.Length());
        std::copy(x.begin(), x.end(), plan.x.begin());
        plan.jumpsFound = false;
        plan.segments = {};
    }
    return plan;
}

const FlangeSegmentStations& SegmentStationsOf(SpanStationPlan& plan, const SpanDiagram& d, int restraintCount,
                                               int16_t flange)
{
    FlangeSegmentStations& s = plan.segments[flange == TopFlange ? 1 : 0];
    if (s.restraints != std::clamp<int>(restraintCount, 1, MaxLtbRestraints)) {
        FindFlangeSegmentStations(d, restraintCount, flange, s);
    }
    return s;
}

// The jump stations of the span's positions, finding the plan first where it is not yet.
const JumpStations& JumpsOf(SpanStationPlan*& plan, int span, const SpanDiagram& d)
{
    if (plan == nullptr) {
        plan = &PlanFor(span, d);
    }
    if (!plan->jumpsFound) {
        FindJumpStations(d, plan->jumps);
        plan->jumpsFound = true;
    }
    return plan->jumps;
}

} // namespace

void CheckLateralTorsionalBuckling(int span, int combination, const LtbContext& ctx, BucklingData& data)
{
    if (!IsSpanIndex(span) || !IsCombinationIndex(combination)) {
        return;
    }
    const SpanDiagram& d = ctx.diagrams[span];
    // Whether some station compresses the bottom (M > 0) or the top flange (M < 0): the ends,
    // then the interior stations four at a time.
    const std::span<const float> M = d.Moments();
    CompressingMoments interior;
    if (d.Count() >= 3) {
        interior = FindCompressingMoments(M.data(), 3, d.Count());
    }
    bool bottomCompressed = interior.highest > 0;
    bool topCompressed = interior.lowest < 0;
    for (std::size_t i = 1; i < M.size() && i <= 2; ++i) {
        bottomCompressed = bottomCompressed || M[i] > 0;
        topCompressed = topCompressed || M[i] < 0;
    }
    SpanStationPlan* plan = nullptr;
    std::optional<NegativeDiagramCode> shape;
    std::optional<MomentDiagramClassification> loadedShape;
    for (const int16_t flange : {BottomFlange, TopFlange}) {
        const LtbFlangeResults out = FlangeResults(data, flange);
        if (d.Count() > 0) {
            (*out.NeverCompressed)[span] = !(flange == TopFlange ? topCompressed : bottomCompressed);
        }
        const LtbFlangeInput in = FlangeInput(data, span, flange);
        if ((*out.NeverCompressed)[span] || in.continuouslyRestrained) {
            continue;
        }
        if (in.restraintCount > 0) {
            if (!shape) {
                shape = ClassifyNegativeMomentShape(d, JumpsOf(plan, span, d), topCompressed, interior.lowest);
            }
            if (plan == nullptr) {
                plan = &PlanFor(span, d);
            }
            const LtbFlangeCheck check{d, in, out, SelectFlangeSection(ctx.section, flange)};
            CheckLtbRestrainedFlange(span, combination, flange, ctx, data, check,
                                     SegmentStationsOf(*plan, d, in.restraintCount, flange), *shape,
                                     plan->resistances[flange == TopFlange ? 1 : 0]);
        } else if (ctx.spanLoaded[span]) {
            CheckLtbLoadedFlange(span, combination, flange, ctx, data, &JumpsOf(plan, span, d), &loadedShape);
        } else {
            CheckLtbUnloadedFlange(span, combination, flange, ctx, data);
        }
    }
}

void ForgetSpanStationPlans()
{
    plans = {};
}

} // namespace zarvel
