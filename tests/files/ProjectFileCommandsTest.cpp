// Tests of the File commands with recording dialogs, message boxes and settings: what each outcome
// leaves in the file, the project name, the caption, the recent list and the model.

#include "files/FileIo.h"
#include "files/ProjectCopy.h"
#include "files/ProjectFileCommands.h"
#include "files/RecentFiles.h"
#include "loads/LoadReading.h"
#include "ProjectFixture.h"
#include "platform/testing/MemorySettingsStore.h"
#include "platform/testing/RecordingFileDialogs.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

// Plays the main window for the commands: it supplies the project and beam texts they store and
// keeps what they send back, so a test can tell a changed caption, a shown project and a refreshed
// recent menu apart. It refers to the model without owning it, so the model has to outlive it.
class FakeProjectWindow : public ProjectWindow {
public:
    explicit FakeProjectWindow(Model& m) : model(m) {}
    std::string ProjectText() const override { return projectText; }
    std::string BeamText() const override { return beamText; }
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& c) override { caption = c; }
    void ShowOpenedProject() override
    {
        ++shown;
        // The flag is sampled during the call because the commands clear it before they return;
        // afterwards a test could no longer tell whether it had been set.
        loadingWhileShown = model.appState.LoadingInProgress;
    }
    void ShowRecentFiles(const std::vector<std::string>& paths) override { menu = paths; }

    Model& model;
    std::string projectText = "Hall A";
    std::string beamText = "Purlin 3";
    std::string caption = "Zarvel EC3                   : New File";
    int shown = 0;
    bool loadingWhileShown = false;
    std::vector<std::string> menu;
};

// Gives each test its own folder, model, window, dialogs and settings, so no recent list or file
// carries over from one test to the next. A test queues the answer of the next file dialog in
// `dialogs.answers`, runs a command and then looks at the members.
class ProjectFileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final folder name over the X characters, so the pattern has to be a
        // writable array and is copied to `dir` only after the call.
        char pattern[] = "/tmp/zarvel-commands-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        model = testing::StartedModel();
        model->appState.TitleSuffix = "Zarvel EC3               ";
        model->appState.LoadingInProgress = false; // as after the start of the window
        window = std::make_unique<FakeProjectWindow>(*model);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The services work on the fixture's own members, so answers queued after this call still
    // reach the commands and their messages can be read from `messages`.
    ProjectFileServices Services() { return {messages, dialogs, settings, *window}; }
    std::string PathOf(const char* name) const { return (dir / name).string(); }
    std::vector<std::string> Recent() { return ReadRecentFiles(settings); }

    fs::path dir;
    std::unique_ptr<Model> model;
    // Declared after `model`, so it is destroyed first and its reference to the model stays valid
    // to the end.
    std::unique_ptr<FakeProjectWindow> window;
    RecordingMessageBox messages;
    RecordingFileDialogs dialogs;
    MemorySettingsStore settings;
};

TEST_F(ProjectFileCommandsTest, SaveOfANewProjectAsksForANameThenOpenReadsItBack)
{
    auto services = Services();
    const std::string a = PathOf("a.zec3");
    dialogs.answers.push_back(a);
    // 7.25 is exact in binary floating point, so the value read back below can be compared with
    // EXPECT_EQ rather than within a tolerance.
    model->structureModel.SpanLength[1] = 7.25F;
    EXPECT_EQ(SaveProjectCommand(*model, services), FileCommandOutcome::Done);
    ASSERT_EQ(dialogs.saveRequests.size(), 1U);
    EXPECT_EQ(dialogs.saveRequests[0].title, "Save As");
    EXPECT_EQ(dialogs.saveRequests[0].filter, "*.zec3");
    EXPECT_EQ(fs::file_size(a), ProjectRecordLength);
    EXPECT_EQ(model->appState.ProjectFileName, a);
    // Saving under a new name writes two blanks after the colon, where the caption from
    // UpdateProgramTitle has one.
    EXPECT_EQ(window->caption, "Zarvel EC3                 :  " + a);
    EXPECT_EQ(model->appState.CurrentDirectory, dir.string());
    EXPECT_EQ(Recent(), std::vector<std::string>{a});
    EXPECT_EQ(window->menu, std::vector<std::string>{a});
    // The stored name is padded with blanks. Comparing seven characters, the six of "Hall A" and
    // one blank, shows the padding without depending on the field's length.
    EXPECT_EQ(model->appState.ProjectName.substr(0, 7), "Hall A ");

    // Open of the file just saved: it is the open one.
    dialogs.answers.push_back(a);
    // The chosen path equals the model's ProjectFileName, which the save above has just set, so
    // Open stops with a message instead of reading the file again.
    EXPECT_EQ(OpenProjectCommand(*model, services), FileCommandOutcome::AlreadyOpen);
    EXPECT_EQ(messages.messages.back().text, " File is allready open");

    // A fresh model opens it with the saved values.
    auto other = testing::StartedModel();
    FakeProjectWindow otherWindow(*other);
    // Only the model and window are new; dialogs, messages and settings are shared. This model
    // does not have the file open, so the same path is now read rather than reported as open.
    ProjectFileServices otherServices{messages, dialogs, settings, otherWindow};
    dialogs.answers.push_back(a);
    EXPECT_EQ(OpenProjectCommand(*other, otherServices), FileCommandOutcome::Done);
    EXPECT_EQ(other->structureModel.SpanLength[1], 7.25F);
    EXPECT_EQ(other->appState.ProjectFileName, a);
    EXPECT_EQ(otherWindow.shown, 1);
    EXPECT_TRUE(otherWindow.loadingWhileShown);
    EXPECT_FALSE(other->appState.LoadingInProgress);
}

TEST_F(ProjectFileCommandsTest, SaveOfAnOpenedProjectWritesTheSamePathWithoutADialog)
{
    auto services = Services();
    const std::string a = PathOf("a.zec3");
    // The name is set by hand while no such file exists yet, so finding the file afterwards proves
    // that Save wrote it. This route leaves the recent list alone, unlike the first save of a new
    // project.
    model->appState.ProjectFileName = a;
    EXPECT_EQ(SaveProjectCommand(*model, services), FileCommandOutcome::Done);
    EXPECT_TRUE(dialogs.saveRequests.empty());
    EXPECT_TRUE(fs::exists(a));
    EXPECT_TRUE(Recent().empty());
}

TEST_F(ProjectFileCommandsTest, FailedCommandsLeaveTheProjectItsNameCaptionAndRecentList)
{
    auto services = Services();
    const std::string good = PathOf("good.zec3");
    model->appState.ProjectFileName = good;
    ASSERT_EQ(SaveProjectCommand(*model, services), FileCommandOutcome::Done);
    const auto goodBytes = ReadWholeFile(good).value();
    // Saving under an existing name does not list the file, so it is entered here to give the rows
    // below a recent list that could be spoiled.
    AddRecentFile(settings, good);

    const std::string junk = PathOf("junk.zec3");
    ASSERT_TRUE(WriteFileAtomically(junk, std::vector<uint8_t>(100, 7)));
    // A folder where the file should be: the write cannot replace it.
    const std::string blocked = PathOf("blocked.zec3");
    fs::create_directory(blocked);

    // One failing command: `chosen` is the dialog's answer, with nullopt for Cancel, and `save`
    // picks Save As instead of Open.
    struct Row {
        std::optional<std::string> chosen;
        bool save;
        FileCommandOutcome outcome;
        std::string message;
    };
    // The two Cancel messages differ: the one from Open ends in blanks, the one from Save As does
    // not.
    const Row rows[] = {
        {std::nullopt, false, FileCommandOutcome::Cancelled, "Cancel were pressed   "},
        {PathOf("missing.zec3"), false, FileCommandOutcome::Missing, "Cannot find file : -" + PathOf("missing.zec3")},
        {junk, false, FileCommandOutcome::Incompatible, "Input file not compatible with Zarvel Version   1.2.1"},
        {std::nullopt, true, FileCommandOutcome::Cancelled, "Cancel were pressed"},
        {blocked, true, FileCommandOutcome::WriteFailed, "Error encountered while trying to saveasfile rutine"},
    };
    // The model is filled after the good file was written, so memory and file now differ. A failed
    // command that reloaded the model or wrote over the good file would therefore show up in the
    // comparisons.
    testing::MakeFullProject(*model, 22);
    // The encoded record serves as a snapshot of all the project data the file holds. The texts
    // "x" and "y" are the same in both encodings, so only a change in the model can alter the
    // bytes.
    const auto before = EncodeProjectRecord(StoreProjectInRecord(*model, "x", "y"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        // The rows share one model and window, so the caption is set to a known marker before each
        // command.
        window->caption = "caption before";
        dialogs.answers.push_back(row.chosen);
        const auto outcome =
            row.save ? SaveProjectAsCommand(*model, services) : OpenProjectCommand(*model, services);
        EXPECT_EQ(outcome, row.outcome);
        EXPECT_EQ(messages.messages.back().text, row.message);
        EXPECT_EQ(model->appState.ProjectFileName, good);
        EXPECT_EQ(window->caption, "caption before");
        EXPECT_EQ(Recent(), std::vector<std::string>{good});
        EXPECT_EQ(EncodeProjectRecord(StoreProjectInRecord(*model, "x", "y")), before);
        EXPECT_FALSE(model->appState.LoadingInProgress);
        EXPECT_EQ(window->shown, 0);
    }
    EXPECT_EQ(ReadWholeFile(good).value(), goodBytes);
    EXPECT_TRUE(fs::is_directory(blocked));
    // A failed write must not leave its temporary file beside the target either.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// A load line that the load window refused stays in the load tables (the recalculation stops on
// it). Here the third uniform line of G names span 3 of the two-span beam; Open refuses a file
// with such a line, so Save must not write it over the good file and report success.
TEST_F(ProjectFileCommandsTest, ASaveThatOpenWouldRefuseFailsAndKeepsThePreviousFile)
{
    auto services = Services();
    const std::string good = PathOf("good.zec3");
    model->appState.ProjectFileName = good;
    ASSERT_EQ(SaveProjectCommand(*model, services), FileCommandOutcome::Done);
    const auto goodBytes = ReadWholeFile(good).value();

    model->loadFormTexts.G.UniformSpan[2].Text = "3";
    model->loadFormTexts.G.UniformLoad[2].Text = "2";
    RecordingMessageBox loadMessages;
    // Reading carries the texts into the tables. The line is refused, yet its span number stays in
    // the table, and that is the state Save has to cope with.
    ASSERT_TRUE(ReadAllLoads(*model, loadMessages).Refused());
    ASSERT_EQ(model->loadTables.G.UniformSpan[3], 3);

    EXPECT_EQ(SaveProjectCommand(*model, services), FileCommandOutcome::WriteFailed);
    EXPECT_EQ(messages.messages.back().text, "Error encountered while trying to Savefile rutine.");
    EXPECT_EQ(ReadWholeFile(good).value(), goodBytes);
    auto other = testing::StartedModel();
    EXPECT_EQ(ReadProjectFile(good, *other), ReadProjectOutcome::Read);

    // Save As to a new name writes nothing either.
    const std::string fresh = PathOf("fresh.zec3");
    dialogs.answers.push_back(fresh);
    EXPECT_EQ(SaveProjectAsCommand(*model, services), FileCommandOutcome::WriteFailed);
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_EQ(model->appState.ProjectFileName, good);

    // With the line cleared again the project saves and opens as before.
    model->loadFormTexts.G.UniformSpan[2].Text.clear();
    model->loadFormTexts.G.UniformLoad[2].Text.clear();
    // Clearing the texts is not enough, because Save works from the tables; reading the loads
    // again takes the refused line out of them.
    ASSERT_FALSE(ReadAllLoads(*model, loadMessages).Refused());
    EXPECT_EQ(SaveProjectCommand(*model, services), FileCommandOutcome::Done);
    EXPECT_EQ(ReadProjectFile(good, *other), ReadProjectOutcome::Read);
    // Just the first two uniform lines of G are left; the cleared third line is not counted.
    EXPECT_EQ(other->loadTables.G.UniformCount, 2);
}

TEST_F(ProjectFileCommandsTest, NorwegianProjectSwitchesTheLanguageWhenOpened)
{
    auto services = Services();
    const std::string n = PathOf("n.zec3");
    model->designSettings.LanguageCode = "Nor";
    ASSERT_TRUE(WriteProjectFile(n, *model, "Prosjekt 1", "Bjelk 1"));
    // Set back to English after writing, so that the Norwegian found after Open can only have come
    // from the file. WriteProjectFile was given the path directly and the model's file name was
    // not set to it, so Open does not take the file as already open.
    model->designSettings.LanguageCode = "Eng";
    dialogs.answers.push_back(n);
    EXPECT_EQ(OpenProjectCommand(*model, services), FileCommandOutcome::Done);
    EXPECT_EQ(model->designSettings.LanguageCode, "Nor");
}

TEST_F(ProjectFileCommandsTest, AnUnstableBeamFromAFileIsOpenedWithTheSupportWarning)
{
    const std::string path = PathOf("cantilever-free.zec3");
    // One span, free at the start and on a roller at the end: one restrained deflection, a mechanism.
    model->structureModel.SpanCount = 1;
    // A beam in bending needs at least two restraints, and the roller gives one, so the beam can
    // turn about it as a rigid body.
    model->structureModel.StartSupportCode = "F";
    model->structureModel.EndSupportCode = "R";
    ASSERT_TRUE(WriteProjectFile(path, *model, "P", "B"));
    auto other = testing::StartedModel();
    FakeProjectWindow otherWindow(*other);
    ProjectFileServices otherServices{messages, dialogs, settings, otherWindow};
    dialogs.answers.push_back(path);
    // Instability is a warning and not a refusal: the outcome is Done, the project stays loaded
    // and the flag marks it as unstable.
    EXPECT_EQ(OpenProjectCommand(*other, otherServices), FileCommandOutcome::Done);
    EXPECT_TRUE(other->appState.BeamUnstable);
    EXPECT_EQ(messages.messages.back().text, "Number of restraints are insufficient,the beam is unstable");
}

TEST(RecentFiles, FourPathsNewestFirstEachOnce)
{
    MemorySettingsStore store;
    struct Step {
        const char* path;
        std::vector<std::string> after;
    };
    // The steps run on one store, so each `after` builds on the row before it and the order of the
    // rows matters.
    const Step steps[] = {
        {"a", {"a"}},
        {"b", {"b", "a"}},
        {"c", {"c", "b", "a"}},
        {"d", {"d", "c", "b", "a"}},
        {"c", {"c", "d", "b", "a"}},      // a listed file moves to the top
        {"e", {"e", "c", "d", "b"}},      // the oldest drops out
        {"e", {"e", "c", "d", "b"}},      // the newest again: nothing moves
        {"b", {"b", "e", "c", "d"}},      // listed once, not twice
    };
    for (const Step& s : steps) {
        AddRecentFile(store, s.path);
        EXPECT_EQ(ReadRecentFiles(store), s.after) << s.path;
    }
    // The stored entries are numbered from 1 with the newest first; after the last step, b, e, c,
    // d, entry 1 is b and entry 4 is d.
    EXPECT_EQ(store.ReadText("Zarvel-NS3472", "Recent Files", "RecentFile1"), "b");
    EXPECT_EQ(store.ReadText("Zarvel-NS3472", "Recent Files", "RecentFile4"), "d");
    EXPECT_EQ(RecentFileCaption(1, "/p/a.zec3"), "1. /p/a.zec3");
}

TEST_F(ProjectFileCommandsTest, ARecentEntryOpensItsFileAndMovesItToTheTop)
{
    auto services = Services();
    const std::string a = PathOf("a.zec3");
    const std::string b = PathOf("b.zec3");
    ASSERT_TRUE(WriteProjectFile(a, *model, "A", "1"));
    ASSERT_TRUE(WriteProjectFile(b, *model, "B", "2"));
    AddRecentFile(settings, a);
    AddRecentFile(settings, b);
    // Entries count from 1, newest first. With a added before b the list is b, a, so entry 2 is a;
    // opening it turns the list into a, b.
    EXPECT_EQ(OpenRecentFileCommand(*model, services, 2), FileCommandOutcome::Done);
    EXPECT_EQ(model->appState.ProjectFileName, a);
    EXPECT_EQ(Recent(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(model->appState.ProjectName.substr(0, 2), "A ");
}

} // namespace
} // namespace zarvel
