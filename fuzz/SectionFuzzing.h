// The model the section targets start from (the program's start-up on the build's program folder)
// and the properties every section the calculation accepts must have.
#pragma once

#include "FuzzInput.h"
#include "app/Startup.h"
#include "model/Model.h"
#include "platform/testing/RecordingMessageBox.h"
#include "sections/SectionCalculation.h"

#include <cmath>
#include <memory>

namespace zarvel::fuzz {

inline const Model& StartedModel()
{
    static const std::unique_ptr<Model> model = [] {
        auto m = std::make_unique<Model>();
        RecordingMessageBox messages;
        StartupModel(*m, {ZARVEL_BIN_DIR, "/nonexistent/zarvel-fuzz/defaults.dat"}, messages);
        return m;
    }();
    return *model;
}

inline bool PositiveFinite(float v) { return std::isfinite(v) && v > 0.0F; }

// Computes span 1 of the current section. A section that is accepted has finite, positive
// resistances and a finite self weight; a refused one is marked not valid and says why.
inline void CalculateAndCheck(Model& model)
{
    RecordingMessageBox box;
    const bool accepted = CalculateSection(model, 1, box);
    const CurrentSection& s = model.currentSection;
    if (!accepted) {
        if (s.SectionValid || box.messages.size() != 1) Finding();
        return;
    }
    if (!s.SectionValid || !box.messages.empty()) Finding();
    for (float v : {s.SectMcRd, s.SectVcRd, s.SectVplRd, s.SectShearArea, s.SectWDesign, s.SectIy, s.SectArea}) {
        if (!PositiveFinite(v)) Finding();
    }
    // Closed sections do not buckle laterally: their buckling resistance is 0.
    if (IsClosedSectionType(s.SectionType) ? s.SectMRdLtb != 0.0F : !PositiveFinite(s.SectMRdLtb)) Finding();
    if (!std::isfinite(model.analysisResults.SpanSelfWeight[1])) Finding();
}

} // namespace zarvel::fuzz
