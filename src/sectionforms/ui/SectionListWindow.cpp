// Builds a table-based section window from its layout, wires its list, series buttons, turn button
// and radius hint to the model, and shows the section after each recalculation.
#include "sectionforms/ui/SectionListWindow.h"

#include "app/MainForm.h"
#include "graphics/SectionSketches.h"
#include "model/Model.h"
#include "platform/qt/QtDrawingWidget.h"
#include "sections/SectionDisplay.h"
#include "sectionforms/SectionWindowLayout.h"
#include "sectionforms/SectionWindowSteps.h"
#include "text/NumberFormat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

namespace zarvel {

namespace {

// The up-arrow pointer of the radius hint is set for the whole program, once, until the pointer
// crosses the bare panel again.
bool upArrowPointerSet = false;

} // namespace

SectionListWindow::SectionListWindow(const SectionWindowSpec& spec, Model& model, MainForm& mainForm,
                                     std::function<void()> recalculate, int dpiX, int dpiY, QWidget* parent)
    : SectionWindow(spec.sectionType, spec.british, model, mainForm, std::move(recalculate), dpiX, dpiY, parent),
      spec_(spec)
{
    setObjectName(QString::fromStdString(spec.name));
    setWindowTitle(QString::fromStdString(spec.title));

    // Load step: the window takes its size from its frames and sketch, and is laid out by its
    // fractions of that size; the channel window keeps its designed panel.
    BuildControls(SectionWindowDesignLayout(spec), [&spec](ControlLayout& layout) {
        const TwipsRect size = SectionWindowSize(layout);
        LayoutSectionWindow(layout, size.width, size.height, spec.sectionType != 103);
        return size;
    });

    for (const SectionLabelRow& row : spec.propertyRows) {
        if (auto* value = qobject_cast<QLabel*>(Control(row.valueControl))) value->setText({});
    }
    list_ = qobject_cast<QComboBox*>(Control("Cbo"));
    list_->setMaxVisibleItems(16);
    connect(list_, &QComboBox::currentIndexChanged, this, [this](int index) { ChooseListEntry(index); });
    connect(qobject_cast<QAbstractButton*>(Control("Command1")), &QAbstractButton::clicked, this,
            [this] { close(); });
    for (const SectionSeriesOption& option : spec.series) {
        const int16_t series = option.series;
        connect(qobject_cast<QAbstractButton*>(Control(option.control)), &QAbstractButton::clicked, this,
                [this, series] { ChooseSeries(series); });
    }
    if (auto* turn = qobject_cast<QPushButton*>(Control("cbuttbucklingy"))) {
        turn->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
        turn->setIconSize(turn->size() * 0.7);
        connect(turn, &QAbstractButton::clicked, this, [this] { Turn(); });
    }
    if (spec.radiusToolTip) Control("str")->setToolTip(HotFinishedRadiusToolTip);
    if (auto* hint = qobject_cast<QLabel*>(Control("tooltip"))) {
        hint->setAutoFillBackground(true);
        QPalette palette = hint->palette();
        palette.setColor(QPalette::Window, QColor(255, 255, 192));
        palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
        hint->setPalette(palette);
        hint->setFrameShape(QFrame::Box);
        // The three lines keep their blanks; the closing line feed would add an empty fourth line.
        QString text = QString::fromStdString(ColdFormedRadiusHint());
        if (text.endsWith(u'\n')) text.chop(1);
        hint->setText(text);
        hint->adjustSize();
        hint->hide();
        for (const char* name : {"str", "pic2"}) {
            Control(name)->setMouseTracking(true);
            Control(name)->installEventFilter(this);
        }
    }
    FillList();
    ShowSketch();
    ShowModel();
}

SectionListWindow::~SectionListWindow()
{
    for (const char* name : {"str", "pic2"}) {
        if (QWidget* control = Control(name)) control->removeEventFilter(this);
    }
}

void SectionListWindow::FillList()
{
    const SectionListFill fill = FillSectionList(model_, spec_.sectionType);
    if (!fill.filled) {
        // A series outside the buttons: the list stays empty.
        const QSignalBlocker block(list_);
        list_->clear();
        listedSeries_ = -1;
        return;
    }
    const QSignalBlocker block(list_);
    list_->clear();
    for (const std::string& item : fill.items) list_->addItem(QString::fromStdString(item));
    // Position i is row i of the table; a stored row outside the list selects nothing.
    list_->setCurrentIndex(fill.index >= 0 && fill.index < list_->count() ? fill.index : -1);
    listedSeries_ = spec_.sectionType == 101 ? model_.sectionInputs.UkBeamSeries
                  : spec_.sectionType == 103 ? model_.sectionInputs.UkChannelSeries
                                             : 0;
    for (const SectionSeriesOption& option : spec_.series) {
        auto* button = qobject_cast<QRadioButton*>(Control(option.control));
        const QSignalBlocker blockButton(button);
        button->setChecked(option.control == fill.seriesOption);
    }
}

void SectionListWindow::ShowSketch()
{
    const std::string key = SectionWindowSketch(spec_, model_);
    if (key.empty()) return;  // the sketch stays as it was
    if (auto* sketch = dynamic_cast<QtDrawingWidget*>(Control("Pic1"))) {
        DrawSectionSketch(*sketch, key);
        sketch->update();
    }
}

void SectionListWindow::Activate()
{
    EnableBucklingControls(ActivateSectionWindow(spec_, model_));
    ShowSketch();
    recalculate_();
}

void SectionListWindow::ShowModel()
{
    if (model_.currentSection.SectionType != spec_.sectionType || !model_.appState.ResultsValid) return;
    const int16_t series = spec_.sectionType == 101 ? model_.sectionInputs.UkBeamSeries
                         : spec_.sectionType == 103 ? model_.sectionInputs.UkChannelSeries
                                                    : 0;
    if (series != listedSeries_) FillList();
    const SectionWindowState state = ShowSectionResults(model_);
    const char separator = model_.appState.DecimalSeparator();
    for (const SectionLabel& label : state.labels) {
        auto* widget = qobject_cast<QLabel*>(Control(label.control));
        if (widget == nullptr) continue;
        const std::string text =
            label.format.empty() ? label.text : FormatNumber(label.value, label.format, separator) + label.unit;
        widget->setText(QString::fromStdString(text));
        widget->setVisible(label.visible);
    }
    if (spec_.sectionType != 102 && state.listIndex >= 0 && state.listIndex < list_->count()) {
        const QSignalBlocker block(list_);
        list_->setCurrentIndex(state.listIndex);
    }
    for (const SectionSeriesOption& option : spec_.series) {
        auto* button = qobject_cast<QRadioButton*>(Control(option.control));
        const QSignalBlocker block(button);
        button->setChecked(option.control == state.seriesOption);
    }
}

void SectionListWindow::ChooseListEntry(int position)
{
    int16_t* index = SectionIndexVariable(spec_, model_);
    const int16_t previous = index != nullptr ? *index : int16_t{-1};
    if (!StoreListChoice(spec_, model_, position)) return;
    recalculate_();
    // A row that the section calculation refuses does not stay chosen: the previous row comes
    // back, with its results.
    if (index != nullptr && !model_.currentSection.SectionValid && *index != previous) {
        *index = previous;
        const QSignalBlocker block(list_);
        list_->setCurrentIndex(previous >= 0 && previous < list_->count() ? previous : -1);
        recalculate_();
    }
}

void SectionListWindow::ChooseSeries(int16_t series)
{
    ChooseSectionSeries(spec_, model_, series);
    FillList();
    ShowSketch();
    recalculate_();
}

void SectionListWindow::Turn()
{
    TurnRectangularHollowSection(model_);
    ShowSketch();
    recalculate_();
}

void SectionListWindow::ShowRadiusHint(const QPoint& atInLabel)
{
    auto* hint = qobject_cast<QLabel*>(Control("tooltip"));
    const QWidget* radius = Control("str");
    if (!upArrowPointerSet) {
        QApplication::setOverrideCursor(Qt::UpArrowCursor);
        upArrowPointerSet = true;
    }
    const int left = radius->x() + atInLabel.x() + TwipsToPixelsX(10) - hint->width() / 2;
    const int top = radius->y() + atInLabel.y() + radius->height() + TwipsToPixelsY(15);
    hint->move(left, top);
    hint->show();
    hint->raise();
}

void SectionListWindow::HideRadiusHint()
{
    if (QWidget* hint = Control("tooltip")) hint->hide();
    if (upArrowPointerSet) {
        QApplication::restoreOverrideCursor();
        upArrowPointerSet = false;
    }
}

bool SectionListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        // A label passes the pointer's moves on to the panel beneath it, so the panel hides the
        // hint only where the pointer is over none of its controls.
        QWidget* panel = Control("pic2");
        if (watched == Control("str")) ShowRadiusHint(move->position().toPoint());
        else if (watched == panel && panel->childAt(move->position().toPoint()) == nullptr) HideRadiusHint();
    }
    return SectionWindow::eventFilter(watched, event);
}

} // namespace zarvel
