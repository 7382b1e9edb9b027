// QSettings in the platform's native per-user format; a value is written at once.

#include "platform/qt/QtSettingsStore.h"

#include <QSettings>
#include <QString>

namespace zarvel {

namespace {
// QSettings reads the slash as a group separator: section "Window" and key "Left" become
// "Window/Left", the entry "Left" in the group "Window".
QString KeyPath(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + "/" + QString::fromStdString(key);
}
} // namespace

std::string QtSettingsStore::ReadText(const std::string& application, const std::string& section,
                                      const std::string& key, const std::string& defaultValue)
{
    // The store keeps no QSettings open: each call makes its own, and the application name selects
    // the settings.
    QSettings settings(QString::fromStdString(organization_), QString::fromStdString(application));
    // The default is returned only when the key is absent; a stored empty text comes back empty.
    return settings.value(KeyPath(section, key), QString::fromStdString(defaultValue)).toString().toStdString();
}

void QtSettingsStore::WriteText(const std::string& application, const std::string& section, const std::string& key,
                                const std::string& value)
{
    QSettings settings(QString::fromStdString(organization_), QString::fromStdString(application));
    settings.setValue(KeyPath(section, key), QString::fromStdString(value));
    // Without sync() the value would wait until `settings` is destroyed or Qt next writes it out.
    settings.sync();
}

} // namespace zarvel
