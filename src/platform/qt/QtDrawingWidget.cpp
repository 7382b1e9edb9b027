// Sizes, paints and resizes the picture box's back buffer and emits its click.
#include "platform/qt/QtDrawingWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QThreadPool>

#include <algorithm>
#include <latch>
#include <vector>

namespace zarvel {

namespace {

// Every picture box, for the drawing of all those on the screen at once.
std::vector<QtDrawingWidget*>& AllPictures()
{
    static std::vector<QtDrawingWidget*> pictures;
    return pictures;
}

} // namespace

QtDrawingWidget::QtDrawingWidget(QWidget* parent) : QWidget(parent), QtImageSurface(1, 1)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    AllPictures().push_back(this);
}

QtDrawingWidget::~QtDrawingWidget()
{
    auto& pictures = AllPictures();
    pictures.erase(std::remove(pictures.begin(), pictures.end(), this), pictures.end());
}

void QtDrawingWidget::DrawShownPictures()
{
    std::vector<const QtDrawingWidget*> waiting;
    for (const QtDrawingWidget* picture : AllPictures()) {
        if (picture->HasPendingOperations() && picture->isVisible()) waiting.push_back(picture);
    }
    // A single picture is drawn when it is painted. (Qt 6 draws text on any thread's image.)
    if (waiting.size() < 2) return;
    std::latch drawn(static_cast<std::ptrdiff_t>(waiting.size() - 1));
    for (std::size_t i = 1; i < waiting.size(); ++i) {
        QThreadPool::globalInstance()->start([picture = waiting[i], &drawn] {
            picture->DrawPendingOperations();
            drawn.count_down();
        });
    }
    waiting.front()->DrawPendingOperations();
    drawn.wait();
}

void QtDrawingWidget::KnowScreen() const
{
    if (screenKnown_) return;
    screenRatio_ = devicePixelRatioF();
    screenDpi_ = logicalDpiY();
    screenKnown_ = true;
}

bool QtDrawingWidget::BufferFits() const
{
    KnowScreen();
    return QSizeF(size()) == ImageSize() && DevicePixelRatio() == screenRatio_ && LogicalDpi() == screenDpi_;
}

void QtDrawingWidget::BeforeDrawing()
{
    // A widget placed before it is shown gets its resize event only when shown; size the
    // picture now, so that what is drawn before then is kept.
    if (!BufferFits()) {
        SetResolution(screenRatio_, screenDpi_);
        ResizeImage(width(), height());
    }
}

void QtDrawingWidget::Clear()
{
    screenKnown_ = false;
    QtImageSurface::Clear();
}

void QtDrawingWidget::Changed()
{
    if (repaintPending_) return;
    repaintPending_ = true;
    update();
}

bool QtDrawingWidget::event(QEvent* event)
{
    screenKnown_ = false;
    return QWidget::event(event);
}

void QtDrawingWidget::paintEvent(QPaintEvent*)
{
    repaintPending_ = false;
    if (HasPendingOperations()) DrawShownPictures();
    QPainter painter(this);
    painter.drawImage(0, 0, Image());
}

void QtDrawingWidget::resizeEvent(QResizeEvent* event)
{
    if (!BufferFits()) {
        SetResolution(screenRatio_, screenDpi_);
        ResizeImage(event->size().width(), event->size().height());
    }
    QWidget::resizeEvent(event);
}

void QtDrawingWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace zarvel
