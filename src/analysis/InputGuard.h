// Refusal of a model that cannot be analysed (unstable supports, missing span length, no loads),
// and the keys on the span-count options of the main window.
#pragma once

#include "model/Model.h"

#include <cstdint>
#include <string>

namespace zarvel {

// True when the model cannot be analysed: an unstable support arrangement, a missing span length
// or no loads at all. The recalculation then shows NoAnalysisMessageText (titled
// NoAnalysisMessageTitle, in every language) and changes no result.
bool HasInputError(const Model& model);
inline constexpr const char* NoAnalysisMessageTitle = "Stiffness analysis";
inline constexpr const char* NoAnalysisMessageText = "Data  missing, no executing of stiffness analysis";

// What a key pressed on a span-count option (index 0..4 = 1..5 spans) asks of the main window.
enum class SpanCountKeyFocus { Unchanged, FirstSpanLength /* Txtfelt_0 */, OneSpanOption /* Optfelt_0 */ };
struct SpanCountKeyAction {
    SpanCountKeyFocus focus = SpanCountKeyFocus::Unchanged; // applied before the text
    bool setText = false;   // replace the text of the first span-length box by `text`
    std::string text;
};

// Enter moves on to the first span length (from the 5-span option back to the 1-span option) and
// is swallowed (keyAscii = 0); a digit 1..9 is written into the first span-length box, which also
// gets the focus except from the 1-span option. The 4-span option and other keys do nothing.
SpanCountKeyAction HandleSpanCountOptionKey(int16_t index, int16_t& keyAscii);

} // namespace zarvel
