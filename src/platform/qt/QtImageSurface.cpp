// Lines, boxes, circles, polygons and text on the image surface in user coordinates, at 96 dpi.
#include "platform/qt/QtImageSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <numbers>

namespace zarvel {

// Records drawing operations in user coordinates and draws them later onto an image that is kept
// between paintings. Each drawing call lets BeforeDrawing bring the image up to date, converts its
// coordinates to pixels, appends an operation and calls Changed. DrawPendingOperations then
// replays the list in order, and Image does so before it hands out the picture. One painter is
// shared by a run of operations and must be ended before the image is filled, replaced or
// destroyed. Fonts, metrics and text advances are made on first use and kept until the font or the
// image changes what they depend on.
QColor ToQColor(Color color)
{
    // Red is in the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255. Bits above the
    // lowest 24 are ignored.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

namespace {

// A font spec written out whole (the size to the bit), to head the keys of the kept advances.
std::string FontKey(const FontSpec& font)
{
    std::string key = font.name;
    key += '\n';
    key.append(reinterpret_cast<const char*>(&font.size), sizeof font.size);
    key += font.bold ? 'b' : '-';
    key += font.underline ? 'u' : '-';
    key += font.italic ? 'i' : '-';
    key += '\n';
    return key;
}

QFont MakeFont(const FontSpec& spec)
{
    QFont font(QString::fromStdString(spec.name));
    // A size of zero or less, which Qt does not accept as a point size, becomes 8 points.
    font.setPointSizeF(spec.size > 0 ? spec.size : 8.0);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    font.setItalic(spec.italic);
    return font;
}

// Compares the same fields that FontKey writes and MakeFont uses. A field added to one must be
// added to all three, or a changed font would go on using the old font's metrics or advances.
bool SameFont(const FontSpec& a, const FontSpec& b)
{
    return a.name == b.name && a.size == b.size && a.bold == b.bold && a.underline == b.underline &&
           a.italic == b.italic;
}

} // namespace

// The key is built from font_, so font_ has to be initialised before fontKey_.
QtImageSurface::QtImageSurface(int pixelWidth, int pixelHeight) : fontKey_(FontKey(font_))
{
    ResizeImage(pixelWidth, pixelHeight);
}

// Only stores the values; the image takes them over at the next ResizeImage, so the two are called
// together. Values of zero or less fall back to a ratio of 1 and 96 dpi.
void QtImageSurface::SetResolution(double devicePixelRatio, int logicalDpi)
{
    devicePixelRatio_ = devicePixelRatio > 0.0 ? devicePixelRatio : 1.0;
    logicalDpi_ = logicalDpi > 0 ? logicalDpi : 96;
}

// A painter must not outlive the image it draws on, so it is ended before the members are
// destroyed.
QtImageSurface::~QtImageSurface() { EndPainting(); }

QPainter& QtImageSurface::BeginOperation() const
{
    // One painter for a run of drawing operations: beginning a painter on the image costs more than
    // most operations. Each operation starts from the painter's state as begun (Restore).
    EndLineRun();
    if (painter_ == nullptr) painter_ = std::make_unique<QPainter>(&image_);
    // Saved only after a line run has been closed, so that the run's restore cannot take back this
    // operation's state instead of its own.
    painter_->save();
    return *painter_;
}

// Lines are the cheap, frequent case: a run of them shares one saved state, and the pen is set
// again only when colour or width changes. A hundred lines of one colour and width cost one save
// and one pen. Another kind of operation ends the run through BeginOperation.
QPainter& QtImageSurface::BeginLine(Color color, int width) const
{
    if (!lineRun_) {
        if (painter_ == nullptr) painter_ = std::make_unique<QPainter>(&image_);
        painter_->save();
        lineRun_ = true;
    } else if (color == lineColor_ && width == lineWidth_) {
        return *painter_;
    }
    SetUpPainter(*painter_, color, width);
    lineColor_ = color;
    lineWidth_ = width;
    return *painter_;
}

void QtImageSurface::EndLineRun() const
{
    if (lineRun_) {
        lineRun_ = false;
        painter_->restore();
    }
}

void QtImageSurface::EndPainting() const
{
    EndLineRun();
    if (painter_ != nullptr) {
        painter_->end();
        painter_.reset();
    }
}

// The four lists go together, because operations refer to points, texts and fonts by index. A
// pending clear is left standing.
void QtImageSurface::DropPending() const
{
    pending_.clear();
    pendingPoints_.clear();
    pendingTexts_.clear();
    pendingFonts_.clear();
}

QtImageSurface::Operation& QtImageSurface::Record(Operation::Kind kind)
{
    Operation& operation = pending_.emplace_back();
    operation.kind = kind;
    // The width is taken now, so a later change of drawWidth_ does not affect operations already
    // recorded. Callers fill in the rest before the next Record, which may move the list's
    // elements.
    operation.width = drawWidth_;
    return operation;
}

void QtImageSurface::DrawPendingOperations() const
{
    // The white comes first: Clear dropped everything recorded before it, so whatever is in the
    // list was asked for afterwards.
    if (clearPending_) {
        EndPainting();
        image_.fill(Qt::white);
        clearPending_ = false;
    }
    if (pending_.empty()) return;
    // An index no operation can have, so that the first text makes its font; later texts with the
    // same index reuse it.
    std::size_t fontIndex = pendingFonts_.size();
    QFont font;
    for (const Operation& operation : pending_) {
        if (operation.kind == Operation::Kind::Line) {
            BeginLine(operation.color, operation.width).drawLine(operation.a, operation.b);
            continue;
        }
        QPainter& painter = BeginOperation();
        const Restore restore(painter);
        if (operation.kind == Operation::Kind::Text) {
            // For a text, count holds the index of its font and first the index of its string.
            const std::size_t textFont = operation.count;
            if (textFont != fontIndex) {
                font = MakeFont(pendingFonts_[textFont]);
                fontIndex = textFont;
            }
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.setFont(font);
            painter.setPen(ToQColor(operation.color));
            painter.drawText(operation.a, pendingTexts_[operation.first]);
            continue;
        }
        SetUpPainter(painter, operation.color, operation.width);
        if (operation.brush) painter.setBrush(ToQColor(operation.fill));
        // For these kinds b holds a width and height, not a second corner as it does for a line.
        const QRectF rect(operation.a.x(), operation.a.y(), operation.b.x(), operation.b.y());
        switch (operation.kind) {
        case Operation::Kind::Box: painter.drawRect(rect); break;
        case Operation::Kind::Ellipse: painter.drawEllipse(rect); break;
        case Operation::Kind::Arc: painter.drawArc(rect, operation.start, operation.span); break;
        case Operation::Kind::Polygon:
            painter.drawPolygon(pendingPoints_.data() + operation.first, static_cast<int>(operation.count), Qt::WindingFill);
            break;
        default: break;
        }
    }
    DropPending();
    EndPainting();
}

const QImage& QtImageSurface::Image() const
{
    DrawPendingOperations();
    EndPainting();
    return image_;
}

void QtImageSurface::ResizeImage(int pixelWidth, int pixelHeight)
{
    // What was asked for on the image that goes would not be seen.
    EndPainting();
    DropPending();
    clearPending_ = false;
    // The metrics were measured for the old image's dpi, and so were the kept advances.
    metrics_.reset();
    advances_.clear();
    // An image needs at least one pixel each way, so a size of zero or less becomes 1. Below, the
    // device size is rounded up: 101 logical pixels at a ratio of 1.5 give 152.
    const int width = pixelWidth < 1 ? 1 : pixelWidth;
    const int height = pixelHeight < 1 ? 1 : pixelHeight;
    // Drawn at the device's pixels, so that the picture is sharp where a logical pixel is several;
    // QPainter keeps working in logical pixels.
    image_ = QImage(static_cast<int>(std::ceil(width * devicePixelRatio_)),
                    static_cast<int>(std::ceil(height * devicePixelRatio_)), QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio_);
    // Texts are written at the window's logical dpi, as its labels are.
    const int dotsPerMeter = static_cast<int>(std::lround(logicalDpi_ / 0.0254));
    // QImage takes its resolution in dots per metre: 96 dpi is 96 / 0.0254, rounded to 3780.
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
    // Until SetScale is called, one unit is one logical pixel and the scale follows each new size.
    // A user scale keeps its limits, and the pixels per unit change instead.
    if (!userScale_) {
        scaleX1_ = scaleY1_ = 0.0;
        scaleX2_ = PixelWidth();
        scaleY2_ = PixelHeight();
    }
    image_.fill(Qt::white);
}

void QtImageSurface::Clear()
{
    BeforeDrawing();
    // What was asked for before is covered by the white.
    DropPending();
    // Set after BeforeDrawing, since a resize there resets it. The filling itself waits until the
    // image is drawn.
    clearPending_ = true;
    current_ = {scaleX1_, scaleY1_};
    Changed();
}

// Affects later operations only, as recorded ones already hold pixels. The limits may run
// backwards: on a height of 200 pixels, y1 = 10 and y2 = 0 give -20 pixels per unit, so y = 10 is
// at pixel 0 and y = 0 at pixel 200.
void QtImageSurface::SetScale(double x1, double y1, double x2, double y2)
{
    scaleX1_ = x1;
    scaleY1_ = y1;
    scaleX2_ = x2;
    scaleY2_ = y2;
    userScale_ = true;
}

double QtImageSurface::PixelsPerUnitX() const
{
    const double span = scaleX2_ - scaleX1_;
    // An empty span gives 0 instead of a division by zero; every x then falls on pixel 0.
    return span != 0.0 ? PixelWidth() / span : 0.0;
}

double QtImageSurface::PixelsPerUnitY() const
{
    const double span = scaleY2_ - scaleY1_;
    return span != 0.0 ? PixelHeight() / span : 0.0;
}

double QtImageSurface::ToPixelX(double x) const { return (x - scaleX1_) * PixelsPerUnitX(); }
double QtImageSurface::ToPixelY(double y) const { return (y - scaleY1_) * PixelsPerUnitY(); }

void QtImageSurface::SetFont(const FontSpec& font)
{
    const bool same = SameFont(font, font_);
    font_ = font;
    // Setting an equal font again keeps the font and metrics already made. The advances need no
    // clearing on a change, since their keys begin with the font's key.
    if (!same) {
        qtFont_.reset();
        metrics_.reset();
        fontKey_ = FontKey(font);
    }
}

const QFont& QtImageSurface::Font() const
{
    if (qtFont_ == nullptr) qtFont_ = std::make_unique<QFont>(MakeFont(font_));
    return *qtFont_;
}

const QFontMetricsF& QtImageSurface::Metrics() const
{
    // Measured against the image, so that widths and heights fit its dpi and not the screen's
    // default.
    if (metrics_ == nullptr) metrics_ = std::make_unique<QFontMetricsF>(Font(), &image_);
    return *metrics_;
}

void QtImageSurface::SetUpPainter(QPainter& painter, Color penColor, int width) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(ToQColor(penColor));
    // A cosmetic pen keeps its width whatever transformation the painter has.
    pen.setCosmetic(true);
    pen.setWidth(width);
    painter.setPen(pen);
}

void QtImageSurface::Line(double x1, double y1, double x2, double y2, Color color)
{
    BeforeDrawing();
    Operation& line = Record(Operation::Kind::Line);
    line.color = color;
    line.a = QPointF(ToPixelX(x1), ToPixelY(y1));
    line.b = QPointF(ToPixelX(x2), ToPixelY(y2));
    // The end of the line becomes the current position, in user coordinates, where the next Print
    // starts.
    current_ = {x2, y2};
    Changed();
}

void QtImageSurface::Box(double x1, double y1, double x2, double y2, Color color, bool filled)
{
    BeforeDrawing();
    Operation& box = Record(Operation::Kind::Box);
    box.color = color;
    // Corners may come in any order, and a backward scale swaps them as well; normalized makes
    // width and height positive.
    const QRectF rect = QRectF(QPointF(ToPixelX(x1), ToPixelY(y1)), QPointF(ToPixelX(x2), ToPixelY(y2))).normalized();
    box.a = QPointF(rect.x(), rect.y());
    box.b = QPointF(rect.width(), rect.height());
    // A filled box uses its own colour; otherwise the surface's fill colour is used, and only
    // where fillSolid_ is set.
    box.brush = filled || fillSolid_;
    box.fill = filled ? color : fillColor_;
    Changed();
}

void QtImageSurface::Circle(double cx, double cy, double r, Color color, double startAngle, double endAngle)
{
    BeforeDrawing();
    // Both angles at 0 stand for the whole circle; only that form is filled, an arc is just its
    // line.
    const bool full = startAngle == 0.0 && endAngle == 0.0;
    Operation& circle = Record(full ? Operation::Kind::Ellipse : Operation::Kind::Arc);
    circle.color = color;
    // The radius is measured on the x scale for both directions, so the circle stays round where
    // the two scales differ.
    const double radius = std::fabs(r * PixelsPerUnitX());
    const QPointF centre(ToPixelX(cx), ToPixelY(cy));
    circle.a = QPointF(centre.x() - radius, centre.y() - radius);
    circle.b = QPointF(2 * radius, 2 * radius);
    if (full) {
        circle.brush = fillSolid_;
        circle.fill = fillColor_;
    } else {
        // Qt counts angles counter-clockwise on the screen in 1/16 degree.
        constexpr double degrees = 180.0 / std::numbers::pi;
        // Angles come in radians, and the arc runs counter-clockwise from start to end. From pi/2
        // to 0 the span is -90 degrees, raised to 270, so Qt gets a start of 1440 and a span of
        // 4320. Equal angles other than 0 give a full turn.
        double span = (endAngle - startAngle) * degrees;
        while (span <= 0.0) span += 360.0;
        circle.start = static_cast<int>(std::lround(startAngle * degrees * 16));
        circle.span = static_cast<int>(std::lround(span * 16));
    }
    Changed();
}

void QtImageSurface::Polygon(const std::vector<PointF>& points)
{
    if (points.size() < 2) return;
    BeforeDrawing();
    Operation& polygon = Record(Operation::Kind::Polygon);
    polygon.color = foreColor_;
    polygon.brush = true;
    polygon.fill = fillColor_;
    // Read after BeforeDrawing, which may resize the image and so empty the lists, and before the
    // points are appended, so that it is the index of the first of them.
    polygon.first = pendingPoints_.size();
    polygon.count = points.size();
    for (const PointF& p : points) pendingPoints_.emplace_back(ToPixelX(p.x), ToPixelY(p.y));
    Changed();
}

void QtImageSurface::Print(const std::string& text)
{
    BeforeDrawing();
    // A font is stored only when it differs from the last one stored, so a run of texts in one
    // font shares an entry.
    if (pendingFonts_.empty() || !SameFont(pendingFonts_.back(), font_)) pendingFonts_.push_back(font_);
    Operation& print = Record(Operation::Kind::Text);
    print.color = foreColor_;
    // The current position is the text's upper edge, while drawText wants the baseline, which lies
    // one ascent lower.
    print.a = QPointF(ToPixelX(current_.x), ToPixelY(current_.y) + Metrics().ascent());
    print.first = pendingTexts_.size();
    print.count = pendingFonts_.size() - 1;
    pendingTexts_.push_back(QString::fromStdString(text));
    // Moves on past the text in the direction the scale runs: at 10 pixels per unit, a text 25
    // pixels wide moves x by 2.5 units. y stays the same, so there is no step to a next line.
    current_.x += (scaleX2_ >= scaleX1_ ? 1.0 : -1.0) * TextWidth(text);
    Changed();
}

double QtImageSurface::Advance(const std::string& text) const
{
    // A bound on the texts kept, far above what one window's pictures write.
    constexpr std::size_t MostKept = 4096;
    std::string key = fontKey_ + text;
    if (const auto kept = advances_.find(key); kept != advances_.end()) return kept->second;
    // A full store is emptied as a whole; the texts still in use are simply measured again.
    if (advances_.size() >= MostKept) advances_.clear();
    const double advance = Metrics().horizontalAdvance(QString::fromStdString(text));
    advances_.emplace(std::move(key), advance);
    return advance;
}

double QtImageSurface::TextWidth(const std::string& text) const
{
    // The absolute value keeps widths positive on a scale that runs backwards.
    const double perUnit = std::fabs(PixelsPerUnitX());
    if (perUnit == 0.0) return 0.0;
    return Advance(text) / perUnit;
}

// The height of one line in the current font, whatever the text is.
double QtImageSurface::TextHeight(const std::string&) const
{
    const double perUnit = std::fabs(PixelsPerUnitY());
    if (perUnit == 0.0) return 0.0;
    return Metrics().height() / perUnit;
}

} // namespace zarvel
