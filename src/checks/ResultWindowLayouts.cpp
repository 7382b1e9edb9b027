// Places the controls of the detailed-result and stiffener windows from the main window's size.
#include "checks/ResultWindowLayouts.h"

namespace zarvel {

namespace {

constexpr double Gap = 200.0;
constexpr double ButtonHeight = 450.0;
constexpr double OptionRowHeight = 300.0;  // options a little above the design height: room at 120 dpi
constexpr double FrameCaption = 300.0;  // room under a frame's top line for its caption

// The rect of a control with a parent is given from the corner of that frame, and an empty parent
// places it on the window itself.
void Add(ControlLayout& layout, const std::string& name, const std::string& parent, ControlKind kind, TwipsRect rect,
         const std::string& text = {}, bool visible = true)
{
    layout.Add({name, parent, kind, rect, visible, text});
}

// Five span options "1".."5" in a row inside their frame.
void AddSpanOptions(ControlLayout& layout, const std::string& name, const std::string& frame, double top)
{
    // The last option ends at 150 + 4 x 560 + 520 = 2910, which must stay inside the frame: 3050
    // wide in the detailed-result window, 3760 in the stiffener window.
    for (int i = 0; i < 5; ++i) {
        // The control index starts at 0 but the caption at 1, so element 0 reads "1".
        Add(layout, ArrayName(name, i), frame, ControlKind::Option, {150.0 + i * 560.0, top, 520.0, OptionRowHeight},
            std::to_string(i + 1));
    }
}

} // namespace

WindowSizeTwips DetailedResultWindowSize(double mainWidth, double mainHeight)
{
    return {0.75 * mainWidth, 0.66 * mainHeight};
}

ControlLayout LayoutDetailedResultWindow(double mainWidth, double mainHeight, ControlLayout::MinimumHeight textHeight)
{
    const WindowSizeTwips size = DetailedResultWindowSize(mainWidth, mainHeight);
    const double W = size.width;
    const double H = size.height;
    ControlLayout layout;
    layout.SetMinimumTextHeight(std::move(textHeight));
    Add(layout, "Pic_detailed", "", ControlKind::Picture, {0.015 * W, 0.02 * H, 0.96 * W, 0.7 * H});

    // Positions are read back from the layout instead of being computed again, so the row below
    // follows the rectangle that the picture has there.
    const TwipsRect picture = layout.At("Pic_detailed");
    const double top = picture.Bottom() + 120.0;
    // The sum is 1250: the caption, an 800 high content band that the profile button fills, and
    // 150 below it.
    const double frameHeight = FrameCaption + 800.0 + 150.0;
    const double right = picture.Right();

    Add(layout, "Fra_spandet", "", ControlKind::Frame, {picture.left, top, 150.0 + 5 * 560.0 + 100.0, frameHeight},
        "Span no.");
    // Centres the option row in the 800 band: 300 + (800 - 300) / 2 = 550 below the frame's top.
    AddSpanOptions(layout, "Optspandet", "Fra_spandet", FrameCaption + (800.0 - OptionRowHeight) / 2.0);

    // Centres the buttons in the part of the frames below the caption: 300 + (1250 - 300 - 450) /
    // 2 = 550 below top.
    const double buttonTop = top + FrameCaption + (frameHeight - FrameCaption - ButtonHeight) / 2.0;
    // The buttons are placed from the right edge of the picture leftwards, so Cmd_ok must be added
    // before Cmd_usagebeam, which reads its left edge.
    Add(layout, "Cmd_ok", "", ControlKind::Button, {right - 1100.0, buttonTop, 1100.0, ButtonHeight}, "OK");
    Add(layout, "Cmd_usagebeam", "", ControlKind::Button,
        {layout.At("Cmd_ok").left - Gap - 2700.0, buttonTop, 2700.0, ButtonHeight}, "Usage factors along beam");

    // The profile frame takes the width left between the span frame and Cmd_usagebeam, and so
    // needs both in place. This is 0.96 W - 7450, positive only for W above about 7760, a main
    // window about 10350 wide.
    const double profileLeft = layout.At("Fra_spandet").Right() + Gap;
    Add(layout, "Fra_profil", "", ControlKind::Frame,
        {profileLeft, top, layout.At("Cmd_usagebeam").left - Gap - profileLeft, frameHeight}, "Profile");
    Add(layout, "cmd_pic1a", "Fra_profil", ControlKind::Button, {150.0, FrameCaption, 800.0, 800.0});
    return layout;
}

WindowSizeTwips StiffenerWindowSize(double mainHeight)
{
    // The width holds the fixed columns: 120 + 3760 + 160 + 3760 = 7800, leaving 100 at the right.
    // A change of column width has to be matched here.
    return {7900.0, 0.47 * mainHeight};
}

ControlLayout LayoutStiffenerWindow(double mainHeight, ControlLayout::MinimumHeight textHeight)
{
    const WindowSizeTwips size = StiffenerWindowSize(mainHeight);
    ControlLayout layout;
    layout.SetMinimumTextHeight(std::move(textHeight));
    const double left = 120.0;
    const double columnWidth = 3760.0;
    const double rightLeft = left + columnWidth + 160.0;

    Add(layout, "fra_spanweb", "", ControlKind::Frame, {left, 100.0, columnWidth, FrameCaption + 500.0}, "Span no.");
    AddSpanOptions(layout, "Optspanweb", "fra_spanweb", FrameCaption + 100.0);

    const double endTop = layout.At("fra_spanweb").Bottom() + 150.0;
    Add(layout, "fra_supp_stiff", "", ControlKind::Frame, {left, endTop, columnWidth, FrameCaption + 900.0},
        "End support (EN 1993-1-5, ch.5.3)");
    Add(layout, "oendstiff0", "fra_supp_stiff", ControlKind::Option, {150.0, FrameCaption + 100.0, 2900.0, OptionRowHeight},
        "Weak support stiffener");
    Add(layout, "oendstiff1", "fra_supp_stiff", ControlKind::Option, {150.0, FrameCaption + 500.0, 2900.0, OptionRowHeight},
        "Stiff support stiffener");
    Add(layout, "Picture", "fra_supp_stiff", ControlKind::Button,
        {columnWidth - 150.0 - 450.0, FrameCaption + 250.0, 450.0, 450.0}, "?");

    // Makes the right frame end level with the left column. It starts at 100, so with the end
    // frame's bottom at 1050 + 1200 = 2250 its height is 2150.
    const double webHeight = layout.At("fra_supp_stiff").Bottom() - 100.0;
    Add(layout, "fra_web_stiff", "", ControlKind::Frame, {rightLeft, 100.0, columnWidth, webHeight},
        "Vertical web stiffener");
    Add(layout, "cmd_webstiff0", "fra_web_stiff", ControlKind::Button, {150.0, FrameCaption + 100.0, 1100.0, 700.0});
    Add(layout, "cmd_webstiff1", "fra_web_stiff", ControlKind::Button, {1350.0, FrameCaption + 100.0, 1100.0, 700.0});
    Add(layout, "Pic_web_stiff", "fra_web_stiff", ControlKind::Picture, {2600.0, FrameCaption + 100.0, 1010.0, 700.0});
    const double spacingTop = FrameCaption + 1100.0;
    Add(layout, "Label1", "fra_web_stiff", ControlKind::Label, {150.0, spacingTop + 40.0, 500.0, 260.0}, "a =");
    Add(layout, "iweba", "fra_web_stiff", ControlKind::TextBox, {700.0, spacingTop, 1300.0, 330.0});
    Add(layout, "Label4", "fra_web_stiff", ControlKind::Label, {2100.0, spacingTop + 40.0, 600.0, 260.0}, "mm");
    // The row must have its final height before webBottom is read from it, or a tall text font
    // would push the box through the frame's lower edge.
    layout.GrowToTextHeight("iweba");
    layout.GrowToTextHeight("Label1");
    layout.GrowToTextHeight("Label4");
    const double webBottom = layout.At("iweba").Bottom() + 200.0;
    // The frame only grows, never shrinks below the left column. With iweba at 1400 and 200 of
    // margin, it grows once the text box is higher than 550.
    if (layout.At("fra_web_stiff").height < webBottom) layout["fra_web_stiff"].height = webBottom;

    // The web frame may have grown past the left column, so the capacity frame starts below the
    // lower of the two; at design size both end at 2250 and it starts at 2400.
    const double capacityTop = std::max(layout.At("fra_supp_stiff").Bottom(), layout.At("fra_web_stiff").Bottom()) + 150.0;
    const double capacityWidth = rightLeft + columnWidth - left;
    Add(layout, "Fra_capasitet", "", ControlKind::Frame, {left, capacityTop, capacityWidth, FrameCaption + 800.0},
        "Capacity (EN 1993-1-5, ch 5.2-5.4)");
    const double row1 = FrameCaption + 100.0;
    const double row2 = FrameCaption + 450.0;
    Add(layout, "lbl_vb_2", "Fra_capasitet", ControlKind::Label, {150.0, row1, 1300.0, 260.0});
    Add(layout, "lbl_kN_0", "Fra_capasitet", ControlKind::Label, {1500.0, row1, 450.0, 260.0}, "kN");
    Add(layout, "lbl_vb_1", "Fra_capasitet", ControlKind::Label, {2000.0, row1, 3500.0, 260.0}, "(Plastic capacity)");
    layout.GrowToTextHeight("lbl_vb_2");
    // The second row moves down only when the first value label has grown: at design height it
    // ends at 400 + 260, and 60 more gives 720, still above row2 at 750.
    const double second = std::max(row2, layout.At("lbl_vb_2").Bottom() + 60.0);
    Add(layout, "Lbl_vpl_2", "Fra_capasitet", ControlKind::Label, {150.0, second, 1300.0, 260.0});
    Add(layout, "lbl_kN_1", "Fra_capasitet", ControlKind::Label, {1500.0, second, 450.0, 260.0}, "kN");
    Add(layout, "Lbl_vpl_1", "Fra_capasitet", ControlKind::Label, {2000.0, second, 3500.0, 260.0}, "(Actual capacity)");
    // Must come after the capacity labels are added and before the frame's height is taken from
    // Lbl_vpl_2.
    layout.GrowAllToTextHeight();
    const double capacityBottom = layout.At("Lbl_vpl_2").Bottom() + 150.0;
    // Even at design height the second row needs 750 + 260 + 150 = 1160, so the frame grows from
    // its initial 1100.
    if (layout.At("Fra_capasitet").height < capacityBottom) layout["Fra_capasitet"].height = capacityBottom;

    const double okTop = layout.At("Fra_capasitet").Bottom() + 150.0;
    Add(layout, "Cmd_ok", "", ControlKind::Button, {left + capacityWidth - 1100.0, okTop, 1100.0, ButtonHeight}, "OK");

    // The end-post picture, shown over the web-stiffener frame on request.
    const double pictureWidth = 5600.0;
    // Centred on the window width: 7900 / 2 - 5600 / 2 = 1150 from the left. It is added with
    // visible false.
    Add(layout, "picsupport", "", ControlKind::Picture,
        {size.width / 2.0 - pictureWidth / 2.0, layout.At("fra_web_stiff").top, pictureWidth, 2600.0}, "", false);
    return layout;
}

FontSpec ResultWindowFont(const std::string& control)
{
    FontSpec font;
    font.name = "Arial";
    font.size = 9.0;
    // The comparison is case-sensitive, so these names must match the spelling used in
    // LayoutStiffenerWindow, small l and capital L included.
    if (control == "lbl_vb_2" || control == "Lbl_vpl_2") font.bold = true;
    return font;
}

} // namespace zarvel
