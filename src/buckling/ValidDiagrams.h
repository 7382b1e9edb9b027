// The catalogue of moment-diagram shapes that the buckling check recognises, drawn with its
// explanatory text for the valid-moment-diagrams window.
#pragma once

#include "platform/DrawingSurface.h"

#include <string>

namespace zarvel {

// Writes the title and the explanation in the language ("Eng" or "Nor"; any other code leaves the
// texts out) and draws the catalogue: "1.1" to "1.5", "2.1" to "2.5" with the two cantilever
// sketches, and "3.1" to "3.4" with their note, in the picture's 0..100 scale (y upwards).
void DrawValidDiagramsText(DrawingSurface& picture, const std::string& languageCode);

// One diagram of families 1 and 2 (code "1.1" .. "2.5") at (x, y), `width` wide, with its caption.
void DrawDiagramFamilies1And2(DrawingSurface& picture, const std::string& code, double x, double y, double width);

// A span without transverse load ("3.1" .. "3.4") or a cantilever sketch ("1.6", "2.6") at (x, y).
void DrawDiagramFamily3(DrawingSurface& picture, const std::string& code, double x, double y, double width);

} // namespace zarvel
