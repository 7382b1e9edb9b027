// The largest absolute value of a list of values and of a span-by-station result array.
#pragma once

#include "model/Limits.h"

#include <cstdint>
#include <span>

namespace zarvel {

// Room for the values of five spans of 211 stations.
inline constexpr int MaxExtremeValues = MaxSpans * MaxStations;

// The largest absolute value of values[1..n]. Fewer than two values give 0: callers with a single
// value take its magnitude themselves. n is limited to the entries the list holds and to
// MaxExtremeValues.
float FindMaxAbsValue(std::span<const float> values, int16_t n);

// The largest absolute value of a (span, station) result array over the stations 1..counts[span]
// of spans 1..spanCount; 0 when fewer than two values are looked at.
float FindMaxAbsOverSpans(const SpanArray<StationArray<float>>& values, const SpanArray<int16_t>& counts,
                          int16_t spanCount);

} // namespace zarvel
