// Geometry and gross properties of the welded box from its four plates.

#include "sections/WeldedBox.h"

#include "sections/SectionMath.h"
#include "sections/SectionTexts.h"

#include <array>
#include <cmath>

namespace zarvel {

namespace {

// A rectangular plate: width along y, height along z, left edge y and bottom edge z (mm).
struct Plate {
    double width, height, left, bottom;
};

// Column sums of the plate table: area, first and second moments about the left edge and the
// bottom fibre, and the plates' own second moments.
struct PlateSums {
    double A = 0.0, Ay = 0.0, Az = 0.0, Ayy = 0.0, Azz = 0.0, ownY = 0.0, ownZ = 0.0;
};

template <std::size_t N>
PlateSums SumPlates(const std::array<Plate, N>& plates)
{
    PlateSums sum;
    for (const Plate& p : plates) {
        const double area = p.width * p.height;
        const double y = p.left + p.width / 2.0, z = p.bottom + p.height / 2.0;
        sum.A += area;
        sum.Ay += area * y;
        sum.Az += area * z;
        sum.Ayy += area * y * y;
        sum.Azz += area * z * z;
        sum.ownY += p.height * p.height * p.height * p.width / 12.0;
        sum.ownZ += p.width * p.width * p.width * p.height / 12.0;
    }
    return sum;
}

bool Positive(float v) { return std::isfinite(v) && v > 0.0F; }

} // namespace

bool BoxPlatesClose(const SectionInputs& in)
{
    const double h = in.BoxHeight, b = in.BoxWidth, tw = in.BoxWebThickness, tf = in.BoxFlangeThickness;
    const double a = in.BoxFlangeOverhang;
    return Positive(in.BoxHeight) && Positive(in.BoxWidth) && Positive(in.BoxWebThickness) &&
           Positive(in.BoxFlangeThickness) && std::isfinite(in.BoxFlangeOverhang) && a >= 0.0 && h - 2.0 * tf > 0.0 &&
           b - 2.0 * a - 2.0 * tw > 0.0;
}

std::string CalcWeldedBox(Model& model)
{
    CurrentSection& s = model.currentSection;
    const SectionInputs& in = model.sectionInputs;
    const double h = in.BoxHeight, b = in.BoxWidth, tw = in.BoxWebThickness, tf = in.BoxFlangeThickness;
    const double a = in.BoxFlangeOverhang;
    const double hw = h - 2.0 * tf;
    const std::array<Plate, 4> plates{{
        {b, tf, 0.0, h - tf},        // top flange
        {tw, hw, a, tf},             // left web
        {tw, hw, b - a - tw, tf},    // right web
        {b, tf, 0.0, 0.0},           // bottom flange
    }};
    const PlateSums sum = SumPlates(plates);

    s.SectH = in.BoxHeight;
    s.SectB = in.BoxWidth;
    s.SectTw = in.BoxWebThickness;
    s.SectTf = in.BoxFlangeThickness;
    s.SectFlangeOverhang = in.BoxFlangeOverhang;
    s.SectR = 4.0F;  // weld allowance
    s.SectWebC = ToFloat(h - 2.0 * (tf + 4.0));
    s.SectFlangeC = ToFloat(b - 2.0 * (a + tw));
    s.SectHw = ToFloat(hw);
    s.SectArea = ToFloat(sum.A);
    s.SectMass = ToFloat(static_cast<double>(in.SteelDensity) * s.SectArea * 1.0e-6);
    // Both flange faces, the flange edges, the outer web faces and the inner face of each overhang.
    s.SectSurface = ToFloat((4.0 * tf + 2.0 * b + 4.0 * a + 2.0 * hw) / 1000.0);
    s.SectCentroidY = ToFloat(sum.Ay / sum.A);
    s.SectCentroidZ = ToFloat(sum.Az / sum.A);
    const double zc = s.SectCentroidZ, yc = s.SectCentroidY;
    s.SectIy = ToFloat(sum.Azz + sum.ownY - zc * zc * sum.A);
    s.SectIz = ToFloat(sum.Ayy + sum.ownZ - yc * yc * sum.A);
    s.SectWelY = ToFloat(s.SectIy / (h - zc));

    // Wall centre lines: d between the webs, hf between the flanges.
    const double d = b - 2.0 * a - tw, hf = h - tf;
    // Bredt: 4 (hf d)^2 / (2 hf / tw + 2 d / tf), and the four open overhang strips a tf^3 / 3.
    s.SectIt = ToFloat(2.0 * hf * hf * d * d / (hf / tw + d / tf) + 4.0 * a * tf * tf * tf / 3.0);
    const double shape = (tw * d - tf * hf) / (tw * d + tf * hf);
    s.SectIw = ToFloat(hf * hf * d * d / 24.0 * (tf * d + tw * hf) * shape * shape);
    // Two webs tw hw^2 / 4 each and the flanges about mid-depth.
    s.SectWplY = ToFloat(tw * hw * hw / 2.0 + (h - tf) * tf * b);
    s.SectTmax = s.SectTf > s.SectTw ? s.SectTf : s.SectTw;

    const char sep = model.appState.DecimalSeparator();
    return "Box " + PlainNumberText(in.BoxHeight, sep) + "x" + PlainNumberText(in.BoxWidth, sep) + "x" +
           PlainNumberText(in.BoxWebThickness, sep) + "x" + PlainNumberText(in.BoxFlangeThickness, sep);
}

} // namespace zarvel
