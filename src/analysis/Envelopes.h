// Envelopes of deflection, shear, moment and support reactions: running envelopes over the cases
// of pattern loading and direct envelopes of the single total-load combination.
#pragma once

#include "model/Model.h"

namespace zarvel {

// Running envelopes (pattern loading): after every combined group, a value v <= 0 of larger
// magnitude replaces the Min element, a v > 0 larger than Max replaces Max (strict comparisons).
void UpdateSpanEnvelope(Model& model, int span);        // deflection
void UpdateCombinationEnvelope(Model& model, int span); // shear and moment
void UpdateReactionEnvelope(Model& model);              // reaction force and moment

// Direct envelopes (total load, one combination): v goes into Min when v <= 0 (the moment when
// v < 0), otherwise into Max.
void UpdateTotalSpanEnvelope(Model& model, int span);
void UpdateTotalCombinationEnvelope(Model& model, int span);
void UpdateTotalReactionEnvelope(Model& model);

} // namespace zarvel
