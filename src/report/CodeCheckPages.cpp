// The code-check lines of every member: the three section checks of EN 1993-1-1 6.2 with design
// value, resistance, usage, clause and position, and the two flange lines of 6.3.2.
#include "report/CodeCheckPages.h"

#include <cmath>

namespace zarvel {
namespace {

constexpr float LineStep = 4.0F;
constexpr float MemberNumberX = 40.0F;  // a page position, whatever x the block is given

// One prepared section-check line.
struct CheckLine {
    std::string label;
    std::string values;
    std::string usage;
    std::string clauseAndPosition;
};

// These two section types get a narrower layout: PrintCheckLine moves the columns after the values
// 15 mm to the left, and the shear line spaces its clause text differently. The values themselves
// stay the same.
bool IsHsq(int sectionType) { return sectionType == 24 || sectionType == 25; }

// Station index of a governing point held as a real: 0 (no such point) is allowed.
bool StationIndex(float point, int& station)
{
    // Testing the rounded value inside a negated condition also turns away NaN, for which both
    // comparisons are false. 2.9999 gives station 3, while -0.6 rounds to -1 and is refused. The
    // test must precede the cast, as converting a real outside the range of int is undefined.
    const double rounded = std::round(static_cast<double>(point));
    if (!(rounded >= 0.0 && rounded <= MaxStations)) return false;
    station = static_cast<int>(rounded);
    return true;
}

// Zero passes here too and selects record 0 of the result arrays.
bool CombinationIndex(int comb) { return comb >= 0 && comb <= MaxCombinations; }

// A usage that could not be computed, or that is infinite or NaN, prints as n/a, so that no
// meaningless number stands beside the limit 1.0.
std::string Usage(const Report& report, float usage, bool computable)
{
    if (!computable || !std::isfinite(usage)) return "n/a";
    return report.Number(usage, "0.00");
}

// Follows a chain of indices: the span gives its governing combination for this sign of moment,
// the combination gives the station, and the station gives the position. Nothing is printed here.
// On failure `line` stays as it was and `error` names the member.
bool PrepareMomentLine(const Report& report, int s, bool positive, CheckLine& line, std::string& error)
{
    const CheckResults& r = report.model.checkResults;
    const auto si = static_cast<std::size_t>(s);
    const int c = positive ? r.SpanMaxPosMomentComb[si] : r.SpanMaxNegMomentComb[si];
    int station = 0;
    // The order matters: the second operand uses the combination as an index, and || reaches it
    // only after the first operand has accepted the combination.
    if (!CombinationIndex(c) ||
        !StationIndex(positive ? r.PosMomentPoint[si][static_cast<std::size_t>(c)]
                               : r.NegMomentPoint[si][static_cast<std::size_t>(c)],
                      station)) {
        error = "member " + std::to_string(s) + " has no valid governing moment";
        return false;
    }
    const auto ci = static_cast<std::size_t>(c);
    const float ed = positive ? r.PosMomentEd[si][ci] : r.NegMomentEd[si][ci];
    const float rd = positive ? r.PosMomentRd[si][ci] : r.NegMomentRd[si][ci];
    // A resistance reduced for shear changes both the symbol in the label, MV,y,Rd, and the clause
    // quoted, 6.2.8 in place of 6.2.5.
    const bool reduced = (positive ? r.PosMomentShearReduced[si][ci] : r.NegMomentShearReduced[si][ci]) != 0;
    // The usage is the span's stored maximum, not a quotient of the two printed values, so their
    // rounding to one decimal does not enter into it.
    const float usage = positive ? r.SpanMaxPosMomentUsage[si] : r.SpanMaxNegMomentUsage[si];
    const float x = report.model.analysisResults.StationX[si][static_cast<std::size_t>(station)];
    line.label = reduced ? "IR  =  My,Ed / MV,y,Rd" : "IR  =  My,Ed / My,Rd";
    line.values = report.Number(std::fabs(ed), "0.0") + " / " + report.Number(std::fabs(rd), "0.0");
    line.usage = Usage(report, usage, r.SpanCheckComputable[si]);
    line.clauseAndPosition = std::string(reduced ? "      <  1.0  ( Ch.6.2.8)    " : "      <  1.0  ( Ch.6.2.5)    ") +
                             " at   xl   =   " + report.Number(x, "0.00");
    return true;
}

// Works like PrepareMomentLine, but with a single governing combination per span, since shear is
// not split by sign. The computable flag is the one the moment lines use.
bool PrepareShearLine(const Report& report, int s, CheckLine& line, std::string& error)
{
    const CheckResults& r = report.model.checkResults;
    const auto si = static_cast<std::size_t>(s);
    const int c = r.SpanMaxShearComb[si];
    int station = 0;
    if (!CombinationIndex(c) || !StationIndex(r.ShearPoint[si][static_cast<std::size_t>(c)], station)) {
        error = "member " + std::to_string(s) + " has no valid governing shear force";
        return false;
    }
    const auto ci = static_cast<std::size_t>(c);
    const float x = report.model.analysisResults.StationX[si][static_cast<std::size_t>(station)];
    line.label = "IR  =  Vz,Ed / Vz,Rd";
    // The shear force is stored as a magnitude and printed as stored.
    line.values = report.Number(r.ShearEd[si][ci], "0.0") + " / " + report.Number(r.ShearRd[si][ci], "0.0");
    line.usage = Usage(report, r.SpanMaxShearUsage[si], r.SpanCheckComputable[si]);
    const bool hsq = IsHsq(report.model.currentSection.SectionType);
    line.clauseAndPosition = std::string(hsq ? "  <  1.0  ( Ch. 6.2.6)   " : "      <  1.0  ( Ch. 6.2.6) ") +
                             "   at   xl   =   " + report.Number(x, "0.00");
    return true;
}

void PrintCheckLine(Report& report, float x, float y, const CheckLine& line)
{
    ReportPen& pen = report.pen;
    const bool hsq = IsHsq(report.model.currentSection.SectionType);
    pen.PrintAt(x, y, line.label);
    pen.PrintAt(x + 35, y, "=");
    pen.PrintAt(x + 40, y, line.values);
    pen.PrintAt(x + (hsq ? 65.0F : 80.0F), y, "=");
    pen.SetBold(true);
    pen.PrintAt(x + (hsq ? 70.0F : 85.0F), y, line.usage);
    pen.SetBold(false);
    pen.PrintAt(x + (hsq ? 80.0F : 95.0F), y, line.clauseAndPosition);
}

// The buckling line of one flange; false when the flange's governing combination is out of range.
bool PrintFlangeLine(Report& report, float x, float y, int s, bool top, std::string& error)
{
    ReportPen& pen = report.pen;
    const BucklingData& b = report.model.bucklingData;
    const CheckResults& r = report.model.checkResults;
    const auto si = static_cast<std::size_t>(s);
    // This test comes first because a continuously supported flange needs no buckling result: it
    // succeeds without looking at the combination, even one out of range.
    if (top ? b.TopContinuouslyRestrained[si] : b.BottomContinuouslyRestrained[si]) {
        pen.PrintAt(x, y,
                    top ? report.Text(" No lateral buckling of top flange, flange continuously supported",
                                      " Ingen vipping av top flens, flens er kontinuerlig staget")
                        : report.Text(" No lateral buckling of bottom flange, flange continuously supported",
                                      " Ingen vipping av bunn flens, flens er kontinuerlig staget"));
        return true;
    }
    const int c = top ? r.SpanMaxLtbTopComb[si] : r.SpanMaxLtbBottomComb[si];
    if (!CombinationIndex(c)) {
        error = "member " + std::to_string(s) + " has no valid buckling combination";
        return false;
    }
    const auto ci = static_cast<std::size_t>(c);
    // With at least one restraint the clause text also names the governing segment; without any,
    // the line gives no position.
    const bool restrained = (top ? b.TopRestraintCount[si] : b.BottomRestraintCount[si]) > 0;
    const float ed = top ? b.LtbTopMomentEd[si][ci] : b.LtbBottomMomentEd[si][ci];
    const float rd = top ? b.LtbTopMbRd[si][ci] : b.LtbBottomMbRd[si][ci];
    const float usage = top ? b.LtbTopUsage[si][ci] : b.LtbBottomUsage[si][ci];
    const bool computable = top ? r.SpanLtbTopComputable[si] : r.SpanLtbBottomComputable[si];
    std::string label;
    if (restrained) label = top ? "Top flange      : " : "Bottom flange : ";
    else label = top ? "Top flange       : " : "Bottom flange : ";
    label += "   IR     =   My,Ed/ Md,Rd    = " + report.Number(std::fabs(ed), "0.0") + (restrained ? "/" : " / ") +
             report.Number(std::fabs(rd), "0.0");
    std::string clause;
    if (!restrained) {
        clause = "       <  1.0   ( Ch 6.3.2.1 )";
    } else {
        const float segment = top ? b.LtbTopSegmentNo[si][ci] : b.LtbBottomSegmentNo[si][ci];
        clause = std::string(top ? "        < 1.0  (  Ch 6.3.2.1 ) " : "       < 1.0  (  Ch 6.3.2.1 ) ") +
                 " at   segment    " + report.Number(segment, "0");
    }
    pen.PrintAt(x, y, label);
    pen.PrintAt(x + 80, y, "=");
    pen.SetBold(true);
    pen.PrintAt(x + 85, y, Usage(report, usage, computable));
    pen.SetBold(false);
    pen.PrintAt(x + 95, y, clause);
    return true;
}

bool PrintMember(Report& report, float x, float y0, int s, std::string& error)
{
    ReportPen& pen = report.pen;
    CheckLine positive, negative, shear;
    // All three section checks are prepared before the first PrintAt, so a bad moment or shear
    // record leaves nothing of this member on the page. The flange combinations are tested later,
    // in PrintFlangeLine, when the lines above them are already printed.
    if (!PrepareMomentLine(report, s, true, positive, error) || !PrepareMomentLine(report, s, false, negative, error) ||
        !PrepareShearLine(report, s, shear, error)) {
        return false;
    }
    const auto lineY = [&](int line) { return y0 - 2 - LineStep * static_cast<float>(line - 1); };

    pen.SetBold(true);
    pen.PrintAt(x, lineY(1), report.Text("Member no. ", "Bjelke nr. "));
    pen.PrintAt(MemberNumberX, lineY(1), AsNumber(s));
    // Bold is still on from the member title, so this heading comes out bold and underlined; both
    // are cleared before the plain text.
    pen.SetUnderline(true);
    pen.PrintAt(x, lineY(2), report.Text("Section Control: ", "Tverrsnitts kontroll: "));
    pen.SetBold(false);
    pen.SetUnderline(false);
    pen.PrintAt(x, lineY(3), report.Text("Max. posetive moment: ", "Maks. posetivt moment: "));
    PrintCheckLine(report, x, lineY(4), positive);
    pen.PrintAt(x, lineY(5), report.Text("Max. negative moment: ", "Maks. negativt moment: "));
    PrintCheckLine(report, x, lineY(6), negative);
    PrintCheckLine(report, x, lineY(7), shear);

    pen.SetBold(true);
    pen.SetUnderline(true);
    pen.PrintAt(x, lineY(8), report.Text("Lateral buckling ", "Vipping "));
    pen.SetBold(false);
    pen.SetUnderline(false);
    const BucklingData& b = report.model.bucklingData;
    if (b.LtbMomentOption == -1) {
        if (report.English()) pen.PrintAt(x + 25, lineY(8), "(Based upon max. abs. moment for unrestrained flanges) ");
        if (report.Norwegian()) pen.PrintAt(x + 20, lineY(8), "(Basert på maks. abs. moment for ustagede flenser)");
    }
    if (b.SkipLateralTorsionalBuckling || b.LtbNotApplicable) {
        pen.PrintAt(x, lineY(9), report.Text(" No lateral buckling ", " Ingen vipping "));
        return true;
    }
    // The && keeps the bottom flange from being printed once the top flange has failed.
    return PrintFlangeLine(report, x, lineY(9), s, true, error) && PrintFlangeLine(report, x, lineY(10), s, false, error);
}

} // namespace

bool PrintCodeCheck(Report& report, float x, float y, int firstMember, int lastMember, std::string& error)
{
    float y0 = y;
    // An empty range, first above last, prints nothing and succeeds. A failure stops the loop at
    // once: members already printed stay on the page.
    for (int s = firstMember; s <= lastMember; ++s) {
        if (!IsSpanIndex(s)) {
            error = "member " + std::to_string(s) + " does not exist";
            return false;
        }
        if (!PrintMember(report, x, y0, s, error)) return false;
        // The next block hangs from where the pen stands after the last text, not from a fixed
        // depth, because blocks differ in length. Whatever PrintMember prints last therefore
        // decides where the next member starts.
        y0 = static_cast<float>(report.pen.CurrentY());
    }
    return true;
}

} // namespace zarvel
