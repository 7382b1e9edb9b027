// The report driver: the layout constants and page plan, the print stations and the print scale,
// every block at its place, the page breaks, and the print job with its dialog and failure paths.
#include "report/PrintReport.h"

#include "analysis/Stations.h"
#include "report/BucklingTables.h"
#include "report/CodeCheckPages.h"
#include "report/LoadListing.h"
#include "report/LoadPlots.h"
#include "report/MaterialBlock.h"
#include "report/PageHeader.h"
#include "report/PrintedEnvelopes.h"
#include "report/RestraintPlot.h"
#include "report/ResultTables.h"
#include "report/SectionDataBlocks.h"

namespace zarvel {
namespace {

using namespace page;

// Offsets count downwards from the top edge while y counts upwards, so a larger offset gives a
// lower line.
constexpr float HeadingY(int bandOffset) { return PageTop - static_cast<float>(bandOffset); }

// The lower edge of the restraint plot: 35 mm under the buckling table's top (258), read before
// the load-level picture, so that the plot never moves down onto the "6.0" and "6.1" headings.
constexpr float RestraintPlotY = PageTop - (BucklingBandOffset + TableGap) - 35;

// Limits the count to 0..MaxSpans before it is used as a member range. Zero or less gives 0, and
// PrintPageTwo then asks for members 1 to 0, an empty range.
int MemberCount(const Model& model)
{
    const int n = model.analysisResults.GeometrySpanCount;
    return n < 1 ? 0 : (n > MaxSpans ? MaxSpans : n);
}

// Keeps the page number, the header and the printer's error text together, so that the page
// functions need only pass on a bool. It holds references, and the printer and report must outlive
// it.
class PagePlan {
public:
    PagePlan(Printer& printer, Report& report) : printer_(printer), report_(report) {}

    // Asks for no new page: the first one has to be open already, which RunPrintJob sees to with
    // BeginDocument.
    void FirstPage() { PrintPageHeader(report_, Left, HeaderTop, page_); }
    // Page break with the next page's header.
    bool NextPage()
    {
        if (!printer_.NewPage()) {
            error_ = printer_.ErrorText();
            return false;
        }
        // Counted only after the break has succeeded, and before the header, which prints the
        // number.
        ++page_;
        PrintPageHeader(report_, Left, HeaderTop, page_);
        return true;
    }
    // A writable reference, because PrintCodeCheck puts its own failure text in the same place as
    // a failed page break.
    std::string& Error() { return error_; }

private:
    Printer& printer_;
    Report& report_;
    int page_ = 1;
    std::string error_;
};

// Sets ok to false on failure and never to true, so the caller has to start it as true.
void PrintPageOne(Report& report, PagePlan& plan, bool& ok)
{
    const int size = FontSize;
    plan.FirstPage();
    PrintHeadingGeneralData(report, Left, HeadingY(GeneralDataBandOffset), size);
    PrintMaterial(report, Left, HeadingY(GeneralDataBandOffset + GeneralDataGap), size);
    PrintHeadingProfile(report, Left, HeadingY(ProfileBandOffset), size);
    PrintSectionDesignation(report, 31, HeadingY(ProfileBandOffset));
    PrintSectionPicture(report, Left, HeadingY(ProfileBandOffset + ProfileGap + 4), 31, 31);
    PrintSectionData(report, 70, HeadingY(ProfileBandOffset), 3.5F);
    PrintHeadingGeometry(report, Left, HeadingY(GeometryBandOffset), size);
    PrintHeadingLoadInput(report, Left, HeadingY(GeometryBandOffset + GeometryGap), size);
    // The listing's height depends on the loads, so its returned y decides where the plots go. The
    // page ends at 0: from y = 60, plots 75 deep would reach -15 and move to a new page, while
    // from 80 they stay. Ending exactly at 0 still fits.
    float y = PrintLoadListing(report, Left, HeadingY(GeometryBandOffset + GeometryGap), size, GeometryGap);
    // A long listing leaves no room for the plots: they go to a page of their own.
    if (y - LoadPlotsDepth(report.model) < 0.0F) {
        if (!plan.NextPage()) {
            ok = false;
            return;
        }
        y = HeadingY(GeneralDataBandOffset);
    }
    PrintHeadingLoadPlots(report, Left, y, size);
    PrintLoadPlots(report, Left, y, size);
}

// The upper blocks stand at fixed offsets, but from the results heading on some follow the pen.
// Their order is therefore part of the layout.
bool PrintPageTwo(Report& report, PagePlan& plan)
{
    const int size = FontSize;
    const Model& model = report.model;
    if (!plan.NextPage()) return false;
    PrintHeadingStiffeners(report, Left, HeadingY(StiffenerBandOffset), size);
    PrintHeadingBuckling(report, 69, HeadingY(BucklingBandOffset), size);
    const float tablesY = HeadingY(StiffenerBandOffset + TableGap);
    PrintStiffenerTable(report, Left, tablesY, size);
    const BucklingData& buckling = model.bucklingData;
    // Either flag is enough to print the table without values, and the load-level picture is then
    // left out as well.
    if (!buckling.SkipLateralTorsionalBuckling && !buckling.LtbNotApplicable) {
        PrintBucklingTable(report, 69, tablesY, size);
        PrintLoadLevelPicture(report, 167, tablesY);
    } else {
        PrintBucklingTableNone(report, 69, tablesY, size);
    }
    PrintRestraintPlot(report, Left, RestraintPlotY);
    PrintRestraintPlotTitle(report, 80, 218);
    PrintHeadingResults(report, Left, HeadingY(ResultsBandOffset), size);
    // Placed 1 below where the results heading left the pen, and the diagrams 3 below this
    // heading. Anything printed in between would push them down.
    PrintHeadingDiagrams(report, Left, static_cast<float>(report.pen.CurrentY()) - 1, size);
    PrintEnvelopeDiagrams(report, Left, static_cast<float>(report.pen.CurrentY()) - 3, size);
    PrintHeadingCodeCheck(report, Left, HeadingY(CodeCheckBandOffset), size);

    const int n = MemberCount(model);
    // At most three members fit here. With n = 5 this prints 1 to 3 and the next page 4 to 5; with
    // n = 2 there is no further page.
    if (!PrintCodeCheck(report, Left, static_cast<float>(report.pen.CurrentY()), 1, n < 3 ? n : 3, plan.Error()))
        return false;
    if (n > 3) {
        if (!plan.NextPage()) return false;
        if (!PrintCodeCheck(report, Left, HeadingY(GeneralDataBandOffset), 4, n, plan.Error())) return false;
    }
    return true;
}

bool PrintDetailedPage(Report& report, PagePlan& plan)
{
    const int size = FontSize;
    if (!plan.NextPage()) return false;
    PrintHeadingMaxForces(report, Left, HeadingY(BucklingBandOffset), size);
    // The tables call this when they run out of room, so a break inside a table still gets its
    // header and page number. It refers to plan and is meant only for the calls below.
    const auto pageBreak = [&] { return plan.NextPage(); };
    if (!PrintResultTables(report, Left, HeadingY(BucklingBandOffset + ResultTablesGap), size, 1,
                           report.model.structureModel.SpanCount, pageBreak))
        return false;
    // Starts where the result tables ended, which may be on a later page than the one begun here.
    return PrintSupportReactions(report, Left, static_cast<float>(report.pen.CurrentY()), size, pageBreak);
}

} // namespace

void BuildPrintStations(Model& model)
{
    // The three calls work on the same count and array, so their order matters: the regular
    // division first, then the points of concentrated loads, and the merge last, over both.
    AnalysisResults& r = model.analysisResults;
    DivideSpans(model.structureModel, r.PrintStationCount, 10, r.PrintStationX);
    AddConcentratedLoadStations(model.structureModel, model.loadTables, r.PrintStationCount, r.PrintStationX);
    MergeStations(model.structureModel, r.PrintStationCount, 10, r.PrintStationX);
}

// Needs an open document and leaves closing it to the caller. The error text is written only when
// false is returned.
bool PrintReport(Printer& printer, Model& model, const ReportClock& clock, std::string& error)
{
    BuildPrintStations(model);
    DrawingSurface& surface = printer.Surface();
    // Puts y = 0 at the bottom edge and PageTop at the top, which every offset in the report
    // counts on. It has to be set before anything is drawn.
    surface.SetScale(0, PageTop, Width, 0);
    ReportPen pen(surface);
    Report report{pen, model, clock, CalcPrintScale(model.structureModel)};
    PagePlan plan(printer, report);

    bool ok = true;
    PrintPageOne(report, plan, ok);
    // A failed page stops the rest, because each step runs only while ok holds.
    ok = ok && PrintPageTwo(report, plan);
    if (ok && model.appState.ReportMode == "max2") ok = PrintDetailedPage(report, plan);
    if (!ok) error = plan.Error();
    return ok;
}

// Returns true when printing must not go on, and has then already told the user. Both flags are
// needed: valid results without a valid code check are refused too.
bool RefusedWithoutResults(const Model& model, MessageBox& messages)
{
    if (model.appState.ResultsValid && model.checkResults.CodeCheckValid) return false;
    const bool english = !CodeIs(model.designSettings.LanguageCode, "Nor");
    messages.Show("", english ? "There are no valid results to print. Correct the input first."
                              : "Det finnes ingen gyldige resultater å skrive ut. Rett inndata først.",
                  MessageIcon::Exclamation);
    return true;
}

// Refusal and cancelling return before BeginDocument, so there is no document to clean up. After
// that every failure goes through the single Abort below.
PrintOutcome RunPrintJob(Printer& printer, Model& model, const ReportClock& clock, MessageBox& messages)
{
    const bool english = !CodeIs(model.designSettings.LanguageCode, "Nor");
    if (RefusedWithoutResults(model, messages)) return PrintOutcome::Refused;
    if (!printer.ShowPrintDialog()) {
        messages.Show("", "User pressed the Cancel button", MessageIcon::Exclamation);
        return PrintOutcome::Cancelled;
    }
    std::string error;
    bool ok = printer.BeginDocument();
    // The printer's text is fetched right at the failure, before Abort makes another call on the
    // printer.
    if (!ok) error = printer.ErrorText();
    ok = ok && PrintReport(printer, model, clock, error);
    // Closing the document can fail as well, and the job then counts as failed even though all
    // pages were printed without error.
    if (ok && !printer.EndDocument()) {
        ok = false;
        error = printer.ErrorText();
    }
    if (!ok) {
        printer.Abort();
        messages.Show("", (english ? "Printing failed: " : "Utskriften feilet: ") + error, MessageIcon::Exclamation);
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

} // namespace zarvel
