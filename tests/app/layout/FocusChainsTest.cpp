// Tests of the Enter and Tab chain through the span-length boxes.
#include "app/layout/FocusChains.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

TEST(FocusChains, SpanBoxesLeadToTheSpanPictureAfterTheLastVisibleBox)
{
    EXPECT_EQ(NextAfterSpanField(0, 3), "Txtfelt_1");
    EXPECT_EQ(NextAfterSpanField(1, 3), "Txtfelt_2");
    EXPECT_EQ(NextAfterSpanField(2, 3), "Picfelt");
    EXPECT_EQ(NextAfterSpanField(0, 1), "Picfelt");
    EXPECT_EQ(NextAfterSpanField(4, 5), "Picfelt");
    EXPECT_EQ(NextAfterSpanField(3, 3), "") << "a hidden box";
    EXPECT_EQ(NextAfterSpanField(5, 5), "");
}

} // namespace
} // namespace zarvel
