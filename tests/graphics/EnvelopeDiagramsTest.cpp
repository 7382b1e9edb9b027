// Tests of the envelope diagrams of two-span and simple beams: span widths, value labels, zero points,
// shear closure and deflection ratios.
#include "graphics/EnvelopeDiagrams.h"

#include "GraphicsFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace zarvel {

using namespace zarvel::testing;

namespace {

constexpr Color Green = 0x00C000;
constexpr Color Blue = Rgb(0, 0, 255);
constexpr Color Red = 0x0000FF;

// Stores values given in order of position (x = 0 first, x = L last) in the station order of the
// analysis: station 1 at x = 0, station 2 at x = L, stations 3.. the interior points.
void StoreInStationOrder(StationArray<float>& row, const std::vector<float>& inXOrder)
{
    const std::size_t n = inXOrder.size();
    row[1] = inXOrder.front();
    row[2] = inXOrder.back();
    for (std::size_t k = 1; k + 1 < n; ++k) row[k + 2] = inXOrder[k];
}

void SetStations(Model& model, int span, const std::vector<float>& xs)
{
    const auto s = static_cast<std::size_t>(span);
    model.analysisResults.StationCount[s] = static_cast<int16_t>(xs.size());
    StoreInStationOrder(model.analysisResults.StationX[s], xs);
}

// One total load case: the two envelopes are the positive and the negative part of one line.
void SetLine(StationValueTable& max, StationValueTable& min, int span, const std::vector<float>& values)
{
    std::vector<float> positive;
    std::vector<float> negative;
    for (const float v : values) {
        positive.push_back(v > 0.0F ? v : 0.0F);
        negative.push_back(v < 0.0F ? v : 0.0F);
    }
    StoreInStationOrder(max[static_cast<std::size_t>(span)], positive);
    StoreInStationOrder(min[static_cast<std::size_t>(span)], negative);
}

std::vector<float> Sample(const std::vector<float>& xs, const std::function<float(float)>& f)
{
    std::vector<float> values;
    for (const float x : xs) values.push_back(f(x));
    return values;
}

const std::vector<float> HalfMetres{0.0F, 0.5F, 1.0F, 1.5F, 2.0F, 2.5F, 3.0F, 3.5F, 4.0F};

// Two equal spans of 4 m under q = 10 kN/m on both spans, one total load case.
// End reactions 3qL/8 = 15 kN, inner support moment qL^2/8 = 20 kNm (hogging, stored positive),
// sagging moment 15 x - 5 x^2 (stored negative), largest 9qL^2/128 = 11.25 kNm at 1.5 m from the
// end supports, moment zero at 2 x 15 / 10 = 3 m from the end supports.
// Shear 15 - 10 x in span 1 and 25 - 10 x in span 2.
Model TwoSpansUnderUniformLoad(int16_t combinationMode)
{
    Model model = MakeBeam({4.0F, 4.0F});
    model.structureModel.LoadCombinationMode = combinationMode;
    model.loadTables.SpanLoaded[1] = true;
    model.loadTables.SpanLoaded[2] = true;
    AnalysisResults& r = model.analysisResults;
    for (int span = 1; span <= 2; ++span) SetStations(model, span, HalfMetres);
    const auto moment1 = [](float x) { return 5.0F * x * x - 15.0F * x; };
    SetLine(r.MomentMax, r.MomentMin, 1, Sample(HalfMetres, moment1));
    SetLine(r.MomentMax, r.MomentMin, 2, Sample(HalfMetres, [&](float x) { return moment1(4.0F - x); }));
    SetLine(r.ShearMax, r.ShearMin, 1, Sample(HalfMetres, [](float x) { return 15.0F - 10.0F * x; }));
    SetLine(r.ShearMax, r.ShearMin, 2, Sample(HalfMetres, [](float x) { return 25.0F - 10.0F * x; }));
    return model;
}

struct Diagrams {
    RecordingDrawingSurface result{600, 400};
    RecordingDrawingSurface deflection{600, 200};
};

Diagrams Plot(const Model& model)
{
    Diagrams d;
    PlotEnvelopes(d.result, d.deflection, model);
    return d;
}

// Texts of one diagram of the result picture: moment texts lie above y = 52, shear texts below.
std::vector<const Op*> TextsIn(const RecordingDrawingSurface& picture, double yFrom, double yTo)
{
    std::vector<const Op*> texts;
    for (const Op* op : picture.Texts()) {
        if (op->points[0].y >= yFrom && op->points[0].y < yTo) texts.push_back(op);
    }
    return texts;
}

std::string Describe(const std::vector<const Op*>& texts)
{
    std::string all;
    for (const Op* op : texts) {
        all += "\"" + op->text + "\"@(" + std::to_string(op->points[0].x) + "," + std::to_string(op->points[0].y) + ") ";
    }
    return all;
}

} // namespace

TEST(EnvelopeDiagrams, SpanWidthsFollowTheSpanLengths)
{
    const Model model = MakeBeam({2.0F, 6.0F});
    const SpanLayout layout = SetEnvelopeSpanShares(model.structureModel, 2.0F, 96.0F);
    EXPECT_FLOAT_EQ(layout.width[1], 24.0F);
    EXPECT_FLOAT_EQ(layout.width[2], 72.0F);
    EXPECT_FLOAT_EQ(layout.Start(2), 26.0F);
}

TEST(EnvelopeDiagrams, TwoSpansWithOneLoadCaseLabelSupportMomentSaggingExtremesAndZeroPointsOnce)
{
    const Model model = TwoSpansUnderUniformLoad(1);
    const Diagrams d = Plot(model);
    // S = 20 kNm, so y = 75 + 0.2 x (100 / 20) x M = 75 + M; span 1 from x = 2, span 2 from 50,
    // 12 units per metre.
    const auto texts = TextsIn(d.result, 52.0, 101.0);
    ASSERT_EQ(texts.size(), 7U) << Describe(texts);
    // Inner support moment +20 written once, at the start of span 2, 5 above the curve.
    EXPECT_TEXT_AT(d.result, "20.0", 50.0, 100.0);
    // Sagging -11.25 at 1.5 m from each end support, 2 below the curve: y = 75 - 11.25 - 2.
    EXPECT_TEXT_AT(d.result, "-11.3", 2.0 + 12 * 1.5, 61.75);
    const Op* first = d.result.FindText("-11.3");
    EXPECT_EQ(first->font.name, "Arial");
    EXPECT_EQ(first->font.size, 7.0);
    EXPECT_EQ(first->color, ColorBlack);
    const auto second = std::find_if(texts.begin(), texts.end(),
                                     [&](const Op* op) { return op->text == "-11.3" && op != first; });
    ASSERT_NE(second, texts.end());
    EXPECT_NEAR((*second)->points[0].x, 50.0 + 12 * 2.5, 1e-4);
    EXPECT_NEAR((*second)->points[0].y, 61.75, 1e-4);
    // Zero points marked once each, above the base line, from the sagging curve: between the
    // stations 2.5 and 3.0 m of span 1 (mark at 2.75 m, x = 35) and 1.0 and 1.5 m of span 2
    // (1.25 m, x = 65).
    EXPECT_TEXT_AT(d.result, "2.750", 34.0, 83.0);
    EXPECT_TEXT_AT(d.result, "1.250", 64.0, 83.0);
    EXPECT_EQ(d.result.FindText("2.750")->color, Red);
    EXPECT_EQ(d.result.FindText("2.750")->font.size, 6.0);
    EXPECT_TRUE(HasLine(d.result, 35.0, 74.0, 35.0, 76.0));
    const auto marks = OpsAt(d.result, Kind::Text, {{31.0, 83.0}});
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_EQ(marks[0]->text, "x =");
    EXPECT_EQ(marks[0]->font.size, 7.0);
    // Ordinates under the labelled values.
    EXPECT_TRUE(HasLine(d.result, 50.0, 75.0, 50.0, 95.0));
    EXPECT_TRUE(HasLine(d.result, 20.0, 75.0, 20.0, 63.75));
    // Hogging maximum curve green, sagging minimum curve blue.
    const auto sagging = OpsAt(d.result, Kind::Line, {{38.0, 75.0}, {44.0, 75.0}});
    ASSERT_EQ(sagging.size(), 1U);
    EXPECT_EQ(sagging[0]->color, Blue);
    const auto hogging = OpsAt(d.result, Kind::Line, {{50.0, 95.0}, {56.0, 83.75}});
    ASSERT_EQ(hogging.size(), 1U);
    EXPECT_EQ(hogging[0]->color, Green);
}

TEST(EnvelopeDiagrams, PatternLoadingMarksPositiveZeroPointsAboveAndNegativeOnesBelow)
{
    const Model model = TwoSpansUnderUniformLoad(2);
    const Diagrams d = Plot(model);
    // The hogging curve leaves zero between 3.0 and 3.5 m of span 1 (mark 3.25 m, x = 41) and
    // reaches it between 0.5 and 1.0 m of span 2 (0.75 m, x = 59): over, "x =" at (x - 4, 83),
    // value at (x - 1, 83). The sagging curve's marks go under: (x - 2, 70) and (x + 1, 70).
    EXPECT_TEXT_AT(d.result, "3.250", 40.0, 83.0);
    EXPECT_TEXT_AT(d.result, "0.750", 58.0, 83.0);
    EXPECT_TEXT_AT(d.result, "2.750", 36.0, 70.0);
    EXPECT_TEXT_AT(d.result, "1.250", 66.0, 70.0);
    EXPECT_EQ(d.result.FindText("1.250")->font.size, 7.0);
    EXPECT_EQ(OpsAt(d.result, Kind::Text, {{33.0, 70.0}}).size(), 1U);
}

TEST(EnvelopeDiagrams, ZeroPointPlacementTable)
{
    struct Case {
        float vk, vk1;
        ZeroPointPlacement single, pattern;
    };
    using P = ZeroPointPlacement;
    const Case cases[] = {
        {-3.0F, 0.0F, P::Over, P::Under},  // a negative curve ends at zero
        {3.0F, 0.0F, P::None, P::Over},    // a positive curve ends at zero
        {0.0F, -3.0F, P::Over, P::Under},  // a negative curve starts from zero
        {0.0F, 3.0F, P::None, P::Over},    // a positive curve starts from zero
        {0.0F, 0.0F, P::None, P::None},
        {-3.0F, -1.0F, P::None, P::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MomentZeroPointPlacement(c.vk, c.vk1, true), c.single) << c.vk << " " << c.vk1;
        EXPECT_EQ(MomentZeroPointPlacement(c.vk, c.vk1, false), c.pattern) << c.vk << " " << c.vk1;
    }
}

TEST(EnvelopeDiagrams, UnloadedSpanShowsItsCurveAndStartValueButNoExtremesOrZeroPoints)
{
    Model model = TwoSpansUnderUniformLoad(1);
    model.loadTables.SpanLoaded[2] = false;
    Diagrams d = Plot(model);
    EXPECT_NE(d.result.FindText("20.0"), nullptr);
    EXPECT_EQ(d.result.FindText("1.250"), nullptr);
    EXPECT_EQ(TextsIn(d.result, 52.0, 101.0).size(), 4U) << Describe(TextsIn(d.result, 52.0, 101.0));
    EXPECT_TRUE(HasLine(d.result, 50.0 + 12 * 2.0, 65.0, 50.0 + 12 * 2.5, 63.75));

    // The self weight makes the span count as loaded for its extremes, not for its zero points.
    model.structureModel.IncludeSelfWeight = true;
    d = Plot(model);
    EXPECT_EQ(TextsIn(d.result, 52.0, 101.0).size(), 5U) << Describe(TextsIn(d.result, 52.0, 101.0));
    EXPECT_EQ(d.result.FindText("1.250"), nullptr);
}

TEST(EnvelopeDiagrams, ShearIsClosedAtTheSupportsAndLabelledAtTheSpanEnds)
{
    const Model model = TwoSpansUnderUniformLoad(1);
    const Diagrams d = Plot(model);
    // S = 25 kN: y = 29 + 0.15 x (100 / 25) x V = 29 + 0.6 V.
    const auto texts = TextsIn(d.result, 0.0, 52.0);
    ASSERT_EQ(texts.size(), 4U) << Describe(texts);
    // Reactions of the end supports 15 kN, shears 25 kN each side of the inner support.
    EXPECT_TEXT_AT(d.result, "15.0", 3.0, 29 + 9 + 5.0);       // (x1 + 1, y1 + 5)
    EXPECT_TEXT_AT(d.result, "-25.0", 45.0, 29 - 15 - 2.0);    // (xn - 5, yn - 2)
    EXPECT_TEXT_AT(d.result, "25.0", 51.0, 29 + 15 + 5.0);
    EXPECT_TEXT_AT(d.result, "-15.0", 93.0, 29 - 9 - 2.0);
    // Closing lines at both ends of both spans.
    EXPECT_TRUE(HasLine(d.result, 2.0, 29.0, 2.0, 38.0));
    EXPECT_TRUE(HasLine(d.result, 50.0, 29.0, 50.0, 14.0));
    EXPECT_TRUE(HasLine(d.result, 50.0, 29.0, 50.0, 44.0));
    EXPECT_TRUE(HasLine(d.result, 98.0, 29.0, 98.0, 20.0));
    // Axes: base line, span-end lines 20 each side, midspan ticks in width 2.
    EXPECT_TRUE(HasLine(d.result, 2.0, 9.0, 2.0, 49.0));
    EXPECT_TRUE(HasLine(d.result, 50.0, 29.0, 98.0, 29.0));
    const auto tick = OpsAt(d.result, Kind::Line, {{26.0, 27.0}, {26.0, 31.0}});
    ASSERT_EQ(tick.size(), 1U);
    EXPECT_EQ(tick[0]->drawWidth, 2);
    EXPECT_EQ(OpsAt(d.result, Kind::Line, {{2.0 + 4.8, 28.0}, {2.0 + 4.8, 30.0}}).size(), 1U);
}

TEST(EnvelopeDiagrams, SimplySupportedSpanHasOneSaggingLabelAndNoZeroPoint)
{
    // 4 m under 10 kN/m: sagging moment 20 x - 5 x^2, qL^2/8 = 20 kNm at midspan; the support
    // moments are zero and unlabelled; shears +-20 kN at the supports.
    Model model = MakeBeam({4.0F});
    model.loadTables.SpanLoaded[1] = true;
    const std::vector<float> xs{0.0F, 1.0F, 2.0F, 3.0F, 4.0F};
    SetStations(model, 1, xs);
    AnalysisResults& r = model.analysisResults;
    SetLine(r.MomentMax, r.MomentMin, 1, Sample(xs, [](float x) { return 5.0F * x * x - 20.0F * x; }));
    SetLine(r.ShearMax, r.ShearMin, 1, Sample(xs, [](float x) { return 20.0F - 10.0F * x; }));
    const Diagrams d = Plot(model);
    const auto moments = TextsIn(d.result, 52.0, 101.0);
    ASSERT_EQ(moments.size(), 1U) << Describe(moments);
    EXPECT_TEXT_AT(d.result, "-20.0", 50.0, 53.0);
    // y = 29 + 0.15 x (100 / 20) x V = 29 + 0.75 V.
    EXPECT_TEXT_AT(d.result, "20.0", 3.0, 29 + 15 + 5.0);
    EXPECT_TEXT_AT(d.result, "-20.0", 50.0, 53.0);
    const auto shears = TextsIn(d.result, 0.0, 52.0);
    ASSERT_EQ(shears.size(), 2U) << Describe(shears);
    EXPECT_EQ(shears[1]->text, "-20.0");
    EXPECT_NEAR(shears[1]->points[0].x, 93.0, 1e-4);
    EXPECT_NEAR(shears[1]->points[0].y, 12.0, 1e-4);
}

TEST(EnvelopeDiagrams, MomentAtTheRightEndIsLabelledOnlyAboveAThousandth)
{
    struct Case {
        float endMoment;  // kNm at the right end, hogging
        bool labelled;
    };
    // A propped cantilever fixed at the right: qL^2/8 = 20 kNm at the clamp, written 4 left of
    // the end, 5 above it. A roller end whose moment is 0.001 or less gets no label.
    for (const Case c : {Case{20.0F, true}, Case{0.001F, false}}) {
        Model model = MakeBeam({4.0F}, "R", "I");
        model.loadTables.SpanLoaded[1] = true;
        const std::vector<float> xs{0.0F, 1.0F, 2.0F, 3.0F, 4.0F};
        SetStations(model, 1, xs);
        AnalysisResults& r = model.analysisResults;
        SetLine(r.MomentMax, r.MomentMin, 1, {0.0F, -10.0F, -12.0F, 4.0F, c.endMoment});
        const Diagrams d = Plot(model);
        const auto* label = d.result.FindText(c.labelled ? "20.0" : "0.0");
        if (c.labelled) {
            ASSERT_NE(label, nullptr);
            EXPECT_NEAR(label->points[0].x, 94.0, 1e-4);
            EXPECT_NEAR(label->points[0].y, 75.0 + 20.0 + 5.0, 1e-4);  // S = 20: y = 75 + M
        } else {
            EXPECT_EQ(label, nullptr);
        }
    }
}

TEST(EnvelopeDiagrams, DeflectionAtFreeEndsAndInTheSpanCarriesItsRatioInRed)
{
    // 5 m spans; a downward deflection of 12.5 mm gives L / 400 (5000 / 12.5).
    const std::vector<float> xs{0.0F, 1.0F, 2.0F, 3.0F, 4.0F, 5.0F};
    // y = 60 + 0.3 x (100 / 12.5) x v = 60 + 2.4 v.
    {
        // Free left end: the value at (x1, y2 - 6), "= L / " 8 and the ratio 12 to the right.
        Model model = MakeBeam({5.0F}, "F", "I");
        SetStations(model, 1, xs);
        AnalysisResults& r = model.analysisResults;
        SetLine(r.DeflectionMax, r.DeflectionMin, 1, {-12.5F, -9.0F, -6.0F, -3.0F, -1.0F, 0.0F});
        const Diagrams d = Plot(model);
        const double y2 = 60.0 + 2.4 * -9.0;
        EXPECT_TEXT_AT(d.deflection, "-12.5", 2.0, y2 - 6);
        EXPECT_TEXT_AT(d.deflection, "= L / ", 10.0, y2 - 6);
        EXPECT_TEXT_AT(d.deflection, "400", 14.0, y2 - 6);
        EXPECT_EQ(d.deflection.FindText("400")->color, Red);
        EXPECT_EQ(d.deflection.FindText("-12.5")->color, ColorBlack);
        EXPECT_TRUE(HasLine(d.deflection, 2.0, 60.0, 2.0, 30.0));
        EXPECT_EQ(d.deflection.Texts().size(), 3U);
    }
    {
        // Free right end: value 12 left of the last point but one, "= L /  " with two blanks.
        Model model = MakeBeam({5.0F}, "I", "F");
        SetStations(model, 1, xs);
        AnalysisResults& r = model.analysisResults;
        SetLine(r.DeflectionMax, r.DeflectionMin, 1, {0.0F, -1.0F, -3.0F, -6.0F, -9.0F, -12.5F});
        const Diagrams d = Plot(model);
        const double xBefore = 2.0 + 96.0 * 4 / 5;
        EXPECT_TEXT_AT(d.deflection, "-12.5", xBefore - 12, 30.0 - 6);
        EXPECT_TEXT_AT(d.deflection, "= L /  ", xBefore - 6, 30.0 - 6);
        EXPECT_TEXT_AT(d.deflection, "400", xBefore - 1, 30.0 - 6);
        EXPECT_TRUE(HasLine(d.deflection, 98.0, 60.0, 98.0, 30.0));
    }
    {
        // Two simply supported spans: 12.5 mm at midspan of span 1 is written 3 left of its
        // point, 2 below, the ratio from 3 and 7 to the right; span 2's 0.1 mm gets its ordinate
        // but no value.
        Model model = MakeBeam({5.0F, 5.0F});
        for (int span = 1; span <= 2; ++span) SetStations(model, span, {0.0F, 1.25F, 2.5F, 3.75F, 5.0F});
        AnalysisResults& r = model.analysisResults;
        SetLine(r.DeflectionMax, r.DeflectionMin, 1, {0.0F, -9.0F, -12.5F, -9.0F, 0.0F});
        SetLine(r.DeflectionMax, r.DeflectionMin, 2, {0.0F, -0.05F, -0.1F, -0.05F, 0.0F});
        const Diagrams d = Plot(model);
        EXPECT_TEXT_AT(d.deflection, "-12.5", 26.0 - 3, 30.0 - 2);
        EXPECT_TEXT_AT(d.deflection, "= L / ", 26.0 + 3, 30.0 - 2);
        EXPECT_TEXT_AT(d.deflection, "400", 26.0 + 7, 30.0 - 2);
        EXPECT_EQ(d.deflection.Texts().size(), 3U);
        EXPECT_TRUE(HasLine(d.deflection, 74.0, 60.0, 74.0, 60.0 - 0.24));
    }
}

TEST(EnvelopeDiagrams, DiagramsWhoseValuesAreAllZeroLieOnTheBaseLineWithoutLabels)
{
    Model model = MakeBeam({4.0F, 4.0F});
    model.loadTables.SpanLoaded[1] = true;
    for (int span = 1; span <= 2; ++span) SetStations(model, span, {0.0F, 1.0F, 2.0F, 3.0F, 4.0F});
    const Diagrams d = Plot(model);
    EXPECT_TRUE(d.result.Texts().empty());
    EXPECT_TRUE(d.deflection.Texts().empty());
    for (const RecordingDrawingSurface* picture : {&d.result, &d.deflection}) {
        for (const Op* line : picture->OfKind(Kind::Line)) {
            for (const PointF& p : line->points) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            if (line->color == Green || line->color == Blue) {
                EXPECT_EQ(line->points[0].y, line->points[1].y);
            }
        }
    }
    // The curves are still drawn: four segments per span per curve.
    int curveSegments = 0;
    for (const Op* line : d.result.OfKind(Kind::Line)) curveSegments += line->color == Blue ? 1 : 0;
    EXPECT_EQ(curveSegments, 2 * 2 * 4);
}

namespace {

// The constants of a diagram on the printed page (mm, y up): the beam from 15 mm over 170 mm,
// every diagram 7.5 mm high for its largest value, all black, no sign condition on the labels.
EnvelopeStyle PageStyle()
{
    EnvelopeStyle style;
    style.margin = 15.0F;
    style.beamWidth = 170.0F;
    style.shearBaseLine = 100.0F;
    style.deflectionBaseLine = 78.0F;
    style.shearShare = 0.075F;
    style.deflectionShare = 0.075F;
    style.shearMaxColor = style.shearMinColor = ColorBlack;
    style.deflectionMaxColor = style.deflectionMinColor = ColorBlack;
    style.valueFont = FontSpec{"Times New Roman", 8.0};
    style.labelsNeedCurveSign = false;
    style.shearLabelsByCurve = false;
    style.shearOrdinateAtEveryStation = true;
    style.shearThreshold = 0.09F;
    style.shearStartAbove = {0.0F, 3.0F};
    style.shearStartBelow = {0.0F, -1.0F};
    style.shearEndAbove = {-7.0F, 2.0F};
    style.shearEndBelow = {-7.0F, -1.0F};
    style.deflectionEndFromPointBefore = true;
    style.deflectionEndThreshold = 0.099F;
    style.deflectionEndAbove = {-4.0F, 2.0F};
    style.deflectionEndBelow = {-17.0F, -2.0F};
    style.deflectionEndRatioTextDx = -5.0F;
    style.deflectionEndRatioValueDx = 2.0F;
    style.ratioColor = ColorBlack;
    style.ratioText = style.freeRightEndRatioText = "= L /  ";
    return style;
}

} // namespace

TEST(EnvelopeDiagrams, PageStyleStandsShearOrdinatesAtEveryStationAndLabelsBothEnds)
{
    // A pattern-loading shear maximum of one 4 m span: 20 kN at the left support falling to 0 at
    // midspan and rising again to 12 kN at the right support. The main window labels only the
    // start (the curve falls away from it); the page labels the end as well.
    Model model = MakeBeam({4.0F});
    const std::vector<float> xs{0.0F, 1.0F, 2.0F, 3.0F, 4.0F};
    SetStations(model, 1, xs);
    StoreInStationOrder(model.analysisResults.ShearMax[1], {20.0F, 10.0F, 0.0F, 5.0F, 12.0F});
    const EnvelopeStyle page = PageStyle();
    const SpanLayout layout = SetEnvelopeSpanShares(model.structureModel, page.margin, page.beamWidth);
    EXPECT_FLOAT_EQ(layout.width[1], 170.0F);

    RecordingDrawingSurface printed;
    DrawShearCurve(printed, model, layout, 100.0F, model.analysisResults.ShearMax, 20.0F, true, page);
    // y = 100 + 0.075 x (100 / 20) x V = 100 + 0.375 V; x = 15 + 42.5 X.
    EXPECT_TEXT_AT(printed, "20.0", 15.0, 100 + 7.5 + 3);
    EXPECT_TEXT_AT(printed, "12.0", 185.0 - 7, 100 + 0.375 * 5 + 2);
    EXPECT_EQ(printed.FindText("12.0")->font.name, "Times New Roman");
    int ordinates = 0;
    for (const Op* line : printed.OfKind(Kind::Line)) {
        ordinates += line->points[0].y == 100.0 && line->points[0].x == line->points[1].x ? 1 : 0;
    }
    EXPECT_EQ(ordinates, 5);

    RecordingDrawingSurface screen;
    DrawShearCurve(screen, model, layout, 100.0F, model.analysisResults.ShearMax, 20.0F, true, EnvelopeStyle{});
    EXPECT_EQ(TextList(screen), std::vector<std::string>{"20.0"});
}

TEST(EnvelopeDiagrams, PageStyleWritesTheFreeEndDeflectionFromThePointBeforeTheEnd)
{
    // Cantilever of 5 m free at the right: 12.5 mm down at the tip gives L / 400.
    Model model = MakeBeam({5.0F}, "I", "F");
    SetStations(model, 1, {0.0F, 1.0F, 2.0F, 3.0F, 4.0F, 5.0F});
    StoreInStationOrder(model.analysisResults.DeflectionMin[1], {0.0F, -1.0F, -3.0F, -6.0F, -9.0F, -12.5F});
    const EnvelopeStyle page = PageStyle();
    const SpanLayout layout = SetEnvelopeSpanShares(model.structureModel, page.margin, page.beamWidth);
    RecordingDrawingSurface printed;
    DrawDeflectionCurve(printed, model, layout, 78.0F, model.analysisResults.DeflectionMin, 12.5F, false, page);
    // x of the point before the tip: 15 + 34 x 4 = 151; the tip at y = 78 - 7.5.
    EXPECT_TEXT_AT(printed, "-12.5", 151.0 - 17, 70.5 - 2);
    EXPECT_TEXT_AT(printed, "= L /  ", 151.0 - 5, 70.5 - 2);
    EXPECT_TEXT_AT(printed, "400", 151.0 + 2, 70.5 - 2);
    EXPECT_EQ(printed.FindText("400")->color, ColorBlack);
}

} // namespace zarvel
