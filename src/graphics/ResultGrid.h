// The result grid along the beam: for every span its start, tenth points and end with the
// enveloped shear, moment and deflection, the support reactions on the support rows, the header
// texts and column widths, the span number kept in view while scrolling, and the window's layout.
#pragma once

#include "layout/ControlLayout.h"
#include "model/Model.h"
#include "platform/GridContent.h"
#include "platform/GridControl.h"

#include <string>

namespace zarvel {

inline constexpr int ResultGridColumns = 13;
inline constexpr int ResultGridHeaderRows = 4;
// Station cells at the first station of span 1 and the last of the last span, and the reactions.
inline constexpr Color ResultGridGrey = Rgb(192, 192, 192);

// Columns of the grid.
enum ResultGridColumn {
    ColSpan = 0,
    ColX = 1,
    ColShearMax = 2,
    ColShearMin = 3,
    ColMomentMax = 4,
    ColMomentMin = 5,
    ColSupportForceMax = 6,
    ColSupportForceMin = 7,
    ColSupportMomentMax = 8,
    ColSupportMomentMin = 9,
    ColDeflectionMax = 10,
    ColDeflectionMin = 11,
};

// The grid of the last recalculation for a grid `gridWidthTwips` wide: four header rows in the
// language of the model, then one block of station rows per span (span start, interior tenth
// points, span end) with one spare row between blocks that carries the reactions of the support
// between them. Writes the block rows of spans 1..SpanCount into model.appState.
// Without valid results (a run that stopped) the grid holds the header rows only.
GridContent FillResultGrid(Model& model, double gridWidthTwips);

// The grid scrolled so that `topRow` is its top visible row: the span number of the block cut by
// the top edge moves to that row (the other rows of the block lose theirs), and every block's
// first row keeps its own number.
void ScrollResultGrid(GridContent& grid, const Model& model, int topRow);

// Captions of the window and its frame.
struct ResultGridCaptions {
    std::string window;
    std::string frame;
};
ResultGridCaptions ResultGridCaptionTexts(const std::string& languageCode);

// The window and its controls in twips, from the main window's outer rectangle: the window's
// outer rectangle on the screen, the frame in the window's client area, the grid in the frame.
struct ResultGridLayout {
    TwipsRect window;
    TwipsRect frame;
    TwipsRect grid;
};
ResultGridLayout LayoutResultGridWindow(const TwipsRect& mainWindow);

// Keeps a grid control showing the model's result grid: filled afresh at every activation of its
// window (a later filling keeps the rows in view and the span number at the top), and the span
// number following the top row while the user scrolls.
class ResultGridView {
public:
    ResultGridView(GridControl& control, double gridWidthTwips) : control_(control), widthTwips_(gridWidthTwips) {}
    void Fill(Model& model);
    void Scrolled(const Model& model, int topRow);
    const GridContent& Content() const { return content_; }

private:
    GridControl& control_;
    double widthTwips_;
    GridContent content_;
    bool filled_ = false;
};

} // namespace zarvel
