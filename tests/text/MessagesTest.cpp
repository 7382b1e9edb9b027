// Tests of the numbered message catalogues: verbatim texts, the Norwegian gaps and the message box.
#include "text/Messages.h"

#include "platform/testing/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <set>

namespace zarvel {
namespace {

// The expected texts spell every blank and every UTF-8 byte out, independent of how the test
// source itself is encoded.
TEST(MessageCatalogues, TextsAreVerbatimWithBlanksAndLetters)
{
    const auto e102 = FindMessageEnglish(102);
    ASSERT_TRUE(e102);
    // The hex escapes in these literals take in every hex digit that follows, so the character
    // after an escape matters: a blank, a "p" or an "r" ends it, while a letter from a to f would
    // have to go into a separate literal.
    EXPECT_EQ(e102->title, "Loadfactors\x20");
    EXPECT_EQ(e102->text, "Number is\x20\x20<= 0\x20"); // two blanks before "<="

    const auto n112 = FindMessageNorwegian(112);
    ASSERT_TRUE(n112);
    EXPECT_EQ(n112->title, "Jevnt fordelte laster");
    EXPECT_EQ(n112->text, "Lastlinjer m\xC3\xA5 fylles inn fortl\xC3\xB8pende");

    const auto n500 = FindMessageNorwegian(500);
    ASSERT_TRUE(n500);
    EXPECT_EQ(n500->title, "Stivhetsanalyse");
    EXPECT_EQ(n500->text, "Der mangler data for \xC3\xA5 utf\xC3\xB8re beregningen,"); // ends in a comma

    const auto e194 = FindMessageEnglish(194);
    ASSERT_TRUE(e194);
    EXPECT_EQ(e194->title, "Moment loads\x20\x20");
    EXPECT_EQ(e194->text, "Moment loads defind on same the suppport between two span");

    const auto e150 = FindMessageEnglish(150);
    ASSERT_TRUE(e150);
    EXPECT_EQ(e150->title, "Trapes laster\x20\x20"); // the English catalogue has the Norwegian title here
}

TEST(MessageCatalogues, NorwegianLacksOnlyTheSpanNumberMessagesOfPointAndMomentLoads)
{
    std::set<int> english;
    std::set<int> norwegian;
    // Every number from -1 to 600 is asked for, not just the expected ones, so an entry added by
    // mistake inside that range fails the set comparison just as a lost one does. The range must
    // grow if a catalogue gets numbers above 600.
    for (int n = -1; n <= 600; ++n) {
        if (FindMessageEnglish(static_cast<int16_t>(n))) {
            english.insert(n);
        }
        if (FindMessageNorwegian(static_cast<int16_t>(n))) {
            norwegian.insert(n);
        }
    }
    const std::set<int> expectedEnglish{102, 112, 114, 116, 120, 137, 138, 140, 142, 144, 146, 148, 150,
                                        152, 163, 168, 170, 172, 174, 184, 188, 190, 192, 194, 196, 500};
    EXPECT_EQ(english, expectedEnglish);
    std::set<int> expectedNorwegian = expectedEnglish;
    expectedNorwegian.erase(163);
    expectedNorwegian.erase(184);
    EXPECT_EQ(norwegian, expectedNorwegian);
}

TEST(ShowMessage, ShowsTitleAndTextWithoutIcon)
{
    RecordingMessageBox box;
    ShowMessageEnglish(box, 102);
    ShowMessageNorwegian(box, 500);
    // The size is asserted, not merely expected, because the lines below index into the vector.
    ASSERT_EQ(box.messages.size(), 2u);
    EXPECT_EQ(box.messages[0].title, "Loadfactors ");
    EXPECT_EQ(box.messages[0].text, "Number is  <= 0 ");
    EXPECT_EQ(box.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(box.messages[1].title, "Stivhetsanalyse");
    EXPECT_EQ(box.messages[1].text, "Der mangler data for \xC3\xA5 utf\xC3\xB8re beregningen,");
    EXPECT_EQ(box.messages[1].icon, MessageIcon::None);
}

TEST(ShowMessage, PointAndMomentSpanNumberMessagesExistInEnglishOnly)
{
    // The Norwegian calls come first: both languages write to the same box, so its emptiness
    // proves something only before the English calls have added their two messages.
    RecordingMessageBox box;
    ShowMessageNorwegian(box, 163);
    ShowMessageNorwegian(box, 184);
    EXPECT_TRUE(box.messages.empty());
    ShowMessageEnglish(box, 163);
    ShowMessageEnglish(box, 184);
    ASSERT_EQ(box.messages.size(), 2u);
    EXPECT_EQ(box.messages[0].title, "Point loads  ");
    EXPECT_EQ(box.messages[0].text, "Span nr. > number of spans");
    EXPECT_EQ(box.messages[1].title, "Moment loads  ");
}

TEST(ShowMessage, NumbersWithoutAnEntryShowNothing)
{
    RecordingMessageBox box;
    // The numbers lie beside existing entries (101 before 102, 153 after 152, 501 after 500) or at
    // special values: zero, the negative of an existing number, and the largest int16_t.
    for (int16_t n : {int16_t{101}, int16_t{153}, int16_t{501}, int16_t{0}, int16_t{-102}, int16_t{32767}}) {
        ShowMessageEnglish(box, n);
        ShowMessageNorwegian(box, n);
    }
    EXPECT_TRUE(box.messages.empty());
}

} // namespace
} // namespace zarvel
