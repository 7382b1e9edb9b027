// Station results of a solved load group (clamped-span values plus the end displacements' effect),
// support reactions, and the zeroing of the per-case, combination and envelope arrays.
#pragma once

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

// Zero the per-load-case arrays, the combined values and the envelopes over their full bounds.
void ClearLoadCaseResults(AnalysisResults& results);
void ClearCombinationResults(AnalysisResults& results);
void ClearEnvelopeResults(AnalysisResults& results);

// The same zeroing restricted to the spans and stations of the current analysis: between the groups
// of one recalculation nothing is ever written outside them, so the rest is still zero.
void ClearLoadCaseResultsInUse(Model& model);
void ClearCombinationResultsInUse(Model& model);

} // namespace zarvel
