// Finds the stations of each segment between lateral restraints and checks each segment's moment
// against its buckling resistance.
#include "buckling/RestrainedSegmentCheck.h"

#include "buckling/EndMomentCheck.h"
#include "buckling/LtbResistance.h"
#include "buckling/MomentDiagram.h"
#include "buckling/StationExtremes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <optional>

namespace zarvel {

namespace {

// First interior station whose x passes the boundary (strictly or not); 0 when none does.
int FirstInteriorBeyond(const SpanDiagram& d, float boundary, bool strictly)
{
    // Interior stations lie in increasing x, so the first match is the nearest one past the
    // boundary. Stations 1 and 2 are the span's ends and stay out of the search, which leaves 0
    // free to mean "none".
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

// Values of one segment. The defaults are what a segment without compression puts into the tables,
// so they must stay zero.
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

// Example: L = 6 m, two restraints, interior stations 3..7 at x = 1, 2, 3, 4, 5. Segment 1 takes
// station 1 and 3..4, segment 2 takes 3..6. Segment 3 takes 7 and station 2 on the top flange, but
// 5..7 and station 2 on the other flange. Neighbouring lists may therefore share stations.
SegmentStations FindSegmentStations(const SpanDiagram& d, int restraintCount, int segment,
                                    int16_t flange)
{
    SegmentStations s;
    const int segments = restraintCount + 1;
    const float segmentLength = d.Length() / static_cast<float>(segments);
    const int count = d.Count();
    if (segment == 1) {
        // The strict test keeps a station lying exactly on the restraint inside the first segment.
        const int beyond = FirstInteriorBeyond(d, segmentLength, true);
        const int end = beyond == 0 ? count : beyond - 1;
        s.withSpanStart = true;
        s.first = 3;
        s.last = end;
        s.startStation = 1;
        // With no interior station up to the restraint, end is 2 and the run 3..2 is empty; the
        // segment then has station 1 alone, as its start and its end.
        s.endStation = end >= 3 ? end : 1;
        return s;
    }
    const float startBoundary = static_cast<float>(segment - 1) * segmentLength;
    int start = 0;
    if (segment == segments && flange == TopFlange) {
        start = FirstInteriorBeyond(d, startBoundary, true);
    } else {
        const int atOrBeyond = FirstInteriorBeyond(d, startBoundary, false);
        // The run opens one station before the first one at or past the restraint. If no interior
        // station reaches that far, it opens at the last station.
        start = atOrBeyond == 0 ? count : StationBefore(atOrBeyond);
    }
    if (segment == segments) {
        s.withSpanEnd = true;
        // A start of 1 means that the first interior station already lies at or past the boundary.
        // Station 1 then heads the list through its flag and the run begins at 3, because number 2
        // is the far end of the span.
        if (start == 1) {
            s.withSpanStart = true;
            s.first = 3;
        } else {
            // Start 0 means no station was found: count + 1 makes the run empty, and the segment
            // consists of station 2 alone.
            s.first = start == 0 ? count + 1 : start;
        }
        s.last = count;
        s.startStation = start == 0 ? 2 : start;
        s.endStation = 2;
        return s;
    }
    const int atOrBeyondEnd = FirstInteriorBeyond(d, static_cast<float>(segment) * segmentLength, false);
    // The station at or just past the far restraint closes the run, so the moment at the restraint
    // is covered even when no station falls on it.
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

void FindFlangeSegmentStations(const SpanDiagram& d, int restraintCount, int16_t flange,
                               FlangeSegmentStations& stations)
{
    // A count of 0 is handled as one restraint, giving two segments. The clamped value is stored
    // so that the check can tell whether the list fits its own count.
    const int n = std::clamp<int>(restraintCount, 1, MaxLtbRestraints);
    stations.restraints = n;
    for (int seg = 1; seg <= n + 1; ++seg) {
        stations.segment[static_cast<std::size_t>(seg)] = FindSegmentStations(d, n, seg, flange);
    }
}

void CheckLtbRestrainedFlange(int span, int combination, int16_t flange, const LtbContext& ctx,
                              BucklingData& data)
{
    // Both indices are used unchecked further on, also by the overload called below, so they must
    // be tested before anything else.
    if (!IsSpanIndex(span) || !IsCombinationIndex(combination)) {
        return;
    }
    const auto check = BeginFlangeCheck(span, combination, flange, ctx, data);
    const SpanDiagram& d = check->diagram;
    FlangeSegmentStations stations;
    FindFlangeSegmentStations(d, check->input.restraintCount, flange, stations);
    JumpStations jumps;
    FindJumpStations(d, jumps);
    bool anyNegative = false;
    for (int i = 1; i <= d.Count() && !anyNegative; ++i) {
        anyNegative = d.Moment(i) < 0;
    }
    // This memo lives for one call and only serves segments with equal psi. A caller going through
    // several combinations gains more by passing its own memo to the other overload.
    const auto memo = std::make_unique<SegmentResistanceMemo>();
    CheckLtbRestrainedFlange(span, combination, flange, ctx, data, *check, stations,
                             ClassifyNegativeMomentShape(d, jumps, anyNegative,
                                                         MostCompressingMoment<true>(d.Moments().data(), 3, d.Count())),
                             *memo);
}

namespace {

// The flange's most compressing moment over a segment's stations (0 when none compresses it).
template <bool Top>
float SegmentMoment(const SpanDiagram& d, const SegmentStations& st)
{
    // Starting from 0 with strict comparisons means that moments of the other sign never count,
    // and a result of 0 says the segment is not compressed.
    float m = 0;
    const auto take = [&m](float mi) {
        if (Top ? mi < m : mi > m) {
            m = mi;
        }
    };
    if (st.withSpanStart) {
        take(d.Moment(1));
    }
    // The fast search reads the array directly, without the bounds check of Moment(), so the run
    // must lie within 1..Count().
    if (st.first >= 1 && st.last <= d.Count()) {
        take(MostCompressingMoment<Top>(d.Moments().data(), st.first, st.last));
    } else {
        // A list of fewer than three stations numbers its segments beyond the stations it has.
        for (int i = st.first; i <= st.last; ++i) {
            take(d.Moment(i));
        }
    }
    if (st.withSpanEnd) {
        take(d.Moment(2));
    }
    return m;
}

// Sets a text only where it changes (the texts are a few characters).
void SetText(std::string& text, std::string_view value)
{
    bool same = text.size() == value.size();
    for (std::size_t i = 0; same && i < value.size(); ++i) {
        same = text[i] == value[i];
    }
    if (!same) {
        text.assign(value);
    }
}

// What C1, C3 and Mb,Rd of a segment depend on besides psi, bit for bit.
std::array<uint64_t, 14> ResistanceKey(const LtbFlangeSection& s, float k, double segmentLength)
{
    const auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    // Every input of the resistance except psi has to be in this key; one left out would let stale
    // results be reused. The cast to 16 unsigned bits keeps a negative sectionType from filling
    // the upper bits.
    return {static_cast<uint64_t>(s.handled) | static_cast<uint64_t>(static_cast<uint16_t>(s.sectionType)) << 8,
            bits(s.E), bits(s.fy), bits(s.Iz), bits(s.It), bits(s.Iw), bits(s.W), bits(s.MRd), bits(s.zj),
            bits(s.psiF), bits(s.h), bits(s.b), std::bit_cast<uint32_t>(k), bits(segmentLength)};
}

} // namespace

void CheckLtbRestrainedFlange(int span, int combination, int16_t flange, const LtbContext& ctx,
                              BucklingData& data, const LtbFlangeCheck& check,
                              const FlangeSegmentStations& givenStations, const NegativeDiagramCode& shape,
                              SegmentResistanceMemo& memo)
{
    const bool top = flange == TopFlange;
    const SpanDiagram& d = check.diagram;
    const LtbFlangeInput& in = check.input;
    const LtbFlangeResults& out = check.results;
    const LtbFlangeSection& section = check.section;

    // The label under the span tells whether the diagram is a catalogue shape.
    const std::string_view code = shape.Text();
    const std::string_view validity = shape.Validity();
    // This text has no span index and the label below has no combination index, so each holds what
    // the latest check wrote.
    SetText(data.DiagramCode, code);
    SetText(data.DiagramInvalid[span], validity);
    DiagramLabel& label = data.DiagramLabels[span];
    // The trailing space is part of the value. An empty validity, for no shape, goes to the other
    // branch and gives an empty green label.
    if (validity == "True ") {
        SetText(label.text, top ? DiagramNoTextView(ctx.languageCode) : std::string_view("No"));
        label.colour = DiagramLabelRed;
    } else {
        SetText(label.text, code);
        label.colour = DiagramLabelGreen;
    }

    const int n = std::clamp<int>(in.restraintCount, 1, MaxLtbRestraints);
    std::unique_ptr<FlangeSegmentStations> ownStations; // stations given for another restraint count
    const FlangeSegmentStations* stations = &givenStations;
    // Only the restraint count is compared. The caller must make sure that the given stations
    // belong to this flange and to these station positions.
    if (givenStations.restraints != n) {
        ownStations = std::make_unique<FlangeSegmentStations>();
        FindFlangeSegmentStations(d, n, flange, *ownStations);
        stations = ownStations.get();
    }
    const int segments = n + 1;
    MarkLtbWritten(data, span, combination, segments);
    // This is the buckling length, shortened by k, while the station search uses the plain L /
    // segments. With k = 0.5, L = 6 m and two restraints it is 1 m, against 2 m between
    // restraints.
    const double segmentLength = static_cast<double>(in.k) * d.Length() / segments;
    const auto compresses = [top](float m) { return top ? m < 0 : m > 0; };

    const std::array<uint64_t, 14> key = ResistanceKey(section, in.k, segmentLength);
    // A new key makes the basis and every stored entry obsolete, so both are renewed together.
    // Clearing the used flag is enough, since an entry is reset before it is filled again.
    if (!memo.keyed || memo.key != key) {
        memo.keyed = true;
        memo.key = key;
        memo.basis = PrepareLtbResistance(section, segmentLength);
        for (SegmentResistanceMemo::Entry& e : memo.entries) {
            e.used = false;
        }
    }

    // Stays 0 until some segment has a usage above zero.
    int governing = 0;
    float maxUsage = 0;
    bool anyCompressed = false;
    bool allComputable = true;
    SegmentResult best;
    LtbSegmentTables& t = *out.Segments;
    for (int seg = 1; seg <= segments; ++seg) {
        const SegmentStations& st = stations->segment[static_cast<std::size_t>(seg)];
        const float m = top ? SegmentMoment<true>(d, st) : SegmentMoment<false>(d, st);

        SegmentResult r;
        if (compresses(m)) {
            r.compressed = true;
            anyCompressed = true;
            r.moment = m;
            r.startMoment = d.Moment(st.startStation);
            r.endMoment = d.Moment(st.endStation);
            r.psi = CalcTableEndMomentRatio(flange, r.startMoment, r.endMoment, m).psi;
            r.momentFactor = 1.0F;
            const auto psiBits = std::bit_cast<uint32_t>(r.psi);
            // The product wraps at 32 bits and the shift leaves its top 6 bits, an index 0..63
            // that matches the 64 entries. Changing the size of the table means changing the
            // shift.
            SegmentResistanceMemo::Entry& known = memo.entries[(psiBits * 2654435761U) >> 26];
            // Two psi values can share a slot. The full bits are compared, so a clash only
            // replaces the older entry and costs a new calculation.
            if (!known.used || known.psiBits != psiBits) {
                known = {};
                known.used = true;
                known.psiBits = psiBits;
                // A psi outside the table is remembered too, as an entry with hasC false, so the
                // lookup is not repeated for it.
                const auto c = LookUpEndMomentCFactors(in.k, r.psi, static_cast<float>(section.psiF));
                if (c) {
                    const LtbResistance res = CalcMcrAndMbRd(memo.basis, {c->C1, 0.0F, c->C3}, 0.0);
                    known.hasC = true;
                    known.C1 = c->C1;
                    known.C3 = c->C3;
                    known.computable = res.computable;
                    known.MbRd = res.MbRd;
                }
            }
            if (known.hasC) {
                r.C1 = known.C1;
                r.C3 = known.C3;
                r.computable = known.computable;
                r.MbRd = known.MbRd;
            }
            if (r.computable) {
                // Division happens only for a computable resistance. Example: a moment of -50 kNm
                // against 200 kNm gives a usage of 0.25.
                r.usage = std::fabs(r.moment) * r.momentFactor / r.MbRd;
            } else {
                allComputable = false;
            }
            // The strict comparison lets the lowest-numbered segment govern when usages are equal.
            // A segment that is not computable has usage 0 and cannot govern.
            if (r.usage > maxUsage) {
                maxUsage = r.usage;
                governing = seg;
                best = r;
            }
        }
        // Written for uncompressed segments as well, so zeros replace whatever an earlier run left
        // in this combination.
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
    // Without compression the segment tables above are filled, but the flange's own results are
    // not written here.
    if (!anyCompressed) {
        return;
    }
    (*out.SegmentC1)[span][combination] = best.C1;
    (*out.SegmentC2)[span][combination] = 0.0F;
    (*out.SegmentC3)[span][combination] = best.C3;
    (*out.SegmentStartMoment)[span][combination] = best.startMoment;
    (*out.SegmentEndMoment)[span][combination] = best.endMoment;
    (*out.SegmentNo)[span][combination] = static_cast<float>(governing);
    // A single compressed segment without a computable resistance turns the last argument false,
    // even if another segment governs.
    StoreFlangeResult(out, span, combination, best.momentFactor, std::fabs(best.moment), best.MbRd,
                      governing != 0 && allComputable);
}

} // namespace zarvel
