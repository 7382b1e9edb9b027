// Sets a drawing surface's scale from two corners and gives every span of the sketch a fifth of the
// width.
#include "loads/PictureScale.h"

#include "model/Limits.h"

#include <algorithm>

namespace zarvel {

void SetPictureScale(DrawingSurface& surface, float x1, float y1, float x2, float y2)
{
    const float scaleWidth = x2 - x1;
    const float scaleHeight = y2 - y1;
    surface.SetScale(x1, y1, static_cast<double>(x1) + scaleWidth, static_cast<double>(y1) + scaleHeight);
}

void SetEqualSketchSpanShares(StructureModel& structure, float margin)
{
    const float usableWidth = 100.0F - 2.0F * margin;
    const int spans = std::clamp<int>(structure.SpanCount, 0, MaxSpans);
    for (int span = 1; span <= spans; ++span) {
        structure.SketchSpanWidth[span] = usableWidth / 5.0F;
    }
}

} // namespace zarvel
