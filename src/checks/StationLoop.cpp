// Checks every station of a span for one combination and keeps the governing negative and positive
// moment and the governing shear.
#include "checks/StationLoop.h"

#include "analysis/SimdClones.h"
#include "checks/FloatValue.h"
#include "checks/StationLanes.h"

#include <bit>
#include <cmath>
#include <cstring>

// The lanes of doubles are 32 bytes wide and never cross a library boundary (see StationLanes.h).
#pragma GCC diagnostic ignored "-Wpsabi"

namespace zarvel {

namespace {

// The stations of a span padded to whole groups of four side-by-side lanes.
constexpr int PaddedStations = (MaxStations + LaneCount - 1) / LaneCount * LaneCount;
constexpr int StationGroups = PaddedStations / LaneCount;
static_assert(StationGroups <= 64, "one bit per group of stations");

// What the stations of one span and combination share: the shear resistance prepared for the span
// (a stocky web, the hollow, tube and general sections, and a web without flange contribution have
// one V_Rd for every station), the shear the interaction refers to, and the moment resistance
// without shear reduction. Every value is a pure function of the section, the material and the
// station's key, so a value taken from here is the value the station would have computed alone.
class SpanResistances {
public:
    SpanResistances(SectionFamily family, const CheckSection& s, const CheckMaterial& m, const WebStiffening& web)
        : family_(family), s_(s), m_(m)
    {
        switch (family) {
        case SectionFamily::IShape:
            web_ = PrepareShearResistanceI(s, m, web);
            break;
        case SectionFamily::Hollow:
            web_ = PrepareShearResistanceRhs(s, m, web);
            break;
        case SectionFamily::MonoI:
            web_ = PrepareShearResistanceMonoI(s, m, web);
            break;
        case SectionFamily::Hsq:
            web_ = PrepareShearResistanceHsq(s, m, web);
            break;
        case SectionFamily::Tube:
            web_.vplRd = s.SectVplRd;
            break;
        case SectionFamily::General:
            web_.vplRd = s.SectVRd;
            break;
        case SectionFamily::None:
            break;
        }
        shearAtZero_ = web_.At(0.0F);
        everyStationBends = family != SectionFamily::MonoI && family != SectionFamily::Hsq;
        // Shear first: a web that buckles in shear also lowers the reference of the interaction.
        // General profiles refer to their own V_Rd.
        reductionReference_ = family == SectionFamily::General ? s.SectVRd
                                                               : InteractionShearResistance(shearAtZero_, s.SectVplRd);
        reductionThreshold = ShearReductionThreshold(reductionReference_);
        unreducedNegative = Bending({0.0F, false}, -1.0F).MvRd;
        unreducedPositive = Bending({0.0F, false}, 1.0F).MvRd;
    }

    bool ShearDependsOnMoment() const { return web_.DependsOnMoment(); }
    const WebShearResistance& Web() const { return web_; }
    const ShearResistance& ShearWithoutMoment() const { return shearAtZero_; }

    // M_V,Rd at a station whose shear is above the threshold.
    float ReducedMvRd(float vEd, float mSigned)
    {
        const ShearReduction key = ShearReductionFactor(vEd, reductionReference_);
        const bool negative = !everyStationBends && mSigned < 0.0F;
        if (!kept_ || key.reduced != keptKey_.reduced || key.rho != keptKey_.rho || negative != keptNegative_) {
            keptMvRd_ = Bending(key, mSigned).MvRd;
            keptKey_ = key;
            keptNegative_ = negative;
            kept_ = true;
        }
        return keptMvRd_;
    }

    bool everyStationBends = true;  // the unequal-flange families give no bending resistance for M = 0
    float reductionThreshold = 0.0F;
    float unreducedNegative = 0.0F;  // M_V,Rd without shear reduction, M < 0
    float unreducedPositive = 0.0F;  // M > 0, and M < 0 too for the doubly symmetric families

private:
    BendingResistance Bending(ShearReduction key, float mSigned) const
    {
        const CheckSection& s = s_;
        const CheckMaterial& m = m_;
        switch (family_) {
        case SectionFamily::IShape:
            return CalcMomentShearInteractionI(s, m, key);
        case SectionFamily::Hollow:
            return CalcMomentShearInteractionRhs(s, m, key);
        case SectionFamily::MonoI:
        case SectionFamily::Hsq: {
            const int16_t cls = mSigned < 0.0F ? s.SectClassTopCompressed : s.SectClassBottomCompressed;
            return family_ == SectionFamily::MonoI ? CalcMomentShearInteractionMonoI(s, m, cls, mSigned, key)
                                                   : CalcMomentShearInteractionHsq(s, m, cls, mSigned, key);
        }
        case SectionFamily::Tube:
            return CalcMomentShearInteractionTube(s, key);
        case SectionFamily::General:
            // EN 1993-1-1 6.2.8(3): above half the plastic shear resistance the shear area carries
            // only (1 - rho) fy. The typed profile gives no web geometry, so the reduced strength is
            // applied to the whole section, a safe bound (as for the tube).
            return {ToCheckFloat((1.0 - key.rho) * static_cast<double>(s.SectMvRd)), key.reduced};
        case SectionFamily::None:
            break;
        }
        return {};
    }

    SectionFamily family_;
    const CheckSection& s_;
    const CheckMaterial& m_;
    WebShearResistance web_;
    ShearResistance shearAtZero_;
    float reductionReference_ = 0.0F;
    bool kept_ = false;
    ShearReduction keptKey_;
    bool keptNegative_ = false;
    float keptMvRd_ = 0.0F;
};

// The stations of one span side by side (index 0 is station 1), padded with zero forces.
struct StationScratch {
    alignas(32) float vEd[PaddedStations];      // |V_Ed|, kN
    alignas(32) float mEd[PaddedStations];      // signed M_Ed, kNm
    alignas(32) float mvRd[PaddedStations];     // M_V,Rd, kNm
    alignas(32) float vRd[PaddedStations];      // V_Rd, kN
    alignas(32) float usage[PaddedStations];    // |M_Ed| / M_V,Rd, 0 where M_Ed = 0
    alignas(32) float shearUsage[PaddedStations];
};

int Groups(int stations) { return (stations + LaneCount - 1) / LaneCount; }

// Copies the forces of stations 1..count and returns how many lead before the first one that is
// not a number; the rest of the last group is zero.
int LoadForces(const StationArray<float>& shear, const StationArray<float>& moment, int count, StationScratch& w)
{
    int finite = 0;
    for (; finite + LaneCount <= count; finite += LaneCount) {
        const FloatLanes v = Abs(LoadLanes(&shear[finite + 1]));
        const FloatLanes m = LoadLanes(&moment[finite + 1]);
        if (Any(~(IsFinite(v) & IsFinite(m)))) {
            break;
        }
        StoreLanes(&w.vEd[finite], v);
        StoreLanes(&w.mEd[finite], m);
    }
    for (; finite < count; ++finite) {
        const float v = std::abs(shear[finite + 1]);
        const float m = moment[finite + 1];
        if (!std::isfinite(v) || !std::isfinite(m)) {
            break;
        }
        w.vEd[finite] = v;
        w.mEd[finite] = m;
    }
    for (int i = finite; i < Groups(finite) * LaneCount; ++i) {
        w.vEd[i] = 0.0F;
        w.mEd[i] = 0.0F;
    }
    return finite;
}

// V_Rd and M_V,Rd of every station, four at a time; the few stations above the shear threshold
// are then given their reduced moment resistance one by one.
ZARVEL_STATION_LOOP void StationResistances(SpanResistances& r, int stations, StationScratch& w)
{
    const int groups = Groups(stations);
    const bool varies = r.ShearDependsOnMoment();
    const WebShearResistance& web = r.Web();
    const FloatLanes fixedVRd = Broadcast(r.ShearWithoutMoment().VRd);
    const FloatLanes threshold = Broadcast(r.reductionThreshold);
    const FloatLanes negative = Broadcast(r.unreducedNegative);
    const FloatLanes positive = Broadcast(r.unreducedPositive);
    uint64_t reducedGroups = 0;
    for (int g = 0; g < groups; ++g) {
        const int i = g * LaneCount;
        const FloatLanes m = LoadLanes(&w.mEd[i]);
        const FloatLanes v = LoadLanes(&w.vEd[i]);
        StoreLanes(&w.vRd[i], varies ? web.VRdAt(Widen(Abs(m))) : fixedVRd);
        StoreLanes(&w.mvRd[i], m < Broadcast(0.0F) ? negative : positive);
        if (Any(threshold < v)) {
            reducedGroups |= uint64_t{1} << g;
        }
    }
    while (reducedGroups != 0) {
        const int g = std::countr_zero(reducedGroups);
        reducedGroups &= reducedGroups - 1;
        for (int i = g * LaneCount; i < (g + 1) * LaneCount && i < stations; ++i) {
            if (r.reductionThreshold < w.vEd[i] && (r.everyStationBends || w.mEd[i] != 0.0F)) {
                w.mvRd[i] = r.ReducedMvRd(w.vEd[i], w.mEd[i]);
            }
        }
    }
}

// The usages of every station, four at a time; returns false when a station has no usable
// resistance (a moment without bending resistance, or no shear resistance).
ZARVEL_STATION_LOOP bool StationUsages(int stations, StationScratch& w)
{
    MaskLanes unusable{};
    const FloatLanes zero = Broadcast(0.0F);
    for (int g = 0; g < Groups(stations); ++g) {
        const int i = g * LaneCount;
        const FloatLanes mAbs = Abs(LoadLanes(&w.mEd[i]));
        const FloatLanes mvRd = LoadLanes(&w.mvRd[i]);
        const FloatLanes vRd = LoadLanes(&w.vRd[i]);
        const FloatLanes usage = ToCheckFloat(Widen(mAbs) / Widen(mvRd));
        StoreLanes(&w.usage[i], mAbs > zero ? usage : zero);
        StoreLanes(&w.shearUsage[i], ToCheckFloat(Widen(LoadLanes(&w.vEd[i])) / Widen(vRd)));
        unusable |= ((mAbs > zero) & ~IsPositive(mvRd)) | ~IsPositive(vRd);
    }
    return !Any(unusable);
}

// Usages along the beam keep the largest over the combinations (moment: the later of equal ones).
ZARVEL_STATION_LOOP void KeepUsagesAlongBeam(int stations, const StationScratch& w, const SpanCheckTargets& t)
{
    int i = 0;
    for (; i + LaneCount <= stations; i += LaneCount) {
        const FloatLanes usage = LoadLanes(&w.usage[i]);
        const FloatLanes momentAlong = LoadLanes(&t.usageMomentAlongBeam[i + 1]);
        StoreLanes(&t.usageMomentAlongBeam[i + 1], momentAlong <= usage ? usage : momentAlong);
        const FloatLanes shearUsage = LoadLanes(&w.shearUsage[i]);
        const FloatLanes shearAlong = LoadLanes(&t.usageShearAlongBeam[i + 1]);
        StoreLanes(&t.usageShearAlongBeam[i + 1], shearAlong < shearUsage ? shearUsage : shearAlong);
    }
    for (; i < stations; ++i) {
        float& momentAlong = t.usageMomentAlongBeam[i + 1];
        momentAlong = momentAlong <= w.usage[i] ? w.usage[i] : momentAlong;
        float& shearAlong = t.usageShearAlongBeam[i + 1];
        shearAlong = shearAlong < w.shearUsage[i] ? w.shearUsage[i] : shearAlong;
    }
}

// The governing station of each lane: the largest value, on equal values the last station (moments)
// or the first (shear); -1 where a lane has none.
struct LaneMaxima {
    FloatLanes value{};
    MaskLanes station = {-1, -1, -1, -1};

    void Take(MaskLanes take, FloatLanes v, MaskLanes index)
    {
        value = take ? v : value;
        station = take ? index : station;
    }

    // The governing station over the lanes, or -1.
    int Station(bool lastOfEqual) const
    {
        int best = -1;
        for (int l = 0; l < LaneCount; ++l) {
            if (station[l] < 0) {
                continue;
            }
            if (best < 0 || value[l] > value[best]
                || (value[l] == value[best] && (lastOfEqual ? station[l] > station[best] : station[l] < station[best]))) {
                best = l;
            }
        }
        return best < 0 ? -1 : station[best];
    }
};

struct SpanStations {
    int all = -1;
    int negative = -1;
    int positive = -1;
    int shear = -1;
};

// The governing stations of stations 0..stations-1. A moment record takes a station whose usage
// is at least its own (it starts from zero), the shear record one whose usage is above it.
ZARVEL_STATION_LOOP SpanStations GoverningStations(int stations, bool everyStationBends, StationScratch& w)
{
    for (int i = stations; i < Groups(stations) * LaneCount; ++i) {
        w.usage[i] = -1.0F;  // never taken
        w.shearUsage[i] = -1.0F;
    }
    LaneMaxima all;
    LaneMaxima negative;
    LaneMaxima positive;
    LaneMaxima shear;
    const FloatLanes zero = Broadcast(0.0F);
    const MaskLanes bends = {-1, -1, -1, -1};  // every lane
    MaskLanes index = {0, 1, 2, 3};
    for (int g = 0; g < Groups(stations); ++g, index += LaneCount) {
        const int i = g * LaneCount;
        const FloatLanes m = LoadLanes(&w.mEd[i]);
        const FloatLanes usage = LoadLanes(&w.usage[i]);
        const FloatLanes shearUsage = LoadLanes(&w.shearUsage[i]);
        const MaskLanes bending = everyStationBends ? bends : m != zero;
        all.Take(bending & (usage >= all.value), usage, index);
        negative.Take((m < zero) & (usage >= negative.value), usage, index);
        positive.Take((m > zero) & (usage >= positive.value), usage, index);
        shear.Take(shearUsage > shear.value, shearUsage, index);
    }
    return {all.Station(true), negative.Station(true), positive.Station(true), shear.Station(false)};
}

MomentMaximum MomentAt(const StationScratch& w, int i, float threshold)
{
    return {w.usage[i], static_cast<float>(i + 1), std::abs(w.mEd[i]), w.mvRd[i],
            static_cast<int16_t>(threshold < w.vEd[i] ? -1 : 0)};
}

void TakeMoment(MomentMaximum& record, const MomentMaximum& station)
{
    if (station.Usage >= record.Usage) {
        record = station;
    }
}

} // namespace

bool CheckSpanStations(SectionFamily family, const CheckSection& section, const CheckMaterial& material,
                       const WebStiffening& web, const StationArray<float>& shear,
                       const StationArray<float>& moment, int stationCount, const SpanCheckTargets& t)
{
    t.maxima = SpanCombinationMaxima{};
    if (family == SectionFamily::None || stationCount < 1 || stationCount > MaxStations) {
        return false;
    }
    StationScratch w;
    const int finite = LoadForces(shear, moment, stationCount, w);
    SpanResistances resistances(family, section, material, web);
    StationResistances(resistances, finite, w);

    // The stations checked whole, and the station that stops the span: one whose moment has no
    // bending resistance stops before its records, one without shear resistance after its moment.
    int checked = finite;
    bool stoppedInMoment = false;
    bool stoppedInShear = false;
    if (!StationUsages(finite, w)) {
        for (int i = 0; i < finite && checked == finite; ++i) {
            const bool bends = resistances.everyStationBends || w.mEd[i] != 0.0F;
            if (bends && w.mEd[i] != 0.0F && !IsPositive(w.mvRd[i])) {
                checked = i;
                stoppedInMoment = true;
            } else if (!IsPositive(w.vRd[i])) {
                checked = i;
                stoppedInShear = true;
            }
        }
    }
    const int stopping = checked;  // index of the station that stops the span, if any
    const float stoppingUsage = stoppedInShear ? w.usage[stopping] : 0.0F;

    KeepUsagesAlongBeam(checked, w, t);
    const SpanStations governing = GoverningStations(checked, resistances.everyStationBends, w);
    const float threshold = resistances.reductionThreshold;
    if (governing.all >= 0) t.maxima.All = MomentAt(w, governing.all, threshold);
    if (governing.negative >= 0) t.maxima.Negative = MomentAt(w, governing.negative, threshold);
    if (governing.positive >= 0) t.maxima.Positive = MomentAt(w, governing.positive, threshold);
    if (governing.shear >= 0) {
        const int i = governing.shear;
        t.maxima.Shear = {w.shearUsage[i], static_cast<float>(i + 1), w.vEd[i], w.vRd[i]};
        t.shearResistanceShown = w.vRd[i];
    }

    // The working values are those of the last station checked, as far as it got.
    if (checked > 0) {
        const int last = checked - 1;
        t.working.SectVEd = w.vEd[last];
        t.working.SectVRd = w.vRd[last];
        t.working.StationChecked = true;
        if (resistances.ShearWithoutMoment().buckling) {
            t.working.SectShearArea = resistances.ShearWithoutMoment().shearArea;
            t.working.ShearAreaSet = true;
        }
        for (int i = last; i >= 0; --i) {
            if (resistances.everyStationBends || w.mEd[i] != 0.0F) {
                t.working.SectMvRd = w.mvRd[i];
                break;
            }
        }
    }
    if (stoppedInMoment || stoppedInShear) {
        const bool bends = resistances.everyStationBends || w.mEd[stopping] != 0.0F;
        t.working.SectVEd = w.vEd[stopping];
        t.working.StationChecked = true;
        if (bends) {
            t.working.SectMvRd = w.mvRd[stopping];
        }
        if (stoppedInShear) {
            w.usage[stopping] = stoppingUsage;
            if (bends) {
                const MomentMaximum station = MomentAt(w, stopping, threshold);
                TakeMoment(t.maxima.All, station);
                if (w.mEd[stopping] < 0.0F) {
                    TakeMoment(t.maxima.Negative, station);
                } else if (w.mEd[stopping] > 0.0F) {
                    TakeMoment(t.maxima.Positive, station);
                }
            }
            float& momentAlong = t.usageMomentAlongBeam[stopping + 1];
            momentAlong = momentAlong <= stoppingUsage ? stoppingUsage : momentAlong;
        }
        return false;
    }
    return finite == stationCount;
}

} // namespace zarvel
