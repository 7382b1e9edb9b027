// The layout of the lateral-torsional buckling window and of the valid-moment-diagrams window in
// twips: design rectangles, the placing from the main window's size, and the design fonts.
#pragma once

#include "layout/ControlLayout.h"

#include <string>
#include <vector>

namespace zarvel {

// A window's size in twips and its controls.
struct WindowLayout {
    double width = 0.0;
    double height = 0.0;
    ControlLayout controls;
};

// Every control of the buckling window with its design rectangle, kind and design caption. The
// layout function replaces what it places; the rest keeps these design values.
ControlLayout BucklingDesignLayout();

// The buckling window for a main window of mainWidth by mainHeight twips: the window is
// mainWidth / 2.7 wide and 0.88 mainHeight high, its frames stacked from the top, each control at
// fractions of its frame or chained beside or under a sibling with a fixed gap. With the window's
// text-height rule the text boxes and labels grow to a line of their font, a control comes down
// below its frame's caption and ends inside the frame's lines.
WindowLayout LayoutBucklingWindow(double mainWidth, double mainHeight, ControlLayout::MinimumHeight textHeight = {});

// Design fonts: Arial 9 pt, Arial Narrow 8.25 pt for the moment options, Arial 8.25 pt for the
// C-factor note and MS Sans Serif 8.25 pt bold for the help buttons.
FontSpec BucklingDesignFont(const std::string& control);

// The entries of both restraint lists: the counts "0" to "6".
std::vector<std::string> RestraintListItems();

// The valid-moment-diagrams window: half the main window wide and 0.8 of it high, its frame,
// picture and OK button.
WindowLayout LayoutValidDiagramsWindow(double mainWidth, double mainHeight,
                                        ControlLayout::MinimumHeight textHeight = {});
FontSpec ValidDiagramsDesignFont(const std::string& control);

} // namespace zarvel
