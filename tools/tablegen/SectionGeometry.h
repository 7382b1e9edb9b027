// Polygon geometry of cross-sections: rounded outlines, area integrals, centroidal properties and
// plastic moduli.
#pragma once

#include <vector>

namespace tablegen {

// A point of a cross-section outline: u horizontal (across the flanges), v vertical (along the
// web), both in mm. Bending about the horizontal axis (the section's y axis) uses v.
struct Point {
    double u = 0.0;
    double v = 0.0;
};

// A corner of a sharp outline with the radius that rounds it (0 = sharp). Concave corners
// (root fillets) and convex corners (toe or corner radii) are rounded alike.
struct Corner {
    Point p;
    double radius = 0.0;
};

// Turns a closed outline of corners into a polygon whose rounded corners are traced by short
// chords (256 per quarter circle: the area error of a 30 mm fillet is below 1e-4 mm2).
std::vector<Point> RoundedOutline(const std::vector<Corner>& corners);

// A cross-section as solid polygons minus holes, each polygon counter-clockwise.
struct Region {
    std::vector<std::vector<Point>> solids;
    std::vector<std::vector<Point>> holes;
};

// Integrals of a region: A = int dA, Su = int u dA, Sv = int v dA, Iuu = int u^2 dA, Ivv = int v^2 dA.
struct Integrals {
    double A = 0.0, Su = 0.0, Sv = 0.0, Iuu = 0.0, Ivv = 0.0;
};

Integrals Integrate(const Region& region);

// Section properties about the centroidal axes (y horizontal, z vertical):
// A, Iy = int (v - vc)^2 dA, Iz = int (u - uc)^2 dA, the centroid (uc, vc), and the plastic moduli
// Wpl,y and Wpl,z about the equal-area axes. Perimeter is the length of all outlines (the painted
// surface per metre of an open section, the outer surface of a hollow one when holes are skipped).
struct AreaProperties {
    double A = 0.0, Iy = 0.0, Iz = 0.0, uc = 0.0, vc = 0.0, WplY = 0.0, WplZ = 0.0, outerPerimeter = 0.0;
};

AreaProperties ComputeAreaProperties(const Region& region);

} // namespace tablegen
