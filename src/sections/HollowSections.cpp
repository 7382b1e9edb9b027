// Square and rectangular hollow sections from the profile tables, and the class, effective
// section and resistances of every rectangular closed section (hollow sections and welded box).

#include "sections/HollowSections.h"

#include "sections/MomentResistance.h"
#include "sections/RolledISections.h"
#include "sections/SectionMath.h"
#include "sections/SectionTexts.h"

#include <algorithm>
#include <cmath>

namespace zarvel {

namespace {

// What a table row gives, in mm units, with the depth h the bending depth.
struct HollowRow {
    double h, b, t, A, Iy, Iz, WplY, It;
};

// Rectangular rows: column 1 is the listed depth; a turned section is bent about the minor axis.
HollowRow RectangularRow(const ProfileRow& row, bool upright)
{
    const double first = row(1), second = row(2);
    return {upright ? first : second,
            upright ? second : first,
            row(3),
            row(4) * 1.0e2,
            (upright ? row(5) : row(6)) * 1.0e4,
            (upright ? row(6) : row(5)) * 1.0e4,
            (upright ? row(7) : row(8)) * 1.0e3,
            row(9) * 1.0e4};
}

void StoreHollowRow(Model& model, const HollowRow& r, double cornerRadius)
{
    CurrentSection& s = model.currentSection;
    s.SectH = ToFloat(r.h);
    s.SectB = ToFloat(r.b);
    s.SectTw = ToFloat(r.t);
    s.SectTf = s.SectTw;
    s.SectR = ToFloat(cornerRadius);
    s.SectArea = ToFloat(r.A);
    s.SectIy = ToFloat(r.Iy);
    s.SectIz = ToFloat(r.Iz);
    s.SectWplY = ToFloat(r.WplY);
    s.SectIt = ToFloat(r.It);
    s.SectFlangeOverhang = 0.0F;

    const double h = r.h, b = r.b, t = r.t;
    s.SectMass = ToFloat(static_cast<double>(model.sectionInputs.SteelDensity) * r.A * 1.0e-6);
    // Painted perimeter with a corner radius of 2.5 t for hot-finished and cold-formed alike.
    s.SectSurface = ToFloat((2.0 * (b - 5.0 * t) + 2.0 * (h - 5.0 * t) + 2.0 * PiSingle * (2.5 * t)) / 1000.0);
    s.SectWelY = ToFloat(r.Iy / (h / 2.0));
    s.SectWebC = ToFloat(h - 3.0 * t);
    s.SectFlangeC = ToFloat(b - 3.0 * t);
    s.SectHw = ToFloat(h - 2.0 * t);
    // Warping of the closed thin-walled rectangle through the wall centre lines (0 when square).
    const double b0 = b - t, h0 = h - t;
    const double shape = (b0 - h0) / (b0 + h0);
    s.SectIw = ToFloat(b0 * b0 * h0 * h0 / 24.0 * t * (b0 + h0) * shape * shape);
    s.SectTmax = s.SectTw;
}

std::string Designation(const char* prefix, float first, float second, float third, const char* finish,
                        char separator)
{
    return std::string(prefix) + PlainNumberText(first, separator) + "x" + PlainNumberText(second, separator) +
           "x" + PlainNumberText(third, separator) + finish;
}

const char* const HotFinished = " (Hot finished)";
const char* const ColdFormed = " (Cold formed)";

bool Upright(const Model& model) { return model.sectionInputs.RhsUpright == 1; }

} // namespace

float ColdFormedCornerRadius(float t)
{
    const double tD = t;
    if (t <= 6.0F) return ToFloat(2.0 * tD);
    if (t <= 10.0F) return ToFloat(2.5 * tD);
    return ToFloat(3.0 * tD);
}

std::string LoadShsSection(Model& model, const ProfileRow& row)
{
    const double width = row(1);
    const HollowRow r{width, width, row(2), row(3) * 1.0e2, row(4) * 1.0e4, row(4) * 1.0e4, row(5) * 1.0e3,
                      row(6) * 1.0e4};
    StoreHollowRow(model, r, 1.5 * r.t);
    return Designation("RHS ", row(1), row(1), row(2), HotFinished, model.appState.DecimalSeparator());
}

std::string LoadRhsSection(Model& model, const ProfileRow& row)
{
    const HollowRow r = RectangularRow(row, Upright(model));
    StoreHollowRow(model, r, 1.5 * r.t);
    return Designation("RHS ", row(1), row(2), row(3), HotFinished, model.appState.DecimalSeparator());
}

std::string LoadCfshsSection(Model& model, const ProfileRow& row)
{
    const HollowRow r{row(1), row(2), row(3), row(4) * 1.0e2, row(5) * 1.0e4, row(5) * 1.0e4, row(6) * 1.0e3,
                      row(7) * 1.0e4};
    StoreHollowRow(model, r, ColdFormedCornerRadius(row(3)));
    return Designation("CFRHS ", row(1), row(2), row(3), ColdFormed, model.appState.DecimalSeparator());
}

std::string LoadCfrhsSection(Model& model, const ProfileRow& row)
{
    const HollowRow r = RectangularRow(row, Upright(model));
    StoreHollowRow(model, r, ColdFormedCornerRadius(row(3)));
    return Designation("CFRHS ", row(1), row(2), row(3), ColdFormed, model.appState.DecimalSeparator());
}

int16_t ClassifyHollowSection(CurrentSection& s)
{
    const double eps = s.Epsilon;
    const float webRatio = AsSingle(static_cast<double>(s.SectWebC) / s.SectTw);
    s.SectWebClass = ClassOfRatio(webRatio, AsSingle(72.0 * eps), AsSingle(83.0 * eps), AsSingle(124.0 * eps));
    const float flangeRatio = AsSingle(static_cast<double>(s.SectFlangeC) / s.SectTf);
    s.SectFlangeClass = ClassOfRatio(flangeRatio, AsSingle(33.0 * eps), AsSingle(38.0 * eps), AsSingle(42.0 * eps));
    if (s.SectFlangeOverhang > 0.0F) {
        const float outstandRatio = AsSingle(static_cast<double>(s.SectFlangeOverhang) / s.SectTf);
        const int16_t outstandClass =
            ClassOfRatio(outstandRatio, AsSingle(9.0 * eps), AsSingle(10.0 * eps), AsSingle(14.0 * eps));
        s.SectFlangeClass = std::max(s.SectFlangeClass, outstandClass);
    }
    return std::max(s.SectWebClass, s.SectFlangeClass);
}

WebEffectiveValues CalcHollowEffective(CurrentSection& s)
{
    const double cf = s.SectFlangeC, cw = s.SectWebC, A = s.SectArea, h = s.SectH, Iy = s.SectIy;
    const double tf = s.SectTf, tw = s.SectTw, eps = s.Epsilon, a = s.SectFlangeOverhang;

    // Compression flange between the webs: internal element, k_sigma = 4.
    const double lambdaF = (cf / tf) / (28.4 * eps * std::sqrt(4.0));
    double rhoF = 1.0;
    if (!(AsSingle(lambdaF) <= AsSingle(0.673))) rhoF = std::min(1.0, (lambdaF - 0.22) / (lambdaF * lambdaF));
    // Its outstands beyond the webs: outstand elements, k_sigma = 0.43.
    double rhoO = 1.0;
    if (a > 0.0) {
        const double lambdaO = (a / tf) / (28.4 * eps * std::sqrt(0.43));
        if (!(lambdaO <= static_cast<double>(AsSingle(0.748)))) {
            rhoO = std::min(1.0, (lambdaO - 0.188) / (lambdaO * lambdaO));
        }
    }
    if (s.IgnoreFlangeBuckling) rhoF = rhoO = 1.0;
    // Ineffective flange width, all of it at the top, tf / 2 below the compressed fibre.
    const double lostWidth = (1.0 - rhoF) * cf + 2.0 * (1.0 - rhoO) * a;

    const double A1 = A - lostWidth * tf;
    const double z1 = (A * h / 2.0 - lostWidth * tf * tf / 2.0) / A1;  // below the top
    const double x = z1 - 1.5 * tf;  // compressed flat part of each web

    double rhoW = 1.0;
    double psi = 0.0;
    // A web without a compressed flat part has nothing to buckle.
    double k = 0.0;
    // With the compression flange unreduced the axis stays at mid-depth, and a flat web part that
    // lies symmetrically about it (c_w = h - 3 tf: every tabulated hollow section) is in pure
    // bending: psi is -1 exactly, not the rounded quotient just below it (which would take the
    // 5.98 (1 - psi)^2 branch of the buckling factor).
    const bool pureBending = lostWidth == 0.0 && s.SectWebC == ToFloat(h - 3.0 * tf);
    if (x > 0.0 && cw > 0.0) {
        psi = pureBending ? -1.0 : (x - cw) / x;
        k = InternalElementBucklingFactor(psi);
        const double lambdaW = (cw / tw) / (28.4 * eps * std::sqrt(k));
        const double limit = AsSingle(0.5 + std::sqrt(0.085 - 0.055 * psi));
        if (!(lambdaW <= limit)) rhoW = std::min(1.0, (lambdaW - 0.055 * (3.0 + psi)) / (lambdaW * lambdaW));
    }
    if (s.IgnoreWebBuckling) rhoW = 1.0;

    const double hole = (1.0 - rhoW) * x;  // ineffective zone of one web
    const double Aeff = A1 - 2.0 * tw * hole;
    // The effective zone of 0.6 rho x lies next to the neutral axis, the hole just above it.
    const double d = z1 - 0.6 * rhoW * x - hole / 2.0;
    const double zEff = (A * h / 2.0 - lostWidth * tf * tf / 2.0 - 2.0 * tw * hole * d) / Aeff;
    const double Itop = Iy + A * h * h / 4.0 - 2.0 * tw * hole * hole * hole / 12.0 - 2.0 * tw * hole * d * d -
                        lostWidth * tf * tf * tf / 12.0 - lostWidth * tf * (tf / 2.0) * (tf / 2.0);
    const double Ieff = Itop - Aeff * zEff * zEff;
    s.SectWeffY = ToFloat(Ieff / zEff);
    return {std::min(rhoF, rhoO), psi, k, rhoW};
}

void CalcHollowResistance(Model& model)
{
    CurrentSection& s = model.currentSection;
    const DesignSettings& d = model.designSettings;
    const double fy = d.YieldStrength, gM0 = d.GammaM0, gM1 = d.GammaM1, eta = d.Eta;
    const double h = s.SectH, b = s.SectB, tw = s.SectTw, hw = s.SectHw, eps = s.Epsilon;

    s.SectClass = ClassifyHollowSection(s);
    SetMomentResistances(s, d);
    // Closed sections are not checked for lateral-torsional buckling.
    s.SectMRdLtb = 0.0F;

    // EN 1993-1-1 6.2.6(3): rolled and cold-formed hollow sections A h / (b + h); the welded box
    // its two webs.
    const double Av = s.SectionType <= 22 ? s.SectArea * h / (b + h) : 2.0 * hw * tw;
    const double sqrt3 = std::sqrt(3.0);
    s.SectShearArea = ToFloat(Av);
    s.SectVplRd = ToFloat(Av * fy / sqrt3 / gM0 / 1000.0);
    if (AsSingle(hw / tw) < AsSingle(72.0 * eps / eta)) {
        s.SectVcRd = s.SectVplRd;
    } else {
        // EN 1993-1-5 5.3, non-rigid end post.
        const double lambdaW = hw / (86.4 * tw * eps);
        const double chiW = lambdaW < 0.83 / eta ? eta : 0.83 / lambdaW;
        s.SectVcRd = ToFloat(Av * chiW * fy / sqrt3 / gM1 / 1000.0);
    }
}

} // namespace zarvel
