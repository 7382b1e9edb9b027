// Section 7.0 of the report: member by member the governing bending, shear and lateral-torsional
// buckling results of the last code check.
#pragma once

#include "report/Report.h"

#include <string>

namespace zarvel {

// Prints members first..last from the line y on, ten lines 4 mm apart per member, in the font the
// report left (only bold and underline are switched). Returns false, with the reason in `error`,
// when a member's governing combination or station lies outside the results; a station of 0 (no
// moment of that sign in the span) prints the stored zero record at position 0.00.
bool PrintCodeCheck(Report& report, float x, float y, int firstMember, int lastMember, std::string& error);

} // namespace zarvel
