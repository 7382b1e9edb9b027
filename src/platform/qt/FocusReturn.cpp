/*
 * Defers focus changes and repeats text selection through zero-delay timers, guarding against
 * widgets destroyed meanwhile.
 */
#include "platform/qt/FocusReturn.h"

#include <QLineEdit>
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
        // A newer Return may await another widget; its pending mark must survive this callback.
        if (returning_ == guarded) returning_ = nullptr;
    });
}

void SelectWholeText(QLineEdit* box)
{
    QPointer<QLineEdit> guarded(box);
    // With the box as context, its destruction cancels the call.
    QTimer::singleShot(0, box, [guarded] {
        if (guarded) guarded->selectAll();
    });
    box->selectAll();
}

} // namespace zarvel
