// The beam's one cross-section: type, dimensions, gross properties, class and resistances, as the
// section calculation computes them.
#pragma once

#include "model/Limits.h"

#include <cstdint>
#include <string>

namespace zarvel {

// The one cross-section of the beam (the same for every span): type, dimensions, gross
// properties, class and resistances. Recomputed from the section inputs by the section
// calculation on every recalculation; read by the checks, the buckling check, the section
// windows and the report.
//
// Units: lengths mm, areas mm2, second moments mm4, warping constant mm6, moduli mm3, mass kg/m,
// surface m2/m, moments kNm, forces kN. Top and bottom refer to the beam as drawn; a sagging
// moment compresses the top flange, a hogging moment the bottom flange.
//
// A field that the current type does not write keeps the value of an earlier computation;
// readers read only the fields that belong to the current type.
struct CurrentSection {
    // Identification (written by the section windows, the section menus, the project reader).
    int16_t SectionType = 0;        // 1 HEA ... 103 PFC/channel
    std::string SectionTypeName;    // "HEA", "HEB", "HEM", "IPE", "UPE", "RHS", "CFRHS", "INP", "UNP"

    // Dimensions and gross properties (written by the loader of the type's family).
    float SectH = 0.0F;             // overall depth h; general profile: 1000
    float SectB = 0.0F;             // flange width b; general profile: 300
    float SectTf = 0.0F;            // flange thickness (hollow sections: wall thickness)
    float SectTw = 0.0F;            // web thickness (hollow sections and tube: wall thickness)
    float SectR = 0.0F;             // root radius / outer corner radius / weld allowance
    float SectArea = 0.0F;
    float SectIy = 0.0F;            // strong axis; also the beam stiffness of the analysis
    float SectIz = 0.0F;
    float SectIt = 0.0F;            // torsion constant (caption "Ix =")
    float SectIw = 0.0F;            // warping constant, mm6
    float Epsilon = 0.0F;           // sqrt(235 / fy), written only by SetSteelStrength
    float SectWebC = 0.0F;          // web width c of the width-to-thickness check
    float SectHw = 0.0F;            // web height between the flanges
    float SectFlangeC = 0.0F;       // flange outstand width c
    float SectTmax = 0.0F;          // largest plate thickness, selects the fy column
    float SectMass = 0.0F;          // kg/m
    float SectSurface = 0.0F;       // m2/m
    float SectToeRadius = 0.0F;     // toe radius r2 of taper-flange channels
    float SectChannelDist1 = 0.0F;  // channels: e_t (display only)
    float SectChannelDist2 = 0.0F;  // channels: e_s (display only)
    float SectTf1 = 0.0F;           // unequal flanges: top flange thickness
    float SectTf2 = 0.0F;           // unequal flanges: bottom flange thickness
    float SectB1 = 0.0F;            // unequal flanges: top flange width
    float SectB2 = 0.0F;            // unequal flanges: bottom flange width
    float SectZc = 0.0F;            // unequal flanges: elastic neutral axis above the bottom fibre
    float SectZpl = 0.0F;           // unequal flanges: plastic neutral axis
    float SectZs = 0.0F;            // mono-symmetric I: centroid to shear centre
    double SectZjTopCompressed = 0.0;     // mono-symmetric I: zj, top flange compressed
    float SectZjBottomCompressed = 0.0F;  // mono-symmetric I: zj, bottom flange compressed
    float SectPsiFTopCompressed = 0.0F;   // mono-symmetric I: (Iz1 - Iz2) / (Iz1 + Iz2)
    float SectPsiFBottomCompressed = 0.0F; // mono-symmetric I: (Iz2 - Iz1) / (Iz1 + Iz2)
    float SectHsqFlangeLoadFactor = 0.0F; // HSQ: bending factor for load on one flange

    // Classes.
    int16_t SectClass = 0;          // 1..4; general profile: the chosen class (1 or 3)
    int16_t SectWebClass = 0;
    int16_t SectFlangeClass = 0;
    int16_t SectClassBottomCompressed = 0;
    int16_t SectClassTopCompressed = 0;

    // Section moduli and shear area.
    float SectWelY = 0.0F;
    float SectWeffY = 0.0F;         // effective modulus to the compressed fibre (EN 1993-1-5)
    float SectWplY = 0.0F;
    float SectWDesign = 0.0F;       // the modulus the bending resistance uses
    float SectWeffYbBottomCompressed = 0.0F;
    float SectWeffYtBottomCompressed = 0.0F;
    float SectWeffYtTopCompressed = 0.0F;
    float SectWeffYbTopCompressed = 0.0F;
    float SectShearArea = 0.0F;     // Av; rewritten by the shear checks
    float SectWDesignBottomCompressed = 0.0F;
    float SectWDesignTopCompressed = 0.0F;
    float SectWelTop = 0.0F;
    float SectWelBottom = 0.0F;

    // Resistances.
    float SectMfRd = 0.0F;          // flanges alone
    float SectMplRd = 0.0F;
    float SectMelRd = 0.0F;
    float SectMeffRd = 0.0F;
    float SectMcRd = 0.0F;          // governing bending resistance (caption "My,Rd =")
    float SectMRdLtb = 0.0F;        // Mc,Rd gammaM0 / gammaM1 for the buckling check
    float SectVcRd = 0.0F;          // plastic or web-buckling shear resistance
    float SectVplRd = 0.0F;         // Av fy / (sqrt(3) gammaM0)
    float SectMeffRdTopCompressed = 0.0F;
    float SectMeffRdBottomCompressed = 0.0F;
    float SectMcRdTopCompressed = 0.0F;
    float SectMcRdBottomCompressed = 0.0F;
    float SectMRdLtbTopCompressed = 0.0F;
    float SectMRdLtbBottomCompressed = 0.0F;
    float SectMvRd = 0.0F;          // written by the code check (general profile: Mc,Rd)
    float SectVEd = 0.0F;           // written by the code check
    float SectVRd = 0.0F;           // written by the code check (caption "Vc,z,Rd =")

    // Options of the main window.
    bool ElasticDesign = false;         // class 1 and 2 use Wel instead of Wpl
    bool IgnoreFlangeBuckling = false;  // flange effective-width reduction set to 1
    bool IgnoreWebBuckling = false;     // web effective-width reduction set to 1

    // Working values of the plate families.
    float SectCentroidY = 0.0F;
    float SectCentroidZ = 0.0F;
    float SectFlangeOverhang = 0.0F;
    float SectBetaFTopCompressed = 0.0F;
    float SectBetaFBottomCompressed = 0.0F;
    float SectWeffMinBottomCompressed = 0.0F;
    float SectWeffMinTopCompressed = 0.0F;
    float SectFlangeC1 = 0.0F;
    float SectFlangeC2 = 0.0F;
    float SectFlangeC3 = 0.0F;

    // Results of the section calculation beside the record.
    std::string BeamCaption;            // designation shown by the main window's section label
    // False after a calculation that was refused (no section computed): nothing above may then
    // be shown or checked as a result of the current inputs.
    bool SectionValid = false;
    std::string SectionError;           // why the last calculation was refused
    // Set for the closed sections: the main window clears its lateral-torsional buckling box.
    bool LtbCheckToBeCleared = false;
};

} // namespace zarvel
