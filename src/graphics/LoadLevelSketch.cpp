// The four load-level sketches, drawn in a unit box mapped into the caller's box.
#include "graphics/LoadLevelSketch.h"

#include "graphics/SketchText.h"

namespace zarvel {
namespace {

constexpr Color Red = Rgb(255, 0, 0);
constexpr Color Grey = Rgb(192, 192, 192);

struct Box {
    DrawingSurface& s;
    double x, y, w, h;
    double X(double u) const { return x + u * w; }
    double Y(double v) const { return y - h + v * h; }
    void Plate(double u1, double v1, double u2, double v2) const
    {
        s.SetFillSolid(true);
        s.SetFillColor(Grey);
        s.Box(X(u1), Y(v1), X(u2), Y(v2), ColorBlack, false);
    }
    void Line(double u1, double v1, double u2, double v2, Color c) const { s.Line(X(u1), Y(v1), X(u2), Y(v2), c); }
};

} // namespace

bool DrawLoadLevelSketch(DrawingSurface& surface, int level, double x, double y, double width, double height)
{
    if (level < 1 || level > 4) return false;
    const Box b{surface, x, y, width, height};
    // The I section in the lower part of the box (flanges 0.3 wide), its centre line at v = 0.4,
    // so that the arrow has room above the top flange.
    b.Plate(0.2, 0.64, 0.5, 0.7);
    b.Plate(0.2, 0.1, 0.5, 0.16);
    b.Plate(0.33, 0.16, 0.37, 0.64);
    surface.SetFillSolid(false);
    for (double u = 0.05; u < 0.95; u += 0.12) {
        b.Line(u, 0.4, u + 0.07, 0.4, ColorBlack);
        b.Line(u + 0.09, 0.4, u + 0.1, 0.4, ColorBlack);
    }
    const double levels[] = {0.7, 0.4, 0.1, 0.55};
    const double v = levels[level - 1];
    // The arrow comes down beside the section onto its level.
    const double u = 0.7;
    b.Line(u, 1.0, u, v, Red);
    b.Line(u - 0.06, v + 0.1, u, v, Red);
    b.Line(u + 0.06, v + 0.1, u, v, Red);
    b.Line(0.55, v, 0.85, v, Red);
    if (level == 4) {
        // Za from the centre line up to the load.
        b.Line(0.9, 0.4, 0.9, v, ColorBlack);
        surface.SetForeColor(ColorBlack);
        WriteText(surface, b.X(0.92), b.Y(0.62), "Za");
    }
    return true;
}

} // namespace zarvel
