// What a section window shows, as data: its result labels and the entries of its profile list.
#pragma once

#include "model/Model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarvel {

// What a section window shows, as data: the window applies it (formatting the numbers with the
// locale's decimal separator) without raising its own change handlers.

// One control of a section window. A number label shows `value` in the display pattern `format`
// followed by `unit`; a label with an empty format shows `text` as it stands.
struct SectionLabel {
    std::string control;
    double value = 0.0;
    std::string format;
    std::string unit;
    std::string text;
    bool visible = true;
};

struct SectionWindowState {
    std::vector<SectionLabel> labels;  // in the order the window writes them
    std::string seriesOption;          // option button to set on ("prof1" ...), empty for none
    int listIndex = -1;                // list entry to select, -1 for none
};

// The labels that the current type's dimension and property routines write after every
// section calculation (types 1 to 9, 15, 16, 21 to 25, 27, 31, 41, 101 to 103; empty for the other
// types). The welded box and the tube show their typed dimensions in the input boxes; seriesOption
// then names the option button of the weld choice or of the finish, for the HSQ beams the
// flange-loading option ("opthsq0" considered, "opthsq1" not).
SectionWindowState ShowSectionResults(const Model& model);

// The entries of a table-based section window's list and the entry it then selects.
struct SectionListFill {
    enum class Selection { ByIndex, ByText, None };
    bool filled = false;               // false: the routine leaves the list as it was
    std::vector<std::string> items;
    Selection selection = Selection::None;
    int index = -1;                    // the stored row to select
    std::string seriesOption;          // British windows: the series option set on
};

// The list of the window of a section type (1 to 9, 15, 16, 101 to 103).
SectionListFill FillSectionList(const Model& model, int16_t sectionType);

} // namespace zarvel
