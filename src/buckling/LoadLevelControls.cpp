// Decides from the span's restraints and loading whether the load level counts, and the state of the
// load-level controls.
#include "buckling/LoadLevelControls.h"

namespace zarvel {

// Turns a span's restraints and loading into a yes or no, and that answer into the state of the
// window controls. UpdateLtbFormControls asks LoadLevelCounts first and looks at the section type
// and chosen level only when the answer is true. Neither changes the buckling data.
bool LoadLevelCounts(const BucklingData& d, bool spanLoaded, int span)
{
    if (!IsSpanIndex(span) || !spanLoaded) {
        return false;
    }
    const bool topHeld = d.TopContinuouslyRestrained[span];
    const bool bottomHeld = d.BottomContinuouslyRestrained[span];
    const bool topPoints = d.TopRestraintCount[span] > 0;
    const bool bottomPoints = d.BottomRestraintCount[span] > 0;
    // One held flange is not enough: a continuously restrained top flange over a bottom flange
    // without restraints still leaves the load level counting.
    const bool bothHeld = (topHeld && bottomHeld) || (topHeld && bottomPoints) || (bottomHeld && topPoints)
                          || (topPoints && bottomPoints);
    return !bothHeld;
}

LoadLevelControlState UpdateLtbFormControls(const BucklingData& d, bool spanLoaded, int16_t sectionType,
                                            int span)
{
    LoadLevelControlState s;
    s.levelCounts = LoadLevelCounts(d, spanLoaded, span);
    if (!s.levelCounts) {
        return s;
    }
    s.generalSection = sectionType == 41;
    s.optionsEnabled = !s.generalSection;
    // Type 41 shows level 2 and distance 0 whatever level is stored, matching the zero distances
    // CalcLoadLevelDistance returns for it.
    s.selectedLevel = s.generalSection ? int16_t{2} : d.LoadLevel;
    s.mainFrameEnabled = true;
    s.notApplicableShown = false;
    s.distanceShown = true;
    s.distance = s.generalSection ? 0.0F : d.LoadLevelDistance;
    s.distanceBoxEnabled = !s.generalSection && d.LoadLevel == 4;
    return s;
}

} // namespace zarvel
