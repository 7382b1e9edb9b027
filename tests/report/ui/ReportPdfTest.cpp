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
#include <vector>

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

// One project per section family printed to PDF: the section-data block reads, row by row, the
// label, the equals sign, the value of the model's section record in the row's pattern and the
// unit (blanks collapsed). Where a row's value is not a record field of the current section (the
// typed flange widths, the general profile's typed properties) it is the input the model holds.
// A few values are checked by hand as well:
//   HEA 200 (published table): h 190, b 200, tw 6.5, tf 10, r 18 mm, A 5383 mm2, 42.3 kg/m.
//   Welded I 1000 x 300 x 8 x 20: A = 2 x 300 x 20 + 960 x 8 = 19680 mm2, g = 19680e-6 x 7850 = 154.5
//   kg/m; no root radius, so no "r" row.
//   HSQ 500 (480 above a 600 x 20 bottom plate), top plate 300 x 25, webs 10: A = 7500 + 9400 +
//   12000 = 28900 mm2, zc = 6173250 / 28900 = 213.6 mm, Wel,yt = 4.365E+6, Wel,yb = 5.852E+6 mm3
//   (the hand calculation of the HSQ section tests).
//   Box 600, flanges 300 x 20 and 400 x 15, webs 10: A = 6000 + 6000 + 2 x 565 x 10 = 23300 mm2.
//   Mono-symmetric I 600, flanges 200 x 15 and 300 x 20, web 10: A = 3000 + 6000 + 5650 = 14650 mm2.
//   Tube 168.3 x 6.3: A = pi/4 (168.3^2 - 155.7^2) = 3206 mm2, g = 25.2 kg/m (published 25.2).
TEST_F(ReportPdf, EverySectionFamilyPrintsItsDataBlockFromTheSectionRecord)
{
    struct Row {
        const char* label;
        double value;
        const char* pattern;
        const char* unit;
    };
    struct Case {
        const char* family;
        std::vector<const char*> hand;    // texts checked by hand
        std::vector<const char*> absent;  // rows this family does not print
    };
    const std::vector<Case> cases = {
        {"HEA200", {"h = 190 mm", "b = 200 mm", "tw = 6.5 mm", "tf = 10.0 mm", "r = 18 mm", "A = 5383 mm2",
                    "g = 42.3 kg/m", "Dimensions and weight:", "Section property:", "Capacity:"}, {}},
        {"welded I", {"A = 19680 mm2", "g = 154.5 kg/m"}, {"r ="}},
        {"RHS", {"Section class:1 My"}, {"tw =", "a ="}},
        {"box", {"a = 25.0 mm"}, {"t =", "r ="}},
        {"UPE", {}, {"r1 =", "r2 ="}},
        // CH 178 x 76 (class 1): its effective-section modulus Iy / (h / 2) = 1.338e7 / 89 = 1.503E+5 lies
        // below the tabulated Wel,y 1.505E+5 by rounding; the line still shows Wpl,y.
        {"CH", {"Section class: 1 My"}, {"r =", "Weff,y"}},
        {"HSQ", {"h = 480 mm", "A = 28900 mm2", "ez-el = 213.6 mm", "Wel,yt = 4.365E+6 mm3",
                 "Wel,yb = 5.852E+6 mm3", "Dimensions:", "Weight and Section property:",
                 "Top flange in compression:", "Bottom flange in compression:", "Shear capacity:",
                 // 70 % of the checked span load 1.35 x 2 + 1.05 x 4 = 6.9 kN/m: 4.83 kN/m.
                 "Note: My,Rd takes into account flange loading of 4.8 kN/m flange (incl. loadf)"}, {}},
        {"box27", {"A = 23300 mm2", "Topflange in compression:"}, {}},
        {"general", {"Ax = 5000 mm2", "Az = 2000 mm2", "Iy = 1.000E+8 mm4", "Section class: 3"}, {"h ="}},
        {"mono I", {"A = 14650 mm2", "b1 = 200 mm", "b2 = 300 mm", "Tverrsnitts data:"}, {}},
        {"tube", {"d = 168.3 mm", "t = 6.3 mm", "A = 3206 mm2", "g = 25.2 kg/m", "Wply ="}, {"Wpl,y"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.family);
        auto model = testing::SectionFamilyProject(k.family);
        if (std::string(k.family) == "mono I") model->designSettings.LanguageCode = "Nor";
        const CurrentSection& s = model->currentSection;
        const SectionInputs& in = model->sectionInputs;
        const int type = s.SectionType;
        std::vector<Row> rows;
        const auto add = [&rows](std::initializer_list<Row> more) { rows.insert(rows.end(), more); };
        const Row mass{"g", s.SectMass, "#0.0", "kg/m"}, surface{"S", s.SectSurface, "#0.000", "m2/m"};
        const Row area{"A", s.SectArea, "#0", "mm2"}, it{"Ix", s.SectIt, "0.000E+0", "mm4"};
        const Row iy{"Iy", s.SectIy, "0.000E+0", "mm4"}, iz{"Iz", s.SectIz, "0.000E+0", "mm4"};
        const Row iw{"Iw", s.SectIw, "0.000E+0", "mm6"}, wel{"Wel,y", s.SectWelY, "0.000E+0", "mm3"};
        const Row wpl{"Wpl,y", s.SectWplY, "0.000E+0", "mm3"}, vrd{"Vc,z,Rd", s.SectVRd, "0.0", "kN"};
        const Row mrd{"My,Rd", s.SectMcRd, "0.0", "kNm"};
        const Row welTop{"Wel,yt", s.SectWelTop, "0.000E+0", "mm3"}, welBottom{"Wel,yb", s.SectWelBottom, "0.000E+0", "mm3"};
        const Row mrdTop{"My,Rd", s.SectMcRdTopCompressed, "0.0", "kNm"};
        const Row mrdBottom{"My,Rd", s.SectMcRdBottomCompressed, "0.0", "kNm"};
        if (type == 1 || type == 21) {
            add({{"h", s.SectH, "#0", "mm"}, {"b", s.SectB, "#0", "mm"}, {"tw", s.SectTw, "#0.0", "mm"},
                 {"tf", s.SectTf, "#0.0", "mm"}, mass, area, it, iy, iz, iw, wel,
                 {"Weff,y", s.SectWeffY, "0.000E+0", "mm3"}, wpl, mrd, vrd});
            if (type == 1) add({{"r", s.SectR, "#0", "mm"}});
        } else if (type == 7 || type == 23) {
            add({{"h", s.SectH, "#0", "mm"}, {"b", s.SectB, "#0", "mm"}, mass, surface, area, it, iy, iz, iw, wel,
                 wpl, mrd, vrd});
            if (type == 7) add({{"t", s.SectTw, "#0.0", "mm"}, {"r", s.SectR, "#0.0", "mm"}});
            if (type == 23) add({{"tw", s.SectTw, "#0.0", "mm"}, {"tf", s.SectTf, "#0.0", "mm"}});
        } else if (type == 5 || type == 103) {
            add({{"h", s.SectH, "#0", "mm"}, {"b", s.SectB, "#0", "mm"}, {"tw", s.SectTw, "#0.0", "mm"},
                 {"tf", s.SectTf, "#0.0", "mm"}, {"et", s.SectChannelDist1, "#0.0", "mm"},
                 {"es", s.SectChannelDist2, "#0.0", "mm"}, mass, surface, area, it, iy, iz, iw, wel, mrd, vrd});
            add({wpl});  // class 1: never the effective modulus
            if (type == 5) add({{"r", s.SectR, "#0.0", "mm"}});
            if (type == 103) add({{"r1", s.SectR, "#0.0", "mm"}, {"r2", s.SectToeRadius, "#0.0", "mm"}});
        } else if (type == 24 || type == 27) {
            add({{"tw", s.SectTw, "#0.0", "mm"}, {"tf1", s.SectTf1, "#0.0", "mm"}, {"tf2", s.SectTf2, "#0.0", "mm"},
                 {"ez-el", s.SectZc, "#0.0", "mm"}, {"ez-pl", s.SectZpl, "#0.0", "mm"}, mass, surface, area, iy,
                 welTop, welBottom, wpl, mrdTop, mrdBottom, vrd});
            if (type == 24) add({{"b1", in.HsqSymWidth1, "#0", "mm"}, {"b2", in.HsqSymWidth2, "#0", "mm"}});
            if (type == 27) {
                add({{"h", s.SectH, "#0", "mm"}, {"b1", s.SectB1, "#0", "mm"}, {"b2", s.SectB2, "#0", "mm"},
                     {"c", s.SectFlangeC, "#0", "mm"}});
            }
        } else if (type == 41) {
            add({{"Ax", in.GeneralArea, "#0", "mm2"}, {"Az", in.GeneralShearAreaZ, "#0", "mm2"},
                 {"Ay", in.GeneralShearAreaY, "#0", "mm2"}, {"Iy", in.GeneralIy, "0.000E+0", "mm4"},
                 {"Iz", in.GeneralIz, "0.000E+0", "mm4"}, {"Ix", in.GeneralIt, "0.000E+0", "mm4"},
                 {"Iw", in.GeneralIw, "0.000E+0", "mm6"}, {"Wel,y", in.GeneralWelY, "0.000E+0", "mm3"},
                 {"Wpl,y", in.GeneralWplY, "0.000E+0", "mm3"}, mrd, vrd});
        } else if (type == 22) {
            add({{"h", s.SectH, "#0", "mm"}, {"b1", in.MonoIWidth1, "#0", "mm"}, {"b2", in.MonoIWidth2, "#0", "mm"},
                 {"tw", s.SectTw, "#0.0", "mm"}, {"tf1", s.SectTf1, "#0.0", "mm"}, {"tf2", s.SectTf2, "#0.0", "mm"},
                 {"ez", s.SectZc, "#0.0", "mm"}, {"ez-pl", s.SectZpl, "#0.0", "mm"}, {"zs", s.SectZs, "#0.0", "mm"},
                 mass, surface, area, it, iy, iz, iw, welTop, welBottom, wpl, mrdTop, mrdBottom, vrd});
        } else if (type == 31) {
            add({{"d", s.SectWebC, "#0.0", "mm"}, {"t", s.SectTw, "#0.0", "mm"}, mass, surface, area, it, iy, wel,
                 {"Wply", s.SectWplY, "0.000E+0", "mm3"}, mrd, vrd});
        }
        ASSERT_FALSE(rows.empty()) << type;
        const std::string page1 = PdfText(Print(*model, std::string(k.family) + ".pdf"), 1);
        for (const Row& r : rows) {
            const std::string text = std::string(r.label) + " = " + Number(r.value, r.pattern) + " " + r.unit;
            EXPECT_NE(page1.find(text), std::string::npos) << text << "\n" << page1;
        }
        for (const char* text : k.hand) EXPECT_NE(page1.find(text), std::string::npos) << text << "\n" << page1;
        for (const char* text : k.absent) EXPECT_EQ(page1.find(text), std::string::npos) << text;
    }
}

// The buckling-parameter table of a project with restraints, read back from the PDF: per span the
// k factors, the restraint counts and the six C cells of the flanges' governing combinations as the
// model's buckling data holds them (span 1's top flange by its governing segment).
TEST_F(ReportPdf, TheBucklingTableOfARestrainedBeamEqualsTheModelsBucklingData)
{
    auto model = testing::RestrainedProject();
    const BucklingData& b = model->bucklingData;
    const CheckResults& c = model->checkResults;
    const std::string page2 = PdfText(Print(*model, "restrained.pdf"), 2);
    for (const char* text : {"Span", "Restraints", "C - values top", "C - values bot.", "Top Bot. Top Bot. C1 C2 C3 C1 C2 C3"}) {
        EXPECT_NE(page2.find(text), std::string::npos) << text << "\n" << page2;
    }
    for (int span = 1; span <= 2; ++span) {
        const auto i = static_cast<std::size_t>(span);
        const auto top = static_cast<std::size_t>(c.SpanMaxLtbTopComb[i]);
        const auto bottom = static_cast<std::size_t>(c.SpanMaxLtbBottomComb[i]);
        const bool restrained = b.TopRestraintCount[i] > 0;
        const std::string row =
            std::to_string(span) + " " + Number(b.TopBucklingLengthFactor[i], "0.0") + " " +
            Number(b.BottomBucklingLengthFactor[i], "0.0") + " " + std::to_string(b.TopRestraintCount[i]) + " " +
            std::to_string(b.BottomRestraintCount[i]) + " " +
            Number(restrained ? b.LtbTopSegmentC1[i][top] : b.LtbTopC1[i][top], "0.000") + " " +
            (restrained ? std::string("N/A") : Number(b.LtbTopC2[i][top], "0.000")) + " N/A " +
            Number(b.LtbBottomC1[i][bottom], "0.000") + " " + Number(b.LtbBottomC2[i][bottom], "0.000") + " N/A";
        EXPECT_NE(page2.find(row), std::string::npos) << row << "\n" << page2;
    }
    // Span 2: k = 0.7 on the top flange, the typed bottom-flange factors C1 = 1.5, C2 = 0.25.
    EXPECT_NE(page2.find("2 0.7 1.0 0 0"), std::string::npos);
    EXPECT_NE(page2.find("1.500 0.250 N/A"), std::string::npos);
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
