// The beam analysis of a recalculation: total load or pattern loading of Q1 over 1 to 5 spans, with
// the pattern tables and the check that the stations belong to the spans.
#pragma once

#include "model/Model.h"
#include "platform/MessageBox.h"

#include <cstdint>
#include <string_view>

namespace zarvel {

// The analysis steps of a recalculation, in order:
//  1. HasInputError (InputGuard.h): when true show NoAnalysisMessageText and stop.
//  2. CalcLoadFactors and SetMaterialFactors (LoadFactors.h), unless the annex code is "Use".
//  3. Read the loads: the load reader rebuilds the analysis stations (Stations.h).
//  4. Compute the section; it sets analysisResults.SpanSelfWeight (kN/m per span).
//  5. SetStiffnessInputs (StiffnessSolver.h) with the typed E and the section's Iy.
//  6. AnalyseBeam (below); on false stop: the records are not valid.
//  7. The code check reads ReadGeometryRecord and ReadResultRecord (ScratchFiles.h) per combination.

// Number of combinations under pattern loading of Q1: 4, 8, 13 or 17 for 2 to 5 spans, 1 for one span.
int16_t PatternCaseCount(int spans);

// Spans that carry Q1 in pattern case `caseNumber` for the given number of spans, as digits in
// loading order ("" for case 1, which holds G and Q2 only; "" also for a case out of range).
std::string_view PatternLoadedSpans(int spans, int caseNumber);

// The two methods expect the stiffness built and factorised and the per-case, combination and
// envelope arrays zeroed, as AnalyseBeam does before it calls them; for method 2 on two spans or
// more, PrepareTablesForPatternCases (StationResults.h) is enough, and AnalyseBeam does only that.
//
// Method 1: G, Q1 and Q2 each on all spans, combined into one combination; envelopes, the geometry
// record and result record 1. LoadCaseCount = 1.
bool RunTotalLoadCase(Model& model, MessageBox& messages);

// Method 2: every case solves G and Q2 on all spans and then Q1 on the case's pattern of spans
// (order G, Q2, Q1); after each group the running combination is enveloped and the case's record
// rewritten. A one-span beam runs method 1.
bool RunPatternLoadCases(Model& model, MessageBox& messages);

// True when every analysed span has a station set that belongs to its current length: 2..211
// stations, station 1 at 0, station 2 at the span length, interior stations inside the span.
bool StationsMatchSpans(const Model& model);

// The beam analysis of a recalculation, once the section is computed and SetStiffnessInputs has
// given AnalysisEModulus and SpanInertia (and the section calculation SpanSelfWeight): builds and
// factorises the stiffness, zeroes the per-case, combination and envelope arrays and runs the
// method of LoadCombinationMode (2 pattern loading, otherwise total load). Returns false, after a
// message, when the stations do not match the spans (they are rebuilt by the load reading), the beam
// cannot be analysed or a record cannot be written; the results are then not valid.
bool AnalyseBeam(Model& model, MessageBox& messages);

} // namespace zarvel
