// The fixed-length project texts: cut and padded by characters, so that the project file's one
// byte per character holds them whole.
#include "files/CodePage1252.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

TEST(CodePage1252, FixedTextsAreCutAtWholeLettersAndPaddedWithBlanks)
{
    struct Case {
        std::string text;
        std::string fixed;  // for a field of 6 characters
    };
    const Case cases[] = {
        {"Beam", "Beam  "},
        {"Beams 12", "Beams "},
        {"Caf\xC3\xA9", "Caf\xC3\xA9  "},                       // "é": two bytes, one letter
        {"Abcde\xC3\xA9tage", "Abcde\xC3\xA9"},                 // the sixth letter is kept whole
        {"Abcde\xE2\x82\xAC", "Abcde\xE2\x82\xAC"},             // "€": three bytes, one letter
        {"\xF0\x9F\x8F\x97xyzuvw", "\xF0\x9F\x8F\x97xyzuv"},   // four bytes, one letter
        {"", "      "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PadFixedChars(c.text, 6), c.fixed) << c.text;
        // The record holds the six letters in six bytes; a letter the code page lacks becomes '?'.
        const std::string record = Utf8ToCp1252(PadFixedChars(c.text, 6), 6);
        EXPECT_EQ(record.size(), 6U) << c.text;
    }
    EXPECT_EQ(Utf8ToCp1252(PadFixedChars("Abcde\xE2\x82\xAC", 6), 6), "Abcde\x80");
    EXPECT_EQ(Cp1252ToUtf8("Abcde\x80"), "Abcde\xE2\x82\xAC");
    EXPECT_EQ(PadFixedChars("x", 0), "");
}

} // namespace
} // namespace zarvel
