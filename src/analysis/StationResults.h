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
void PostProcessGroupSpan(Model& model, int span, const GroupFactors& factors, const SpanLoadEffects* effects,
                          const CombinationBase* base, CaseValues caseValues);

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
