// Clears the check records and forms the governing bending and shear usage of every span with its
// combination and station.
#include "checks/SpanMaxima.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zarvel {

namespace {

// Zeroes combinations 1..50 of spans 1..5 of one table, row by row.
template <typename T>
void ClearTable(SpanCombinationTable<T>& table)
{
    for (int s = 1; s <= MaxSpans; ++s) {
        // Index 0 of a row is skipped and left as it is; the end of std::fill is exclusive, hence
        // the + 1 to include the last combination.
        std::fill(table[s].begin() + 1, table[s].begin() + MaxCombinations + 1, T{});
    }
}

} // namespace

void ClearCombinationRecords(CheckResults& r)
{
    // Every table that StoreSpanMaxima writes.
    for (SpanCombinationTable<float>* table :
         {&r.PosMomentUsage, &r.PosMomentPoint, &r.PosMomentEd, &r.PosMomentRd, &r.NegMomentUsage, &r.NegMomentPoint,
          &r.NegMomentEd, &r.NegMomentRd, &r.MaxMomentUsage, &r.MaxMomentPoint, &r.ShearUsage, &r.ShearPoint,
          &r.ShearEd, &r.ShearRd}) {
        ClearTable(*table);
    }
    ClearTable(r.PosMomentShearReduced);
    ClearTable(r.NegMomentShearReduced);
}

void ClearUsagesAlongBeam(CheckResults& r)
{
    for (int s = 1; s <= MaxSpans; ++s) {
        // Stations count from 1 here, so element 0 of each row keeps its value.
        for (int j = 1; j <= MaxStations; ++j) {
            r.UsageMomentAlongBeam[s][j] = 0.0F;
            r.UsageShearAlongBeam[s][j] = 0.0F;
        }
    }
}

void StoreSpanMaxima(CheckResults& r, int s, int c, const SpanCombinationMaxima& m)
{
    // An index outside the tables is ignored without a message. A valid one overwrites the whole
    // record of that span and combination, so nothing remains from an earlier run.
    if (!IsSpanIndex(s) || c < 1 || c > MaxCombinations) {
        return;
    }
    r.PosMomentUsage[s][c] = m.Positive.Usage;
    r.PosMomentPoint[s][c] = m.Positive.Point;
    r.PosMomentEd[s][c] = m.Positive.Ed;
    r.PosMomentRd[s][c] = m.Positive.Rd;
    r.PosMomentShearReduced[s][c] = m.Positive.ShearReduced;
    r.NegMomentUsage[s][c] = m.Negative.Usage;
    r.NegMomentPoint[s][c] = m.Negative.Point;
    r.NegMomentEd[s][c] = m.Negative.Ed;
    r.NegMomentRd[s][c] = m.Negative.Rd;
    r.NegMomentShearReduced[s][c] = m.Negative.ShearReduced;
    r.MaxMomentUsage[s][c] = m.All.Usage;
    r.MaxMomentPoint[s][c] = m.All.Point;
    r.ShearUsage[s][c] = m.Shear.Usage;
    r.ShearPoint[s][c] = m.Shear.Point;
    r.ShearEd[s][c] = m.Shear.Ed;
    r.ShearRd[s][c] = m.Shear.Rd;
}

void FindMaxAbsPerSpan(const SpanCombinationTable<float>& values, int spanCount, int columnCount,
                       SpanArray<float>& maxima, SpanArray<int16_t>& columns)
{
    // Counts that are too large are not clamped: the call returns and leaves maxima and columns as
    // they were.
    if (spanCount > MaxSpans || columnCount > MaxCombinations) {
        return;
    }
    for (int s = 1; s <= spanCount; ++s) {
        float best = 0.0F;
        int16_t column = 0;
        for (int c = 1; c <= columnCount; ++c) {
            const float v = std::abs(values[s][c]);
            // With >= the last of equal values wins: 0.4, 0.9, 0.9 gives column 3. Since best
            // starts at 0, a row of zeros gives the last column; column 0 remains only when no
            // value compares, as with no columns or only NaN.
            if (v >= best) {
                best = v;
                column = static_cast<int16_t>(c);
            }
        }
        maxima[s] = best;
        columns[s] = column;
    }
}

void FormSpanMaxima(CheckResults& r, int spanCount, int combinationCount)
{
    // These calls fill the governing combinations that the loop below uses to look up the
    // stations, so they must run first.
    FindMaxAbsPerSpan(r.PosMomentUsage, spanCount, combinationCount, r.SpanMaxPosMomentUsage, r.SpanMaxPosMomentComb);
    FindMaxAbsPerSpan(r.NegMomentUsage, spanCount, combinationCount, r.SpanMaxNegMomentUsage, r.SpanMaxNegMomentComb);
    FindMaxAbsPerSpan(r.MaxMomentUsage, spanCount, combinationCount, r.SpanMaxMomentUsage, r.SpanMaxMomentComb);
    FindMaxAbsPerSpan(r.ShearUsage, spanCount, combinationCount, r.SpanMaxShearUsage, r.SpanMaxShearComb);
    // The second bound is needed because FindMaxAbsPerSpan simply returns for too many spans,
    // while this loop would index past the arrays.
    for (int s = 1; s <= spanCount && s <= MaxSpans; ++s) {
        const int momentComb = r.SpanMaxMomentComb[s];
        const int shearComb = r.SpanMaxShearComb[s];
        // The station is taken from the same combination as the usage, so that both belong
        // together. Without a valid combination it is 0, which StationXLabel accepts as a station
        // number.
        r.SpanMaxMomentPoint[s] = IsCombinationIndex(momentComb) ? r.MaxMomentPoint[s][momentComb] : 0.0F;
        r.SpanMaxShearPoint[s] = IsCombinationIndex(shearComb) ? r.ShearPoint[s][shearComb] : 0.0F;
    }
}

} // namespace zarvel
