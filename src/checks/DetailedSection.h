// What the detailed-result window shows of the checked section: the one-line profile description
// and the sketch of the section's family.
#pragma once

#include "model/Model.h"
#include "platform/DrawingSurface.h"

#include <string>

namespace zarvel {

// The profile description of the current section, by section type: "HEA 300" style names of the
// rolled tables with the selected row's size number, "I 1200x300x8x20" for a welded I, and so on;
// numbers in their shortest text form. Empty for a type without a description.
std::string DetailedProfileDescription(const Model& model);

// The sketch of the current section's family on the whole surface (which it clears and scales):
// the picture of the main window's section button. Nothing is drawn for a type without one.
void ShowDetailedSectionPicture(DrawingSurface& surface, const Model& model);

} // namespace zarvel
