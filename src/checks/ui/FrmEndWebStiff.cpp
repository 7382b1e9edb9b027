// Builds the stiffener window from its layout and hands each change of the end post, the web
// stiffeners or their spacing to the model before the recalculation.
#include "checks/ui/FrmEndWebStiff.h"

#include "app/MainForm.h"
#include "checks/ResultWindowLayouts.h"
#include "checks/StiffenerSketches.h"
#include "checks/Stiffeners.h"
#include "checks/ui/ButtonPicture.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/QtDrawingWidget.h"
#include "platform/qt/QtImageSurface.h"
#include "platform/qt/WindowBuilder.h"
#include "text/NumberFormat.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zarvel {

namespace {

// Edits the end post and the web stiffeners of one span at a time and shows that span's shear
// resistances. A button click or a real leaving of the spacing box stores the change in the model,
// after which Refresh recalculates and shows the new values. The handlers read and write the span
// held in span_, so a typed spacing has to be stored before span_ changes. Two guards keep focus
// losses from being taken for input: filling_ while the window itself alters the box, and
// focusReturn_ while a refused entry gets the focus back.
constexpr uint32_t BoxFocusColor = 0xFF00;  // green
constexpr uint32_t BoxAcceptedColor = 0xFFFFFF;

QString ToQ(const std::string& text) { return QString::fromStdString(text); }

// A focus loss that a message box or another window causes is no real leaving of the box.
bool IsRealLeave(const QFocusEvent* event)
{
    // Tab or a click on another control carries a different reason and counts as leaving;
    // switching to another program does not, so a half-typed number is not checked then.
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

FrmEndWebStiff::FrmEndWebStiff(Model& model, MessageBox& messages, MainForm& mainForm,
                               std::function<void()> recalculate, double mainHeight, int dpiX, int dpiY,
                               QWidget* parent)
    : QDialog(parent), model_(model), messages_(messages), mainForm_(mainForm), recalculate_(std::move(recalculate))
{
    setObjectName("frm_Zarvel_EC3_endweb_stiff");
    const WindowBuilder builder(this, dpiX, dpiY, ResultWindowFont);
    const ControlLayout layout = LayoutStiffenerWindow(mainHeight, builder.TextHeightRule());
    const WindowSizeTwips size = StiffenerWindowSize(mainHeight);
    setFixedSize(builder.ToPixels({0, 0, size.width, size.height}).size());
    controls_ = builder.Build(layout);

    for (int i = 0; i < MaxSpans; ++i) {
        if (auto* option = qobject_cast<QAbstractButton*>(Control(ArrayName("Optspanweb", i)))) {
            // Clicked options take the focus, so that the spacing box is left before the span changes.
            option->setFocusPolicy(Qt::ClickFocus);
            connect(option, &QAbstractButton::clicked, this, [this, i] { ChooseSpan(i); });
        }
    }
    // Connects a handler to a button by name and skips a name the layout does not hold. With the
    // window as context, the connection ends when the window is destroyed.
    const auto onClick = [this](const char* name, auto handler) {
        if (auto* button = qobject_cast<QAbstractButton*>(Control(name))) {
            connect(button, &QAbstractButton::clicked, this, handler);
        }
    };
    onClick("oendstiff0", [this] { ChooseEndStiffener(0); });
    onClick("oendstiff1", [this] { ChooseEndStiffener(1); });
    onClick("cmd_webstiff0", [this] { ChooseWebStiffeners(false); });
    onClick("cmd_webstiff1", [this] { ChooseWebStiffeners(true); });
    onClick("Picture", [this] { ShowSupportPicture(true); });
    onClick("Cmd_ok", [this] { accept(); });
    for (const char* name : {"cmd_webstiff0", "cmd_webstiff1"}) {
        if (auto* button = qobject_cast<QPushButton*>(Control(name))) {
            button->setCheckable(true);
            // Checking one button of the pair releases the other, so ShowSpan needs to check just
            // the one that applies.
            button->setAutoExclusive(true);
            button->setFocusPolicy(Qt::ClickFocus);
            // Compared as std::string, since == on two character pointers would compare addresses
            // and not the text.
            const bool stiffened = std::string(name) == "cmd_webstiff1";
            SetButtonPicture(button, [stiffened](DrawingSurface& s) { DrawWebPanelSketch(s, stiffened); });
        }
    }
    if (auto* support = qobject_cast<QtDrawingWidget*>(Control("picsupport"))) {
        connect(support, &QtDrawingWidget::clicked, this, [this] { ShowSupportPicture(false); });
    }
    // A click on the panel picture takes the focus and so leaves the spacing box, the same way out
    // that Enter uses.
    if (QWidget* picture = Control("Pic_web_stiff")) picture->setFocusPolicy(Qt::ClickFocus);
    spacing_ = qobject_cast<QLineEdit*>(Control("iweba"));
    if (spacing_ != nullptr) spacing_->installEventFilter(this);
    for (const char* name : {"lbl_vb_2", "Lbl_vpl_2"}) {
        if (auto* label = qobject_cast<QLabel*>(Control(name))) label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    // The window shows its first span right away; activation selects span 1 again.
    ApplyCaptions();
    ChooseSpan(0);
}

QWidget* FrmEndWebStiff::Control(const std::string& name) const
{
    const auto it = controls_.find(name);
    return it != controls_.end() ? it->second : nullptr;
}

void FrmEndWebStiff::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        Activate();
    }
}

void FrmEndWebStiff::Activate()
{
    // Language and span count are read afresh, so a change in the model between construction and
    // the first showing still takes effect.
    ApplyCaptions();
    if (auto* first = qobject_cast<QAbstractButton*>(Control("Optspanweb_0"))) first->setChecked(true);
    ChooseSpan(0);
}

void FrmEndWebStiff::ApplyCaptions()
{
    const StiffenerCaptions c = StiffenerWindowCaptions(model_.designSettings.LanguageCode);
    const std::pair<const char*, const std::string*> frames[] = {{"fra_spanweb", &c.spanFrame},
                                                                 {"fra_supp_stiff", &c.endFrame},
                                                                 {"fra_web_stiff", &c.webFrame},
                                                                 {"Fra_capasitet", &c.capacityFrame}};
    for (const auto& [name, text] : frames) {
        if (auto* frame = qobject_cast<FrameBox*>(Control(name))) frame->setTitle(ToQ(*text));
    }
    if (auto* b = qobject_cast<QAbstractButton*>(Control("oendstiff0"))) SetButtonCaption(b, ToQ(c.weak));
    if (auto* b = qobject_cast<QAbstractButton*>(Control("oendstiff1"))) SetButtonCaption(b, ToQ(c.stiff));
    if (auto* l = qobject_cast<QLabel*>(Control("lbl_vb_1"))) l->setText(ToQ(c.plastic));
    if (auto* l = qobject_cast<QLabel*>(Control("Lbl_vpl_1"))) l->setText(ToQ(c.actual));
    for (int i = 0; i < MaxSpans; ++i) {
        if (QWidget* option = Control(ArrayName("Optspanweb", i))) option->setVisible(i < model_.structureModel.SpanCount);
    }
    if (auto* support = qobject_cast<QtDrawingWidget*>(Control("picsupport"))) {
        // The sketch carries the two end-post captions, so it has to be redrawn whenever the
        // language is applied.
        DrawEndPostSketch(*support, c.weak, c.stiff);
    }
}

void FrmEndWebStiff::ChooseSpan(int index)
{
    if (index < 0 || index >= MaxSpans) return;
    // Set before the calls below, which all read span_. Option index 0 is span 1.
    span_ = index + 1;
    setWindowTitle(ToQ(StiffenerWindowTitle(model_.designSettings.LanguageCode, span_)));
    ShowSpan();
    ShowCapacities();
}

// The chosen span's settings, its spacing in the box included, so that leaving the box never
// stores another span's spacing into this one.
void FrmEndWebStiff::ShowSpan()
{
    // The result arrays are indexed by the span number itself: span 1 is element 1, not 0.
    const auto s = static_cast<std::size_t>(span_);
    const CheckResults& r = model_.checkResults;
    const bool rigid = r.EndStiffenerType[s] != 0;
    const bool stiffened = r.HasWebStiffeners[s] != 0;
    // setChecked emits no clicked signal, so showing a span neither stores anything nor starts a
    // recalculation.
    if (auto* b = qobject_cast<QAbstractButton*>(Control(rigid ? "oendstiff1" : "oendstiff0"))) b->setChecked(true);
    if (auto* b = qobject_cast<QAbstractButton*>(Control(stiffened ? "cmd_webstiff1" : "cmd_webstiff0"))) {
        b->setChecked(true);
    }
    ShowSpacingBox(stiffened);
    DrawWebPicture();
}

// Shows or hides the spacing box with the span's spacing. Hiding the box takes the focus from
// it; that is no leaving by the user, so nothing is read back from it meanwhile.
void FrmEndWebStiff::ShowSpacingBox(bool shown)
{
    filling_ = true;
    if (spacing_ != nullptr) spacing_->setText(ToQ(WebStiffenerSpacingText(model_, span_)));
    for (const char* name : {"iweba", "Label1", "Label4"}) {
        // Hiding a focused box sends its focus loss from within setVisible, so filling_ may be
        // cleared only after this loop.
        if (QWidget* w = Control(name)) w->setVisible(shown);
    }
    filling_ = false;
}

void FrmEndWebStiff::ShowCapacities()
{
    const char separator = model_.appState.DecimalSeparator();
    const bool current = model_.appState.ResultsValid;
    const auto show = [&](const char* name, float value) {
        if (auto* label = qobject_cast<QLabel*>(Control(name))) {
            // Without valid results both labels read n/a, so that no outdated resistance stands
            // beside changed settings.
            label->setText(current ? ToQ(FormatNumber(value, "0.0", separator)) : QString("n/a"));
        }
    };
    // Lbl_vpl_2 shows the actual resistance of the chosen span; lbl_vb_2 shows the plastic one,
    // which belongs to the current section and has no span index.
    show("Lbl_vpl_2", model_.checkResults.ShearResistanceShown[static_cast<std::size_t>(span_)]);
    show("lbl_vb_2", model_.currentSection.SectVplRd);
}

void FrmEndWebStiff::DrawWebPicture()
{
    if (auto* picture = qobject_cast<QtDrawingWidget*>(Control("Pic_web_stiff"))) {
        DrawWebPanelSketch(*picture, model_.checkResults.HasWebStiffeners[static_cast<std::size_t>(span_)] != 0);
    }
}

void FrmEndWebStiff::Refresh()
{
    // Callers store their change first, since the recalculation works on the model, and the
    // displays follow it to pick up the new results. An empty function is skipped, as calling it
    // would throw.
    if (recalculate_) recalculate_();
    ShowCapacities();
    DrawWebPicture();
}

void FrmEndWebStiff::ChooseEndStiffener(int16_t type)
{
    if (model_.appState.LoadingInProgress) return;
    SetEndStiffener(model_, span_, type);
    Refresh();
}

void FrmEndWebStiff::ChooseWebStiffeners(bool present)
{
    // While a load is in progress a click must not write into the model or start a recalculation.
    if (model_.appState.LoadingInProgress) return;
    SetWebStiffeners(model_, span_, present);
    // Comes after the model is changed, because the box is refilled from it: taking the stiffeners
    // off a 6000 mm span sets the spacing to 6000, and the box is filled with that before it is
    // hidden.
    ShowSpacingBox(present);
    Refresh();
}

void FrmEndWebStiff::LeaveSpacingBox()
{
    if (spacing_ == nullptr || model_.appState.LoadingInProgress) return;
    // With a section depth of 500 mm and a span of 6000 mm, 400 is refused while 500 and 6000 are
    // both accepted.
    const SpacingOutcome outcome = StoreWebStiffenerSpacing(model_, messages_, span_, spacing_->text().toStdString());
    spacing_->setText(ToQ(outcome.boxText));
    if (!outcome.accepted()) {
        // The box stays green and gets the focus back once the message is gone.
        SetBoxColor(BoxFocusColor);
        // Until the focus is back, eventFilter ignores further focus losses of the box, so the
        // same refused text is not reported twice.
        focusReturn_.Return(spacing_);
        return;
    }
    // The main window's boxes count from 0, so span 1 writes to the box with index 0. An empty
    // text means that its present text stays.
    if (!outcome.txtawText.empty()) mainForm_.SetText(ArrayName("Txtaw", span_ - 1), outcome.txtawText);
    Refresh();
    // A spacing of the span length takes the stiffeners off: the buttons show it.
    ShowSpan();
    // ShowSpan has just refilled the box with one decimal; this puts back the outcome's text, so a
    // typed 1500 reads 1500 again and not 1500.0.
    spacing_->setText(ToQ(outcome.boxText));
    SetBoxColor(BoxAcceptedColor);
}

void FrmEndWebStiff::SetBoxColor(uint32_t color)
{
    if (spacing_ == nullptr) return;
    // Works on a copy of the box's own palette, so that its other colours stay as they are.
    QPalette palette = spacing_->palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    spacing_->setPalette(palette);
}

void FrmEndWebStiff::ShowSupportPicture(bool shown)
{
    QWidget* picture = Control("picsupport");
    if (picture == nullptr) return;
    if (shown) {
        const QWidget* frame = Control("fra_web_stiff");
        const int top = frame != nullptr ? frame->y() : picture->y();
        // Centred across the window: a picture 400 wide in a window 600 wide starts at 100. It is
        // raised as well, since it lies over other controls until a click on it hides it.
        picture->move(width() / 2 - picture->width() / 2, top);
        picture->raise();
    }
    picture->setVisible(shown);
}

bool FrmEndWebStiff::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == spacing_ && spacing_ != nullptr) {
        switch (event->type()) {
        case QEvent::FocusIn: {
            SetBoxColor(BoxFocusColor);
            SelectWholeText(spacing_);
            break;
        }
        case QEvent::FocusOut:
            // The focus moves when the mouse button goes down, while a span option reports its
            // click on release. The text is therefore checked while span_ still names the span it
            // was typed for.
            if (IsRealLeave(static_cast<QFocusEvent*>(event)) && !focusReturn_.Pending() && !filling_) LeaveSpacingBox();
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Enter leaves the box for the panel picture, which runs the check above.
                if (QWidget* picture = Control("Pic_web_stiff")) picture->setFocus(Qt::OtherFocusReason);
                // Swallowed here, because a QDialog answers Enter by pressing its default button,
                // which could close the window.
                return true;
            }
            break;
        }
        default: break;
        }
    }
    // Focus events are passed on after the handling above, so the box still does its own work,
    // such as showing the cursor.
    return QDialog::eventFilter(watched, event);
}

} // namespace zarvel
