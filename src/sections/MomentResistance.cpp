// The moment resistances and the governing modulus that the I sections and the closed rectangles
// share.

#include "sections/MomentResistance.h"

#include "sections/SectionMath.h"

namespace zarvel {

void SetMomentResistances(CurrentSection& s, const DesignSettings& d)
{
    const double fy = d.YieldStrength, gM0 = d.GammaM0;
    const double h = s.SectH, b = s.SectB, tf = s.SectTf;
    s.SectMfRd = ToFloat((h - tf) * tf * b * fy / gM0 / 1.0e6);
    s.SectMplRd = ToFloat(s.SectWplY * fy / gM0 / 1.0e6);
    s.SectMelRd = ToFloat(s.SectWelY * fy / gM0 / 1.0e6);
    s.SectMeffRd = ToFloat(s.SectWeffY * fy / gM0 / 1.0e6);
    if (s.SectClass <= 2 && !s.ElasticDesign) {
        s.SectWDesign = s.SectWplY;
        s.SectMcRd = s.SectMplRd;
    } else if (s.SectClass == 4) {
        s.SectWDesign = s.SectWeffY;
        s.SectMcRd = s.SectMeffRd;
    } else {
        s.SectWDesign = s.SectWelY;
        s.SectMcRd = s.SectMelRd;
    }
}

} // namespace zarvel
