// Nominal dimensions and computed properties of rolled I sections, channels and hollow sections for
// the profile-table generator.
#pragma once

#include "SectionGeometry.h"

namespace tablegen {

// Nominal dimensions of a rolled open section (mm). Flanges may be tapered: `slope` is the
// rise of the inner flange face per unit length (0 for parallel flanges) and `tfAt` the distance
// from the flange tip at which the nominal thickness tf is measured. r1 is the root radius,
// r2 the toe radius (0 for parallel-flange sections).
struct OpenDimensions {
    double h = 0, b = 0, tw = 0, tf = 0, r1 = 0, r2 = 0, slope = 0, tfAt = 0;
};

// Properties of a rolled I or channel section, all in mm units (mm2, mm3, mm4, mm6):
// gross area properties from the exact outline with fillets, torsion and warping constants by
// the producers' catalogue formulas, the surface per metre (m2/m) and the mass (kg/m, 7850 kg/m3).
struct OpenProperties {
    AreaProperties area;
    double WelY = 0, WelZ = 0, It = 0, Iw = 0, surface = 0, mass = 0;
    double et = 0;  // channels: centroid from the back of the web
    double es = 0;  // channels: shear centre from the back of the web, on the outside
};

OpenProperties ISectionProperties(const OpenDimensions& d);
// How the warping constant of a parallel-flange channel is found: by the mid-line model of
// thin-walled theory, or with the shear centre taken from the Iy of the rolled section (the UK
// producers' tables). Taper-flange channels always use the mid-line model with the taper.
enum class ChannelWarping { MidLine, ShearCentreFromGrossIy };

OpenProperties ChannelProperties(const OpenDimensions& d, ChannelWarping warping);

// Square and rectangular hollow sections (EN 10210-2 hot-finished, EN 10219-2 cold-formed).
struct HollowProperties {
    AreaProperties area;
    double It = 0;
};

HollowProperties HollowSectionProperties(double h, double b, double t, double ro, double ri);

inline constexpr double SteelDensity = 7850.0;  // kg/m3

} // namespace tablegen
