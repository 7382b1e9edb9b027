// Lateral-torsional buckling input per span and flange (restraints, k, load level) and the buckling
// results per span, flange, combination and segment.
#pragma once

#include "model/Limits.h"

#include <array>
#include <cstdint>
#include <string>

namespace zarvel {

inline constexpr int MaxLtbRestraints = 6;
inline constexpr int MaxLtbSegments = MaxLtbRestraints + 1;

template <typename T>
using SpanCombinationArray = SpanArray<CombinationArray<T>>;

// One table of per-segment values of one flange: (span 0..5, segment 0..7, combination 0..50).
using SegmentTable = SpanArray<std::array<CombinationArray<float>, MaxLtbSegments + 1>>;

// Colours of the per-span diagram label (0x00BBGGRR).
inline constexpr uint32_t DiagramLabelGreen = 0x00C000;
inline constexpr uint32_t DiagramLabelRed = 0x0000FF;

// What the main window shows under a span about its moment diagram: the diagram code (green)
// or "No"/"Nei" (red) when the diagram is not one of the catalogue shapes.
struct DiagramLabel {
    std::string text;
    uint32_t colour = DiagramLabelGreen;
};

// The segment tables of one flange, written by the restrained-segment check.
struct LtbSegmentTables {
    SegmentTable Usage{};
    SegmentTable Ratio{};        // end-moment ratio psi of the segment
    SegmentTable MomentEd{};     // |M| of the segment, kNm
    SegmentTable MbRd{};         // kNm
    SegmentTable C1{};
    SegmentTable C3{};
    SegmentTable MomentFactor{};
    SegmentTable StartMoment{};  // kNm
    SegmentTable EndMoment{};    // kNm
};

// How far the per-combination results have been written since they were last cleared: spans
// 1..spans, combinations 0..combinations, segments 1..segments. Every check that writes them marks
// it, so that a clear zeroes that much alone, the rest being zero already.
struct LtbWrittenExtent {
    int16_t spans = 0;
    int16_t combinations = 0;
    int16_t segments = 0;
};

// Lateral-torsional buckling input per span and flange, and the buckling results per span,
// flange, combination and segment.
struct BucklingData {
    // ---- Input ----
    bool SkipLateralTorsionalBuckling = false; // the main-window buckling check box is cleared
    bool LtbNotApplicable = false;             // closed sections

    SpanArray<int16_t> TopRestraintCount{};    // equally spaced intermediate restraints, 0..6
    SpanArray<int16_t> BottomRestraintCount{};
    SpanArray<bool> TopContinuouslyRestrained{};
    SpanArray<bool> BottomContinuouslyRestrained{};
    SpanArray<int16_t> TopRestraintPattern{2, 2, 2, 2, 2, 2};    // 1..4 = k 2.0/1.0/0.7/0.5, 5 typed
    SpanArray<int16_t> BottomRestraintPattern{2, 2, 2, 2, 2, 2};
    SpanArray<float> TopBucklingLengthFactor{1, 1, 1, 1, 1, 1};  // k, 0.5..2.0
    SpanArray<float> BottomBucklingLengthFactor{1, 1, 1, 1, 1, 1};
    SpanArray<bool> SpanLtbState{};            // manual C-factor input switched on for the span
    SpanArray<bool> TopCFactorsManual{};
    SpanArray<bool> BottomCFactorsManual{};
    SpanArray<float> TopC1{};
    SpanArray<float> TopC2{};
    SpanArray<float> TopC3{};
    SpanArray<float> BottomC1{};
    SpanArray<float> BottomC2{};
    SpanArray<float> BottomC3{};
    SpanArray<std::string> SpanLtbKind{};      // "cantilever" selects the cantilever classification

    int16_t LtbMomentOption = 0;   // -1: largest |M| for unrestrained flanges; 0: the compressing moment
    int16_t LoadLevel = 1;         // 1 top flange, 2 centre, 3 bottom flange, 4 user distance
    float LoadLevelDistance = 0.0F; // mm; the typed distance for level 4, derived for levels 1..3

    // ---- Working values written by the checks ----
    float LoadLevelZgTop = 0.0F;    // mm, load distance from the shear centre, top flange compressed
    float LoadLevelZgBottom = 0.0F; // mm, bottom flange compressed
    float LoadLevelDistanceShown = 0.0F; // mm, the load distance the main window shows
    SpanArray<bool> TopNeverCompressed{};
    SpanArray<bool> BottomNeverCompressed{};
    SpanArray<bool> TopLtbChecked{};
    SpanArray<bool> BottomLtbChecked{};
    std::string DiagramCode;                 // code of the last classified diagram
    SpanArray<std::string> DiagramInvalid{}; // "True ", "False" or empty
    SpanArray<DiagramLabel> DiagramLabels{}; // the label under each span (element span)

    // ---- Results per (span, combination) ----
    SpanCombinationArray<float> LtbTopC1{};
    SpanCombinationArray<float> LtbTopC2{};
    SpanCombinationArray<float> LtbTopC3{};
    SpanCombinationArray<float> LtbBottomC1{};
    SpanCombinationArray<float> LtbBottomC2{};
    SpanCombinationArray<float> LtbBottomC3{};
    SpanCombinationArray<float> LtbTopSegmentC1{};
    SpanCombinationArray<float> LtbTopSegmentC2{};
    SpanCombinationArray<float> LtbTopSegmentC3{};
    SpanCombinationArray<float> LtbBottomSegmentC1{};
    SpanCombinationArray<float> LtbBottomSegmentC2{};
    SpanCombinationArray<float> LtbBottomSegmentC3{};
    SpanCombinationArray<float> LtbTopUsage{};
    SpanCombinationArray<float> LtbBottomUsage{};
    SpanCombinationArray<float> LtbTopMomentFactor{};
    SpanCombinationArray<float> LtbBottomMomentFactor{};
    SpanCombinationArray<float> LtbTopMomentEd{};     // kNm
    SpanCombinationArray<float> LtbBottomMomentEd{};  // kNm
    SpanCombinationArray<float> LtbTopSegmentStartMoment{};
    SpanCombinationArray<float> LtbTopSegmentEndMoment{};
    SpanCombinationArray<float> LtbBottomSegmentStartMoment{};
    SpanCombinationArray<float> LtbBottomSegmentEndMoment{};
    SpanCombinationArray<float> LtbTopMbRd{};         // kNm
    SpanCombinationArray<float> LtbBottomMbRd{};      // kNm
    SpanCombinationArray<float> LtbTopSegmentNo{};    // governing segment number, held as a real
    SpanCombinationArray<float> LtbBottomSegmentNo{};
    // The flange needed a check that could not be computed (a zero section property or length,
    // no resistance); its usage is then no number to rely on.
    SpanCombinationArray<bool> LtbTopNotComputable{};
    SpanCombinationArray<bool> LtbBottomNotComputable{};

    LtbSegmentTables TopSegments{};
    LtbSegmentTables BottomSegments{};
    LtbWrittenExtent LtbWritten{};
};

} // namespace zarvel
