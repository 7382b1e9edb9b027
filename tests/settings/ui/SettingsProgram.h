// The started program with the settings window opened from its Setup menu, for the window tests of
// the settings window and of the windows it opens: what a user does there (choose, click, type,
// leave) and what the tests read back.
#pragma once

#include "app/ui/StartedProgram.h"
#include "files/DefaultsFile.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/WindowBuilder.h"
#include "settings/ui/FrmSetup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

namespace zarvel::settings_ui {

namespace fs = std::filesystem;

// A folder of its own for each test, for the user's defaults file.
inline fs::path TestFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
        if (c == '/') c = '-';
    }
    const fs::path folder = fs::temp_directory_path() / ("zarvel-setup-" + std::to_string(getpid())) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The program as it starts (shipped defaults: recommended values, S355, psi0 0.7, English; two
// 5 m spans of HEA 200 under 2 kN/m G and 4 kN/m Q1), with the user's defaults file in a folder of
// the test, on the platform's screen.
struct Program : StartedProgram {
    explicit Program(const std::string& userDefaults = (TestFolder() / DefaultsFileName).string())
        : StartedProgram(Resolution::Platform, userDefaults)
    {
        Start();
    }

    // Chooses Setup in the main window's menu and runs `body` while the modal window is open; a
    // window that the body leaves open is closed with its close box.
    void WithSettings(const std::function<void(FrmSetup&)>& body)
    {
        bool ran = false;
        QTimer::singleShot(0, form.get(), [&] {
            auto* window = form->findChild<FrmSetup*>("frmSetup");
            if (window == nullptr) {
                ADD_FAILURE() << "Setup opened no settings window";
                if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
                return;
            }
            window->activateWindow();
            QApplication::setActiveWindow(window);
            QApplication::processEvents();
            body(*window);
            ran = true;
            if (window->isVisible()) window->close();
        });
        auto* setup = form->findChild<QAction*>("mnudefault");
        ASSERT_NE(setup, nullptr);
        ASSERT_TRUE(setup->isEnabled());
        setup->trigger();
        EXPECT_TRUE(ran);
        QApplication::processEvents();
    }

    std::string Label(const std::string& name) const { return form->Text(name); }
    bool Shown(const std::string& name) const { return Find<QWidget>(name)->isVisibleTo(form.get()); }
    const DesignSettings& ds() const { return model->designSettings; }
};

// What a user does in the settings window.
template <class T>
inline T* Find(FrmSetup& window, const std::string& name)
{
    T* control = qobject_cast<T*>(window.Control(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}
inline void Choose(FrmSetup& window, const std::string& list, int index)
{
    auto* combo = Find<QComboBox>(window, list);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    QApplication::processEvents();
}
inline void Click(FrmSetup& window, const std::string& button)
{
    Find<QAbstractButton>(window, button)->click();
    QApplication::processEvents();
}
// Clicks into a field (its text becomes selected) and types over it; an empty text is typed as
// Delete on the selection.
inline void TypeInto(FrmSetup& window, const std::string& field, const QString& text)
{
    QLineEdit* box = Find<QLineEdit>(window, field);
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    if (text.isEmpty()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    }
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}
inline void Press(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::processEvents();
}
// Leaves the field with a click on the Save button's place (the button takes the focus, the click
// is not made).
inline void LeaveByClickAway(FrmSetup& window)
{
    Find<QWidget>(window, "Cmd_save")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}
// The text a control shows: a frame's caption, a button's caption, a label's or a box's text; a
// window's title.
inline std::string ControlText(const QWidget* widget)
{
    if (auto* frame = qobject_cast<const FrameBox*>(widget)) return frame->title().toStdString();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return ButtonCaption(button).toStdString();
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text().toStdString();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text().toStdString();
    if (widget != nullptr && widget->isWindow()) return widget->windowTitle().toStdString();
    return {};
}
inline std::string Text(FrmSetup& window, const std::string& control) { return ControlText(window.Control(control)); }
inline bool Shown(FrmSetup& window, const std::string& control) { return window.Control(control)->isVisibleTo(&window); }
inline std::string FocusName()
{
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName().toStdString() : std::string();
}

// Runs `open` (which shows a modal window and returns when it closes) and, while the window named
// `window` is open, `body` on it; a window that the body leaves open is closed with its close box.
inline void WithModal(const std::string& window, const std::function<void()>& open,
                      const std::function<void(QDialog&)>& body)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (modal == nullptr || modal->objectName().toStdString() != window) {
            ADD_FAILURE() << "no modal window " << window << " opened"
                          << (modal != nullptr ? ", but " + modal->objectName().toStdString() : std::string());
            if (modal != nullptr) modal->close();
            return;
        }
        StartedProgram::Activate(modal);
        body(*modal);
        ran = true;
        if (modal->isVisible()) modal->close();
    });
    open();
    EXPECT_TRUE(ran) << window;
    QApplication::processEvents();
}

} // namespace zarvel::settings_ui
