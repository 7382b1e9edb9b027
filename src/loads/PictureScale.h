// User coordinates of a drawing surface, and the equal span widths of the main window's span sketch.
#pragma once

#include "model/StructureModel.h"
#include "platform/DrawingSurface.h"

namespace zarvel {

// Gives a drawing surface its user coordinates: (x1, y1) becomes the top-left corner and (x2, y2)
// the bottom-right corner. Width and height are the differences taken in 32-bit reals, so
// (0, 100, 100, 0) is the percent scale with y growing upwards from the bottom edge.
void SetPictureScale(DrawingSurface& surface, float x1, float y1, float x2, float y2);

// Every span of the main window's span sketch gets one fifth of the width left between the two
// margins (percent-scale units), whatever the span count; spans above SpanCount keep their width.
void SetEqualSketchSpanShares(StructureModel& structure, float margin);

} // namespace zarvel
