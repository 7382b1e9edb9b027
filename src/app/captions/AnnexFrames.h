// Captions, positions and visibility of the main window's combination-area frames under each
// national annex.
#pragma once

#include <optional>
#include <string>

namespace zarvel {

// The main window's combination area under a national annex: the captions of the two
// design-situation options, where both options stand (as a fraction of the width of their frame
// Fra_loadcomb_a_b, one above the other) and which frames are visible.
struct AnnexFrameState {
    std::string opt610aCaption;
    std::string opt610bCaption;
    double optionLeftFraction = 0.05;
    bool psi0Visible = true;           // Fra_psi0
    bool classNorVisible = false;      // Fra_class_nor: Norwegian reliability class
    bool sikClassVisible = false;      // Fra_sik_class: Swedish, Finnish or Danish safety class
    bool expressionButtonVisible = true;  // Cmd_610a_b
    bool languageVisible = false;      // Fra_language with Cmd_eng and Cmd_nor
};

// The state for an annex code ("Nor", "Swe", "Euc", "Fin", "Den", "Uk ", "Use"); no value for any
// other code, which leaves the area as it was.
std::optional<AnnexFrameState> AnnexFrames(const std::string& annexCode);

} // namespace zarvel
