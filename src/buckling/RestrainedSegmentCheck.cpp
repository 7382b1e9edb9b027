// Finds the stations of each segment between lateral restraints and checks each segment's moment
// against its buckling resistance.
#include "buckling/RestrainedSegmentCheck.h"

#include "buckling/EndMomentCheck.h"
#include "buckling/LtbResistance.h"
#include "buckling/MomentDiagram.h"

#include <algorithm>
#include <cmath>

namespace zarvel {

namespace {

// First interior station whose x passes the boundary (strictly or not); 0 when none does.
int FirstInteriorBeyond(const SpanDiagram& d, float boundary, bool strictly)
{
    for (int i = 3; i <= d.Count(); ++i) {
        const float x = d.X(i);
        if (strictly ? x > boundary : x >= boundary) {
            return i;
        }
    }
    return 0;
}

// The station before an interior station by number; the first interior station follows the start.
int StationBefore(int station) { return station <= 3 ? 1 : station - 1; }

struct SegmentResult {
    bool compressed = false;
    bool computable = false;
    float moment = 0;
    float startMoment = 0;
    float endMoment = 0;
    float psi = 0;
    float momentFactor = 0;
    float C1 = 0;
    float C3 = 0;
    float MbRd = 0;
    float usage = 0;
};

} // namespace

SegmentStations FindSegmentStations(const SpanDiagram& d, int restraintCount, int segment,
                                    int16_t flange)
{
    SegmentStations s;
    const int segments = restraintCount + 1;
    const float segmentLength = d.Length() / static_cast<float>(segments);
    const int count = d.Count();
    if (segment == 1) {
        const int beyond = FirstInteriorBeyond(d, segmentLength, true);
        const int end = beyond == 0 ? count : beyond - 1;
        s.withSpanStart = true;
        s.first = 3;
        s.last = end;
        s.startStation = 1;
        s.endStation = end >= 3 ? end : 1;
        return s;
    }
    const float startBoundary = static_cast<float>(segment - 1) * segmentLength;
    int start = 0;
    if (segment == segments && flange == TopFlange) {
        start = FirstInteriorBeyond(d, startBoundary, true);
    } else {
        const int atOrBeyond = FirstInteriorBeyond(d, startBoundary, false);
        start = atOrBeyond == 0 ? count : StationBefore(atOrBeyond);
    }
    if (segment == segments) {
        s.withSpanEnd = true;
        if (start == 1) {
            s.withSpanStart = true;
            s.first = 3;
        } else {
            s.first = start == 0 ? count + 1 : start;
        }
        s.last = count;
        s.startStation = start == 0 ? 2 : start;
        s.endStation = 2;
        return s;
    }
    const int atOrBeyondEnd = FirstInteriorBeyond(d, static_cast<float>(segment) * segmentLength, false);
    const int end = atOrBeyondEnd == 0 ? count : atOrBeyondEnd;
    if (start == 1) {
        s.withSpanStart = true;
        s.first = 3;
    } else {
        s.first = start;
    }
    s.last = end;
    s.startStation = start;
    s.endStation = end;
    return s;
}

void CheckLtbRestrainedFlange(int span, int combination, int16_t flange, const LtbContext& ctx,
                              BucklingData& data)
{
    const bool top = flange == TopFlange;
    const auto check = BeginFlangeCheck(span, combination, flange, ctx, data);
    if (!check) {
        return;
    }
    const SpanDiagram& d = check->diagram;
    const LtbFlangeInput& in = check->input;
    const LtbFlangeResults& out = check->results;
    const LtbFlangeSection& section = check->section;

    // The label under the span tells whether the diagram is a catalogue shape.
    data.DiagramCode = ClassifyNegativeMomentDiagram(d);
    data.DiagramInvalid[span] = DiagramValidity(data.DiagramCode);
    if (data.DiagramInvalid[span] == "True ") {
        data.DiagramLabels[span] = {top ? DiagramNoText(ctx.languageCode) : "No", DiagramLabelRed};
    } else {
        data.DiagramLabels[span] = {data.DiagramCode, DiagramLabelGreen};
    }

    const int n = std::clamp<int>(in.restraintCount, 1, MaxLtbRestraints);
    const int segments = n + 1;
    const double segmentLength = static_cast<double>(in.k) * d.Length() / segments;
    const auto compresses = [top](float m) { return top ? m < 0 : m > 0; };

    int governing = 0;
    float maxUsage = 0;
    bool anyCompressed = false;
    bool allComputable = true;
    SegmentResult best;
    for (int seg = 1; seg <= segments; ++seg) {
        const SegmentStations st = FindSegmentStations(d, n, seg, flange);
        float m = 0;
        const auto take = [&](int station) {
            const float mi = d.Moment(station);
            if (top ? mi < m : mi > m) {
                m = mi;
            }
        };
        if (st.withSpanStart) take(1);
        for (int i = st.first; i <= st.last; ++i) take(i);
        if (st.withSpanEnd) take(2);

        SegmentResult r;
        if (compresses(m)) {
            r.compressed = true;
            anyCompressed = true;
            r.moment = m;
            r.startMoment = d.Moment(st.startStation);
            r.endMoment = d.Moment(st.endStation);
            r.psi = CalcTableEndMomentRatio(flange, r.startMoment, r.endMoment, m).psi;
            r.momentFactor = 1.0F;
            const auto c = LookUpEndMomentCFactors(in.k, r.psi, static_cast<float>(section.psiF));
            if (c) {
                r.C1 = c->C1;
                r.C3 = c->C3;
                const LtbResistance res =
                    CalcMcrAndMbRd(section, segmentLength, {c->C1, 0.0F, c->C3}, 0.0);
                r.computable = res.computable;
                r.MbRd = res.MbRd;
            }
            if (r.computable) {
                r.usage = std::fabs(r.moment) * r.momentFactor / r.MbRd;
            } else {
                allComputable = false;
            }
            if (r.usage > maxUsage) {
                maxUsage = r.usage;
                governing = seg;
                best = r;
            }
        }
        LtbSegmentTables& t = *out.Segments;
        t.Usage[span][seg][combination] = r.usage;
        t.Ratio[span][seg][combination] = r.psi;
        t.MomentEd[span][seg][combination] = std::fabs(r.moment);
        t.MbRd[span][seg][combination] = r.MbRd;
        t.C1[span][seg][combination] = r.C1;
        t.C3[span][seg][combination] = r.C3;
        t.MomentFactor[span][seg][combination] = r.momentFactor;
        t.StartMoment[span][seg][combination] = r.startMoment;
        t.EndMoment[span][seg][combination] = r.endMoment;
    }
    if (!anyCompressed) {
        return;
    }
    (*out.SegmentC1)[span][combination] = best.C1;
    (*out.SegmentC2)[span][combination] = 0.0F;
    (*out.SegmentC3)[span][combination] = best.C3;
    (*out.SegmentStartMoment)[span][combination] = best.startMoment;
    (*out.SegmentEndMoment)[span][combination] = best.endMoment;
    (*out.SegmentNo)[span][combination] = static_cast<float>(governing);
    StoreFlangeResult(out, span, combination, best.momentFactor, std::fabs(best.moment), best.MbRd,
                      governing != 0 && allComputable);
}

} // namespace zarvel
