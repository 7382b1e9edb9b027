// Tests of the number texts of designations and captions.
#include "sections/SectionTexts.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zarvel {
namespace {

TEST(SectionTexts, DesignationNumbersInTheirShortestForm)
{
    EXPECT_EQ(PlainNumberText(100.0F), "100");
    EXPECT_EQ(PlainNumberText(52.3F), "52.3");
    EXPECT_EQ(PlainNumberText(168.3F), "168.3");
    EXPECT_EQ(PlainNumberText(23.82F), "23.82");
    EXPECT_EQ(PlainNumberText(0.0F), "0");
}

TEST(SectionTexts, CaptionNumbersHaveAtLeastTwoDigits)
{
    EXPECT_EQ(FormatAtLeastTwoDigits(80.0F), "80");
    EXPECT_EQ(FormatAtLeastTwoDigits(5.0F), "05");
    EXPECT_EQ(FormatAtLeastTwoDigits(1000.0F), "1000");
    EXPECT_EQ(FormatAtLeastTwoDigits(99.6F), "100");
    // Size numbers beyond every integer type (a damaged table row) keep their digits.
    EXPECT_EQ(FormatAtLeastTwoDigits(-9223372036854775808.0F), "-9223372036854775808");
    EXPECT_EQ(FormatAtLeastTwoDigits(3.0e38F), "300000000549775575777803994281145270272");
    EXPECT_EQ(FormatAtLeastTwoDigits(std::nanf("")), "00");
}

} // namespace
} // namespace zarvel
