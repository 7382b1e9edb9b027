// Copies the general profile's typed properties into the current section and computes its bending
// and shear resistances.
#include "sections/GeneralProfile.h"

#include "sections/SectionCalculation.h"
#include "sections/SectionMath.h"

#include <cmath>

namespace zarvel {

void LoadGeneralProfile(Model& model)
{
    CurrentSection& s = model.currentSection;
    const SectionInputs& in = model.sectionInputs;
    s.SectArea = in.GeneralArea;
    s.SectIy = in.GeneralIy;
    s.SectIz = in.GeneralIz;
    s.SectIt = in.GeneralIt;
    s.SectIw = in.GeneralIw;
    s.SectWelY = in.GeneralWelY;
    s.SectWplY = in.GeneralWplY;
    s.SectMass = ToFloat(static_cast<double>(in.SteelDensity) * in.GeneralArea * 1.0e-6);
    s.SectH = 1000.0F;
    s.SectB = 300.0F;
    s.SectClass = in.GeneralClass;
}

bool CalcGeneralResistance(Model& model)
{
    CurrentSection& s = model.currentSection;
    const DesignSettings& d = model.designSettings;
    // A typed section has no plate thicknesses: the grade's strength up to 40 mm applies.
    s.SectTmax = 40.0F;
    if (!SetSectionSteelStrength(model)) return false;

    const double fy = d.YieldStrength, gM0 = d.GammaM0, gM1 = d.GammaM1;
    double M;
    if (s.SectClass == 1 && !s.ElasticDesign) {
        s.SectWDesign = s.SectWplY;
        M = static_cast<double>(s.SectWplY) * fy;
    } else {
        s.SectWDesign = s.SectWelY;
        M = static_cast<double>(s.SectWelY) * fy;
    }
    s.SectMcRd = ToFloat(M / gM0 / 1.0e6);
    s.SectMvRd = s.SectMcRd;
    s.SectMRdLtb = ToFloat(static_cast<double>(s.SectMcRd) * gM0 / gM1);
    s.SectShearArea = ToFloat(static_cast<double>(model.sectionInputs.GeneralShearAreaZ) * d.Eta);
    // No slender-web case: the typed shear area is plastic.
    s.SectVcRd = ToFloat(static_cast<double>(s.SectShearArea) * fy / (std::sqrt(3.0) * gM0) / 1000.0);
    s.SectVRd = s.SectVcRd;
    s.SectVplRd = s.SectVcRd;
    return true;
}

GeneralLoadLevelControls FixLoadLevelForGeneralSection() { return GeneralLoadLevelControls{}; }

} // namespace zarvel
