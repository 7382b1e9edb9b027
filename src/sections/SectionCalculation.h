// The section calculation of a recalculation: steel strength by thickness, loading of the current
// section type, effective section, class, resistances and the span's self weight.
#pragma once

#include "model/Model.h"
#include "platform/MessageBox.h"

#include <cstdint>
#include <string>

namespace zarvel {

// The section calculation of a recalculation: for the current SectionType it loads the
// dimensions and gross properties, sets the steel strength, computes the effective section, the
// class and the resistances, and sets the span's self weight.

// Sets YieldStrength from the grade table by the section's largest thickness (up to and
// including 40 mm the first column, above 40 mm the second) for every grade but the last, which
// stands for a typed strength; then Epsilon = sqrt(235 / fy). Returns false, leaving Epsilon 0,
// when the strength is not positive. The main window shows YieldStrength afterwards.
bool SetSteelStrength(Model& model, int16_t gradeIndex);

// SetSteelStrength with the chosen grade, then eta of EN 1993-1-5 for the new strength under a
// national annex (the user's own factors stay as typed).
bool SetSectionSteelStrength(Model& model);

// The span's self weight, kN/m from the mass in kg/m.
void SetSpanSelfWeight(Model& model, int span);

// Computes the record for span 1..5. A section that cannot be computed (a type not available,
// no valid table row, impossible dimensions, no positive yield strength or partial factor) is
// refused: the message box tells why, SectionValid becomes false and false is returned; the
// recalculation must then stop.
bool CalculateSection(Model& model, int span, MessageBox& box);

// CalculateSection for spans 1..SpanCount; stops at the first refusal (one message). The window
// of the current type then shows ShowSectionResults (SectionDisplay.h).
bool CalculateSectionAllSpans(Model& model, MessageBox& box);

// True for the section types that CalculateSection can compute.
bool IsSectionTypeAvailable(int16_t sectionType);

// Closed sections get no lateral-torsional buckling check.
bool IsClosedSectionType(int16_t sectionType);

// The name of the section picture on the main window's section button; empty when the type
// (or the British series) has none.
std::string SectionPictureName(const Model& model);

// The name of the section window of the current type ("p01" ...); empty for an unknown type.
std::string SectionFormName(int16_t sectionType);

} // namespace zarvel
