// Pads or cuts fixed-length texts and sets the program title and window caption from the language,
// annex and project file name.
#include "files/ProgramTitle.h"

#include "files/CodePage1252.h"
#include "model/Model.h"

#include <array>
#include <utility>

namespace zarvel {

std::string PadFixed(const std::string& text, std::size_t length) { return PadFixedChars(text, length); }

std::string UpdateProgramTitle(Model& model)
{
    // Codes are compared as whole strings, so the trailing blank in "Uk " matters: an unpadded
    // "Uk" would match no row.
    static constexpr std::array<std::pair<const char*, const char*>, 7> TitleByAnnex{{
        {"Euc", "Zarvel EC3"},
        {"Nor", "Zarvel EC3 + NA/Norway"},
        {"Swe", "Zarvel EC3 + NA/Sweden"},
        {"Uk ", "Zarvel EC3 + NA/UK"},
        {"Den", "Zarvel EC3 + NA/Denmark"},
        {"Fin", "Zarvel EC3 + NA/Finland"},
        {"Use", "ZARVEL EC3-User defined"},
    }};
    AppState& app = model.appState;
    const DesignSettings& ds = model.designSettings;
    const bool norwegian = ds.LanguageCode == "Nor";
    const char* title = nullptr;
    // The language is tested before the annex, so Norwegian text with the annex "Swe" still gets
    // the Norge title.
    if (norwegian) {
        title = "Zarvel EC3 + NA/Norge";
    } else {
        for (const auto& [code, text] : TitleByAnnex) {
            if (ds.AnnexCode == code) title = text;
        }
    }
    // A null title means that no row matched, and both model texts keep their previous values.
    // Otherwise "Zarvel EC3", 10 characters long, is stored with 15 blanks after it.
    if (title != nullptr) {
        app.ProgramTitle = PadFixed(title, ProgramTitleLength);
        app.TitleSuffix = app.ProgramTitle;
    }
    return app.TitleSuffix + (norwegian ? " : " : "   : ") + app.ProjectFileName;
}

} // namespace zarvel
