// The menu tree of the main window and the profile menu's section-type items.
#include "app/captions/MainMenus.h"

namespace zarvel {

namespace {
using MK = MenuEntryKind;

// Builds the menu bar as a flat list and the map from profile menu items to section types. Both
// results are read from the same two row tables, so a profile added to a table gets its menu entry
// and its section type together, under one name. Nesting is expressed only by the parent name of
// an entry.
struct SectionRow {
    const char* name;
    // nullptr here is what the code tests to recognise a separator; such a row still has a name.
    const char* caption;
    int sectionType;
};

// The profile menu in menu order; nullptr names mark its separators, a type 0 the British submenu.
constexpr SectionRow SectionRows[] = {
    {"mnup01", "&HEA", 1},
    {"mnup02", "&HEB", 2},
    {"mnup03", "&HEM", 3},
    {"mnup04", "&IPE", 4},
    {"mnup015", "&INP", 15},
    {"mnup05", "&UPE", 5},
    {"mnup16", "&UNP", 16},
    {"line", nullptr, 0},
    {"mnup06", "&RHS - Square (Hotformed)", 6},
    {"mnup07", "&RHS - Rect (Hotformed)", 7},
    {"mnup08", "&CFRHS - Square (Coldformed)", 8},
    {"mnup09", "&CFRHS - Rect (Coldformed)", 9},
    {"mnuwelde", nullptr, 0},
    {"mnup21", "&I - double symmetric", 21},
    {"mnup22", "&I - single symmetric", 22},
    {"mnup23", "&Box", 23},
    {"mnup27", "&Box - Non symmetric flanges", 27},
    {"mnup24", "&HSQ - symmetric flange", 24},
    {"mnup25", "&HSQ - Non symmetric flange ", 25},
    {"mnuplate", nullptr, 0},
    {"mnup31", "&Tube", 31},
    {"mnup41", "&General", 41},
    {"mnubrtish", nullptr, 0},
};

// Kept apart from SectionRows because these items hang under the submenu mnup100 instead of
// directly under mnustiff.
constexpr SectionRow BritishRows[] = {
    {"mnuu", "&U", 101},
    {"mnuj", "&J", 102},
    {"mnuc", "&C", 103},
};
} // namespace

// A menu is placed before the entries that name it as parent, so the tree can be built in one
// pass. Keep that order when adding entries.
std::vector<MenuEntry> MainMenuEntries()
{
    std::vector<MenuEntry> menus = {
        {"mnufile", "&File", "", MK::Menu},
        {"mnufileitem_1", "&Open", "mnufile", MK::Item},
        {"mnufileitem_2", "&Save", "mnufile", MK::Item},
        {"mnufileitem_3", "&Save As", "mnufile", MK::Item},
        // The recent files and their separators are shown when the recent list holds names.
        {"mnurecentfile_0", "", "mnufile", MK::Separator, false},
        {"mnurecentfile_1", "", "mnufile", MK::Item, false},
        {"mnurecentfile_2", "", "mnufile", MK::Item, false},
        {"mnurecentfile_3", "", "mnufile", MK::Item, false},
        {"mnurecentfile_4", "", "mnufile", MK::Separator, false},
        {"mnuexit", "&Exit", "mnufile", MK::Item},
        {"mnudefault", "&Setup", "", MK::Item},
        {"mnustiff", "&Profile", "", MK::Menu},
    };
    for (const SectionRow& row : SectionRows) {
        // The row "line" becomes a separator with an empty caption, while "mnup01" becomes an item
        // captioned "&HEA".
        if (row.caption == nullptr)
            menus.push_back({row.name, "", "mnustiff", MK::Separator});
        else
            menus.push_back({row.name, row.caption, "mnustiff", MK::Item});
    }
    // The submenu entry must precede the British rows, which name it as their parent.
    menus.push_back({"mnup100", "&British profiles", "mnustiff", MK::Menu});
    for (const SectionRow& row : BritishRows) menus.push_back({row.name, row.caption, "mnup100", MK::Item});
    const MenuEntry tail[] = {
        {"mnuutskrift", "&Print", "", MK::Item},
        {"mnuHjelp", "&Help", "", MK::Menu},
        {"mnuhelpcontents", "&Contents", "mnuHjelp", MK::Item},
        {"mnuTheory", "&Theory Manual", "mnuHjelp", MK::Item},
        {"mnuabout", "&About Zarvel EC3", "mnuHjelp", MK::Item},
    };
    menus.insert(menus.end(), std::begin(tail), std::end(tail));
    return menus;
}

// Lists the profile items in menu order, British ones last, for example "mnup27" with 27 and
// "mnuu" with 101. The names point to string literals, so they stay valid after the vector is
// gone.
std::vector<SectionMenuItem> SectionMenuItems()
{
    std::vector<SectionMenuItem> items;
    // Separators carry type 0, which is no section family, so they are left out.
    for (const SectionRow& row : SectionRows)
        if (row.caption != nullptr) items.push_back({row.name, row.sectionType});
    for (const SectionRow& row : BritishRows) items.push_back({row.name, row.sectionType});
    return items;
}

} // namespace zarvel
