// Sums the plates of a welded section into area, centroid, second moments and torsion constant,
// and finds the plastic neutral axis by 0.1 mm steps.
#include "sections/PlateTable.h"

#include <algorithm>
#include <limits>

namespace zarvel {

PlateSums SumPlates(std::span<const Plate> plates)
{
    PlateSums sums;
    for (const Plate& p : plates) {
        const double a = p.width * p.height;
        const double y = p.width / 2.0 + p.left;
        const double z = p.height / 2.0 + p.bottom;
        sums.area += a;
        sums.firstMomentY += y * a;
        sums.firstMomentZ += z * a;
        sums.transferY += y * (y * a);
        sums.transferZ += z * (z * a);
        sums.ownHorizontal += p.width * p.height * p.height * p.height / 12.0;
        sums.ownVertical += p.height * p.width * p.width * p.width / 12.0;
        // St Venant torsion of a thin rectangle; a square plate takes the second form.
        sums.torsion += p.width < p.height ? p.height * p.width * p.width * p.width / 3.0
                                           : p.width * p.height * p.height * p.height / 3.0;
    }
    if (sums.area > 0.0) {
        sums.centroidY = sums.firstMomentY / sums.area;
        sums.centroidZ = sums.firstMomentZ / sums.area;
    }
    sums.Iy = sums.transferZ + sums.ownHorizontal - sums.centroidZ * sums.centroidZ * sums.area;
    sums.Iz = sums.ownVertical + sums.transferY - sums.centroidY * sums.centroidY * sums.area;
    return sums;
}

namespace {

double AreaBelow(std::span<const Plate> plates, double z)
{
    double below = 0.0;
    for (const Plate& p : plates) {
        below += p.width * std::clamp(z - p.bottom, 0.0, p.height);
    }
    return below;
}

} // namespace

float SteppedPlasticAxis(std::span<const Plate> plates, double area)
{
    double top = 0.0;
    for (const Plate& p : plates) {
        top = std::max(top, p.bottom + p.height);
    }
    // The level is kept as a 32-bit real at every step, so the series is the one of 0.1 mm steps
    // accumulated in single precision. The search never passes the top fibre.
    float z = 2.0F;
    double below = 0.0;
    while (below < area / 2.0 && z < top) {
        const float next = static_cast<float>(static_cast<double>(z) + 0.1);
        // Beyond about 2.1e6 mm a step of 0.1 no longer moves a 32-bit level: there is no axis.
        if (!(next > z)) return std::numeric_limits<float>::quiet_NaN();
        z = next;
        below = AreaBelow(plates, z);
    }
    return z;
}

double PlasticModulusAbout(std::span<const Plate> plates, double z)
{
    double w = 0.0;
    for (const Plate& p : plates) {
        const double zb = p.bottom;
        const double zt = p.bottom + p.height;
        if (zt > z && zb < z) {
            w += p.width * (z - zb) * (z - zb) / 2.0 + p.width * (zt - z) * (zt - z) / 2.0;
        } else if (zb >= z) {
            w += p.width * p.height * ((zt + zb) / 2.0 - z);
        } else {
            w += p.width * p.height * (z - (zt + zb) / 2.0);
        }
    }
    return w;
}

} // namespace zarvel
