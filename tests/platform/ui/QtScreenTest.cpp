// Test that the Qt screen reports a positive resolution offscreen.
#include "platform/qt/QtScreen.h"

#include <gtest/gtest.h>

namespace zarvel {

TEST(QtScreen, ReportsAPositiveResolutionOffscreen)
{
    QtScreen screen;
    EXPECT_GT(screen.LogicalDpiX(), 0);
    EXPECT_GT(screen.WidthPixels(), 0);
}

} // namespace zarvel
