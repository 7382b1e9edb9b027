// Interface of the grid control that windows show tables in: it shows a GridContent, keeps its
// fixed rows in place while the rest scrolls, and tells its top visible row.
#pragma once

#include "platform/GridContent.h"

namespace zarvel {

// A grid control. Rows are numbered as in the content, the fixed rows included.
class GridControl {
public:
    virtual ~GridControl() = default;
    // Shows the content afresh, scrolled to the top.
    virtual void SetContent(const GridContent& content) = 0;
    // Writes the cell texts of the content again, leaving the scroll position as it is; a content
    // of another size is shown afresh.
    virtual void UpdateTexts(const GridContent& content) = 0;
    // The top visible row: the first scrolling row in view.
    virtual int TopRow() const = 0;
    // Scrolls so that `row` is the top visible row, as far as the grid goes.
    virtual void ScrollToRow(int row) = 0;
};

} // namespace zarvel
