// The welded box with unequal flanges (type 27): gross properties, effective section, class per
// compressed flange and resistances.
#pragma once

#include "model/Model.h"

#include <cstdint>

namespace zarvel {

// The welded box with unequal flanges (type 27): top flange b1 x tf1, bottom flange b2 x tf2, both
// centred, and two webs whose outer faces stand c inside the edges of the top flange. Gross
// properties, effective section per compressed flange (EN 1993-1-5 4.4), class per moment sign
// (EN 1993-1-1 Table 5.2) and the bending and shear resistances.

// Geometry and gross properties from the window's inputs, with the caption. False, writing
// nothing, when the dimensions do not form the box (a dimension not positive, c negative, no web
// height between the flanges, webs that touch, webs beyond the edges of the bottom flange).
bool CalcMonoBox(Model& model);

// The four effective moduli, top flange compressed and bottom flange compressed.
void CalcMonoBoxEffective(CurrentSection& s);

// Class with the top flange compressed (trial moment < 0) or the bottom flange (>= 0): webs,
// internal part and outstands of the compressed flange.
int16_t ClassifyMonoBox(const CurrentSection& s, float trialMoment);

// Classes, bending resistances per compressed flange and the shear resistance of the two webs.
// The flange moment is the elastic resistance less that of the two webs, as for the HSQ beams
// (the box has no single flange width or thickness).
void CalcMonoBoxResistance(Model& model);

} // namespace zarvel
