// I sections welded from three plates: the doubly symmetric welded I (type 21), designed with the
// rolled I routines, and the mono-symmetric welded I (type 22), designed per compressed flange.
#pragma once

#include "model/Model.h"

#include <cstdint>
#include <string>

namespace zarvel {

// True when the typed plates of the current welded I (type 21 or 22) can form a section: every
// dimension positive, the flanges leaving a web taller than its two 4 mm welds, and no flange
// narrower than the web.
bool WeldedIPlatesFormSection(const SectionInputs& inputs, int16_t sectionType);

// Type 21: geometry and gross properties from the plate table, the 4 mm weld allowance in place of
// a root radius. Returns the designation for the main window ("I 500x200x10x20").
std::string CalcWeldedI(Model& model);

// Type 22: geometry, both elastic and the stepped plastic neutral axis, both elastic moduli, torsion
// and warping constants, and the mono-symmetry values of the buckling check (shear centre, beta_f,
// psi_f, z_j). Returns the designation ("I 600x200/300x10x15/20  (Single symm.)").
std::string CalcWeldedMonoI(Model& model);

// Class (EN 1993-1-1 Table 5.2, every limit inclusive) of the type-22 section for a moment of the
// sign of m (kNm, not 0): negative compresses the top flange, positive the bottom flange.
int16_t ClassifyMonoI(const CurrentSection& section, float m);

// The effective moduli of the type-22 section (EN 1993-1-5 4.4), once with the top flange and once
// with the bottom flange compressed, each to the top and the bottom fibre.
void CalcMonoIEffective(CurrentSection& section);

// Classes, bending resistances per compressed flange (plastic, elastic or effective), the moments
// of the buckling check, the flange moment and the web's shear resistance of the type-22 section.
void CalcMonoIResistance(Model& model);

} // namespace zarvel
