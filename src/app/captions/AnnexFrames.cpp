// The combination-area frame state of each national annex code.
#include "app/captions/AnnexFrames.h"

namespace zarvel {

std::optional<AnnexFrameState> AnnexFrames(const std::string& annexCode)
{
    AnnexFrameState state;
    state.opt610aCaption = "6.10a";
    state.opt610bCaption = "6.10b";
    if (annexCode == "Nor") {
        state.classNorVisible = true;
        state.languageVisible = true;
    } else if (annexCode == "Swe" || annexCode == "Fin" || annexCode == "Den") {
        state.sikClassVisible = true;
    } else if (annexCode == "Euc" || annexCode == "Uk ") {
        // Recommended values and the UK annex have no class frame.
    } else if (annexCode == "Use") {
        // The user's own two factor sets: no psi0, no classes, no expression window.
        state.opt610aCaption = "a";
        state.opt610bCaption = "b";
        state.optionLeftFraction = 0.3;
        state.psi0Visible = false;
        state.expressionButtonVisible = false;
    } else {
        return std::nullopt;
    }
    return state;
}

} // namespace zarvel
