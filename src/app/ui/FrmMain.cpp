// Creates the main window's controls, menus and tab order from the layout at the screen's dpi, and
// implements MainForm on the Qt widgets.
#include "app/ui/FrmMain.h"

#include "app/captions/HelpAndAbout.h"
#include "app/layout/MainLayout.h"
#include "app/captions/MainMenus.h"
#include "app/MainFormView.h"
#include "app/Recalculate.h"
#include "app/layout/StartupWindow.h"
#include "app/ui/FrmAbout.h"
#include "checks/ResultLabels.h"
#include "platform/HelpViewer.h"
#include "platform/Screen.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/PaletteColor.h"
#include "platform/qt/QtDrawingWidget.h"
#include "platform/qt/WindowBuilder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace zarvel {

namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

} // namespace

FrmMain::FrmMain(Model& model, FrmMainServices services, QWidget* parent)
    : QMainWindow(parent), model_(model), services_(std::move(services))
{
    setObjectName("frmMain");
    setWindowTitle("Zarvel EC3");
    controls_["frmMain"] = this;
    dpiX_ = services_.screen.LogicalDpiX() > 0 ? services_.screen.LogicalDpiX() : 96;
    dpiY_ = services_.screen.LogicalDpiY() > 0 ? services_.screen.LogicalDpiY() : 96;

    // The starting size comes from the screen; a maximised or minimised window keeps its size.
    if (windowState() == Qt::WindowNoState) {
        const PixelSize size = StartupWindowPixels(dpiX_, dpiY_);
        resize(size.width, size.height);
    }
    BuildMenus();
    auto* client = new QWidget(this);
    client->setObjectName("frmMainClient");
    setCentralWidget(client);

    const double widthTwips = width() * 1440.0 / dpiX_;
    const double heightTwips = height() * 1440.0 / dpiY_;
    const WindowBuilder builder(centralWidget(), dpiX_, dpiY_, MainDesignFont);
    BuildControls(builder, LayoutMainWindow(widthTwips, heightTwips, builder.TextHeightRule()));
    ApplyTabOrder();
    // The end-support lists are built with the Norwegian support names; the caption sets refill
    // them in the language of the window.
    const auto supports = SupportListItems("Nor");
    for (const char* list : {"lst_opplegg_start", "lst_opplegg_end"})
        SetListItems(list, std::vector<std::string>(supports.begin(), supports.end()));
    // The span and load pictures draw in 0..100 across and 0..100 upwards.
    for (const char* name : {"Picfelt", "Picegenlast", "Picnyttelast"}) Picture(name)->SetScale(0, 100, 100, 0);

    // Every accepted change ends here: the whole model is recomputed and the window shows it.
    view_ = std::make_unique<MainFormView>(*this, [this](const std::string& name) { return Picture(name); });
    OnRecalculate = [this](MainForm& form) {
        RecalculateContext context{services_.messageBox, &form, view_.get(), nullptr};
        zarvel::Recalculate(model_, context);
    };
    ConnectHandlers();
}

void FrmMain::BuildMenus()
{
    std::unordered_map<std::string, QMenu*> menus;
    for (const MenuEntry& entry : MainMenuEntries()) {
        QMenu* parentMenu = entry.parent.empty() ? nullptr : menus.at(entry.parent);
        const QString caption = ToQString(entry.caption);
        QObject* created = nullptr;
        if (entry.kind == MenuEntryKind::Menu) {
            QMenu* menu = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(ToQString(entry.name));
            menu->menuAction()->setObjectName(ToQString(entry.name + "_action"));
            menu->menuAction()->setVisible(entry.visible);
            menus[entry.name] = menu;
            created = menu;
        } else {
            QAction* action = nullptr;
            if (entry.kind == MenuEntryKind::Separator) {
                action = parentMenu->addSeparator();
            } else {
                action = parentMenu ? parentMenu->addAction(caption) : menuBar()->addAction(caption);
            }
            action->setParent(this);
            action->setObjectName(ToQString(entry.name));
            action->setVisible(entry.visible);
            created = action;
        }
        controls_[entry.name] = created;
    }
}

void FrmMain::BuildControls(const WindowBuilder& builder, const ControlLayout& layout)
{
    for (auto& [name, widget] : builder.Build(layout)) controls_[name] = widget;
    for (const ControlEntry& entry : layout.Entries()) {
        QWidget* widget = qobject_cast<QWidget*>(controls_.at(entry.name));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (entry.parent == "Fracodesjekk") label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            if (entry.name.rfind("lbl_maks_moment", 0) == 0) label->setWordWrap(true);
        }
        rects_[entry.name] = entry.rect;
    }
}

void FrmMain::ApplyTabOrder()
{
    std::vector<TabIndexEntry> order = MainTabOrder();
    std::stable_sort(order.begin(), order.end(),
                     [](const TabIndexEntry& a, const TabIndexEntry& b) { return a.tabIndex < b.tabIndex; });
    QWidget* previous = nullptr;
    for (const TabIndexEntry& entry : order) {
        auto* widget = qobject_cast<QWidget*>(Control(entry.control));
        if (widget == nullptr) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    // Skipped by Tab but still reachable by a click or by code.
    for (const std::string& name : MainTabStopOff()) {
        if (auto* widget = qobject_cast<QWidget*>(Control(name))) widget->setFocusPolicy(Qt::ClickFocus);
    }
}

void FrmMain::ConnectHandlers()
{
    connect(qobject_cast<QPushButton*>(Control("Cmd_eng")), &QPushButton::clicked, this,
            [this] { ChooseLanguage("Eng"); });
    connect(qobject_cast<QPushButton*>(Control("Cmd_nor")), &QPushButton::clicked, this,
            [this] { ChooseLanguage("Nor"); });
    connect(qobject_cast<QAction*>(Control("mnuhelpcontents")), &QAction::triggered, this,
            [this] { ShowHelpContents(); });
    connect(qobject_cast<QAction*>(Control("mnuabout")), &QAction::triggered, this, [this] { ShowAbout(); });
    connect(qobject_cast<QAction*>(Control("mnuexit")), &QAction::triggered, this, [this] { close(); });
}

void FrmMain::Start()
{
    model_.appState.LoadingInProgress = true;
    const DesignSettings& settings = model_.designSettings;
    ApplyMainCaptions(*this, settings.LanguageCode, model_.structureModel.CombinationRule, settings.AnnexCode);
    ApplySteelCaptions(*this, settings.LanguageCode);
    if (!model_.appState.TitleSuffix.empty()) setWindowTitle(ToQString(model_.appState.TitleSuffix));
    show();
    Recalculate();
    if (auto* project = qobject_cast<QWidget*>(Control("txtprosjekt"))) project->setFocus();
    model_.appState.LoadingInProgress = false;
}

void FrmMain::SetLoadWindowsHook(std::function<void(const LoadReadingResult&)> hook)
{
    view_->SetLoadWindowsHook(std::move(hook));
}

void FrmMain::ShowRefusedLoadReading(const LoadReadingResult& reading)
{
    view_->DrawLoadPictures(model_, reading);
    model_.appState.ResultsValid = false;
    view_->ClearEnvelopes();
    view_->ShowResultLabels(model_, ClearedResultLabels());
}

void FrmMain::Recalculate()
{
    if (recalculating_ || !OnRecalculate) return;
    recalculating_ = true;
    OnRecalculate(*this);
    recalculating_ = false;
}

void FrmMain::ChooseLanguage(const std::string& languageCode)
{
    if (model_.appState.LoadingInProgress) return;
    model_.designSettings.LanguageCode = languageCode;
    ApplyMainCaptions(*this, languageCode, model_.structureModel.CombinationRule, model_.designSettings.AnnexCode);
    ApplySteelCaptions(*this, languageCode);
    Recalculate();
}

void FrmMain::ShowHelpContents()
{
    // What the viewer answers is not examined; the help file ships beside the program.
    services_.helpViewer.ShowContents(HelpFilePath(services_.programFolder), HelpContentsAnchor);
}

void FrmMain::ShowAbout()
{
    const AboutTexts texts = MakeAboutTexts(model_.designSettings.LanguageCode, model_.designSettings.AnnexCode,
                                            model_.appState.ProgramTitle, model_.appState.ProgramVersion);
    FrmAbout about(texts, model_.appState.ThemeColor, services_.shell, services_.messageBox, this);
    about.exec();
}

QObject* FrmMain::Control(const std::string& name) const
{
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

DrawingSurface* FrmMain::Picture(const std::string& name) const
{
    return qobject_cast<QtDrawingWidget*>(Control(name));
}

bool FrmMain::HasControl(const std::string& control) const { return Control(control) != nullptr; }

std::string FrmMain::Text(const std::string& control) const
{
    QObject* object = Control(control);
    QString text;
    if (auto* frame = qobject_cast<FrameBox*>(object)) text = frame->title();
    else if (auto* button = qobject_cast<QAbstractButton*>(object)) text = ButtonCaption(button);
    else if (auto* label = qobject_cast<QLabel*>(object)) text = label->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(object)) text = edit->text();
    else if (auto* combo = qobject_cast<QComboBox*>(object)) text = combo->currentText();
    else if (auto* menu = qobject_cast<QMenu*>(object)) text = menu->title();
    else if (auto* action = qobject_cast<QAction*>(object)) text = action->text();
    else if (auto* window = qobject_cast<QMainWindow*>(object)) text = window->windowTitle();
    return text.toStdString();
}

void FrmMain::SetText(const std::string& control, const std::string& value)
{
    QObject* object = Control(control);
    const QString text = ToQString(value);
    if (auto* frame = qobject_cast<FrameBox*>(object)) frame->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(object)) SetButtonCaption(button, text);
    else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
        // The moment labels explain the option in a few lines, in the room that their frame has.
        if (label->wordWrap()) FitWrappedText(label, ToQFont(MainDesignFont(control)));
    }
    else if (auto* edit = qobject_cast<QLineEdit*>(object)) edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(object)) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(combo->findText(text));
    } else if (auto* menu = qobject_cast<QMenu*>(object)) menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(object)) action->setText(text);
    else if (auto* window = qobject_cast<QMainWindow*>(object)) window->setWindowTitle(text);
}

void FrmMain::SetVisible(const std::string& control, bool visible)
{
    QObject* object = Control(control);
    if (auto* menu = qobject_cast<QMenu*>(object)) menu->menuAction()->setVisible(visible);
    else if (auto* widget = qobject_cast<QWidget*>(object)) widget->setVisible(visible);
    else if (auto* action = qobject_cast<QAction*>(object)) action->setVisible(visible);
}

void FrmMain::SetEnabled(const std::string& control, bool enabled)
{
    QObject* object = Control(control);
    if (auto* menu = qobject_cast<QMenu*>(object)) menu->menuAction()->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(object)) widget->setEnabled(enabled);
    else if (auto* action = qobject_cast<QAction*>(object)) action->setEnabled(enabled);
}

void FrmMain::SetForeColor(const std::string& control, Color color)
{
    auto* widget = qobject_cast<QWidget*>(Control(control));
    if (widget == nullptr) return;
    SetPaletteColor(widget, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}, ToQColor(color));
}

void FrmMain::MoveControl(const std::string& control, const double* left, const double* top)
{
    auto* widget = qobject_cast<QWidget*>(Control(control));
    const auto rect = rects_.find(control);
    if (widget == nullptr || rect == rects_.end()) return;
    if (left != nullptr) rect->second.left = *left;
    if (top != nullptr) rect->second.top = *top;
    widget->move(TwipsToPixels(rect->second.left, dpiX_), TwipsToPixels(rect->second.top, dpiY_));
}

void FrmMain::SetLeft(const std::string& control, double twips) { MoveControl(control, &twips, nullptr); }

void FrmMain::SetTop(const std::string& control, double twips) { MoveControl(control, nullptr, &twips); }

const TwipsRect* FrmMain::RectOf(const std::string& control) const
{
    const auto rect = rects_.find(control);
    return rect == rects_.end() ? nullptr : &rect->second;
}

double FrmMain::Width(const std::string& control) const
{
    const TwipsRect* rect = RectOf(control);
    return rect != nullptr ? rect->width : 0.0;
}

double FrmMain::Height(const std::string& control) const
{
    const TwipsRect* rect = RectOf(control);
    return rect != nullptr ? rect->height : 0.0;
}

void FrmMain::SetListIndex(const std::string& control, int index)
{
    QObject* object = Control(control);
    if (auto* combo = qobject_cast<QComboBox*>(object)) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    } else if (auto* box = qobject_cast<QListWidget*>(object)) {
        const QSignalBlocker quiet(box);
        box->setCurrentRow(index >= 0 && index < box->count() ? index : -1);
    }
}

void FrmMain::SetChecked(const std::string& control, bool checked)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Control(control))) {
        const QSignalBlocker quiet(button);
        button->setChecked(checked);
    }
}

void FrmMain::SetListItems(const std::string& control, const std::vector<std::string>& items)
{
    QStringList list;
    for (const std::string& item : items) list << ToQString(item);
    QObject* object = Control(control);
    if (auto* combo = qobject_cast<QComboBox*>(object)) {
        const QSignalBlocker quiet(combo);
        const int index = combo->currentIndex();
        combo->clear();
        combo->addItems(list);
        combo->setCurrentIndex(index < combo->count() ? index : -1);
    } else if (auto* box = qobject_cast<QListWidget*>(object)) {
        const QSignalBlocker quiet(box);
        const int row = box->currentRow();
        box->clear();
        box->addItems(list);
        box->setCurrentRow(row < box->count() ? row : -1);
    }
}

} // namespace zarvel
