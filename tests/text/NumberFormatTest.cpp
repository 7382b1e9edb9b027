// Table tests of number formatting: rounding, negatives, optional digits, literals, exponents and
// non-finite values.
#include "text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zarvel {
namespace {

struct FormatCase {
    double value;
    const char* format;
    const char* expected;
    char separator = '.';
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value << " with \"" << c.format << '"';
}

class FormatNumberTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTable, PrintsThePattern)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.format, c.separator), c.expected);
}

// Half away from zero on the exact binary value.
INSTANTIATE_TEST_SUITE_P(Rounding, FormatNumberTable, ::testing::Values(
    FormatCase{2.5, "0", "3"},
    FormatCase{-2.5, "0", "-3"},
    FormatCase{0.5, "0", "1"},
    FormatCase{0.49999997f, "0", "0"},
    // 0.125 and 0.375 are exact binary fractions, so these are true halves.
    FormatCase{0.125, "0.00", "0.13"},
    FormatCase{-0.125, "0.00", "-0.13"},
    FormatCase{0.375, "0.00", "0.38"},
    // 2.675f is 2.67499995..., the double 1.005 is 1.00499999999999989...: both round down.
    FormatCase{2.675f, "0.00", "2.67"},
    FormatCase{1.005, "0.00", "1.00"},
    // 0.00005 as a double is 5.0000000000000002e-05, just above the half.
    FormatCase{0.00005, "0.0000", "0.0001"},
    FormatCase{999.9996, "0.000", "1000.000"},
    FormatCase{9.96, "0.0", "10.0"},
    FormatCase{5.0, "0.000", "5.000"},
    // The largest 32-bit real prints with all its digits, exactly.
    FormatCase{std::numeric_limits<float>::max(), "0", "340282346638528859811704183484516925440"}));

// A minus for every negative value that does not round to zero; a value that rounds to zero
// prints as zero in its pattern.
INSTANTIATE_TEST_SUITE_P(Negatives, FormatNumberTable, ::testing::Values(
    FormatCase{-0.5, "0.00", "-0.50"},
    FormatCase{-1234.5, "##0.0", "-1234.5"},
    FormatCase{-0.001, "0.00", "0.00"},
    FormatCase{-0.04, "0.0", "0.0"},
    FormatCase{-0.05, "0.0", "-0.1"},
    FormatCase{-0.0, "0.00", "0.00"},
    FormatCase{-1.5, " #0.0", "- 1.5"}));

// "#" places print only significant digits, "0" places always.
INSTANTIATE_TEST_SUITE_P(OptionalDigits, FormatNumberTable, ::testing::Values(
    FormatCase{0.5, "#0.00", "0.50"},
    FormatCase{0.5, "##0.0", "0.5"},
    FormatCase{1234.5678, "##0.000", "1234.568"},
    FormatCase{0.0625, "#0.000", "0.063"},
    FormatCase{5.0, "#00", "05"},
    FormatCase{355.4, "#00", "355"},
    FormatCase{5.0, "#000", "005"},
    FormatCase{5.0, "00", "05"},
    FormatCase{12.5, "#0", "13"},
    FormatCase{0.0, "#", ""},
    FormatCase{0.4, "#", ""},
    FormatCase{7.0, "#", "7"},
    FormatCase{3.0, "##", "3"}));

// Blanks in the pattern print as they stand; the separator is the locale's.
INSTANTIATE_TEST_SUITE_P(LiteralsAndSeparator, FormatNumberTable, ::testing::Values(
    FormatCase{1.5, " #0.00 ", " 1.50 "},
    FormatCase{3.0, " 0 ", " 3 "},
    FormatCase{2.5, "##0.00 ", "2.50 "},
    FormatCase{250.0, " #00", " 250"},
    FormatCase{1.1, "0.0", "1,1", ','},
    FormatCase{210000.0, "0.00E+0", "2,10E+5", ','}));

// The mantissa keeps the pattern's integer digits; "E+" always signs the exponent.
INSTANTIATE_TEST_SUITE_P(Exponents, FormatNumberTable, ::testing::Values(
    FormatCase{12345.0, "0.000E+0", "1.235E+4"},
    FormatCase{0.00123, "0.000E+0", "1.230E-3"},
    FormatCase{-12345.0, "0.000E+0", "-1.235E+4"},
    FormatCase{1.0, "0.000E+0", "1.000E+0"},
    FormatCase{0.0, "0.000E+0", "0.000E+0"},
    FormatCase{9.9996, "0.000E+0", "1.000E+1"},
    FormatCase{210000.0, "0.00E+0", "2.10E+5"},
    FormatCase{0.00123, "0.00E+00", "1.23E-03"},
    FormatCase{1.2345e-7, "0.00E+00", "1.23E-07"},
    FormatCase{12345.0, "0.000E-0", "1.235E4"},
    // 1.2345 as a double is 1.23449999..., 0.125 is a true half.
    FormatCase{1.2345, "0.000E+0", "1.234E+0"},
    FormatCase{0.125, "0.0E+0", "1.3E-1"},
    // The smallest double, 4.94065645841246544e-324: exact expansion of 1074 decimals.
    FormatCase{std::numeric_limits<double>::denorm_min(), "0.000E+0", "4.941E-324"},
    // More exponent places than any exponent of a double has digits: leading zeros.
    FormatCase{12345.0, "0.0E+00000000", "1.2E+00000004"},
    FormatCase{1.0e-300, "0E-0000000000", "1E-0000000300"}));

TEST(FormatNumber, NonFiniteValuesAreNotShownAsNumbers)
{
    EXPECT_EQ(FormatNumber(std::nan(""), "0.00"), "NaN");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "0.00"), "Inf");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "0.000E+0"), "-Inf");
}

} // namespace
} // namespace zarvel
