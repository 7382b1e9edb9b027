// The load-combination windows: for each national annex the EN 1990 expressions 6.10a, 6.10b and
// 6.14b with the annex's factors, for the user-defined factors the table of factor symbols. Their
// fixed texts in English and Norwegian as data, and their layouts in twips.
#pragma once

#include "layout/ControlLayout.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zarvel {

// A text of a window in its two languages; `norwegian` is nullptr where the window has one text
// for both.
struct TwoLanguageText {
    const char* english;
    const char* norwegian;
    // The text shown under `languageCode`: Norwegian for "Nor" where there is one.
    std::string In(const std::string& languageCode) const;
};

// One annex's window of combination expressions. The expressions are symbols with the annex's
// constant factors (Kfi or Sk the class factor, psi0_1 and psi0_2 the psi0 of Q1 and Q2, V1 the
// leading variable load Q1), never the values chosen in the settings window.
struct AnnexCombinationWindow {
    const char* window;   // the window's object name
    const char* annexCode;
    TwoLanguageText title;
    TwoLanguageText intro1;  // Label9
    TwoLanguageText intro2;  // Label10
    const char* variableLoadCaption;  // caption of Frame1, "" for none
    const char* expression610a;       // Label2
    const char* expression610b;       // Label4
    const char* expression614b;       // Label13
    // The window is 0.37 of the main window's outer width and Frame3 0.95 of the window's; false:
    // both keep their design width.
    bool widthFollowsMainWindow;
    // Frame3 stands at 0.019 of the window's width; false: at its design left.
    bool frameLeftFollowsWindow;
};

// The six annex windows: recommended values, Norway, Sweden, Finland, Denmark, United Kingdom.
const std::vector<AnnexCombinationWindow>& AnnexCombinationWindows();
// The window of an annex code, compared exactly (the UK code keeps its trailing blank); nullptr for
// "Use" and for a code that is no annex.
const AnnexCombinationWindow* AnnexCombinationWindowOf(const std::string& annexCode);

// The window of user-defined factors.
inline constexpr const char* UserCombinationWindowName = "frm_Z_loadcomb_user";

// The combination window that the main window's combination button opens under an annex code:
// the annex's window, the user window for "Use", "" for any other code.
std::string CombinationWindowName(const std::string& annexCode);

// The texts a combination window sets when it is shown, as (control, text); the window itself is
// named by its object name (its title). Norwegian for "Nor" in Norway's and the user window, one
// set of texts in the others. Empty for an unknown window.
std::vector<std::pair<std::string, std::string>> CombinationWindowTexts(const std::string& window,
                                                                         const std::string& languageCode);

// A laid-out combination window: its controls and its client size, twips. Where the window follows
// the main window's width, `width` is an outer width, from which the window's frame comes off.
struct CombinationWindowLayout {
    ControlLayout layout;
    double width = 0.0;
    double height = 0.0;
    bool widthIsOuter = false;
};

// The window `window` (an annex window or the user window) for a main window `mainOuterWidth`
// twips wide: the window's width, Frame3's left and width, the introductory lines one below the
// other (15 twips apart in the user window), with the design texts (the blue lines get theirs when
// the window is shown). `textHeight` is the window's text-height rule; `wrappedHeight` gives the
// height a word-wrapped label needs for its text at a width (for the two-line heading and the
// explanation of the user window). The frames inside Frame3 fill it, and the height follows what
// the frames hold. Throws std::out_of_range for an unknown window.
CombinationWindowLayout LayoutCombinationWindow(const std::string& window, const std::string& languageCode,
                                                double mainOuterWidth,
                                                const ControlLayout::MinimumHeight& textHeight = {},
                                                const WrappedTextHeight& wrappedHeight = {});

// The blue controls of a combination window: the introductory lines and the user window's
// explanation.
bool IsCombinationIntroLine(const std::string& control);
// The labels that word-wrap their text: the user window's left heading and its explanation.
bool IsCombinationWrappedLabel(const std::string& control);

// Fonts of the combination windows and of the example of user factors: Arial 8.25 pt.
FontSpec CombinationWindowFont(const std::string& control);

} // namespace zarvel
