// The example of user-defined load factors that the settings window's information button shows:
// a table of ultimate-limit-state load factors of an offshore standard (two combinations a and b,
// four load categories G, Q, E and D), its window texts and its layout in twips.
#pragma once

#include "layout/ControlLayout.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <string>

namespace zarvel {

inline constexpr const char* UserFactorExampleWindowName = "frm_Z_info_ULS";
// The window's title and the line below the picture, the same in both languages.
inline constexpr const char* UserFactorExampleTitle = "Example of user defined load factors";
inline constexpr const char* UserFactorExampleSource = "The above table represents Partial Factors from DNV-OS-C101";

// One combination of design loads and its factors for the load categories G (permanent), Q
// (variable functional), E (environmental) and D (deformation).
struct ExampleCombination {
    const char* name;
    std::array<double, 4> factors;
};
inline constexpr std::array<ExampleCombination, 2> ExampleCombinations{{
    {"a)", {1.3, 1.3, 0.7, 1.0}},
    {"b)", {1.0, 1.0, 1.3, 1.0}},
}};
inline constexpr std::array<const char*, 4> ExampleCategories{"G", "Q", "E", "D"};

// Draws the table of factors with its heading and the legend of the four categories over the whole
// surface (its own pixel scale, y downwards), in the largest font from 9 pt down that fits.
void DrawUserFactorExample(DrawingSurface& surface);

// The window's controls in twips: the picture Pic1 at the top, below it the panel Picture1 holding
// Label1. The layout is the window's design; `textHeight` lets Label1 grow to its line. Returns the
// client size in `width` and `height`.
ControlLayout LayoutUserFactorExample(double& width, double& height,
                                      const ControlLayout::MinimumHeight& textHeight = {});

} // namespace zarvel
