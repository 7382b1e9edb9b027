// Sketches of the cross-section families, drawn in code into a box of any drawing surface: the
// section's outline filled in its family's colour on a white ground, with its dimension letters.
#pragma once

#include "model/SectionInputs.h"
#include "platform/DrawingSurface.h"

#include <string>

namespace zarvel {

// Draws the sketch `name` ("pic01" HEA ... "picch" channel; "pic07_90" a turned hollow section)
// into the box with its top-left corner at (x, y), `width` wide and `height` high in the
// surface's units, in a y-up scale. Returns false, drawing nothing, for a name without a sketch.
// Leaves the surface's fill, colours, width and font as the caller must set them again.
bool DrawSectionSketch(DrawingSurface& surface, const std::string& name, double x, double y, double width,
                       double height);

// The sketch of a section type with its inputs ("pic01" ... "picch": hollow sections standing or
// lying, the box by its overhang and proportions, the British series); empty when it has none.
std::string SectionSketchKey(int sectionType, const SectionInputs& inputs);

} // namespace zarvel
