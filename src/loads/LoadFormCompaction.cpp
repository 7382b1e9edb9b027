// Moves the filled lines of each load kind up in order and empties the lines below them.
#include "loads/LoadFormCompaction.h"

#include <initializer_list>

namespace zarvel {
namespace {

// Compacts one load kind: `columns` are its box columns, the span column first.
template <std::size_t Rows>
void CompactLines(std::initializer_list<LoadBoxColumn<static_cast<int>(Rows)>*> columns, bool whitenSpanBoxes)
{
    LoadBoxColumn<static_cast<int>(Rows)>& spans = **columns.begin();
    std::size_t kept = 0;
    for (std::size_t row = 0; row < Rows; ++row) {
        if (spans[row].Text.empty()) continue;
        if (kept != row) {
            for (auto* column : columns) (*column)[kept].Text = (*column)[row].Text;
        }
        ++kept;
    }
    for (std::size_t row = kept; row < Rows; ++row) {
        for (auto* column : columns) (*column)[row].Text.clear();
    }
    if (whitenSpanBoxes) {
        for (LoadBox& box : spans) box.BackColor = LoadBoxWhite;
    }
}

} // namespace

void CompactLoadForm(LoadGroupTexts& g)
{
    CompactLines<PointRows>({&g.PointSpan, &g.PointLoad, &g.PointPos}, true);
    CompactLines<MomentRows>({&g.MomentSpan, &g.MomentLoad, &g.MomentPos}, true);
    CompactLines<UniformRows>({&g.UniformSpan, &g.UniformLoad}, false);
    CompactLines<TrapezoidRows>(
        {&g.TrapezoidSpan, &g.TrapezoidLoadStart, &g.TrapezoidLoadEnd, &g.TrapezoidStart, &g.TrapezoidEnd}, false);
}

} // namespace zarvel
