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

// What the stations of a span share over every combination: the shear resistance prepared for the
// span (a stocky web, the hollow, tube and general sections and a web without flange contribution
// have one V_Rd at every station), the shear the interaction refers to, the moment resistances
// without shear reduction, and the last reduced moment resistance with its key. Every value is a
// pure function of the section, the material, the web and the station's key, so a value taken
// from here is the value the station would compute alone. Section and material must outlive it.
class SpanResistances {
public:
    SpanResistances(SectionFamily family, const CheckSection& section, const CheckMaterial& material,
                    const WebStiffening& web);

    SectionFamily Family() const { return family_; }
    bool EveryStationBends() const { return everyStationBends_; }
    const WebShearResistance& Web() const { return web_; }
    // The shear resistance where it does not depend on the moment; at M = 0 otherwise. Whether the
    // web buckles, its shear area and web contribution hold at every station.
    const ShearResistance& ShearWithoutMoment() const { return shearAtZero_; }
    // V_Ed above it reduces the moment resistance.
    float ReductionThreshold() const { return reductionThreshold_; }
    float UnreducedMvRd(bool negativeMoment) const { return negativeMoment ? unreducedNegative_ : unreducedPositive_; }
    // M_V,Rd at a station whose shear is above the threshold.
    float ReducedMvRd(float vEd, float mSigned);

private:
    BendingResistance Bending(ShearReduction key, float mSigned) const;

    SectionFamily family_;
    const CheckSection& s_;
    const CheckMaterial& m_;
    WebShearResistance web_;
    ShearResistance shearAtZero_;
    bool everyStationBends_ = true;  // the unequal-flange families give no bending resistance for M = 0
    float reductionReference_ = 0.0F;
    float reductionThreshold_ = 0.0F;
    float unreducedNegative_ = 0.0F;
    float unreducedPositive_ = 0.0F;
    bool kept_ = false;
    ShearReduction keptKey_;
    bool keptNegative_ = false;
    float keptMvRd_ = 0.0F;
};

// Checks stations 1..stationCount of one span for one combination: bending with shear interaction
// and shear with shear buckling for the section's family. shear and moment hold the station
// forces (kN, kNm; M < 0 compresses the top flange). The maxima start from zero. Returns false
// when the span cannot be computed (unknown family, a force that is not a number, a resistance
// that is not positive); the targets then hold no usable result.
bool CheckSpanStations(SectionFamily family, const CheckSection& section, const CheckMaterial& material,
                       const WebStiffening& web, const StationArray<float>& shear,
                       const StationArray<float>& moment, int stationCount, const SpanCheckTargets& targets);

// The same with the resistances of the span built once for all its combinations.
bool CheckSpanStations(SpanResistances& resistances, const StationArray<float>& shear,
                       const StationArray<float>& moment, int stationCount, const SpanCheckTargets& targets);

} // namespace zarvel
