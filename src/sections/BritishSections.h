// British sections from their tables: universal beams, columns and bearing piles, joists, and
// parallel-flange and taper-flange channels, with their designations.
#pragma once

#include "model/Model.h"
#include "sections/ProfileRow.h"

#include <string>

namespace zarvel {

// British sections: universal beams, columns and bearing piles (type 101), joists (type 102),
// parallel-flange and taper-flange channels (type 103). Their tables carry the mass, the painted
// surface and the elastic modulus, which are taken as they stand.

// The series prefix "UB ", "UC ", "UBP ", "J ", "PFC ", "CH " and the three serial-size numbers
// of the row joined by "x": "UB 457x191x67".
std::string UkDesignation(const std::string& prefix, const ProfileRow& row);

// UB, UC, UBP and joists; the flange width c is b/2. Returns the designation.
std::string LoadUkBeamSection(Model& model, const ProfileRow& row, const std::string& prefix);
std::string LoadJoistSection(Model& model, const ProfileRow& row);

// PFC (series 1) and taper-flange channels CH (series 2, with the toe radius and the columns one
// place further on). Returns the designation.
std::string LoadUkChannelSection(Model& model, const ProfileRow& row, int series);

} // namespace zarvel
