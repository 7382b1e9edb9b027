// Updates of the minimum and maximum envelopes of deflection, shear, moment and reactions from the
// current combination.
#include "analysis/Envelopes.h"

#include "analysis/Supports.h"

#include <algorithm>
#include <cmath>

namespace zarvel {
namespace {

// Passes each combined value, with its maximum and minimum, to an update rule that writes through
// the references. Two loops walk the stations of a span or the supports, thin wrappers name the
// tables, and the public functions choose the rule. The rules start from what the envelopes
// already hold, so these must be cleared before a new analysis.
void Running(float v, float& max, float& min)
{
    // With a minimum of -20, a value of -30 replaces it and a later -25 does not. Zero never
    // exceeds a magnitude, and NaN fails both comparisons, so neither changes anything.
    if (v <= 0.0F) {
        if (std::fabs(v) > std::fabs(min)) {
            min = v;
        }
    } else if (v > max) {
        max = v;
    }
}

void DirectNonPositiveToMin(float v, float& max, float& min)
{
    // Only one side is written: 12 sets the maximum and leaves the minimum as it was.
    if (v <= 0.0F) {
        min = v;
    } else {
        max = v;
    }
}

void DirectNegativeToMin(float v, float& max, float& min)
{
    // Unlike the rule above, zero is written to the maximum.
    if (v < 0.0F) {
        min = v;
    } else {
        max = v;
    }
}

template <typename Update>
void OverStations(Model& model, int span, const StationValueTable& values, StationValueTable& max,
                  StationValueTable& min, Update&& update)
{
    if (!IsSpanIndex(span) || span > AnalysedSpanCount(model.structureModel)) {
        return;
    }
    const auto s = static_cast<std::size_t>(span);
    // Stations count from 1, and the clamp keeps the index inside the tables.
    const int count = std::clamp<int>(model.analysisResults.StationCount[s], 0, MaxStations);
    for (int j = 1; j <= count; ++j) {
        const auto ji = static_cast<std::size_t>(j);
        update(values[s][ji], max[s][ji], min[s][ji]);
    }
}

// Supports belong to the whole beam, so one call covers them and no span is needed.
template <typename Update>
void OverSupports(Model& model, const SupportArray<float>& values, SupportArray<float>& max,
                  SupportArray<float>& min, Update&& update)
{
    const int supports = std::clamp<int>(model.structureModel.ReactionSupportCount, 0, MaxSupports);
    for (int i = 1; i <= supports; ++i) {
        const auto k = static_cast<std::size_t>(i);
        update(values[k], max[k], min[k]);
    }
}

template <typename Update>
void DeflectionEnvelope(Model& model, int span, Update&& update)
{
    auto& r = model.analysisResults;
    OverStations(model, span, r.CombinedDeflection, r.DeflectionMax, r.DeflectionMin, update);
}

// Shear and moment take separate rules because the total-load envelopes treat zero differently for
// each.
template <typename UpdateShear, typename UpdateMoment>
void ForceEnvelope(Model& model, int span, UpdateShear&& shear, UpdateMoment&& moment)
{
    auto& r = model.analysisResults;
    OverStations(model, span, r.CombinedShear, r.ShearMax, r.ShearMin, shear);
    OverStations(model, span, r.CombinedMoment, r.MomentMax, r.MomentMin, moment);
}

template <typename Update>
void ReactionEnvelope(Model& model, Update&& update)
{
    // The same rule object serves both calls, so it is passed on by name and not forwarded.
    auto& r = model.analysisResults;
    OverSupports(model, r.CombinedSupportForce, r.SupportForceMax, r.SupportForceMin, update);
    OverSupports(model, r.CombinedSupportMoment, r.SupportMomentMax, r.SupportMomentMin, update);
}

} // namespace

void UpdateSpanEnvelope(Model& model, int span) { DeflectionEnvelope(model, span, Running); }
void UpdateCombinationEnvelope(Model& model, int span) { ForceEnvelope(model, span, Running, Running); }
void UpdateReactionEnvelope(Model& model) { ReactionEnvelope(model, Running); }
void UpdateTotalSpanEnvelope(Model& model, int span) { DeflectionEnvelope(model, span, DirectNonPositiveToMin); }
void UpdateTotalCombinationEnvelope(Model& model, int span)
{
    // A zero shear goes to the minimum, a zero moment to the maximum.
    ForceEnvelope(model, span, DirectNonPositiveToMin, DirectNegativeToMin);
}
void UpdateTotalReactionEnvelope(Model& model) { ReactionEnvelope(model, DirectNonPositiveToMin); }

} // namespace zarvel
