// The constants of the table-based section windows (rolled, hollow and British profiles): title,
// section type, open or closed section, caption rows, series options and sketches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarvel {

struct Model;

// A caption label and the value label beside it ("h =" and sth). The caption's own control is
// named "l" + the value's name unless `captionControl` names it.
struct SectionLabelRow {
    std::string caption;
    std::string valueControl;
    std::string captionControl;
};

struct SectionSeriesOption {
    std::string control;  // "prof1" ...
    std::string caption;  // "UB" ...
    int16_t series = 0;
};

// What a window is: every window of the family shares its controls and steps and differs only in
// these values.
struct SectionWindowSpec {
    std::string name;             // "p01"
    std::string title;            // window title
    int16_t sectionType = 0;
    std::string sectionTypeName;  // set by the activation; empty: the activation leaves it
    bool closed = false;          // closed sections get no lateral-torsional buckling check
    bool british = false;         // opened beside the main window by the menu
    std::string dimensionCaption; // caption of the frame fr2
    std::vector<SectionLabelRow> dimensionRows;
    std::vector<SectionLabelRow> propertyRows;
    bool separateMyLabel = true;  // the fixed "(My)" label beside the class
    std::vector<SectionSeriesOption> series;  // British windows with more than one series
    bool turnButton = false;      // cbuttbucklingy: turns a rectangular hollow section
    bool radiusHintBox = false;   // the cold-formed corner-radius hint on the panel
    bool radiusToolTip = false;   // the hot-finished corner-radius tool tip on str
};

// The windows of section types 1 to 9, 15, 16 and 101 to 103, in menu order.
const std::vector<SectionWindowSpec>& SectionWindowSpecs();
// The window of a section type; nullptr when it has no table-based window.
const SectionWindowSpec* FindSectionWindowSpec(int16_t sectionType);

// The text of the cold-formed corner-radius hint: three lines, each ending in a line feed.
std::string ColdFormedRadiusHint();
inline constexpr const char* HotFinishedRadiusToolTip = " r = 1.5*t ";

// The sketch the window shows now: by the turn of a rectangular hollow section or by the British
// series; empty for a British series outside its buttons (the sketch then stays as it was).
std::string SectionWindowSketch(const SectionWindowSpec& spec, const Model& model);

} // namespace zarvel
