// The end-moment table of C1 and C3 by psi, k and the mono-symmetry ratio, and the buckling check of
// an unloaded span's flange over the span length.
#include "buckling/EndMomentCheck.h"

#include "buckling/LtbResistance.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zarvel {

namespace {

// One row of the end-moment table. C3 = c + d * psi_f, by k and by the sign of psi_f.
struct C3Entry {
    float c;
    float d;
    float At(float psiF) const { return c + d * psiF; }
};
struct EndMomentRow {
    float psi;
    float C1k1;
    float C1k05;
    C3Entry C3k1Neg;  // psi_f <= 0
    C3Entry C3k05Neg;
    C3Entry C3k1Pos;  // psi_f > 0
    C3Entry C3k05Pos;
};

constexpr std::array<EndMomentRow, 9> EndMomentTable{{
    {1.00F, 1.00F, 1.05F, {1.000F, 0}, {1.019F, 0}, {1.000F, 0}, {1.019F, 0}},
    {0.75F, 1.14F, 1.19F, {1.000F, 0}, {1.017F, 0}, {1.000F, 0}, {1.017F, 0}},
    {0.50F, 1.31F, 1.37F, {1.000F, 0}, {1.000F, 0}, {1.000F, 0}, {1.000F, 0}},
    {0.25F, 1.52F, 1.60F, {1.000F, 0}, {1.000F, 0}, {1.000F, 0}, {1.000F, 0}},
    {0.00F, 1.77F, 1.86F, {1.000F, 0}, {1.000F, 0}, {1.000F, 0}, {1.000F, 0}},
    {-0.25F, 2.06F, 2.15F, {1.000F, 0}, {1.000F, 0}, {0.850F, 0}, {0.650F, 0}},
    {-0.50F, 2.35F, 2.42F, {1.000F, 0}, {0.950F, 0}, {1.3F, -1.2F}, {0.77F, -1.0F}},
    {-0.75F, 2.60F, 2.45F, {1.000F, 0}, {0.850F, 0}, {0.55F, -1.0F}, {0.35F, -1.0F}},
    {-1.00F, 2.60F, 2.45F, {0.0F, -1.0F}, {0.125F, -0.7F}, {0.0F, -1.0F}, {-0.125F, -0.7F}},
}};

struct KPair {
    float atK1;
    float atK05;
};

inline __attribute__((always_inline)) KPair RowValues(const EndMomentRow& row, bool c1, float psiF)
{
    if (c1) {
        return {row.C1k1, row.C1k05};
    }
    if (psiF > 0) {
        return {row.C3k1Pos.At(psiF), row.C3k05Pos.At(psiF)};
    }
    return {row.C3k1Neg.At(psiF), row.C3k05Neg.At(psiF)};
}

inline __attribute__((always_inline)) float InK(float k, KPair v) { return v.atK05 + (v.atK1 - v.atK05) * (k - 0.5F) / 0.5F; }

} // namespace

std::string ClassifyEndMomentDiagram(const SpanDiagram& d)
{
    if (d.Count() < 3) {
        return {};
    }
    const float Ma = d.Moment(1);
    const float Mb = d.Moment(2);
    const float M3 = d.Moment(3);
    const float M51 = d.Moment(std::min(51, d.Count()));
    if (Ma > M3 && Mb < M51) {
        if (Ma >= 0 && Mb < 0) {
            return "3.1";
        }
        if (Ma >= 0 && Mb >= 0) {
            return "3.2";
        }
    } else if (Ma < M3 && Mb > M51) {
        if (Ma <= 0 && Mb > 0) {
            return "3.3";
        }
        if (Ma < 0 && Mb <= 0) {
            return "3.4";
        }
    }
    return {};
}

std::optional<float> SelectEndMoment(int16_t flange, float Ma, float Mb)
{
    const auto compresses = [flange](float m) { return flange == TopFlange ? m < 0 : m > 0; };
    if (compresses(Ma) && compresses(Mb)) {
        return std::fabs(Ma) >= std::fabs(Mb) ? Ma : Mb;
    }
    if (compresses(Ma)) {
        return Ma;
    }
    if (compresses(Mb)) {
        return Mb;
    }
    return std::nullopt;
}

EndMomentRatio CalcEndMomentRatio(float Ma, float Mb)
{
    const bool startLarger = std::fabs(Ma) >= std::fabs(Mb);
    const float large = startLarger ? Ma : Mb;
    const float small = startLarger ? Mb : Ma;
    EndMomentRatio r;
    if (large == 0) {
        r.psi = 0;
        r.momentFactor = 1.0F;
        return r;
    }
    r.psi = static_cast<float>(static_cast<double>(small) / large);
    r.momentFactor = std::max(0.8F, 0.8F + 0.2F * r.psi);
    return r;
}

EndMomentRatio CalcTableEndMomentRatio(int16_t flange, float Ma, float Mb, float momentEd)
{
    const auto compressing = [flange](float m) {
        return (flange == TopFlange ? m < 0 : m > 0) ? std::fabs(m) : 0.0F;
    };
    // A relative margin keeps round-off of a linear diagram from counting as an interior maximum.
    if (std::fabs(momentEd) > std::max(compressing(Ma), compressing(Mb)) * 1.00001F) {
        return EndMomentRatio{1.0F, 1.0F};
    }
    return CalcEndMomentRatio(Ma, Mb);
}

std::optional<EndMomentCFactors> LookUpEndMomentCFactors(float k, float psi, float psiF)
{
    if (!(psi >= -1.0F && psi <= 1.0F)) {
        return std::nullopt;
    }
    // Rows run from psi = +1 down to -1; find the interval [lower, upper] that holds psi: upper is
    // the number of the rows 1..7 whose psi lies above it, found by halving.
    const auto above = [psi](std::size_t row) { return psi < EndMomentTable[row].psi; };
    std::size_t upper = 0;
    if (above(4)) {
        upper = above(6) ? (above(7) ? 7 : 6) : (above(5) ? 5 : 4);
    } else {
        upper = above(2) ? (above(3) ? 3 : 2) : (above(1) ? 1 : 0);
    }
    const EndMomentRow& hi = EndMomentTable[upper];
    const EndMomentRow& lo = EndMomentTable[upper + 1];
    const float t = (psi - lo.psi) / (hi.psi - lo.psi);
    const auto interpolate = [&](KPair a, KPair b) {
        return InK(k, {a.atK1 + (b.atK1 - a.atK1) * t, a.atK05 + (b.atK05 - a.atK05) * t});
    };
    return EndMomentCFactors{interpolate(RowValues(lo, true, psiF), RowValues(hi, true, psiF)),
                             interpolate(RowValues(lo, false, psiF), RowValues(hi, false, psiF))};
}

void CheckLtbUnloadedFlange(int span, int combination, int16_t flange, const LtbContext& ctx,
                            BucklingData& data)
{
    const auto check = BeginFlangeCheck(span, combination, flange, ctx, data);
    if (!check) {
        return;
    }
    const SpanDiagram& d = check->diagram;
    const LtbFlangeInput& in = check->input;
    const LtbFlangeResults& out = check->results;
    const LtbFlangeSection& section = check->section;

    data.DiagramCode = ClassifyEndMomentDiagram(d);
    data.DiagramInvalid[span] = "False";
    data.DiagramLabels[span] = {data.DiagramCode, DiagramLabelGreen};

    const float Ma = d.Moment(1);
    const float Mb = d.Moment(2);
    // A span under its self weight alone is checked here too; between the ends its diagram may
    // compress the flange more than either end moment, and then that station moment governs.
    // For a linear diagram this is the end moment the rule selects; otherwise the C factors are
    // those of the uniform moment.
    float momentEd = SelectEndMoment(flange, Ma, Mb).value_or(0.0F);
    for (int i = 3; i <= d.Count(); ++i) {
        const float m = d.Moment(i);
        const bool compresses = flange == TopFlange ? m < 0 : m > 0;
        if (compresses && std::fabs(m) > std::fabs(momentEd)) {
            momentEd = m;
        }
    }
    const EndMomentRatio ratio = CalcTableEndMomentRatio(flange, Ma, Mb, momentEd);
    const auto c = LookUpEndMomentCFactors(in.k, ratio.psi, static_cast<float>(section.psiF));
    if (c) {
        (*out.C1)[span][combination] = c->C1;
        (*out.C3)[span][combination] = c->C3;
    }
    // The table carries the end fixity through k, so the buckling length is the span length; a k
    // above 1 (an end free to move sideways) lengthens it to k L, never less than the user gave.
    const double length = static_cast<double>(d.Length()) * std::max(1.0, static_cast<double>(in.k));
    LtbResistance r;
    if (c) {
        r = CalcMcrAndMbRd(section, length, {c->C1, 0.0F, c->C3}, 0.0);
    }
    StoreFlangeResult(out, span, combination, ratio.momentFactor, momentEd, r.MbRd, r.computable);
}

} // namespace zarvel
