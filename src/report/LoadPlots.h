// Section 3.2 of the report: the loads of G, Q1 and Q2 drawn along the 170 mm beam with their load
// factors, and the printed beam sketch under them.
#pragma once

#include "report/Report.h"

namespace zarvel {

// The plots from the line y of the "3.2" heading; returns the y of the beam sketch's beam line.
float PrintLoadPlots(Report& report, float x, float y, int size);

// How far PrintLoadPlots reaches below its start y (down to the beam sketch's lowest mark), from
// the loads alone, so that the page can be broken before the plots when they would not fit.
float LoadPlotsDepth(const Model& model);

// The head of a downward arrow: 20 strokes narrowing from the base line y to the apex h below.
void FillTriangleDown(ReportPen& pen, float x, float y, float size, float h);

} // namespace zarvel
