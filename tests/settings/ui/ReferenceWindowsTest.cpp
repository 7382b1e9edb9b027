// Offscreen tests of the reference windows as a user opens them from the started program: the psi0
// table of each annex and the example of user factors from the settings window's picture buttons,
// the combination expressions of each annex from the main window's combination button. Each window
// is read (title, captions, every row and expression), sized against the main window and closed;
// the layout walk runs over every window at the platform's resolution (ctest runs it at 96 and at
// a logical 120 dpi). ZARVEL_SCREENSHOTS=<folder> saves every window as a PNG there.
#include "settings/CombinationWindows.h"
#include "settings/Psi0Tables.h"
#include "settings/UserFactorExample.h"
#include "settings/ui/FrmBuildCategory.h"
#include "settings/ui/FrmInfoUls.h"
#include "settings/ui/FrmLoadCombination.h"
#include "settings/ui/SettingsProgram.h"

#include "platform/qt/QtDrawingWidget.h"
#include "platform/ui/LayoutWalk.h"

#include <QDir>
#include <QFontMetrics>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace zarvel {
namespace {

using namespace settings_ui;

std::string WindowText(QDialog& window, const std::string& control)
{
    QWidget* widget = window.findChild<QWidget*>(QString::fromStdString(control));
    EXPECT_NE(widget, nullptr) << control;
    return ControlText(widget);
}

// What the psi0 window shows: its title, caption and every row against the annex's table.
void ExpectPsi0Window(QDialog& w, const Psi0Table& table, const std::string& language, const QWidget& main)
{
    for (const auto& [control, text] : Psi0WindowTexts(table, language)) {
        EXPECT_EQ(control == table.window ? w.windowTitle().toStdString() : WindowText(w, control), text) << control;
    }
    for (const Psi0Row& row : table.rows) {
        const std::string value = row.valueLabel != nullptr ? row.valueLabel : std::string(row.categoryLabel) + "_psi0";
        EXPECT_EQ(WindowText(w, value), row.value) << value;
    }
    EXPECT_EQ(WindowText(w, table.okButton), "OK");
    // Sized from the main window's outer size: 0.4 x 0.54 for ten rows, 0.52 for nine, Denmark 0.5 x 0.7.
    EXPECT_NEAR(w.frameGeometry().width(), table.widthOfMain * main.frameGeometry().width(), 1.0);
    EXPECT_NEAR(w.frameGeometry().height(), table.heightOfMain * main.frameGeometry().height(), 1.0);
}

// Whatever the settings window's buttons open, the model stays as it was: compared on the values
// that a recalculation would change.
struct ModelSnapshot {
    explicit ModelSnapshot(const Model& m)
        : annex(m.designSettings.AnnexCode), language(m.designSettings.LanguageCode),
          psi0(m.designSettings.Psi0Q1), q1610a(m.designSettings.LoadFactorQ1610a),
          moment(m.analysisResults.MomentMax[1][1])
    {
    }
    bool operator==(const ModelSnapshot&) const = default;
    std::string annex;
    std::string language;
    float psi0;
    float q1610a;
    float moment;
};

TEST(Psi0Windows, ThePsi0ButtonOpensTheTableOfEveryAnnexWhichOkCloses)
{
    Program p;
    p.WithSettings([&](FrmSetup& settings) {
        for (int annex = 0; annex < 6; ++annex) {
            Choose(settings, "Comb_country_annex", annex);
            const Psi0Table* table = Psi0TableOf(p.ds().AnnexCode);
            ASSERT_NE(table, nullptr);
            SCOPED_TRACE(table->window);
            ASSERT_TRUE(Shown(settings, "Cmd_psi0"));
            // The window shows fixed texts: a psi0 chosen for Q1 changes none of them.
            Choose(settings, "Comb_psi0_1", annex);
            const ModelSnapshot before(*p.model);
            WithModal(
                table->window, [&] { Click(settings, "Cmd_psi0"); },
                [&](QDialog& w) {
                    EXPECT_EQ(w.parentWidget(), &settings);
                    ExpectPsi0Window(w, *table, "Eng", *p.form);
                    w.findChild<QPushButton*>(table->okButton)->click();
                    EXPECT_FALSE(w.isVisible());
                });
            EXPECT_EQ(ModelSnapshot(*p.model), before);
            EXPECT_TRUE(settings.isVisible());
        }
        // The user-defined factors have no psi0 table: the button is hidden with its frame.
        Choose(settings, "Comb_country_annex", 6);
        EXPECT_FALSE(Shown(settings, "Cmd_psi0"));
        EXPECT_FALSE(Find<QWidget>(settings, "Cmd_psi0")->isVisibleTo(&settings));
    });
}

// Back in the settings window its activation shows the model again: a list that the user opened
// without choosing shows the stored psi0 once the psi0 window has closed.
TEST(Psi0Windows, ClosingThePsi0WindowShowsTheSettingsFromTheModelAgain)
{
    Program p;
    p.WithSettings([&](FrmSetup& settings) {
        auto* list = Find<QComboBox>(settings, "Comb_psi0_1");
        const int stored = list->currentIndex();
        {
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(stored == 0 ? 1 : 0);
        }
        WithModal("frm_Z_build_cat_ec", [&] { Click(settings, "Cmd_psi0"); }, [](QDialog&) {});
        EXPECT_EQ(list->currentIndex(), stored);
        EXPECT_TRUE(settings.isVisible());
    });
}

TEST(Psi0Windows, NorwaysTableIsNorwegianUnderNorwegianAndTheOthersStayEnglish)
{
    Program p;
    p.model->designSettings.LanguageCode = "Nor";
    p.WithSettings([&](FrmSetup& settings) {
        // Choosing Norway makes the language Norwegian; Sweden's table is English all the same.
        for (const int annex : {1, 2, 4}) {
            Choose(settings, "Comb_country_annex", annex);
            p.model->designSettings.LanguageCode = "Nor";
            const Psi0Table* table = Psi0TableOf(p.ds().AnnexCode);
            WithModal(
                table->window, [&] { Click(settings, "Cmd_psi0"); },
                [&](QDialog& w) {
                    ExpectPsi0Window(w, *table, "Nor", *p.form);
                    if (annex == 1) {
                        EXPECT_EQ(w.windowTitle().toStdString(), "Anbefalte verdier for psi0 faktorer, Norge");
                        EXPECT_EQ(WindowText(w, "Lbl_a"), "A : Boliger");
                        EXPECT_EQ(WindowText(w, "Lbl_w"), "Vind laster");
                        EXPECT_EQ(WindowText(w, "Lbl_w_psi0"), "psi0 = 0.6");
                    } else {
                        EXPECT_EQ(WindowText(w, "Lbl_a"), "A : Domestic, residential areas");
                    }
                });
        }
    });
}

TEST(UserFactorExampleWindow, TheUserButtonOpensTheExampleWhichOnlyTheCloseBoxCloses)
{
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        Program p;
        p.model->designSettings.LanguageCode = language;
        p.WithSettings([&](FrmSetup& settings) {
            Choose(settings, "Comb_country_annex", 6);
            ASSERT_TRUE(Shown(settings, "Cmd_user"));
            const ModelSnapshot before(*p.model);
            WithModal(
                UserFactorExampleWindowName, [&] { Click(settings, "Cmd_user"); },
                [&](QDialog& w) {
                    EXPECT_EQ(w.windowTitle().toStdString(), "Example of user defined load factors");
                    EXPECT_EQ(WindowText(w, "Label1"), "The above table represents Partial Factors from DNV-OS-C101");
                    EXPECT_NE(w.findChild<QtDrawingWidget*>("Pic1"), nullptr);
                    EXPECT_TRUE(w.findChildren<QPushButton*>().isEmpty());
                    Press(&w, Qt::Key_Escape);
                    EXPECT_TRUE(w.isVisible());
                    w.close();
                    EXPECT_FALSE(w.isVisible());
                });
            EXPECT_EQ(ModelSnapshot(*p.model), before);
        });
    }
}

// ---- Combination windows, from the main window ----

// Chooses the annex in the settings window and closes it with OK.
void ChooseAnnex(Program& p, int annex)
{
    p.WithSettings([&](FrmSetup& settings) {
        Choose(settings, "Comb_country_annex", annex);
        Click(settings, "Cmd_ok");
    });
}

void ExpectCombinationWindow(QDialog& w, const std::string& name, const std::string& language, const QWidget& main,
                             int dpi)
{
    for (const auto& [control, text] : CombinationWindowTexts(name, language)) {
        EXPECT_EQ(control == name ? w.windowTitle().toStdString() : WindowText(w, control), text) << control;
    }
    const CombinationWindowLayout designed = LayoutCombinationWindow(name, language, 15360);
    for (const ControlEntry& entry : designed.layout.Entries()) {
        if (!entry.text.empty()) {
            EXPECT_EQ(WindowText(w, entry.name), entry.text) << entry.name;
        }
    }
    // The recommended values' window is 0.37 and the user window 0.39 of the main window's outer
    // width; the others keep their design width, 5700 twips inside their frame.
    if (name == "frm_Z_loadcomb_ec" || name == UserCombinationWindowName) {
        const double fraction = name == UserCombinationWindowName ? 0.39 : 0.37;
        EXPECT_NEAR(w.frameGeometry().width(), fraction * main.frameGeometry().width(), 1.0);
    } else {
        EXPECT_NEAR(w.width(), 5700.0 * dpi / 1440, 1.0);
    }
}

TEST(CombinationWindows, TheCombinationButtonOpensTheExpressionsOfEveryAnnexWhichOkCloses)
{
    Program p;
    for (int annex = 0; annex < 6; ++annex) {
        ChooseAnnex(p, annex);
        const std::string name = CombinationWindowName(p.ds().AnnexCode);
        SCOPED_TRACE(name);
        auto* button = p.Find<QPushButton>("Cmd_610a_b");
        ASSERT_TRUE(button->isVisibleTo(p.form.get()));
        ASSERT_TRUE(button->isEnabled());
        const ModelSnapshot before(*p.model);
        WithModal(
            name, [&] { button->click(); },
            [&](QDialog& w) {
                ExpectCombinationWindow(w, name, "Eng", *p.form, p.form->DpiX());
                w.findChild<QPushButton*>("Command1")->click();
                EXPECT_FALSE(w.isVisible());
            });
        EXPECT_EQ(ModelSnapshot(*p.model), before);
    }
}

TEST(CombinationWindows, NorwaysWindowFollowsTheLanguageTheOthersDoNot)
{
    Program p;
    ChooseAnnex(p, 1);
    // Under the Norwegian annex the main window's language buttons switch to Norwegian.
    p.Find<QPushButton>("Cmd_nor")->click();
    QApplication::processEvents();
    ASSERT_EQ(p.ds().LanguageCode, "Nor");
    auto* button = p.Find<QPushButton>("Cmd_610a_b");
    WithModal(
        "frm_Z_loadcomb_no", [&] { button->click(); },
        [&](QDialog& w) {
            ExpectCombinationWindow(w, "frm_Z_loadcomb_no", "Nor", *p.form, p.form->DpiX());
            EXPECT_EQ(w.windowTitle().toStdString(), "Design situasjon 6.10a og 6.10.b - Norge");
            EXPECT_EQ(WindowText(w, "Label2"), " 1.35*G + Kfi*1.5*psi0_1*Q1 + Kfi*1.5*psi0_2*Q2");
        });
    // Another annex makes the language English; Sweden's window has one set of texts in any case.
    ChooseAnnex(p, 2);
    p.model->designSettings.LanguageCode = "Nor";
    WithModal(
        "frm_Z_loadcomb_sw", [&] { button->click(); },
        [&](QDialog& w) { EXPECT_EQ(w.windowTitle().toStdString(), "Loadcombination 6.10a og 6.10b - Sweden"); });
}

TEST(CombinationWindows, WhileAProjectIsLoadingTheButtonOpensNothing)
{
    Program p;
    p.model->appState.LoadingInProgress = true;
    p.Find<QPushButton>("Cmd_610a_b")->click();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(p.form->findChild<QDialog*>("frm_Z_loadcomb_ec"), nullptr);
    p.model->appState.LoadingInProgress = false;
}

// Under "Use" the main window hides the combination button (the combination frame of the user's
// factors has none); its handler, should it run, opens the user window with the table of symbols.
TEST(CombinationWindows, UnderTheUserFactorsTheButtonIsHiddenAndItsHandlerOpensTheUserWindow)
{
    Program p;
    ChooseAnnex(p, 6);
    auto* button = p.Find<QPushButton>("Cmd_610a_b");
    EXPECT_FALSE(button->isVisibleTo(p.form.get()));
    WithModal(
        UserCombinationWindowName, [&] { button->click(); },
        [&](QDialog& w) {
            ExpectCombinationWindow(w, UserCombinationWindowName, "Eng", *p.form, p.form->DpiX());
            EXPECT_EQ(WindowText(w, "Label13"), "LF_sls*G + LF_sls*Q1 +LF_sls*Q2");
        });
}

// ---- Layout ----

// A window of each kind: the psi0 table, the combination window, the example, in a language.
struct WindowCase {
    const char* kind;    // "psi0", "combination", "example"
    const char* window;  // the object name
    const char* language;
};

class ReferenceWindowLayout : public ::testing::TestWithParam<WindowCase> {};

std::unique_ptr<ReferenceWindow> Make(const WindowCase& c, QWidget& main, int dpiX, int dpiY)
{
    const std::string kind = c.kind;
    if (kind == "psi0") {
        for (const Psi0Table& table : Psi0Tables()) {
            if (c.window == std::string(table.window))
                return std::make_unique<FrmBuildCategory>(table, c.language, &main, main, dpiX, dpiY);
        }
    }
    if (kind == "combination") return std::make_unique<FrmLoadCombination>(c.window, c.language, &main, main, dpiX, dpiY);
    return std::make_unique<FrmInfoUls>(&main, main, dpiX, dpiY);
}

TEST_P(ReferenceWindowLayout, EveryControlIsInsideItsFrameClearOfItsNeighboursAndShowsItsWholeText)
{
    const WindowCase c = GetParam();
    StartedProgram p(StartedProgram::Resolution::Platform);
    p.Start();
    const int dpi = p.form->DpiY();
    std::unique_ptr<ReferenceWindow> w = Make(c, *p.form, p.form->DpiX(), dpi);
    w->show();
    QApplication::processEvents();
    if (const char* folder = std::getenv("ZARVEL_SCREENSHOTS")) {
        w->grab().save(QDir(folder).filePath(QString("%1_%2_%3dpi.png").arg(c.window).arg(c.language).arg(dpi)));
    }
    const std::vector<std::string> findings =
        WalkControls(*w, [&w](const std::string& name) -> const QObject* { return w->Control(name); });
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings at " << dpi << " dpi:" << Findings(findings);
    // A label that does not wrap shows its whole line; every control lies inside the window.
    for (QLabel* label : w->findChildren<QLabel*>()) {
        if (label->wordWrap() || label->objectName().isEmpty()) continue;
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
    }
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->objectName().isEmpty() && child->isVisible()) {
            EXPECT_TRUE(w->rect().contains(child->geometry())) << child->objectName().toStdString();
        }
    }
}

std::string WindowCaseName(const ::testing::TestParamInfo<WindowCase>& info)
{
    std::string name = std::string(info.param.window) + "_" + info.param.language;
    for (char& ch : name) {
        if (ch == ' ') ch = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ReferenceWindowLayout,
    ::testing::Values(WindowCase{"psi0", "frm_Z_build_cat_ec", "Eng"}, WindowCase{"psi0", "frm_Z_build_cat_no", "Eng"},
                      WindowCase{"psi0", "frm_Z_build_cat_no", "Nor"}, WindowCase{"psi0", "frm_Z_build_cat_sw", "Eng"},
                      WindowCase{"psi0", "frm_Z_build_cat_den", "Eng"}, WindowCase{"psi0", "frm_Z_build_cat_fin", "Eng"},
                      WindowCase{"psi0", "frm_Z_build_cat_uk", "Eng"},
                      WindowCase{"combination", "frm_Z_loadcomb_ec", "Eng"},
                      WindowCase{"combination", "frm_Z_loadcomb_no", "Eng"},
                      WindowCase{"combination", "frm_Z_loadcomb_no", "Nor"},
                      WindowCase{"combination", "frm_Z_loadcomb_sw", "Eng"},
                      WindowCase{"combination", "frm_Z_loadcomb_fin", "Eng"},
                      WindowCase{"combination", "frm_Z_loadcomb_den", "Eng"},
                      WindowCase{"combination", "frm_Z_loadcomb_uk", "Eng"},
                      WindowCase{"combination", "frm_Z_loadcomb_user", "Eng"},
                      WindowCase{"combination", "frm_Z_loadcomb_user", "Nor"},
                      WindowCase{"example", "frm_Z_info_ULS", "Eng"}),
    WindowCaseName);

} // namespace
} // namespace zarvel
