// Tests of the settings window's layout in twips: the fractions where the font fits them, and the
// user-factor grid whole, with what lies below it moved down, where a line of the font is higher.
#include "settings/SetupLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace zarvel {
namespace {

// The settings window of a main window of 1024 by 720 pixels at 96 dpi: 369 by 432 pixels,
// 15 twips to a pixel.
constexpr double W = 369 * 15.0;
constexpr double H = 432 * 15.0;

const char* const GridFields[2][3][2] = {
    {{"TxtlfE_brudd_a", "TxtlfE_bruk_a"}, {"TxtlfN_brudd_a", "TxtlfN_bruk_a"}, {"TxtlfN_2_brudd_a", "TxtlfN_2_bruk_a"}},
    {{"TxtlfE_brudd_b", "TxtlfE_bruk_b"}, {"TxtlfN_brudd_b", "TxtlfN_bruk_b"}, {"TxtlfN_2_brudd_b", "TxtlfN_2_bruk_b"}},
};
const char* const GridFrames[2] = {"Fra_uls_a", "Fra_uls_b"};

TEST(SetupLayout, WithoutATextHeightRuleTheFramesKeepTheirFractions)
{
    const ControlLayout L = LayoutSetupWindow(W, H);
    EXPECT_DOUBLE_EQ(L.At("Fra_loadcomb").height, 0.3 * H);
    EXPECT_DOUBLE_EQ(L.At("Fra_mat").top, L.At("Fra_loadcomb").Bottom() + 55);
    EXPECT_DOUBLE_EQ(L.At("Cmd_ok").top, 0.85 * H);
    EXPECT_DOUBLE_EQ(L.At("Cmd_save").top, 0.85 * H);
}

// A font whose framed line is 20 px (300 twips), one that the fractions of the grid do not hold:
// three rows of boxes a line high below the column heads do not fit in 0.8 of 0.82 of 0.3 H.
TEST(SetupLayout, ALargeFontKeepsEveryRowOfUserFactorsWholeAndMovesWhatIsBelowDown)
{
    const auto rule = [](const ControlEntry& entry) { return entry.kind == ControlKind::TextBox ? 300.0 : 255.0; };
    const ControlLayout L = LayoutSetupWindow(W, H, rule);
    for (int set = 0; set < 2; ++set) {
        const TwipsRect frame = L.At(GridFrames[set]);
        double above = 0;
        for (int row = 0; row < 3; ++row) {
            for (const char* field : GridFields[set][row]) {
                const TwipsRect box = L.At(field);
                EXPECT_GE(box.height, 300.0) << field;
                EXPECT_GE(box.top, above) << field;
                EXPECT_LE(box.Bottom(), frame.height - 60 + 1e-9) << field;
            }
            above = L.At(GridFields[set][row][0]).Bottom();
        }
        EXPECT_LE(frame.Bottom(), L.At("Fra_user_load").height - 60 + 1e-9) << GridFrames[set];
    }
    EXPECT_GT(L.At("Fra_loadcomb").height, 0.3 * H);
    EXPECT_LE(L.At("Fra_user_load").Bottom(), L.At("Fra_loadcomb").height - 60 + 1e-9);
    EXPECT_DOUBLE_EQ(L.At("Fra_mat").top, L.At("Fra_loadcomb").Bottom() + 55);
    for (const char* button : {"Cmd_save", "Cmd_ok"}) EXPECT_GE(L.At(button).top, L.At("Fra_mat").Bottom()) << button;
}

} // namespace
} // namespace zarvel
