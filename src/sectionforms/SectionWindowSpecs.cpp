// The member table of the rolled, hollow and British section windows as data.
#include "sectionforms/SectionWindowSpecs.h"

#include "graphics/SectionSketch.h"
#include "model/Model.h"

namespace zarvel {

namespace {

using Rows = std::vector<SectionLabelRow>;

// Shared by the row lists below, which copy both rows, so they must be constructed before
// BuildSpecs first runs.
const SectionLabelRow MassRow{"g =", "ostg", ""};
const SectionLabelRow SurfaceRow{"S =", "ostf", ""};

// List order is screen order: SectionWindowDesignLayout puts each row 250 twips below the one
// before.
Rows IRows()
{
    return {{"h =", "sth", ""}, {"b =", "stb", ""}, {"tw =", "sttw", ""}, {"tf =", "sttf", ""},
            {"r =", "str", ""}, MassRow, SurfaceRow};
}

Rows UpeRows()
{
    return {{"h =", "sth", ""}, {"b =", "stb", ""}, {"tw =", "sttw", ""}, {"tf =", "sttf", ""},
            {"et =", "ste", ""}, {"es =", "stes", ""}, {"r =", "str", ""}, MassRow, SurfaceRow};
}

// With ten rows this list, like ChannelRows, fills the dimension panel to its last free row.
Rows UnpRows()
{
    return {{"h =", "sth", ""},  {"b =", "stb", ""},  {"tw =", "sttw", ""}, {"tf =", "sttf", ""},
            {"r1 =", "str1", ""}, {"r2 =", "str2", ""}, {"et =", "ste", ""},  {"es =", "stes", ""},
            MassRow,             SurfaceRow};
}

// The wall thickness t is shown in sttw, the control that holds the web thickness in the other
// lists.
Rows HollowRows()
{
    return {{"h =", "sth", ""}, {"b =", "stb", ""}, {"t =", "sttw", ""}, {"r =", "str", ""}, MassRow, SurfaceRow};
}

// The two radii name their caption labels themselves; left empty, these would become "lstr" and
// "lstr2".
Rows ChannelRows()
{
    return {{"h =", "sth", ""},     {"b =", "stb", ""},   {"tw =", "sttw", ""}, {"tf =", "sttf", ""},
            {"r =", "str", "lr1"},  {"r2 =", "str2", "lr2"}, {"et =", "ste", ""},  {"es =", "stes", ""},
            MassRow,                SurfaceRow};
}

// The order decides the place: the first four rows form the left column of fr3, the last four the
// right. The flag changes only three captions; the control names stay the same, so code that fills
// the values need not know which spelling is shown.
Rows PropertyRows(bool commaCaptions)
{
    return {{"A =", "osta", ""},
            {"Iy =", "ostiy", ""},
            {"Ix =", "ostix", ""},
            {"Iz =", "ostiz", ""},
            {"Iw =", "ostiw", ""},
            {commaCaptions ? "Wel,y =" : "Wely =", "ostwely", ""},
            {commaCaptions ? "Wpl,y =" : "Wply =", "ostwply", ""},
            {commaCaptions ? "Weff,y =" : "Weffy =", "ostweffy", ""}};
}

// The series text serves as both window title and section type name; a window that needs them to
// differ is adjusted in BuildSpecs after the call. The doubled ampersand is the Windows caption
// escape for a single one.
SectionWindowSpec Rolled(const char* name, int16_t type, const char* series, Rows rows)
{
    SectionWindowSpec spec;
    spec.name = name;
    spec.title = series;
    spec.sectionType = type;
    spec.sectionTypeName = series;
    spec.dimensionCaption = "Dimension && Weight";
    spec.dimensionRows = std::move(rows);
    spec.propertyRows = PropertyRows(true);
    return spec;
}

// Rectangular sections get the turn button. The cold-formed flag selects exactly one of two radius
// aids, the hint box or the tool tip.
SectionWindowSpec Hollow(const char* name, int16_t type, const char* title, const char* series, bool rectangular,
                         bool coldFormed)
{
    SectionWindowSpec spec;
    spec.name = name;
    spec.title = title;
    spec.sectionType = type;
    spec.sectionTypeName = series;
    spec.closed = true;
    spec.dimensionCaption = "Dimensions && Weight";
    spec.dimensionRows = HollowRows();
    // Only type 6 uses the comma spelling "Wel,y ="; types 7, 8 and 9 show "Wely =".
    spec.propertyRows = PropertyRows(type == 6);
    spec.turnButton = rectangular;
    spec.radiusHintBox = coldFormed;
    spec.radiusToolTip = !coldFormed;
    return spec;
}

// sectionTypeName is not set here and keeps its default. An empty series list leaves out the
// "Profile type" frame, as for type 102.
SectionWindowSpec British(const char* name, int16_t type, const char* title, const char* caption, Rows rows,
                          std::vector<SectionSeriesOption> series)
{
    SectionWindowSpec spec;
    spec.name = name;
    spec.title = title;
    spec.sectionType = type;
    spec.british = true;
    spec.dimensionCaption = caption;
    spec.dimensionRows = std::move(rows);
    spec.propertyRows = PropertyRows(true);
    spec.series = std::move(series);
    return spec;
}

// Each back() line changes the window pushed just before it, so the two must stay together when
// entries are moved or inserted. The order does not follow the type numbers: 15 comes after 4, and
// 16 after 5.
std::vector<SectionWindowSpec> BuildSpecs()
{
    std::vector<SectionWindowSpec> specs;
    specs.push_back(Rolled("p01", 1, "HEA", IRows()));
    specs.push_back(Rolled("p02", 2, "HEB", IRows()));
    specs.push_back(Rolled("p03", 3, "HEM", IRows()));
    specs.back().separateMyLabel = false;  // the class label carries " (My)" itself
    specs.push_back(Rolled("p04", 4, "IPE", IRows()));
    specs.push_back(Rolled("p15", 15, "INP", IRows()));
    specs.push_back(Rolled("p05", 5, "UPE", UpeRows()));
    specs.push_back(Rolled("p16", 16, "UNP", UnpRows()));
    specs.back().sectionTypeName.clear();  // the UNP menu entry and window leave the name alone
    specs.push_back(Hollow("p06", 6, "RHS-square - Hot formed", "RHS", false, false));
    specs.push_back(Hollow("p07", 7, "RHS-reqtangular - hot formed", "RHS", true, false));
    specs.push_back(Hollow("p08", 8, "CFRHS-square - cold formed", "CFRHS", false, true));
    specs.push_back(Hollow("p09", 9, "CFRHS-reqtangular - cold formed", "CFRHS", true, true));
    specs.push_back(British("p101", 101, "British profile UB/UC/UBP", "Dimension && Weight", IRows(),
                            {{"prof1", "UB", 1}, {"prof2", "UC", 2}, {"prof3", "UBP", 3}}));
    specs.push_back(British("p102", 102, "British profile J", "Dimension && Weight", IRows(), {}));
    specs.push_back(British("p103", 103, "British profile PFC/CH", "Dimension", ChannelRows(),
                            {{"prof1", "PFC", 1}, {"prof2", "CH", 2}}));
    return specs;
}

} // namespace

// The table is built on the first call and then kept unchanged until the program ends, so
// references and pointers into it stay valid.
const std::vector<SectionWindowSpec>& SectionWindowSpecs()
{
    static const std::vector<SectionWindowSpec> specs = BuildSpecs();
    return specs;
}

// Searches by type because the position in the table says nothing about it. The first match wins,
// so type numbers must be unique. A type outside the table, such as 21, gives nullptr, which
// callers must check for.
const SectionWindowSpec* FindSectionWindowSpec(int16_t sectionType)
{
    for (const SectionWindowSpec& spec : SectionWindowSpecs()) {
        if (spec.sectionType == sectionType) return &spec;
    }
    return nullptr;
}

// Display text only; no radius is calculated here. By these rules t = 6 gives r = 12, t = 10 still
// uses 2.5 and gives 25, and t = 12 gives 36.
std::string ColdFormedRadiusHint()
{
    return " r = 2*t ; t<=6 \n r = 2.5*t ; 6<t<=10 \n r = 3*t ; t>10 \n";
}

// The key is requested again on each call from the model's current section inputs, and nothing is
// cached here. The model is only read.
std::string SectionWindowSketch(const SectionWindowSpec& spec, const Model& model)
{
    return SectionSketchKey(spec.sectionType, model.sectionInputs);
}

} // namespace zarvel
