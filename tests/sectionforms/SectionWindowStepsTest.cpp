// The table-based section windows without a display: what their activation, list choice, series
// buttons and turn button write into the model, the sketch each shows, and a layout in which every
// control stays inside its frame and the window.
#include "sectionforms/SectionWindowLayout.h"
#include "sectionforms/SectionWindowSpecs.h"
#include "sectionforms/SectionWindowSteps.h"

#include "model/Model.h"

#include <gtest/gtest.h>

#include <set>

namespace zarvel {
namespace {

const SectionWindowSpec& Spec(int16_t type)
{
    const SectionWindowSpec* spec = FindSectionWindowSpec(type);
    EXPECT_NE(spec, nullptr) << type;
    return *spec;
}

TEST(SectionWindowSteps, ActivationMakesTheTypeCurrentAndClosedSectionsSkipLateralTorsionalBuckling)
{
    struct Row {
        int16_t type;
        const char* title;
        bool closed;
        const char* typeName;  // after the activation, from "before"
    };
    const Row rows[] = {
        {1, "HEA", false, "HEA"},
        {3, "HEM", false, "HEM"},
        {15, "INP", false, "INP"},
        {16, "UNP", false, "before"},  // the UNP window leaves the name alone
        {6, "RHS-square - Hot formed", true, "RHS"},
        {7, "RHS-reqtangular - hot formed", true, "RHS"},
        {8, "CFRHS-square - cold formed", true, "CFRHS"},
        {9, "CFRHS-reqtangular - cold formed", true, "CFRHS"},
        {101, "British profile UB/UC/UBP", false, "before"},  // the British menu entries name them
        {102, "British profile J", false, "before"},
        {103, "British profile PFC/CH", false, "before"},
    };
    for (const Row& row : rows) {
        Model model;
        model.currentSection.SectionType = 2;
        model.currentSection.SectionTypeName = "before";
        model.bucklingData.LtbNotApplicable = !row.closed;
        const bool bucklingControlsEnabled = ActivateSectionWindow(Spec(row.type), model);
        EXPECT_EQ(Spec(row.type).title, row.title);
        EXPECT_EQ(model.currentSection.SectionType, row.type);
        EXPECT_EQ(model.currentSection.SectionTypeName, row.typeName) << row.type;
        EXPECT_EQ(model.bucklingData.LtbNotApplicable, row.closed) << row.type;
        EXPECT_EQ(model.sectionInputs.LtbNotApplicable, row.closed) << row.type;
        EXPECT_EQ(bucklingControlsEnabled, !row.closed) << row.type;
    }
    // The British windows stay beside the main window when the menu opens them; no other does.
    int british = 0;
    for (const SectionWindowSpec& spec : SectionWindowSpecs()) british += spec.british ? 1 : 0;
    EXPECT_EQ(british, 3);
    EXPECT_EQ(SectionWindowSpecs().size(), 14U);
}

TEST(SectionWindowSteps, TheMenuNamesTheRolledAndBritishSeriesButNotUnpOrTheHollowSections)
{
    const std::pair<int16_t, const char*> rows[] = {{1, "HEA"}, {5, "UPE"},  {15, "INP"}, {16, "before"},
                                                    {7, "before"}, {101, "U"}, {102, "J"}, {103, "C"}};
    for (const auto& [type, name] : rows) {
        Model model;
        model.currentSection.SectionTypeName = "before";
        ChooseSectionFromMenu(model, type);
        EXPECT_EQ(model.currentSection.SectionType, type);
        EXPECT_EQ(model.currentSection.SectionTypeName, name) << type;
    }
}

TEST(SectionWindowSteps, EachSeriesKeepsItsOwnRow)
{
    Model model;
    const SectionWindowSpec& beams = Spec(101);
    model.sectionInputs.UkBeamSeries = 1;
    EXPECT_TRUE(StoreListChoice(beams, model, 40));
    ChooseSectionSeries(beams, model, 2);
    EXPECT_TRUE(StoreListChoice(beams, model, 3));
    ChooseSectionSeries(beams, model, 3);
    EXPECT_TRUE(StoreListChoice(beams, model, 7));
    EXPECT_EQ(model.sectionInputs.UbIndex, 40);
    EXPECT_EQ(model.sectionInputs.UcIndex, 3);
    EXPECT_EQ(model.sectionInputs.UbpIndex, 7);
    // A series outside the buttons (only a damaged file holds one) stores nothing, but the
    // recalculation still runs.
    model.sectionInputs.UkBeamSeries = 4;
    EXPECT_EQ(SectionIndexVariable(beams, model), nullptr);
    EXPECT_TRUE(StoreListChoice(beams, model, 1));
    EXPECT_EQ(SectionWindowSketch(beams, model), "");

    const SectionWindowSpec& channels = Spec(103);
    ChooseSectionSeries(channels, model, 2);
    EXPECT_TRUE(StoreListChoice(channels, model, 5));
    EXPECT_EQ(model.sectionInputs.ChIndex, 5);
    EXPECT_EQ(model.sectionInputs.PfcIndex, 10);
    EXPECT_EQ(SectionWindowSketch(channels, model), "picch");
    EXPECT_EQ(model.sectionInputs.UkBeamSeries, 4);  // the channel window leaves the beams' series

    EXPECT_TRUE(StoreListChoice(Spec(102), model, 12));
    EXPECT_EQ(model.sectionInputs.JoistIndex, 12);
}

TEST(SectionWindowSteps, OnlyTheHeaListIsIgnoredWhileAProjectIsLoading)
{
    Model model;
    model.appState.LoadingInProgress = true;
    EXPECT_FALSE(StoreListChoice(Spec(1), model, 9));
    EXPECT_EQ(model.sectionInputs.HeaIndex, 5);
    EXPECT_TRUE(StoreListChoice(Spec(2), model, 9));
    EXPECT_EQ(model.sectionInputs.HebIndex, 9);
    model.appState.LoadingInProgress = false;
    EXPECT_TRUE(StoreListChoice(Spec(1), model, 9));
    EXPECT_EQ(model.sectionInputs.HeaIndex, 9);
    // No entry selected: nothing is stored.
    EXPECT_FALSE(StoreListChoice(Spec(1), model, -1));
    EXPECT_EQ(model.sectionInputs.HeaIndex, 9);
}

TEST(SectionWindowSteps, OneTurnLaysBothRectangularWindowsDownAndTheNextStandsThemUp)
{
    Model model;
    EXPECT_EQ(SectionWindowSketch(Spec(7), model), "pic07");
    TurnRectangularHollowSection(model);
    EXPECT_EQ(model.sectionInputs.RhsUpright, 0);
    EXPECT_EQ(SectionWindowSketch(Spec(7), model), "pic07_90");
    EXPECT_EQ(SectionWindowSketch(Spec(9), model), "pic09_90");
    EXPECT_EQ(SectionWindowSketch(Spec(6), model), "pic06");  // the square windows never turn
    TurnRectangularHollowSection(model);
    EXPECT_EQ(model.sectionInputs.RhsUpright, 1);
    // Any value but 1 counts as turned, and the next turn stands the section up.
    model.sectionInputs.RhsUpright = 7;
    EXPECT_EQ(SectionWindowSketch(Spec(9), model), "pic09_90");
    TurnRectangularHollowSection(model);
    EXPECT_EQ(model.sectionInputs.RhsUpright, 1);
}

TEST(SectionWindowLayout, EveryControlLiesInsideItsFrameAndTheFramesInsideTheWindow)
{
    for (const SectionWindowSpec& spec : SectionWindowSpecs()) {
        ControlLayout layout = SectionWindowDesignLayout(spec);
        const TwipsRect window = SectionWindowSize(layout);
        LayoutSectionWindow(layout, window.width, window.height, spec.sectionType != 103);
        std::set<std::string> names;
        for (const ControlEntry& entry : layout.Entries()) {
            EXPECT_TRUE(names.insert(entry.name).second) << spec.name << " " << entry.name;
            const TwipsRect& r = entry.rect;
            const TwipsRect outer = entry.parent.empty() ? window : layout.At(entry.parent);
            EXPECT_GE(r.left, 0.0) << spec.name << " " << entry.name;
            EXPECT_GE(r.top, 0.0) << spec.name << " " << entry.name;
            EXPECT_LE(r.Right(), outer.width + 1e-6) << spec.name << " " << entry.name;
            EXPECT_LE(r.Bottom(), outer.height + 1e-6) << spec.name << " " << entry.name;
        }
        // The frames follow each other without overlapping: sketch, then fr2 to its right; fr3
        // and fr4 below.
        const TwipsRect& sketch = layout.At("Pic1");
        EXPECT_LE(sketch.Right(), layout.At("fr2").left) << spec.name;
        EXPECT_LE(sketch.Bottom(), layout.At("fr3").top) << spec.name;
        EXPECT_DOUBLE_EQ(layout.At("fr3").Bottom(), layout.At("fr4").top) << spec.name;
        // The sketch keeps its design size of 227 by 228 pixels at 96 dpi.
        EXPECT_DOUBLE_EQ(sketch.width, 227 * 15.0);
        EXPECT_DOUBLE_EQ(sketch.height, 228 * 15.0);
    }
}

} // namespace
} // namespace zarvel
