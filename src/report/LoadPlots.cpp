// The printed load plots: per group a title with its SLS and ULS factors and one band per load
// kind (moments, point loads, trapezoidal and uniform loads), then the beam sketch.
#include "report/LoadPlots.h"

#include "report/PrintedBeamSketch.h"
#include "report/RestraintPlot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zarvel {
namespace {

using namespace loadplot;
// Height of an equilateral triangle of side 1: an arrow head `size` wide is size * Sin60 high.
constexpr float Sin60 = 0.8660254F;

// Steps of the bands below the title (mm).
constexpr float TitleStep = 3.0F;
constexpr float MomentStep = 6.0F;
constexpr float PointStep = PointLoadBandHeight;
constexpr float TrapezoidStep = TrapezoidalLoadBandHeight - 2;
constexpr float UniformStep = UniformLoadBandHeight + 1;

struct Group {
    const char* english;
    const char* norwegian;
    const LoadGroupTable& table;
    float sls;
    float uls;
};

// Position p (m) of span s on the paper.
float At(const Report& report, float x, int span, float p)
{
    // PrintScale is paper millimetres per metre: at 10, a position of 2.5 lies 25 mm to the right
    // of the span's start.
    return report.scale.SpanStart(x, span) + report.scale.PrintScale * p;
}

// Being a possible span index is not enough: a load may name a span beyond the current count, and
// the drawing functions below then skip it.
bool ValidSpan(const Report& report, int span)
{
    return IsSpanIndex(span) && span <= report.model.structureModel.SpanCount;
}

// Set again before each value and left in place afterwards; the next group's title switches the
// font back.
void ValueFont(ReportPen& pen) { pen.SetFont("Arial", 7); }

// The head of a downward arrow with its apex at (x, y).
void DrawMomentArrowHead(ReportPen& pen, float x, float y, float size)
{
    const float h = size * Sin60;
    pen.Line(x, y, x - size / 2, y + h);
    pen.Line(x - size / 2, y + h, x + size / 2, y + h);
    pen.Line(x + size / 2, y + h, x, y);
    // The fill lines are drawn with a thicker pen, then the width returns to 1 for the shaft that
    // DrawLoadArrow adds.
    pen.SetDrawWidth(5);
    FillTriangleDown(pen, x, y + h, size, h);
    pen.SetDrawWidth(1);
}

// An arrow between yBase and yTop: direction 1 points down onto the base, 2 up to the top.
void DrawLoadArrow(ReportPen& pen, float x, float yBase, float yTop, float size, int direction)
{
    const float h = size * Sin60;
    if (direction == 1) {
        DrawMomentArrowHead(pen, x, yBase, size);
        pen.Line(x, yBase + h, x, yTop);
    } else {
        pen.Line(x, yTop, x + size / 2, yTop - h);
        pen.Line(x + size / 2, yTop - h, x - size / 2, yTop - h);
        pen.Line(x - size / 2, yTop - h, x, yTop);
        pen.SetDrawWidth(5);
        FillTriangleUp(pen, x, yTop, size, h);
        pen.SetDrawWidth(1);
        pen.Line(x, yBase, x, yTop - h);
    }
}

// Bottom and top edges thin, the sides thick; leaves the width at 2.
void DrawLoadBlockOutline(ReportPen& pen, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                          float y4)
{
    // The corners must come in the order bottom left, bottom right, top right, top left; starting
    // one corner later would make the sides thin and the other two edges thick.
    pen.SetDrawWidth(1);
    pen.Line(x1, y1, x2, y2);
    pen.SetDrawWidth(2);
    pen.Line(x2, y2, x3, y3);
    pen.SetDrawWidth(1);
    pen.Line(x3, y3, x4, y4);
    pen.SetDrawWidth(2);
    pen.Line(x4, y4, x1, y1);
}

// Positive loads point down; zero is grouped with the negative loads.
int Direction(float load) { return load > 0.0F ? 1 : 2; }

void DrawPrintedMomentLoads(Report& report, float x, float y, const LoadGroupTable& g)
{
    ReportPen& pen = report.pen;
    const float r = MomentLoadArcRadius;
    const float h = MomentLoadArrowSize * Sin60;
    for (int i = 1; i <= std::min<int>(g.MomentCount, MaxMomentLoads); ++i) {
        const auto ii = static_cast<std::size_t>(i);
        if (!ValidSpan(report, g.MomentSpan[ii])) continue;
        const float m = g.MomentLoad[ii];
        const float xm = At(report, x, g.MomentSpan[ii], g.MomentPos[ii]);
        // A positive moment has its head at the right end of the arc, which reads as clockwise,
        // and a negative one at the left. The value is printed without its sign, so the head alone
        // shows the direction.
        DrawMomentArrowHead(pen, m > 0.0F ? xm + r : xm - r, y, MomentLoadArrowSize);
        // The upper half circle from the right end over the top, drawn as a polyline in page
        // units (y up), so that no device transform can mirror it.
        constexpr int Segments = 24;
        // The angle runs from 0 at the right end to 3.14 at the left, in 24 chords. The arc
        // springs from y + h, the flat top of the head, so that head and arc meet.
        for (int k = 0; k < Segments; ++k) {
            const double a0 = 3.14 * k / Segments;
            const double a1 = 3.14 * (k + 1) / Segments;
            pen.Line(xm + r * std::cos(a0), y + h + r * std::sin(a0), xm + r * std::cos(a1), y + h + r * std::sin(a1));
        }
        ValueFont(pen);
        pen.PrintAt(xm + 6.5F, y + 2, report.Number(std::fabs(m), "0.00"));
    }
}

void DrawPrintedPointLoads(Report& report, float x, float y, const LoadGroupTable& g)
{
    ReportPen& pen = report.pen;
    for (int i = 1; i <= std::min<int>(g.PointCount, MaxPointLoads); ++i) {
        const auto ii = static_cast<std::size_t>(i);
        if (!ValidSpan(report, g.PointSpan[ii])) continue;
        const float p = g.PointLoad[ii];
        const float xp = At(report, x, g.PointSpan[ii], g.PointPos[ii]);
        // The arrow's lower end lies 3 mm below the band's line: a positive load has its tip at y
        // - 3, a negative one at y - 3 + PointLoadArrowLength.
        DrawLoadArrow(pen, xp, y - 3, y - 3 + PointLoadArrowLength, PointLoadArrowSize, Direction(p));
        ValueFont(pen);
        pen.PrintAt(xp - 3, y + 4, report.Number(std::fabs(p), "0.00"));
    }
}

void DrawPrintedTrapezoidalLoads(Report& report, float x, float y, const LoadGroupTable& g)
{
    ReportPen& pen = report.pen;
    const int count = std::min<int>(g.TrapezoidCount, MaxTrapezoidLoads);
    // The largest end value of the group is drawn at full height and the others in proportion:
    // with qmax = 20, a load from 10 to 20 rises from half to full height. The scale is worked out
    // anew for each group and load kind, so heights compare within one band alone.
    float qmax = 0.0F;
    for (int i = 1; i <= count; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        qmax = std::max({qmax, std::fabs(g.TrapezoidLoadStart[ii]), std::fabs(g.TrapezoidLoadEnd[ii])});
    }
    // Loads of no intensity at all lie flat on the band's line.
    const float k = qmax > 0.0F ? DistributedLoadMaxHeight / qmax : 0.0F;
    for (int i = 1; i <= count; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        const int span = g.TrapezoidSpan[ii];
        if (!ValidSpan(report, span)) continue;
        const float q1 = g.TrapezoidLoadStart[ii];
        const float q2 = g.TrapezoidLoadEnd[ii];
        const float xa = At(report, x, span, g.TrapezoidStart[ii]);
        const float xb = At(report, x, span, g.TrapezoidEnd[ii]);
        // Magnitudes keep the block above the line for either sign; the printed end values keep
        // their signs.
        const float ya = y + std::fabs(q1) * k;
        const float yb = y + std::fabs(q2) * k;
        DrawLoadBlockOutline(pen, xa, y, xb, y, xb, yb, xa, ya);
        ValueFont(pen);
        pen.PrintAt(xa, y - 0.2F, report.Number(q1, "##0.00"));
        pen.PrintAt(xb - 4, y - 0.2F, report.Number(q2, "##0.0"));
        const int direction = q1 > 0.0F && q2 > 0.0F ? 1 : 2;
        for (int j = 1; j <= 3; ++j) {
            const float fj = static_cast<float>(j);
            // The arrows stand at the quarter points and follow the sloping edge: with ends 4 and
            // 8 mm high they reach 5, 6 and 7 mm.
            DrawLoadArrow(pen, xa + fj * (xb - xa) / 4, y, ya + fj * (yb - ya) / 4, DistributedLoadArrowSize,
                          direction);
        }
    }
}

void DrawPrintedUniformLoads(Report& report, float x, float y, const LoadGroupTable& g)
{
    ReportPen& pen = report.pen;
    const int count = std::min<int>(g.UniformCount, MaxUniformLoads);
    float qmax = 0.0F;
    for (int i = 1; i <= count; ++i) qmax = std::max(qmax, std::fabs(g.UniformLoad[static_cast<std::size_t>(i)]));
    const float k = qmax > 0.0F ? DistributedLoadMaxHeight / qmax : 0.0F;
    for (int i = 1; i <= count; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        const int span = g.UniformSpan[ii];
        if (!ValidSpan(report, span)) continue;
        const float q = g.UniformLoad[ii];
        const float xs = At(report, x, span, 0.0F);
        const float xe = xs + report.scale.PrintSpanLength[static_cast<std::size_t>(span)];
        // The block stands 1 mm above the band's line, at which the value is printed.
        const float yb = y + 1;
        const float yt = yb + std::fabs(q) * k;
        DrawLoadBlockOutline(pen, xs, yb, xe, yb, xe, yt, xs, yt);
        ValueFont(pen);
        pen.PrintAt((xs + xe) / 2, y, report.Number(std::fabs(q), "##0.00"));
        for (int j = 1; j <= 3; ++j) {
            DrawLoadArrow(pen, xs + static_cast<float>(j) * (xe - xs) / 4, yb, yt, DistributedLoadArrowSize,
                          Direction(q));
        }
    }
}

// One group: title and factors on the line y, then its bands; returns the last band's y.
float PrintGroupPlot(Report& report, float x, float y, int size, const Group& group)
{
    ReportPen& pen = report.pen;
    pen.SetFont("Times New Roman", size, true);
    pen.PrintAt(x, y, report.Text(group.english, group.norwegian));
    pen.SetBold(false);
    if (report.English() || report.Norwegian()) {
        pen.PrintAt(x + 65, y, "SLS =");
        pen.PrintAt(x + 75, y, report.Number(group.sls, "##0.00"));
        pen.PrintAt(x + 85, y, "ULS =");
        pen.PrintAt(x + 95, y, report.Number(group.uls, "##0.00"));
    }
    const LoadGroupTable& g = group.table;
    // From here y moves down before each band is drawn, so a band's y is the line its loads stand
    // on or near. A load kind with no entries takes no room: a group with moments and uniform
    // loads goes down by 3 + 6 + UniformStep.
    y -= TitleStep;
    if (g.MomentCount > 0) {
        y -= MomentStep;
        DrawPrintedMomentLoads(report, x, y, g);
    }
    if (g.PointCount > 0) {
        y -= PointStep;
        DrawPrintedPointLoads(report, x, y, g);
    }
    if (g.TrapezoidCount > 0) {
        y -= TrapezoidStep;
        DrawPrintedTrapezoidalLoads(report, x, y, g);
    }
    if (g.UniformCount > 0) {
        y -= UniformStep;
        DrawPrintedUniformLoads(report, x, y, g);
    }
    return y;
}

// Must repeat the steps and conditions of PrintGroupPlot; a band changed in one and not in the
// other makes LoadPlotsDepth differ from the depth really used.
float GroupDepth(const LoadGroupTable& g)
{
    return TitleStep + (g.MomentCount > 0 ? MomentStep : 0) + (g.PointCount > 0 ? PointStep : 0) +
           (g.TrapezoidCount > 0 ? TrapezoidStep : 0) + (g.UniformCount > 0 ? UniformStep : 0);
}

} // namespace

void FillTriangleDown(ReportPen& pen, float x, float y, float size, float h)
{
    for (int i = 1; i <= 20; ++i) {
        const float fi = static_cast<float>(i);
        const float yi = y - fi * h / 20;
        const float d = fi * (h / 20) / 1.7320508F;
        pen.Line(x - size / 2 + d, yi, x + size / 2 - d, yi);
    }
}

// Finds the depth without printing: the steps 4, 4, 5 and the closing 5 are those of
// PrintLoadPlots and must change with them. PrintLoadPlots returns the line handed to the beam
// sketch, so this depth exceeds its drop in y by PrintedBeamSketchDepth.
float LoadPlotsDepth(const Model& model)
{
    const LoadTables& l = model.loadTables;
    float depth = 0.0F;
    if (!l.NoPermanentLoads) depth += 4 + GroupDepth(l.G);
    if (!l.NoVariableLoads1) depth += 4 + GroupDepth(l.Q1);
    if (!l.NoVariableLoads2) depth += 5 + GroupDepth(l.Q2);
    return depth + 5 + PrintedBeamSketchDepth;
}

float PrintLoadPlots(Report& report, float x, float y, int size)
{
    const Model& model = report.model;
    const DesignSettings& d = model.designSettings;
    const LoadTables& l = model.loadTables;
    const bool user = CodeIs(d.AnnexCode, "Use");
    // Any rule text other than 610a selects the second set of factors.
    const bool a = model.structureModel.CombinationRule == "610a";
    const auto factors = [&](float sls, float uls610a, float uls610b, float userSlsA, float userSlsB, float userUlsA,
                             float userUlsB) {
        // The user's own factors have separate SLS and ULS values for each rule; otherwise the SLS
        // factor is shared and the rule chooses the ULS factor alone.
        if (user) return a ? std::pair{userSlsA, userUlsA} : std::pair{userSlsB, userUlsB};
        return std::pair{sls, a ? uls610a : uls610b};
    };
    const auto g = factors(d.LoadFactorGSls, d.LoadFactorG610a, d.LoadFactorG610b, d.UserLoadFactorGSlsA,
                           d.UserLoadFactorGSlsB, d.UserLoadFactorGUlsA, d.UserLoadFactorGUlsB);
    const auto q1 = factors(d.LoadFactorQ1Sls, d.LoadFactorQ1610a, d.LoadFactorQ1610b, d.UserLoadFactorQ1SlsA,
                            d.UserLoadFactorQ1SlsB, d.UserLoadFactorQ1UlsA, d.UserLoadFactorQ1UlsB);
    const auto q2 = factors(d.LoadFactorQ2Sls, d.LoadFactorQ2610a, d.LoadFactorQ2610b, d.UserLoadFactorQ2SlsA,
                            d.UserLoadFactorQ2SlsB, d.UserLoadFactorQ2UlsA, d.UserLoadFactorQ2UlsB);
    // A group whose flag is set is left out together with its title and step, so whatever follows
    // moves up.
    if (!l.NoPermanentLoads) {
        y -= 4;
        y = PrintGroupPlot(report, x, y, size, {"Permanent load  :", "Permanent last  :", l.G, g.first, g.second});
    }
    if (!l.NoVariableLoads1) {
        y -= 4;
        y = PrintGroupPlot(report, x, y, size, {"Variable load Q1:", "Variabel last Q1:", l.Q1, q1.first, q1.second});
    }
    if (!l.NoVariableLoads2) {
        y -= 5;
        y = PrintGroupPlot(report, x, y, size,
                           {"Variable load (Q2)  :", "Variabel last (Q2)  :", l.Q2, q2.first, q2.second});
    }
    y -= 5;
    DrawPrintedBeamSketch(report, x, y);
    return y;
}

} // namespace zarvel
