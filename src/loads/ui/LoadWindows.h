// The three load-input windows of the program, one instance each for the whole run: opened from
// the main window, made visible by a reading that refuses one of their lines, hidden by a reading
// in which all their lines pass.
#pragma once

#include "loads/ui/FrmLoadWindow.h"

#include <array>
#include <memory>

namespace zarvel {

class LoadWindows {
public:
    LoadWindows(Model& model, MessageBox& messages, LoadWindowHost host, const TwipsRect& mainWindowTwips, int dpiX,
                int dpiY);

    FrmLoadWindow& Window(LoadGroup group) { return *windows_[static_cast<std::size_t>(group)]; }

    // The main window's load buttons and pictures: nothing while a span length is missing;
    // otherwise the other window of the pair is hidden and this one shown modally.
    void Open(LoadGroup group);
    // Shows a window whose line a reading refused (above an open modal load window, so the user
    // can reach the box), or hides one whose lines passed.
    void SetVisible(LoadGroup group, bool visible);
    // A reading of the loads: Q1 and Q2 windows whose lines passed are hidden, the window of a
    // refused line is shown with its box focused.
    void ShowReading(const LoadReadingResult& reading);
    // Every window shows the model's texts again.
    void ShowTexts();

private:
    void Refused(const LoadReadingResult& reading);

    Model& model_;
    std::array<std::unique_ptr<FrmLoadWindow>, LoadGroupCount> windows_;
};

} // namespace zarvel
