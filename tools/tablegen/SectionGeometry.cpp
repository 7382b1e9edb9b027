// Rounds outline corners into chords, integrates polygons by Green's theorem and finds the plastic
// moduli by bisection on the equal-area axis.
#include "SectionGeometry.h"

#include <algorithm>
#include <cmath>

namespace tablegen {

namespace {

constexpr double Pi = 3.14159265358979323846;

Point Minus(Point a, Point b) { return {a.u - b.u, a.v - b.v}; }
double Length(Point a) { return std::hypot(a.u, a.v); }
Point Scaled(Point a, double s) { return {a.u * s, a.v * s}; }
Point Plus(Point a, Point b) { return {a.u + b.u, a.v + b.v}; }

// Signed polygon integrals by Green's theorem over the edges.
Integrals PolygonIntegrals(const std::vector<Point>& poly) {
    Integrals r;
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = poly[i];
        const Point b = poly[(i + 1) % n];
        // The cross product is twice the signed area of the triangle from the origin to the edge,
        // positive for anticlockwise outlines. The unit square from the origin gives 0, 1, 1, 0,
        // so A = 1 and Su = (1 * 2 + 1 * 1) / 6 = 0.5.
        const double cross = a.u * b.v - b.u * a.v;
        r.A += cross / 2.0;
        r.Su += cross * (a.u + b.u) / 6.0;
        r.Sv += cross * (a.v + b.v) / 6.0;
        // Second moments are taken about the origin here; ComputeAreaProperties moves them to the
        // centroid.
        r.Iuu += cross * (a.u * a.u + a.u * b.u + b.u * b.u) / 12.0;
        r.Ivv += cross * (a.v * a.v + a.v * b.v + b.v * b.v) / 12.0;
    }
    return r;
}

// With sign -1 a hole is subtracted, which works only if holes run in the same direction as
// solids; a hole wound the other way would add its area.
void Accumulate(Integrals& total, const Integrals& part, double sign) {
    total.A += sign * part.A;
    total.Su += sign * part.Su;
    total.Sv += sign * part.Sv;
    total.Iuu += sign * part.Iuu;
    total.Ivv += sign * part.Ivv;
}

// The part of a polygon on the side coord(p) >= c (Sutherland-Hodgman against one half-plane;
// for a non-convex polygon the zero-width bridges it may leave carry no area).
std::vector<Point> ClipKeepAbove(const std::vector<Point>& poly, double c, bool alongV) {
    auto coord = [alongV](Point p) { return alongV ? p.v : p.u; };
    std::vector<Point> out;
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = poly[i];
        const Point b = poly[(i + 1) % n];
        const bool aIn = coord(a) >= c;
        const bool bIn = coord(b) >= c;
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            // The divisor cannot be zero, since one end lies at or above c and the other below it.
            // For coordinates 0 and 4 with c = 1, t is 0.25.
            const double t = (c - coord(a)) / (coord(b) - coord(a));
            out.push_back(Plus(a, Scaled(Minus(b, a), t)));
        }
    }
    return out;
}

Integrals ClippedIntegrals(const Region& region, double c, bool alongV) {
    Integrals total;
    for (const auto& s : region.solids) Accumulate(total, PolygonIntegrals(ClipKeepAbove(s, c, alongV)), 1.0);
    for (const auto& h : region.holes) Accumulate(total, PolygonIntegrals(ClipKeepAbove(h, c, alongV)), -1.0);
    return total;
}

double OutlineLength(const std::vector<Point>& poly) {
    double len = 0.0;
    for (std::size_t i = 0; i < poly.size(); ++i) len += Length(Minus(poly[(i + 1) % poly.size()], poly[i]));
    return len;
}

// Plastic modulus about the equal-area axis normal to u (alongV false) or to v (alongV true):
// W = S_above - S_below about that axis, found by bisection on the area above it.
double PlasticModulus(const Region& region, const Integrals& whole, double lo, double hi, bool alongV) {
    // The area above the axis shrinks as the axis rises, so too much area above moves the lower
    // bound up. The fixed 200 halvings take the interval down to the resolution of a double
    // without a tolerance to choose. The test needs a positive total area.
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2.0;
        if (ClippedIntegrals(region, mid, alongV).A > whole.A / 2.0) lo = mid; else hi = mid;
    }
    const double c = (lo + hi) / 2.0;
    const Integrals above = ClippedIntegrals(region, c, alongV);
    // Clipped moments still refer to the origin, and subtracting c times the area moves them to
    // the axis. For a rectangle 1 wide and 2 high from v = 0, c = 1 gives 1.5 - 1 = 0.5 above and
    // -0.5 below, so W = 1, which is b h^2 / 4.
    const double firstAbove = (alongV ? above.Sv : above.Su) - c * above.A;
    const double firstWhole = (alongV ? whole.Sv : whole.Su) - c * whole.A;
    const double firstBelow = firstWhole - firstAbove;  // negative
    return firstAbove - firstBelow;
}

} // namespace

std::vector<Point> RoundedOutline(const std::vector<Corner>& corners) {
    std::vector<Point> out;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Corner& c = corners[i];
        if (c.radius <= 0.0) {
            out.push_back(c.p);
            continue;
        }
        // Directions come from the sharp neighbouring corners, not from their rounded ends. The
        // tangent lengths of two neighbours must therefore fit together into the edge between
        // them, or the outline folds back on itself.
        const Point prev = corners[(i + n - 1) % n].p;
        const Point next = corners[(i + 1) % n].p;
        const Point d1 = Scaled(Minus(prev, c.p), 1.0 / Length(Minus(prev, c.p)));
        const Point d2 = Scaled(Minus(next, c.p), 1.0 / Length(Minus(next, c.p)));
        // Rounding can push the dot product of two unit vectors slightly past 1 in size, where
        // acos would return NaN.
        const double angle = std::acos(std::clamp(d1.u * d2.u + d1.v * d2.v, -1.0, 1.0));
        const double half = angle / 2.0;
        // For a right angle, half is 45 degrees: the arc starts one radius from the corner and its
        // centre lies 1.414 radii away on the bisector. The edges must really turn at a rounded
        // corner, because on a straight line d1 + d2 vanishes and the bisector has no direction.
        const double tangent = c.radius / std::tan(half);
        const Point t1 = Plus(c.p, Scaled(d1, tangent));
        const Point t2 = Plus(c.p, Scaled(d2, tangent));
        Point bis = Plus(d1, d2);
        bis = Scaled(bis, 1.0 / Length(bis));
        const Point centre = Plus(c.p, Scaled(bis, c.radius / std::sin(half)));
        const double a1 = std::atan2(t1.v - centre.v, t1.u - centre.u);
        double a2 = std::atan2(t2.v - centre.v, t2.u - centre.u);
        // atan2 jumps at half a turn, so the raw difference may go the long way round: from 170 to
        // -100 degrees it is -270, which becomes +90. The sign that remains also lets re-entrant
        // fillets run opposite to convex corners.
        double sweep = a2 - a1;
        while (sweep > Pi) sweep -= 2.0 * Pi;
        while (sweep < -Pi) sweep += 2.0 * Pi;
        // A quarter turn gets 256 chords and shallow turns at least 4. The points lie on the arc,
        // so convex corners lose a sliver of area and re-entrant fillets gain one.
        const int steps = std::max(4, static_cast<int>(std::ceil(std::abs(sweep) / (Pi / 2.0) * 256.0)));
        for (int k = 0; k <= steps; ++k) {
            const double a = a1 + sweep * k / steps;
            out.push_back({centre.u + c.radius * std::cos(a), centre.v + c.radius * std::sin(a)});
        }
    }
    return out;
}

Integrals Integrate(const Region& region) {
    Integrals total;
    for (const auto& s : region.solids) Accumulate(total, PolygonIntegrals(s), 1.0);
    for (const auto& h : region.holes) Accumulate(total, PolygonIntegrals(h), -1.0);
    return total;
}

AreaProperties ComputeAreaProperties(const Region& region) {
    const Integrals w = Integrate(region);
    AreaProperties p;
    p.A = w.A;
    p.uc = w.Su / w.A;
    p.vc = w.Sv / w.A;
    // Iy is built from the v distances and Iz from the u distances, each reduced to the centroid
    // by the parallel axis theorem.
    p.Iy = w.Ivv - w.A * p.vc * p.vc;
    p.Iz = w.Iuu - w.A * p.uc * p.uc;
    // The bounds enclose the solids and start the bisection, with the whole area above the lower
    // one and none above the upper one. Hole outlines add neither to the bounds nor to the outer
    // perimeter.
    double uMin = 1e300, uMax = -1e300, vMin = 1e300, vMax = -1e300;
    for (const auto& s : region.solids) {
        for (const Point& q : s) {
            uMin = std::min(uMin, q.u); uMax = std::max(uMax, q.u);
            vMin = std::min(vMin, q.v); vMax = std::max(vMax, q.v);
        }
        p.outerPerimeter += OutlineLength(s);
    }
    p.WplY = PlasticModulus(region, w, vMin, vMax, true);
    p.WplZ = PlasticModulus(region, w, uMin, uMax, false);
    return p;
}

} // namespace tablegen
