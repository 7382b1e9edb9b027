// Tests of the analysis stations: equal divisions, stations at concentrated loads, full position
// lists and the removal of near-duplicates.
#include "analysis/Stations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zarvel {
namespace {

// Exercises the station functions in two ways: small hand-worked beams run through divide, add
// load stations and merge, and large sets of awkward lists compared with slow reference routines.
// Station lists count from 1: station 1 is the span start, station 2 the span end, and interior
// points begin at 3. The fixture holds one 5 m span whose count and positions the three steps
// change in place. The reference helpers further down work on copies of the same input, and
// results are compared byte by byte, so signed zeros, NaNs and leftover tail entries count too.
struct StationFixture : ::testing::Test {
    StructureModel structure;
    LoadTables loads;
    StationCountList count{};
    StationTable x{};

    void SetUp() override
    {
        structure.SpanCount = 1;
        structure.SpanLength[1] = 5.0F;
    }

    // Appends a load to the 1-based group arrays on span 1 and registers it in the matching
    // per-span list. Group, count and list must belong together, because the station step is given
    // the per-span lists through loads. A failed ASSERT_TRUE leaves only this helper; the calling
    // test runs on.
    void AddPoint(LoadGroupTable& group, SpanArray<int16_t>& listCount,
                  PerSpanPositions<MaxPointPositionsPerSpan>& list, float position)
    {
        ++group.PointCount;
        group.PointSpan[static_cast<std::size_t>(group.PointCount)] = 1;
        group.PointPos[static_cast<std::size_t>(group.PointCount)] = position;
        ASSERT_TRUE(AddLoadPositionToSpan(list, listCount, group.PointSpan, group.PointPos, group.PointCount));
    }

    // The order matters: division starts the list afresh, so Build can be repeated within a test,
    // and the regular stations stand ahead of the load stations when the merge keeps the earlier
    // of two near-equal entries.
    void Build()
    {
        DivideSpans(structure, count, 50, x);
        AddConcentratedLoadStations(structure, loads, count, x);
        MergeStations(structure, count, 50, x);
    }

    // Skips the two end stations, so element i of the result is station i + 3. With 0.1 m steps,
    // v[0] is 0.1 and v[23] is 2.4 as long as no load station comes before them.
    std::vector<float> Interior() const
    {
        std::vector<float> v;
        for (int j = 3; j <= count[1]; ++j) {
            v.push_back(x[1][static_cast<std::size_t>(j)]);
        }
        return v;
    }
};

TEST_F(StationFixture, DivisionGivesEndsFirstThenRunningSumsOfTheStep)
{
    DivideSpans(structure, count, 50, x);
    // 50 divisions give 49 interior points plus the two ends.
    ASSERT_EQ(count[1], 51);
    EXPECT_EQ(x[1][1], 0.0F);
    EXPECT_EQ(x[1][2], 5.0F);
    float running = 0.0F;
    for (int j = 3; j <= 51; ++j) {
        running += 5.0F / 50.0F; // the interior points are float running sums of 0.1, not k x 0.1
        EXPECT_EQ(x[1][static_cast<std::size_t>(j)], running) << j;
    }
    // Span 2 lies beyond SpanCount and gets no stations.
    EXPECT_EQ(count[2], 0);

    // Dividing again replaces the earlier result: 9 interior points at 0.5 m steps end at 4.5 in
    // station 11.
    DivideSpans(structure, count, 10, x);
    ASSERT_EQ(count[1], 11);
    EXPECT_FLOAT_EQ(x[1][3], 0.5F);
    EXPECT_FLOAT_EQ(x[1][11], 4.5F);
}

TEST_F(StationFixture, PointLoadOnARegularStationKeepsTheRegularStationAndAddsTheLeadStation)
{
    AddPoint(loads.G, loads.GPointCountPerSpan, loads.GPointPosPerSpan, 2.5F);
    Build();
    const auto v = Interior();
    // 51 regular stations plus 2.499 and 2.5 make 53; the load's 2.5 falls on the regular one and
    // is removed, leaving 52.
    ASSERT_EQ(count[1], 52);
    // A strict increase shows both that the interior is sorted and that no equal pair is left.
    for (std::size_t i = 1; i < v.size(); ++i) {
        EXPECT_LT(v[i - 1], v[i]);
    }
    EXPECT_NEAR(v[24], 2.499F, 1e-6F); // between the regular stations 2.4 and 2.5
    EXPECT_NEAR(v[25], 2.5F, 1e-5F);
}

TEST_F(StationFixture, LoadsAtTheSpanEndsAndNearDuplicates)
{
    // At x = 0 both entries are dropped as not positive.
    AddPoint(loads.G, loads.GPointCountPerSpan, loads.GPointPosPerSpan, 0.0F);
    Build();
    EXPECT_EQ(count[1], 51);

    // At x = L both L - 0.001 and L become interior stations; station 2 stays L.
    loads = LoadTables{};
    AddPoint(loads.Q1, loads.Q1PointCountPerSpan, loads.Q1PointPosPerSpan, 5.0F);
    Build();
    // The interior 5.0 survives because duplicates are sought among stations 3 onwards only, so
    // the end station 2 is not compared with it.
    EXPECT_EQ(count[1], 53);
    EXPECT_EQ(x[1][2], 5.0F);
    EXPECT_FLOAT_EQ(x[1][53], 5.0F);
    EXPECT_FLOAT_EQ(x[1][52], 4.999F);

    // The same position in two groups gives one pair of stations.
    loads = LoadTables{};
    AddPoint(loads.G, loads.GPointCountPerSpan, loads.GPointPosPerSpan, 1.234F);
    AddPoint(loads.Q2, loads.Q2PointCountPerSpan, loads.Q2PointPosPerSpan, 1.234F);
    Build();
    // Two loads add four stations, and two of them repeat the other pair: 51 + 4 - 2 = 53.
    EXPECT_EQ(count[1], 53);
}

TEST_F(StationFixture, Q2MomentAndQ2PointHaveTheirOwnLists)
{
    // The moment is entered by hand because AddPoint fills only the point-load arrays.
    ++loads.Q2.MomentCount;
    loads.Q2.MomentSpan[1] = 1;
    loads.Q2.MomentPos[1] = 1.234F;
    ASSERT_TRUE(AddLoadPositionToSpan(loads.Q2MomentPosPerSpan, loads.Q2MomentCountPerSpan, loads.Q2.MomentSpan,
                                      loads.Q2.MomentPos, 1));
    AddPoint(loads.Q2, loads.Q2PointCountPerSpan, loads.Q2PointPosPerSpan, 3.777F);
    Build();
    const auto v = Interior();
    ASSERT_EQ(count[1], 55);
    // The twelve regular points 0.1 to 1.2 take v[0] to v[11], so the moment's pair follows at 12
    // and 13. That shifts 3.7 to v[38], and the point load's pair lands at 39 and 40.
    EXPECT_NEAR(v[12], 1.233F, 1e-6F);
    EXPECT_NEAR(v[13], 1.234F, 1e-6F);
    EXPECT_NEAR(v[39], 3.776F, 1e-6F);
    EXPECT_NEAR(v[40], 3.777F, 1e-6F);
    EXPECT_EQ(loads.Q1PointCountPerSpan[1], 0);
}

TEST(StationLists, AFullPositionListRefusesFurtherLoadsInsteadOfOverflowing)
{
    SpanArray<int16_t> counts{};
    PerSpanPositions<MaxPointPositionsPerSpan> lists{};
    // One element more than the number of load lines, since index 0 is not used.
    std::array<int16_t, MaxPointLoads + 1> spans{};
    std::array<float, MaxPointLoads + 1> positions{};
    spans.fill(2);
    positions.fill(1.0F);
    for (int line = 1; line <= MaxPointLoads; ++line) {
        EXPECT_TRUE(AddLoadPositionToSpan(lists, counts, spans, positions, line));
    }
    EXPECT_EQ(counts[2], 20);
    EXPECT_FALSE(AddLoadPositionToSpan(lists, counts, spans, positions, 1));
    EXPECT_EQ(counts[2], 20);
    // Line numbers outside 1 to MaxPointLoads are refused as well.
    EXPECT_FALSE(AddLoadPositionToSpan(lists, counts, spans, positions, 0));
    EXPECT_FALSE(AddLoadPositionToSpan(lists, counts, spans, positions, MaxPointLoads + 1));
    spans[3] = 6;
    // With the counts emptied, a full list can't be the reason for the refusal; span number 6 is.
    counts.fill(0);
    EXPECT_FALSE(AddLoadPositionToSpan(lists, counts, spans, positions, 3));
}

TEST(StationLists, DuplicateRemovalKeepsTheEarlierEntryAndClearsNearZeroChains)
{
    StationArray<float> list{};
    // 1.00005 is cleared as a near-duplicate of 1.0, the values at or near 0 drop out and -0.001
    // is not positive. The survivors keep their input order, so 1.5 still follows 2.0 until the
    // sort below.
    const float values[] = {1.0F, 1.00005F, 2.0F, 0.0F, 0.00005F, -0.001F, 1.5F};
    int16_t n = 0;
    for (float v : values) {
        list[static_cast<std::size_t>(++n)] = v;
    }
    int16_t kept = 0;
    RemoveDuplicateStations(list, n, kept);
    ASSERT_EQ(kept, 3);
    EXPECT_EQ(list[1], 1.0F);
    EXPECT_EQ(list[2], 2.0F);
    EXPECT_EQ(list[3], 1.5F);

    SortStations(list, kept);
    EXPECT_EQ(list[1], 1.0F);
    EXPECT_EQ(list[2], 1.5F);
    EXPECT_EQ(list[3], 2.0F);
}

// The pairwise removal the station lists were always merged with, as the reference of the ranked one.
void PairwiseRemoval(StationArray<float>& list, int16_t count, int16_t& newCount)
{
    // Limits the loops to the list's capacity; a negative count becomes 0 and leaves the list
    // untouched.
    const int n = std::clamp<int>(count, 0, MaxStations);
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            const float gap = std::fabs(list[static_cast<std::size_t>(i)] - list[static_cast<std::size_t>(j)]);
            // A NaN gap compares false, so NaN clears nothing here, and two equal infinities both
            // stay because their difference is NaN.
            if (static_cast<double>(gap) < StationMergeTolerance) {
                // A cleared entry stays in place as 0 and takes part in later comparisons. For
                // 1.0, 1.00006, 1.00012 the second is cleared by the first; being 0 by then, it
                // can't clear the third, which survives.
                list[static_cast<std::size_t>(j)] = 0.0F;
            }
        }
    }
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        const float x = list[static_cast<std::size_t>(i)];
        // Drops cleared entries, negatives, both zeros and NaN. Compacting in place works because
        // kept never passes i, and entries beyond kept hold on to whatever they had.
        if (x > 0.0F) {
            list[static_cast<std::size_t>(++kept)] = x;
        }
    }
    newCount = static_cast<int16_t>(kept);
}

void ExpectSameRemoval(const StationArray<float>& input, int16_t n, const std::string& what)
{
    StationArray<float> expected = input;
    StationArray<float> actual = input;
    // The reference always sets a count of 0 or more, so a removal that never writes its count
    // fails the comparison.
    int16_t expectedCount = -1;
    int16_t actualCount = -1;
    PairwiseRemoval(expected, n, expectedCount);
    RemoveDuplicateStations(actual, n, actualCount);
    // ASSERT here ends only this helper, so the caller goes on to its next list.
    ASSERT_EQ(actualCount, expectedCount) << what;
    // The whole array, tail included, bit for bit.
    ASSERT_EQ(std::memcmp(actual.data(), expected.data(), sizeof(actual)), 0) << what;
}

TEST(StationLists, DuplicateRemovalGivesThePairwiseRemovalsBits)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Used to place values on either side of the tolerance after rounding to float; nextafter
    // gives the float just below 1 + tol.
    const float tol = static_cast<float>(StationMergeTolerance);
    const std::vector<std::vector<float>> cases = {
        {},
        {0.5F},
        // chains: each within the tolerance of the previous one, not of the first
        {1.0F, 1.00006F, 1.00012F, 1.00018F, 1.00024F},
        {1.00024F, 1.00018F, 1.00012F, 1.00006F, 1.0F},
        // a cleared entry becomes 0 and clears what lies near 0 later, also negative values
        {2.0F, 2.00005F, 0.00005F, -0.00009F, 0.0001F, 0.00011F, -0.00005F},
        {0.00005F, 0.00009F, 1.0F, -0.0F, 0.00002F, 0.0F},
        {-0.0F, 0.00003F, 0.0F, -0.00003F, 3.0F},
        // NaN neither clears nor is cleared; infinities meet nothing
        {nan, 1.0F, nan, 1.00001F, inf, inf, -inf, 2.0F, nan},
        // gaps next to the tolerance itself
        {1.0F, 1.0F + tol, 1.0F - tol, std::nextafter(1.0F + tol, 0.0F), 0.0001F, 0.0002F, tol},
        {5.0F, 5.0F, 5.0F, 5.0F, -5.0F, -5.0F, 5.0F},
        {1e30F, 1e30F, -1e30F, 1e-30F, -1e-30F, 0.0F},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        StationArray<float> list{};
        list.fill(-7.0F); // the tail beyond the count must stay as it was
        int16_t n = 0;
        for (float v : cases[c]) {
            list[static_cast<std::size_t>(++n)] = v;
        }
        ExpectSameRemoval(list, n, "case " + std::to_string(c));
    }

    // Random lists: station grids with load pairs 1 mm apart, clusters within a few tolerances,
    // signed zeros and NaNs, at every length up to the capacity and beyond it.
    std::mt19937 random(20261231U);
    for (int trial = 0; trial < 3000; ++trial) {
        StationArray<float> list{};
        // n may exceed the capacity by up to 4. Only the array is filled within bounds; n itself
        // is passed on unclipped, so the removal has to limit it.
        const int n = static_cast<int>(random() % (MaxStations + 5));
        const int style = trial % 4;
        for (int k = 1; k <= std::min(n, MaxStations); ++k) {
            float v = 0.0F;
            const unsigned pick = random() % 100;
            if (style == 0) {
                v = static_cast<float>(random() % 60) * 0.1F; // a grid with many exact repeats
            } else if (style == 1) {
                v = 1.0F + static_cast<float>(random() % 12) * 0.00003F; // one dense cluster
            } else if (style == 2) {
                v = static_cast<float>(static_cast<int>(random() % 21) - 10) * 0.00002F; // around 0
            } else {
                v = std::uniform_real_distribution<float>(-0.5F, 8.0F)(random);
            }
            // About 14 in 100 values are replaced whatever the style: 3 NaN, 3 negative zero, 3
            // zero and 5 a point 1 mm before the previous entry. The first entry has no
            // predecessor and keeps its value.
            if (pick < 3) {
                v = nan;
            } else if (pick < 6) {
                v = -0.0F;
            } else if (pick < 9) {
                v = 0.0F;
            } else if (pick < 14 && k > 1) {
                v = list[static_cast<std::size_t>(k - 1)] - 0.001F; // the stations of a load
            }
            list[static_cast<std::size_t>(k)] = v;
        }
        ExpectSameRemoval(list, static_cast<int16_t>(n), "trial " + std::to_string(trial));
    }
    ExpectSameRemoval(StationArray<float>{}, -3, "negative count");
}

// Station merging as it was: the pairwise removal, then the sort of every span's interior.
void MergedAsBefore(const StructureModel& structure, StationCountList& counts, int n, StationTable& positions)
{
    StationArray<float> work{};
    const int spans = std::clamp<int>(structure.SpanCount, 0, MaxSpans);
    for (int pass = 0; pass < 2; ++pass) {
        for (int span = 1; span <= spans; ++span) {
            const auto s = static_cast<std::size_t>(span);
            const int count = std::clamp<int>(counts[s], 0, MaxStations);
            // With n = 50, a span of 51 stations holds just the regular division and skips the
            // removal, while 52 goes through it. Sorting needs at least two interior points, hence
            // four stations.
            if (pass == 0 ? (count <= n + 1 || count < 3) : count < 4) {
                continue;
            }
            const auto interior = static_cast<int16_t>(count - 2);
            for (int k = 1; k <= interior; ++k) {
                work[static_cast<std::size_t>(k)] = positions[s][static_cast<std::size_t>(k + 2)];
            }
            // The sorting pass keeps every interior point; only the removal lowers this number.
            // Positions beyond the new count are not rewritten, and MergeStations must leave them
            // alike.
            int16_t kept = interior;
            if (pass == 0) {
                PairwiseRemoval(work, interior, kept);
                counts[s] = static_cast<int16_t>(kept + 2);
            } else {
                // The same SortStations is used here as in the library, so this reference checks
                // how the steps combine; the sort itself is checked against ExchangeSorted.
                SortStations(work, interior);
            }
            for (int k = 1; k <= kept; ++k) {
                positions[s][static_cast<std::size_t>(k + 2)] = work[static_cast<std::size_t>(k)];
            }
        }
    }
}

TEST(StationLists, MergingGivesTheBitsOfRemovalThenSort)
{
    std::mt19937 random(4711U);
    StructureModel structure;
    structure.SpanCount = 5;
    for (int trial = 0; trial < 400; ++trial) {
        StationCountList counts{};
        StationTable positions{};
        for (std::size_t s = 1; s <= 5; ++s) {
            // Counts run from 0 to the full capacity, so spans fall on both sides of the limits
            // for removal and sorting.
            const int count = static_cast<int>(random() % (MaxStations + 1));
            counts[s] = static_cast<int16_t>(count);
            for (int k = 1; k <= count; ++k) {
                const unsigned pick = random() % 10;
                positions[s][static_cast<std::size_t>(k)] =
                    pick == 0 ? -0.0F
                    : pick == 1 ? std::numeric_limits<float>::quiet_NaN()
                    : pick < 5 ? static_cast<float>(random() % 40) * 0.125F // repeats
                               : std::uniform_real_distribution<float>(-0.2F, 6.0F)(random);
            }
        }
        // Both routines change their arguments, so the reference needs its copies before either
        // runs.
        StationCountList expectedCounts = counts;
        StationTable expected = positions;
        MergedAsBefore(structure, expectedCounts, 50, expected);
        MergeStations(structure, counts, 50, positions);
        ASSERT_EQ(counts, expectedCounts) << "trial " << trial;
        // Bytes are compared because NaN never equals itself and -0 equals 0 under ==.
        ASSERT_EQ(std::memcmp(positions.data(), expected.data(), sizeof(positions)), 0) << "trial " << trial;
    }
}

// The exchange sort the station lists were always sorted with, as the reference of the fast path.
StationArray<float> ExchangeSorted(StationArray<float> list, int n)
{
    for (int i = 1; i < n; ++i) {
        for (int j = i; j <= n; ++j) {
            if (list[static_cast<std::size_t>(i)] > list[static_cast<std::size_t>(j)]) {
                std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
            }
        }
    }
    return list;
}

TEST(StationLists, SortingGivesTheExchangeSortsBitsWithAndWithoutSignedZeros)
{
    const std::vector<std::vector<float>> cases = {
        {3.2F, 0.4F, 5.9F, 0.4F, 1.0F, 2.75F, 5.9F, 0.0001F}, // repeated positions, all non-zero
        {2.0F, -0.0F, 1.0F, 0.0F, -0.0F, 3.0F},              // both zeros: their order is kept as before
        {4.0F},
    };
    for (const auto& values : cases) {
        StationArray<float> list{};
        int16_t n = 0;
        for (float v : values) {
            list[static_cast<std::size_t>(++n)] = v;
        }
        const StationArray<float> expected = ExchangeSorted(list, n);
        SortStations(list, n);
        EXPECT_EQ(std::memcmp(list.data(), expected.data(), sizeof(list)), 0) << values.size() << " values";
    }
}

} // namespace
} // namespace zarvel
