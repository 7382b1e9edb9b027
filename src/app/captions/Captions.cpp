// Caption tables of the main window's beam, load, steel and check parts and of the three load
// windows, in both languages.
#include "app/captions/Captions.h"

namespace zarvel {

namespace {

// A control's text in both languages; nullptr where that language's set leaves the control alone.
struct CaptionRow {
    // Turns a language code into lists of control names and texts for the caller to apply. Two
    // constant tables hold both languages side by side, and AppendRows copies the chosen column
    // into Caption entries for MainCaptions and SteelCaptions. Texts that depend on more than the
    // language, such as the results frame and the load windows, are chosen in code instead. No
    // state is kept between calls, so a change of language means asking for the sets again.
    const char* control;
    const char* english;
    const char* norwegian;
};

// Controls are matched by name, and the spaces inside the quotes are part of the text. The
// Norwegian set has no entry for mnuexit, so after a switch from English that item keeps the text
// it already has.
constexpr CaptionRow MainRows[] = {
    {"mnufile", "File ", "Fil "},
    {"mnufileitem_1", "Open ", "Åpne "},
    {"mnufileitem_2", "Save ", "Lagre "},
    {"mnufileitem_3", "Save As ", "Lagre som "},
    {"mnuutskrift", "Print ", "Skriv ut "},
    {"mnuHjelp", "Help ", "Hjelp "},
    {"mnuexit", "Exit", nullptr},
    {"mnuhelpcontents", "Contents", "Innhold "},
    {"lbl_prosjekt", "Project ", "Prosjekt "},
    {"lblid", "Identification ", "Identifikasjon "},
    {"frabjelk", "Beam input", "Bjelke input"},
    {"fraantfelt", "Number of spans", "Antall bjelkefelt"},
    {"Frafelt", "Length of spans (m)", "Feltlengder (m)"},
    {"Cmd_start", "Support", "Opplager"},
    {"Cmd_end", "Support", "Opplager"},
    {"fralast", "Loadings", "Laster"},
    {"Check_profilvekt", "Selfweight included", "Egenvekt inkludert"},
    {"fraloadcomb", "Type of loadcombination", "Type lastkombinasjon"},
    {"Opt_loadcomb1", "Permanent- + total variable load", "Permanent- + total nyttelast  "},
    {"Opt_loadcomb2", "Permanent- + different variable loadcases", "Permanent- + ulike nyttelast tilfelle "},
    {"Fra_psi0", "USL - psi0 values", "ULS - psi0 verdier"},
    {"Lbl_psi0_1_1", "Q1:", " Q1:"},
    {"Lbl_psi0_2_1", "Q2:", " Q2:"},
    {"Fra_class_nor", "Rel. class", "Pålit. klasse"},
    {"Fra_loadcomb_a_b", "Design situation", "Design situasjon"},
    {"frageolast", "Geometry and loadings", "Geometri og laster"},
    {"Fraegenlast", "Permanent ( kN, kN/m, kNm )", "Permanent ( kN, kN/m, kNm )"},
    {"franyttelast", "Variable, kN", "Variabel  ( kN, kNm, kNm )"},
    {"Cmd_grid_krefter", "Results along the beam", "Resultater langs bjelken"},
};

// Two controls here are also in MainRows: fraloadcomb and Cmd_grid_krefter. Their Norwegian texts
// are nullptr so that the main set's Norwegian text stands. In English, Cmd_grid_krefter first
// gets "Results along the beam" and then "Moments, shear and deformations"; in Norwegian it stays
// "Resultater langs bjelken".
constexpr CaptionRow SteelRows[] = {
    {"mnustiff", "Profile", "Profiler"},
    {"mnuabout", "About Zarvel EC3", "Om Zarvel EC3"},
    {"Frastål", "Steel data ", "Stål data "},
    {"fraloadcomb", "Type of loadcombination", nullptr},
    {"Fra_lat_tor", "Lat tor buck", "Vipping"},
    {"Fra_external_moment", "Torsional moment", "Vippe moment"},
    {"lbl_maks_moment_0", "Max. abs. moment for unrestrained flanges", "Maks.abs. moment for ustagede flenser"},
    {"lbl_maks_moment_1", "Neg. moment for top flanges and Pos. moment for bottom flanges",
     "Neg. moment for top flenser og Pos. moment for bunn flenser"},
    {"Check_vipping", "Yes ", "Ja"},
    {"Fra_vipp_para", "Parameters for lateral torsional buckling ", "Vippe parametre "},
    {"Fra_elastic", "Section control", "Tverrsnitts kontroll"},
    {"Fra_gamma", "Partial faktorer", "Partial faktorer"},
    {"Fra_loc_buck", "Section class 4: Local buckling of flange/web", "Tverrsnittsklasse 4: Lokal buling av flens/steg"},
    {"CheckFlangebuck", "Flange buckling not taken into account", "Ingen buling av flens"},
    {"CheckWebbuck", "Web buckling not taken into account", "Ingen buling av steg"},
    {"Fraloadlevel", "Load level (mm) ", "Lastangrepspunkt"},
    {"Fra_acc_mom", "Valid moment diagrams ", "Gyldige moment diagram"},
    {"Label8", "Span", "Felt"},
    {"Fra_beam_re_web", "Restraints and webstiffeners ", "Stagpunkter og stegstivere "},
    {"cmd_lat_buck", "Input", "Input"},
    {"cbuttsupport", "Input", "Input"},
    {"Fra_web", "Webstiffener ", "Stegstivere"},
    {"mnup06", "RHS-Square (Hotformed)", "RHS-Kvadratiske (Varmvalsede)"},
    {"mnup07", "RHS-Rect. (Hotformed)", "RHS-Rektangulære (Varmvalsede)"},
    {"mnup08", "CFRHS-Square (Coldformed)", "CFRHS-Kvadratiske  (Kaldformede)"},
    {"mnup09", "CFRHS-Rect. (Coldformed)", "CFRHS-Rektangulære (Kaldformede)"},
    {"mnup21", "I- double symmetric", "I- dobbel symmetrisk"},
    {"mnup22", "I- single symmetric", "I- enkel symmetrisk"},
    {"mnup23", "Box", "Boks"},
    {"mnup24", "HSQ- symmetric flange", "HSQ- symmetrisk flens"},
    {"mnup25", "HSQ- nonsymmetric flange", "HSQ- ikke symmetrisk flens"},
    {"mnup31", "Tube", "Rør"},
    {"mnup41", "General", "Generell profil"},
    {"Fracodesjekk", "Section- and lateral buckling control ", "Tverrsnitt- og Vippe kontroll "},
    {"Lblbj", "Span", "Felt"},
    {"Lblcontrtau", "Shear", "Skjær"},
    {"Lblcontrvipp", "Lateral buckling", "Vipping"},
    {"lblvipp_bot", "UF-bot", "UF-uk"},
    {"Lblvipp_top", "UF-top", "UF-ok"},
    {"Cmd_grid_krefter", "Moments, shear and deformations", nullptr},
    {"cmd_detres", "Detailed results", "Detaljerte resultater"},
};

// N is deduced from the table, so rows can be added without keeping a count. The rows are added
// behind whatever `out` already holds, in table order.
template <std::size_t N>
void AppendRows(const CaptionRow (&rows)[N], bool english, std::vector<Caption>& out)
{
    for (const CaptionRow& row : rows) {
        const char* text = english ? row.english : row.norwegian;
        // The test must come before the Caption is built, because a std::string may not be
        // constructed from nullptr. An empty text would pass it and blank the control, so use
        // nullptr to leave a control alone.
        if (text != nullptr) out.push_back({row.control, text});
    }
}

} // namespace

// The comparison is exact and case-sensitive: "eng" or an empty code also selects Norwegian.
bool IsEnglish(const std::string& languageCode) { return languageCode == "Eng"; }

// The annex is tested first, then the language, then the rule. For example, "Eng", "610b" and
// "Use" give "Results  (Design situation b)", while "Nor", "610a" and "Nor" give "Resultater
// (6.10a)".
std::string ResultsFrameCaption(const std::string& languageCode, const std::string& combinationRule,
                                const std::string& annexCode)
{
    const bool english = IsEnglish(languageCode);
    // Only the exact text "610a" selects situation a; any other rule, an empty one included, is
    // captioned as b.
    const bool ruleA = combinationRule == "610a";
    if (annexCode == "Use") {
        if (english) return ruleA ? "Results  (Design situation a)" : "Results  (Design situation b)";
        return ruleA ? "Resultater  (a)" : "Resultater  (b)";
    }
    if (english) return ruleA ? "Results  (6.10a)" : "Results  (6.10b)";
    return ruleA ? "Resultater  (6.10a)" : "Resultater  (6.10b)";
}

// The rule and the annex affect only the results frame; the other captions depend on the language
// alone.
std::vector<Caption> MainCaptions(const std::string& languageCode, const std::string& combinationRule,
                                  const std::string& annexCode)
{
    std::vector<Caption> out;
    AppendRows(MainRows, IsEnglish(languageCode), out);
    // Added in code because a table row can vary only by language. This caption goes out of date
    // when the rule or the annex changes, even if the language stays the same.
    out.push_back({"Fraresult", ResultsFrameCaption(languageCode, combinationRule, annexCode)});
    return out;
}

std::vector<Caption> SteelCaptions(const std::string& languageCode)
{
    std::vector<Caption> out;
    AppendRows(SteelRows, IsEnglish(languageCode), out);
    return out;
}

// Neither caption table has a row for this frame, so applying the main and steel sets does not
// update it.
std::string LanguageFrameCaption(const std::string& languageCode)
{
    return IsEnglish(languageCode) ? "Language" : "Språk";
}

// The position carries the meaning, not the text: ChangeStartSupport and ChangeEndSupport take the
// list index as the support type. Both languages must therefore keep the same order, or a choice
// would set another support.
std::array<std::string, 3> SupportListItems(const std::string& languageCode)
{
    if (IsEnglish(languageCode)) return {"Free", "Simple", "Fixed"};
    return {"Fri", "Rulle", "Innspent"};
}

// Builds nine captions for a window: the clear button, four load frames and four span column
// headings. The window kind decides the title, the clear button's name and some Norwegian
// wordings.
LoadWindowCaptionSet LoadWindowCaptions(LoadWindowKind window, const std::string& languageCode)
{
    const bool english = IsEnglish(languageCode);
    const bool permanent = window == LoadWindowKind::Permanent;
    LoadWindowCaptionSet set;
    // There is no default case, so a new window kind needs its own case here; without one its
    // title stays empty.
    switch (window) {
    case LoadWindowKind::Permanent: set.windowTitle = english ? "Permanent loads (G)" : "Permanente laster (G)"; break;
    case LoadWindowKind::Variable1: set.windowTitle = english ? "Variable loads (Q1)" : "Variabel last (Q1)"; break;
    case LoadWindowKind::Variable2: set.windowTitle = english ? "Variable loads (Q2)" : "Variabel last (Q2)"; break;
    }
    // The clear button is the one control whose name differs between the windows: the permanent
    // window has its own, and both variable windows use the other.
    const char* clearButton = permanent ? "cmd_e_last_clear" : "cmd_n_last_clear";
    if (english) {
        // This assignment replaces the whole list, so the column headings can be added only after
        // it.
        set.captions = {{clearButton, "Remove all loads"},
                        {"Fra_mom", "Moment loads (kNm, m)"},
                        {"Fra_jevn", "Uniform loads (kN/m)"},
                        {"Fra_trap", "Trapezoidal loads (kN/m, m)"},
                        {"Fra_punkt", "Point loads (kN, m)"}};
    } else {
        set.captions = {{clearButton, "Fjern alle laster"},
                        {"Fra_mom", permanent ? "Moment laster (kNm, m)" : "Moment laster (kNm ,m)"},
                        {"Fra_jevn", permanent ? "Jevn fordelte laster (kN/m)" : "Jevn fordelte laster kN/m)"},
                        {"Fra_trap", "Trapes laster (kN/m)"},
                        {"Fra_punkt", "Punkt laster (kN, m)"}};
    }
    // The leading space is part of the heading in both languages.
    const char* spanHeading = english ? " Span" : " Felt";
    for (const char* column : {"Lblf_m", "Lblf_j", "Lblf_t", "Lblf_p"}) set.captions.push_back({column, spanHeading});
    return set;
}

} // namespace zarvel
