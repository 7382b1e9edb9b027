// The load diagrams of the main window: the loads of one group (G, Q1 or Q2) over the beam, one
// row per kind of load stacked upwards (uniform, trapezoidal, point, moment), with the group's
// load factors on the top line.
#pragma once

#include "model/AnalysisResults.h"
#include "model/Model.h"
#include "platform/DrawingSurface.h"

namespace zarvel {

// Height of a load row and gap between rows, in percent of the picture's height.
float LoadRowHeightOf(LoadGroup group); // 10 for G, 11 for Q1 and Q2
inline constexpr float LoadRowGap = 7.0F;

// The group's diagram with margin x0 at each end and the lowest row's baseline at y0, in the
// percent scale (0, 100)-(100, 0), which the picture is left in. Spans take their share of the
// width in proportion to their lengths. Uniform and trapezoidal loads are light-grey shapes
// scaled so the row's largest intensity fills the row; point loads and moments are symbols of one
// size; every load shows its magnitude. A beam without length draws nothing.
void DrawLoadDiagram(DrawingSurface& picture, const Model& model, LoadGroup group, float x0, float y0);

// The top line of a diagram: the group's name and its serviceability and ultimate factors for
// the expression in use (the user's factors of design situation a or b under "Use").
void DrawLoadFactorLegend(DrawingSurface& picture, const Model& model, LoadGroup group, float x0, float y0);

} // namespace zarvel
