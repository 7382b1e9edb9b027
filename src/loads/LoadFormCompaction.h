// Closing the gaps between the filled lines of a load window.
#pragma once

#include "model/LoadFormTexts.h"

namespace zarvel {

// Closes the gaps between the filled lines of a load window: in every load kind the lines whose
// span box holds any text move up, in their order, with all their boxes; the lines below them
// are emptied. The span boxes of the point and moment lines turn white. A gap above a filled
// uniform line would otherwise be refused when the loads are read.
void CompactLoadForm(LoadGroupTexts& group);

} // namespace zarvel
