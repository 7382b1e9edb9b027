// Fixed bounds of the beam model (spans, supports, stations, combinations) and the index checks of
// its 1-based arrays.
#pragma once

#include <array>
#include <cstdint>

namespace zarvel {

// Fixed bounds of the beam model. Arrays keep the engineering subscripts: spans 1..MaxSpans,
// supports 1..MaxSupports, stations 1..MaxStations, combinations 0..MaxCombinations; element 0
// exists (and is stored in the record files) but is not a span, support or station.
inline constexpr int MaxSpans = 5;
inline constexpr int MaxSupports = 6;
inline constexpr int MaxStations = 211;
inline constexpr int MaxCombinations = 50;
inline constexpr int MaxRecentFiles = 4;
inline constexpr int MaxSteelGrades = 31;

template <typename T>
using SpanArray = std::array<T, MaxSpans + 1>;
template <typename T>
using SupportArray = std::array<T, MaxSupports + 1>;
template <typename T>
using StationArray = std::array<T, MaxStations + 1>;
template <typename T>
using CombinationArray = std::array<T, MaxCombinations + 1>;

inline constexpr bool IsSpanIndex(int span) { return span >= 1 && span <= MaxSpans; }
inline constexpr bool IsSupportIndex(int support) { return support >= 1 && support <= MaxSupports; }
inline constexpr bool IsStationIndex(int station) { return station >= 1 && station <= MaxStations; }
inline constexpr bool IsCombinationIndex(int c) { return c >= 0 && c <= MaxCombinations; }

} // namespace zarvel
