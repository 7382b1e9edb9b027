// The captions written by code into the main window and the load windows, in English or Norwegian,
// and the items of the end-support lists.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zarvel {

// One caption written by code: the control's object name (element i of a control array is
// "<name>_<i>") and its text in the chosen language.
struct Caption {
    std::string control;
    std::string text;
};

// A language code other than "Eng" counts as Norwegian wherever captions are chosen.
bool IsEnglish(const std::string& languageCode);

// Beam and load part of the main window: menus File and Help, project fields, beam, support,
// load and combination frames, and the results frame (whose caption names 6.10a/6.10b, or the
// user's design situation a/b under the user-defined annex).
std::vector<Caption> MainCaptions(const std::string& languageCode, const std::string& combinationRule,
                                  const std::string& annexCode);

// Steel, buckling and check part of the main window, with the profile and About menus. Runs after
// the main set, so where both write a control its text stands.
std::vector<Caption> SteelCaptions(const std::string& languageCode);

std::string ResultsFrameCaption(const std::string& languageCode, const std::string& combinationRule,
                                const std::string& annexCode);

// Caption of the language frame, written by every recalculation.
std::string LanguageFrameCaption(const std::string& languageCode);

// Items of the two end-support lists in list order: index 0 free ("F"), 1 roller ("R"), 2 fixed ("I").
std::array<std::string, 3> SupportListItems(const std::string& languageCode);

// The three load-input windows share one set of controls.
enum class LoadWindowKind { Permanent, Variable1, Variable2 };

struct LoadWindowCaptionSet {
    std::string windowTitle;
    std::vector<Caption> captions;  // the clear button and the frame and column captions
};

LoadWindowCaptionSet LoadWindowCaptions(LoadWindowKind window, const std::string& languageCode);

} // namespace zarvel
