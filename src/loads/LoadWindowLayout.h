// The load-input windows of G, Q1 and Q2 as data: every control by its name, its place in twips
// computed from the main window's outer rectangle, the tab order and the captions of both
// languages.
#pragma once

#include "layout/ControlLayout.h"
#include "model/AnalysisResults.h"
#include "model/LoadFormTexts.h"

#include <string>
#include <utility>
#include <vector>

namespace zarvel {

// The names that differ between the three windows.
struct LoadWindowNames {
    const char* window;     // frm_Z_egenlast, frm_Z_nyttelast, frm_Z_nyttelast_2
    const char* suffix;     // box-array suffix: E, N, N_2
    const char* okButton;   // Cmdok_e, Cmdok_n
    const char* clearButton; // cmd_e_last_clear, cmd_n_last_clear
};
LoadWindowNames LoadWindowNamesOf(LoadGroup group);

// The box-array name of a column in a group's window: TxtfeltE_j, TxtQ1N_2_t, TxtcN.
std::string LoadBoxArrayName(LoadGroup group, LoadColumn column);
// The object name of one box: "<array>_<row>".
std::string LoadBoxName(LoadGroup group, LoadColumn column, int row);
// The number of lines of a column's frame.
int LoadColumnRows(LoadColumn column);
// The kind of load a column belongs to, and whether it is the span column of its kind.
LoadKind LoadColumnKind(LoadColumn column);
bool IsSpanColumn(LoadColumn column);
// The columns of a kind, span column first, in the order of the window (left to right).
std::vector<LoadColumn> LoadKindColumns(LoadKind kind);

// The window and its controls. The window's rectangle is on the screen (outer size); every
// control lies in its container. Box entries carry the design font name "MS Sans Serif" only where
// the window has one box in that font; all others use Arial 9 pt.
struct LoadWindowLayout {
    TwipsRect window;
    ControlLayout controls;
    std::vector<std::string> tabOrder;   // the focus chain, first to last
    std::vector<std::string> smallFontBoxes; // boxes in MS Sans Serif 8.25 pt
};

// The layout of a group's window, computed once from the main window's outer rectangle in twips
// (only its Left, Width and Height are used; the window's top lies at 8 % of the main window's
// height from the top of the screen). A frame whose last line would cross its bottom line grows
// to hold it.
// With a text-height rule, headings and boxes lower than a line of their font grow downwards.
LoadWindowLayout LayoutLoadWindow(LoadGroup group, const TwipsRect& mainWindow,
                                  ControlLayout::MinimumHeight textHeight = {});

// The captions that every activation of a window writes, in the user's language: "Eng" gives the
// English set, any other code the Norwegian one. The window's own caption has the window's name.
std::vector<std::pair<std::string, std::string>> LoadWindowCaptions(LoadGroup group, const std::string& languageCode);

} // namespace zarvel
