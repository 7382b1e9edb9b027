// Draws the cross-section sketches: outlines with root fillets and rounded corners, dimension
// lines with their letters and the dashed y and z axes, in 0..100 units with y upwards.
#include "graphics/SectionSketches.h"

#include "graphics/SketchText.h"

#include <cmath>
#include <vector>

namespace zarvel {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr Color SteelFill = Rgb(192, 192, 192);
constexpr Color Outline = ColorBlack;
constexpr Color DimensionColor = Rgb(0, 0, 160);
constexpr Color AxisColor = Rgb(160, 0, 0);

struct Shape {
    enum Kind { I, Channel, Hollow } kind = I;
    double h = 0, b = 0, tw = 0, tf = 0, r = 0;  // sketch units; hollow: tw is the wall
    double slope = 0;                             // taper of the inner flange faces (0.14, 0.08)
    bool annotated = true;
    bool taperNote = false;
    bool channelDistances = false;
    bool toeRadius = false;  // r1 and r2 of a taper channel
};

void Arc(std::vector<PointF>& points, double cx, double cy, double r, double fromDegrees, double toDegrees)
{
    constexpr int Steps = 6;
    for (int i = 0; i <= Steps; ++i) {
        const double a = (fromDegrees + (toDegrees - fromDegrees) * i / Steps) * Pi / 180.0;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
}

void Translate(std::vector<PointF>& points, double dx, double dy)
{
    for (PointF& p : points) {
        p.x += dx;
        p.y += dy;
    }
}

// An I section centred on the origin; the flange thickness is tf at the quarter of the outstand
// and grows towards the web by the slope.
std::vector<PointF> IOutline(const Shape& s)
{
    const double outstand = (s.b - s.tw) / 2.0;
    const double tip = s.tf - s.slope * outstand / 2.0;
    const double root = s.tf + s.slope * outstand / 2.0;
    const double hh = s.h / 2.0, hb = s.b / 2.0, hw = s.tw / 2.0;
    std::vector<PointF> p;
    p.push_back({-hb, hh});
    p.push_back({hb, hh});
    p.push_back({hb, hh - tip});
    Arc(p, hw + s.r, hh - root - s.r, s.r, 90, 180);
    Arc(p, hw + s.r, -hh + root + s.r, s.r, 180, 270);
    p.push_back({hb, -hh + tip});
    p.push_back({hb, -hh});
    p.push_back({-hb, -hh});
    p.push_back({-hb, -hh + tip});
    Arc(p, -hw - s.r, -hh + root + s.r, s.r, 270, 360);
    Arc(p, -hw - s.r, hh - root - s.r, s.r, 0, 90);
    p.push_back({-hb, hh - tip});
    return p;
}

// A channel with the back of its web on x = 0, flanges to the right.
std::vector<PointF> ChannelOutline(const Shape& s)
{
    const double outstand = s.b - s.tw;
    const double tip = s.tf - s.slope * outstand / 2.0;
    const double root = s.tf + s.slope * outstand / 2.0;
    const double hh = s.h / 2.0;
    std::vector<PointF> p;
    p.push_back({0, hh});
    p.push_back({s.b, hh});
    p.push_back({s.b, hh - tip});
    Arc(p, s.tw + s.r, hh - root - s.r, s.r, 90, 180);
    Arc(p, s.tw + s.r, -hh + root + s.r, s.r, 180, 270);
    p.push_back({s.b, -hh + tip});
    p.push_back({s.b, -hh});
    p.push_back({0, -hh});
    return p;
}

std::vector<PointF> RoundedRectangle(double width, double height, double r)
{
    const double x = width / 2.0 - r, y = height / 2.0 - r;
    std::vector<PointF> p;
    Arc(p, x, y, r, 0, 90);
    Arc(p, -x, y, r, 90, 180);
    Arc(p, -x, -y, r, 180, 270);
    Arc(p, x, -y, r, 270, 360);
    return p;
}

void Fill(DrawingSurface& surface, const std::vector<PointF>& points, Color fill)
{
    surface.SetForeColor(Outline);
    surface.SetFillColor(fill);
    surface.Polygon(points);
}

void DashedLine(DrawingSurface& surface, double x1, double y1, double x2, double y2)
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    const int dashes = static_cast<int>(length / 3.0);
    for (int i = 0; i < dashes; i += 2) {
        const double a = double(i) / dashes, b = double(i + 1) / dashes;
        surface.Line(x1 + (x2 - x1) * a, y1 + (y2 - y1) * a, x1 + (x2 - x1) * b, y1 + (y2 - y1) * b, AxisColor);
    }
}

// Text centred on (x, y).
void Letter(DrawingSurface& surface, double x, double y, const std::string& text, Color color = DimensionColor)
{
    surface.SetForeColor(color);
    WriteText(surface, x - surface.TextWidth(text) / 2.0, y + surface.TextHeight(text) / 2.0, text);
}

// A dimension line with its text above it, or below it for a dimension under the section.
void HorizontalDimension(DrawingSurface& surface, double x1, double x2, double y, const std::string& text,
                         bool textBelow = false)
{
    surface.Line(x1, y, x2, y, DimensionColor);
    surface.Line(x1, y - 1.5, x1, y + 1.5, DimensionColor);
    surface.Line(x2, y - 1.5, x2, y + 1.5, DimensionColor);
    Letter(surface, (x1 + x2) / 2.0, textBelow ? y - 3.5 : y + 3.5, text);
}

void VerticalDimension(DrawingSurface& surface, double x, double y1, double y2, const std::string& text)
{
    surface.Line(x, y1, x, y2, DimensionColor);
    surface.Line(x - 1.5, y1, x + 1.5, y1, DimensionColor);
    surface.Line(x - 1.5, y2, x + 1.5, y2, DimensionColor);
    Letter(surface, x - 4.0, (y1 + y2) / 2.0, text);
}

void Axes(DrawingSurface& surface, double zx, double left, double right, double bottom, double top)
{
    DashedLine(surface, left, 50, right, 50);
    DashedLine(surface, zx, bottom, zx, top);
    Letter(surface, right + 3, 50, "y", AxisColor);
    Letter(surface, zx + 3.5, bottom + 1, "z", AxisColor);
}

void DrawI(DrawingSurface& surface, const Shape& s)
{
    std::vector<PointF> outline = IOutline(s);
    Translate(outline, 50, 50);
    Fill(surface, outline, SteelFill);
    if (!s.annotated) return;
    const double top = 50 + s.h / 2, bottom = 50 - s.h / 2, left = 50 - s.b / 2, right = 50 + s.b / 2;
    HorizontalDimension(surface, left, right, top + 5, "b");
    VerticalDimension(surface, left - 6, bottom, top, "h");
    Axes(surface, 50, left - 2, right + 4, bottom - 9, top + 2);
    Letter(surface, 50 + s.tw / 2 + 5, 60, "tw");
    Letter(surface, right + 5, top - s.tf / 2, "tf");
    Letter(surface, 50 + s.tw / 2 + s.r + 3, top - s.tf - s.r - 2, "r");
    if (s.taperNote) {
        HorizontalDimension(surface, right - s.b / 4, right, bottom - 5, "b/4", true);
        Letter(surface, right + 9, bottom + 3, "14 %");
    }
}

void DrawChannel(DrawingSurface& surface, const Shape& s)
{
    const double back = 50 - s.b / 2;
    std::vector<PointF> outline = ChannelOutline(s);
    Translate(outline, back, 50);
    Fill(surface, outline, SteelFill);
    if (!s.annotated) return;
    const double top = 50 + s.h / 2, bottom = 50 - s.h / 2, right = back + s.b;
    const double centroid = back + 0.3 * s.b;
    HorizontalDimension(surface, back, right, top + 5, "b");
    VerticalDimension(surface, back - 12, bottom, top, "h");
    Axes(surface, centroid, back - 8, right + 4, bottom - 9, top + 2);
    Letter(surface, back + s.tw + s.r + 8, 60, "tw");  // clear of the z axis
    Letter(surface, right + 5, top - s.tf / 2, "tf");
    if (s.toeRadius) {
        Letter(surface, back + s.tw + s.r + 6, top - s.tf - s.r - 2, "r1");  // clear of the z axis
        Letter(surface, right - 3, top - s.tf - 3, "r2");
        HorizontalDimension(surface, back + s.b / 2, right, bottom - 5, "b/2", true);
        Letter(surface, right + 8, bottom + 3, "8 %");
    } else {
        Letter(surface, back + s.tw + s.r + 5, top - s.tf - s.r - 2, "r");
    }
    if (s.channelDistances) {
        HorizontalDimension(surface, back, centroid, bottom - 5, "et", true);
        // The shear centre lies outside the web's back.
        const double shearCentre = back - 0.2 * s.b;
        HorizontalDimension(surface, shearCentre, back, 50 - 7, "es", true);
        surface.Circle(shearCentre, 50, 1.0, DimensionColor);
    }
}

void DrawHollow(DrawingSurface& surface, const Shape& s)
{
    std::vector<PointF> outer = RoundedRectangle(s.b, s.h, s.r);
    std::vector<PointF> inner = RoundedRectangle(s.b - 2 * s.tw, s.h - 2 * s.tw, s.r - s.tw);
    Translate(outer, 50, 50);
    Translate(inner, 50, 50);
    Fill(surface, outer, SteelFill);
    Fill(surface, inner, ColorWhite);
    if (!s.annotated) return;
    const double top = 50 + s.h / 2, bottom = 50 - s.h / 2, left = 50 - s.b / 2, right = 50 + s.b / 2;
    HorizontalDimension(surface, left, right, top + 5, "b");
    VerticalDimension(surface, left - 6, bottom, top, "h");
    Axes(surface, 50, left - 2, right + 4, bottom - 9, top + 2);
    Letter(surface, right + 4, 50 + s.h / 4, "t");
    // r outside the top right corner, with a short leader to the corner's middle.
    const double cornerX = right - s.r + s.r * std::sqrt(0.5), cornerY = top - s.r + s.r * std::sqrt(0.5);
    surface.Line(cornerX + 0.5, cornerY + 0.5, right + 1.5, top + 1.5, DimensionColor);
    Letter(surface, right + 3.0, top + 2.5, "r");
}

bool ShapeOf(const std::string& key, Shape& s)
{
    const bool small = key.rfind("pic_", 0) == 0;
    s.annotated = !small;
    const auto i = [&](double h, double b, double tw, double tf, double r) {
        s.kind = Shape::I;
        s.h = h; s.b = b; s.tw = tw; s.tf = tf; s.r = r;
    };
    const auto channel = [&](double h, double b, double tw, double tf, double r) {
        s.kind = Shape::Channel;
        s.h = h; s.b = b; s.tw = tw; s.tf = tf; s.r = r;
    };
    const auto hollow = [&](double h, double b, double t, double r) {
        s.kind = Shape::Hollow;
        s.h = h; s.b = b; s.tw = t; s.r = r;
    };
    if (key == "pic01" || key == "pic02" || key == "pic03" || key == "pic_hea" || key == "picuc" || key == "pic_uc" ||
        key == "picubp" || key == "pic_ubp") {
        i(56, 52, 5, 7, 4);
    } else if (key == "pic04" || key == "picub" || key == "pic_ipe" || key == "pic_ub" || key == "pic_i") {
        i(62, 34, 4, 6, 4);
    } else if (key == "pic15" || key == "pic_inp" || key == "picj" || key == "pic_j") {
        i(62, 32, 4, 6, 3);
        s.slope = 0.14;
        s.taperNote = key == "pic15";
    } else if (key == "pic05" || key == "picpfc" || key == "pic_upe" || key == "pic_pfc") {
        channel(60, 30, 4, 6, 4);
        s.channelDistances = !small;
    } else if (key == "pic16" || key == "picch" || key == "pic_unp" || key == "pic_ch") {
        channel(60, 30, 4, 6, 4);
        s.slope = 0.08;
        s.channelDistances = !small;
        s.toeRadius = !small;
    } else if (key == "pic06" || key == "pic08" || key == "pic_shs") {
        hollow(50, 50, 4, 8);
    } else if (key == "pic07" || key == "pic09" || key == "pic_rhs") {
        hollow(60, 36, 4, 8);
    } else if (key == "pic07_90" || key == "pic09_90" || key == "pic_rhsw") {
        hollow(36, 60, 4, 8);
    } else if (key == "pic_box" || key == "pic_box_1" || key == "pic_box2") {
        hollow(56, 50, 4, 4.01);
    } else if (key == "pic_tube") {
        hollow(56, 56, 5, 28);
    } else {
        return false;
    }
    if (small) {
        // The section button's picture: the outline larger, without letters.
        const double grow = 1.45;
        s.h *= grow; s.b *= grow; s.tw *= grow; s.tf *= grow; s.r *= grow;
    }
    return true;
}

} // namespace

bool DrawSectionSketch(DrawingSurface& surface, const std::string& key)
{
    Shape shape;
    if (!ShapeOf(key, shape)) return false;
    surface.Clear();
    surface.SetScale(0, 100, 100, 0);
    surface.SetDrawWidth(1);
    surface.SetFillSolid(true);
    surface.SetFont({"Arial", 9.0, false, false, true});
    switch (shape.kind) {
    case Shape::I: DrawI(surface, shape); break;
    case Shape::Channel: DrawChannel(surface, shape); break;
    case Shape::Hollow: DrawHollow(surface, shape); break;
    }
    return true;
}

} // namespace zarvel
