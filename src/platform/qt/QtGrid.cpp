// Builds the grid's two tables (fixed header rows, scrolling body) from a GridContent and reports
// the top visible row when the body scrolls.
#include "platform/qt/QtGrid.h"

#include "platform/Screen.h"
#include "platform/qt/QtImageSurface.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zarvel {
namespace {

// Shows a GridContent in two tables, one for the fixed header rows and one for the rows below
// them, with the same column widths in both. SetContent does the full build: it works out widths
// and heights, empties both tables, fills them and places them. UpdateTexts rewrites only the
// texts while the row and column counts still match, and otherwise falls back to SetContent. Row
// numbers passed in and out count the fixed rows first; fixedRows_, as SetContent last stored it,
// turns them into a row of one table or the other.
QTableWidget* MakeTable(QWidget* parent, const char* name)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    // Without this the style's own minimum section size would keep very narrow columns and rows
    // wider than the content asks for.
    table->horizontalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setMinimumSectionSize(1);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolling by whole rows keeps a row's upper edge at the top of the body, so that TopRow
    // names a row shown from its start.
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table->setWordWrap(true);
    table->setShowGrid(true);
    table->setGridStyle(Qt::SolidLine);
    table->setFrameShape(QFrame::NoFrame);
    return table;
}

} // namespace

QtGrid::QtGrid(QWidget* parent) : QWidget(parent), header_(MakeTable(this, "GridHeader")), body_(MakeTable(this, "GridBody"))
{
    header_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header_->setStyleSheet("QTableWidget { background: palette(button); gridline-color: palette(mid); }");
    body_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    body_->setStyleSheet("QTableWidget { gridline-color: palette(mid); }");
    // The scroll bar counts from the body's first row; TopRow adds the fixed rows, so listeners
    // get a row in the content's numbering.
    connect(body_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit scrolled(TopRow()); });
}

int QtGrid::RowHeightPixels(const GridContent& content, int row) const
{
    // The list of heights may be shorter than the rows; a missing, zero or negative height gives
    // the default below. A height of 300 twips at 96 dpi gives 300 * 96 / 1440 = 20 pixels.
    const double twips = row < static_cast<int>(content.rowHeightTwips.size()) ? content.rowHeightTwips[row] : 0.0;
    if (twips > 0.0) return std::max(1, TwipsToPixels(twips, logicalDpiY()));
    // One line of the grid's font with a little room above and below.
    return QFontMetrics(font()).height() + 4;
}

void QtGrid::SetContent(const GridContent& content)
{
    // Clamped so that neither table is given a negative number of rows below.
    fixedRows_ = std::clamp(content.fixedRows, 0, content.RowCount());
    const int columns = content.ColumnCount();
    // The widths in twips, each column widened to its widest text where the font needs more room
    // than they give, taken from the columns that have room to spare.
    std::vector<int> widths(static_cast<std::size_t>(columns));
    std::vector<int> needed(static_cast<std::size_t>(columns), 0);
    const QFontMetricsF metrics(font());
    // A cell's text keeps a margin on either side (the style's focus-frame margin and one pixel)
    // and the grid line takes a pixel of the column.
    int margin = 0;
    for (QTableWidget* table : {header_, body_})
        margin = std::max(margin, table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    // With a focus-frame margin of 2 the margin is 3 on either side, and 2 * 3 + 1 = 7 pixels go
    // to margins and grid line.
    const int margins = 2 * margin + 1;
    for (int c = 0; c < columns; ++c) {
        widths[c] = std::max(1, TwipsToPixels(content.columnWidthTwips[c], logicalDpiX()));
        for (int r = 0; r < content.RowCount(); ++r) {
            const std::string& text = content.At(r, c).text;
            // A merged text has the room of several columns, so it must not widen the one it
            // starts in. A column with no text of its own keeps a need of 0.
            if (text.empty() || content.MergedSpan(r, c).count > 1) continue;
            const double advance = metrics.horizontalAdvance(QString::fromStdString(text));
            // Rounded up, since a fraction of a pixel too little would already wrap or cut the
            // text: an advance of 30.2 with margins of 7 needs 38 pixels.
            needed[c] = std::max(needed[c], static_cast<int>(std::ceil(advance)) + margins);
        }
    }
    widths = FitColumnWidths(widths, needed);
    for (QTableWidget* table : {header_, body_}) {
        // QTableWidget::clear removes the items but not the spans, so merged groups of the
        // previous content have to be removed separately.
        table->clearSpans();
        table->clear();
        table->setColumnCount(columns);
        for (int c = 0; c < columns; ++c) table->setColumnWidth(c, widths[c]);
    }
    header_->setRowCount(fixedRows_);
    body_->setRowCount(content.RowCount() - fixedRows_);
    // Summed anew from the fixed rows; Arrange reads it, so it has to be complete before the call
    // below.
    headerHeight_ = 0;
    for (int r = 0; r < content.RowCount(); ++r) {
        const int height = RowHeightPixels(content, r);
        if (r < fixedRows_) {
            header_->setRowHeight(r, height);
            headerHeight_ += height;
        } else {
            body_->setRowHeight(r - fixedRows_, height);
        }
    }
    FillTable(header_, content, 0, fixedRows_, false);
    FillTable(body_, content, fixedRows_, content.RowCount() - fixedRows_, false);
    Arrange();
    // New content starts at its first body row. If the body was scrolled, this changes the bar's
    // value and so emits scrolled.
    body_->verticalScrollBar()->setValue(0);
}

void QtGrid::UpdateTexts(const GridContent& content)
{
    if (content.RowCount() != fixedRows_ + body_->rowCount() || content.ColumnCount() != body_->columnCount()) {
        SetContent(content);
        return;
    }
    FillTable(header_, content, 0, fixedRows_, true);
    FillTable(body_, content, fixedRows_, body_->rowCount(), true);
}

// Writes rowCount content rows, starting at firstRow, into the table's rows from 0. With textsOnly
// the alignment, backgrounds and spans of the last full fill stay as they are.
void QtGrid::FillTable(QTableWidget* table, const GridContent& content, int firstRow, int rowCount, bool textsOnly)
{
    for (int r = 0; r < rowCount; ++r) {
        const int row = firstRow + r;
        for (int c = 0; c < content.ColumnCount(); ++c) {
            const GridCell& cell = content.At(row, c);
            QTableWidgetItem* item = table->item(r, c);
            // After a full clear there are no items, so each cell gets a new one, which the table
            // then owns; a text update reuses them.
            if (item == nullptr) {
                item = new QTableWidgetItem;
                table->setItem(r, c, item);
            }
            item->setText(QString::fromStdString(cell.text));
            if (textsOnly) continue;
            // Headers read from the left, with their own leading blanks; values are right-aligned.
            const bool fixed = row < content.fixedRows;
            item->setTextAlignment((fixed ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            if (cell.hasBackground) item->setBackground(ToQColor(cell.background));
            const GridContent::Span span = content.MergedSpan(row, c);
            // Only the group's first column sets the span: a group with first 2 and count 3 is set
            // once, at column 2, and covers columns 2 to 4.
            if (span.first == c && span.count > 1) table->setSpan(r, c, 1, span.count);
        }
    }
}

// The header gets its full height as long as the widget has it; in a lower widget it is cut off
// and the body's height becomes 0, never negative.
void QtGrid::Arrange()
{
    const int h = std::min(headerHeight_, height());
    header_->setGeometry(0, 0, width(), h);
    body_->setGeometry(0, h, width(), std::max(0, height() - h));
}

void QtGrid::resizeEvent(QResizeEvent*) { Arrange(); }

void QtGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        header_->setFont(font());
        body_->setFont(font());
    }
    QWidget::changeEvent(event);
}

int QtGrid::TopRow() const
{
    // rowAt gives -1 where the body has no row at its top; the result is then the first body row's
    // number, fixedRows_.
    const int first = body_->rowAt(0);
    return fixedRows_ + std::max(0, first);
}

void QtGrid::ScrollToRow(int row)
{
    const int bodyRow = row - fixedRows_;
    // Fixed rows are always in place, so they are ignored here, as are rows past the end.
    if (bodyRow < 0 || bodyRow >= body_->rowCount()) return;
    body_->scrollTo(body_->model()->index(bodyRow, 0), QAbstractItemView::PositionAtTop);
}

QString QtGrid::CellText(int row, int column) const
{
    const QTableWidget* table = row < fixedRows_ ? header_ : body_;
    const QTableWidgetItem* item = table->item(row < fixedRows_ ? row : row - fixedRows_, column);
    return item != nullptr ? item->text() : QString();
}

QColor QtGrid::CellBackground(int row, int column) const
{
    const QTableWidget* table = row < fixedRows_ ? header_ : body_;
    const QTableWidgetItem* item = table->item(row < fixedRows_ ? row : row - fixedRows_, column);
    // A cell that was given no background has no brush; what shows there is the table's base
    // colour.
    if (item == nullptr || item->background().style() == Qt::NoBrush) return table->palette().color(QPalette::Base);
    return item->background().color();
}

QRect QtGrid::CellRect(int row, int column) const
{
    const QTableWidget* table = row < fixedRows_ ? header_ : body_;
    const int r = row < fixedRows_ ? row : row - fixedRows_;
    // A cell of a merged group has the group's rectangle.
    const QRect rect = table->visualRect(table->model()->index(r, column));
    // visualRect counts from the table's viewport, so the rectangle is moved into the grid's own
    // coordinates.
    return rect.translated(table->viewport()->mapTo(this, QPoint(0, 0)));
}

int QtGrid::CellColumnSpan(int row, int column) const
{
    const QTableWidget* table = row < fixedRows_ ? header_ : body_;
    return table->columnSpan(row < fixedRows_ ? row : row - fixedRows_, column);
}

} // namespace zarvel
