// Tests of the section windows' labels and profile lists.
#include "SectionFixture.h"

#include "sections/SectionDisplay.h"

#include <string>

namespace zarvel::testing {
namespace {

// Returns a pointer into state.labels, so the state has to stay alive while the result is used.
// Null means that the window has no such control, which differs from a label listed with visible
// set to false; the tests check for both.
const SectionLabel* Find(const SectionWindowState& state, const std::string& control)
{
    for (const SectionLabel& label : state.labels) {
        if (label.control == control) return &label;
    }
    return nullptr;
}

// Compares the raw number, its format string and its unit; no formatted text is built. The
// tolerance grows with the value, from 1e-4 at 0 to about 0.2 at 1964.97, and suits zero and
// positive values: below -1 it would turn negative.
void ExpectNumber(const SectionWindowState& state, const char* control, double value, const char* format,
                  const char* unit)
{
    const SectionLabel* label = Find(state, control);
    // A fatal failure leaves just this helper; the calling test goes on with its next check.
    ASSERT_NE(label, nullptr) << control;
    EXPECT_NEAR(label->value, value, 1e-4 * (1.0 + value)) << control;
    EXPECT_EQ(label->format, format) << control;
    EXPECT_EQ(label->unit, unit) << control;
}

// Puts a space after each name, the last included, so a full expected string ends in a space.
// Comparing such strings checks the order as well as the set of controls, and hidden labels count
// too.
std::string Controls(const SectionWindowState& state)
{
    std::string names;
    for (const SectionLabel& label : state.labels) names += label.control + " ";
    return names;
}

// Fills the record by hand and does not call Calculate, so the window is checked apart from the
// calculation. Results left unset are expected as 0.
TEST(SectionDisplay, HeaDimensionAndPropertyLabels)
{
    Model model = MakeSectionModel();
    CurrentSection& s = model.currentSection;
    s.SectionType = 1;
    s.SectH = 96.0F;
    s.SectB = 100.0F;
    s.SectTw = 5.0F;
    s.SectTf = 8.0F;
    s.SectR = 12.0F;
    s.SectClass = 4;
    s.SectVRd = 123.4F;
    s.SectMcRd = 45.6F;
    const SectionWindowState state = ShowSectionResults(model);
    ExpectNumber(state, "sth", 96, "#0", " mm");
    ExpectNumber(state, "stb", 100, "#0", " mm");
    ExpectNumber(state, "sttw", 5, "#0.0", " mm");
    ExpectNumber(state, "sttf", 8, "#0.0", " mm");
    ExpectNumber(state, "str", 12, "#0.0", " mm");
    ExpectNumber(state, "ostix", 0, "0.000E+0", " mm4");
    ExpectNumber(state, "ostiw", 0, "0.000E+0", " mm6");
    ExpectNumber(state, "ostg", 0, "#0.0", " kg/m");
    ExpectNumber(state, "ostf", 0, "#0.000", " m2/m");
    ExpectNumber(state, "ovzd", 123.4, "#0.0", " kN");
    ExpectNumber(state, "omyd", 45.6, "#0.0", " kNm");
    EXPECT_EQ(Find(state, "osectionclass")->text, "4");
    EXPECT_EQ(Controls(state), "sth stb sttw sttf str osta ostix ostiy ostiz ostwely ostwply ostiw ostg ostf "
                               "ostweffy osectionclass ovzd omyd ");

    // The same record in the window of type 3 gets an extra # in these formats and "(My)" after
    // the class, so the two windows need separate format strings.
    s.SectionType = 3;
    const SectionWindowState hem = ShowSectionResults(model);
    EXPECT_EQ(Find(hem, "osectionclass")->text, "4 (My)");
    ExpectNumber(hem, "sth", 96, "##0", " mm");
    ExpectNumber(hem, "str", 12, "##0.0", " mm");
}

TEST(SectionDisplay, ChannelWindowsShowTheirDistancesAndRadii)
{
    Model model = MakeSectionModel();
    CurrentSection& s = model.currentSection;
    s.SectionType = 5;
    s.SectChannelDist1 = 22.0F;
    s.SectChannelDist2 = 30.0F;
    s.SectToeRadius = 6.0F;
    // 29 characters reach two letters into the seventh name: six controls are checked in full, the
    // seventh just as starting with st.
    EXPECT_EQ(Controls(ShowSectionResults(model)).substr(0, 29), "sth stb sttw sttf ste stes st");
    s.SectionType = 16;
    const SectionWindowState unp = ShowSectionResults(model);
    ExpectNumber(unp, "str2", 6, "##0.0", " mm");
    EXPECT_EQ(Controls(unp).substr(0, 36), "sth stb sttw sttf ste stes str1 str2");

    // British channels: PFC hides the toe radius (which keeps an older value), CH shows it.
    s.SectionType = 103;
    // The series picks the option button, and with series 1 the list index comes from PfcIndex.
    model.sectionInputs.UkChannelSeries = 1;
    model.sectionInputs.PfcIndex = 3;
    const SectionWindowState pfc = ShowSectionResults(model);
    EXPECT_EQ(pfc.seriesOption, "prof1");
    EXPECT_EQ(pfc.listIndex, 3);
    EXPECT_EQ(Find(pfc, "lr1")->text, "r =");
    // The hidden pair stays in the list with visible false; leaving it out would make Find return
    // null here.
    EXPECT_FALSE(Find(pfc, "lr2")->visible);
    EXPECT_FALSE(Find(pfc, "str2")->visible);
    ExpectNumber(pfc, "sth", 0, "#0.0", " mm");
    model.sectionInputs.UkChannelSeries = 2;
    const SectionWindowState ch = ShowSectionResults(model);
    EXPECT_EQ(ch.seriesOption, "prof2");
    EXPECT_EQ(Find(ch, "lr1")->text, "r1 =");
    EXPECT_TRUE(Find(ch, "str2")->visible);
    ExpectNumber(ch, "str2", 6, "#0.0", " mm");
}

// The input boxes take their values straight from SectionInputs, without a calculation and with an
// empty unit. The trailing spaces of the name have to survive, and the option name is opMy plus
// the class.
TEST(SectionDisplay, GeneralProfileWritesItsInputBoxesAndClassOption)
{
    Model model = MakeSectionModel();
    model.currentSection.SectionType = 41;
    model.sectionInputs.GeneralIdent = "ABC    ";
    model.sectionInputs.GeneralArea = 5000.0F;
    model.sectionInputs.GeneralClass = 3;
    const SectionWindowState state = ShowSectionResults(model);
    EXPECT_EQ(Find(state, "iident")->text, "ABC    ");
    ExpectNumber(state, "istax", 5000, "##0", "");
    ExpectNumber(state, "istwply", 0, "0.000E+0", "");
    EXPECT_EQ(state.seriesOption, "opMy3");
    model.sectionInputs.GeneralClass = 1;
    EXPECT_EQ(ShowSectionResults(model).seriesOption, "opMy1");
}

TEST(SectionDisplay, ListsOfferTheListedRowsOnly)
{
    Model model = MakeSectionModel();
    // Heights climb by 20, so row 17, the last one offered, has 80 + 17 x 20 = 420. Rows 18 and 19
    // are filled too, which shows that the cut comes from the list and not from missing data.
    for (int row = 0; row < 20; ++row) {
        const float h = 80.0F + 20.0F * static_cast<float>(row);
        SetRow(model.sectionTables.IpeTable, row, {h, 46, 5.2F, 3.8F, 5, 764, 0.8F, 0.08F, 0.007F, 0.1F});
    }
    for (int row = 0; row < 15; ++row) SetRow(model.sectionTables.UpeTable, row, {80, 50, 4, 7, 10, 0, 0, 1000});
    SetRow(model.sectionTables.HeaTable, 0, {100, 96, 100, 8, 5, 12, 2124, 3.49F, 1.34F, 0.05F, 2.58F});
    SetRow(model.sectionTables.HeaTable, 1, {120, 114, 120, 8, 5, 12, 2534, 6.06F, 2.31F, 0.06F, 6.47F});
    model.sectionInputs.IpeIndex = 2;

    const SectionListFill ipe = FillSectionList(model, 4);
    ASSERT_EQ(ipe.items.size(), 18U);
    EXPECT_EQ(ipe.items[0], "IPE80");
    EXPECT_EQ(ipe.items[17], "IPE420");
    // How the current profile is preselected depends on the type: IPE by text, HEA by index, type
    // 3 not at all.
    EXPECT_EQ(ipe.selection, SectionListFill::Selection::ByText);
    EXPECT_EQ(ipe.index, 2);
    EXPECT_EQ(FillSectionList(model, 5).items.size(), 14U);

    // The HEA table's file supplied two rows: rows of zeros are not offered as sections.
    const SectionListFill hea = FillSectionList(model, 1);
    ASSERT_EQ(hea.items.size(), 2U);
    // The name takes the first column, 100, not the height of 96.
    EXPECT_EQ(hea.items[0], "HEA100");
    EXPECT_EQ(hea.selection, SectionListFill::Selection::ByIndex);
    EXPECT_EQ(FillSectionList(model, 3).selection, SectionListFill::Selection::None);
    EXPECT_TRUE(FillSectionList(model, 2).items.empty());
}

TEST(SectionDisplay, BritishListsUseTheSerialSizes)
{
    Model model = MakeSectionModel();
    // Eighteen filled rows, one more than the list offers. The third column changes with the row
    // to keep the names distinct.
    for (int row = 0; row < 18; ++row) {
        SetRow(model.sectionTables.UbpTable, row, {203, 203, 45.0F + static_cast<float>(row), 45, 200, 205, 9.5F, 9.5F,
                                                   10.2F, 57, 1.2F, 4000, 400, 450, 1300});
    }
    SetRow(model.sectionTables.UbTable, 0, {457, 191, 67, 67.1F, 453.4F, 189.9F, 8.5F, 12.7F, 10.2F, 85.5F});
    model.sectionInputs.UkBeamSeries = 3;
    const SectionListFill ubp = FillSectionList(model, 101);
    EXPECT_EQ(ubp.items.size(), 17U);
    // Built from the serial size 203x203x45 in the first three columns, not from the actual 200 by
    // 205 mm.
    EXPECT_EQ(ubp.items[0], "UBP 203x203x45");
    EXPECT_EQ(ubp.seriesOption, "prof3");
    model.sectionInputs.UkBeamSeries = 1;
    EXPECT_EQ(FillSectionList(model, 101).items.at(0), "UB 457x191x67");
    model.sectionInputs.UkBeamSeries = 0;
    // Without a series the list counts as not filled, which is reported apart from a filled list
    // with no items.
    EXPECT_FALSE(FillSectionList(model, 101).filled);
}

TEST(SectionDisplay, HollowSectionWindowsShowWallAndCornerButNoFlangeThickness)
{
    Model model = MakeSectionModel();
    SetRow(model.sectionTables.CfrhsTable, 0, {120, 60, 3, 10.21F, 189.1F, 64.4F, 39.18F, 24.21F, 156.3F});
    model.currentSection.SectionType = 9;
    model.sectionInputs.RhsColdIndex = 0;
    // Needed before the window is read, since the corner radius and Weff are not columns of the
    // row above.
    Calculate(model);
    const SectionWindowState state = ShowSectionResults(model);
    EXPECT_EQ(Controls(state).rfind("sth stb sttw str osta ", 0), 0U) << Controls(state);
    ExpectNumber(state, "sth", 120, "##0", " mm");
    ExpectNumber(state, "sttw", 3, "##0.0", " mm");
    ExpectNumber(state, "str", 6, "##0.0", " mm");  // cold-formed, t <= 6: 2 t
    // Left out of the window altogether, not listed as hidden.
    EXPECT_EQ(Find(state, "sttf"), nullptr);
    ExpectNumber(state, "ostweffy", model.currentSection.SectWeffY, "0.000E+0", " mm3");
}

TEST(SectionDisplay, BoxAndTubeWindowsWriteTheirInputBoxesAndOptions)
{
    Model model = MakeSectionModel();
    SectionInputs& in = model.sectionInputs;
    PutBox(model, 500, 300, 10, 20, 25);
    in.BoxWeldOption = 1;
    Calculate(model);
    SectionWindowState state = ShowSectionResults(model);
    EXPECT_EQ(Controls(state).rfind("istb1 isth ista isttf isttw osta ostix ostiy ostiz ", 0), 0U) << Controls(state);
    // The last two arguments of PutBox, 20 and 25, come back in isttf and ista; they differ so
    // that a swap would show.
    ExpectNumber(state, "ista", 25, "##0", "");
    ExpectNumber(state, "isttf", 20, "##0.0", "");
    EXPECT_EQ(state.seriesOption, "oweld1");

    // in refers into model, so these writes change what the next Calculate reads. The type has to
    // change before that call as well.
    in.TubeDiameter = 168.3F;
    in.TubeThickness = 5.0F;
    in.TubeHotFinished = 0;
    model.currentSection.SectionType = 31;
    Calculate(model);
    state = ShowSectionResults(model);
    EXPECT_EQ(Controls(state), "istd isttw osectionclass osta ostix ostiy ostwely ostwply ostg ostf ovzd omyd ");
    ExpectNumber(state, "istd", 168.3, "##0.0", "");
    ExpectNumber(state, "ovzd", model.currentSection.SectVRd, "#0.0", " kN");
    EXPECT_EQ(state.seriesOption, "optcold");
    // The option is read from the inputs when the window is shown, so no new calculation is
    // needed.
    in.TubeHotFinished = 5;  // neither option
    EXPECT_EQ(ShowSectionResults(model).seriesOption, "");
}

TEST(SectionDisplay, WindowsOfUnequalFlangesShowBothCompressedFlanges)
{
    Model model = MakeSectionModel();
    CurrentSection& s = model.currentSection;
    SectionInputs& in = model.sectionInputs;
    s.SectionType = 24;
    in.HsqSymHeight = 500;  // 480 above a 20 mm bottom flange
    in.HsqSymFlangeThickness2 = 20;
    in.HsqFlangeLoadPercent = 70;
    in.FlangeLoadingIgnored = 0;
    // Suffix 1 in the control names goes with the bottom flange in compression, suffix 2 with the
    // top one. The classes and moments differ between the two so that a swap would fail.
    s.SectClassBottomCompressed = 1;
    s.SectClassTopCompressed = 3;
    s.SectMcRdBottomCompressed = 1964.97F;
    s.SectMcRdTopCompressed = 1549.49F;
    SectionWindowState hsq = ShowSectionResults(model);
    ExpectNumber(hsq, "isth", 480, "##0", "");
    ExpectNumber(hsq, "isttf2", 20, "##0.0", "");
    ExpectNumber(hsq, "iload", 70, "##0", "");
    EXPECT_EQ(Find(hsq, "istc"), nullptr);
    EXPECT_EQ(hsq.seriesOption, "opthsq0");
    EXPECT_TRUE(Find(hsq, "frame_loading")->visible);
    EXPECT_EQ(Find(hsq, "osectionclass1")->text, "1");
    EXPECT_EQ(Find(hsq, "osectionclass2")->text, "3");
    ExpectNumber(hsq, "oMycRd1", 1964.97, "0.0", " kNm");
    ExpectNumber(hsq, "oMycRd2", 1549.49, "0.0", " kNm");
    ExpectNumber(hsq, "ostezel", s.SectZc, "#0.0", " mm (elastic)");
    // The order of the effective moduli belongs to the window: 2t 2b 1t 1b here, 2t 1t 1b 2b for
    // type 27 and 1t 1b 2t 2b for type 22. One shared order would break two of the three.
    EXPECT_NE(Controls(hsq).find("ostweffy2t ostweffy2b ostweffy1t ostweffy1b oMycRd1"), std::string::npos);

    in.FlangeLoadingIgnored = 1;
    hsq = ShowSectionResults(model);
    EXPECT_EQ(hsq.seriesOption, "opthsq1");
    // Ignoring the loading hides the frame but keeps its label, while type 25 below has no such
    // label at all.
    EXPECT_FALSE(Find(hsq, "frame_loading")->visible);

    s.SectionType = 25;
    in.HsqUnsymC = 15;
    const SectionWindowState unequal = ShowSectionResults(model);
    ExpectNumber(unequal, "istc", 15, "##0.0", "");
    EXPECT_EQ(Find(unequal, "iload"), nullptr);
    EXPECT_EQ(Find(unequal, "frame_loading"), nullptr);

    s.SectionType = 27;
    in.BoxUnsymHeight = 600;
    in.BoxUnsymC = 20;
    const SectionWindowState box = ShowSectionResults(model);
    ExpectNumber(box, "isth", 600, "##0", "");
    // The same control as in type 25, but formatted without a decimal.
    ExpectNumber(box, "istc", 20, "##0", "");
    EXPECT_TRUE(box.seriesOption.empty());
    EXPECT_EQ(Controls(box), "istb1 istb2 isth istc isttf1 isttf2 isttw osta ostiy ostwelyt ostwelyb ostwply "
                             "ostezel ostezpl ostg ostf osectionclass1 osectionclass2 ostweffy2t ostweffy1t "
                             "ostweffy1b ostweffy2b oMycRd1 oMycRd2 ovrzd ");

    // The mono-symmetric I shares the list, with its own constants and order of the moduli.
    s.SectionType = 22;
    EXPECT_EQ(Controls(ShowSectionResults(model)),
              "istb1 istb2 isttf1 isttf2 isth isttw osta ostix ostiy ostiz ostiw ostwelyt ostwelyb ostwply ostezel "
              "ostezpl ozs ostg ostf osectionclass1 osectionclass2 ostweffy1t ostweffy1b ostweffy2t ostweffy2b "
              "oMycRd1 oMycRd2 ovrzd ");
}

TEST(SectionDisplay, HollowListsNameTheSizesWithTheLocalesSeparator)
{
    Model model = MakeSectionModel();
    // This table has a single side column, so the name repeats the 40; the cold-formed table at
    // the end has two. The thickness drops needless decimals: 3 stays 3, while 2.5 becomes 2,5
    // under the comma locale.
    SetRow(model.sectionTables.ShsTable, 0, {40, 2.5F, 3.68F, 8.54F, 5.1F, 13.6F});
    SetRow(model.sectionTables.ShsTable, 1, {40, 3, 4.34F, 9.78F, 5.97F, 15.7F});
    model.sectionInputs.ShsHotIndex = 1;
    model.appState.DecimalCommaLocale = 1;
    const SectionListFill fill = FillSectionList(model, 6);
    ASSERT_EQ(fill.items.size(), 2U);  // the zero rows after them are not offered
    EXPECT_EQ(fill.items[0], "RHS 40x40x2,5");
    EXPECT_EQ(fill.items[1], "RHS 40x40x3");
    EXPECT_EQ(fill.index, 1);
    EXPECT_EQ(fill.selection, SectionListFill::Selection::ByText);
    SetRow(model.sectionTables.CfshsTable, 0, {40, 40, 2.5F, 3.68F, 8.54F, 5.1F, 13.6F});
    EXPECT_EQ(FillSectionList(model, 8).items.at(0), "CFRHS 40x40x2,5");
}

} // namespace
} // namespace zarvel::testing
