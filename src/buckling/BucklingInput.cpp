// Stores the buckling window's input in the model with its refusals, and builds the result table,
// explanation texts and captions that the window shows for a span.
#include "buckling/BucklingInput.h"

#include "text/InputMismatch.h"
#include "text/NumberFormat.h"
#include "text/NumberParsing.h"

#include <algorithm>

namespace zarvel {

namespace {

// Section type code that brings C3 into play: the result table shows C3 for this type alone, and
// leaving any C box then reads the C3 box as well.
constexpr int16_t WeldedIUnequalFlanges = 22;
// Holds only for the C box being left; the neighbouring boxes read along with it are not measured
// against this limit. The comparison is strict, so a value equal to it is accepted.
constexpr float SmallestCFactor = 0.001F;

// The input of one flange of a span.
struct FlangeInput {
    // The members refer straight into BucklingData, so assigning through a local FlangeInput
    // changes the model at once. Such an object is meant to live only within one function.
    int16_t& restraintCount;
    bool& continuouslyRestrained;
    int16_t& pattern;
    float& k;
    bool& cFactorsManual;
    // Pointers, because an array cannot hold references; index 0 is C1, 1 is C2 and 2 is C3.
    std::array<float*, 3> c;
};

// Gives both flanges one shape, so the setters below need no top and bottom variants. It does not
// check the span: every caller calls ValidSpan first, since a negative span would turn into a huge
// index in the cast.
FlangeInput InputOf(BucklingData& d, int span, LtbFlange flange)
{
    // Spans count from 1 and index the arrays directly, without subtracting one.
    const auto s = static_cast<std::size_t>(span);
    if (flange == LtbFlange::Top)
        return {d.TopRestraintCount[s], d.TopContinuouslyRestrained[s], d.TopRestraintPattern[s],
                d.TopBucklingLengthFactor[s], d.TopCFactorsManual[s], {&d.TopC1[s], &d.TopC2[s], &d.TopC3[s]}};
    return {d.BottomRestraintCount[s], d.BottomContinuouslyRestrained[s], d.BottomRestraintPattern[s],
            d.BottomBucklingLengthFactor[s], d.BottomCFactorsManual[s],
            {&d.BottomC1[s], &d.BottomC2[s], &d.BottomC3[s]}};
}

// Span 0 is refused although the arrays are indexed from the span number itself. The setters do
// nothing for a refused span, and the functions that build something return it with its defaults.
bool ValidSpan(int span) { return span >= 1 && span <= MaxSpans; }

// Writes numbers with the decimal separator held in the application state, so a shown value
// follows the same setting on every box and table entry here.
std::string Format(const Model& model, float value, const char* pattern)
{
    return FormatNumber(value, pattern, model.appState.DecimalSeparator());
}

// An exact comparison: any other code, an empty one included, gives the Norwegian texts.
bool English(const std::string& languageCode) { return languageCode == "Eng"; }

} // namespace

// Point restraints and continuous restraint exclude each other. This function and
// SetContinuouslyRestrained each reset the other's setting, and both return the flange to computed
// C factors.
void ChooseRestraintCount(Model& model, int span, LtbFlange flange, int count)
{
    if (!ValidSpan(span)) return;
    FlangeInput in = InputOf(model.bucklingData, span, flange);
    in.continuouslyRestrained = false;
    // Clamped before the narrowing to 16 bits, so a large count ends at the maximum instead of
    // wrapping: 70000 would otherwise become 4464. A count of -1 becomes 0.
    in.restraintCount = static_cast<int16_t>(std::clamp(count, 0, MaxLtbRestraints));
    in.cFactorsManual = false;
}

void SetContinuouslyRestrained(Model& model, int span, LtbFlange flange)
{
    if (!ValidSpan(span)) return;
    FlangeInput in = InputOf(model.bucklingData, span, flange);
    in.continuouslyRestrained = true;
    in.cFactorsManual = false;
    // A held flange has no restraint points, so code that tests the count for being above zero
    // does not take it for a flange split into segments.
    in.restraintCount = 0;
}

// Sets pattern and factor together so that they agree: option 2 gives pattern 3 and k = 0.7. An
// option outside 0 to 3 is ignored, not clamped, and leaves both as they were.
void ChooseBucklingLengthOption(Model& model, int span, LtbFlange flange, int option)
{
    static constexpr std::array<float, 4> Factors{2.0F, 1.0F, 0.7F, 0.5F};
    if (!ValidSpan(span) || option < 0 || option > 3) return;
    FlangeInput in = InputOf(model.bucklingData, span, flange);
    in.pattern = static_cast<int16_t>(option + 1);
    in.k = Factors[static_cast<std::size_t>(option)];
}

// Changes the pattern only. After option 2, for example, k stays at 0.7 until
// StoreTypedBucklingLength accepts another value.
void ChooseTypedBucklingLength(Model& model, int span, LtbFlange flange)
{
    if (!ValidSpan(span)) return;
    InputOf(model.bucklingData, span, flange).pattern = 5;
}

// Raises the flag without touching the C values; StoreTypedCFactors stores those separately and
// does not raise the flag itself.
void SetCFactorsManual(Model& model, int span, LtbFlange flange)
{
    if (!ValidSpan(span)) return;
    InputOf(model.bucklingData, span, flange).cFactorsManual = true;
}

void ChooseLoadLevel(Model& model, int16_t level)
{
    // A level outside the range leaves the previous one in force.
    if (level >= 1 && level <= 4) model.bucklingData.LoadLevel = level;
}

void ChooseMomentOption(Model& model, int option)
{
    // Only two values are ever stored: -1 for option 0, and 0 for every other option, even one the
    // window does not have.
    model.bucklingData.LtbMomentOption = option == 0 ? int16_t{-1} : int16_t{0};
}

// Tests in order that the text is a number, that it is within range and that the span exists, and
// writes k only after all three. The pattern is not changed here; ChooseTypedBucklingLength does
// that.
BoxOutcome StoreTypedBucklingLength(Model& model, MessageBox& messages, int span, LtbFlange flange,
                                    const std::string& text)
{
    BoxOutcome out{false, text};
    std::string typed = text;
    const std::optional<float> k = ParseNumber(typed, model.appState.DecimalCommaLocale);
    if (!k) {
        // The k box speaks English whatever the language.
        ShowInputMismatchMessage(messages, "Eng");
        return out;
    }
    // Formatted before the range test, so a refused 2.5 comes back as 2.50, while text that is no
    // number comes back as typed. The test and the model use the unrounded value: 1.234 is shown
    // with two decimals but stored in full.
    out.text = Format(model, *k, "#0.00");
    // Both limits are exact in binary, so a typed 0.5 or 2.0 passes.
    if (*k < 0.5F || *k > 2.0F) {
        messages.Show("", " 0.5 <= k  <= 2.0 ", MessageIcon::Exclamation);
        return out;
    }
    // An invalid span is refused without a message, since the typed text is not at fault.
    if (!ValidSpan(span)) return out;
    InputOf(model.bucklingData, span, flange).k = *k;
    out.accepted = true;
    return out;
}

// Works in two phases: all needed boxes are read and checked first, and only then is anything
// written. Storing inside the reading loop would leave C1 changed when C2 turns out to be
// unreadable.
BoxOutcome StoreTypedCFactors(Model& model, MessageBox& messages, int span, LtbFlange flange, int box,
                              const std::array<std::optional<std::string>, 3>& texts)
{
    BoxOutcome out;
    // Turns the box number 1 to 3 into an index 0 to 2; a number outside that range falls to the
    // nearest box.
    const int left = std::clamp(box, 1, 3) - 1;
    out.text = texts[static_cast<std::size_t>(left)].value_or("");
    const bool weldedUnequal = model.currentSection.SectionType == WeldedIUnequalFlanges;
    // C1 up to the box left, then the boxes after it: C2 after C1, C3 for the unequal-flange I.
    std::array<bool, 3> read{};
    for (int i = 0; i <= left; ++i) read[static_cast<std::size_t>(i)] = true;
    if (left == 0) read[1] = true;
    if (weldedUnequal) read[2] = true;
    std::array<std::optional<float>, 3> values{};
    for (std::size_t i = 0; i < 3; ++i) {
        // A skipped box keeps its entry in values empty, which later leaves the stored factor as
        // it is.
        if (!read[i] || !texts[i]) continue;
        std::string typed = *texts[i];
        values[i] = ParseNumber(typed, model.appState.DecimalCommaLocale);
        // The first unreadable box ends the reading, so one message appears at most. The box left
        // then keeps its text as typed, even if the bad text is in a neighbour.
        if (!values[i]) {
            ShowInputMismatchMessage(messages, model.designSettings.LanguageCode);
            return out;
        }
    }
    // The box left is always among those read, so its value is missing only when it was passed as
    // nullopt. That ends in a refusal without a message.
    const std::optional<float> own = values[static_cast<std::size_t>(left)];
    if (!own) return out;
    out.text = Format(model, *own, "#0.000");
    if (*own < SmallestCFactor) {
        ShowInputMismatchMessage(messages, model.designSettings.LanguageCode);
        return out;
    }
    if (!ValidSpan(span)) return out;
    FlangeInput in = InputOf(model.bucklingData, span, flange);
    for (std::size_t i = 0; i < 3; ++i) {
        // Writes through the pointers into the model, and only the factors that were read.
        if (values[i]) *in.c[i] = *values[i];
    }
    out.accepted = true;
    return out;
}

// Needs no span, because one distance serves all spans. There is no range test either, so zero and
// negative distances are stored.
BoxOutcome StoreLoadLevelDistance(Model& model, MessageBox& messages, const std::string& text)
{
    BoxOutcome out{false, text};
    std::string typed = text;
    const std::optional<float> distance = ParseNumber(typed, model.appState.DecimalCommaLocale);
    if (!distance) {
        ShowInputMismatchMessage(messages, "Eng");
        return out;
    }
    model.bucklingData.LoadLevelDistance = *distance;
    // The box shows no decimals, but the model keeps the value as read, such as 12.6.
    out.text = Format(model, *distance, "0");
    out.accepted = true;
    return out;
}

// ---- Result table ----

namespace {

// One flange's result arrays and settings, so that FlangeTable serves both flanges. The arrays are
// held by reference, and an instance is only built for the duration of a call.
struct FlangeResults {
    const SpanCombinationArray<float>& c1;
    const SpanCombinationArray<float>& c2;
    const SpanCombinationArray<float>& c3;
    const SpanCombinationArray<float>& segmentC1;
    const SpanCombinationArray<float>& segmentC3;
    const SpanCombinationArray<float>& mbRd;
    int16_t restraintCount;
    // The governing combination of the flange in this span, used as the second index into the
    // arrays.
    int16_t combination;
    bool neverCompressed;
};

LtbResultFlange FlangeTable(const Model& model, int span, const FlangeResults& r)
{
    LtbResultFlange out;
    const auto s = static_cast<std::size_t>(span);
    // Keeps the index within 0 to MaxCombinations whatever the stored combination number is.
    const int c = std::clamp<int>(r.combination, 0, MaxCombinations);
    const auto k = static_cast<std::size_t>(c);
    const LtbResultBox notApplicable{"N/A", true};
    const bool weldedUnequal = model.currentSection.SectionType == WeldedIUnequalFlanges;
    // With restraint points the factors come from the segment arrays, and C2 is not applicable
    // whether or not the span carries load. Without them the whole-span arrays are used, and C2
    // depends on the load.
    if (r.restraintCount > 0) {
        out.c[0] = {Format(model, r.segmentC1[s][k], "0.000"), false};
        out.c[1] = notApplicable;
        out.c[2] = weldedUnequal ? LtbResultBox{Format(model, r.segmentC3[s][k], "0.000"), false} : notApplicable;
    } else {
        out.c[0] = {Format(model, r.c1[s][k], "0.000"), false};
        out.c[1] = model.loadTables.SpanLoaded[s] ? LtbResultBox{Format(model, r.c2[s][k], "0.000"), false}
                                                  : notApplicable;
        out.c[2] = weldedUnequal ? LtbResultBox{Format(model, r.c3[s][k], "0.000"), false} : notApplicable;
    }
    out.mbRd = {Format(model, r.mbRd[s][k], "0.0"), false};
    // Has to follow both branches, because it replaces the three C boxes they filled. The
    // resistance keeps its number.
    if (r.neverCompressed) out.c = {notApplicable, notApplicable, notApplicable};
    return out;
}

} // namespace

LtbResultTable FillLtbResultTable(const Model& model, int span)
{
    LtbResultTable table;
    // An invalid span gives a table with empty texts and no box marked as disabled.
    if (!ValidSpan(span)) return table;
    const auto s = static_cast<std::size_t>(span);
    const BucklingData& d = model.bucklingData;
    const CheckResults& r = model.checkResults;
    // The values are matched to the members of FlangeResults by position. The six arrays share one
    // type, so swapping two of them would still compile and show the wrong factor.
    table.bottom = FlangeTable(model, span,
                               {d.LtbBottomC1, d.LtbBottomC2, d.LtbBottomC3, d.LtbBottomSegmentC1, d.LtbBottomSegmentC3,
                                d.LtbBottomMbRd, d.BottomRestraintCount[s], r.SpanMaxLtbBottomComb[s],
                                d.BottomNeverCompressed[s]});
    table.top = FlangeTable(model, span,
                            {d.LtbTopC1, d.LtbTopC2, d.LtbTopC3, d.LtbTopSegmentC1, d.LtbTopSegmentC3, d.LtbTopMbRd,
                             d.TopRestraintCount[s], r.SpanMaxLtbTopComb[s], d.TopNeverCompressed[s]});
    return table;
}

// ---- Explanation texts ----

LtbExplanationTexts FillLtbExplanationTexts(Model& model, int span, bool manualTicked)
{
    LtbExplanationTexts t;
    // Returns before the model is touched, so an invalid span changes no setting.
    if (!ValidSpan(span)) return t;
    const auto s = static_cast<std::size_t>(span);
    BucklingData& d = model.bucklingData;
    const bool eng = English(model.designSettings.LanguageCode);
    const bool loaded = model.loadTables.SpanLoaded[s];
    const bool topHeld = d.TopContinuouslyRestrained[s];
    const bool bottomHeld = d.BottomContinuouslyRestrained[s];
    const bool topPoints = d.TopRestraintCount[s] > 0;
    const bool bottomPoints = d.BottomRestraintCount[s] > 0;
    // Both note texts are filled in every case; the shown flags decide whether they appear.
    t.topNote = eng ? std::string(" Top flange continuously supported,") + " no lateral torsional buckling"
                    : std::string(" Top flens kontinuerlig staget,") + " ingen vipping av flens";
    t.bottomNote = eng ? std::string(" Bottom flange continuously supported,") + " no lateral torsional buckling"
                       : std::string(" Bunn flens kontinuerlig staget,") + " ingen vipping av flens";
    const std::string bothHeldCaption = eng ? "Both flanges are continuously restrained" : "Stagpunkter i top- og bunn flens";
    const std::string bothRestrainedCaption = eng ? "Both flanges are  restrained" : "Stagpunkter i top- og bunn flens";
    const std::string validNote = eng ? std::string("Only valid for loaded member") + " and flanges with no restraints"
                                      : std::string("Felt som er belastet og") + " flenser uten stagpunkter";

    d.SpanLtbState[s] = manualTicked;
    // Without manual input, a caption is chosen and a note shown only where at least one flange is
    // held along its length and the other is restrained too. With the top held and two points on
    // the bottom, the top note appears. Points on both flanges fall through to the standard
    // caption.
    if (!manualTicked) {
        t.cFactorsNote = validNote;
        if (topHeld && bottomHeld) {
            t.restraintCaption = bothHeldCaption;
            t.topNoteShown = t.bottomNoteShown = true;
        } else if (bottomHeld && topPoints) {
            t.restraintCaption = bothHeldCaption;
            t.bottomNoteShown = true;
        } else if (topHeld && bottomPoints) {
            t.restraintCaption = bothRestrainedCaption;
            t.topNoteShown = true;
        }
    } else {
        if (loaded)
            t.cFactorsNote = eng ? validNote : std::string("Felt som er belastet og flenser ") + "uten stagpunkter";
        // With manual input, any restraint on both flanges gives the same caption, points on both
        // included, and neither flange note is shown.
        if ((topHeld && bottomHeld) || (bottomHeld && topPoints) || (topHeld && bottomPoints) ||
            (topPoints && bottomPoints))
            t.restraintCaption = bothRestrainedCaption;
        if (bottomHeld && topPoints) t.loadLevelDisabled = true;
    }
    // Any other restraint setting shows the frame's own caption again, not one left by another span.
    if (!t.restraintCaption) {
        t.restraintCaption = eng ? "Lateral restraints points at top and bottom flanges" : "Stagpunkter i top- og bunn flens";
    }
    // Comes after both branches so that the text for an unloaded span replaces any note they set.
    if (!loaded) {
        t.cFactorsNote = eng ? "No eksternal load on span" : "Ingen last i felt";
        t.cValuesButtonShown = false;
    }
    if (manualTicked) {
        // Typed C factors are open only for a flange without any restraint. With two points on the
        // top flange and none on the bottom, the bottom boxes open and the top ones stay closed.
        // Without the tick both keep their default, closed.
        t.bottomBoxesEnabled = !(bottomPoints || bottomHeld);
        t.topBoxesEnabled = !(topPoints || topHeld);
        if (!t.bottomBoxesEnabled) d.BottomCFactorsManual[s] = false;
    }
    // Shows the results already in the model; nothing is recalculated here, so a flag changed
    // above does not alter these numbers.
    t.results = FillLtbResultTable(model, span);
    return t;
}

// ---- Captions ----

std::vector<std::pair<std::string, std::string>> BucklingWindowCaptions(const std::string& languageCode)
{
    const bool eng = English(languageCode);
    // Keeps the two languages side by side, so a new caption cannot be added in one of them only.
    const auto pick = [eng](const char* english, const char* norwegian) { return std::string(eng ? english : norwegian); };
    const std::string bottom = pick("Bottom flange", "Bunn flens");
    const std::string top = pick("Top flange", "Top flens");
    // The entry frmVipping has to stay first, because BucklingWindowCaption takes the front of
    // this list without looking at the name.
    return {
        {"frmVipping", pick("Lateral torsional buckling parameters, member :    ", "Parametre for vippeberegning, felt :    ")},
        {"Fra_lat_tor", pick("Lateral Torsional buckling length", "Vippelengde")},
        {"Fra_kz_bot", bottom},
        {"Fra_lat_restr_bot", bottom},
        {"Fra_bot_cap", bottom},
        {"Fra_kz_top", top},
        {"Fra_lat_restr_top", top},
        {"Fra_top_cap", top},
        {"label2", pick("k - factor is related to member lenght or the lenght between restraint points",
                        "k - faktor er relatert til felt lengde eller avstand mellom stagpunkter")},
        {"Fra_lat_restraint", pick("Lateral restraints points at top and bottom flanges", "Stagpunkter i top- og bunn flens")},
        {"Fra_buck_cap", pick("C-factors and Torsional buckling Capacity in (kNm)", "C - factors and vippekapasitet i (kNm)")},
        {"Cfactor", pick("Manuel input of C - factors", "Manuell input av C - faktorer")},
        {"Fra_loadlevel", pick("Load level (for all spans)", "Lastangrepspunkt (for alle felt)")},
        {"Lbl_loadlevel", pick("Load level has only influence on loaded spans and non restrained flanges",
                               "Lastangrepspunkt virker bare på belastede felt og flenser som ikke har stagpunkter")},
        {"Fra_mom", pick("External torsional buckling moment (for all spans)", "Eksternt vippemoment (for alle felt)")},
        {"Opt_mom_0", pick("Max. abs. moment for unrestrained flanges", "Maks.abs. moment for ustagede flenser")},
        {"Opt_mom_1", pick("Neg. moment for top flanges and Pos. moment for bottom flanges",
                           "Neg. moment for top flenser og Pos. moment for bunn flenser")},
        {"fra_spanbuck", pick("Span no.", "Felt nr.")},
        {"Lbl_nobuck_bot", eng ? std::string(" Bottom flange continuously supported,") + " no lateral torsional buckling"
                               : std::string(" Bunn flens kontinuerlig staget,") + " ingen vipping av flens"},
        {"Lbl_nobuck_top", eng ? std::string(" Top flange continuously supported,") + " no lateral torsional buckling"
                               : std::string(" Top flens kontinuerlig staget,") + " ingen vipping av flens"},
    };
}

std::string BucklingWindowCaption(const std::string& languageCode, int span)
{
    // The first caption ends in spaces that separate it from the number: for "Eng" and span 2 it
    // ends in "member :    2". The span is not checked here.
    return BucklingWindowCaptions(languageCode).front().second + FormatNumber(span, "0");
}

} // namespace zarvel
