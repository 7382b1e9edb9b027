// What the table-based section windows write into the model: the menu entry's section type, the
// activation, a picked list row, a series button and the turn of a rectangular hollow section.
#pragma once

#include "sectionforms/SectionWindowSpecs.h"

#include <cstdint>

namespace zarvel {

struct Model;

// The profile menu's entry of a section type: SectionType, and SectionTypeName for the series
// whose entry names it (the rolled series but UNP, and "U", "J", "C" for the British windows).
void ChooseSectionFromMenu(Model& model, int16_t sectionType);

// The window's activation: SectionType, SectionTypeName where the window sets it, and whether
// lateral-torsional buckling applies. Returns whether the main window's buckling controls are
// enabled (open sections) or disabled (closed sections); the recalculation follows.
bool ActivateSectionWindow(const SectionWindowSpec& spec, Model& model);

// The stored row of the window's current series; nullptr for a British series outside its
// buttons, which stores nothing.
int16_t* SectionIndexVariable(const SectionWindowSpec& spec, Model& model);

// A list choice: stores the picked position into the current series' index. Returns false when
// nothing is to be recalculated: the HEA window ignores its list while a project is being loaded.
bool StoreListChoice(const SectionWindowSpec& spec, Model& model, int position);

// A series button of a British window: stores the series (1 UB, 2 UC, 3 UBP; 1 PFC, 2 CH).
void ChooseSectionSeries(const SectionWindowSpec& spec, Model& model, int16_t series);

// The turn button of the rectangular hollow sections: standing as listed (1) or turned (0); one
// orientation for the hot-finished and the cold-formed window.
void TurnRectangularHollowSection(Model& model);

} // namespace zarvel
