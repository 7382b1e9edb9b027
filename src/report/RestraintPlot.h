// The print scale of every printed beam drawing (170 mm for the whole beam) and the restraint
// plot of page 2: the beam as a thin profile with its supports, lateral restraints and stiffeners.
#pragma once

#include "report/Report.h"

namespace zarvel {

inline constexpr float PrintedBeamLength = 170.0F;

// PrintScale = 170 / sum of the span lengths and each span's printed length. A beam without
// length gets a scale of 0 (every span then 0 mm long).
PrintScaleValues CalcPrintScale(const StructureModel& structure);

// The plot with the beam's left end at x and its lower edge at y.
void PrintRestraintPlot(Report& report, float x, float y);
// "Location of lateral restraints and web stiffeners " at (x, y) in Arial 8.
void PrintRestraintPlotTitle(Report& report, float x, float y);

// Fills the upward triangle with apex (x, y), base width s and height h with 20 horizontal
// strokes in the current width.
void FillTriangleUp(ReportPen& pen, float x, float y, float s, float h);
// The roller symbol of size s with its apex at the current point: outline, fill, ground line.
void PrintRollerSupportSymbol(ReportPen& pen, float s);

} // namespace zarvel
