// Test of the recording drawing surface's text metrics.
#include "platform/testing/RecordingDrawingSurface.h"

#include <gtest/gtest.h>

namespace zarvel {

TEST(RecordingDrawingSurface, TextMovesTheCurrentPointByItsWidthInUserUnits)
{
    // 100 user units over 600 pixels; an 8 pt font is 10.667 px per em, a character 5.333 px.
    RecordingDrawingSurface surface(600, 400);
    surface.SetScale(0, 100, 100, 0);
    FontSpec font;
    font.size = 8;
    surface.SetFont(font);
    surface.SetCurrentPoint(10, 50);
    surface.Print("abc");
    EXPECT_NEAR(surface.CurrentPoint().x, 10 + 3 * 5.3333 * 100 / 600, 1e-3);
    ASSERT_NE(surface.FindText("abc"), nullptr);
    EXPECT_DOUBLE_EQ(surface.FindText("abc")->points[0].y, 50);
}

} // namespace zarvel
