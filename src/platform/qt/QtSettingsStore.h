// The per-user settings store on QSettings: one settings file per application name, sections as
// groups.
#pragma once

#include "platform/SettingsStore.h"

#include <string>
#include <utility>

namespace zarvel {

class QtSettingsStore : public SettingsStore {
public:
    // organization: the folder the settings live under (empty: the application's own).
    explicit QtSettingsStore(std::string organization = "Zarvel") : organization_(std::move(organization)) {}
    std::string ReadText(const std::string& application, const std::string& section, const std::string& key,
                         const std::string& defaultValue = "") override;
    void WriteText(const std::string& application, const std::string& section, const std::string& key,
                   const std::string& value) override;

private:
    std::string organization_;
};

} // namespace zarvel
