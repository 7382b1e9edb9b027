// The recent-files list over the settings store: read all four keys, rewrite all four.

#include "files/RecentFiles.h"

#include "model/Limits.h"
#include "platform/SettingsStore.h"

#include <algorithm>

namespace zarvel {

namespace {
// Keys count from 1, so k = 1 gives "RecentFile1".
std::string KeyOf(int k) { return "RecentFile" + std::to_string(k); }
} // namespace

std::vector<std::string> ReadRecentFiles(SettingsStore& store)
{
    std::vector<std::string> paths;
    for (int k = 1; k <= MaxRecentFiles; ++k) {
        std::string path = store.ReadText(RecentFilesApplication, RecentFilesSection, KeyOf(k));
        // Skipping an empty key closes the gap, so the result can be shorter than the key range.
        if (!path.empty()) paths.push_back(std::move(path));
    }
    return paths;
}

void AddRecentFile(SettingsStore& store, const std::string& path)
{
    std::vector<std::string> paths = ReadRecentFiles(store);
    // Removing the path before the insert keeps it listed once; the match is exact, so another
    // spelling is another entry. With A, B, C, D stored, adding C writes C, A, B, D.
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
    paths.insert(paths.begin(), path);
    paths.resize(std::min<std::size_t>(paths.size(), MaxRecentFiles));
    for (int k = 1; k <= MaxRecentFiles; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // Keys beyond the list are overwritten with an empty text, which ReadRecentFiles skips.
        store.WriteText(RecentFilesApplication, RecentFilesSection, KeyOf(k), i < paths.size() ? paths[i] : "");
    }
}

std::string RecentFileCaption(int k, const std::string& path) { return std::to_string(k) + ". " + path; }

} // namespace zarvel
