// The Enter and Tab walk through the boxes of a load window: from each box's position code to the
// next box, the next line, the next kind of load or the OK button.
#pragma once

#include <string_view>

namespace zarvel {

// Where Enter or Tab in a box of a load window moves the focus.
enum class LoadTableFocus {
    Stay,             // an unknown position code: no move
    NextInLine,       // the next box of the load line
    FirstOfNextLine,  // the span box of the next line
    FirstOfNextFrame, // the span box of the next kind of load
    OkButton,         // the window's OK button
};

// The move from a box with its position code: "fb_linje" / "fb_slast" first box of a line (of the
// last frame), "mb_linje" a middle box, "sb_linje" the last box of a line, "sb_frame" / "sb_slast"
// the last box of a frame's (the last frame's) last line. An empty span box ends the entry of its
// kind of load: the focus jumps to the next kind, or to OK after the last.
LoadTableFocus MoveLoadTableFocus(std::string_view positionCode, bool spanBoxEmpty);

} // namespace zarvel
