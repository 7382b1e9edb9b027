// The main window's starting size by the screen's dpi, and the program title and window caption at
// start-up.
#pragma once

#include <string>

namespace zarvel {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The main window's starting size: 1024 by 720 pixels at 96 dpi, scaled with the screen's dots
// per inch (15360 by 10800 twips at any resolution).
PixelSize StartupWindowPixels(int dpiX, int dpiY);

// Program title of the national annex, blank-padded to 25 characters; an unknown annex code
// leaves the current title.
std::string StartupProgramTitle(const std::string& annexCode, const std::string& currentTitle);

// Window caption of a new project at start-up: the title with its blanks, " : " and "New file".
std::string StartupTitleSuffix(const std::string& programTitle);

} // namespace zarvel
