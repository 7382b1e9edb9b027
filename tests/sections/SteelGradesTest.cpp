// Tests of the steel-grade file reading and of the yield strength by thickness.
#include "SectionFixture.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace zarvel::testing {
namespace {

TEST(SteelGradeFile, ALineGivesTheNameAndBothStrengths)
{
    SteelGradeTable grades;
    ReadMaterialText(grades, "S355\t355\t335\nS275\t275\t255\nUser\t0\t0\n");
    // The last index is zero-based, so three lines give 2, not 3.
    EXPECT_EQ(grades.SteelGradeLastIndex, 2);
    EXPECT_EQ(grades.SteelGradeName[0], "S355");
    // Column 1 of the strengths holds the first number of the line and column 2 the second.
    EXPECT_FLOAT_EQ(grades.SteelGradeYield[0][1], 355.0F);
    EXPECT_FLOAT_EQ(grades.SteelGradeYield[0][2], 335.0F);
    EXPECT_EQ(grades.SteelGradeName[2], "User");
}

TEST(SteelGradeFile, ShortOrNonNumericLinesStillCountAsGrades)
{
    SteelGradeTable grades;
    // Five lines, indices 0 to 4: CRLF and LF endings are mixed, index 3 is an empty line and the
    // last line has no line end. Each keeps its index, because a grade is selected by its position
    // in the list.
    ReadMaterialText(grades, "A\t355\r\nB\nC\tx\t300\r\n\nE\t1\t2");
    EXPECT_EQ(grades.SteelGradeLastIndex, 4);
    EXPECT_FLOAT_EQ(grades.SteelGradeYield[0][1], 355.0F);
    EXPECT_FLOAT_EQ(grades.SteelGradeYield[0][2], 0.0F);
    EXPECT_EQ(grades.SteelGradeName[1], "B");
    // A field that is not a number gives 0 and does not stop the next field from being read.
    EXPECT_FLOAT_EQ(grades.SteelGradeYield[2][1], 0.0F);
    EXPECT_FLOAT_EQ(grades.SteelGradeYield[2][2], 300.0F);
    EXPECT_EQ(grades.SteelGradeName[3], "");
    EXPECT_FLOAT_EQ(grades.SteelGradeYield[4][2], 2.0F);
}

TEST(SteelGradeFile, NumbersAreReadWithTheLocaleDecimalSeparator)
{
    SteelGradeTable grades;
    ReadMaterialText(grades, "A\t355.5\t335,5\n", '.');
    EXPECT_FLOAT_EQ(grades.SteelGradeYield[0][1], 355.5F);
    // With '.' as separator, "335,5" gives 0 for the whole field, not the 335 before the comma.
    EXPECT_FLOAT_EQ(grades.SteelGradeYield[0][2], 0.0F);
    // Reading into the same table again must replace the earlier values: column 1 goes from 355.5
    // to 0.
    ReadMaterialText(grades, "A\t355.5\t335,5\n", ',');
    EXPECT_FLOAT_EQ(grades.SteelGradeYield[0][1], 0.0F);
    EXPECT_FLOAT_EQ(grades.SteelGradeYield[0][2], 335.5F);
}

TEST(SteelGradeFile, LinesAfterThe31stAreIgnoredAndAMissingFileGivesNoGrades)
{
    std::string text;
    // The names run from G0 to G34, so the 31st line is G30 at index 30 and the last four lines
    // are dropped.
    for (int i = 0; i < 35; ++i) text += "G" + std::to_string(i) + "\t" + std::to_string(200 + i) + "\t100\n";
    SteelGradeTable grades;
    ReadMaterialText(grades, text);
    EXPECT_EQ(grades.SteelGradeLastIndex, 30);
    EXPECT_EQ(grades.SteelGradeName[30], "G30");

    // The table still holds 31 grades here, so the checks below also show that a failed read
    // clears the old list.
    ReadMaterialFile(grades, "/nonexistent/folder");
    EXPECT_EQ(grades.SteelGradeLastIndex, -1);
    EXPECT_EQ(grades.SteelGradeName[0], "");
}

TEST(SteelGradeFile, ShippedFileHoldsTheEn10025GradesAndEndsWithTheTypedEntry)
{
    SteelGradeTable grades;
    ReadMaterialFile(grades, std::filesystem::path(ZARVEL_SOURCE_DIR) / "data");
    ASSERT_GE(grades.SteelGradeLastIndex, 4);
    // EN 1993-1-1 Table 3.1: fy for t <= 40 mm and 40 < t <= 80 mm.
    struct Grade {
        const char* name;
        float upTo40, above40;
    };
    // The order matters as well as the values, since entries are compared index by index.
    const Grade expected[] = {{"S235", 235, 215}, {"S275", 275, 255}, {"S355", 355, 335}, {"S450", 440, 410},
                              {"S275 N/NL", 275, 255}, {"S355 N/NL", 355, 335}, {"S420 N/NL", 420, 390},
                              {"S460 N/NL", 460, 430}, {"S275 M/ML", 275, 255}, {"S355 M/ML", 355, 335},
                              {"S420 M/ML", 420, 390}, {"S460 M/ML", 460, 430}};
    // Twelve listed grades take indices 0 to 11, which leaves 12 for the typed entry.
    ASSERT_EQ(grades.SteelGradeLastIndex, 12);
    for (int i = 0; i < 12; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(grades.SteelGradeName[k], expected[i].name);
        EXPECT_FLOAT_EQ(grades.SteelGradeYield[k][1], expected[i].upTo40);
        EXPECT_FLOAT_EQ(grades.SteelGradeYield[k][2], expected[i].above40);
    }
    EXPECT_FALSE(grades.SteelGradeName[12].empty());
}

TEST(SteelStrength, ThicknessOf40TakesTheFirstColumnAnd40Point1TheSecond)
{
    Model model = MakeSectionModel();
    // The thickness must be set before the call, which picks the strength column by it.
    model.currentSection.SectTmax = 40.0F;
    EXPECT_TRUE(SetSteelStrength(model, GradeS355));
    EXPECT_FLOAT_EQ(model.designSettings.YieldStrength, 355.0F);
    // Epsilon is sqrt(235 / fy): sqrt(235 / 355) = 0.813617.
    EXPECT_NEAR(model.currentSection.Epsilon, 0.813617, 1e-6);

    model.currentSection.SectTmax = 40.1F;
    EXPECT_TRUE(SetSteelStrength(model, GradeS355));
    EXPECT_FLOAT_EQ(model.designSettings.YieldStrength, 335.0F);
    // The lower strength raises epsilon: sqrt(235 / 335) = 0.837552.
    EXPECT_NEAR(model.currentSection.Epsilon, 0.837552, 1e-6);
}

TEST(SteelStrength, TheLastGradeKeepsTheTypedStrength)
{
    Model model = MakeSectionModel();
    // The fixture's last grade has strengths of 0, so a result of 300 can only come from this
    // typed value.
    model.designSettings.YieldStrength = 300.0F;
    EXPECT_TRUE(SetSteelStrength(model, GradeTyped));
    EXPECT_FLOAT_EQ(model.designSettings.YieldStrength, 300.0F);
    EXPECT_NEAR(model.currentSection.Epsilon, 0.885061, 1e-6);
    // An index outside the list reads no grade either.
    EXPECT_TRUE(SetSteelStrength(model, -1));
    EXPECT_FLOAT_EQ(model.designSettings.YieldStrength, 300.0F);
}

TEST(SteelStrength, NoPositiveStrengthIsReportedNotTurnedIntoEpsilon)
{
    Model model = MakeSectionModel();
    // With fy = 0 the quotient 235 / fy has no finite value, so the call returns false and epsilon
    // stays 0.
    model.designSettings.YieldStrength = 0.0F;
    EXPECT_FALSE(SetSteelStrength(model, GradeTyped));
    EXPECT_FLOAT_EQ(model.currentSection.Epsilon, 0.0F);
}

} // namespace
} // namespace zarvel::testing
