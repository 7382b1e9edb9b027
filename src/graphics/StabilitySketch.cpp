// Draws the beam elevation to scale with its rollers and fixed ends, flange restraints, web and end
// stiffeners, stiffener spacing and the k of each flange.
#include "graphics/StabilitySketch.h"

#include "text/NumberFormat.h"
#include "graphics/BeamSketch.h"
#include "graphics/SketchText.h"
#include "loads/PictureScale.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zarvel {

namespace {

constexpr float BeamDepth = 25.0F;   // drawn height between the flanges
constexpr Color Silver = 0xC0C0C0;
constexpr Color Blue = Rgb(0, 0, 255);
constexpr Color Magenta = Rgb(255, 0, 255);
const FontSpec SketchFont{"arial", 7.5};

// A roller: a filled triangle of 8 pixels with its tip on the bottom flange. Sized in pixels, it
// keeps its shape in the low, wide picture (8 units of the 0..100 scale would be a flat wedge
// four times as wide as high, and reach out of the picture at the beam's ends).
void DrawRoller(DrawingSurface& picture, double x, double y)
{
    const double s = 8.0;
    const double h = s * std::sin(std::numbers::pi / 3.0);
    const double unitsX = picture.PixelWidth() > 0 ? 100.0 / picture.PixelWidth() : 0.0;
    const double unitsY = picture.PixelHeight() > 0 ? 100.0 / picture.PixelHeight() : 0.0;
    picture.SetFillSolid(true);
    picture.SetFillColor(ColorBlack);
    picture.SetForeColor(ColorBlack);
    picture.Polygon({{x, y}, {x + s / 2 * unitsX, y - h * unitsY}, {x - s / 2 * unitsX, y - h * unitsY}});
}

// A fixed end: a wall along the beam end with hatching on the side away from the span.
void DrawFixedEnd(DrawingSurface& picture, double x, double y, bool leftEnd)
{
    const double side = leftEnd ? -1.0 : 1.0;
    const double bottom = y - 5.0;
    const double top = y + BeamDepth + 5.0;
    picture.SetDrawWidth(2);
    picture.Line(x, bottom, x, top, ColorBlack);
    picture.SetDrawWidth(1);
    for (double yh = bottom; yh <= top - 4.0; yh += 5.0) {
        picture.Line(x, yh + 4.0, x + side * 1.2, yh, ColorBlack);
    }
}

void FilledDot(DrawingSurface& picture, double x, double y, double r)
{
    picture.Circle(x, y, r, ColorBlack, 0.0, 0.0);
}

} // namespace

StabilitySketchOutcome DrawStabilitySketch(DrawingSurface& picture, const Model& model, float sketchScaleX,
                                           float sketchScaleY)
{
    const StructureModel& structure = model.structureModel;
    const BucklingData& buckling = model.bucklingData;
    const CheckResults& stiffeners = model.checkResults;
    const float y0 = sketchScaleY;
    const float yTop = sketchScaleY + BeamDepth;

    picture.Clear();
    SetPictureScale(picture, 0.0F, 100.0F, 100.0F, 0.0F);
    // The spans share 100 - 1.8 x0 in proportion to their lengths (97.3 for x0 = 1.5).
    const SpanLayout spans = ProportionalSpans(structure, sketchScaleX, 100.0F - 1.8F * sketchScaleX);

    // Beam: a grey web between two blue flanges per span.
    picture.SetForeColor(ColorBlack);
    picture.SetFillColor(Silver);
    picture.SetFillSolid(true);
    for (int i = 1; i <= spans.count; ++i) {
        const float x = spans.Start(i);
        picture.Box(x, y0, x + spans.width[static_cast<std::size_t>(i)], yTop, ColorBlack, false);
    }
    picture.SetDrawWidth(2);
    for (int i = 1; i <= spans.count; ++i) {
        const float x = spans.Start(i);
        const float w = spans.width[static_cast<std::size_t>(i)];
        picture.Line(x, y0, x + w, y0, Blue);
        picture.Line(x, yTop, x + w, yTop, Blue);
    }
    picture.SetDrawWidth(1);

    // Supports.
    const int supportCount = std::clamp<int>(structure.SupportCount, 0, std::min(spans.count + 1, MaxSupports));
    for (int u = 1; u <= supportCount; ++u) {
        const double x = spans.Start(u);
        const std::string& code = structure.SupportCode[static_cast<std::size_t>(u)];
        if (code == "R") {
            DrawRoller(picture, x, y0);
        } else if (code == "I") {
            DrawFixedEnd(picture, x, y0, u == 1);
        }
        SetPictureScale(picture, 0.0F, 100.0F, 100.0F, 0.0F);
    }

    const char separator = PictureDecimalSeparator(model);
    picture.SetFont(SketchFont);
    picture.SetForeColor(ColorBlack);

    // Web-stiffener spacing above each span that has web stiffeners.
    for (int i = 1; i <= spans.count; ++i) {
        const auto span = static_cast<std::size_t>(i);
        if (stiffeners.HasWebStiffeners[span] == 0) continue;
        const float mid = spans.Start(i) + spans.width[span] / 2;
        WriteText(picture, mid - 4, yTop, "aw =");
        WriteText(picture, mid + 1, yTop, FormatNumber(stiffeners.WebStiffenerSpacing[span], " #00", separator));
    }

    StabilitySketchOutcome outcome;
    outcome.DisableBucklingCommand = buckling.SkipLateralTorsionalBuckling;
    const bool bucklingChecked = !buckling.SkipLateralTorsionalBuckling;

    // Effective-length factors of both flanges.
    if (bucklingChecked) {
        for (int i = 1; i <= spans.count; ++i) {
            const auto span = static_cast<std::size_t>(i);
            const float mid = spans.Start(i) + spans.width[span] / 2;
            WriteText(picture, mid - 5, y0 + 55, "k-top= ");
            WriteText(picture, mid + 1, y0 + 55, FormatNumber(buckling.TopBucklingLengthFactor[span], " #0.00", separator));
            // Below the beam, but never lower than a line above the picture's bottom edge.
            const double bottomY = std::max<double>(y0 - 5, picture.TextHeight("k-bot="));
            WriteText(picture, mid - 5, bottomY, "k-bot=");
            WriteText(picture, mid + 1, bottomY,
                      FormatNumber(buckling.BottomBucklingLengthFactor[span], " #0.00", separator));
        }
    }

    // Web stiffeners at the inner division points of n = ceil(L / a) equal panels.
    picture.SetDrawWidth(2);
    for (int i = 1; i <= spans.count; ++i) {
        const auto span = static_cast<std::size_t>(i);
        const float spacing = stiffeners.WebStiffenerSpacing[span] / 1000.0F;  // m
        const float length = structure.SpanLength[span];
        if (stiffeners.HasWebStiffeners[span] == 0 || spacing <= 0.0F || length <= 0.0F) continue;
        const float panels = std::ceil(length / spacing);
        const int n = panels > 1000.0F ? 1000 : static_cast<int>(panels);  // a drawing, not a count to trust
        const float x = spans.Start(i);
        for (int j = 1; j < n; ++j) {
            const double xj = x + spans.width[span] * static_cast<float>(j) / static_cast<float>(n);
            picture.Line(xj, y0 + 2, xj, yTop, Magenta);
        }
    }
    picture.SetDrawWidth(1);

    picture.SetFillSolid(true);
    picture.SetFillColor(ColorBlack);

    // Continuously restrained flanges: a row of 30 small dots.
    if (bucklingChecked) {
        for (int i = 1; i <= spans.count; ++i) {
            const auto span = static_cast<std::size_t>(i);
            const float x = spans.Start(i);
            for (int j = 1; j <= 30; ++j) {
                const double xj = x + spans.width[span] * static_cast<float>(j) / 31.0F;
                if (buckling.BottomContinuouslyRestrained[span]) FilledDot(picture, xj, y0, 0.3);
                if (buckling.TopContinuouslyRestrained[span]) FilledDot(picture, xj, yTop, 0.3);
            }
        }
    }

    // Intermediate lateral restraints, equally spaced: top flange, then bottom flange.
    for (int flange = 0; flange < 2; ++flange) {
        const auto& counts = flange == 0 ? buckling.TopRestraintCount : buckling.BottomRestraintCount;
        const double y = flange == 0 ? yTop : y0;
        for (int i = 1; i <= spans.count; ++i) {
            const auto span = static_cast<std::size_t>(i);
            const int n = std::clamp<int>(counts[span], 0, MaxLtbRestraints);
            const float x = spans.Start(i);
            for (int j = 1; j <= n; ++j) {
                FilledDot(picture, x + spans.width[span] * static_cast<float>(j) / static_cast<float>(n + 1), y, 0.5);
            }
        }
    }

    // Rigid end posts: a double line at both ends of the span.
    picture.SetDrawWidth(2);
    for (int i = 1; i <= spans.count; ++i) {
        const auto span = static_cast<std::size_t>(i);
        if (stiffeners.EndStiffenerType[span] != 1) continue;
        const double start = spans.Start(i);
        const double end = start + spans.width[span];
        for (const double x : {start, start + 1.0, end, end - 1.0}) picture.Line(x, y0, x, yTop, ColorBlack);
    }
    picture.SetDrawWidth(1);

    return outcome;
}

} // namespace zarvel
