// Adding and looking up the controls of a window layout by name, the names of control-array
// elements, and the rules that keep controls clear of their frame's caption and lines.
#include "layout/ControlLayout.h"

#include <algorithm>
#include <stdexcept>

namespace zarvel {

void ControlLayout::Add(ControlEntry entry)
{
    if (!entry.parent.empty() && !Contains(entry.parent))
        throw std::logic_error("control " + entry.name + " added before its parent " + entry.parent);
    if (Contains(entry.name)) throw std::logic_error("control " + entry.name + " added twice");
    // The entry's position is the list's size before it is appended. This must come before the
    // push_back, which moves the name away.
    index_.emplace(entry.name, entries_.size());
    entries_.push_back(std::move(entry));
}

// The reference points into the entries vector, so a later Add may invalidate it.
ControlEntry& ControlLayout::Entry(const std::string& name)
{
    const auto it = index_.find(name);
    if (it == index_.end()) throw std::out_of_range("no control " + name);
    return entries_[it->second];
}

const ControlEntry& ControlLayout::Entry(const std::string& name) const
{
    const auto it = index_.find(name);
    if (it == index_.end()) throw std::out_of_range("no control " + name);
    return entries_[it->second];
}

TwipsRect& ControlLayout::operator[](const std::string& name) { return Entry(name).rect; }

const TwipsRect& ControlLayout::At(const std::string& name) const { return Entry(name).rect; }

double ControlLayout::MinimumTextHeight(const ControlEntry& entry) const
{
    if (!minimumTextHeight_ || !IsTextControl(entry.kind)) return 0.0;
    return minimumTextHeight_(entry);
}

// Unlike MinimumTextHeight this does not look at the kind, so ClearCaption can ask it for a
// frame's caption height. Without a rule the name is not even looked up.
double ControlLayout::LineHeight(const std::string& name) const
{
    return minimumTextHeight_ ? minimumTextHeight_(Entry(name)) : 0.0;
}

TwipsRect& ControlLayout::GrowToTextHeight(const std::string& name)
{
    ControlEntry& entry = Entry(name);
    entry.rect.height = std::max(entry.rect.height, MinimumTextHeight(entry));
    return entry.rect;
}

std::vector<std::string> ControlLayout::GrowAllToTextHeight()
{
    std::vector<std::string> grown;
    for (ControlEntry& entry : entries_) {
        const double minimum = MinimumTextHeight(entry);
        // Placeholders of no width are not shown and keep their size.
        if (entry.rect.width > 0 && entry.rect.height < minimum) {
            entry.rect.height = minimum;
            grown.push_back(entry.name);
        }
    }
    return grown;
}

namespace {

// A control directly in the window, a picture or a panel has no caption or frame lines to avoid.
bool InFrame(const ControlLayout& L, const ControlEntry& entry)
{
    return !entry.parent.empty() && L.Entry(entry.parent).kind == ControlKind::Frame;
}

} // namespace

TwipsRect& ClearCaption(ControlLayout& L, const std::string& name)
{
    ControlEntry& entry = L.Entry(name);
    if (!InFrame(L, entry) || entry.onTopLine) return entry.rect;
    const double caption = L.LineHeight(entry.parent);
    TwipsRect& r = entry.rect;
    if (r.top < caption) {
        // The height is cut before the top moves, because the cut needs the old top. With a
        // caption of 240, a picture at top 100 and height 500 becomes top 240 and height 360, and
        // its bottom stays at 600.
        if (entry.kind == ControlKind::Picture || entry.kind == ControlKind::Panel || entry.kind == ControlKind::Frame)
            r.height -= caption - r.top;
        r.top = caption;
    }
    return r;
}

TwipsRect& KeepInsideFrame(ControlLayout& L, const std::string& name)
{
    ControlEntry& entry = L.Entry(name);
    TwipsRect& r = entry.rect;
    if (!InFrame(L, entry) || r.width <= 0) return r;
    const TwipsRect frame = L.At(entry.parent);
    // Left and top are relative to the frame, so only its size counts. In a frame 5250 wide, a
    // control at left 4000 may be at most 5250 - 60 - 4000 = 1190 wide.
    r.width = std::min(r.width, frame.width - FrameLineRoom - r.left);
    r.height = std::min(r.height, frame.height - FrameLineRoom - r.top);
    return r;
}

// The two tops are compared directly, so both controls must have the same container. Only one line
// of the label counts, not its height: a label at top 300 with a line of 240 pushes the control to
// 540 or leaves it lower.
void KeepBelowText(ControlLayout& L, const std::string& name, const std::string& label)
{
    const TwipsRect above = L.At(label);
    TwipsRect& r = L[name];
    r.top = std::max(r.top, above.top + L.LineHeight(label));
}

std::string ArrayName(const std::string& name, int index) { return name + "_" + std::to_string(index); }

} // namespace zarvel
