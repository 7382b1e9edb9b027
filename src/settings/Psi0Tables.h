// The psi0 category windows: for each national annex a read-only table of the combination factor
// psi0 of the imposed-load categories A to G in buildings, of the roof loads and of wind. Their rows
// as data and the layout of the family in twips.
#pragma once

#include "layout/ControlLayout.h"
#include "settings/CombinationWindows.h"

#include <string>
#include <utility>
#include <vector>

namespace zarvel {

// A row of a psi0 table: the category label (left column) and its value label (right column).
struct Psi0Row {
    const char* categoryLabel;
    const char* valueLabel;
    TwoLanguageText category;
    const char* value;  // a stored text such as "psi0 = 0.7", never formatted from a number
    double labelHeight;  // the category label's design height, twips
    double gapAbove;     // twips below the previous row's category label
};

// One annex's psi0 window and the fractions of its layout.
struct Psi0Table {
    const char* window;  // the window's object name
    const char* annexCode;
    TwoLanguageText title;
    TwoLanguageText frameCaption;
    const char* okButton;
    double okWidth;                // twips
    double widthOfMain;            // window width / the main window's outer width
    double heightOfMain;           // window height / the main window's outer height
    double pictureHeightOfFrame;   // picture box height / frame height
    double pictureTopOfFrame;      // picture box top / frame height
    std::vector<Psi0Row> rows;
};

// The six windows: recommended values, Norway, Sweden, Denmark, Finland, United Kingdom.
const std::vector<Psi0Table>& Psi0Tables();
// The table of an annex code, compared exactly (the UK code keeps its trailing blank); nullptr for
// "Use", which has none, and for a code that is no annex.
const Psi0Table* Psi0TableOf(const std::string& annexCode);

// The texts the window sets when it is shown, as (control, text): every category text from top to
// bottom, then the window's title (under the window's object name), then the frame caption.
// Norwegian for "Nor" in Norway's window; the others have one set of texts.
std::vector<std::pair<std::string, std::string>> Psi0WindowTexts(const Psi0Table& table,
                                                                  const std::string& languageCode);

// A laid-out psi0 window: its controls and its outer size, twips.
struct Psi0WindowLayout {
    ControlLayout layout;
    double width = 0.0;
    double height = 0.0;
};

// The window for a main window of `mainOuterWidth` by `mainOuterHeight` twips: window, frame and
// picture box by fractions, the first row at 0.05 of the frame's height, each further row below the
// previous category label by that label's height and the row's gap (so the rows keep their spacing
// whatever the window's size), the value column at 0.7 of the frame's width, OK 100 twips below the
// frame. The category labels word-wrap their texts (`wrappedHeight`, in the language of the window):
// one that needs more lines than its height grows and moves the rows below; where the last row's
// text would then end below the picture box, the picture box, the frame, OK and the window grow.
Psi0WindowLayout LayoutPsi0Window(const Psi0Table& table, const std::string& languageCode, double mainOuterWidth,
                                  double mainOuterHeight, const ControlLayout::MinimumHeight& textHeight = {},
                                  const WrappedTextHeight& wrappedHeight = {});

// The font of the whole window: Arial 9 pt, regular.
FontSpec Psi0WindowFont(const std::string& control);

} // namespace zarvel
