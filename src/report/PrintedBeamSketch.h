// The printed beam under the load plots: the beam line, the span dimensions with their numbers,
// tenth-point ticks and the support symbols with their numbers.
#pragma once

#include "report/Report.h"

namespace zarvel {

// The sketch with the beam line at y from x (the report passes 15).
void DrawPrintedBeamSketch(Report& report, float x, float y);
// The beam line at y, one segment per span in width 3; leaves the width at 1.
void DrawSpanBoundaries(Report& report, float x, float y);
// Depth of the sketch below its beam line: its lowest mark is the dimension line's strokes.
inline constexpr float PrintedBeamSketchDepth = 8.0F;

} // namespace zarvel
