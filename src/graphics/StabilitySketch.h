// The stability sketch of the beam: supports, lateral restraints, restrained flanges, stiffeners and
// effective-length factors for lateral-torsional buckling.
#pragma once

#include "model/Model.h"
#include "platform/DrawingSurface.h"

namespace zarvel {

// What the stability sketch asks of the main window besides the picture.
struct StabilitySketchOutcome {
    // The buckling check is switched off: the window disables its buckling command.
    bool DisableBucklingCommand = false;
};

// Elevation of the whole beam with what matters for lateral-torsional buckling: spans to scale,
// support symbols, lateral restraints of both flanges, continuously restrained flanges, web and
// end stiffeners, the web-stiffener spacing and the effective-length factor k of each flange.
// sketchScaleX is the x of the beam's left end, sketchScaleY the y of the bottom flange (the top
// flange lies 25 units higher), in the picture's 0..100 scale; the window passes 1.5 and 30.
// The span widths are the sketch's own: the main window's beam-sketch widths are not touched.
StabilitySketchOutcome DrawStabilitySketch(DrawingSurface& picture, const Model& model, float sketchScaleX,
                                           float sketchScaleY);

} // namespace zarvel
