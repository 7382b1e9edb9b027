// The dimension windows' constants, their field rules and what their fields and options write.
#include "sectionforms/DimensionWindowSpecs.h"

#include "model/Model.h"

#include <algorithm>
#include <optional>

namespace zarvel {

namespace {

// Keeps two tables keyed by section type: the specs from which the windows are laid out, and the
// rules that test what is typed. Apart from iident, a control name in a spec's fields is also the
// key of its rule, which gives the model variable, the format and the test. A typed text is
// parsed, tested against the model's other inputs and stored only when accepted; the result then
// asks the caller to recalculate. Activation and the options write to the same Model, which is the
// only state that changes.
const std::vector<SectionLabelRow> MassRows{{"g =", "ostg", ""}, {"S =", "ostf", ""}};

// Appends the weight rows to the property rows, for windows that show them there and leave
// dimensionLabels empty. The argument is a copy, so a shared list such as PlainIProperties stays
// unchanged.
std::vector<SectionLabelRow> WithMass(std::vector<SectionLabelRow> rows)
{
    rows.insert(rows.end(), MassRows.begin(), MassRows.end());
    return rows;
}

// Shared by types 21 and 23. The order decides the place, since the layout cuts the list in half:
// with these eight rows A to Iz stand left and Iw to Weff,y right.
const std::vector<SectionLabelRow> PlainIProperties{
    {"A =", "osta", ""},         {"Iy =", "ostiy", ""},       {"Ix =", "ostix", ""},
    {"Iz =", "ostiz", ""},       {"Iw =", "ostiw", ""},       {"Wel,y =", "ostwely", ""},
    {"Wpl,y =", "ostwply", ""},  {"Weff,y =", "ostweffy", ""}};

// Members that a block does not set keep the defaults of DimensionWindowSpec. The order of the
// blocks matters only for p25, which starts as a copy of p24.
std::vector<DimensionWindowSpec> BuildSpecs()
{
    std::vector<DimensionWindowSpec> specs;

    DimensionWindowSpec p21;
    p21.name = "p21";
    p21.title = "I - double symetric";
    p21.sectionType = 21;
    p21.sketch = "pic21";
    // Names such as isth and isttw return in other windows, which is why a rule is looked up by
    // section type and name together.
    p21.fields = {{"isth", "h =", "mm"}, {"istb1", "b =", "mm"}, {"isttw", "tw =", "mm"}, {"isttf", "tf =", "mm"}};
    p21.enterOrder = {"isth", "istb1", "isttw", "isttf"};
    p21.dimensionLabels = MassRows;
    p21.propertyRows = PlainIProperties;
    specs.push_back(p21);

    DimensionWindowSpec p22;
    p22.name = "p22";
    p22.title = "I - single symmetric";
    p22.sectionType = 22;
    p22.sketch = "pic22";
    p22.fields = {{"isth", "h =", "mm"},   {"istb1", "b1 =", "mm"},   {"istb2", "b2 =", "mm"},
                  {"isttw", "tw =", "mm"}, {"isttf1", "tf1 =", "mm"}, {"isttf2", "tf2 =", "mm"}};
    p22.enterOrder = {"isth", "istb1", "istb2", "isttw", "isttf1", "isttf2"};
    p22.dimensionLabels = MassRows;
    // Two rows carry the same caption "ez ="; only their value controls, ostezel and ostezpl, tell
    // them apart.
    p22.propertyRows = {{"A =", "osta", ""},         {"Iy =", "ostiy", ""},       {"Ix =", "ostix", ""},
                        {"Iz =", "ostiz", ""},       {"Iw =", "ostiw", ""},       {"Wel,yt =", "ostwelyt", ""},
                        {"Wel,yb =", "ostwelyb", ""}, {"Wpl,y =", "ostwply", ""}, {"ez =", "ostezel", ""},
                        {"ez =", "ostezpl", ""},     {"zs =", "ozs", ""}};
    p22.capacity = CapacityKind::PerFlange;
    p22.classCaption = "Cross Section Class:";
    specs.push_back(p22);

    DimensionWindowSpec p23;
    p23.name = "p23";
    p23.title = "Box - Double symmetric";
    p23.sectionType = 23;
    p23.closed = true;
    p23.sketch = "pic23";
    p23.fields = {{"isth", "h =", "mm"}, {"istb1", "b =", "mm"}, {"ista", "a =", "mm"},
                  {"isttw", "tw =", "mm"}, {"isttf", "tf =", "mm"}};
    p23.enterOrder = {"isth", "istb1", "ista", "isttw", "isttf"};
    // Tab and Enter walk differently here: Tab reaches istb1 last, Enter reaches it second.
    p23.tabOrder = {"isth", "ista", "isttw", "isttf", "istb1"};
    p23.propertyRows = WithMass(PlainIProperties);
    p23.optionFrame = "fr_weld";
    p23.optionFrameCaption = "Weldsize (buckling curves)";
    // ChooseDimensionOption recognises the options by these control names, so a renamed option
    // must be changed there too.
    p23.options = {{"oweld0", "Yes"}, {"oweld1", "No"}};
    p23.pictureButton = true;
    specs.push_back(p23);

    DimensionWindowSpec p27;
    p27.name = "p27";
    p27.title = "BOX - Non symmetric flanges";
    p27.sectionType = 27;
    p27.closed = true;
    p27.sketch = "pic27";
    p27.fields = {{"isth", "h =", "mm"},  {"istb1", "b1=", "mm"},    {"istb2", "b2=", "mm"},   {"istc", "c =", "mm"},
                  {"isttw", "tw =", "mm"}, {"isttf1", "tf1 =", "mm"}, {"isttf2", "tf2 =", "mm"}};
    p27.enterOrder = {"isth", "istb1", "istb2", "istc", "isttw", "isttf1", "isttf2"};
    // With the weight rows this makes nine rows, five in the left column and four in the right.
    p27.propertyRows = WithMass({{"A =", "osta", ""},        {"Iy =", "ostiy", ""},  {"Wel,yt =", "ostwelyt", ""},
                                 {"Wel,yb =", "ostwelyb", ""}, {"ez =", "ostezel", ""}, {"ez =", "ostezpl", ""},
                                 {"Wply =", "ostwply", ""}});
    p27.capacity = CapacityKind::PerFlange;
    p27.classCaption = "Cross Section Class:";
    specs.push_back(p27);

    const std::vector<SectionLabelRow> hsqProperties =
        WithMass({{"A =", "osta", ""},          {"Iy =", "ostiy", ""},   {"Wel,yt =", "ostwelyt", ""},
                  {"Wel,yb =", "ostwelyb", ""}, {"Wply =", "ostwply", ""}, {"ez =", "ostezel", ""},
                  {"ez =", "ostezpl", ""}});

    DimensionWindowSpec p24;
    p24.name = "p24";
    p24.title = "HSQ -  symmetric flanges";
    p24.sectionType = 24;
    p24.closed = true;
    p24.sketch = "pic24";
    // A fourth value of 1 puts the field in the right column of the panel; the others stay in the
    // left one.
    p24.fields = {{"isth", "h =", "mm"},      {"istb1", "b1 =", "mm"},     {"istb2", "b2 =", "mm"},
                  {"isttw", "tw =", "mm", 1}, {"isttf1", "tf1 =", "mm", 1}, {"isttf2", "tf2 =", "mm", 1}};
    p24.enterOrder = {"isth", "istb1", "istb2", "isttw", "isttf1", "isttf2"};
    // iload appears here but neither in the fields nor in the Enter order: the layout creates it
    // with the options, and NextDimensionWindowField treats it on its own.
    p24.tabOrder = {"isth", "istb1", "istb2", "isttw", "isttf1", "isttf2", "opthsq0", "opthsq1", "Picture",
                    "Command1", "iload"};
    p24.propertyRows = hsqProperties;
    p24.capacity = CapacityKind::PerFlange;
    p24.classCaption = "Cross Section Class:";
    p24.optionFrame = "fr_hsq";
    p24.optionFrameCaption = "Consider flange loading (valid for q-load)";
    p24.options = {{"opthsq0", "Yes"}, {"opthsq1", "No"}};
    p24.pictureButton = true;
    p24.dimensionFrameWidth = 4900.0;
    specs.push_back(p24);

    // The copy takes over closed, the property rows, the capacity kind, the option controls and
    // the frame width. A later change to those in p24 therefore reaches p25 as well.
    DimensionWindowSpec p25 = p24;
    p25.name = "p25";
    p25.title = "HSQ - Non symmetric flanges";
    p25.sectionType = 25;
    p25.sketch = "pic25";
    p25.fields = {{"isth", "h =", "mm"},      {"istb1", "b1=", "mm"},       {"istb2", "b2=", "mm"},
                  {"istc", "c =", "mm"},      {"isttw", "tw =", "mm", 1},   {"isttf1", "tf1 =", "mm", 1},
                  {"isttf2", "tf2 =", "mm", 1}};
    p25.enterOrder = {"isth", "istb1", "istb2", "istc", "isttw", "isttf1", "isttf2"};
    // Cleared because the copied order names iload, which this window does not have.
    p25.tabOrder = {};
    p25.optionFrameCaption = "Consider flange loading (q-load)";
    specs.push_back(p25);

    DimensionWindowSpec p31;
    p31.name = "p31";
    p31.title = "Tube";
    p31.sectionType = 31;
    p31.closed = true;
    p31.sketch = "pic31";
    p31.fields = {{"istd", "d =", "mm"}, {"isttw", "t =", "mm"}};
    p31.enterOrder = {"istd", "isttw"};
    p31.dimensionLabels = MassRows;
    p31.propertyRows = {{"A =", "osta", ""},        {"Ix =", "ostix", ""},     {"Iy =", "ostiy", ""},
                        {"Wel,y =", "ostwely", ""}, {"Wpl,y =", "ostwply", ""}};
    p31.capacity = CapacityKind::Tube;
    p31.classCaption = "Sectionclass: ";
    // No option frame is set, and that is what makes the layout put these options straight into
    // the panel.
    p31.options = {{"opthot", "Hot finished"}, {"optcold", "Cold formed"}};
    specs.push_back(p31);

    DimensionWindowSpec p41;
    p41.name = "p41";
    p41.title = "General profile (welded)";
    p41.sectionType = 41;
    p41.sketch = "pic41";
    // iident is text, not a number: it has no unit and no entry in Rules, and
    // LeaveDimensionWindowField handles it before the lookup.
    p41.fields = {{"iident", "Ident:", ""},     {"istax", "Ax =", "mm2"},     {"istaz", "Az =", "mm2"},
                  {"istix", "Ix =", "mm4"},    {"istiy", "Iy =", "mm4"},     {"istiz", "Iz =", "mm4"},
                  {"istiw", "Iw =", "mm6"},    {"istwely", "Wel,y =", "mm3"}, {"istwply", "Wpl,y =", "mm3"}};
    // istiz is left out of the Enter walk, while Tab reaches it after the class options.
    p41.enterOrder = {"iident", "istax", "istaz", "istix", "istiy", "istiw", "istwely", "istwply"};
    p41.tabOrder = {"iident", "istax", "istaz", "istix", "istiy", "istiw", "istwely", "istwply", "opMy1", "opMy3",
                    "istiz", "Command1"};
    p41.capacity = CapacityKind::None;
    p41.optionFrame = "fr_class";
    p41.optionFrameCaption = "Cross Section Class";
    p41.options = {{"opMy1", "1-2"}, {"opMy3", "3"}};
    specs.push_back(p41);

    return specs;
}

// A field's rule: the variable it writes, its format and its test against the model's other,
// accepted values. A test gives no refusal, or the message (empty: none) and the field that then
// takes the focus (empty: the field itself).
struct Refusal {
    std::string message;
    std::string focus;
};
using Test = std::optional<Refusal> (*)(float value, const SectionInputs& in);

// The member pointer lets one table both read the previous value and write the new one. The test
// is a plain function pointer, so a lambda in the table cannot capture anything and gets the
// model's inputs as an argument.
struct FieldRule {
    int16_t type;
    const char* control;
    float SectionInputs::*variable;
    const char* format;
    Test test;
};

// The empty focus sends the user back to the refused field itself.
std::optional<Refusal> Refuse(const char* message) { return Refusal{message, ""}; }

// A bound computed from the model is compared as a 32-bit real, as the typed value is.
float Bound(double value) { return static_cast<float>(value); }

// A macro and not a function, because a lambda that captured the bound would not convert to the
// function pointer Test. The bound and the text must therefore be constants. The bound itself is
// accepted: 50 passes " h >= 50 ".
#define AT_LEAST(bound, text) [](float v, const SectionInputs&) { return v >= (bound) ? std::nullopt : Refuse(text); }

// FindRule takes the first match, so a pair of type and control must stand here once. The order of
// the entries has no other effect.
const FieldRule Rules[] = {
    {21, "isth", &SectionInputs::WeldedIHeight, "##0", AT_LEAST(50.0F, " h >= 50 ")},
    {21, "istb1", &SectionInputs::WeldedIWidth, "##0", AT_LEAST(5.0F, " b >= 5 ")},
    {21, "isttw", &SectionInputs::WeldedIWebThickness, "##0.0", AT_LEAST(0.1F, " tw >= 0.1 ")},
    {21, "isttf", &SectionInputs::WeldedIFlangeThickness, "##0.0", AT_LEAST(0.1F, " tf >= 0.1 ")},

    {22, "isth", &SectionInputs::MonoIHeight, "##0", AT_LEAST(50.0F, " h >= 50 ")},
    {22, "istb1", &SectionInputs::MonoIWidth1, "##0", AT_LEAST(5.0F, " b >= 5 ")},
    {22, "istb2", &SectionInputs::MonoIWidth2, "##0", AT_LEAST(5.0F, " b2 >= 5 ")},
    {22, "isttw", &SectionInputs::MonoIWebThickness, "##0.0", AT_LEAST(0.1F, " tw >= 0.1 ")},
    {22, "isttf1", &SectionInputs::MonoIFlangeThickness1, "##0.0", AT_LEAST(0.1F, " tf1 >= 0.1 ")},
    {22, "isttf2", &SectionInputs::MonoIFlangeThickness2, "##0.0", AT_LEAST(0.1F, " tf2 >= 0.1 ")},

    {23, "isth", &SectionInputs::BoxHeight, "##0", AT_LEAST(50.0F, " h >= 50 ")},
    {23, "istb1", &SectionInputs::BoxWidth, "##0", AT_LEAST(5.0F, " b >= 5 ")},
    {23, "ista", &SectionInputs::BoxFlangeOverhang, "##0",
     [](float a, const SectionInputs& in) -> std::optional<Refusal> {
         // The sign is tested first, so a negative value gets this message whatever the width is.
         if (!(a >= 0.0F)) return Refuse(" a >= 0 ");
         // A strict bound: with b = 200 and tw = 10 the limit is 90, so 89 passes and 90 is
         // refused.
         if (a < Bound(static_cast<double>(in.BoxWidth) / 2.0 - in.BoxWebThickness)) return std::nullopt;
         // With a flange narrower than 5 mm the focus goes to b without a message.
         if (in.BoxWidth >= 5.0F) return Refuse(" a < b/2-tw ");
         return Refusal{"", "istb1"};
     }},
    {23, "isttw", &SectionInputs::BoxWebThickness, "##0.0", AT_LEAST(0.1F, " tw >= 0.1 ")},
    {23, "isttf", &SectionInputs::BoxFlangeThickness, "##0.0", AT_LEAST(0.1F, " tf >= 0.1 ")},

    {27, "isth", &SectionInputs::BoxUnsymHeight, "##0", AT_LEAST(50.0F, " h >= 50 ")},
    // b1 widens c when wider than b2 (LeaveDimensionWindowField); otherwise at least 50.
    {27, "istb1", &SectionInputs::BoxUnsymWidth1, "##0",
     [](float b1, const SectionInputs& in) {
         // The comparison with b2 can admit a width under 50: with b2 = 40, b1 = 45 passes, while
         // with b2 = 300 it is refused.
         return b1 > in.BoxUnsymWidth2 || b1 >= 50.0F ? std::nullopt : Refuse(" b1 >= 50 ");
     }},
    {27, "istb2", &SectionInputs::BoxUnsymWidth2, "##0",
     [](float b2, const SectionInputs& in) {
         // With c = 20 and tw = 10 the smallest accepted b2 is 30. The sum is formed in double and
         // rounded once, in Bound.
         return b2 >= Bound(static_cast<double>(in.BoxUnsymC) + in.BoxUnsymWebThickness) ? std::nullopt
                                                                                        : Refuse(" b2 >= c+tw ");
     }},
    {27, "istc", &SectionInputs::BoxUnsymC, "##0", AT_LEAST(0.0F, " c >= 0 ")},
    {27, "isttw", &SectionInputs::BoxUnsymWebThickness, "##0.0", AT_LEAST(0.1F, " tw >= 0.1 ")},
    {27, "isttf1", &SectionInputs::BoxUnsymFlangeThickness1, "##0.0", AT_LEAST(0.1F, " tf1 >= 0.1 ")},
    {27, "isttf2", &SectionInputs::BoxUnsymFlangeThickness2, "##0.0", AT_LEAST(0.1F, " tf2 >= 0.1 ")},

    // The HSQ depth field is h above the bottom flange; the model keeps h + tf2.
    {24, "isth", &SectionInputs::HsqSymHeight, "##0", AT_LEAST(50.0F, " h >= 50 ")},
    {24, "istb1", &SectionInputs::HsqSymWidth1, "##0", AT_LEAST(5.0F, " b >= 5 ")},
    {24, "istb2", &SectionInputs::HsqSymWidth2, "##0",
     [](float b2, const SectionInputs& in) -> std::optional<Refusal> {
         // Unlike most lower bounds in this table this one is strict, so exactly 50 is refused.
         if (!(b2 > 50.0F)) return Refuse(" b2 > 50 ");
         // With b1 = 300 and tw = 10 the value must reach 280; 280 itself passes.
         if (b2 >= Bound(static_cast<double>(in.HsqSymWidth1) - 2.0 * in.HsqSymWebThickness)) return std::nullopt;
         return Refuse(" b2 >= b1-2*tw ");
     }},
    {24, "isttw", &SectionInputs::HsqSymWebThickness, "##0.0", AT_LEAST(0.1F, " tw >= 0.1 ")},
    {24, "isttf1", &SectionInputs::HsqSymFlangeThickness1, "##0.0", AT_LEAST(0.1F, " tf1 >= 0.1 ")},
    {24, "isttf2", &SectionInputs::HsqSymFlangeThickness2, "##0.0", AT_LEAST(0.1F, " tf2 >= 0.1 ")},
    {24, "iload", &SectionInputs::HsqFlangeLoadPercent, "##0",
     [](float p, const SectionInputs&) {
         // Both ends pass, so 50 and 90 are valid percentages.
         return p >= 50.0F && p <= 90.0F ? std::nullopt : Refuse(" 50% <= Load on one flange <= 90% ");
     }},

    {25, "isth", &SectionInputs::HsqUnsymHeight, "##0", AT_LEAST(50.0F, " h >= 50 ")},
    // Both ends included, although the text reads strict.
    {25, "istb1", &SectionInputs::HsqUnsymWidth1, "##0",
     [](float b1, const SectionInputs& in) {
         // With b2 = 400 and c = 50 the largest accepted b1 is 350.
         const float most = Bound(static_cast<double>(in.HsqUnsymWidth2) - in.HsqUnsymC);
         return b1 >= 5.0F && b1 <= most ? std::nullopt : Refuse(" 5 < b1 < (b2-c) ");
     }},
    {25, "istb2", &SectionInputs::HsqUnsymWidth2, "##0", AT_LEAST(5.0F, " b2 >= 5 ")},
    {25, "istc", &SectionInputs::HsqUnsymC, "##0.0",
     [](float c, const SectionInputs& in) {
         // With b1 = 200 the value may lie from 0 to 100, both included.
         return c >= 0.0F && c <= Bound(static_cast<double>(in.HsqUnsymWidth1) / 2.0) ? std::nullopt
                                                                                      : Refuse(" 0 <= c <= b1/2 ");
     }},
    {25, "isttw", &SectionInputs::HsqUnsymWebThickness, "##0.0", AT_LEAST(0.1F, " tw >= 0.1 ")},
    {25, "isttf1", &SectionInputs::HsqUnsymFlangeThickness1, "##0.0", AT_LEAST(0.1F, " tf1 >= 0.1 ")},
    {25, "isttf2", &SectionInputs::HsqUnsymFlangeThickness2, "##0.0", AT_LEAST(0.1F, " tf2 >= 0.1 ")},

    {31, "istd", &SectionInputs::TubeDiameter, "##0.0", AT_LEAST(50.0F, " d >= 50 ")},
    // The wall thickness's message names it tw.
    {31, "isttw", &SectionInputs::TubeThickness, "##0.0", AT_LEAST(0.1F, " tw >= 0.1 ")},

    {41, "istax", &SectionInputs::GeneralArea, "##0", AT_LEAST(50.0F, " A >= 50 ")},
    {41, "istaz", &SectionInputs::GeneralShearAreaZ, "##0", AT_LEAST(50.0F, " Az >= 50 ")},
    {41, "istix", &SectionInputs::GeneralIt, "0.000E+0", AT_LEAST(1000.0F, " Ix >= 1000 ")},
    {41, "istiy", &SectionInputs::GeneralIy, "0.000E+0", AT_LEAST(1000.0F, " Iy >= 1000 ")},
    {41, "istiz", &SectionInputs::GeneralIz, "0.000E+0", AT_LEAST(1000.0F, " Iz >= 1000 ")},
    {41, "istiw", &SectionInputs::GeneralIw, "0.000E+0", AT_LEAST(1000.0F, " Iw >= 1000 ")},
    {41, "istwely", &SectionInputs::GeneralWelY, "0.000E+0", AT_LEAST(1000.0F, " Wely >= 1000 ")},
    // Wpl,y = 1000 is accepted, although the text reads strict.
    {41, "istwply", &SectionInputs::GeneralWplY, "0.000E+0", AT_LEAST(1000.0F, " 1000 < Wply ")},
};

#undef AT_LEAST

// Returns a pointer into the constant table, or null when the type has no rule for that control.
// The caller must test for null.
const FieldRule* FindRule(int16_t type, const std::string& control)
{
    for (const FieldRule& rule : Rules) {
        if (rule.type == type && control == rule.control) return &rule;
    }
    return nullptr;
}

} // namespace

// Built on the first call and kept to the program's end, so references and pointers into the list
// stay valid. BuildSpecs reads this file's constants, so the first call must come after they are
// initialised.
const std::vector<DimensionWindowSpec>& DimensionWindowSpecs()
{
    static const std::vector<DimensionWindowSpec> specs = BuildSpecs();
    return specs;
}

// Null for a type without a window here, such as 26.
const DimensionWindowSpec* FindDimensionWindowSpec(int16_t sectionType)
{
    for (const DimensionWindowSpec& spec : DimensionWindowSpecs()) {
        if (spec.sectionType == sectionType) return &spec;
    }
    return nullptr;
}

// Handles the fields outside an Enter order or with a special end, then leaves the rest to
// NextDimensionField, which wraps round.
std::string NextDimensionWindowField(const DimensionWindowSpec& spec, const std::string& control)
{
    if (spec.sectionType == 24 && control == "iload") return "isth";
    if (spec.sectionType == 41) {
        // istiz is not in the Enter order, so without this case Enter would jump to the first
        // field, iident.
        if (control == "istiz") return "istiw";
        // The empty name means there is no next field: this window's walk ends here instead of
        // starting again.
        if (control == "istwply") return {};
    }
    return NextDimensionField(spec.enterOrder, control);
}

// Gives exactly 7 characters: "AB" gets five blanks after it, and "ABCDEFGHI" is cut to "ABCDEFG".
std::string GeneralIdentText(const std::string& typed)
{
    std::string text = typed.substr(0, std::min<std::size_t>(typed.size(), 7));
    text.resize(7, ' ');
    return text;
}

// Takes the text through lookup, parsing, test and storing, and returns early at the first step
// that fails. Until the test has passed the model is unchanged, so a failed entry leaves the
// previous inputs in force.
DimensionLeave LeaveDimensionWindowField(int16_t sectionType, const std::string& control, const std::string& text,
                                         Model& model)
{
    SectionInputs& in = model.sectionInputs;
    DimensionLeave leave;
    if (sectionType == 41 && control == "iident") {
        // Stored as typed, in its 7 characters; nothing to recalculate.
        in.GeneralIdent = GeneralIdentText(text);
        leave.displayText = text;
        return leave;
    }
    const FieldRule* rule = FindRule(sectionType, control);
    // A control without a rule is reported as unreadable but with no message and no focus change,
    // and the model is not touched.
    if (rule == nullptr) {
        leave.kind = FieldLeaveKind::Unreadable;
        leave.displayText = text;
        return leave;
    }
    // Reading and formatting are the protocol's; the rule follows against the model.
    const DimensionFieldSpec readOnly{control, rule->format, nullptr, ""};
    // The spec passed in has no acceptance rule, so the result can only be accepted or unreadable.
    // The number still has to pass its test below.
    const FieldLeaveOutcome read =
        LeaveDimensionField(readOnly, text, in.*(rule->variable), model.appState.DecimalCommaLocale);
    leave.displayText = read.displayText;
    if (read.kind == FieldLeaveKind::Unreadable) {
        leave.kind = FieldLeaveKind::Unreadable;
        leave.messages.push_back(read.message);
        leave.focus = control;
        return leave;
    }
    const float value = read.value;
    // The test sees the typed value beside the model's stored inputs; the field's own variable
    // still holds its previous value.
    if (const std::optional<Refusal> refusal = rule->test(value, in)) {
        leave.kind = FieldLeaveKind::Refused;
        // An empty message is left out, so a refusal may move the focus without a message box.
        if (!refusal->message.empty()) leave.messages.push_back(refusal->message);
        leave.focus = refusal->focus.empty() ? control : refusal->focus;
        return leave;
    }
    // Runs only after b1 was accepted and before it is stored.
    if (sectionType == 27 && control == "istb1" && value > in.BoxUnsymWidth2) {
        // The webs stay on the narrower bottom flange: c grows to half the difference.
        const float half = Bound((static_cast<double>(value) - in.BoxUnsymWidth2) / 2.0);
        // c only ever grows here. With b1 = 400 and b2 = 300 the half is 50: a c of 20 becomes 50
        // with the message, a c of 60 stays.
        if (half > in.BoxUnsymC) {
            leave.messages.push_back(" c adjusted ");
            in.BoxUnsymC = half;
        }
    }
    float stored = value;
    // The field goes on showing what was typed, because its text was set before this sum. With 200
    // typed and tf2 = 10 the field shows 200 and the model holds 210.
    if (sectionType == 24 && control == "isth") stored = Bound(static_cast<double>(value) + in.HsqSymFlangeThickness2);
    if (sectionType == 25 && control == "isth") stored = Bound(static_cast<double>(value) + in.HsqUnsymFlangeThickness2);
    in.*(rule->variable) = stored;
    leave.recalculate = true;
    return leave;
}

// Makes the window's section type the current one. The flag is held in two parts of the model, and
// both must be written to stay equal. The result is its opposite: false for the closed types 23,
// 24, 25, 27 and 31, true for 21, 22 and 41.
bool ActivateDimensionWindow(const DimensionWindowSpec& spec, Model& model)
{
    model.bucklingData.LtbNotApplicable = spec.closed;
    model.sectionInputs.LtbNotApplicable = spec.closed;
    model.currentSection.SectionType = spec.sectionType;
    return !spec.closed;
}

// Maps an option's control name to the model value behind it. An unknown name returns false and
// changes nothing, so the caller can tell whether an option was meant.
bool ChooseDimensionOption(Model& model, const std::string& control)
{
    SectionInputs& in = model.sectionInputs;
    if (control == "oweld0" || control == "oweld1") {
        in.BoxWeldOption = control == "oweld0" ? 0 : 1;
    } else if (control == "opthsq0" || control == "opthsq1") {
        // The variable has the opposite sense of the frame's caption: "Yes" to considering the
        // loading stores 0, "No" stores 1.
        in.FlangeLoadingIgnored = control == "opthsq0" ? 0 : 1;
    } else if (control == "opthot" || control == "optcold") {
        in.TubeHotFinished = control == "opthot" ? 1 : 0;
    } else if (control == "opMy1" || control == "opMy3") {
        // The option "1-2" stores class 1, so a stored 1 stands for both classes.
        in.GeneralClass = control == "opMy1" ? 1 : 3;
        // The class goes to the current section as well, so that both places agree at once.
        model.currentSection.SectClass = in.GeneralClass;
    } else {
        return false;
    }
    return true;
}

} // namespace zarvel
