// Builds the design settings window from its layout in twips and connects its lists, options,
// fields and buttons to the window's steps and handlers, with the fields' focus colours, the
// Enter chains and the focus that goes back to a refused field.
#include "settings/ui/FrmSetup.h"

#include "platform/Screen.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/WindowBuilder.h"
#include "settings/DesignFields.h"
#include "settings/Psi0Tables.h"
#include "settings/SetupLayout.h"
#include "settings/ui/FrmBuildCategory.h"
#include "settings/ui/FrmInfoUls.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace zarvel {

namespace {

const QColor FieldFocusColor(0, 255, 0);
const QColor FieldNormalColor(255, 255, 255);
const QColor CaptionBlue(0, 0, 255);
const QColor DarkGrey(64, 64, 64);
// Room below the buttons when the window grows to hold them, twips (16 px at 96 dpi).
constexpr double ButtonMarginTwips = 240;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// A focus loss that a message box, a list's popup or another window causes is no real leaving of
// the field.
bool IsRealLeave(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

void SetFieldColor(QLineEdit* box, const QColor& color)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// The picture of the two information buttons: a pair of spectacles with red lenses on grey,
// 30 by 30 pixels, drawn at the screen's pixel ratio so that it stays sharp.
QIcon SpectaclesIcon(qreal pixelRatio)
{
    constexpr int Size = 30;
    QPixmap pixmap(static_cast<int>(Size * pixelRatio), static_cast<int>(Size * pixelRatio));
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(QColor(192, 192, 192));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.6));
    painter.setBrush(QColor(220, 0, 0));
    painter.drawEllipse(QRectF(2.5, 10.5, 10, 9));
    painter.drawEllipse(QRectF(17.5, 10.5, 10, 9));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(12.5, 11.5, 5, 5), 0, 180 * 16);  // the bridge
    painter.drawLine(QPointF(2.5, 14), QPointF(0.5, 11));     // the side pieces
    painter.drawLine(QPointF(27.5, 14), QPointF(29.5, 11));
    painter.end();
    return QIcon(pixmap);
}

} // namespace

FrmSetup::FrmSetup(Model& model, SetupHost host, MessageBox& messages, DefaultsLocations defaults,
                   QWidget& mainWindow, int dpiX, int dpiY)
    : QDialog(&mainWindow), model_(model), mainWindow_(mainWindow), dpiX_(dpiX), dpiY_(dpiY), messages_(messages),
      defaults_(std::move(defaults)), window_(model, *this, std::move(host), messages)
{
    setObjectName("frmSetup");
    setWindowTitle("Setup");
    setModal(true);
    Build(mainWindow, dpiX, dpiY);
    Connect();
    ApplyTabOrder();
    window_.Load();
}

void FrmSetup::Build(QWidget& mainWindow, int dpiX, int dpiY)
{
    // The window follows the main window's outer size; Qt sizes the client area, so the frame that
    // the window manager adds (as measured on the main window) comes off.
    const QRect outer = mainWindow.frameGeometry();
    const QRect inner = mainWindow.geometry();
    const SetupWindowSize size = SetupWindowPixels(outer.width(), outer.height());
    const int frameWidth = outer.width() - inner.width();
    const int frameHeight = outer.height() - inner.height();
    setFixedSize(size.width - frameWidth, size.height - frameHeight);

    const WindowBuilder builder(this, dpiX, dpiY, SetupDesignFont);
    const double widthTwips = size.width * 1440.0 / builder.DpiX();
    const double heightTwips = size.height * 1440.0 / builder.DpiY();
    controls_ = builder.Build(LayoutSetupWindow(widthTwips, heightTwips, builder.TextHeightRule()));
    // Where the frames grew to hold a large font, the window grows to keep the buttons inside.
    int buttonsBottom = 0;
    for (const char* button : {"Cmd_save", "Cmd_ok"}) {
        if (QWidget* widget = Control(button)) buttonsBottom = std::max(buttonsBottom, widget->geometry().bottom());
    }
    const int margin = static_cast<int>(std::lround(ButtonMarginTwips * builder.DpiY() / 1440.0));
    if (buttonsBottom + margin > height()) setFixedHeight(buttonsBottom + margin);

    for (const char* frame : {"Fra_set_annex", "Fra_loadcomb", "Fra_mat"}) {
        if (auto* box = qobject_cast<FrameBox*>(Control(frame))) box->SetCaptionColor(CaptionBlue);
    }
    for (const char* frame : {"Fra_uls_a", "Fra_uls_b"}) {
        if (auto* box = qobject_cast<FrameBox*>(Control(frame))) box->SetCaptionColor(DarkGrey);
    }
    for (const char* label : {"Lbl_kfi_sfd_1", "Lbl_kfi_1"}) {
        if (QWidget* widget = Control(label)) SetTextColor(widget, DarkGrey);
    }
    for (const char* label : {"Lbl_uls_a", "lbl_uls_b"}) {
        if (QWidget* widget = Control(label)) widget->setToolTip("Brott");
    }
    for (const char* label : {"lbl_sls_a", "lbl_sls_b"}) {
        if (QWidget* widget = Control(label)) widget->setToolTip("Bruk");
    }
    const QIcon spectacles = SpectaclesIcon(mainWindow.devicePixelRatioF());
    for (const char* name : {"Cmd_psi0", "Cmd_user"}) {
        auto* button = qobject_cast<QPushButton*>(Control(name));
        if (button == nullptr) continue;
        button->setIcon(spectacles);
        button->setIconSize(QSize(30, 30));
    }
}

void FrmSetup::Connect()
{
    const auto list = [this](const char* name, auto handler) {
        if (auto* combo = qobject_cast<QComboBox*>(Control(name))) connect(combo, &QComboBox::activated, this, handler);
    };
    list("Comb_country_annex", [this](int index) { window_.ChooseAnnex(index); });
    list("Comb_psi0_1", [this](int index) { window_.ChoosePsi0(1, index); });
    list("Comb_psi0_2", [this](int index) { window_.ChoosePsi0(2, index); });
    list("cbofyk", [this](int index) { window_.ChooseSteelGrade(index); });

    const auto click = [this](const char* name, auto handler) {
        if (auto* button = qobject_cast<QAbstractButton*>(Control(name)))
            connect(button, &QAbstractButton::clicked, this, handler);
    };
    click("Opt_class_nor_1", [this] { window_.ChooseNorwayClass(1); });
    click("Opt_class_nor_2_4", [this] { window_.ChooseNorwayClass(2); });
    click("Opt_class1", [this] { window_.ChooseSharedClass(1); });
    click("Opt_class2", [this] { window_.ChooseSharedClass(2); });
    click("Opt_class3", [this] { window_.ChooseSharedClass(3); });
    click("Cmd_ok", [this] { ClickOk(); });
    click("Cmd_save", [this] { ClickSave(); });
    click("Cmd_psi0", [this] { ClickPsi0(); });
    click("Cmd_user", [this] { ClickUserFactors(); });

    for (const auto& [name, widget] : controls_) {
        if (qobject_cast<QLineEdit*>(widget) != nullptr) widget->installEventFilter(this);
    }
}

void FrmSetup::ApplyTabOrder()
{
    QWidget* previous = nullptr;
    for (const std::string& name : SetupTabOrder()) {
        QWidget* widget = Control(name);
        if (widget == nullptr) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QWidget* FrmSetup::Control(const std::string& name) const
{
    if (name == "frmSetup") return const_cast<FrmSetup*>(this);
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

// ---- SetupForm ----

void FrmSetup::SetText(const std::string& control, const std::string& value)
{
    QWidget* widget = Control(control);
    const QString text = ToQString(value);
    if (widget == this) setWindowTitle(text);
    else if (auto* frame = qobject_cast<FrameBox*>(widget)) frame->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget)) SetButtonCaption(button, text);
    else if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(text);
}

void FrmSetup::SetVisible(const std::string& control, bool visible)
{
    if (QWidget* widget = Control(control)) widget->setVisible(visible);
}

void FrmSetup::SetEnabled(const std::string& control, bool enabled)
{
    if (QWidget* widget = Control(control)) widget->setEnabled(enabled);
}

void FrmSetup::SetListItems(const std::string& control, const std::vector<std::string>& items)
{
    auto* combo = qobject_cast<QComboBox*>(Control(control));
    if (combo == nullptr) return;
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const std::string& item : items) combo->addItem(ToQString(item));
    combo->setCurrentIndex(-1);
}

void FrmSetup::SetListIndex(const std::string& control, int index)
{
    auto* combo = qobject_cast<QComboBox*>(Control(control));
    if (combo == nullptr) return;
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void FrmSetup::SetChecked(const std::string& control)
{
    if (auto* option = qobject_cast<QAbstractButton*>(Control(control))) {
        const QSignalBlocker quiet(option);
        option->setChecked(true);
    }
}

// ---- Buttons ----

void FrmSetup::ClickOk()
{
    // A value typed into the field that still has the focus is taken (or refused) first; a
    // refused value keeps the window open for its correction.
    if (QLineEdit* box = Field(QApplication::focusWidget()); box != nullptr && !LeaveBox(box)) return;
    if (refused_ != nullptr) return;
    window_.Ok();
    accept();
}

void FrmSetup::ClickSave()
{
    if (QLineEdit* box = Field(QApplication::focusWidget()); box != nullptr && !LeaveBox(box)) return;
    window_.Save(defaults_);
}

void FrmSetup::ClickPsi0()
{
    const Psi0Table* table = Psi0TableOf(model_.designSettings.AnnexCode);
    if (table == nullptr) return;
    ShowReferenceWindow([&] {
        return std::make_unique<FrmBuildCategory>(*table, model_.designSettings.LanguageCode, this, mainWindow_,
                                                  dpiX_, dpiY_);
    });
}

void FrmSetup::ClickUserFactors()
{
    ShowReferenceWindow([&] { return std::make_unique<FrmInfoUls>(this, mainWindow_, dpiX_, dpiY_); });
}

void FrmSetup::ShowReferenceWindow(const std::function<std::unique_ptr<QDialog>()>& make)
{
    // A value typed into the field that has the focus is taken (or refused) first; while a refused
    // value waits for its correction, the buttons open nothing.
    if (QLineEdit* box = Field(QApplication::focusWidget()); box != nullptr && !LeaveBox(box)) return;
    if (refused_ != nullptr) return;
    {
        const std::unique_ptr<QDialog> window = make();
        window->exec();
    }
    // Back in the settings window, its activation shows every control from the model again.
    window_.Activate();
}

// ---- Fields ----

QLineEdit* FrmSetup::Field(QObject* watched) const
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr || Control(box->objectName().toStdString()) != box) return nullptr;
    return box;
}

void FrmSetup::EnterBox(QLineEdit* box)
{
    SetFieldColor(box, FieldFocusColor);
    SelectWholeText(box);
}

bool FrmSetup::LeaveBox(QLineEdit* box)
{
    const SetupWindow::LeaveOutcome outcome =
        window_.LeaveField(box->objectName().toStdString(), box->text().toStdString());
    box->setText(ToQString(outcome.text));
    if (!outcome.accepted) {
        refused_ = box;
        SetFieldColor(box, FieldFocusColor);
        focusReturn_.Return(box);
        return false;
    }
    if (refused_ == box) refused_ = nullptr;
    SetFieldColor(box, FieldNormalColor);
    return true;
}

bool FrmSetup::eventFilter(QObject* watched, QEvent* event)
{
    QLineEdit* box = Field(watched);
    if (box == nullptr) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        focusReturn_.Arrived(box);
        EnterBox(box);
        break;
    case QEvent::FocusOut:
        if (!IsRealLeave(static_cast<QFocusEvent*>(event))) break;
        if (focusReturn_.PassesBy(box)) break;
        LeaveBox(box);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) break;
        // Enter walks the window's chains and never reaches a button.
        const std::string next = SetupWindow::NextOnEnter(box->objectName().toStdString());
        if (QWidget* target = Control(next); target != nullptr && !next.empty()) target->setFocus(Qt::TabFocusReason);
        return true;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmSetup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The activation runs once per opening: the message boxes that recalculations show while the
    // window is open activate it again, and must not refill it.
    if (activated_) return;
    activated_ = true;
    window_.Activate();
    if (QWidget* save = Control("Cmd_save")) save->setFocus(Qt::OtherFocusReason);
}

void FrmSetup::keyPressEvent(QKeyEvent* event)
{
    // The window has no Cancel: Escape closes nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace zarvel
