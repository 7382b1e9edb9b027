// Section 1.0 and the head of section 2.0 of the report: the material block, the section's
// designation on the heading line, and the section's sketch (the data block: SectionDataBlocks).
#pragma once

#include "report/Report.h"

#include <string>

namespace zarvel {

// Grade, yield strength, modulus, partial factors and the design notes from the line y.
void PrintMaterial(Report& report, float x, float y, int size);

// The designation of the current section ("  HEA200", "  RHS 200x100x8 (Hotf.)", ...); empty for a
// section type without one.
std::string SectionDesignation(const Model& model);
void PrintSectionDesignation(Report& report, float x, float y);

// The name of the current section's sketch ("pic01" ... "picch"), empty when it has none.
std::string SectionSketchName(const Model& model);
// The sketch with its top-left corner at (x, y), width by height, extending downwards.
void PrintSectionPicture(Report& report, float x, float y, float width, float height);

} // namespace zarvel
