// Opens the help file at its contents anchor through QDesktopServices.
#include "platform/qt/QtHelpViewer.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace zarvel {

bool QtHelpViewer::ShowContents(const std::string& helpFilePath, const std::string& contentsAnchor)
{
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(helpFilePath));
    url.setFragment(QString::fromStdString(contentsAnchor));
    return QDesktopServices::openUrl(url);
}

} // namespace zarvel
