// The analysis state of the model: station sets, band stiffness, load vectors, per-case, combined
// and envelope results of shear, moment, deflection and reactions, and the read-back records.
#pragma once

#include "model/Limits.h"

#include <array>
#include <cstdint>
#include <string>

namespace zarvel {

// Columns of the per-load-case force tables: shear of station j in column 2j - 1, moment in 2j.
inline constexpr int MaxForceColumns = 2 * MaxStations;
// Bound of the geometry read-back station arrays (only 1..MaxStations are ever used).
inline constexpr int MaxGeometryStations = 1055;
// Unknowns of the continuous beam: two per node, at most six nodes.
inline constexpr int MaxEquations = 2 * MaxSupports;
inline constexpr int BandStorageSize = 100;

// One station set: per span a count and the positions in m from the span's left support.
// Station 1 is x = 0, station 2 is x = span length, stations 3.. are interior points ascending.
using StationCountList = SpanArray<int16_t>;
using StationTable = SpanArray<StationArray<float>>;

using StationValueTable = SpanArray<StationArray<float>>;                  // (span, station)
using ForceTable = SpanArray<std::array<float, MaxForceColumns + 1>>;      // (span, column)
using DeflectionTable = SpanArray<std::array<double, MaxForceColumns + 1>>; // (span, column)

// Clamped-span effects of one load group on one span, kept for the whole recalculation so that the
// pattern cases reuse them instead of re-evaluating every load at every station.
struct SpanLoadEffects {
    std::array<float, MaxForceColumns + 1> Forces{};        // as a row of FixedEndStationForces
    std::array<double, MaxForceColumns + 1> DeflectionEI{}; // as a row of FixedEndDeflectionEI
    double StartNodeMoment = 0.0; // added to the rotation equation of the span's left node
    double EndNodeMoment = 0.0;   // added to the rotation equation of the span's right node
    bool Loaded = false;          // any load line (or self weight) of the group acts on the span
};

// Index of a load group in per-group tables.
enum class LoadGroup : int { G = 0, Q1 = 1, Q2 = 2 };
inline constexpr int LoadGroupCount = 3;

// Everything the beam analysis computes, plus the analysis inputs derived by the recalculation.
// All arrays keep the engineering subscripts (spans 1..5, stations 1..211, supports 1..6,
// equations 1..12); element 0 is never used by the analysis.
//
// The number of reaction supports lives in StructureModel::ReactionSupportCount (one value shared
// with the main window), the unstable-beam flag in AppState::BeamUnstable.
struct AnalysisResults {
    // ---- Inputs set by the recalculation before the stiffness is built ----
    double AnalysisEModulus = 0.0;     // kN/m2 = typed E (N/mm2) x 1000
    SpanArray<double> SpanInertia{};   // m4 = section Iy (mm4) / 1000^4, the same for every span
    SpanArray<float> SpanSelfWeight{}; // kN/m, section mass per metre / 100, set by the section calculation

    // ---- Static system ----
    SpanArray<int16_t> ElementStartNode{};
    SpanArray<int16_t> ElementEndNode{};
    // Restrained degree of freedom k: RestraintTable[1][k] its node, RestraintTable[2][k] its kind
    // (1 deflection, 2 rotation); entries 1..RestrainedDofCount are valid, the rest 0.
    std::array<std::array<int16_t, MaxEquations + 1>, 3> RestraintTable{};
    int16_t RestrainedDofCount = 0;
    SupportArray<int16_t> RestrainedNode{}; // node of reaction support r, ascending

    // ---- Stiffness system ----
    int16_t EquationCount = 0;
    int16_t HalfBandwidth = 0;
    std::array<double, BandStorageSize + 1> BandMatrix{};
    std::array<double, BandStorageSize + 1> LoadVector{};
    std::array<double, BandStorageSize + 1> NodeDisplacement{};

    // ---- Per-load-case working arrays (the group solved last) ----
    ForceTable FixedEndStationForces{}; // kN, kNm with both span ends clamped
    ForceTable CaseStationForces{};     // kN, kNm; moment positive sagging
    ForceTable NodalStationForces{};    // part caused by the end displacements
    DeflectionTable CaseDeflection{};   // mm, upward positive, column j = station j
    DeflectionTable FixedEndDeflectionEI{}; // kN m3, E I x clamped deflection, downward positive
    DeflectionTable NodalDeflection{};  // m, part caused by the end displacements
    SupportArray<float> CaseSupportForce{};  // kN, upward positive, per reaction support
    SupportArray<float> CaseSupportMoment{}; // kNm, anticlockwise positive, per reaction support

    // Clamped-span effects per group and span, prepared once per recalculation.
    std::array<SpanArray<SpanLoadEffects>, LoadGroupCount> GroupLoadEffects{};

    // ---- Combined values of the current combination ----
    StationValueTable CombinedShear{};      // kN
    StationValueTable CombinedMoment{};     // kNm, positive hogging, negative sagging
    StationValueTable CombinedDeflection{}; // mm, characteristic, upward positive
    SupportArray<float> CombinedSupportForce{};
    SupportArray<float> CombinedSupportMoment{};

    // ---- Envelopes over the combinations of one recalculation ----
    StationValueTable ShearMax{};
    StationValueTable ShearMin{};
    StationValueTable MomentMax{}; // largest hogging
    StationValueTable MomentMin{}; // largest sagging
    StationValueTable DeflectionMax{};
    StationValueTable DeflectionMin{};
    SupportArray<float> SupportForceMax{};
    SupportArray<float> SupportForceMin{};
    SupportArray<float> SupportMomentMax{};
    SupportArray<float> SupportMomentMin{};

    int16_t LoadCaseCount = 0; // combinations (records) of the last analysis, 1..17

    // ---- Station sets ----
    StationCountList StationCount{};        // analysis set: 50 divisions plus concentrated loads
    StationTable StationX{};
    StationCountList RegularStationCount{}; // 50 divisions
    StationTable RegularStationX{};
    StationCountList TableStationCount{};   // 10 divisions: result grid, sketches, diagrams
    StationTable TableStationX{};
    StationCountList PrintStationCount{};   // 10 divisions plus concentrated loads: printed tables
    StationTable PrintStationX{};

    // ---- Read-back copies of the scratch records (filled by ReadResultRecord/ReadGeometryRecord) ----
    StationValueTable ResultShear{};
    StationValueTable ResultMoment{};
    StationValueTable ResultDeflection{};
    SupportArray<float> ResultSupportForce{};
    SupportArray<float> ResultSupportMoment{};
    int16_t GeometrySpanCount = 0;
    int16_t GeometryLoadCaseCount = 0;
    SpanArray<float> GeometrySpanLength{};
    std::array<int16_t, MaxGeometryStations + 1> GeometryStationCount{}; // spans 1..5 used
    SpanArray<std::array<float, MaxGeometryStations + 1>> GeometryStationX{}; // stations 1..211 used

    // Folder of the scratch records "Resultater" and "Geometri". Empty until the first write, which
    // fills it with the private temporary folder of this process.
    std::string ScratchFolder;
};

} // namespace zarvel
