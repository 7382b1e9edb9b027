// Builds the detailed-result page of a span from the last check's governing records: texts,
// positions, fonts and colours, with every number through the program's formatter.
#include "checks/DetailedResultPage.h"

#include "text/NumberFormat.h"

#include <cmath>

namespace zarvel {

namespace {

// Turns stored check results into a flat list of positioned texts. The line builders look up the
// governing combination of a span and fill formula records, and the Write functions then place
// these by moving a running y down the page. The order of the list matters, because a text that
// follows another carries no position of its own. The model is only read, and the drawing surface
// is touched only by the last three functions, so the same texts can go to any surface. Spans
// count from 1 throughout, except where a parameter is called spanIndex.
constexpr double X0 = 2.0;   // left margin
constexpr double Y0 = 0.4;   // first line
constexpr double ClauseX = 36.0;
constexpr double ShearUsageX = 34.0;

const FontSpec PageFont{"Arial", 8.0};
const FontSpec PageBold{"Arial", 8.0, true};
const FontSpec PageBoldUnderlined{"Arial", 8.0, true, true};
const FontSpec TableHeadFont{"Arial", 7.5, true};
const FontSpec TableFont{"Arial", 7.0};

const char* const NotComputable = "n/a";

bool IsNorwegian(const Model& model) { return model.designSettings.LanguageCode == "Nor"; }
const char* Pick(const Model& model, const char* english, const char* norwegian)
{
    return IsNorwegian(model) ? norwegian : english;
}

// The decimal separator is read from the application state at each call, so a rebuilt page picks
// up a changed setting.
std::string Format(const Model& model, double value, const char* pattern)
{
    return FormatNumber(value, pattern, model.appState.DecimalSeparator());
}

// A combination number from a governing-combination array, 0 when out of range.
std::size_t CombinationOf(int16_t c) { return IsCombinationIndex(c) ? static_cast<std::size_t>(c) : 0U; }

// x in m of a station held as a real; 0 for a station outside the span's table.
double StationX(const Model& model, int span, float station)
{
    // The station is stored as a real, so it is rounded to the nearest index before the table is
    // read; 12.0 reads element 12.
    const long j = std::lround(station);
    if (!(j >= 0 && j <= MaxStations)) return 0.0;
    return model.analysisResults.GeometryStationX[static_cast<std::size_t>(span)][static_cast<std::size_t>(j)];
}

// Exactly 1.0 still counts as passed. A NaN fails the comparison and so comes out in the failed
// colour.
Color UsageColor(float usage) { return usage <= 1.0F ? PageUsageOkColor : PageUsageFailedColor; }

// A check that could not be computed shows "n/a" for its values and its usage, in red.
void MarkNotComputable(CheckFormulaLine& line, const char* equals)
{
    line.values = std::string(NotComputable) + equals;
    line.usage = NotComputable;
    line.usageColor = PageUsageFailedColor;
}

// Both flags are needed: valid analysis results alone do not mean that the code check after them
// ran to its end.
bool ResultsCurrent(const Model& model)
{
    return model.appState.ResultsValid && model.checkResults.CodeCheckValid;
}

// The span's governing combination is looked up first, and the force, resistance, shear flag and
// station are then all read at that combination so that they belong together. With combination 3
// governing in span 2, the values come from element [2][3]. The usage itself is the per-span
// maximum, which has no combination index.
CheckFormulaLine MomentLine(const Model& model, int span, bool positive, bool computable)
{
    const CheckResults& r = model.checkResults;
    const auto s = static_cast<std::size_t>(span);
    const std::size_t c = CombinationOf(positive ? r.SpanMaxPosMomentComb[s] : r.SpanMaxNegMomentComb[s]);
    const float usage = positive ? r.SpanMaxPosMomentUsage[s] : r.SpanMaxNegMomentUsage[s];
    const float ed = positive ? r.PosMomentEd[s][c] : r.NegMomentEd[s][c];
    const float rd = positive ? r.PosMomentRd[s][c] : r.NegMomentRd[s][c];
    // This flag switches the label and the clause together: 6.2.8 for a moment resistance reduced
    // by shear, 6.2.5 for the plain one.
    const bool reduced = (positive ? r.PosMomentShearReduced[s][c] : r.NegMomentShearReduced[s][c]) != 0;
    const float point = positive ? r.PosMomentPoint[s][c] : r.NegMomentPoint[s][c];

    CheckFormulaLine line;
    line.heading = positive ? Pick(model, "Max. positive moment: ", "Maks. positivt moment: ")
                            : Pick(model, "Max. negative moment: ", "Maks. negativt moment: ");
    line.label = reduced ? "IR  =  My / MV,y,Rd    =     " : "IR  =  My,Ed / My,Rd      =     ";
    line.clause = reduced ? "        <  1.0  ( Ch. 6.2.8 )    " : "        <  1.0  ( Ch. 6.2.5)    ";
    line.clauseX = ClauseX;
    // Heading, label and clause are already set here, so a line without a value still shows which
    // check it stands for. The position stays empty and is then left out of the page.
    if (!computable || !std::isfinite(usage)) {
        MarkNotComputable(line, "      =   ");
        return line;
    }
    // The sign is dropped because the heading already tells the direction: a moment of -120
    // against a resistance of 200 prints as 120.0 / 200.0, followed by the usage 0.60.
    line.values = Format(model, std::fabs(ed), "0.0") + " / " + Format(model, rd, "0.0") + "      =   ";
    line.usage = Format(model, usage, "0.00");
    line.usageColor = UsageColor(usage);
    line.position = "  at   xl   =   " + Format(model, StationX(model, span, point), "0.00");
    return line;
}

// Works like the moment line, but there is a single governing record for both shear directions,
// and the sign is removed only for the text.
CheckFormulaLine ShearLine(const Model& model, int span, bool computable)
{
    const CheckResults& r = model.checkResults;
    const auto s = static_cast<std::size_t>(span);
    const std::size_t c = CombinationOf(r.SpanMaxShearComb[s]);
    const float usage = r.SpanMaxShearUsage[s];

    CheckFormulaLine line;
    line.heading = Pick(model, "Max. shear force: ", "Maks. skjærkraft: ");
    line.label = "IR  =  Vz,Ed / Vz,Rd       =      ";
    line.clause = "        <  1.0  ( Ch. 6.2.6 )   ";
    // The usage gets a fixed x here, whereas in the moment lines it follows directly after the
    // values.
    line.usageX = ShearUsageX;
    line.clauseX = ClauseX;
    if (!computable || !std::isfinite(usage)) {
        MarkNotComputable(line, "     =   ");
        return line;
    }
    line.values = Format(model, std::fabs(r.ShearEd[s][c]), "0.0") + " / " + Format(model, r.ShearRd[s][c], "0.0") +
                  "     =   ";
    line.usage = Format(model, usage, "0.00");
    line.usageColor = UsageColor(usage);
    line.position = "  at   xl   =   " + Format(model, StationX(model, span, r.ShearPoint[s][c]), "0.00");
    return line;
}

// Unlike the section checks, the usage is read from the buckling data at the governing combination
// and not from a per-span maximum. Both flanges share this code, and top selects the arrays.
FlangeLtbLines FlangeLines(const Model& model, int span, bool top)
{
    const BucklingData& b = model.bucklingData;
    const CheckResults& r = model.checkResults;
    const auto s = static_cast<std::size_t>(span);
    FlangeLtbLines lines;
    lines.continuouslyRestrained = top ? b.TopContinuouslyRestrained[s] : b.BottomContinuouslyRestrained[s];
    // A continuously restrained flange needs only its note, so the formula line stays at its
    // defaults and no buckling result is read.
    if (lines.continuouslyRestrained) {
        lines.restrainedNote =
            top ? Pick(model, " No lateral buckling of top flange, flange continuously supported",
                       " Ingen vipping av top flens, flens er kontinuerlig staget")
                : Pick(model, " No lateral buckling of bottom flange, flange continuously supported",
                       " Ingen vipping av bunn flens, flens er kontinuerlig staget");
        return lines;
    }
    const std::size_t c = CombinationOf(top ? r.SpanMaxLtbTopComb[s] : r.SpanMaxLtbBottomComb[s]);
    const float usage = top ? b.LtbTopUsage[s][c] : b.LtbBottomUsage[s][c];
    const float moment = top ? b.LtbTopMomentEd[s][c] : b.LtbBottomMomentEd[s][c];
    const float mbRd = top ? b.LtbTopMbRd[s][c] : b.LtbBottomMbRd[s][c];
    const bool restrained = (top ? b.TopRestraintCount[s] : b.BottomRestraintCount[s]) > 0;
    // Three conditions must hold: the flange is computable over the whole span, the governing
    // combination is not marked as failed, and the usage is a finite number.
    const bool computable = (top ? r.SpanLtbTopComputable[s] : r.SpanLtbBottomComputable[s]) &&
                            !(top ? b.LtbTopNotComputable[s][c] : b.LtbBottomNotComputable[s][c]) &&
                            std::isfinite(usage);

    CheckFormulaLine& line = lines.line;
    line.heading = top ? Pick(model, "Top flange: ", "Top flens: ") : Pick(model, "Bottom flange: ", "Bunn flens: ");
    line.label = restrained ? "IR  = My,Ed / Mb,Rd    =      " : "IR  = My,Ed / Mb,Rd     =      ";
    const char* equals = top ? "       =    " : "      =    ";
    line.clause = restrained ? "        < 1.0  ( Ch 6.3.2.1 / 6.3.2.3 ) " : "        <  1.0  ( Ch 6.3.2.1 / 6.3.2.3 )";
    if (!computable) {
        MarkNotComputable(line, equals);
        return lines;
    }
    // The moment as the buckling check stored it.
    line.values = Format(model, moment, "0.0") + " / " + Format(model, mbRd, "0.0") + equals;
    line.usage = Format(model, usage, "0.00");
    line.usageColor = UsageColor(usage);
    // A segment number is shown only for a flange with discrete restraints, which divide the span
    // into segments. Without them the position stays empty.
    if (restrained) {
        const float segment = top ? r.SpanMaxLtbTopSegment[s] : r.SpanMaxLtbBottomSegment[s];
        line.position = "   at   segment    " + Format(model, segment, "0");
    }
    return lines;
}

void Add(PageTexts& page, std::string text, double x, double y, const FontSpec& font, Color color = ColorBlack)
{
    page.push_back({std::move(text), x, y, false, font, color});
}

// The text continues the line of the entry before it, so an Add for that line must come first. The
// zero coordinates are placeholders that drawing ignores.
void Follow(PageTexts& page, std::string text, const FontSpec& font, Color color = ColorBlack)
{
    page.push_back({std::move(text), 0.0, 0.0, true, font, color});
}

// A formula line, part after part, at y.
void AddFormulaLine(PageTexts& page, const CheckFormulaLine& line, double y)
{
    Add(page, line.label, X0, y, PageFont);
    Follow(page, line.values, PageFont);
    // A negative x means that the part continues the line. When the usage has its own x, a
    // following part without one continues from the end of the usage.
    if (line.usageX >= 0.0) Add(page, line.usage, line.usageX, y, PageBold, line.usageColor);
    else Follow(page, line.usage, PageBold, line.usageColor);
    if (line.clauseX >= 0.0) Add(page, line.clause, line.clauseX, y, PageFont);
    else Follow(page, line.clause, PageFont);
    if (!line.position.empty()) Follow(page, line.position, PageFont);
}

bool ValidSpan(int span) { return IsSpanIndex(span); }

} // namespace

// One computable flag covers all three lines of the span. An invalid span gives lines with empty
// texts rather than an error.
SectionCheckLines WriteSectionCheckLines(const Model& model, int span)
{
    SectionCheckLines lines;
    if (!ValidSpan(span)) return lines;
    const bool computable = model.checkResults.SpanCheckComputable[static_cast<std::size_t>(span)];
    lines.blocks[0] = MomentLine(model, span, true, computable);
    lines.blocks[1] = MomentLine(model, span, false, computable);
    lines.blocks[2] = ShearLine(model, span, computable);
    return lines;
}

// The two flanges are independent: one may carry a restraint note while the other has a formula
// line.
LtbCheckLines WriteLtbCheckLines(const Model& model, int span)
{
    LtbCheckLines lines;
    if (!ValidSpan(span)) return lines;
    lines.top = FlangeLines(model, span, true);
    lines.bottom = FlangeLines(model, span, false);
    return lines;
}

double WriteExtremeForces(PageTexts& page, const SectionCheckLines& lines, double y)
{
    for (std::size_t i = 0; i < lines.blocks.size(); ++i) {
        if (i > 0) y += 1.1;
        Add(page, lines.blocks[i].heading, X0, y, PageBold);
        y += 1.2;
        AddFormulaLine(page, lines.blocks[i], y);
    }
    return y;
}

// Here y is the last line already used, so each block moves down before it writes. From 10.7, two
// formula blocks put headings at 12.1 and 14.7 and lines at 13.3 and 15.9. A restrained flange
// takes one line of 1.2 instead.
double WriteFlangeLtbHeader(PageTexts& page, const LtbCheckLines& lines, double y)
{
    for (const FlangeLtbLines* flange : {&lines.top, &lines.bottom}) {
        if (flange->continuouslyRestrained) {
            y += 1.2;
            Add(page, flange->restrainedNote, X0, y, PageFont);
            continue;
        }
        y += 1.4;
        Add(page, flange->line.heading, X0, y, PageBold);
        y += 1.2;
        AddFormulaLine(page, flange->line, y);
    }
    return y;
}

PageTexts WriteUsageAlongBeam(const Model& model, int span)
{
    PageTexts table;
    if (!ValidSpan(span)) return table;
    Add(table, Pick(model, "Usage factors along the beam", "Utnyttelses faktorer langs bjelken"), 66.0, Y0,
        TableHeadFont);
    Add(table, "------------------------------------------------", 66.0, 1.0, TableFont);
    Add(table, "xl", 68.2, 1.45, TableFont);
    Add(table, "UF=My/Mdy(Mvdy)", 71.0, 1.45, TableFont);
    Add(table, "UF=Vz/Vdz", 83.0, 1.45, TableFont);
    Add(table, "-------------------------------------------------", 66.0, 1.95, TableFont);
    // Without current results the table keeps its title and column heads but gets no rows, so
    // outdated usages are not shown.
    if (!ResultsCurrent(model)) return table;

    const auto s = static_cast<std::size_t>(span);
    const int count = model.analysisResults.GeometryStationCount[s];
    const auto row = [&](int station, double y) {
        // A station beyond the span's count is skipped and its place stays blank; the rows after
        // it do not move up.
        if (station > count || !IsStationIndex(station)) return;
        const auto j = static_cast<std::size_t>(station);
        Add(table, Format(model, model.analysisResults.GeometryStationX[s][j], "0.000"), 67.0, y, TableFont);
        Add(table, Format(model, model.checkResults.UsageMomentAlongBeam[s][j], "0.00"), 76.0, y, TableFont);
        Add(table, Format(model, model.checkResults.UsageShearAlongBeam[s][j], "0.00"), 85.0, y, TableFont);
    };
    row(1, 2.6);
    // Every second station is listed to fit the page height. Station 3 lands at 3.3 and station 51
    // at 19.3, with rows two thirds of a unit apart.
    for (int j = 3; j <= 51; j += 2) row(j, j / 3.0 + 2.3);
    // The span's end closes the table, one row below the last interior station.
    row(2, 53 / 3.0 + 2.3);
    return table;
}

// Any one of the three flags is enough to skip buckling.
bool DetailedPageLtbSkipped(const Model& model)
{
    const BucklingData& b = model.bucklingData;
    return b.SkipLateralTorsionalBuckling || b.LtbNotApplicable || model.currentSection.LtbCheckToBeCleared;
}

PageTexts WriteDetailedResultPage(const Model& model, int spanIndex)
{
    PageTexts page;
    const int span = spanIndex + 1;
    if (!ValidSpan(span)) return page;
    Add(page, Pick(model, "Span no.   ", "Felt nr.   "), X0, Y0 + 0.6, PageBold);
    Add(page, Format(model, span, "0"), 10.0, Y0 + 0.6, PageBold);
    // The check comes before any result is read, so a stopped calculation leaves only the span
    // number and this message.
    if (!ResultsCurrent(model)) {
        Add(page,
            Pick(model, " No valid results: the last calculation did not complete.",
                 " Ingen gyldige resultater: siste beregning ble ikke fullført."),
            X0, Y0 + 1.9, PageFont, PageUsageFailedColor);
        return page;
    }
    Add(page, Pick(model, "Section Control: ", "Tverrsnitts kontroll: "), X0, Y0 + 1.9, PageBoldUnderlined);
    // The first heading is at 3.5, and the returned y carries the layout on to the buckling part.
    double y = WriteExtremeForces(page, WriteSectionCheckLines(model, span), Y0 + 1.9 + 1.2);
    y += 1.4;
    Add(page, Pick(model, "Lateral buckling: ", "Vipping: "), X0, y, PageBoldUnderlined);
    // The skip is decided before the buckling lines are built, since their stored values may date
    // from an earlier check.
    if (DetailedPageLtbSkipped(model)) {
        y += 1.2;
        Add(page, Pick(model, " No lateral buckling: ", "Ingen vipping: "), X0, y, PageFont);
        return page;
    }
    WriteFlangeLtbHeader(page, WriteLtbCheckLines(model, span), y);
    return page;
}

// The texts must be printed in list order, because a following text relies on the current point
// left by the one before it. The colour is set back to black at the end for whatever is drawn
// next.
void DrawPageTexts(DrawingSurface& surface, const PageTexts& texts)
{
    for (const PageText& t : texts) {
        surface.SetFont(t.font);
        surface.SetForeColor(t.color);
        if (!t.followsPrevious) surface.SetCurrentPoint(t.x, t.y);
        surface.Print(t.text);
    }
    surface.SetForeColor(ColorBlack);
}

void ShowDetailedResultPage(DrawingSurface& surface, const Model& model, int spanIndex)
{
    surface.SetScale(0.0, 0.0, DetailedPageWidth, DetailedPageHeight);
    surface.Clear();
    DrawPageTexts(surface, WriteDetailedResultPage(model, spanIndex));
}

// The surface is not cleared, so this has to run after ShowDetailedResultPage, which would wipe
// the table. The span counts from 1 here but from 0 there: index 0 goes with span 1.
void ShowUsageAlongBeam(DrawingSurface& surface, const Model& model, int span)
{
    surface.SetScale(0.0, 0.0, DetailedPageWidth, DetailedPageHeight);
    DrawPageTexts(surface, WriteUsageAlongBeam(model, span));
}

} // namespace zarvel
