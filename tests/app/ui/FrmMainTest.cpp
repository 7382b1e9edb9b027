// Offscreen tests of the main window and the About window: every control present, placement and
// scaling, captions, languages, the recalculation hook, the annex frames, help and links.
#include "app/captions/HelpAndAbout.h"
#include "app/captions/MainMenus.h"
#include "app/ui/FrmAbout.h"
#include "app/Startup.h"
#include "app/ui/FrmMain.h"
#include "platform/testing/FixedScreen.h"
#include "platform/testing/RecordingHelpViewer.h"
#include "platform/testing/RecordingMessageBox.h"
#include "platform/testing/RecordingShell.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/QtDrawingWidget.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace zarvel {

namespace {

// Every control that the main-window layout places or names, written out from its two tables,
// its tab-order and Tab-skip lists and its font lists, and the hidden web-stiffener arrays of the
// start-up state; arrays element by element.
std::vector<std::string> MainWindowControlNames()
{
    // findChild compares these names case-sensitively, so the mixed spellings are part of each
    // key, and "Frastål" has to stay UTF-8 because the lookups decode it that way.
    std::vector<std::string> names = {
        // Beam half.
        "frabjelk", "lbl_prosjekt", "txtprosjekt", "lblid", "txtid", "fraantfelt", "Picantfelt", "Frafelt",
        "Picfelt", "lst_opplegg_start", "lst_opplegg_end", "Fra_language", "Cmd_eng", "Cmd_nor",
        "Fra_loadcomb_a_b", "Opt_610a", "Opt_610b", "Cmd_610a_b", "Fra_psi0", "Lbl_psi0_1_1", "Lbl_psi0_2_1",
        "Lbl_psi0_1_2", "Lbl_psi0_2_2", "Fra_sik_class", "Fra_class_nor", "Lbl_safe_fac_sdf", "Lbl_safe_fac",
        "Lbl_kfi_sfd_1", "Lbl_kfi_sfd_2", "Lbl_kfi_1", "Lbl_kfi_2", "fralast", "Pic_loadings", "Cmdegenlast",
        "Cmdnyttelast", "Cmdnyttelast_2", "Check_profilvekt", "fraloadcomb", "Opt_loadcomb1", "Opt_loadcomb2",
        "Cmd_loadcomb2", "frageolast", "Picegenlast", "Picnyttelast", "Picnyttelast_2", "Fraresult", "Picresult",
        "Picdisp", "Cmd_start", "Cmd_end", "Picture1",
        // Steel half.
        "Frastål", "Fra_material", "Picmaterial", "cbofyk", "Lbl_fyk", "ifyk", "Fra_gamma", "Lbl_gammam0_1",
        "lbl_gammam1_1", "lbl_gammam0_2", "lbl_gammam1_2", "Fra_elastic", "CheckElastic", "Fra_lat_tor",
        "Check_vipping", "cmd_lat_buck", "Fra_web", "cbuttsupport", "Fra_loc_buck", "CheckFlangebuck",
        "CheckWebbuck", "Fra_vipp_para", "Fraloadlevel", "Pic_loadlevel1", "Pic_loadlevel2", "Pic_loadlevel3",
        "Pic_loadlevel4", "Lbl_zdist", "Lbl_zdist_val", "Lbl_load_level_na", "Fra_external_moment",
        "lbl_ext_mom_na", "Fra_acc_mom", "Label8", "Label11", "Cmd_acc_moment", "lbl_m_acc_na",
        "Fra_beam_re_web", "Picbuck", "Fracodesjekk", "Lblbj", "Lblcontrmom", "Lblcontrtau", "Lblcontrvipp",
        "Lblmxl", "Lblmom", "Lbltxl", "Lbltau", "Lblvipp_top", "lblvipp_bot", "cmd_pic1a", "cmd_detres",
        "Cmd_grid_krefter", "obeam",
        // Named by the font lists only.
        "cmd_dom_last", "Label10",
        // Captioned by the caption sets.
        "Fraegenlast", "franyttelast",
    };
    // Base name and element count. Elements are separate widgets named with a zero-based suffix,
    // so {"lbl_maks_moment", 2} stands for lbl_maks_moment_0 and lbl_maks_moment_1.
    const std::pair<const char*, int> arrays[] = {
        {"Optfelt", 5},      {"Txtfelt", 5},    {"lbl_maks_moment", 2}, {"Lbl_span_no", 5},  {"Lbl_ok", 5},
        {"Lbl_bj", 5},       {"Lbl_mxl", 5},    {"Lbl_mom", 5},         {"Lbl_txl", 5},      {"Lbl_tau", 5},
        {"Lbl_vipp_top", 5}, {"Lbl_vipp_bot", 5}, {"lblaw", 5},          {"Txtaw", 5},
    };
    for (const auto& [name, count] : arrays)
        for (int i = 0; i < count; ++i) names.push_back(std::string(name) + "_" + std::to_string(i));
    return names;
}

// Builds the model and the window for one test. The window is constructed but not shown: a test
// that needs it visible, captioned or calculated calls Start itself, and can change the annex
// before that.
struct Harness {
    // The default of 96 dpi makes one pixel 1440 / 96 = 15 twips, the ratio behind the pixel
    // numbers in the tests that pass no dpi.
    explicit Harness(int dpi = 96) : screen(dpi)
    {
        model = std::make_unique<Model>();
        // The second path does not exist, so nothing stored on the machine running the tests can
        // change the starting model.
        StartupModel(*model, {ZARVEL_BIN_DIR, "/nonexistent/zarvel/defaults.dat"}, messages);
        // Both codes are set after StartupModel and before the window is made, so the tests start
        // from the Norwegian annex with English captions whatever the start-up chose.
        model->designSettings.AnnexCode = "Nor";
        model->designSettings.LanguageCode = "Eng";
        window = std::make_unique<FrmMain>(*model, FrmMainServices{screen, help, shell, messages, ZARVEL_BIN_DIR});
    }

    template <class T>
    T* Find(const char* name) const
    {
        // Searches the whole widget tree and gives null when the name is absent or belongs to
        // another type. Most callers dereference the result at once, so a wrong type argument
        // crashes the test instead of failing an expectation.
        return window->findChild<T*>(QString::fromUtf8(name));
    }

    // Members are destroyed in reverse order, so the window goes first, while the model and the
    // recording services it works with still exist. Keep the window last.
    FixedScreen screen;
    RecordingHelpViewer help;
    RecordingShell shell;
    RecordingMessageBox messages;
    std::unique_ptr<Model> model;
    std::unique_ptr<FrmMain> window;
};

} // namespace

TEST(FrmMain, NoControlOfTheMainWindowIsMissing)
{
    Harness h;
    // The controls must exist after construction alone, as Start is not called. EXPECT lets one
    // run report each missing name, and QObject matches widgets, menus and actions alike.
    for (const std::string& name : MainWindowControlNames()) {
        EXPECT_NE(h.window->findChild<QObject*>(QString::fromStdString(name)), nullptr) << name;
    }
    for (const MenuEntry& entry : MainMenuEntries()) {
        EXPECT_NE(h.window->findChild<QObject*>(QString::fromStdString(entry.name)), nullptr) << entry.name;
    }
}

TEST(FrmMain, StartsAt1024By720PixelsAndPlacesFramesFromTheLayout)
{
    Harness h;
    h.window->Start();
    EXPECT_TRUE(h.window->isVisible());
    // 1024 px x 15 = 15360 twips, the width that the frame fractions below are taken from.
    EXPECT_EQ(h.window->width(), 1024);
    EXPECT_EQ(h.window->height(), 720);
    // Beam frame 0.45 x 15360 = 6912 twips = 461 px wide; the right frames start at 7065.6 twips = 471 px.
    const QRect beam = h.Find<FrameBox>("frabjelk")->geometry();
    EXPECT_EQ(beam.width(), 461);
    // The window's 720 px are 10800 twips; 0.93 of that is 10044 twips = 669.6 px, which rounds up
    // to 670.
    EXPECT_EQ(beam.height(), 670);
    EXPECT_EQ(h.Find<FrameBox>("frageolast")->x(), 471);
    EXPECT_EQ(h.Find<FrameBox>("Fraresult")->x(), 471);
    // Span boxes 1050 twips = 70 px apart.
    EXPECT_EQ(h.Find<QWidget>("Txtfelt_1")->x() - h.Find<QWidget>("Txtfelt_0")->x(), 70);
    // While this flag is set the input handlers ignore the user, so Start has to leave it cleared.
    EXPECT_FALSE(h.model->appState.LoadingInProgress);
    // A widget has focus only in an active window. Where the platform activates none, focusWindow
    // is null and the check passes without testing the focus.
    EXPECT_TRUE(h.Find<QWidget>("txtprosjekt")->hasFocus() || !QApplication::focusWindow());
    // isVisibleTo asks whether the list would show if the window did, so the answer depends on the
    // list and its parents, not on the window being on screen.
    EXPECT_FALSE(h.Find<QListWidget>("lst_opplegg_start")->isVisibleTo(h.window.get()));
    // Every text box keeps its frame and is a framed line of text high.
    for (const char* box : {"Txtfelt_0", "ifyk", "txtprosjekt", "txtid"}) {
        auto* edit = h.Find<QLineEdit>(box);
        EXPECT_TRUE(edit->hasFrame()) << box;
        EXPECT_GT(edit->height(), QFontMetrics(edit->font()).height()) << box;
    }
}

TEST(FrmMain, TabOrderFontsAndPictureScales)
{
    Harness h;
    // Tab order: project, identification, the span-count options, the span boxes, the supports.
    // The next control that Tab reaches: the next in the focus chain that takes Tab focus.
    const auto nextByTab = [](QWidget* widget) {
        QWidget* next = widget->nextInFocusChain();
        while (next != widget && (next->focusPolicy() & Qt::TabFocus) == 0) next = next->nextInFocusChain();
        // The walk stops when it comes back to its start, so it ends even if nothing else takes
        // Tab, and then returns the widget's own name. Hidden and disabled widgets are not
        // skipped, which is why Txtfelt_4 can be tested here.
        return next->objectName().toStdString();
    };
    EXPECT_EQ(nextByTab(h.Find<QWidget>("txtprosjekt")), "txtid");
    EXPECT_EQ(nextByTab(h.Find<QWidget>("txtid")), "Optfelt_0");
    EXPECT_EQ(nextByTab(h.Find<QWidget>("Txtfelt_4")), "Cmd_start");
    EXPECT_EQ(h.Find<QWidget>("Picfelt")->focusPolicy(), Qt::ClickFocus) << "skipped by Tab";
    EXPECT_EQ(h.Find<QWidget>("ifyk")->focusPolicy(), Qt::ClickFocus);
    // Design fonts.
    EXPECT_DOUBLE_EQ(h.Find<QWidget>("Lbl_mom_2")->font().pointSizeF(), 8.25);
    EXPECT_DOUBLE_EQ(h.Find<QWidget>("cmd_detres")->font().pointSizeF(), 9.0);
    EXPECT_TRUE(h.Find<QWidget>("Cmd_loadcomb2")->font().bold());
    // The span picture draws in 0..100 with y upwards: (0, 100) is its top-left corner.
    DrawingSurface* span = h.window->Picture("Picfelt");
    ASSERT_NE(span, nullptr);
    // The filled box covers the top tenth of the picture at its left edge. With y running
    // downwards it would land at the bottom left instead, which the last two pixel checks tell
    // apart.
    span->Box(0, 100, 10, 90, Rgb(255, 0, 0), true);
    // Neither cast is checked at run time; they hold only while Picture returns a QtDrawingWidget.
    const QImage& image = static_cast<QtImageSurface*>(static_cast<QtDrawingWidget*>(span))->Image();
    // Equal sizes mean that image pixels are widget pixels, so the positions probed below need no
    // scaling.
    EXPECT_EQ(image.size(), h.Find<QWidget>("Picfelt")->size());
    EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(2, image.height() - 3), QColor(Qt::white));
}

TEST(FrmMain, CaptionsWiderThanTheirButtonWrapButKeepTheirText)
{
    Harness h;
    h.window->Start();
    // "Moments, shear and deformations" does not fit 1700 twips on one line.
    auto* grid = h.Find<QPushButton>("Cmd_grid_krefter");
    // The line break is put into the button's own text, while Text returns the caption as it was
    // set. Code that compares captions must therefore use Text and not the widget.
    EXPECT_TRUE(grid->text().contains('\n'));
    EXPECT_EQ(h.window->Text("Cmd_grid_krefter"), "Moments, shear and deformations");
    h.window->SetText("Opt_loadcomb1", "Permanent- + total nyttelast  ");
    EXPECT_EQ(h.window->Text("Opt_loadcomb1"), "Permanent- + total nyttelast  ") << "blanks kept";
}

TEST(FrmMain, WritesThroughTheMainFormReachTheWidgets)
{
    Harness h;
    // The calls go through the base interface, which takes positions in twips and controls by
    // name; the results are then read from the Qt widgets.
    MainForm& form = *h.window;
    // Top 300 twips = 20 px; Left kept.
    const int left = h.Find<QWidget>("Cmd_end")->x();
    form.SetTop("Cmd_end", 300);
    EXPECT_EQ(h.Find<QWidget>("Cmd_end")->pos(), QPoint(left, 20));
    // Height answers in twips without rounding to pixels: 0.11 x 10044 = 1104.84, whereas the
    // nearest whole pixel, 74, would read back as 1110.
    EXPECT_NEAR(form.Height("Fra_loadcomb_a_b"), 0.11 * 10044, 1e-9);
    form.SetListItems("cbofyk", {"S235", "S275", "S355"});
    // List positions count from zero, so 2 selects the third entry.
    form.SetListIndex("cbofyk", 2);
    EXPECT_EQ(form.Text("cbofyk"), "S355");
    form.SetListItems("cbofyk", {"S235", "S275", "S355", "S420"});
    EXPECT_EQ(form.Text("cbofyk"), "S355") << "a refill keeps the selected position";
    // Red is in the lowest byte and green in the next, so 0x8000 is green 0x80 = 128 with no red
    // or blue.
    form.SetForeColor("Lbl_mom_0", 0x8000);  // &H8000: green
    EXPECT_EQ(h.Find<QLabel>("Lbl_mom_0")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    form.SetEnabled("cmd_lat_buck", false);
    EXPECT_FALSE(h.Find<QWidget>("cmd_lat_buck")->isEnabled());
    // This name belongs to a QAction, so the form's setters have to reach menu entries as well as
    // widgets.
    form.SetVisible("mnurecentfile_1", true);
    EXPECT_TRUE(h.Find<QAction>("mnurecentfile_1")->isVisible());
    EXPECT_FALSE(form.HasControl("Lbl_mom_5")) << "five rows, elements 0 to 4";
}

TEST(FrmMain, ScalesWithTheScreenResolution)
{
    // At 120 dpi a pixel is 12 twips, so the same 15360 x 10800 twips give 1280 x 900 px. The size
    // is already set by the constructor.
    Harness h(120);
    // 1280 x 900 px; the beam frame 6912 twips x 120 / 1440 = 576 px.
    EXPECT_EQ(h.window->width(), 1280);
    EXPECT_EQ(h.window->height(), 900);
    EXPECT_EQ(h.Find<FrameBox>("frabjelk")->width(), 576);
}

TEST(FrmMain, LanguageButtonsSwitchTheCaptions)
{
    Harness h;
    h.window->Start();
    EXPECT_EQ(h.window->Text("Cmd_grid_krefter"), "Moments, shear and deformations");
    EXPECT_EQ(h.Find<QMenu>("mnufile")->title().toStdString(), "File ");
    // The Norwegian annex shows the language buttons.
    auto* norwegian = h.Find<QPushButton>("Cmd_nor");
    ASSERT_TRUE(norwegian->isVisibleTo(h.window.get()));

    // click() runs the connected handler before it returns, so the model and captions can be
    // checked on the next lines.
    norwegian->click();
    EXPECT_EQ(h.model->designSettings.LanguageCode, "Nor");
    EXPECT_EQ(h.Find<FrameBox>("fralast")->title().toStdString(), "Laster");
    EXPECT_EQ(h.Find<FrameBox>("Frastål")->title().toStdString(), "Stål data ");
    EXPECT_EQ(h.Find<FrameBox>("Fra_language")->title().toStdString(), "Språk");
    EXPECT_EQ(h.Find<QMenu>("mnufile")->title().toStdString(), "Fil ");
    // This caption reads the same in both languages, so it must survive the switch unchanged.
    EXPECT_EQ(h.Find<QAction>("mnuexit")->text().toStdString(), "Exit");
    EXPECT_EQ(h.Find<QLabel>("Lbl_psi0_1_1")->text().toStdString(), " Q1:");
    EXPECT_EQ(h.Find<QListWidget>("lst_opplegg_end")->item(2)->text().toStdString(), "Innspent");

    h.Find<QPushButton>("Cmd_eng")->click();
    EXPECT_EQ(h.window->Text("franyttelast"), "Variable, kN");
    // The title is composed from the caption and the current combination rule, so switching
    // language must keep the rule.
    EXPECT_EQ(h.window->Text("Fraresult"), "Results  (6.10a)");

    // Inputs are idle while a project is being set up.
    h.model->appState.LoadingInProgress = true;
    // The click still reaches the handler, which must leave the language and the model alone while
    // the flag is set.
    norwegian->click();
    EXPECT_EQ(h.model->designSettings.LanguageCode, "Eng");
}

TEST(FrmMain, StartedProgramShowsTheNewProjectsUtilisations)
{
    Harness h;
    h.model->designSettings.AnnexCode = "Euc";
    h.window->Start();
    // The labels mean something only after a successful calculation, so the test stops here if
    // Start produced none.
    ASSERT_TRUE(h.model->appState.ResultsValid);
    // Two 5 m spans, HEA 200 in S355, 6.10a: q = 1.35 x 2 + 1.05 x 4 = 6.9 kN/m; support moment
    // qL^2/8 = 21.56 kNm against Mc,Rd = 429.5e3 x 355 = 152.5 kNm: 0.14; shear 5qL/8 = 21.56 kN
    // against Vc,Rd = 1808 x 355 / sqrt(3) = 370.6 kN: 0.06. Both green (&H8000).
    for (const char* span : {"0", "1"}) {
        // The temporary string lives until the end of the full expression, long enough for Find to
        // copy the name into a QString.
        const auto* moment = h.Find<QLabel>((std::string("Lbl_mom_") + span).c_str());
        const auto* shear = h.Find<QLabel>((std::string("Lbl_tau_") + span).c_str());
        ASSERT_NE(moment, nullptr);
        ASSERT_NE(shear, nullptr);
        // 21.56 / 152.5 = 0.141 and 21.56 / 370.6 = 0.058, shown with two decimals. Moment and
        // shear have the same figure because L = 5 m makes qL^2/8 equal to 5qL/8.
        EXPECT_EQ(moment->text().toStdString(), "0.14");
        EXPECT_EQ(shear->text().toStdString(), "0.06");
        EXPECT_EQ(moment->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    }
    // The beam has two spans, so rows from index 2 on are hidden.
    EXPECT_FALSE(h.Find<QLabel>("Lbl_mom_2")->isVisibleTo(h.window.get()));
}

TEST(FrmMain, RecalculationHookRunsOnceAndCannotReenter)
{
    Harness h;
    int runs = 0;
    h.window->OnRecalculate = [&](MainForm&) {
        ++runs;
        // The nested call must return without running the hook again; otherwise it would recurse
        // without end.
        h.window->Recalculate();  // e.g. a handler fired by code during the run
    };
    h.window->Start();
    EXPECT_EQ(runs, 1);
}

TEST(FrmMain, UserDefinedAnnexMovesTheOptionsAndHidesTheFrames)
{
    Harness h;
    // Set after construction, so Start itself has to apply the annex to the captions, positions
    // and frames.
    h.model->designSettings.AnnexCode = "Use";
    h.window->Start();
    auto* a = h.Find<QRadioButton>("Opt_610a");
    EXPECT_EQ(a->text().toStdString(), "a");
    // 0.3 x 0.225 x 6912 = 466.56 twips = 31 px.
    EXPECT_EQ(a->x(), 31);
    EXPECT_EQ(h.Find<QRadioButton>("Opt_610b")->x(), 31);
    EXPECT_FALSE(h.Find<QWidget>("Fra_psi0")->isVisibleTo(h.window.get()));
    EXPECT_FALSE(h.Find<QWidget>("Fra_language")->isVisibleTo(h.window.get()));
    EXPECT_EQ(h.window->Text("Fraresult"), "Results  (Design situation a)");
}

TEST(FrmMain, HelpContentsOpensTheShippedHelpAtItsContents)
{
    Harness h;
    h.Find<QAction>("mnuhelpcontents")->trigger();
    ASSERT_EQ(h.help.shown.size(), 1U);
    EXPECT_EQ(h.help.shown[0], std::string(ZARVEL_BIN_DIR) + "/ZarvelEC3_help.html#contents");
    // A correct address is not enough: the file must exist and contain the anchor that the address
    // ends in.
    QFile file(QString::fromStdString(HelpFilePath(ZARVEL_BIN_DIR)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the help file ships beside the program";
    EXPECT_TRUE(file.readAll().contains("id=\"contents\""));
}

TEST(FrmAbout, TextsColoursAndLinks)
{
    RecordingShell shell;
    RecordingMessageBox messages;
    const Color theme = Rgb(0, 85, 152);
    FrmAbout about(MakeAboutTexts("Nor", "Use", "Zarvel EC3-User defined  ", "1.2.1"), theme, shell, messages);
    // The title has no annex suffix, although the program title passed in carries one.
    EXPECT_EQ(about.windowTitle().toStdString(), "Om Zarvel EC3");
    auto* title = about.findChild<QLabel*>("ab1");
    auto* web = about.findChild<QLabel*>("ab5");
    auto* mail = about.findChild<QLabel*>("ab6");
    ASSERT_TRUE(title && web && mail);
    EXPECT_EQ(about.findChild<QLabel*>("ab3")->text().toStdString(), "Bjelkeprogram ifølge EC3");
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0, 85, 152));
    EXPECT_EQ(mail->palette().color(QPalette::WindowText), QColor(0, 85, 152));

    // A left-button release alone opens a link; no press is sent first. The position is local to
    // the label that receives the event.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(web, &release);
    QApplication::sendEvent(mail, &release);
    ASSERT_EQ(shell.opened.size(), 2U);
    EXPECT_EQ(shell.opened[0], MakerWebAddress);
    EXPECT_EQ(shell.opened[1], std::string("mailto:") + MakerEmailAddress);
    EXPECT_TRUE(messages.messages.empty());

    // No handler: the user is told and the window stays.
    shell.result = false;
    about.OpenLink(MakerWebAddress);
    // The count of one also confirms that the two successful openings above reported nothing.
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, BrowserErrorText);
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Exclamation);

    // Hovering a link underlines it; moving onto the window removes the underline.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move directly, so it arrives with no button held whether or not the
    // label tracks the mouse.
    QApplication::sendEvent(web, &move);
    EXPECT_TRUE(web->font().underline());
    QMouseEvent away(QEvent::MouseMove, QPointF(400, 120), QPointF(400, 120), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // This move goes to the window itself, so the window's own handling has to clear the
    // underline; the label gets no leave event here.
    QApplication::sendEvent(&about, &away);
    EXPECT_FALSE(web->font().underline());
}

} // namespace zarvel
