/*
 * Works out where the input focus goes next, as pure functions of the current position, and leaves
 * moving it to the caller.
 */
#include "app/FocusChains.h"

#include "model/Limits.h"

namespace zarvel {

std::string NextAfterSpanField(int index, int spanCount)
{
    if (index < 0 || index >= MaxSpans || index >= spanCount) return {};
    // With three spans, index 0 leads to Txtfelt_1, index 1 to Txtfelt_2, and index 2, the last,
    // to Picfelt.
    if (index <= spanCount - 2) return "Txtfelt_" + std::to_string(index + 1);
    return "Picfelt";
}

LoadTableFocus MoveLoadTableFocus(std::string_view positionCode, bool spanBoxEmpty)
{
    // Only the two fb_ codes depend on spanBoxEmpty.
    if (positionCode == "fb_linje") return spanBoxEmpty ? LoadTableFocus::FirstOfNextFrame : LoadTableFocus::NextInLine;
    if (positionCode == "mb_linje") return LoadTableFocus::NextInLine;
    if (positionCode == "sb_linje") return LoadTableFocus::FirstOfNextLine;
    if (positionCode == "sb_frame") return LoadTableFocus::FirstOfNextFrame;
    if (positionCode == "fb_slast") return spanBoxEmpty ? LoadTableFocus::OkButton : LoadTableFocus::NextInLine;
    if (positionCode == "sb_slast") return LoadTableFocus::OkButton;
    return LoadTableFocus::Stay;
}

} // namespace zarvel
