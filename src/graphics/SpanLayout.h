// Where the spans of a beam drawing lie along x, and spans in proportion to their lengths.
#pragma once

#include "model/Limits.h"
#include "model/StructureModel.h"

namespace zarvel {

// Where the spans of a beam drawing lie along x: the beam starts at `margin` and span i is
// width[i] wide; spans 1..count are drawn.
struct SpanLayout {
    int count = 0;
    float margin = 0.0F;
    SpanArray<float> width{};

    float Start(int span) const;  // x of the span's left support
    float End() const;            // x of the right end of the beam
};

// The spans of the model share `totalWidth` in proportion to their lengths, from x0 on. A beam
// without length gets widths of 0.
SpanLayout ProportionalSpans(const StructureModel& structure, float x0, float totalWidth);

} // namespace zarvel
