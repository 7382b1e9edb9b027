// The section data block of section 2.0, right of the section sketch: dimensions and weight,
// section properties and resistances, one printer per family of section types, all laid out by one
// row layout (label, "=", value right-aligned at its column's edge, blank, unit).
#pragma once

#include "report/Report.h"

namespace zarvel {

// The block of the current section's family from the left edge x0, column headings on the line y0,
// rows `step` apart. Prints nothing for a section type without a block, or while the section
// calculation has not produced a section (no zeros are printed as properties).
void PrintSectionData(Report& report, float x0, float y0, float step);

// The family printers; PrintSectionData chooses one by the section type.
void PrintSectionDataI(Report& report, float x0, float y0, float step);        // 1-4, 15, 21, 101, 102
void PrintSectionDataHollow(Report& report, float x0, float y0, float step);   // 6-9, 23
void PrintSectionDataChannel(Report& report, float x0, float y0, float step);  // 5, 16, 103
void PrintSectionDataHsq(Report& report, float x0, float y0, float step);      // 24, 25
void PrintSectionDataP27(Report& report, float x0, float y0, float step);      // 27
void PrintSectionDataGeneral(Report& report, float x0, float y0, float step);  // 41
void PrintSectionDataAsymI(Report& report, float x0, float y0, float step);    // 22
void PrintSectionDataTube(Report& report, float x0, float y0, float step);     // 31

} // namespace zarvel
