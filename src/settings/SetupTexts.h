// The fixed texts of the design settings window: the annex list and its codes, the psi0 entries,
// the captions in English and Norwegian, and the class options with their factors.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zarvel {

// The entries of the annex list in list order; the position is what the code stands for.
struct AnnexEntry {
    const char* entry;
    const char* code;
};
inline constexpr std::array<AnnexEntry, 7> AnnexEntries{{
    {"EC3", "Euc"},
    {"EC3 + N/A Norway", "Nor"},
    {"EC3 + N/A Sweden", "Swe"},
    {"EC3 + N/A Finland", "Fin"},
    {"EC3 + N/A Denmark", "Den"},
    {"EC3 + N/A United Kingdom", "Uk "},
    {"User defined settings", "Use"},
}};

// The list position of an annex code, compared exactly on its three characters (the UK code keeps
// its trailing blank); 0 ("EC3") for a code that is none of the seven.
int AnnexIndexOfCode(const std::string& annexCode);

// The nine psi0 entries "0.2" to "1.0": entry i stands for psi0 = 0.2 + 0.1 i. They are texts,
// written with a point in every locale.
std::vector<std::string> Psi0Entries();

// The captions that the window sets when it becomes active, as (control, text): English for "Eng",
// Norwegian otherwise.
std::vector<std::pair<std::string, std::string>> SetupCaptions(const std::string& languageCode);

// Captions that follow the annex, English in both languages.
inline constexpr const char* LoadCombinationCaption = "Factors for Load combinations";
inline constexpr const char* UserLoadCombinationCaption = "Factors for Load combinations (user defined)";
// The caption of the Norwegian class frame by the language.
std::string NorwayClassCaption(const std::string& languageCode);

// The name of the class factor beside the class options: "Sk =" for Sweden, "Kfi =" otherwise.
const char* ClassFactorName(const std::string& annexCode);

} // namespace zarvel
