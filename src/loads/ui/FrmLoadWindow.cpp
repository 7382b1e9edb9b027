// The load-input window of one load group: builds the controls from the window's layout, mirrors
// the group's load texts into its boxes and hands every focus change, key and button to the load
// core.
#include "loads/ui/FrmLoadWindow.h"

#include "graphics/LoadSketches.h"
#include "loads/PictureScale.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/PaletteColor.h"
#include "platform/qt/QtDrawingWidget.h"
#include "platform/qt/QtImageSurface.h"
#include "platform/qt/WindowBuilder.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zarvel {

namespace {

// Keeps the boxes of a load window as a view of the model's load texts, which hold the real state.
// Typing writes a box's text to the model at once; a real loss of focus has the load core check
// and store it, and ShowBox then copies text and colour back. The event filter learns from places_
// which column and row a box stands for, and focusReturn_ brings the focus back to a refused box.
// OK has the core judge the whole group, then either stays open and reports the refusal or hides
// and asks the host to recalculate.
constexpr std::array AllColumns{
    LoadColumn::UniformSpan,   LoadColumn::UniformLoad,        LoadColumn::TrapezoidSpan,
    LoadColumn::TrapezoidLoadStart, LoadColumn::TrapezoidLoadEnd, LoadColumn::TrapezoidStart,
    LoadColumn::TrapezoidEnd,  LoadColumn::PointSpan,          LoadColumn::PointLoad,
    LoadColumn::PointPos,      LoadColumn::MomentSpan,         LoadColumn::MomentLoad,
    LoadColumn::MomentPos,
};

// A focus loss that a message box or another window causes is no real leaving of the box.
bool IsRealLeave(const QFocusEvent* event)
{
    // Switching windows and opening a popup, such as the box's own context menu, give these two
    // reasons. The text is then neither checked nor stored; that waits until the focus moves on
    // within the window.
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

void SetBackground(QLineEdit* box, uint32_t colour) { SetPaletteColor(box, {QPalette::Base}, ToQColor(colour)); }

// An inch has 1440 twips. Adding 0.5 before the cast rounds to the nearest pixel for values from
// zero up: 1000 twips at 96 dpi give 66.67, then 67.17, so 67.
int ToPixels(double twips, int dpi) { return static_cast<int>(twips * dpi / 1440.0 + 0.5); }

} // namespace

FrmLoadWindow::FrmLoadWindow(LoadGroup group, Model& model, MessageBox& messages, LoadWindowHost host,
                             const TwipsRect& mainWindowTwips, int dpiX, int dpiY)
    : QDialog(nullptr), group_(group), model_(model), messages_(messages), host_(std::move(host))
{
    const LoadWindowNames names = LoadWindowNamesOf(group);
    // Activate compares caption keys with this object name to find the window's own title.
    setObjectName(names.window);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowCloseButtonHint, false);

    // Arial 9 pt throughout, but for the one box of the G window drawn in MS Sans Serif.
    LoadWindowLayout probe = LayoutLoadWindow(group, mainWindowTwips);
    // The layout is made twice. The builder needs the font rule, and the rule needs this list, so
    // the first pass supplies only the list; the second pass uses the text heights that the
    // builder can then measure.
    const std::vector<std::string> small = probe.smallFontBoxes;
    const auto fontOf = [small](const std::string& control) {
        for (const std::string& name : small) {
            if (name == control) return FontSpec{"MS Sans Serif", 8.25};
        }
        return FontSpec{"Arial", 9.0};
    };
    setFont(ToQFont(FontSpec{"Arial", 9.0}));
    const WindowBuilder builder(this, dpiX, dpiY, fontOf);
    const LoadWindowLayout layout = LayoutLoadWindow(group, mainWindowTwips, builder.TextHeightRule());
    // The layout's window size is given to the inner area, so that the lower frames, which reach
    // to 95 % of the height, are never cut by the window's edge.
    const TwipsRect& outer = layout.window;
    setGeometry(ToPixels(outer.left, dpiX), ToPixels(outer.top, dpiY), ToPixels(outer.width, dpiX),
                ToPixels(outer.height, dpiY));
    controls_ = builder.Build(layout.controls);

    for (const LoadColumn column : AllColumns) {
        for (int row = 0; row < LoadColumnRows(column); ++row) {
            QLineEdit* box = Box(column, row);
            if (box == nullptr) continue;
            // The filter acts only on objects found in this map, so a box must be entered here for
            // its focus and Enter key to be handled.
            places_[box] = {column, row};
            box->installEventFilter(this);
            // textEdited reports the user's typing but not setText, so refreshing a box from the
            // model does not write back to it.
            connect(box, &QLineEdit::textEdited, this, [this, column, row](const QString& text) {
                SetLoadBoxText(model_, group_, column, row, text.toStdString());
                // Emptying a span box blanks the rest of its line.
                if (IsSpanColumn(column)) {
                    for (const LoadColumn other : LoadKindColumns(LoadColumnKind(column))) ShowBox(other, row);
                }
            });
        }
    }
    for (const char* picture : {"Picmom", "Pictrapes", "Picpunkt"}) {
        // A click on a sketch must not take the focus, or it would count as leaving the current
        // box.
        if (QWidget* widget = Control(picture)) widget->setFocusPolicy(Qt::NoFocus);
        if (DrawingSurface* surface = Picture(picture)) SetPictureScale(*surface, 0, 100, 100, 0);
    }
    // Qt takes the tab order in pairs: names A, B, C give (A, B) and (B, C). If B has no control
    // it is skipped and the pair becomes (A, C).
    QWidget* previous = nullptr;
    for (const std::string& name : layout.tabOrder) {
        QWidget* widget = Control(name);
        if (widget == nullptr) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    connect(OkButton(), &QPushButton::clicked, this, [this] { PressOk(); });
    connect(ClearButton(), &QPushButton::clicked, this, [this] { RemoveAllLoads(); });
    ShowTexts();
}

QWidget* FrmLoadWindow::Control(const std::string& name) const
{
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

QLineEdit* FrmLoadWindow::Box(LoadColumn column, int row) const
{
    return qobject_cast<QLineEdit*>(Control(LoadBoxName(group_, column, row)));
}

QPushButton* FrmLoadWindow::OkButton() const
{
    return qobject_cast<QPushButton*>(Control(LoadWindowNamesOf(group_).okButton));
}

QPushButton* FrmLoadWindow::ClearButton() const
{
    return qobject_cast<QPushButton*>(Control(LoadWindowNamesOf(group_).clearButton));
}

DrawingSurface* FrmLoadWindow::Picture(const std::string& name) const
{
    // qobject_cast needs a QObject class, hence the cast to the widget; the return then converts
    // it to its DrawingSurface base. A missing control or one of another class gives null.
    return qobject_cast<QtDrawingWidget*>(Control(name));
}

void FrmLoadWindow::ShowBox(LoadColumn column, int row)
{
    QLineEdit* box = Box(column, row);
    const LoadBox* data = GroupTexts(model_.loadFormTexts, group_).Box(column, row);
    if (box == nullptr || data == nullptr) return;
    const QString text = QString::fromStdString(data->Text);
    // Equal text is left alone, because setText would move the cursor to the end and drop the undo
    // history while the user types.
    if (box->text() != text) {
        const QSignalBlocker quiet(box);
        box->setText(text);
    }
    SetBackground(box, data->BackColor);
}

void FrmLoadWindow::ShowTexts()
{
    // Any full refresh also settles a postponed one, so the next showing need not repeat it.
    textsWaiting_ = false;
    for (const LoadColumn column : AllColumns) {
        for (int row = 0; row < LoadColumnRows(column); ++row) ShowBox(column, row);
    }
}

void FrmLoadWindow::FocusBox(LoadColumn column, int row)
{
    focusReturn_.Return(Box(column, row));
}

void FrmLoadWindow::Activate()
{
    for (const auto& [control, text] : LoadWindowCaptions(group_, model_.designSettings.LanguageCode)) {
        const QString caption = QString::fromStdString(text);
        if (control == objectName().toStdString()) setWindowTitle(caption);
        else if (auto* frame = qobject_cast<FrameBox*>(Control(control))) frame->setTitle(caption);
        else if (auto* button = qobject_cast<QPushButton*>(Control(control))) SetButtonCaption(button, caption);
        else if (auto* label = qobject_cast<QLabel*>(Control(control))) label->setText(caption);
    }
    const std::pair<const char*, void (*)(DrawingSurface&)> sketches[] = {
        {"Picmom", DrawMomentLoadSketch}, {"Pictrapes", DrawTrapezoidSketch}, {"Picpunkt", DrawPointLoadSketch}};
    for (const auto& [name, draw] : sketches) {
        DrawingSurface* picture = Picture(name);
        if (picture == nullptr) continue;
        // Activation recurs whenever the user comes back to the window, so each sketch starts from
        // an empty surface.
        picture->Clear();
        draw(*picture);
        // Set again after drawing, so the surface ends in percent units whatever scale the sketch
        // used.
        SetPictureScale(*picture, 0, 100, 100, 0);
    }
}

bool FrmLoadWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) Activate();
    return QDialog::event(event);
}

void FrmLoadWindow::showEvent(QShowEvent* event)
{
    if (textsWaiting_) ShowTexts();
    QDialog::showEvent(event);
    // A window can be shown without becoming active, so captions and sketches are not left to the
    // activation event alone.
    Activate();
}

void FrmLoadWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // The modality belongs to one showing; LoadWindows chooses it anew before it shows the window.
    setWindowModality(Qt::NonModal);
}

void FrmLoadWindow::closeEvent(QCloseEvent* event)
{
    // QDialog's own handler would call reject(), which does nothing here, and would then ignore
    // the close because the window is still visible.
    hide();
    event->accept();
}

bool FrmLoadWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto place = places_.find(watched);
    if (place == places_.end()) return QDialog::eventFilter(watched, event);
    auto* box = static_cast<QLineEdit*>(watched);
    const BoxPlace where = place->second;
    switch (event->type()) {
    case QEvent::FocusIn: {
        focusReturn_.Arrived(box);
        const LoadBox* data = GroupTexts(model_.loadFormTexts, group_).Box(where.column, where.row);
        // Read before EnterLoadBox works on the model, so that a box the focus merely passes can
        // get back the colour it had, for instance a mark from an earlier reading.
        colourBeforeFocus_[box] = data != nullptr ? data->BackColor : LoadBoxWhite;
        EnterLoadBox(model_, group_, where.column, where.row);
        ShowBox(where.column, where.row);
        SelectWholeText(box);
        break;
    }
    case QEvent::FocusOut: {
        if (!IsRealLeave(static_cast<QFocusEvent*>(event))) break;
        // A passing box skips LeaveBox, so its content is not judged and cannot raise a message of
        // its own while the refused box waits for the focus.
        if (focusReturn_.PassesBy(box)) {
            // The focus only passes this box on its way back to a refused one.
            if (LoadBox* data = GroupTexts(model_.loadFormTexts, group_).Box(where.column, where.row)) {
                data->BackColor = colourBeforeFocus_[box];
            }
            ShowBox(where.column, where.row);
            break;
        }
        LeaveBox(box, where);
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) break;
        // Enter never reaches the box: it walks to the next box, line, frame or the OK button.
        const LoadEnterMove move = NextLoadBoxOnEnter(model_, group_, where.column, where.row);
        // Moving the focus sends this box a FocusOut with the tab reason, so its value is stored
        // by the same path as with Tab. A move without a box means the OK button; with no move the
        // focus stays.
        if (move.moves) {
            QWidget* target = move.box ? static_cast<QWidget*>(Box(move.box->column, move.box->row)) : OkButton();
            if (target != nullptr) target->setFocus(Qt::TabFocusReason);
        }
        // Returning true also keeps the key from the dialog, where Enter would click the default
        // button.
        return true;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmLoadWindow::LeaveBox(QLineEdit* box, const BoxPlace& place)
{
    // The model gets the text on the screen first, since StoreLoadBox reads the model and not the
    // widget. ShowBox follows in both outcomes, because storing may change the text or colour.
    SetLoadBoxText(model_, group_, place.column, place.row, box->text().toStdString());
    const LoadBoxOutcome outcome = StoreLoadBox(model_, messages_, group_, place.column, place.row);
    ShowBox(place.column, place.row);
    if (!outcome.accepted) focusReturn_.Return(box);
}

void FrmLoadWindow::PressOk()
{
    // The box that had the focus has stored its value when the button took the focus.
    static const std::vector<std::string> okOfG{"Picresult", "Picegenlast", "Picnyttelast"};
    static const std::vector<std::string> okOfQ{"Picegenlast", "Picnyttelast"};
    if (host_.clearPictures) host_.clearPictures(group_ == LoadGroup::G ? okOfG : okOfQ);
    const LoadWindowOkOutcome outcome = PressLoadWindowOk(model_, messages_, group_);
    // Refreshed before the outcome is looked at, so marks and changed texts show even if the
    // window stays open.
    ShowTexts();
    if (outcome.keepOpen) {
        if (host_.readingRefused) host_.readingRefused(outcome.reading);
        return;
    }
    // Hidden before the recalculation, so a ShowReading that follows treats this window as hidden
    // and postpones writing its boxes.
    hide();
    if (outcome.recalculate && host_.recalculate) host_.recalculate();
}

void FrmLoadWindow::RemoveAllLoads()
{
    // Only the texts and this group's picture are cleared; the window stays open and no
    // recalculation is asked for here.
    ClearLoadGroup(model_, group_);
    ShowTexts();
    // Indexed by the number of the LoadGroup, so the order must stay G, Q1, Q2: Q1 is 1 and picks
    // "Picnyttelast".
    static const char* pictures[] = {"Picegenlast", "Picnyttelast", "Picnyttelast_2"};
    if (host_.clearPictures) host_.clearPictures({pictures[static_cast<int>(group_)]});
}

} // namespace zarvel
