// Tests of the searches for repeated, overlapping and coincident load lines and moments at a shared
// support.
#include "loads/LoadLineSearches.h"

#include <gtest/gtest.h>

#include <array>

namespace zarvel {

TEST(LoadLineSearches, RepeatedSpanIsFoundOnlyAmongTheCountedEntries)
{
    // The first argument is the number of entries in use and the lists count from 1, so index 0 is
    // filler. With 2 entries the search sees spans 2 and 3; the third entry brings the second 2.
    // The zeros at the end equal each other but lie beyond the count.
    const std::array<int16_t, 6> spans{0, 2, 3, 2, 0, 0};
    EXPECT_FALSE(FindRepeatedSpans(1, spans));
    EXPECT_FALSE(FindRepeatedSpans(2, spans));
    EXPECT_TRUE(FindRepeatedSpans(3, spans));
}

TEST(LoadLineSearches, TrapezoidIntervalsOverlapWhenEachStartsBeforeTheOtherEnds)
{
    struct Case {
        float a1, b1, a2, b2;
        bool overlap;
    };
    const Case cases[] = {
        {0, 2, 2, 4, false}, // touching
        {2, 4, 0, 2, false},
        {0, 2, 1, 3, true},
        {1, 3, 0, 4, true},
        {1, 4, 2, 3, true},
        {0, 2, 0, 1, true}, // same start
    };
    for (const Case& c : cases) {
        const std::array<int16_t, 3> spans{0, 1, 1};
        const std::array<float, 3> starts{0, c.a1, c.a2};
        const std::array<float, 3> ends{0, c.b1, c.b2};
        // A value no entry can have: without an overlap the search must leave the output as it
        // was, and with one it reports entry 2.
        int16_t found = -5;
        EXPECT_EQ(FindOverlappingLoads(2, spans, starts, ends, found), c.overlap)
            << "[" << c.a1 << ", " << c.b1 << "] then [" << c.a2 << ", " << c.b2 << "]";
        EXPECT_EQ(found, c.overlap ? 2 : -5);

        // The same two intervals on different spans, so even the rows that overlap on one span
        // must give false.
        const std::array<int16_t, 3> otherSpans{0, 1, 2};
        EXPECT_FALSE(FindOverlappingLoads(2, otherSpans, starts, ends, found));
    }
}

TEST(LoadLineSearches, OverlapFoundIsTheLaterLoadOfThePair)
{
    // [0, 1], [2, 3], [0.5, 2.5] on one span: the third overlaps both.
    const std::array<int16_t, 4> spans{0, 1, 1, 1};
    // Entry 3 shares 0.5 to 1 with the first load and 2 to 2.5 with the second, while those two
    // lie apart.
    const std::array<float, 4> starts{0, 0.0F, 2.0F, 0.5F};
    const std::array<float, 4> ends{0, 1.0F, 3.0F, 2.5F};
    int16_t found = 0;
    EXPECT_TRUE(FindOverlappingLoads(3, spans, starts, ends, found));
    EXPECT_EQ(found, 3);
}

TEST(LoadLineSearches, CoincidentLoadsNeedTheSameSpanAndExactlyTheSamePosition)
{
    // Entry 2 has the position of entry 1 but another span; entry 3 has its span but lies 0.0001
    // further on, so three entries hold no pair. Entry 4 equals entry 1 in both.
    const std::array<int16_t, 5> spans{0, 2, 1, 2, 2};
    const std::array<float, 5> positions{0, 2.5F, 2.5F, 2.5001F, 2.5F};
    int16_t first = 0;
    int16_t second = 0;
    EXPECT_FALSE(FindCoincidentLoads(3, spans, positions, first, second));
    EXPECT_TRUE(FindCoincidentLoads(4, spans, positions, first, second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 4);
}

TEST(LoadLineSearches, MomentsOnBothSidesOfAnInnerSupportAreFoundInEitherOrder)
{
    // The lengths are indexed by span number. A moment at the end of a span is recognised by
    // comparing its position with that span's length, here 6 for span 1.
    const SpanArray<float> lengths{0, 6.0F, 4.0F, 0, 0, 0};
    int16_t first = 0;
    int16_t second = 0;
    // End of span 1 (6.0 > 6 - 0.001), then start of span 2.
    const std::array<int16_t, 3> endThenStart{0, 1, 2};
    const std::array<float, 3> endThenStartPos{0, 6.0F, 0.0F};
    EXPECT_TRUE(FindMomentOnSharedSupport(2, endThenStart, endThenStartPos, lengths, first, second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // The same two moments listed the other way round.
    const std::array<int16_t, 3> startThenEnd{0, 2, 1};
    const std::array<float, 3> startThenEndPos{0, 0.0F, 6.0F};
    EXPECT_TRUE(FindMomentOnSharedSupport(2, startThenEnd, startThenEndPos, lengths, first, second));
    // 5.999 is not beyond 6 - 0.001, and 0.001 is not below 0.001.
    const std::array<float, 3> inside{0, 5.999F, 0.0F};
    EXPECT_FALSE(FindMomentOnSharedSupport(2, endThenStart, inside, lengths, first, second));
    const std::array<float, 3> insideNext{0, 6.0F, 0.001F};
    EXPECT_FALSE(FindMomentOnSharedSupport(2, endThenStart, insideNext, lengths, first, second));
    // Span 1 then span 3 share no support.
    const std::array<int16_t, 3> apart{0, 1, 3};
    EXPECT_FALSE(FindMomentOnSharedSupport(2, apart, endThenStartPos, lengths, first, second));
}

} // namespace zarvel
