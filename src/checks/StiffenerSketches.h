// Pictures of the stiffener window: a web panel with or without vertical stiffeners, and the two
// kinds of end post over a support.
#pragma once

#include "platform/DrawingSurface.h"

#include <string>

namespace zarvel {

// Elevation of a girder end between two flanges, with vertical web stiffeners at a spacing "a"
// when `stiffened`; the surface is cleared and scaled.
void DrawWebPanelSketch(DrawingSurface& surface, bool stiffened);

// The non-rigid end post (one stiffener pair over the support) beside the rigid end post (two
// pairs forming a short beam, EN 1993-1-5 9.3.1), each under its caption; cleared and scaled.
void DrawEndPostSketch(DrawingSurface& surface, const std::string& weakCaption, const std::string& stiffCaption);

} // namespace zarvel
