// The clamped-span effects of a group's loads, evaluated four stations at a time, against the plain
// one-station-at-a-time routine they replace (kept below as it stood), to the last bit: loads on and
// within 1 mm of the supports, stations exactly at the loads and the ends of the trapezoids, partial,
// reversed and zero-width trapezoids, negative loads, sums beyond the 32-bit range, station counts
// that are not a multiple of four, and stations in and out of order.
#include "BeamFixture.h"

#include "analysis/Float32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace zarvel {
namespace {

using testing::Beam;

// ---- The scalar routine as it stood ----------------------------------------------------------------
namespace scalar {

// Positions are in metres, so this is 1 mm. Inside it PointForces moves the load to 1 mm from the
// support, PointDeflection returns zero, and MomentDeflection moves the load closer to the support
// still.
constexpr double SupportZone = 0.001;
constexpr double MomentForceGuard = 0.0001;
constexpr double MomentDeflectionRightGuard = 0.00001;
constexpr double StationTolerance = 0.00001;

// Writes the moved position back through c, so the caller has to pass a copy if it still needs the
// original. Sagging moment is positive: P = 8 at c = 2 on L = 4 gives m1 = m2 = 4, hence M = -4 at
// the supports and -4 + 8 = 4 under the load.
ShearAndMoment PointForces(double L, double x, double P, double& c)
{
    // The test is in double, so a position stored as 0.001F, which widens to slightly more than
    // 0.001, is not moved.
    if (c < SupportZone) {
        c = SupportZone;
    } else if (std::fabs(L - c) < SupportZone) {
        c = L - SupportZone;
    }
    const double b = L - c;
    const double m1 = P * c * b * b / (L * L);
    const double m2 = P * c * c * b / (L * L);
    ShearAndMoment r;
    // A station at the load, or up to 0.01 mm before it, counts as past it and gets the shear
    // after the jump of -P. The moment is the same from both formulas at x = c, so the choice
    // shows mainly in V.
    if (x - c < -StationTolerance) {
        r.M = -m1 - (m2 - m1) * x / L + P * b * x / L;
        r.V = P * b / L + (m1 - m2) / L;
    } else {
        r.M = -m1 - (m2 - m1) * x / L + P * c * (L - x) / L;
        r.V = -P * c / L + (m1 - m2) / L;
    }
    return r;
}

// Returns EI times the deflection. It takes the position as given and has its own support rule, so
// it must not be handed the position PointForces has moved: a load at 0.5 mm would then no longer
// give zero.
double PointDeflection(double L, double x, double P, double c)
{
    if (c < SupportZone || L - c < SupportZone) {
        return 0.0;
    }
    const double b = L - c;
    if (x <= c) {
        return P * b * b * x * x * (3.0 * c * L - (3.0 * c + b) * x) / (6.0 * L * L * L);
    }
    // Past the load the same formula is used seen from the right support: y replaces x, and b and
    // c change places.
    const double y = L - x;
    return P * c * c * y * y * (3.0 * b * L - (3.0 * b + c) * y) / (6.0 * L * L * L);
}

// The shear is the same on both sides of the load, while the bending moment jumps by M at d. With
// M = 4, L = 4 and d = 2, v = -1.5 and m0 = 1, so m runs from 1 to -2 just before the load, jumps
// to 2 and ends at -1.
ShearAndMoment MomentForces(double L, double x, double M, double& d)
{
    if (d < MomentForceGuard) {
        d = MomentForceGuard;
    } else if (std::fabs(L - d) < MomentForceGuard) {
        d = L - MomentForceGuard;
    }
    const double b = L - d;
    const double v = -6.0 * M * d * b / (L * L * L);
    const double m0 = M * b * (2.0 * d - b) / (L * L);
    double m = m0 + v * x;
    if (x - d >= -StationTolerance) {
        m += M;
    }
    return {v, m};
}

double MomentDeflection(double L, double x, double M, double& d)
{
    // The zone tested is 1 mm, but the load is placed 0.1 mm from the left support or 0.01 mm from
    // the right one. A moment at 0.5 mm is therefore evaluated at 0.1 mm. The two distances
    // differ, and swapping them would change the compared bits.
    if (d < SupportZone) {
        d = 0.0001;
    } else if (std::fabs(L - d) < SupportZone) {
        d = L - MomentDeflectionRightGuard;
    }
    const double b = L - d;
    if (x <= d) {
        return M * b * x * x * (L - 3.0 * d + 2.0 * x * d / L) / (2.0 * L * L);
    }
    return -M * d * (L - x) * (L - x) * (d - 2.0 * x * b / L) / (2.0 * L * L);
}

// EI times the deflection in closed form, so a load over the whole span needs no strips.
double UniformDeflection(double L, double x, double q) { return q * x * x * (L - x) * (L - x) / 24.0; }

// A load varying linearly from q1 at a to q2 at b on a clamped span. The constructor works out
// everything that does not depend on the station; the two queries then only read it. Shear and
// moment are exact formulas, whereas the deflection is a sum over 20 point loads.
class Distributed {
public:
    Distributed(double L, double a, double b, double q1, double q2) : L_(L), a_(a), b_(b), q1_(q1), q2_(q2)
    {
        const double w = b - a;
        // Written as negated comparisons so that a NaN width or length is refused as well. w_ then
        // stays zero, which both queries take as the sign of no load; a reversed trapezoid from 5
        // to 2 ends here.
        if (!(w > 0.0) || !(L > 0.0)) {
            return;
        }
        w_ = w;
        // Reactions of the simply supported span. For a uniform load over the full length both
        // reduce to qL/2.
        ra_ = w * (q1 * (3.0 * L - 2.0 * a - b) + q2 * (3.0 * L - a - 2.0 * b)) / (6.0 * L);
        rb_ = w * (q1 * (2.0 * a + b) + q2 * (a + 2.0 * b)) / (6.0 * L);
        // The intensity is rewritten as alpha + beta c, with c measured from the left support. p2
        // to p5 are the integrals of c to c^4 over the load, so intA integrates intensity times
        // c(L - c)^2 and intB intensity times c^2(L - c). For q = 12 over L = 2, intA is 96 - 128
        // + 48 = 16 and ma_ is -4, that is -qL^2/12.
        const double beta = (q2 - q1) / w;
        const double alpha = q1 - beta * a;
        const double a2 = a * a;
        const double b2 = b * b;
        const double p2 = (b2 - a2) / 2.0;
        const double p3 = (b2 * b - a2 * a) / 3.0;
        const double p4 = (b2 * b2 - a2 * a2) / 4.0;
        const double p5 = (b2 * b2 * b - a2 * a2 * a) / 5.0;
        const double intA = alpha * L * L * p2 + (beta * L * L - 2.0 * alpha * L) * p3 +
                            (alpha - 2.0 * beta * L) * p4 + beta * p5;
        const double intB = alpha * L * p3 + (beta * L - alpha) * p4 - beta * p5;
        ma_ = -intA / (L * L);
        mb_ = -intB / (L * L);
        const double h = w / 20;
        const double l3x6 = 6.0 * L * L * L;
        // Each strip becomes a point load at its middle, with the middle intensity times the
        // width. From 0 to 10 over 2 m, h is 0.1 and the first strip is 0.025 at 0.05 m. The
        // factors are those of PointDeflection with the station taken out, but the 1 mm support
        // rule is not applied.
        for (int i = 1; i <= 20; ++i) {
            const double c = a + (i - 0.5) * h;
            const double p = h * (q1 + (i - 0.5) * (q2 - q1) / 20);
            const double bb = L - c;
            strips_[static_cast<std::size_t>(i - 1)] = {c, p * bb * bb / l3x6, 3.0 * c * L, 3.0 * c + bb,
                                                        p * c * c / l3x6, 3.0 * bb * L, 3.0 * bb + c};
        }
    }

    ShearAndMoment EndForcesAt(double x) const
    {
        if (w_ <= 0.0) {
            return {};
        }
        double vs = 0.0;
        double ms = 0.0;
        if (x <= a_) {
            vs = ra_;
            ms = ra_ * x;
        } else if (x < b_) {
            const double s = x - a_;
            vs = ra_ - q1_ * s - (q2_ - q1_) * s * s / (2.0 * w_);
            ms = ra_ * x - q1_ * s * s / 2.0 - (q2_ - q1_) * s * s * s / (6.0 * w_);
        } else {
            vs = -rb_;
            ms = rb_ * (L_ - x);
        }
        // The simply supported values get the straight line from ma_ at the left support to mb_ at
        // the right one, and the shear gets the slope of that line.
        return {vs + (mb_ - ma_) / L_, ms + ma_ * (1.0 - x / L_) + mb_ * x / L_};
    }

    double SpanDeflectionEIAt(double x) const
    {
        if (w_ <= 0.0) {
            return 0.0;
        }
        std::size_t right = 0;
        // Counts the strips left of the station, which relies on the centres ascending. A station
        // on a centre uses the left formula, as x <= c does in PointDeflection. A NaN centre
        // compares false and stops the count.
        while (right < strips_.size() && x > strips_[right].centre) {
            ++right;
        }
        const double y = L_ - x;
        double delta = 0.0;
        for (std::size_t i = 0; i < right; ++i) {
            const Strip& strip = strips_[i];
            delta += strip.rightFactor * y * y * (strip.rightB - strip.rightC * y);
        }
        // Both loops together add the strips in order from first to last. Another order could
        // round differently and change the last bits.
        for (std::size_t i = right; i < strips_.size(); ++i) {
            const Strip& strip = strips_[i];
            delta += strip.leftFactor * x * x * (strip.leftB - strip.leftC * x);
        }
        return delta;
    }

private:
    struct Strip {
        // The constructor fills this by position, so the order of the members has to match its
        // initializer list.
        double centre, leftFactor, leftB, leftC, rightFactor, rightB, rightC;
    };
    double L_, a_, b_, q1_, q2_, w_ = 0.0;
    double ra_ = 0.0, rb_ = 0.0, ma_ = 0.0, mb_ = 0.0;
    std::array<Strip, 20> strips_{};
};

const LoadGroupTable& GroupTable(const LoadTables& loads, LoadGroup group)
{
    return group == LoadGroup::G ? loads.G : group == LoadGroup::Q1 ? loads.Q1 : loads.Q2;
}

void AddForces(SpanLoadEffects& e, int j, ShearAndMoment vm)
{
    // Station j, counted from 1, has its shear in column 2j - 1 and its moment in column 2j:
    // station 3 uses columns 5 and 6. The sum is brought back to 32 bits after each load, so the
    // order in which loads are added is part of the result.
    auto& shear = e.Forces[static_cast<std::size_t>(2 * j - 1)];
    auto& moment = e.Forces[static_cast<std::size_t>(2 * j)];
    shear = ToFloat32(static_cast<double>(shear) + vm.V);
    moment = ToFloat32(static_cast<double>(moment) + vm.M);
}

void GroupSpanEffects(const Model& model, LoadGroup group, int span, SpanLoadEffects& e)
{
    // Cleared before the early returns, so an invalid span or a length that is not positive leaves
    // zeros and Loaded false.
    e.Forces.fill(0.0F);
    e.DeflectionEI.fill(0.0);
    e.StartNodeMoment = 0.0;
    e.EndNodeMoment = 0.0;
    e.Loaded = false;
    if (!IsSpanIndex(span) || span > AnalysedSpanCount(model.structureModel)) {
        return;
    }
    const AnalysisResults& r = model.analysisResults;
    const LoadGroupTable& t = GroupTable(model.loadTables, group);
    const auto s = static_cast<std::size_t>(span);
    const float lengthF = model.structureModel.SpanLength[s];
    const double L = lengthF;
    if (!(L > 0.0)) {
        return;
    }
    const int count = std::clamp<int>(r.StationCount[s], 0, MaxStations);
    const auto x = [&](int j) { return static_cast<double>(r.StationX[s][static_cast<std::size_t>(j)]); };
    const auto lines = [](int16_t n, int bound) { return std::clamp<int>(n, 0, bound); };
    for (int k = 1; k <= lines(t.PointCount, MaxPointLoads); ++k) {
        if (t.PointSpan[static_cast<std::size_t>(k)] != span) continue;
        e.Loaded = true;
        const double P = t.PointLoad[static_cast<std::size_t>(k)];
        const double c = t.PointPos[static_cast<std::size_t>(k)];
        for (int j = 1; j <= count; ++j) {
            // PointForces may move this copy; the deflection below has to see the position from
            // the table. A load at 0.5 mm thus acts at 1 mm for the forces but adds no deflection.
            double guarded = c;
            AddForces(e, j, PointForces(L, x(j), P, guarded));
            e.DeflectionEI[static_cast<std::size_t>(j)] += PointDeflection(L, x(j), P, c);
        }
    }
    for (int k = 1; k <= lines(t.MomentCount, MaxMomentLoads); ++k) {
        if (t.MomentSpan[static_cast<std::size_t>(k)] != span) continue;
        e.Loaded = true;
        const double M = t.MomentLoad[static_cast<std::size_t>(k)];
        const float dF = t.MomentPos[static_cast<std::size_t>(k)];
        const double d = dF;
        const bool onLeftSupport = dF < 0.001F;
        // The limit is formed and compared in 32 bits. In double it would not be rounded, and a
        // position right at the limit could change sides.
        const bool onRightSupport = !onLeftSupport && dF > lengthF - 0.001F;
        if (onLeftSupport) {
            e.StartNodeMoment += -M;
        } else if (onRightSupport) {
            e.EndNodeMoment += -M;
        }
        for (int j = 1; j <= count; ++j) {
            // A moment on a support goes to the node with its sign reversed and adds no station
            // forces, yet still adds its deflection. For M = 3 at 0.5 mm, StartNodeMoment receives
            // -3 and the deflection is taken with the load at 0.1 mm.
            if (!onLeftSupport && !onRightSupport) {
                double guarded = d;
                AddForces(e, j, MomentForces(L, x(j), M, guarded));
            }
            double guarded = d;
            e.DeflectionEI[static_cast<std::size_t>(j)] += MomentDeflection(L, x(j), M, guarded);
        }
    }
    // The forces come from a trapezoid with equal ends over the whole span, the deflection from
    // the closed form instead of the strips.
    const auto uniform = [&](double q) {
        const Distributed load(L, 0.0, L, q, q);
        for (int j = 1; j <= count; ++j) {
            AddForces(e, j, load.EndForcesAt(x(j)));
            e.DeflectionEI[static_cast<std::size_t>(j)] += UniformDeflection(L, x(j), q);
        }
    };
    for (int k = 1; k <= lines(t.UniformCount, MaxUniformLoads); ++k) {
        if (t.UniformSpan[static_cast<std::size_t>(k)] != span) continue;
        e.Loaded = true;
        uniform(t.UniformLoad[static_cast<std::size_t>(k)]);
    }
    // Added after the listed uniform loads and before the trapezoids. The group counts as loaded
    // even if the weight is zero.
    if (group == LoadGroup::G && model.structureModel.IncludeSelfWeight) {
        e.Loaded = true;
        uniform(r.SpanSelfWeight[s]);
    }
    for (int k = 1; k <= lines(t.TrapezoidCount, MaxTrapezoidLoads); ++k) {
        if (t.TrapezoidSpan[static_cast<std::size_t>(k)] != span) continue;
        // Set before the width is looked at, so a trapezoid of zero width also marks the span as
        // loaded.
        e.Loaded = true;
        const auto i = static_cast<std::size_t>(k);
        const Distributed load(L, t.TrapezoidStart[i], t.TrapezoidEnd[i], t.TrapezoidLoadStart[i], t.TrapezoidLoadEnd[i]);
        for (int j = 1; j <= count; ++j) {
            AddForces(e, j, load.EndForcesAt(x(j)));
        }
        for (int j = 1; j <= count; ++j) {
            e.DeflectionEI[static_cast<std::size_t>(j)] += load.SpanDeflectionEIAt(x(j));
        }
    }
}

} // namespace scalar

// ---- Comparison ------------------------------------------------------------------------------------

// The same bits, but any NaN for any NaN: which of two NaN operands a sum or product passes on
// follows the order the compiler gives the operands, which differs between builds of the same code
// (and the record writer refuses a NaN).
template <typename T>
bool SameValue(T a, T b)
{
    // Comparing bytes also tells 0 from -0, which == would treat as equal.
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Index of the first value that differs, for the failure message.
template <typename T, std::size_t N>
std::size_t FirstDifference(const std::array<T, N>& a, const std::array<T, N>& b)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!SameValue(a[i], b[i])) {
            return i;
        }
    }
    // N stands for no difference. SameBits relies on that, and the failure message takes the index
    // modulo the size so that N cannot read past the end.
    return N;
}

template <typename T, std::size_t N>
bool SameBits(const std::array<T, N>& a, const std::array<T, N>& b)
{
    return FirstDifference(a, b) == N;
}

void ExpectSameEffects(const Model& m, const std::string& what)
{
    for (int g = 0; g < LoadGroupCount; ++g) {
        for (int span = 1; span <= m.structureModel.SpanCount; ++span) {
            auto fresh = std::make_unique<SpanLoadEffects>();
            auto old = std::make_unique<SpanLoadEffects>();
            fresh->Forces.fill(-7.0F); // stale values of an earlier recalculation must go
            fresh->DeflectionEI.fill(-7.0);
            CalcGroupSpanEffects(m, static_cast<LoadGroup>(g), span, *fresh);
            scalar::GroupSpanEffects(m, static_cast<LoadGroup>(g), span, *old);
            const std::string where = what + " group " + std::to_string(g) + " span " + std::to_string(span);
            EXPECT_TRUE(SameBits(fresh->Forces, old->Forces))
                << where << " force column " << FirstDifference(fresh->Forces, old->Forces) << ": "
                << fresh->Forces[FirstDifference(fresh->Forces, old->Forces) % fresh->Forces.size()] << " vs "
                << old->Forces[FirstDifference(fresh->Forces, old->Forces) % old->Forces.size()];
            EXPECT_TRUE(SameBits(fresh->DeflectionEI, old->DeflectionEI))
                << where << " deflection station " << FirstDifference(fresh->DeflectionEI, old->DeflectionEI);
            EXPECT_TRUE(SameValue(fresh->StartNodeMoment, old->StartNodeMoment)) << where;
            EXPECT_TRUE(SameValue(fresh->EndNodeMoment, old->EndNodeMoment)) << where;
            EXPECT_EQ(fresh->Loaded, old->Loaded) << where;
        }
    }
}

// The random test casts 0, 1 and 2 to this type, so the values have to stay consecutive from zero.
enum class Order { Ascending, EndsFirst, AsMade };

// Stations 0, L, every load position and trapezoid end, the positions 1 mm and 0.01 mm either side,
// and an even division of the span, cut to `count`: ascending, the two ends first and the rest
// ascending (as the analysis stations are), or in the order made.
void SetStations(Model& m, int span, int count, Order order)
{
    // Reads the load tables, so the loads whose positions matter have to be entered first.
    // Positions are taken from loads on every span and kept if they lie within this one.
    const float L = m.structureModel.SpanLength[static_cast<std::size_t>(span)];
    std::vector<float> x{0.0F, L};
    const auto near = [&](float p) {
        for (float dx : {0.0F, -0.001F, 0.001F, -0.00001F, 0.00001F}) {
            if (p + dx >= 0.0F && p + dx <= L) x.push_back(p + dx);
        }
    };
    for (int g = 0; g < LoadGroupCount; ++g) {
        const LoadGroupTable& t = scalar::GroupTable(m.loadTables, static_cast<LoadGroup>(g));
        for (int k = 1; k <= t.PointCount; ++k) near(t.PointPos[static_cast<std::size_t>(k)]);
        for (int k = 1; k <= t.MomentCount; ++k) near(t.MomentPos[static_cast<std::size_t>(k)]);
        for (int k = 1; k <= t.TrapezoidCount; ++k) {
            near(t.TrapezoidStart[static_cast<std::size_t>(k)]);
            near(t.TrapezoidEnd[static_cast<std::size_t>(k)]);
        }
    }
    // Filling up to MaxStations lets the resize below only cut, never pad with zeros. The
    // divisions repeat after 97 steps, so stations can occur twice.
    for (int i = 1; static_cast<int>(x.size()) < MaxStations; ++i) {
        x.push_back(L * static_cast<float>(i % 97) / 97.0F);
    }
    // Cut before sorting, so a short list keeps the two ends and the first load positions rather
    // than the leftmost stations.
    x.resize(static_cast<std::size_t>(count));
    if (order == Order::Ascending) std::sort(x.begin(), x.end());
    if (order == Order::EndsFirst && count > 2) std::sort(x.begin() + 2, x.end());
    auto& r = m.analysisResults;
    r.StationCount[static_cast<std::size_t>(span)] = static_cast<int16_t>(count);
    for (int j = 1; j <= count; ++j) {
        r.StationX[static_cast<std::size_t>(span)][static_cast<std::size_t>(j)] = x[static_cast<std::size_t>(j - 1)];
    }
}

TEST(SpanLoadKernels, EdgePositionsMatchTheScalarRoutine)
{
    // Span 1: 6 m, loads at and near its supports; span 2: 4.3 m with loads in the span only.
    Beam beam({6.0F, 4.3F}, "R", "R");
    const float L = 6.0F;
    for (float c : {0.0F, 0.0005F, 0.001F, 1.37F, L - 0.0004F, L - 0.001F, L}) {
        beam.Point(LoadGroup::G, 1, c < 1.0F ? -12.5F : 7.25F, c);
    }
    // The values lie on both sides of the 1 mm limit: 0.5 mm is on the support, while 1.1 mm gives
    // station forces.
    for (float d : {0.0F, 0.00005F, 0.0005F, 0.0011F, 2.23F, L - 0.0005F, L - 0.00005F, L}) {
        beam.Moment(d < 1.0F ? LoadGroup::Q1 : LoadGroup::Q2, 1, d > 3.0F ? -4.5F : 3.0F, d);
    }
    beam.Uniform(LoadGroup::G, 1, 5.0F);
    beam.Uniform(LoadGroup::G, 2, -2.5F);
    beam.Uniform(LoadGroup::Q2, 1, 0.0F);
    beam.Trapezoid(LoadGroup::Q2, 1, 2.0F, 6.0F, 0.5F, 2.5F);  // partial, rising
    beam.Trapezoid(LoadGroup::Q2, 1, -3.0F, 1.5F, 0.0F, L);    // full span, changing sign
    beam.Trapezoid(LoadGroup::Q2, 1, 4.0F, 4.0F, 3.0F, 3.0F);  // zero width: no load
    beam.Trapezoid(LoadGroup::Q2, 1, 4.0F, 1.0F, 5.0F, 2.0F);  // reversed: no load
    beam.Trapezoid(LoadGroup::Q2, 1, 6.0F, 0.0F, 4.0F, L);     // falling to zero at the support
    beam.Trapezoid(LoadGroup::G, 2, 1.0F, 1.0F, 0.0F, 0.001F); // narrower than a station interval
    beam.Trapezoid(LoadGroup::G, 2, -2.0F, -2.0F, 1.0F, 3.5F);  // one intensity, negative
    beam.Trapezoid(LoadGroup::G, 2, 0.0F, -0.0F, 0.5F, 1.0F);   // zero of both signs
    beam.Uniform(LoadGroup::Q1, 2, -0.0F);
    beam.Point(LoadGroup::Q1, 2, 3.0F, 2.15F);
    beam.Moment(LoadGroup::Q2, 2, 1.0F, 4.3F - 0.0001F);
    beam.m.structureModel.IncludeSelfWeight = true;
    beam.m.analysisResults.SpanSelfWeight = {0.0F, 1.22F, 0.8F};
    for (int count : {0, 1, 2, 3, 4, 5, 7, 53, 120, MaxStations}) {
        for (Order order : {Order::Ascending, Order::EndsFirst, Order::AsMade}) {
            SetStations(beam.m, 1, count, order);
            // One station fewer than span 1, so the two spans leave different remainders after
            // groups of four, such as 53 and 52.
            SetStations(beam.m, 2, std::max(0, count - 1), order);
            ExpectSameEffects(beam.m, std::to_string(count) + " stations, order " +
                                          std::to_string(static_cast<int>(order)));
        }
    }
}

TEST(SpanLoadKernels, SumsBeyondTheSingleRangeSaturateAsBefore)
{
    // A point load of 1e38 kN gives clamping moments past the 32-bit range; the sums become
    // infinities of their sign, and a second, opposite load leaves infinities or NaN as before.
    // On span 2 (2 m) the largest 32-bit load gives a shear of exactly qL/2 = FLT_MAX at the left
    // end; 1e30 kN/m more lands within half a step of it, which a plain rounding would keep finite.
    Beam beam({8.0F, 2.0F}, "R", "R");
    constexpr float Largest = std::numeric_limits<float>::max();
    beam.Uniform(LoadGroup::Q2, 2, Largest);
    beam.Uniform(LoadGroup::Q2, 2, 1.0e30F);
    beam.Uniform(LoadGroup::Q1, 2, -Largest);
    beam.Uniform(LoadGroup::Q1, 2, -1.0e30F);
    SetStations(beam.m, 2, 9, Order::Ascending);
    beam.Point(LoadGroup::G, 1, 1.0e38F, 2.0F);
    beam.Point(LoadGroup::G, 1, -3.0e38F, 5.5F);
    // The end shear is 3e38 * 8 / 2 = 1.2e39, beyond the 32-bit maximum of about 3.4e38 but well
    // within a double.
    beam.Uniform(LoadGroup::G, 1, 3.0e38F);
    beam.Trapezoid(LoadGroup::G, 1, -1.0e38F, 2.0e38F, 1.0F, 7.0F);
    beam.Point(LoadGroup::Q1, 1, 3.0e37F, 4.0F);
    beam.Point(LoadGroup::Q1, 1, -3.0e37F, 4.0F);
    // The infinite start gives an infinite width, which passes the width test, and the centres
    // become -infinity + infinity.
    beam.Trapezoid(LoadGroup::Q1, 1, 1.0F, 2.0F, -std::numeric_limits<float>::infinity(), 1.0F); // strips at NaN
    SetStations(beam.m, 1, 61, Order::EndsFirst);
    ExpectSameEffects(beam.m, "huge loads");
    SpanLoadEffects e;
    CalcGroupSpanEffects(beam.m, LoadGroup::Q2, 2, e);
    // Station 1 is x = 0 after the ascending sort, so column 1 is the shear at the left end. The
    // comparison above would also pass if both routines stayed finite, hence the direct check.
    EXPECT_EQ(e.Forces[1], std::numeric_limits<float>::infinity());
    CalcGroupSpanEffects(beam.m, LoadGroup::Q1, 2, e);
    EXPECT_EQ(e.Forces[1], -std::numeric_limits<float>::infinity());
}

TEST(SpanLoadKernels, RandomLoadTablesMatchTheScalarRoutine)
{
    // The fixed seed repeats the same rounds in each run of a build, so a round named in a failure
    // can be run again.
    std::mt19937 random(35);
    const auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    for (int round = 0; round < 40; ++round) {
        Beam beam({uniform(0.5F, 12.0F), uniform(0.5F, 12.0F), uniform(0.5F, 12.0F)}, "R", "R");
        auto& structure = beam.m.structureModel;
        const auto position = [&](int span) {
            const float L = structure.SpanLength[static_cast<std::size_t>(span)];
            // A third of the positions are exactly at a support, a third within 2 mm of one, so on
            // either side of the 1 mm limit, and the rest anywhere in the span.
            switch (random() % 6) {
            case 0: return 0.0F;
            case 1: return L;
            case 2: return uniform(0.0F, 0.002F);
            case 3: return L - uniform(0.0F, 0.002F);
            default: return uniform(0.0F, L);
            }
        };
        for (int g = 0; g < LoadGroupCount; ++g) {
            const auto group = static_cast<LoadGroup>(g);
            const auto span = [&] { return static_cast<int>(random() % 3) + 1; };
            for (int k = 0; k < MaxPointLoads; ++k) {
                const int s = span();
                beam.Point(group, s, uniform(-50.0F, 50.0F), position(s));
            }
            for (int k = 0; k < MaxMomentLoads; ++k) {
                const int s = span();
                beam.Moment(group, s, uniform(-20.0F, 20.0F), position(s));
            }
            for (int k = 0; k < MaxUniformLoads; ++k) {
                beam.Uniform(group, span(), uniform(-10.0F, 10.0F));
            }
            for (int k = 0; k < MaxTrapezoidLoads; ++k) {
                const int s = span();
                const float a = position(s);
                // One time in four the end is drawn freely and may lie before the start; otherwise
                // it is at least a, with zero width when both coincide.
                const float b = random() % 4 == 0 ? position(s) : std::max(a, position(s));
                beam.Trapezoid(group, s, uniform(-10.0F, 10.0F), uniform(-10.0F, 10.0F), a, b);
            }
        }
        structure.IncludeSelfWeight = round % 2 == 0;
        beam.m.analysisResults.SpanSelfWeight = {0.0F, uniform(0.0F, 3.0F), uniform(0.0F, 3.0F), uniform(0.0F, 3.0F)};
        for (int s = 1; s <= 3; ++s) {
            SetStations(beam.m, s, static_cast<int>(random() % MaxStations) + 1, static_cast<Order>(round % 3));
        }
        ExpectSameEffects(beam.m, "round " + std::to_string(round));
    }
}

TEST(SpanLoadKernels, TrapezoidDeflectionAtManyStationsMatchesOneAtATime)
{
    // The public many-station routine against the scalar strips, for every count from 0 to 9 and an
    // unsorted run; x and the sums are 1-based as in the station tables.
    const DistributedLoad load(5.5, 0.75, 4.25, -2.0, 7.0);
    const scalar::Distributed old(5.5, 0.75, 4.25, -2.0, 7.0);
    // The load is 3.5 m wide, so its strips are 0.175 m: 0.8375 and 4.1625 are the first and last
    // centres, where the choice between left and right formula changes.
    std::array<float, 12> x{0.0F, 0.0F, 0.75F, 0.8375F, 1.1F, 4.25F, 4.1625F, 2.5F, 5.5F, 0.3F, 3.0F, 1.0F};
    for (int count = 0; count <= 10; ++count) {
        std::array<double, 12> fresh{};
        std::array<double, 12> expected{};
        // A start value other than zero shows that the routine adds to what is there. All 12
        // entries are compared, so a write outside 1 to count is noticed too.
        fresh.fill(1.5);
        expected.fill(1.5);
        load.AddSpanDeflectionsEI(x.data(), count, fresh.data());
        for (int j = 1; j <= count; ++j) {
            expected[static_cast<std::size_t>(j)] += old.SpanDeflectionEIAt(x[static_cast<std::size_t>(j)]);
        }
        EXPECT_TRUE(SameBits(fresh, expected)) << count << " stations";
    }
}

} // namespace
} // namespace zarvel
