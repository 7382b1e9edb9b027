// Tests of the grid content: merged header groups and the widening of columns too narrow for
// their texts at the cost of the columns with room to spare.
#include "platform/GridContent.h"

#include <gtest/gtest.h>

#include <numeric>

namespace zarvel {
namespace {

int Sum(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }

struct FitCase {
    const char* name;
    std::vector<int> widths;
    std::vector<int> needed;
    std::vector<int> expected;
};

class FitColumnWidthsCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitColumnWidthsCases, NarrowColumnsTakeTheRoomOfWideOnes)
{
    const FitCase& c = GetParam();
    const std::vector<int> fitted = FitColumnWidths(c.widths, c.needed);
    EXPECT_EQ(fitted, c.expected);
    for (std::size_t i = 0; i < fitted.size(); ++i) EXPECT_GE(fitted[i], c.needed[i]) << "column " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Grid, FitColumnWidthsCases,
    ::testing::Values(
        // Everything fits: nothing moves.
        FitCase{"AllFit", {40, 50, 60}, {30, 50, 10}, {40, 50, 60}},
        // 3 short in the middle; spare 10 and 30 give 1 (0.75 rounded up) and 2 (2.25 rounded up, cut at 3 - 1).
        FitCase{"SpareSharedInProportion", {40, 40, 60}, {30, 43, 30}, {39, 43, 58}},
        // Not enough spare room: every column gets its need and the total grows.
        FitCase{"TotalGrowsWhenRoomRunsOut", {40, 40}, {38, 50}, {38, 50}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(GridContent, WideningKeepsTheTotalWhereTheRoomSuffices)
{
    // The result grid's thirteen columns at 96 dpi, with the Norwegian "  maks." 3 px too wide
    // for column 10.
    const std::vector<int> widths{38, 45, 47, 55, 47, 55, 47, 51, 47, 51, 41, 40, 7};
    std::vector<int> needed{30, 44, 44, 40, 44, 40, 44, 40, 44, 40, 44, 38, 0};
    const std::vector<int> fitted = FitColumnWidths(widths, needed);
    EXPECT_EQ(Sum(fitted), Sum(widths));
    EXPECT_EQ(fitted[10], 44);
}

TEST(GridContent, EqualNeighboursOfAMergeRowFormOneGroup)
{
    GridContent g;
    g.Resize(2, 4);
    for (int c = 0; c < 3; ++c) g.At(0, c).text = g.At(1, c).text = "Shear";
    g.mergeRows[0] = true;
    EXPECT_EQ(g.MergedSpan(0, 1).first, 0);
    EXPECT_EQ(g.MergedSpan(0, 1).count, 3);
    EXPECT_EQ(g.MergedSpan(0, 3).count, 1) << "an empty cell merges with nothing";
    EXPECT_EQ(g.MergedSpan(1, 1).count, 1) << "a row without merging";
}

} // namespace
} // namespace zarvel
