// Factors of the load groups G, Q1 and Q2 in the current combination (EN 1990 6.10a/6.10b and the
// characteristic combination), and the combining of a solved group's span results and reactions.
#pragma once

#include "model/Model.h"

namespace zarvel {

// Factors with which a solved load group enters the current combination.
struct GroupFactors {
    double serviceability = 0.0; // characteristic combination (deflection)
    double ultimate = 0.0;       // EN 1990 6.10a or 6.10b (shear, moment, reactions)
    bool combineServiceability = true;
};

// The annex factors, or the user's factors under the annex code "Use"; CombinationRule "610a"
// selects the a-factors, any other rule the b-factors.
GroupFactors FactorsOfGroup(const Model& model, LoadGroup group);

// Combines one span of the solved group into the current combination: G replaces the combined
// values at the span's stations, Q1 and Q2 add to them. The combined moment is the negated per-case
// moment (positive hogging).
void CombineSpanResults(Model& model, LoadGroup group, int span);

// Adds the group's factored support reactions to the combination (every group, G included).
void CombineSupportReactions(Model& model, LoadGroup group);

} // namespace zarvel
