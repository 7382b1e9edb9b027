// Tests of the picture scale, the equal sketch span shares and the largest-magnitude searches.
#include "loads/ExtremeValues.h"
#include "loads/PictureScale.h"
#include "platform/testing/RecordingDrawingSurface.h"

#include <gtest/gtest.h>

#include <array>

namespace zarvel {

TEST(PictureScale, PercentScalePutsYZeroAtTheBottomEdge)
{
    RecordingDrawingSurface surface(600, 400);
    SetPictureScale(surface, 0.0F, 100.0F, 100.0F, 0.0F);
    ASSERT_EQ(surface.ops.back().kind, RecordingDrawingSurface::Kind::Scale);
    // Left 0, top 100, width 100, height -100.
    EXPECT_DOUBLE_EQ(surface.scaleX1, 0.0);
    EXPECT_DOUBLE_EQ(surface.scaleY1, 100.0);
    EXPECT_DOUBLE_EQ(surface.scaleX2 - surface.scaleX1, 100.0);
    EXPECT_DOUBLE_EQ(surface.scaleY2 - surface.scaleY1, -100.0);
    // y = 10 lies one tenth of the height above the bottom edge: (100 - 10) / 100 of the way down.
    EXPECT_DOUBLE_EQ((surface.scaleY1 - 10.0) / (surface.scaleY1 - surface.scaleY2), 0.9);
}

TEST(PictureScale, EqualSketchSharesGiveEachSpanAFifthOfTheUsableWidth)
{
    StructureModel structure;
    structure.SpanCount = 2;
    structure.SketchSpanWidth = {0.0F, 1.0F, 1.0F, 7.0F, 7.0F, 7.0F};
    SetEqualSketchSpanShares(structure, 3.0F);
    // (100 - 2 x 3) / 5 = 18.8; spans 3..5 keep their widths.
    EXPECT_FLOAT_EQ(structure.SketchSpanWidth[1], 18.8F);
    EXPECT_FLOAT_EQ(structure.SketchSpanWidth[2], 18.8F);
    EXPECT_FLOAT_EQ(structure.SketchSpanWidth[3], 7.0F);
    EXPECT_FLOAT_EQ(structure.SketchSpanWidth[5], 7.0F);
}

TEST(ExtremeValues, LargestMagnitudeOfAListNeedsAtLeastTwoValues)
{
    struct Case {
        std::array<float, 4> values; // element 0 is not part of the list
        int16_t n;
        float expected;
    };
    const Case cases[] = {
        {{0.0F, 3.0F, -7.0F, 5.0F}, 3, 7.0F},
        {{0.0F, -4.0F, 0.0F, 0.0F}, 1, 0.0F}, // a single value is the caller's to take
        {{0.0F, -4.0F, 0.0F, 0.0F}, 2, 4.0F},
        {{0.0F, 9.0F, 9.0F, 9.0F}, 0, 0.0F},
        {{0.0F, 2.0F, 2.0F, 0.0F}, 2, 2.0F},
        {{0.0F, 1.0F, 2.0F, -3.0F}, 200, 3.0F}, // n beyond the list is cut to the list
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(FindMaxAbsValue(c.values, c.n), c.expected) << "n = " << c.n;
    }
}

TEST(ExtremeValues, LargestMagnitudeOverSpansReadsOnlyTheStationsOfTheBeam)
{
    SpanArray<StationArray<float>> values{};
    SpanArray<int16_t> counts{0, 51, 51, 51, 51, 51};
    for (int span = 1; span <= 5; ++span) {
        for (int station = 1; station <= MaxStations; ++station) {
            values[span][station] = 1.0F;
        }
    }
    values[2][51] = -12.5F;
    values[2][52] = 99.0F;  // beyond the station count of span 2
    values[3][1] = -50.0F;  // span 3 is not part of a two-span beam
    EXPECT_FLOAT_EQ(FindMaxAbsOverSpans(values, counts, 2), 12.5F);

    SpanArray<int16_t> single{0, 1, 0, 0, 0, 0};
    EXPECT_FLOAT_EQ(FindMaxAbsOverSpans(values, single, 1), 0.0F);
}

} // namespace zarvel
