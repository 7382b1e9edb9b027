// The next control after a span-length box: the next visible box, then the span picture.
#include "app/layout/FocusChains.h"

#include "model/Limits.h"

namespace zarvel {

std::string NextAfterSpanField(int index, int spanCount)
{
    if (index < 0 || index >= MaxSpans || index >= spanCount) return {};
    if (index <= spanCount - 2) return "Txtfelt_" + std::to_string(index + 1);
    return "Picfelt";
}

} // namespace zarvel
