// Tests of the beam sketches drawn on a recording surface: span widths, supports, numbers, ticks and
// dimension lines.
#include "graphics/BeamSketch.h"

#include "GraphicsFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zarvel {

using namespace zarvel::testing;

namespace {

// The main-window sketch at margin 10 and y = 90 on a 600 x 400 pixel picture: the beam line at
// y = 85 lies at pixel row 400 - 85 x 4 = 60, and x = 10 at pixel column 60.
RecordingDrawingSurface DrawMainSketch(Model& model)
{
    RecordingDrawingSurface picture(600, 400);
    DrawSpanSketch(picture, model, 10.0F, 90.0F);
    return picture;
}

bool IsPercentScale(const Op& op)
{
    return op.kind == Kind::Scale && op.points[0].x == 0.0 && op.points[0].y == 100.0 && op.points[1].x == 100.0 &&
           op.points[1].y == 0.0;
}

} // namespace

TEST(SpanSketch, SpansOfThreeAndNineMetresAreDrawnAtEqualWidthsWithTheTotalLength)
{
    Model model = MakeBeam({3.0F, 9.0F});
    const RecordingDrawingSurface picture = DrawMainSketch(model);

    // (100 - 2 x 10) / 5 = 16 units per span, whatever the lengths: x 10..26..42.
    EXPECT_FLOAT_EQ(model.structureModel.SketchSpanWidth[1], 16.0F);
    EXPECT_FLOAT_EQ(model.structureModel.SketchSpanWidth[2], 16.0F);
    EXPECT_TRUE(HasLine(picture, 10, 85, 26, 85));
    EXPECT_TRUE(HasLine(picture, 26, 85, 42, 85));
    // Span numbers centred under mid-span (18, 34), in the row of the support numbers: 2 pixels
    // under the roller's base, (8 sin 60 + 2) px = 8.928 px x 0.25 units/px = 2.232 below the beam
    // line, at 82.768. " 1 " is 3 x 0.5 x 12 px = 18 px = 3 units wide in the recording's metrics.
    EXPECT_TEXT_AT(picture, " 1 ", 16.5, 85.0 - (8 * std::sin(std::acos(-1.0) / 3) + 2) * 0.25);
    EXPECT_TEXT_AT(picture, " 2 ", 32.5, 85.0 - (8 * std::sin(std::acos(-1.0) / 3) + 2) * 0.25);
    // Dimension line at y_d - 2 = 36 with extension lines and oblique ticks at both ends.
    EXPECT_TRUE(HasLine(picture, 10, 36, 26, 36));
    EXPECT_TRUE(HasLine(picture, 10, 32, 10, 54));
    EXPECT_TRUE(HasLine(picture, 42, 32, 42, 54));
    EXPECT_TRUE(HasLine(picture, 9.3, 32, 10.7, 40));
    EXPECT_TRUE(HasLine(picture, 41.3, 32, 42.7, 40));
    // 3 + 9 = 12 m written at ((42 + 10) / 2 - 4, 38 + 14).
    EXPECT_TEXT_AT(picture, " 12.000 ", 22.0, 52.0);
    ASSERT_NE(picture.FindText(" 12.000 "), nullptr);
    EXPECT_EQ(picture.FindText(" 12.000 ")->font.size, 9.0);
    EXPECT_EQ(picture.FindText(" 12.000 ")->font.name, "Arial");
}

TEST(SpanSketch, RollersAreWholePixelTrianglesWithGroundLineAndNumber)
{
    Model model = MakeBeam({3.0F, 9.0F});
    const RecordingDrawingSurface picture = DrawMainSketch(model);

    // s = 8, h = 8 sin 60 = 6.928: apex on the support, base corners rounded to (+-4, +7).
    const auto polygons = picture.OfKind(Kind::Polygon);
    ASSERT_EQ(polygons.size(), 3U);
    const double columns[] = {60.0, 156.0, 252.0};  // x = 10, 26, 42
    for (std::size_t u = 0; u < 3; ++u) {
        const auto& p = polygons[u]->points;
        ASSERT_EQ(p.size(), 3U);
        EXPECT_DOUBLE_EQ(p[0].x, columns[u]);
        EXPECT_DOUBLE_EQ(p[0].y, 60.0);
        EXPECT_DOUBLE_EQ(p[1].x, columns[u] + 4);
        EXPECT_DOUBLE_EQ(p[1].y, 67.0);
        EXPECT_DOUBLE_EQ(p[2].x, columns[u] - 4);
        EXPECT_DOUBLE_EQ(p[2].y, 67.0);
        EXPECT_EQ(polygons[u]->fillColor, ColorBlack);
    }
    const double h = 8 * std::sin(std::acos(-1.0) / 3);
    EXPECT_TRUE(HasLine(picture, 50, 60 + h, 70, 60 + h));
    // The support number " 1 " (after the span number " 1 ") 5 pixels left and 2 below the base.
    const auto texts = picture.Texts();
    ASSERT_EQ(texts.size(), 2U + 1U + 3U);
    EXPECT_EQ(texts[3]->text, " 1 ");
    EXPECT_NEAR(texts[3]->points[0].x, 55.0, 1e-9);
    EXPECT_NEAR(texts[3]->points[0].y, 60 + h + 2, 1e-9);
    // The picture is back in the 0..100 scale with a solid black fill.
    EXPECT_TRUE(IsPercentScale(picture.ops.back()));
}

TEST(SpanSketch, FreeAndFixedEndsDrawTheirOwnSymbols)
{
    {
        // Free left end: no symbol, only the number; the fixed right end's comb points right.
        Model model = MakeBeam({3.0F, 9.0F}, "F", "I");
        const RecordingDrawingSurface picture = DrawMainSketch(model);
        EXPECT_EQ(picture.OfKind(Kind::Polygon).size(), 1U);  // the inner roller
        const auto texts = picture.Texts();
        ASSERT_EQ(texts.size(), 6U);
        EXPECT_EQ(texts[3]->text, " 1 ");
        EXPECT_NEAR(texts[3]->points[0].x, 52.0, 1e-9);
        EXPECT_NEAR(texts[3]->points[0].y, 62.0, 1e-9);
        EXPECT_TRUE(HasLine(picture, 252, 50, 252, 70));
        for (int d = -10; d <= 10; d += 5) EXPECT_TRUE(HasLine(picture, 252, 60 + d, 257, 60 + d)) << d;
        EXPECT_EQ(texts[5]->text, " 3 ");
        EXPECT_NEAR(texts[5]->points[0].x, 242.0, 1e-9);
        EXPECT_NEAR(texts[5]->points[0].y, 72.0, 1e-9);
    }
    {
        // Fixed at both ends: the left comb points left, its number 20 pixels left of the wall.
        Model model = MakeBeam({3.0F, 9.0F}, "I", "I");
        const RecordingDrawingSurface picture = DrawMainSketch(model);
        EXPECT_EQ(picture.OfKind(Kind::Polygon).size(), 1U);
        EXPECT_TRUE(HasLine(picture, 60, 50, 60, 70));
        for (int d = -10; d <= 10; d += 5) EXPECT_TRUE(HasLine(picture, 60, 60 + d, 55, 60 + d)) << d;
        for (int d = -10; d <= 10; d += 5) EXPECT_TRUE(HasLine(picture, 252, 60 + d, 257, 60 + d)) << d;
        EXPECT_NEAR(picture.Texts()[3]->points[0].x, 40.0, 1e-9);
    }
}

TEST(SpanSketch, FiveSpansReachTheRightMargin)
{
    Model model = MakeBeam({3.0F, 3.0F, 3.0F, 3.0F, 3.0F});
    const RecordingDrawingSurface picture = DrawMainSketch(model);
    EXPECT_TRUE(HasLine(picture, 74, 85, 90, 85));
    EXPECT_TRUE(HasLine(picture, 90, 32, 90, 54));
    EXPECT_TEXT_AT(picture, " 15.000 ", 46.0, 52.0);
    EXPECT_EQ(picture.OfKind(Kind::Polygon).size(), 6U);
}

TEST(SpansAndSupports, SpansInProportionWithLengthsTicksAndUnnumberedSupports)
{
    const Model model = MakeBeam({3.0F, 9.0F});
    RecordingDrawingSurface picture(600, 400);
    DrawSpansAndSupports(picture, model, 2.0F, 10.0F);

    // 96 units shared 3 : 9: 24 and 72.
    EXPECT_TRUE(HasLine(picture, 2, 10, 26, 10));
    EXPECT_TRUE(HasLine(picture, 26, 10, 98, 10));
    // Lengths at mid-span - 1.8, 2 below the line, Arial 7.
    EXPECT_TEXT_AT(picture, "3.000", 12.2, 8.0);
    EXPECT_TEXT_AT(picture, "9.000", 60.2, 8.0);
    EXPECT_EQ(picture.FindText("3.000")->font.size, 7.0);
    EXPECT_EQ(picture.Texts().size(), 2U);  // no support numbers

    // Midspan ticks in width 2, the other tenth points in width 1: 2 + 8 x 1.5 = 14 in span 1.
    const auto mid = OpsAt(picture, Kind::Line, {{14, 8.5}, {14, 11.5}});
    ASSERT_EQ(mid.size(), 1U);
    EXPECT_EQ(mid[0]->drawWidth, 2);
    const auto tenth = OpsAt(picture, Kind::Line, {{2 + 2.4, 8.8}, {2 + 2.4, 11.5}});
    ASSERT_EQ(tenth.size(), 1U);
    EXPECT_EQ(tenth[0]->drawWidth, 1);
    EXPECT_TRUE(HasLine(picture, 26 + 36, 8.5, 26 + 36, 11.5));

    // Triangles of 6 pixels: (px, py), (px + 3, py + 5), (px - 3, py + 5); x = 2 is pixel 12, y = 10 row 360.
    const auto polygons = picture.OfKind(Kind::Polygon);
    ASSERT_EQ(polygons.size(), 3U);
    EXPECT_DOUBLE_EQ(polygons[0]->points[0].x, 12.0);
    EXPECT_DOUBLE_EQ(polygons[0]->points[0].y, 360.0);
    EXPECT_DOUBLE_EQ(polygons[0]->points[1].x, 15.0);
    EXPECT_DOUBLE_EQ(polygons[0]->points[1].y, 365.0);
    EXPECT_DOUBLE_EQ(polygons[0]->points[2].x, 9.0);
    EXPECT_DOUBLE_EQ(polygons[2]->points[0].x, 588.0);  // x = 98
    EXPECT_TRUE(IsPercentScale(picture.ops.back()));
}

TEST(SpansAndSupports, ABeamWithoutLengthDrawsNoTicksAndDividesByNothing)
{
    const Model model = MakeBeam({0.0F, 0.0F});
    RecordingDrawingSurface picture(600, 400);
    DrawSpansAndSupports(picture, model, 2.0F, 10.0F);
    for (const Op& op : picture.ops) {
        for (const PointF& p : op.points) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
    EXPECT_TRUE(OpsAt(picture, Kind::Line, {{2, 8.5}, {2, 11.5}}).empty());
}

} // namespace zarvel
