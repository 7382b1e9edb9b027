// The starting window size in pixels, the annex's padded program title and the new-file caption.
#include "app/layout/StartupWindow.h"

#include <cmath>

namespace zarvel {

PixelSize StartupWindowPixels(int dpiX, int dpiY)
{
    const int x = dpiX > 0 ? dpiX : 96;
    const int y = dpiY > 0 ? dpiY : 96;
    const double width = x / 96.0 * 1024.0;
    const double height = y / 96.0 * 0.9375 * 768.0;
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

std::string StartupProgramTitle(const std::string& annexCode, const std::string& currentTitle)
{
    struct Row {
        const char* annex;
        const char* title;
    };
    static constexpr Row titles[] = {
        {"Euc", "Zarvel EC3"},
        {"Nor", "Zarvel EC3 + NA/Norway"},
        {"Swe", "Zarvel EC3 + NA/Sweden"},
        {"Den", "Zarvel EC3 + NA/Denmark"},
        {"Fin", "Zarvel EC3 + NA/Finland"},
        {"Uk ", "Zarvel EC3 + NA/Uk"},
        {"Use", "Zarvel EC3-User defined"},
    };
    for (const Row& row : titles) {
        if (annexCode == row.annex) {
            std::string title = row.title;
            title.resize(25, ' ');
            return title;
        }
    }
    return currentTitle;
}

std::string StartupTitleSuffix(const std::string& programTitle)
{
    std::string title = programTitle;
    title.resize(25, ' ');
    return title + " : " + "New file";
}

} // namespace zarvel
