// The general profile given by its typed properties and class: loading, resistances, and the fixed
// load level of its buckling check.
#pragma once

#include "model/Model.h"

namespace zarvel {

// The general profile (type 41): a section given by its properties and its class, with no
// classification and no effective section of its own.

// Copies the typed properties into the record; depth 1000 and width 300 are fixed values.
void LoadGeneralProfile(Model& model);

// Bending and shear resistances from the typed moduli and shear area. The yield strength is the
// grade's value for thicknesses up to 40 mm. Returns false when no positive yield strength is
// available.
bool CalcGeneralResistance(Model& model);

// States of the lateral-torsional buckling window's load-level controls while the general
// profile is current: the load acts at the shear centre, and nothing about its level can be set.
struct GeneralLoadLevelControls {
    bool loadLevelOptionsEnabled = false;  // load1_level, loadl2, loadl3, loadl4
    bool distanceBoxVisible = false;       // Txt_zdist
    bool distanceCaptionEnabled = false;   // Lbl_zdist
    bool loadLevelNoteEnabled = false;     // Lbl_loadlevel
    // Main-window load-level pictures Pic_loadlevel1..4: only picture 2 (shear centre) is shown.
    bool pictureVisible[5] = {false, false, true, false, false};
};
GeneralLoadLevelControls FixLoadLevelForGeneralSection();

} // namespace zarvel
