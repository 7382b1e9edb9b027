// Static system of the continuous beam: element connectivity, restrained degrees of freedom from the
// end-support codes F, R and I, and the stability check with its warning.
#pragma once

#include "model/Model.h"
#include "platform/MessageBox.h"

#include <cstdint>

namespace zarvel {

// Static system of the continuous beam: support i is node i, span e the element from node e to
// node e + 1; node i has equation 2i - 1 (deflection, up positive) and 2i (rotation, anticlockwise).

// Number of spans and nodes actually analysed (SpanCount clamped to 1..5).
int AnalysedSpanCount(const StructureModel& structure);
inline int AnalysedNodeCount(const StructureModel& structure) { return AnalysedSpanCount(structure) + 1; }

void BuildElementConnectivity(Model& model);

// Rebuilds the restrained degrees of freedom and the reaction supports from the codes of the first
// and last support ("R" holds the deflection, "I" also the rotation, anything else is free); every
// inner support holds the deflection. Sets structureModel.ReactionSupportCount.
void BuildRestraintTable(Model& model);

// The beam is kinematically stable when at least two degrees of freedom are restrained.
bool HasEnoughRestraints(const AnalysisResults& results);

// True when the node's degree of freedom (1 deflection, 2 rotation) is restrained.
bool IsRestrained(const AnalysisResults& results, int node, int kind);

// Shows the unstable-support warning in the user's language.
void ShowUnstableBeamWarning(const Model& model, MessageBox& messages);

// Apply the code chosen in the start- or end-support list (0 "F", 1 "R", 2 "I"; another index keeps
// the code), rebuild the restraints and warn when the beam has become unstable. Sets
// appState.BeamUnstable and returns true when the beam is stable. The window clears its result
// pictures while BeamUnstable is set and redraws the span sketch afterwards.
bool ApplyStartSupport(Model& model, MessageBox& messages, int16_t listIndex);
bool ApplyEndSupport(Model& model, MessageBox& messages, int16_t listIndex);

} // namespace zarvel
