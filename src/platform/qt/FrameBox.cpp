// Paints the classic group frame: an etched rectangle, its top line at half the caption's height,
// broken for the caption and for the controls that stand on the line.

#include "platform/qt/FrameBox.h"

#include "platform/qt/TextLine.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace zarvel {

namespace {

// Room between the caption and the line on either side, in pixels of the frame's font: a quarter
// of its line height, and the caption starts at half a line height from the left edge.
int CaptionPad(const QFontMetrics& metrics) { return std::max(2, metrics.height() / 4); }

// The caption as a group box shows it: a doubled ampersand is one "&", a single one marks the
// mnemonic and is not drawn.
QString ShownCaption(const QString& title)
{
    QString shown;
    shown.reserve(title.size());
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] == u'&' && i + 1 < title.size()) ++i;
        shown += title[i];
    }
    return shown;
}

} // namespace

FrameBox::FrameBox(const QString& title, QWidget* parent) : QWidget(parent), title_(title), shown_(ShownCaption(title)) {}

void FrameBox::setTitle(const QString& title)
{
    if (title == title_) return;
    title_ = title;
    shown_ = ShownCaption(title);
    update();
}

// The text layout behind the line height and the caption's font is costly and every repaint of
// a control inside the frame repaints the frame beneath it: both are kept until the font, the
// width or the caption changes.
const FrameBox::TextMetrics& FrameBox::Metrics() const
{
    if (!metrics_.valid || metrics_.width != width() || metrics_.shown != shown_ || metrics_.font != font()) {
        metrics_.font = font();
        metrics_.width = width();
        metrics_.shown = shown_;
        metrics_.line = TextLinePixels(font());
        metrics_.caption = FittedCaptionFont(metrics_.line);
        metrics_.valid = true;
    }
    return metrics_;
}

int FrameBox::TopLineY() const { return Metrics().line / 2; }

QFont FrameBox::CaptionFont() const { return Metrics().caption; }

QFont FrameBox::FittedCaptionFont(int line) const
{
    QFont caption = font();
    // From half a line in to the right-hand line pair.
    const int room = width() - line / 2 - 3;
    const auto captionWidth = [this](const QFont& f) {
        const QFontMetrics metrics(f);
        return metrics.horizontalAdvance(shown_) + 2 * CaptionPad(QFontMetrics(font()));
    };
    constexpr double SmallestPoints = 6.0;
    while (caption.pointSizeF() - 0.25 >= SmallestPoints && captionWidth(caption) > room)
        caption.setPointSizeF(caption.pointSizeF() - 0.25);
    return caption;
}

QRect FrameBox::CaptionRect() const
{
    if (title_.isEmpty()) return {};
    const int pad = CaptionPad(QFontMetrics(font()));
    const int line = Metrics().line;
    return QRect(line / 2, 0, QFontMetrics(CaptionFont()).horizontalAdvance(shown_) + 2 * pad, line);
}

QRect FrameBox::LineRect() const
{
    const int top = TopLineY();
    // Two pixels for the etched line pair at the right and the bottom.
    return QRect(0, top, std::max(0, width() - 2), std::max(0, height() - top - 2));
}

void FrameBox::PlaceOnTopLine(QWidget* child)
{
    if (child != nullptr && !IsOnTopLine(child)) onTopLine_.push_back(child);
    update();
}

bool FrameBox::IsOnTopLine(const QWidget* child) const
{
    return std::any_of(onTopLine_.begin(), onTopLine_.end(),
                       [child](const QPointer<QWidget>& on) { return on.data() == child; });
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect lines = LineRect();
    const QRect caption = CaptionRect();
    const QColor window = palette().color(QPalette::Window);
    const QColor shadow = window.darker(160);
    const QColor light = window.lighter(150);

    // Pieces of the top line left bare: the caption and the controls that stand on the line.
    std::vector<std::pair<int, int>> gaps;
    if (!caption.isEmpty()) gaps.emplace_back(caption.left(), caption.right());
    for (const QPointer<QWidget>& child : onTopLine_) {
        if (child != nullptr && child->isVisible()) gaps.emplace_back(child->geometry().left(), child->geometry().right());
    }
    std::sort(gaps.begin(), gaps.end());

    // The etched look: a dark line with a light one a pixel right of and below it.
    for (const auto& [offset, colour] : {std::pair{1, light}, std::pair{0, shadow}}) {
        painter.setPen(colour);
        const QRect r = lines.translated(offset, offset);
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        int x = r.left();
        for (const auto& [from, to] : gaps) {
            if (from > x) painter.drawLine(x, r.top(), std::min(from - 1, r.right()), r.top());
            x = std::max(x, to + 1);
        }
        if (x <= r.right()) painter.drawLine(x, r.top(), r.right(), r.top());
    }

    if (!caption.isEmpty()) {
        const bool own = captionColor_.isValid() && isEnabled();
        painter.setPen(own ? captionColor_
                           : palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.setFont(CaptionFont());
        const int pad = CaptionPad(QFontMetrics(font()));
        painter.drawText(caption.adjusted(pad, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown_);
    }
}

void FrameBox::SetCaptionColor(const QColor& color)
{
    captionColor_ = color;
    update();
}

void FrameBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) update();
    QWidget::changeEvent(event);
}

} // namespace zarvel
