// The station loop of one span and combination: bending with shear interaction and shear with shear
// buckling, and the governing moments and shears it records.
#pragma once

#include "checks/BendingShear.h"
#include "checks/CheckSection.h"
#include "checks/ShearBuckling.h"
#include "model/Limits.h"

#include <cstdint>

namespace zarvel {

// Governing moment of one span and combination: usage, station, |M_Ed|, resistance, and whether
// the resistance was reduced for shear (-1) or not (0).
struct MomentMaximum {
    float Usage = 0.0F;
    float Point = 0.0F;
    float Ed = 0.0F;
    float Rd = 0.0F;
    int16_t ShearReduced = 0;
};

struct ShearMaximum {
    float Usage = 0.0F;
    float Point = 0.0F;
    float Ed = 0.0F;
    float Rd = 0.0F;
};

// The working record of the station loop of one span and combination. Moments keep the last
// station of equal usage, shear the first.
struct SpanCombinationMaxima {
    MomentMaximum All;
    MomentMaximum Negative;  // stations with M < 0 (top flange compressed)
    MomentMaximum Positive;  // stations with M > 0 (bottom flange compressed)
    ShearMaximum Shear;
};

// Values of the last station checked, which the current section shows after a check.
struct StationWorkingValues {
    float SectVEd = 0.0F;        // |V_Ed|, kN
    float SectMvRd = 0.0F;       // bending resistance reduced for shear, kNm
    float SectVRd = 0.0F;        // shear resistance with shear buckling, kN
    float SectShearArea = 0.0F;  // shear area of the last shear-buckling check, mm2
    bool ShearAreaSet = false;   // a station took the shear-buckling path
    bool StationChecked = false; // at least one station was checked
};

// Where the station loop of one span writes.
struct SpanCheckTargets {
    SpanCombinationMaxima& maxima;
    StationArray<float>& usageMomentAlongBeam;
    StationArray<float>& usageShearAlongBeam;
    float& shearResistanceShown;  // V_Rd of the shear maximum, whenever it is replaced
    StationWorkingValues& working;
};

// Checks stations 1..stationCount of one span for one combination: bending with shear interaction
// and shear with shear buckling for the section's family. shear and moment hold the station
// forces (kN, kNm; M < 0 compresses the top flange). The maxima start from zero. Returns false
// when the span cannot be computed (unknown family, a force that is not a number, a resistance
// that is not positive); the targets then hold no usable result.
bool CheckSpanStations(SectionFamily family, const CheckSection& section, const CheckMaterial& material,
                       const WebStiffening& web, const StationArray<float>& shear,
                       const StationArray<float>& moment, int stationCount, const SpanCheckTargets& targets);

} // namespace zarvel
