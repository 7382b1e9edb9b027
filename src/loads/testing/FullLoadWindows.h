// Load windows filled for the largest cases of the benchmarks and the bit-identity tests: on each
// span of a beam of up to five spans one uniform line, two trapezoids, two point loads and one or
// two moments, at positions that no rule refuses on a span of 6 m; the rows of spans the beam lacks
// are left empty.
#pragma once

#include "model/LoadFormTexts.h"
#include "text/NumberFormat.h"

#include <string>

namespace zarvel::testing {

inline void FillLoadWindowTexts(LoadGroupTexts& g, int spans, double scale, double shift)
{
    const auto text = [](double v) { return FormatNumber(v, "0.000"); };
    for (int k = 0; k < UniformRows; ++k) {
        // The new project's own lines are cleared where the beam has no span for them.
        g.UniformSpan[static_cast<std::size_t>(k)].Text = k < spans ? std::to_string(k + 1) : "";
        g.UniformLoad[static_cast<std::size_t>(k)].Text = k < spans ? text(5.0 * scale) : "";
    }
    for (int k = 0; k < TrapezoidRows; ++k) {
        if (k % 5 >= spans) {
            continue;
        }
        const auto i = static_cast<std::size_t>(k);
        const double start = k < 5 ? 0.5 : 3.0;
        g.TrapezoidSpan[i].Text = std::to_string(k % 5 + 1);
        g.TrapezoidLoadStart[i].Text = text(2.0 * scale);
        g.TrapezoidLoadEnd[i].Text = text(6.0 * scale);
        g.TrapezoidStart[i].Text = text(start);
        g.TrapezoidEnd[i].Text = text(start + 2.0);
        g.PointSpan[i].Text = std::to_string(k % 5 + 1);
        g.PointLoad[i].Text = text(12.0 * scale);
        g.PointPos[i].Text = text((k < 5 ? 1.37 : 4.11) + shift);
    }
    for (int k = 0; k < MomentRows; ++k) {
        if (k % 5 >= spans) {
            continue;
        }
        const auto i = static_cast<std::size_t>(k);
        g.MomentSpan[i].Text = std::to_string(k % 5 + 1);
        g.MomentLoad[i].Text = text(4.0 * scale);
        g.MomentPos[i].Text = text((k < 5 ? 2.23 : 5.03) + shift);
    }
}

} // namespace zarvel::testing
