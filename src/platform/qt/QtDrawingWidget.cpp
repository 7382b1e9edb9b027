// Sizes, paints and resizes the picture box's back buffer and emits its click.
#include "platform/qt/QtDrawingWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace zarvel {

QtDrawingWidget::QtDrawingWidget(QWidget* parent) : QWidget(parent), QtImageSurface(1, 1)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool QtDrawingWidget::BufferFits() const
{
    return QSizeF(size()) == ImageSize() && DevicePixelRatio() == devicePixelRatioF() &&
           LogicalDpi() == logicalDpiY();
}

void QtDrawingWidget::BeforeDrawing()
{
    // A widget placed before it is shown gets its resize event only when shown; size the
    // picture now, so that what is drawn before then is kept.
    if (!BufferFits()) {
        SetResolution(devicePixelRatioF(), logicalDpiY());
        ResizeImage(width(), height());
    }
}

void QtDrawingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Image());
}

void QtDrawingWidget::resizeEvent(QResizeEvent* event)
{
    if (!BufferFits()) {
        SetResolution(devicePixelRatioF(), logicalDpiY());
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
