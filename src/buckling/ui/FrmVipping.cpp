// Builds the buckling window from its layout, runs its handlers on the model through the buckling
// input operations, and shows the results, explanation texts and load-level state of a span.
#include "buckling/ui/FrmVipping.h"

#include "app/MainForm.h"
#include "buckling/BucklingPictures.h"
#include "buckling/LoadLevelControls.h"
#include "graphics/StabilitySketch.h"
#include "platform/MessageBox.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/QtDrawingWidget.h"
#include "platform/qt/QtImageSurface.h"
#include "platform/qt/WindowBuilder.h"
#include "sections/GeneralProfile.h"
#include "text/NumberFormat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>

namespace zarvel {

namespace {

// Carries the user's choices for one span at a time into the model and shows what the model then
// holds. Load builds the widgets, Connect ties them to handlers, and the first show runs Activate,
// which picks span 1. A handler typically stores its choice first, then updates texts and
// controls, redraws the sketch in the main window, recalculates and refills the result boxes. Text
// boxes have no handler for each typed character: eventFilter stores their value when the focus
// leaves. The current span, the suppress flags and the closing flag are shared by all these paths.
constexpr int16_t GeneralProfileType = 41;
constexpr int16_t WeldedIUnequalFlanges = 22;
constexpr int SpanOptionCount = 5;
// The order is the level order: position 0 is level 1 and position 3 is level 4, the level with
// the typed distance. Connect and UpdateLoadLevelControls both rely on it.
constexpr std::array<const char*, 4> LoadLevelOptions{"load1_level", "loadl2", "loadl3", "loadl4"};
// Text-box colours (0x00BBGGRR): green while a box has the focus or was refused, white when accepted.
constexpr Color BoxFocusColor = 65280;
constexpr Color BoxNormalColor = 16777215;
// The stability sketch: left end of the beam (a little further right after a typed top-flange k)
// and the bottom flange, in the picture's 0..100.
constexpr float SketchLeft = 1.5F;
constexpr float SketchLeftAfterTypedTopK = 1.55F;
constexpr float SketchBottom = 30.0F;

// Labels whose texts take more than one line.
constexpr std::array<const char*, 6> WrappedLabels{"label2",   "Lbl_loadlevel",  "Lbl_cfactors",
                                                   "Lbl_zdist", "Lbl_nobuck_bot", "Lbl_nobuck_top"};

int ToPixels(double twips, int dpi) { return static_cast<int>(twips * dpi / 1440.0 + 0.5); }

// Switching to another window, a message box included, or opening a popup such as a context menu
// also takes the focus from a box. Neither means that the user has finished typing, so neither may
// store or refuse the value.
bool IsRealLeave(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

// The C labels of a flange: the names differ in case between the flanges.
std::array<std::string, 3> CLabels(LtbFlange flange)
{
    // Widgets are looked up by exact name, so the mixed case must stay as it is; a label whose
    // name does not match would silently keep its visibility.
    if (flange == LtbFlange::Bottom) return {"lbl_c1_bot", "Lbl_c2_bot", "Lbl_c3_bot"};
    return {"Lbl_c1_top", "lbl_c2_top", "Lbl_c3_top"};
}

// Boxes are numbered from 1, so box 2 of the bottom flange is "Txt_c2_bot". The same names
// identify the boxes in the event filter.
std::string CBox(LtbFlange flange, int box)
{
    return "Txt_c" + std::to_string(box) + (flange == LtbFlange::Bottom ? "_bot" : "_top");
}

} // namespace

FrmVipping::FrmVipping(Model& model, FrmVippingServices services, QWidget* parent)
    : QDialog(parent), model_(model), services_(std::move(services))
{
    setObjectName("frmVipping");
    setModal(true);
    // Load comes first because Connect can only tie handlers to widgets that already exist. It
    // also means that the initial settings made in Load reach no handler.
    Load();
    Connect();
}

// The child widgets are deleted by the base class, after the members of this class are gone.
// Taking the filter off the boxes here keeps their last focus events from reaching a
// half-destroyed window.
FrmVipping::~FrmVipping()
{
    closing_ = true;
    for (auto& [name, widget] : widgets_) {
        if (qobject_cast<QLineEdit*>(widget) != nullptr) widget->removeEventFilter(this);
    }
}

// ---- Load and activation ----

void FrmVipping::Load()
{
    const WindowBuilder builder(this, services_.dpiX, services_.dpiY, BucklingDesignFont);
    layout_ = LayoutBucklingWindow(services_.mainWidth, services_.mainHeight, builder.TextHeightRule());
    resize(ToPixels(layout_.width, services_.dpiX), ToPixels(layout_.height, services_.dpiY));
    loadedWidth_ = width();
    widgets_ = builder.Build(layout_.controls);

    for (const char* name : WrappedLabels) {
        if (auto* label = Find<QLabel>(name)) label->setWordWrap(true);
    }
    for (const char* flange : {"bot", "top"}) {
        if (auto* box = Find<QLineEdit>(std::string("Txt_mrycd_") + flange)) box->setReadOnly(true);
    }

    // The restraint lists, filled with their click handlers idle.
    for (const LtbFlange flange : {LtbFlange::Top, LtbFlange::Bottom}) {
        Suppress(flange) = true;
        if (auto* list = Find<QComboBox>(ListName(flange))) {
            for (const std::string& item : RestraintListItems()) list->addItem(QString::fromStdString(item));
        }
        Suppress(flange) = false;
    }
    // Only the stored value -1 selects the first option; any other value selects the second. This
    // shows the stored choice and does not write it back.
    if (auto* option = Find<QRadioButton>(model_.bucklingData.LtbMomentOption == -1 ? "Opt_mom_0" : "Opt_mom_1"))
        option->setChecked(true);
    for (const char* name : {"piccfactor", "piclateralrestraint", "picvipping", "Lbl_nobuck_top", "Lbl_nobuck_bot"})
        SetVisible(name, false);
    if (QWidget* help = Control("picvipping")) help->move(help->x(), 0);
}

void FrmVipping::Connect()
{
    // Ties a handler to a button by name and skips names without a button. The clicked signal
    // comes from the user and from click(), but not from setChecked(), and the rest of the class
    // uses that difference to choose whether a handler runs.
    const auto onClick = [this](const std::string& name, auto handler) {
        if (auto* button = Find<QAbstractButton>(name)) connect(button, &QAbstractButton::clicked, this, handler);
    };
    for (int i = 0; i < SpanOptionCount; ++i) onClick(ArrayName("Optspanbuck", i), [this, i] { ChooseSpan(i); });
    for (const LtbFlange flange : {LtbFlange::Bottom, LtbFlange::Top}) {
        const std::string f = Flange(flange);
        if (auto* list = Find<QComboBox>(ListName(flange))) {
            // The activated signal comes only from a choice by the user, not from setCurrentIndex.
            // Code that changes the list itself must therefore call ChooseRestraints when the
            // model is to follow.
            connect(list, &QComboBox::activated, this, [this, flange](int index) { ChooseRestraints(flange, index); });
        }
        onClick(flange == LtbFlange::Bottom ? "Cmd_bot_novipp" : "Cmd_top_novipp",
                [this, flange] { PressNoBuckling(flange); });
        for (int i = 0; i < 4; ++i) onClick(ArrayName("latbuckl_" + f, i), [this, flange, i] { ChooseK(flange, i); });
        onClick("latbuckl5_" + f, [this, flange] { ChooseTypedK(flange); });
    }
    onClick("Cfactor", [this] { ClickManualC(); });
    for (std::size_t i = 0; i < LoadLevelOptions.size(); ++i) {
        onClick(LoadLevelOptions[i], [this, i] { ChooseLoadLevel(static_cast<int16_t>(i + 1)); });
    }
    onClick("Opt_mom_0", [this] { ChooseMomentOption(0); });
    onClick("Opt_mom_1", [this] { ChooseMomentOption(1); });
    onClick("Cmd_picvipping", [this] { ShowHelpPicture("picvipping"); });
    onClick("Cmd_restraint", [this] { ShowHelpPicture("piclateralrestraint"); });
    onClick("Cmd_pic_cvalues", [this] { ShowHelpPicture("piccfactor"); });
    for (const char* name : {"picvipping", "piclateralrestraint", "piccfactor"}) {
        if (auto* picture = Find<QtDrawingWidget>(name)) {
            connect(picture, &QtDrawingWidget::clicked, this, [this, name] { HideHelpPicture(name); });
        }
    }
    // Leaving the box here covers a button press that moves no focus and so sends no focus-out.
    // Setting closing_ before accept keeps done from storing the same box a second time.
    onClick("Cmdok", [this] {
        // A box that has just refused its value keeps the window open.
        if (focusReturn_.Pending() || !LeaveFocusedBox()) return;
        closing_ = true;
        accept();
    });
    for (auto& [name, widget] : widgets_) {
        if (qobject_cast<QLineEdit*>(widget) != nullptr) widget->installEventFilter(this);
    }
}

// Show events can come more than once, for instance after the window was minimised. Only the first
// one activates, so later ones do not throw the user back to span 1.
void FrmVipping::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (activated_) return;
    activated_ = true;
    Activate();
}

void FrmVipping::Activate()
{
    // The width before any help picture has widened the window; ShowHelpPicture computes the wider
    // size from it.
    initialWidth_ = width();
    for (const char* name : {"Pic_lat_tor_bot", "Pic_lat_tor_top"}) {
        if (DrawingSurface* picture = Picture(name)) DrawBucklingLengthOptionsBackground(*picture);
    }
    // Span 1 first; then the captions of the language.
    SelectOption(ArrayName("Optspanbuck", 0));
    const std::string& language = model_.designSettings.LanguageCode;
    for (const auto& [name, text] : BucklingWindowCaptions(language)) {
        // The window title is left out because ChooseSpan has set it with the span number, and the
        // general caption would overwrite that.
        if (name != "frmVipping") SetCaption(name, text);
    }
    // This has to follow the choice of span 1, since ChooseSpan sets the same load-level controls
    // through UpdateLoadLevelControls and would otherwise have the last word.
    if (model_.currentSection.SectionType == GeneralProfileType) {
        // The general profile is loaded at its shear centre; its level cannot be chosen.
        const GeneralLoadLevelControls general = FixLoadLevelForGeneralSection();
        model_.bucklingData.LoadLevel = 2;
        for (const char* option : LoadLevelOptions) SetEnabled(option, general.loadLevelOptionsEnabled);
        SetVisible("Txt_zdist", general.distanceBoxVisible);
        SetEnabled("Lbl_zdist", general.distanceCaptionEnabled);
        SetEnabled("Lbl_loadlevel", general.loadLevelNoteEnabled);
        for (int level = 1; level <= 4; ++level)
            services_.mainForm.SetVisible("Pic_loadlevel" + std::to_string(level), general.pictureVisible[level]);
    }
    // At least one and at most five span buttons are shown: a span count of 0 shows one, 3 shows
    // the first three, and 7 shows five.
    const int spans = std::clamp<int>(model_.structureModel.SpanCount, 1, SpanOptionCount);
    for (int i = 0; i < SpanOptionCount; ++i) SetVisible(ArrayName("Optspanbuck", i), i < spans);
}

// ---- Span change ----

void FrmVipping::ChooseSpan(int index)
{
    if (index < 0 || index >= SpanOptionCount) return;
    currentSpan_ = index + 1;
    const auto s = static_cast<std::size_t>(currentSpan_);
    BucklingData& d = model_.bucklingData;
    setWindowTitle(QString::fromStdString(BucklingWindowCaption(model_.designSettings.LanguageCode, currentSpan_)));

    // A cantilever has no k of 0.7 or 0.5.
    const bool cantilever = d.SpanLtbKind[s] == "cantilever";
    for (const LtbFlange flange : {LtbFlange::Bottom, LtbFlange::Top}) {
        const std::string f = Flange(flange);
        for (int i = 0; i < 4; ++i) SetEnabled(ArrayName("latbuckl_" + f, i), i < 2 || !cantilever);
        SetEnabled("latbuckl5_" + f, true);
    }
    for (const LtbFlange flange : {LtbFlange::Bottom, LtbFlange::Top}) {
        const std::string f = Flange(flange);
        const int16_t pattern = flange == LtbFlange::Bottom ? d.BottomRestraintPattern[s] : d.TopRestraintPattern[s];
        const float k = flange == LtbFlange::Bottom ? d.BottomBucklingLengthFactor[s] : d.TopBucklingLengthFactor[s];
        if (pattern >= 1 && pattern <= 4) {
            const std::string option = ArrayName("latbuckl_" + f, pattern - 1);
            // A click on a disabled button does nothing. On a cantilever with stored pattern 3,
            // the loop above has just disabled option 2 (3 - 1), so it is enabled again before it
            // is selected.
            SetEnabled(option, true);
            if (QWidget* widget = Control(option)) widget->setFocus(Qt::OtherFocusReason);
            SelectOption(option);
        } else if (pattern == 5) {
            for (int i = 0; i < 4; ++i) {
                if (auto* option = Find<QRadioButton>(ArrayName("latbuckl_" + f, i))) {
                    // Qt does not let the checked button of an exclusive group be unchecked
                    // directly. Exclusivity is lifted for the moment so that none of the four
                    // fixed options stays marked beside a typed k.
                    option->setAutoExclusive(false);
                    option->setChecked(false);
                    option->setAutoExclusive(true);
                }
            }
            SetVisible("ik_" + f, true);
            SetVisible("ck_" + f, true);
            SetText("ik_" + f, Format(k, "#0.00"));
        }
    }
    // setChecked does not send clicked, so ClickManualC stays out of it. With an unticked box that
    // handler would clear the manual flags of both flanges.
    if (auto* manual = Find<QCheckBox>("Cfactor")) manual->setChecked(d.SpanLtbState[s]);

    for (const LtbFlange flange : {LtbFlange::Top, LtbFlange::Bottom}) {
        const bool top = flange == LtbFlange::Top;
        const bool cManual = top ? d.TopCFactorsManual[s] : d.BottomCFactorsManual[s];
        const bool held = top ? d.TopContinuouslyRestrained[s] : d.BottomContinuouslyRestrained[s];
        const int count = top ? d.TopRestraintCount[s] : d.BottomRestraintCount[s];
        // Three cases in order of precedence: typed C factors, then a continuously held flange,
        // then a number of restraint points. The first only sets the display; the other two run
        // the handler of the control concerned, which also writes the model and refreshes the
        // results.
        if (cManual) {
            // Typed C factors belong to a flange without restraint points: its values are shown.
            SetListQuietly(flange, 0);
            ShowFlangeValues(flange, true);
            SetVisible(top ? "Lbl_nobuck_top" : "Lbl_nobuck_bot", false);
        } else if (held) {
            const std::string button = top ? "Cmd_top_novipp" : "Cmd_bot_novipp";
            if (QWidget* widget = Control(button)) widget->setFocus(Qt::OtherFocusReason);
            SetListQuietly(flange, count);
            PressNoBuckling(flange);
        } else {
            // Setting the index does not send activated, so the handler is called by hand. Both
            // get the same limited number: a stored count of 8 would select entry 6.
            if (auto* list = Find<QComboBox>(ListName(flange))) list->setCurrentIndex(std::clamp(count, 0, 6));
            ChooseRestraints(flange, std::clamp(count, 0, 6));
        }
    }
    // The branch for typed C factors runs no handler, so these steps are repeated here for both
    // flanges. The table is filled after the recalculation, and also while a project is loading,
    // when Recalculate returns at once.
    UpdateLoadLevelControls();
    Recalculate();
    ShowResultTable(FillLtbResultTable(model_, currentSpan_));
}

// ---- Restraints ----

void FrmVipping::ChooseRestraints(LtbFlange flange, int index)
{
    if (Suppress(flange)) return;
    // The model takes the count first, as every step below reads it. The values and the hidden
    // note undo what PressNoBuckling may have set for this flange.
    ChooseRestraintCount(model_, currentSpan_, flange, index);
    ShowFlangeValues(flange, true);
    SetVisible(flange == LtbFlange::Bottom ? "Lbl_nobuck_bot" : "Lbl_nobuck_top", false);
    ShowExplanation();
    UpdateLoadLevelControls();
    RedrawSketch();
    RefreshResults();
}

// The counterpart of ChooseRestraints: the flange's C and moment values give way to its note. The
// list goes back to entry 0 quietly, because running ChooseRestraints at this point would store a
// count and bring the values back.
void FrmVipping::PressNoBuckling(LtbFlange flange)
{
    SetContinuouslyRestrained(model_, currentSpan_, flange);
    ShowExplanation();
    UpdateLoadLevelControls();
    SetListQuietly(flange, 0);
    ShowFlangeValues(flange, false);
    SetVisible(flange == LtbFlange::Bottom ? "Lbl_nobuck_bot" : "Lbl_nobuck_top", true);
    RedrawSketch();
    RefreshResults();
}

// ---- Buckling length ----

void FrmVipping::ChooseK(LtbFlange flange, int option)
{
    for (const char* name : {"Fra_lat_restraint", "Cbo_bot", "cbo_top", "Cmd_bot_novipp", "Cmd_top_novipp"})
        SetEnabled(name, true);
    ChooseBucklingLengthOption(model_, currentSpan_, flange, option);
    RedrawSketch();
    SetVisible("ik_" + Flange(flange), false);
    SetVisible("ck_" + Flange(flange), false);
    RefreshResults();
}

// Opens the box for a typed k with the factor that the model now holds. The result table is not
// refilled here; LeaveKBox does that once the user has typed a value and it was accepted.
void FrmVipping::ChooseTypedK(LtbFlange flange)
{
    const std::string f = Flange(flange);
    for (const char* name : {"Fra_lat_restraint", "Cbo_bot", "cbo_top", "Cmd_bot_novipp", "Cmd_top_novipp"})
        SetEnabled(name, true);
    for (int i = 0; i < 4; ++i) {
        if (auto* option = Find<QRadioButton>(ArrayName("latbuckl_" + f, i))) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    }
    ChooseTypedBucklingLength(model_, currentSpan_, flange);
    SetVisible("ck_" + f, true);
    SetVisible("ik_" + f, true);
    const auto s = static_cast<std::size_t>(currentSpan_);
    const BucklingData& d = model_.bucklingData;
    SetText("ik_" + f,
            Format(flange == LtbFlange::Bottom ? d.BottomBucklingLengthFactor[s] : d.TopBucklingLengthFactor[s],
                   "#0.00"));
    if (auto* box = Find<QLineEdit>("ik_" + f)) {
        box->setFocus(Qt::OtherFocusReason);
        // When the box already has the focus, setFocus sends no focus-in event and the filter
        // would not colour it, so the colour is set here too.
        SetBoxColor(box, true);
    }
    Recalculate();
}

// Returns false only when the value is refused; the box then stays green and the focus is sent
// back to it. The caller at Cmdok uses this to keep the window open. A missing box counts as left,
// so it cannot block closing.
bool FrmVipping::LeaveKBox(LtbFlange flange)
{
    auto* box = Find<QLineEdit>("ik_" + Flange(flange));
    if (box == nullptr) return true;
    const BoxOutcome outcome =
        StoreTypedBucklingLength(model_, services_.messages, currentSpan_, flange, box->text().toStdString());
    box->setText(QString::fromStdString(outcome.text));
    if (!outcome.accepted) {
        SetBoxColor(box, true);
        focusReturn_.Return(box);
        return false;
    }
    RedrawSketch(flange == LtbFlange::Top);
    RefreshResults();
    SetBoxColor(box, false);
    return true;
}

// ---- C factors ----

bool FrmVipping::LeaveCBox(LtbFlange flange, int box)
{
    auto* left = Find<QLineEdit>(CBox(flange, box));
    if (left == nullptr) return true;
    std::array<std::optional<std::string>, 3> texts;
    for (int i = 1; i <= 3; ++i) {
        auto* b = Find<QLineEdit>(CBox(flange, i));
        // A disabled box is passed as no text at all, so it differs from an empty one. The box
        // being left is passed in any case: with box 3 disabled, leaving box 1 gives the texts of
        // 1 and 2 and nothing for 3.
        if (b != nullptr && (b->isEnabled() || i == box)) texts[static_cast<std::size_t>(i - 1)] = b->text().toStdString();
    }
    const BoxOutcome outcome = StoreTypedCFactors(model_, services_.messages, currentSpan_, flange, box, texts);
    left->setText(QString::fromStdString(outcome.text));
    if (!outcome.accepted) {
        SetBoxColor(left, true);
        focusReturn_.Return(left);
        return false;
    }
    SetBoxColor(left, false);
    Recalculate();
    ShowResultTable(FillLtbResultTable(model_, currentSpan_));
    return true;
}

// Enter leads down the flange's boxes and on to the top flange, then out of the boxes.
void FrmVipping::PressEnterInCBox(LtbFlange flange, int box)
{
    // Only this section type leads through the third box. With it the path is bottom 1, 2, 3, then
    // top 1, 2, 3; with others it is bottom 1, 2, then top 1, 2. If the first top box is disabled
    // or hidden, the bottom flange leads straight out.
    const bool unequal = model_.currentSection.SectionType == WeldedIUnequalFlanges;
    const auto enabled = [this](const std::string& name) {
        QWidget* widget = Control(name);
        return widget != nullptr && widget->isEnabled() && widget->isVisible();
    };
    std::string next = "Pic_cap_top";
    const std::string firstTop = CBox(LtbFlange::Top, 1);
    if (flange == LtbFlange::Bottom) {
        if (box == 1) next = CBox(flange, 2);
        else if (box == 2 && unequal) next = CBox(flange, 3);
        else if (enabled(firstTop)) next = firstTop;
    } else {
        if (box == 1) next = CBox(flange, 2);
        else if (box == 2 && unequal) next = CBox(flange, 3);
    }
    // Nothing is stored here. Moving the focus sends a focus-out to the box, and the event filter
    // then calls LeaveCBox for it.
    if (QWidget* widget = Control(next)) widget->setFocus(Qt::TabFocusReason);
}

// Ticking the box only renews the texts and the enabled boxes; a flange becomes manual when the
// user enters one of its C boxes. Unticking clears the flags of both flanges, for the current span
// only, and calculates again.
void FrmVipping::ClickManualC()
{
    ShowExplanation();
    auto* manual = Find<QCheckBox>("Cfactor");
    if (manual != nullptr && !manual->isChecked()) {
        const auto s = static_cast<std::size_t>(currentSpan_);
        model_.bucklingData.TopCFactorsManual[s] = false;
        model_.bucklingData.BottomCFactorsManual[s] = false;
        Recalculate();
        ShowResultTable(FillLtbResultTable(model_, currentSpan_));
    }
}

// ---- Load level and moment ----

void FrmVipping::ChooseLoadLevel(int16_t level)
{
    // The qualifier is needed: the member of the same name hides the free function, which stores
    // the level in the model.
    zarvel::ChooseLoadLevel(model_, level);
    ShowMainLoadLevelPicture(level);
    auto* box = Find<QLineEdit>("Txt_zdist");
    // Levels 1 to 3 need no typing, so the results are refreshed at once and the distance is read
    // from the model afterwards. Level 4 opens the box instead, and its results follow from
    // LeaveDistanceBox when a typed value is accepted.
    if (level < 4) {
        RefreshResults();
        SetText("Txt_zdist", Format(model_.bucklingData.LoadLevelDistance, "#0"));
        ShowMainDistance();
        if (box != nullptr) SetBoxColor(box, false);
        SetVisible("Txt_zdist", false);
        SetVisible("Lbl_zdist", false);
        if (level > 1) SetEnabled("Txt_zdist", false);
        return;
    }
    SetEnabled("Txt_zdist", true);
    SetEnabled("Lbl_zdist", true);
    SetVisible("Txt_zdist", true);
    SetVisible("Lbl_zdist", true);
    SetText("Txt_zdist", Format(model_.bucklingData.LoadLevelDistance, "#0"));
    ShowMainDistance();
    if (box != nullptr) box->setFocus(Qt::OtherFocusReason);
}

bool FrmVipping::LeaveDistanceBox()
{
    auto* box = Find<QLineEdit>("Txt_zdist");
    if (box == nullptr) return true;
    const BoxOutcome outcome = StoreLoadLevelDistance(model_, services_.messages, box->text().toStdString());
    // Unlike the other boxes, a refused distance keeps the typed text, and neither the main
    // window's label nor the results change.
    if (!outcome.accepted) {
        // The box only turns green; the focus is free to go.
        SetBoxColor(box, true);
        return true;
    }
    box->setText(QString::fromStdString(outcome.text));
    services_.mainForm.SetText("Lbl_zdist_val", outcome.text);
    SetBoxColor(box, false);
    RefreshResults();
    return true;
}

void FrmVipping::ChooseMomentOption(int index)
{
    // While a project is loading, the choice is neither stored nor shown in the main window.
    if (model_.appState.LoadingInProgress) return;
    zarvel::ChooseMomentOption(model_, index);
    services_.mainForm.SetVisible("lbl_maks_moment_0", index == 0);
    services_.mainForm.SetVisible("lbl_maks_moment_1", index != 0);
    Recalculate();
}

// ---- Help pictures ----

void FrmVipping::ShowHelpPicture(const std::string& name)
{
    auto* picture = Find<QtDrawingWidget>(name);
    if (picture == nullptr) return;
    if (name == "picvipping") {
        picture->move(static_cast<int>(0.15 * width()), static_cast<int>(0.3 * height()));
    } else if (name == "piclateralrestraint") {
        const QWidget* k = Control("picvipping");
        picture->move(static_cast<int>(0.04 * width()), static_cast<int>(0.1 * (k != nullptr ? k->height() : 0)));
    } else {
        // The C-factor tables stand beside the window's controls, which widens the window.
        resize(static_cast<int>((picture->width() + initialWidth_) * 1.02), height());
        const QWidget* frame = Control("Fra_lat_tor");
        if (frame != nullptr)
            picture->move(static_cast<int>(frame->width() * 1.01 + frame->x()), static_cast<int>(frame->height() * 0.8));
    }
    // The pictures lie over other controls of the window, so the opened one is raised above them.
    // It is drawn at each opening.
    picture->show();
    picture->raise();
    if (name == "picvipping") DrawBucklingLengthHelp(*picture);
    else if (name == "piclateralrestraint") DrawLateralRestraintHelp(*picture);
    else DrawCFactorHelp(*picture);
}

void FrmVipping::HideHelpPicture(const std::string& name)
{
    SetVisible(name, false);
    if (name == "piclateralrestraint") SetVisible("picvipping", false);
    // Takes back the widening made for the tables. The main width is in twips: 16500 / 2.75 is
    // 6000, which is 400 pixels at 96 dpi.
    if (name == "piccfactor") resize(ToPixels(services_.mainWidth / 2.75, services_.dpiX), height());
}

// ---- Closing ----

void FrmVipping::done(int result)
{
    // Closing leaves the box with the focus: its value counts as typed.
    if (!closing_) {
        LeaveFocusedBox();
        closing_ = true;
    }
    SetVisible("picvipping", false);
    SetVisible("piclateralrestraint", false);
    QDialog::done(result);
}

bool FrmVipping::LeaveFocusedBox()
{
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The focus may be in a text box of another window, or nowhere; there is then nothing to
    // store, and that counts as a successful leave.
    if (box == nullptr || box->window() != this) return true;
    return LeaveBox(box);
}

// Finds the handler by the box's object name, which therefore has to equal the name used in the
// lookups. Boxes without a handler, such as the read-only moment boxes, count as left.
bool FrmVipping::LeaveBox(QLineEdit* box)
{
    const std::string name = box->objectName().toStdString();
    if (name == "ik_bot") return LeaveKBox(LtbFlange::Bottom);
    if (name == "ik_top") return LeaveKBox(LtbFlange::Top);
    if (name == "Txt_zdist") return LeaveDistanceBox();
    for (const LtbFlange flange : {LtbFlange::Bottom, LtbFlange::Top}) {
        for (int i = 1; i <= 3; ++i) {
            if (name == CBox(flange, i)) return LeaveCBox(flange, i);
        }
    }
    return true;
}

// Watches the text boxes for three things: focus arriving, focus leaving and Enter. Focus events
// are passed on after the work here, because the box needs them for its cursor. Enter is consumed,
// as the dialog would otherwise take it as a press of its default button.
bool FrmVipping::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr || closing_) return QDialog::eventFilter(watched, event);
    const std::string name = box->objectName().toStdString();
    switch (event->type()) {
    case QEvent::FocusIn: {
        focusReturn_.Arrived(box);
        if (box->isReadOnly()) break;
        SetBoxColor(box, true);
        for (const LtbFlange flange : {LtbFlange::Bottom, LtbFlange::Top}) {
            for (int i = 1; i <= 3; ++i) {
                if (name != CBox(flange, i)) continue;
                // Entering a C box is enough to make the flange's factors manual, even if nothing
                // is typed. ClickManualC takes this back when the check box is unticked.
                SetCFactorsManual(model_, currentSpan_, flange);
                SelectWholeText(box);
            }
        }
        break;
    }
    case QEvent::FocusOut:
        if (!IsRealLeave(static_cast<QFocusEvent*>(event)) || box->isReadOnly()) break;
        // A box that focusReturn_ is passing by must not be checked as if the user had left it, so
        // it is skipped before any value is read.
        if (focusReturn_.PassesBy(box)) break;
        if (model_.appState.LoadingInProgress) break;
        LeaveBox(box);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) break;
        for (const LtbFlange flange : {LtbFlange::Bottom, LtbFlange::Top}) {
            for (int i = 1; i <= 3; ++i) {
                if (name == CBox(flange, i)) {
                    PressEnterInCBox(flange, i);
                    return true;
                }
            }
        }
        // The k and distance boxes: Enter leaves the box for the next control.
        focusNextChild();
        return true;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Recurring steps ----

void FrmVipping::RedrawSketch(bool typedTopK)
{
    // The sketch lies in the main window, and the service that finds its picture may be absent or
    // return null; then nothing is drawn and the command below stays as it is.
    DrawingSurface* picture = services_.mainPicture ? services_.mainPicture("Picbuck") : nullptr;
    if (picture == nullptr) return;
    picture->SetScale(0, 100, 100, 0);
    picture->Clear();
    const StabilitySketchOutcome outcome =
        DrawStabilitySketch(*picture, model_, typedTopK ? SketchLeftAfterTypedTopK : SketchLeft, SketchBottom);
    // The scale is set again so that the picture ends in 0..100 with y upwards, whatever scale the
    // sketch has used meanwhile.
    picture->SetScale(0, 100, 100, 0);
    // The command is only ever disabled here; a later sketch without this outcome does not enable
    // it again.
    if (outcome.DisableBucklingCommand) services_.mainForm.SetEnabled("cmd_lat_buck", false);
}

void FrmVipping::Recalculate()
{
    if (model_.appState.LoadingInProgress || !services_.recalculate) return;
    services_.recalculate();
}

void FrmVipping::RefreshResults()
{
    // While loading, the table is left untouched too, not only the calculation. Otherwise the
    // calculation must come first, as the table is filled from its results in the model.
    if (model_.appState.LoadingInProgress) return;
    Recalculate();
    ShowResultTable(FillLtbResultTable(model_, currentSpan_));
}

void FrmVipping::ShowResultTable(const LtbResultTable& table)
{
    for (const LtbFlange flange : {LtbFlange::Bottom, LtbFlange::Top}) {
        const LtbResultFlange& values = flange == LtbFlange::Bottom ? table.bottom : table.top;
        for (int i = 1; i <= 3; ++i) {
            const LtbResultBox& c = values.c[static_cast<std::size_t>(i - 1)];
            // The box being typed in keeps what the user types.
            QWidget* box = Control(CBox(flange, i));
            // This also skips the disabling below, so the box in use cannot lose the focus that
            // way.
            if (box != nullptr && box->hasFocus()) continue;
            SetText(CBox(flange, i), c.text);
            // Boxes are only disabled here. Enabling them is left to ShowExplanation, which sets
            // all six from its own flags.
            if (c.disabled) SetEnabled(CBox(flange, i), false);
        }
        SetText("Txt_mrycd_" + Flange(flange), values.mbRd.text);
    }
}

void FrmVipping::ShowExplanation()
{
    auto* manual = Find<QCheckBox>("Cfactor");
    const LtbExplanationTexts t =
        FillLtbExplanationTexts(model_, currentSpan_, manual != nullptr && manual->isChecked());
    SetText("Lbl_cfactors", t.cFactorsNote);
    if (t.restraintCaption) SetCaption("Fra_lat_restraint", *t.restraintCaption);
    SetText("Lbl_nobuck_bot", t.bottomNote);
    SetText("Lbl_nobuck_top", t.topNote);
    // This only switches off. In ChooseRestraints and PressNoBuckling, UpdateLoadLevelControls
    // follows and sets the same controls both ways, so its state is the one that remains there.
    if (t.loadLevelDisabled) {
        for (const char* option : LoadLevelOptions) SetEnabled(option, false);
        SetEnabled("Txt_zdist", false);
    }
    SetVisible("Cmd_pic_cvalues", t.cValuesButtonShown);
    for (int i = 1; i <= 3; ++i) {
        SetEnabled(CBox(LtbFlange::Bottom, i), t.bottomBoxesEnabled);
        SetEnabled(CBox(LtbFlange::Top, i), t.topBoxesEnabled);
    }
    // The table must come last: it disables single boxes, and the loop above would enable them
    // again if the order were reversed.
    ShowResultTable(t.results);
}

// The load level counts for the span only when it is loaded and not both flanges are held.
void FrmVipping::UpdateLoadLevelControls()
{
    const auto s = static_cast<std::size_t>(currentSpan_);
    const LoadLevelControlState state = UpdateLtbFormControls(
        model_.bucklingData, model_.loadTables.SpanLoaded[s], model_.currentSection.SectionType, currentSpan_);
    MainForm& main = services_.mainForm;
    for (const char* option : LoadLevelOptions) SetEnabled(option, state.optionsEnabled);
    SetEnabled("Txt_zdist", state.distanceBoxEnabled);
    SetEnabled("Lbl_zdist", state.distanceBoxEnabled);
    // The typed distance is shown with its level only, as the level options show and hide it.
    const bool typedLevel = model_.bucklingData.LoadLevel == 4 && model_.currentSection.SectionType != GeneralProfileType;
    SetVisible("Txt_zdist", typedLevel);
    SetVisible("Lbl_zdist", typedLevel);
    main.SetEnabled("Fraloadlevel", state.mainFrameEnabled);
    main.SetVisible("Lbl_load_level_na", state.notApplicableShown);
    main.SetVisible("Lbl_zdist_val", state.distanceShown);
    if (!state.levelCounts) {
        // No picture has number 0, so this hides all four.
        ShowMainLoadLevelPicture(0);
        return;
    }
    if (state.selectedLevel >= 1 && state.selectedLevel <= 4) {
        if (auto* option = Find<QRadioButton>(LoadLevelOptions[static_cast<std::size_t>(state.selectedLevel - 1)]))
            option->setChecked(true);
    }
    ShowMainLoadLevelPicture(state.selectedLevel);
    main.SetText("Lbl_zdist_val", Format(state.distance, "0"));
}

void FrmVipping::ShowFlangeValues(LtbFlange flange, bool shown)
{
    for (const std::string& label : CLabels(flange)) SetVisible(label, shown);
    for (int i = 1; i <= 3; ++i) SetVisible(CBox(flange, i), shown);
    SetVisible("Txt_mrycd_" + Flange(flange), shown);
    SetVisible("Lbl_mrycd_" + Flange(flange), shown);
}

void FrmVipping::ShowMainLoadLevelPicture(int16_t level)
{
    for (int n = 1; n <= 4; ++n) services_.mainForm.SetVisible("Pic_loadlevel" + std::to_string(n), n == level);
}

void FrmVipping::ShowMainDistance()
{
    services_.mainForm.SetText("Lbl_zdist_val", Format(model_.bucklingData.LoadLevelDistance, "0"));
}

// ---- Widgets ----

QWidget* FrmVipping::Control(const std::string& name) const
{
    const auto found = widgets_.find(name);
    return found != widgets_.end() ? found->second : nullptr;
}

DrawingSurface* FrmVipping::Picture(const std::string& name) const
{
    return qobject_cast<QtDrawingWidget*>(Control(name));
}

// Gives null both for an unknown name and for a widget of another type, so callers test only once.
template <class T>
T* FrmVipping::Find(const std::string& name) const
{
    return qobject_cast<T*>(Control(name));
}

void FrmVipping::SetCaption(const std::string& name, const std::string& text)
{
    QWidget* widget = Control(name);
    const QString caption = QString::fromStdString(text);
    if (auto* frame = qobject_cast<FrameBox*>(widget)) frame->setTitle(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget)) SetButtonCaption(button, caption);
    else SetText(name, text);
}

void FrmVipping::SetText(const std::string& name, const std::string& text)
{
    QWidget* widget = Control(name);
    const QString value = QString::fromStdString(text);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(value);
        // A wrapped label is fitted again for each new text, starting from its design font and not
        // from the font it has at the moment.
        if (label->wordWrap()) FitWrappedText(label, ToQFont(BucklingDesignFont(name)));
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->setText(value);
    }
}

void FrmVipping::SetEnabled(const std::string& name, bool enabled)
{
    if (QWidget* widget = Control(name)) widget->setEnabled(enabled);
}

void FrmVipping::SetVisible(const std::string& name, bool visible)
{
    if (QWidget* widget = Control(name)) widget->setVisible(visible);
}

void FrmVipping::SetBoxColor(QLineEdit* box, bool green)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, ToQColor(green ? BoxFocusColor : BoxNormalColor));
    box->setPalette(palette);
}

// While the flag is set, ChooseRestraints returns at once, so moving the list here cannot change
// the count in the model. The index is limited to the entries 0 to 6.
void FrmVipping::SetListQuietly(LtbFlange flange, int index)
{
    Suppress(flange) = true;
    if (auto* list = Find<QComboBox>(ListName(flange))) list->setCurrentIndex(std::clamp(index, 0, 6));
    Suppress(flange) = false;
}

void FrmVipping::SelectOption(const std::string& name)
{
    auto* option = Find<QRadioButton>(name);
    // click() is used so that the option's handler runs. An option that is already checked is left
    // alone, and its handler does not run.
    if (option != nullptr && !option->isChecked()) option->click();
}

std::string FrmVipping::Format(double value, const char* pattern) const
{
    return FormatNumber(value, pattern, model_.appState.DecimalSeparator());
}

} // namespace zarvel
