// Computes the current section for every span, refusing with a message a type, row, dimension,
// strength or partial factor that gives no section, and names its window and picture.
#include "sections/SectionCalculation.h"

#include "model/AnnexEta.h"
#include "sections/BritishSections.h"
#include "sections/Channels.h"
#include "sections/CircularTube.h"
#include "sections/GeneralProfile.h"
#include "sections/HollowSections.h"
#include "sections/HsqSections.h"
#include "sections/RolledISections.h"
#include "sections/TaperFlangeSections.h"
#include "sections/UnequalFlangeBox.h"
#include "sections/UnequalFlangeSections.h"
#include "sections/WeldedBox.h"
#include "sections/WeldedISections.h"
#include "text/NumberFormat.h"

#include <cmath>
#include <initializer_list>

namespace zarvel {

namespace {

// Each value picks one pair of texts in TextOf. The calculating functions pass it to Refuse, while
// LoadOpenRolledSection hands it back through a reference so that its caller does the refusing.
enum class Refusal {
    TypeNotAvailable, NoSeries, NoTableRow, InvalidDimensions, NoYieldStrength, NoPartialFactors, NoWeldedI,
    SlenderTube
};

// Both members point at string literals, so the struct owns nothing and can be returned by value.
struct RefusalText {
    const char* english;
    const char* norwegian;
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new reason that still lacks its texts.
RefusalText TextOf(Refusal reason)
{
    switch (reason) {
    case Refusal::TypeNotAvailable:
        return {"this section type is not available in this version.",
                "denne tverrsnittstypen er ikke tilgjengelig i denne versjonen."};
    case Refusal::NoSeries:
        return {"no series of the section window is chosen.", "ingen serie er valgt i tverrsnittsvinduet."};
    case Refusal::NoTableRow:
        return {"the chosen table row holds no section (profile table missing or incomplete).",
                "valgt tabellrad inneholder ikke noe tverrsnitt (profiltabell mangler eller er ufullstendig)."};
    case Refusal::InvalidDimensions:
        return {"its dimensions or properties do not describe a section.",
                "dimensjonene eller egenskapene beskriver ikke et tverrsnitt."};
    case Refusal::NoYieldStrength:
        return {"the yield strength is not positive.", "flytespenningen er ikke positiv."};
    case Refusal::NoPartialFactors:
        return {"the partial factors and eta must be positive.", "partialfaktorene og eta må være positive."};
    case Refusal::NoWeldedI:
        return {"the plates do not form an I section (every dimension must be positive, the flanges must leave a "
                "web taller than its two 4 mm welds, and no flange may be narrower than the web).",
                "platene danner ikke et I-tverrsnitt (alle mål må være positive, flensene må gi plass til et steg "
                "som er høyere enn de to 4 mm sveisene, og ingen flens kan være smalere enn steget)."};
    case Refusal::SlenderTube:
        return {"the tube is class 4 (D/t above 90 ε², EN 1993-1-1 Table 5.2); its shell buckling is designed "
                "to EN 1993-1-6, which this program does not cover.",
                "røret er i klasse 4 (D/t over 90 ε², EN 1993-1-1 tabell 5.2); skallknekking dimensjoneres "
                "etter EN 1993-1-6, som programmet ikke dekker."};
    }
    // Reached for a value outside the enumerators. Empty strings rather than null pointers matter
    // here, because Refuse builds std::string objects from both members.
    return {"", ""};
}

// detail, when given, follows the reason (the values that broke a limit).
bool Refuse(Model& model, MessageBox& box, Refusal reason, const std::string& detail = "")
{
    CurrentSection& s = model.currentSection;
    const RefusalText text = TextOf(reason);
    // The comparison is exact: "Nor" gives the Norwegian message and any other code the English
    // one.
    const bool norwegian = model.designSettings.LanguageCode == "Nor";
    s.SectionValid = false;
    // The record stores the English reason whatever the language, and without the detail; the
    // translated text and the detail go to the message box.
    s.SectionError = text.english;
    if (norwegian) {
        box.Show("Tverrsnitt", std::string("Tverrsnittet kan ikke beregnes: ") + text.norwegian + detail,
                 MessageIcon::Exclamation);
    } else {
        box.Show("Cross-section", std::string("The cross-section cannot be calculated: ") + text.english + detail,
                 MessageIcon::Exclamation);
    }
    // The constant false lets a caller write "return Refuse(...)" and leave in one statement.
    return false;
}

// NaN, both infinities, zero and negative values fail. The explicit isfinite is needed because
// +infinity would pass the comparison alone.
bool Positive(float v) { return std::isfinite(v) && v > 0.0F; }
// Tests for NaN and infinity but not for sign, so 0 and negative values pass. An empty list gives
// true.
bool Finite(std::initializer_list<float> values)
{
    for (float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// A template because the tables may differ in type. On an invalid index the row argument is left
// as it was, so the caller must test the result before loading from it.
template <typename Table>
bool PickRow(const Table& table, int index, ProfileRow& row)
{
    if (!table.IsValidRow(index)) return false;
    row = RowOf(table, index);
    return true;
}

// An open section's record can be computed only with real plate dimensions.
bool HasOpenSectionDimensions(const CurrentSection& s)
{
    // Run this after a loader, since hw, the flat widths and the moduli are derived values. They
    // catch plates that are positive one by one but do not fit together: h = 20 with tf = 10 gives
    // hw = 20 - 2 * 10 = 0 and is refused. The root radius may be 0, and the weak-axis, torsion,
    // warping, mass and surface values need only be finite.
    return Positive(s.SectH) && Positive(s.SectB) && Positive(s.SectTf) && Positive(s.SectTw) &&
           Positive(s.SectArea) && Positive(s.SectIy) && std::isfinite(s.SectR) && s.SectR >= 0.0F &&
           Positive(s.SectHw) && Positive(s.SectWebC) && Positive(s.SectFlangeC) && Positive(s.SectWelY) &&
           Positive(s.SectWplY) && Finite({s.SectIz, s.SectIt, s.SectIw, s.SectMass, s.SectSurface});
}

// The three values are divisors in the resistance formulas. A NaN compares false and is therefore
// refused as well.
bool HasPositiveFactors(const DesignSettings& d) { return d.GammaM0 > 0.0F && d.GammaM1 > 0.0F && d.Eta > 0.0F; }

// Separate from the sign test below, so that an overflow in one of the results, such as SectMfRd,
// is caught even where the sign of that value is not tested.
bool HasFiniteResistances(const CurrentSection& s)
{
    return Finite({s.SectWeffY, s.SectMfRd, s.SectMplRd, s.SectMelRd, s.SectMeffRd, s.SectMcRd, s.SectMRdLtb,
                   s.SectVcRd, s.SectVplRd, s.SectShearArea, s.SectWDesign});
}

// A row that passed the dimension test can still be no section (a width of 1e30 overflows the
// moduli, an area of 1e-30 leaves a negative shear area): the check needs finite values and
// positive resistances (closed sections have no lateral-torsional buckling resistance, 0).
bool HasUsableResistances(const CurrentSection& s)
{
    return HasFiniteResistances(s) && Positive(s.SectMcRd) && Positive(s.SectVcRd) && Positive(s.SectVplRd) &&
           Positive(s.SectShearArea) && Positive(s.SectWDesign) &&
           (IsClosedSectionType(s.SectionType) || Positive(s.SectMRdLtb));
}

// The same three types get the channel shear area in CalcISectionResistance. The two lists must
// agree, or a channel would get the effective section of one shape and the shear area of another.
bool IsChannel(int16_t type) { return type == 5 || type == 16 || type == 103; }

// Loads the row of an open rolled section and returns its designation; false when the stored
// row (or series) does not give a section.
bool LoadOpenRolledSection(Model& model, Refusal& reason, std::string& caption)
{
    const SectionTables& t = model.sectionTables;
    const SectionInputs& in = model.sectionInputs;
    ProfileRow row;
    // Preset so that a failed PickRow can simply return false; the branches for an unknown series
    // or type overwrite it.
    reason = Refusal::NoTableRow;
    switch (model.currentSection.SectionType) {
    // Types 1 to 4 share one loader, which looks at SectionType and not at the table. Row and type
    // must therefore belong together: for type 4 it reads h from column 1, for the other three
    // from column 2.
    case 1:
        if (!PickRow(t.HeaTable, in.HeaIndex, row)) return false;
        caption = LoadEuropeanISection(model, row);
        return true;
    case 2:
        if (!PickRow(t.HebTable, in.HebIndex, row)) return false;
        caption = LoadEuropeanISection(model, row);
        return true;
    case 3:
        if (!PickRow(t.HemTable, in.HemIndex, row)) return false;
        caption = LoadEuropeanISection(model, row);
        return true;
    case 4:
        if (!PickRow(t.IpeTable, in.IpeIndex, row)) return false;
        caption = LoadEuropeanISection(model, row);
        return true;
    case 5:
        if (!PickRow(t.UpeTable, in.UpeIndex, row)) return false;
        caption = LoadUpeSection(model, row);
        return true;
    case 15:
        if (!PickRow(t.InpTable, in.InpIndex, row)) return false;
        caption = LoadInpSection(model, row);
        return true;
    case 16:
        if (!PickRow(t.UnpTable, in.UnpIndex, row)) return false;
        caption = LoadUnpSection(model, row);
        return true;
    case 101: {
        // The stored series number selects both the table and its own row index, so the three
        // series keep separate selections.
        bool found = false;
        if (in.UkBeamSeries == 1) {
            found = PickRow(t.UbTable, in.UbIndex, row);
        } else if (in.UkBeamSeries == 2) {
            found = PickRow(t.UcTable, in.UcIndex, row);
        } else if (in.UkBeamSeries == 3) {
            found = PickRow(t.UbpTable, in.UbpIndex, row);
        } else {
            // Without a known series there is no table to look in, so the reason changes from a
            // missing row to a missing series.
            reason = Refusal::NoSeries;
            return false;
        }
        if (!found) return false;
        // Listed in the order of the series numbers 1, 2, 3. The branches above have already
        // returned for any other number, so the index UkBeamSeries - 1 stays within 0 to 2.
        static const char* const prefixes[] = {"UB ", "UC ", "UBP "};
        caption = LoadUkBeamSection(model, row, prefixes[in.UkBeamSeries - 1]);
        return true;
    }
    case 102:
        if (!PickRow(t.JoistTable, in.JoistIndex, row)) return false;
        caption = LoadJoistSection(model, row);
        return true;
    case 103: {
        bool found = false;
        if (in.UkChannelSeries == 1) {
            found = PickRow(t.PfcTable, in.PfcIndex, row);
        } else if (in.UkChannelSeries == 2) {
            found = PickRow(t.ChTable, in.ChIndex, row);
        } else {
            reason = Refusal::NoSeries;
            return false;
        }
        if (!found) return false;
        // Unlike the beam loader, this one receives the series number itself rather than a text
        // prefix.
        caption = LoadUkChannelSection(model, row, in.UkChannelSeries);
        return true;
    }
    // Also catches a type that IsSectionTypeAvailable accepts but that has no case here, so such a
    // type is refused instead of computed from an empty row.
    default:
        reason = Refusal::TypeNotAvailable;
        return false;
    }
}

// The steps depend on each other: the loader sets SectTmax, the strength step needs SectTmax and
// sets Epsilon, and the effective section and the classification need Epsilon. Results are tested
// last, because a row with plausible dimensions can still overflow.
bool CalculateOpenRolledSection(Model& model, MessageBox& box)
{
    CurrentSection& s = model.currentSection;
    Refusal reason = Refusal::NoTableRow;
    std::string caption;
    if (!LoadOpenRolledSection(model, reason, caption)) return Refuse(model, box, reason);
    if (!HasOpenSectionDimensions(s)) return Refuse(model, box, Refusal::InvalidDimensions);
    s.BeamCaption = caption;
    if (!SetSectionSteelStrength(model)) return Refuse(model, box, Refusal::NoYieldStrength);
    // Tested after the strength step because that step may have just replaced eta with the annex
    // value.
    if (!HasPositiveFactors(model.designSettings)) return Refuse(model, box, Refusal::NoPartialFactors);
    if (IsChannel(s.SectionType)) {
        CalcChannelEffective(s);
    } else {
        CalcISectionEffective(s);
    }
    CalcISectionResistance(model);
    if (!HasUsableResistances(s)) return Refuse(model, box, Refusal::InvalidDimensions);
    return true;
}

// The steel step: the yield strength by the largest thickness and eta, then positive factors.
bool SetSteelAndFactors(Model& model, MessageBox& box)
{
    // SectTmax must already be in the record, since the table strength depends on it.
    if (!SetSectionSteelStrength(model)) return Refuse(model, box, Refusal::NoYieldStrength);
    if (!HasPositiveFactors(model.designSettings)) return Refuse(model, box, Refusal::NoPartialFactors);
    return true;
}

// Welded I sections: the plates are tested before anything is computed.
bool CalculateWeldedISection(Model& model, MessageBox& box)
{
    CurrentSection& s = model.currentSection;
    const bool mono = s.SectionType == 22;
    // Testing the plates first keeps impossible input, such as flanges that leave no web, out of
    // the divisions that follow.
    if (!WeldedIPlatesFormSection(model.sectionInputs, s.SectionType)) return Refuse(model, box, Refusal::NoWeldedI);
    s.BeamCaption = mono ? CalcWeldedMonoI(model) : CalcWeldedI(model);
    if (!SetSteelAndFactors(model, box)) return false;
    if (mono) {
        CalcMonoIEffective(s);
        CalcMonoIResistance(model);
    } else {
        // Type 21 uses the same core as the rolled sections. With a stocky web its shear area
        // there is eta * hw * tw, with no fillet or flange share.
        CalcISectionEffective(s);
        CalcISectionResistance(model);
    }
    // Type 22 has unequal flanges, so its bending results depend on which flange is compressed and
    // are stored once for top and once for bottom. These pairs are tested for finite values in
    // place of the single results that type 21 fills.
    const bool finite = mono ? Finite({s.SectMcRdTopCompressed, s.SectMcRdBottomCompressed, s.SectMeffRdTopCompressed,
                                       s.SectMeffRdBottomCompressed, s.SectWDesignTopCompressed,
                                       s.SectWDesignBottomCompressed, s.SectMRdLtbTopCompressed,
                                       s.SectMRdLtbBottomCompressed, s.SectMfRd, s.SectVcRd, s.SectVplRd})
                             : HasUsableResistances(s);
    if (!finite) return Refuse(model, box, Refusal::InvalidDimensions);
    return true;
}

bool CalculateGeneralProfile(Model& model, MessageBox& box)
{
    CurrentSection& s = model.currentSection;
    const SectionInputs& in = model.sectionInputs;
    s.BeamCaption = "General profile";
    // Set before the strength step, which uses the typed thickness to choose between the two yield
    // columns.
    s.SectTmax = in.GeneralTmax;
    LoadGeneralProfile(model);
    // Typed properties that a resistance or the beam stiffness divides by, or that give no
    // resistance at all, do not describe a section.
    if (!(Positive(in.GeneralArea) && Positive(in.GeneralShearAreaZ) && Positive(in.GeneralIy) &&
          Positive(in.GeneralWelY) && Positive(in.GeneralWplY) && Finite({in.GeneralIz, in.GeneralIt, in.GeneralIw}))) {
        return Refuse(model, box, Refusal::InvalidDimensions);
    }
    // Reached only when the typed properties passed, so the resistances are not computed from a
    // zero area or modulus.
    if (!SetSectionSteelStrength(model)) return Refuse(model, box, Refusal::NoYieldStrength);
    if (!HasPositiveFactors(model.designSettings)) return Refuse(model, box, Refusal::NoPartialFactors);
    if (!CalcGeneralResistance(model)) return Refuse(model, box, Refusal::NoYieldStrength);
    // The mass is tested separately because HasUsableResistances does not look at it, yet it
    // becomes the self-weight of the span.
    if (!HasUsableResistances(s) || !std::isfinite(s.SectMass)) return Refuse(model, box, Refusal::InvalidDimensions);
    return true;
}

// The closed plate sections with unequal flanges: HSQ beams (24, 25) and the box (27).
bool CalculateUnequalFlangeClosedSection(Model& model, MessageBox& box)
{
    CurrentSection& s = model.currentSection;
    const int16_t type = s.SectionType;
    // The last branch stands for type 27: CalculateSection sends only 24, 25 and 27 here. The
    // result is tested before the strength step, so plates that form no section go no further.
    const bool formed = type == 24 ? CalcHsqSymmetric(model) : type == 25 ? CalcHsqNonSymmetric(model) : CalcMonoBox(model);
    if (!formed) return Refuse(model, box, Refusal::InvalidDimensions);
    if (!SetSectionSteelStrength(model)) return Refuse(model, box, Refusal::NoYieldStrength);
    if (!HasPositiveFactors(model.designSettings)) return Refuse(model, box, Refusal::NoPartialFactors);
    if (type == 27) {
        CalcMonoBoxEffective(s);
        CalcMonoBoxResistance(model);
    } else {
        CalcHsqEffective(s);
        CalcHsqResistance(model, box);
    }
    if (!HasFiniteUnequalFlangeResults(s)) return Refuse(model, box, Refusal::InvalidDimensions);
    return true;
}

// Hollow sections from the tables (6 to 9) and the welded box (23), with the shared class,
// effective section and resistances.
bool CalculateClosedRectangle(Model& model, MessageBox& box)
{
    CurrentSection& s = model.currentSection;
    const SectionTables& t = model.sectionTables;
    const SectionInputs& in = model.sectionInputs;
    const int16_t type = s.SectionType;
    ProfileRow row;
    // Four types look up a table row; type 23 has none and instead asks whether its plates close.
    // In that case row stays as constructed and is not used below.
    const bool found = type == 6   ? PickRow(t.ShsTable, in.ShsHotIndex, row)
                       : type == 7 ? PickRow(t.RhsTable, in.RhsHotIndex, row)
                       : type == 8 ? PickRow(t.CfshsTable, in.ShsColdIndex, row)
                       : type == 9 ? PickRow(t.CfrhsTable, in.RhsColdIndex, row)
                                   : BoxPlatesClose(in);
    // A false result means unusable plates for type 23 and a missing table row for the others,
    // hence the two reasons.
    if (!found) return Refuse(model, box, type == 23 ? Refusal::InvalidDimensions : Refusal::NoTableRow);
    switch (type) {
    case 6: s.BeamCaption = LoadShsSection(model, row); break;
    case 7: s.BeamCaption = LoadRhsSection(model, row); break;
    case 8: s.BeamCaption = LoadCfshsSection(model, row); break;
    case 9: s.BeamCaption = LoadCfrhsSection(model, row); break;
    default: s.BeamCaption = CalcWeldedBox(model); break;
    }
    // The test written for open sections serves here too, so the loaders and CalcWeldedBox must
    // fill the same fields, including both flat widths and hw.
    if (!HasOpenSectionDimensions(s)) return Refuse(model, box, Refusal::InvalidDimensions);
    if (!SetSteelAndFactors(model, box)) return false;
    CalcHollowEffective(s);
    CalcHollowResistance(model);
    if (!HasUsableResistances(s)) return Refuse(model, box, Refusal::InvalidDimensions);
    return true;
}

bool CalculateTubeSection(Model& model, MessageBox& box)
{
    CurrentSection& s = model.currentSection;
    if (!TubeDimensionsValid(model.sectionInputs)) return Refuse(model, box, Refusal::InvalidDimensions);
    s.BeamCaption = CalcTube(model);
    // The tube has its own short list, as it has no separate flange and web plates to test.
    if (!(Positive(s.SectArea) && Positive(s.SectIy) && Positive(s.SectWelY) && Positive(s.SectWplY))) {
        return Refuse(model, box, Refusal::InvalidDimensions);
    }
    if (!SetSteelAndFactors(model, box)) return false;
    CalcTubeResistance(model);
    // The class is known only after CalcTubeResistance has run, so a slender tube is refused
    // afterwards and its computed values are discarded by CalculateSection.
    if (s.SectClass == 4) {
        const char sep = model.appState.DecimalSeparator();
        // The flat web width and web thickness fields stand for D and t here. For a strength of
        // 355 the limit 90 ε² in the message is 90 * 235 / 355, shown as 59.6.
        const double ratio = static_cast<double>(s.SectWebC) / s.SectTw;
        return Refuse(model, box, Refusal::SlenderTube,
                      " D/t = " + FormatNumber(ratio, "0.0", sep) + ", 90 ε² = " +
                          FormatNumber(TubeClassLimit(3, s.Epsilon), "0.0", sep) + ".");
    }
    if (!Finite({s.SectMcRd, s.SectVcRd, s.SectMass})) return Refuse(model, box, Refusal::InvalidDimensions);
    return true;
}

// Selects the types that share CalculateClosedRectangle; the other closed types, 24, 25, 27 and
// 31, have their own routes.
bool IsClosedRectangleType(int16_t type) { return (type >= 6 && type <= 9) || type == 23; }

// Codes are compared exactly, so "Uk " matches with its trailing space and not without it. For an
// unlisted code SetSectionSteelStrength leaves eta as it is.
bool IsNationalAnnex(const std::string& code)
{
    for (const char* annex : {"Euc", "Swe", "Fin", "Uk ", "Nor", "Den"}) {
        if (code == annex) return true;
    }
    return false;
}

} // namespace

// Takes the yield strength from the grade table when the index names a listed grade, then derives
// Epsilon from the strength in force. An index outside that range, negative ones included, keeps
// the present strength.
bool SetSteelStrength(Model& model, int16_t gradeIndex)
{
    DesignSettings& d = model.designSettings;
    CurrentSection& s = model.currentSection;
    const SteelGradeTable& grades = model.sectionTables.SteelGrades;
    // The last grade of the list stands for a typed strength, which stays in force.
    if (gradeIndex >= 0 && gradeIndex < grades.SteelGradeLastIndex && gradeIndex < MaxSteelGrades) {
        const auto& yield = grades.SteelGradeYield[static_cast<std::size_t>(gradeIndex)];
        // The limit belongs to the first column: a largest thickness of 40.0 reads yield[1], 40.1
        // reads yield[2].
        d.YieldStrength = s.SectTmax <= 40.0F ? yield[1] : yield[2];
    }
    // Covers a typed strength and a table value alike. Epsilon is zeroed on failure so that no
    // value from an earlier strength remains in the record.
    if (!(std::isfinite(d.YieldStrength) && d.YieldStrength > 0.0F)) {
        s.Epsilon = 0.0F;
        return false;
    }
    // Equals 1 at a strength of 235 and falls as the strength rises: 355 gives sqrt(235 / 355) =
    // 0.814, which tightens the class limits.
    s.Epsilon = static_cast<float>(std::sqrt(235.0 / d.YieldStrength));
    return true;
}

// Sets strength, Epsilon and eta together for the thickness now in the record. On failure it
// returns before touching eta.
bool SetSectionSteelStrength(Model& model)
{
    DesignSettings& d = model.designSettings;
    if (!SetSteelStrength(model, d.SteelGradeIndex)) return false;
    // eta of the annex (EN 1993-1-5 5.1 (2)) follows the strength of this section, not the
    // strength of the section computed before.
    if (IsNationalAnnex(d.AnnexCode)) d.Eta = AnnexEta(d.AnnexCode, d.YieldStrength);
    return true;
}

// Reads the mass of the current record, so it must follow a successful calculation. An index that
// is not a span is ignored without a message.
void SetSpanSelfWeight(Model& model, int span)
{
    if (!IsSpanIndex(span)) return;
    // Dividing by 100 takes gravity as 10 m/s²: a mass of 20 kg/m becomes 0.2 kN/m.
    const double kNPerMetre = static_cast<double>(model.currentSection.SectMass) / 100.0;
    model.analysisResults.SpanSelfWeight[static_cast<std::size_t>(span)] = static_cast<float>(kNPerMetre);
}

// This list has to agree with the dispatch in CalculateSection and the cases of
// LoadOpenRolledSection. A type missing here that has no branch of its own in the dispatch is
// refused before any table is read.
bool IsSectionTypeAvailable(int16_t sectionType)
{
    switch (sectionType) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 15: case 16: case 21: case 22:
    case 23: case 24: case 25: case 27: case 31: case 41: case 101: case 102: case 103:
        return true;
    default:
        return false;
    }
}

// Decides two things: HasUsableResistances does not ask these types for a lateral-torsional
// buckling resistance, and CalculateSection sets LtbCheckToBeCleared for them.
bool IsClosedSectionType(int16_t sectionType)
{
    switch (sectionType) {
    case 6: case 7: case 8: case 9: case 23: case 24: case 25: case 27: case 31:
        return true;
    default:
        return false;
    }
}

// Works directly on the shared record and design settings, then either keeps the result or puts
// the old values back. The helpers can therefore return at any step without cleaning up after
// themselves.
bool CalculateSection(Model& model, int span, MessageBox& box)
{
    CurrentSection& s = model.currentSection;
    // Happens before the copy is taken, so a bad span index changes nothing but the valid flag and
    // the error text.
    if (!IsSpanIndex(span)) return Refuse(model, box, Refusal::InvalidDimensions);
    // A refused section leaves the record of the section computed before, marked not valid; the
    // chosen type stays, so that the next accepted input is computed as that type.
    const CurrentSection previous = s;
    // Strength and eta live in the design settings, outside the copied record, yet the strength
    // step overwrites them, so they are saved separately.
    const float previousFy = model.designSettings.YieldStrength, previousEta = model.designSettings.Eta;
    bool ok = false;
    // The types with their own calculation come first, because IsSectionTypeAvailable accepts them
    // too and its branch would send them to the open rolled loader.
    if (s.SectionType == 41) {
        ok = CalculateGeneralProfile(model, box);
    } else if (s.SectionType == 21 || s.SectionType == 22) {
        ok = CalculateWeldedISection(model, box);
    } else if (IsClosedRectangleType(s.SectionType)) {
        ok = CalculateClosedRectangle(model, box);
    } else if (s.SectionType == 31) {
        ok = CalculateTubeSection(model, box);
    } else if (s.SectionType == 24 || s.SectionType == 25 || s.SectionType == 27) {
        ok = CalculateUnequalFlangeClosedSection(model, box);
    } else if (IsSectionTypeAvailable(s.SectionType)) {
        ok = CalculateOpenRolledSection(model, box);
    } else {
        ok = Refuse(model, box, Refusal::TypeNotAvailable);
    }
    if (!ok) {
        // Error, type and type name are taken out first, since the next assignment overwrites the
        // whole record.
        const std::string error = s.SectionError;
        const int16_t type = s.SectionType;
        const std::string typeName = s.SectionTypeName;
        s = previous;
        s.SectionType = type;
        s.SectionTypeName = typeName;
        // Without this a refused section would leave its own strength and eta behind, next to the
        // restored resistances of the earlier section.
        model.designSettings.YieldStrength = previousFy;
        model.designSettings.Eta = previousEta;
        s.SectionValid = false;
        s.SectionError = error;
        return false;
    }
    // Written after success only, so a refused section leaves the span with its earlier
    // self-weight.
    SetSpanSelfWeight(model, span);
    s.LtbCheckToBeCleared = IsClosedSectionType(s.SectionType);
    s.SectionValid = true;
    s.SectionError.clear();
    return true;
}

// Stops at the first refusal, so the user does not get the same message again for the remaining
// spans. With a span count of 0 nothing is computed and the result is true.
bool CalculateSectionAllSpans(Model& model, MessageBox& box)
{
    // Spans are numbered from 1, and MaxSpans bounds the loop even if the stored count is larger.
    for (int span = 1; span <= model.structureModel.SpanCount && span <= MaxSpans; ++span) {
        if (!CalculateSection(model, span, box)) return false;
    }
    return true;
}

// Reads the stored type and inputs, not the computed results, so the name can be found for a
// refused section too. An empty string means that there is no picture.
std::string SectionPictureName(const Model& model)
{
    const SectionInputs& in = model.sectionInputs;
    switch (model.currentSection.SectionType) {
    case 1: case 2: case 3: return "pic_hea";
    case 4: return "pic_ipe";
    case 5: return "pic_upe";
    case 6: case 8: return "pic_shs";
    case 7: case 9: return in.RhsUpright == 1 ? "pic_rhs" : "pic_rhsw";
    case 15: return "pic_inp";
    case 16: return "pic_unp";
    case 21: case 41: return "pic_i";
    // Equal widths fall to the second picture, because the first needs width 1 to be strictly
    // larger.
    case 22: return in.MonoIWidth1 > in.MonoIWidth2 ? "pic_it" : "pic_ib";
    // Any overhang other than exactly 0 selects the first picture, a negative one included.
    case 23: return in.BoxFlangeOverhang != 0.0F ? "pic_box" : "pic_box_1";
    case 24: return in.FlangeLoadingIgnored == 1 ? "pic_hsq1" : "pic_hsq1L";
    case 25: return in.FlangeLoadingIgnored == 1 ? "pic_hsq2" : "pic_hsq2L";
    case 27: return "pic_box2";
    case 31: return "pic_tube";
    case 101:
        if (in.UkBeamSeries == 1) return "pic_ub";
        if (in.UkBeamSeries == 2) return "pic_uc";
        if (in.UkBeamSeries == 3) return "pic_ubp";
        // An unknown series has no picture, just as LoadOpenRolledSection refuses it with
        // NoSeries.
        return "";
    case 102: return "pic_j";
    case 103:
        if (in.UkChannelSeries == 1) return "pic_pfc";
        if (in.UkChannelSeries == 2) return "pic_ch";
        return "";
    default: return "";
    }
}

// Single-digit types are padded to two digits: 7 gives "p07", 23 gives "p23" and 101 gives "p101".
// The cases cover the same types as IsSectionTypeAvailable, so a type added there needs a case
// here as well.
std::string SectionFormName(int16_t sectionType)
{
    switch (sectionType) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
        return "p0" + std::to_string(sectionType);
    case 15: case 16: case 21: case 22: case 23: case 24: case 25: case 27: case 31: case 41:
    case 101: case 102: case 103:
        return "p" + std::to_string(sectionType);
    default:
        // The empty string tells the caller that the type has no window.
        return "";
    }
}

} // namespace zarvel
