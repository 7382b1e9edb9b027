// The started program with its section windows, for the section windows' tests, and the beam's
// support moment and shear that every utilisation of those tests divides by a resistance.
#pragma once

#include "app/ui/StartedProgram.h"
#include "platform/ui/LayoutWalk.h"
#include "sectionforms/ui/SectionWindow.h"
#include "sectionforms/ui/SectionWindows.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace zarvel {

// The program as started: two 5 m spans on rollers under the default loads of a new project
// (2.0 kN/m permanent, 4.0 kN/m imposed, no self weight), S355, the recommended values, 6.10a:
//   q = 1.35 x 2.0 + 1.5 x 0.7 x 4.0 = 6.9 kN/m;
//   moment over the inner support qL^2/8 = 6.9 x 25 / 8 = 21.56 kNm, shear there 5qL/8 = 21.56 kN.
inline constexpr double SupportMoment = 21.5625;  // kNm
inline constexpr double SupportShear = 21.5625;   // kN

struct SectionWindowProgram : StartedProgram {
    explicit SectionWindowProgram(Resolution resolution = Resolution::Fixed96) : StartedProgram(resolution)
    {
        sections = std::make_unique<SectionWindows>(*form, *model);
        Start();
    }
    ~SectionWindowProgram() override { sections.reset(); }

    // The profile menu's entry, then the window it opened as a `Window`.
    template <class Window>
    Window* OpenFromMenu(const char* entry, int16_t type)
    {
        auto* action = form->findChild<QAction*>(entry);
        EXPECT_TRUE(action->isEnabled()) << entry;
        action->trigger();
        QApplication::processEvents();
        return qobject_cast<Window*>(sections->Window(type));
    }
    static std::string WindowLabel(const QWidget* window, const char* name)
    {
        return window->findChild<QLabel*>(name)->text().toStdString();
    }
    // The number at the start of a value label ("223.1 kNm").
    static double WindowValue(const QWidget* window, const char* name) { return std::stod(WindowLabel(window, name)); }
    // A utilisation as the main window writes it.
    static std::string Usage(double value)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }

    // The folder that ZARVEL_SCREENSHOTS names for the windows to be saved in; empty when none.
    static QString ScreenshotFolder() { return qEnvironmentVariable("ZARVEL_SCREENSHOTS"); }
    // Saves the window as "<window><suffix>_<dpi>dpi.png" in the screenshot folder, when one is named.
    void SaveScreenshot(QWidget& window, const QString& suffix = {}) const
    {
        const QString folder = ScreenshotFolder();
        if (folder.isEmpty()) return;
        const QString name = QString("%1%2_%3dpi.png").arg(window.objectName(), suffix).arg(form->DpiY());
        window.grab().save(QDir(folder).filePath(name));
    }
    // The layout walk over the window's controls, every finding a failure; then the window saved.
    void ExpectReadable(SectionWindow& window) const
    {
        const std::vector<std::string> findings = WalkControls(
            window, [&window](const std::string& name) -> const QObject* { return window.Control(name); });
        EXPECT_TRUE(findings.empty()) << window.objectName().toStdString() << ": " << findings.size()
                                      << " findings at " << form->DpiY() << " dpi:" << Findings(findings);
        SaveScreenshot(window);
    }

    std::unique_ptr<SectionWindows> sections;
};

} // namespace zarvel
