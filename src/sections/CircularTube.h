// The circular tube of typed outer diameter D and wall thickness t (type 31), hot-finished or
// cold-formed alike: gross properties, class by D/t (EN 1993-1-1 Table 5.2 sheet 3, a ratio on a
// limit stays in the lower class), plastic or elastic bending resistance and plastic shear
// resistance on the shear area 2A / pi (EN 1993-1-1 6.2.6(3)g). No effective section and no shear
// buckling.
#pragma once

#include "model/Model.h"

#include <cstdint>
#include <string>

namespace zarvel {

// True for D > 0 and 0 < t <= D / 2 (t = D / 2 is a solid bar).
bool TubeDimensionsValid(const SectionInputs& in);

// Fills the record from D and t and returns the designation ("Tube 168.3x5"). The fields that a
// tube does not have (flange and web plates, effective modulus) are set to 0.
std::string CalcTube(Model& model);

// D/t limit of class 1, 2 or 3 (50, 70, 90 eps^2), as the classification compares it.
float TubeClassLimit(int16_t sectionClass, float epsilon);

// Class, governing modulus and moment, shear area and V_c,Rd = V_pl,Rd. A class-4 tube gets the
// elastic values here; the section calculation refuses it (shell buckling, EN 1993-1-6).
void CalcTubeResistance(Model& model);

} // namespace zarvel
