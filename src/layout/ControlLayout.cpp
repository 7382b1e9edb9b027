// Adding and looking up the controls of a window layout by name, and the names of control-array
// elements.
#include "layout/ControlLayout.h"

#include <algorithm>
#include <stdexcept>

namespace zarvel {

void ControlLayout::Add(ControlEntry entry)
{
    if (!entry.parent.empty() && !Contains(entry.parent))
        throw std::logic_error("control " + entry.name + " added before its parent " + entry.parent);
    if (Contains(entry.name)) throw std::logic_error("control " + entry.name + " added twice");
    index_.emplace(entry.name, entries_.size());
    entries_.push_back(std::move(entry));
}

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

std::string ArrayName(const std::string& name, int index) { return name + "_" + std::to_string(index); }

} // namespace zarvel
