// Turns a window's layout in twips into Qt widgets: creates each control by kind, names it, gives it
// its design font and caption, and places it at the screen's resolution.

#include "platform/qt/WindowBuilder.h"

#include "platform/Screen.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/QtDrawingWidget.h"
#include "platform/qt/TextLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace zarvel {

namespace {

constexpr const char* CaptionProperty = "zarvelCaption";

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// A line edit draws its text inside its frame and a margin of one pixel above and below.
int LineEditFrame(const QFont& font)
{
    QLineEdit probe;
    probe.setFont(font);
    return 2 * probe.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &probe) + 2;
}

// Wrapping a caption and fitting a label's text measure the text in a font, which costs far more
// than looking the answer up, and the main window writes its captions again at every
// recalculation. Both answers depend only on the text, the font, the room and the dots per inch
// that QFontMetrics measures at (the primary screen's), which make the key.
QString MeasureKey(const QString& text, const QFont& font, std::initializer_list<int> room)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    QString key = text;
    key += QChar(0);
    key += font.key();
    for (const int value : room) key += QChar(0) + QString::number(value);
    key += QChar(0) + QString::number(screen != nullptr ? screen->logicalDotsPerInchY() : 0.0, 'g', 17);
    key += QGuiApplication::testAttribute(Qt::AA_Use96Dpi) ? u'6' : u'-';
    return key;
}

template <class Value, class Measure>
Value Remembered(QHash<QString, Value>& kept, const QString& key, Measure measure)
{
    // A bound far above the captions of all windows.
    constexpr qsizetype MostKept = 4096;
    if (const auto found = kept.constFind(key); found != kept.constEnd()) return *found;
    if (kept.size() >= MostKept) kept.clear();
    const Value value = measure();
    kept.insert(key, value);
    return value;
}

} // namespace

QFont ToQFont(const FontSpec& wanted)
{
    QFont font(ToQString(wanted.name));
    font.setPointSizeF(wanted.size);
    font.setBold(wanted.bold);
    font.setUnderline(wanted.underline);
    font.setItalic(wanted.italic);
    return font;
}

QString WrapCaption(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    if (width <= 0 || metrics.horizontalAdvance(text) <= width) return text;
    QString wrapped;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            wrapped += line + '\n';
            line = word;
        } else {
            line = candidate;
        }
    }
    return wrapped + line;
}

void SetButtonCaption(QAbstractButton* button, const QString& text)
{
    button->setProperty(CaptionProperty, text);
    // A push button keeps a few pixels of margin; a check box or option its indicator and the
    // spacing after it, as the style draws them (at least 22 pixels).
    int indicator = 8;
    if (qobject_cast<QPushButton*>(button) == nullptr) {
        const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
        QStyleOptionButton style;
        style.initFrom(button);
        const QRect contents = button->style()->subElementRect(
            option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style, button);
        indicator = std::max(22, contents.left() + 1);
    }
    static QHash<QString, QString> wrapped;
    const QFont font = button->font();
    const int width = button->width() - indicator;
    button->setText(Remembered(wrapped, MeasureKey(text, font, {width}), [&] { return WrapCaption(text, font, width); }));
}

QString ButtonCaption(const QAbstractButton* button) { return button->property(CaptionProperty).toString(); }

void FitWrappedText(QLabel* label, const QFont& designFont)
{
    const QRect area = label->contentsRect();
    const auto linesFit = [&](const QFont& font) {
        const QRect text = QFontMetrics(font).boundingRect(QRect(0, 0, std::max(1, area.width()), 100000),
                                                           static_cast<int>(label->alignment()) | Qt::TextWordWrap,
                                                           label->text());
        return text.height() <= area.height();
    };
    const auto fittedPoints = [&] {
        QFont font = designFont;
        constexpr double SmallestPoints = 6.0;
        while (font.pointSizeF() - 0.25 >= SmallestPoints && !linesFit(font))
            font.setPointSizeF(font.pointSizeF() - 0.25);
        return font.pointSizeF();
    };
    static QHash<QString, double> fitted;
    const double points = Remembered(
        fitted, MeasureKey(label->text(), designFont, {area.width(), area.height(), static_cast<int>(label->alignment())}),
        fittedPoints);
    QFont font = designFont;
    if (points != designFont.pointSizeF()) font.setPointSizeF(points);
    label->setFont(font);
}

QWidget* CreateControl(const ControlEntry& entry, QWidget* parent)
{
    const QString text = ToQString(entry.text);
    switch (entry.kind) {
    case ControlKind::Frame: return new FrameBox(text, parent);
    case ControlKind::Picture: {
        auto* picture = new QtDrawingWidget(parent);
        picture->setFocusPolicy(Qt::ClickFocus);
        return picture;
    }
    case ControlKind::Panel: return new QWidget(parent);
    case ControlKind::Label: return new QLabel(text, parent);
    case ControlKind::Button: {
        auto* button = new QPushButton(text, parent);
        // Enter in a field must never press a button.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case ControlKind::CheckBox: return new QCheckBox(text, parent);
    case ControlKind::Option: return new QRadioButton(text, parent);
    case ControlKind::TextBox: return new QLineEdit(text, parent);
    case ControlKind::ComboList: return new QComboBox(parent);
    case ControlKind::ListBox: return new QListWidget(parent);
    }
    return new QWidget(parent);
}

WindowBuilder::WindowBuilder(QWidget* client, int dpiX, int dpiY, FontOf fontOf)
    : client_(client), dpiX_(dpiX > 0 ? dpiX : 96), dpiY_(dpiY > 0 ? dpiY : 96), fontOf_(std::move(fontOf))
{
}

ControlLayout::MinimumHeight WindowBuilder::TextHeightRule() const
{
    return [fontOf = fontOf_, dpi = dpiY_](const ControlEntry& entry) {
        const QFont font = ToQFont(fontOf(entry.name));
        int pixels = TextLinePixels(font);
        if (entry.kind == ControlKind::TextBox) pixels += LineEditFrame(font);
        return pixels * 1440.0 / dpi;
    };
}

WrappedTextHeight WindowBuilder::WrappedTextHeightRule() const
{
    return [fontOf = fontOf_, dpiX = dpiX_, dpiY = dpiY_](const ControlEntry& entry, const std::string& text,
                                                         double width) {
        const QFontMetrics metrics(ToQFont(fontOf(entry.name)));
        const QRect area(0, 0, std::max(1, TwipsToPixels(width, dpiX)), 100000);
        const int pixels = metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ToQString(text))
                               .height();
        return std::max(pixels, TextLinePixels(ToQFont(fontOf(entry.name)))) * 1440.0 / dpiY;
    };
}

QRect WindowBuilder::ToPixels(const TwipsRect& rect) const
{
    return QRect(TwipsToPixels(rect.left, dpiX_), TwipsToPixels(rect.top, dpiY_), TwipsToPixels(rect.width, dpiX_),
                 TwipsToPixels(rect.height, dpiY_));
}

std::unordered_map<std::string, QWidget*> WindowBuilder::Build(const ControlLayout& layout) const
{
    std::unordered_map<std::string, QWidget*> widgets;
    for (const ControlEntry& entry : layout.Entries()) {
        QWidget* parent = client_;
        if (!entry.parent.empty()) {
            const auto found = widgets.find(entry.parent);
            if (found == widgets.end()) throw std::logic_error("no parent " + entry.parent + " for " + entry.name);
            parent = found->second;
        }
        QWidget* widget = CreateControl(entry, parent);
        widget->setObjectName(ToQString(entry.name));
        widget->setFont(ToQFont(fontOf_(entry.name)));
        widget->setGeometry(ToPixels(entry.rect));
        if (!entry.visible) widget->hide();
        if (entry.onTopLine) {
            if (auto* frame = qobject_cast<FrameBox*>(parent)) frame->PlaceOnTopLine(widget);
        }
        // A label writes its text from its top-left corner, as the layouts in twips assume.
        if (auto* label = qobject_cast<QLabel*>(widget)) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) SetButtonCaption(button, ToQString(entry.text));
        if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            // An option lower than its indicator, or standing in a frame's caption row, gets a small
            // indicator, so that it and its caption show whole.
            if (option->height() < 14 || entry.onTopLine)
                option->setStyleSheet("QRadioButton { spacing: 2px; } "
                                      "QRadioButton::indicator { width: 8px; height: 8px; }");
        }
        widgets[entry.name] = widget;
    }
    return widgets;
}

} // namespace zarvel
