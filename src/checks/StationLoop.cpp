// Checks every station of a span for one combination and keeps the governing negative and positive
// moment and the governing shear. The stations are taken side by side in passes (forces,
// resistances, usages, usages along the beam, governing stations); each lane does its station's
// scalar arithmetic in the same order, so every value has the bits of a station-by-station loop.
#include "checks/StationLoop.h"

#include "analysis/SimdClones.h"
#include "checks/FloatValue.h"
#include "checks/StationLanes.h"

#include <bit>
#include <cmath>
#include <cstring>

// Lanes of 32 bytes pass only to helpers that are always inlined (see StationLanes.h).
#pragma GCC diagnostic ignored "-Wpsabi"

namespace zarvel {

SpanResistances::SpanResistances(SectionFamily family, const CheckSection& s, const CheckMaterial& m,
                                 const WebStiffening& web)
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
    everyStationBends_ = family != SectionFamily::MonoI && family != SectionFamily::Hsq;
    // Shear first: a web that buckles in shear also lowers the reference of the interaction. The
    // general profile refers to its own V_Rd.
    reductionReference_ = family == SectionFamily::General ? s.SectVRd
                                                           : InteractionShearResistance(shearAtZero_, s.SectVplRd);
    reductionThreshold_ = ShearReductionThreshold(reductionReference_);
    unreducedPositive_ = Bending({0.0F, false}, 1.0F).MvRd;
    unreducedNegative_ = everyStationBends_ ? unreducedPositive_ : Bending({0.0F, false}, -1.0F).MvRd;
}

float SpanResistances::ReducedMvRd(float vEd, float mSigned)
{
    // The interaction depends on V_Ed and the reference only through the shear reduction, and
    // with unequal flanges on the sign of the moment.
    const ShearReduction key = ShearReductionFactor(vEd, reductionReference_);
    const bool negative = !everyStationBends_ && mSigned < 0.0F;
    if (!kept_ || key.reduced != keptKey_.reduced || key.rho != keptKey_.rho || negative != keptNegative_) {
        keptMvRd_ = Bending(key, mSigned).MvRd;
        keptKey_ = key;
        keptNegative_ = negative;
        kept_ = true;
    }
    return keptMvRd_;
}

BendingResistance SpanResistances::Bending(ShearReduction key, float mSigned) const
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

namespace {

// The stations of a span padded to whole groups of eight lanes (two groups of four for doubles).
constexpr int PaddedStations = (MaxStations + LaneCount8 - 1) / LaneCount8 * LaneCount8;
static_assert(PaddedStations / LaneCount <= 64, "one bit per group of four stations");

int Groups(int stations, int lanes) { return (stations + lanes - 1) / lanes; }

// The stations of one span side by side (index 0 is station 1), padded with zero forces.
struct StationScratch {
    alignas(32) float vEd[PaddedStations];      // |V_Ed|, kN
    alignas(32) float mEd[PaddedStations];      // signed M_Ed, kNm
    alignas(32) float mvRd[PaddedStations];     // M_V,Rd, kNm
    alignas(32) float vRd[PaddedStations];      // V_Rd, kN
    alignas(32) float usage[PaddedStations];    // |M_Ed| / M_V,Rd, 0 where M_Ed = 0
    alignas(32) float shearUsage[PaddedStations];
};

// Copies the forces of stations 1..count and returns how many lead before the first one that is
// not a number; the rest of the last group of eight is zero.
ZARVEL_STATION_LOOP int LoadForces(const StationArray<float>& shear, const StationArray<float>& moment, int count,
                                   StationScratch& w)
{
    MaskLanes8 finite = ~MaskLanes8{};
    int i = 0;
    for (; i + LaneCount8 <= count; i += LaneCount8) {
        const FloatLanes8 v = Abs(LoadLanes8(&shear[i + 1]));
        const FloatLanes8 m = LoadLanes8(&moment[i + 1]);
        finite &= IsFinite(v) & IsFinite(m);
        StoreLanes(&w.vEd[i], v);
        StoreLanes(&w.mEd[i], m);
    }
    const int unchecked = Any(~finite) ? 0 : i;
    for (; i < count; ++i) {
        w.vEd[i] = std::abs(shear[i + 1]);
        w.mEd[i] = moment[i + 1];
    }
    int leading = count;
    for (int j = unchecked; j < count; ++j) {
        if (!std::isfinite(w.vEd[j]) || !std::isfinite(w.mEd[j])) {
            leading = j;
            break;
        }
    }
    for (int j = leading; j < Groups(leading, LaneCount8) * LaneCount8; ++j) {
        w.vEd[j] = 0.0F;
        w.mEd[j] = 0.0F;
    }
    return leading;
}

// V_Rd and M_V,Rd of every station, four at a time; the few stations above the shear threshold
// are then given their reduced moment resistance one by one.
ZARVEL_STATION_LOOP void StationResistances(SpanResistances& r, int stations, StationScratch& w)
{
    const int groups = Groups(stations, LaneCount);
    const float thresholdValue = r.ReductionThreshold();
    const FloatLanes threshold = Broadcast(thresholdValue);
    const FloatLanes negative = Broadcast(r.UnreducedMvRd(true));
    const FloatLanes positive = Broadcast(r.UnreducedMvRd(false));
    uint64_t reducedGroups = 0;
    for (int g = 0; g < groups; ++g) {
        const int i = g * LaneCount;
        const FloatLanes m = LoadLanes(&w.mEd[i]);
        StoreLanes(&w.mvRd[i], m < Broadcast(0.0F) ? negative : positive);
        if (Any(threshold < LoadLanes(&w.vEd[i]))) {
            reducedGroups |= uint64_t{1} << g;
        }
    }
    if (r.Web().DependsOnMoment()) {
        const WebShearResistance& web = r.Web();
        for (int i = 0; i < groups * LaneCount; i += LaneCount) {
            StoreLanes(&w.vRd[i], web.VRdAt(Widen(Abs(LoadLanes(&w.mEd[i])))));
        }
    } else {
        const FloatLanes8 fixed = Broadcast8(r.ShearWithoutMoment().VRd);
        for (int i = 0; i < Groups(stations, LaneCount8) * LaneCount8; i += LaneCount8) {
            StoreLanes(&w.vRd[i], fixed);
        }
    }
    while (reducedGroups != 0) {
        const int g = std::countr_zero(reducedGroups);
        reducedGroups &= reducedGroups - 1;
        for (int i = g * LaneCount; i < (g + 1) * LaneCount && i < stations; ++i) {
            if (thresholdValue < w.vEd[i] && (r.EveryStationBends() || w.mEd[i] != 0.0F)) {
                w.mvRd[i] = r.ReducedMvRd(w.vEd[i], w.mEd[i]);
            }
        }
    }
}

// The usages of every station, four at a time; returns false when a station may have no usable
// resistance (a moment without bending resistance, or no shear resistance).
ZARVEL_STATION_LOOP bool StationUsages(int stations, StationScratch& w)
{
    MaskLanes unusable{};
    const FloatLanes zero = Broadcast(0.0F);
    for (int i = 0; i < Groups(stations, LaneCount) * LaneCount; i += LaneCount) {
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
    for (; i + LaneCount8 <= stations; i += LaneCount8) {
        const FloatLanes8 usage = LoadLanes8(&w.usage[i]);
        const FloatLanes8 momentAlong = LoadLanes8(&t.usageMomentAlongBeam[i + 1]);
        StoreLanes(&t.usageMomentAlongBeam[i + 1], momentAlong <= usage ? usage : momentAlong);
        const FloatLanes8 shearUsage = LoadLanes8(&w.shearUsage[i]);
        const FloatLanes8 shearAlong = LoadLanes8(&t.usageShearAlongBeam[i + 1]);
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
    FloatLanes8 value{};
    MaskLanes8 station = ~MaskLanes8{};

    ZARVEL_LANES void Take(MaskLanes8 take, FloatLanes8 v, MaskLanes8 index)
    {
        value = take ? v : value;
        station = take ? index : station;
    }

    // The governing station over the lanes, or -1.
    int Station(bool lastOfEqual) const
    {
        int best = -1;
        for (int l = 0; l < LaneCount8; ++l) {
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
    int negative = -1;
    int positive = -1;
    int shear = -1;
};

// The governing stations of stations 0..stations-1. A moment record takes a station whose usage
// is at least its own (it starts from zero), the shear record one whose usage is above it.
ZARVEL_STATION_LOOP SpanStations GoverningStations(int stations, StationScratch& w)
{
    for (int i = stations; i < Groups(stations, LaneCount8) * LaneCount8; ++i) {
        w.usage[i] = -1.0F;  // never taken
        w.shearUsage[i] = -1.0F;
    }
    LaneMaxima negative;
    LaneMaxima positive;
    LaneMaxima shear;
    const FloatLanes8 zero{};
    MaskLanes8 index = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < stations; i += LaneCount8, index += LaneCount8) {
        const FloatLanes8 m = LoadLanes8(&w.mEd[i]);
        const FloatLanes8 usage = LoadLanes8(&w.usage[i]);
        const FloatLanes8 shearUsage = LoadLanes8(&w.shearUsage[i]);
        negative.Take((m < zero) & (usage >= negative.value), usage, index);
        positive.Take((m > zero) & (usage >= positive.value), usage, index);
        shear.Take(shearUsage > shear.value, shearUsage, index);
    }
    return {negative.Station(true), positive.Station(true), shear.Station(false)};
}

// The station of all moments: the later of the negative and positive ones on equal usage. Where
// every station bends, the stations without moment take part with usage 0, which governs only
// when every usage is 0: the last station then.
int AllMomentsStation(const SpanStations& governing, int stations, bool everyStationBends, const StationScratch& w)
{
    int best = governing.negative;
    if (governing.positive >= 0
        && (best < 0 || w.usage[governing.positive] > w.usage[best]
            || (w.usage[governing.positive] == w.usage[best] && governing.positive > best))) {
        best = governing.positive;
    }
    if (everyStationBends && stations > 0 && (best < 0 || w.usage[best] == 0.0F)) {
        best = stations - 1;
    }
    return best;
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
    SpanResistances resistances(family, section, material, web);
    return CheckSpanStations(resistances, shear, moment, stationCount, t);
}

bool CheckSpanStations(SpanResistances& resistances, const StationArray<float>& shear,
                       const StationArray<float>& moment, int stationCount, const SpanCheckTargets& t)
{
    t.maxima = SpanCombinationMaxima{};
    if (resistances.Family() == SectionFamily::None || stationCount < 1 || stationCount > MaxStations) {
        return false;
    }
    const bool everyStationBends = resistances.EveryStationBends();
    StationScratch w;
    const int finite = LoadForces(shear, moment, stationCount, w);
    StationResistances(resistances, finite, w);

    // The stations checked whole, and the station that stops the span: one whose moment has no
    // bending resistance stops before its records, one without shear resistance after its moment.
    int checked = finite;
    bool stoppedInMoment = false;
    bool stoppedInShear = false;
    if (!StationUsages(finite, w)) {
        for (int i = 0; i < finite && checked == finite; ++i) {
            if (w.mEd[i] != 0.0F && !IsPositive(w.mvRd[i])) {
                checked = i;
                stoppedInMoment = true;
            } else if (!IsPositive(w.vRd[i])) {
                checked = i;
                stoppedInShear = true;
            }
        }
    }
    const int stopping = checked;  // the station that stops the span, if one does
    const float stoppingUsage = stoppedInShear ? w.usage[stopping] : 0.0F;

    KeepUsagesAlongBeam(checked, w, t);
    const SpanStations governing = GoverningStations(checked, w);
    const int all = AllMomentsStation(governing, checked, everyStationBends, w);
    const float threshold = resistances.ReductionThreshold();
    if (all >= 0) t.maxima.All = MomentAt(w, all, threshold);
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
            if (everyStationBends || w.mEd[i] != 0.0F) {
                t.working.SectMvRd = w.mvRd[i];
                break;
            }
        }
    }
    if (stoppedInMoment || stoppedInShear) {
        const bool bends = everyStationBends || w.mEd[stopping] != 0.0F;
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
