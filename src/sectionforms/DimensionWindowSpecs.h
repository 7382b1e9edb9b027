// The constants of the section windows that take typed dimensions or properties (welded I, welded
// boxes, HSQ beams, circular tube, general profile): fields with their captions, formats, rules and
// Enter walk, the labels of their frames and their options; and what leaving a field, an option
// click and the activation write into the model.
#pragma once

#include "sectionforms/DimensionField.h"
#include "sectionforms/SectionWindowSpecs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarvel {

struct Model;

// One input field of the dimension frame: its text box, the caption before it and the unit after
// it; `column` 1 puts it into the frame's second column (HSQ windows).
struct DimensionFieldRow {
    std::string control;  // "isth"
    std::string caption;  // "h ="
    std::string unit;     // "mm"
    int column = 0;
};

struct DimensionOption {
    std::string control;  // "oweld0"
    std::string caption;  // "Yes"
};

// How the window shows its resistances.
enum class CapacityKind {
    Single,     // class with "(My)", My,Rd and Vc,z,Rd
    PerFlange,  // two columns, top and bottom flange in compression
    Tube,       // beside the property frame: class, My,Rd, Vc,z,Rd
    None        // the general profile shows none
};

struct DimensionWindowSpec {
    std::string name;   // "p21"
    std::string title;
    int16_t sectionType = 0;
    bool closed = false;
    std::string sketch;  // "pic21"
    std::vector<DimensionFieldRow> fields;  // top to bottom, the tab order
    std::vector<std::string> enterOrder;    // Enter cycles through these
    std::vector<std::string> tabOrder;      // empty: the fields, options, picture button and OK
    std::vector<SectionLabelRow> dimensionLabels;  // g and S beside the fields
    std::vector<SectionLabelRow> propertyRows;     // "Section property"
    CapacityKind capacity = CapacityKind::Single;
    std::string classCaption = "Cross Section Class: ";
    std::string optionFrame;         // control of the options' frame; empty: none
    std::string optionFrameCaption;
    std::vector<DimensionOption> options;
    bool pictureButton = false;      // the spectacles button `Picture`
    double dimensionFrameWidth = 3600.0;  // twips
};

// The windows p21, p22, p23, p27, p24, p25, p31 and p41, in menu order.
const std::vector<DimensionWindowSpec>& DimensionWindowSpecs();
// The window of a section type; nullptr when it has no dimension window.
const DimensionWindowSpec* FindDimensionWindowSpec(int16_t sectionType);

// The field Enter leads to: the next of the window's cycle, the percentage field of p24 to h, the
// general profile's Iz to Iw; empty where Enter stays (the general profile's Wpl,y).
std::string NextDimensionWindowField(const DimensionWindowSpec& spec, const std::string& control);

// What leaving a field did. `messages` are shown in order, each in an exclamation box without a
// title of its own; `focus` names the field that takes the focus afterwards (empty: where the
// user sent it).
struct DimensionLeave {
    FieldLeaveKind kind = FieldLeaveKind::Accepted;
    std::string displayText;
    std::vector<std::string> messages;
    std::string focus;
    bool recalculate = false;
};

// Leaving a numeric field of a dimension window: the text is read with either decimal separator,
// written back in the field's format and tested by the field's rule, cross-field rules against the
// values in the model. An accepted value is stored (the HSQ depth as h + tf2; the unequal-flange
// box's b1 may first widen c, with " c adjusted "); a refused or unreadable one changes nothing in
// the model. An unknown field changes nothing and shows nothing.
DimensionLeave LeaveDimensionWindowField(int16_t sectionType, const std::string& control, const std::string& text,
                                         Model& model);

// The general profile's identification: the text cut after 7 characters or filled with blanks.
std::string GeneralIdentText(const std::string& typed);

// The activation: SectionType and whether lateral-torsional buckling applies. Returns whether the
// main window's buckling controls are enabled (open sections).
bool ActivateDimensionWindow(const DimensionWindowSpec& spec, Model& model);

// An option button clicked: the weld option of p23, the flange loading of p24/p25, the finish of
// the tube, the general profile's class (also into SectClass). Returns false for another control.
bool ChooseDimensionOption(Model& model, const std::string& control);

} // namespace zarvel
