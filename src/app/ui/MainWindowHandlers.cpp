// Connects the main window's boxes, options, lists and menus to the beam input, with the Enter and
// Tab chains and the refusal colouring of the boxes.
#include "app/ui/MainWindowHandlers.h"

#include "analysis/InputGuard.h"
#include "app/layout/FocusChains.h"
#include "app/MainFormView.h"
#include "app/beam/MainOptions.h"
#include "checks/ResultLabels.h"
#include "files/CodePage1252.h"
#include "graphics/BeamSketch.h"
#include "graphics/StabilitySketch.h"
#include "graphics/ui/FrmCombination.h"
#include "graphics/ui/FrmResultGrid.h"
#include "loads/PictureScale.h"
#include "app/ui/FrmMain.h"
#include "buckling/BucklingPictures.h"
#include "buckling/ui/FrmMomAcc.h"
#include "buckling/ui/FrmVipping.h"
#include "checks/ui/FrmDetailedResult.h"
#include "checks/ui/FrmEndWebStiff.h"
#include "files/DefaultsFile.h"
#include "loads/ui/LoadWindows.h"
#include "sectionforms/ui/SectionWindows.h"
#include "platform/Shell.h"
#include "platform/qt/PaletteColor.h"
#include "platform/qt/QtDrawingWidget.h"
#include "platform/qt/QtImageSurface.h"
#include "settings/CombinationWindows.h"
#include "settings/ui/FrmLoadCombination.h"
#include "settings/ui/FrmSetup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace zarvel {
namespace {

// Bounds every loop over the length boxes and the span-count options. Both are numbered from 0, so
// Txtfelt_0 holds the length of span 1 and Optfelt_0 chooses one span.
constexpr int SpanBoxCount = MaxSpans;

// Places of the drawings in their pictures' 0..100 units: the span sketch's margin and beam line;
// the stability sketch's left end and bottom flange (lower after a change of the span count).
constexpr float SpanSketchMargin = 10.0F;
constexpr float SpanSketchBeamY = 90.0F;
constexpr float StabilitySketchLeft = 1.5F;
constexpr float StabilitySketchBottom = 30.0F;
constexpr float StabilitySketchBottomNewSpans = 36.0F;
constexpr std::size_t FixedNameLength = 60;

// Colours of the main window's text boxes (0x00BBGGRR): green while a box has the focus or was
// refused, white when accepted.
constexpr uint32_t BoxFocusColor = 65280;
// In hexadecimal this is 0xFFFFFF and the focus colour above is 0x00FF00. Both read the same in
// BBGGRR and RRGGBB order; a colour whose red and blue differ would not.
constexpr uint32_t BoxNormalColor = 16777215;

// Builds the object name of one control of a numbered group: ArrayElement("Optfelt", 2) gives
// "Optfelt_2".
std::string ArrayElement(const char* name, int index) { return std::string(name) + "_" + std::to_string(index); }

// A focus loss that a message box or another window causes is no real leaving of the box.
bool IsRealLeave(const QFocusEvent* event)
{
    // Tab, mouse and programmed focus changes count as leaving. Without this test, a message box
    // opening over a box would have its text stored and checked once more.
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

// Wires the whole window in one pass. The object has no Qt parent, so its owner must delete it,
// and it must go before the form, the model, the message box and the shell: it keeps references to
// all four, and the destructor still uses the form.
MainWindowHandlers::MainWindowHandlers(FrmMain& form, Model& model, MessageBox& messages, Shell& shell)
    : QObject(nullptr), form_(form), model_(model), messages_(messages), shell_(shell)
{
    // The load windows are laid out once, from the main window as it stands at start-up.
    LoadWindowHost host;
    host.recalculate = [this] { RunRecalculation(); };
    host.readingRefused = [this](const LoadReadingResult& reading) { form_.ShowRefusedLoadReading(reading); };
    // A name the form does not know gives a null picture and is passed over.
    host.clearPictures = [this](const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            if (DrawingSurface* picture = form_.Picture(name)) picture->Clear();
        }
    };
    // The outer rectangle with title bar and borders, turned from pixels into twips at 1440 to the
    // inch: at 96 dots per inch a width of 800 pixels becomes 800 * 1440 / 96 = 12000 twips.
    const QRect outer = form_.frameGeometry();
    const TwipsRect mainTwips{outer.x() * 1440.0 / form_.DpiX(), outer.y() * 1440.0 / form_.DpiY(),
                              outer.width() * 1440.0 / form_.DpiX(), outer.height() * 1440.0 / form_.DpiY()};
    // Must exist before the hook below is set and before any load button is connected, since those
    // handlers use loadWindows_ without testing it.
    loadWindows_ = std::make_unique<LoadWindows>(model_, messages_, host, mainTwips, form_.DpiX(), form_.DpiY());
    form_.SetLoadWindowsHook([this](const LoadReadingResult& reading) { loadWindows_->ShowReading(reading); });

    ConnectControls();
    WatchBoxes();
    for (int level = 1; level <= 4; ++level) {
        // The four level pictures are drawn here once; ShowBucklingOption afterwards only chooses
        // which of them is visible.
        if (DrawingSurface* picture = form_.Picture("Pic_loadlevel" + std::to_string(level)))
            DrawLoadLevelPicture(*picture, level);
    }
}

MainWindowHandlers::~MainWindowHandlers()
{
    // The hook captures this object. Emptying it first keeps a later reading of the loads from
    // calling into a destroyed handler.
    form_.SetLoadWindowsHook({});
    for (int i = 0; i < SpanBoxCount; ++i) {
        if (QLineEdit* box = SpanBox(i)) box->removeEventFilter(this);
    }
    // These names are written out, while WatchBoxes counts the options up to SpanBoxCount. A
    // control added to the watch there needs its removal here as well.
    for (const char* name : {"txtprosjekt", "txtid", "ifyk", "Optfelt_0", "Optfelt_1", "Optfelt_2", "Optfelt_3",
                             "Optfelt_4"}) {
        if (QObject* control = form_.Control(name)) control->removeEventFilter(this);
    }
}

// ---- Wiring ----

void MainWindowHandlers::ConnectControls()
{
    // The cast gives null for an unknown name and for a control that is no button, so such a name
    // is skipped without a message. Push buttons, check boxes and radio buttons all pass.
    const auto button = [this](const char* name) { return qobject_cast<QAbstractButton*>(form_.Control(name)); };
    const auto onClick = [&](const char* name, auto handler) {
        // The signal clicked comes from the user's action and not from setChecked, so options set
        // by the program do not run these handlers. Passing this as context ends the connection
        // together with this object.
        if (QAbstractButton* b = button(name)) connect(b, &QAbstractButton::clicked, this, handler);
    };

    for (int i = 0; i < SpanBoxCount; ++i) {
        // Captures i by value because the handler runs long after the loop has ended. The name
        // string is needed only for the lookup within this call.
        onClick(ArrayElement("Optfelt", i).c_str(), [this, i] { ChooseSpanCount(i); });
    }
    onClick("Cmd_start", [this] { ShowSupportList(true); });
    onClick("Cmd_end", [this] { ShowSupportList(false); });
    for (const bool start : {true, false}) {
        if (auto* list = qobject_cast<QListWidget*>(form_.Control(start ? "lst_opplegg_start" : "lst_opplegg_end"))) {
            // Mouse clicks and keyboard activation share one handler, which turns the item into
            // its row, the zero-based support index that ChooseSupport expects.
            const auto choose = [this, start, list](QListWidgetItem* item) { ChooseSupport(start, list->row(item)); };
            connect(list, &QListWidget::itemClicked, this, choose);
            connect(list, &QListWidget::itemActivated, this, choose);
        }
    }

    // Check boxes and options: store, then recalculate.
    const auto option = [&](const char* name, auto store) {
        // Takes store by value, since the connection outlives this function. The store runs first
        // and its outcome decides on the recalculation, so a choice that changes nothing relevant
        // can leave the results alone.
        if (QAbstractButton* b = button(name)) {
            connect(b, &QAbstractButton::clicked, this, [this, store](bool checked) {
                if (store(checked).recalculate) RunRecalculation();
            });
        }
    };
    option("Check_profilvekt", [this](bool on) { return SetSelfWeightOption(model_, on); });
    option("CheckElastic", [this](bool on) { return SetElasticDesignOption(model_, on); });
    option("CheckFlangebuck", [this](bool on) { return SetIgnoreFlangeBucklingOption(model_, on); });
    option("CheckWebbuck", [this](bool on) { return SetIgnoreWebBucklingOption(model_, on); });
    // The labels, pictures and frames that depend on this option are switched inside the store,
    // and therefore before the recalculation that option() starts afterwards.
    option("Check_vipping", [this](bool on) {
        const InputOutcome outcome = SetLateralTorsionalBucklingOption(model_, on);
        if (outcome.accepted) ShowBucklingOption(on);
        return outcome;
    });
    option("Opt_610a", [this](bool) { return SetCombinationRule(model_, "610a"); });
    option("Opt_610b", [this](bool) { return SetCombinationRule(model_, "610b"); });
    option("Opt_loadcomb1", [this](bool) { return SetLoadCombinationMode(model_, 1); });
    // Accepting mode 2 also opens the way to the combination window by enabling its button; a
    // refused choice leaves the button as it was.
    option("Opt_loadcomb2", [this](bool) {
        const InputOutcome outcome = SetLoadCombinationMode(model_, 2);
        if (outcome.accepted) form_.SetEnabled("Cmd_loadcomb2", true);
        return outcome;
    });

    if (auto* grades = qobject_cast<QComboBox*>(form_.Control("cbofyk"))) {
        // The signal activated is sent for the user's choice only. ShowSteelGrade can therefore
        // set the list from the model without that coming back as a new choice.
        connect(grades, &QComboBox::activated, this, [this](int index) { ChooseSteelGrade(index); });
    }

    onClick("cmd_lat_buck", [this] {
        // Created afresh for every opening: its first showing selects span 1.
        FrmVippingServices services{form_,
                                    [this] { RunRecalculation(); },
                                    [this](const std::string& name) { return form_.Picture(name); },
                                    messages_,
                                    form_.DpiX(),
                                    form_.DpiY(),
                                    form_.width() * 1440.0 / form_.DpiX(),
                                    form_.height() * 1440.0 / form_.DpiY()};
        // The window lives on the stack and exec returns only when it is closed, so the callbacks
        // given to it cannot outlive this handler. The sizes passed are those of the client area,
        // not of the outer frame used for the load windows.
        FrmVipping window(model_, services, &form_);
        window.exec();
    });
    onClick("Cmd_acc_moment", [this] {
        FrmMomAcc window(model_.designSettings.LanguageCode, form_.DpiX(), form_.DpiY(),
                         form_.width() * 1440.0 / form_.DpiX(), form_.height() * 1440.0 / form_.DpiY(), &form_);
        window.exec();
    });
    onClick("cmd_detres", [this] { OpenDetailedResults(); });
    onClick("cbuttsupport", [this] { OpenStiffenerWindow(); });
    // The result grid shows valid results only: its button is enabled after a completed run.
    onClick("Cmd_grid_krefter", [this] {
        if (model_.appState.ResultsValid) ShowResultGridWindow(model_, form_, form_.DpiX(), form_.DpiY());
    });
    onClick("Cmd_loadcomb2", [this] { ShowCombinationWindow(model_, form_, form_.DpiX(), form_.DpiY()); });

    // The load buttons and the G and Q1 load pictures open the load windows.
    onClick("Cmdegenlast", [this] { loadWindows_->Open(LoadGroup::G); });
    onClick("Cmdnyttelast", [this] { loadWindows_->Open(LoadGroup::Q1); });
    onClick("Cmdnyttelast_2", [this] { loadWindows_->Open(LoadGroup::Q2); });
    for (const auto& [name, group] : {std::pair{"Picegenlast", LoadGroup::G}, std::pair{"Picnyttelast", LoadGroup::Q1}}) {
        if (auto* picture = qobject_cast<QtDrawingWidget*>(form_.Control(name))) {
            connect(picture, &QtDrawingWidget::clicked, this, [this, group] { loadWindows_->Open(group); });
        }
    }

    onClick("cmd_dom_last", [this] {
        QDialog window(&form_);
        window.setObjectName("frm_Z_dom_last");
        window.exec();
    });
    onClick("Cmd_610a_b", [this] { ShowCombinationExpressions(); });
    // Menu entries are actions, not buttons, so they need their own cast and the triggered signal
    // instead of onClick.
    if (auto* setup = qobject_cast<QAction*>(form_.Control("mnudefault"))) {
        connect(setup, &QAction::triggered, this, [this] { ShowSetupWindow(); });
    }
    if (auto* theory = qobject_cast<QAction*>(form_.Control("mnuTheory"))) {
        // What the desktop answers is not examined: the manual ships beside the program.
        connect(theory, &QAction::triggered, this, [this] { shell_.Open(TheoryManualPath(model_.appState)); });
    }
}

// The boxes are watched for focus and keys, the span-count options for keys only: eventFilter
// ignores focus events of anything that is not a line edit.
void MainWindowHandlers::WatchBoxes()
{
    for (int i = 0; i < SpanBoxCount; ++i) {
        if (QLineEdit* box = SpanBox(i)) box->installEventFilter(this);
        if (QObject* option = form_.Control(ArrayElement("Optfelt", i))) option->installEventFilter(this);
    }
    for (const char* name : {"txtprosjekt", "txtid", "ifyk"}) {
        if (QObject* box = form_.Control(name)) box->installEventFilter(this);
    }
}

// The detailed-result window opens at span 1; its section picture button closes it, opens the
// section window and shows the results of that span again.
void MainWindowHandlers::OpenDetailedResults()
{
    // Set once, before the loop. Later passes leave the span number alone, so the window comes
    // back at the span it was showing.
    model_.appState.CurrentDetailSpan = 1;
    const double width = form_.width() * 1440.0 / form_.DpiX();
    const double height = form_.height() * 1440.0 / form_.DpiY();
    for (;;) {
        // Asked anew on every pass, because the section type is read from the model and the
        // section window opened in the previous pass works between two readings. An unset
        // ShowSectionForm counts as having no window.
        const bool sectionWindow = ShowSectionForm && SectionWindows::HasWindow(model_.currentSection.SectionType);
        FrmDetailedResult window(model_, width, height, form_.DpiX(), form_.DpiY(), sectionWindow, &form_);
        // Only the reopen result, and only with a section window available, leads to another pass;
        // any other way of closing ends the loop. The dialog is already hidden once exec has
        // returned, so the wait below does not mistake it for the section window.
        if (window.exec() != FrmDetailedResult::ReopenResult || !sectionWindow) return;
        ShowSectionForm();
        WaitWhileModalWindowOpen();
    }
}

// The section windows open modally and return at once; the detailed results come back when the
// window is closed.
void MainWindowHandlers::WaitWhileModalWindowOpen()
{
    // With no modal window open there is nothing to wait for, and the caller goes on at once.
    if (QApplication::activeModalWidget() == nullptr) return;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(50);
    // A nested event loop keeps the windows alive while the timer looks every 50 ms for a modal
    // window. The wait therefore ends up to about 50 ms after the last one closes, and one modal
    // window opened from another prolongs it.
    connect(&poll, &QTimer::timeout, &loop, [&loop] {
        if (QApplication::activeModalWidget() == nullptr) loop.quit();
    });
    poll.start();
    loop.exec();
}

void MainWindowHandlers::OpenStiffenerWindow()
{
    const double height = form_.height() * 1440.0 / form_.DpiY();
    // Every accepted change redraws the stiffeners on the stability sketch and recalculates.
    const auto refresh = [this] {
        // The sketch is redrawn separately and first, so the stiffeners show even if the
        // recalculation below is skipped because one is already running.
        RedrawStabilitySketch(StabilitySketchBottom);
        RunRecalculation();
    };
    FrmEndWebStiff window(model_, messages_, form_, refresh, height, form_.DpiX(), form_.DpiY(), &form_);
    window.exec();
}

void MainWindowHandlers::RunRecalculation()
{
    // Recalculations asked for in these handlers all go through the form, whose guard turns a
    // nested request into nothing. A caller must not count on fresh results when a run is already
    // in progress.
    form_.Recalculate();
}

// ---- Events ----

bool MainWindowHandlers::eventFilter(QObject* watched, QEvent* event)
{
    // Null for the span-count options, which are watched for their keys alone; the focus cases
    // below rely on this to pass them over.
    auto* box = qobject_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (box == nullptr) break;
        // Told of every arrival in a line edit, before the loading test, so its record of the
        // focus is kept up even when the box is not coloured.
        focusReturn_.Arrived(box);
        // The yield-strength box lights up even while a project is being loaded.
        if (!model_.appState.LoadingInProgress || box->objectName() == "ifyk") EnterBox(box);
        break;
    case QEvent::FocusOut: {
        if (box == nullptr || !IsRealLeave(static_cast<QFocusEvent*>(event))) break;
        // A leave that focusReturn_ reports as passing by neither stores nor checks the box.
        if (focusReturn_.PassesBy(box)) break;
        // While a project is loading the boxes may be half written, so their texts must not be
        // stored over the model.
        if (model_.appState.LoadingInProgress) break;
        const std::string name = box->objectName().toStdString();
        // The span boxes are recognised by pointer, the others by object name. ProjectName and
        // BeamId are passed by reference, so LeaveNameBox writes straight into the model.
        if (const int index = SpanBoxIndex(watched); index >= 0) LeaveSpanBox(index);
        else if (name == "ifyk") LeaveYieldStrengthBox();
        else if (name == "txtprosjekt") LeaveNameBox(box, model_.appState.ProjectName);
        else if (name == "txtid") LeaveNameBox(box, model_.appState.BeamId);
        break;
    }
    case QEvent::KeyPress:
        // A result of true keeps the key from the control; false lets the control handle it as
        // usual.
        return HandleKey(watched, *static_cast<QKeyEvent*>(event));
    default: break;
    }
    // Focus events always go on to the control, which still needs them for its own caret and focus
    // drawing.
    return QObject::eventFilter(watched, event);
}

// Enter and Tab walk the boxes in the order of the beam input. Returns true when the key is
// used up.
bool MainWindowHandlers::HandleKey(QObject* watched, const QKeyEvent& event)
{
    const int key = event.key();
    // Key_Return is the main key and Key_Enter the one on the number pad; both must count.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const auto focus = [this](const std::string& name) {
        // The tab reason matters: the box being left receives it in its focus-out event, so
        // IsRealLeave accepts the move and the text is stored.
        if (auto* widget = qobject_cast<QWidget*>(form_.Control(name))) widget->setFocus(Qt::TabFocusReason);
    };
    if (const int index = SpanBoxIndex(watched); index >= 0) {
        // Shift+Tab arrives as Key_Backtab and so is not caught here; it keeps Qt's own backward
        // order.
        if (!enter && key != Qt::Key_Tab) return false;
        // Found from the span count before the focus moves. An empty name leaves the focus where
        // it is, yet the key is still used up, so Qt's tab order does not take over.
        const std::string next = NextAfterSpanField(index, model_.structureModel.SpanCount);
        if (!next.empty()) focus(next);
        return true;
    }
    const std::string name = watched->objectName().toStdString();
    for (int option = 0; option < MaxSpans; ++option) {
        if (name == ArrayElement("Optfelt", option)) return HandleSpanCountKey(option, event);
    }
    // Only Enter is handled for the two name boxes; Tab falls through to the window's normal tab
    // order.
    if (name == "txtprosjekt" && enter) {
        focus("txtid");
        return true;
    }
    if (name == "txtid" && enter) {
        // Leads to the option of the present span count: 3 spans give Optfelt_2. The clamp turns a
        // count of 0 into 1 and so into Optfelt_0.
        focus(ArrayElement("Optfelt", std::clamp<int>(model_.structureModel.SpanCount, 1, MaxSpans) - 1));
        return true;
    }
    return false;
}

// Enter and the digits 1..9 on a span-count option lead on to the first span length. Active also
// while a project is being loaded.
bool MainWindowHandlers::HandleSpanCountKey(int option, const QKeyEvent& event)
{
    constexpr int16_t EnterCode = 13;
    int16_t keyAscii = 0;
    // Reduces the key to a character code: Enter on either key gives 13, the digit 3 gives 51.
    // Arrow and modifier keys have no text, stay at 0 and go back to the option button untouched.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) keyAscii = EnterCode;
    else if (event.text().size() == 1) keyAscii = static_cast<int16_t>(event.text().at(0).unicode());
    if (keyAscii == 0) return false;
    const SpanCountKeyAction action = HandleSpanCountOptionKey(static_cast<int16_t>(option), keyAscii);
    QLineEdit* first = SpanBox(0);
    if (action.focus == SpanCountKeyFocus::FirstSpanLength && first != nullptr) {
        first->setFocus(Qt::TabFocusReason);
    } else if (action.focus == SpanCountKeyFocus::OneSpanOption) {
        if (auto* one = qobject_cast<QWidget*>(form_.Control("Optfelt_0"))) one->setFocus(Qt::TabFocusReason);
    }
    if (action.setText && first != nullptr) {
        // This only fills the box. The length reaches the model when the box is left, through
        // LeaveSpanBox.
        first->setText(QString::fromStdString(action.text));
        // Typing goes on after the digit, once the box has selected its text on arrival.
        QPointer<QLineEdit> guarded(first);
        // The zero delay runs this after the pending events. end(false) puts the caret behind the
        // text and drops the selection, so the next digit is added instead of replacing the first.
        QTimer::singleShot(0, first, [guarded] {
            if (guarded) guarded->end(false);
        });
    }
    // The code was not zero when it went into HandleSpanCountOptionKey, so zero here means that
    // call cleared it, which marks the key as used up.
    return keyAscii == 0;
}

void MainWindowHandlers::EnterBox(QLineEdit* box)
{
    SetBoxColor(box, BoxFocusColor);
    SelectWholeText(box);
}

void MainWindowHandlers::SetBoxColor(QLineEdit* box, uint32_t color)
{
    // Changes the background role only; the text and the other palette colours stay as they are.
    SetPaletteColor(box, {QPalette::Base}, ToQColor(color));
}

// ---- Spans ----

QLineEdit* MainWindowHandlers::SpanBox(int index) const
{
    return qobject_cast<QLineEdit*>(form_.Control(ArrayElement("Txtfelt", index)));
}

// Gives the zero-based number of a span box, or -1 for any other object. The comparison is by
// identity, so renaming a box without changing SpanBox would stop its focus and key handling.
int MainWindowHandlers::SpanBoxIndex(QObject* watched) const
{
    for (int i = 0; i < SpanBoxCount; ++i) {
        if (watched == SpanBox(i)) return i;
    }
    return -1;
}

// Collects the texts of all the boxes, the hidden ones included; a missing box leaves its text
// empty.
SpanFields MainWindowHandlers::ReadSpanFields() const
{
    SpanFields fields;
    for (int i = 0; i < SpanBoxCount; ++i) {
        if (QLineEdit* box = SpanBox(i)) fields.text[static_cast<std::size_t>(i)] = box->text().toStdString();
    }
    return fields;
}

void MainWindowHandlers::WriteSpanFields(const SpanFields& fields)
{
    // Visibility follows the count in the model, so a change of the span count must be stored
    // before this runs.
    const int spans = model_.structureModel.SpanCount;
    for (int i = 0; i < SpanBoxCount; ++i) {
        QLineEdit* box = SpanBox(i);
        if (box == nullptr) continue;
        const auto k = static_cast<std::size_t>(i);
        box->setText(QString::fromStdString(fields.text[k]));
        box->setEnabled(true);
        SetBoxColor(box, fields.green[k] ? BoxFocusColor : BoxNormalColor);
        box->setVisible(i < spans);
    }
    // Comes last because a hidden or disabled box cannot take the focus. A negative number asks
    // for no move.
    if (fields.focus >= 0) focusReturn_.Return(SpanBox(fields.focus));
}

// Carries the model's beam to the window and stores nothing back.
void MainWindowHandlers::ShowBeam()
{
    const StructureModel& beam = model_.structureModel;
    const int spans = std::clamp<int>(beam.SpanCount, 1, MaxSpans);
    // The project texts are kept blank-padded to 60 characters; the boxes show them trimmed.
    const auto trimmed = [](std::string text) {
        // For a text of blanks only the search gives npos, and npos + 1 wraps to 0, so the whole
        // text is erased. "Hall" followed by blanks gives 3 and is cut from position 4.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    form_.SetText("txtprosjekt", trimmed(model_.appState.ProjectName));
    form_.SetText("txtid", trimmed(model_.appState.BeamId));
    const auto check = [this](const char* name, bool on) {
        if (auto* option = qobject_cast<QRadioButton*>(form_.Control(name))) {
            // Silences the option while it is set, so that showing a stored choice is not taken
            // for a new one.
            const QSignalBlocker quiet(option);
            option->setChecked(on);
        }
    };
    // Any rule other than "610a" shows as 610b, and any mode other than 2 as the first one, so one
    // option of each pair is always ticked.
    check(beam.CombinationRule == "610a" ? "Opt_610a" : "Opt_610b", true);
    check(beam.LoadCombinationMode == 2 ? "Opt_loadcomb2" : "Opt_loadcomb1", true);
    if (auto* option = qobject_cast<QRadioButton*>(form_.Control(ArrayElement("Optfelt", spans - 1)))) {
        const QSignalBlocker quiet(option);
        option->setChecked(true);
    }
    SpanFields fields;
    for (int span = 1; span <= spans; ++span) {
        // Lengths in the model count from 1, the boxes from 0: the length of span 1 goes to text
        // 0. Boxes past the last span get an empty text.
        fields.text[static_cast<std::size_t>(span - 1)] =
            FormatForBox(model_, beam.SpanLength[static_cast<std::size_t>(span)], "0.000");
    }
    WriteSpanFields(fields);
    // The buttons sit over the supports of the equal-share sketch, as after a span-count change.
    StructureModel shares = beam;
    // Works on a copy, so the equal shares serve the button places alone and the model keeps its
    // own values.
    SetEqualSketchSpanShares(shares, 3.0F);
    PlaceSupportControls(LayoutSupportButtons(shares, 3.0F, 25.0F));
    RedrawSpanSketch();
    RedrawStabilitySketch(StabilitySketchBottom);
}

void MainWindowHandlers::ShowSteelGrade()
{
    const SteelGradeTable& grades = model_.sectionTables.SteelGrades;
    std::vector<std::string> names;
    // The table keeps the last index, not a count: 4 gives five names and -1 an empty list. The
    // second test keeps the loop inside the array.
    for (int i = 0; i <= grades.SteelGradeLastIndex && i < MaxSteelGrades; ++i) {
        names.push_back(grades.SteelGradeName[static_cast<std::size_t>(i)]);
    }
    form_.SetListItems("cbofyk", names);
    const int16_t index = model_.designSettings.SteelGradeIndex;
    form_.SetListIndex("cbofyk", index);
    // Only the last grade of the table lets the yield strength be typed. The first test matters
    // for an empty table, where a chosen index of -1 would equal the last index.
    form_.SetEnabled("ifyk", grades.SteelGradeLastIndex >= 0 && index == grades.SteelGradeLastIndex);
    form_.SetText("ifyk", PlainNumberText(model_, model_.designSettings.YieldStrength));
}

void MainWindowHandlers::ChooseSpanCount(int index)
{
    const auto spanCount = static_cast<int16_t>(index + 1);
    // Clicking the option already in force does nothing, so the pictures and results stay.
    if (model_.appState.LoadingInProgress || spanCount == model_.structureModel.SpanCount) return;
    for (const char* picture : {"Picfelt", "Picegenlast", "Picnyttelast", "Picresult", "Picdisp"}) {
        if (DrawingSurface* surface = form_.Picture(picture)) surface->Clear();
    }
    SpanFields fields = ReadSpanFields();
    const SpanCountOutcome outcome = ChangeSpanCount(model_, messages_, spanCount, fields);
    if (!outcome.accepted) return;

    form_.setWindowTitle(QString::fromStdString(outcome.caption));
    form_.SetEnabled("Opt_loadcomb2", outcome.combinationMethods.patternMethodEnabled);
    form_.SetEnabled("Cmd_loadcomb2", outcome.combinationMethods.combinationButtonEnabled);
    // The option is enabled before it gets the focus, because Qt gives none to a disabled widget.
    if (outcome.combinationMethods.singleSpanMethodFocused) {
        form_.SetEnabled("Opt_loadcomb1", true);
        if (auto* single = qobject_cast<QWidget*>(form_.Control("Opt_loadcomb1"))) single->setFocus();
    }
    WriteSpanFields(fields);
    PlaceSupportControls(outcome.supportButtons);
    RedrawSpanSketch();
    // Result rows of the spans: the recalculation sets them again.
    for (int k = 1; k <= 4; ++k) {
        const bool shown = k <= spanCount - 1;
        form_.SetVisible(ArrayElement("Lbl_span_no", k), shown);
        form_.SetVisible(ArrayElement("Lbl_ok", k), shown);
    }
    form_.SetVisible("cmd_detres", true);
    RedrawStabilitySketch(StabilitySketchBottomNewSpans);
    if (outcome.recalculate) RunRecalculation();
}

void MainWindowHandlers::LeaveSpanBox(int index)
{
    SpanFields fields = ReadSpanFields();
    const InputOutcome outcome = StoreSpanLength(model_, messages_, index, fields);
    // Written back before the outcome is tested: on a refusal the fields carry the colour and the
    // box to return to.
    WriteSpanFields(fields);
    if (!outcome.accepted) return;
    // A recalculation draws both sketches itself, first of all: drawing them here as well would
    // draw each picture twice for one keystroke.
    if (outcome.recalculate && !form_.IsRecalculating()) {
        RunRecalculation();
        return;
    }
    // Reached when the length needs no recalculation or when one is already running; a nested
    // request would draw nothing, so the sketches are drawn here.
    RedrawSpanSketch();
    RedrawStabilitySketch(StabilitySketchBottom);
    if (outcome.recalculate) RunRecalculation();
}

// ---- Supports ----

void MainWindowHandlers::ShowSupportList(bool start)
{
    // Showing one list hides the other, and raising it puts it above its sibling controls.
    form_.SetVisible("lst_opplegg_start", start);
    form_.SetVisible("lst_opplegg_end", !start);
    if (auto* list = qobject_cast<QWidget*>(form_.Control(start ? "lst_opplegg_start" : "lst_opplegg_end"))) {
        list->raise();
    }
}

void MainWindowHandlers::ChooseSupport(bool start, int listIndex)
{
    if (model_.appState.LoadingInProgress) return;
    const auto index = static_cast<int16_t>(listIndex);
    const InputOutcome outcome =
        start ? ChangeStartSupport(model_, messages_, index) : ChangeEndSupport(model_, messages_, index);
    // The list closes whether the support was accepted or refused.
    form_.SetVisible(start ? "lst_opplegg_start" : "lst_opplegg_end", false);
    // An unstable beam has no results, so the old diagrams and labels are removed instead of
    // standing beside the new supports.
    if (model_.appState.BeamUnstable) {
        for (const char* picture : {"Picresult", "Picdisp"}) {
            if (DrawingSurface* surface = form_.Picture(picture)) surface->Clear();
        }
        ApplyResultLabels(form_, ClearedResultLabels(), model_.appState.DecimalSeparator());
    }
    RedrawSpanSketch();
    RedrawStabilitySketch(StabilitySketchBottom);
    if (outcome.recalculate) RunRecalculation();
}

// The support buttons lie on the span picture, placed in its 0..100 units with y upwards; the
// lists below it in the beam frame.
void MainWindowHandlers::PlaceSupportControls(const SupportButtonPlaces& buttons)
{
    auto* picture = qobject_cast<QWidget*>(form_.Control("Picfelt"));
    if (picture != nullptr) {
        const auto place = [&](const char* name, float left) {
            auto* widget = qobject_cast<QWidget*>(form_.Control(name));
            if (widget == nullptr) return;
            widget->hide();
            // Turns picture units into pixels, with 0.5 added for rounding. In a picture 400 wide
            // and 200 high, left 50 and top 25 give x = 200 and y = (100 - 25) / 100 * 200 = 150,
            // since pixels count downwards.
            widget->move(static_cast<int>(left / 100.0F * static_cast<float>(picture->width()) + 0.5F),
                         static_cast<int>((100.0F - buttons.top) / 100.0F * static_cast<float>(picture->height()) + 0.5F));
            widget->show();
        };
        place("Cmd_start", buttons.startLeft);
        place("Cmd_end", buttons.endLeft);
    }
    form_.SetVisible("lst_opplegg_start", false);
    form_.SetVisible("lst_opplegg_end", false);
    const SupportListPlaces lists =
        LayoutSupportLists(model_.structureModel.ReactionSupportCount, static_cast<float>(form_.Width("Frafelt")));
    // SetLeft takes twips, unlike the pixel move of the buttons above.
    form_.SetLeft("lst_opplegg_start", lists.startLeft);
    form_.SetLeft("lst_opplegg_end", lists.endLeft);
}

void MainWindowHandlers::RedrawSpanSketch()
{
    if (DrawingSurface* picture = form_.Picture("Picfelt")) {
        picture->Clear();
        DrawSpanSketch(*picture, model_, SpanSketchMargin, SpanSketchBeamY);
        // Leaves the picture in 0..100 units with 100 at the top, whatever scale the drawing has
        // set.
        picture->SetScale(0, 100, 100, 0);
    }
}

// The stability sketch of the beam with its restraints and stiffeners, the bottom flange at
// `bottomFlangeY` of the picture's 0..100.
void MainWindowHandlers::RedrawStabilitySketch(float bottomFlangeY)
{
    if (DrawingSurface* picture = form_.Picture("Picbuck")) {
        picture->SetScale(0, 100, 100, 0);
        picture->Clear();
        DrawStabilitySketch(*picture, model_, StabilitySketchLeft, bottomFlangeY);
        picture->SetScale(0, 100, 100, 0);
    }
}

// ---- Steel ----

void MainWindowHandlers::ShowBucklingOption(bool ticked)
{
    const BucklingData& ltb = model_.bucklingData;
    // The "na" labels are the counterpart of the values: they show exactly while the option is
    // off.
    form_.SetVisible("lbl_ext_mom_na", !ticked);
    form_.SetVisible("lbl_m_acc_na", !ticked);
    form_.SetVisible("Lbl_load_level_na", !ticked);
    form_.SetVisible("Lbl_zdist", ticked);
    if (ticked) form_.SetEnabled("Fra_external_moment", true);
    // While ticked, exactly one of the two labels shows: the first for option -1, the second for
    // any other value.
    form_.SetVisible("lbl_maks_moment_0", ticked && ltb.LtbMomentOption == -1);
    form_.SetVisible("lbl_maks_moment_1", ticked && ltb.LtbMomentOption != -1);
    for (int level = 1; level <= 4; ++level) {
        // At most one picture is visible: level 2 shows Pic_loadlevel2, and a level outside 1..4
        // shows none.
        form_.SetVisible("Pic_loadlevel" + std::to_string(level), ticked && ltb.LoadLevel == level);
    }
    form_.SetEnabled("Fraloadlevel", ticked);
    form_.SetEnabled("cmd_lat_buck", ticked);
    form_.SetText("Lbl_zdist_val", ticked ? FormatForBox(model_, ltb.LoadLevelDistance, "0") : "");
    RedrawStabilitySketch(StabilitySketchBottom);
}

void MainWindowHandlers::ChooseSteelGrade(int listIndex)
{
    // The namespace must be written out, because inside the class the plain name means this member
    // function.
    const SteelGradeOutcome outcome = zarvel::ChooseSteelGrade(model_, static_cast<int16_t>(listIndex));
    if (!outcome.accepted) return;
    form_.SetEnabled("ifyk", outcome.yieldBoxEnabled);
    // An empty text means there is nothing to show, and the box keeps what it has.
    if (!outcome.yieldBoxText.empty()) form_.SetText("ifyk", outcome.yieldBoxText);
    if (outcome.recalculate) RunRecalculation();
}

void MainWindowHandlers::LeaveYieldStrengthBox()
{
    auto* box = qobject_cast<QLineEdit*>(form_.Control("ifyk"));
    if (box == nullptr) return;
    std::string text = box->text().toStdString();
    const InputOutcome outcome = StoreYieldStrength(model_, messages_, text);
    // The text is written back even after a refusal, so the box shows what StoreYieldStrength left
    // in it.
    box->setText(QString::fromStdString(text));
    if (!outcome.accepted) {
        SetBoxColor(box, BoxFocusColor);
        // A refused value keeps the box green, brings the focus back and starts no recalculation.
        focusReturn_.Return(box);
        return;
    }
    SetBoxColor(box, BoxNormalColor);
    if (outcome.recalculate) RunRecalculation();
}

// ---- Design settings ----

// The settings window, modal: every change it accepts is recalculated in this window at once, its
// grade is the main window's grade, and under the Norwegian annex its OK shows the language
// buttons.
void MainWindowHandlers::ShowSetupWindow()
{
    SetupHost host;
    host.recalculate = [this] { RunRecalculation(); };
    host.selectMainSteelGrade = [this](int index) {
        auto* grades = qobject_cast<QComboBox*>(form_.Control("cbofyk"));
        // The same grade again must not cause another store and recalculation.
        if (grades == nullptr || grades->currentIndex() == index) return;
        form_.SetListIndex("cbofyk", index);
        // Called directly, because setting the list from the program does not send activated.
        ChooseSteelGrade(index);
    };
    host.showLanguageButtons = [this] {
        for (const char* control : {"Fra_language", "Cmd_eng", "Cmd_nor"}) form_.SetVisible(control, true);
    };
    const DefaultsLocations defaults{model_.appState.UserDefaultsFile, model_.appState.AppPath + "/" + DefaultsFileName};
    // The host is moved into the window and must not be used after this line.
    FrmSetup window(model_, std::move(host), messages_, defaults, form_, form_.DpiX(), form_.DpiY());
    window.exec();
    // A yield strength typed in the settings window shows in the main window's box too.
    ShowSteelGrade();
}

// The combination expressions of the annex in force, or the user window's table of factors.
void MainWindowHandlers::ShowCombinationExpressions()
{
    if (model_.appState.LoadingInProgress) return;
    const std::string name = CombinationWindowName(model_.designSettings.AnnexCode);
    // An annex without a combination window gives an empty name, and nothing opens.
    if (name.empty()) return;
    FrmLoadCombination window(name, model_.designSettings.LanguageCode, &form_, form_, form_.DpiX(), form_.DpiY());
    window.exec();
}

// ---- Project names ----

void MainWindowHandlers::LeaveNameBox(QLineEdit* box, std::string& name)
{
    // Names are never refused, so the box always turns white, and no recalculation follows. The
    // reference leads into the model: "Hall" is stored as 4 letters and 56 blanks, which ShowBeam
    // trims again.
    SetBoxColor(box, BoxNormalColor);
    // Characters, not bytes: the project file keeps 60 of them, one byte each.
    name = PadFixedChars(box->text().toStdString(), FixedNameLength);
}

} // namespace zarvel
