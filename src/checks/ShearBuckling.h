// Shear resistance with shear buckling of the web (EN 1993-1-5 5): k_tau, lambda_w, chi_w, the web
// and flange contributions and the eta cap.
#pragma once

#include "checks/CheckSection.h"
#include "checks/StationLanes.h"

#include <cmath>

namespace zarvel {

// Shear resistance with shear buckling of the web, EN 1993-1-5 chapter 5. Lengths in mm,
// strengths in N/mm2, forces in kN, moments in kNm.

// EN 1993-1-5 5.1(2): a web with hw / tw below 72 eps / eta needs no shear-buckling check
// (strictly below: the limit itself is checked for buckling).
bool IsStockyWeb(float hw, float tw, float epsilon, float eta);

// EN 1993-1-5 A.3: buckling coefficient of a web panel of length a between rigid transverse stiffeners.
double kTau(double a, double hw);

// EN 1993-1-5 5.3(3): slenderness with transverse stiffeners at the supports only.
double lambdaWUnstiffened(double hw, double tw, double epsilon);
// EN 1993-1-5 5.3(3): slenderness of a panel with the coefficient kTau.
double lambdaWStiffened(double hw, double tw, double epsilon, double kTau);

// EN 1993-1-5 Table 5.1: reduction factor for the web contribution.
float chiW(double lambdaW, float eta, bool rigidEndPost);

// EN 1993-1-5 5.2(1), (5.2): web contribution chiW fy Av / (sqrt(3) gamma_M1), kN.
double Vbw(double shearArea, float chiW, float fy, float gammaM1);

// EN 1993-1-5 5.4(1): flange width that may contribute, at most 15 eps tf on each side of each web.
double FlangeContributionWidth(double bf, double tf, double tw, double epsilon, int webs, int sidesPerWeb);

// EN 1993-1-5 5.4(1), (5.8): flange contribution bf tf^2 fy / (c gamma_M1) (1 - (M_Ed / M_f,Rd)^2),
// with c = a (0.25 + 1.6 bf tf^2 / (tw hw^2)); zero when |M_Ed| >= M_f,Rd or a is not positive.
double Vbf(double bf, double tf, double tw, double hw, double a, float fy, float gammaM1, double mEd, double mfRd);

// EN 1993-1-5 (5.8): the factor bf tf^2 fy / (c gamma_M1) of the flange contribution.
double VbfFactor(double bf, double tf, double tw, double hw, double a, float fy, float gammaM1);

// Stations side by side are passed in 32-byte lanes, always inlined (see StationLanes.h).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

// EN 1993-1-5 (5.8) at one moment: factor (1 - (M_Ed / M_f,Rd)^2) / 1000, kN; for one station or
// for stations side by side.
template <typename D>
ZARVEL_LANES D VbfAt(double factor, D ratio)
{
    return factor * (1.0 - ratio * ratio) / 1000.0;
}

// EN 1993-1-5 5.2(1): the limit webs x eta fy hw tw / (sqrt(3) gamma_M1), kN.
double VbRdMax(int webs, float eta, float fy, double hw, double tw, float gammaM1);

struct ShearResistance {
    float VRd = 0.0F;             // kN
    bool buckling = false;        // the web is slender: the shear-buckling resistance was used
    float shearArea = 0.0F;       // Av of the web contribution, mm2 (set only when buckling)
    float webContribution = 0.0F; // V_bw,Rd, kN (set only when buckling)
};

// The shear resistance that the bending-shear interaction refers to: V_pl,Rd for a stocky web;
// for a web that buckles in shear the web contribution V_bw,Rd when it is smaller, so that the
// moment resistance falls towards that of the flanges as V_Ed approaches V_bw,Rd (EN 1993-1-1
// 6.2.8(2), EN 1993-1-5 7.1(1) with eta3 = V_Ed / V_bw,Rd).
float InteractionShearResistance(const ShearResistance& shear, float vplRd);

// The shear resistance of one web prepared for the stations of a span: of a web that buckles in
// shear only the flange contribution depends on the station's moment, the rest is computed once.
// At(|M_Ed|) is what CalcShearResistanceX gives for that moment.
struct WebShearResistance {
    bool stocky = true;           // EN 1993-1-5 5.1(2): V_pl,Rd, no buckling
    float vplRd = 0.0F;           // kN
    bool flangeContributes = false;  // a, bf and tf are positive
    double webPart = 0.0;         // V_bw,Rd, kN
    double flangeFactor = 0.0;    // VbfFactor
    double mfRd = 0.0;            // M_f,Rd, kNm
    double flangeLimit = 0.0;     // M_f,Rd where a flange contributes, minus infinity where none does
    double vMax = 0.0;            // the eta cap VbRdMax, kN
    double vMaxRounded = 0.0;     // the cap as the resistance stores it
    float shearArea = 0.0F;       // mm2
    float webContribution = 0.0F; // kN

    bool DependsOnMoment() const { return !stocky && flangeContributes; }

    // V_Rd of the slender web at |M_Ed| (double, kNm), for one station or for stations side by side.
    template <typename D>
    ZARVEL_LANES auto VRdAt(D mEd) const
    {
        const D flangePart = mEd < Splat<D>(flangeLimit) ? VbfAt(flangeFactor, mEd / Splat<D>(mfRd)) : Splat<D>(0.0);
        const D vRd = Widen(ToCheckFloat(webPart + flangePart));
        return Narrow(vRd > Splat<D>(vMax) ? Splat<D>(vMaxRounded) : vRd);
    }

    ShearResistance At(float mEd) const
    {
        if (stocky) {
            return {vplRd, false, 0.0F, 0.0F};
        }
        return {VRdAt(std::abs(static_cast<double>(mEd))), true, shearArea, webContribution};
    }
};

#pragma GCC diagnostic pop

WebShearResistance PrepareShearResistanceI(const CheckSection& section, const CheckMaterial& material,
                                           const WebStiffening& web);
WebShearResistance PrepareShearResistanceRhs(const CheckSection& section, const CheckMaterial& material,
                                             const WebStiffening& web);
WebShearResistance PrepareShearResistanceMonoI(const CheckSection& section, const CheckMaterial& material,
                                               const WebStiffening& web);
WebShearResistance PrepareShearResistanceHsq(const CheckSection& section, const CheckMaterial& material,
                                             const WebStiffening& web);

// I sections and channels: web and flange contribution; mEd is the station's |M_Ed|.
ShearResistance CalcShearResistanceI(const CheckSection& section, const CheckMaterial& material,
                                     const WebStiffening& web, float mEd);
// Rolled hollow sections and the welded box: two webs, no flange contribution.
ShearResistance CalcShearResistanceRhs(const CheckSection& section, const CheckMaterial& material,
                                       const WebStiffening& web);
// Welded I with unequal flanges: the flange with the smaller b tf contributes.
ShearResistance CalcShearResistanceMonoI(const CheckSection& section, const CheckMaterial& material,
                                         const WebStiffening& web, float mEd);
// HSQ sections and the box with unequal flanges: two webs, the flange with the smaller b tf.
ShearResistance CalcShearResistanceHsq(const CheckSection& section, const CheckMaterial& material,
                                       const WebStiffening& web, float mEd);

} // namespace zarvel
