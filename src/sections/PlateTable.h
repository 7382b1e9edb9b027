// Gross properties of a section built from rectangular plates, summed about the bottom fibre and
// the bottom flange's left edge, and the stepped plastic-axis search the welded sections share.
#pragma once

#include <span>

namespace zarvel {

// One plate: width b (horizontal), height t (vertical), left edge y0 from the left edge of the
// bottom flange, lower face z0 above the bottom fibre; mm.
struct Plate {
    double width = 0.0;
    double height = 0.0;
    double left = 0.0;
    double bottom = 0.0;
};

// The total row of the plate table and what follows from it (mm, mm2, mm3, mm4).
struct PlateSums {
    double area = 0.0;
    double firstMomentY = 0.0;  // sum y_i A_i
    double firstMomentZ = 0.0;  // sum z_i A_i
    double transferY = 0.0;     // sum y_i^2 A_i
    double transferZ = 0.0;     // sum z_i^2 A_i
    double ownHorizontal = 0.0; // sum b t^3 / 12
    double ownVertical = 0.0;   // sum t b^3 / 12
    double torsion = 0.0;       // sum (longer side) (shorter side)^3 / 3
    double centroidY = 0.0;
    double centroidZ = 0.0;     // above the bottom fibre
    double Iy = 0.0;            // about the horizontal axis through the centroid
    double Iz = 0.0;            // about the vertical axis through the centroid
};

// Sums the plates; the area must be positive for the centroid to exist.
PlateSums SumPlates(std::span<const Plate> plates);

// Plastic neutral axis above the bottom fibre: the first level of the series 2.1, 2.2, 2.3 ... mm
// (each level the 32-bit sum of the one before and 0.1) at which the area below reaches half the
// section area. NaN for a section so deep that the steps stop moving before they reach it.
float SteppedPlasticAxis(std::span<const Plate> plates, double area);

// Plastic modulus about the horizontal axis at z (mm above the bottom fibre); a plate edge lying
// on the axis counts on its own side.
double PlasticModulusAbout(std::span<const Plate> plates, double z);

} // namespace zarvel
