// The lateral-torsional buckling step of the code check on the shared model, and the section values
// and moment diagrams it builds from it.
#pragma once

#include "buckling/LtbContext.h"
#include "checks/LtbCheck.h"
#include "model/Model.h"

namespace zarvel {

// The section values of the buckling check from the model's current section and settings; a
// section that the last calculation refused has no type, so its checks are not computable.
LtbSectionValues LtbSectionOf(const Model& model);

// The moment diagrams of the combination the code check has read back, with the stations of the
// geometry record.
SpanArray<SpanDiagram> LtbDiagramsOf(const Model& model);
SpanDiagram LtbDiagramOf(const Model& model, int span); // one span (1..MaxSpans) of them

// The lateral-torsional buckling step of the code check over the shared model.
class ModelLtbCheck final : public LtbCheck {
public:
    bool Runs(const Model& model) const override;
    void ClearCombinationResults(Model& model) const override;
    void CheckSpan(Model& model, int16_t span, int16_t combination) const override;
    LtbSpanResult Result(const Model& model, int16_t span, int16_t combination) const override;
    LtbSpanRestraints Restraints(const Model& model, int16_t span) const override;
};

} // namespace zarvel
