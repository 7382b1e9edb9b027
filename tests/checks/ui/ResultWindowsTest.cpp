// Offscreen tests of the detailed-result window and the stiffener window as a user works them from
// the main window, with the shear resistances of a slender welded girder computed by hand.
#include "checks/ui/FrmDetailedResult.h"
#include "checks/ui/FrmEndWebStiff.h"

#include "app/ui/StartedProgram.h"
#include "platform/qt/FrameBox.h"
#include "platform/ui/LayoutWalk.h"
#include "sectionforms/ui/SectionWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zarvel {
namespace {

// Runs `act` on the next modal window of type Window once it is open, then closes it.
template <class Window>
void OnNextModal(const std::function<void(Window&)>& act, bool* ran)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act, ran] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (window == nullptr || !window->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        StartedProgram::Activate(window);
        act(*window);
        if (ran != nullptr) *ran = true;
        window->close();
    });
    poll->start();
}

// The program as started (two 5 m spans, S355, the recommended factors: gammaM0 = gammaM1 = 1.0,
// eta = 1.2, combination 6.10a), with its full recalculation and the section windows.
struct Program : StartedProgram {
    explicit Program(Resolution resolution = Resolution::Fixed96) : StartedProgram(resolution)
    {
        sectionWindows = std::make_unique<SectionWindows>(*form, *model);
        handlers->ShowSectionForm = [this] { sectionWindows->ShowSectionForm(); };
        Start();
    }
    ~Program() override { sectionWindows.reset(); }

    // A welded I 1000 x 300 x 6 x 20 (hw/tw = 160) under G = 60 kN/m and Q1 = 4 kN/m on both spans:
    // q = 1.35 x 60 + 1.05 x 4 = 85.2 kN/m; at the inner support V_Ed = 0.625 q L = 266.25 kN and
    // M_Ed = q L^2 / 8 = 266.25 kNm. The girder and its loads are put into the model here; the
    // stiffeners are what the tests set through the windows.
    void MakeSlenderWeldedGirder()
    {
        SectionInputs& in = model->sectionInputs;
        in.WeldedIHeight = 1000.0F;
        in.WeldedIWidth = 300.0F;
        in.WeldedIWebThickness = 6.0F;
        in.WeldedIFlangeThickness = 20.0F;
        model->currentSection.SectionType = 21;
        for (int i = 0; i < 2; ++i) model->loadFormTexts.G.UniformLoad[static_cast<std::size_t>(i)].Text = "60.00";
        form->Recalculate();
    }

    // Clicks the main-window button and runs `act` on the modal window it opens.
    template <class Window>
    void WithWindowOf(const char* button, const std::function<void(Window&)>& act)
    {
        bool ran = false;
        OnNextModal<Window>(act, &ran);
        auto* b = Find<QAbstractButton>(button);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << button;
        b->click();
        EXPECT_TRUE(ran) << button;
    }

    std::unique_ptr<SectionWindows> sectionWindows;
};

std::string Text(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    return "<none>";
}

// A mouse click: the button takes the focus first where it takes it on a click, then is clicked.
void Click(QWidget* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    ASSERT_NE(button, nullptr);
    if ((button->focusPolicy() & Qt::ClickFocus) != 0) {
        button->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    button->click();
    QApplication::processEvents();
}

// Clicks into the spacing box, types the spacing over its selected text and presses Enter.
void TypeSpacing(FrmEndWebStiff& window, const QString& text)
{
    auto* box = qobject_cast<QLineEdit*>(window.Control("iweba"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QApplication::processEvents();
}

// EN 1993-1-5 chapter 5 on the girder above, S355: eps = 0.81362, hw/tw = 160 > 72 eps / eta = 48.8.
// Flange part (5.4): M_f,Rd = 980 x 20 x 300 x 355 / 1e6 = 2087.4 kNm, (1 - (266.25 / 2087.4)^2) = 0.98373,
// c = a (0.25 + 1.6 x 300 x 20^2 / (6 x 960^2)) = 0.284722 a.
// - no stiffeners, a = L = 5000 mm, non-rigid end post: lambda_w = 960 / (86.4 x 0.81362 x 6) = 2.27607,
//   chi_w = 0.83 / lambda_w = 0.36466, V_bw = 0.36466 x 960 x 6 x 355 / sqrt(3) / 1000 = 430.51 kN,
//   V_bf = 300 x 400 x 355 / 1423.61 x 0.98373 / 1000 = 29.44 kN: V_Rd = 459.95 kN, usage 0.579;
// - stiffeners at a = 1000 mm: a/hw = 1.042, k_tau = 5.34 + 4 (960 / 1000)^2 = 9.0264,
//   lambda_w = 960 / (37.4 x 0.81362 x 6 x sqrt(9.0264)) = 1.75013, chi_w = 0.47425, V_bw = 559.88 kN,
//   V_bf = 300 x 400 x 355 / 284.72 x 0.98373 / 1000 = 147.19 kN: V_Rd = 707.07 kN, usage 0.377;
// - and a rigid end post: chi_w = 1.37 / (0.7 + 1.75013) = 0.55915, V_bw = 660.12 kN: V_Rd = 807.30 kN,
//   usage 0.330. Every V_Rd stays below eta fy hw tw / sqrt(3) = 1416.6 kN.
TEST(StiffenerWindow, WebStiffenersAndARigidEndPostRaiseTheShearResistanceOfASlenderGirder)
{
    Program p;
    p.MakeSlenderWeldedGirder();
    ASSERT_TRUE(p.model->appState.ResultsValid);
    EXPECT_EQ(p.Label("Lbl_tau_0"), "0.58");
    EXPECT_EQ(p.Label("Lbl_tau_1"), "0.58");

    p.WithWindowOf<FrmEndWebStiff>("cbuttsupport", [&](FrmEndWebStiff& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Support and Webstiffener, member :    1");
        EXPECT_EQ(Text(w.Control("Lbl_vpl_2")), "459.9");
        EXPECT_FALSE(w.Control("iweba")->isVisible());
        EXPECT_FALSE(w.Control("Optspanweb_2")->isVisible());  // two spans: options 1 and 2

        Click(w.Control("cmd_webstiff1"));
        TypeSpacing(w, "1000");
        EXPECT_EQ(Text(w.Control("iweba")), "1000");
        EXPECT_EQ(p.Find<QLineEdit>("Txtaw_0")->text().toStdString(), "1000");
        EXPECT_FLOAT_EQ(p.model->checkResults.WebStiffenerSpacing[1], 1000.0F);
        EXPECT_EQ(Text(w.Control("Lbl_vpl_2")), "707.1");
        EXPECT_EQ(p.Label("Lbl_tau_0"), "0.38");
        EXPECT_EQ(p.Label("Lbl_tau_1"), "0.58");  // span 2 keeps its unstiffened web

        Click(w.Control("oendstiff1"));
        EXPECT_EQ(Text(w.Control("Lbl_vpl_2")), "807.3");
        EXPECT_EQ(p.Label("Lbl_tau_0"), "0.33");

        // A spacing below the depth is refused: the message, and the previous spacing stays in force.
        const std::size_t before = p.messages.messages.size();
        TypeSpacing(w, "900");
        ASSERT_EQ(p.messages.messages.size(), before + 1);
        EXPECT_EQ(p.messages.messages.back().text, " h < a < l ");
        EXPECT_FLOAT_EQ(p.model->checkResults.WebStiffenerSpacing[1], 1000.0F);
        EXPECT_EQ(p.Label("Lbl_tau_0"), "0.33");
        EXPECT_EQ(QApplication::focusWidget(), w.Control("iweba"));
        TypeSpacing(w, "1000");

        // Span 2 shows its own settings.
        Click(w.Control("Optspanweb_1"));
        EXPECT_EQ(w.windowTitle().toStdString(), "Support and Webstiffener, member :    2");
        EXPECT_EQ(Text(w.Control("Lbl_vpl_2")), "459.9");
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(w.Control("cmd_webstiff0"))->isChecked());
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(w.Control("oendstiff0"))->isChecked());

        // Back on span 1, taking the stiffeners off returns to the unstiffened web with the rigid post:
        // chi_w = 1.37 / (0.7 + 2.27607) = 0.46034, V_bw = 543.46 kN, V_Rd = 572.90 kN, usage 0.465.
        Click(w.Control("Optspanweb_0"));
        Click(w.Control("cmd_webstiff0"));
        EXPECT_FALSE(w.Control("iweba")->isVisible());
        EXPECT_FLOAT_EQ(p.model->checkResults.WebStiffenerSpacing[1], 5000.0F);
        EXPECT_EQ(Text(w.Control("Lbl_vpl_2")), "572.9");
        EXPECT_EQ(p.Label("Lbl_tau_0"), "0.46");
    });
}

TEST(DetailedResultWindow, ShowsTheSpansOfTheBeamAndTheProfileAndKeepsTheSpanChosen)
{
    Program p;
    p.MakeSlenderWeldedGirder();
    p.WithWindowOf<FrmDetailedResult>("cmd_detres", [&](FrmDetailedResult& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Detailed results");
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(w.Control("Optspandet_" + std::to_string(i))->isVisible(), i < 2) << i;
        }
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(w.Control("Optspandet_0"))->isChecked());
        auto* profile = qobject_cast<FrameBox*>(w.Control("Fra_profil"));
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->title().toStdString(), "I 1000x300x6x20");
        // A caption too wide for its button is broken into lines.
        EXPECT_EQ(QString::fromStdString(Text(w.Control("Cmd_usagebeam"))).replace('\n', ' ').toStdString(),
                  "Usage factors along beam");
        Click(w.Control("Optspandet_1"));
        EXPECT_EQ(p.model->appState.CurrentDetailSpan, 2);
        Click(w.Control("Cmd_usagebeam"));
        EXPECT_EQ(p.model->appState.CurrentDetailSpan, 2);
    });
    // The main window's button opens the window at span 1 again.
    p.WithWindowOf<FrmDetailedResult>("cmd_detres", [&](FrmDetailedResult& w) {
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(w.Control("Optspandet_0"))->isChecked());
        EXPECT_EQ(p.model->appState.CurrentDetailSpan, 1);
    });
}

// The section window that the detailed result's section picture opened, and whether the detailed
// result came back once that window was closed.
struct SectionPictureClick {
    std::string sectionWindow;
    bool reopened = false;
};

// Opens the detailed result, runs `first` on it, then clicks its section picture.
SectionPictureClick ClickSectionPicture(Program& p, const std::function<void(FrmDetailedResult&)>& first = {})
{
    SectionPictureClick click;
    p.WithWindowOf<FrmDetailedResult>("cmd_detres", [&](FrmDetailedResult& w) {
        if (first) first(w);
        auto* picture = qobject_cast<QAbstractButton*>(w.Control("cmd_pic1a"));
        ASSERT_TRUE(picture->isEnabled());
        OnNextModal<QDialog>([&](QDialog& section) {
            click.sectionWindow = section.objectName().toStdString();
            OnNextModal<FrmDetailedResult>([&](FrmDetailedResult&) { click.reopened = true; }, nullptr);
        }, nullptr);
        picture->click();
    });
    return click;
}

TEST(DetailedResultWindow, TheSectionPictureOpensTheSectionWindowAndTheResultsComeBack)
{
    Program p;  // HEA 200, which has its window
    const SectionPictureClick rolled = ClickSectionPicture(p, [](FrmDetailedResult& w) {
        EXPECT_EQ(qobject_cast<FrameBox*>(w.Control("Fra_profil"))->title().toStdString(), "HEA200");
    });
    EXPECT_NE(rolled.sectionWindow.find("p01"), std::string::npos) << rolled.sectionWindow;
    EXPECT_TRUE(rolled.reopened);

    // The welded girder opens its own dimension window.
    p.MakeSlenderWeldedGirder();
    const SectionPictureClick welded = ClickSectionPicture(p);
    EXPECT_NE(welded.sectionWindow.find("p21"), std::string::npos) << welded.sectionWindow;
    EXPECT_TRUE(welded.reopened);
}

// Both windows at the platform's resolution (ctest runs this at 96 dpi and again at a logical
// 120 dpi): every shown control inside its frame, clear of the frame's caption and of its
// neighbours, and a line high. With ZARVEL_SCREENSHOTS naming a folder the windows are saved there.
TEST(DetailedAndStiffenerWindowsLayout, BothWindowsAreReadableAtThePlatformsResolution)
{
    Program p(Program::Resolution::Platform);
    p.MakeSlenderWeldedGirder();
    // With the buckling check on, the page carries its flange blocks too.
    Click(p.Find<QWidget>("Check_vipping"));
    ASSERT_FALSE(p.model->bucklingData.SkipLateralTorsionalBuckling);
    const QString folder = qEnvironmentVariable("ZARVEL_SCREENSHOTS");
    const auto walk = [&](QWidget& window, const std::function<QWidget*(const std::string&)>& control) {
        const std::vector<std::string> findings =
            WalkControls(window, [&](const std::string& name) -> const QObject* { return control(name); });
        EXPECT_TRUE(findings.empty()) << window.objectName().toStdString() << ": " << findings.size()
                                      << " findings at " << p.form->DpiY() << " dpi:" << Findings(findings);
        if (!folder.isEmpty()) {
            window.grab().save(QDir(folder).filePath(QString("%1_%2dpi.png").arg(window.objectName()).arg(p.form->DpiY())));
        }
    };
    p.WithWindowOf<FrmDetailedResult>("cmd_detres", [&](FrmDetailedResult& w) {
        Click(w.Control("Cmd_usagebeam"));
        walk(w, [&w](const std::string& name) { return w.Control(name); });
    });
    p.WithWindowOf<FrmEndWebStiff>("cbuttsupport", [&](FrmEndWebStiff& w) {
        Click(w.Control("cmd_webstiff1"));
        walk(w, [&w](const std::string& name) { return w.Control(name); });
    });
}

} // namespace
} // namespace zarvel
