// QFileDialog with the project filter, the starting folder and the default extension; the open
// dialog accepts only existing files, the save dialog asks before it replaces one. Neither changes
// the process's current folder.

#include "platform/qt/QtFileDialogs.h"

#include <QFileDialog>
#include <QString>
#include <QStringList>

namespace zarvel {

namespace {

std::optional<std::string> Run(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, QString::fromStdString(request.title), QString::fromStdString(request.startFolder));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromStdString(request.filter));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    dialog.setOption(QFileDialog::ReadOnly, false);
    // A name box holding only the filter ("*.zec3") starts empty: the filter already shows it.
    if (request.fileName != request.filter) dialog.selectFile(QString::fromStdString(request.fileName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files.front().toStdString();
}

} // namespace

std::optional<std::string> QtFileDialogs::ChooseFileToOpen(const FileDialogRequest& request)
{
    return Run(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtFileDialogs::ChooseFileToSave(const FileDialogRequest& request)
{
    return Run(parent_, request, QFileDialog::AcceptSave);
}

} // namespace zarvel
