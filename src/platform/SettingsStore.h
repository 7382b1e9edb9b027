#pragma once

// The user's per-user application settings, read and written by application, section and key.

#include <string>

namespace zarvel {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The value of a key; defaultValue when the key is missing or cannot be read.
    virtual std::string ReadText(const std::string& application, const std::string& section, const std::string& key,
                                 const std::string& defaultValue = "") = 0;
    virtual void WriteText(const std::string& application, const std::string& section, const std::string& key,
                           const std::string& value) = 0;
};

} // namespace zarvel
