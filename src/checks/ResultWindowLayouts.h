// Layouts in twips of the detailed-result window and the end and web stiffener window, with their
// design fonts.
#pragma once

#include "layout/ControlLayout.h"

#include <string>

namespace zarvel {

// The detailed-result window of a main window of MW x MH twips: the window is 0.75 MW x 0.66 MH;
// the picture Pic_detailed takes 0.96 of its width and 0.7 of its height from 0.02 of its height
// down; below it stand the span options (Fra_spandet, Optspandet_0..4), the profile frame
// Fra_profil with the section picture button cmd_pic1a, and the buttons Cmd_usagebeam and Cmd_ok.
struct WindowSizeTwips {
    double width = 0.0;
    double height = 0.0;
};
WindowSizeTwips DetailedResultWindowSize(double mainWidth, double mainHeight);
ControlLayout LayoutDetailedResultWindow(double mainWidth, double mainHeight,
                                         ControlLayout::MinimumHeight textHeight = {});

// The stiffener window: its design width, a height of 0.47 of the main window's, the span options
// (fra_spanweb, Optspanweb_0..4), the end post (fra_supp_stiff: oendstiff0, oendstiff1 and the
// button Picture), the web stiffeners (fra_web_stiff: cmd_webstiff0, cmd_webstiff1, the panel
// picture Pic_web_stiff, Label1, iweba, Label4), the capacities (Fra_capasitet: lbl_vb_2 and
// Lbl_vpl_2 with their captions lbl_vb_1 and Lbl_vpl_1), Cmd_ok, the hidden end-post picture
// picsupport and the main window's hidden spacing texts.
WindowSizeTwips StiffenerWindowSize(double mainHeight);
ControlLayout LayoutStiffenerWindow(double mainHeight, ControlLayout::MinimumHeight textHeight = {});

// Design fonts of the two windows: Arial 9 pt, the capacity values bold.
FontSpec ResultWindowFont(const std::string& control);

} // namespace zarvel
