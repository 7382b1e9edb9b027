// Enter and Tab in the load windows: the move from a box of a load line by its position code.
#include "loads/LoadFormFocus.h"

namespace zarvel {

LoadTableFocus MoveLoadTableFocus(std::string_view positionCode, bool spanBoxEmpty)
{
    if (positionCode == "fb_linje") return spanBoxEmpty ? LoadTableFocus::FirstOfNextFrame : LoadTableFocus::NextInLine;
    if (positionCode == "mb_linje") return LoadTableFocus::NextInLine;
    if (positionCode == "sb_linje") return LoadTableFocus::FirstOfNextLine;
    if (positionCode == "sb_frame") return LoadTableFocus::FirstOfNextFrame;
    if (positionCode == "fb_slast") return spanBoxEmpty ? LoadTableFocus::OkButton : LoadTableFocus::NextInLine;
    if (positionCode == "sb_slast") return LoadTableFocus::OkButton;
    return LoadTableFocus::Stay;
}

} // namespace zarvel
