// Load factors and psi0 of the national annexes (EN 1990 6.10a, 6.10b, serviceability) and the
// partial factors gammaM0, gammaM1 and eta of the resistances.
#pragma once

#include "model/Model.h"

#include <cstdint>
#include <string>

namespace zarvel {

// Derives psi0 of Q1 and Q2, the class factors of every annex and the nine annex load factors
// (serviceability, EN 1990 6.10a and 6.10b for G, Q1 and Q2) from the annex code and classes, and
// writes the annex captions. An unknown annex code (in particular "Use") leaves the factors; a class
// or psi0 index outside its table leaves that value as it was.
void CalcLoadFactors(Model& model);

// Partial factors of the resistances gammaM0, gammaM1 and eta (1.2 up to fy = 460 N/mm2, 1.0 under
// the United Kingdom annex) of the annex, or the user's values for "Use"; also EModulus from the typed modulus.
void SetMaterialFactors(Model& model);

// The class factor of an annex for a class: the Swedish S_k (classes 1 to 3: 0.83, 0.91, 1.0), the
// Finnish and Danish K_FI (0.9, 1.0, 1.1) and the Norwegian K_FI (class 1: 0.9; 2, standing for
// classes 2 to 4: 1.0). False for another annex or a class outside its table.
bool AnnexClassFactor(const std::string& annexCode, int16_t classValue, float& factor);

} // namespace zarvel
