// The layout walk of the window tests: painted parts of labels, options and check boxes measured
// with the style and the font, against their parents' frames and each other.
#include "platform/ui/LayoutWalk.h"

#include "platform/qt/FrameBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <sstream>

namespace zarvel {

namespace {

// Neighbours that the window stacks on purpose, each with its reason. Names without the element
// number stand for every element of an array.
struct Stacked {
    const char* upper;
    const char* lower;
    const char* reason;
};
constexpr Stacked StackedOnPurpose[] = {
    {"Txtfelt", "Picfelt", "the span lengths are typed on the span picture, one box over each span"},
    {"Cmdok", "Fra_loadcomb2", "the pattern window's OK stands on the window over the frame's lower part, below the picture"},
};

std::string BaseName(const std::string& name)
{
    const auto underscore = name.find_last_of('_');
    if (underscore == std::string::npos) return name;
    const std::string tail = name.substr(underscore + 1);
    return !tail.empty() && tail.find_first_not_of("0123456789") == std::string::npos ? name.substr(0, underscore)
                                                                                        : name;
}

bool IsStackedOnPurpose(const std::string& a, const std::string& b)
{
    for (const Stacked& s : StackedOnPurpose) {
        const auto matches = [](const std::string& name, const char* wanted) {
            return name == wanted || BaseName(name) == wanted;
        };
        if ((matches(a, s.upper) && matches(b, s.lower)) || (matches(b, s.upper) && matches(a, s.lower))) return true;
    }
    return false;
}

// A check box's or option's indicator and caption text as the style places them, in the
// control's own coordinates, not cut to its size; empty for other controls.
QRect ButtonInk(const QWidget* widget)
{
    const bool option = qobject_cast<const QRadioButton*>(widget) != nullptr;
    if (!option && qobject_cast<const QCheckBox*>(widget) == nullptr) return {};
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    QStyleOptionButton style;
    style.initFrom(button);
    style.text = button->text();
    const QStyle* s = button->style();
    const QRect indicator =
        s->subElementRect(option ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &style, button);
    const QRect contents =
        s->subElementRect(option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style, button);
    const QRect text = QFontMetrics(button->font()).boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter, button->text());
    return indicator.united(text);
}

// The part of a control that paints something, in its parent's coordinates: a label's text, a
// check box's or option's indicator and caption, every other control whole.
QRect PaintedRect(const QWidget* widget)
{
    const QRect geometry = widget->geometry();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty()) return {};
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text = QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text());
        return text.intersected(label->rect()).translated(geometry.topLeft());
    }
    if (const QRect ink = ButtonInk(widget); !ink.isEmpty())
        return ink.intersected(widget->rect()).translated(geometry.topLeft());
    return geometry;
}

// The height a text box or label needs for its text: a line of its font (every line of a wrapped
// or broken text), and for a text box its frame.
int NeededHeight(const QWidget* widget)
{
    const QFontMetrics metrics(widget->font());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect area(0, 0, std::max(1, label->contentsRect().width()), 100000);
        const int text = label->text().isEmpty() ? 0 : metrics.boundingRect(area, flags, label->text()).height();
        return std::max(metrics.height(), text);
    }
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    const int frame = 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) + 2;
    const int line = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, "Xg").height();
    return std::max(metrics.height(), line) + frame;
}

std::string Describe(const QRect& r)
{
    std::ostringstream out;
    out << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
    return out.str();
}

} // namespace

std::vector<std::string> WalkControls(const QWidget& window, const std::function<const QObject*(const std::string&)>& control,
                                      const QWidget* skip)
{
    std::vector<std::string> findings;
    std::vector<const QWidget*> shown;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const std::string name = widget->objectName().toStdString();
        if (name.empty() || control(name) != widget || !widget->isVisibleTo(&window)) continue;
        if (widget->parentWidget() == nullptr || widget == skip) continue;
        shown.push_back(widget);
    }
    for (const QWidget* widget : shown) {
        const std::string name = widget->objectName().toStdString();
        const QWidget* parent = widget->parentWidget();
        const std::string parentName = parent->objectName().toStdString();
        const QRect painted = PaintedRect(widget);

        // Inside its parent; inside a frame's lines and clear of its caption.
        QRect inner = parent->rect();
        if (const auto* frame = qobject_cast<const FrameBox*>(parent)) {
            const QRect lines = frame->LineRect();
            const int top = frame->IsOnTopLine(widget) ? 0 : lines.top() + 2;
            inner = QRect(QPoint(lines.left() + 2, top), QPoint(lines.right() - 1, lines.bottom() - 1));
            if (!painted.isEmpty() && painted.intersects(frame->CaptionRect()))
                findings.push_back(name + " " + Describe(painted) + " covers the caption of " + parentName + " " +
                                   Describe(frame->CaptionRect()));
        }
        if (const auto* frame = qobject_cast<const FrameBox*>(widget)) {
            const QRect caption = frame->CaptionRect();
            if (!caption.isEmpty() && caption.right() > frame->LineRect().right() - 1)
                findings.push_back(name + "'s caption " + Describe(caption) + " runs past its right line " +
                                   std::to_string(frame->LineRect().right()));
        }
        if (const QRect ink = ButtonInk(widget); !ink.isEmpty() && !widget->rect().contains(ink))
            findings.push_back(name + "'s indicator and caption " + Describe(ink) + " are cut by its size " +
                               Describe(widget->rect()));
        if (!painted.isEmpty() && !inner.contains(painted))
            findings.push_back(name + " " + Describe(painted) + " crosses the edge or a line of " + parentName +
                               " " + Describe(inner));

        if (qobject_cast<const QLabel*>(widget) != nullptr || qobject_cast<const QLineEdit*>(widget) != nullptr) {
            const int needed = NeededHeight(widget);
            if (widget->height() < needed)
                findings.push_back(name + " is " + std::to_string(widget->height()) + " px high for " +
                                   std::to_string(needed) + " px of text");
            if (const auto* edit = qobject_cast<const QLineEdit*>(widget); edit != nullptr && !edit->hasFrame())
                findings.push_back(name + " is a text box without its frame");
        }
    }
    // Neighbours in one parent whose painted parts meet.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const QWidget* a = shown[i];
            const QWidget* b = shown[j];
            if (a->parentWidget() != b->parentWidget()) continue;
            const std::string nameA = a->objectName().toStdString();
            const std::string nameB = b->objectName().toStdString();
            if (IsStackedOnPurpose(nameA, nameB)) continue;
            const QRect pa = PaintedRect(a);
            const QRect pb = PaintedRect(b);
            if (!pa.isEmpty() && !pb.isEmpty() && pa.intersects(pb))
                findings.push_back(nameA + " " + Describe(pa) + " overlaps " + nameB + " " + Describe(pb));
        }
    }
    return findings;
}


std::string Findings(const std::vector<std::string>& findings)
{
    std::string all;
    for (const std::string& finding : findings) all += "\n  " + finding;
    return all;
}

} // namespace zarvel
