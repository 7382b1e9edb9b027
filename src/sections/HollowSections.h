// Rectangular closed sections bent about y with the top flange in compression: the tabulated
// hot-finished (EN 10210) and cold-formed (EN 10219) square and rectangular hollow sections
// (types 6 to 9), and the class, effective section and resistances they share with the welded box
// (type 23): EN 1993-1-1 Table 5.2, EN 1993-1-5 4.4 and 5, EN 1993-1-1 6.2.5 and 6.2.6.
#pragma once

#include "model/Model.h"
#include "sections/ProfileRow.h"
#include "sections/RolledISections.h"

#include <cstdint>
#include <string>

namespace zarvel {

// Loaders of a table row into the record; each returns the designation of the main window's
// section label ("RHS 200x100x8 (Hot finished)"). The rectangular ones stand upright
// (RhsUpright = 1: the depth is the first number) or turned, bent about the table's minor axis.
std::string LoadShsSection(Model& model, const ProfileRow& row);    // type 6
std::string LoadRhsSection(Model& model, const ProfileRow& row);    // type 7
std::string LoadCfshsSection(Model& model, const ProfileRow& row);  // type 8
std::string LoadCfrhsSection(Model& model, const ProfileRow& row);  // type 9

// Outer corner radius of a cold-formed hollow section (EN 10219-2): 2 t up to 6 mm, 2.5 t up to
// 10 mm, 3 t above.
float ColdFormedCornerRadius(float t);

// Class of the webs (internal parts in bending: 72, 83, 124 eps) and of the compression flange
// (internal part in compression: 33, 38, 42 eps); a ratio equal to a limit falls into the next
// class. A flange with outstands beyond the webs (the welded box, SectFlangeOverhang = c) also
// classifies each outstand in compression (9, 10, 14 eps, EN 1993-1-1 Table 5.2 sheet 2) and takes
// the worse class. Writes SectWebClass and SectFlangeClass and returns the section class.
int16_t ClassifyHollowSection(CurrentSection& s);

// Effective modulus Weff,y at the compressed (top) fibre, EN 1993-1-5 4.4: the compression
// flange between the webs (k_sigma = 4), its outstands (k_sigma = 0.43) and the compressed flat
// part of each web under the stress ratio of the reduced section. Equals Wel when nothing is
// reduced.
WebEffectiveValues CalcHollowEffective(CurrentSection& s);

// Classification, governing modulus and bending resistances, shear area, V_c,Rd (with shear
// buckling of a slender web, non-rigid end post) and V_pl,Rd.
void CalcHollowResistance(Model& model);

} // namespace zarvel
