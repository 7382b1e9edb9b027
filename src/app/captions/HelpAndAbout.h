// Paths of the help document and the theory manual, and the texts and links of the About window.
#pragma once

#include <string>

namespace zarvel {

// The help document beside the program, opened at its table of contents.
inline constexpr const char* HelpFileName = "ZarvelEC3_help.html";
inline constexpr const char* HelpContentsAnchor = "contents";
std::string HelpFilePath(const std::string& programFolder);

// The theory manual in the program's documentation folder.
std::string TheoryManualPath(const std::string& programFolder);

// The maker's links shown in the About window.
inline constexpr const char* MakerWebAddress = "https://zarvel-ec3.example.org";
inline constexpr const char* MakerEmailAddress = "support@zarvel-ec3.example.org";
inline constexpr const char* MakerLine = "Developed by the Zarvel EC3 project";
inline constexpr const char* BrowserErrorText = " There was an error when trying to open a default browser ";

struct AboutTexts {
    std::string windowCaption;
    std::string titleLine;
    std::string versionLine;
    std::string basisLine;
    std::string makerLine;
};

// Texts of the About window: the annex's program title (kept at its 25 characters), the version,
// and the design basis, which names the national annex unless the factors are the user's own.
AboutTexts MakeAboutTexts(const std::string& languageCode, const std::string& annexCode,
                          const std::string& programTitle, const std::string& programVersion);

} // namespace zarvel
