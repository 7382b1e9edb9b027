// The print-options window as data: its controls with their captions in both languages and their
// places in twips.
#pragma once

#include "layout/ControlLayout.h"

#include <string>

namespace zarvel {

// The window's client area in twips.
inline constexpr double PrintoutClientWidth = 5310;
inline constexpr double PrintoutClientHeight = 2820;

// Frame1 with the options Opt_max and Opt_max2, and Cmd_ok, captioned for the language ("Eng" or
// "Nor"). The second option's caption takes two lines: it is given the height of two.
ControlLayout PrintoutLayout(const std::string& languageCode);
std::string PrintoutCaption(const std::string& languageCode);

} // namespace zarvel
