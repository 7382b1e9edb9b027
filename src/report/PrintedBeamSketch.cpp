// The printed beam sketch: beam line, dimension line with lengths and circled span numbers,
// tenth-point ticks, roller triangles and clamped ends.
#include "report/PrintedBeamSketch.h"

#include "report/RestraintPlot.h"

namespace zarvel {
namespace {

// Draws the printed beam in layers that share one origin: the beam line, the dimension line with
// lengths and span numbers, the station ticks, and the supports with their numbers. Each layer
// places its spans through report.scale, so the scale must have been filled before. The layers
// also hand pen state on: each one leaves the draw width at 1, and the support numbers are printed
// in the Arial 7 that the dimensions set.
int SpanCount(const Report& r) { return std::min<int>(r.model.structureModel.SpanCount, MaxSpans); }
float PrintLength(const Report& r, int i) { return r.scale.PrintSpanLength[static_cast<std::size_t>(i)]; }

void DrawPrintedSpanDimensions(Report& report, float x, float y)
{
    ReportPen& pen = report.pen;
    const StructureModel& structure = report.model.structureModel;
    for (int i = 1; i <= SpanCount(report); ++i) {
        const float xi = report.scale.SpanStart(x, i);
        pen.Line(xi, y - 7, xi + PrintLength(report, i), y - 7);
    }
    pen.SetDrawWidth(3);
    // One mark more than there are spans: SpanStart for the index after the last span gives the
    // beam's right end.
    for (int j = 1; j <= SpanCount(report) + 1; ++j) {
        const float xj = report.scale.SpanStart(x, j);
        pen.Line(xj, y - 8, xj, y - 6);
        pen.Line(xj - 1, y - 8, xj + 1, y - 6);
    }
    pen.SetDrawWidth(1);
    pen.SetFont("Arial", 7);
    DrawingSurface& s = pen.Surface();
    for (int i = 1; i <= SpanCount(report); ++i) {
        const float m = report.scale.SpanStart(x, i) + PrintLength(report, i) / 2;
        pen.PrintAt(m, y - 4, report.Number(structure.SpanLength[static_cast<std::size_t>(i)], "##0.000"));
        // PrintRestraintPlot leaves a solid black fill on the surface. With that fill the circle
        // would become a black disc and hide the number.
        s.SetFillSolid(false);
        s.Circle(m - 1, y - 3, 1.7, ColorBlack);
        pen.PrintAt(m - 2.3F, y - 1.7F, report.Number(i, " 0 "));
    }
}

void DrawPointTicks(Report& report, float x, float y)
{
    const StructureModel& structure = report.model.structureModel;
    const AnalysisResults& r = report.model.analysisResults;
    for (int s = 1; s <= SpanCount(report); ++s) {
        const auto ss = static_cast<std::size_t>(s);
        const float length = structure.SpanLength[ss];
        // The negated test also skips a NaN length, which `length <= 0` would let through to the
        // division below.
        if (!(length > 0.0F)) continue;  // no ticks on a span without length
        const float xs = report.scale.SpanStart(x, s);
        const int count = std::min<int>(r.TableStationCount[ss], MaxStations);
        for (int k = 3; k <= count; ++k) {
            // Scales the station from beam length to paper: 2 m into a 5 m span printed 85 mm long
            // lies 85 / 5 * 2 = 34 mm from the span's left end.
            const float xt = xs + PrintLength(report, s) / length * r.TableStationX[ss][static_cast<std::size_t>(k)];
            report.pen.Line(xt, y - 1, xt, y + 1);
        }
    }
}

void DrawSupportTriangle(ReportPen& pen, float s) { PrintRollerSupportSymbol(pen, s); }

void DrawPrintedSupportSymbol(ReportPen& pen, float x, float y, int n, int supportCount)
{
    // Only the two outer supports get the clamped symbol; an inner "I" support keeps just its
    // number.
    if (n != 1 && n != supportCount) return;
    pen.SetDrawWidth(2);
    pen.Line(x, y - 3, x, y + 3);
    pen.SetDrawWidth(1);
    // The strokes point away from the beam, left at the first support and right at the last.
    const float dx = n == 1 ? -2.0F : 2.0F;
    for (const float d : {-3.0F, -1.5F, 0.0F, 1.5F, 3.0F}) pen.Line(x, y + d, x + dx, y + d);
}

void DrawPrintedSupports(Report& report, float x, float y)
{
    const StructureModel& structure = report.model.structureModel;
    const int supports = std::min<int>(structure.SupportCount, SpanCount(report) + 1);
    for (int i = 1; i <= supports; ++i) {
        const float xi = report.scale.SpanStart(x, i);
        report.pen.PrintAt(xi, y - 3, AsNumber(i));
        // PrintAt has moved the current point to x = 0 on the next line, but the roller symbol
        // takes its apex from the current point, so it is set again.
        report.pen.MoveTo(xi, y);
        const std::string& code = structure.SupportCode[static_cast<std::size_t>(i)];
        if (code == "R") DrawSupportTriangle(report.pen, 3.0F);
        if (code == "I") DrawPrintedSupportSymbol(report.pen, xi, y, i, supports);
        if (code == "R" || code == "I") report.pen.MoveTo(xi - 1, y - 3);
    }
}

} // namespace

void DrawSpanBoundaries(Report& report, float x, float y)
{
    report.pen.SetDrawWidth(3);
    // `x` is a by-value copy that serves as the running left end, so the caller's origin stays
    // unchanged.
    for (int i = 1; i <= SpanCount(report); ++i) {
        report.pen.Line(x, y, x + PrintLength(report, i), y);
        x += PrintLength(report, i);
    }
    report.pen.SetDrawWidth(1);
}

void DrawPrintedBeamSketch(Report& report, float x, float y)
{
    DrawSpanBoundaries(report, x, y);
    DrawPrintedSpanDimensions(report, x, y);
    DrawPointTicks(report, x, y);
    DrawPrintedSupports(report, x, y);
}

} // namespace zarvel
