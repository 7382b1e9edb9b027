// Shape codes of moment diagrams (extremes, peaked or rounded, jumps) and the tables of C1, C2 and C3
// by end conditions and k.
#include "buckling/MomentDiagram.h"

#include "buckling/StationExtremes.h"

#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace zarvel {

namespace {

// Turns the station moments of one span into a shape code, and the code into the factors C1, C2
// and C3. Stations 1 and 2 are the two span ends and the interior stations follow from 3; codes
// starting with 1 are built around the lowest moment, the others mostly around the highest.
// ClassifyMomentDiagram picks the code, tests for a jump and for a peak, and derives the validity
// text and the label from it. CFactorsOf then needs that validity text, the peaked or distributed
// flag and the support codes. Codes and validity texts are compared as exact strings, including
// the trailing space of "True ".
bool IsOneOf(const std::string& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes) {
        if (code == c) {
            return true;
        }
    }
    return false;
}

bool HasSuffix(const std::string& code)
{
    return code.size() > 2 && (code.ends_with("_m") || code.ends_with("_o"));
}

// Both end stations count too, and a moment of exactly zero is neither negative nor positive.
bool AnyStation(const SpanDiagram& d, bool negative)
{
    for (int i = 1; i <= d.Count(); ++i) {
        if (negative ? d.Moment(i) < 0 : d.Moment(i) > 0) {
            return true;
        }
    }
    return false;
}

// Station 51 is the last regular interior station; a shorter list stands for its last station.
float MomentAt51(const SpanDiagram& d) { return d.Moment(d.Count() >= 51 ? 51 : d.Count()); }

// The jump test of one diagram, run at most once.
class JumpTest {
public:
    // jumps: the jump stations of the diagram's positions, when found before.
    JumpTest(const SpanDiagram& d, const JumpStations* jumps) : d_(d), jumps_(jumps) {}
    bool operator()()
    {
        // -1 means not yet run. ClassifyPositive can ask up to twice when an end moment lies
        // exactly on a threshold, and the stored answer spares the second scan.
        if (result_ < 0) {
            result_ = (jumps_ != nullptr ? DetectMomentJump(d_, *jumps_) : DetectMomentJump(d_)) ? 1 : 0;
        }
        return result_ == 1;
    }

private:
    // Held by reference, so the diagram must outlive this object.
    const SpanDiagram& d_;
    const JumpStations* jumps_;
    int result_ = -1;
};

// Appends "_m" to any of `codes` when the diagram has a jump.
void MarkJump(std::string& code, std::initializer_list<const char*> codes, JumpTest& jump)
{
    // The code is compared first, so the scan is skipped for codes outside the list. A marked code
    // no longer equals a listed one and cannot be marked twice.
    if (IsOneOf(code, codes) && jump()) {
        code += "_m";
    }
}

// Station 0 means that no extreme was found.
struct Extreme {
    int station = 0;
    float moment = 0;
};

Extreme FindExtreme(const SpanDiagram& d, const std::string& code)
{
    Extreme e;
    // These two codes stand for diagrams without a negative or without a positive moment. Both
    // take the lowest moment over all stations, ends included, and the strict comparison keeps the
    // first of equal values.
    if (code == "1.3" || code == "2.3") {
        e = {1, d.Moment(1)};
        for (int i = 1; i <= d.Count(); ++i) {
            if (d.Moment(i) < e.moment) {
                e = {i, d.Moment(i)};
            }
        }
    } else if (d.Count() >= 1) {
        // The first station of the extreme: its value first, then where it stands (a value other
        // than zero equals only itself).
        const float* M = d.Moments().data();
        // Codes starting with 1 search the interior stations alone, while the others include the
        // two ends.
        const int first = code[0] == '1' ? 3 : 1;
        const float extreme = code[0] == '1' ? MostCompressingMoment<true>(M, first, d.Count())
                                             : MostCompressingMoment<false>(M, first, d.Count());
        if (extreme != 0) {
            int i = first;
            // Needs no bound: the value was taken from this same range, so an exact match exists.
            while (M[i] != extreme) {
                ++i;
            }
            e = {i, extreme};
        }
    }
    return e;
}

// Returns the first station from 3 onwards whose position in mm reaches xMm, or 0 when none does.
// With interior stations every 0.5 m from 0.5 m and xMm = 2500, the block 3 to 6 ends at 2000 and
// is passed over; the block from 7 hits, and the second loop returns 7.
int FirstInteriorStationAtOrBeyond(const SpanDiagram& d, float xMm)
{
    typedef float V4 __attribute__((vector_size(16)));
    const float* x = d.Xs().data();
    const int last = d.Count();
    int i = 3;
    // Four stations at a time up to the four that hold the first one, then station by station.
    for (; i + 3 <= last; i += 4) {
        V4 u;
        // Copied because x + i need not lie on a 16-byte boundary, which a direct vector load
        // would require.
        std::memcpy(&u, x + i, sizeof u);
        const auto beyond = 1000.0F * u >= xMm;
#if defined(__SSE__)
        // A true lane has all bits set, so its sign bit shows up in the mask; a non-zero mask
        // means at least one of the four stations qualifies. Leaving the loop keeps i at the start
        // of that block for the loop below.
        if (__builtin_ia32_movmskps((V4)beyond) != 0) {
            break;
        }
#else
        if ((beyond[0] | beyond[1] | beyond[2] | beyond[3]) != 0) {
            break;
        }
#endif
    }
    for (; i <= last; ++i) {
        if (1000.0F * x[i] >= xMm) {
            return i;
        }
    }
    return 0;
}

// Peak test: true when the diagram lies inside straight lines from the extreme towards the ends,
// as the diagram of a concentrated load does; false for a rounded (distributed-load) diagram.
bool IsPeaked(const SpanDiagram& d, const std::string& code, const Extreme& e, float xeMm)
{
    const float L = d.X(2);
    const float xe = xeMm / 1000.0F;
    // The diagram is sampled about halfway between the extreme and each end. For a 10 m span with
    // the extreme at 4 m, the targets are 2000 mm and 7000 mm.
    const int i1 = FirstInteriorStationAtOrBeyond(d, xeMm / 2.0F);
    const int i2 = FirstInteriorStationAtOrBeyond(d, (1000.0F * d.Length() - xeMm) / 2.0F + xeMm);
    // Without a sample on both sides, or with the extreme at an end, there is no slope to compare
    // and the diagram counts as rounded. The negated comparisons reject NaN as well.
    if (i1 == 0 || i2 == 0 || !(xe > 0) || !(L - xe > 0)) {
        return false;
    }
    const float M1 = d.Moment(i1);
    const float M2 = d.Moment(i2);
    const float x1 = d.X(i1);
    const float x2 = d.X(i2);
    const float Ma = d.Moment(1);
    const float Mb = d.Moment(2);
    const float Me = e.moment;
    if (code[0] == '1') {
        float s1 = 0;
        float s2 = 0;
        float lim2 = 0;
        if (code == "1.3") {
            s1 = (std::fabs(Ma) - std::fabs(Me)) / xe;
            s2 = (std::fabs(Mb) - std::fabs(Me)) / (L - xe);
            lim2 = Me + 0.8F * s2 * (L - x2);
        } else {
            // With Ma = Mb = 50, Me = -50 at 5 m and L = 10 m, both slopes are 20 and the limits
            // at 2.5 m and 7.5 m are -50 + 0.8 * 20 * 2.5 = -10. Straight lines give 0 there and
            // pass as peaked; a parabola gives -25 and fails.
            s1 = (std::fabs(Me) + Ma) / xe;
            s2 = (std::fabs(Mb) + std::fabs(Me)) / (L - xe);
            lim2 = Me + 0.8F * s2 * (x2 - xe);
        }
        const float lim1 = Me + 0.8F * s1 * (xe - x1);
        return M1 >= lim1 && M2 >= lim2;
    }
    float s1 = 0;
    float s2 = 0;
    if (code == "2.3") {
        s1 = (std::fabs(Ma) - std::fabs(Me)) / xe;
        s2 = (std::fabs(Mb) - std::fabs(Me)) / (L - xe);
    } else {
        s1 = (std::fabs(Ma) + std::fabs(Me)) / xe;
        s2 = (std::fabs(Mb) + std::fabs(Me)) / (L - xe);
    }
    // Here the limit is measured from the ends and the moment must stay below it. With zero end
    // moments, Me = 100 at 5 m and L = 10 m, the limit at 2.5 m is 1.25 * 20 * 2.5 = 62.5: a
    // triangle has 50 and is peaked, a parabola has 75 and is not.
    const float lim1 = Ma + 1.25F * s1 * x1;
    const float lim2 = Mb + 1.25F * s2 * (L - x2);
    return M1 <= lim1 && M2 <= lim2;
}

// Table values at k = 1 and k = 0.5 of one set: C1, C2, C3.
struct CSet {
    std::array<float, 3> atK1;
    std::array<float, 3> atK05;
};

constexpr CSet PinnedPinnedDistributed{{1.12F, 0.45F, 0.525F}, {0.97F, 0.36F, 0.478F}};
constexpr CSet PinnedPinnedPeaked{{1.35F, 0.59F, 0.411F}, {1.05F, 0.48F, 0.338F}};
constexpr CSet FixedFixedDistributed{{2.578F, 1.562F, 0.753F}, {0.712F, 0.652F, 1.070F}};
constexpr CSet FixedFixedPeaked{{1.565F, 1.267F, 2.645F}, {0.938F, 0.715F, 4.805F}};

// Linear between the two columns: for the pinned distributed set and k = 0.7, C1 = 1.12 - 0.6 *
// 0.15 = 1.03. k is not clamped, so values below 0.5 or above 1 extrapolate.
LtbCFactors Evaluate(const CSet& set, float k)
{
    std::array<float, 3> c{};
    for (std::size_t j = 0; j < 3; ++j) {
        c[j] = set.atK1[j] - (1.0F - k) / 0.5F * (set.atK1[j] - set.atK05[j]);
    }
    return {c[0], c[1], c[2]};
}

} // namespace

bool DetectMomentJump(const SpanDiagram& d)
{
    JumpStations jumps;
    FindJumpStations(d, jumps);
    return DetectMomentJump(d, jumps);
}

// Depends on station positions alone, so the list can be reused for other moments on the same
// stations. A candidate is followed by another station less than 2 mm away, the close pair that
// can carry a jump.
void FindJumpStations(const SpanDiagram& d, JumpStations& jumps)
{
    jumps.count = 0;
    const std::span<const float> x = d.Xs();
    for (int i = 3; i <= d.Count() - 2; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const float dxRight = 1000.0F * x[at + 1] - 1000.0F * x[at];
        // Written as a negation so that NaN is skipped too; a distance of exactly zero is
        // accepted.
        if (!(dxRight < 2.0F) || dxRight < 0) {
            continue;
        }
        // The interval before the first interior station starts at the span's start.
        const int before = i == 3 ? 1 : i - 1;
        const float dxLeft = 1000.0F * x[at] - 1000.0F * x[static_cast<std::size_t>(before)];
        if (!(dxLeft > 0)) {
            continue;
        }
        const auto n = static_cast<std::size_t>(jumps.count++);
        jumps.station[n] = static_cast<int16_t>(i);
        jumps.before[n] = static_cast<int16_t>(before);
        jumps.dxLeft[n] = dxLeft;
        jumps.dxRight[n] = dxRight;
    }
}

bool DetectMomentJump(const SpanDiagram& d, const JumpStations& jumps)
{
    for (std::size_t n = 0; n < static_cast<std::size_t>(jumps.count); ++n) {
        const int i = jumps.station[n];
        // |s_r| > 10 |s_l| with s = dM/dx, written without dividing by a slope that may be zero.
        const float dmRight = std::fabs(d.Moment(i + 1) - d.Moment(i));
        const float dmLeft = std::fabs(d.Moment(i) - d.Moment(jumps.before[n]));
        // With 2 kNm of change over 100 mm on the left and 1 kNm over 1 mm on the right, 1 * 100 >
        // 10 * 2 * 1 holds and it is a jump. Without any change on the right the test is false.
        if (dmRight * jumps.dxLeft[n] > 10.0F * dmLeft * jumps.dxRight[n]) {
            return true;
        }
    }
    return false;
}

std::string_view NegativeDiagramCode::Text() const
{
    // Indexed by the value of the shape, so both tables must keep the order of the NegativeShape
    // enumerators. There is no 1.9, hence 1.10 follows 1.8.
    static constexpr std::array<std::string_view, 11> plain{"", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6",
                                                            "1.7", "1.8", "1.10", "1.11"};
    static constexpr std::array<std::string_view, 11> marked{"", "1.1_m", "1.2_m", "1.3_m", "1.4_m", "1.5_m",
                                                             "1.6_m", "1.7_m", "1.8_m", "1.10_m", "1.11_m"};
    const auto i = static_cast<std::size_t>(shape);
    return jump ? marked[i] : plain[i];
}

// Must agree with DiagramValidity on the text of the same code, since the two are separate
// implementations of one rule.
std::string_view NegativeDiagramCode::Validity() const
{
    switch (shape) {
    case NegativeShape::None:
        return {};
    case NegativeShape::S1_1: case NegativeShape::S1_2: case NegativeShape::S1_3: case NegativeShape::S1_4:
    case NegativeShape::S1_5: case NegativeShape::S1_6:
        return jump ? "True " : "False";
    default:
        return "True ";
    }
}

NegativeDiagramCode ClassifyNegativeMomentShape(const SpanDiagram& d, const JumpStations& jumps, bool anyNegative,
                                                float interiorLowest)
{
    // Each test below overwrites the code of the one before; the jump test marks whatever code
    // the last of them set.
    NegativeDiagramCode r;
    if (d.Count() < 3) {
        return r;
    }
    const float Ma = d.Moment(1);
    const float Mb = d.Moment(2);
    // Takes precedence over the tests below: an end moment at or below that of the last regular
    // interior station gives 1.6 whatever the other moments are.
    if (Mb <= MomentAt51(d)) {
        r.shape = NegativeShape::S1_6;
    } else if (!anyNegative) {
        r.shape = NegativeShape::S1_3;
    } else {
        const float mMin = interiorLowest;
        // An end moment within a tenth of the lowest interior moment counts as about zero. With a
        // lowest moment of -80, t is 8, so Ma = 100 and Mb = 5 give 1.2.
        const float t = std::fabs(mMin) / 10.0F;
        NegativeShape& code = r.shape;
        if (Ma >= t) {
            if (Mb >= t) code = NegativeShape::S1_1;
            if (-t <= Mb && Mb <= t) code = NegativeShape::S1_2;
            if (Mb <= -t) code = NegativeShape::S1_11;
        }
        if (-t <= Ma && Ma <= t) {
            if (-t <= Mb && Mb <= t) code = NegativeShape::S1_4;
            if (Mb > 0.1F) code = NegativeShape::S1_5;
            if (Mb <= -t) code = NegativeShape::S1_7;
        }
        if (Ma <= -t) {
            if (-t <= Mb && Mb <= t) code = NegativeShape::S1_8;
            if (Mb <= -t) code = NegativeShape::S1_7;
            if (Mb >= t) code = NegativeShape::S1_10;
        }
    }
    r.jump = r.shape != NegativeShape::None && DetectMomentJump(d, jumps);
    return r;
}

namespace {

std::string ClassifyNegative(const SpanDiagram& d, const JumpStations* found)
{
    if (d.Count() < 3) {
        return {};
    }
    // Starts at station 3 to leave out the end moments, unlike the sign test passed along below,
    // which includes them.
    const float interiorLowest = MostCompressingMoment<true>(d.Moments().data(), 3, d.Count());
    if (found != nullptr) {
        return std::string(ClassifyNegativeMomentShape(d, *found, AnyStation(d, true), interiorLowest).Text());
    }
    JumpStations jumps;
    FindJumpStations(d, jumps);
    return std::string(ClassifyNegativeMomentShape(d, jumps, AnyStation(d, true), interiorLowest).Text());
}

std::string ClassifyPositive(const SpanDiagram& d, const JumpStations* jumps)
{
    if (d.Count() < 3) {
        return {};
    }
    const float Ma = d.Moment(1);
    const float Mb = d.Moment(2);
    JumpTest jump(d, jumps);
    std::string code;
    if (Mb >= MomentAt51(d)) {
        code = "2.20";
        MarkJump(code, {"2.20"}, jump);
        return code;
    }
    if (!AnyStation(d, false)) {
        code = "2.3";
        MarkJump(code, {"2.3"}, jump);
        return code;
    }
    // Unlike the lowest moment in ClassifyNegative, this maximum includes the two end stations.
    float mMax = 0;
    for (int i = 1; i <= d.Count(); ++i) {
        if (d.Moment(i) > mMax) {
            mMax = d.Moment(i);
        }
    }
    const float t = std::fabs(mMax) / 10.0F;
    // The three ranges of Ma share their limits, and a later match replaces the code together with
    // its mark. With t = 5, Ma = -5 and Mb = 0, the code is first 2.2 and ends as 2.4.
    if (Ma <= -t) {
        if (Mb <= -t) code = "2.1";
        if (-t <= Mb && Mb <= t) code = "2.2";
        if (Mb >= t) code = "2.11";
        MarkJump(code, {"2.1", "2.2", "2.11"}, jump);
    }
    if (-t <= Ma && Ma <= t) {
        if (-t <= Mb && Mb <= t) code = "2.4";
        if (Mb <= -t) code = "2.5";
        if (Mb >= t) code = "2.7";
        MarkJump(code, {"2.4", "2.5", "2.7"}, jump);
    }
    if (Ma >= t) {
        if (-t <= Mb && Mb <= t) code = "2.8";
        if (Mb >= t) code = "2.7";
        if (Mb <= -t) code = "2.10";
        MarkJump(code, {"2.7", "2.8", "2.10"}, jump);
    }
    return code;
}

} // namespace

std::string ClassifyNegativeMomentDiagram(const SpanDiagram& d) { return ClassifyNegative(d, nullptr); }

std::string ClassifyPositiveMomentDiagram(const SpanDiagram& d) { return ClassifyPositive(d, nullptr); }

// "False" means not invalid, which is the accepted case and gets the green label. An empty code
// gives an empty text, which CFactorsOf treats differently from "True ".
std::string DiagramValidity(const std::string& code)
{
    if (code.empty()) {
        return {};
    }
    if (HasSuffix(code)) {
        return "True ";
    }
    if (IsOneOf(code, {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "2.1", "2.2", "2.3", "2.4", "2.5",
                       "2.6"})) {
        return "False";
    }
    return "True ";
}

EndConditions SpanEndConditions(const StructureModel& s, int span)
{
    const auto code = [&](int support) -> std::string {
        // A support number out of range gives an empty code, which ends as EndConditions::None.
        return IsSupportIndex(support) ? s.SupportCode[support] : std::string();
    };
    // For an outer span of several, the inner end counts as fixed, so a support "R" at the outer
    // end makes the span pinned and fixed.
    const auto byOuterSupport = [](const std::string& c) {
        if (c == "R") return EndConditions::PinnedFixed;
        if (c == "I") return EndConditions::FixedFixed;
        if (c == "F") return EndConditions::FreeEnd;
        return EndConditions::None;
    };
    if (s.SpanCount <= 1) {
        const std::string a = code(1);
        const std::string b = code(s.SupportCount);
        if (a == "R" && b == "R") return EndConditions::PinnedPinned;
        if ((a == "R" && b == "I") || (a == "I" && b == "R")) return EndConditions::PinnedFixed;
        if (a == "I" && b == "I") return EndConditions::FixedFixed;
        if ((a == "I" && b == "F") || (a == "F" && b == "I")) return EndConditions::FreeEnd;
        return EndConditions::None;
    }
    if (span == 1) {
        return byOuterSupport(code(1));
    }
    if (span == s.SpanCount) {
        return byOuterSupport(code(s.SupportCount));
    }
    return EndConditions::FixedFixed;
}

LtbCFactors CalcCFactors(EndConditions ends, bool distributed, float k)
{
    const CSet& pinned = distributed ? PinnedPinnedDistributed : PinnedPinnedPeaked;
    const CSet& fixed = distributed ? FixedFixedDistributed : FixedFixedPeaked;
    switch (ends) {
    case EndConditions::PinnedPinned:
        return Evaluate(pinned, k);
    case EndConditions::FixedFixed:
        return Evaluate(fixed, k);
    case EndConditions::PinnedFixed: {
        const LtbCFactors p = Evaluate(pinned, k);
        const LtbCFactors f = Evaluate(fixed, k);
        // For a distributed load and k = 1, C1 = 0.6 * 1.12 + 0.4 * 2.578 = 1.703.
        return {0.6F * p.C1 + 0.4F * f.C1, 0.6F * p.C2 + 0.4F * f.C2, 0.6F * p.C3 + 0.4F * f.C3};
    }
    case EndConditions::FreeEnd:
        // Uses the peaked set whatever the load, with k halved: k = 1 reads the column for 0.5.
        return Evaluate(PinnedPinnedPeaked, k / 2.0F);
    case EndConditions::None:
        break;
    }
    return {0.5F, 0.5F, 0.5F};
}

std::string_view DiagramNoTextView(const std::string& languageCode)
{
    return languageCode == "Nor" ? "Nei" : "No";
}

std::string DiagramNoText(const std::string& languageCode)
{
    return std::string(DiagramNoTextView(languageCode));
}

MomentDiagramClassification ClassifyMomentDiagramAndCFactors(const SpanDiagram& d, int span, float k,
                                                             const StructureModel& structure,
                                                             bool cantilever,
                                                             const std::string& languageCode,
                                                             const JumpStations* jumps)
{
    MomentDiagramClassification r = ClassifyMomentDiagram(d, span, structure, cantilever, languageCode, jumps);
    r.c = CFactorsOf(r, structure, span, k);
    return r;
}

LtbCFactors CFactorsOf(const MomentDiagramClassification& r, const StructureModel& structure, int span, float k)
{
    // Falls back to 0.5 when no code was found. A diagram marked "True " still gets factors from
    // the tables.
    return r.invalid.empty() ? LtbCFactors{0.5F, 0.5F, 0.5F}
                             : CalcCFactors(SpanEndConditions(structure, span), r.distributed, k);
}

MomentDiagramClassification ClassifyMomentDiagram(const SpanDiagram& d, int span, const StructureModel& structure,
                                                  bool cantilever, const std::string& languageCode,
                                                  const JumpStations* jumps)
{
    MomentDiagramClassification r;
    r.invalid = "False";
    r.distributed = true;
    const float Ma = d.Moment(1);
    const float Mb = d.Moment(2);
    if (cantilever) {
        // The last span is judged by the moment at its start, any other by the moment at its end;
        // zero gives 1.6 in both cases. Cantilevers skip the peak test and stay distributed.
        if (span == structure.SpanCount) {
            r.code = Ma >= 0 ? "1.6" : "2.6";
        } else {
            r.code = Mb < 0 ? "2.6" : "1.6";
        }
        r.invalid = (jumps != nullptr ? DetectMomentJump(d, *jumps) : DetectMomentJump(d)) ? "True " : "False";
    } else {
        // A moment that falls from the start to the first interior station selects the negative
        // codes; a rising or level one selects the positive. The count is tested first so that
        // station 3 is read only if it exists. Shorter lists end with an empty code.
        r.code = d.Count() >= 3 && Ma > d.Moment(3) ? ClassifyNegative(d, jumps) : ClassifyPositive(d, jumps);
        if (IsOneOf(r.code, {"1.1", "1.2", "1.3", "1.4", "1.5", "1.7", "1.8", "1.10", "1.11",
                             "2.1", "2.2", "2.3", "2.4", "2.5", "2.7", "2.8", "2.10"})) {
            const Extreme e = FindExtreme(d, r.code);
            const float xeMm = 1000.0F * d.X(e.station);
            const float lengthMm = 1000.0F * d.Length();
            // On an 8 m span this catches an extreme before 400 mm or beyond 7600 mm. The suffix
            // makes DiagramValidity return "True " and the peak test is skipped.
            if (xeMm < lengthMm * 0.05F || xeMm > lengthMm * 0.95F) {
                r.code += r.code == "1.3" ? "_m" : "_o";
            } else if (IsOneOf(r.code, {"1.1", "1.2", "1.3", "1.4", "1.5", "2.1", "2.2", "2.3",
                                        "2.4", "2.5"})) {
                // Codes already marked for a jump do not match the lists above, so they keep
                // distributed = true.
                r.distributed = !IsPeaked(d, r.code, e, xeMm);
            }
        }
        r.invalid = DiagramValidity(r.code);
    }
    // The label shows the code for an accepted diagram alone; otherwise it shows the "no" text,
    // while r.code keeps the code.
    if (r.invalid == "False") {
        r.label = {r.code, DiagramLabelGreen};
    } else {
        r.label = {DiagramNoText(languageCode), DiagramLabelRed};
    }
    return r;
}

} // namespace zarvel
