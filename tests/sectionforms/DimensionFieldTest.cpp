// The dimension-field protocol as a table: what leaving a field does with the typed text (stored and
// recalculated, refused with the rule's text, or unreadable), and the Enter walk through a window's
// fields. A refused or unreadable text never changes the stored value.
#include "sectionforms/DimensionField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zarvel {
namespace {

struct LeaveCase {
    const char* what;
    const char* rule;  // which field below
    const char* typed;
    int16_t decimalComma;
    FieldLeaveKind kind;
    float value;  // the variable afterwards; the previous value is 321
    const char* display;
    const char* message;
};

constexpr float Previous = 321.0F;

DimensionFieldSpec Field(const std::string& rule)
{
    if (rule == "h") return {"isth", "##0", AtLeast(50.0F), " h >= 50 "};
    if (rule == "b") return {"istb", "##0", AtLeast(5.0F), " b >= 5 "};
    if (rule == "tw") return {"isttw", "##0.0", AtLeast(0.1F), " tw >= 0.1 "};
    if (rule == "a") return {"ista", "##0", AtLeast(0.0F), " a >= 0 "};
    if (rule == "load") return {"iload", "##0", Between(50.0F, 90.0F), " 50% <= Load on one flange <= 90% "};
    // The Wpl,y rule is Wpl,y >= 1000 although its text reads " 1000 < Wply ".
    if (rule == "wply") return {"iwply", "0.000E+0", AtLeast(1000.0F), " 1000 < Wply "};
    return {};
}

class LeaveDimensionFieldTable : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveDimensionFieldTable, StoresOnlyAcceptedValues)
{
    const LeaveCase& c = GetParam();
    const FieldLeaveOutcome out = LeaveDimensionField(Field(c.rule), c.typed, Previous, c.decimalComma);
    EXPECT_EQ(out.kind, c.kind);
    EXPECT_FLOAT_EQ(out.value, c.value);
    EXPECT_EQ(out.displayText, c.display);
    EXPECT_EQ(out.message, c.message);
    // Only an accepted value recalculates; every message gives the field its focus back.
    EXPECT_EQ(out.recalculate, c.kind == FieldLeaveKind::Accepted);
    EXPECT_EQ(out.focusBack, c.kind != FieldLeaveKind::Accepted);
}

using K = FieldLeaveKind;
constexpr const char* Mismatch = "Input string mismatch ";

INSTANTIATE_TEST_SUITE_P(
    Protocol, LeaveDimensionFieldTable,
    ::testing::Values(
        // Bounds: below, just below, exactly the bound (compared as 32-bit reals).
        LeaveCase{"h45", "h", "45", 0, K::Refused, Previous, "45", " h >= 50 "},
        LeaveCase{"h49_99", "h", "49.99", 0, K::Refused, Previous, "50", " h >= 50 "},
        LeaveCase{"h50", "h", "50", 0, K::Accepted, 50.0F, "50", ""},
        // The 64-bit 0.1 lies below the 32-bit 0.1: the stored 32-bit value is tested, so 0.1 passes.
        LeaveCase{"tw0_1", "tw", "0.1", 0, K::Accepted, 0.1F, "0.1", ""},
        LeaveCase{"tw0", "tw", "0", 0, K::Refused, Previous, "0.0", " tw >= 0.1 "},
        LeaveCase{"tw0_05", "tw", "0.05", 0, K::Refused, Previous, "0.1", " tw >= 0.1 "},
        // A refused value may display as a valid one: 4.6 shows "5".
        LeaveCase{"b4_6", "b", "4.6", 0, K::Refused, Previous, "5", " b >= 5 "},
        // The variable keeps more than the field shows.
        LeaveCase{"h600_4", "h", "600.4", 0, K::Accepted, 600.4F, "600", ""},
        // Either separator in either locale; the field writes the locale's own.
        LeaveCase{"comma", "tw", "12,5", 0, K::Accepted, 12.5F, "12.5", ""},
        LeaveCase{"point", "tw", "12.5", 0, K::Accepted, 12.5F, "12.5", ""},
        LeaveCase{"commaLocale", "tw", "12.5", -1, K::Accepted, 12.5F, "12,5", ""},
        LeaveCase{"blanks", "h", "  300 ", 0, K::Accepted, 300.0F, "300", ""},
        // Empty text reads 0: a positive bound refuses it, a >= 0 takes it.
        LeaveCase{"emptyH", "h", "", 0, K::Refused, Previous, "0", " h >= 50 "},
        LeaveCase{"emptyA", "a", "", 0, K::Accepted, 0.0F, "0", ""},
        // No number, a number with trailing letters, infinity and a value beyond a 32-bit real: the
        // text stays as typed and the variable keeps its value, in a point locale as well.
        LeaveCase{"letters", "a", "abc", 0, K::Unreadable, Previous, "abc", Mismatch},
        LeaveCase{"trailing", "a", "12abc", 0, K::Unreadable, Previous, "12abc", Mismatch},
        LeaveCase{"inf", "h", "inf", 0, K::Unreadable, Previous, "inf", Mismatch},
        LeaveCase{"beyondFloat", "h", "1e39", 0, K::Unreadable, Previous, "1e39", Mismatch},
        // A rule between two bounds takes both ends.
        LeaveCase{"load49", "load", "49", 0, K::Refused, Previous, "49", " 50% <= Load on one flange <= 90% "},
        LeaveCase{"load50", "load", "50", 0, K::Accepted, 50.0F, "50", ""},
        LeaveCase{"load90", "load", "90", 0, K::Accepted, 90.0F, "90", ""},
        LeaveCase{"load91", "load", "91", 0, K::Refused, Previous, "91", " 50% <= Load on one flange <= 90% "},
        // Scientific format; the bound itself passes whatever the rule's text says.
        LeaveCase{"wply999", "wply", "999", 0, K::Refused, Previous, "9.990E+2", " 1000 < Wply "},
        LeaveCase{"wply1000", "wply", "1000", 0, K::Accepted, 1000.0F, "1.000E+3", ""},
        LeaveCase{"wply1650000", "wply", "1650000", 0, K::Accepted, 1650000.0F, "1.650E+6", ""}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.what); });

TEST(DimensionFieldEnterOrder, EnterWalksTheOrderAndTheLastFieldLeadsBackToTheFirst)
{
    const std::vector<std::string> order{"isth", "istb", "isttw", "isttf"};
    EXPECT_EQ(NextDimensionField(order, "isth"), "istb");
    EXPECT_EQ(NextDimensionField(order, "isttw"), "isttf");
    EXPECT_EQ(NextDimensionField(order, "isttf"), "isth");
    // A field outside the order (the load percentage of an HSQ window) leads to the first field.
    EXPECT_EQ(NextDimensionField(order, "iload"), "isth");
    EXPECT_EQ(NextDimensionField({}, "isth"), "");
}

} // namespace
} // namespace zarvel
