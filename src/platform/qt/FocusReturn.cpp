#include "platform/qt/FocusReturn.h"

#include <QTimer>

namespace zarvel {

void FocusReturn::Return(QWidget* widget)
{
    if (widget == nullptr) return;
    returning_ = widget;
    QPointer<QWidget> guarded(widget);
    QTimer::singleShot(0, context_, [this, guarded] {
        if (guarded) {
            if (activation_ == Activation::WindowToo) guarded->activateWindow();
            guarded->setFocus(Qt::OtherFocusReason);
        }
        if (returning_ == guarded) returning_ = nullptr;
    });
}

} // namespace zarvel
