// The layout of the table-based section windows in twips: the design rectangles of the sketch, the
// dimension panel with its list, the property and capacity frames, and their placing by the
// window's width and height.
#pragma once

#include "layout/ControlLayout.h"
#include "sectionforms/SectionWindowSpecs.h"

namespace zarvel {

// The sketch's design size: 227 by 228 pixels at 96 dpi.
inline constexpr double SectionSketchWidthTwips = 227 * 15.0;
inline constexpr double SectionSketchHeightTwips = 228 * 15.0;

// Every control of the window with its design rectangle, in creation order: Pic1, fr2 with the
// panel pic2 (list Cbo, OK Command1, series frame fr11, turn button, hint box, dimension labels),
// fr3 "Section property" and fr4 "Capacity". Caption labels are named "l" + their value label.
ControlLayout SectionWindowDesignLayout(const SectionWindowSpec& spec);

// The window's inner size from the design sizes of its frames and sketch:
// width 1.04 (fr2 + Pic1), height 1.09 (fr4 + fr3 + Pic1).
TwipsRect SectionWindowSize(const ControlLayout& layout);

// The activation's placing for a window of W by H twips: Pic1 at 0.01 W, 0.01 H; fr2 as high as
// the sketch at 0.02 W + the sketch's width; the panel pic2 0.98 of fr2's width and 0.9 of its
// height (unless the window keeps its designed panel); fr3 and fr4 0.97 W wide at 0.01 W, below
// the sketch at 1.04 times its height, fr4 directly under fr3.
void LayoutSectionWindow(ControlLayout& layout, double W, double H, bool sizePanel);

} // namespace zarvel
