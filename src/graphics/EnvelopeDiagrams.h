// The envelope diagrams of moment, shear and deflection: style, scale, curves with their value
// labels, axes and the marks of the moment zero points.
#pragma once

#include "graphics/SpanLayout.h"
#include "model/Model.h"
#include "platform/DrawingSurface.h"

#include <string>

namespace zarvel {

// Offset of a label from the point it belongs to, in the diagram's units.
struct LabelOffset {
    float dx = 0.0F;
    float dy = 0.0F;
};

// Where one text of a zero-point mark goes, relative to (mark x, base line), and its size.
struct MarkText {
    float dx = 0.0F;
    float dy = 0.0F;
    double size = 7.0;
};

// Everything that differs between the envelope diagrams of the main window and those of the
// printed report: layout, vertical scale, colours, fonts and the placement of every label.
// The defaults are the main window's diagrams in its 0..100 pictures.
struct EnvelopeStyle {
    // Horizontal layout: the beam starts at `margin` and the spans share `beamWidth` in
    // proportion to their lengths.
    float margin = 2.0F;
    float beamWidth = 96.0F;

    // Base lines and the share of 100 units that the largest value of a diagram reaches.
    float momentBaseLine = 75.0F;
    float shearBaseLine = 29.0F;
    float deflectionBaseLine = 60.0F;
    float momentShare = 0.2F;
    float shearShare = 0.15F;
    float deflectionShare = 0.3F;

    Color momentMaxColor = 0x00C000;
    Color momentMinColor = Rgb(0, 0, 255);
    Color shearMaxColor = 0x00C000;
    Color shearMinColor = Rgb(0, 0, 255);
    Color deflectionMaxColor = Rgb(0, 255, 0);
    Color deflectionMinColor = Rgb(0, 0, 255);

    FontSpec valueFont{"Arial", 7.0};
    std::string valueFormat = "##0.0";
    Color textColor = ColorBlack;

    // A value is labelled on the maximum curve only when positive and on the minimum curve only
    // when negative.
    bool labelsNeedCurveSign = true;
    // The self weight alone makes a span count as loaded for its moment extremes.
    bool selfWeightLoadsSpan = true;

    // Moment curve. Above: positive values (from the point), below: negative ones. The start
    // label below the curve is measured from the second point.
    float momentLabelAbove = 5.0F;
    float momentLabelBelow = -2.0F;
    LabelOffset momentEndAbove{-4.0F, 5.0F};
    LabelOffset momentEndBelow{-4.0F, -2.0F};
    float momentEndThreshold = 0.001F;

    // Zero points of the moment curve.
    std::string zeroPointFont = "Arial";
    Color zeroPointColor = 0x0000FF;
    std::string zeroPointFormat = "##0.000";
    MarkText zeroOverText{-4.0F, 8.0F, 7.0};
    MarkText zeroOverValue{-1.0F, 8.0F, 6.0};
    MarkText zeroUnderText{-2.0F, -5.0F, 7.0};
    MarkText zeroUnderValue{1.0F, -5.0F, 7.0};

    // Shear curve: labels at both ends of every span. With shearLabelsByCurve the maximum curve
    // labels an end value that the curve falls away from and the minimum curve one it does not;
    // without it, a start value is labelled where the curve does not rise from it, and every end
    // value. An ordinate closes the curve at both span ends, or stands at every station.
    bool shearLabelsByCurve = true;
    bool shearOrdinateAtEveryStation = false;
    float shearThreshold = 0.099F;
    LabelOffset shearStartAbove{1.0F, 5.0F};
    LabelOffset shearStartBelow{1.0F, -2.0F};  // from the second point
    LabelOffset shearEndAbove{-5.0F, 5.0F};    // from the last point but one
    LabelOffset shearEndBelow{-5.0F, -2.0F};

    // Deflection curve: free ends and the extremes of every span, with the ratio L / deflection
    // after a downward value.
    float deflectionStartThreshold = 0.001F;
    float deflectionExtremeThreshold = 0.1F;
    float deflectionEndThreshold = 0.01F;
    LabelOffset deflectionStartAbove{0.0F, 5.0F};
    LabelOffset deflectionStartBelow{0.0F, -6.0F};  // from the second point
    float deflectionStartRatioTextDx = 8.0F;
    float deflectionStartRatioValueDx = 12.0F;
    LabelOffset deflectionExtremeAbove{-3.0F, 6.0F};
    LabelOffset deflectionExtremeBelow{-3.0F, -2.0F};
    float deflectionExtremeRatioTextDx = 3.0F;
    float deflectionExtremeRatioValueDx = 7.0F;
    // At a free right end the threshold and the side of the label follow the end value, or with
    // deflectionEndFromPointBefore the value of the point before it.
    bool deflectionEndFromPointBefore = false;
    LabelOffset deflectionEndAbove{-6.0F, 5.0F};    // from the last point but one
    LabelOffset deflectionEndBelow{-12.0F, -6.0F};  // x from the last point but one, y from the last
    float deflectionEndRatioTextDx = -6.0F;         // from the last point but one
    float deflectionEndRatioValueDx = -1.0F;
    Color ratioColor = 0x0000FF;
    std::string ratioText = "= L / ";
    std::string freeRightEndRatioText = "= L /  ";
    std::string ratioFormat = "0";
};

// Which diagram a curve belongs to.
enum class EnvelopeKind { Moment, Shear, Deflection };

// The span widths of the diagrams: beamWidth shared in proportion to the span lengths.
SpanLayout SetEnvelopeSpanShares(const StructureModel& structure, float margin, float beamWidth);

// The main window's diagrams after a recalculation: moment and shear in `result` (base lines 75
// and 29), deflection in `deflection` (base line 60). The caller clears both pictures first.
void PlotEnvelopes(DrawingSurface& result, DrawingSurface& deflection, const Model& model,
                   const EnvelopeStyle& style = EnvelopeStyle{});

// The scale value of a diagram: the largest magnitude of its two envelopes.
float EnvelopeScaleValue(const Model& model, const StationValueTable& maxEnvelope,
                         const StationValueTable& minEnvelope);

// One envelope curve with its labels. `scaleValue` is the diagram's largest magnitude; with 0
// (every value zero) the curve lies on the base line. `maximumCurve` is true for a Max envelope.
void DrawMomentCurve(DrawingSurface& picture, const Model& model, const SpanLayout& layout, float baseLine,
                     const StationValueTable& envelope, float scaleValue, bool maximumCurve,
                     const EnvelopeStyle& style);
void DrawShearCurve(DrawingSurface& picture, const Model& model, const SpanLayout& layout, float baseLine,
                    const StationValueTable& envelope, float scaleValue, bool maximumCurve,
                    const EnvelopeStyle& style);
void DrawDeflectionCurve(DrawingSurface& picture, const Model& model, const SpanLayout& layout, float baseLine,
                         const StationValueTable& envelope, float scaleValue, bool maximumCurve,
                         const EnvelopeStyle& style);

// Base line, span-end lines and tenth-point ticks of one screen diagram.
void DrawDiagramAxis(DrawingSurface& picture, const Model& model, const SpanLayout& layout, float baseLine);

// Placement of a zero-point mark.
enum class ZeroPointPlacement { None, Over, Under };

// The mark of a moment zero point between two consecutive points of a curve whose values are
// vk and vk1: None, Over or Under the base line. With one total load case (or one span) the
// zero points are marked from the negative curve only, above the line; with pattern loading
// those of the positive curve above and those of the negative curve below.
ZeroPointPlacement MomentZeroPointPlacement(float vk, float vk1, bool singleLoadCase);

// One zero-point mark at x on the base line, with "x =" and the position in metres.
void DrawZeroPointLabel(DrawingSurface& picture, double x, float baseLine, float position,
                        ZeroPointPlacement placement, const EnvelopeStyle& style, char decimalSeparator);

} // namespace zarvel
