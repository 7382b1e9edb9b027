// The shear-buckling resistance of webs (EN 1993-1-5 5.2 to 5.4 and A.3) and the shear resistance
// the bending-shear interaction refers to.
#include "checks/ShearBuckling.h"

#include "checks/FloatValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarvel {

namespace {

const double Sqrt3 = std::sqrt(3.0);

struct ContributingFlange {
    double bf = 0.0;  // mm
    double tf = 0.0;  // mm
};

// The flange of least axial resistance (smaller b tf) of a section with unequal flanges; equal
// products take the bottom flange.
ContributingFlange SmallerFlange(const CheckSection& s)
{
    if (s.SectTf2 * s.SectB2 > s.SectTf1 * s.SectB1) {
        return {s.SectB1, s.SectTf1};
    }
    return {s.SectB2, s.SectTf2};
}

// The common procedure: plastic resistance for a stocky web, otherwise the web contribution with
// chiW, plus the flange contribution when a flange is given, limited by the eta cap.
WebShearResistance PrepareShearBuckling(const CheckSection& s, const CheckMaterial& m, const WebStiffening& web,
                                        int webs, double shearArea, const ContributingFlange* flange,
                                        int sidesPerWeb)
{
    WebShearResistance w;
    // A stocky web returns with only stocky and vplRd set. At tests stocky first and so does not
    // use the remaining fields, which keep their defaults.
    w.stocky = IsStockyWeb(s.SectHw, s.SectTw, s.Epsilon, m.Eta);
    w.vplRd = s.SectVplRd;
    if (w.stocky) {
        return w;
    }
    const double hw = s.SectHw;
    const double tw = s.SectTw;
    const double a = web.WebStiffenerSpacing;
    // A spacing that is not positive cannot come from the stiffener window; the web is then
    // checked as unstiffened (kTau -> 5.34) and without flange contribution, which is safe.
    const bool panels = web.HasWebStiffeners && a > 0.0;
    const double lambda = panels ? lambdaWStiffened(hw, tw, s.Epsilon, kTau(a, hw))
                                 : lambdaWUnstiffened(hw, tw, s.Epsilon);
    const float chi = chiW(lambda, m.Eta, web.RigidEndPost);
    // webPart stays in double for the sum in VRdAt, which rounds once after adding the flange
    // part; webContribution is the rounded copy for the results.
    w.webPart = Vbw(shearArea, chi, m.YieldStrength, m.GammaM1);
    w.mfRd = s.SectMfRd;
    // Minus infinity makes mEd < flangeLimit false at every station, so VRdAt gives a zero flange
    // part without a separate branch for the lanes.
    w.flangeLimit = -std::numeric_limits<double>::infinity();
    if (flange != nullptr) {
        const double bf = FlangeContributionWidth(flange->bf, flange->tf, tw, s.Epsilon, webs, sidesPerWeb);
        // These tests come before VbfFactor because its divisor c is proportional to a, and a zero
        // spacing would divide by zero.
        w.flangeContributes = !(a <= 0.0 || bf <= 0.0 || flange->tf <= 0.0);
        if (w.flangeContributes) {
            w.flangeFactor = VbfFactor(bf, flange->tf, tw, hw, a, m.YieldStrength, m.GammaM1);
            w.flangeLimit = w.mfRd;
        }
    }
    w.vMax = VbRdMax(webs, m.Eta, m.YieldStrength, hw, tw, m.GammaM1);
    // VRdAt compares with the unrounded cap but returns this rounded one, so both have to be kept
    // and set together.
    w.vMaxRounded = ToCheckFloat(w.vMax);
    w.shearArea = ToCheckFloat(shearArea);
    w.webContribution = ToCheckFloat(w.webPart);
    return w;
}

} // namespace

float InteractionShearResistance(const ShearResistance& shear, float vplRd)
{
    // The buckling flag must be tested first: for a stocky web webContribution is 0, which would
    // otherwise be taken as the smaller resistance.
    if (shear.buckling && shear.webContribution < vplRd) {
        return shear.webContribution;
    }
    return vplRd;
}

bool IsStockyWeb(float hw, float tw, float epsilon, float eta)
{
    // Both sides are rounded to float before the strict comparison. With hw 720, tw 10, epsilon 1
    // and eta 1, the ratio and the limit are both 72 and the web is not stocky.
    const float ratio = ToCheckFloat(static_cast<double>(hw) / tw);
    const float limit = ToCheckFloat(72.0 * static_cast<double>(epsilon) / eta);
    return ratio < limit;
}

double kTau(double a, double hw)
{
    const double hwOverA = hw / a;
    // Both formulas give 9.34 at a = hw, so the coefficient has no jump there. A panel with a = 2
    // hw gives 5.34 + 4 x 0.25 = 6.34, one with a = hw / 2 gives 4 + 5.34 x 4 = 25.36.
    if (ToCheckFloat(a / hw) < 1.0F) {
        return 4.0 + 5.34 * hwOverA * hwOverA;
    }
    return 5.34 + 4.0 * hwOverA * hwOverA;
}

double lambdaWUnstiffened(double hw, double tw, double epsilon)
{
    return hw / 86.4 / epsilon / tw;
}

double lambdaWStiffened(double hw, double tw, double epsilon, double kTau)
{
    // For a very long panel kTau tends to 5.34, and 37.4 x sqrt(5.34) is about 86.4, so the result
    // approaches that of lambdaWUnstiffened.
    return hw / 37.4 / epsilon / tw / std::sqrt(kTau);
}

float chiW(double lambdaW, float eta, bool rigidEndPost)
{
    const double lambda0 = 0.83 / eta;
    // At lambda0 the next formula gives 0.83 / lambda0 = eta, so the plateau joins it without a
    // step; for eta 1 it ends at 0.83.
    if (lambdaW < lambda0) {
        return eta;
    }
    // A rigid end post gains only from 1.08 up, where the two curves nearly meet (0.769 and
    // 0.770). At 1.5 it gives 1.37 / 2.2 = 0.623 instead of 0.553.
    if (!rigidEndPost || lambdaW < 1.08) {
        return ToCheckFloat(0.83 / lambdaW);
    }
    return ToCheckFloat(1.37 / (0.7 + lambdaW));
}

double Vbw(double shearArea, float chiW, float fy, float gammaM1)
{
    // The division by 1000 turns N into kN: 5000 mm2 with chiW 0.8, fy 355 and gammaM1 1 gives
    // about 819.8 kN.
    return shearArea * chiW * fy / Sqrt3 / gammaM1 / 1000.0;
}

double FlangeContributionWidth(double bf, double tf, double tw, double epsilon, int webs, int sidesPerWeb)
{
    // With tw 8, tf 10, epsilon 1, one web and two sides the limit is 8 + 2 x 150 = 308 mm, so a
    // 400 mm flange counts with 308 and a 200 mm flange in full.
    return std::min(bf, webs * (tw + sidesPerWeb * 15.0 * epsilon * tf));
}

double Vbf(double bf, double tf, double tw, double hw, double a, float fy, float gammaM1, double mEd, double mfRd)
{
    // The negated comparison also returns zero for a NaN moment and for mfRd 0, before mEd / mfRd
    // is formed.
    if (!(std::abs(mEd) < mfRd) || a <= 0.0 || bf <= 0.0 || tf <= 0.0) {
        return 0.0;
    }
    return VbfAt(VbfFactor(bf, tf, tw, hw, a, fy, gammaM1), mEd / mfRd);
}

double VbfFactor(double bf, double tf, double tw, double hw, double a, float fy, float gammaM1)
{
    // The factor stays in N, and VbfAt converts it to kN. With bf 200, tf 10, tw 8, hw 1000 and a
    // 1000, c is 1000 x (0.25 + 0.004) = 254 mm, and fy 355 gives about 27950 N.
    const double c = a * (0.25 + 1.6 * bf * tf * tf / (tw * hw * hw));
    return bf * tf * tf * fy / c / gammaM1;
}

double VbRdMax(int webs, float eta, float fy, double hw, double tw, float gammaM1)
{
    return webs * static_cast<double>(eta) * fy * hw * tw / Sqrt3 / gammaM1 / 1000.0;
}

WebShearResistance PrepareShearResistanceI(const CheckSection& section, const CheckMaterial& material,
                                           const WebStiffening& web)
{
    const ContributingFlange flange{section.SectB, section.SectTf};
    // A channel's flange extends from one side of the web only, so it gets a single 15 epsilon tf
    // strip.
    const int sides = IsChannelType(section.SectionType) ? 1 : 2;
    const double av = static_cast<double>(section.SectHw) * section.SectTw;
    return PrepareShearBuckling(section, material, web, 1, av, &flange, sides);
}

WebShearResistance PrepareShearResistanceRhs(const CheckSection& section, const CheckMaterial& material,
                                             const WebStiffening& web)
{
    // The welded box has two plate webs; the rolled and cold-formed hollow sections use the
    // shear area A h / (b + h) of EN 1993-1-1 6.2.6(3).
    const double av = section.SectionType == 23
                          ? 2.0 * section.SectHw * section.SectTw
                          : static_cast<double>(section.SectArea) * section.SectH / (section.SectB + section.SectH);
    // Without a flange the resistance does not depend on the moment, which is why
    // CalcShearResistanceRhs can evaluate it at 0.
    return PrepareShearBuckling(section, material, web, 2, av, nullptr, 2);
}

WebShearResistance PrepareShearResistanceMonoI(const CheckSection& section, const CheckMaterial& material,
                                               const WebStiffening& web)
{
    const ContributingFlange flange = SmallerFlange(section);
    const double av = static_cast<double>(section.SectHw) * section.SectTw;
    return PrepareShearBuckling(section, material, web, 1, av, &flange, 2);
}

WebShearResistance PrepareShearResistanceHsq(const CheckSection& section, const CheckMaterial& material,
                                             const WebStiffening& web)
{
    const ContributingFlange flange = SmallerFlange(section);
    // The area covers both webs and must agree with the web count of 2 passed below, which VbRdMax
    // uses for the cap.
    const double av = 2.0 * section.SectHw * section.SectTw;
    return PrepareShearBuckling(section, material, web, 2, av, &flange, 2);
}

ShearResistance CalcShearResistanceI(const CheckSection& section, const CheckMaterial& material,
                                     const WebStiffening& web, float mEd)
{
    // At takes the absolute value, so the sign of mEd has no effect. For many stations of one
    // section, prepare once and call At for each.
    return PrepareShearResistanceI(section, material, web).At(mEd);
}

ShearResistance CalcShearResistanceRhs(const CheckSection& section, const CheckMaterial& material,
                                       const WebStiffening& web)
{
    return PrepareShearResistanceRhs(section, material, web).At(0.0F);
}

ShearResistance CalcShearResistanceMonoI(const CheckSection& section, const CheckMaterial& material,
                                         const WebStiffening& web, float mEd)
{
    return PrepareShearResistanceMonoI(section, material, web).At(mEd);
}

ShearResistance CalcShearResistanceHsq(const CheckSection& section, const CheckMaterial& material,
                                       const WebStiffening& web, float mEd)
{
    return PrepareShearResistanceHsq(section, material, web).At(mEd);
}

} // namespace zarvel
