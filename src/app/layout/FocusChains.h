// The Enter and Tab chain through the main window's span-length boxes.
#pragma once

#include <string>

namespace zarvel {

// Enter or Tab in span box `index` (0..4): the next visible span box, after the last visible one
// the span picture "Picfelt". Empty for a box beyond the span count.
std::string NextAfterSpanField(int index, int spanCount);

} // namespace zarvel
