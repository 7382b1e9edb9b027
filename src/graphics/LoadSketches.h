// The small explanatory sketches of the load windows: a beam with a point load P at its distance
// x, with a moment +M at x, and with a trapezoidal load rising from q1 at x1 to q2 at x2.
#pragma once

#include "graphics/PolyPoint.h"
#include "platform/DrawingSurface.h"

#include <cstdint>

namespace zarvel {

// An arrowhead pointing down, `size` pixels wide and high: (0, 0), (size, 0), (size / 2, size),
// halves rounded to even. Returns the vertex count, 3.
int MakeTriangleVertices(SymbolPoints& points, int16_t size);
// (0, 0), (a, b), (c, -d), (e, -f), each rounded to the nearest pixel (halves to even). Returns 4.
int MakeQuadVertices(SymbolPoints& points, float a, float b, float c, float d, float e, float f);

// The sketches, drawn over what the picture shows; each picture is left in the percent scale
// (0, 100)-(100, 0) except the trapezoid's, which its caller puts back into it.
void DrawPointLoadSketch(DrawingSurface& picture);
void DrawMomentLoadSketch(DrawingSurface& picture);
void DrawTrapezoidSketch(DrawingSurface& picture);

} // namespace zarvel
