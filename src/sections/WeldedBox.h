// The welded box of two equal flanges and two equal webs standing inside the flange width, each
// at the flange overhang a from the nearer flange edge (type 23): gross properties by summing the
// four plates, Bredt's torsion constant of the closed cell plus the open overhang strips, and the
// warping constant of the closed rectangle. Class and resistances are those of the hollow sections.
#pragma once

#include "model/Model.h"

#include <string>

namespace zarvel {

// True when the typed plates make a box: positive plates, a >= 0, flanges that leave a web height
// (h > 2 tf) and webs that stand apart (b - 2 a - 2 tw > 0).
bool BoxPlatesClose(const SectionInputs& in);

// Fills the record from the typed plates and returns the designation ("Box 500x300x10x20").
std::string CalcWeldedBox(Model& model);

} // namespace zarvel
