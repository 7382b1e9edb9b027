// Section 6.1 of the report: the envelope diagrams of moment, shear and deflection along the
// 170 mm beam, drawn with the main window's curve rules in the report's print style.
#pragma once

#include "graphics/EnvelopeDiagrams.h"
#include "report/Report.h"

namespace zarvel {

// The print style of the envelope curves: black curves, Times New Roman values at the report's
// size, the print offsets and thresholds, a shear ordinate at every station and one 0.075 share
// for all three diagrams.
EnvelopeStyle PrintEnvelopeStyle(int size);

// The headings "Moment and Shear" and "Deformations" and the three diagrams from the top y0:
// base lines at y0 - 13 (moment), y0 - 31 (shear) and y0 - 53 (deflection).
void PrintEnvelopeDiagrams(Report& report, float x, float y0, int size);

} // namespace zarvel
