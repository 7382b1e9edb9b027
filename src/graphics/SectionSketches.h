// Sketches of the cross-sections for the section windows and the main window's section button:
// I sections, channels (parallel and taper flanges) and square and rectangular hollow sections,
// with their dimension letters and the y and z axes.
#pragma once

#include "platform/DrawingSurface.h"

#include <string>

namespace zarvel {

// Draws the sketch named `key` on the whole surface (which it clears and scales):
//   window sketches with dimension letters and axes: "pic01" to "pic04" (I section), "pic05"
//   (parallel-flange channel), "pic15" (taper-flange I, 14 % slope), "pic16" (taper-flange channel,
//   8 % slope), "pic06" and "pic08" (square hollow), "pic07" and "pic09" (rectangular, standing),
//   "pic07_90" and "pic09_90" (lying), "picub", "picuc", "picubp", "picj" (British I sections and
//   joist), "picpfc" and "picch" (British channels);
//   small pictures without letters for the main window's section button: "pic_hea", "pic_ipe",
//   "pic_upe", "pic_inp", "pic_unp", "pic_shs", "pic_rhs", "pic_rhsw", "pic_ub", "pic_uc",
//   "pic_ubp", "pic_j", "pic_pfc", "pic_ch", "pic_i", "pic_box", "pic_box_1", "pic_box2", "pic_tube".
// Returns false, drawing nothing, for another key.
bool DrawSectionSketch(DrawingSurface& surface, const std::string& key);

} // namespace zarvel
