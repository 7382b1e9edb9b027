// Loads rolled I rows, derives their moduli and plate ratios, classifies web and flange, computes
// the effective section with k_sigma, and the bending and shear resistances.
#include "sections/RolledISections.h"

#include "sections/MomentResistance.h"
#include "sections/SectionMath.h"
#include "sections/SectionTexts.h"

#include <algorithm>
#include <cmath>

namespace zarvel {

namespace {

bool IsChannelType(int16_t type) { return type == 5 || type == 16 || type == 103; }

} // namespace

std::string LoadEuropeanISection(Model& model, const ProfileRow& row)
{
    CurrentSection& s = model.currentSection;
    const bool ipe = s.SectionType == 4;
    // HE tables carry the size number in column 1; the IPE table starts with h.
    const int first = ipe ? 1 : 2;
    s.SectH = row(first);
    s.SectB = row(first + 1);
    s.SectTf = row(first + 2);
    s.SectTw = row(first + 3);
    s.SectR = row(first + 4);
    s.SectArea = row(first + 5);
    s.SectIy = ToFloat(static_cast<double>(row(first + 6)) * 1.0e6);
    s.SectIz = ToFloat(static_cast<double>(row(first + 7)) * 1.0e6);
    s.SectIt = ToFloat(static_cast<double>(row(first + 8)) * 1.0e6);
    s.SectIw = ToFloat(static_cast<double>(row(first + 9)) * 1.0e9);

    const double h = s.SectH, b = s.SectB, tf = s.SectTf, tw = s.SectTw, r = s.SectR;
    s.SectMass = ToFloat(static_cast<double>(model.sectionInputs.SteelDensity) * s.SectArea * 1.0e-6);
    // Painted perimeter: outer faces, flange tips, inner flange faces, web faces, fillet arcs.
    s.SectSurface = ToFloat((2.0 * (b - tw - 2.0 * r) + 4.0 * tf + 2.0 * b + 2.0 * (h - 2.0 * tf - 2.0 * r) +
                             2.0 * PiSingle * r) / 1000.0);
    SetRolledIDerivedValues(s);

    static const char* const series[] = {"HEA", "HEB", "HEM", "IPE"};
    const int type = std::clamp<int>(s.SectionType, 1, 4);
    return std::string(series[type - 1]) + FormatAtLeastTwoDigits(row(1));
}

void SetRolledIDerivedValues(CurrentSection& s)
{
    const double h = s.SectH, b = s.SectB, tf = s.SectTf, tw = s.SectTw, r = s.SectR;
    s.SectWelY = ToFloat(s.SectIy / (h / 2.0));
    s.SectHw = ToFloat(h - 2.0 * tf);
    const double hw = s.SectHw;
    s.SectWebC = ToFloat(h - 2.0 * (r + tf));
    s.SectFlangeC = ToFloat((b - tw - 2.0 * r) / 2.0);
    // Two flanges, the web and the four root fillets (area r^2 (1 - pi/4) each, centroid 0.2234 r
    // from the flange face).
    s.SectWplY = ToFloat(tf * b * (h - tf) + hw * hw * tw / 4.0 +
                         4.0 * r * r * (1.0 - PiSingle / 4.0) * (hw / 2.0 - 0.2234 * r));
    s.SectTmax = s.SectTf > s.SectTw ? s.SectTf : s.SectTw;
}

int16_t ClassifyISection(CurrentSection& s)
{
    const double eps = s.Epsilon;
    // EN 1993-1-1 Table 5.2: internal part in bending, outstand in compression.
    const float webRatio = AsSingle(static_cast<double>(s.SectWebC) / s.SectTw);
    s.SectWebClass = ClassOfRatio(webRatio, AsSingle(72.0 * eps), AsSingle(83.0 * eps), AsSingle(124.0 * eps));
    const float flangeRatio = AsSingle(static_cast<double>(s.SectFlangeC) / s.SectTf);
    s.SectFlangeClass = ClassOfRatio(flangeRatio, AsSingle(9.0 * eps), AsSingle(10.0 * eps), AsSingle(14.0 * eps));
    return std::max(s.SectWebClass, s.SectFlangeClass);
}

double InternalElementBucklingFactor(double psi)
{
    if (psi > 0.0) return 8.2 / (1.05 + psi);
    if (psi < -1.0) return 5.98 * (1.0 - psi) * (1.0 - psi);
    return 7.81 - 6.29 * psi + 9.78 * psi * psi;
}

double OutstandReductionFactor(double c, double t, double epsilon)
{
    const double lambdaP = (c / t) / (28.4 * epsilon * std::sqrt(0.43));
    if (lambdaP <= static_cast<double>(AsSingle(0.748))) return 1.0;
    return std::min(1.0, (lambdaP - 0.188) / (lambdaP * lambdaP));
}

WebEffectiveValues CalcISectionEffective(CurrentSection& s)
{
    const double cf = s.SectFlangeC, cw = s.SectWebC, A = s.SectArea, h = s.SectH, Iy = s.SectIy;
    const double tf = s.SectTf, tw = s.SectTw, r = s.SectR, eps = s.Epsilon;

    // Flange outstands.
    double rhoF = OutstandReductionFactor(cf, tf, eps);
    if (s.IgnoreFlangeBuckling) rhoF = 1.0;

    const double lostFlange = (1.0 - rhoF) * cf * tf;  // one outstand
    const double A1 = A - 2.0 * lostFlange;
    const double z1 = (A * h / 2.0 - lostFlange * tf) / A1;  // from the compressed fibre
    const double cc = z1 - tf - r;                           // compressed part of the flat web
    // With the flanges unreduced the axis stays at mid-depth and the web is in pure bending:
    // psi is -1 exactly, not the rounded quotient just below it (which would take the
    // 5.98 (1 - psi)^2 branch of the buckling factor).
    const double psi = rhoF == 1.0 ? -1.0 : -(cw - cc) / cc;

    const double k = InternalElementBucklingFactor(psi);
    const double lambdaW = (cw / tw) / (28.4 * eps * std::sqrt(k));
    const double limit = AsSingle(0.5 + std::sqrt(0.085 - 0.055 * psi));
    double rhoW = 1.0;
    if (!(lambdaW <= limit)) {
        rhoW = (lambdaW - 0.055 * (3.0 + psi)) / (lambdaW * lambdaW);
    }
    rhoW = std::min(rhoW, 1.0);
    if (s.IgnoreWebBuckling) rhoW = 1.0;

    const double Aeff = A1 - (1.0 - rhoW) * tw * cc;
    // Ineffective web zone between 0.4 rho cc (next to the flange) and 0.6 rho cc (above the axis).
    const double dA = (1.0 - rhoW) * cc * tw;
    const double d = z1 - 0.6 * rhoW * cc - (1.0 - rhoW) * cc / 2.0;
    const double zEff = (A * h / 2.0 - dA * d - lostFlange * tf) / Aeff;
    const double holeH = (1.0 - rhoW) * cc;
    const double Itop = Iy + A * h * h / 4.0 - tw * holeH * holeH * holeH / 12.0 - dA * d * d -
                        2.0 * (1.0 - rhoF) * cf * tf * tf * tf / 12.0 - 2.0 * lostFlange * (tf / 2.0) * (tf / 2.0);
    const double Ieff = Itop - Aeff * zEff * zEff;
    s.SectWeffY = ToFloat(Ieff / zEff);
    return {rhoF, psi, k, rhoW};
}

void CalcISectionResistance(Model& model)
{
    CurrentSection& s = model.currentSection;
    const DesignSettings& d = model.designSettings;
    const double fy = d.YieldStrength, gM0 = d.GammaM0, gM1 = d.GammaM1, eta = d.Eta;
    const double b = s.SectB, tf = s.SectTf, tw = s.SectTw, r = s.SectR;
    const double hw = s.SectHw, A = s.SectArea, eps = s.Epsilon;

    s.SectClass = ClassifyISection(s);
    SetMomentResistances(s, d);
    s.SectMRdLtb = ToFloat(static_cast<double>(s.SectMcRd) * gM0 / gM1);

    // Shear, EN 1993-1-1 6.2.6 and EN 1993-1-5 5 (transverse stiffeners at the supports only).
    const double sqrt3 = std::sqrt(3.0);
    double Av;
    if (AsSingle(hw / tw) < AsSingle(72.0 * eps / eta)) {
        if (IsChannelType(s.SectionType)) {
            Av = A - 2.0 * b * tf + (tw + r) * tf;
        } else if (s.SectionType == 21) {
            Av = eta * hw * tw;
        } else {
            Av = std::max(A - 2.0 * b * tf + (tw + 2.0 * r) * tf, eta * hw * tw);
        }
        s.SectVcRd = ToFloat(Av * fy / (sqrt3 * gM0) / 1000.0);
    } else {
        const double lambdaW = hw / (86.4 * eps * tw);
        // Non-rigid end post.
        const double chiW = AsSingle(0.83 / eta) > AsSingle(lambdaW) ? eta : 0.83 / lambdaW;
        Av = hw * tw;
        s.SectVcRd = ToFloat(chiW * Av * fy / (sqrt3 * gM1) / 1000.0);
    }
    s.SectShearArea = ToFloat(Av);
    s.SectVplRd = ToFloat(Av * fy / (sqrt3 * gM0) / 1000.0);
}

} // namespace zarvel
