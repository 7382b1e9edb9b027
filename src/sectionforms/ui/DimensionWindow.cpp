// Builds a dimension window from its layout, judges its fields when they are left, wires its
// options, pictures and OK to the model, and shows the section after each recalculation.
#include "sectionforms/ui/DimensionWindow.h"

#include "app/MainForm.h"
#include "graphics/SectionSketches.h"
#include "model/Model.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtDrawingWidget.h"
#include "platform/qt/QtImageSurface.h"
#include "sections/SectionDisplay.h"
#include "sectionforms/DimensionWindowLayout.h"
#include "text/NumberFormat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

namespace zarvel {

namespace {

// The program's name stands in the title of the fields' message boxes.
constexpr const char* MessageTitle = "Zarvel EC3";
const QColor FocusColor(0, 255, 0);
const QColor IdleColor(255, 255, 255);

void SetBackground(QLineEdit* field, const QColor& color)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, color);
    field->setPalette(palette);
}

// A focus loss that a message box, a popup or another window causes is no real leaving of a field.
bool IsRealLeave(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

DimensionWindow::DimensionWindow(const DimensionWindowSpec& spec, Model& model, MainForm& mainForm,
                                 MessageBox& messages, std::function<void()> recalculate, int dpiX, int dpiY,
                                 QWidget* parent)
    : SectionWindow(spec.sectionType, false, model, mainForm, std::move(recalculate), dpiX, dpiY, parent),
      spec_(spec), messages_(messages)
{
    setObjectName(QString::fromStdString(spec.name));
    setWindowTitle(QString::fromStdString(spec.title));

    // Load step: the window takes its size from its frames and sketch and places them by their
    // fractions of that size.
    BuildControls(DimensionWindowDesignLayout(spec), [&spec](ControlLayout& layout) {
        const TwipsRect size = DimensionWindowSize(spec, layout);
        LayoutDimensionWindow(spec, layout, size.width, size.height);
        return size;
    });

    for (const DimensionFieldRow& row : spec.fields) {
        if (QLineEdit* field = Field(row.control)) {
            field->installEventFilter(this);
            SetBackground(field, IdleColor);
        }
    }
    if (QLineEdit* load = Field("iload")) {
        load->installEventFilter(this);
        SetBackground(load, IdleColor);
        for (const char* name : {"lload", "lload2"}) Control(name)->setToolTip(" (50-90%) ");
    }
    connect(qobject_cast<QAbstractButton*>(Control("Command1")), &QAbstractButton::clicked, this, [this] { Ok(); });
    for (const DimensionOption& option : spec.options) {
        const std::string control = option.control;
        connect(qobject_cast<QAbstractButton*>(Control(control)), &QAbstractButton::clicked, this,
                [this, control] { ChooseOption(control); });
    }
    if (auto* button = qobject_cast<QPushButton*>(Control("Picture"))) {
        connect(button, &QAbstractButton::clicked, this, [this] { ShowExplanation(); });
    }
    for (const char* name : {"picbox", "Pichsq"}) {
        if (auto* picture = qobject_cast<QtDrawingWidget*>(Control(name))) {
            connect(picture, &QtDrawingWidget::clicked, this, [this] { HideExplanation(); });
        }
    }
    SetTabOrder();
    DrawPictures();
    ShowModel();
    // The box with unequal flanges stands in the middle of the screen.
    if (spec.sectionType == 27 && screen() != nullptr) {
        const QRect area = screen()->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
}

DimensionWindow::~DimensionWindow()
{
    closing_ = true;
    for (const DimensionFieldRow& row : spec_.fields) {
        if (QLineEdit* field = Field(row.control)) field->removeEventFilter(this);
    }
    if (QLineEdit* load = Field("iload")) load->removeEventFilter(this);
}

QLineEdit* DimensionWindow::Field(const std::string& name) const { return qobject_cast<QLineEdit*>(Control(name)); }

bool DimensionWindow::IsField(QObject* watched) const
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    return field != nullptr && Control(field->objectName().toStdString()) == field;
}

void DimensionWindow::SetTabOrder()
{
    std::vector<std::string> order = spec_.tabOrder;
    if (order.empty()) {
        for (const DimensionFieldRow& row : spec_.fields) order.push_back(row.control);
        for (const DimensionOption& option : spec_.options) order.push_back(option.control);
        if (spec_.pictureButton) order.push_back("Picture");
        order.push_back("Command1");
    }
    QWidget* previous = nullptr;
    for (const std::string& name : order) {
        QWidget* widget = Control(name);
        if (widget == nullptr) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void DimensionWindow::DrawPictures()
{
    const auto draw = [this](const char* control, const std::string& key) {
        if (auto* picture = dynamic_cast<QtDrawingWidget*>(Control(control))) {
            DrawSectionSketch(*picture, key);
            picture->update();
        }
    };
    draw("Pic1", spec_.sketch);
    draw("Picture1", "pic_weld");
    draw("picbox", "pic_curves");
    draw("Pichsq", "pic_hsqinfo");
    if (auto* button = qobject_cast<QPushButton*>(Control("Picture"))) {
        const int side = std::max(8, std::min(button->width(), button->height()) - 6);
        QtImageSurface glasses(side, side);
        if (DrawSectionSketch(glasses, "pic_spectacles")) {
            button->setIcon(QPixmap::fromImage(glasses.Image()));
            button->setIconSize(QSize(side, side));
        }
    }
}

void DimensionWindow::Activate()
{
    EnableBucklingControls(ActivateDimensionWindow(spec_, model_));
    DrawPictures();
    recalculate_();
    // The first control of the tab order takes the focus.
    const std::string first = spec_.tabOrder.empty() ? spec_.fields.front().control : spec_.tabOrder.front();
    if (QWidget* widget = Control(first)) widget->setFocus(Qt::OtherFocusReason);
}

void DimensionWindow::ShowModel()
{
    if (model_.currentSection.SectionType != spec_.sectionType || !model_.appState.ResultsValid) return;
    const SectionWindowState state = ShowSectionResults(model_);
    const char separator = model_.appState.DecimalSeparator();
    for (const SectionLabel& label : state.labels) {
        QWidget* widget = Control(label.control);
        if (widget == nullptr) continue;
        const std::string text =
            label.format.empty() ? label.text : FormatNumber(label.value, label.format, separator) + label.unit;
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            field->setText(QString::fromStdString(text));
        } else if (auto* value = qobject_cast<QLabel*>(widget)) {
            value->setText(QString::fromStdString(text));
        }
        widget->setVisible(label.visible);
    }
    for (const DimensionOption& option : spec_.options) {
        auto* button = qobject_cast<QRadioButton*>(Control(option.control));
        const QSignalBlocker block(button);
        // Two options of one choice: neither is set for a stored value outside them.
        button->setAutoExclusive(false);
        button->setChecked(option.control == state.seriesOption);
        button->setAutoExclusive(true);
    }
}

void DimensionWindow::EnterField(QLineEdit* field)
{
    SetBackground(field, FocusColor);
    // The general profile's identification keeps its cursor; the numbers are selected whole, also
    // after a mouse click has placed the cursor.
    if (field->objectName() == "iident") return;
    SelectWholeText(field);
}

bool DimensionWindow::LeaveField(QLineEdit* field)
{
    if (leaving_ || closing_) return true;
    leaving_ = true;
    const std::string name = field->objectName().toStdString();
    const SectionInputs before = model_.sectionInputs;
    const bool wasValid = model_.currentSection.SectionValid && model_.appState.ResultsValid;
    const DimensionLeave leave =
        LeaveDimensionWindowField(spec_.sectionType, name, field->text().toStdString(), model_);
    field->setText(QString::fromStdString(leave.displayText));
    SetBackground(field, IdleColor);
    for (const std::string& message : leave.messages) messages_.Show(MessageTitle, message, MessageIcon::Exclamation);
    bool accepted = leave.kind == FieldLeaveKind::Accepted;
    if (leave.recalculate) {
        recalculate_();
        if (wasValid && !model_.currentSection.SectionValid) {
            // The section calculation refused the section (its message has been shown): the
            // previous section comes back, with its results.
            model_.sectionInputs = before;
            recalculate_();
            accepted = false;
            focusReturn_.Return(field);
        }
    } else if (!leave.focus.empty()) {
        focusReturn_.Return(Control(leave.focus));
    }
    leaving_ = false;
    return accepted;
}

void DimensionWindow::ChooseOption(const std::string& control)
{
    if (!ChooseDimensionOption(model_, control)) return;
    recalculate_();
}

void DimensionWindow::Ok()
{
    // A field still being edited is left first; a refused value keeps the window open.
    if (focusReturn_.Pending()) return;
    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (focused != nullptr && IsField(focused) && !LeaveField(focused)) return;
    if (focusReturn_.Pending()) return;
    if (spec_.sectionType == 41) mainForm_.SetText("obeam", "General profile");
    closing_ = true;
    close();
}

void DimensionWindow::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    SectionWindow::closeEvent(event);
}

void DimensionWindow::ShowExplanation()
{
    const bool box = spec_.sectionType == 23;
    QWidget* picture = Control(box ? "picbox" : "Pichsq");
    if (picture == nullptr) return;
    // The placing is a fraction of the sizes, so it holds in pixels as in twips.
    const double W = width(), H = height(), w = picture->width(), h = picture->height();
    const TwipsRect at = box ? CentredCurveTable(W, H, w, h) : CentredFlangeLoadingPicture(W, H, w, h);
    picture->move(static_cast<int>(at.left + 0.5), static_cast<int>(at.top + 0.5));
    picture->show();
    picture->raise();
    // Drawn once it is shown, at the size it shows.
    if (auto* drawing = dynamic_cast<QtDrawingWidget*>(picture)) {
        DrawSectionSketch(*drawing, box ? "pic_curves" : "pic_hsqinfo");
        drawing->update();
    }
}

void DimensionWindow::HideExplanation()
{
    for (const char* name : {"picbox", "Pichsq"}) {
        if (QWidget* picture = Control(name)) picture->hide();
    }
}

bool DimensionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsField(watched)) return SectionWindow::eventFilter(watched, event);
    auto* field = static_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        focusReturn_.Arrived(field);
        EnterField(field);
        break;
    case QEvent::FocusOut:
        if (!IsRealLeave(static_cast<QFocusEvent*>(event))) break;
        // While the focus is on its way back to a refused field, the others are not judged.
        if (focusReturn_.PassesBy(field)) {
            SetBackground(field, IdleColor);
            break;
        }
        LeaveField(field);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) break;
        // Enter is swallowed and moves on; the general profile's Wpl,y keeps the focus.
        const std::string next = NextDimensionWindowField(spec_, field->objectName().toStdString());
        if (QWidget* target = next.empty() ? nullptr : Control(next)) target->setFocus(Qt::TabFocusReason);
        return true;
    }
    default: break;
    }
    return SectionWindow::eventFilter(watched, event);
}

} // namespace zarvel
