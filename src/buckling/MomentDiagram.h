// Classification of a span's moment diagram into the catalogue shapes, detection of concentrated
// moments, the span's end conditions and the C1, C2, C3 factors.
#pragma once

#include "buckling/LtbResistance.h"
#include "buckling/SpanDiagram.h"
#include "model/BucklingData.h"
#include "model/StructureModel.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zarvel {

// Shape codes of a diagram that starts downward ("1.x") or upward ("2.x"). The jump test
// appends "_m" where a concentrated moment (an abrupt change of slope) is found.
std::string ClassifyNegativeMomentDiagram(const SpanDiagram& diagram);
std::string ClassifyPositiveMomentDiagram(const SpanDiagram& diagram);

// A slope over a load position's short station interval (< 2 mm) more than ten times the slope
// before it: the step of a concentrated moment.
bool DetectMomentJump(const SpanDiagram& diagram);

// The stations the jump test looks at: those that start an interval shorter than 2 mm after an
// interval of some length. They depend on the station positions only, so a span's list serves
// every combination.
struct JumpStations {
    int count = 0;
    std::array<int16_t, MaxStations + 1> station{}; // the station that starts the short interval
    std::array<int16_t, MaxStations + 1> before{};  // the station before it
    std::array<float, MaxStations + 1> dxLeft{};    // mm, the interval before the station
    std::array<float, MaxStations + 1> dxRight{};   // mm, the short interval after it
};
void FindJumpStations(const SpanDiagram& diagram, JumpStations& jumps);

// The jump test of DetectMomentJump over the stations found for the diagram's positions.
bool DetectMomentJump(const SpanDiagram& diagram, const JumpStations& jumps);

// The shapes of a diagram that starts downward, as ClassifyNegativeMomentDiagram names them.
enum class NegativeShape : uint8_t { None, S1_1, S1_2, S1_3, S1_4, S1_5, S1_6, S1_7, S1_8, S1_10, S1_11 };

struct NegativeDiagramCode {
    NegativeShape shape = NegativeShape::None;
    bool jump = false; // "_m": a concentrated moment was found
    std::string_view Text() const;     // the code, "" for no shape
    std::string_view Validity() const; // as DiagramValidity(Text())
};

// ClassifyNegativeMomentDiagram without building text; anyNegative: some station's moment is
// below zero; interiorLowest: the smallest moment below zero of stations 3..Count() (+0 for none).
NegativeDiagramCode ClassifyNegativeMomentShape(const SpanDiagram& diagram, const JumpStations& jumps,
                                                bool anyNegative, float interiorLowest);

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
// result depends on this diagram alone. jumps: the jump stations of its positions, when found before.
MomentDiagramClassification ClassifyMomentDiagramAndCFactors(const SpanDiagram& diagram, int span, float k,
                                                             const StructureModel& structure,
                                                             bool cantilever,
                                                             const std::string& languageCode,
                                                             const JumpStations* jumps = nullptr);

// The part of that classification that k does not change (c left at its default), and the C
// factors for k of a classification.
MomentDiagramClassification ClassifyMomentDiagram(const SpanDiagram& diagram, int span,
                                                  const StructureModel& structure, bool cantilever,
                                                  const std::string& languageCode, const JumpStations* jumps);
LtbCFactors CFactorsOf(const MomentDiagramClassification& classification, const StructureModel& structure,
                       int span, float k);

// The label text of a diagram that is not a catalogue shape.
std::string_view DiagramNoTextView(const std::string& languageCode);
std::string DiagramNoText(const std::string& languageCode);

} // namespace zarvel
