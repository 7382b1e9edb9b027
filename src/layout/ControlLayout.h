// The controls of a window in creation order with their kinds, captions and rectangles in twips.
#pragma once

#include "platform/DrawingSurface.h"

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
enum class ControlKind { Frame, Picture, Label, Button, CheckBox, Option, TextBox, ComboList, ListBox };

struct ControlEntry {
    std::string name;    // object name; element i of a control array is "<name>_<i>"
    std::string parent;  // containing frame or picture; empty for the window itself
    ControlKind kind = ControlKind::Label;
    TwipsRect rect;
    bool visible = true;
    std::string text;    // the design caption, kept where no caption set writes the control
};

// The controls of a window in creation order (every parent before its children), with their
// rectangles. A layout function starts from the design rectangles and overwrites what it places.
class ControlLayout {
public:
    void Add(ControlEntry entry);
    bool Contains(const std::string& name) const { return index_.count(name) != 0; }
    // Throws std::out_of_range for a name that is not in the layout.
    TwipsRect& operator[](const std::string& name);
    const TwipsRect& At(const std::string& name) const;
    ControlEntry& Entry(const std::string& name);
    const ControlEntry& Entry(const std::string& name) const;
    const std::vector<ControlEntry>& Entries() const { return entries_; }

private:
    std::vector<ControlEntry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

// "<name>_<index>", the object name of an element of a control array.
std::string ArrayName(const std::string& name, int index);

} // namespace zarvel
