// The report through the recording printer: the page plan (pages, page headers, heading places),
// the code-check lines with hand-checked numbers, the support reactions, and the print job's
// refusal, Cancel and failure paths.
#include "platform/testing/RecordingMessageBox.h"
#include "platform/testing/RecordingPrinter.h"
#include "report/PrintReport.h"
#include "report/ReportFixture.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zarvel {
namespace {

using Op = RecordingDrawingSurface::Op;

// The recording surface's line height for an 8-point font: 1.2 em = 1.2 x 8 / 72 inch, in mm.
constexpr double LineHeight8 = 1.2 * 8.0 / 72.0 * 25.4;
constexpr double Tol = 1e-3;

const ReportClock Clock{"31.12.2026", "15:42:07"};

struct Printed {
    RecordingPrinter printer;
    RecordingMessageBox messages;
    PrintOutcome outcome = PrintOutcome::Failed;
};

std::unique_ptr<Printed> Print(Model& model)
{
    auto p = std::make_unique<Printed>();
    p->outcome = RunPrintJob(p->printer, model, Clock, p->messages);
    return p;
}

// The first text on `page` that equals `text`, or nullptr.
const Op* Find(const RecordingPrinter& printer, int page, const std::string& text)
{
    for (const Op* op : printer.PageTexts(page)) {
        if (op->text == text) return op;
    }
    return nullptr;
}

// The texts printed on the line y of `page`, left to right as printed.
std::vector<const Op*> OnLine(const RecordingPrinter& printer, int page, double y)
{
    std::vector<const Op*> line;
    for (const Op* op : printer.PageTexts(page)) {
        if (std::fabs(op->points[0].y - y) < Tol) line.push_back(op);
    }
    return line;
}

double Value(const Op* op) { return op != nullptr ? std::strtod(op->text.c_str(), nullptr) : NAN; }

// The number printed on the line y whose right edge (measured in its font) is nearest `edge`.
const Op* ValueEndingAt(const RecordingPrinter& printer, int page, double y, double edge)
{
    for (const Op* op : OnLine(printer, page, y)) {
        const double right = op->points[0].x + op->textPixels.x * 200.0 / printer.surface.PixelWidth();
        if (std::fabs(right - edge) < 1.5) return op;
    }
    return nullptr;
}

// The four values of every support line under the "Support Reactions" title of `page`, by
// support number (element 0 unused): force Max. and Min. with right edges 51 and 67, moment Max.
// and Min. with right edges 83 and 99, each measured with its trailing blank; numbers at x = 20.
struct SupportLine {
    double forceMax = NAN, forceMin = NAN, momentMax = NAN, momentMin = NAN;
};
std::vector<SupportLine> SupportLines(const RecordingPrinter& printer, int page, int supports)
{
    std::vector<SupportLine> lines(static_cast<std::size_t>(supports + 1));
    const Op* title = Find(printer, page, "S u p p o r t   R e a c t i o n s");
    if (title == nullptr) return {};
    for (const Op* op : printer.PageTexts(page)) {
        if (op->points[0].x != 20.0 || op->points[0].y >= title->points[0].y) continue;
        const int support = std::atoi(op->text.c_str());
        if (support < 1 || support > supports) continue;
        const double y = op->points[0].y;
        lines[static_cast<std::size_t>(support)] = {
            Value(ValueEndingAt(printer, page, y, 51.0)), Value(ValueEndingAt(printer, page, y, 67.0)),
            Value(ValueEndingAt(printer, page, y, 83.0)), Value(ValueEndingAt(printer, page, y, 99.0))};
    }
    return lines;
}

TEST(ReportPagePlan, PagesFollowTheMemberCountAndTheReportModeWithAHeaderOnEveryPage)
{
    struct Case {
        int spans;  // 2: the new project, else the pattern-loaded beam
        const char* mode;
        int pages;
        int membersFourOnPage;  // 0: no fourth member
    };
    // Five spans with their point loads give 66 table rows, more than the detailed page holds:
    // the support reactions continue on a fifth page under their repeated title and headings.
    for (const Case c : {Case{2, "", 2, 0}, Case{2, "max2", 3, 0}, Case{3, "max2", 3, 0}, Case{4, "", 3, 3},
                         Case{4, "max2", 4, 3}, Case{5, "", 3, 3}, Case{5, "max2", 5, 3}}) {
        SCOPED_TRACE(std::to_string(c.spans) + " spans, mode '" + c.mode + "'");
        auto model = c.spans == 2 ? testing::NewProject() : testing::ThreeSpanPatternProject(c.spans);
        model->appState.ReportMode = c.mode;
        const auto p = Print(*model);
        ASSERT_EQ(p->outcome, PrintOutcome::Printed);
        EXPECT_TRUE(p->printer.ended);
        EXPECT_FALSE(p->printer.aborted);
        EXPECT_EQ(p->printer.PageCount(), c.pages);
        for (int page = 1; page <= c.pages; ++page) {
            // Header box at (15, 285): "Page:" at (174, 284.3), the number under it at (174, 281).
            const Op* label = Find(p->printer, page, "Page:");
            const Op* number = Find(p->printer, page, " " + std::to_string(page));
            ASSERT_NE(label, nullptr) << page;
            ASSERT_NE(number, nullptr) << page;
            EXPECT_NEAR(label->points[0].x, 174.0, Tol);
            EXPECT_NEAR(label->points[0].y, 284.3, Tol);
            EXPECT_NEAR(number->points[0].y, 281.0, Tol);
        }
        const bool detailed = std::string(c.mode) == "max2";
        const int detailedPage = c.spans > 3 ? 4 : 3;
        const Op* maxForces = Find(p->printer, detailedPage, "4.2 Max. forces deformation (kN, kNm, mm) ");
        EXPECT_EQ(maxForces != nullptr, detailed);
        if (maxForces != nullptr) {
            EXPECT_NEAR(maxForces->points[0].y, 262.0, Tol);
        }
        if (c.membersFourOnPage > 0) {
            // Members 4 and 5 continue on page 3 from 264 under its header, in the Arial 7 the
            // header left; their first line is 2 mm down.
            const auto labels = OnLine(p->printer, c.membersFourOnPage, 264.0 - 2.0);
            ASSERT_EQ(labels.size(), 2U);
            EXPECT_EQ(labels[0]->text, "Member no. ");
            EXPECT_EQ(labels[1]->text, " 4");
            EXPECT_EQ(labels[0]->font.name, "Arial");
            EXPECT_DOUBLE_EQ(labels[0]->font.size, 7.0);
            EXPECT_TRUE(labels[0]->font.bold);
            // Page 2 has no member 4 (its tables of 4.0 and 5.0 number every span).
            for (const Op* op : p->printer.PageTexts(2)) {
                EXPECT_FALSE(op->text == " 4" && std::fabs(op->points[0].x - labels[1]->points[0].x) < Tol);
            }
        }
    }
}

TEST(ReportPagePlan, HeadingsStandAtTheirFixedPlacesAndThePlotsFollowTheLoadListing)
{
    auto model = testing::NewProject();
    const auto p = Print(*model);
    ASSERT_EQ(p->outcome, PrintOutcome::Printed);
    struct Place {
        int page;
        const char* text;
        double x, y;
    };
    // The load listing with loads in G ends 3 + 5 + 26 + 4 + 26 + 4 + 26 = 94 below 209: the
    // "3.2" heading stands at 115.
    for (const Place& h : {Place{1, "1.0  General data  ", 15, 264}, Place{1, "2.0  Profile ", 15, 254},
                           Place{1, "3.0  Beam geometry and loadings (m,kN,kN/m,kNm) ", 15, 212},
                           Place{1, "3.1 Load input ", 15, 209}, Place{1, "Material :", 15, 261},
                           Place{1, "3.2  Plots of beam and loadings ", 15, 115},
                           Place{2, "4.0  Support and web stiffeners", 15, 262},
                           Place{2, "5.0  Lateral buckling parameters and load level", 69, 262},
                           Place{2, "Location of lateral restraints and web stiffeners ", 80, 218},
                           Place{2, "6.0 Results: Design situation (6.10a)", 15, 212},
                           Place{2, "7.0  Section and Stability control ", 15, 135}}) {
        const Op* op = Find(p->printer, h.page, h.text);
        ASSERT_NE(op, nullptr) << h.text;
        EXPECT_NEAR(op->points[0].x, h.x, Tol) << h.text;
        EXPECT_NEAR(op->points[0].y, h.y, Tol) << h.text;
    }
    // The section designation on the "2.0" heading's line at x = 31.
    const Op* designation = Find(p->printer, 1, "  HEA200");
    ASSERT_NE(designation, nullptr);
    EXPECT_NEAR(designation->points[0].x, 31.0, Tol);
    EXPECT_NEAR(designation->points[0].y, 254.0, Tol);
    // "6.1" one below the line under "6.0" (Times New Roman 8).
    const Op* diagrams = Find(p->printer, 2, "6.1  Diagrams (kN, kNm, mm)");
    ASSERT_NE(diagrams, nullptr);
    EXPECT_NEAR(diagrams->points[0].y, 212.0 - LineHeight8 - 1.0, Tol);
}

// The new project: two spans of 5 m, G = 2 and Q1 = 4 kN/m, HEA 200 in S355 (Wpl,y = 429.5 cm3,
// Av,z = 18.08 cm2, gamma_M0 = 1.0), Norwegian annex, 6.10a: q = 1.35 x 2 + 1.5 x 0.7 x 4 = 6.9 kN/m.
//   Mc,Rd = 429.5e3 x 355 = 152.47 kNm; Vpl,Rd = 1808 x 355 / sqrt(3) = 370.6 kN.
//   Inner support: M = qL^2/8 = 6.9 x 25 / 8 = 21.56 kNm (usage 0.14), V = 5qL/8 = 21.56 kN (0.06).
//   Span: M(x) = 3qL/8 x - q x^2 / 2 is largest at x = 3L/8 = 1.875 m, 9qL^2/128 = 12.13 kNm (0.08).
TEST(ReportCodeCheck, TheNewProjectsMembersPrintTheirHandCheckedChecksLineByLine)
{
    auto model = testing::NewProject();
    const auto p = Print(*model);
    ASSERT_EQ(p->outcome, PrintOutcome::Printed);
    // Member 1 starts on the line under the "7.0" heading (Times New Roman 8).
    const double y0 = 135.0 - LineHeight8;
    const auto line = [&](double start, int n) { return start - 2.0 - 4.0 * (n - 1); };

    const auto member = OnLine(p->printer, 2, line(y0, 1));
    ASSERT_EQ(member.size(), 2U);
    EXPECT_EQ(member[0]->text, "Member no. ");
    EXPECT_NEAR(member[1]->points[0].x, 40.0, Tol);
    EXPECT_EQ(member[1]->text, " 1");
    const Op* control = Find(p->printer, 2, "Section Control: ");
    ASSERT_NE(control, nullptr);
    EXPECT_NEAR(control->points[0].y, line(y0, 2), Tol);
    EXPECT_TRUE(control->font.bold && control->font.underline);

    // Lines 4, 6 and 7: label, "=" at 50, values at 55, "=" at 95, usage at 100 (bold), clause at 110.
    struct Check {
        int line;
        double ed, rd, usage;
        double edTol;
    };
    for (const Check c : {Check{4, 21.56, 152.47, 0.14, 0.06}, Check{6, 12.13, 152.47, 0.08, 0.06},
                          Check{7, 21.56, 370.6, 0.06, 0.06}}) {
        SCOPED_TRACE(c.line);
        const auto texts = OnLine(p->printer, 2, line(y0, c.line));
        ASSERT_EQ(texts.size(), 6U);
        EXPECT_NEAR(texts[1]->points[0].x, 50.0, Tol);
        EXPECT_NEAR(texts[2]->points[0].x, 55.0, Tol);
        const std::string& values = texts[2]->text;
        const std::size_t slash = values.find(" / ");
        ASSERT_NE(slash, std::string::npos) << values;
        EXPECT_NEAR(std::strtod(values.c_str(), nullptr), c.ed, c.edTol) << values;
        EXPECT_NEAR(std::strtod(values.c_str() + slash + 3, nullptr), c.rd, 0.06) << values;
        EXPECT_NEAR(texts[4]->points[0].x, 100.0, Tol);
        EXPECT_TRUE(texts[4]->font.bold);
        EXPECT_NEAR(Value(texts[4]), c.usage, 1e-9) << texts[4]->text;
        EXPECT_FALSE(texts[5]->font.bold);
    }
    // The hogging check governs at the inner support, x = L = 5.00 in span 1 and 0.00 in span 2.
    EXPECT_NE(OnLine(p->printer, 2, line(y0, 4))[5]->text.find("( Ch.6.2.5)     at   xl   =   5.00"),
              std::string::npos);

    // Lateral-torsional buckling is not checked in the new project: line 9 is the last line.
    const Op* noBuckling = Find(p->printer, 2, " No lateral buckling ");
    ASSERT_NE(noBuckling, nullptr);
    EXPECT_NEAR(noBuckling->points[0].y, line(y0, 9), Tol);
    // Member 2 starts one line under member 1's last line, its first line 2 mm lower.
    const double y1 = line(y0, 9) - LineHeight8;
    const auto second = OnLine(p->printer, 2, line(y1, 1));
    ASSERT_EQ(second.size(), 2U);
    EXPECT_EQ(second[1]->text, " 2");
    EXPECT_NE(OnLine(p->printer, 2, line(y1, 4))[5]->text.find("at   xl   =   0.00"), std::string::npos);
}

// Support reactions of the new project, hand-checked from the two-span beam under q:
// end supports 3qL/8, inner support 10qL/8 (5qL/8 from each span). ULS, q = 6.9 kN/m:
// 12.94 and 43.13 kN. No reaction pulls down, so the minimum columns hold 0.00; rollers carry no
// moment.
TEST(ReportResultTables, SupportReactionsOfTheNewProjectArePrintedUnderTheirHeadings)
{
    auto model = testing::NewProject();
    model->appState.ReportMode = "max2";
    const auto p = Print(*model);
    ASSERT_EQ(p->outcome, PrintOutcome::Printed);
    const double q = 6.9, L = 5.0;
    const double expectedMax[] = {0, 3 * q * L / 8, 10 * q * L / 8, 3 * q * L / 8};
    const auto lines = SupportLines(p->printer, 3, 3);
    ASSERT_EQ(lines.size(), 4U);
    for (int j = 1; j <= 3; ++j) {
        SCOPED_TRACE(j);
        const SupportLine& line = lines[static_cast<std::size_t>(j)];
        EXPECT_NEAR(line.forceMax, expectedMax[j], 0.006);
        EXPECT_NEAR(line.forceMin, 0.0, 1e-9);
        EXPECT_NEAR(line.momentMax, 0.0, 1e-9);
        EXPECT_NEAR(line.momentMin, 0.0, 1e-9);
    }
}

// One simply supported span of 5 m, q = 6.9 kN/m (6.10a): no hogging moment anywhere, so the
// hogging check has no governing station. The member still prints, from the zeroed record at
// xl = 0.00; the sagging check is qL^2/8 = 6.9 x 25 / 8 = 21.56 kNm at midspan (21.56 / 152.47 =
// 0.14) and the shear qL/2 = 17.25 kN at a support (17.25 / 370.6 = 0.05).
TEST(ReportCodeCheck, ASimplySupportedSpanPrintsItsMemberWithoutAHoggingPoint)
{
    auto model = testing::OneSpanProject("R", "R");
    const auto p = Print(*model);
    ASSERT_EQ(p->outcome, PrintOutcome::Printed) << p->messages.messages.back().text;
    EXPECT_EQ(p->printer.PageCount(), 2);
    const double y0 = 135.0 - LineHeight8;
    const auto line = [&](int n) { return OnLine(p->printer, 2, y0 - 2.0 - 4.0 * (n - 1)); };
    const auto hogging = line(4);
    ASSERT_EQ(hogging.size(), 6U);
    EXPECT_EQ(hogging[2]->text.rfind("0.0 / ", 0), 0U) << hogging[2]->text;
    EXPECT_EQ(hogging[4]->text, "0.00");
    EXPECT_NE(hogging[5]->text.find("at   xl   =   0.00"), std::string::npos) << hogging[5]->text;
    const auto sagging = line(6);
    ASSERT_EQ(sagging.size(), 6U);
    EXPECT_NEAR(std::strtod(sagging[2]->text.c_str(), nullptr), 21.56, 0.06) << sagging[2]->text;
    EXPECT_EQ(sagging[4]->text, "0.14");
    EXPECT_NE(sagging[5]->text.find("at   xl   =   2.50"), std::string::npos) << sagging[5]->text;
    const auto shear = line(7);
    ASSERT_EQ(shear.size(), 6U);
    EXPECT_NEAR(std::strtod(shear[2]->text.c_str(), nullptr), 17.25, 0.06) << shear[2]->text;
    EXPECT_EQ(shear[4]->text, "0.05");
}

// One span of 5 m fixed at both ends under q = 6.9 kN/m (6.10a). The reaction moments are qL^2/12 =
// 6.9 x 25 / 12 = 14.375 kNm, counter-clockwise positive: +14.375 at support 1, -14.375 at
// support 2. The envelopes start from zero, so support 1 prints 14.37 under "Max." (right edge 83)
// and 0.00 under "Min." (99), support 2 the other way round. Reactions qL/2 = 17.25 kN under
// "Max." (51); no reaction pulls down, so "Min." (67) holds 0.00.
TEST(ReportResultTables, SupportMomentsOfAFixedBeamStandUnderMaxAndMin)
{
    auto model = testing::OneSpanProject("I", "I");
    model->appState.ReportMode = "max2";
    const auto p = Print(*model);
    ASSERT_EQ(p->outcome, PrintOutcome::Printed) << p->messages.messages.back().text;
    const double m = 6.9 * 25.0 / 12.0;
    const double momentMax[] = {0, m, 0.0};
    const double momentMin[] = {0, 0.0, -m};
    const auto lines = SupportLines(p->printer, 3, 2);
    ASSERT_EQ(lines.size(), 3U);
    for (int j = 1; j <= 2; ++j) {
        SCOPED_TRACE(j);
        const SupportLine& line = lines[static_cast<std::size_t>(j)];
        EXPECT_NEAR(line.forceMax, 17.25, 0.006);
        EXPECT_NEAR(line.forceMin, 0.0, 1e-9);
        EXPECT_NEAR(line.momentMax, momentMax[j], 0.006);
        EXPECT_NEAR(line.momentMin, momentMin[j], 0.006);
    }
}

// A load table longer than the five rows of the uniform table pushes everything under it down by
// one line height per extra row, so no row is printed over the next group's title.
TEST(ReportLoadListing, SixPointLoadsInGLowerTheVariableLoadsAndThePlotsByOneLine)
{
    auto model = testing::NewProject();
    const auto before = Print(*model);
    const Op* q1Before = Find(before->printer, 1, "Variable loads Q1: ");
    const Op* plotsBefore = Find(before->printer, 1, "3.2  Plots of beam and loadings ");
    ASSERT_NE(q1Before, nullptr);
    ASSERT_NE(plotsBefore, nullptr);

    LoadGroupTexts& g = model->loadFormTexts.G;
    const char* positions[] = {"0.5", "1", "1.5", "2", "3", "4"};
    for (int i = 0; i < 6; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        g.PointSpan[ii].Text = "1";
        g.PointLoad[ii].Text = std::to_string(i + 1);
        g.PointPos[ii].Text = positions[i];
    }
    ASSERT_TRUE(testing::Recalculated(*model));
    const auto after = Print(*model);
    ASSERT_EQ(after->outcome, PrintOutcome::Printed);
    const Op* q1 = Find(after->printer, 1, "Variable loads Q1: ");
    const Op* plots = Find(after->printer, 1, "3.2  Plots of beam and loadings ");
    ASSERT_NE(q1, nullptr);
    ASSERT_NE(plots, nullptr);
    EXPECT_NEAR(q1->points[0].y, q1Before->points[0].y - LineHeight8, Tol);
    EXPECT_NEAR(plots->points[0].y, plotsBefore->points[0].y - LineHeight8, Tol);
    // The sixth point load (6 kN at 4 m) is printed above the Q1 title.
    const Op* last = nullptr;
    for (const Op* op : after->printer.PageTexts(1)) {
        if (op->text == "6.00" && op->points[0].y > plots->points[0].y) last = op;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_GT(last->points[0].y - LineHeight8, q1->points[0].y);
}

// Ten point loads in every group make each band 26 + 5 line heights deep: the load listing then
// ends 8 + 3 x (26 + 5 x 3.39) = 137 mm below 209, at 72, where the plots and the beam sketch no
// longer fit. They move to page 2 under its page header from 264, and every later page number
// goes up by one.
TEST(ReportLoadListing, PlotsThatNoLongerFitBelowAFullListingStartTheNextPage)
{
    auto model = testing::ThreeSpanPatternProject();
    for (LoadGroupTexts* group : {&model->loadFormTexts.G, &model->loadFormTexts.Q1, &model->loadFormTexts.Q2}) {
        for (int k = 0; k < PointRows; ++k) {
            const auto i = static_cast<std::size_t>(k);
            group->PointSpan[i].Text = std::to_string(k % 3 + 1);
            group->PointLoad[i].Text = "5";
            group->PointPos[i].Text = std::to_string(0.3 * (k + 1));
        }
    }
    ASSERT_TRUE(testing::Recalculated(*model));
    const auto p = Print(*model);
    ASSERT_EQ(p->outcome, PrintOutcome::Printed) << p->messages.messages.back().text;
    EXPECT_EQ(Find(p->printer, 1, "3.2  Plots of beam and loadings "), nullptr);
    const Op* plots = Find(p->printer, 2, "3.2  Plots of beam and loadings ");
    ASSERT_NE(plots, nullptr);
    EXPECT_NEAR(plots->points[0].y, 264.0, Tol);
    EXPECT_NE(Find(p->printer, 2, " 2"), nullptr);
    EXPECT_EQ(p->printer.PageCount(), 3);
    EXPECT_NE(Find(p->printer, 3, "7.0  Section and Stability control "), nullptr);
    EXPECT_NE(Find(p->printer, 3, " 3"), nullptr);
}

// The reliability class on the factor line belongs to the Norwegian annex only.
TEST(ReportPageHeader, TheNorwegianReliabilityClassIsPrintedUnderTheNorwegianAnnexOnly)
{
    struct Case {
        const char* language;
        const char* annex;
        bool printed;
    };
    for (const Case c : {Case{"Nor", "Nor", true}, Case{"Nor", "Swe", false}, Case{"Nor", "Euc", false},
                         Case{"Eng", "Nor", true}, Case{"Eng", "Den", false}}) {
        SCOPED_TRACE(std::string(c.language) + " " + c.annex);
        auto model = testing::NewProject();
        model->designSettings.LanguageCode = c.language;
        model->designSettings.AnnexCode = c.annex;
        model->designSettings.NorwayReliabilityClass = 2;
        const auto p = Print(*model);
        ASSERT_EQ(p->outcome, PrintOutcome::Printed);
        bool printed = false;
        for (const Op* op : p->printer.PageTexts(1)) {
            const bool classText = op->text.find("Pålitighets klasse   =   2") != std::string::npos ||
                                   op->text.find("Reliability class   =   2") != std::string::npos;
            if (classText && std::fabs(op->points[0].y - 212.0) < Tol) printed = true;
        }
        EXPECT_EQ(printed, c.printed);
    }
}

TEST(ReportPrintJob, RefusalCancelAndFailuresAreReportedAndNothingIsSent)
{
    struct Case {
        const char* name;
        bool resultsValid;
        bool dialogAnswer;
        bool failBegin;
        int failAtPage;
        bool failEnd;
        PrintOutcome outcome;
        const char* message;  // prefix of the one message
        bool aborted;
    };
    for (const Case c : {
             Case{"no valid results", false, true, false, 0, false, PrintOutcome::Refused,
                  "There are no valid results to print.", false},
             Case{"cancel", true, false, false, 0, false, PrintOutcome::Cancelled, "User pressed the Cancel button",
                  false},
             Case{"printer not ready", true, true, true, 0, false, PrintOutcome::Failed,
                  "Printing failed: the printer is not ready", true},
             Case{"page 2 fails", true, true, false, 2, false, PrintOutcome::Failed, "Printing failed: out of paper",
                  true},
             Case{"job not sent", true, true, false, 0, true, PrintOutcome::Failed,
                  "Printing failed: the job could not be sent", true},
         }) {
        SCOPED_TRACE(c.name);
        auto model = testing::NewProject();
        model->appState.ResultsValid = c.resultsValid;
        Printed p;
        p.printer.dialogAnswer = c.dialogAnswer;
        p.printer.failBegin = c.failBegin;
        p.printer.failAtPage = c.failAtPage;
        p.printer.failEnd = c.failEnd;
        EXPECT_EQ(RunPrintJob(p.printer, *model, Clock, p.messages), c.outcome);
        ASSERT_EQ(p.messages.messages.size(), 1U);
        EXPECT_EQ(p.messages.messages[0].text.rfind(c.message, 0), 0U) << p.messages.messages[0].text;
        EXPECT_EQ(p.messages.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(p.messages.messages[0].title, "");
        EXPECT_EQ(p.printer.dialogsShown, c.resultsValid ? 1 : 0);
        EXPECT_EQ(p.printer.aborted, c.aborted);
        EXPECT_FALSE(p.printer.ended);
        // Nothing of the model but the print stations changes: the results stay as they were.
        EXPECT_EQ(model->appState.ResultsValid, c.resultsValid);
    }
}

} // namespace
} // namespace zarvel
