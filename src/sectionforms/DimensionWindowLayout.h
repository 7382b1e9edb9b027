// The layout of the dimension windows in twips: the sketch, the dimension frame with its fields,
// options and OK, the property and capacity frames, and their placing by the window's size; the
// general profile's own fixed layout; the centring of the explanatory pictures.
#pragma once

#include "layout/ControlLayout.h"
#include "sectionforms/DimensionWindowSpecs.h"

namespace zarvel {

// Every control of the window with its design rectangle, parents before children. Caption labels
// are named "l" + their field or value label. The box window adds the hidden buckling-curve table
// `picbox`, the HSQ windows the hidden explanation `Pichsq`.
ControlLayout DimensionWindowDesignLayout(const DimensionWindowSpec& spec);

// The window's inner size from its design frames: width 1.04 (fr2 + Pic1); height 1.09 (fr4 + fr3 +
// Pic1), 1.1 for the box with unequal flanges, 1.13 (fr3 + Pic1) for the tube whose frames stand
// side by side; the general profile keeps its designed size.
TwipsRect DimensionWindowSize(const DimensionWindowSpec& spec, const ControlLayout& layout);

// The activation's placing for a window of W by H twips (the frames as the table-based windows
// place them; the tube's property and capacity frames side by side). The general profile's layout
// stays as designed.
void LayoutDimensionWindow(const DimensionWindowSpec& spec, ControlLayout& layout, double W, double H);

// Where an explanatory picture of w by h stands on a window of W by H: the buckling-curve table of
// the box centred, its top at 1.1 (H - h) / 2; the HSQ explanation centred across, its top at
// H / 2 - h / 5.
TwipsRect CentredCurveTable(double W, double H, double w, double h);
TwipsRect CentredFlangeLoadingPicture(double W, double H, double w, double h);

} // namespace zarvel
