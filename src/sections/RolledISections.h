// European rolled I sections HEA, HEB, HEM and IPE, and the I-section core the open sections share:
// classification (EN 1993-1-1 Table 5.2), effective section (EN 1993-1-5 4.4) and resistances.
#pragma once

#include "model/Model.h"
#include "sections/ProfileRow.h"

#include <cstdint>
#include <string>

namespace zarvel {

// European rolled I sections HEA, HEB, HEM (types 1-3) and IPE (type 4), and the I-section core
// that the other open sections share: classification to EN 1993-1-1 Table 5.2, the effective
// section of a doubly symmetric I to EN 1993-1-5 4.4, and the bending and shear resistances.

// Copies the row of the current type into the record (IPE: the depth is the designation number)
// and derives the widths, the plastic modulus, the surface and the mass. Returns the designation
// for the main window's section label ("HEA100", "IPE80").
std::string LoadEuropeanISection(Model& model, const ProfileRow& row);

// The common tail of the rolled I loaders: Wel, hw, c of web and flange outstand, Wpl with the
// four root fillets, and the largest thickness.
void SetRolledIDerivedValues(CurrentSection& s);

// Class of web (bending) and flange outstand (compression); a ratio equal to a limit falls into
// the next class. Writes SectWebClass and SectFlangeClass and returns the worse of the two.
int16_t ClassifyISection(CurrentSection& s);

// Buckling factor k_sigma of an internal compression element with stress ratio psi
// (EN 1993-1-5 Table 4.1): 8.2 / (1.05 + psi) for psi > 0, 7.81 - 6.29 psi + 9.78 psi^2 from -1
// to 0, 5.98 (1 - psi)^2 below -1.
double InternalElementBucklingFactor(double psi);

// Reduction factor rho of an outstand compression element of width c and thickness t
// (EN 1993-1-5 4.4 (2), k_sigma = 0.43): 1 up to lambda_p = 0.748, else
// (lambda_p - 0.188) / lambda_p^2, at most 1.
double OutstandReductionFactor(double c, double t, double epsilon);

// Working values of an effective section (EN 1993-1-5 4.4 and Table 4.1): the I sections' and
// the rectangular hollow sections'.
struct WebEffectiveValues {
    double rhoFlange = 1.0;   // reduction factor of the compression flange (the smaller of a box's two)
    double psi = -1.0;        // stress ratio of the flat web
    double kSigma = 23.88;    // buckling factor of the web
    double rhoWeb = 1.0;      // reduction factor of the web
};

// Effective modulus Weff,y of a doubly symmetric I with the compression flange at the top.
// Equals Wel when nothing is reduced.
WebEffectiveValues CalcISectionEffective(CurrentSection& s);

// Class, governing modulus, bending resistances and shear resistance of I sections and
// channels (the channel shear area for types 5, 16 and 103, the welded web area for type 21).
void CalcISectionResistance(Model& model);

} // namespace zarvel
