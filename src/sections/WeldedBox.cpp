// Geometry and gross properties of the welded box from its four plates.

#include "sections/WeldedBox.h"

#include "sections/PlateTable.h"
#include "sections/SectionMath.h"
#include "sections/SectionTexts.h"

#include <array>
#include <cmath>

namespace zarvel {

namespace {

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
    s.SectArea = ToFloat(sum.area);
    s.SectMass = ToFloat(static_cast<double>(in.SteelDensity) * s.SectArea * 1.0e-6);
    // Both flange faces, the flange edges, the outer web faces and the inner face of each overhang.
    s.SectSurface = ToFloat((4.0 * tf + 2.0 * b + 4.0 * a + 2.0 * hw) / 1000.0);
    s.SectCentroidY = ToFloat(sum.centroidY);
    s.SectCentroidZ = ToFloat(sum.centroidZ);
    s.SectIy = ToFloat(sum.Iy);
    s.SectIz = ToFloat(sum.Iz);
    s.SectWelY = ToFloat(s.SectIy / (h - static_cast<double>(s.SectCentroidZ)));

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
