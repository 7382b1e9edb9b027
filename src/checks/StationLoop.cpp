// Checks every station of a span for one combination and keeps the governing negative and positive
// moment and the governing shear.
#include "checks/StationLoop.h"

#include "checks/FloatValue.h"

#include <cmath>

namespace zarvel {

namespace {

struct StationResistance {
    bool hasBending = true;  // the unequal-flange families give no bending resistance for M = 0
    BendingResistance bending;
    ShearResistance shear;
};

ShearResistance ShearResistanceAt(SectionFamily family, const CheckSection& s, const CheckMaterial& m,
                                  const WebStiffening& web, float mAbs)
{
    ShearResistance shear;
    switch (family) {
    case SectionFamily::IShape:
        shear = CalcShearResistanceI(s, m, web, mAbs);
        break;
    case SectionFamily::Hollow:
        shear = CalcShearResistanceRhs(s, m, web);
        break;
    case SectionFamily::MonoI:
        shear = CalcShearResistanceMonoI(s, m, web, mAbs);
        break;
    case SectionFamily::Hsq:
        shear = CalcShearResistanceHsq(s, m, web, mAbs);
        break;
    case SectionFamily::Tube:
        shear.VRd = s.SectVplRd;
        break;
    case SectionFamily::General:
        shear.VRd = s.SectVRd;
        break;
    case SectionFamily::None:
        break;
    }
    return shear;
}

// What the stations of one span and combination share: the shear resistance where it does not
// depend on the station's moment (a stocky web, the hollow, tube and general sections), and the
// last bending resistance of the doubly symmetric families with the shear reduction it came from.
// Both are pure functions of the section, the material and their key, so a value taken from here
// is the value the station would have computed.
class StationResistances {
public:
    StationResistances(SectionFamily family, const CheckSection& s, const CheckMaterial& m, const WebStiffening& web)
        : family_(family), s_(s), m_(m), web_(web)
    {
        switch (family) {
        case SectionFamily::IShape:
        case SectionFamily::MonoI:
        case SectionFamily::Hsq:
            shearFixed_ = IsStockyWeb(s.SectHw, s.SectTw, s.Epsilon, m.Eta);
            break;
        case SectionFamily::Hollow:
        case SectionFamily::Tube:
        case SectionFamily::General:
            shearFixed_ = true;
            break;
        case SectionFamily::None:
            break;
        }
        if (shearFixed_) {
            fixedShear_ = ShearResistanceAt(family, s, m, web, 0.0F);
        }
    }

    StationResistance At(float vEd, float mSigned);

private:
    BendingResistance DoublySymmetricBending(float vEd, float vRef);

    SectionFamily family_;
    const CheckSection& s_;
    const CheckMaterial& m_;
    const WebStiffening& web_;
    bool shearFixed_ = false;
    ShearResistance fixedShear_;
    bool bendingKept_ = false;
    ShearReduction bendingKey_;
    BendingResistance keptBending_;
};

BendingResistance StationResistances::DoublySymmetricBending(float vEd, float vRef)
{
    // The interaction depends on V_Ed and the reference only through the shear reduction.
    const ShearReduction key = ShearReductionFactor(vEd, vRef);
    if (bendingKept_ && key.reduced == bendingKey_.reduced && key.rho == bendingKey_.rho) {
        return keptBending_;
    }
    keptBending_ = family_ == SectionFamily::IShape ? CalcMomentShearInteractionI(s_, m_, vEd, vRef)
                                                    : CalcMomentShearInteractionRhs(s_, m_, vEd, vRef);
    bendingKey_ = key;
    bendingKept_ = true;
    return keptBending_;
}

StationResistance StationResistances::At(float vEd, float mSigned)
{
    const SectionFamily family = family_;
    const CheckSection& s = s_;
    const CheckMaterial& m = m_;
    StationResistance r;
    // Shear first: a web that buckles in shear also lowers the reference of the interaction.
    r.shear = shearFixed_ ? fixedShear_ : ShearResistanceAt(family, s, m, web_, std::abs(mSigned));
    const float vRef = InteractionShearResistance(r.shear, s.SectVplRd);
    switch (family) {
    case SectionFamily::IShape:
    case SectionFamily::Hollow:
        r.bending = DoublySymmetricBending(vEd, vRef);
        break;
    case SectionFamily::MonoI:
    case SectionFamily::Hsq: {
        r.hasBending = mSigned != 0.0F;
        if (r.hasBending) {
            const int16_t cls = mSigned < 0.0F ? s.SectClassTopCompressed : s.SectClassBottomCompressed;
            r.bending = family == SectionFamily::MonoI
                            ? CalcMomentShearInteractionMonoI(s, m, cls, mSigned, vEd, vRef)
                            : CalcMomentShearInteractionHsq(s, m, cls, mSigned, vEd, vRef);
        }
        break;
    }
    case SectionFamily::Tube:
        r.bending = CalcMomentShearInteractionTube(s, vEd, vRef);
        break;
    case SectionFamily::General: {
        // EN 1993-1-1 6.2.8(3): above half the plastic shear resistance the shear area carries
        // only (1 - rho) fy. The typed profile gives no web geometry, so the reduced strength is
        // applied to the whole section, a safe bound (as for the tube).
        const ShearReduction shearReduction = ShearReductionFactor(vEd, s.SectVRd);
        r.bending = {ToCheckFloat((1.0 - shearReduction.rho) * static_cast<double>(s.SectMvRd)), shearReduction.reduced};
        break;
    }
    case SectionFamily::None:
        break;
    }
    return r;
}

void TakeMoment(MomentMaximum& record, float usage, int station, float mAbs, const BendingResistance& b)
{
    if (usage >= record.Usage) {
        record = {usage, static_cast<float>(station), mAbs, b.MvRd, static_cast<int16_t>(b.reduced ? -1 : 0)};
    }
}

bool IsPositive(float value) { return std::isfinite(value) && value > 0.0F; }

} // namespace

bool CheckSpanStations(SectionFamily family, const CheckSection& section, const CheckMaterial& material,
                       const WebStiffening& web, const StationArray<float>& shear,
                       const StationArray<float>& moment, int stationCount, const SpanCheckTargets& t)
{
    t.maxima = SpanCombinationMaxima{};
    if (family == SectionFamily::None || stationCount < 1 || stationCount > MaxStations) {
        return false;
    }
    StationResistances resistances(family, section, material, web);
    for (int j = 1; j <= stationCount; ++j) {
        const float vEd = std::abs(shear[j]);
        const float mSigned = moment[j];
        if (!std::isfinite(vEd) || !std::isfinite(mSigned)) {
            return false;
        }
        const float mAbs = std::abs(mSigned);
        const StationResistance r = resistances.At(vEd, mSigned);
        t.working.SectVEd = vEd;
        t.working.StationChecked = true;

        float usage = 0.0F;
        if (r.hasBending) {
            t.working.SectMvRd = r.bending.MvRd;
            if (mAbs > 0.0F && !IsPositive(r.bending.MvRd)) {
                return false;  // no bending resistance left: the usage has no value
            }
            usage = mAbs > 0.0F ? ToCheckFloat(static_cast<double>(mAbs) / r.bending.MvRd) : 0.0F;
            TakeMoment(t.maxima.All, usage, j, mAbs, r.bending);
            if (mSigned < 0.0F) {
                TakeMoment(t.maxima.Negative, usage, j, mAbs, r.bending);
            } else if (mSigned > 0.0F) {
                TakeMoment(t.maxima.Positive, usage, j, mAbs, r.bending);
            }
        }
        if (t.usageMomentAlongBeam[j] <= usage) {
            t.usageMomentAlongBeam[j] = usage;
        }

        if (!IsPositive(r.shear.VRd)) {
            return false;
        }
        t.working.SectVRd = r.shear.VRd;
        if (r.shear.buckling) {
            t.working.SectShearArea = r.shear.shearArea;
            t.working.ShearAreaSet = true;
        }
        const float shearUsage = ToCheckFloat(static_cast<double>(vEd) / r.shear.VRd);
        if (shearUsage > t.maxima.Shear.Usage) {
            t.maxima.Shear = {shearUsage, static_cast<float>(j), vEd, r.shear.VRd};
            t.shearResistanceShown = r.shear.VRd;
        }
        if (t.usageShearAlongBeam[j] < shearUsage) {
            t.usageShearAlongBeam[j] = shearUsage;
        }
    }
    return true;
}

} // namespace zarvel
