// Test double: a grid control that keeps what it was last given and a top row set by the test.
#pragma once

#include "platform/GridControl.h"

#include <algorithm>

namespace zarvel {

// Test double: holds the content it shows; SetContent scrolls to the top, ScrollToRow moves the
// top row within the scrolling rows.
class RecordingGrid : public GridControl {
public:
    void SetContent(const GridContent& content) override
    {
        shown = content;
        ++contentsSet;
        topRow = content.fixedRows;
    }
    void UpdateTexts(const GridContent& content) override
    {
        if (content.RowCount() != shown.RowCount()) {
            SetContent(content);
            return;
        }
        shown = content;
    }
    int TopRow() const override { return topRow; }
    void ScrollToRow(int row) override
    {
        if (row >= shown.fixedRows && row < shown.RowCount()) topRow = row;
    }

    GridContent shown;
    int contentsSet = 0;
    int topRow = 0;
};

} // namespace zarvel
