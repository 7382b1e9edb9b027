// Properties of the welded I sections from their plates; for the mono-symmetric I the class, the
// effective section (EN 1993-1-5 4.4) and the resistances for each compressed flange.
#include "sections/WeldedISections.h"

#include "sections/PlateTable.h"
#include "sections/SectionMath.h"
#include "sections/SectionTexts.h"
#include "sections/RolledISections.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zarvel {

namespace {

// Fillet welds between web and flanges: a fixed 4 mm at each side of the web, in place of a root
// radius, whatever the plate thicknesses.
constexpr double WeldAllowance = 4.0;

bool PositiveNumber(float v) { return std::isfinite(v) && v > 0.0F; }

// A dimension as the designation writes it, with the user's decimal separator.
std::string DimensionText(float value, char decimalSeparator)
{
    std::string text = PlainNumberText(value);
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

float SectionMass(const Model& model, double area)
{
    return ToFloat(static_cast<double>(model.sectionInputs.SteelDensity) * area * 1.0e-6);
}

} // namespace

bool WeldedIPlatesFormSection(const SectionInputs& in, int16_t sectionType)
{
    float h = 0, b1 = 0, b2 = 0, tw = 0, tf1 = 0, tf2 = 0;
    if (sectionType == 21) {
        h = in.WeldedIHeight;
        b1 = b2 = in.WeldedIWidth;
        tw = in.WeldedIWebThickness;
        tf1 = tf2 = in.WeldedIFlangeThickness;
    } else if (sectionType == 22) {
        h = in.MonoIHeight;
        b1 = in.MonoIWidth1;
        b2 = in.MonoIWidth2;
        tw = in.MonoIWebThickness;
        tf1 = in.MonoIFlangeThickness1;
        tf2 = in.MonoIFlangeThickness2;
    } else {
        return false;
    }
    for (float v : {h, b1, b2, tw, tf1, tf2}) {
        if (!PositiveNumber(v)) return false;
    }
    // The web between the flanges must be taller than the welds at its two ends: its c, the depth
    // that classification and effective widths divide by, is then positive.
    const double webC = static_cast<double>(h) - tf1 - tf2 - 2.0 * WeldAllowance;
    return webC > 0.0 && b1 >= tw && b2 >= tw;
}

std::string CalcWeldedI(Model& model)
{
    const SectionInputs& in = model.sectionInputs;
    CurrentSection& s = model.currentSection;
    const double h = in.WeldedIHeight, b = in.WeldedIWidth, tw = in.WeldedIWebThickness;
    const double tf = in.WeldedIFlangeThickness;

    const std::array<Plate, 3> plates{{
        {b, tf, 0.0, h - tf},                    // top flange
        {tw, h - 2.0 * tf, (b - tw) / 2.0, tf},  // web
        {b, tf, 0.0, 0.0},                       // bottom flange
    }};
    const PlateSums sums = SumPlates(plates);

    s.SectB = in.WeldedIWidth;
    s.SectH = in.WeldedIHeight;
    s.SectTw = in.WeldedIWebThickness;
    s.SectTf = in.WeldedIFlangeThickness;
    s.SectR = static_cast<float>(WeldAllowance);
    s.SectWebC = ToFloat(h - 2.0 * (tf + WeldAllowance));
    s.SectFlangeC = ToFloat((b - tw - 2.0 * WeldAllowance) / 2.0);
    s.SectHw = ToFloat(h - 2.0 * tf);
    s.SectArea = ToFloat(sums.area);
    s.SectMass = SectionMass(model, sums.area);
    s.SectSurface = ToFloat((4.0 * tf + 2.0 * b + 2.0 * (b - tw) + 2.0 * (h - 2.0 * tf)) / 1000.0);
    s.SectCentroidY = ToFloat(sums.centroidY);
    s.SectCentroidZ = ToFloat(sums.centroidZ);
    s.SectIy = ToFloat(sums.Iy);
    s.SectIz = ToFloat(sums.Iz);
    s.SectIt = ToFloat(sums.torsion);
    s.SectWelY = ToFloat(sums.Iy / (h - sums.centroidZ));
    s.SectIw = ToFloat(b * b * b * tf / 24.0 * (h - tf) * (h - tf));
    const double hw = s.SectHw;
    s.SectWplY = ToFloat((h - tf) * tf * b + hw * hw * tw / 4.0);
    s.SectTmax = s.SectTw > s.SectTf ? s.SectTw : s.SectTf;

    const char sep = model.appState.DecimalSeparator();
    return "I " + DimensionText(in.WeldedIHeight, sep) + "x" + DimensionText(in.WeldedIWidth, sep) + "x" +
           DimensionText(in.WeldedIWebThickness, sep) + "x" + DimensionText(in.WeldedIFlangeThickness, sep);
}

std::string CalcWeldedMonoI(Model& model)
{
    const SectionInputs& in = model.sectionInputs;
    CurrentSection& s = model.currentSection;
    const double h = in.MonoIHeight, b1 = in.MonoIWidth1, b2 = in.MonoIWidth2, tw = in.MonoIWebThickness;
    const double tf1 = in.MonoIFlangeThickness1, tf2 = in.MonoIFlangeThickness2;

    const std::array<Plate, 3> plates{{
        {b1, tf1, (b2 - b1) / 2.0, h - tf1},        // top flange (flange 1)
        {tw, h - tf1 - tf2, (b2 - tw) / 2.0, tf2},  // web
        {b2, tf2, 0.0, 0.0},                        // bottom flange (flange 2)
    }};
    const PlateSums sums = SumPlates(plates);
    const double zc = sums.centroidZ;

    s.SectZc = ToFloat(zc);
    s.SectCentroidY = ToFloat(sums.centroidY);
    s.SectIy = ToFloat(sums.Iy);
    s.SectIz = ToFloat(sums.Iz);
    s.SectIt = ToFloat(sums.torsion);
    s.SectH = in.MonoIHeight;
    s.SectWelTop = ToFloat(sums.Iy / (h - zc));
    s.SectWelBottom = ToFloat(sums.Iy / zc);
    s.SectWelY = s.SectWelBottom < s.SectWelTop ? s.SectWelBottom : s.SectWelTop;

    s.SectTw = in.MonoIWebThickness;
    s.SectB1 = in.MonoIWidth1;
    s.SectB2 = in.MonoIWidth2;
    s.SectTf1 = in.MonoIFlangeThickness1;
    s.SectTf2 = in.MonoIFlangeThickness2;
    s.SectR = static_cast<float>(WeldAllowance);
    s.SectHw = ToFloat(h - tf1 - tf2);
    s.SectWebC = ToFloat(static_cast<double>(s.SectHw) - 2.0 * WeldAllowance);
    s.SectFlangeC1 = ToFloat((b1 - tw - 2.0 * WeldAllowance) / 2.0);
    s.SectFlangeC2 = ToFloat((b2 - tw - 2.0 * WeldAllowance) / 2.0);

    s.SectArea = ToFloat(sums.area);
    s.SectMass = SectionMass(model, sums.area);
    s.SectSurface = ToFloat((2.0 * (b1 + b2 + h) - 2.0 * tw) / 1000.0);

    // Warping constant of a mono-symmetric I: the flanges' own Iz about the shear centre.
    const double iz1 = b1 * b1 * b1 * tf1 / 12.0;
    const double iz2 = b2 * b2 * b2 * tf2 / 12.0;
    const double hs = h - tf1 / 2.0 - tf2 / 2.0;  // between the flange mid-planes
    s.SectIw = ToFloat(hs * hs * iz1 * iz2 / (iz1 + iz2));

    s.SectZpl = SteppedPlasticAxis(plates, sums.area);
    s.SectWplY = ToFloat(PlasticModulusAbout(plates, s.SectZpl));

    s.SectTmax = s.SectTf1;
    if (s.SectTf2 > s.SectTmax) s.SectTmax = s.SectTf2;
    if (s.SectTw > s.SectTmax) s.SectTmax = s.SectTw;

    // Mono-symmetry of the buckling check: beta_f = Iz of the compressed flange / Iz of both, and
    // z_j = (2 beta_f - 1) hs k with k = 0.4 when the larger flange is compressed, else 0.5.
    const double betaTop = iz1 / (iz1 + iz2);
    const double betaBottom = iz2 / (iz1 + iz2);
    s.SectBetaFTopCompressed = ToFloat(betaTop);
    s.SectBetaFBottomCompressed = ToFloat(betaBottom);
    s.SectZs = ToFloat(static_cast<double>(s.SectBetaFTopCompressed) * hs + tf2 / 2.0 - s.SectZc);
    s.SectPsiFTopCompressed = ToFloat((iz1 - iz2) / (iz1 + iz2));
    s.SectPsiFBottomCompressed = ToFloat((iz2 - iz1) / (iz1 + iz2));
    const auto zj = [hs](double beta) { return (2.0 * beta - 1.0) * hs * (beta > 0.5 ? 0.4 : 0.5); };
    s.SectZjTopCompressed = zj(s.SectBetaFTopCompressed);
    s.SectZjBottomCompressed = ToFloat(zj(s.SectBetaFBottomCompressed));

    const char sep = model.appState.DecimalSeparator();
    return "I " + DimensionText(in.MonoIHeight, sep) + "x" + DimensionText(in.MonoIWidth1, sep) + "/" +
           DimensionText(in.MonoIWidth2, sep) + "x" + DimensionText(in.MonoIWebThickness, sep) + "x" +
           DimensionText(in.MonoIFlangeThickness1, sep) + "/" + DimensionText(in.MonoIFlangeThickness2, sep) +
           "  (Single symm.)";
}

int16_t ClassifyMonoI(const CurrentSection& s, float m)
{
    const double h = s.SectH, zc = s.SectZc, zpl = s.SectZpl, tf1 = s.SectTf1, tf2 = s.SectTf2;
    const double r = s.SectR, iy = s.SectIy, hw = s.SectHw, eps = s.Epsilon;
    const bool topCompressed = m < 0.0F;
    const double stress = static_cast<double>(m) * 1.0e6 / iy;  // N/mm2 per mm from the elastic axis

    // Web: edge stresses at the ends of c (sigma1 at the compressed end), the plastic compressed
    // fraction alpha of the full web height.
    const double compressedEnd = topCompressed ? h - zc - tf1 - r : zc - tf2 - r;
    const double otherEnd = topCompressed ? zc - tf2 - r : h - zc - tf1 - r;
    const double sigma1 = compressedEnd * (topCompressed ? -stress : stress);
    const double sigma2 = otherEnd * (topCompressed ? stress : -stress);
    const float alpha = ToFloat(topCompressed ? (h - zpl - tf1) / hw : (zpl - tf2) / hw);

    const float ratio = AsSingle(static_cast<double>(s.SectWebC) / s.SectTw);
    int16_t webClass = 4;
    if (compressedEnd == 0.0 || alpha <= 0.0F) {
        // No compressed part of the web (the axis at its compressed end or in the flange).
        webClass = 1;
    } else if (alpha > 0.5F) {
        if (ratio <= AsSingle(396.0 * eps / (13.0 * alpha - 1.0))) {
            webClass = 1;
        } else if (ratio <= AsSingle(456.0 * eps / (13.0 * alpha - 1.0))) {
            webClass = 2;
        }
    } else if (ratio <= AsSingle(36.0 * eps / alpha)) {
        webClass = 1;
    } else if (ratio <= AsSingle(41.5 * eps / alpha)) {
        webClass = 2;
    }
    if (webClass == 4) {
        const double psi = sigma2 / sigma1;
        const float limit3 = psi > -1.0 ? AsSingle(126.0 * eps / (2.0 + psi))
                                        : AsSingle(62.0 * eps * (1.0 - psi) * std::sqrt(-psi));
        if (ratio <= limit3) webClass = 3;
    }

    const float flangeRatio = topCompressed ? AsSingle(static_cast<double>(s.SectFlangeC1) / tf1)
                                            : AsSingle(static_cast<double>(s.SectFlangeC2) / tf2);
    int16_t flangeClass = 4;
    if (flangeRatio <= AsSingle(9.0 * eps)) {
        flangeClass = 1;
    } else if (flangeRatio <= AsSingle(10.0 * eps)) {
        flangeClass = 2;
    } else if (flangeRatio <= AsSingle(14.0 * eps)) {
        flangeClass = 3;
    }
    return std::max(webClass, flangeClass);
}

namespace {

struct EffectivePass {
    double compressedFibre = 0.0;  // modulus to the compressed fibre, mm3
    double otherFibre = 0.0;       // modulus to the other fibre, mm3
};

// One effective section of the mono-symmetric I: the compressed flange's outstands (c_f, t_f) and
// the web are reduced, depths measured from the compressed fibre, e0 the gross centroid's depth.
// The web zone is placed on the axis after the flange reduction (one pass).
EffectivePass MonoIEffectivePass(const CurrentSection& s, double cf, double tf, double e0)
{
    const double A = s.SectArea, Iy = s.SectIy, h = s.SectH, tw = s.SectTw, r = s.SectR;
    const double c = s.SectWebC, eps = s.Epsilon;

    // The compressed flange's two outstands.
    double rhoF = OutstandReductionFactor(cf, tf, eps);
    if (s.IgnoreFlangeBuckling) rhoF = 1.0;
    const double lostFlange = (1.0 - rhoF) * cf * tf;  // one outstand
    const double A1 = A - 2.0 * lostFlange;
    const double e1 = (e0 * A - lostFlange * tf) / A1;

    // Internal web element, EN 1993-1-5 4.4 (2), Table 4.1.
    double bc = e1 - tf - r;
    if (bc <= 0.0) bc = 1.0;
    const double psi = -(c - bc) / bc;
    const double kSigma = InternalElementBucklingFactor(psi);
    const double lambdaW = (c / tw) / (28.4 * eps * std::sqrt(kSigma));
    double rhoW = 1.0;
    if (!(lambdaW <= static_cast<double>(AsSingle(0.5 + std::sqrt(0.085 - 0.055 * psi))))) {
        rhoW = (lambdaW - 0.055 * (3.0 + psi)) / (lambdaW * lambdaW);
    }
    rhoW = std::min(rhoW, 1.0);
    if (s.IgnoreWebBuckling) rhoW = 1.0;

    const double A2 = A1 - (1.0 - rhoW) * tw * bc;
    // Ineffective web zone between 0.4 rho bc (next to the flange) and 0.6 rho bc (next to the axis).
    const double L = (1.0 - rhoW) * bc;
    const double d = e1 - 0.6 * rhoW * bc - L / 2.0;
    const double e2 = (e0 * A - (1.0 - rhoW) * tw * bc * d - lostFlange * tf) / A2;
    const double Ic = Iy + A * e0 * e0 - tw * L * L * L / 12.0 - (1.0 - rhoW) * tw * bc * d * d -
                      2.0 * (1.0 - rhoF) * cf * tf * tf * tf / 12.0 - 2.0 * lostFlange * (tf / 2.0) * (tf / 2.0);
    const double Ieff = Ic - A2 * e2 * e2;
    return {Ieff / e2, Ieff / (h - e2)};
}

} // namespace

void CalcMonoIEffective(CurrentSection& s)
{
    const double h = s.SectH, zc = s.SectZc;
    const EffectivePass top = MonoIEffectivePass(s, s.SectFlangeC1, s.SectTf1, h - zc);
    s.SectWeffYtTopCompressed = ToFloat(top.compressedFibre);
    s.SectWeffYbTopCompressed = ToFloat(top.otherFibre);
    const EffectivePass bottom = MonoIEffectivePass(s, s.SectFlangeC2, s.SectTf2, zc);
    s.SectWeffYbBottomCompressed = ToFloat(bottom.compressedFibre);
    s.SectWeffYtBottomCompressed = ToFloat(bottom.otherFibre);
}

namespace {

struct SignResistance {
    float W = 0.0F;    // mm3
    float McRd = 0.0F; // kNm
};

SignResistance ResistanceOfSign(const CurrentSection& s, int16_t sectionClass, bool elasticDesign, float weffMin,
                                float meffRd)
{
    if (sectionClass <= 2 && !elasticDesign) return {s.SectWplY, s.SectMplRd};
    if (sectionClass == 4) return {weffMin, meffRd};
    return {s.SectWelY, s.SectMelRd};
}

} // namespace

void CalcMonoIResistance(Model& model)
{
    CurrentSection& s = model.currentSection;
    const DesignSettings& d = model.designSettings;
    const double fy = d.YieldStrength, gM0 = d.GammaM0, gM1 = d.GammaM1, eta = d.Eta;
    const double hw = s.SectHw, tw = s.SectTw, eps = s.Epsilon;

    s.SectMelRd = ToFloat(fy * s.SectWelY / gM0 / 1.0e6);
    s.SectMplRd = ToFloat(s.SectWplY * fy / gM0 / 1.0e6);
    // The elastic moment less the web's elastic share: what the flanges carry.
    s.SectMfRd = ToFloat(s.SectMelRd - (hw * hw * tw / 6.0) * (fy / gM0) / 1.0e6);

    s.SectWeffMinTopCompressed = std::min(s.SectWeffYbTopCompressed, s.SectWeffYtTopCompressed);
    s.SectMeffRdTopCompressed = ToFloat(s.SectWeffMinTopCompressed * fy / gM0 / 1.0e6);
    s.SectWeffMinBottomCompressed = std::min(s.SectWeffYbBottomCompressed, s.SectWeffYtBottomCompressed);
    s.SectMeffRdBottomCompressed = ToFloat(s.SectWeffMinBottomCompressed * fy / gM0 / 1.0e6);

    s.SectClassTopCompressed = ClassifyMonoI(s, -10.0F);
    s.SectClassBottomCompressed = ClassifyMonoI(s, 10.0F);

    const SignResistance top = ResistanceOfSign(s, s.SectClassTopCompressed, s.ElasticDesign,
                                                s.SectWeffMinTopCompressed, s.SectMeffRdTopCompressed);
    s.SectWDesignTopCompressed = top.W;
    s.SectMcRdTopCompressed = top.McRd;
    const SignResistance bottom = ResistanceOfSign(s, s.SectClassBottomCompressed, s.ElasticDesign,
                                                   s.SectWeffMinBottomCompressed, s.SectMeffRdBottomCompressed);
    s.SectWDesignBottomCompressed = bottom.W;
    s.SectMcRdBottomCompressed = bottom.McRd;
    s.SectMRdLtbBottomCompressed = ToFloat(static_cast<double>(s.SectMcRdBottomCompressed) * gM0 / gM1);
    s.SectMRdLtbTopCompressed = ToFloat(static_cast<double>(s.SectMcRdTopCompressed) * gM0 / gM1);

    // Shear of the web alone, EN 1993-1-5 5 with a non-rigid end post; the flange contribution and
    // intermediate stiffeners belong to the code check.
    const double sqrt3 = std::sqrt(3.0);
    double Av = hw * tw;
    if (AsSingle(hw / tw) < AsSingle(72.0 * eps / eta)) {
        Av = eta * hw * tw;
        s.SectVcRd = ToFloat(fy / sqrt3 * Av / gM0 / 1000.0);
    } else {
        const double lambdaW = hw / (86.4 * eps * tw);
        const double chiW = lambdaW < 0.83 / eta ? eta : 0.83 / lambdaW;
        s.SectVcRd = ToFloat(Av * chiW * fy / sqrt3 / gM1 / 1000.0);
    }
    s.SectShearArea = ToFloat(Av);
    s.SectVplRd = ToFloat(fy / sqrt3 * Av / gM0 / 1000.0);
}

} // namespace zarvel
