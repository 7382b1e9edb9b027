// The message box shown with QMessageBox.
#pragma once

#include "platform/MessageBox.h"

class QWidget;

namespace zarvel {

class QtMessageBox : public MessageBox {
public:
    explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    void Show(const std::string& title, const std::string& text, MessageIcon icon) override;

private:
    QWidget* parent_;
};

} // namespace zarvel
