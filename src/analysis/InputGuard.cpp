// The check that a model can be analysed, and what Enter or a digit on a span-count option does.
#include "analysis/InputGuard.h"

namespace zarvel {

bool HasInputError(const Model& model)
{
    return model.appState.BeamUnstable || model.appState.SpanLengthMissing || model.loadTables.NoLoadsAtAll;
}

SpanCountKeyAction HandleSpanCountOptionKey(int16_t index, int16_t& keyAscii)
{
    constexpr int16_t Enter = 13;
    SpanCountKeyAction action;
    const bool digit = keyAscii >= '1' && keyAscii <= '9';
    if (keyAscii == Enter) {
        if (index >= 0 && index <= 2) {
            action.focus = SpanCountKeyFocus::FirstSpanLength;
            keyAscii = 0;
        } else if (index == 4) {
            action.focus = SpanCountKeyFocus::OneSpanOption;
            keyAscii = 0;
        }
    } else if (digit && (index == 0 || index == 1 || index == 2 || index == 4)) {
        action.focus = index == 0 ? SpanCountKeyFocus::Unchanged : SpanCountKeyFocus::FirstSpanLength;
        action.setText = true;
        action.text = std::string(1, static_cast<char>(keyAscii));
    }
    return action;
}

} // namespace zarvel
