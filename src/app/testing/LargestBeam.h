// The largest case of the benchmarks and of the redraw guard: five 6 m spans on rollers, full load
// windows in G, Q1 and Q2, pattern loading with self-weight, an IPE 600 with lateral-torsional
// buckling and intermediate restraints on both flanges.
#pragma once

#include "loads/testing/FullLoadWindows.h"
#include "model/Model.h"

#include <cstddef>

namespace zarvel::testing {

// Makes the largest case of a model as the program starts it.
inline void MakeLargestBeam(Model& model)
{
    StructureModel& s = model.structureModel;
    s.SpanCount = 5;
    s.SupportCount = 6;
    s.ReactionSupportCount = 6;
    for (int i = 1; i <= 5; ++i) s.SpanLength[static_cast<std::size_t>(i)] = 6.0F;
    for (int i = 1; i <= 6; ++i) s.SupportCode[static_cast<std::size_t>(i)] = "R";
    s.StartSupportCode = s.EndSupportCode = "R";
    s.LoadCombinationMode = 2;
    s.IncludeSelfWeight = true;
    FillLoadWindowTexts(model.loadFormTexts.G, 5, 1.0, 0.0);
    FillLoadWindowTexts(model.loadFormTexts.Q1, 5, 2.0, 0.11);
    FillLoadWindowTexts(model.loadFormTexts.Q2, 5, 0.5, 0.23);
    model.currentSection.SectionType = 4;
    model.sectionInputs.IpeIndex = 17; // IPE 600
    BucklingData& b = model.bucklingData;
    b.SkipLateralTorsionalBuckling = false;
    for (int i = 1; i <= 5; ++i) {
        b.TopRestraintCount[static_cast<std::size_t>(i)] = 3;
        b.BottomRestraintCount[static_cast<std::size_t>(i)] = 1;
    }
}

} // namespace zarvel::testing
