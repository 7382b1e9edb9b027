// Adding and looking up the controls of a window layout by name, and the names of control-array
// elements.
#include "layout/ControlLayout.h"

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

std::string ArrayName(const std::string& name, int index) { return name + "_" + std::to_string(index); }

} // namespace zarvel
