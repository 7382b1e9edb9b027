// The detailed-result page of a span after the code check: the texts, their places, fonts and
// colours, for a rolled I with a stocky web and one whose web buckles in shear, with the values
// computed by hand.
#include "checks/DetailedResultPage.h"

#include "CheckFixtures.h"
#include "checks/CodeCheck.h"
#include "platform/testing/RecordingDrawingSurface.h"
#include "platform/testing/RecordingMessageBox.h"
#include "sections/ProfileTables.h"
#include "sections/SectionCalculation.h"
#include "sections/SteelGrades.h"
#include "text/NumberFormat.h"

#include <gtest/gtest.h>

#include <memory>

namespace zarvel {
namespace {

using testing::FakeRecordReader;

const PageText* Find(const PageTexts& page, const std::string& text)
{
    for (const PageText& t : page) {
        if (t.text == text) return &t;
    }
    return nullptr;
}

// The index of a text on the page; -1 when it is not there.
int IndexOf(const PageTexts& page, const std::string& text)
{
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i].text == text) return static_cast<int>(i);
    }
    return -1;
}

void ExpectAt(const PageTexts& page, const std::string& text, double x, double y, bool bold)
{
    const PageText* t = Find(page, text);
    ASSERT_NE(t, nullptr) << '"' << text << '"';
    EXPECT_FALSE(t->followsPrevious) << text;
    EXPECT_NEAR(t->x, x, 1e-9) << text;
    EXPECT_NEAR(t->y, y, 1e-9) << text;
    EXPECT_EQ(t->font.bold, bold) << text;
}

// `parts` stand somewhere on the page one after the other, each after the first following the
// previous one on its line.
void ExpectFollowing(const PageTexts& page, const std::vector<std::string>& parts)
{
    for (std::size_t first = 0; first + parts.size() <= page.size(); ++first) {
        bool match = true;
        for (std::size_t k = 0; k < parts.size() && match; ++k) {
            match = page[first + k].text == parts[k] && (k == 0 || page[first + k].followsPrevious);
        }
        if (match) return;
    }
    ADD_FAILURE() << "no line \"" << parts.front() << "\" ... \"" << parts.back() << '"';
}

// Simply supported IPE 300 in S235 over L = 6 m under q = 30 kN/m (the code check's own hand
// case): M = 135 kNm at mid-span (station 27, x = 3.00 m), support shear 90 kN at station 1.
// M_pl,Rd = 147.674 kNm; hw/tw = 278.6 / 7.1 = 39.2 < 72 / 1.2: stocky web, V_Rd = V_pl,Rd = 348.42 kN.
std::unique_ptr<Model> CheckedIpe300()
{
    FakeRecordReader reader;
    auto model = std::make_unique<Model>();
    testing::SetIpe300S235(*model);
    reader.spanLength[1] = 6.0F;
    reader.forces = [](int, int, double x) {
        return FakeRecordReader::Forces{static_cast<float>(30.0 * (3.0 - x)), static_cast<float>(-15.0 * x * (6.0 - x))};
    };
    reader.Analyse(*model);
    RecordingMessageBox box;
    EXPECT_TRUE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    model->appState.ResultsValid = true;
    model->designSettings.LanguageCode = "Eng";
    model->bucklingData.SkipLateralTorsionalBuckling = true;
    return model;
}

// HEA 1000 (h 990, b 300, tw 16.5, tf 31) in S460 under gammaM0 = 1.1, gammaM1 = 1.2, eta = 1.2,
// 10 m span without stiffeners, V_Ed = 2500 kN everywhere and M_Ed = 1500 x/L kNm (sagging).
// eps = 0.71475, hw/tw = 928 / 16.5 = 56.2 > 72 eps / eta = 42.9: the web buckles in shear.
// lambda_w = 928 / (86.4 x 0.71475 x 16.5) = 0.91074, chi_w = 0.83 / 0.91074 = 0.91135,
// V_bw,Rd = 0.91135 x 928 x 16.5 x 460 / (sqrt(3) x 1.2) / 1000 = 3088.38 kN.
// At x = L (M = 1500 kNm): c = 10 000 (0.25 + 1.6 x 300 x 31^2 / (16.5 x 928^2)) = 2824.6 mm,
// M_f,Rd = 959 x 31 x 300 x 460 / 1.1 / 1e6 = 3729.64 kNm,
// V_bf,Rd = 300 x 31^2 x 460 / (2824.6 x 1.2) x (1 - (1500 / 3729.64)^2) / 1000 = 32.80 kN,
// V_Rd = 3121.18 kN, usage 2500 / 3121.18 = 0.80098 (larger than at x = 0, where V_bf = 39.13 kN).
// Bending with V_Ed > 0.5 V_bw,Rd (EN 1993-1-5 7.1): rho = (2 x 2500 / 3088.38 - 1)^2 = 0.38313,
// M_V,Rd = 5362.92 - 0.38313 x 928^2 x 16.5 / 4 x 460 / 1.1 / 1e6 = 4793.77 kNm, usage 0.31291 at x = L.
std::unique_ptr<Model> CheckedHea1000()
{
    auto model = testing::Hea1000S460Danish();
    model->designSettings.LanguageCode = "Eng";
    RecordingMessageBox box;
    EXPECT_TRUE(CalculateSection(*model, 1, box));
    FakeRecordReader reader;
    reader.spanLength[1] = 10.0F;
    reader.forces = [](int, int, double x) {
        return FakeRecordReader::Forces{2500.0F, static_cast<float>(-150.0 * x)};
    };
    reader.Analyse(*model);
    EXPECT_TRUE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    model->appState.ResultsValid = true;
    model->bucklingData.SkipLateralTorsionalBuckling = true;
    return model;
}

TEST(DetailedResultPage, StockyRolledIShowsPlainBendingAndPlasticShearWithTheirPlaces)
{
    const auto model = CheckedIpe300();
    const PageTexts page = WriteDetailedResultPage(*model, 0);

    // Headings: x0 = 2, y0 = 0.4; blocks 1.2 below their heading, the next heading 1.1 further.
    ExpectAt(page, "Span no.   ", 2.0, 1.0, true);
    ExpectAt(page, "1", 10.0, 1.0, true);
    ExpectAt(page, "Section Control: ", 2.0, 2.3, true);
    EXPECT_TRUE(Find(page, "Section Control: ")->font.underline);
    ExpectAt(page, "Max. positive moment: ", 2.0, 3.5, true);
    ExpectAt(page, "Max. negative moment: ", 2.0, 5.8, true);
    ExpectAt(page, "Max. shear force: ", 2.0, 8.1, true);
    ExpectAt(page, "Lateral buckling: ", 2.0, 10.7, true);
    ExpectAt(page, " No lateral buckling: ", 2.0, 11.9, false);
    EXPECT_EQ(page.back().text, " No lateral buckling: ");

    // Mid-span: 135 / 147.674 = 0.914 without shear reduction (V = 0 there), at x = 3.00 m.
    const int negative = IndexOf(page, "135.0 / 147.7      =   ");
    ASSERT_GT(negative, 0);
    const PageText& label = page[static_cast<std::size_t>(negative - 1)];
    EXPECT_EQ(label.text, "IR  =  My,Ed / My,Rd      =     ");
    EXPECT_NEAR(label.y, 7.0, 1e-9);
    ExpectFollowing(page, {"IR  =  My,Ed / My,Rd      =     ", "135.0 / 147.7      =   ", "0.91"});
    const PageText& usage = page[static_cast<std::size_t>(negative + 1)];
    EXPECT_TRUE(usage.font.bold);
    EXPECT_EQ(usage.color, PageUsageOkColor);
    const PageText& clause = page[static_cast<std::size_t>(negative + 2)];
    EXPECT_EQ(clause.text, "        <  1.0  ( Ch. 6.2.5)    ");
    EXPECT_FALSE(clause.followsPrevious);
    EXPECT_NEAR(clause.x, 36.0, 1e-9);
    EXPECT_EQ(page[static_cast<std::size_t>(negative + 3)].text, "  at   xl   =   3.00");

    // Support shear 90 / 348.42 = 0.258 at x = 0; the usage stands at x = 34, the clause at 36.
    ExpectFollowing(page, {"IR  =  Vz,Ed / Vz,Rd       =      ", "90.0 / 348.4     =   "});
    ExpectAt(page, "0.26", 34.0, 9.3, true);
    ExpectAt(page, "        <  1.0  ( Ch. 6.2.6 )   ", 36.0, 9.3, false);
    ExpectFollowing(page, {"        <  1.0  ( Ch. 6.2.6 )   ", "  at   xl   =   0.00"});
}

TEST(DetailedResultPage, WebThatBucklesInShearShowsTheReducedBendingAndTheBucklingResistance)
{
    const auto model = CheckedHea1000();
    const CheckResults& r = model->checkResults;
    ASSERT_NEAR(r.SpanMaxShearUsage[1], 0.80098, 2e-5);
    const PageTexts page = WriteDetailedResultPage(*model, 0);

    ExpectFollowing(page, {"IR  =  My / MV,y,Rd    =     ", "1500.0 / 4793.8      =   ", "0.31"});
    const int reduced = IndexOf(page, "1500.0 / 4793.8      =   ");
    EXPECT_EQ(page[static_cast<std::size_t>(reduced + 2)].text, "        <  1.0  ( Ch. 6.2.8 )    ");
    EXPECT_EQ(page[static_cast<std::size_t>(reduced + 3)].text, "  at   xl   =   10.00");

    ExpectFollowing(page, {"IR  =  Vz,Ed / Vz,Rd       =      ", "2500.0 / 3121.2     =   "});
    ExpectAt(page, "0.80", 34.0, 9.3, true);
    ExpectFollowing(page, {"        <  1.0  ( Ch. 6.2.6 )   ", "  at   xl   =   10.00"});

    // The page prints what the check stored, not a value of its own.
    EXPECT_EQ(FormatNumber(r.ShearRd[1][static_cast<std::size_t>(r.SpanMaxShearComb[1])], "0.0", '.'), "3121.2");
}

TEST(DetailedResultPage, UsageTableListsTheFirstStationEveryOddStationAndTheSpanEndLast)
{
    const auto model = CheckedIpe300();
    const PageTexts table = WriteUsageAlongBeam(*model, 1);
    ExpectAt(table, "Usage factors along the beam", 66.0, 0.4, true);
    ExpectAt(table, "xl", 68.2, 1.45, false);
    ExpectAt(table, "UF=My/Mdy(Mvdy)", 71.0, 1.45, false);
    ExpectAt(table, "UF=Vz/Vdz", 83.0, 1.45, false);

    // Header (6 texts), then rows of three: station 1, 3, 5, ..., 51, then station 2.
    ASSERT_EQ(table.size(), 6U + 3U * 27U);
    EXPECT_EQ(table[6].text, "0.000");
    EXPECT_NEAR(table[6].y, 2.6, 1e-9);
    // Station 13, the seventh row: x = 11 L/50 = 1.32 m, M = 15 x 1.32 x 4.68 = 92.664 kNm,
    // 92.664 / 147.674 = 0.627; V = 30 x 1.68 = 50.4 kN, 50.4 / 348.42 = 0.145; y = 13/3 + 2.3.
    const std::size_t row13 = 6U + 3U * 6U;
    EXPECT_EQ(table[row13].text, "1.320");
    EXPECT_NEAR(table[row13].x, 67.0, 1e-9);
    EXPECT_NEAR(table[row13].y, 13.0 / 3.0 + 2.3, 1e-9);
    EXPECT_EQ(table[row13 + 1].text, "0.63");
    EXPECT_NEAR(table[row13 + 1].x, 76.0, 1e-9);
    EXPECT_EQ(table[row13 + 2].text, "0.14");
    EXPECT_NEAR(table[row13 + 2].x, 85.0, 1e-9);
    // The span end: x = 6 m, shear 90 / 348.42.
    EXPECT_EQ(table[table.size() - 3].text, "6.000");
    EXPECT_EQ(table[table.size() - 1].text, "0.26");
    EXPECT_LT(table.back().y, DetailedPageHeight);
}

// A page of hand-set records: two flanges, one continuously restrained, usages on the limit.
Model HandSetRecords()
{
    Model model;
    model.designSettings.LanguageCode = "Eng";
    model.structureModel.SpanCount = 2;
    model.appState.ResultsValid = true;
    CheckResults& r = model.checkResults;
    r.CodeCheckValid = true;
    r.SpanCheckComputable[2] = true;
    r.SpanMaxPosMomentComb[2] = 3;
    r.SpanMaxPosMomentUsage[2] = 1.0F;
    r.PosMomentEd[2][3] = -100.0F;
    r.PosMomentRd[2][3] = 100.0F;
    r.SpanMaxNegMomentComb[2] = 4;
    r.SpanMaxNegMomentUsage[2] = 1.0001F;
    r.NegMomentEd[2][4] = 100.01F;
    r.NegMomentRd[2][4] = 100.0F;
    r.SpanLtbTopComputable[2] = true;
    r.SpanLtbBottomComputable[2] = true;
    r.SpanMaxLtbBottomComb[2] = 5;
    r.SpanMaxLtbBottomSegment[2] = 3.0F;
    BucklingData& b = model.bucklingData;
    b.TopContinuouslyRestrained[2] = true;
    b.BottomRestraintCount[2] = 2;
    b.LtbBottomUsage[2][5] = 1.25F;
    b.LtbBottomMomentEd[2][5] = 80.0F;
    b.LtbBottomMbRd[2][5] = 64.0F;
    return model;
}

TEST(DetailedResultPage, UsageOfExactlyOneIsGreenAndAnythingAboveRedAlsoWhenItRoundsToOne)
{
    const Model model = HandSetRecords();
    const SectionCheckLines lines = WriteSectionCheckLines(model, 2);
    EXPECT_EQ(lines.blocks[0].usage, "1.00");
    EXPECT_EQ(lines.blocks[0].usageColor, PageUsageOkColor);
    EXPECT_EQ(lines.blocks[0].values, "100.0 / 100.0      =   ");  // |M_Ed| as stored
    EXPECT_EQ(lines.blocks[1].usage, "1.00");
    EXPECT_EQ(lines.blocks[1].usageColor, PageUsageFailedColor);
}

TEST(DetailedResultPage, RestrainedFlangeShowsItsNoteAndTheOtherFlangeItsSegment)
{
    const Model model = HandSetRecords();
    const PageTexts page = WriteDetailedResultPage(model, 1);
    ExpectAt(page, "2", 10.0, 1.0, true);
    // "Lateral buckling: " at 10.7; the note 1.2 lower; the bottom flange 1.4 lower, its line 1.2 below.
    ExpectAt(page, " No lateral buckling of top flange, flange continuously supported", 2.0, 11.9, false);
    EXPECT_EQ(Find(page, "Top flange: "), nullptr);
    ExpectAt(page, "Bottom flange: ", 2.0, 13.3, true);
    ExpectAt(page, "IR  = My,Ed / Mb,Rd    =      ", 2.0, 14.5, false);
    ExpectFollowing(page, {"IR  = My,Ed / Mb,Rd    =      ", "80.0 / 64.0      =    ", "1.25",
                           "        < 1.0  ( Ch 6.3.2.1 / 6.3.2.3 ) ", "   at   segment    3"});
    EXPECT_EQ(Find(page, "1.25")->color, PageUsageFailedColor);
}

TEST(DetailedResultPage, NorwegianHeadingsAndTheSameFormulaLines)
{
    Model model = HandSetRecords();
    model.designSettings.LanguageCode = "Nor";
    model.bucklingData.TopContinuouslyRestrained[2] = false;
    const PageTexts page = WriteDetailedResultPage(model, 1);
    for (const char* text : {"Felt nr.   ", "Tverrsnitts kontroll: ", "Maks. positivt moment: ", "Maks. negativt moment: ",
                             "Maks. skjærkraft: ", "Vipping: ", "Top flens: ", "Bunn flens: ",
                             "IR  =  My,Ed / My,Rd      =     ", "IR  = My,Ed / Mb,Rd     =      "}) {
        EXPECT_NE(Find(page, text), nullptr) << text;
    }
    // An unrestrained top flange: no segment.
    EXPECT_NE(Find(page, "        <  1.0  ( Ch 6.3.2.1 / 6.3.2.3 )"), nullptr);
    EXPECT_EQ(Find(WriteUsageAlongBeam(model, 2), "Utnyttelses faktorer langs bjelken")->x, 66.0);
    model.bucklingData.SkipLateralTorsionalBuckling = true;
    EXPECT_EQ(WriteDetailedResultPage(model, 1).back().text, "Ingen vipping: ");
}

TEST(DetailedResultPage, ResultsOfAStoppedRecalculationAreNotShown)
{
    Model model = HandSetRecords();
    model.appState.ResultsValid = false;
    const PageTexts page = WriteDetailedResultPage(model, 1);
    EXPECT_EQ(Find(page, "Section Control: "), nullptr);
    EXPECT_EQ(Find(page, "1.00"), nullptr);
    EXPECT_EQ(page.back().color, PageUsageFailedColor);
    EXPECT_EQ(WriteUsageAlongBeam(model, 2).size(), 6U);  // the head only

    // A span whose check could not be computed says so instead of printing numbers.
    model.appState.ResultsValid = true;
    model.checkResults.SpanCheckComputable[2] = false;
    const SectionCheckLines lines = WriteSectionCheckLines(model, 2);
    for (const CheckFormulaLine& line : lines.blocks) EXPECT_EQ(line.usage, "n/a");
}

TEST(DetailedResultPage, DrawnTextsFollowOnTheirLineAndPlacedOnesStandAtTheirPoint)
{
    const auto model = CheckedIpe300();
    RecordingDrawingSurface surface(960, 300);
    ShowDetailedResultPage(surface, *model, 0);
    const auto label = surface.FindText("IR  =  Vz,Ed / Vz,Rd       =      ");
    const auto values = surface.FindText("90.0 / 348.4     =   ");
    const auto usage = surface.FindText("0.26");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(values, nullptr);
    ASSERT_NE(usage, nullptr);
    EXPECT_NEAR(values->points[0].x, label->points[0].x + surface.TextWidth(label->text), 1e-9);
    EXPECT_NEAR(values->points[0].y, 9.3, 1e-9);
    EXPECT_NEAR(usage->points[0].x, 34.0, 1e-9);
    EXPECT_EQ(usage->color, PageUsageOkColor);
    EXPECT_TRUE(usage->font.bold);
}

} // namespace
} // namespace zarvel
