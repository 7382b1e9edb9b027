// Shows a modal QMessageBox with the program's title, text, icon and an OK button.
#include "platform/qt/QtMessageBox.h"

#include <QMessageBox>
#include <QString>

namespace zarvel {

void QtMessageBox::Show(const std::string& title, const std::string& text, MessageIcon icon)
{
    QMessageBox box(parent_);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    box.exec();
}

} // namespace zarvel
