// The banded stiffness method of the continuous beam: element stiffness, assembly with the
// restraints, Gauss reduction without pivoting and substitution for the displacements.
#pragma once

#include "model/Model.h"
#include "platform/MessageBox.h"

#include <array>
#include <cstdint>

namespace zarvel {

// Packed upper triangle of a beam element's 4 x 4 stiffness in the local order (start deflection,
// start rotation, end deflection, end rotation): (1,1) (1,2) (2,2) (1,3) (1,4) (2,3) (2,4) (3,3) (3,4) (4,4).
using ElementStiffness = std::array<double, 10>;

// Bending stiffness of span e of length L (m) with E (kN/m2) and I of the span (m4, taken as a
// 32-bit real, the precision in which the section delivers it).
void CalcElementStiffness(int span, float length, const SpanArray<double>& inertia, double modulus,
                          ElementStiffness& k);

// Full symmetric 4 x 4 element stiffness times the end displacements d (local order); f in kN, kNm.
std::array<double, 4> MultiplyElementStiffness(const ElementStiffness& k, const std::array<double, 4>& d);

// Assembles the upper band of the global stiffness with every restrained equation turned into a
// unit row and column. Sets EquationCount and HalfBandwidth.
void AssembleBandMatrix(Model& model);

// Gauss reduction of the band without pivoting, in place. Returns false, leaving the band partly
// reduced, when a pivot is not positive and finite (a mechanism or an invalid stiffness).
bool ReduceBandMatrix(AnalysisResults& results, int16_t equationCount, int16_t halfBandwidth);

// Forward and backward substitution of the reduced band for the vector b (1-based), in place.
void BackSubstitute(const AnalysisResults& results, int16_t equationCount, int16_t halfBandwidth,
                    std::array<double, BandStorageSize + 1>& b);

// Builds the static system and factorises the stiffness once per recalculation. Refuses (with a
// message, returning false) an unstable support arrangement, span lengths, E or I that are not
// positive and finite, and a non-positive pivot; an unstable beam also sets appState.BeamUnstable.
bool BuildAndFactorStiffness(Model& model, MessageBox& messages);

// Solves the factorised system for the current load vector (restrained entries set to 0) and
// copies the solution to NodeDisplacement.
void SolveDisplacements(Model& model);

// Sets the analysis inputs taken from the section and the typed modulus: AnalysisEModulus (kN/m2)
// from E in N/mm2 and SpanInertia (m4, every span alike) from the section's Iy in mm4.
void SetStiffnessInputs(Model& model, double eModulusNPerMm2, double sectionIyMm4);

} // namespace zarvel
