// The text-height rule of window layouts: text boxes and labels grow downward to one line of text.

#include "layout/ControlLayout.h"

#include <gtest/gtest.h>

namespace zarvel {

namespace {

ControlLayout SmallWindow()
{
    ControlLayout layout;
    layout.Add({"frame", "", ControlKind::Frame, {0, 0, 3000, 1000}});
    layout.Add({"box", "frame", ControlKind::TextBox, {100, 200, 1000, 150}});
    layout.Add({"label", "frame", ControlKind::Label, {100, 500, 1000, 300}});
    layout.Add({"button", "frame", ControlKind::Button, {1200, 200, 800, 100}});
    layout.Add({"placeholder", "", ControlKind::Label, {0, 0, 0, 0}, false});
    // A 9 pt line at 96 dpi: 15 px = 225 twips, and a text box's frame adds 6 px = 90 twips.
    layout.SetMinimumTextHeight(
        [](const ControlEntry& entry) { return entry.kind == ControlKind::TextBox ? 315.0 : 225.0; });
    return layout;
}

} // namespace

TEST(ControlLayout, TextBoxesAndLabelsGrowDownwardToALineOfTextAndNothingElseChanges)
{
    ControlLayout layout = SmallWindow();
    const TwipsRect& box = layout.GrowToTextHeight("box");
    EXPECT_DOUBLE_EQ(box.top, 200);
    EXPECT_DOUBLE_EQ(box.height, 315);
    // A label already high enough keeps its height; a button is no text control.
    EXPECT_DOUBLE_EQ(layout.GrowToTextHeight("label").height, 300);
    EXPECT_DOUBLE_EQ(layout.GrowToTextHeight("button").height, 100);
    EXPECT_DOUBLE_EQ(layout.GrowToTextHeight("frame").height, 1000);
}

TEST(ControlLayout, GrowingAllReportsTheGrownControlsAndLeavesUnplacedOnesAlone)
{
    ControlLayout layout = SmallWindow();
    EXPECT_EQ(layout.GrowAllToTextHeight(), std::vector<std::string>{"box"});
    EXPECT_DOUBLE_EQ(layout.At("placeholder").height, 0);
    EXPECT_TRUE(layout.GrowAllToTextHeight().empty());

    ControlLayout noRule;
    noRule.Add({"box", "", ControlKind::TextBox, {0, 0, 500, 10}});
    EXPECT_TRUE(noRule.GrowAllToTextHeight().empty());
}

} // namespace zarvel
