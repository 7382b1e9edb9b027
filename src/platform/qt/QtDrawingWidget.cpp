#include "platform/qt/QtDrawingWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace zarvel {

QtDrawingWidget::QtDrawingWidget(QWidget* parent) : QWidget(parent), QtImageSurface(1, 1)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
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
