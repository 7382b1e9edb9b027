// The bounds-checked moment diagram of one span in the current combination, by station number.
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
// number. Access is bounds-checked: a station outside 1..Count() reads as 0. The count is limited
// once, on construction, to the stations that both tables hold.
class SpanDiagram {
public:
    SpanDiagram() = default;
    SpanDiagram(std::span<const float> x, std::span<const float> M, int count, float length)
        : x_(x), M_(M), length_(length)
    {
        const std::size_t stored = std::min(x.size(), M.size());
        count_ = stored < 2 ? 0 : std::clamp<int>(count, 0, std::min<int>(MaxStations, static_cast<int>(stored) - 1));
    }

    int Count() const { return count_; }
    float Length() const { return length_; } // m, the span length
    bool Has(int station) const { return station >= 1 && station <= count_; }
    float X(int station) const { return Has(station) ? x_[static_cast<std::size_t>(station)] : 0.0F; }
    float Moment(int station) const { return Has(station) ? M_[static_cast<std::size_t>(station)] : 0.0F; }
    // Positions and moments of stations 0..Count() (element 0 unused), for loops over the stations.
    std::span<const float> Xs() const { return count_ == 0 ? std::span<const float>{} : x_.first(static_cast<std::size_t>(count_) + 1); }
    std::span<const float> Moments() const { return count_ == 0 ? std::span<const float>{} : M_.first(static_cast<std::size_t>(count_) + 1); }

private:
    std::span<const float> x_;
    std::span<const float> M_;
    int count_ = 0;
    float length_ = 0;
};

} // namespace zarvel
