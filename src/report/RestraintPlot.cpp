// The print scale, the restraint plot with supports, web and end stiffeners, continuous and
// intermediate lateral restraints, and the filled support triangle of the printed drawings.
#include "report/RestraintPlot.h"

#include <cmath>

namespace zarvel {
namespace {

// Works out how the spans map onto the printed beam and draws the restraint plot with that scale.
// PrintRestraintPlot stores the scale in the report before anything else, and other drawings on
// the same report, such as the beam sketch, read it from there. The plot is painted in layers from
// y up to y + 3.5: beam, supports, web stiffeners, lateral restraints and end stiffeners, so later
// parts cover earlier ones. The roller symbol is shared with the beam sketch and takes its
// position from the pen's current point.
constexpr Color ButtonFace = Rgb(240, 240, 240);  // the system's button-face shade on paper
constexpr Color Grey = Rgb(128, 128, 128);
constexpr Color LightGrey = Rgb(192, 192, 192);
constexpr float Sin60 = 0.8660254F;

float SpanLength(const StructureModel& s, int i) { return s.SpanLength[static_cast<std::size_t>(i)]; }
float PrintLength(const Report& r, int i) { return r.scale.PrintSpanLength[static_cast<std::size_t>(i)]; }
int SpanCount(const Report& r) { return std::min<int>(r.model.structureModel.SpanCount, MaxSpans); }

void PrintRestraintPlotBeam(Report& report, float x, float y)
{
    DrawingSurface& s = report.pen.Surface();
    s.SetFillSolid(true);
    for (int i = 1; i <= SpanCount(report); ++i) {
        const float xi = report.scale.SpanStart(x, i);
        s.SetFillColor(ButtonFace);
        s.Box(xi, y + 0.5F, xi + PrintLength(report, i), y + 3.5F, ColorBlack, false);
    }
    // The first boxes reach up to y + 3.5, so the two grey strips must be painted after them;
    // otherwise the upper strip would be covered.
    s.SetFillColor(Grey);
    for (int i = 1; i <= SpanCount(report); ++i) {
        const float xi = report.scale.SpanStart(x, i);
        s.Box(xi, y, xi + PrintLength(report, i), y + 0.5F, ColorBlack, false);
        s.Box(xi, y + 3, xi + PrintLength(report, i), y + 3.5F, ColorBlack, false);
    }
    s.SetFillSolid(false);
    s.SetFillColor(LightGrey);
}

void PrintFixedSupportSymbol(ReportPen& pen, float xs, float ys, bool facingLeft)
{
    pen.SetDrawWidth(2);
    pen.Line(xs, ys - 3, xs, ys + 6);
    pen.SetDrawWidth(1);
    const float dx = facingLeft ? -2.0F : 2.0F;
    for (int k = 0; k < 7; ++k) {
        // Seven strokes 1.5 mm apart run from ys - 3 to ys + 6, the full height of the thick line.
        const float yk = ys - 3 + 1.5F * static_cast<float>(k);
        pen.Line(xs, yk, xs + dx, yk);
    }
}

void PrintRestraintPlotSupports(Report& report, float x, float y)
{
    const StructureModel& structure = report.model.structureModel;
    const int supports = std::min<int>(structure.SupportCount, SpanCount(report) + 1);
    for (int k = 1; k <= supports; ++k) {
        const float xk = report.scale.SpanStart(x, k);
        const std::string& code = structure.SupportCode[static_cast<std::size_t>(k)];
        if (code == "R") {
            // The symbol's apex is the current point, so this puts the roller's tip at the
            // underside of the beam.
            report.pen.MoveTo(xk, y);
            PrintRollerSupportSymbol(report.pen, 3.0F);
        } else if (code == "I") {
            // Only the first support is hatched to the left; an "I" at any other support is
            // hatched to the right.
            PrintFixedSupportSymbol(report.pen, xk, y, k == 1);
        }
    }
}

void PrintWebStiffeners(Report& report, float x, float y)
{
    const StructureModel& structure = report.model.structureModel;
    const CheckResults& checks = report.model.checkResults;
    for (int i = 1; i <= SpanCount(report); ++i) {
        const auto si = static_cast<std::size_t>(i);
        if (checks.HasWebStiffeners[si] != 1) continue;
        // The stored spacing is in millimetres, the span length in metres.
        const float spacing = checks.WebStiffenerSpacing[si] / 1000.0F;
        const float length = SpanLength(structure, i);
        // No stiffeners for a spacing or span of no length.
        if (!(spacing > 0.0F) || !(length > 0.0F)) continue;
        // Rounding up means the drawn fields are never wider than the given spacing. A 5 m span
        // with 1500 mm spacing gives 3.33, so 4 fields of 1.25 m and 3 strokes between them. A
        // spacing of at least the span length gives one field and no stroke.
        const int n = static_cast<int>(std::ceil(length / spacing));
        const float xi = report.scale.SpanStart(x, i);
        report.pen.SetDrawWidth(8);
        for (int k = 1; k < n; ++k) {
            const float p = xi + static_cast<float>(k) * PrintLength(report, i) / static_cast<float>(n);
            report.pen.Line(p, y + 0.5F, p, y + 3);
        }
        report.pen.SetDrawWidth(1);
    }
}

void PrintContinuousRestraint(Report& report, float x, float y, const SpanArray<bool>& restrained)
{
    DrawingSurface& s = report.pen.Surface();
    for (int i = 1; i <= SpanCount(report); ++i) {
        if (!restrained[static_cast<std::size_t>(i)]) continue;
        s.SetFillSolid(true);
        s.SetFillColor(ColorBlack);
        const float xi = report.scale.SpanStart(x, i);
        // Always 30 dots per span, whatever its length, at 1/31 to 30/31 of it, so none falls on a
        // span end. On a span printed 62 mm long they are 2 mm apart.
        for (int k = 1; k <= 30; ++k)
            s.Circle(xi + static_cast<float>(k) * PrintLength(report, i) / 31.0F, y, 0.3, ColorBlack);
    }
}

void PrintRestraints(Report& report, float x, float y, const SpanArray<int16_t>& counts)
{
    DrawingSurface& s = report.pen.Surface();
    for (int i = 1; i <= SpanCount(report); ++i) {
        const int n = counts[static_cast<std::size_t>(i)];
        // A span with n restraints is divided into n + 1 equal parts, and the dots go on the inner
        // division points: 2 restraints on 90 mm lie at 30 and 60 mm. A count of zero or less
        // draws nothing.
        if (n <= 0) continue;
        s.SetFillSolid(true);
        s.SetFillColor(ColorBlack);
        const float xi = report.scale.SpanStart(x, i);
        for (int k = 1; k <= n; ++k)
            s.Circle(xi + static_cast<float>(k) * PrintLength(report, i) / static_cast<float>(n + 1), y, 0.7,
                     ColorBlack);
    }
}

void PrintEndStiffeners(Report& report, float x, float y)
{
    for (int i = 1; i <= SpanCount(report); ++i) {
        if (report.model.checkResults.EndStiffenerType[static_cast<std::size_t>(i)] != 1) continue;
        const float xi = report.scale.SpanStart(x, i);
        const float xe = xi + PrintLength(report, i);
        report.pen.SetDrawWidth(8);
        // Two strokes 1 mm apart at either end of the span, the outer one exactly on the span end.
        for (const float p : {xi + 1, xi, xe, xe - 1}) report.pen.Line(p, y + 0.5F, p, y + 3);
        report.pen.SetDrawWidth(1);
    }
}

} // namespace

PrintScaleValues CalcPrintScale(const StructureModel& structure)
{
    PrintScaleValues values;
    const int n = std::min<int>(structure.SpanCount, MaxSpans);
    float total = 0.0F;
    for (int i = 1; i <= n; ++i) total += SpanLength(structure, i);
    // Without a positive total the scale and all printed lengths stay zero, which avoids a
    // division by zero; drawings then collapse onto their left edge. A NaN total ends here too.
    if (!(total > 0.0F)) return values;
    // Spans of 4 m and 6 m give 170 / 10 = 17 mm per metre, so printed lengths of 68 and 102 mm.
    values.PrintScale = PrintedBeamLength / total;
    for (int i = 1; i <= n; ++i)
        values.PrintSpanLength[static_cast<std::size_t>(i)] = SpanLength(structure, i) * (PrintedBeamLength / total);
    return values;
}

void FillTriangleUp(ReportPen& pen, float x, float y, float s, float h)
{
    const float a = x - s / 2;
    const float b = h / 20;
    // The sides rise at 60 degrees, so each step of b upward shortens the line by b / sqrt(3) at
    // both ends. For s = 3 and h = 2.598, c is 0.075 and the 20th line shrinks to a point at the
    // apex, as 20 * 0.075 = s / 2. Another ratio of h to s would miss the apex.
    const float c = b / 1.7320508F;
    for (int i = 1; i <= 20; ++i) {
        const float fi = static_cast<float>(i);
        pen.Line(a + fi * c, y - h + fi * b, a + s - fi * c, y - h + fi * b);
    }
}

void PrintRollerSupportSymbol(ReportPen& pen, float s)
{
    // The apex must be read before the first line is drawn, because each line moves the current
    // point.
    const auto xs = static_cast<float>(pen.CurrentX());
    const auto ys = static_cast<float>(pen.CurrentY());
    const float h = s * Sin60;
    pen.SetDrawWidth(3);
    pen.Line(xs - s / 2, ys - h, xs + s / 2, ys - h);
    pen.Line(xs + s / 2, ys - h, xs, ys);
    pen.Line(xs, ys, xs - s / 2, ys - h);
    pen.SetDrawWidth(5);
    // The wider pen makes the 20 lines overlap into a filled area.
    FillTriangleUp(pen, xs, ys, s, h);
    pen.SetDrawWidth(3);
    pen.Line(xs - s - 0.5F, ys - h, xs + s + 1, ys - h);
    pen.SetDrawWidth(1);
}

void PrintRestraintPlot(Report& report, float x, float y)
{
    // Must come first: every part below reads the span positions from this scale.
    report.scale = CalcPrintScale(report.model.structureModel);
    const BucklingData& b = report.model.bucklingData;
    PrintRestraintPlotBeam(report, x, y);
    PrintRestraintPlotSupports(report, x, y);
    PrintWebStiffeners(report, x, y);
    // The flag suppresses only the continuous restraints; the single restraints are drawn either
    // way.
    if (!b.SkipLateralTorsionalBuckling) {
        PrintContinuousRestraint(report, x, y + 0.25F, b.BottomContinuouslyRestrained);
        PrintContinuousRestraint(report, x, y + 3.4F, b.TopContinuouslyRestrained);
    }
    PrintRestraints(report, x, y + 3.4F, b.TopRestraintCount);
    PrintRestraints(report, x, y + 0.25F, b.BottomRestraintCount);
    PrintEndStiffeners(report, x, y);
    DrawingSurface& s = report.pen.Surface();
    // The solid black fill stays set on return, so a later outline drawing has to switch it off
    // itself.
    s.SetFillSolid(true);
    s.SetFillColor(ColorBlack);
}

void PrintRestraintPlotTitle(Report& report, float x, float y)
{
    // The font stays at Arial 8 for whatever is printed next.
    report.pen.SetFont("Arial", 8);
    report.pen.PrintAt(x, y, report.Text("Location of lateral restraints and web stiffeners ",
                                         "Lokalisering av stagpunkter og stegstivere "));
}

} // namespace zarvel
