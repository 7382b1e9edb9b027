// The analysis stations of every span: equal divisions, pairs of stations at concentrated loads,
// and the merging and sorting of the station lists.
#pragma once

#include "analysis/Float32.h"
#include "model/AnalysisResults.h"
#include "model/LoadTables.h"
#include "model/StructureModel.h"

#include <cstddef>
#include <cstdint>

namespace zarvel {

// Offset of the station just left of a concentrated load, so that the jump of the shear (or of the
// moment) at the load falls between two stations 1 mm apart.
inline constexpr double ConcentratedLoadLeadOffset = 0.001;
// Two stations closer than this (m) are one station.
inline constexpr double StationMergeTolerance = 0.0001;

// Rebuilds a station set: every span 1..SpanCount divided into n equal parts (n + 1 stations:
// x = 0, x = L, then L/n, 2L/n, ... as running 32-bit sums of the step). Counts of the other spans
// become 0. n outside 1..MaxStations - 1 leaves every count at 0.
void DivideSpans(const StructureModel& structure, StationCountList& counts, int n, StationTable& positions);

// Appends the two stations x - 0.001 and x of load `line` of a load list (span numbers and
// positions, numbered from 1) to the per-span position list of the load's span. Returns false and
// adds nothing when the line, its span or the list's capacity is out of bounds.
template <std::size_t EntryBound, std::size_t LineBound>
bool AddLoadPositionToSpan(SpanArray<std::array<float, EntryBound>>& positions, SpanArray<int16_t>& counts,
                           const std::array<int16_t, LineBound>& spans,
                           const std::array<float, LineBound>& loadPositions, int line)
{
    if (line < 1 || static_cast<std::size_t>(line) >= LineBound) {
        return false;
    }
    const int span = spans[static_cast<std::size_t>(line)];
    if (!IsSpanIndex(span)) {
        return false;
    }
    int16_t& count = counts[static_cast<std::size_t>(span)];
    if (count < 0 || static_cast<std::size_t>(count) + 2 >= EntryBound) {
        return false;
    }
    const float x = loadPositions[static_cast<std::size_t>(line)];
    auto& list = positions[static_cast<std::size_t>(span)];
    list[static_cast<std::size_t>(++count)] = ToFloat32(static_cast<double>(x) - ConcentratedLoadLeadOffset);
    list[static_cast<std::size_t>(++count)] = x;
    return true;
}

// Appends the recorded concentrated-load positions of every span to a station set, in the order
// G points, Q1 points, Q2 points, G moments, Q1 moments, Q2 moments (of two near-equal positions
// the earlier one survives the merge).
void AddConcentratedLoadStations(const StructureModel& structure, const LoadTables& loads,
                                 StationCountList& counts, StationTable& positions);

// Removes near-duplicate and non-positive interior stations of every span that has more than
// n + 1 stations, then sorts the interior stations of every span. Stations 1 and 2 stay.
void MergeStations(const StructureModel& structure, StationCountList& counts, int n, StationTable& positions);

// Compacts list(1..count): of two entries closer than 0.0001 m the later one is cleared (compared
// with the current values, so a cleared entry also clears later ones near 0), then the positive
// entries are kept in order. newCount receives their number.
void RemoveDuplicateStations(StationArray<float>& list, int16_t count, int16_t& newCount);

// Sorts list(1..count) ascending in place (exchange sort; equal values are never swapped).
void SortStations(StationArray<float>& list, int16_t count);

} // namespace zarvel
