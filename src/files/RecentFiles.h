#pragma once

// The list of the last four project files, newest first, kept in the user's settings under
// application "Zarvel-NS3472", section "Recent Files", keys "RecentFile1" (newest) to "RecentFile4".

#include <string>
#include <vector>

namespace zarvel {

class SettingsStore;

inline constexpr const char* RecentFilesApplication = "Zarvel-NS3472";
inline constexpr const char* RecentFilesSection = "Recent Files";

// The listed paths, newest first, without empty keys.
std::vector<std::string> ReadRecentFiles(SettingsStore& store);

// Makes the path the newest entry after an Open, a Save As or a choice from the menu: an entry
// of the same path moves to the top, the others move down, the fifth is dropped. A path is
// listed once.
void AddRecentFile(SettingsStore& store, const std::string& path);

// The File-menu caption of entry k (1..4): "k. path".
std::string RecentFileCaption(int k, const std::string& path);

} // namespace zarvel
