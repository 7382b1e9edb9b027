// Sizing, building and the once-per-opening texts of the read-only reference windows.
#include "settings/ui/ReferenceWindow.h"

#include "platform/qt/FrameBox.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace zarvel {

OuterTwips OuterSizeInTwips(const QWidget& mainWindow, int dpiX, int dpiY)
{
    const QRect outer = mainWindow.frameGeometry();
    return {outer.width() * 1440.0 / std::max(1, dpiX), outer.height() * 1440.0 / std::max(1, dpiY)};
}

ReferenceWindow::ReferenceWindow(const std::string& objectName, QWidget* parent, QWidget& mainWindow, int dpiX,
                                 int dpiY, WindowBuilder::FontOf fontOf)
    : QDialog(parent), mainWindow_(mainWindow), builder_(this, dpiX, dpiY, std::move(fontOf))
{
    setObjectName(QString::fromStdString(objectName));
    setModal(true);
}

void ReferenceWindow::SetSizeInTwips(double width, double height, bool outerWidth, bool outerHeight)
{
    // Qt sizes the client area: the frame that the window manager adds, as measured on the main
    // window, comes off an outer size.
    const QRect outer = mainWindow_.frameGeometry();
    const QRect inner = mainWindow_.geometry();
    const int w = static_cast<int>(std::lround(width * builder_.DpiX() / 1440.0));
    const int h = static_cast<int>(std::lround(height * builder_.DpiY() / 1440.0));
    setFixedSize(w - (outerWidth ? outer.width() - inner.width() : 0),
                 h - (outerHeight ? outer.height() - inner.height() : 0));
}

void ReferenceWindow::BuildControls(const ControlLayout& layout, const std::string& okButton)
{
    controls_ = builder_.Build(layout);
    if (auto* ok = qobject_cast<QAbstractButton*>(Control(okButton))) {
        connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    }
}

QWidget* ReferenceWindow::Control(const std::string& name) const
{
    if (name == objectName().toStdString()) return const_cast<ReferenceWindow*>(this);
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

void ReferenceWindow::SetTexts(const std::vector<std::pair<std::string, std::string>>& texts)
{
    for (const auto& [control, value] : texts) {
        QWidget* widget = Control(control);
        const QString text = QString::fromStdString(value);
        if (widget == this) setWindowTitle(text);
        else if (auto* frame = qobject_cast<FrameBox*>(widget)) frame->setTitle(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget)) SetButtonCaption(button, text);
        else if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
    }
}

void ReferenceWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The activation runs once per opening; the window is modal, so nothing else activates it.
    if (activated_) return;
    activated_ = true;
    Activate();
}

void ReferenceWindow::keyPressEvent(QKeyEvent* event)
{
    // The windows have no Cancel: Escape closes nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace zarvel
