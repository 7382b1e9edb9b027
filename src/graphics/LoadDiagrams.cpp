// The load diagrams of the main window and the load-factor line at their top.
#include "graphics/LoadDiagrams.h"

#include "graphics/BeamSketch.h"
#include "graphics/SketchText.h"
#include "loads/ExtremeValues.h"
#include "loads/LoadReading.h"
#include "loads/PictureScale.h"
#include "text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace zarvel {

namespace {

constexpr Color LoadGrey = Rgb(192, 192, 192);
constexpr Color LabelBlue = Rgb(0, 0, 255);
const FontSpec LabelFont{"Arial", 7.0};

double Round(double v) { return std::nearbyint(v); }

// The state of one diagram: the picture's pixels per percent, the spans and the row height.
struct Plot {
    DrawingSurface& picture;
    const LoadGroupTable& loads;
    LoadGroup group;
    SpanLayout spans;
    float scaleX = 0.0F;  // percent per metre of beam
    float rowHeight = 10.0F;
    int spanCount = 0;
    char separator = '.';
    double W = 0.0, H = 0.0, ux = 0.0, uy = 0.0;

    double PixelX(double x) const { return ux * x; }
    double PixelY(double y) const { return H - uy * y; }
    bool ValidSpan(int span) const { return span >= 1 && span <= spanCount; }

    void PercentScale() { SetPictureScale(picture, 0, 100, 100, 0); }
    void PixelMode(Color fill)
    {
        picture.SetScale(0, 0, W, H);
        picture.SetFillSolid(true);
        picture.SetFillColor(fill);
        picture.SetDrawWidth(1);
    }
    // A polygon of pixel vertices shifted by (dx, dy), each sum rounded to a whole pixel.
    void Fill(const std::vector<PointF>& vertices, double dx, double dy)
    {
        std::vector<PointF> shifted;
        for (const PointF& p : vertices) shifted.push_back({Round(p.x + dx), Round(p.y + dy)});
        picture.Polygon(shifted);
    }
    void Label(double x, double y, float value, const char* pattern)
    {
        picture.SetFont(LabelFont);
        picture.SetForeColor(LabelBlue);
        WriteText(picture, x, y, FormatNumber(std::fabs(value), pattern, separator));
        picture.SetForeColor(ColorBlack);
    }
};

// Arrowheads of size n pixels: height round(60 sin(1 degree) n).
int ArrowheadHeight(int n) { return static_cast<int>(Round(60.0 * std::sin(std::numbers::pi / 180.0) * n)); }
std::vector<PointF> DownArrowhead(int n)
{
    const double h = ArrowheadHeight(n);
    return {{Round(n / 2.0), h}, {static_cast<double>(n), 0}, {0, 0}};
}
std::vector<PointF> UpArrowhead(int n)
{
    const double h = ArrowheadHeight(n);
    return {{Round(n / 2.0), 0}, {static_cast<double>(n), h}, {0, h}};
}

// The quad (0, 0), (dx2, dy2), (dx3, -dy3), (dx4, -dy4) in percent from the base point (x, y).
void FillLoadQuad(Plot& plot, float y, float x, float dx2, float dy2, float dx3, float dy3, float dx4, float dy4)
{
    const std::vector<PointF> vertices{{0, 0},
                                       {Round(plot.ux * dx2), Round(plot.uy * dy2)},
                                       {Round(plot.ux * dx3), Round(-plot.uy * dy3)},
                                       {Round(plot.ux * dx4), Round(-plot.uy * dy4)}};
    plot.Fill(vertices, plot.PixelX(x), plot.PixelY(y));
}

// A load arrow of `length` percent with its tip at (x, yTip), pointing up or down.
void DrawLoadArrow(Plot& plot, bool up, float length, float x, float yTip)
{
    const double X = plot.PixelX(x);
    const double Y = plot.PixelY(yTip);
    const double L = plot.uy * length;
    plot.picture.SetForeColor(ColorBlack);
    plot.picture.SetFillColor(ColorBlack);
    if (up) {
        plot.Fill(UpArrowhead(4), X - 2, Y);
        plot.picture.Line(X, Y, X, Y + L, ColorBlack);
    } else {
        plot.Fill(DownArrowhead(4), X - 2, Y - 4);
        plot.picture.Line(X, Y, X, Y - L, ColorBlack);
    }
}

// The largest magnitude of a list's entries 1..count; a single entry its own magnitude.
float RowMaximum(std::span<const float> values, int16_t count)
{
    return count < 2 ? std::fabs(values[1]) : FindMaxAbsValue(values, count);
}

void DrawUniformLoads(Plot& plot, float y)
{
    const LoadGroupTable& t = plot.loads;
    const float m = RowMaximum(t.UniformLoad, t.UniformCount);
    if (!(m > 0.0F)) return; // no intensity to scale by
    const float s = plot.rowHeight / m;
    for (int i = 1; i <= std::min<int>(t.UniformCount, MaxUniformLoads); ++i) {
        const int span = t.UniformSpan[static_cast<std::size_t>(i)];
        if (!plot.ValidSpan(span)) continue;
        const float q = t.UniformLoad[static_cast<std::size_t>(i)];
        const float xs = plot.spans.Start(span);
        const float w = plot.spans.width[static_cast<std::size_t>(span)];
        const float h = std::fabs(q) * s;
        plot.PixelMode(LoadGrey);
        FillLoadQuad(plot, y, xs, w, 0, w, h, 0, h);
        for (int k = 0; k <= 4; ++k) {
            const float x = xs + static_cast<float>(k) * w / 4;
            if (q < 0) DrawLoadArrow(plot, true, h, x, y + h);
            else DrawLoadArrow(plot, false, h, x, y);
        }
        plot.Label(plot.PixelX(xs + 1.65F * w / 4), plot.PixelY(y), q, "#0.00  ");
    }
}

void DrawTrapezoidalLoads(Plot& plot, float y)
{
    const LoadGroupTable& t = plot.loads;
    const int16_t n = t.TrapezoidCount;
    const float m = n < 2 ? std::max(std::fabs(t.TrapezoidLoadStart[1]), std::fabs(t.TrapezoidLoadEnd[1]))
                          : std::max(FindMaxAbsValue(t.TrapezoidLoadStart, n), FindMaxAbsValue(t.TrapezoidLoadEnd, n));
    if (!(m > 0.0F)) return;
    const float s = plot.rowHeight / m;
    // The labels hang from a height counted down from the picture's top edge.
    const float labelTop = plot.group == LoadGroup::G ? y + 20 : y + 38;
    for (int i = 1; i <= std::min<int>(n, MaxTrapezoidLoads); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int span = t.TrapezoidSpan[k];
        if (!plot.ValidSpan(span)) continue;
        const float q1 = t.TrapezoidLoadStart[k];
        const float q2 = t.TrapezoidLoadEnd[k];
        const float xa = plot.spans.Start(span) + plot.scaleX * t.TrapezoidStart[k];
        const float w = plot.scaleX * (t.TrapezoidEnd[k] - t.TrapezoidStart[k]);
        const float h1 = std::fabs(q1) * s;
        const float h2 = std::fabs(q2) * s;
        plot.PixelMode(LoadGrey);
        FillLoadQuad(plot, y, xa, w, 0, w, h2, 0, h1);
        for (int a = 0; a <= 4; ++a) {
            const float x = xa + static_cast<float>(a) * w / 4;
            const float length = h1 + static_cast<float>(a) * (h2 - h1) / 4;
            // The sign of the start intensity alone gives the direction.
            if (q1 < 0) DrawLoadArrow(plot, true, length, x, y + length);
            else DrawLoadArrow(plot, false, length, x, y);
        }
        plot.Label(plot.PixelX(xa - 0.5F), plot.uy * labelTop, q1, " #0.00 ");
        plot.Label(plot.PixelX(xa + w - 4), plot.uy * labelTop, q2, " #0.00 ");
    }
}

// Every point load or moment of a list on a span of the beam: `draw` gets its x in percent, its
// value and its pixel point on the baseline, with the picture in pixel mode and a black fill.
template <std::size_t N, class Draw>
void ForEachConcentratedLoad(Plot& plot, float y, int16_t count, const std::array<int16_t, N>& spans,
                             const std::array<float, N>& positions, const std::array<float, N>& values, Draw draw)
{
    for (int i = 1; i <= std::min<int>(count, static_cast<int>(N) - 1); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!plot.ValidSpan(spans[k])) continue;
        const float x = plot.spans.Start(spans[k]) + plot.scaleX * positions[k];
        plot.PixelMode(ColorBlack);
        draw(x, values[k], plot.PixelX(x), plot.PixelY(y));
    }
}

void DrawPointLoads(Plot& plot, float y)
{
    const LoadGroupTable& t = plot.loads;
    ForEachConcentratedLoad(plot, y, t.PointCount, t.PointSpan, t.PointPos, t.PointLoad,
                            [&](float x, float p, double X, double Y) {
                                // A push down has its arrowhead on the baseline, a pull up at the row top.
                                if (p >= 0) plot.Fill(DownArrowhead(6), X - 3, Y - 3);
                                else plot.Fill(UpArrowhead(6), X - 3, Y - plot.uy * plot.rowHeight - 3);
                                plot.PercentScale();
                                plot.picture.Line(x, y, x, y + plot.rowHeight, ColorBlack);
                                plot.Label(x - 2, y + plot.rowHeight + 7, p, " #0.0");
                            });
}

void DrawMomentLoads(Plot& plot, float y)
{
    const LoadGroupTable& t = plot.loads;
    ForEachConcentratedLoad(plot, y, t.MomentCount, t.MomentSpan, t.MomentPos, t.MomentLoad,
                            [&](float x, float moment, double X, double Y) {
                                // The arrowhead ends the arc on the right for a positive moment, on the
                                // left for a negative one.
                                if (moment >= 0) plot.Fill(DownArrowhead(6), X + 15 - 3, Y - 3);
                                else plot.Fill(DownArrowhead(6), X - 15 - 3, Y - 4 - 3);
                                plot.picture.SetFillSolid(false);
                                plot.picture.Circle(X, Y - 3, 15, ColorBlack, 0.0, 3.14);
                                plot.Label(plot.PixelX(x - 2) + 2, plot.PixelY(y + 10), moment, " #0.00 ");
                            });
}

struct LegendFactors {
    float sls;
    float ulsCaptionFactor;
    const char* ulsCaption;
};

void PrintFactorLine(DrawingSurface& picture, const Model& model, LoadGroup group, float x0, float y)
{
    const DesignSettings& ds = model.designSettings;
    const bool english = ds.LanguageCode == "Eng";
    const bool a = model.structureModel.CombinationRule == "610a";
    const bool user = ds.AnnexCode == "Use";
    struct GroupFactors {
        const char* english;
        const char* norwegian;
        float sls, uls610a, uls610b, slsA, slsB, ulsA, ulsB;
    };
    const GroupFactors f = [&]() -> GroupFactors {
        switch (group) {
        case LoadGroup::Q1:
            return {"Variable load Q1:", "Variabel last Q1:", ds.LoadFactorQ1Sls, ds.LoadFactorQ1610a,
                    ds.LoadFactorQ1610b, ds.UserLoadFactorQ1SlsA, ds.UserLoadFactorQ1SlsB, ds.UserLoadFactorQ1UlsA,
                    ds.UserLoadFactorQ1UlsB};
        case LoadGroup::Q2:
            return {"Variable load Q2: ", "Variabel last Q2:", ds.LoadFactorQ2Sls, ds.LoadFactorQ2610a,
                    ds.LoadFactorQ2610b, ds.UserLoadFactorQ2SlsA, ds.UserLoadFactorQ2SlsB, ds.UserLoadFactorQ2UlsA,
                    ds.UserLoadFactorQ2UlsB};
        case LoadGroup::G: break;
        }
        return {"Permanent load (G):", "Permanent last (G):", ds.LoadFactorGSls, ds.LoadFactorG610a,
                ds.LoadFactorG610b, ds.UserLoadFactorGSlsA, ds.UserLoadFactorGSlsB, ds.UserLoadFactorGUlsA,
                ds.UserLoadFactorGUlsB};
    }();
    const LegendFactors shown = user ? LegendFactors{a ? f.slsA : f.slsB, a ? f.ulsA : f.ulsB,
                                                     a ? "Design situation a:" : "Design situation b:"}
                                     : LegendFactors{f.sls, a ? f.uls610a : f.uls610b, a ? "Eq. 6.10a:" : "Eq. 6.10b:"};
    // x of "SLS:", its factor, "ULS:", the ULS caption and its factor.
    const std::array<float, 5> at = user ? std::array<float, 5>{35, 40, 55, 62, 80} : std::array<float, 5>{38, 43, 48, 53, 63};
    const char separator = PictureDecimalSeparator(model);

    picture.SetForeColor(ColorBlack);
    picture.SetFont({"Arial", 9.0, false});
    WriteText(picture, x0, y + 90, english ? f.english : f.norwegian);
    picture.SetFont({"Arial", 7.0, false});
    const float line = y + 88;
    const auto caption = [&](float x, const char* text) {
        picture.SetForeColor(LabelBlue);
        WriteText(picture, x0 + x, line, text);
    };
    const auto factor = [&](float x, float value) {
        picture.SetForeColor(ColorBlack);
        WriteText(picture, x0 + x, line, FormatNumber(value, "##0.00", separator));
    };
    caption(at[0], "SLS:");
    factor(at[1], shown.sls);
    caption(at[2], "ULS:");
    caption(at[3], shown.ulsCaption);
    factor(at[4], shown.ulsCaptionFactor);
}

} // namespace

float LoadRowHeightOf(LoadGroup group) { return group == LoadGroup::G ? 10.0F : 11.0F; }

void DrawLoadFactorLegend(DrawingSurface& picture, const Model& model, LoadGroup group, float x0, float y0)
{
    picture.SetFont({"Arial", 9.0});
    // Every legend line lies at the same height: the G rows start 10 higher.
    PrintFactorLine(picture, model, group, x0, group == LoadGroup::G ? y0 - 10 : y0);
    picture.SetForeColor(ColorBlack);
}

void DrawLoadDiagram(DrawingSurface& picture, const Model& model, LoadGroup group, float x0, float y0)
{
    const StructureModel& structure = model.structureModel;
    const int spanCount = std::clamp<int>(structure.SpanCount, 0, MaxSpans);
    float totalLength = 0.0F;
    for (int i = 1; i <= spanCount; ++i) totalLength += structure.SpanLength[static_cast<std::size_t>(i)];
    SetPictureScale(picture, 0, 100, 100, 0);
    if (!(totalLength > 0.0F)) return; // no beam to draw the loads over

    Plot plot{picture, GroupTable(model.loadTables, group), group, SetSketchSpanShares(structure, x0)};
    plot.scaleX = (100.0F - 2.0F * x0) / totalLength;
    plot.rowHeight = LoadRowHeightOf(group);
    plot.spanCount = spanCount;
    plot.separator = PictureDecimalSeparator(model);
    plot.W = picture.PixelWidth();
    plot.H = picture.PixelHeight();
    plot.ux = plot.W / 100.0;
    plot.uy = plot.H / 100.0;

    DrawLoadFactorLegend(picture, model, group, x0, y0);

    const LoadGroupTable& t = plot.loads;
    const float step = plot.rowHeight + LoadRowGap;
    int rows = 0; // rows drawn below the next one
    if (t.UniformCount > 0) {
        DrawUniformLoads(plot, y0);
        ++rows;
    }
    plot.PercentScale();
    if (t.TrapezoidCount > 0) {
        // The trapezoidal row stands one and a half gaps above the uniform row.
        DrawTrapezoidalLoads(plot, rows > 0 ? y0 + plot.rowHeight + 1.5F * LoadRowGap : y0);
        ++rows;
    }
    plot.PercentScale();
    if (t.PointCount > 0) {
        DrawPointLoads(plot, y0 + static_cast<float>(rows) * step);
        ++rows;
    }
    plot.PercentScale();
    if (t.MomentCount > 0) DrawMomentLoads(plot, y0 + static_cast<float>(rows) * step);
    plot.PercentScale();
    picture.SetForeColor(ColorBlack);
}

} // namespace zarvel
