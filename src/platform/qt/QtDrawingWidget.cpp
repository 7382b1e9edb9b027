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

void QtDrawingWidget::BeforeDrawing()
{
    // A widget placed before it is shown gets its resize event only when shown; size the
    // picture now, so that what is drawn before then is kept.
    if (size() != Image().size()) ResizeImage(width(), height());
}

void QtDrawingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Image());
}

void QtDrawingWidget::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    if (size != Image().size()) ResizeImage(size.width(), size.height());
    QWidget::resizeEvent(event);
}

void QtDrawingWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace zarvel
