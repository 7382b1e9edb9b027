// Searches over the packed load lists of one group: repeated spans, overlapping trapezoidal loads,
// coincident loads and moments on both sides of an inner support.
#pragma once

#include "model/Limits.h"

#include <cstdint>
#include <span>

namespace zarvel {

// Searches over the packed load lists of one group (entries numbered from 1). Each looks at
// entries 1..count, limited to the entries the lists hold.

// Two uniform lines on one span.
bool FindRepeatedSpans(int16_t count, std::span<const int16_t> spans);

// Two trapezoidal loads on one span whose intervals overlap: each starts before the other ends
// (loads that only touch do not overlap); also two loads with the same start. On a find, `found`
// is the entry of the later load of the pair; otherwise it is left as it was.
bool FindOverlappingLoads(int16_t count, std::span<const int16_t> spans, std::span<const float> starts,
                          std::span<const float> ends, int16_t& found);

// Two loads of one list on the same span at exactly the same position; `first` < `second` are
// the entries of the first such pair.
bool FindCoincidentLoads(int16_t count, std::span<const int16_t> spans, std::span<const float> positions,
                         int16_t& first, int16_t& second);

// Two moments on the two sides of one inner support: one within 1 mm of the end of a span, the
// other within 1 mm of the start of the next span, in either order of the list. The node takes
// one concentrated moment, so the second would replace the first in the analysis.
bool FindMomentOnSharedSupport(int16_t count, std::span<const int16_t> spans, std::span<const float> positions,
                               const SpanArray<float>& spanLength, int16_t& first, int16_t& second);

// L - 0.001 m, taken in double precision and rounded to a 32-bit real: the start of the last
// millimetre of a span, where a concentrated load counts as standing on the right support.
float SpanEndLimit(float spanLength);

} // namespace zarvel
