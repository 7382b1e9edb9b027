// Cutting and padding of the fixed-length project texts at UTF-8 character boundaries.
#include "text/FixedText.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

TEST(FixedText, CutsAtTheLastWholeLetterAndPadsWithBlanks)
{
    struct Case {
        std::string text;
        std::string fixed;  // for a field of 6 bytes
    };
    const Case cases[] = {
        {"Beam", "Beam  "},
        {"Beams 12", "Beams "},
        {"Caf\xC3\xA9", "Caf\xC3\xA9 "},       // "é" fits whole (bytes 4 and 5)
        {"Abcde\xC3\xA9", "Abcde "},           // "é" would need bytes 6 and 7
        {"Abcd\xE2\x82\xAC", "Abcd  "},        // "€" needs three bytes, two are left
        {"\xE2\x82\xAC\xE2\x82\xAC", "\xE2\x82\xAC\xE2\x82\xAC"},
        {"\xF0\x9F\x8F\x97xyz", "\xF0\x9F\x8F\x97xy"},
        {"", "      "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitFixedText(c.text, 6), c.fixed) << c.text;
    }
    EXPECT_EQ(FitFixedText("\xE2\x82\xAC", 2), "  ");
    EXPECT_EQ(FitFixedText("x", 0), "");
}

} // namespace
} // namespace zarvel
