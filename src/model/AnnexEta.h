// The factor eta of EN 1993-1-5 5.1(2) that a national annex gives for the shear area and the
// shear-buckling limit 72 eps / eta of a web, from the steel's yield strength.
#pragma once

#include <string_view>

namespace zarvel {

// The recommended value is 1.2 up to S460 and 1.0 above; the United Kingdom annex (NA to
// BS EN 1993-1-5, NA.2.4) sets 1.0 for every steel. Only meaningful for the national annexes;
// under "Use" the typed eta applies.
inline float AnnexEta(std::string_view annexCode, float yieldStrength)
{
    if (annexCode == "Uk ") return 1.0F;
    return yieldStrength <= 460.0F ? 1.2F : 1.0F;
}

} // namespace zarvel
