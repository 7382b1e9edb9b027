// The European taper-flange I beam INP and taper-flange channel UNP.
#pragma once

#include "model/Model.h"
#include "sections/ProfileRow.h"

#include <string>

namespace zarvel {

// European taper-flange I beam INP (type 15) and taper-flange channel UNP (type 16).

// INP: the table has no root radius, r = tw; the flange width c is b/2. Returns "INP200".
std::string LoadInpSection(Model& model, const ProfileRow& row);

// UNP: root radius r1 and toe radius r2 from the table; c = b - tw - r1. Returns "UNP200".
std::string LoadUnpSection(Model& model, const ProfileRow& row);

} // namespace zarvel
