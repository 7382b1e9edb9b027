// The grid control: a table with fixed header rows above a vertically scrolling body, merged
// header groups, per-cell background colours and column widths and row heights in twips.
#pragma once

#include "platform/GridControl.h"

#include <QColor>
#include <QWidget>

class QTableWidget;

namespace zarvel {

// Shows a GridContent. The fixed rows stand in a table of their own above the body, so that they
// stay in place while the body scrolls; both share the column widths. Only the body has a
// (vertical) scroll bar; cells cannot be edited or selected. Widths and heights in twips are
// turned into pixels with the widget's logical dpi; a column too narrow for a text of its own
// (not a merged group) in the grid's font takes the room from columns with room to spare.
class QtGrid : public QWidget, public GridControl {
    Q_OBJECT
public:
    explicit QtGrid(QWidget* parent = nullptr);

    void SetContent(const GridContent& content) override;
    void UpdateTexts(const GridContent& content) override;
    // The first body row in view.
    int TopRow() const override;
    void ScrollToRow(int row) override;

    // What a cell shows (content numbering).
    QString CellText(int row, int column) const;
    QColor CellBackground(int row, int column) const;
    // The cell's rectangle in the grid's own pixels without the grid line (a merged group's for
    // any of its cells), and the merged width in columns.
    QRect CellRect(int row, int column) const;
    int CellColumnSpan(int row, int column) const;

    QTableWidget* Header() const { return header_; }
    QTableWidget* Body() const { return body_; }

signals:
    // The body scrolled; the argument is the new top visible row.
    void scrolled(int topRow);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Arrange();
    void FillTable(QTableWidget* table, const GridContent& content, int firstRow, int rowCount, bool textsOnly);
    int RowHeightPixels(const GridContent& content, int row) const;

    QTableWidget* header_;
    QTableWidget* body_;
    int fixedRows_ = 0;
    int headerHeight_ = 0;
};

} // namespace zarvel
