// Results of the cross-section code check per span, combination and station, and the end-post and
// web-stiffener settings the shear-buckling check reads.
#pragma once

#include "model/Limits.h"

#include <cstdint>

namespace zarvel {

template <typename T>
using SpanCombinationTable = SpanArray<CombinationArray<T>>;  // [span 0..5][combination 0..50]
template <typename T>
using SpanStationTable = SpanArray<StationArray<T>>;          // [span 0..5][station 0..211]

// Results of the cross-section code check (bending with shear interaction, shear with shear
// buckling), refilled on every recalculation, and the end-post and web-stiffener settings per
// span that the shear-buckling check reads. Moments in kNm, shear forces in kN, usages
// dimensionless; station numbers are held as reals with whole values. Element 0 is never written.
struct CheckResults {
    // Governing values per span and ultimate combination. The design values are absolute.
    SpanCombinationTable<float> PosMomentUsage{};   // largest |M_Ed| / M_Rd among stations with M > 0
    SpanCombinationTable<float> PosMomentPoint{};   // its station
    SpanCombinationTable<float> PosMomentEd{};      // |M_Ed| there
    SpanCombinationTable<float> PosMomentRd{};      // M_V,Rd or M_c,Rd used there
    SpanCombinationTable<int16_t> PosMomentShearReduced{};  // -1: resistance reduced for shear (EN 1993-1-1 6.2.8)
    SpanCombinationTable<float> NegMomentUsage{};   // the same among stations with M < 0
    SpanCombinationTable<float> NegMomentPoint{};
    SpanCombinationTable<float> NegMomentEd{};
    SpanCombinationTable<float> NegMomentRd{};
    SpanCombinationTable<int16_t> NegMomentShearReduced{};
    SpanCombinationTable<float> MaxMomentUsage{};   // the same over all stations
    SpanCombinationTable<float> MaxMomentPoint{};
    SpanCombinationTable<float> ShearUsage{};       // largest |V_Ed| / V_Rd over all stations
    SpanCombinationTable<float> ShearPoint{};
    SpanCombinationTable<float> ShearEd{};          // |V_Ed| there
    SpanCombinationTable<float> ShearRd{};          // V_Rd there

    // Largest usage at each station over all combinations.
    SpanStationTable<float> UsageMomentAlongBeam{};
    SpanStationTable<float> UsageShearAlongBeam{};

    // Per span: the largest usage over the combinations and the combination where it occurs.
    SpanArray<float> SpanMaxPosMomentUsage{};
    SpanArray<int16_t> SpanMaxPosMomentComb{};
    SpanArray<float> SpanMaxNegMomentUsage{};
    SpanArray<int16_t> SpanMaxNegMomentComb{};
    SpanArray<float> SpanMaxMomentUsage{};
    SpanArray<int16_t> SpanMaxMomentComb{};
    SpanArray<float> SpanMaxMomentPoint{};          // MaxMomentPoint of the governing combination
    SpanArray<float> SpanMaxShearUsage{};
    SpanArray<int16_t> SpanMaxShearComb{};
    SpanArray<float> SpanMaxShearPoint{};           // ShearPoint of the governing combination
    SpanArray<float> SpanMaxLtbTopUsage{};          // lateral-torsional buckling, top flange compressed
    SpanArray<int16_t> SpanMaxLtbTopComb{};
    SpanArray<float> SpanMaxLtbBottomUsage{};       // bottom flange compressed
    SpanArray<int16_t> SpanMaxLtbBottomComb{};
    SpanArray<float> SpanMaxLtbTopSegment{};        // governing restrained segment (spans with restraints)
    SpanArray<float> SpanMaxLtbBottomSegment{};
    SpanArray<float> ShearResistanceShown{};        // V_Rd at the governing shear station of the last combination checked

    // False for a span whose check could not be computed (unknown section family, missing or
    // non-positive section values, a resistance that comes out as zero): its usages are not shown.
    SpanArray<bool> SpanCheckComputable{};
    // The same for the lateral-torsional buckling usages of each flange (when buckling ran).
    SpanArray<bool> SpanLtbTopComputable{};
    SpanArray<bool> SpanLtbBottomComputable{};
    // True only after a complete check; a failed read of the analysis records leaves it false.
    bool CodeCheckValid = false;

    // End-post and web-stiffener settings per span (the stiffener window writes them).
    SpanArray<int16_t> EndStiffenerType{};          // 0 non-rigid end post, otherwise rigid
    SpanArray<int16_t> HasWebStiffeners{};          // 0 none, 1 vertical web stiffeners at spacing a
    SpanArray<float> WebStiffenerSpacing{};         // a, mm; by default the span length in mm
};

} // namespace zarvel
