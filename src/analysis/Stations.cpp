// Division of the spans into equal parts, and the removal of near-duplicate stations and sorting of
// the station lists.
#include "analysis/Stations.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace zarvel {
namespace {

int SpansOf(const StructureModel& structure)
{
    return std::clamp<int>(structure.SpanCount, 0, MaxSpans);
}

int BoundedCount(int16_t count)
{
    return std::clamp<int>(count, 0, MaxStations);
}

template <std::size_t Bound>
void AppendPositions(const SpanArray<int16_t>& listCounts, const SpanArray<std::array<float, Bound>>& lists, int span,
                     StationCountList& counts, StationTable& positions)
{
    const auto s = static_cast<std::size_t>(span);
    const int entries = std::clamp<int>(listCounts[s], 0, static_cast<int>(Bound) - 1);
    for (int k = 1; k <= entries; ++k) {
        if (counts[s] >= MaxStations) {
            return;
        }
        ++counts[s];
        positions[s][static_cast<std::size_t>(counts[s])] = lists[s][static_cast<std::size_t>(k)];
    }
}


// The duplicate removal of RemoveDuplicateStations on list(1..n). Entry j is cleared when some
// earlier entry, as it stands once the entries before it are settled (its own value, or 0 when
// cleared), lies within the tolerance of j's value. For a fixed j the rounded gap |x - list[j]|
// grows as x moves away from list[j] on either side, so only the nearest settled values below and
// above need the test; a cleared entry is a 0, kept once as a flag. A NaN neither clears nor is
// cleared, and is left out of the ranks. When no two neighbours in ascending order are within the
// tolerance, nothing is cleared. Returns the number of positive entries kept; `ascending`, when
// given, receives them in ascending order (from 1).
int RemoveNearDuplicates(StationArray<float>& list, int n, StationArray<float>* ascending)
{
    const auto within = [](float settled, float x) {
        return static_cast<double>(std::fabs(settled - x)) < StationMergeTolerance;
    };
    // Rank of every entry in ascending value (equal values in list order): sortable keys of the
    // 32-bit patterns with the entry number in the low half.
    std::array<std::uint64_t, MaxStations> keys; // NOLINT: filled up to `ranked`
    int ranked = 0;
    for (int i = 1; i <= n; ++i) {
        const float x = list[static_cast<std::size_t>(i)];
        if (std::isnan(x)) {
            continue;
        }
        const auto bits = std::bit_cast<std::uint32_t>(x);
        const std::uint32_t order = (bits & 0x80000000U) != 0U ? ~bits : bits | 0x80000000U;
        keys[static_cast<std::size_t>(ranked++)] = (static_cast<std::uint64_t>(order) << 32U) | static_cast<std::uint32_t>(i);
    }
    std::sort(keys.begin(), keys.begin() + ranked);
    const auto entry = [&](int k) { return static_cast<std::size_t>(keys[static_cast<std::size_t>(k)] & 0xFFFFFFFFU); };
    StationArray<float> byRank; // NOLINT: filled up to `ranked`
    bool anyWithin = false;
    for (int k = 0; k < ranked; ++k) {
        byRank[static_cast<std::size_t>(k)] = list[entry(k)];
        anyWithin = anyWithin || (k > 0 && within(byRank[static_cast<std::size_t>(k - 1)], byRank[static_cast<std::size_t>(k)]));
    }
    // Settled entries that keep their value, by rank.
    constexpr int Words = (MaxStations + 63) / 64;
    std::array<std::uint64_t, Words> settled{};
    if (!anyWithin) {
        settled.fill(~std::uint64_t{0});
    } else {
        StationArray<std::int16_t> rank; // NOLINT: set for every entry that is not NaN
        for (int k = 0; k < ranked; ++k) {
            rank[entry(k)] = static_cast<std::int16_t>(k);
        }
        const auto below = [&](int k) -> int { // highest settled rank < k, or -1
            int w = k >> 6;
            std::uint64_t bits = settled[static_cast<std::size_t>(w)] & ((std::uint64_t{1} << (k & 63)) - 1U);
            while (bits == 0) {
                if (--w < 0) {
                    return -1;
                }
                bits = settled[static_cast<std::size_t>(w)];
            }
            return (w << 6) + 63 - std::countl_zero(bits);
        };
        const auto above = [&](int k) -> int { // lowest settled rank > k, or -1
            int w = (k + 1) >> 6;
            if (w >= Words) {
                return -1;
            }
            std::uint64_t bits = settled[static_cast<std::size_t>(w)] & (~std::uint64_t{0} << ((k + 1) & 63));
            while (bits == 0) {
                if (++w >= Words) {
                    return -1;
                }
                bits = settled[static_cast<std::size_t>(w)];
            }
            return (w << 6) + std::countr_zero(bits);
        };
        bool zeroSettled = false; // some earlier entry was cleared
        for (int j = 1; j <= n; ++j) {
            const float x = list[static_cast<std::size_t>(j)];
            if (std::isnan(x)) {
                continue;
            }
            const int k = rank[static_cast<std::size_t>(j)];
            const int lower = below(k);
            const int upper = above(k);
            const bool cleared = (zeroSettled && within(0.0F, x)) ||
                                 (lower >= 0 && within(byRank[static_cast<std::size_t>(lower)], x)) ||
                                 (upper >= 0 && within(byRank[static_cast<std::size_t>(upper)], x));
            if (cleared) {
                list[static_cast<std::size_t>(j)] = 0.0F;
                zeroSettled = true;
            } else {
                settled[static_cast<std::size_t>(k >> 6)] |= std::uint64_t{1} << (k & 63);
            }
        }
    }
    if (ascending != nullptr) {
        int kept = 0;
        for (int k = 0; k < ranked; ++k) {
            const float x = byRank[static_cast<std::size_t>(k)];
            if ((settled[static_cast<std::size_t>(k >> 6)] >> (k & 63) & 1U) != 0 && x > 0.0F) {
                (*ascending)[static_cast<std::size_t>(++kept)] = x;
            }
        }
    }
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        const float x = list[static_cast<std::size_t>(i)];
        if (x > 0.0F) {
            list[static_cast<std::size_t>(++kept)] = x;
        }
    }
    return kept;
}
} // namespace

void DivideSpans(const StructureModel& structure, StationCountList& counts, int n, StationTable& positions)
{
    counts.fill(0);
    if (n < 1 || n >= MaxStations) {
        return;
    }
    const auto divisions = static_cast<float>(n);
    for (int span = 1; span <= SpansOf(structure); ++span) {
        const auto s = static_cast<std::size_t>(span);
        const float length = structure.SpanLength[s];
        const float step = length / divisions;
        auto& x = positions[s];
        x[1] = 0.0F;
        x[2] = length;
        if (n >= 2) {
            x[3] = step;
            for (int k = 4; k <= n + 1; ++k) {
                x[static_cast<std::size_t>(k)] = x[static_cast<std::size_t>(k - 1)] + step;
            }
        }
        counts[s] = static_cast<int16_t>(n + 1);
    }
}

void AddConcentratedLoadStations(const StructureModel& structure, const LoadTables& loads,
                                 StationCountList& counts, StationTable& positions)
{
    for (int span = 1; span <= SpansOf(structure); ++span) {
        AppendPositions(loads.GPointCountPerSpan, loads.GPointPosPerSpan, span, counts, positions);
        AppendPositions(loads.Q1PointCountPerSpan, loads.Q1PointPosPerSpan, span, counts, positions);
        AppendPositions(loads.Q2PointCountPerSpan, loads.Q2PointPosPerSpan, span, counts, positions);
        AppendPositions(loads.GMomentCountPerSpan, loads.GMomentPosPerSpan, span, counts, positions);
        AppendPositions(loads.Q1MomentCountPerSpan, loads.Q1MomentPosPerSpan, span, counts, positions);
        AppendPositions(loads.Q2MomentCountPerSpan, loads.Q2MomentPosPerSpan, span, counts, positions);
    }
}

void MergeStations(const StructureModel& structure, StationCountList& counts, int n, StationTable& positions)
{
    StationArray<float> work{};
    StationArray<float> sorted{};
    SpanArray<bool> inOrder{};
    const int spans = SpansOf(structure);
    for (int span = 1; span <= spans; ++span) {
        const auto s = static_cast<std::size_t>(span);
        const int count = BoundedCount(counts[s]);
        if (count <= n + 1 || count < 3) {
            continue;
        }
        const auto interior = static_cast<int16_t>(count - 2);
        for (int k = 1; k <= interior; ++k) {
            work[static_cast<std::size_t>(k)] = positions[s][static_cast<std::size_t>(k + 2)];
        }
        // The entries kept are positive numbers: sorted, they are the ascending order the
        // removal sees them in.
        const int kept = RemoveNearDuplicates(work, interior, &sorted);
        counts[s] = static_cast<int16_t>(kept + 2);
        for (int k = 1; k <= kept; ++k) {
            positions[s][static_cast<std::size_t>(k + 2)] = sorted[static_cast<std::size_t>(k)];
        }
        inOrder[s] = true;
    }
    for (int span = 1; span <= spans; ++span) {
        const auto s = static_cast<std::size_t>(span);
        const int count = BoundedCount(counts[s]);
        if (count < 4 || inOrder[s]) {
            continue;
        }
        const auto interior = static_cast<int16_t>(count - 2);
        for (int k = 1; k <= interior; ++k) {
            work[static_cast<std::size_t>(k)] = positions[s][static_cast<std::size_t>(k + 2)];
        }
        SortStations(work, interior);
        for (int k = 1; k <= interior; ++k) {
            positions[s][static_cast<std::size_t>(k + 2)] = work[static_cast<std::size_t>(k)];
        }
    }
}

void RemoveDuplicateStations(StationArray<float>& list, int16_t count, int16_t& newCount)
{
    newCount = static_cast<int16_t>(RemoveNearDuplicates(list, BoundedCount(count), nullptr));
}

void SortStations(StationArray<float>& list, int16_t count)
{
    const int n = BoundedCount(count);
    // Positions that are all non-zero numbers have one ascending order, whatever sort makes it.
    // A zero (which of +0 and -0 comes first) or a NaN keeps the exchange sort below.
    const auto first = list.begin() + 1;
    const auto last = first + std::max(n, 0);
    if (std::none_of(first, last, [](float x) { return x == 0.0F || std::isnan(x); })) {
        std::sort(first, last);
        return;
    }
    for (int i = 1; i < n; ++i) {
        for (int j = i; j <= n; ++j) {
            if (list[static_cast<std::size_t>(i)] > list[static_cast<std::size_t>(j)]) {
                std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
            }
        }
    }
}

} // namespace zarvel
