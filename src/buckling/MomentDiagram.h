// Classification of a span's moment diagram into the catalogue shapes, detection of concentrated
// moments, the span's end conditions and the C1, C2, C3 factors.
#pragma once

#include "buckling/LtbResistance.h"
#include "buckling/SpanDiagram.h"
#include "model/BucklingData.h"
#include "model/StructureModel.h"

#include <string>

namespace zarvel {

// Shape codes of a diagram that starts downward ("1.x") or upward ("2.x"). The jump test
// appends "_m" where a concentrated moment (an abrupt change of slope) is found.
std::string ClassifyNegativeMomentDiagram(const SpanDiagram& diagram);
std::string ClassifyPositiveMomentDiagram(const SpanDiagram& diagram);

// A slope over a load position's short station interval (< 2 mm) more than ten times the slope
// before it: the step of a concentrated moment.
bool DetectMomentJump(const SpanDiagram& diagram);

// "False" for the valid catalogue shapes, "True " for the others and for every code with a suffix,
// the empty text when no code was found.
std::string DiagramValidity(const std::string& code);

enum class EndConditions { None, PinnedPinned, PinnedFixed, FixedFixed, FreeEnd };

// End conditions of a span from its position and its end supports; None for a pair without table.
EndConditions SpanEndConditions(const StructureModel& structure, int span);

// C1, C2, C3 of the tables, linear in k through k = 1 and k = 0.5. `distributed` selects the set of
// a rounded (distributed-load) diagram, otherwise the set of a peaked (point-load) diagram; a free
// end always uses the pinned-pinned point-load set at k/2.
LtbCFactors CalcCFactors(EndConditions ends, bool distributed, float k);

struct MomentDiagramClassification {
    std::string code;
    std::string invalid;     // "True ", "False" or empty
    bool distributed = true; // rounded diagram: the distributed-load set of C factors
    LtbCFactors c{0.5F, 0.5F, 0.5F};
    DiagramLabel label;
};

// Classifies the span's diagram and finds its C factors for the buckling-length factor k. The
// result depends on this diagram alone.
MomentDiagramClassification ClassifyMomentDiagramAndCFactors(const SpanDiagram& diagram, int span, float k,
                                                             const StructureModel& structure,
                                                             bool cantilever,
                                                             const std::string& languageCode);

// The label text of a diagram that is not a catalogue shape.
std::string DiagramNoText(const std::string& languageCode);

} // namespace zarvel
