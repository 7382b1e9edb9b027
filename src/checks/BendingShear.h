// Bending resistance reduced for shear (EN 1993-1-1 6.2.8) for each section family: I sections,
// hollow sections, unequal-flange I, HSQ and box, and the circular tube.
#pragma once

#include "checks/CheckSection.h"

#include <cstdint>

namespace zarvel {

// Bending resistance reduced for the shear at one station, EN 1993-1-1 6.2.8.

struct ShearReduction {
    float rho = 0.0F;     // reduction factor of the web for shear
    bool reduced = false; // V_Ed exceeds half the plastic shear resistance
};

// EN 1993-1-1 6.2.8(2),(3): no reduction while V_Ed <= 0.5 V_pl,Rd (equality included); above it
// rho = (2 V_Ed / V_pl,Rd - 1)^2, at most 1. vEd, vplRd in kN; vplRd > 0.
ShearReduction ShearReductionFactor(float vEd, float vplRd);

// Half the plastic shear resistance as ShearReductionFactor compares it: V_Ed above it reduces.
float ShearReductionThreshold(float vplRd);

// Moment lost by the webs for shear, EN 1993-1-1 6.2.8(5): webs x rho x hw^2 tw / divisor x fy / gamma_M0,
// in kNm (hw, tw in mm, fy in N/mm2); divisor 4 with the plastic, 6 with the elastic or effective
// resistance.
double WebShearDeduction(int webs, float rho, float hw, float tw, int divisor, float fy, float gammaM0);

// The routines below take the station's |V_Ed| and the shear resistance vRefRd that the
// interaction refers to (kN): V_pl,Rd, or for a web that buckles in shear its web contribution
// V_bw,Rd when that is smaller (EN 1993-1-1 6.2.8(2) with EN 1993-1-5 7.1(1)).

struct BendingResistance {
    float MvRd = 0.0F;     // kNm
    bool reduced = false;  // the resistance was reduced for shear
};

// I sections and channels, one web, at most M_c,Rd.
BendingResistance CalcMomentShearInteractionI(const CheckSection& section, const CheckMaterial& material, float vEd,
                                              float vRefRd);
// Hollow sections and the box, two webs, at most M_c,Rd.
BendingResistance CalcMomentShearInteractionRhs(const CheckSection& section, const CheckMaterial& material, float vEd,
                                              float vRefRd);
// Welded I with unequal flanges; compressedClass is the class with the compressed flange of the
// signed moment mEd (negative: top flange compressed).
BendingResistance CalcMomentShearInteractionMonoI(const CheckSection& section, const CheckMaterial& material,
                                                  int16_t compressedClass, float mEd, float vEd, float vRefRd);
// HSQ sections and the box with unequal flanges: two webs, then the flange-loading factor.
BendingResistance CalcMomentShearInteractionHsq(const CheckSection& section, const CheckMaterial& material,
                                                int16_t compressedClass, float mEd, float vEd, float vRefRd);
// Circular tube: (1 - rho) M_c,Rd.
BendingResistance CalcMomentShearInteractionTube(const CheckSection& section, float vEd, float vRefRd);

// The same for a shear reduction already found with ShearReductionFactor(vEd, vRefRd): the
// resistance depends on V_Ed and the reference only through it.
BendingResistance CalcMomentShearInteractionI(const CheckSection& section, const CheckMaterial& material,
                                              ShearReduction r);
BendingResistance CalcMomentShearInteractionRhs(const CheckSection& section, const CheckMaterial& material,
                                                ShearReduction r);
BendingResistance CalcMomentShearInteractionMonoI(const CheckSection& section, const CheckMaterial& material,
                                                  int16_t compressedClass, float mEd, ShearReduction r);
BendingResistance CalcMomentShearInteractionHsq(const CheckSection& section, const CheckMaterial& material,
                                                int16_t compressedClass, float mEd, ShearReduction r);
BendingResistance CalcMomentShearInteractionTube(const CheckSection& section, ShearReduction r);

} // namespace zarvel
