// Design rectangles of the section windows' controls and the fractions that place their frames.
#include "sectionforms/SectionWindowLayout.h"


namespace zarvel {

namespace {

using K = ControlKind;

// Lengths here are in twips. Design positions are fixed from these values, and LayoutSectionWindow
// later moves and stretches only the outer frames, the sketch and the panel.
constexpr double Fr2Width = 3600.0;
constexpr double PanelLeft = 30.0;
constexpr double PanelTop = 240.0;
constexpr double RowPitch = 250.0;
constexpr double RowHeight = 230.0;
constexpr double FirstDimensionRow = 560.0;
constexpr double FirstFrameRow = 300.0;
// Room for four rows: 300 + 4 * 250 + 100 = 1400. The 4 must match the column split in
// SectionWindowDesignLayout.
constexpr double PropertyFrameHeight = FirstFrameRow + 4 * RowPitch + 100.0;
constexpr double CapacityFrameHeight = FirstFrameRow + 2 * RowPitch + 100.0;
constexpr double DesignFrameWidth = 7000.0;
// The right-hand column of the property and capacity frames: "Weff,y =" and "Vc,z,Rd =" are its
// widest captions.
constexpr double RightColumn = 3650.0;
constexpr double RightCaption = 1050.0;
constexpr double RightValue = 2000.0;

// Adds a caption label and, 30 twips to its right, an empty value label. Without a caption control
// the name is derived, so "sth" gets "lsth"; a row that names one, such as "lr1", keeps that name.
void AddRow(ControlLayout& layout, const std::string& parent, const SectionLabelRow& row, double left,
            double captionWidth, double valueWidth, double top)
{
    const std::string caption = row.captionControl.empty() ? "l" + row.valueControl : row.captionControl;
    layout.Add({caption, parent, K::Label, {left, top, captionWidth, RowHeight}, true, row.caption});
    layout.Add({row.valueControl, parent, K::Label, {left + captionWidth + 30, top, valueWidth, RowHeight}, true, ""});
}

} // namespace

// Parents are added before their children. Pic1, fr2, fr3 and fr4 start at 0, 0 because
// LayoutSectionWindow gives them their places.
ControlLayout SectionWindowDesignLayout(const SectionWindowSpec& spec)
{
    ControlLayout layout;
    layout.Add({"Pic1", "", K::Picture, {0, 0, SectionSketchWidthTwips, SectionSketchHeightTwips}, true, ""});
    layout.Add({"fr2", "", K::Frame, {0, 0, Fr2Width, SectionSketchHeightTwips}, true, spec.dimensionCaption});
    layout.Add({"pic2", "fr2", K::Label,
                {PanelLeft, PanelTop, 0.98 * Fr2Width, 0.9 * SectionSketchHeightTwips}, true, ""});
    layout.Add({"Cbo", "pic2", K::ComboList, {90, 40, 2250, 330}, true, ""});
    layout.Add({"Command1", "pic2", K::Button, {2460, 40, 900, 330}, true, "OK"});

    // The panel is 0.9 * 3420 = 3078 high. A tenth row starts at 560 + 9 * 250 = 2810 and ends at
    // 3040, so an eleventh would not fit.
    for (std::size_t i = 0; i < spec.dimensionRows.size(); ++i) {
        AddRow(layout, "pic2", spec.dimensionRows[i], 90, 600, 1400, FirstDimensionRow + RowPitch * double(i));
    }
    // The frame grows with its options: three give 300 + 3 * 280 = 1140. It starts at 2250, clear
    // of the value labels, which end at 90 + 600 + 30 + 1400 = 2120.
    if (!spec.series.empty()) {
        const double height = 300 + 280 * double(spec.series.size());
        layout.Add({"fr11", "pic2", K::Frame, {2250, FirstDimensionRow - 60, 1150, height}, true, "Profile type"});
        for (std::size_t i = 0; i < spec.series.size(); ++i) {
            const SectionSeriesOption& option = spec.series[i];
            layout.Add({option.control, "fr11", K::Option, {120, 260 + 280 * double(i), 950, 250}, true,
                        option.caption});
        }
    }
    // The button lies in the area of fr11, so a window should have either a series or a turn
    // button.
    if (spec.turnButton) layout.Add({"cbuttbucklingy", "pic2", K::Button, {2600, FirstDimensionRow, 540, 540}, true, ""});
    if (spec.radiusHintBox) layout.Add({"tooltip", "pic2", K::Label, {600, 1600, 2300, 760}, false, ""});

    layout.Add({"fr3", "", K::Frame, {0, 0, DesignFrameWidth, PropertyFrameHeight}, true, "Section property"});
    for (std::size_t i = 0; i < spec.propertyRows.size(); ++i) {
        // Rows 0 to 3 fill the left column and 4 to 7 the right: row 5 lands at 300 + 250 = 550 on
        // the right. A ninth row would cover the fifth.
        const bool right = i >= 4;
        AddRow(layout, "fr3", spec.propertyRows[i], right ? RightColumn : 150.0, right ? RightCaption : 800.0,
               right ? RightValue : 2250.0, FirstFrameRow + RowPitch * double(i % 4));
    }

    layout.Add({"fr4", "", K::Frame, {0, 0, DesignFrameWidth, CapacityFrameHeight}, true, "Capacity"});
    const double row0 = FirstFrameRow;
    const double row1 = FirstFrameRow + RowPitch;
    layout.Add({"losectionclass", "fr4", K::Label, {150, row0, 1700, RowHeight}, true, "Cross Section Class: "});
    layout.Add({"osectionclass", "fr4", K::Label, {1880, row0, 900, RowHeight}, true, ""});
    if (spec.separateMyLabel) layout.Add({"lmy", "fr4", K::Label, {2800, row0, 600, RowHeight}, true, "(My)"});
    AddRow(layout, "fr4", {"My,Rd =", "omyd", ""}, 150, 800, 2250, row1);
    AddRow(layout, "fr4", {"Vc,z,Rd =", "ovzd", ""}, RightColumn, RightCaption, RightValue, row1);
    return layout;
}

// With the design sizes this gives 1.04 * (3600 + 3405) = 7285.2 by 1.09 * (900 + 1400 + 3420) =
// 6234.8. LayoutSectionWindow changes none of the sizes read here, so the result is the same
// before and after placing.
TwipsRect SectionWindowSize(const ControlLayout& layout)
{
    const TwipsRect& sketch = layout.At("Pic1");
    return {0, 0, 1.04 * (layout.At("fr2").width + sketch.width),
            1.09 * (layout.At("fr4").height + layout.At("fr3").height + sketch.height)};
}

// Positions come from W, H and sizes that stay unchanged, so repeated calls do not accumulate.
// Labels inside the frames are not rescaled.
void LayoutSectionWindow(ControlLayout& layout, double W, double H, bool sizePanel)
{
    TwipsRect& sketch = layout["Pic1"];
    sketch.left = 0.01 * W;
    sketch.top = 0.01 * H;

    TwipsRect& dimensions = layout["fr2"];
    dimensions.height = sketch.height;
    dimensions.left = 0.02 * W + sketch.width;
    dimensions.top = 0.01 * H;
    // Must follow the assignment of fr2's height, from which the panel's height is taken.
    if (sizePanel) {
        TwipsRect& panel = layout["pic2"];
        panel.width = 0.98 * dimensions.width;
        panel.height = 0.9 * dimensions.height;
    }

    TwipsRect& properties = layout["fr3"];
    properties.width = 0.97 * W;
    properties.left = 0.01 * W;
    properties.top = 1.04 * sketch.height;

    TwipsRect& capacity = layout["fr4"];
    capacity.width = 0.97 * W;
    capacity.left = 0.01 * W;
    // Needs the property frame's height, not its position: 1.04 * 3420 + 1400 = 4956.8 at design
    // size.
    capacity.top = 1.04 * sketch.height + properties.height;
}

} // namespace zarvel
