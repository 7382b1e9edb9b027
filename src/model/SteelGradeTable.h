// The steel grades of the grade file with their yield strengths up to and above 40 mm.
#pragma once

#include "model/Limits.h"

#include <array>
#include <cstdint>
#include <string>

namespace zarvel {

// The steel grades of the grade file, read at start-up. The last entry read stands for a yield
// strength typed by the user; its strengths are not used.
struct SteelGradeTable {
    std::array<std::string, MaxSteelGrades> SteelGradeName{};
    // Column 1: fy for thicknesses up to 40 mm; column 2: fy above 40 mm (N/mm2). Column 0 unused.
    std::array<std::array<float, 3>, MaxSteelGrades> SteelGradeYield{};
    int16_t SteelGradeLastIndex = -1;  // number of grades read minus 1; -1 when none
};

} // namespace zarvel
