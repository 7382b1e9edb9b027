/*
 * Keeps settings in one map keyed by application, section and key together, so a later read with
 * the same three strings finds the last write.
 */
#pragma once

// Test double of the settings store: keeps the values in memory.

#include "platform/SettingsStore.h"

#include <map>
#include <string>
#include <tuple>

namespace zarvel {

class MemorySettingsStore : public SettingsStore {
public:
    std::string ReadText(const std::string& application, const std::string& section, const std::string& key,
                         const std::string& defaultValue = "") override
    {
        // Looking up with find adds no entry for a missing key, and a stored empty text wins over
        // the default.
        const auto it = values.find({application, section, key});
        return it == values.end() ? defaultValue : it->second;
    }
    void WriteText(const std::string& application, const std::string& section, const std::string& key,
                   const std::string& value) override
    {
        values[{application, section, key}] = value;
    }

    std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
};

} // namespace zarvel
