// Test double of the settings window: keeps the texts, visibility, enabled state, list entries and
// selections that the window's steps and handlers write.
#pragma once

#include "settings/SetupWindow.h"

#include <map>
#include <string>
#include <vector>

namespace zarvel {

// Test double of the settings window's controls. Option buttons of one group clear each other as
// the group's frame makes them do: the Norwegian pair and the three shared class options.
class RecordingSetupForm : public SetupForm {
public:
    void SetText(const std::string& control, const std::string& text) override { texts[control] = text; }
    void SetVisible(const std::string& control, bool visible) override { visible_[control] = visible; }
    void SetEnabled(const std::string& control, bool enabled) override { enabled_[control] = enabled; }
    void SetListItems(const std::string& control, const std::vector<std::string>& items) override
    {
        lists[control] = items;
    }
    void SetListIndex(const std::string& control, int index) override { listIndex[control] = index; }
    void SetChecked(const std::string& control) override
    {
        const bool norway = control.rfind("Opt_class_nor", 0) == 0;
        for (const char* option : {"Opt_class1", "Opt_class2", "Opt_class3", "Opt_class_nor_1", "Opt_class_nor_2_4"}) {
            if ((std::string(option).rfind("Opt_class_nor", 0) == 0) == norway) checked[option] = false;
        }
        checked[control] = true;
    }

    std::string Text(const std::string& control) const
    {
        const auto it = texts.find(control);
        return it == texts.end() ? std::string() : it->second;
    }
    // Controls never shown or enabled by the window count as shown and enabled, as designed.
    bool Visible(const std::string& control) const
    {
        const auto it = visible_.find(control);
        return it == visible_.end() || it->second;
    }
    bool Enabled(const std::string& control) const
    {
        const auto it = enabled_.find(control);
        return it == enabled_.end() || it->second;
    }
    bool Checked(const std::string& control) const
    {
        const auto it = checked.find(control);
        return it != checked.end() && it->second;
    }
    int ListIndex(const std::string& control) const
    {
        const auto it = listIndex.find(control);
        return it == listIndex.end() ? -1 : it->second;
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> lists;
    std::map<std::string, int> listIndex;
    std::map<std::string, bool> checked;

private:
    std::map<std::string, bool> visible_;
    std::map<std::string, bool> enabled_;
};

} // namespace zarvel
