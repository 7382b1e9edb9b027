// The searches for repeated, overlapping and coincident load lines and for moments at a shared
// support, bounded by the lists' sizes.
#include "loads/LoadLineSearches.h"

#include <algorithm>

namespace zarvel {

namespace {

// The last entry that every list can supply.
int LastEntry(int16_t count, std::initializer_list<std::size_t> sizes)
{
    // Entry 0 is a filler, so a list of size n supplies entries up to n - 1. A count of 5 with
    // sizes 6 and 4 gives 3. An empty list gives -1, and the callers' loops then do not run.
    int last = count;
    for (const std::size_t size : sizes) {
        last = std::min(last, static_cast<int>(size) - 1);
    }
    return last;
}

std::size_t At(int entry) { return static_cast<std::size_t>(entry); }

} // namespace

float SpanEndLimit(float spanLength)
{
    // The shared-support search tests with a strict `>`, so for a 5 m span a position of exactly
    // 4.999F is not yet at the support.
    return static_cast<float>(static_cast<double>(spanLength) - 0.001);
}

bool FindRepeatedSpans(int16_t count, std::span<const int16_t> spans)
{
    const int last = LastEntry(count, {spans.size()});
    // j stops one short of `last` because k needs a later partner. With fewer than two usable
    // entries no pair is tested.
    for (int j = 1; j < last; ++j) {
        for (int k = j + 1; k <= last; ++k) {
            if (spans[At(j)] == spans[At(k)]) {
                return true;
            }
        }
    }
    return false;
}

bool FindOverlappingLoads(int16_t count, std::span<const int16_t> spans, std::span<const float> starts,
                          std::span<const float> ends, int16_t& found)
{
    const int last = LastEntry(count, {spans.size(), starts.size(), ends.size()});
    for (int j = 1; j < last; ++j) {
        for (int k = j + 1; k <= last; ++k) {
            if (spans[At(j)] != spans[At(k)]) {
                continue;
            }
            const float aj = starts[At(j)];
            const float bj = ends[At(j)];
            const float ak = starts[At(k)];
            const float bk = ends[At(k)];
            // The comparisons are strict: 1..3 and 3..5 only touch and pass, while 1..3 and 2..5
            // overlap because 1 < 2 < 3. The last term catches a later load that starts first,
            // such as 1..5 after 2..3.
            const bool overlap = ak == aj || (aj < ak && ak < bj) || (aj < bk && bk < bj) || (ak < aj && bk > aj);
            if (overlap) {
                // Pairs are tried by ascending j, so an overlap of entries 1 and 4 is reported
                // before one of entries 2 and 3.
                found = static_cast<int16_t>(k);
                return true;
            }
        }
    }
    return false;
}

bool FindCoincidentLoads(int16_t count, std::span<const int16_t> spans, std::span<const float> positions,
                         int16_t& first, int16_t& second)
{
    const int last = LastEntry(count, {spans.size(), positions.size()});
    for (int i = 1; i < last; ++i) {
        for (int j = i + 1; j <= last; ++j) {
            // The floats are compared without a tolerance, so 2.0 and 2.001 on one span are two
            // separate loads.
            if (spans[At(i)] == spans[At(j)] && positions[At(i)] == positions[At(j)]) {
                first = static_cast<int16_t>(i);
                second = static_cast<int16_t>(j);
                return true;
            }
        }
    }
    return false;
}

bool FindMomentOnSharedSupport(int16_t count, std::span<const int16_t> spans, std::span<const float> positions,
                               const SpanArray<float>& spanLength, int16_t& first, int16_t& second)
{
    // The moment of entry `left` ends span s, the one of entry `right` starts span s + 1.
    const auto acrossSupport = [&](int left, int right) {
        const int span = spans[At(left)];
        // IsSpanIndex must come first, because the span number indexes `spanLength` further on in
        // the same condition.
        return IsSpanIndex(span) && spans[At(right)] == span + 1 &&
               positions[At(left)] > SpanEndLimit(spanLength[At(span)]) && positions[At(right)] < 0.001F;
    };
    const int last = LastEntry(count, {spans.size(), positions.size()});
    for (int i = 1; i < last; ++i) {
        for (int j = i + 1; j <= last; ++j) {
            // Both roles are tried, but the result keeps list order. With entry 1 at the start of
            // span 3 and entry 2 at the end of span 2, the second call matches and `first` is
            // still 1.
            if (acrossSupport(i, j) || acrossSupport(j, i)) {
                first = static_cast<int16_t>(i);
                second = static_cast<int16_t>(j);
                return true;
            }
        }
    }
    return false;
}

} // namespace zarvel
