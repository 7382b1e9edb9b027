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
//   the dimension windows' sketches "pic21", "pic22" (welded I), "pic23", "pic27" (welded boxes),
//   "pic24", "pic25" (HSQ beams), "pic31" (tube), "pic41" (general profile); the box window's weld
//   "pic_weld" and buckling-curve table "pic_curves", the HSQ windows' flange-loading rule
//   "pic_hsqinfo", and the spectacles of their picture buttons "pic_spectacles";
//   small pictures without letters for the main window's section button: "pic_hea", "pic_ipe",
//   "pic_upe", "pic_inp", "pic_unp", "pic_shs", "pic_rhs", "pic_rhsw", "pic_ub", "pic_uc",
//   "pic_ubp", "pic_j", "pic_pfc", "pic_ch", "pic_i", "pic_box", "pic_box_1", "pic_box2", "pic_tube",
//   "pic_it" and "pic_ib" (mono-symmetric I, wider top or bottom flange), "pic_hsq1" and "pic_hsq2"
//   (HSQ beams), "pic_hsq1L" and "pic_hsq2L" (with their flange loads).
// Returns false, drawing nothing, for another key.
bool DrawSectionSketch(DrawingSurface& surface, const std::string& key);

} // namespace zarvel
