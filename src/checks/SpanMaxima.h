// Zeroing of the per-combination check records, and the per-span maxima of bending and shear usage
// over all combinations.
#pragma once

#include "checks/StationLoop.h"
#include "model/CheckResults.h"

#include <cstdint>

namespace zarvel {

// Zeroes every field of the per-combination records (usages, stations, design values,
// resistances and shear-reduction flags) of spans 1..5 and combinations 1..50, so that a record
// that no station fills never shows a value of an earlier check.
void ClearCombinationRecords(CheckResults& results);

// Zeroes the usages per station of spans 1..5, stations 1..211.
void ClearUsagesAlongBeam(CheckResults& results);

// Copies the working record of span and combination into the results.
void StoreSpanMaxima(CheckResults& results, int span, int combination, const SpanCombinationMaxima& maxima);

// For each span 1..spanCount the largest absolute value over columns 1..columnCount and its
// column; the running maximum starts at 0 and a column of equal value replaces it, so ties and an
// all-zero row give the last column.
void FindMaxAbsPerSpan(const SpanCombinationTable<float>& values, int spanCount, int columnCount,
                       SpanArray<float>& maxima, SpanArray<int16_t>& columns);

// The per-span maxima of bending and shear over combinations 1..combinationCount, with the
// stations of the governing combinations.
void FormSpanMaxima(CheckResults& results, int spanCount, int combinationCount);

} // namespace zarvel
