// The main window's beam sketches: the span sketch with numbered supports and the overall
// dimension, and the spans and supports under the permanent-load diagram.
#pragma once

#include "model/Limits.h"
#include "graphics/PolyPoint.h"
#include "graphics/SpanLayout.h"
#include "model/Model.h"
#include "platform/DrawingSurface.h"

#include <array>

namespace zarvel {

// The main window's beam sketch: the spans side by side at equal widths (room for five spans),
// span numbers, support symbols with their numbers and one overall dimension line with the total
// length. Sets the shared equal span widths of the sketch with `margin` (the window passes
// margin 10 and y = 90). Draws in the picture's 0..100 scale and leaves it in that scale.
void DrawSpanSketch(DrawingSurface& picture, Model& model, float margin, float y);

// The beam under the permanent-load diagram: spans in proportion to their lengths, the span
// lengths, tenth-point ticks and the support symbols without numbers (the window passes margin 2
// and y = 10). Draws in the picture's 0..100 scale and leaves it in that scale.
void DrawSpansAndSupports(DrawingSurface& picture, const Model& model, float margin, float y);

// The proportional span widths of the permanent-load picture: (100 - 2 margin) L_i / sum L.
SpanLayout SetSketchSpanShares(const StructureModel& structure, float margin);

// The equal span widths of the beam sketch as the model holds them.
SpanLayout EqualSpanLayout(const StructureModel& structure, float margin);

// The support symbols of a sketch at the beam line yBeam: rollers as filled triangles of
// `triangleSize` pixels with a ground line, fixed ends as a wall with a comb, free ends without a
// symbol; the support numbers only when `withNumbers`.
void DrawSupports(DrawingSurface& picture, const StructureModel& structure, const SpanLayout& spans,
                  float yBeam, int triangleSize, bool withNumbers);

// The comb of a fixed end at the pixel point (px, py): to the left at support 1, to the right at
// the last support.
void DrawSupportSymbol(DrawingSurface& picture, double px, double py, int support, int supportCount);

// The corners of a triangle of size s pixels, relative to a point s/2 left of the apex; returns 3.
int BuildTrianglePoints(SymbolPoints& points, int s);

// The overall dimension line of the beam sketch at height yd with the total length.
void DrawSpanDimensions(DrawingSurface& picture, const StructureModel& structure, const SpanLayout& spans,
                        float yd, char decimalSeparator);

// The decimal separator the pictures print with.
char PictureDecimalSeparator(const Model& model);

} // namespace zarvel
