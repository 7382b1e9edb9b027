// Tests of the example of user-defined load factors: the table drawn with its two combinations,
// four categories and factors in their cells, inside the picture at any size, and its window texts.
#include "settings/UserFactorExample.h"

#include "platform/testing/RecordingDrawingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zarvel {
namespace {

using Kind = RecordingDrawingSurface::Kind;

// The texts drawn in one row of the table (whose tops lie within half a line of `y`), left to right.
std::vector<std::string> RowTexts(const RecordingDrawingSurface& s, double y, double tolerance)
{
    std::vector<const RecordingDrawingSurface::Op*> row;
    for (const auto* op : s.Texts()) {
        if (std::abs(op->points[0].y - y) <= tolerance) row.push_back(op);
    }
    std::sort(row.begin(), row.end(), [](const auto* a, const auto* b) { return a->points[0].x < b->points[0].x; });
    std::vector<std::string> texts;
    for (const auto* op : row) texts.push_back(op->text);
    return texts;
}

TEST(UserFactorExample, TheTableShowsBothCombinationsWithTheirFactorsUnderTheFourCategories)
{
    for (const auto& [width, height] : {std::pair{440.0, 184.0}, std::pair{340.0, 150.0}}) {
        SCOPED_TRACE(width);
        RecordingDrawingSurface s(width, height);
        DrawUserFactorExample(s);
        const auto* a = s.FindText("a)");
        const auto* b = s.FindText("b)");
        const auto* g = s.FindText("G");
        ASSERT_TRUE(a != nullptr && b != nullptr && g != nullptr);
        const double tolerance = 0.3 * a->textPixels.y;
        EXPECT_EQ(RowTexts(s, g->points[0].y, tolerance), (std::vector<std::string>{"G", "Q", "E", "D"}));
        EXPECT_EQ(RowTexts(s, a->points[0].y, tolerance), (std::vector<std::string>{"a)", "1.3", "1.3", "0.7", "1.0"}));
        EXPECT_EQ(RowTexts(s, b->points[0].y, tolerance), (std::vector<std::string>{"b)", "1.0", "1.0", "1.3", "1.0"}));
        EXPECT_NE(s.FindText("G = permanent load,  Q = variable functional load,"), nullptr);
        EXPECT_NE(s.FindText("E = environmental load,  D = deformation load"), nullptr);
        // Every text and line inside the picture.
        for (const auto& op : s.ops) {
            for (const PointF& p : op.pixels) {
                EXPECT_GE(p.x, -0.5);
                EXPECT_GE(p.y, -0.5);
                EXPECT_LE(p.x + (op.kind == Kind::Text ? op.textPixels.x : 0), width + 0.5) << op.text;
                EXPECT_LE(p.y + (op.kind == Kind::Text ? op.textPixels.y : 0), height + 0.5) << op.text;
            }
        }
    }
}

TEST(UserFactorExample, TheWindowHasThePictureAboveTheLineNamingTheSource)
{
    EXPECT_EQ(std::string(UserFactorExampleTitle), "Example of user defined load factors");
    EXPECT_EQ(std::string(UserFactorExampleSource), "The above table represents Partial Factors from DNV-OS-C101");
    double width = 0;
    double height = 0;
    const ControlLayout L = LayoutUserFactorExample(width, height, [](const ControlEntry&) { return 600.0; });
    EXPECT_GE(L.At("Picture1").top, L.At("Pic1").Bottom());
    EXPECT_EQ(L.Entry("Label1").parent, "Picture1");
    EXPECT_EQ(L.Entry("Label1").text, UserFactorExampleSource);
    EXPECT_LE(L.At("Label1").Bottom(), L.At("Picture1").height);
    EXPECT_LE(L.At("Picture1").Bottom(), height);
    EXPECT_LE(L.At("Pic1").Right(), width);
}

} // namespace
} // namespace zarvel
