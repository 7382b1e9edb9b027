// Searches for the largest magnitude in a value list or over the stations of every span.
#include "loads/ExtremeValues.h"

#include <algorithm>
#include <cmath>

namespace zarvel {

float FindMaxAbsValue(std::span<const float> values, int16_t n)
{
    // Element 0 is never read, so a list of 8 elements offers 7 values: n = 10 is cut to 7. An
    // empty list gives -1 here and leaves through the next test, as does an n of 0 or below.
    const int last = std::min<int>({n, static_cast<int>(values.size()) - 1, MaxExtremeValues});
    if (last < 2) {
        return 0.0F;
    }
    float result = 0.0F;
    for (int i = 1; i <= last; ++i) {
        result = std::max(result, std::fabs(values[static_cast<std::size_t>(i)]));
    }
    return result;
}

float FindMaxAbsOverSpans(const SpanArray<StationArray<float>>& values, const SpanArray<int16_t>& counts,
                          int16_t spanCount)
{
    const int spans = std::clamp<int>(spanCount, 0, MaxSpans);
    int looked = 0;
    float result = 0.0F;
    for (int span = 1; span <= spans; ++span) {
        const int stations = std::clamp<int>(counts[span], 0, MaxStations);
        for (int station = 1; station <= stations; ++station) {
            result = std::max(result, std::fabs(values[span][station]));
            ++looked;
        }
    }
    // The count runs over all spans: two spans with one station each give a result, one span with
    // one station gives 0.
    return looked < 2 ? 0.0F : result;
}

} // namespace zarvel
