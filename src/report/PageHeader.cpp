// The page header box with program, annex, project, page, file, date and time, and the section
// headings "1.0" to "7.0" with the factor line, the design situation and the diagram subtitle.
#include "report/PageHeader.h"

#include <array>

namespace zarvel {
namespace {

// HeaderRules fills the members by position, so their order is fixed. {62, -8, 170, -8} is a
// horizontal rule 8 below the top edge from 62 to 170; y is zero or negative because the page's y
// grows upwards.
struct Rule {
    float x1, y1, x2, y2;
};

// The header's rules relative to its top-left corner.
constexpr std::array<Rule, 11> HeaderRules{{
    {0, 0, 170, 0},          // top edge
    {62, -8, 170, -8},       // under project and page
    {0, -15, 170, -15},      // above the file line
    {0, -19, 170, -19},      // bottom edge
    {147, -11.5F, 170, -11.5F}, // between date and time
    {0, -5.5F, 62, -5.5F},   // under the title
    {0, -19, 0, 0},          // left edge
    {62, -15, 62, 0},        // right of the title cell
    {147, -15, 147, -8},     // left of the date cell
    {158, 0, 158, -8},       // left of the page cell
    {170, 0, 170, -19},      // right edge
}};

// Characters first..last (1-based) of a fixed-length text, counted as characters.
std::string Characters(const std::string& text, std::size_t first, std::size_t last)
{
    // Works on UTF-8, where a cut by bytes could split a letter such as Å. Characters 1 to 2 of
    // "Åsen" are "Ås", which is three bytes. A range beyond the end of the text gives an empty
    // result, so callers need not test the length first.
    std::string result;
    std::size_t index = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes the character has. Å starts with 0xC3, and 0xC3 >> 5
        // is 6, so it takes 2. This relies on i standing on a lead byte, which holds for valid
        // UTF-8 since each step moves by a whole character.
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        ++index;
        if (index >= first && index <= last) result.append(text, i, length);
        i += length;
    }
    return result;
}

// A heading: Times New Roman at `size`, bold (and italic), its text at (x, y); then the styles off.
void Heading(Report& report, float x, float y, int size, const char* english, const char* norwegian,
             bool italic = true)
{
    ReportPen& pen = report.pen;
    pen.SetFont("Times New Roman", size, true, italic);
    pen.PrintAt(x, y, report.Text(english, norwegian));
    // Only the styles are reset. Font name and size stay as set here, and text that needs others
    // must call SetFont.
    pen.SetBold(false);
    pen.SetItalic(false);
}

} // namespace

std::string HeaderTitle(const DesignSettings& settings)
{
    // The two titles differ only in the trailing blank.
    if (CodeIs(settings.LanguageCode, "Nor") && !CodeIs(settings.AnnexCode, "Use")) return "Zarvel EC3 ";
    return "Zarvel EC3";
}

std::string HeaderAnnexSuffix(const DesignSettings& settings)
{
    // A Norwegian report names only the Norwegian annex, so under the Swedish one it gets no
    // suffix. English has a text for each of the six codes below, and any other language gets
    // none.
    const std::string& annex = settings.AnnexCode;
    if (CodeIs(settings.LanguageCode, "Nor")) return CodeIs(annex, "Nor") ? "  + NA(Norge)" : "";
    if (!CodeIs(settings.LanguageCode, "Eng")) return "";
    struct Suffix {
        const char* annex;
        const char* text;
    };
    // Codes are three characters long, which is why "Uk " carries a blank; the tests in
    // PrintHeadingGeometry write it the same way. The codes are distinct, so the order of the
    // entries does not matter.
    static constexpr std::array<Suffix, 6> suffixes{{{"Nor", "  + NA/Norway"},
                                                     {"Swe", "  + NA/Sweden"},
                                                     {"Fin", "  + NA/Finland"},
                                                     {"Den", "  + NA/Denmark"},
                                                     {"Uk ", "  + NA/United Kingdom"},
                                                     {"Use", "   + User defined"}}};
    for (const Suffix& s : suffixes) {
        if (CodeIs(annex, s.annex)) return s.text;
    }
    return "";
}

// The text offsets follow HeaderRules by hand: "File:" at -15.7 sits just under the rule at -15.
// Moving a rule means moving the texts of its cells too. The font is changed several times on the
// way, so a block printed after the header has to set its own.
void PrintPageHeader(Report& report, float x, float y, int page)
{
    ReportPen& pen = report.pen;
    const Model& model = report.model;
    const AppState& app = model.appState;
    pen.SetDrawWidth(6);
    for (const Rule& r : HeaderRules) pen.Line(x + r.x1, y + r.y1, x + r.x2, y + r.y2);

    const bool known = report.English() || report.Norwegian();
    pen.SetFont("Arial", 14, true);
    if (known) pen.PrintAt(x + 1, y - 0.2F, HeaderTitle(model.designSettings));
    pen.SetFont("Arial", 8, true);
    // The suffix is set smaller than the title and starts 1.6 lower, which brings it down towards
    // the foot of the larger letters instead of their top.
    pen.PrintAt(x + 25, y - 1.8F, HeaderAnnexSuffix(model.designSettings));
    pen.SetFont("Arial", 8);
    if (known) pen.PrintAt(x + 1, y - 5.8F, report.Text("Version  ", "Versjon  ") + app.ProgramVersion);
    pen.PrintAt(x + 1, y - 8.7F, report.Text("Zarvel program based upon EC3", "Bjelkeprogram basert på EC3."));
    pen.PrintAt(x + 63, y - 0.8F, report.Text("Project:", "Prosjekt:"));
    // The name is split by character count, not at a word: 40 characters put 37 on this line and
    // the last 3 on the next. Anything after character 60 is not printed.
    pen.PrintAt(x + 75, y - 0.8F, Characters(app.ProjectName, 1, 37));
    pen.PrintAt(x + 75, y - 4, Characters(app.ProjectName, 38, 60));
    pen.PrintAt(x + 159, y - 0.7F, report.Text("Page:", "Side:"));
    pen.PrintAt(x + 159, y - 4, AsNumber(page));
    pen.PrintAt(x + 63, y - 8.7F, report.Text("Identification:", "Identifikation:"));
    // The same split with other limits, 29 characters and then 31, because this cell ends at the
    // date cell at 147 and is narrower than the project's.
    pen.PrintAt(x + 81, y - 8.7F, Characters(app.BeamId, 1, 29));
    pen.PrintAt(x + 81, y - 12, Characters(app.BeamId, 30, 60));
    pen.PrintAt(x + 1, y - 15.7F, "File:");
    pen.PrintAt(x + 8, y - 15.7F, app.ProjectFileName);

    pen.SetFont("Arial", 7);
    pen.PrintAt(x + 148, y - 8.7F, report.Text("Date:", "Dato:"));
    // The value starts 2 after the measured label, so Arial 7 must already be set when TextWidth
    // is called. The English word is measured in both languages, which keeps the date at the same
    // place in either report.
    pen.PrintAt(x + 150 + static_cast<float>(pen.TextWidth("Date:")), y - 8.7F, report.clock.date);
    pen.PrintAt(x + 148, y - 12, report.Text("Time:", "Tid:"));
    pen.PrintAt(x + 150 + static_cast<float>(pen.TextWidth("Time:")), y - 12, report.clock.time);
}

void PrintHeadingGeneralData(Report& report, float x, float y, int size)
{
    Heading(report, x, y, size, "1.0  General data  ", "1.0  Generelle data ");
}

void PrintHeadingProfile(Report& report, float x, float y, int size)
{
    Heading(report, x, y, size, "2.0  Profile ", "2.0  Profil     ");
}

void PrintHeadingGeometry(Report& report, float x, float y, int size)
{
    Heading(report, x, y, size, "3.0  Beam geometry and loadings (m,kN,kN/m,kNm) ",
            "3.0  Bjelke geometri og laster (m,kN,kN/m,kNm)");
    const DesignSettings& ds = report.model.designSettings;
    // A user-defined annex gets the heading alone, without the psi factors and the class.
    if (CodeIs(ds.AnnexCode, "Use")) return;
    ReportPen& pen = report.pen;
    pen.SetFont("Times New Roman", size);
    // Holds the number only, because the label and the comma after it are added below: English
    // prints the comma for the British annex alone, Norwegian always.
    const std::string psi1 = report.Number(ds.Psi0Q1, "0.0");
    const std::string psi2 = "  Psi0 (Q2) =   " + report.Number(ds.Psi0Q2, "0.0");
    if (report.English()) {
        const bool uk = CodeIs(ds.AnnexCode, "Uk ");
        pen.PrintAt(x + 65, y, "Psi0 (Q1) =   " + psi1 + (uk ? "," : ""));
        pen.PrintAt(x + 85, y, psi2);
        // Each annex keeps its class in a field of its own. The codes exclude one another, so at
        // most one of the tests below assigns a text; under "Uk " it stays empty and nothing is
        // printed at x + 108.
        std::string classText;
        if (CodeIs(ds.AnnexCode, "Swe")) classText = "  Safety class  =   " + report.Number(ds.SwedenSafetyClass, "0");
        if (CodeIs(ds.AnnexCode, "Fin")) classText = "  Safety class  =   " + report.Number(ds.FinlandSafetyClass, "0");
        if (CodeIs(ds.AnnexCode, "Den")) classText = "  Safety class  =   " + report.Number(ds.DenmarkSafetyClass, "0");
        if (CodeIs(ds.AnnexCode, "Nor"))
            classText = "Reliability class   =   " + report.Number(ds.NorwayReliabilityClass, "0");
        if (!classText.empty()) pen.PrintAt(x + 108, y, classText);
    } else if (report.Norwegian()) {
        pen.PrintAt(x + 65, y, "Psi0 (Q1) =   " + psi1 + ",");
        pen.PrintAt(x + 85, y, psi2);
        // The reliability class belongs to the Norwegian annex only; under another annex it would
        // name a class that the calculation does not use.
        if (CodeIs(ds.AnnexCode, "Nor"))
            pen.PrintAt(x + 108, y, "  Pålitighets klasse   =   " + report.Number(ds.NorwayReliabilityClass, "0"));
    }
}

void PrintHeadingLoadInput(Report& report, float x, float y, int size)
{
    // Sets the font directly because Heading would switch bold off again at its end. Bold stays on
    // for whatever is printed next until that changes the font.
    ReportPen& pen = report.pen;
    pen.SetFont("Times New Roman", size, true, false);
    pen.PrintAt(x, y, report.Text("3.1 Load input ", "3.1  Last input"));
}

void PrintHeadingLoadPlots(Report& report, float x, float y, int size)
{
    Heading(report, x, y, size, "3.2  Plots of beam and loadings ", "3.2  Plot av bjelke og laster", false);
}

void PrintHeadingStiffeners(Report& report, float x, float y, int size)
{
    Heading(report, x, y, size, "4.0  Support and web stiffeners", "4.0  Stivere i steget ");
}

void PrintHeadingMaxForces(Report& report, float x, float y, int size)
{
    Heading(report, x, y, size, "4.2 Max. forces deformation (kN, kNm, mm) ",
            "4.2 Maks. krefter og deformasjoner (kN, kNm, mm)");
}

void PrintHeadingBuckling(Report& report, float x, float y, int size)
{
    ReportPen& pen = report.pen;
    pen.SetFont("Times New Roman", size, true, true);
    pen.PrintAt(x, y, report.Text("5.0  Lateral buckling parameters and load level", "5.0  Vippe parametre og last angrepspunkt"));
    // Bold ends here but italic goes on, so that the note on the same line is italic and not bold.
    // That is why Heading, which ends both together, is not used.
    pen.SetBold(false);
    // The note starts at a different x in each language to clear headings of different length; a
    // longer heading text needs a larger offset here.
    if (report.English()) pen.PrintAt(x + 65, y, "  (underlined C-values are manual input)");
    if (report.Norwegian()) pen.PrintAt(x + 60, y, "   (understreket C-verdier er manuell input)");
    pen.SetItalic(false);
}

void PrintHeadingResults(Report& report, float x, float y, int size)
{
    const DesignSettings& ds = report.model.designSettings;
    // Only the exact text "610a" selects (a); any other value is printed as (b).
    const bool a = report.model.structureModel.CombinationRule == "610a";
    // The equation numbers are those of the Eurocode, so a user-defined annex shows the bare
    // letter. With "610a", the annex "Nor" gives (6.10a) and "Use" gives (a).
    const char* suffix = CodeIs(ds.AnnexCode, "Use") ? (a ? "(a)" : "(b)") : (a ? "(6.10a)" : "(6.10b)");
    ReportPen& pen = report.pen;
    pen.SetFont("Times New Roman", size, true, true);
    // PrintPageTwo reads the pen's y after this heading to place the next one, so a further line
    // printed here would shift the diagrams.
    if (report.English()) pen.PrintAt(x, y, std::string("6.0 Results: Design situation ") + suffix);
    if (report.Norwegian()) pen.PrintAt(x, y, std::string("6.0 Resultater: Design situasjon ") + suffix);
    pen.SetBold(false);
    pen.SetItalic(false);
}

void PrintHeadingDiagrams(Report& report, float x, float y, int size)
{
    ReportPen& pen = report.pen;
    pen.SetFont("Times New Roman", size, true, false);
    pen.PrintAt(x, y, report.Text("6.1  Diagrams (kN, kNm, mm)", "6.1  Diagrammer (kN, kNm, mm) "));
    // Bold must go off before the return below, or a report without a subtitle would leave it on
    // for the diagrams.
    pen.SetBold(false);
    const LoadTables& loads = report.model.loadTables;
    // Both subtitles speak of permanent and variable load together, so neither is printed when one
    // of the two is absent.
    if (loads.NoPermanentLoads || loads.NoVariableLoads1) return;
    // Mode 1 puts the total variable load on all spans at once; every other mode is described as
    // using different load cases.
    if (report.model.structureModel.LoadCombinationMode == 1) {
        pen.PrintAt(x + 45, y, report.Text("(Based upon Permanet load and total Variable load in all span)",
                                           "(Basert på Permanent last og total Variabel last i alle felt)"));
    } else {
        pen.PrintAt(x + 45, y, report.Text("(Based upon Permanet load and different Variable load cases)",
                                           "(Basert på Permanent last og ulike Variabel lasttilfelle)"));
    }
}

void PrintHeadingCodeCheck(Report& report, float x, float y, int size)
{
    Heading(report, x, y, size, "7.0  Section and Stability control ", "7.0  Tverrsnitt- og Vippe kontroll");
}

} // namespace zarvel
