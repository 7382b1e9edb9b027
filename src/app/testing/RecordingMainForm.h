// Test double of the main window that records the text, state and position written to each control.
#pragma once

#include "app/MainForm.h"

#include <map>
#include <string>
#include <vector>

namespace zarvel {

// Test double: a main window that only remembers what was written to each control.
class RecordingMainForm : public MainForm {
public:
    struct Control {
        std::string text;
        bool visible = true;
        bool enabled = true;
        Color foreColor = ColorBlack;
        double left = 0.0;
        double top = 0.0;
        double width = 0.0;
        double height = 0.0;
        std::vector<std::string> items;
        int listIndex = -1;
        bool checked = false;
    };

    bool HasControl(const std::string& control) const override { return controls.count(control) != 0; }
    std::string Text(const std::string& control) const override
    {
        const auto it = controls.find(control);
        return it == controls.end() ? std::string() : it->second.text;
    }
    void SetText(const std::string& control, const std::string& text) override { controls[control].text = text; }
    void SetVisible(const std::string& control, bool visible) override { controls[control].visible = visible; }
    void SetEnabled(const std::string& control, bool enabled) override { controls[control].enabled = enabled; }
    void SetForeColor(const std::string& control, Color color) override { controls[control].foreColor = color; }
    void SetLeft(const std::string& control, double twips) override { controls[control].left = twips; }
    void SetTop(const std::string& control, double twips) override { controls[control].top = twips; }
    double Width(const std::string& control) const override
    {
        const auto it = controls.find(control);
        return it == controls.end() ? 0.0 : it->second.width;
    }
    double Height(const std::string& control) const override
    {
        const auto it = controls.find(control);
        return it == controls.end() ? 0.0 : it->second.height;
    }
    void SetListIndex(const std::string& control, int index) override { controls[control].listIndex = index; }
    void SetChecked(const std::string& control, bool checked) override { controls[control].checked = checked; }
    void SetListItems(const std::string& control, const std::vector<std::string>& items) override
    {
        controls[control].items = items;
    }

    std::map<std::string, Control> controls;
};

} // namespace zarvel
