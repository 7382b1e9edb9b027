// The pictures of the buckling input: the main window's four load-level pictures and the buckling
// window's help pictures (buckling-length factor k, lateral restraints, C-factor tables), drawn in
// the pictures' own 0..100 scale with y upwards.
#pragma once

#include "platform/DrawingSurface.h"

namespace zarvel {

// An I section with the load's arrow: level 1 on the top flange, 2 at the shear centre, 3 on the
// bottom flange, 4 at a typed distance z above the shear centre.
void DrawLoadLevelPicture(DrawingSurface& picture, int level);

// Plan views of a flange between its lateral supports for k = 2.0, 1.0, 0.7 and 0.5, with the
// buckled shape of each.
void DrawBucklingLengthHelp(DrawingSurface& picture);

// Elevation of a span with two restraint points on the top flange: segments of L/(n + 1).
void DrawLateralRestraintHelp(DrawingSurface& picture);

// The C-factor tables: C1, C2, C3 at k = 1 and k = 0.5 for a pinned and a fixed span under a
// distributed and a point load, and how the pinned-fixed span and the free end are found.
void DrawCFactorHelp(DrawingSurface& picture);

// The k options' picture behind the buttons of one flange: a thin frame only.
void DrawBucklingLengthOptionsBackground(DrawingSurface& picture);

} // namespace zarvel
