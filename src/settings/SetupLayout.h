// The layout of the design settings window in twips: every control with its design rectangle, the
// placing by fractions of the window and of each frame, the design fonts and the tab order.
#pragma once

#include "layout/ControlLayout.h"

#include <string>
#include <vector>

namespace zarvel {

// Every control of the settings window with its kind, design rectangle and design caption.
ControlLayout SetupDesignLayout();

// The settings window for a window of W by H twips (outer size): the frames by fractions of the
// window, the controls inside them by fractions of their frames, with the gaps in twips.
// `textHeight` is the window's text-height rule: text boxes and labels then grow to a line of
// their font, and every control stays below its frame's caption and inside its lines.
ControlLayout LayoutSetupWindow(double W, double H, ControlLayout::MinimumHeight textHeight = {});

// The settings window is sized from the main window's outer size: 0.36 of its width and 0.6 of
// its height.
struct SetupWindowSize {
    int width = 0;
    int height = 0;
};
SetupWindowSize SetupWindowPixels(int mainWidth, int mainHeight);

// Design fonts: MS Sans Serif 8.25 pt; the three outer frame captions bold.
FontSpec SetupDesignFont(const std::string& control);

// The controls in the order Tab visits them; the first one has the focus when the window opens.
std::vector<std::string> SetupTabOrder();

} // namespace zarvel
