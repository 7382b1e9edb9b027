// Captions and twips rectangles of the print-options window.
#include "report/PrintoutWindow.h"

#include "report/Report.h"

namespace zarvel {

std::string PrintoutCaption(const std::string& languageCode)
{
    return CodeIs(languageCode, "Nor") ? "Utskrifter" : "Print-out";
}

ControlLayout PrintoutLayout(const std::string& languageCode)
{
    const bool nor = CodeIs(languageCode, "Nor");
    ControlLayout layout;
    layout.Add({"Frame1", "", ControlKind::Frame, {120, 240, 5055, 1695}, true,
                nor ? "Statiske beregninger og kodesjekk" : "Structural calculations and codecheck"});
    layout.Add({"Opt_max", "Frame1", ControlKind::Option, {120, 360, 4575, 495}, true,
                nor ? "Bare detaljert utskrift av kodesjekk" : "Only detailed output of codecheck"});
    // Two lines of Arial 9 with their spacing need about 600 twips; the frame has the room.
    layout.Add({"Opt_max2", "Frame1", ControlKind::Option, {120, 960, 4695, 600}, true,
                nor ? "Detaljert utskrift av kodesjekk samt krefter og deformasjoner langs bjelken"
                    : "Detailed output of codecheck including  values of forces and displacements along the beam."});
    layout.Add({"Cmd_ok", "", ControlKind::Button, {1800, 2160, 1095, 375}, true, "OK"});
    return layout;
}

} // namespace zarvel
