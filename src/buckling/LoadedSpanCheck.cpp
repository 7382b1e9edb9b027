// The design moment of a loaded span's flange (a cantilever at its support), the load-level distance
// z_g, and Mcr and Mb,Rd of the flange over the span.
#include "buckling/LoadedSpanCheck.h"

#include "buckling/LtbResistance.h"
#include "buckling/MomentDiagram.h"
#include "buckling/StationExtremes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zarvel {

// Takes a loaded span's flange from its moment diagram to a stored resistance.
// CheckLtbLoadedFlange picks the design moment first and stops when it is negligible, then fixes
// the load's distance from the shear centre, takes typed or classified C factors and hands them to
// CalcMcrAndMbRd. On the way it writes load-level distances and diagram labels into the buckling
// data, where both flanges of the span share them.
int CantileverDesignStation(const StructureModel& s, int span)
{
    // The lambda returns a reference, so the empty code for a support outside the bounds has to
    // outlive the call.
    static const std::string none;
    const auto code = [&](int support) -> const std::string& {
        return IsSupportIndex(support) ? s.SupportCode[support] : none;
    };
    const std::string& first = code(1);
    const std::string& last = code(s.SupportCount);
    if (s.SpanCount == 1) {
        if (first == "I" && last == "F") return 1;
        if (first == "F" && last == "I") return 2;
    } else if (s.SpanCount == 2) {
        if (span == 2 && code(3) == "F" && code(2) == "R") return 1;
        if (span == 1 && first == "F" && code(2) == "R") return 2;
    } else if (s.SpanCount >= 3) {
        // With three or more spans the outer support's code decides alone; the neighbouring
        // support is not consulted as it is with two. Spans between the outer ones fall through to
        // 0.
        if (span == 1 && first == "F") return 2;
        if (span == s.SpanCount && last == "F") return 1;
    }
    return 0;
}

float SelectLoadedMoment(int16_t flange, int span, const SpanDiagram& d, const StructureModel& s,
                         bool largestAbsolute)
{
    const bool top = flange == TopFlange;
    if (largestAbsolute) {
        return d.Count() > 0 ? LargestMagnitude(d.Moments().data(), 1, d.Count()) : 0.0F;
    }
    // The moment at the supported end decides alone: with -50 there the top flange gets -50 and
    // the bottom flange 0, even if an interior station has a positive moment.
    if (const int station = CantileverDesignStation(s, span); station != 0) {
        const float m = d.Moment(station);
        return (top ? m < 0 : m > 0) ? m : 0.0F;
    }
    if (d.Count() == 0) {
        return 0.0F;
    }
    const float* M = d.Moments().data();
    return top ? MostCompressingMoment<true>(M, 1, d.Count()) : MostCompressingMoment<false>(M, 1, d.Count());
}

LoadLevelDistances CalcLoadLevelDistance(const LtbSectionValues& section, int16_t loadLevel,
                                         float typedDistance)
{
    LoadLevelDistances r;
    const int16_t type = section.SectionType;
    if (type == 41) {
        return r;
    }
    const bool monoSymmetric = type == 22;
    const bool known = (type >= 1 && type <= 40) || (type >= 101 && type <= 103);
    // An unlisted type or level passes the typed distance through for display but leaves both zg
    // values at 0, so neither shifts the load from the shear centre.
    if (!known || loadLevel < 1 || loadLevel > 4) {
        r.distance = typedDistance;
        return r;
    }
    const double h = section.SectH;
    const double zc = monoSymmetric ? section.SectZc : h / 2.0;
    double distance = typedDistance;
    switch (loadLevel) {
    case 1: distance = h - zc; break;
    case 2: distance = 0; break;
    case 3: distance = -zc; break;
    default: break;
    }
    r.writesDistance = loadLevel != 4;
    r.distance = static_cast<float>(distance);
    const double zs = monoSymmetric ? section.SectZs : 0.0;
    // Type 22 with h = 300, SectZc = 180 and SectZs = 40 at level 1 gives a distance of 120, zgTop
    // = 80 and zgBottom = -80. The sign flips because each value counts towards its own flange.
    r.zgTop = static_cast<float>(r.distance - zs);
    r.zgBottom = -r.zgTop;
    return r;
}

void CheckLtbLoadedFlange(int span, int combination, int16_t flange, const LtbContext& ctx,
                          BucklingData& data, const JumpStations* jumps,
                          std::optional<MomentDiagramClassification>* shared)
{
    const auto check = BeginFlangeCheck(span, combination, flange, ctx, data);
    if (!check) {
        return;
    }
    const SpanDiagram& d = check->diagram;
    const LtbFlangeInput& in = check->input;
    const LtbFlangeResults& out = check->results;

    const float m = SelectLoadedMoment(flange, span, d, ctx.structure, data.LtbMomentOption == -1);
    // A flange with no moment of its sign arrives here with 0. Returning now leaves its result
    // tables and the load-level values as they were.
    if (std::fabs(m) <= 0.01F) {
        (*out.LtbChecked)[span] = false;
        return;
    }
    (*out.LtbChecked)[span] = true;

    const LoadLevelDistances level =
        CalcLoadLevelDistance(ctx.section, data.LoadLevel, data.LoadLevelDistance);
    // Levels 1 to 3 replace the stored distance; level 4 must leave it alone, because there the
    // typed value is the input.
    if (level.writesDistance) {
        data.LoadLevelDistance = level.distance;
    }
    data.LoadLevelDistanceShown = level.distance;
    data.LoadLevelZgTop = level.zgTop;
    data.LoadLevelZgBottom = level.zgBottom;
    float zg = flange == TopFlange ? level.zgTop : level.zgBottom;
    if (SpanEndConditions(ctx.structure, span) == EndConditions::FreeEnd) {
        // A cantilever sways most at its free tip on the side of the top flange, in tension under
        // gravity load: a load above the shear centre is destabilising whichever flange is
        // compressed, and a load level is never counted as stabilising.
        zg = std::max(level.zgTop, 0.0F);
    }

    LtbCFactors c{in.C1, in.C2, in.C3};
    // Typed factors stand only when the span's state and the flange's manual flag are both set;
    // the diagram code and label then keep their earlier values.
    if (!(data.SpanLtbState[span] && in.cFactorsManual)) {
        std::optional<MomentDiagramClassification> own;
        std::optional<MomentDiagramClassification>& kept = shared != nullptr ? *shared : own;
        // The classification describes the whole diagram, so the second flange can reuse it. The C
        // factors are still taken per flange, since k may differ between the two.
        if (!kept) {
            kept = ClassifyMomentDiagram(d, span, ctx.structure, data.SpanLtbKind[span] == "cantilever",
                                         ctx.languageCode, jumps);
        }
        const MomentDiagramClassification& cls = *kept;
        data.DiagramCode = cls.code;
        data.DiagramInvalid[span] = cls.invalid;
        data.DiagramLabels[span] = cls.label;
        c = CFactorsOf(cls, ctx.structure, span, in.k);
    }
    (*out.C1)[span][combination] = c.C1;
    (*out.C2)[span][combination] = c.C2;
    (*out.C3)[span][combination] = c.C3;

    const double leff = static_cast<double>(in.k) * d.Length();
    const LtbResistance r = CalcMcrAndMbRd(check->section, leff, c, zg);
    StoreFlangeResult(out, span, combination, 1.0F, m, r.MbRd, r.computable);
}

} // namespace zarvel
