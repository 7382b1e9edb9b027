// Draws the spans, support symbols (rollers, fixed ends), span numbers and dimension lines of the
// beam sketches through a drawing surface.
#include "graphics/BeamSketch.h"

#include "text/NumberFormat.h"
#include "graphics/SketchText.h"
#include "loads/PictureScale.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zarvel {

namespace {

const FontSpec PictureFont{"Arial", 9.0};
// Size in pixels of the roller triangles of the beam sketch.
constexpr int SpanSketchTriangle = 8;

// Filled triangle of size s pixels with its apex at the pixel point (px, py) and its base below.
void FillSupportTriangle(DrawingSurface& picture, double px, double py, int s)
{
    // BuildTrianglePoints measures from a point s/2 left of the apex, so s/2 is taken off again
    // below to put the apex on px. For s = 8 the corners land at px, px + 4 and px - 4, with the
    // base 7 pixels down. Each corner is rounded to a whole pixel.
    SymbolPoints points{};
    const int count = BuildTrianglePoints(points, s);
    std::vector<PointF> corners;
    corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const PolyPoint& p = points[static_cast<std::size_t>(i)];
        corners.push_back({std::round(px + p.X - s / 2.0), std::round(py + p.Y)});
    }
    picture.Polygon(corners);
}

} // namespace

char PictureDecimalSeparator(const Model& model) { return model.appState.DecimalSeparator(); }

SpanLayout EqualSpanLayout(const StructureModel& structure, float margin)
{
    SpanLayout spans;
    // The count is limited to MaxSpans because the drawing loops use it to index the per-span
    // arrays from 1 to count.
    spans.count = std::clamp<int>(structure.SpanCount, 0, MaxSpans);
    spans.margin = margin;
    spans.width = structure.SketchSpanWidth;
    return spans;
}

SpanLayout SetSketchSpanShares(const StructureModel& structure, float margin)
{
    // The spans share what the two margins leave of the 100 units: with margin 2 that is 96, so
    // spans of 4 and 8 m get 32 and 64.
    return ProportionalSpans(structure, margin, 100.0F - 2.0F * margin);
}

int BuildTrianglePoints(SymbolPoints& points, int s)
{
    // Height of an equilateral triangle of side s. For s = 8 it is 6.93, rounded to 7. The base
    // corners have the larger y because the symbols are drawn with y downwards.
    const double h = s * std::sin(std::numbers::pi / 3.0);
    points[0] = {static_cast<int32_t>(std::lround(s / 2.0)), 0};
    points[1] = {static_cast<int32_t>(s), static_cast<int32_t>(std::lround(h))};
    points[2] = {0, static_cast<int32_t>(std::lround(h))};
    return 3;
}

void DrawSupportSymbol(DrawingSurface& picture, double px, double py, int support, int supportCount)
{
    // The comb points away from the beam, so its direction depends on which end the support is. An
    // inner support returns without drawing anything. Support 1 is tested first, so a lone support
    // gets the left-hand comb.
    double direction = 0.0;
    if (support == 1) {
        direction = -1.0;
    } else if (support == supportCount) {
        direction = 1.0;
    } else {
        return;
    }
    picture.Line(px, py - 10, px, py + 10, ColorBlack);
    // Five teeth, each 5 pixels long, at -10, -5, 0, 5 and 10 along the wall line.
    for (int d = -10; d <= 10; d += 5) picture.Line(px, py + d, px + direction * 5, py + d, ColorBlack);
}

void DrawSupports(DrawingSurface& picture, const StructureModel& structure, const SpanLayout& spans,
                  float yBeam, int triangleSize, bool withNumbers)
{
    const double w = picture.PixelWidth();
    const double h = picture.PixelHeight();
    // A beam of n spans has at most n + 1 supports. This limit keeps the width index u - 1 below
    // within the spans of the layout, even when the model holds a larger support count.
    const int supportCount = std::clamp<int>(structure.SupportCount, 0, std::min(spans.count + 1, MaxSupports));
    const double triangleHeight = triangleSize * std::sin(std::numbers::pi / 3.0);

    // The symbols are drawn in pixels, y downwards, with a solid black fill.
    picture.SetScale(0.0, 0.0, w, h);
    picture.SetFillSolid(true);
    picture.SetFillColor(ColorBlack);
    picture.SetForeColor(ColorBlack);
    picture.SetDrawWidth(1);
    picture.SetFont(PictureFont);

    // x stays in the 0..100 scale of the layout and is turned into pixels for each support.
    float x = spans.margin;
    for (int u = 1; u <= supportCount; ++u) {
        // Support u stands at the end of span u - 1. The width is added before the support code is
        // looked at, so a support that is skipped still moves the following ones along. With
        // margin 10 and widths of 16, support 3 stands at 42.
        if (u > 1) x += spans.width[static_cast<std::size_t>(u - 1)];
        const double px = x * w / 100.0;
        // The beam height is measured upwards in hundredths and pixels run downwards, hence the
        // subtraction: yBeam = 85 in a picture 200 pixels high gives py = 30.
        const double py = h - yBeam * h / 100.0;
        const std::string& code = structure.SupportCode[static_cast<std::size_t>(u)];
        double numberX = 0.0;
        double numberY = 0.0;
        if (code == "R") {
            FillSupportTriangle(picture, px, py, triangleSize);
            picture.Line(px - 10, py + triangleHeight, px + 10, py + triangleHeight, ColorBlack);
            numberX = px - 5;
            numberY = py + triangleHeight + 2;
        } else if (code == "I") {
            DrawSupportSymbol(picture, px, py, u, supportCount);
            // The number at support 1 is shifted further left because the comb there also extends
            // to the left.
            numberX = u == 1 ? px - 20 : px - 10;
            numberY = py + 12;
        } else if (code == "F") {
            // A free end gets its number but no symbol.
            numberX = px - 8;
            numberY = py + 2;
        } else {
            // A support with another code gets neither a symbol nor a number.
            continue;
        }
        if (withNumbers) WriteText(picture, numberX, numberY, FormatNumber(u, " 0 "));
    }
    // The loop worked in pixels. Callers go on in the 0..100 scale, so it is set again here, also
    // when there was no support to draw.
    SetPictureScale(picture, 0.0F, 100.0F, 100.0F, 0.0F);
}

void DrawSpanDimensions(DrawingSurface& picture, const StructureModel& structure, const SpanLayout& spans,
                        float yd, char decimalSeparator)
{
    const float m = spans.margin;
    const float xEnd = spans.End();
    // The pieces join end to end into one line at yd - 2.
    for (int i = 1; i <= spans.count; ++i) {
        const float xi = spans.Start(i);
        picture.Line(xi, yd - 2, xi + spans.width[static_cast<std::size_t>(i)], yd - 2, ColorBlack);
    }
    picture.Line(m, yd - 6, m, yd + 16, ColorBlack);
    picture.Line(xEnd, yd - 6, xEnd, yd + 16, ColorBlack);
    // The slanted strokes cross the end lines exactly on the dimension line, since yd - 2 lies
    // midway between yd - 6 and yd + 2.
    picture.Line(m - 0.7, yd - 6, m + 0.7, yd + 2, ColorBlack);
    picture.Line(xEnd - 0.7, yd - 6, xEnd + 0.7, yd + 2, ColorBlack);

    // The total adds the real span lengths from the model, not the widths drawn, so it holds
    // whatever shares the sketch uses.
    float total = 0.0F;
    for (int i = 1; i <= spans.count; ++i) total += structure.SpanLength[static_cast<std::size_t>(i)];
    picture.SetFont(PictureFont);
    WriteText(picture, (xEnd + m) / 2 - 4, yd + 14, FormatNumber(total, " 0.000 ", decimalSeparator));
}

void DrawSpanSketch(DrawingSurface& picture, Model& model, float margin, float y)
{
    StructureModel& structure = model.structureModel;
    SetPictureScale(picture, 0.0F, 100.0F, 100.0F, 0.0F);
    // This call stores the equal widths in the model, which is why the model is not const here. It
    // must come before EqualSpanLayout, which only reads them back.
    SetEqualSketchSpanShares(structure, margin);
    const SpanLayout spans = EqualSpanLayout(structure, margin);
    const float ys = y - 5;

    picture.SetFont(PictureFont);
    picture.SetForeColor(ColorBlack);
    // The span number stands under the middle of its span, in the row of the support numbers: above
    // the beam line (y_s + 18) it would lie under the span-length box, or above the picture.
    const double perPixelY = picture.PixelHeight() > 0 ? 100.0 / picture.PixelHeight() : 0.0;
    // The offset is the triangle height plus 2 pixels, the same as for the roller numbers in
    // DrawSupports, converted to picture units. In a picture 200 pixels high, 8.93 pixels become
    // about 4.5 units. A picture without height gives a factor of 0 instead of a division by zero.
    const double numberY = ys - (SpanSketchTriangle * std::sin(std::numbers::pi / 3.0) + 2) * perPixelY;
    for (int i = 1; i <= spans.count; ++i) {
        const float xi = spans.Start(i);
        const float w = spans.width[static_cast<std::size_t>(i)];
        picture.Line(xi, ys, xi + w, ys, ColorBlack);
        const std::string number = FormatNumber(i, " 0 ");
        // The text width is measured in the font set above, so the font has to be chosen before
        // this loop.
        WriteText(picture, xi + w / 2 - picture.TextWidth(number) / 2, numberY, number);
    }
    DrawSpanDimensions(picture, structure, spans, ys - 47, PictureDecimalSeparator(model));
    DrawSupports(picture, structure, spans, ys, SpanSketchTriangle, true);
}

void DrawSpansAndSupports(DrawingSurface& picture, const Model& model, float margin, float y)
{
    const StructureModel& structure = model.structureModel;
    const AnalysisResults& results = model.analysisResults;
    // The proportional widths live only in this local layout; the model is const here, unlike in
    // DrawSpanSketch.
    const SpanLayout spans = SetSketchSpanShares(structure, margin);
    const char separator = PictureDecimalSeparator(model);
    SetPictureScale(picture, 0.0F, 100.0F, 100.0F, 0.0F);

    for (int i = 1; i <= spans.count; ++i) {
        const float xi = spans.Start(i);
        picture.Line(xi, y, xi + spans.width[static_cast<std::size_t>(i)], y, ColorBlack);
    }

    picture.SetFont(FontSpec{"arial", 7.0});
    picture.SetForeColor(ColorBlack);
    for (int i = 1; i <= spans.count; ++i) {
        const float w = spans.width[static_cast<std::size_t>(i)];
        WriteText(picture, spans.Start(i) + w / 2 - 1.8F, y - 2,
                  FormatNumber(structure.SpanLength[static_cast<std::size_t>(i)], "##0.000", separator));
    }

    for (int i = 1; i <= spans.count; ++i) {
        const auto span = static_cast<std::size_t>(i);
        const float length = structure.SpanLength[span];
        if (length <= 0.0F) continue;  // no tenth points on a span without length
        const float xi = spans.Start(i);
        // Scale along this span: 32 units for 4 m give 8 units per metre, so a station at 2 m lies
        // 16 units from the span's start.
        const float perMetre = spans.width[span] / length;
        const int stations = std::clamp<int>(results.TableStationCount[span], 0, MaxStations);
        // Stations 1 and 2 get no tick, so a span with fewer than three stations shows none.
        for (int j = 3; j <= stations; ++j) {
            const double xj = xi + perMetre * results.TableStationX[span][static_cast<std::size_t>(j)];
            // Station 7 is marked by a thicker tick that also reaches a little further below the
            // beam.
            if (j == 7) {
                picture.SetDrawWidth(2);
                picture.Line(xj, y - 1.5, xj, y + 1.5, ColorBlack);
            } else {
                picture.Line(xj, y - 1.2, xj, y + 1.5, ColorBlack);
            }
            // The width goes back to 1 after each tick so that the thick pen does not carry over
            // to the next one.
            picture.SetDrawWidth(1);
        }
    }

    DrawSupports(picture, structure, spans, y, 6, false);
}

} // namespace zarvel
