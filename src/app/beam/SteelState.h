// The steel start state of a program session: HEA 200, buckling off, no stiffeners.
#pragma once

namespace zarvel {

struct Model;

// The steel start state of a program session: an HEA 200 as the current section, buckling
// switched off, one effective-length factor of 1.0 on both flanges of every span, no stiffeners,
// and the start dimensions of every section family. Reading the grade file and the profile
// tables is left to the caller (they need the program folder).
void InitSteelState(Model& model);

} // namespace zarvel
