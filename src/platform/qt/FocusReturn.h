#pragma once

// The focus going back to a text box that has refused its value: it goes back after the handler
// that refused the value has returned, never from inside the focus change that is running. While
// it is on its way there, the boxes it only passes are not judged.

#include <QPointer>
#include <QWidget>

class QLineEdit;

namespace zarvel {

class FocusReturn {
public:
    // Whether the widget's window is activated before the widget takes the focus (a window that
    // is not modal may have lost the activation to a message).
    enum class Activation { FocusOnly, WindowToo };

    // `context` is the window (or handler object) that owns the return: a return still on its way
    // when the context goes is dropped.
    explicit FocusReturn(QObject* context, Activation activation = Activation::FocusOnly)
        : context_(context), activation_(activation)
    {
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

    // Sends the focus back to `widget` once the event loop runs again; nothing for no widget.
    void Return(QWidget* widget);
    // The focus is on its way back to some widget.
    bool Pending() const { return !returning_.isNull(); }
    // `widget` loses the focus only because the focus is on its way back to another widget.
    bool PassesBy(const QWidget* widget) const { return Pending() && returning_.data() != widget; }
    // `widget` has taken the focus: when it is the widget returned to, the return is over.
    void Arrived(const QWidget* widget)
    {
        if (widget == returning_.data()) returning_ = nullptr;
    }

private:
    QObject* context_;
    Activation activation_;
    QPointer<QWidget> returning_;
};

// Selects the whole text of a box that has just taken the focus, and once more when the event loop
// runs again: a mouse click places the cursor after the focus has arrived.
void SelectWholeText(QLineEdit* box);

} // namespace zarvel
