// Whether the load level acts on a span's buckling check, and what the buckling and main windows show
// of the load level.
#pragma once

#include "model/BucklingData.h"

#include <cstdint>

namespace zarvel {

// True when the load level acts on the span: the span is loaded and its flanges are not both held
// (both continuously restrained, one continuously restrained and the other with restraint points,
// or restraint points on both).
bool LoadLevelCounts(const BucklingData& data, bool spanLoaded, int span);

// What the buckling window and the main window show of the load level for one span.
struct LoadLevelControlState {
    bool levelCounts = false;
    bool optionsEnabled = false;      // the four load-level options of the buckling window
    bool generalSection = false;      // the general section's routine fixes the level at the shear centre
    int16_t selectedLevel = 0;        // the option to select and the main-window picture to show
    bool mainFrameEnabled = false;    // the main window's load-level frame
    bool notApplicableShown = true;   // the main window's "not applicable" label
    bool distanceShown = false;       // the main window's distance label, shown without border
    float distance = 0;               // mm, shown as "0"
    bool distanceBoxEnabled = false;  // the typed-distance box and its label (level 4 only)
};

LoadLevelControlState UpdateLtbFormControls(const BucklingData& data, bool spanLoaded, int16_t sectionType,
                                            int span);

} // namespace zarvel
