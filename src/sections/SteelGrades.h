// Reading of the tab-separated steel-grade file: name and yield strengths up to and above 40 mm.
#pragma once

#include "model/SteelGradeTable.h"

#include <filesystem>
#include <string>

namespace zarvel {

inline constexpr const char* SteelGradeFileName = "PildorECmat.dat";

// Reads the steel-grade file: one grade a line, the name, fy for t <= 40 mm and fy for t > 40 mm
// separated by tabs, numbers written with the given decimal separator. At most 31 lines are
// read; later lines are neither stored nor counted. A line with missing or non-numeric fields
// still counts as a grade and leaves those entries empty (name) or 0 (strength). A missing or
// unreadable file gives no grades (SteelGradeLastIndex -1). Never reports anything.
// The file is "PildorECmat.dat" in the given program folder.
void ReadMaterialFile(SteelGradeTable& grades, const std::filesystem::path& folder, char decimalSeparator = '.');

// The same from the file's text, for the reader above and for tests.
void ReadMaterialText(SteelGradeTable& grades, const std::string& text, char decimalSeparator = '.');

} // namespace zarvel
