// The layout of the main window in twips: design rectangles, the placing of the beam and steel
// halves, tab order, design fonts and the steel-grade list entries.
#pragma once

#include "layout/ControlLayout.h"

#include <string>
#include <vector>

namespace zarvel {

// Every control of the main window with its design rectangle, kind and design caption. The
// layout below replaces the rectangles it places; the rest (labels' sizes, the left edges of the
// result columns, the shown height of the span-length boxes) are these design values.
ControlLayout MainDesignLayout();

// The beam half: project and beam frame, span count and lengths, end-support lists, language
// frame, combination, psi0 and class frames, load and load-combination frames; on the right the
// load pictures and the results frame. W and H are the window's size in twips.
void LayoutBeamFrames(ControlLayout& layout, double W, double H);

// The steel half: steel frame under the load frame and the code-check frame inside the results
// frame with its result grid and buttons. Runs after LayoutBeamFrames, whose frames it reads.
void LayoutSteelFrames(ControlLayout& layout, double W, double H);

// The whole main window for a window of W by H twips. The proportions are those of the size at
// start-up: the window is laid out once and not again when resized. `textHeight` is the window's
// text-height rule (ControlLayout::SetMinimumTextHeight): with it, the text boxes and labels grow
// downward to a line of their font, the controls chained under the project and beam boxes follow,
// the controls of a frame start below its caption and end inside its lines, and the steel frame
// ends inside the beam frame. Without it the fractions and twips stand as they are.
ControlLayout LayoutMainWindow(double W, double H, ControlLayout::MinimumHeight textHeight = {});

// Tab order of the inputs (lower first) and the controls the Tab key skips.
struct TabIndexEntry {
    std::string control;
    int tabIndex = 0;
};
std::vector<TabIndexEntry> MainTabOrder();
std::vector<std::string> MainTabStopOff();

// Design fonts: Arial 9 pt, Arial 8.25 pt, or MS Sans Serif 8.25 pt bold for the small buttons.
FontSpec MainDesignFont(const std::string& control);

// Entries of the steel-grade list: names 0 to lastIndex (none when lastIndex is -1), never more
// than the 31 grades the model can hold.
std::vector<std::string> SteelGradeListItems(const std::vector<std::string>& gradeNames, int lastIndex);

} // namespace zarvel
