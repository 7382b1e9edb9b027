// Span start and end positions of a beam drawing and the sharing of a width in proportion to the
// span lengths.
#include "graphics/SpanLayout.h"

#include <algorithm>

namespace zarvel {

float SpanLayout::Start(int span) const
{
    float x = margin;
    for (int i = 1; i < span && i <= count; ++i) x += width[static_cast<std::size_t>(i)];
    return x;
}

float SpanLayout::End() const { return Start(count + 1); }

SpanLayout ProportionalSpans(const StructureModel& structure, float x0, float totalWidth)
{
    SpanLayout layout;
    layout.count = std::clamp<int>(structure.SpanCount, 0, MaxSpans);
    layout.margin = x0;
    float total = 0.0F;
    for (int i = 1; i <= layout.count; ++i) total += structure.SpanLength[static_cast<std::size_t>(i)];
    if (total <= 0.0F) return layout;
    for (int i = 1; i <= layout.count; ++i) {
        const auto span = static_cast<std::size_t>(i);
        layout.width[span] = structure.SpanLength[span] * totalWidth / total;
    }
    return layout;
}

} // namespace zarvel
