// Design rectangles of the dimension windows' controls and the fractions that place their frames.
#include "sectionforms/DimensionWindowLayout.h"

#include "sectionforms/SectionWindowLayout.h"

#include <algorithm>

namespace zarvel {

namespace {

using K = ControlKind;

// Builds the design rectangles of a dimension window from its spec, sizes the window from them and
// places the frames for a given window size. The steps run in that order: the design layout gives
// the frames their sizes at position 0, 0, DimensionWindowSize reads those sizes, and
// LayoutDimensionWindow then moves the frames. A child's rectangle is relative to its parent, so
// moving a frame takes its content along. Section type 41 has fixed positions instead and passes
// the last step unchanged.
constexpr double PanelLeft = 30.0;
constexpr double PanelTop = 240.0;
constexpr double FieldTop = 90.0;
// Leaves 50 twips between boxes of FieldHeight 300; RowPitch leaves 20 between labels of 230.
constexpr double FieldPitch = 350.0;
constexpr double FieldHeight = 300.0;
constexpr double LabelHeight = 230.0;
constexpr double RowPitch = 250.0;
constexpr double FirstFrameRow = 300.0;
constexpr double DesignFrameWidth = 7000.0;
constexpr double ButtonWidth = 900.0;
constexpr double ButtonHeight = 330.0;
constexpr double PictureButtonSide = 540.0;

// The two columns of the property frame and of the capacity rows.
constexpr double LeftCaption = 150.0;
constexpr double LeftCaptionWidth = 800.0;
constexpr double LeftValueWidth = 2300.0;
// The left column ends at 150 + 800 + 30 + 2300 = 3280, before this edge; the right one ends at
// 3650 + 1050 + 30 + 2100 = 6830, inside the frame's 7000.
constexpr double RightColumn = 3650.0;
constexpr double RightCaptionWidth = 1050.0;
constexpr double RightValueWidth = 2100.0;

// Per-flange capacity: row captions, then the top and the bottom flange's column.
constexpr double FlangeCaptionWidth = 1700.0;
constexpr double TopColumn = 1900.0;
constexpr double BottomColumn = 4250.0;
constexpr double FlangeColumnWidth = 2700.0;

// The general profile's own layout.
constexpr double GeneralRowTop = 150.0;
constexpr double GeneralSketchLeft = 3200.0;
constexpr double GeneralClassTop = 3650.0;

// Left edges and widths of a field's caption, input box and unit, measured inside the parent
// control.
struct FieldColumns {
    double caption, captionWidth, box, boxWidth, unit, unitWidth;
};

constexpr FieldColumns OneColumn{90, 600, 720, 1000, 1780, 450};
// The first column ends at 1540 + 400 = 1940, before the second starts at 2500. The second ends at
// 4350, inside the panel of 0.98 * 4900 = 4802.
constexpr FieldColumns HsqColumns[2] = {{90, 520, 640, 850, 1540, 400}, {2500, 520, 3050, 850, 3950, 400}};
constexpr FieldColumns GeneralColumns{LeftCaption, 700, 900, 1500, 2450, 500};

// Adds a caption label and, 30 twips to the right of it, an empty value label. With a left edge of
// 150 and a caption width of 800 the value starts at 980.
void AddLabelRow(ControlLayout& layout, const std::string& parent, const SectionLabelRow& row, double left,
                 double captionWidth, double valueWidth, double top)
{
    // A row without a caption name of its own gets one from its value control: "osta" gives
    // "losta".
    const std::string caption = row.captionControl.empty() ? "l" + row.valueControl : row.captionControl;
    layout.Add({caption, parent, K::Label, {left, top, captionWidth, LabelHeight}, true, row.caption});
    layout.Add({row.valueControl, parent, K::Label, {left + captionWidth + 30, top, valueWidth, LabelHeight}, true, ""});
}

// The caption and the unit stand 35 twips lower than the box, which centres labels of 230 on a box
// of 300: (300 - 230) / 2 = 35.
void AddField(ControlLayout& layout, const std::string& parent, const DimensionFieldRow& field,
              const FieldColumns& c, double top)
{
    layout.Add({"l" + field.control, parent, K::Label, {c.caption, top + 35, c.captionWidth, LabelHeight}, true,
                field.caption});
    layout.Add({field.control, parent, K::TextBox, {c.box, top, c.boxWidth, FieldHeight}, true, ""});
    // A field without a unit, such as iident, gets no "u" label at all, so code that looks one up
    // must allow for that.
    if (!field.unit.empty()) {
        layout.Add({"u" + field.control, parent, K::Label, {c.unit, top + 35, c.unitWidth, LabelHeight}, true,
                    field.unit});
    }
}

// The options of the weld, flange-loading or finish choice, with the box window's weld sketch and
// the spectacles button. Returns the bottom of what it placed.
double AddOptions(ControlLayout& layout, const DimensionWindowSpec& spec, double top, double width)
{
    // Only the tube has options without a frame. Its two fields end at 90 + 2 * 350 = 790, so the
    // options stand at 790 and 1090 and the returned bottom is 1390.
    if (spec.optionFrame.empty()) {
        // The tube's finish: the options stand in the panel, one under the other.
        for (const DimensionOption& option : spec.options) {
            layout.Add({option.control, "pic2", K::Option, {90, top, 1900, 250}, true, option.caption});
            top += 300;
        }
        return top;
    }
    const bool box = spec.sectionType == 23;
    const bool percentage = spec.sectionType == 24;
    // The height must hold the lowest content: in the box frame the weld label ends at 870 + 230 =
    // 1100, in the percentage frame the inner frame ends at 780 + 540 = 1320, and otherwise the
    // button ends at 230 + 540 = 770.
    const double height = box ? 1150.0 : percentage ? 1400.0 : 850.0;
    layout.Add({spec.optionFrame, "pic2", K::Frame, {60, top, width, height}, true, spec.optionFrameCaption});
    if (box) {
        // From here on two options are read by index, so a spec that names an option frame must
        // list at least two.
        layout.Add({spec.options[0].control, spec.optionFrame, K::Option, {120, 290, 800, 250}, true,
                    spec.options[0].caption});
        layout.Add({spec.options[1].control, spec.optionFrame, K::Option, {120, 580, 800, 250}, true,
                    spec.options[1].caption});
        layout.Add({"lweld", spec.optionFrame, K::Label, {120, 870, 900, LabelHeight}, true, "a>tw/2"});
        layout.Add({"Picture1", spec.optionFrame, K::Picture, {1100, 250, 1300, 840}, true, ""});
        // The button is placed from the frame's right edge, 150 twips inside it, and so follows
        // the frame's width. Its name differs from the sketch's, Picture1, by one character.
        layout.Add({"Picture", spec.optionFrame, K::Button,
                    {width - PictureButtonSide - 150, 360, PictureButtonSide, PictureButtonSide}, true, ""});
    } else {
        layout.Add({spec.options[0].control, spec.optionFrame, K::Option, {120, 330, 800, 250}, true,
                    spec.options[0].caption});
        layout.Add({spec.options[1].control, spec.optionFrame, K::Option, {1100, 330, 800, 250}, true,
                    spec.options[1].caption});
        layout.Add({"Picture", spec.optionFrame, K::Button,
                    {width - PictureButtonSide - 150, 230, PictureButtonSide, PictureButtonSide}, true, ""});
    }
    // iload exists in the window of type 24 alone. It is created here and not from the spec's
    // fields, so a change to it belongs in this block.
    if (percentage) {
        layout.Add({"frame_loading", spec.optionFrame, K::Frame, {90, 780, width - 180, 540}, true, ""});
        layout.Add({"lload", "frame_loading", K::Label, {90, 200, 2750, LabelHeight}, true,
                    "Max loading on one flange (%):"});
        layout.Add({"iload", "frame_loading", K::TextBox, {2880, 165, 600, FieldHeight}, true, ""});
        layout.Add({"lload2", "frame_loading", K::Label, {3530, 200, 850, LabelHeight}, true, "(50-90%)"});
    }
    // The caller continues below this value, so it must grow with the frame's height.
    return top + height;
}

// One class and one pair of resistances. The frame is 300 + 2 * 250 + 100 = 900 high, which holds
// two rows; a third row needs a greater height here.
void AddSingleCapacity(ControlLayout& layout, const DimensionWindowSpec& spec)
{
    const double row0 = FirstFrameRow, row1 = FirstFrameRow + RowPitch;
    layout.Add({"fr4", "", K::Frame, {0, 0, DesignFrameWidth, FirstFrameRow + 2 * RowPitch + 100}, true, "Capacity"});
    layout.Add({"losectionclass", "fr4", K::Label, {LeftCaption, row0, 1700, LabelHeight}, true, spec.classCaption});
    layout.Add({"osectionclass", "fr4", K::Label, {1880, row0, 900, LabelHeight}, true, ""});
    layout.Add({"lmy", "fr4", K::Label, {2800, row0, 600, LabelHeight}, true, "(My)"});
    AddLabelRow(layout, "fr4", {"My,Rd =", "omyd", ""}, LeftCaption, LeftCaptionWidth, LeftValueWidth, row1);
    AddLabelRow(layout, "fr4", {"Vc,z,Rd =", "ovzd", ""}, RightColumn, RightCaptionWidth, RightValueWidth, row1);
}

// One heading row and five value rows give a frame of 300 + 6 * 250 + 100 = 1900. Value names that
// end in 2, or in 2t and 2b, stand in the top flange's column; those with 1 stand in the bottom
// flange's.
void AddPerFlangeCapacity(ControlLayout& layout)
{
    layout.Add({"fr4", "", K::Frame, {0, 0, DesignFrameWidth, FirstFrameRow + 6 * RowPitch + 100}, true, "Capacity"});
    const double row0 = FirstFrameRow;
    layout.Add({"lhead2", "fr4", K::Label, {TopColumn, row0, FlangeColumnWidth, LabelHeight}, true,
                "Top flange in compression"});
    layout.Add({"lhead1", "fr4", K::Label, {BottomColumn, row0, FlangeColumnWidth, LabelHeight}, true,
                "Bottom flange in compression"});
    struct Row {
        const char* caption;
        const char* captionControl;
        const char* top;
        const char* bottom;
    };
    const Row rows[] = {{"Cross Section Class:", "lclass", "osectionclass2", "osectionclass1"},
                        {"Weff,yt =", "lweffyt", "ostweffy2t", "ostweffy1t"},
                        {"Weff,yb=", "lweffyb", "ostweffy2b", "ostweffy1b"},
                        {"My,Rd =", "lmycrd", "oMycRd2", "oMycRd1"},
                        {"Vc,z,Rd =", "lovrzd", "ovrzd", nullptr}};
    // The first value row stands one pitch under the headings, at 550, and the fifth at 1550.
    double top = row0 + RowPitch;
    for (const Row& row : rows) {
        layout.Add({row.captionControl, "fr4", K::Label, {LeftCaption, top, FlangeCaptionWidth, LabelHeight}, true,
                    row.caption});
        layout.Add({row.top, "fr4", K::Label, {TopColumn, top, FlangeColumnWidth, LabelHeight}, true, ""});
        if (row.bottom != nullptr) {
            layout.Add({row.bottom, "fr4", K::Label, {BottomColumn, top, FlangeColumnWidth, LabelHeight}, true, ""});
        }
        top += RowPitch;
    }
}

// Both frames are half as wide as the other windows' frames and equally high, because they will
// stand side by side. They share the position 0, 0 until LayoutDimensionWindow moves them.
void AddTubeFrames(ControlLayout& layout, const DimensionWindowSpec& spec)
{
    // Sized for the five property rows of the tube: 300 + 5 * 250 + 100 = 1650. The height does
    // not follow propertyRows, so a sixth row would run out of the frame.
    const double height = FirstFrameRow + 5 * RowPitch + 100;
    layout.Add({"fr3", "", K::Frame, {0, 0, 0.5 * DesignFrameWidth, height}, true, "Section property"});
    for (std::size_t i = 0; i < spec.propertyRows.size(); ++i) {
        AddLabelRow(layout, "fr3", spec.propertyRows[i], LeftCaption, LeftCaptionWidth, LeftValueWidth,
                    FirstFrameRow + RowPitch * double(i));
    }
    layout.Add({"fr4", "", K::Frame, {0, 0, 0.5 * DesignFrameWidth, height}, true, "Capacity"});
    layout.Add({"losectionclass", "fr4", K::Label, {LeftCaption, FirstFrameRow, 1150, LabelHeight}, true,
                spec.classCaption});
    layout.Add({"osectionclass", "fr4", K::Label, {LeftCaption + 1180, FirstFrameRow, 900, LabelHeight}, true, ""});
    AddLabelRow(layout, "fr4", {"My,Rd =", "omyd", ""}, LeftCaption, 900, 1800, FirstFrameRow + RowPitch);
    AddLabelRow(layout, "fr4", {"Vc,z,Rd =", "ovzd", ""}, LeftCaption, 900, 1800, FirstFrameRow + 2 * RowPitch);
}

// The fields have no frame and are children of the window itself. The nine rows end at 150 + 8 *
// 350 + 300 = 3250, above the class frame at 3650, and the units end at 2950, left of the sketch
// at 3200.
ControlLayout GeneralProfileLayout(const DimensionWindowSpec& spec)
{
    ControlLayout layout;
    for (std::size_t i = 0; i < spec.fields.size(); ++i) {
        AddField(layout, "", spec.fields[i], GeneralColumns, GeneralRowTop + FieldPitch * double(i));
    }
    layout.Add({"Pic1", "", K::Picture,
                {GeneralSketchLeft, GeneralRowTop, SectionSketchWidthTwips, SectionSketchHeightTwips}, true, ""});
    layout.Add({"fr_class", "", K::Frame, {LeftCaption, GeneralClassTop, 5300, 1000}, true, spec.optionFrameCaption});
    layout.Add({"lmy", "fr_class", K::Label, {150, 330, 450, LabelHeight}, true, "My:"});
    layout.Add({spec.options[0].control, "fr_class", K::Option, {650, 300, 800, 250}, true, spec.options[0].caption});
    layout.Add({spec.options[1].control, "fr_class", K::Option, {1550, 300, 700, 250}, true, spec.options[1].caption});
    layout.Add({"lnote", "fr_class", K::Label, {150, 650, 5000, LabelHeight}, true,
                "Only Cross Section Classes 1-3 is available for this profile"});
    // Lines up the right edge of OK with the right edge of the sketch.
    const double okLeft = GeneralSketchLeft + SectionSketchWidthTwips - ButtonWidth;
    layout.Add({"Command1", "", K::Button, {okLeft, GeneralClassTop + 450, ButtonWidth, ButtonHeight}, true, "OK"});
    return layout;
}

} // namespace

// Sketch, dimension frame and panel come first, then the panel's content from top to bottom, then
// the property and capacity frames. Their heights result from the number of rows.
ControlLayout DimensionWindowDesignLayout(const DimensionWindowSpec& spec)
{
    if (spec.sectionType == 41) return GeneralProfileLayout(spec);
    ControlLayout layout;
    const double frameWidth = spec.dimensionFrameWidth;
    layout.Add({"Pic1", "", K::Picture, {0, 0, SectionSketchWidthTwips, SectionSketchHeightTwips}, true, ""});
    // The doubled ampersand shows as a single one; one alone would mark a shortcut letter.
    layout.Add({"fr2", "", K::Frame, {0, 0, frameWidth, SectionSketchHeightTwips}, true, "Dimension && Weight"});
    const double panelWidth = 0.98 * frameWidth;
    layout.Add({"pic2", "fr2", K::Label, {PanelLeft, PanelTop, panelWidth, 0.9 * SectionSketchHeightTwips}, true, ""});

    // The two columns fill independently, so each keeps its own next free top in rows.
    const bool twoColumns = spec.sectionType == 24 || spec.sectionType == 25;
    double rows[2] = {FieldTop, FieldTop};
    for (const DimensionFieldRow& field : spec.fields) {
        // A one-column window ignores the field's column and leaves rows[1] at its start value.
        const int column = twoColumns ? field.column : 0;
        AddField(layout, "pic2", field, twoColumns ? HsqColumns[column] : OneColumn, rows[column]);
        rows[column] += FieldPitch;
    }
    if (twoColumns) {
        // OK under the second column's fields.
        layout.Add({"Command1", "pic2", K::Button, {HsqColumns[1].box, rows[1], HsqColumns[1].boxWidth, ButtonHeight},
                    true, "OK"});
    } else {
        layout.Add({"Command1", "pic2", K::Button, {panelWidth - ButtonWidth - 120, FieldTop, ButtonWidth, ButtonHeight},
                    true, "OK"});
    }
    // In two columns OK takes one more row of the second column, which the options must clear.
    // Type 24 has three fields in each column: max(1140, 1140 + 350) = 1490. Type 25 has four and
    // three: max(1490, 1490) = 1490.
    double bottom = std::max(rows[0], twoColumns ? rows[1] + FieldPitch : rows[1]);
    // AddOptions returns the bottom of its controls; 50 twips separate it from the weight rows.
    if (!spec.options.empty()) bottom = AddOptions(layout, spec, bottom, panelWidth - 120) + 50;
    for (const SectionLabelRow& row : spec.dimensionLabels) {
        AddLabelRow(layout, "pic2", row, OneColumn.caption, OneColumn.captionWidth, 1700, bottom);
        bottom += 300;
    }

    if (spec.capacity == CapacityKind::Tube) {
        AddTubeFrames(layout, spec);
    } else {
        // Rounded up, so that an odd row goes to the left column and the frame is high enough for
        // it. The 11 rows of type 22 give 6 left and 5 right, and a height of 300 + 6 * 250 + 100
        // = 1900.
        const std::size_t perColumn = (spec.propertyRows.size() + 1) / 2;
        layout.Add({"fr3", "", K::Frame,
                    {0, 0, DesignFrameWidth, FirstFrameRow + RowPitch * double(perColumn) + 100}, true,
                    "Section property"});
        for (std::size_t i = 0; i < spec.propertyRows.size(); ++i) {
            // Rows past the first half start again at the top of the right column: with perColumn
            // 6, row 6 stands beside row 0.
            const bool right = i >= perColumn;
            AddLabelRow(layout, "fr3", spec.propertyRows[i], right ? RightColumn : LeftCaption,
                        right ? RightCaptionWidth : LeftCaptionWidth, right ? RightValueWidth : LeftValueWidth,
                        FirstFrameRow + RowPitch * double(right ? i - perColumn : i));
        }
        // Type 41, whose capacity is None, has returned above, so the other branch needs no test.
        if (spec.capacity == CapacityKind::PerFlange) AddPerFlangeCapacity(layout);
        else AddSingleCapacity(layout, spec);
    }
    // A child of the window and not of a frame, so that its position is measured on the whole
    // window, as CentredCurveTable gives it.
    if (spec.sectionType == 23) layout.Add({"picbox", "", K::Picture, {0, 0, 6000, 2700}, false, ""});
    if (spec.sectionType == 24 || spec.sectionType == 25) {
        layout.Add({"Pichsq", "", K::Picture, {0, 0, 6600, 3300}, false, ""});
    }
    return layout;
}

// Needs the rectangles as DimensionWindowDesignLayout made them, because the frames' design sizes
// determine the result.
TwipsRect DimensionWindowSize(const DimensionWindowSpec& spec, const ControlLayout& layout)
{
    const TwipsRect& sketch = layout.At("Pic1");
    if (spec.sectionType == 41) {
        double right = 0, bottom = 0;
        for (const ControlEntry& entry : layout.Entries()) {
            // A child's edges are relative to its frame and would not compare with window
            // coordinates, so only top-level controls count.
            if (!entry.parent.empty()) continue;
            right = std::max(right, entry.rect.Right());
            bottom = std::max(bottom, entry.rect.Bottom());
        }
        // The margin of 150 at the right and bottom matches the one the design keeps at the left
        // and top.
        return {0, 0, right + 150, bottom + 150};
    }
    const double width = 1.04 * (layout.At("fr2").width + sketch.width);
    // The tube's frames have equal heights and share one band, so one of them is counted: 1.13 *
    // (1650 + sketch height).
    if (spec.capacity == CapacityKind::Tube) return {0, 0, width, 1.13 * (layout.At("fr3").height + sketch.height)};
    const double factor = spec.sectionType == 27 ? 1.10 : 1.09;
    return {0, 0, width, factor * (layout.At("fr4").height + layout.At("fr3").height + sketch.height)};
}

// Changes the layout in place. Type 41 leaves before anything is moved.
void LayoutDimensionWindow(const DimensionWindowSpec& spec, ControlLayout& layout, double W, double H)
{
    if (spec.sectionType == 41) return;
    // The common placing must run first: the tube's code below reads the sketch's height after it
    // and overrides what it set for fr3 and fr4.
    LayoutSectionWindow(layout, W, H, true);
    if (spec.capacity != CapacityKind::Tube) return;
    const double top = 1.03 * layout.At("Pic1").height;
    TwipsRect& properties = layout["fr3"];
    properties.left = 0.01 * W;
    properties.top = top;
    // The property frame spans 0.01 W to 0.495 W and the capacity frame 0.51 W to 0.985 W, so they
    // cannot overlap. A change to one fraction must keep that gap.
    properties.width = 0.97 * W / 2.0;
    TwipsRect& capacity = layout["fr4"];
    capacity.left = 0.51 * W;
    capacity.top = top;
    capacity.width = 0.95 * W / 2.0;
}

// The factor 1.1 sets the picture a little below the middle: with H = 7700 and h = 2700 the top is
// 2750 instead of 2500. A picture larger than the window gets negative edges.
TwipsRect CentredCurveTable(double W, double H, double w, double h)
{
    return {(W - w) / 2.0, 1.1 * (H - h) / 2.0, w, h};
}

// One fifth of the picture lies above the window's middle and the rest below: with H = 8000 and h
// = 3300 the top is 4000 - 660 = 3340.
TwipsRect CentredFlangeLoadingPicture(double W, double H, double w, double h)
{
    return {(W - w) / 2.0, H / 2.0 - h / 5.0, w, h};
}

} // namespace zarvel
