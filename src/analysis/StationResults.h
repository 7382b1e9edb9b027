// Station results of a solved load group (clamped-span values plus the end displacements' effect),
// support reactions, and the zeroing of the per-case, combination and envelope arrays.
#pragma once

#include "analysis/Combinations.h"
#include "model/Model.h"

namespace zarvel {

// Results of the solved load group at the stations: the clamped-span values plus the exact effect of
// the span's solved end displacements (linear moment, constant shear, cubic deflection).

// Adds span e's share of the support reactions (force up positive; a reaction moment only at a
// support that holds the rotation).
void CalcEndForcesAndReactions(Model& model, int span);
// Fills span e's rows of NodalStationForces and CaseStationForces.
void CalcStationForces(Model& model, int span);
// Fills span e's rows of NodalDeflection and CaseDeflection (mm, up positive).
void AddNodalDeflections(Model& model, int span);
// The three operations above for one span, in that order.
void PostProcessTotalCase(Model& model, int span);

// The combination a group of a pattern case adds to, by span row: the current combination (Q2), a
// kept one (Q1 of a later pattern case adds to the kept G + Q2), or none (G replaces).
struct CombinationBase {
    const StationValueTable* shear = nullptr;
    const StationValueTable* moment = nullptr;
    const StationValueTable* deflection = nullptr;
    // Per span the largest magnitude in the three rows (see LargestMagnitudes); nullptr when not known.
    const SpanArray<double>* largest = nullptr;
};

// Per span the largest magnitude of the stations in use over the three tables (NaN left out).
SpanArray<double> LargestMagnitudes(const Model& model, const StationValueTable& shear, const StationValueTable& moment,
                                    const StationValueTable& deflection);

// Values of a span's stations that every group of the pattern cases reads again, laid out for the
// packed station kernel, with their largest magnitudes: from these and a group's end values the
// kernel bounds every value it computes, and where no value can leave the 32-bit range it skips
// the saturation test of the conversions.
// Only the interior stations (3 to the span's count) are filled; the arrays are left uninitialised
// otherwise, so that making a plan writes each value once.
// The span's ends, the same for every group: nodes, element stiffness, the inverses the stations
// use, which end shows its deflection and which reaction support holds the rotation.
struct SpanEndsPlan {
    bool valid = false; // the span is analysed and its nodes are in range
    int startNode = 0, endNode = 0;
    std::array<double, 10> stiffness{};
    double inverseEi = 0.0, inverseL = 0.0, inverseL2 = 0.0;
    bool freeStart = false, freeEnd = false;
    SupportArray<bool> holdsRotation{}; // by reaction support
};
void MakeSpanEndsPlan(const Model& model, int span, SpanEndsPlan& plan);

struct StationGeometryPlan { // the stations' terms of the cubic interpolation of the end displacements
    SpanEndsPlan spanEnds;
    std::array<double, MaxStations + 1> x;     // the station, held as 64 bits
    std::array<double, MaxStations + 1> xi;    // x / L
    std::array<double, MaxStations + 1> ends;  // 3 - 2 x / L
    std::array<double, MaxStations + 1> start; // x3/L2 - 2 x2/L + x
    std::array<double, MaxStations + 1> end;   // x3/L2 - x2/L
    double largestX = 0.0, largestXi = 0.0, largestEnds = 0.0, largestStart = 0.0, largestEnd = 0.0;
};
struct ClampedSpanPlan { // a group's clamped-span values at the stations, by station
    std::array<double, MaxStations + 1> shear;  // 0 + the 32-bit clamped force, held as 64 bits
    std::array<double, MaxStations + 1> moment; // so that the stations need no conversion of it
    std::array<double, MaxStations + 1> deflection; // E I deflection x 1 / (E I)
    double largestShear = 0.0, largestMoment = 0.0, largestDeflection = 0.0;
};

void MakeGeometryPlan(const Model& model, int span, StationGeometryPlan& plan);
void MakeClampedSpanPlan(const Model& model, int span, const SpanLoadEffects* effects, ClampedSpanPlan& plan);

// The plans of one pattern analysis: the geometry of every span, and the clamped-span values of
// each group (and of no load) on each span, made at their first use.
class PatternStationPlans {
public:
    explicit PatternStationPlans(const Model& model);
    const StationGeometryPlan& Geometry(int span) const { return geometry_[static_cast<std::size_t>(span)]; }
    // `effects` as PostProcessGroupSpan takes it (nullptr: the group does not load the span).
    const ClampedSpanPlan& Clamped(const Model& model, LoadGroup group, int span, const SpanLoadEffects* effects);

private:
    SpanArray<StationGeometryPlan> geometry_;
    std::array<SpanArray<ClampedSpanPlan>, LoadGroupCount + 1> clamped_; // the last: no load
    std::array<SpanArray<const SpanLoadEffects*>, LoadGroupCount + 1> madeFrom_{};
    std::array<SpanArray<bool>, LoadGroupCount + 1> made_{};
};

// Whether a group's per-case station values (FixedEndStationForces, NodalStationForces,
// CaseStationForces, FixedEndDeflectionEI, NodalDeflection, CaseDeflection) are written: only the
// group solved last keeps them, nothing reads those of the earlier groups.
enum class CaseValues { Skip, Keep };

// The whole station work of a solved load group on one span in a single pass, for the pattern
// method: what CalcEndForcesAndReactions, CalcStationForces, AddNodalDeflections,
// CombineSpanResults, UpdateSpanEnvelope and UpdateCombinationEnvelope do one after the other, with
// the same arithmetic. `effects` is the group's clamped-span effects on the span (nullptr when it
// carries none, see StartLoadGroup); `base` is nullptr for G, which must be the first group after
// PrepareTablesForPatternCases: it starts the envelopes instead of reading them. Without the
// characteristic combination the deflections are not combined (they stay as prepared).
// `plans` (nullptr: made for this call) must belong to the current stations and effects.
void PostProcessGroupSpan(Model& model, int span, const GroupFactors& factors, const SpanLoadEffects* effects,
                          const CombinationBase* base, CaseValues caseValues, LoadGroup group = LoadGroup::G,
                          PatternStationPlans* plans = nullptr);

// Prepares the result arrays for the pattern cases, in place of the three clears below: zeroes
// everything outside the stations in use (which the groups never write), the deflection
// combination and envelopes when the characteristic combination is off, and the support arrays.
// The groups then write every station in use before anything reads it.
void PrepareTablesForPatternCases(Model& model);

// Zero the per-load-case arrays, the combined values and the envelopes over their full bounds.
void ClearLoadCaseResults(AnalysisResults& results);
void ClearCombinationResults(AnalysisResults& results);
void ClearEnvelopeResults(AnalysisResults& results);

// The per-case zeroing restricted to the spans and stations of the current analysis: between the
// groups of one recalculation nothing is ever written outside them, so the rest is still zero.
void ClearLoadCaseResultsInUse(Model& model);

} // namespace zarvel
