// The controls of a window in creation order with their kinds, captions and rectangles in twips.
#pragma once

#include "platform/DrawingSurface.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zarvel {

// A rectangle in twips (1/1440 inch), relative to the containing frame or window.
struct TwipsRect {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
};

// What a window builds for a control.
// A Panel is a plain area that holds controls and draws nothing of its own.
enum class ControlKind { Frame, Picture, Panel, Label, Button, CheckBox, Option, TextBox, ComboList, ListBox };

struct ControlEntry {
    std::string name;    // object name; element i of a control array is "<name>_<i>"
    std::string parent;  // containing frame or picture; empty for the window itself
    ControlKind kind = ControlKind::Label;
    TwipsRect rect;
    bool visible = true;
    std::string text;    // the design caption, kept where no caption set writes the control
    // Stands on its frame's top line beside the caption, on purpose: the frame leaves its line out
    // behind the control.
    bool onTopLine = false;
};

// The controls of a window in creation order (every parent before its children), with their
// rectangles. A layout function starts from the design rectangles and overwrites what it places.
class ControlLayout {
public:
    void Add(ControlEntry entry);
    // A design entry: name, container, kind, rectangle, design caption, shown or not.
    void Add(const std::string& name, const std::string& parent, ControlKind kind, TwipsRect rect,
             const std::string& text = {}, bool visible = true)
    {
        Add(ControlEntry{name, parent, kind, rect, visible, text});
    }
    bool Contains(const std::string& name) const { return index_.count(name) != 0; }
    // Throws std::out_of_range for a name that is not in the layout.
    TwipsRect& operator[](const std::string& name);
    const TwipsRect& At(const std::string& name) const;
    ControlEntry& Entry(const std::string& name);
    const ControlEntry& Entry(const std::string& name) const;
    const std::vector<ControlEntry>& Entries() const { return entries_; }

    // The text-height rule: a text box or label is never lower than one line of its font plus its
    // frame. The window gives that height in twips per control (from its font metrics at the
    // screen's dpi) before its layout function runs; without it there is no minimum. For a text
    // box the height includes the box's frame; for any other control it is one line of its font
    // (for a frame: the height of its caption, which stands on the frame's top line).
    using MinimumHeight = std::function<double(const ControlEntry&)>;
    void SetMinimumTextHeight(MinimumHeight minimum) { minimumTextHeight_ = std::move(minimum); }
    // Lets a text box or label that is lower than its minimum grow downward (its Top stays) and
    // returns its rectangle; other kinds are returned as they are. A layout function calls it right
    // after placing a control, so that the controls chained under it follow the grown height.
    TwipsRect& GrowToTextHeight(const std::string& name);
    // The rule for every text box and label at once, for the controls whose height the layout never
    // sets; returns the names of those that grew.
    std::vector<std::string> GrowAllToTextHeight();
    // The minimum of a control: 0 for other kinds or without a rule.
    double MinimumTextHeight(const ControlEntry& entry) const;
    // The rule's height for any control (0 without a rule): a frame's caption height, a label's line.
    double LineHeight(const std::string& name) const;

private:
    std::vector<ControlEntry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
    MinimumHeight minimumTextHeight_;
};

// The height in twips that a word-wrapped label needs for `text` at `width` twips, in the label's
// font; a window gives it from its font metrics where its layout wraps labels.
using WrappedTextHeight = std::function<double(const ControlEntry& entry, const std::string& text, double width)>;

// Design heights of the single-line controls of every window, twips.
inline constexpr double LabelHeight = 240;
inline constexpr double OptionHeight = 255;
inline constexpr double TextBoxHeight = 285;
inline constexpr double ListHeight = 315;

// Adds a window's controls to its design layout one call a control, in creation order:
//   DesignAdder add(layout);
//   add("Fra_mat", "", ControlKind::Frame, {120, 4175, 5250, 780}, "Material");
class DesignAdder {
public:
    explicit DesignAdder(ControlLayout& layout) : layout_(layout) {}
    void operator()(const std::string& name, const std::string& parent, ControlKind kind, TwipsRect rect,
                    const std::string& text = {}, bool visible = true)
    {
        layout_.Add({name, parent, kind, rect, visible, text});
    }

private:
    ControlLayout& layout_;
};

// Kinds that show a line of text and so follow the text-height rule.
inline bool IsTextControl(ControlKind kind) { return kind == ControlKind::TextBox || kind == ControlKind::Label; }

// Room that a control keeps inside its frame's right and bottom lines: the etched line pair and a
// pixel beside it, 4 px at 96 dpi.
inline constexpr double FrameLineRoom = 60;

// The frames draw their caption on their top line, and the controls inside are placed in the
// frame's outer coordinates: a control that reaches up into the caption's height comes down below
// it. A picture or frame keeps its bottom there (it loses the part that the caption covers); any
// other control keeps its height. Controls that stand on the top line on purpose stay.
TwipsRect& ClearCaption(ControlLayout& layout, const std::string& name);

// A control in a frame ends inside the frame's right and bottom lines: where it would cross them,
// it becomes narrower or lower; its Left and Top stay.
TwipsRect& KeepInsideFrame(ControlLayout& layout, const std::string& name);

// A control placed under a label starts below the label's line of text.
void KeepBelowText(ControlLayout& layout, const std::string& name, const std::string& label);

// "<name>_<index>", the object name of an element of a control array.
std::string ArrayName(const std::string& name, int index);

} // namespace zarvel
