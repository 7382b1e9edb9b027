#pragma once

#include "model/Limits.h"

#include <algorithm>
#include <cstdint>

namespace zarvel {

// The moment diagram of one span in the current combination: station 1 is the span's start
// (x = 0), station 2 its end (x = L), stations 3..count the interior points in increasing x.
// Moments in kNm (negative compresses the top flange), positions in m. Access is bounds-checked:
// a station outside 1..count reads as 0.
struct SpanDiagram {
    const StationArray<float>* x = nullptr;
    const StationArray<float>* M = nullptr;
    int16_t count = 0;
    float length = 0; // m

    int Count() const
    {
        if (x == nullptr || M == nullptr) {
            return 0;
        }
        return std::clamp<int>(count, 0, MaxStations);
    }
    bool Has(int station) const { return station >= 1 && station <= Count(); }
    float X(int station) const { return Has(station) ? (*x)[station] : 0.0F; }
    float Moment(int station) const { return Has(station) ? (*M)[station] : 0.0F; }
};

} // namespace zarvel
