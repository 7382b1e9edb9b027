// The entries of the main window's menu bar and the section families of the profile menu.
#pragma once

#include <string>
#include <vector>

namespace zarvel {

enum class MenuEntryKind { Menu, Item, Separator };

// One entry of the main window's menu bar, in menu order. parent is the containing menu, empty
// for the menu bar itself; an item on the menu bar acts when clicked.
struct MenuEntry {
    std::string name;
    std::string caption;  // the design caption; the caption sets give the language versions
    std::string parent;
    MenuEntryKind kind = MenuEntryKind::Item;
    bool visible = true;
};

std::vector<MenuEntry> MainMenuEntries();

// Section families of the profile menu: the menu item and the section type it chooses.
struct SectionMenuItem {
    const char* name;
    int sectionType;
};
std::vector<SectionMenuItem> SectionMenuItems();

} // namespace zarvel
