// Lateral-torsional buckling of a flange of a span loaded by its end moments only: the shape of the
// linear diagram, the end-moment ratio psi and the C1/C3 table.
#pragma once

#include "buckling/LtbContext.h"
#include "buckling/SpanDiagram.h"
#include "model/BucklingData.h"

#include <optional>
#include <string>

namespace zarvel {

// Code "3.1".."3.4" of a linear diagram between the end moments; empty when it fits none
// (a constant moment, a falling diagram from a hogging start, a rising one that stays positive).
std::string ClassifyEndMomentDiagram(const SpanDiagram& diagram);

// The end moment that compresses the flange, the larger one when both do (Ma when equal);
// empty when neither end compresses it.
std::optional<float> SelectEndMoment(int16_t flange, float Ma, float Mb);

struct EndMomentRatio {
    float psi = 0;
    float momentFactor = 1; // max(0.8, 0.8 + 0.2 psi), for display and report
};
EndMomentRatio CalcEndMomentRatio(float Ma, float Mb);

// The ratio for the C1/C3 table of a diagram between the moments Ma and Mb whose design moment for
// the flange is momentEd. The table holds for a linear diagram, whose largest moment lies at an end;
// where an interior moment compresses the flange more than both end moments the diagram is not
// linear between them, and the uniform moment (psi = 1), the most severe distribution, is taken.
EndMomentRatio CalcTableEndMomentRatio(int16_t flange, float Ma, float Mb, float momentEd);

struct EndMomentCFactors {
    float C1 = 0;
    float C3 = 0;
};
// C1 and C3 for an end-moment ratio psi (-1..1), interpolated linearly in psi between the table
// rows and linearly in k through k = 1 and k = 0.5 (extrapolated outside). psiF is the section's
// mono-symmetry ratio with the checked flange in compression. Empty outside -1..1.
std::optional<EndMomentCFactors> LookUpEndMomentCFactors(float k, float psi, float psiF);

// Check of a flange of a span loaded by its end moments only; buckling length = span length.
void CheckLtbUnloadedFlange(int span, int combination, int16_t flange, const LtbContext& ctx,
                            BucklingData& data);

} // namespace zarvel
