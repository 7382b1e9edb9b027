// The European parallel-flange channel UPE, and the effective section of every channel type
// (EN 1993-1-5 4.4).
#pragma once

#include "model/Model.h"
#include "sections/ProfileRow.h"

#include <string>

namespace zarvel {

// European parallel-flange channel UPE (type 5) and the effective section that every channel
// type uses (UPE, UNP, British PFC and taper-flange channels).

// Copies the UPE row (tw before tf) into the record and derives widths, Wel, surface and mass.
// Returns the designation ("UPE200").
std::string LoadUpeSection(Model& model, const ProfileRow& row);

// Effective modulus Weff,y of a channel with the compression flange at the top: one outstand per
// flange, the outstand limits 0.673 and 0.22 of EN 1993-1-5 4.4 (2) for both flange and web.
void CalcChannelEffective(CurrentSection& s);

} // namespace zarvel
