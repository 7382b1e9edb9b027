// Draws the cross-section sketches: outlines with root fillets and rounded corners, dimension
// lines with their letters and the dashed y and z axes, in 0..100 units with y upwards.
#include "graphics/SectionSketches.h"

#include "graphics/SketchText.h"

#include <algorithm>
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
// `textAt` places the text along the line (0.5: in its middle).
void HorizontalDimension(DrawingSurface& surface, double x1, double x2, double y, const std::string& text,
                         bool textBelow = false, double textAt = 0.5)
{
    surface.Line(x1, y, x2, y, DimensionColor);
    surface.Line(x1, y - 1.5, x1, y + 1.5, DimensionColor);
    surface.Line(x2, y - 1.5, x2, y + 1.5, DimensionColor);
    Letter(surface, x1 + (x2 - x1) * textAt, textBelow ? y - 3.5 : y + 3.5, text);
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

// ---- Plate sections typed by their dimensions ----

std::vector<PointF> Rectangle(double x1, double y1, double x2, double y2)
{
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

void Plate(DrawingSurface& surface, double x1, double y1, double x2, double y2)
{
    Fill(surface, Rectangle(x1, y1, x2, y2), SteelFill);
}

// A small arrow pointing at (x, y) from the text placed at (tx, ty).
void Pointer(DrawingSurface& surface, double tx, double ty, double x, double y, const std::string& text)
{
    surface.Line(tx, ty, x, y, DimensionColor);
    Letter(surface, tx + (tx < x ? -2.5 : 2.5), ty, text);
}

// Welded I with equal (pic21) or unequal flanges (pic22): b1/tf1 on top, b2/tf2 at the bottom.
// Without letters (the main window's button) the wider flange of a mono-symmetric I may be the top.
void DrawWeldedI(DrawingSurface& surface, bool mono, bool annotated = true, bool wideTop = false)
{
    const double h = 62, tw = 4;
    double b1 = mono ? 32 : 46, b2 = mono ? 52 : 46, tf1 = mono ? 5 : 6, tf2 = mono ? 7 : 6;
    if (wideTop) {
        std::swap(b1, b2);
        std::swap(tf1, tf2);
    }
    const double top = 50 + h / 2, bottom = 50 - h / 2;
    // The web between the flanges; the outline of the three plates as one polygon.
    const std::vector<PointF> outline{{50 - b1 / 2, top},        {50 + b1 / 2, top},         {50 + b1 / 2, top - tf1},
                                      {50 + tw / 2, top - tf1},  {50 + tw / 2, bottom + tf2}, {50 + b2 / 2, bottom + tf2},
                                      {50 + b2 / 2, bottom},     {50 - b2 / 2, bottom},      {50 - b2 / 2, bottom + tf2},
                                      {50 - tw / 2, bottom + tf2}, {50 - tw / 2, top - tf1},  {50 - b1 / 2, top - tf1}};
    Fill(surface, outline, SteelFill);
    if (!annotated) return;
    const double wide = std::max(b1, b2) / 2;
    HorizontalDimension(surface, 50 - b1 / 2, 50 + b1 / 2, top + 5, mono ? "b1" : "b");
    if (mono) HorizontalDimension(surface, 50 - b2 / 2, 50 + b2 / 2, bottom - 5, "b2", true, 0.25);
    VerticalDimension(surface, 50 - wide - 6, bottom, top, "h");
    const double axisY = mono ? 46 : 50;
    DashedLine(surface, 50 - wide - 2, axisY, 50 + wide + 4, axisY);
    DashedLine(surface, 50, bottom - (mono ? 11 : 9), 50, top + 2);
    Letter(surface, 50 + wide + 7, axisY, "y", AxisColor);
    Letter(surface, 53.5, bottom - (mono ? 10 : 8), "z", AxisColor);
    Letter(surface, 50 + tw / 2 + 5, 62, "tw");
    Letter(surface, 50 + b1 / 2 + 6, top - tf1 / 2, mono ? "tf1" : "tf");
    if (mono) Letter(surface, 50 + b2 / 2 + 6, bottom + tf2 / 2, "tf2");
}

// Welded box of two equal flanges that project by a beyond the webs (pic23), or with a wider top
// flange whose edges stand c beyond the webs (pic27).
void DrawWeldedBox(DrawingSurface& surface, bool unequal)
{
    const double h = 56, tw = 4, tf = 5;
    const double b1 = unequal ? 64 : 58, b2 = unequal ? 46 : 58, overhang = unequal ? 11 : 7;
    const double top = 52 + h / 2, bottom = 52 - h / 2;
    const double webLeft = 50 - b1 / 2 + overhang, webRight = 50 + b1 / 2 - overhang;
    Plate(surface, 50 - b1 / 2, top - tf, 50 + b1 / 2, top);
    Plate(surface, 50 - b2 / 2, bottom, 50 + b2 / 2, bottom + tf);
    Plate(surface, webLeft, bottom + tf, webLeft + tw, top - tf);
    Plate(surface, webRight - tw, bottom + tf, webRight, top - tf);
    const double wide = std::max(b1, b2) / 2;
    HorizontalDimension(surface, 50 - b1 / 2, 50 + b1 / 2, top + 5, unequal ? "b1" : "b");
    if (unequal) HorizontalDimension(surface, 50 - b2 / 2, 50 + b2 / 2, bottom - 4, "b2", true, 0.25);
    VerticalDimension(surface, 50 - wide - 6, bottom, top, "h");
    // a or c from the flange's edge to the web's outer face, under the top flange.
    HorizontalDimension(surface, 50 - b1 / 2, webLeft, top - tf - 4, unequal ? "c" : "a", true);
    const double axisY = unequal ? 54 : 52;
    DashedLine(surface, 50 - wide - 2, axisY, 50 + wide + 4, axisY);
    DashedLine(surface, 50, bottom - 10, 50, top + 2);
    Letter(surface, 50 + wide + 7, axisY, "y", AxisColor);
    Letter(surface, 53.5, bottom - 9, "z", AxisColor);
    Letter(surface, webRight - tw - 5, 40, "tw");
    Letter(surface, 50 + b1 / 2 + 6, top - tf / 2, unequal ? "tf1" : "tf");
    Letter(surface, 50 + b2 / 2 + 6, bottom + tf / 2, unequal ? "tf2" : "tf");
    if (unequal) {
        // ez from the bottom face up to the y axis.
        VerticalDimension(surface, 50 + b2 / 2 + 16, bottom, axisY, "ez");
    }
}

// HSQ beam: a narrow top flange on two webs standing on a wide bottom flange; the bottom flange
// projects equally on both sides (pic24) or by c beyond the left web (pic25).
// Without letters (the main window's button), with the flange loads as arrows on the projecting
// parts of the bottom flange where flange loading is considered: both for the symmetric beam, the
// right-hand one for the other.
void DrawHsq(DrawingSurface& surface, bool unequal, bool annotated = true, bool flangeLoads = false)
{
    const double h = 40, tw = 3, tf1 = 6, tf2 = 5, b1 = 30, b2 = 74;
    const double bottom = 34, top = bottom + tf2 + h;
    const double topLeft = unequal ? 50 - b2 / 2 + 8 : 50 - b1 / 2;
    const double bottomLeft = 50 - b2 / 2;
    Plate(surface, topLeft, top - tf1, topLeft + b1, top);
    Plate(surface, bottomLeft, bottom, bottomLeft + b2, bottom + tf2);
    Plate(surface, topLeft, bottom + tf2, topLeft + tw, top - tf1);
    Plate(surface, topLeft + b1 - tw, bottom + tf2, topLeft + b1, top - tf1);
    if (!annotated) {
        if (!flangeLoads) return;
        const auto arrow = [&surface](double x, double y) {
            surface.Line(x, y + 14, x, y, DimensionColor);
            surface.Line(x, y, x - 1.5, y + 4, DimensionColor);
            surface.Line(x, y, x + 1.5, y + 4, DimensionColor);
        };
        const double rightOutstand = (topLeft + b1 + bottomLeft + b2) / 2;
        arrow(rightOutstand, bottom + tf2 + 1);
        if (!unequal) arrow((bottomLeft + topLeft) / 2, bottom + tf2 + 1);
        return;
    }
    const double centre = topLeft + b1 / 2;
    HorizontalDimension(surface, topLeft, topLeft + b1, top + 5, "b1");
    HorizontalDimension(surface, bottomLeft, bottomLeft + b2, bottom - 5, "b2", true, 0.25);
    VerticalDimension(surface, topLeft - 5, bottom + tf2, top, "h");
    if (unequal) HorizontalDimension(surface, bottomLeft, topLeft, bottom + tf2 + 4, "c");
    const double axisY = bottom + 17;
    DashedLine(surface, bottomLeft - 2, axisY, bottomLeft + b2 + 2, axisY);
    DashedLine(surface, centre, bottom - 12, centre, top + 2);
    Letter(surface, bottomLeft - 5, axisY, "y", AxisColor);
    Letter(surface, centre + 3.5, bottom - 11, "z", AxisColor);
    Letter(surface, topLeft + b1 + 5, top - 15, "tw");
    Letter(surface, topLeft + b1 + 6, top - tf1 / 2, "tf1");
    Letter(surface, bottomLeft + b2 + 6, bottom + tf2 / 2 + 2, "tf2");
    VerticalDimension(surface, topLeft + b1 + 14, bottom, axisY, "ez");
    Pointer(surface, topLeft + b1 + 14, top + 6, topLeft + b1 - 2, top - 1, "t");
    Pointer(surface, bottomLeft + b2 + 4, bottom - 9, bottomLeft + b2 - 3, bottom + 1, "b");
}

void DrawTube(DrawingSurface& surface)
{
    const double r = 30, t = 5;
    surface.SetForeColor(Outline);
    surface.SetFillColor(SteelFill);
    surface.Circle(50, 50, r, Outline);
    surface.SetFillColor(ColorWhite);
    surface.Circle(50, 50, r - t, Outline);
    VerticalDimension(surface, 50 + r + 10, 50 - r, 50 + r, "");
    Letter(surface, 50 + r + 14, 50 + 8, "d");
    // t outside the left wall, with a leader to the wall's middle.
    Pointer(surface, 13, 75, 50 - (r - t / 2) * 0.87, 50 + (r - t / 2) * 0.5, "t");
    DashedLine(surface, 50 - r - 6, 50, 50 + r + 4, 50);
    DashedLine(surface, 50, 50 - r - 8, 50, 50 + r + 3);
    Letter(surface, 50 - r - 9, 50, "y", AxisColor);
    Letter(surface, 53.5, 50 - r - 7, "z", AxisColor);
}

void DrawGeneralProfile(DrawingSurface& surface)
{
    Shape s;
    s.h = 48; s.b = 38; s.tw = 4; s.tf = 6;
    std::vector<PointF> outline = IOutline(s);
    Translate(outline, 50, 46);
    Fill(surface, outline, SteelFill);
    DashedLine(surface, 27, 46, 75, 46);
    DashedLine(surface, 50, 17, 50, 74);
    Letter(surface, 78, 46, "y", AxisColor);
    Letter(surface, 53.5, 18, "z", AxisColor);
    surface.SetForeColor(Outline);
    Letter(surface, 50, 91, "General profile", Outline);
    Letter(surface, 50, 10, "Calculated as a doubly", Outline);
    Letter(surface, 50, 4, "symmetric welded I-profile", Outline);
}

// The fillet weld between a flange and a web, its throat a and the web's thickness tw.
void DrawWeld(DrawingSurface& surface)
{
    const double tw = 16, top = 78;
    Plate(surface, 5, top, 95, top + 14);
    Plate(surface, 50 - tw / 2, 5, 50 + tw / 2, top);
    for (const double side : {-1.0, 1.0}) {
        const double x = 50 + side * tw / 2;
        Fill(surface, {{x, top}, {x + side * 18, top}, {x, top - 18}}, Rgb(128, 128, 128));
    }
    // The throat from the root to the middle of the weld's face.
    surface.Line(50 + tw / 2, top, 50 + tw / 2 + 9, top - 9, DimensionColor);
    Letter(surface, 50 + tw / 2 + 16, top - 16, "a");
    HorizontalDimension(surface, 50 - tw / 2, 50 + tw / 2, 30, "");
    Letter(surface, 50, 22, "tw");
}

// A white picture with a black frame.
void Frame(DrawingSurface& surface)
{
    surface.SetFillColor(ColorWhite);
    surface.Box(1, 1, 99, 99, ColorWhite, true);
    surface.Line(1, 1, 99, 1, Outline);
    surface.Line(99, 1, 99, 99, Outline);
    surface.Line(99, 99, 1, 99, Outline);
    surface.Line(1, 99, 1, 1, Outline);
}

// The buckling curves of welded box sections, as a table.
void DrawCurveTable(DrawingSurface& surface)
{
    surface.SetForeColor(Outline);
    Frame(surface);
    WriteText(surface, 4, 94, "Buckling curves, welded box sections");
    const double rows[] = {80, 56, 30};
    for (const double y : rows) surface.Line(1, y, 99, y, Outline);
    surface.Line(62, 80, 62, 4, Outline);
    WriteText(surface, 4, 76, "Weld and plates");
    WriteText(surface, 65, 76, "Curve (y and z)");
    WriteText(surface, 4, 52, "a > tw/2, b < 30 tf and");
    WriteText(surface, 4, 42, "h < 30 tw");
    WriteText(surface, 65, 52, "c");
    WriteText(surface, 4, 26, "Other cases");
    WriteText(surface, 65, 26, "b");
}

// The flange-loading rule of the HSQ beams, beside a small figure of a web on the bottom flange
// with a load q at e from it.
void DrawFlangeLoadingRule(DrawingSurface& surface)
{
    surface.SetForeColor(Outline);
    Frame(surface);
    Plate(surface, 4, 40, 30, 46);
    Plate(surface, 6, 46, 9, 80);
    surface.Line(22, 62, 22, 47, DimensionColor);
    surface.Line(22, 47, 20.5, 51, DimensionColor);
    surface.Line(22, 47, 23.5, 51, DimensionColor);
    Letter(surface, 22, 67, "q");
    HorizontalDimension(surface, 9, 22, 34, "e", true);
    Letter(surface, 32, 43, "tf2");
    surface.SetForeColor(Outline);
    // Beside the figure the lines stand right of it.
    const std::pair<double, const char*> lines[] = {
        {4, "Flange loading (q-load on the bottom flange):"},
        {36, "My,Rd is reduced if mz > 0.2 mzd, where"},
        {36, "mz = q \u00b7 e (ULS),"},
        {36, "mzd = fy/\u03b3M0 \u00b7 tf2 \u00b7 tf2/4;"},
        {36, "My,Rd is then multiplied by"},
        {36, "0.5 \u00b7 (\u221a(1 - mz/mzd) + 1.1)."},
        {4, "e is taken as 60 mm; q includes the load factor."},
        {4, "mzd: plastic moment of the flange strip (EN 1993-1-1 6.2.5)."}};
    double y = 94;
    for (const auto& [x, line] : lines) {
        WriteText(surface, x, y, line);
        y -= 11.5;
    }
}

// A pair of spectacles: red lenses on grey.
void DrawSpectacles(DrawingSurface& surface)
{
    surface.SetFillColor(Rgb(192, 192, 192));
    surface.Box(0, 0, 100, 100, Rgb(192, 192, 192), true);
    surface.SetDrawWidth(2);
    surface.SetFillColor(Rgb(220, 0, 0));
    surface.Circle(28, 45, 18, ColorBlack);
    surface.Circle(72, 45, 18, ColorBlack);
    surface.Line(44, 52, 56, 52, ColorBlack);
    surface.Line(10, 50, 2, 70, ColorBlack);
    surface.Line(90, 50, 98, 70, ColorBlack);
    surface.SetDrawWidth(1);
}

bool DrawPlateSketch(DrawingSurface& surface, const std::string& key)
{
    if (key == "pic21" || key == "pic22") DrawWeldedI(surface, key == "pic22");
    else if (key == "pic_it" || key == "pic_ib") DrawWeldedI(surface, true, false, key == "pic_it");
    else if (key == "pic_hsq1" || key == "pic_hsq1L") DrawHsq(surface, false, false, key == "pic_hsq1L");
    else if (key == "pic_hsq2" || key == "pic_hsq2L") DrawHsq(surface, true, false, key == "pic_hsq2L");
    else if (key == "pic23" || key == "pic27") DrawWeldedBox(surface, key == "pic27");
    else if (key == "pic24" || key == "pic25") DrawHsq(surface, key == "pic25");
    else if (key == "pic31") DrawTube(surface);
    else if (key == "pic41") DrawGeneralProfile(surface);
    else if (key == "pic_weld") DrawWeld(surface);
    else if (key == "pic_curves") DrawCurveTable(surface);
    else if (key == "pic_hsqinfo") DrawFlangeLoadingRule(surface);
    else if (key == "pic_spectacles") DrawSpectacles(surface);
    else return false;
    return true;
}

bool IsPlateSketch(const std::string& key)
{
    for (const char* name : {"pic21", "pic22", "pic23", "pic27", "pic24", "pic25", "pic31", "pic41", "pic_weld",
                             "pic_curves", "pic_hsqinfo", "pic_spectacles", "pic_it", "pic_ib", "pic_hsq1",
                             "pic_hsq1L", "pic_hsq2", "pic_hsq2L"}) {
        if (key == name) return true;
    }
    return false;
}

} // namespace

bool DrawSectionSketch(DrawingSurface& surface, const std::string& key)
{
    Shape shape;
    const bool plate = IsPlateSketch(key);
    if (!plate && !ShapeOf(key, shape)) return false;
    surface.Clear();
    surface.SetScale(0, 100, 100, 0);
    surface.SetDrawWidth(1);
    surface.SetFillSolid(true);
    surface.SetFont({"Arial", 9.0, false, false, true});
    if (plate) return DrawPlateSketch(surface, key);
    switch (shape.kind) {
    case Shape::I: DrawI(surface, shape); break;
    case Shape::Channel: DrawChannel(surface, shape); break;
    case Shape::Hollow: DrawHollow(surface, shape); break;
    }
    return true;
}

} // namespace zarvel
