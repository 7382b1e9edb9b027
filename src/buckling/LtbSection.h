// The section values the buckling check reads, and their resolution for the bottom or top flange.
#pragma once

#include <cstdint>

namespace zarvel {

// Flanges in the buckling check.
inline constexpr int16_t BottomFlange = 1;
inline constexpr int16_t TopFlange = 2;

// The section values the buckling check reads, in the units of the section properties
// (mm, mm4, mm6, mm3, kNm). The per-flange variants belong to the welded I with unequal flanges
// (type 22); the General* values are the typed properties of the general section (type 41).
struct LtbSectionValues {
    int16_t SectionType = 0;
    double SectH = 0;
    double SectB = 0;
    double SectB1 = 0; // top flange width
    double SectB2 = 0; // bottom flange width
    double SectIz = 0;
    double SectIt = 0;
    double SectIw = 0;
    double SectWDesign = 0;
    double SectMRdLtb = 0; // kNm, bending resistance with gamma_M1
    double SectZc = 0;     // centroid above the bottom fibre
    double SectZs = 0;     // shear centre above the centroid
    double SectZjTopCompressed = 0;
    double SectZjBottomCompressed = 0;
    double SectWDesignTopCompressed = 0;
    double SectWDesignBottomCompressed = 0;
    double SectMRdLtbTopCompressed = 0;
    double SectMRdLtbBottomCompressed = 0;
    double SectPsiFTopCompressed = 0;
    double SectPsiFBottomCompressed = 0;
    double GeneralIz = 0;
    double GeneralIt = 0;
    double GeneralIw = 0;
    double EModulus = 0;      // N/mm2
    double YieldStrength = 0; // N/mm2
};

// The values of one flange's check once the section type has decided them.
struct LtbFlangeSection {
    bool handled = false; // the section type is one the buckling check covers
    int16_t sectionType = 0;
    double E = 0;     // N/mm2
    double fy = 0;    // N/mm2
    double Iz = 0;    // mm4
    double It = 0;    // mm4
    double Iw = 0;    // mm6
    double W = 0;     // mm3, modulus with this flange in compression
    double MRd = 0;   // kNm
    double zj = 0;    // mm, mono-symmetry term (type 22 only)
    double psiF = 0;  // mono-symmetry ratio with this flange in compression
    double h = 0;     // mm
    double b = 0;     // mm, width that selects the buckling curve
};

// Resolves the section values for the check of one flange.
LtbFlangeSection SelectFlangeSection(const LtbSectionValues& section, int16_t flange);

} // namespace zarvel
