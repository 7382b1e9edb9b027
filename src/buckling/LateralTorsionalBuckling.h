// Lateral-torsional buckling of one span in one combination, bottom flange then top flange.
#pragma once

#include "buckling/LtbContext.h"
#include "model/BucklingData.h"

namespace zarvel {

// Lateral-torsional buckling of one span in one combination: the bottom flange and then the top
// flange, each by the check that applies (restrained segments, transverse load or end moments),
// unless the flange is never compressed or continuously restrained.
void CheckLateralTorsionalBuckling(int span, int combination, const LtbContext& ctx, BucklingData& data);

// Forgets what the checks kept of the spans' station positions and segment resistances, so that a
// recalculation finds all of it anew and starts from nothing an earlier one left.
void ForgetSpanStationPlans();

} // namespace zarvel
