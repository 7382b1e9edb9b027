// Tests of the Enter and Tab walk through the load window's boxes.
#include "loads/LoadFormFocus.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

// An empty fb_linje box leaves for the next frame and an empty fb_slast box for the OK button;
// filled, both move on in their line. An empty mb_linje box still moves on in its line. The code
// xx_linje, which matches no box, leaves the focus where it is.
TEST(LoadFormFocus, AnEmptySpanBoxInALoadLineSkipsTheRestOfItsFrame)
{
    struct Case {
        const char* code;
        bool empty;
        LoadTableFocus target;
    };
    const Case cases[] = {
        {"fb_linje", true, LoadTableFocus::FirstOfNextFrame}, {"fb_linje", false, LoadTableFocus::NextInLine},
        {"mb_linje", true, LoadTableFocus::NextInLine},       {"sb_linje", false, LoadTableFocus::FirstOfNextLine},
        {"sb_frame", false, LoadTableFocus::FirstOfNextFrame}, {"fb_slast", true, LoadTableFocus::OkButton},
        {"fb_slast", false, LoadTableFocus::NextInLine},      {"sb_slast", false, LoadTableFocus::OkButton},
        {"xx_linje", false, LoadTableFocus::Stay},
    };
    for (const Case& c : cases) EXPECT_EQ(MoveLoadTableFocus(c.code, c.empty), c.target) << c.code << c.empty;
}

} // namespace
} // namespace zarvel
