#pragma once

#include "model/Limits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zarvel {

// The moment diagram of one span in the current combination: station 1 is the span's start
// (x = 0), station 2 its end (x = L), stations 3..count the interior points in increasing x.
// Moments in kNm (negative compresses the top flange), positions in m, both indexed by station
// number. Access is bounds-checked: a station outside 1..Count() reads as 0.
struct SpanDiagram {
    std::span<const float> x;
    std::span<const float> M;
    int16_t count = 0;
    float length = 0; // m, the span length

    int Count() const
    {
        const std::size_t stored = std::min(x.size(), M.size());
        if (stored < 2) {
            return 0;
        }
        return std::clamp<int>(count, 0, std::min<int>(MaxStations, static_cast<int>(stored) - 1));
    }
    bool Has(int station) const { return station >= 1 && station <= Count(); }
    float X(int station) const { return Has(station) ? x[static_cast<std::size_t>(station)] : 0.0F; }
    float Moment(int station) const { return Has(station) ? M[static_cast<std::size_t>(station)] : 0.0F; }
};

} // namespace zarvel
