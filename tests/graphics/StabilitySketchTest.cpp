// Tests of the stability sketch: span shares, web stiffeners, restraint dots, k factors and rigid end
// posts.
#include "graphics/StabilitySketch.h"

#include "GraphicsFixtures.h"

#include <gtest/gtest.h>

namespace zarvel {

using namespace zarvel::testing;

namespace {

constexpr Color Magenta = Rgb(255, 0, 255);

// The window's call: beam from x = 1.5, bottom flange at y = 30, top flange at 55.
RecordingDrawingSurface Sketch(const Model& model, StabilitySketchOutcome* outcome = nullptr)
{
    RecordingDrawingSurface picture(600, 300);
    const StabilitySketchOutcome result = DrawStabilitySketch(picture, model, 1.5F, 30.0F);
    if (outcome != nullptr) *outcome = result;
    return picture;
}

std::vector<const Op*> LinesOfColour(const RecordingDrawingSurface& picture, Color color)
{
    std::vector<const Op*> lines;
    for (const Op* op : picture.OfKind(Kind::Line)) {
        if (op->color == color) lines.push_back(op);
    }
    return lines;
}

std::vector<const Op*> DotsOfRadius(const RecordingDrawingSurface& picture, double radius)
{
    std::vector<const Op*> dots;
    for (const Op* op : picture.OfKind(Kind::Circle)) {
        if (op->radius == radius) dots.push_back(op);
    }
    return dots;
}

} // namespace

TEST(StabilitySketch, SpansShareTheWidthLeftOfTheScaleOriginInProportion)
{
    {
        // 100 - 1.8 x 1.5 = 97.3 for one span of any length.
        const Model model = MakeBeam({7.3F});
        const RecordingDrawingSurface picture = Sketch(model);
        const auto boxes = picture.OfKind(Kind::Box);
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_NEAR(boxes[0]->points[0].x, 1.5, 1e-5);
        EXPECT_NEAR(boxes[0]->points[1].x, 1.5 + 97.3, 1e-4);
        EXPECT_NEAR(boxes[0]->points[0].y, 30.0, 1e-9);
        EXPECT_NEAR(boxes[0]->points[1].y, 55.0, 1e-9);
        EXPECT_EQ(boxes[0]->fillColor, 0xC0C0C0U);
        EXPECT_TRUE(boxes[0]->filled);
        // Blue flanges of width 2 along the bottom and the top.
        const auto flanges = LinesOfColour(picture, Rgb(0, 0, 255));
        ASSERT_EQ(flanges.size(), 2U);
        EXPECT_EQ(flanges[0]->drawWidth, 2);
    }
    {
        // Five spans of 1..5 m: span i is 97.3 x i / 15 wide.
        Model model = MakeBeam({1.0F, 2.0F, 3.0F, 4.0F, 5.0F});
        model.structureModel.SketchSpanWidth = {0.0F, 16.0F, 16.0F, 16.0F, 16.0F, 16.0F};
        const RecordingDrawingSurface picture = Sketch(model);
        const auto boxes = picture.OfKind(Kind::Box);
        ASSERT_EQ(boxes.size(), 5U);
        double x = 1.5;
        for (int i = 1; i <= 5; ++i) {
            EXPECT_NEAR(boxes[static_cast<std::size_t>(i - 1)]->points[0].x, x, 1e-4) << i;
            x += 97.3 * i / 15.0;
        }
        EXPECT_NEAR(boxes[4]->points[1].x, 98.8, 1e-4);
        // The main window's beam-sketch widths are left as they were.
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(model.structureModel.SketchSpanWidth[static_cast<std::size_t>(i)], 16.0F);
        // A roller triangle at each of the six supports, tip on the bottom flange.
        const auto polygons = picture.OfKind(Kind::Polygon);
        ASSERT_EQ(polygons.size(), 6U);
        EXPECT_NEAR(polygons[5]->points[0].x, 98.8, 1e-4);
        EXPECT_NEAR(polygons[5]->points[0].y, 30.0, 1e-9);
    }
}

TEST(StabilitySketch, WebStiffenersDivideTheSpanIntoTheSpacingCountRoundedUp)
{
    struct Case {
        float spacing;  // mm
        int lines;
    };
    // 5 m / 2 m = 2.5 -> 3 panels, 2 lines; 5 m / 5 m = 1 panel, none; 5 m / 1.2 m = 4.17 -> 5 panels;
    // a spacing of 0 (never accepted as input) draws none instead of dividing by zero.
    for (const Case c : {Case{2000.0F, 2}, Case{5000.0F, 0}, Case{1200.0F, 4}, Case{0.0F, 0}}) {
        Model model = MakeBeam({5.0F});
        model.checkResults.HasWebStiffeners[1] = 1;
        model.checkResults.WebStiffenerSpacing[1] = c.spacing;
        const RecordingDrawingSurface picture = Sketch(model);
        const auto lines = LinesOfColour(picture, Magenta);
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines) << c.spacing;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            const double x = 1.5 + 97.3 * static_cast<double>(j + 1) / (c.lines + 1);
            EXPECT_NEAR(lines[j]->points[0].x, x, 1e-4);
            EXPECT_NEAR(lines[j]->points[0].y, 32.0, 1e-9);
            EXPECT_NEAR(lines[j]->points[1].y, 55.0, 1e-9);
            EXPECT_EQ(lines[j]->drawWidth, 2);
        }
    }
    // The spacing is written at mid-span: "aw =" 4 left of the middle, the value 1 right of it.
    Model model = MakeBeam({5.0F});
    model.checkResults.HasWebStiffeners[1] = 1;
    model.checkResults.WebStiffenerSpacing[1] = 2000.0F;
    const RecordingDrawingSurface picture = Sketch(model);
    EXPECT_TEXT_AT(picture, "aw =", 1.5 + 97.3 / 2 - 4, 55.0);
    EXPECT_TEXT_AT(picture, " 2000", 1.5 + 97.3 / 2 + 1, 55.0);
}

TEST(StabilitySketch, RestraintsAreDotsAtEqualSpacingOnTheirFlange)
{
    Model model = MakeBeam({4.0F, 6.0F});
    model.bucklingData.TopRestraintCount[1] = 6;
    model.bucklingData.BottomRestraintCount[2] = 1;
    const RecordingDrawingSurface picture = Sketch(model);
    const auto dots = DotsOfRadius(picture, 0.5);
    ASSERT_EQ(dots.size(), 7U);
    // Span 1 is 97.3 x 0.4 = 38.92 wide: six dots at sevenths on the top flange (y = 55).
    for (int j = 1; j <= 6; ++j) {
        const Op* dot = dots[static_cast<std::size_t>(j - 1)];
        EXPECT_NEAR(dot->points[0].x, 1.5 + 38.92 * j / 7.0, 1e-4) << j;
        EXPECT_NEAR(dot->points[0].y, 55.0, 1e-9);
        EXPECT_TRUE(dot->filled);
        EXPECT_EQ(dot->fillColor, ColorBlack);
    }
    // One bottom restraint at mid-span of span 2 (from 40.42, 58.38 wide).
    EXPECT_NEAR(dots[6]->points[0].x, 40.42 + 58.38 / 2, 1e-4);
    EXPECT_NEAR(dots[6]->points[0].y, 30.0, 1e-9);
}

TEST(StabilitySketch, KFactorsAndContinuousRestraintsOnlyWhileBucklingIsChecked)
{
    Model model = MakeBeam({6.0F});
    model.bucklingData.TopBucklingLengthFactor[1] = 0.7F;
    model.bucklingData.BottomBucklingLengthFactor[1] = 1.0F;
    model.bucklingData.TopContinuouslyRestrained[1] = true;
    model.bucklingData.BottomRestraintCount[1] = 2;

    StabilitySketchOutcome outcome;
    RecordingDrawingSurface picture = Sketch(model, &outcome);
    EXPECT_FALSE(outcome.DisableBucklingCommand);
    const double mid = 1.5 + 97.3 / 2;
    EXPECT_TEXT_AT(picture, "k-top= ", mid - 5, 85.0);
    EXPECT_TEXT_AT(picture, " 0.70", mid + 1, 85.0);
    EXPECT_TEXT_AT(picture, "k-bot=", mid - 5, 25.0);
    EXPECT_TEXT_AT(picture, " 1.00", mid + 1, 25.0);
    const auto rows = DotsOfRadius(picture, 0.3);
    ASSERT_EQ(rows.size(), 30U);
    EXPECT_NEAR(rows[0]->points[0].x, 1.5 + 97.3 / 31, 1e-4);
    EXPECT_NEAR(rows[29]->points[0].x, 1.5 + 97.3 * 30 / 31, 1e-4);
    EXPECT_NEAR(rows[0]->points[0].y, 55.0, 1e-9);

    // Switched off: no k texts, no continuous-restraint rows, the command is disabled; the
    // intermediate restraints are still shown.
    model.bucklingData.SkipLateralTorsionalBuckling = true;
    picture = Sketch(model, &outcome);
    EXPECT_TRUE(outcome.DisableBucklingCommand);
    EXPECT_TRUE(picture.Texts().empty());
    EXPECT_TRUE(DotsOfRadius(picture, 0.3).empty());
    EXPECT_EQ(DotsOfRadius(picture, 0.5).size(), 2U);
}

TEST(StabilitySketch, RigidEndPostsAreDoubleLinesAtBothSpanEnds)
{
    Model model = MakeBeam({3.0F, 7.0F});
    model.checkResults.EndStiffenerType[2] = 1;
    const RecordingDrawingSurface picture = Sketch(model);
    // Span 2 runs from 1.5 + 29.19 = 30.69 to 98.8.
    for (const double x : {30.69, 31.69, 98.8, 97.8}) {
        const auto found = OpsAt(picture, Kind::Line, {{x, 30.0}, {x, 55.0}});
        ASSERT_EQ(found.size(), 1U) << x;
        EXPECT_EQ(found[0]->drawWidth, 2);
    }
    EXPECT_TRUE(OpsAt(picture, Kind::Line, {{1.5, 30.0}, {1.5, 55.0}}).empty());
}

} // namespace zarvel
