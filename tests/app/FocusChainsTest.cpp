/*
 * Checks the two rules that pick where focus goes next, one for the span boxes and one for the
 * load table, by comparing fixed inputs with expected targets.
 */
#include "app/FocusChains.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

TEST(FocusChains, SpanBoxesLeadToTheSpanPictureAfterTheLastVisibleBox)
{
    // Box indexes start at 0 and the second argument counts the visible boxes: with 3, index 2 is
    // the last and leads to the picture.
    EXPECT_EQ(NextAfterSpanField(0, 3), "Txtfelt_1");
    EXPECT_EQ(NextAfterSpanField(1, 3), "Txtfelt_2");
    EXPECT_EQ(NextAfterSpanField(2, 3), "Picfelt");
    EXPECT_EQ(NextAfterSpanField(0, 1), "Picfelt");
    EXPECT_EQ(NextAfterSpanField(4, 5), "Picfelt");
    EXPECT_EQ(NextAfterSpanField(3, 3), "") << "a hidden box";
    EXPECT_EQ(NextAfterSpanField(5, 5), "");
}

TEST(FocusChains, AnEmptySpanBoxInALoadLineSkipsTheRestOfItsFrame)
{
    struct Case {
        const char* code;
        bool empty;
        LoadTableFocus target;
    };
    // Both fb_ codes run empty and filled because the flag decides their target; the unmatched xx_
    // prefix must leave focus in place.
    const Case cases[] = {
        {"fb_linje", true, LoadTableFocus::FirstOfNextFrame}, {"fb_linje", false, LoadTableFocus::NextInLine},
        {"mb_linje", true, LoadTableFocus::NextInLine},       {"sb_linje", false, LoadTableFocus::FirstOfNextLine},
        {"sb_frame", false, LoadTableFocus::FirstOfNextFrame}, {"fb_slast", true, LoadTableFocus::OkButton},
        {"fb_slast", false, LoadTableFocus::NextInLine},      {"sb_slast", false, LoadTableFocus::OkButton},
        {"xx_linje", false, LoadTableFocus::Stay},
    };
    // A failure prints the flag as a digit after the code, so fb_linje1 is the empty case.
    for (const Case& c : cases) EXPECT_EQ(MoveLoadTableFocus(c.code, c.empty), c.target) << c.code << c.empty;
}

} // namespace
} // namespace zarvel
