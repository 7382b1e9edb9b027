// A vertex of a filled shape in whole pixels (y growing downwards) and the vertex buffer of ten that
// each drawing module keeps for its polygons.
#pragma once

#include <array>
#include <cstdint>

namespace zarvel {

struct PolyPoint {
    int32_t X = 0;
    int32_t Y = 0;
};
using SymbolPoints = std::array<PolyPoint, 10>;

} // namespace zarvel
