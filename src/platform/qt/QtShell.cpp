// Turns a target into a link or a local-file URL and opens it with the desktop.
#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QString>
#include <QUrl>

namespace zarvel {

QUrl QtShell::TargetUrl(const std::string& target)
{
    const QString text = QString::fromStdString(target);
    // A scheme of two letters or more; a single letter before ":" is a drive, not a scheme.
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
    if (scheme.match(text).hasMatch()) return QUrl(text);
    return QUrl::fromLocalFile(text);
}

bool QtShell::Open(const std::string& target) { return QDesktopServices::openUrl(TargetUrl(target)); }

} // namespace zarvel
