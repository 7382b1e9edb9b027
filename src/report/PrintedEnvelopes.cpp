// The printed envelope diagrams: the print style of the shared curve rules and their page layout.
#include "report/PrintedEnvelopes.h"

#include "report/PrintedBeamSketch.h"

namespace zarvel {

// Sets up the print look of the shared envelope curves and stacks the moment, shear and deflection
// diagrams below y0. Each diagram takes one scale from its maximum and minimum curves together,
// draws both from the same base line and then rules the beam over them. The curves draw on the
// surface directly, past the pen, which is why the pen's state is reapplied at the end. The beam
// lines need report.scale to be filled beforehand.
EnvelopeStyle PrintEnvelopeStyle(int size)
{
    // Any field not set below keeps the default that EnvelopeStyle gives it.
    EnvelopeStyle s;
    s.margin = 15.0F;
    s.beamWidth = 170.0F;
    s.momentShare = s.shearShare = s.deflectionShare = 0.075F;
    s.momentMaxColor = s.momentMinColor = ColorBlack;
    s.shearMaxColor = s.shearMinColor = ColorBlack;
    s.deflectionMaxColor = s.deflectionMinColor = ColorBlack;
    // Only this font follows `size`. The label offsets below are fixed, so a much larger size can
    // make labels run into the curves.
    s.valueFont = FontSpec{"Times New Roman", static_cast<double>(size)};
    s.labelsNeedCurveSign = false;
    s.selfWeightLoadsSpan = false;

    s.momentLabelAbove = 3.0F;
    s.momentLabelBelow = 0.0F;
    // In these pairs y grows upward, as on the page: labels above a curve have a positive second
    // value, labels below it a negative one.
    s.momentEndAbove = {-5.0F, 5.0F};
    s.momentEndBelow = {-5.0F, -2.0F};

    s.zeroPointFont = "Times New Roman";
    s.zeroPointColor = ColorBlack;
    s.zeroOverText = {-4.0F, 4.0F, 7.0};
    s.zeroOverValue = {0.0F, 4.0F, 7.0};
    s.zeroUnderText = {-2.0F, -2.0F, 7.0};
    s.zeroUnderValue = {3.0F, -2.0F, 7.0};

    s.shearLabelsByCurve = false;
    s.shearOrdinateAtEveryStation = true;
    s.shearThreshold = 0.09F;
    s.shearStartAbove = {0.0F, 3.0F};
    s.shearStartBelow = {0.0F, -1.0F};
    s.shearEndAbove = {-7.0F, 2.0F};
    s.shearEndBelow = {-7.0F, -1.0F};

    s.deflectionStartThreshold = 0.099F;
    s.deflectionExtremeThreshold = 0.099F;
    s.deflectionEndThreshold = 0.099F;
    s.deflectionStartAbove = {0.0F, 2.0F};
    s.deflectionStartBelow = {0.0F, -2.0F};
    // At the start, the extreme and the end alike, the ratio's value sits 7 further right than its
    // text (17 - 10, 15 - 8, 2 + 5). Move both together to keep that gap.
    s.deflectionStartRatioTextDx = 10.0F;
    s.deflectionStartRatioValueDx = 17.0F;
    s.deflectionExtremeAbove = {0.0F, 3.0F};
    s.deflectionExtremeBelow = {0.0F, -1.0F};
    s.deflectionExtremeRatioTextDx = 8.0F;
    s.deflectionExtremeRatioValueDx = 15.0F;
    s.deflectionEndFromPointBefore = true;
    s.deflectionEndAbove = {-4.0F, 2.0F};
    s.deflectionEndBelow = {-17.0F, -2.0F};
    s.deflectionEndRatioTextDx = -5.0F;
    s.deflectionEndRatioValueDx = 2.0F;
    s.ratioColor = ColorBlack;
    s.ratioText = "= L /  ";
    s.freeRightEndRatioText = "= L /  ";
    return s;
}

void PrintEnvelopeDiagrams(Report& report, float x, float y0, int size)
{
    ReportPen& pen = report.pen;
    const Model& model = report.model;
    const AnalysisResults& r = model.analysisResults;
    const EnvelopeStyle style = PrintEnvelopeStyle(size);
    // The curves are placed by this layout, the beam lines by report.scale. Both must spread the
    // spans over the same width from the same left edge, or the curves would not end where the
    // beam does.
    const SpanLayout layout = SetEnvelopeSpanShares(model.structureModel, style.margin, style.beamWidth);
    DrawingSurface& surface = pen.Surface();
    (void)x;  // every diagram starts at the report's margin of 15 mm

    const auto heading = [&](float y, const char* english, const char* norwegian) {
        pen.SetFont("Times New Roman", size, true);
        pen.PrintAt(style.margin, y, report.Text(english, norwegian));
        pen.SetBold(false);
    };
    heading(y0, "Moment and Shear", "Moment og Skjær");

    pen.SetDrawWidth(1);
    float base = y0 - 13;
    // A common scale for both curves keeps their ordinates comparable within the diagram.
    float s = EnvelopeScaleValue(model, r.MomentMax, r.MomentMin);
    DrawMomentCurve(surface, model, layout, base, r.MomentMax, s, true, style);
    DrawMomentCurve(surface, model, layout, base, r.MomentMin, s, false, style);
    // This also leaves the draw width at 1 for the next pair of curves.
    DrawSpanBoundaries(report, style.margin, base);

    base = y0 - 31;
    s = EnvelopeScaleValue(model, r.ShearMax, r.ShearMin);
    DrawShearCurve(surface, model, layout, base, r.ShearMax, s, true, style);
    DrawShearCurve(surface, model, layout, base, r.ShearMin, s, false, style);
    DrawSpanBoundaries(report, style.margin, base);

    heading(y0 - 43, "Deformations", "Deformasjoner");
    base = y0 - 53;
    s = EnvelopeScaleValue(model, r.DeflectionMax, r.DeflectionMin);
    DrawDeflectionCurve(surface, model, layout, base, r.DeflectionMax, s, true, style);
    DrawDeflectionCurve(surface, model, layout, base, r.DeflectionMin, s, false, style);
    DrawSpanBoundaries(report, style.margin, base);
    // The curves set the surface's font and colour themselves: give the pen's state back.
    pen.Reapply();
}

} // namespace zarvel
