// The moment resistances and governing modulus of a doubly symmetric section, shared by the I
// sections and the closed rectangles.
#pragma once

#include "model/Model.h"

namespace zarvel {

// Bending resistances of a doubly symmetric section about y from its moduli, EN 1993-1-1 6.2.5:
// the flanges alone M_f,Rd = (h - tf) tf b fy / gamma_M0, and M_pl,Rd, M_el,Rd, M_eff,Rd (kNm);
// then, by the class already in SectClass, the governing modulus and Mc,Rd: Wpl for class 1 and 2
// without elastic design, Weff for class 4, Wel otherwise.
void SetMomentResistances(CurrentSection& s, const DesignSettings& d);

} // namespace zarvel
