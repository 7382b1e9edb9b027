// Offscreen tests of the dimension windows as a user works them: the window opened from the profile
// menu, dimensions typed and left with Tab or Enter, the recalculated main window read against
// hand calculations.
#include "sectionforms/ui/SectionWindows.h"

#include "app/ui/StartedProgram.h"
#include "platform/ui/LayoutWalk.h"
#include "sectionforms/ui/DimensionWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace zarvel {
namespace {

// The program as started: two 5 m spans on rollers under the default loads of a new project
// (2.0 kN/m permanent, 4.0 kN/m imposed, no self weight), S355, the recommended values, 6.10a:
//   q = 1.35 x 2.0 + 1.5 x 0.7 x 4.0 = 6.9 kN/m;
//   moment over the inner support qL^2/8 = 6.9 x 25 / 8 = 21.56 kNm, shear there 5qL/8 = 21.56 kN.
constexpr double SupportMoment = 21.5625;  // kNm
constexpr double SupportShear = 21.5625;   // kN

struct Program : StartedProgram {
    explicit Program(Resolution resolution = Resolution::Fixed96) : StartedProgram(resolution)
    {
        sections = std::make_unique<SectionWindows>(*form, *model);
        Start();
    }
    ~Program() override { sections.reset(); }

    DimensionWindow* FromMenu(const char* entry, int16_t type)
    {
        auto* action = form->findChild<QAction*>(entry);
        EXPECT_TRUE(action->isEnabled()) << entry;
        action->trigger();
        QApplication::processEvents();
        auto* window = qobject_cast<DimensionWindow*>(sections->Window(type));
        if (window != nullptr) Activate(window);
        return window;
    }
    static QLineEdit* FieldOf(DimensionWindow* window, const char* name)
    {
        return window->findChild<QLineEdit*>(name);
    }
    // The user clicks into the field, types over its selected text and leaves it with Tab.
    void Type(DimensionWindow* window, const char* field, const char* text)
    {
        QLineEdit* box = FieldOf(window, field);
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        box->selectAll();
        box->insert(QString::fromUtf8(text));
        Key(box, Qt::Key_Tab);
    }
    static void Key(QWidget* target, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        QApplication::processEvents();
    }
    static std::string WindowLabel(DimensionWindow* window, const char* name)
    {
        return window->findChild<QLabel*>(name)->text().toStdString();
    }
    static double WindowValue(DimensionWindow* window, const char* name) { return std::stod(WindowLabel(window, name)); }
    static std::string Usage(double value)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }
    std::string LastMessage() const { return messages.messages.empty() ? "" : messages.messages.back().text; }

    std::unique_ptr<SectionWindows> sections;
};

// Every dimension window at the platform's resolution (ctest runs this at 96 dpi and again at a
// logical 120 dpi): every shown control inside its frame, clear of the frame's caption and of its
// neighbours, and a line high. With ZARVEL_SCREENSHOTS naming a folder the windows are saved there.
TEST(DimensionWindowsLayout, EveryWindowIsReadableAtThePlatformsResolution)
{
    Program p(Program::Resolution::Platform);
    const QString folder = qEnvironmentVariable("ZARVEL_SCREENSHOTS");
    const std::pair<const char*, int16_t> entries[] = {{"mnup21", 21}, {"mnup22", 22}, {"mnup23", 23},
                                                       {"mnup27", 27}, {"mnup24", 24}, {"mnup25", 25},
                                                       {"mnup31", 31}, {"mnup41", 41}};
    for (const auto& [entry, type] : entries) {
        DimensionWindow* window = p.FromMenu(entry, type);
        ASSERT_NE(window, nullptr) << entry;
        const std::vector<std::string> findings = WalkControls(
            *window, [window](const std::string& name) -> const QObject* { return window->Control(name); });
        EXPECT_TRUE(findings.empty()) << window->objectName().toStdString() << ": " << findings.size()
                                      << " findings at " << p.form->DpiY() << " dpi:" << Findings(findings);
        if (!folder.isEmpty()) {
            const QString name = QString("%1_%2dpi.png").arg(window->objectName()).arg(p.form->DpiY());
            window->grab().save(QDir(folder).filePath(name));
            if (auto* picture = window->findChild<QPushButton*>("Picture")) {
                picture->click();
                QApplication::processEvents();
                window->grab().save(QDir(folder).filePath(
                    QString("%1_picture_%2dpi.png").arg(window->objectName()).arg(p.form->DpiY())));
            }
        }
        window->close();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace zarvel
