// Resolves the buckling section values of one flange by section type, with the per-flange values of
// the welded I with unequal flanges and the typed values of the general section.
#include "buckling/LtbSection.h"

namespace zarvel {

namespace {

bool IsHandledSectionType(int16_t type)
{
    switch (type) {
    case 1: case 2: case 3: case 4: case 5: case 15: case 16: case 21: case 22: case 41:
    case 101: case 102: case 103:
        return true;
    default:
        return false;
    }
}

} // namespace

LtbFlangeSection SelectFlangeSection(const LtbSectionValues& section, int16_t flange)
{
    const bool top = flange == TopFlange;
    LtbFlangeSection s;
    s.sectionType = section.SectionType;
    s.handled = IsHandledSectionType(section.SectionType);
    s.E = section.EModulus;
    s.fy = section.YieldStrength;
    s.h = section.SectH;
    s.b = section.SectB;
    s.psiF = top ? section.SectPsiFTopCompressed : section.SectPsiFBottomCompressed;
    if (section.SectionType == 41) {
        s.Iz = section.GeneralIz;
        s.It = section.GeneralIt;
        s.Iw = section.GeneralIw;
    } else {
        s.Iz = section.SectIz;
        s.It = section.SectIt;
        s.Iw = section.SectIw;
    }
    if (section.SectionType == 22) {
        s.W = top ? section.SectWDesignTopCompressed : section.SectWDesignBottomCompressed;
        s.MRd = top ? section.SectMRdLtbTopCompressed : section.SectMRdLtbBottomCompressed;
        s.zj = top ? section.SectZjTopCompressed : section.SectZjBottomCompressed;
        s.b = top ? section.SectB1 : section.SectB2;
    } else {
        s.W = section.SectWDesign;
        s.MRd = section.SectMRdLtb;
        s.zj = 0;
    }
    return s;
}

} // namespace zarvel
