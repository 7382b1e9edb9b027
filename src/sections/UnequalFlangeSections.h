// What the closed plate sections with unequal flanges share: the record of their plates, the class
// and effective section of one bending direction, and the resistances of two webs.
#pragma once

#include "model/Model.h"
#include "sections/PlateTable.h"

#include <cstdint>
#include <string>
#include <span>

namespace zarvel {

// What the closed plate sections with unequal flanges share (the HSQ beams, types 24 and 25, and
// the box with unequal flanges, type 27): strong-axis properties of the plate table with the
// stepped plastic-axis search, the class of two webs and the compressed flange for one
// moment sign (EN 1993-1-1 Table 5.2), the effective section of one bending direction
// (EN 1993-1-5 4.4), and the per-direction resistances and the shear resistance of the two webs.

// The dimensions of the HSQ beams and the box with unequal flanges (mm): depth h, top plate b1 x tf1,
// bottom flange b2 x tf2, webs tw, and the overhang c.
struct UnequalFlangeDimensions {
    float h = 0.0F, b1 = 0.0F, b2 = 0.0F, tw = 0.0F, tf1 = 0.0F, tf2 = 0.0F, c = 0.0F;
};

// Writes the dimensions, the weld allowance r = max(0.4 tw, 4), the gross properties of the plates
// (A, zc, Iy, both elastic moduli, the stepped plastic axis and Wpl, the mass) and the largest
// thickness.
void SetPlateStackRecord(CurrentSection& s, const UnequalFlangeDimensions& d,
                         std::span<const Plate> plates, float steelDensity);

// The caption's dimensions "<depth>x<b1>/<b2>x<tw>x<tf1>/<tf2>" in their shortest text.
std::string UnequalFlangeCaptionText(float depth, const UnequalFlangeDimensions& d, char decimalSeparator);

// One bending direction as the classification sees it (EN 1993-1-1 Table 5.2).
struct UnequalFlangeClassCase {
    double webRatio = 0.0;       // c_w / tw
    double dc = 0.0;             // elastic neutral axis to the compressed end of the web, mm
    double dt = 0.0;             // elastic neutral axis to the tension end of the web, mm
    double alpha = 0.0;          // plastic compressed fraction of the web
    double internalRatio = 0.0;  // internal part of the compressed flange, c / t
    bool hasOutstand = false;    // the compressed flange has outstands that are classified
    double outstandRatio = 0.0;  // c / t of the outstand
};

// Class of the webs in bending with compression (alpha rules for classes 1 and 2, the psi rule
// for class 3, inclusive limits), of the internal flange part (33 eps and 38 eps strict, 42 eps
// inclusive) and of the outstands (9, 10, 14 eps, inclusive); the section takes the worst. The
// ratios and limits are compared as 32-bit reals. An elastic axis exactly at the compressed end of
// the web leaves no compressed web: class 1.
int16_t ClassifyUnequalFlangeCase(const UnequalFlangeClassCase& c, double epsilon);

// Rules for the plates of one bending direction of the effective section (EN 1993-1-5 4.4).
enum class OutstandRule { Outstand, AsInternal };  // 0.748 and (l - 0.188)/l^2, or 0.673 and (l - 0.22)/l^2
enum class WebRule { StressRatio, AsInternal };    // 0.5 + sqrt(0.085 - 0.055 psi) and (l - 0.055 (3 + psi))/l^2, or 0.673

struct EffectiveCaseInput {
    double area = 0.0;          // gross A, mm2
    double iy = 0.0;            // gross Iy, mm4
    double h = 0.0;             // overall depth, mm
    double d = 0.0;             // gross centroid below the compressed fibre, mm
    double t = 0.0;             // compressed flange thickness
    double internalC = 0.0;     // internal width of the compressed flange (between the webs)
    double outstandC = 0.0;     // width of one outstand of the compressed flange
    int outstands = 0;          // outstands that may be reduced
    OutstandRule outstandRule = OutstandRule::Outstand;
    double webStart = 0.0;      // depth below the compressed fibre where the web's compressed part begins
    double psiWidth = 0.0;      // web width that the stress ratio refers to
    double slendernessWidth = 0.0;  // web width of the web slenderness
    double tw = 0.0;            // thickness of each of the two webs
    WebRule webRule = WebRule::StressRatio;
    double epsilon = 0.0;
    bool ignoreFlangeBuckling = false;
    bool ignoreWebBuckling = false;
};

// The working values of one direction; distances are measured from the compressed fibre.
struct EffectiveCase {
    double rhoI = 1.0, rhoO = 1.0, a1 = 0.0, e1 = 0.0, hc = 0.0, psi = 0.0, kSigma = 0.0;
    double lambdaW = 0.0, rhoW = 1.0, aEff = 0.0, e = 0.0, iEff = 0.0;
    float wCompressed = 0.0F;  // Ieff / e, mm3
    float wOther = 0.0F;       // Ieff / (h - e), mm3
};

// Removes the ineffective widths of the compressed flange (internal part and outstands, strips at
// mid-thickness), then the ineffective zone of the two webs (0.4 rho hc at the compressed end,
// 0.6 rho hc next to the axis); a compressed web depth of zero or less becomes 1 mm. The web's
// k_sigma is that of Table 4.1 (webs ruled as internal plates take 7.81 - 6.29 psi + 9.78 psi^2 for
// every psi from -1 up).
EffectiveCase CalcEffectiveCase(const EffectiveCaseInput& in);

// The inputs that both bending directions take from the record: gross A, Iy, h, the internal
// flange width between the webs, tw, eps and the two buckling options.
EffectiveCaseInput EffectiveCaseOfRecord(const CurrentSection& s);

// M_el,Rd, M_pl,Rd, the flange moment (elastic resistance less that of the two webs), the smaller
// effective modulus of each direction (ties take the bottom fibre) and its resistance.
void SetUnequalFlangeMoments(CurrentSection& s, const DesignSettings& d);

// For each direction by its class: class 1-2 (not elastic design) Wpl and M_pl,Rd, class 4 the
// smaller effective modulus and M_eff,Rd, otherwise Wel and M_el,Rd.
void SetPerDirectionDesign(CurrentSection& s);

// Two webs in shear: plastic with Av = 2 eta hw tw while hw/tw < 72 eps/eta (strict), otherwise
// shear buckling with Av = 2 hw tw and a non-rigid end post (EN 1993-1-5 5.3); V_pl,Rd from the
// same shear area.
void SetTwoWebShear(CurrentSection& s, const DesignSettings& d);

// True when every result that the code check reads for these types is a number.
bool HasFiniteUnequalFlangeResults(const CurrentSection& s);

} // namespace zarvel
