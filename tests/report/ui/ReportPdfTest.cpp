// The report printed to PDF by the Qt printer and read back with poppler's pdfinfo and pdftotext:
// page count, headings and the model's results. Skipped where poppler-utils is not installed.
#include "platform/qt/QtPrinter.h"
#include "platform/testing/RecordingMessageBox.h"
#include "report/PrintReport.h"
#include "report/ReportFixture.h"
#include "text/NumberFormat.h"

#include <QFontInfo>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

bool HavePoppler() { return std::system("pdftotext -v >/dev/null 2>&1") == 0; }

std::string Run(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// The text of the PDF with every run of blanks made one blank.
std::string PdfText(const fs::path& pdf, int page = 0)
{
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return std::regex_replace(Run("pdftotext -layout" + pages + " '" + pdf.string() + "' -"), std::regex(" +"), " ");
}

int PdfPages(const fs::path& pdf)
{
    std::smatch m;
    const std::string info = Run("pdfinfo '" + pdf.string() + "'");
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

class ReportPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HavePoppler()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) not installed";
        // The positions rest on the metric-compatible fonts standing in for Arial and Times New Roman.
        ASSERT_EQ(QFontInfo(QFont("Arial")).family().toStdString(), "Liberation Sans");
        ASSERT_EQ(QFontInfo(QFont("Times New Roman")).family().toStdString(), "Liberation Serif");
        const char* keep = std::getenv("ZARVEL_REPORT_PDF_DIR");
        dir = keep != nullptr ? fs::path(keep) : fs::temp_directory_path() / ("zarvel-report-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        if (std::getenv("ZARVEL_REPORT_PDF_DIR") == nullptr && !dir.empty()) fs::remove_all(dir);
    }

    fs::path Print(Model& model, const std::string& name)
    {
        const fs::path pdf = dir / name;
        auto printer = QtPrinter::PdfFile(QString::fromStdString(pdf.string()));
        EXPECT_EQ(RunPrintJob(*printer, model, {"31.12.2026", "15:42:07"}, messages), PrintOutcome::Printed)
            << (messages.messages.empty() ? "" : messages.messages.back().text);
        return pdf;
    }

    fs::path dir;
    RecordingMessageBox messages;
};

std::string Number(double value, const char* pattern) { return FormatNumber(value, pattern, '.'); }

TEST_F(ReportPdf, TheNewProjectPrintsTwoPagesWithEveryHeadingAndItsResults)
{
    auto model = testing::NewProject();
    const fs::path pdf = Print(*model, "new-project.pdf");
    EXPECT_EQ(PdfPages(pdf), 2);
    const std::string page1 = PdfText(pdf, 1);
    const std::string page2 = PdfText(pdf, 2);
    for (const char* heading : {"Zarvel EC3", "Version 1.2.1", "Page:", "1.0 General data", "2.0 Profile",
                                "3.0 Beam geometry and loadings (m,kN,kN/m,kNm)", "3.1 Load input",
                                "3.2 Plots of beam and loadings", "Permanent loads G:", "Variable loads Q1:",
                                "Date: 31.12.2026", "Time: 15:42:07", "HEA200"}) {
        EXPECT_NE(page1.find(heading), std::string::npos) << heading;
    }
    for (const char* heading : {"4.0 Support and web stiffeners", "5.0 Lateral buckling parameters and load level",
                                "6.0 Results: Design situation (6.10a)", "6.1 Diagrams (kN, kNm, mm)",
                                "Moment and Shear", "Deformations", "7.0 Section and Stability control",
                                "Location of lateral restraints and web stiffeners", "Member no. 1", "Member no. 2"}) {
        EXPECT_NE(page2.find(heading), std::string::npos) << heading;
    }
    EXPECT_EQ(page2.find("Member no. 3"), std::string::npos);

    // Support moment qL^2/8 = 6.9 x 25 / 8 = 21.56 kNm against Mc,Rd = 152.47 kNm: usage 0.14 at the
    // inner support (x = 5.00); shear 5qL/8 = 21.56 kN against 370.57 kN: 0.06.
    EXPECT_NE(page2.find("21.6 / 152.5 = 0.14 < 1.0 ( Ch.6.2.5) at xl = 5.00"), std::string::npos) << page2;
    EXPECT_NE(page2.find("21.6 / 370.6 = 0.06"), std::string::npos);
    // The diagram labels the support moment (hogging, plotted above the line) as stored.
    EXPECT_NE(page2.find("21.6"), std::string::npos);
}

TEST_F(ReportPdf, AThreeSpanPatternLoadedBeamPrintsItsSupportMomentsReactionsAndUsages)
{
    auto model = testing::ThreeSpanPatternProject();
    model->appState.ReportMode = "max2";
    const fs::path pdf = Print(*model, "three-spans.pdf");
    EXPECT_EQ(PdfPages(pdf), 3);
    const std::string page1 = PdfText(pdf, 1);
    const std::string page2 = PdfText(pdf, 2);
    const std::string page3 = PdfText(pdf, 3);
    EXPECT_NE(page1.find("Point loads"), std::string::npos);
    EXPECT_NE(page1.find("Moment loads"), std::string::npos);
    EXPECT_NE(page2.find("(Based upon Permanet load and different Variable load cases)"), std::string::npos);
    for (const char* member : {"Member no. 1", "Member no. 2", "Member no. 3"}) {
        EXPECT_NE(page2.find(member), std::string::npos) << member;
    }
    const CheckResults& c = model->checkResults;
    const AnalysisResults& r = model->analysisResults;
    for (int s = 1; s <= 3; ++s) {
        const auto si = static_cast<std::size_t>(s);
        for (const float usage : {c.SpanMaxNegMomentUsage[si], c.SpanMaxShearUsage[si]}) {
            EXPECT_NE(page2.find("= " + Number(usage, "0.00") + " <"), std::string::npos) << s << " " << usage;
        }
    }
    // The detailed page: "4.2", the tables and one line per support with its reactions as the model
    // holds them, the largest support moment under "Max."; rollers carry no moment (0.00).
    EXPECT_NE(page3.find("4.2 Max. forces deformation (kN, kNm, mm)"), std::string::npos);
    EXPECT_NE(page3.find("Support Reactions"), std::string::npos);
    for (int j = 1; j <= 4; ++j) {
        const auto ji = static_cast<std::size_t>(j);
        const std::string line = " " + std::to_string(j) + " " + Number(r.SupportForceMax[ji], "##0.00") + " " +
                                 Number(r.SupportForceMin[ji], "##0.00") + " " + Number(r.SupportMomentMax[ji], "##0.00") +
                                 " " + Number(r.SupportMomentMin[ji], "##0.00");
        EXPECT_NE(page3.find(line), std::string::npos) << line << "\n" << page3;
    }
    // The point load at 2.5 m in span 1 adds the rows 2.499 and 2.50, both printed "2.50".
    EXPECT_NE(page3.find("2.50"), std::string::npos);
}

TEST_F(ReportPdf, FourSpansPrintTheLastMemberOnAThirdPageAndTheDetailedPageAsFourth)
{
    auto model = testing::ThreeSpanPatternProject(4);
    model->appState.ReportMode = "max2";
    const fs::path pdf = Print(*model, "four-spans.pdf");
    EXPECT_EQ(PdfPages(pdf), 4);
    EXPECT_EQ(PdfText(pdf, 2).find("Member no. 4"), std::string::npos);
    const std::string page3 = PdfText(pdf, 3);
    EXPECT_NE(page3.find("Member no. 4"), std::string::npos);
    EXPECT_NE(page3.find("Page:"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 4).find("4.2 Max. forces"), std::string::npos);
}

TEST_F(ReportPdf, AFileThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    auto model = testing::NewProject();
    const fs::path pdf = dir / "no-such-folder" / "report.pdf";
    auto printer = QtPrinter::PdfFile(QString::fromStdString(pdf.string()));
    EXPECT_EQ(RunPrintJob(*printer, *model, {"", ""}, messages), PrintOutcome::Failed);
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text.rfind("Printing failed: ", 0), 0U) << messages.messages[0].text;
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(fs::exists(pdf));
}

} // namespace
} // namespace zarvel
