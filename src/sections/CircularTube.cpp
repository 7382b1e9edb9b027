// Properties, class and resistances of the circular tube.

#include "sections/CircularTube.h"

#include "sections/SectionMath.h"
#include "sections/SectionTexts.h"

#include <cmath>

namespace zarvel {

bool TubeDimensionsValid(const SectionInputs& in)
{
    const float D = in.TubeDiameter, t = in.TubeThickness;
    // The finite tests turn away infinity and NaN before the comparisons. Doubling in double
    // precision is exact, so a thickness of exactly half the diameter passes.
    return std::isfinite(D) && std::isfinite(t) && D > 0.0F && t > 0.0F && 2.0 * static_cast<double>(t) <= D;
}

std::string CalcTube(Model& model)
{
    CurrentSection& s = model.currentSection;
    const SectionInputs& in = model.sectionInputs;
    const double D = in.TubeDiameter, t = in.TubeThickness;
    const double di = D - 2.0 * t;
    const double pi = std::acos(-1.0);

    // The web fields carry the outer diameter and the wall, because CalcTubeResistance forms D/t
    // from them.
    s.SectWebC = in.TubeDiameter;
    s.SectTw = in.TubeThickness;
    // For 168.3 by 5 the inner diameter is 158.3 and the area about 2565 mm2. The mass below uses
    // this stored value, so the area comes first.
    s.SectArea = ToFloat(pi / 4.0 * (D * D - di * di));
    s.SectMass = ToFloat(static_cast<double>(in.SteelDensity) * s.SectArea * 1.0e-6);
    s.SectSurface = ToFloat(pi * D / 1000.0);
    s.SectIy = ToFloat(pi / 64.0 * (D * D * D * D - di * di * di * di));
    s.SectIz = s.SectIy;
    s.SectWelY = ToFloat(s.SectIy / (D / 2.0));
    s.SectWplY = ToFloat((D * D * D - di * di * di) / 6.0);
    s.SectIw = 0.0F;
    const double rm = (D - t) / 2.0;
    s.SectIt = ToFloat(pi * (D - t) * t * (rm * rm + t * t / 4.0));  // polar, twice Iy
    s.SectTmax = in.TubeThickness;
    // A tube has no flange or web plates and no effective section.
    s.SectH = s.SectB = s.SectTf = s.SectR = s.SectHw = s.SectFlangeC = s.SectFlangeOverhang = 0.0F;
    // The record is shared by all section types, so values left by the previous section have to be
    // cleared.
    s.SectWeffY = s.SectMeffRd = s.SectMfRd = s.SectMRdLtb = 0.0F;

    const char sep = model.appState.DecimalSeparator();
    return "Tube " + PlainNumberText(in.TubeDiameter, sep) + "x" + PlainNumberText(in.TubeThickness, sep);
}

float TubeClassLimit(int16_t sectionClass, float epsilon)
{
    const double eps2 = static_cast<double>(epsilon) * epsilon;
    // Any class other than 1 or 2 gets the class 3 factor.
    const double factor = sectionClass == 1 ? 50.0 : (sectionClass == 2 ? 70.0 : 90.0);
    return AsSingle(factor * eps2);
}

// Needs the fields CalcTube stores, and the yield strength and epsilon already set for this wall
// thickness.
void CalcTubeResistance(Model& model)
{
    CurrentSection& s = model.currentSection;
    const DesignSettings& d = model.designSettings;
    const double fy = d.YieldStrength, gM0 = d.GammaM0;

    s.SectMplRd = ToFloat(fy * s.SectWplY / gM0 / 1.0e6);
    s.SectMelRd = ToFloat(s.SectWelY * fy / gM0 / 1.0e6);
    const float ratio = AsSingle(static_cast<double>(s.SectWebC) / s.SectTw);
    s.SectClass = 4;
    // Counting down leaves the lowest class whose limit holds. D/t 33.66 with epsilon 0.81 meets
    // 59.0 and 45.9 but not 32.8, so the class is 2; if no limit holds it stays 4.
    for (int16_t c = 3; c >= 1; --c) {
        if (ratio <= TubeClassLimit(c, s.Epsilon)) s.SectClass = c;
    }
    // Class 3 and 4, or a request for elastic design, take the elastic modulus and moment
    // together, so the two always match.
    if (s.SectClass <= 2 && !s.ElasticDesign) {
        s.SectWDesign = s.SectWplY;
        s.SectMcRd = s.SectMplRd;
    } else {
        s.SectWDesign = s.SectWelY;
        s.SectMcRd = s.SectMelRd;
    }
    // An area of 2565 mm2 gives 1633 mm2, which at 355 N/mm2 and a factor of 1.0 carries about 335
    // kN.
    const double Av = 2.0 * s.SectArea / std::acos(-1.0);
    s.SectShearArea = ToFloat(Av);
    s.SectVcRd = ToFloat(Av * fy / std::sqrt(3.0) / gM0 / 1000.0);
    s.SectVRd = s.SectVcRd;
    // The bending-shear interaction refers to the plastic shear resistance.
    s.SectVplRd = s.SectVcRd;
}

} // namespace zarvel
