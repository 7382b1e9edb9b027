// The load-level sketch of lateral-torsional buckling: an I section with its dash-dot centre line
// and a red arrow standing on the level the load acts at (top flange, centre, bottom flange, or a
// typed distance Za above the centre).
#pragma once

#include "platform/DrawingSurface.h"

namespace zarvel {

// The sketch of load level `level` (1 top flange, 2 centre, 3 bottom flange, 4 typed distance)
// with its top-left corner at (x, y), width by height, extending downwards in a y-up scale.
// Draws nothing and returns false for any other level. Leaves the fill transparent.
bool DrawLoadLevelSketch(DrawingSurface& surface, int level, double x, double y, double width, double height);

} // namespace zarvel
