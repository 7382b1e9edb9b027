// What the boxes and buttons of a load window do to the load texts and the load tables: storing a
// typed value when a box is left, the focus colour, the Enter walk, blanking a line whose span
// number is deleted, "Remove all loads" and the OK sequence.
#pragma once

#include "loads/LoadReading.h"
#include "model/Model.h"
#include "platform/MessageBox.h"

#include <optional>
#include <string>

namespace zarvel {

// The outcome of leaving a box: accepted (white) or refused (green, the focus goes back to it).
struct LoadBoxOutcome {
    bool accepted = true;
};

// Leaving a box of a load window: an empty box turns white and stores nothing. Otherwise the text
// is read as a number and stored at the box's own line (row + 1) of the group's table, and the box
// shows it again as "0.00" (a span number as the nearest whole number, "0"). Text that is not a
// number shows the input-mismatch warning; a span number below 1 message 102; a span number beyond
// a 16-bit integer is refused without a message. A refused box is green, keeps the focus and
// LoadInputError is set; its table entry keeps the value it had.
LoadBoxOutcome StoreLoadBox(Model& model, MessageBox& messages, LoadGroup group, LoadColumn column, int row);

// A box that gets the focus turns green.
void EnterLoadBox(Model& model, LoadGroup group, LoadColumn column, int row);

// A text typed into (or written by code into) a box. Emptying a span box down to blanks blanks
// the other boxes of its line and turns the span box white (the fourth uniform line keeps its
// colour); nothing is stored. No blanking while a project is being loaded.
void SetLoadBoxText(Model& model, LoadGroup group, LoadColumn column, int row, const std::string& text);

// Where Enter in a box moves the focus: another box, or the window's OK button (no box).
struct LoadBoxTarget {
    LoadColumn column = LoadColumn::UniformSpan;
    int row = 0;
};
struct LoadEnterMove {
    bool moves = false;                  // false: the focus stays
    std::optional<LoadBoxTarget> box;    // the box that gets the focus; none: the OK button
};
LoadEnterMove NextLoadBoxOnEnter(const Model& model, LoadGroup group, LoadColumn column, int row);

// "Remove all loads": every box of the group's window empty and white, the group's lists and
// counts zero. Nothing is read or recalculated.
void ClearLoadGroup(Model& model, LoadGroup group);

// The OK command of a load window: the window's lines compacted, the overlap and repeated-span
// findings of an earlier reading dropped, every group read again. A refused line (of any group)
// keeps the window open; its message has been shown, the input-mismatch warning included.
struct LoadWindowOkOutcome {
    LoadReadingResult reading;
    bool keepOpen = false;     // a line was refused: this window stays on the screen
    bool recalculate = false;  // the loads read without error and no project is being loaded
};
LoadWindowOkOutcome PressLoadWindowOk(Model& model, MessageBox& messages, LoadGroup group);

} // namespace zarvel
