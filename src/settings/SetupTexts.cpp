// The annex list with its codes, the psi0 entries and the captions of the design settings window in
// English and Norwegian.
#include "settings/SetupTexts.h"

namespace zarvel {

namespace {

struct CaptionPair {
    const char* control;
    const char* english;
    const char* norwegian;
};

// The first entry names the window itself, so whoever applies the list must accept "frmSetup" as a
// target as well as the controls.
constexpr CaptionPair Captions[] = {
    {"frmSetup", "Setup", "Setup"},
    {"Fra_psi0", "EN 1990 - Psi factors for Variable loads", "EN 1990 - Psi faktorer for variable laster"},
    {"Cmd_save", "Save to file", "Lagre på fil"},
    {"Lbl_psi0_1", "Load Q1", "Last Q1"},
    {"Lbl_psi0_2", "Load Q2", "Last Q2"},
    {"Fra_part_fac", "Partial factors (ch.6.1)", "Partial faktorer(ch.6.1)"},
    {"Lbl_sect_gamma0", "Section Control gm0 =", "Tverrsnitt kontrol gm0 ="},
    {"Lbl_buck_gamma1", "Buckling Control gm1 =", "Lat. bule kontrol gm1 ="},
    {"Fra_shear", "Shear acc to 6.2.6 (3)", "Skjær 6.2.6 (3)"},
    {"Lbl_n", "Factor (n) =", "Faktor (n) ="},
    {"Lbl_shear_text", "See : EN 1993-1-5 ch.5.1", "Ref : EN 1993-1-5 ch.5.1"},
};

} // namespace

// The fallback has an effect beyond the list: SetupWindow::Activate passes the result to
// ChooseAnnex, which stores the code of that entry. "Uk" without its blank is no match, gives 0
// and is replaced by "Euc".
int AnnexIndexOfCode(const std::string& annexCode)
{
    for (std::size_t i = 0; i < AnnexEntries.size(); ++i) {
        if (annexCode == AnnexEntries[i].code) return static_cast<int>(i);
    }
    return 0;
}

std::vector<std::string> Psi0Entries()
{
    // SetupWindow.cpp checks indexes against its own count of nine, Psi0EntryCount, so a change in
    // length has to be made in both places.
    return {"0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
}

std::vector<std::pair<std::string, std::string>> SetupCaptions(const std::string& languageCode)
{
    const bool english = languageCode == "Eng";
    std::vector<std::pair<std::string, std::string>> captions;
    for (const CaptionPair& c : Captions) captions.emplace_back(c.control, english ? c.english : c.norwegian);
    return captions;
}

std::string NorwayClassCaption(const std::string& languageCode)
{
    // Only "Nor" gives the Norwegian text here, whereas SetupCaptions gives English only for
    // "Eng".
    return languageCode == "Nor" ? "Pålitighets klasse" : "Reliability class";
}

const char* ClassFactorName(const std::string& annexCode) { return annexCode == "Swe" ? "Sk =" : "Kfi ="; }

} // namespace zarvel
