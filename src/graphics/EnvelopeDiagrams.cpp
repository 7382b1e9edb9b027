// Draws the moment, shear and deflection envelopes span by span with their extreme values,
// deflection ratios and zero points, scaled to the largest magnitude.
#include "graphics/EnvelopeDiagrams.h"

#include "text/NumberFormat.h"
#include "graphics/BeamSketch.h"
#include "graphics/SketchText.h"
#include "loads/ExtremeValues.h"
#include "loads/PictureScale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zarvel {

namespace {

// One span of one curve in the order of position along the span: point 1 is the left support,
// points 2..n-1 the interior stations, point n the right support.
struct SpanCurve {
    // Points 1..n are valid and index 0 stays unused. The drawing functions reuse one SpanCurve
    // for all spans, so entries beyond n can still hold points of an earlier span with more
    // stations and must not be read.
    int n = 0;
    std::array<float, MaxStations + 1> X{};   // m from the left support
    std::array<float, MaxStations + 1> v{};   // curve value
    std::array<double, MaxStations + 1> x{};  // drawn position
    std::array<double, MaxStations + 1> y{};
};

// Fills the curve of one span. Returns false when the span has fewer than two stations.
bool BuildSpanCurve(SpanCurve& curve, const Model& model, const SpanLayout& layout, int span, float baseLine,
                    const StationValueTable& envelope, float scaleValue, float share)
{
    const AnalysisResults& results = model.analysisResults;
    const auto s = static_cast<std::size_t>(span);
    // The arrays hold indices up to MaxStations, so a larger count is cut to that. A negative
    // count becomes 0, and the span is then rejected below.
    const int n = std::clamp<int>(results.StationCount[s], 0, MaxStations);
    curve.n = n;
    if (n < 2) return false;
    const auto take = [&](int k, int station) {
        curve.X[static_cast<std::size_t>(k)] = results.StationX[s][static_cast<std::size_t>(station)];
        curve.v[static_cast<std::size_t>(k)] = envelope[s][static_cast<std::size_t>(station)];
    };
    // The station tables keep the two supports first: station 1 is the left one, station 2 the
    // right one, and the interior stations follow from 3. Moving station 2 to the end lets the
    // points run from left to right, which the segments and the neighbour comparisons rely on.
    // With n = 5, points 1..5 take stations 1, 3, 4, 5, 2; with n = 2 the loop does not run.
    take(1, 1);
    for (int k = 2; k <= n - 1; ++k) take(k, k + 1);
    take(n, 2);

    const float length = model.structureModel.SpanLength[s];
    // A span of zero length would divide by zero here; with a factor of 0 its points all fall on
    // the start of the span.
    const double perMetre = length > 0.0F ? layout.width[s] / length : 0.0;
    // All values zero gives no scale: the curve then lies on the base line.
    const double perUnit = scaleValue > 0.0F ? share * (100.0 / scaleValue) : 0.0;
    const double start = layout.Start(span);
    for (int k = 1; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        curve.x[i] = start + perMetre * curve.X[i];
        curve.y[i] = baseLine + perUnit * curve.v[i];
    }
    return true;
}

// Joins point k to point k + 1, so k may be at most n - 1.
void DrawSegment(DrawingSurface& picture, const SpanCurve& c, int k, Color color)
{
    const auto i = static_cast<std::size_t>(k);
    picture.Line(c.x[i], c.y[i], c.x[i + 1], c.y[i + 1], color);
}

// A vertical line from the base line to point k of the curve.
void DrawOrdinate(DrawingSurface& picture, const SpanCurve& c, int k, float baseLine)
{
    const auto i = static_cast<std::size_t>(k);
    picture.Line(c.x[i], baseLine, c.x[i], c.y[i], ColorBlack);
}

// Decides whether a value may be labelled on this curve. When the sign is required, zero passes on
// neither curve; otherwise any value passes.
bool HasCurveSign(float v, bool maximumCurve, const EnvelopeStyle& style)
{
    if (!style.labelsNeedCurveSign) return true;
    return maximumCurve ? v > 0.0F : v < 0.0F;
}

// Compares magnitudes, so a negative extreme counts as well: -8 between -3 and -5 is a peak. Both
// comparisons are strict, so a plateau such as 3, 5, 5, 3 has no peak. Both neighbours are read,
// hence k must lie inside 2..n - 1.
bool IsMagnitudePeak(const SpanCurve& c, int k)
{
    const auto i = static_cast<std::size_t>(k);
    const float a = std::fabs(c.v[i]);
    return a > std::fabs(c.v[i - 1]) && a > std::fabs(c.v[i + 1]);
}

// Sets font and colour on each call, because the zero-point marks and the deflection ratios switch
// them between two values.
void WriteValue(DrawingSurface& picture, double x, double y, float value, const EnvelopeStyle& style, char separator)
{
    picture.SetFont(style.valueFont);
    picture.SetForeColor(style.textColor);
    WriteText(picture, x, y, FormatNumber(value, style.valueFormat, separator));
}

// "= L / " and span length over deflection, written in the ratio colour at the height y.
void WriteDeflectionRatio(DrawingSurface& picture, double textX, double valueX, double y, const std::string& text,
                          float spanLength, float deflection, const EnvelopeStyle& style, char separator)
{
    // Returning here avoids a division by zero. At a free right end the caller may decide by the
    // point before the end, so the end value passed in can be exactly 0. Nothing is written then,
    // not even the leading text.
    if (deflection == 0.0F) return;
    picture.SetFont(style.valueFont);
    picture.SetForeColor(style.ratioColor);
    WriteText(picture, textX, y, text);
    // The factor 1000 turns the span length from metres into millimetres, the unit the deflection
    // must have for a true ratio. A span of 6 m with a deflection of -20 gives |6 * 1000 / -20| =
    // 300.
    const double ratio = std::fabs(static_cast<double>(spanLength) * 1000.0 / deflection);
    WriteText(picture, valueX, y, FormatNumber(ratio, style.ratioFormat, separator));
    // Puts the text colour back so that later text does not take on the ratio colour.
    picture.SetForeColor(style.textColor);
}

Color CurveColor(EnvelopeKind kind, bool maximumCurve, const EnvelopeStyle& style)
{
    switch (kind) {
    case EnvelopeKind::Moment: return maximumCurve ? style.momentMaxColor : style.momentMinColor;
    case EnvelopeKind::Shear: return maximumCurve ? style.shearMaxColor : style.shearMinColor;
    case EnvelopeKind::Deflection: return maximumCurve ? style.deflectionMaxColor : style.deflectionMinColor;
    }
    // Reached only by a value outside the three enumerators, since each of them returns above.
    return ColorBlack;
}

} // namespace

SpanLayout SetEnvelopeSpanShares(const StructureModel& structure, float margin, float beamWidth)
{
    return ProportionalSpans(structure, margin, beamWidth);
}

// Both curves of a diagram must be drawn with this one value, or their heights could not be
// compared. With a largest magnitude of 30 in one envelope and 50 in the other the result is 50,
// so the first curve reaches three fifths of the diagram's share.
float EnvelopeScaleValue(const Model& model, const StationValueTable& maxEnvelope,
                         const StationValueTable& minEnvelope)
{
    const AnalysisResults& r = model.analysisResults;
    const int16_t spans = model.structureModel.SpanCount;
    return std::max(FindMaxAbsOverSpans(maxEnvelope, r.StationCount, spans),
                    FindMaxAbsOverSpans(minEnvelope, r.StationCount, spans));
}

// A zero point is recognised where exactly one of the two values is 0, and the other one then
// decides the side. Two zeros, or two non-zero values such as 5 and -3, give None. For 0 and -4
// the result is Under with pattern loading and Over with a single load case; for 3 and 0 it is
// Over and None.
ZeroPointPlacement MomentZeroPointPlacement(float vk, float vk1, bool singleLoadCase)
{
    float side = 0.0F;  // the value next to the zero
    if (vk1 == 0.0F && vk != 0.0F) {
        side = vk;
    } else if (vk == 0.0F && vk1 != 0.0F) {
        side = vk1;
    } else {
        return ZeroPointPlacement::None;
    }
    if (side < 0.0F) return singleLoadCase ? ZeroPointPlacement::Over : ZeroPointPlacement::Under;
    return singleLoadCase ? ZeroPointPlacement::None : ZeroPointPlacement::Over;
}

void DrawZeroPointLabel(DrawingSurface& picture, double x, float baseLine, float position,
                        ZeroPointPlacement placement, const EnvelopeStyle& style, char decimalSeparator)
{
    // The tick does not depend on the placement: None leaves out just the text, so a caller that
    // wants no mark at all must not call this function.
    picture.Line(x, baseLine - 1.0, x, baseLine + 1.0, ColorBlack);
    if (placement != ZeroPointPlacement::None) {
        const bool over = placement == ZeroPointPlacement::Over;
        const MarkText& text = over ? style.zeroOverText : style.zeroUnderText;
        const MarkText& value = over ? style.zeroOverValue : style.zeroUnderValue;
        picture.SetForeColor(style.zeroPointColor);
        picture.SetFont(FontSpec{style.zeroPointFont, text.size});
        WriteText(picture, x + text.dx, baseLine + text.dy, "x =");
        // The caption and the number have their own sizes and offsets in the style, so the font is
        // set again between them.
        picture.SetFont(FontSpec{style.zeroPointFont, value.size});
        WriteText(picture, x + value.dx, baseLine + value.dy,
                  FormatNumber(position, style.zeroPointFormat, decimalSeparator));
    }
    picture.SetForeColor(style.textColor);
}

void DrawMomentCurve(DrawingSurface& picture, const Model& model, const SpanLayout& layout, float baseLine,
                     const StationValueTable& envelope, float scaleValue, bool maximumCurve,
                     const EnvelopeStyle& style)
{
    const StructureModel& structure = model.structureModel;
    const char separator = PictureDecimalSeparator(model);
    const Color color = CurveColor(EnvelopeKind::Moment, maximumCurve, style);
    const int spanCount = layout.count;
    // A lone span has no neighbour that could be left unloaded, so it is treated like the mode
    // with one total load case when the zero points are placed.
    const bool singleLoadCase = structure.LoadCombinationMode == 1 || structure.SpanCount == 1;
    SpanCurve c;

    for (int span = 1; span <= spanCount; ++span) {
        // A span with fewer than two stations has no segment to draw; the remaining spans are
        // still drawn.
        if (!BuildSpanCurve(c, model, layout, span, baseLine, envelope, scaleValue, style.momentShare)) continue;
        const bool loaded = model.loadTables.SpanLoaded[static_cast<std::size_t>(span)];
        // The two flags differ on purpose: self weight alone can bring out the extreme values,
        // while the zero points further down need a span that is marked as loaded.
        const bool extremesShown = loaded || (style.selfWeightLoadsSpan && structure.IncludeSelfWeight);
        const int n = c.n;
        // Pass k draws the segment from k to k + 1 and handles the labels of point k. Point n has
        // no pass of its own and is dealt with in pass n - 1. With n = 2 a single pass serves both
        // the start and the end.
        for (int k = 1; k <= n - 1; ++k) {
            DrawSegment(picture, c, k, color);
            const auto i = static_cast<std::size_t>(k);
            // The start value is labelled only where the magnitude drops towards the second point,
            // that is, where the support itself is the local extreme. Values of -40 and -25 give a
            // label on the minimum curve, 0 and 12 give none.
            if (k == 1 && HasCurveSign(c.v[1], maximumCurve, style) && std::fabs(c.v[2]) < std::fabs(c.v[1])) {
                const double y = c.v[1] > 0.0F ? c.y[1] + style.momentLabelAbove : c.y[2] + style.momentLabelBelow;
                WriteValue(picture, c.x[1], y, c.v[1], style, separator);
                DrawOrdinate(picture, c, 1, baseLine);
            }
            // Leaving out the pairs at both span ends matters for the zero points: a moment of 0
            // at a simple end support next to a non-zero station would otherwise be marked as one.
            if (k > 1 && k < n - 1) {
                if (extremesShown && HasCurveSign(c.v[i], maximumCurve, style) && IsMagnitudePeak(c, k)) {
                    const double y = c.y[i] + (c.v[i] > 0.0F ? style.momentLabelAbove : style.momentLabelBelow);
                    WriteValue(picture, c.x[i], y, c.v[i], style, separator);
                    DrawOrdinate(picture, c, k, baseLine);
                }
                if (loaded) {
                    const ZeroPointPlacement placement = MomentZeroPointPlacement(c.v[i], c.v[i + 1], singleLoadCase);
                    if (placement != ZeroPointPlacement::None) {
                        // The mark stands midway between the two stations, and the printed
                        // position is the same midpoint, not an interpolated crossing. Stations at
                        // 2.0 m and 2.5 m give 2.25 m.
                        DrawZeroPointLabel(picture, (c.x[i] + c.x[i + 1]) / 2, baseLine, (c.X[i] + c.X[i + 1]) / 2,
                                           placement, style, separator);
                    }
                }
            }
            // The right end is labelled in the last span alone. An inner support gets its label as
            // the start of the span to its right.
            if (k == n - 1 && span == spanCount) {
                const auto last = static_cast<std::size_t>(n);
                if (HasCurveSign(c.v[i], maximumCurve, style) && std::fabs(c.v[last]) > style.momentEndThreshold) {
                    const LabelOffset& at = c.v[last] > 0.0F ? style.momentEndAbove : style.momentEndBelow;
                    WriteValue(picture, c.x[last] + at.dx, c.y[last] + at.dy, c.v[last], style, separator);
                    DrawOrdinate(picture, c, n, baseLine);
                }
            }
        }
    }
}

// Shear jumps at a support by the reaction there, so the two spans meeting at a support have
// different end values. Each drawn span therefore gets its own ordinates and labels at both ends,
// unlike in the moment curve.
void DrawShearCurve(DrawingSurface& picture, const Model& model, const SpanLayout& layout, float baseLine,
                    const StationValueTable& envelope, float scaleValue, bool maximumCurve,
                    const EnvelopeStyle& style)
{
    const char separator = PictureDecimalSeparator(model);
    const Color color = CurveColor(EnvelopeKind::Shear, maximumCurve, style);
    const int spanCount = layout.count;
    SpanCurve c;

    for (int span = 1; span <= spanCount; ++span) {
        if (!BuildSpanCurve(c, model, layout, span, baseLine, envelope, scaleValue, style.shearShare)) continue;
        const int n = c.n;
        const auto last = static_cast<std::size_t>(n);
        for (int k = 1; k <= n - 1; ++k) {
            DrawSegment(picture, c, k, color);
            if (k == 1) {
                DrawOrdinate(picture, c, 1, baseLine);
                const float a1 = std::fabs(c.v[1]);
                const float a2 = std::fabs(c.v[2]);
                // With shearLabelsByCurve the two tests are exact opposites, so if both envelopes
                // hold the same values, one curve at most writes the number. A start of 40
                // followed by 30 is labelled on the maximum curve and not on the minimum curve.
                const bool startShown = style.shearLabelsByCurve ? (maximumCurve ? a2 < a1 : a2 >= a1) : a2 <= a1;
                if (a1 > style.shearThreshold && startShown) {
                    const double x = c.x[1] + (c.v[1] > 0.0F ? style.shearStartAbove.dx : style.shearStartBelow.dx);
                    const double y =
                        c.v[1] > 0.0F ? c.y[1] + style.shearStartAbove.dy : c.y[2] + style.shearStartBelow.dy;
                    WriteValue(picture, x, y, c.v[1], style, separator);
                }
            }
            // Point 1 already has its ordinate from the first pass. Drawing at k + 1 then reaches
            // points 2..n once each, the right end included.
            if (style.shearOrdinateAtEveryStation) {
                DrawOrdinate(picture, c, k + 1, baseLine);
            } else if (k == n - 1) {
                DrawOrdinate(picture, c, n, baseLine);
            }
            if (k == n - 1) {
                const float an = std::fabs(c.v[last]);
                const float before = std::fabs(c.v[last - 1]);
                // Mirrors the start test, with the last point but one as the neighbour. An end
                // value of -40 after -30 is labelled on the minimum curve, since 40 >= 30. Without
                // shearLabelsByCurve the threshold alone decides.
                const bool endShown = !style.shearLabelsByCurve || (maximumCurve ? an < before : an >= before);
                if (an > style.shearThreshold && endShown) {
                    const bool above = c.v[last - 1] > 0.0F;
                    const double x = c.x[last] + (above ? style.shearEndAbove.dx : style.shearEndBelow.dx);
                    const double y =
                        above ? c.y[last - 1] + style.shearEndAbove.dy : c.y[last] + style.shearEndBelow.dy;
                    WriteValue(picture, x, y, c.v[last], style, separator);
                }
            }
        }
    }
}

// Labels arise in three places: a free left end, magnitude peaks inside a span and a free right
// end. An outer end with another support code, and every inner support, gets neither label nor
// ordinate.
void DrawDeflectionCurve(DrawingSurface& picture, const Model& model, const SpanLayout& layout, float baseLine,
                         const StationValueTable& envelope, float scaleValue, bool maximumCurve,
                         const EnvelopeStyle& style)
{
    const StructureModel& structure = model.structureModel;
    const char separator = PictureDecimalSeparator(model);
    const Color color = CurveColor(EnvelopeKind::Deflection, maximumCurve, style);
    const int spanCount = layout.count;
    SpanCurve c;

    for (int span = 1; span <= spanCount; ++span) {
        if (!BuildSpanCurve(c, model, layout, span, baseLine, envelope, scaleValue, style.deflectionShare)) continue;
        const float length = structure.SpanLength[static_cast<std::size_t>(span)];
        const int n = c.n;
        const auto last = static_cast<std::size_t>(n);
        for (int k = 1; k <= n - 1; ++k) {
            DrawSegment(picture, c, k, color);
            const auto i = static_cast<std::size_t>(k);

            // Free left end of the beam.
            if (k == 1 && span == 1 && structure.StartSupportCode == "F") {
                // The ordinate closes the curve at the free end even when the label is held back
                // by the sign or the threshold.
                DrawOrdinate(picture, c, 1, baseLine);
                const float v1 = c.v[1];
                if (HasCurveSign(v1, maximumCurve, style) && std::fabs(v1) > style.deflectionStartThreshold) {
                    const LabelOffset& at = v1 > 0.0F ? style.deflectionStartAbove : style.deflectionStartBelow;
                    // The value and the ratio share this height, so they read as one line of text.
                    const double y = (v1 > 0.0F ? c.y[1] : c.y[2]) + at.dy;
                    WriteValue(picture, c.x[1] + at.dx, y, v1, style, separator);
                    if (v1 < 0.0F) {
                        WriteDeflectionRatio(picture, c.x[1] + style.deflectionStartRatioTextDx,
                                             c.x[1] + style.deflectionStartRatioValueDx, y, style.ratioText, length,
                                             v1, style, separator);
                    }
                }
            }

            // Extremes within the span.
            if (k > 1 && k < n - 1 && IsMagnitudePeak(c, k)) {
                const float vk = c.v[i];
                if (HasCurveSign(vk, maximumCurve, style) && std::fabs(vk) > style.deflectionExtremeThreshold) {
                    const LabelOffset& at = vk > 0.0F ? style.deflectionExtremeAbove : style.deflectionExtremeBelow;
                    WriteValue(picture, c.x[i] + at.dx, c.y[i] + at.dy, vk, style, separator);
                    // Negative means downward, and only such values get a ratio. For -8 on a span
                    // of 6 m the text after the value ends in 6 * 1000 / 8 = 750.
                    if (vk < 0.0F) {
                        WriteDeflectionRatio(picture, c.x[i] + style.deflectionExtremeRatioTextDx,
                                             c.x[i] + style.deflectionExtremeRatioValueDx, c.y[i] + at.dy,
                                             style.ratioText, length, vk, style, separator);
                    }
                }
                // Stands outside the label test, so a peak too small to be labelled still gets its
                // ordinate.
                DrawOrdinate(picture, c, k, baseLine);
            }

            // Free right end of the beam: the value stands left of the end point.
            if (k == n - 1 && span == spanCount && structure.EndSupportCode == "F") {
                DrawOrdinate(picture, c, n, baseLine);
                const float vn = c.v[last];
                const float before = c.v[last - 1];
                // Chooses which value is held against the threshold and picks the side of the
                // label. The number written is the end value vn in either case.
                const float decisive = style.deflectionEndFromPointBefore ? before : vn;
                if (HasCurveSign(before, maximumCurve, style) && std::fabs(decisive) > style.deflectionEndThreshold) {
                    const double xb = c.x[last - 1];
                    if (decisive > 0.0F) {
                        WriteValue(picture, xb + style.deflectionEndAbove.dx, c.y[last - 1] + style.deflectionEndAbove.dy,
                                   vn, style, separator);
                    } else {
                        WriteValue(picture, xb + style.deflectionEndBelow.dx, c.y[last] + style.deflectionEndBelow.dy,
                                   vn, style, separator);
                    }
                    if (before < 0.0F) {
                        WriteDeflectionRatio(picture, xb + style.deflectionEndRatioTextDx,
                                             xb + style.deflectionEndRatioValueDx,
                                             c.y[last] + style.deflectionEndBelow.dy, style.freeRightEndRatioText,
                                             length, vn, style, separator);
                    }
                }
            }
        }
    }
}

void DrawDiagramAxis(DrawingSurface& picture, const Model& model, const SpanLayout& layout, float baseLine)
{
    const AnalysisResults& results = model.analysisResults;
    const float m = layout.margin;
    // The left end of the beam gets its tall line here, and the loop adds one at the right end of
    // each span, so neighbouring spans share a single line.
    picture.Line(m, baseLine - 20.0, m, baseLine + 20.0, ColorBlack);
    for (int span = 1; span <= layout.count; ++span) {
        const auto s = static_cast<std::size_t>(span);
        const double x = layout.Start(span);
        const double end = x + layout.width[s];
        picture.Line(x, baseLine, end, baseLine, ColorBlack);
        picture.Line(end, baseLine - 20.0, end, baseLine + 20.0, ColorBlack);
    }
    for (int span = 1; span <= layout.count; ++span) {
        const auto s = static_cast<std::size_t>(span);
        const float length = model.structureModel.SpanLength[s];
        // Without a positive length there is no scale for the station positions, and the division
        // below would fail; the span keeps its base line and end line but gets no ticks.
        if (length <= 0.0F) continue;
        const double x = layout.Start(span);
        const double perMetre = layout.width[s] / length;
        // The ticks come from the table stations, which have their own count and positions apart
        // from the stations the curves are drawn through.
        const int stations = std::clamp<int>(results.TableStationCount[s], 0, MaxStations);
        // Ticks start at station 3, following the station order in which 1 and 2 are the supports;
        // those places already carry the tall end lines.
        for (int j = 3; j <= stations; ++j) {
            const double xj = x + perMetre * results.TableStationX[s][static_cast<std::size_t>(j)];
            // With tenth points counted from station 3, station 7 is the fifth of them and so the
            // middle of the span. Its tick is twice as long and twice as thick.
            if (j == 7) {
                picture.SetDrawWidth(2);
                picture.Line(xj, baseLine - 2.0, xj, baseLine + 2.0, ColorBlack);
            } else {
                picture.Line(xj, baseLine - 1.0, xj, baseLine + 1.0, ColorBlack);
            }
            // Returns to the thin line, or the following ticks and whatever is drawn next in this
            // picture would stay thick.
            picture.SetDrawWidth(1);
        }
    }
}

void PlotEnvelopes(DrawingSurface& result, DrawingSurface& deflection, const Model& model, const EnvelopeStyle& style)
{
    const AnalysisResults& r = model.analysisResults;
    // All three diagrams use this one layout, so a position along the beam has the same x in each
    // of them.
    const SpanLayout layout = SetEnvelopeSpanShares(model.structureModel, style.margin, style.beamWidth);
    // The scales must be set before any drawing, since the base lines, shares and label offsets
    // are all meant for a range of 0..100.
    SetPictureScale(result, 0.0F, 100.0F, 100.0F, 0.0F);
    SetPictureScale(deflection, 0.0F, 100.0F, 100.0F, 0.0F);
    result.SetDrawWidth(1);
    deflection.SetDrawWidth(1);

    // With the default style the moment curves stay within 75 ± 20, that is 55..95, and the shear
    // curves within 29 ± 15, that is 14..44, so the two diagrams do not meet in their common
    // picture. A change to a base line or share has to keep this gap.
    float s = EnvelopeScaleValue(model, r.MomentMax, r.MomentMin);
    DrawMomentCurve(result, model, layout, style.momentBaseLine, r.MomentMax, s, true, style);
    DrawMomentCurve(result, model, layout, style.momentBaseLine, r.MomentMin, s, false, style);
    DrawDiagramAxis(result, model, layout, style.momentBaseLine);

    // Computed anew for each diagram, because moments, shears and deflections differ in unit and
    // size. It must be replaced before the next pair of curves is drawn.
    s = EnvelopeScaleValue(model, r.ShearMax, r.ShearMin);
    DrawShearCurve(result, model, layout, style.shearBaseLine, r.ShearMax, s, true, style);
    DrawShearCurve(result, model, layout, style.shearBaseLine, r.ShearMin, s, false, style);
    DrawDiagramAxis(result, model, layout, style.shearBaseLine);

    // The deflection has a picture to itself, so its share can be larger: by default the curves
    // use 60 ± 30, that is 30..90.
    s = EnvelopeScaleValue(model, r.DeflectionMax, r.DeflectionMin);
    DrawDeflectionCurve(deflection, model, layout, style.deflectionBaseLine, r.DeflectionMax, s, true, style);
    DrawDeflectionCurve(deflection, model, layout, style.deflectionBaseLine, r.DeflectionMin, s, false, style);
    DrawDiagramAxis(deflection, model, layout, style.deflectionBaseLine);
}

} // namespace zarvel
