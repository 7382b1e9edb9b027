// The section data blocks and the page-2 tables through the recording printer: the row layout
// (label, "=", value edge, unit), the rows each family leaves out, the column-3 flange cases, the
// stiffener table, the buckling-parameter table with its C cells and underlining, the table
// without buckling and the load-level texts.
#include "platform/testing/RecordingPrinter.h"
#include "report/PrintReport.h"
#include "report/ReportFixture.h"
#include "text/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zarvel {
namespace {

using Op = RecordingDrawingSurface::Op;

// The recording surface's line height for an 8-point font: 1.2 em = 1.2 x 8 / 72 inch, in mm.
constexpr double LineHeight8 = 1.2 * 8.0 / 72.0 * 25.4;
constexpr double Tol = 1e-3;
// The block's left edge, heading line and step as the report passes them.
constexpr double X0 = 70.0, Y0 = 254.0, Step = 3.5;

struct Printed {
    RecordingPrinter printer;
    RecordingMessageBox messages;
};

std::unique_ptr<Printed> Print(Model& model)
{
    auto p = std::make_unique<Printed>();
    EXPECT_EQ(RunPrintJob(p->printer, model, {"31.12.2026", "15:42:07"}, p->messages), PrintOutcome::Printed);
    return p;
}

// The text `text` printed at x on `page` (the first one; at any y when y is NAN).
const Op* At(const Printed& p, int page, const std::string& text, double x, double y = NAN)
{
    for (const Op* op : p.printer.PageTexts(page)) {
        if (op->text == text && std::fabs(op->points[0].x - x) < Tol && (std::isnan(y) || std::fabs(op->points[0].y - y) < Tol))
            return op;
    }
    return nullptr;
}

double RightEdge(const Printed& p, const Op* op)
{
    return op->points[0].x + op->textPixels.x * 200.0 / p.printer.surface.PixelWidth();
}

// The texts on the line y of page 1 from x on, left to right as printed.
std::vector<const Op*> Line(const Printed& p, double y, double fromX, int page = 1)
{
    std::vector<const Op*> line;
    for (const Op* op : p.printer.PageTexts(page)) {
        if (std::fabs(op->points[0].y - y) < Tol && op->points[0].x >= fromX - Tol) line.push_back(op);
    }
    return line;
}

// One value row: label at x0 + label, equals text at x0 + equals, value ending at x0 + edge and
// the unit text directly behind it.
struct RowPlace {
    const char* label;
    double y;
    const char* equals;
    double labelX, equalsX, edge;
    std::string value;
    const char* unit;
};

void ExpectRow(const Printed& p, const RowPlace& r)
{
    SCOPED_TRACE(r.label);
    ASSERT_NE(At(p, 1, r.label, X0 + r.labelX, r.y), nullptr) << "label at y " << r.y;
    EXPECT_NE(At(p, 1, r.equals, X0 + r.equalsX, r.y), nullptr);
    const std::vector<const Op*> line = Line(p, r.y, X0 + r.equalsX + 0.5);
    const Op* value = nullptr;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i]->text == r.value) {
            value = line[i];
            EXPECT_EQ(line[i + 1]->text, r.unit);
            EXPECT_NEAR(line[i + 1]->points[0].x, RightEdge(p, value), Tol);
            break;
        }
    }
    ASSERT_NE(value, nullptr) << r.value;
    EXPECT_NEAR(RightEdge(p, value), X0 + r.edge, Tol);
}

std::string N(double v, const char* pattern) { return FormatNumber(v, pattern, '.'); }

// HEA 200 of the new project: columns 1 and 2 start step + 1 below the headings, column 3 one
// step; the area's unit follows with three blanks; the class stands at the value edge, 2 mm
// further right in Norwegian. Headings bold, the surface left neither bold nor underlined.
TEST(ReportSectionData, TheISectionBlockFollowsTheRowLayout)
{
    auto model = testing::NewProject();
    const CurrentSection& s = model->currentSection;
    const auto p = Print(*model);
    const double first = Y0 - Step - 1;  // 249.5
    ExpectRow(*p, {"h", first, "=", 0, 8, 20, "190", " mm"});
    ExpectRow(*p, {"r", first - 4 * Step, "=", 0, 8, 20, "18", " mm"});
    ExpectRow(*p, {"g", first - 5 * Step, "=", 0, 8, 20, "42.3", " kg/m"});
    ExpectRow(*p, {"A", first, "=", 40, 50, 67, "5383", "   mm2"});
    ExpectRow(*p, {"Wpl,y", first - 7 * Step, "=", 40, 50, 67, N(s.SectWplY, "0.000E+0"), " mm3"});
    ExpectRow(*p, {"My,Rd", Y0 - 2 * Step, " = ", 85, 97, 110, N(s.SectMcRd, "0.0"), " kNm"});
    ExpectRow(*p, {"Vc,z,Rd", Y0 - 3 * Step, " = ", 85, 97, 110, N(s.SectVRd, "0.0"), " kN"});
    const Op* label = At(*p, 1, "Section class:", X0 + 85, Y0 - Step);
    ASSERT_NE(label, nullptr);
    const std::vector<const Op*> classLine = Line(*p, Y0 - Step, X0 + 86);
    ASSERT_EQ(classLine.size(), 1U);
    EXPECT_EQ(classLine[0]->text, "2");
    EXPECT_NEAR(RightEdge(*p, classLine[0]), X0 + 110, Tol);
    for (const char* heading : {"Dimensions and weight:", "Section property:", "Capacity:"}) {
        const Op* op = nullptr;
        for (const Op* t : p->printer.PageTexts(1)) {
            if (t->text == heading) op = t;
        }
        ASSERT_NE(op, nullptr) << heading;
        EXPECT_NEAR(op->points[0].y, Y0, Tol);
        EXPECT_TRUE(op->font.bold) << heading;
    }
    EXPECT_FALSE(At(*p, 1, "Wpl,y", X0 + 40)->font.bold);

    model->designSettings.LanguageCode = "Nor";
    const auto nor = Print(*model);
    ASSERT_NE(At(*nor, 1, "Tverrsnitts klasse:", X0 + 85, Y0 - Step), nullptr);
    const std::vector<const Op*> norClass = Line(*nor, Y0 - Step, X0 + 86);
    ASSERT_EQ(norClass.size(), 1U);
    EXPECT_NEAR(RightEdge(*nor, norClass[0]), X0 + 112, Tol);
    EXPECT_NE(At(*nor, 1, "Dimensjoner og vekt:", X0, Y0), nullptr);
}

// The rows a family leaves out take no line: the next row moves up into the place.
TEST(ReportSectionData, RowsThatAFamilyLeavesOutLeaveNoGap)
{
    struct Case {
        const char* name;
        const char* family;
        void (*edit)(Model&);
        const char* label;   // the row that moves up, or that appears
        double labelX, y;
        const char* missing;  // a row that is not printed at all (nullptr: none)
    };
    const Case cases[] = {
        // Welded I: no root radius, "g" on the line of HEA's "r".
        {"welded I", "welded I", [](Model&) {}, "g", 0, Y0 - Step - 1 - 4 * Step, "r"},
        // Welded box without overhang: no "a", "g" one line higher (h b tw tf g from Y0 - step).
        {"box a = 0", "box", [](Model& m) { m.sectionInputs.BoxFlangeOverhang = 0; }, "g", 0, Y0 - 5 * Step, "a"},
        {"box a = 25", "box", [](Model&) {}, "g", 0, Y0 - 6 * Step, "t"},
        // Class 4 hollow section: "Weff,y" after "Wel,y", "Wpl,y" one line lower (7 rows + 1).
        {"RHS class 4", "RHS", [](Model& m) { m.currentSection.SectClass = 4; }, "Weff,y", 40,
         Y0 - Step - 1 - 6 * Step, nullptr},
        {"RHS class 2", "RHS", [](Model& m) { m.currentSection.SectClass = 2; }, "Wpl,y", 40,
         Y0 - Step - 1 - 6 * Step, "Weff,y"},
        // Class 4 channel with its effective modulus below the elastic one.
        {"UPE class 4", "UPE",
         [](Model& m) {
             m.currentSection.SectClass = 4;
             m.currentSection.SectWeffY = m.currentSection.SectWelY * 0.9F;
         },
         "Weff,y", 40, Y0 - Step - 1 - 6 * Step, "Wpl,y"},
        // CH: root and toe radius; "et" after "r2".
        {"CH", "CH", [](Model&) {}, "et", 0, Y0 - 7 * Step, "r"},
        // General profile: an empty line under the heading, "Ax" on line 2; column 2 from line 1.
        {"general Ax", "general", [](Model&) {}, "Ax", 0, Y0 - 2 * Step, nullptr},
        {"general Iy", "general", [](Model&) {}, "Iy", 40, Y0 - Step, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto model = testing::SectionFamilyProject(k.family);
        k.edit(*model);
        const auto p = Print(*model);
        EXPECT_NE(At(*p, 1, k.label, X0 + k.labelX, k.y), nullptr);
        if (k.missing != nullptr) {
            for (const double x : {X0, X0 + 40}) EXPECT_EQ(At(*p, 1, k.missing, x), nullptr) << k.missing;
        }
    }
}

// Column 3 of the plate sections with unequal flanges: top flange class 3, bottom flange class 4
// puts one effective-modulus row under the bottom class, labelled by the smaller modulus (equal:
// the bottom fibre's), and moves "Vc,z,Rd" to 226 (254 - 8 x 3.5). Sub-headings underlined.
TEST(ReportSectionData, TheFlangeCasesOfTheUnequalFlangeSectionsPrintTheirEffectiveModulusOnlyInClass4)
{
    struct Case {
        const char* family;
        double labelX, equalsX, edge;
        const char* topFibre;
        const char* bottomFibre;
    };
    for (const Case& k : {Case{"mono I", 81, 95, 113, "Wyeffyt", "Wyeffyb"}, Case{"HSQ", 85, 99, 117, "Weff,yt", "Weff,yb"},
                          Case{"box27", 85, 99, 117, "Wyeffyt", "Wyeffyb"}}) {
        SCOPED_TRACE(k.family);
        auto model = testing::SectionFamilyProject(k.family);
        CurrentSection& s = model->currentSection;
        s.SectClassTopCompressed = 3;
        s.SectClassBottomCompressed = 4;
        s.SectWeffYtBottomCompressed = 2.0e6F;
        s.SectWeffYbBottomCompressed = 2.0e6F;
        auto p = Print(*model);
        EXPECT_EQ(At(*p, 1, k.topFibre, X0 + k.labelX), nullptr);
        ExpectRow(*p, {k.bottomFibre, Y0 - 5 * Step, " = ", k.labelX, k.equalsX + 1, k.edge, "2.000E+6", " mm3"});
        ExpectRow(*p, {"Vc,z,Rd", Y0 - 8 * Step, " = ", k.labelX, k.equalsX, k.edge, N(s.SectVRd, "0.0"), " kN"});
        const Op* heading = At(*p, 1, "Bottom flange in compression:", X0 + k.labelX, Y0 - 3 * Step);
        ASSERT_NE(heading, nullptr);
        EXPECT_TRUE(heading->font.underline);
        EXPECT_FALSE(heading->font.bold);
        EXPECT_FALSE(At(*p, 1, "Cross Section Class:", X0 + k.labelX, Y0 - 4 * Step)->font.underline);

        // Both in class 4, the top fibre's modulus the smaller: ten lines, "Wyeffyt"/"Weff,yt" on top.
        s.SectClassTopCompressed = 4;
        s.SectWeffYtTopCompressed = 1.0e6F;
        s.SectWeffYbTopCompressed = 3.0e6F;
        p = Print(*model);
        ExpectRow(*p, {k.topFibre, Y0 - 2 * Step, " = ", k.labelX, k.equalsX + 1, k.edge, "1.000E+6", " mm3"});
        EXPECT_NE(At(*p, 1, "Vc,z,Rd", X0 + k.labelX, Y0 - 9 * Step), nullptr);
    }
}

// The HSQ note: 70 % of the checked span load for equal flanges, the whole load for unequal ones;
// none when the flange loading is ignored.
TEST(ReportSectionData, TheHsqNoteGivesTheFlangeLoadThatTheResistanceTookIntoAccount)
{
    auto model = testing::SectionFamilyProject("HSQ");
    SectionInputs& in = model->sectionInputs;
    in.CheckedSpanUniformLoad = 10;
    const double noteY = Y0 - 9.5 * Step;
    auto p = Print(*model);
    EXPECT_NE(At(*p, 1, "Note: My,Rd takes into account flange loading of 7.0 kN/m flange (incl. loadf)", X0 + 40, noteY),
              nullptr);
    // The depth printed above the bottom flange: 500 - 20.
    EXPECT_NE(At(*p, 1, "480", X0 + 20 - p->printer.surface.TextWidth("480"), Y0 - Step), nullptr);
    model->currentSection.SectionType = 25;
    in.HsqUnsymWidth1 = 310;
    p = Print(*model);
    EXPECT_NE(At(*p, 1, "Note: My,Rd takes into account flange loading of 10.0 kN/m flange (incl. loadf)", X0 + 40, noteY),
              nullptr);
    EXPECT_NE(At(*p, 1, "310", X0 + 20 - p->printer.surface.TextWidth("310"), Y0 - 2 * Step), nullptr);
    in.FlangeLoadingIgnored = 1;
    p = Print(*model);
    EXPECT_TRUE(Line(*p, noteY, X0 + 39).empty());
}

// Without a computed section there are no properties to print: no block, not a block of zeros.
TEST(ReportSectionData, NoBlockIsPrintedWithoutAComputedSection)
{
    auto model = testing::NewProject();
    model->currentSection.SectionValid = false;
    const auto p = Print(*model);
    for (const char* text : {"Dimensions and weight:", "h", "Section class:"}) {
        for (const double x : {X0, X0 + 85}) EXPECT_EQ(At(*p, 1, text, x), nullptr) << text;
    }
}

// ---- Page 2: stiffener and buckling-parameter tables ----

constexpr double TableY = 258.0;  // top rule of both tables
constexpr double StiffX = 15.0, BuckX = 69.0;

// The buckling-parameter table holds the model's buckling data: k and restraint counts per flange,
// and the C factors of each flange's governing combination: C1 of the governing segment for the
// restrained top flange of span 1 (1 mm further left, C2 "N/A"), C3 "N/A" for a doubly symmetric
// section, and the typed bottom-flange factors of the loaded span 2 underlined.
TEST(ReportBucklingTables, TheBucklingTableHoldsTheModelsBucklingData)
{
    auto model = testing::RestrainedProject();
    const BucklingData& b = model->bucklingData;
    const CheckResults& c = model->checkResults;
    ASSERT_FALSE(b.SkipLateralTorsionalBuckling);
    ASSERT_FALSE(b.LtbNotApplicable);
    const auto p = Print(*model);
    const double row1 = TableY - 9, row2 = row1 - LineHeight8;
    for (int span = 1; span <= 2; ++span) {
        SCOPED_TRACE(span);
        const auto i = static_cast<std::size_t>(span);
        const double y = span == 1 ? row1 : row2;
        const auto top = static_cast<std::size_t>(c.SpanMaxLtbTopComb[i]);
        const auto bottom = static_cast<std::size_t>(c.SpanMaxLtbBottomComb[i]);
        EXPECT_NE(At(*p, 2, " " + std::to_string(span), BuckX + 2, y), nullptr);
        EXPECT_NE(At(*p, 2, N(b.TopBucklingLengthFactor[i], "0.0"), BuckX + 10, y), nullptr);
        EXPECT_NE(At(*p, 2, N(b.BottomBucklingLengthFactor[i], "0.0"), BuckX + 18, y), nullptr);
        EXPECT_NE(At(*p, 2, std::to_string(b.TopRestraintCount[i]), BuckX + 29, y), nullptr);
        EXPECT_NE(At(*p, 2, "0", BuckX + 37, y), nullptr);
        const double cx = BuckX + 40;
        if (span == 1) {
            EXPECT_NE(At(*p, 2, N(b.LtbTopSegmentC1[i][top], "0.000"), cx, y), nullptr);
            EXPECT_NE(At(*p, 2, "N/A", cx + 10, y), nullptr);
        } else {
            EXPECT_NE(At(*p, 2, N(b.LtbTopC1[i][top], "0.000"), cx + 1, y), nullptr);
            EXPECT_NE(At(*p, 2, N(b.LtbTopC2[i][top], "0.000"), cx + 10, y), nullptr);
        }
        EXPECT_NE(At(*p, 2, "N/A", cx + 19, y), nullptr);
        const Op* c1 = At(*p, 2, N(b.LtbBottomC1[i][bottom], "0.000"), cx + 28, y);
        const Op* c2 = At(*p, 2, N(b.LtbBottomC2[i][bottom], "0.000"), cx + 37, y);
        const Op* c3 = At(*p, 2, "N/A", cx + 46, y);
        ASSERT_NE(c1, nullptr);
        ASSERT_NE(c2, nullptr);
        ASSERT_NE(c3, nullptr);
        const bool typed = span == 2;
        EXPECT_EQ(c1->font.underline, typed);
        EXPECT_EQ(c3->font.underline, typed);
        EXPECT_FALSE(At(*p, 2, "N/A", cx + 19, y)->font.underline);
    }
    // The typed factors are the values the check used: C1 1.5 and C2 0.25 of span 2's bottom flange.
    EXPECT_NE(At(*p, 2, "1.500", BuckX + 40 + 28, row2), nullptr);
    EXPECT_NE(At(*p, 2, "0.250", BuckX + 40 + 37, row2), nullptr);
    EXPECT_NE(At(*p, 2, "0.7", BuckX + 10, row2), nullptr);
    // The table ends with the current point at the top of its last rule; the load-level sketch
    // (top flange) prints no texts.
    EXPECT_EQ(At(*p, 2, "Za=", 167), nullptr);
}

// The stiffener table: "Weak"/"Stiff" by the end-post type, the web-stiffener spacing as a whole
// number (1234.6 -> "1235") or an empty cell; a C3 value only for the mono-symmetric I.
TEST(ReportBucklingTables, StiffenerRowsAndTheMonoSymmetricC3)
{
    auto model = testing::SectionFamilyProject("mono I");
    model->bucklingData.SkipLateralTorsionalBuckling = false;
    ASSERT_TRUE(testing::Recalculated(*model));
    CheckResults& c = model->checkResults;
    c.EndStiffenerType[1] = 1;
    c.HasWebStiffeners[1] = 1;
    c.WebStiffenerSpacing[1] = 1234.6F;
    c.HasWebStiffeners[2] = 0;
    const auto p = Print(*model);
    const double row1 = TableY - 9, row2 = row1 - LineHeight8;
    EXPECT_NE(At(*p, 2, "Stiff", StiffX + 9, row1), nullptr);
    EXPECT_NE(At(*p, 2, "1235", StiffX + 32, row1), nullptr);
    EXPECT_NE(At(*p, 2, "Weak", StiffX + 9, row2), nullptr);
    EXPECT_NE(At(*p, 2, "", StiffX + 32, row2), nullptr);
    const BucklingData& b = model->bucklingData;
    const auto top = static_cast<std::size_t>(c.SpanMaxLtbTopComb[1]);
    EXPECT_NE(At(*p, 2, N(b.LtbTopC3[1][top], "0.000"), BuckX + 40 + 19, row1), nullptr);
}

// Buckling not checked: span numbers, the banner midway between the header's rule and the
// bottom rule, no values. The typed load level prints its distance texts under the sketch.
TEST(ReportBucklingTables, TheTableWithoutBucklingAndTheTypedLoadLevel)
{
    auto model = testing::NewProject();
    ASSERT_TRUE(model->bucklingData.SkipLateralTorsionalBuckling);
    auto p = Print(*model);
    const double bottom = TableY - 9 - 2 * LineHeight8 - 1;
    EXPECT_NE(At(*p, 2, "************  No torsional buckling *********", BuckX + 20, (TableY - 8 + bottom) / 2 + 2),
              nullptr);
    EXPECT_NE(At(*p, 2, " 2", BuckX + 2, TableY - 9 - LineHeight8), nullptr);
    EXPECT_TRUE(Line(*p, TableY - 9, BuckX + 3, 2).empty() ||
                Line(*p, TableY - 9, BuckX + 3, 2).front()->points[0].x > BuckX + 94);

    model->bucklingData.SkipLateralTorsionalBuckling = false;
    model->bucklingData.LoadLevel = 4;
    model->bucklingData.LoadLevelDistance = 37.6F;
    ASSERT_TRUE(testing::Recalculated(*model));
    p = Print(*model);
    EXPECT_NE(At(*p, 2, "Z-distance from Cog", 167, TableY - 12), nullptr);
    EXPECT_NE(At(*p, 2, "Za=", 167, TableY - 15), nullptr);
    const Op* za = At(*p, 2, "38", 173, TableY - 15);
    ASSERT_NE(za, nullptr);
    EXPECT_NE(At(*p, 2, "mm", RightEdge(*p, za), TableY - 15), nullptr);
}

} // namespace
} // namespace zarvel
