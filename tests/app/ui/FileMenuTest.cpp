// Offscreen tests of the File menu as a user works it: save a project, start the program again,
// open the saved file and read the same results; the recent-file entries of the menu.
#include "app/ui/FileMenu.h"
#include "app/ui/StartedProgram.h"
#include "files/FileIo.h"
#include "platform/testing/MemorySettingsStore.h"
#include "platform/testing/RecordingFileDialogs.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

// The program as it starts (two 5 m spans of HEA 200 in S355, default loads) with its File menu;
// the dialogs answer with queued paths and the settings live in memory, shared between runs.
struct Program : StartedProgram {
    explicit Program(MemorySettingsStore& store) : settings(store)
    {
        menu = std::make_unique<FileMenu>(*form, *handlers, *model, messages, dialogs, settings);
        Start();
    }
    ~Program() override { menu.reset(); }
    void Choose(const std::string& item) { Find<QAction>(item)->trigger(); }
    // The user types a length into span box i and presses Enter.
    void TypeSpan(int i, const char* text)
    {
        QLineEdit* box = Find<QLineEdit>("Txtfelt_" + std::to_string(i));
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        box->selectAll();
        for (const QChar c : QString(text)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QApplication::processEvents();
    }
    std::string Caption() const { return form->windowTitle().toStdString(); }

    RecordingFileDialogs dialogs;
    MemorySettingsStore& settings;
    std::unique_ptr<FileMenu> menu;
};

class FileMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zarvel-filemenu-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string PathOf(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
    MemorySettingsStore settings;
};

TEST_F(FileMenuTest, ASavedProjectOpensInANewRunWithTheSameResults)
{
    const std::string path = PathOf("hall.zec3");
    {
        Program run(settings);
        EXPECT_TRUE(run.Find<QAction>("mnufileitem_1")->isEnabled());
        // L = 10 m: support moment 6.9 x 100 / 8 = 86.25 kNm / 152.5 kNm = 0.566;
        // shear 5qL/8 = 43.1 kN / 370.6 kN = 0.116.
        run.TypeSpan(0, "10");
        run.TypeSpan(1, "10");
        ASSERT_EQ(run.Label("Lbl_mom_0"), "0.57");
        run.Find<QLineEdit>("txtprosjekt")->setText("Hall B");
        run.dialogs.answers.push_back(path);
        run.Choose("mnufileitem_2"); // Save of a new project asks for a name
        ASSERT_EQ(run.dialogs.saveRequests.size(), 1U);
        EXPECT_EQ(run.dialogs.saveRequests[0].title, "Save As");
        EXPECT_EQ(fs::file_size(path), 5059U);
        EXPECT_EQ(run.Caption(), run.model->appState.TitleSuffix + "  :  " + path);
    }
    Program next(settings);
    ASSERT_EQ(next.Label("Lbl_mom_0"), "0.14"); // the new project: qL^2/8 = 21.56 kNm / 152.5
    EXPECT_EQ(next.Find<QAction>("mnurecentfile_1")->text().toStdString(), "1. " + path);
    next.dialogs.answers.push_back(path);
    next.Choose("mnufileitem_1");
    ASSERT_EQ(next.dialogs.openRequests.size(), 1U);
    EXPECT_EQ(next.dialogs.openRequests[0].filter, "*.zec3");
    EXPECT_EQ(next.Label("Lbl_mom_0"), "0.57");
    EXPECT_EQ(next.Label("Lbl_mom_1"), "0.57");
    EXPECT_EQ(next.Label("Lbl_tau_0"), "0.12");
    EXPECT_EQ(next.Find<QLineEdit>("Txtfelt_0")->text(), "10.000");
    EXPECT_EQ(next.Find<QLineEdit>("txtprosjekt")->text(), "Hall B");
    // After the recalculation the caption has its English form.
    EXPECT_EQ(next.Caption(), next.model->appState.TitleSuffix + "   : " + path);
    EXPECT_FALSE(next.model->appState.LoadingInProgress);
}

TEST_F(FileMenuTest, AnIncompatibleFileLeavesTheWindowAsItWas)
{
    const std::string junk = PathOf("notes.zec3");
    ASSERT_TRUE(WriteFileAtomically(junk, std::vector<uint8_t>(200, 'x')));
    Program run(settings);
    run.TypeSpan(0, "10");
    const std::string caption = run.Caption();
    const std::string moment = run.Label("Lbl_mom_0");
    run.dialogs.answers.push_back(junk);
    run.Choose("mnufileitem_1");
    ASSERT_FALSE(run.messages.messages.empty());
    EXPECT_EQ(run.messages.messages.back().text, "Input file not compatible with Zarvel Version   1.2.1");
    EXPECT_EQ(run.Caption(), caption);
    EXPECT_EQ(run.Label("Lbl_mom_0"), moment);
    EXPECT_EQ(run.Find<QLineEdit>("Txtfelt_0")->text(), "10.000");
    EXPECT_NE(run.model->appState.ProjectFileName, junk);
    EXPECT_FALSE(run.Find<QAction>("mnurecentfile_1")->isVisible());
}

TEST_F(FileMenuTest, TheRecentFilesMenuKeepsFourEntriesNewestFirstEachOnce)
{
    Program run(settings);
    const auto entry = [&](int k) { return run.Find<QAction>("mnurecentfile_" + std::to_string(k)); };
    for (const char* name : {"a.zec3", "b.zec3", "c.zec3", "d.zec3", "e.zec3", "c.zec3"}) {
        run.dialogs.answers.push_back(PathOf(name));
        run.Choose("mnufileitem_3");
    }
    EXPECT_TRUE(run.Find<QAction>("mnurecentfile_0")->isVisible());
    const char* expected[] = {"c.zec3", "e.zec3", "d.zec3", "b.zec3"};
    for (int k = 1; k <= 4; ++k) {
        ASSERT_TRUE(entry(k)->isVisible()) << k;
        EXPECT_FALSE(entry(k)->isSeparator()) << k;
        EXPECT_EQ(entry(k)->text().toStdString(), std::to_string(k) + ". " + PathOf(expected[k - 1]));
    }
    // Choosing entry 3 opens d and makes it the newest.
    entry(3)->trigger();
    EXPECT_EQ(run.model->appState.ProjectFileName, PathOf("d.zec3"));
    EXPECT_EQ(entry(1)->text().toStdString(), "1. " + PathOf("d.zec3"));
    EXPECT_EQ(entry(2)->text().toStdString(), "2. " + PathOf("c.zec3"));
    EXPECT_EQ(entry(3)->text().toStdString(), "3. " + PathOf("e.zec3"));
}

} // namespace
} // namespace zarvel
