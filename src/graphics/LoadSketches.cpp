// The explanatory sketches of the load windows: point load, moment and trapezoidal load.
#include "graphics/LoadSketches.h"

#include "graphics/SketchText.h"
#include "loads/PictureScale.h"

#include <cmath>
#include <vector>

namespace zarvel {

namespace {

constexpr Color SketchBeamBlue = Rgb(0, 0, 250);
constexpr Color DimensionRed = Rgb(250, 0, 0);
constexpr Color ArrowBlack = ColorBlack;
constexpr Color TrapezoidGrey = Rgb(128, 128, 128);

int32_t Pixel(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

void DrawSketchLine(DrawingSurface& picture, float x1, float x2, float y1, float y2)
{
    picture.Line(x1, y1, x2, y2, SketchBeamBlue);
}

void PercentScale(DrawingSurface& picture) { SetPictureScale(picture, 0, 100, 100, 0); }

// Pixel mode with a solid fill of the colour and line width 1; returns the picture's size.
PointF PixelMode(DrawingSurface& picture, Color fill)
{
    const double w = picture.PixelWidth();
    const double h = picture.PixelHeight();
    picture.SetScale(0, 0, w, h);
    picture.SetFillSolid(true);
    picture.SetFillColor(fill);
    picture.SetDrawWidth(1);
    return {w, h};
}

// Shifts the vertices by (dx, dy), rounding each sum, and fills the polygon (winding rule).
void FillShifted(DrawingSurface& picture, const SymbolPoints& points, int count, double dx, double dy)
{
    std::vector<PointF> polygon;
    for (int i = 0; i < count; ++i) {
        const PolyPoint& p = points[static_cast<std::size_t>(i)];
        polygon.push_back({static_cast<double>(Pixel(p.X + dx)), static_cast<double>(Pixel(p.Y + dy))});
    }
    picture.Polygon(polygon);
}

// The distance from the left support to the load, with its "x" and the load's label.
struct DimensionConstants {
    float drop;       // of the dimension line below the beam
    float halfTick;   // half height of the tick at the load
    float xLabelRise; // of "x" above the dimension line
    float labelLeft;  // x offset of the load label
    const char* label;
};

void DrawDimension(DrawingSurface& picture, float x1, float y1, float y2, const DimensionConstants& c)
{
    const float yd = y1 - c.drop;
    picture.Line(x1, yd, x1 + 35, yd, DimensionRed);
    picture.Line(x1, yd - 15, x1, yd + 30, DimensionRed);
    picture.Line(x1 + 35, yd - c.halfTick, x1 + 35, yd + c.halfTick, DimensionRed);
    picture.SetFont({"arial", 8});
    WriteText(picture, x1 + 20, yd + c.xLabelRise, "x");
    WriteText(picture, x1 + c.labelLeft, y2 + 35, c.label);
}

// A black arrowhead of `size` pixels pointing down, its base `rise` pixels above the point at
// `widthPercent` of the width and 5 pixels below mid-height; returns that point.
PointF FillSketchArrowhead(DrawingSurface& picture, int16_t size, double widthPercent, double rise)
{
    const PointF pixels = PixelMode(picture, ArrowBlack);
    const double cx = pixels.x * widthPercent / 100;
    const double cy = pixels.y - pixels.y * 50 / 100 + 5;
    SymbolPoints points{};
    const int n = MakeTriangleVertices(points, size);
    FillShifted(picture, points, n, cx - size / 2.0, cy - rise);
    return {cx, cy};
}

// The black arrow of the point-load sketch, its tip on the beam line at 40 % of the width.
void DrawPointLoadSketchArrow(DrawingSurface& picture)
{
    const PointF c = FillSketchArrowhead(picture, 10, 40, 15);
    picture.Line(c.x, c.y - 15, c.x, c.y - 35, ArrowBlack);
}

// The arrowhead at mid-width just on the beam line, and the arc over it.
void DrawCurvedMomentArrow(DrawingSurface& picture, float x1, float y)
{
    FillSketchArrowhead(picture, 8, 50, 12);
    PercentScale(picture);
    picture.SetFillSolid(false);
    picture.Circle(x1 + 36, y, 10, ColorBlack, 0.3, 3.0);
}

// The grey trapezoid from x 25 to 70, rising from 20 % to 40 % of the height over its base.
void DrawTrapezoidSketchShape(DrawingSurface& picture)
{
    const PointF size = PixelMode(picture, TrapezoidGrey);
    const double w = size.x;
    const double h = size.y;
    const double cx = w * 25 / 100;
    const double cy = h - h * 55 / 100;
    SymbolPoints points{};
    const int n = MakeQuadVertices(points, static_cast<float>(0.45 * w), 0, static_cast<float>(0.45 * w),
                                   static_cast<float>(0.40 * h), 0, static_cast<float>(0.20 * h));
    FillShifted(picture, points, n, cx, cy);
}

} // namespace

int MakeTriangleVertices(SymbolPoints& points, int16_t size)
{
    points[0] = {0, 0};
    points[1] = {size, 0};
    points[2] = {Pixel(size / 2.0), size};
    return 3;
}

int MakeQuadVertices(SymbolPoints& points, float a, float b, float c, float d, float e, float f)
{
    points[0] = {0, 0};
    points[1] = {Pixel(a), Pixel(b)};
    points[2] = {Pixel(c), Pixel(-d)};
    points[3] = {Pixel(e), Pixel(-f)};
    return 4;
}

void DrawPointLoadSketch(DrawingSurface& picture)
{
    DrawSketchLine(picture, 5, 90, 50, 50);
    DrawDimension(picture, 5, 50, 50, {20, 5, 17, 25, "P"});
    DrawPointLoadSketchArrow(picture);
    PercentScale(picture);
}

void DrawMomentLoadSketch(DrawingSurface& picture)
{
    DrawSketchLine(picture, 5, 90, 50, 50);
    DrawDimension(picture, 5, 50, 50, {25, 10, 25, 32, "+M"});
    DrawCurvedMomentArrow(picture, 5, 50);
    PercentScale(picture);
}

void DrawTrapezoidSketch(DrawingSurface& picture)
{
    // The trapezoid's dimension lines are drawn in the beam's blue, not in the red of the other two
    // sketches.
    DrawSketchLine(picture, 5, 90, 50, 50);
    DrawSketchLine(picture, 5, 5, 20, 65);
    DrawSketchLine(picture, 5, 25, 35, 35);
    DrawSketchLine(picture, 25, 25, 30, 40);
    DrawSketchLine(picture, 5, 70, 20, 20);
    DrawSketchLine(picture, 70, 70, 15, 25);
    picture.SetFont({"arial", 8});
    WriteText(picture, 17, 52, "x1");
    WriteText(picture, 45, 40, "x2");
    WriteText(picture, 17, 85, "q1");
    WriteText(picture, 74, 88, "q2");
    DrawTrapezoidSketchShape(picture);
}

} // namespace zarvel
