// Table tests of number reading in both locales: separators, empty text, strict grammar, exponents
// and range, and the locale probe.
#include "text/NumberParsing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zarvel {
namespace {

constexpr int16_t pointLocale = 0;
constexpr int16_t commaLocale = -1;

struct ParseCase {
    const char* text;
    int16_t locale;
    std::optional<float> expected; // nullopt: refused as an input mismatch
    const char* rewritten;         // the argument after the call
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" in the " << (c.locale == 0 ? "point" : "comma") << " locale";
}

class ParseNumberTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTable, ReadsOrRefusesAndRewritesTheText)
{
    const ParseCase& c = GetParam();
    std::string text = c.text;
    const std::optional<float> value = ParseNumber(text, c.locale);
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (c.expected) {
        EXPECT_EQ(*value, *c.expected); // exact: the text is rounded once, to a 32-bit real
    }
    EXPECT_EQ(text, c.rewritten);
}

// Either separator is read in either locale; the text comes back with the locale's separator.
INSTANTIATE_TEST_SUITE_P(SeparatorsInBothLocales, ParseNumberTable, ::testing::Values(
    ParseCase{"2,5", pointLocale, 2.5f, "2.5"},
    ParseCase{"2.5", pointLocale, 2.5f, "2.5"},
    ParseCase{"2,5", commaLocale, 2.5f, "2,5"},
    ParseCase{"2.5", commaLocale, 2.5f, "2,5"},
    ParseCase{"  2.5  ", pointLocale, 2.5f, "2.5  "},
    ParseCase{"\t7", commaLocale, 7.0f, "7"},
    ParseCase{".5", pointLocale, 0.5f, ".5"},
    ParseCase{"5.", commaLocale, 5.0f, "5,"},
    ParseCase{"-3.25", pointLocale, -3.25f, "-3.25"},
    ParseCase{"+4", commaLocale, 4.0f, "+4"},
    ParseCase{"-0", pointLocale, 0.0f, "-0"},
    // 0.1 and 2.675 have no exact binary form: the result is the nearest 32-bit real.
    ParseCase{"0.1", pointLocale, 0.1f, "0.1"},
    ParseCase{"2,675", commaLocale, 2.675f, "2,675"}));

// Empty text is 0 and stays untouched; blanks only read as the empty box does, in both locales.
INSTANTIATE_TEST_SUITE_P(EmptyAndBlank, ParseNumberTable, ::testing::Values(
    ParseCase{"", pointLocale, 0.0f, ""},
    ParseCase{"", commaLocale, 0.0f, ""},
    ParseCase{"   ", pointLocale, 0.0f, ""},
    ParseCase{"   ", commaLocale, 0.0f, ""}));

// Strict in every locale: trailing text, a second separator and words are refused, never read as
// their leading number or as 0.
INSTANTIATE_TEST_SUITE_P(StrictGrammar, ParseNumberTable, ::testing::Values(
    ParseCase{"1,5.2", pointLocale, std::nullopt, "1.5.2"},
    ParseCase{"1,5.2", commaLocale, std::nullopt, "1,5,2"},
    ParseCase{"1.5abc", pointLocale, std::nullopt, "1.5abc"},
    ParseCase{"abc", pointLocale, std::nullopt, "abc"},
    ParseCase{"abc", commaLocale, std::nullopt, "abc"},
    ParseCase{"1 000", pointLocale, std::nullopt, "1 000"},
    ParseCase{"- 5", pointLocale, std::nullopt, "- 5"},
    ParseCase{"5-", pointLocale, std::nullopt, "5-"},
    ParseCase{"-", commaLocale, std::nullopt, "-"},
    ParseCase{".", pointLocale, std::nullopt, "."},
    ParseCase{"++1", pointLocale, std::nullopt, "++1"},
    ParseCase{"0x10", pointLocale, std::nullopt, "0x10"},
    ParseCase{"inf", pointLocale, std::nullopt, "inf"},
    ParseCase{"-Infinity", commaLocale, std::nullopt, "-Infinity"},
    ParseCase{"nan", pointLocale, std::nullopt, "nan"}));

// Exponents, and the range of a 32-bit real (largest 3.4028235E+38).
INSTANTIATE_TEST_SUITE_P(ExponentAndRange, ParseNumberTable, ::testing::Values(
    ParseCase{"2.1e5", pointLocale, 210000.0f, "2.1e5"},
    ParseCase{"2,1E+5", commaLocale, 210000.0f, "2,1E+5"},
    ParseCase{"-1.5E-3", pointLocale, -0.0015f, "-1.5E-3"},
    ParseCase{"1e", pointLocale, std::nullopt, "1e"},
    ParseCase{"1e+", commaLocale, std::nullopt, "1e+"},
    ParseCase{"e5", pointLocale, std::nullopt, "e5"},
    ParseCase{"1e5.0", pointLocale, std::nullopt, "1e5.0"},
    ParseCase{"3.4e38", pointLocale, 3.4e38f, "3.4e38"},
    // 3.4028235E+38 lies just above the largest real but rounds to it; from 3.40282357E+38 on
    // (half a unit of 2^104 above it) a value rounds to infinity.
    ParseCase{"3.4028235e38", pointLocale, std::numeric_limits<float>::max(), "3.4028235e38"},
    ParseCase{"-3.4028235E38", commaLocale, -std::numeric_limits<float>::max(), "-3,4028235E38"},
    ParseCase{"3.4028236e38", pointLocale, std::nullopt, "3.4028236e38"},
    ParseCase{"-3.5e38", commaLocale, std::nullopt, "-3,5e38"},
    ParseCase{"1e39", pointLocale, std::nullopt, "1e39"},
    ParseCase{"1e400", pointLocale, std::nullopt, "1e400"},
    ParseCase{"1e99999999999999999999", pointLocale, std::nullopt, "1e99999999999999999999"},
    ParseCase{"0.0001e-99999", pointLocale, 0.0f, "0.0001e-99999"},
    ParseCase{"1e-400", commaLocale, 0.0f, "1e-400"}));

// Short decimals are converted without from_chars: the same bits as its nearest double rounded to
// a 32-bit real, for every digit count and separator place up to 15 digits and beyond.
TEST(ReadNumber, ShortDecimalsGiveTheBitsOfTheFullConversion)
{
    std::mt19937 random(1231U);
    std::vector<std::string> texts = {"5.", ".5", "-.5", "-5.", "007", "0.1", "0.3", "-0.000000000000001",
                                      "999999999999999", "9999999999999999", "123456789012.345", "1.7976931348623157",
                                      "0.30000000000000004", "8.589973e9", "16777217", "-33554431.5"};
    for (int k = 0; k < 20000; ++k) {
        std::string text = random() % 2 == 0 ? "-" : "";
        const int digits = 1 + static_cast<int>(random() % 17);
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 2)) - 1; // -1: none
        for (int d = 0; d < digits; ++d) {
            if (d == point) {
                text += '.';
            }
            text += static_cast<char>('0' + random() % 10);
        }
        if (point == digits) {
            text += '.';
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        double wide = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
        ASSERT_EQ(error, std::errc()) << text;
        ASSERT_EQ(end, text.data() + text.size()) << text;
        const std::optional<float> read = ReadNumber(text);
        ASSERT_TRUE(read.has_value()) << text;
        const float expected = wide == 0.0 ? 0.0f : static_cast<float>(wide); // a typed zero is plain 0
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*read), std::bit_cast<std::uint32_t>(expected)) << text;
        std::string comma = text;
        std::replace(comma.begin(), comma.end(), '.', ',');
        std::string rewritten = comma;
        ASSERT_EQ(ParseNumber(rewritten, commaLocale), read) << comma;
        ASSERT_EQ(ReadNumber(comma), read) << comma;
    }
}

TEST(DetectDecimalSeparator, PointOnlyWhenTheLocaleWritesOnePointOne)
{
    EXPECT_EQ(DetectDecimalSeparator("1.1"), 0);
    EXPECT_EQ(DetectDecimalSeparator("1,1"), -1);
    EXPECT_EQ(DetectDecimalSeparator(""), -1);
    EXPECT_EQ(DetectDecimalSeparator("1.10"), -1);
}

} // namespace
} // namespace zarvel
