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

StationResistance ResistancesAt(SectionFamily family, const CheckSection& s, const CheckMaterial& m,
                                const WebStiffening& web, float vEd, float mSigned)
{
    const float mAbs = std::abs(mSigned);
    StationResistance r;
    // Shear first: a web that buckles in shear also lowers the reference of the interaction.
    switch (family) {
    case SectionFamily::IShape:
        r.shear = CalcShearResistanceI(s, m, web, mAbs);
        break;
    case SectionFamily::Hollow:
        r.shear = CalcShearResistanceRhs(s, m, web);
        break;
    case SectionFamily::MonoI:
        r.shear = CalcShearResistanceMonoI(s, m, web, mAbs);
        break;
    case SectionFamily::Hsq:
        r.shear = CalcShearResistanceHsq(s, m, web, mAbs);
        break;
    case SectionFamily::Tube:
        r.shear.VRd = s.SectVplRd;
        break;
    case SectionFamily::General:
        r.shear.VRd = s.SectVRd;
        break;
    case SectionFamily::None:
        break;
    }
    const float vRef = InteractionShearResistance(r.shear, s.SectVplRd);
    switch (family) {
    case SectionFamily::IShape:
        r.bending = CalcMomentShearInteractionI(s, m, vEd, vRef);
        break;
    case SectionFamily::Hollow:
        r.bending = CalcMomentShearInteractionRhs(s, m, vEd, vRef);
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
    for (int j = 1; j <= stationCount; ++j) {
        const float vEd = std::abs(shear[j]);
        const float mSigned = moment[j];
        if (!std::isfinite(vEd) || !std::isfinite(mSigned)) {
            return false;
        }
        const float mAbs = std::abs(mSigned);
        const StationResistance r = ResistancesAt(family, section, material, web, vEd, mSigned);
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
