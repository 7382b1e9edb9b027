// What a grid control shows: cell texts and background colours, column widths and row heights in
// twips, the fixed header rows and the rows whose equal neighbouring cells merge.
#pragma once

#include "platform/DrawingSurface.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zarvel {

struct GridCell {
    std::string text;
    bool hasBackground = false;
    Color background = ColorWhite;
};

// A table of rows × columns. The first `fixedRows` rows stay in place while the rest scroll;
// in a row marked in `mergeRows`, neighbouring cells with the same non-empty text show as one cell.
// A row height of 0 leaves the row at the grid's default height (one line of its font).
struct GridContent {
    int fixedRows = 0;
    std::vector<double> columnWidthTwips;
    std::vector<double> rowHeightTwips;
    std::vector<bool> mergeRows;
    std::vector<std::vector<GridCell>> cells;  // [row][column]

    int RowCount() const { return static_cast<int>(cells.size()); }
    int ColumnCount() const { return static_cast<int>(columnWidthTwips.size()); }
    // Sets rows × columns of empty cells, default heights, no merging.
    void Resize(int rows, int columns);
    GridCell& At(int row, int column) { return cells.at(row).at(column); }
    const GridCell& At(int row, int column) const { return cells.at(row).at(column); }
    // A merged group in a merge row: the first column and the number of columns it covers,
    // for the cell at (row, column); 1 column where nothing merges.
    struct Span {
        int first = 0;
        int count = 1;
    };
    Span MergedSpan(int row, int column) const;
};

// Column widths (any unit) widened where a column is narrower than its widest text needs, the
// width taken from the columns with room to spare in proportion to their spare room, so that the
// total stays where the spare room suffices; beyond that, the total grows.
std::vector<int> FitColumnWidths(std::vector<int> widths, const std::vector<int>& needed);

inline void GridContent::Resize(int rows, int columns)
{
    cells.assign(rows, std::vector<GridCell>(columns));
    columnWidthTwips.assign(columns, 0.0);
    rowHeightTwips.assign(rows, 0.0);
    mergeRows.assign(rows, false);
}

inline GridContent::Span GridContent::MergedSpan(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount() || !mergeRows[row]) return {column, 1};
    const std::string& text = cells[row][column].text;
    if (text.empty()) return {column, 1};
    int first = column;
    while (first > 0 && cells[row][first - 1].text == text) --first;
    int last = column;
    while (last + 1 < ColumnCount() && cells[row][last + 1].text == text) ++last;
    return {first, last - first + 1};
}

inline std::vector<int> FitColumnWidths(std::vector<int> widths, const std::vector<int>& needed)
{
    const std::size_t n = std::min(widths.size(), needed.size());
    long shortfall = 0;
    long spare = 0;
    for (std::size_t c = 0; c < n; ++c) {
        shortfall += std::max(0, needed[c] - widths[c]);
        spare += std::max(0, widths[c] - needed[c]);
    }
    if (shortfall == 0) return widths;
    const long taken = std::min(shortfall, spare);
    long left = taken;
    for (std::size_t c = 0; c < n && left > 0; ++c) {
        const int room = std::max(0, widths[c] - needed[c]);
        // Rounded up so that the whole of `taken` comes off; never below the column's own need.
        const long part = std::min<long>({left, room, (static_cast<long>(room) * taken + spare - 1) / spare});
        widths[c] -= static_cast<int>(part);
        left -= part;
    }
    for (std::size_t c = 0; c < n; ++c) widths[c] = std::max(widths[c], needed[c]);
    return widths;
}

} // namespace zarvel
