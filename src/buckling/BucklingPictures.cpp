// Draws the load-level pictures and the buckling window's help pictures with lines, polygons and
// texts through the drawing surface.
#include "buckling/BucklingPictures.h"

#include "buckling/MomentDiagram.h"
#include "text/NumberFormat.h"

#include <array>
#include <cmath>
#include <string>

namespace zarvel {

namespace {

// Colours carry meaning across the pictures: this one fills the section, Load marks every load,
// Shape marks buckled shapes and the two flange lines, and Grey is for outlines.
constexpr Color Steel = Rgb(0, 85, 152);
constexpr Color Load = Rgb(192, 0, 0);
constexpr Color Shape = Rgb(0, 0, 255);
constexpr Color Grey = Rgb(128, 128, 128);
constexpr double Pi = 3.14159265358979323846;

// Every picture starts here. The scale puts 0 to 100 on both axes with y growing upwards, so
// coordinates do not depend on the size of the surface. Width 1 is the state the helpers expect
// and return to.
void Begin(DrawingSurface& picture)
{
    picture.SetScale(0, 100, 100, 0);
    picture.Clear();
    picture.SetDrawWidth(1);
}

// Returns the fore colour to black afterwards, because polygons take no colour of their own and
// later outlines would otherwise inherit the text colour.
void Text(DrawingSurface& picture, double x, double y, const std::string& text, double size, bool bold = false,
          Color color = ColorBlack)
{
    FontSpec font;
    font.name = "Arial";
    font.size = size;
    font.bold = bold;
    picture.SetFont(font);
    picture.SetForeColor(color);
    picture.SetCurrentPoint(x, y);
    picture.Print(text);
    picture.SetForeColor(ColorBlack);
}

// A downward arrow whose tip is at (x, tip), `length` units long, its head a filled triangle.
void DownArrow(DrawingSurface& picture, double x, double tip, double length, double head)
{
    picture.SetDrawWidth(2);
    // The shaft stops at the base of the head, so its thick end does not blunt the tip. With tip
    // 80, length 18 and head 8 it runs from 98 down to 88.
    picture.Line(x, tip + length, x, tip + head, Load);
    picture.SetDrawWidth(1);
    picture.SetForeColor(Load);
    picture.SetFillColor(Load);
    picture.SetFillSolid(true);
    picture.Polygon({{x, tip}, {x - head * 0.6, tip + head}, {x + head * 0.6, tip + head}});
    // Solid fill and the load colour are switched off again; otherwise the next support triangle
    // would get a red outline.
    picture.SetFillSolid(false);
    picture.SetForeColor(ColorBlack);
}

// A pinned end: a triangle under the point; a fixed end: a hatched wall beside it.
void PinnedEnd(DrawingSurface& picture, double x, double y, double size)
{
    // The apex touches the support point and the white fill hides whatever was drawn beneath it.
    // The outline uses the current fore colour, which the other helpers leave black.
    picture.SetFillColor(ColorWhite);
    picture.SetFillSolid(true);
    picture.Polygon({{x, y}, {x - size / 2, y - size}, {x + size / 2, y - size}});
    picture.SetFillSolid(false);
}

void FixedEnd(DrawingSurface& picture, double x, double y, double height, bool left)
{
    // The hatching points away from the span: to the left at its start, to the right at its end.
    const double side = left ? -1.0 : 1.0;
    picture.SetDrawWidth(2);
    picture.Line(x, y - height / 2, x, y + height / 2, ColorBlack);
    picture.SetDrawWidth(1);
    // Five strokes at quarter points of the wall. For height 10 they start 5 and 2.5 below the
    // axis, on it, and 2.5 and 5 above it.
    for (int i = 0; i <= 4; ++i) {
        const double yi = y - height / 2 + i * height / 4;
        picture.Line(x, yi, x + side * 2, yi - 2, ColorBlack);
    }
}

// A polyline of n segments through f(t), t from 0 to 1, mapped onto x0..x1 and y0 + amplitude f.
template <class F>
void Curve(DrawingSurface& picture, double x0, double x1, double y0, double amplitude, F f, Color color)
{
    // Forty chords make the curve look smooth at this size. Each starts where the previous one
    // ended, so the line has no gaps.
    constexpr int Segments = 40;
    double px = x0;
    double py = y0 + amplitude * f(0.0);
    for (int i = 1; i <= Segments; ++i) {
        const double t = static_cast<double>(i) / Segments;
        const double x = x0 + (x1 - x0) * t;
        const double y = y0 + amplitude * f(t);
        picture.Line(px, py, x, y, color);
        px = x;
        py = y;
    }
}

// Passes no decimal separator, since the drawing functions have no access to the model's settings.
std::string Value(float value) { return FormatNumber(value, "0.000"); }

} // namespace

// The section reaches from y = 10 to y = 80, so its centre is at 45. The arrow lengths are chosen
// so that every tail starts at 98: 80 + 18, 45 + 53, 10 + 88 and 60 + 38.
void DrawLoadLevelPicture(DrawingSurface& picture, int level)
{
    Begin(picture);
    // The section: flanges 40 units wide, web in the middle, shear centre at y = 45.
    picture.SetFillColor(Steel);
    // The section is drawn before the circle and the arrow so that both stay visible on top of the
    // steel.
    picture.SetFillSolid(true);
    picture.Box(30, 80, 70, 72, Steel, true);
    picture.Box(47, 72, 53, 18, Steel, true);
    picture.Box(30, 18, 70, 10, Steel, true);
    picture.SetFillSolid(false);
    picture.Circle(50, 45, 2.5, ColorWhite, 0.0, 0.0);
    switch (level) {
    case 1: DownArrow(picture, 50, 80, 18, 8); break;
    case 2: DownArrow(picture, 50, 45, 53, 8); break;
    case 3: DownArrow(picture, 50, 10, 88, 8); break;
    default:
        // Serves level 4 and any value outside 1 to 3. The height of 15 units above the centre is
        // only an illustration and does not follow the typed distance.
        DownArrow(picture, 50, 60, 38, 8);
        // The distance z from the shear centre, dimensioned on the right.
        picture.Line(78, 45, 78, 60, ColorBlack);
        picture.Line(74, 45, 82, 45, ColorBlack);
        picture.Line(74, 60, 82, 60, ColorBlack);
        Text(picture, 84, 62, "z", 7, true);
        break;
    }
}

void DrawBucklingLengthHelp(DrawingSurface& picture)
{
    Begin(picture);
    picture.Box(0.5, 99.5, 99.5, 0.5, ColorBlack, false);
    Text(picture, 4, 97, "k", 10, true);
    struct Case {
        const char* text;
        bool fixedStart;
        bool fixedEnd;
        // Consulted only when fixedEnd is false; with both false the end is drawn pinned.
        bool freeEnd;
        // A plain function pointer is enough because the lambdas below capture nothing.
        double (*shape)(double);
    };
    // The rows follow the order of the k options in ChooseBucklingLengthOption. Every shape has a
    // largest value of 1, so all curves rise equally high: 6.75 t² (1 - t) reaches 1 at t = 2/3.
    // Shapes with a fixed start also leave it with zero slope.
    const std::array<Case, 4> cases{{
        {"k = 2.0", true, false, true, [](double t) { return 1.0 - std::cos(Pi * t / 2); }},
        {"k = 1.0", false, false, false, [](double t) { return std::sin(Pi * t); }},
        // Fixed at the start, pinned at the end.
        {"k = 0.7", true, false, false, [](double t) { return 6.75 * t * t * (1.0 - t); }},
        {"k = 0.5", true, true, false, [](double t) { return (1.0 - std::cos(2 * Pi * t)) / 2; }},
    }};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Gives the rows y = 76, 56, 36 and 16. The 20 units between them hold the curve, 7 above
        // the axis, and the supports, 5 below it.
        const double y = 76.0 - 20.0 * static_cast<double>(i);
        Text(picture, 4, y + 4, c.text, 8);
        const double x0 = 30;
        const double x1 = 90;
        picture.SetDrawWidth(2);
        picture.Line(x0, y, x1, y, ColorBlack);
        picture.SetDrawWidth(1);
        if (c.fixedStart) FixedEnd(picture, x0, y, 10, true);
        else PinnedEnd(picture, x0, y, 5);
        if (c.fixedEnd) FixedEnd(picture, x1, y, 10, false);
        else if (!c.freeEnd) PinnedEnd(picture, x1, y, 5);
        Curve(picture, x0, x1, y, 7.0, c.shape, Shape);
    }
}

void DrawLateralRestraintHelp(DrawingSurface& picture)
{
    Begin(picture);
    picture.Box(0.5, 99.5, 99.5, 0.5, ColorBlack, false);
    const double x0 = 8;
    const double x1 = 92;
    const double bottom = 35;
    const double top = 65;
    picture.Box(x0, top, x1, bottom, Grey, false);
    picture.SetDrawWidth(2);
    // Drawn over the grey outline so that the flanges stand out from it.
    picture.Line(x0, top, x1, top, Shape);
    picture.Line(x0, bottom, x1, bottom, Shape);
    picture.SetDrawWidth(1);
    PinnedEnd(picture, x0, bottom, 10);
    PinnedEnd(picture, x1, bottom, 10);
    // Two restraint points on the top flange divide the span into three equal segments.
    constexpr int Points = 2;
    // 84 units divided by 3 gives segments of 28, with the restraint points at x = 36 and x = 64.
    const double segment = (x1 - x0) / (Points + 1);
    picture.SetFillColor(ColorBlack);
    picture.SetFillSolid(true);
    for (int j = 1; j <= Points; ++j) picture.Circle(x0 + j * segment, top, 1.5, ColorBlack, 0.0, 0.0);
    picture.SetFillSolid(false);
    // Starts at 0, unlike the loop for the points, because n points make n + 1 segments. The lines
    // are drawn 1 unit short at both ends to keep clear of the ticks.
    for (int j = 0; j <= Points; ++j) {
        const double a = x0 + j * segment;
        picture.Line(a + 1, top + 10, a + segment - 1, top + 10, ColorBlack);
        picture.Line(a, top + 6, a, top + 14, ColorBlack);
        Text(picture, a + segment / 2 - 6, top + 24, "L/(n+1)", 7);
    }
    // The loop draws only the left tick of each segment, so the last one is closed here.
    picture.Line(x1, top + 6, x1, top + 14, ColorBlack);
    // A fixed text that has to be changed together with Points.
    Text(picture, 40, 22, "n = 2", 9, true);
    picture.Line(x0, 12, x1, 12, ColorBlack);
    picture.Line(x0, 8, x0, 16, ColorBlack);
    picture.Line(x1, 8, x1, 16, ColorBlack);
    Text(picture, 48, 11, "L", 8);
}

// The factors are calculated by CalcCFactors while drawing, so the numbers shown follow that
// function and are not a copy to maintain.
void DrawCFactorHelp(DrawingSurface& picture)
{
    Begin(picture);
    picture.Box(0.5, 99.5, 99.5, 0.5, ColorBlack, false);
    Text(picture, 4, 98, "C1   C2   C3", 9, true);
    Text(picture, 4, 93, "k = 1.0 / k = 0.5", 8);
    struct Row {
        EndConditions ends;
        // False means a single load at midspan.
        bool distributed;
    };
    // The order gives the cases their numbers (1) to (4), which the formulas at the bottom refer
    // to. Reordering the rows would make those formulas wrong.
    const std::array<Row, 4> rows{{{EndConditions::PinnedPinned, true},
                                   {EndConditions::PinnedPinned, false},
                                   {EndConditions::FixedFixed, true},
                                   {EndConditions::FixedFixed, false}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const double y = 80.0 - 19.0 * static_cast<double>(i);
        // The span with its supports and load.
        const double x0 = 6;
        const double x1 = 36;
        picture.SetDrawWidth(2);
        picture.Line(x0, y, x1, y, ColorBlack);
        picture.SetDrawWidth(1);
        if (row.ends == EndConditions::FixedFixed) {
            FixedEnd(picture, x0, y, 8, true);
            FixedEnd(picture, x1, y, 8, false);
        } else {
            PinnedEnd(picture, x0, y, 4);
            PinnedEnd(picture, x1, y, 4);
        }
        if (row.distributed) {
            picture.Line(x0, y + 8, x1, y + 8, Load);
            // Six arrows, 6 units apart. The tip at y + 1 and the length 7 put each tail at y + 8,
            // exactly on the load line.
            for (int a = 0; a <= 5; ++a) DownArrow(picture, x0 + a * (x1 - x0) / 5, y + 1, 7, 2.5);
        } else {
            DownArrow(picture, (x0 + x1) / 2, y + 1, 9, 3);
        }
        // The upper line of numbers is for k = 1.0 and the lower for k = 0.5, in the order the
        // heading gives.
        const LtbCFactors full = CalcCFactors(row.ends, row.distributed, 1.0F);
        const LtbCFactors half = CalcCFactors(row.ends, row.distributed, 0.5F);
        Text(picture, 42, y + 6, Value(full.C1) + "  " + Value(full.C2) + "  " + Value(full.C3), 7);
        Text(picture, 42, y + 1, Value(half.C1) + "  " + Value(half.C2) + "  " + Value(half.C3), 7);
    }
    // The pinned-fixed span and the free end from the two tables.
    Text(picture, 4, 12, "Pinned-fixed: 0.6 x (1) + 0.4 x (3),", 7);
    Text(picture, 4, 8.5, "or 0.6 x (2) + 0.4 x (4)", 7);
    Text(picture, 4, 5, "Free end: (2) at k/2", 7);
    // Uses the same step of 19 as the rows, which keeps each number 7 units above its span; a
    // change to one spacing needs the other changed too.
    for (int i = 0; i < 4; ++i) Text(picture, 1.5, 87.0 - 19.0 * i, "(" + std::to_string(i + 1) + ")", 6);
}

// Begin clears the surface, so this has to come before anything else that is drawn on it.
void DrawBucklingLengthOptionsBackground(DrawingSurface& picture)
{
    Begin(picture);
    picture.Box(0.2, 99.8, 99.8, 0.2, Grey, false);
}

} // namespace zarvel
