// The packed load lines of the groups G, Q1 and Q2 as read from the load windows, with the per-span
// results of the reading and the concentrated-load positions.
#pragma once

#include "model/Limits.h"

#include <array>
#include <cstdint>

namespace zarvel {

inline constexpr int MaxUniformLoads = 5;
inline constexpr int MaxTrapezoidLoads = 10;
inline constexpr int MaxPointLoads = 10;
inline constexpr int MaxMomentLoads = 6;
inline constexpr int MaxPointPositionsPerSpan = 20;  // two stations per point load
inline constexpr int MaxMomentPositionsPerSpan = 12; // two stations per moment load

// The packed load lines of one load group (G, Q1 or Q2). Lists are numbered from 1; only entries
// 1..count are meaningful. Member names follow the group naming without the group prefix:
// loadTables.G.PointLoad is G's point-load list, loadTables.Q1.TrapezoidLoadStart Q1's q1 list.
struct LoadGroupTable {
    std::array<int16_t, MaxUniformLoads + 1> UniformSpan{};
    std::array<float, MaxUniformLoads + 1> UniformLoad{};      // kN/m
    int16_t UniformCount = 0;

    std::array<int16_t, MaxTrapezoidLoads + 1> TrapezoidSpan{};
    std::array<float, MaxTrapezoidLoads + 1> TrapezoidLoadStart{}; // kN/m, q1 at a
    std::array<float, MaxTrapezoidLoads + 1> TrapezoidLoadEnd{};   // kN/m, q2 at b
    std::array<float, MaxTrapezoidLoads + 1> TrapezoidStart{};     // m, a
    std::array<float, MaxTrapezoidLoads + 1> TrapezoidEnd{};       // m, b
    int16_t TrapezoidCount = 0;

    std::array<int16_t, MaxPointLoads + 1> PointSpan{};
    std::array<float, MaxPointLoads + 1> PointLoad{};           // kN
    std::array<float, MaxPointLoads + 1> PointPos{};            // m, c
    int16_t PointCount = 0;

    std::array<int16_t, MaxMomentLoads + 1> MomentSpan{};
    std::array<float, MaxMomentLoads + 1> MomentLoad{};         // kNm
    std::array<float, MaxMomentLoads + 1> MomentPos{};          // m, d
    int16_t MomentCount = 0;

    bool IsEmpty() const
    {
        return UniformCount == 0 && TrapezoidCount == 0 && PointCount == 0 && MomentCount == 0;
    }
};

template <int Entries>
using PerSpanPositions = SpanArray<std::array<float, Entries + 1>>;

// The loads on the beam as read from the load-input texts, with the per-span results of the
// reading and the positions of concentrated loads that the station sets need.
struct LoadTables {
    LoadGroupTable G;   // permanent load
    LoadGroupTable Q1;  // leading imposed load
    LoadGroupTable Q2;  // accompanying imposed load

    SpanArray<bool> SpanLoaded{};
    SpanArray<float> SpanUniformSum{};  // kN/m, uniform loads times their group factors

    bool NoPermanentLoads = false;
    bool NoVariableLoads1 = false;
    bool NoVariableLoads2 = false;
    bool NoLoadsAtAll = false;
    bool LoadInputError = false;
    bool RepeatedSpanFound = false;
    bool TrapezoidOverlapFound = false;
    bool CoincidentLoadsFound = false;
    bool MomentOnSharedSupportFound = false;

    // Enabled states of the main window's load-combination choices as the reading leaves them:
    // Opt_loadcomb1 (G with the total imposed load), Opt_loadcomb2 (pattern loading of Q1) and the
    // explanation button Cmd_loadcomb2. The choice itself is StructureModel::LoadCombinationMode.
    bool Opt_loadcomb1Enabled = true;
    bool Opt_loadcomb2Enabled = true;
    bool Cmd_loadcomb2Enabled = true;

    // Positions of concentrated loads per span (x - 0.001 m and x for each load), one list per group
    // and kind; each reader empties its own list before filling it.
    SpanArray<int16_t> GPointCountPerSpan{};
    PerSpanPositions<MaxPointPositionsPerSpan> GPointPosPerSpan{};
    SpanArray<int16_t> Q1PointCountPerSpan{};
    PerSpanPositions<MaxPointPositionsPerSpan> Q1PointPosPerSpan{};
    SpanArray<int16_t> Q2PointCountPerSpan{};
    PerSpanPositions<MaxPointPositionsPerSpan> Q2PointPosPerSpan{};
    SpanArray<int16_t> GMomentCountPerSpan{};
    PerSpanPositions<MaxMomentPositionsPerSpan> GMomentPosPerSpan{};
    SpanArray<int16_t> Q1MomentCountPerSpan{};
    PerSpanPositions<MaxMomentPositionsPerSpan> Q1MomentPosPerSpan{};
    SpanArray<int16_t> Q2MomentCountPerSpan{};
    PerSpanPositions<MaxMomentPositionsPerSpan> Q2MomentPosPerSpan{};
};

} // namespace zarvel
