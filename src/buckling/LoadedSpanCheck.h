// Lateral-torsional buckling of a flange of a span with transverse load and no intermediate
// restraints: design moment, the load's distance from the shear centre, and the check.
#pragma once

#include "buckling/LtbContext.h"
#include "buckling/MomentDiagram.h"
#include "buckling/LtbSection.h"
#include "buckling/SpanDiagram.h"
#include "model/BucklingData.h"

#include <optional>
#include "model/StructureModel.h"

namespace zarvel {

// Station whose moment a cantilever span takes (the supported end), 0 for any other span.
int CantileverDesignStation(const StructureModel& structure, int span);

// Design moment of a loaded span's flange: the largest |M| when `largestAbsolute`, otherwise the
// moment that compresses the flange (the cantilever's supported end, else the extreme of that
// sign; 0 when there is none).
float SelectLoadedMoment(int16_t flange, int span, const SpanDiagram& diagram,
                         const StructureModel& structure, bool largestAbsolute);

struct LoadLevelDistances {
    bool writesDistance = false; // the distance follows from the level (levels 1..3)
    float distance = 0;          // mm, the load's position shown to the user
    float zgTop = 0;             // mm, from the shear centre, towards the compressed flange
    float zgBottom = 0;
};

// The load's distance from the shear centre for the load level; the general section takes its
// load at the shear centre whatever level is chosen.
LoadLevelDistances CalcLoadLevelDistance(const LtbSectionValues& section, int16_t loadLevel,
                                         float typedDistance);

// Check of a flange of a span with transverse load and no intermediate restraints.
// jumps: the jump stations of the span's positions, when found before; shared: where the diagram's
// classification is kept for the other flange of the same span and combination (filled when empty).
void CheckLtbLoadedFlange(int span, int combination, int16_t flange, const LtbContext& ctx,
                          BucklingData& data, const JumpStations* jumps = nullptr,
                          std::optional<MomentDiagramClassification>* shared = nullptr);

} // namespace zarvel
