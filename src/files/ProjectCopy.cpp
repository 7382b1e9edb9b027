// Store, check and load of the project record. The section fields are tables (per section type:
// which integers and which dimension slots it fills), so storing and loading cannot drift apart.

#include "files/ProjectCopy.h"

#include "analysis/Stations.h"
#include "analysis/Supports.h"
#include "files/CodePage1252.h"
#include "loads/PictureScale.h"
#include "model/Model.h"
#include "text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>

namespace zarvel {

namespace {

constexpr std::size_t NameLength = 60;

// ---- Section fields by type ----

using RecordInt = int16_t ProjectRecord::*;
using InputInt = int16_t SectionInputs::*;
using InputReal = float SectionInputs::*;

// Pairs a record member with its input member through member pointers, so one entry serves both
// directions: storing copies input to record and loading copies record to input.
struct IntField {
    RecordInt record;
    InputInt input;
};

// What one section type keeps in the record. The order of slots is part of the record's layout,
// because slots[k] goes to DimensionSlot[k + 1]; moving an entry would give another meaning to
// dimensions that are already stored.
struct SectionFields {
    int type;
    std::vector<IntField> ints;
    std::vector<InputReal> slots; // dimension slots 1, 2, ...
};

const std::vector<SectionFields>& SectionFieldTable()
{
    using R = ProjectRecord;
    using S = SectionInputs;
    // Built once on the first call and kept until the program ends, so the pointers that
    // FieldsOfType hands out stay valid. The type numbers have gaps, which is why a row is
    // searched for by its type and not indexed.
    static const std::vector<SectionFields> table = {
        {1, {{&R::HeaIndex, &S::HeaIndex}}, {}},
        {2, {{&R::HebIndex, &S::HebIndex}}, {}},
        {3, {{&R::HemIndex, &S::HemIndex}}, {}},
        {4, {{&R::IpeIndex, &S::IpeIndex}}, {}},
        {5, {{&R::UpeIndex, &S::UpeIndex}}, {}},
        {6, {{&R::ShsHotIndex, &S::ShsHotIndex}}, {}},
        {7, {{&R::RhsHotIndex, &S::RhsHotIndex}}, {}},
        {8, {{&R::ShsColdIndex, &S::ShsColdIndex}}, {}},
        {9, {{&R::RhsColdIndex, &S::RhsColdIndex}}, {}},
        {15, {{&R::InpIndex, &S::InpIndex}}, {}},
        {16, {{&R::UnpIndex, &S::UnpIndex}}, {}},
        {21, {}, {&S::WeldedIHeight, &S::WeldedIWidth, &S::WeldedIWebThickness, &S::WeldedIFlangeThickness}},
        {22, {}, {&S::MonoIHeight, &S::MonoIWidth1, &S::MonoIWidth2, &S::MonoIWebThickness, &S::MonoIFlangeThickness1,
                  &S::MonoIFlangeThickness2}},
        {23, {}, {&S::BoxHeight, &S::BoxWidth, &S::BoxWebThickness, &S::BoxFlangeThickness, &S::BoxFlangeOverhang}},
        {24, {}, {&S::HsqSymHeight, &S::HsqSymWidth1, &S::HsqSymWebThickness, &S::HsqSymFlangeThickness1,
                  &S::HsqSymFlangeThickness2, &S::HsqSymWidth2, &S::HsqSymC}},
        {25, {}, {&S::HsqUnsymHeight, &S::HsqUnsymWidth1, &S::HsqUnsymWidth2, &S::HsqUnsymWebThickness,
                  &S::HsqUnsymFlangeThickness1, &S::HsqUnsymFlangeThickness2, &S::HsqUnsymSpare, &S::HsqUnsymC}},
        // Slot 7 holds the box's own dimension c.
        {27, {}, {&S::BoxUnsymHeight, &S::BoxUnsymWidth1, &S::BoxUnsymWidth2, &S::BoxUnsymWebThickness,
                  &S::BoxUnsymFlangeThickness1, &S::BoxUnsymFlangeThickness2, &S::BoxUnsymC}},
        {31, {{&R::TubeHotFinished, &S::TubeHotFinished}}, {&S::TubeDiameter, &S::TubeThickness}},
        {41, {{&R::GeneralClass, &S::GeneralClass}},
         {&S::GeneralTmax, &S::GeneralArea, &S::GeneralShearAreaY, &S::GeneralShearAreaZ, &S::GeneralIt, &S::GeneralIy,
          &S::GeneralIz, &S::GeneralIw, &S::GeneralSpare1, &S::GeneralSpare2, &S::GeneralSpare3, &S::GeneralSpare4,
          &S::GeneralWelY, &S::GeneralWplY}},
        {101, {{&R::UkBeamSeries, &S::UkBeamSeries}, {&R::UbIndex, &S::UbIndex}, {&R::UcIndex, &S::UcIndex},
               {&R::UbpIndex, &S::UbpIndex}}, {}},
        {102, {{&R::JoistSpare, &S::JoistSpare}, {&R::JoistIndex, &S::JoistIndex}}, {}},
        {103, {{&R::UkChannelSeries, &S::UkChannelSeries}, {&R::PfcIndex, &S::PfcIndex}, {&R::ChIndex, &S::ChIndex}},
         {}},
    };
    return table;
}

// Gives null for a type without a row. The callers differ in what they do then: the check refuses
// the record, while storing and loading skip the fields that depend on the type.
const SectionFields* FieldsOfType(int type)
{
    for (const SectionFields& f : SectionFieldTable())
        if (f.type == type) return &f;
    return nullptr;
}

// Closed sections get no lateral-torsional buckling check.
bool IsClosedSection(int type)
{
    return (type >= 6 && type <= 9) || type == 23 || type == 24 || type == 25 || type == 27 || type == 31;
}

// True is stored as -1 and false as 0. Loading tests for "not 0", so a stored 1 reads as true too.
int16_t FlagOf(bool v) { return v ? -1 : 0; }

// Pads or cuts by characters while the text is still UTF-8 and converts afterwards. A letter such
// as "ø" takes two bytes in UTF-8 but one in code page 1252, so padding by bytes would leave the
// record text too short.
std::string TextToRecord(const std::string& utf8, std::size_t n) { return Utf8ToCp1252(PadFixedChars(utf8, n), n); }

// The annex and user load factors, stored and read back as they are.
constexpr std::pair<float ProjectRecord::*, float DesignSettings::*> LoadFactorFields[] = {
    {&ProjectRecord::LoadFactorGSls, &DesignSettings::LoadFactorGSls},
    {&ProjectRecord::LoadFactorG610a, &DesignSettings::LoadFactorG610a},
    {&ProjectRecord::LoadFactorG610b, &DesignSettings::LoadFactorG610b},
    {&ProjectRecord::LoadFactorQ1Sls, &DesignSettings::LoadFactorQ1Sls},
    {&ProjectRecord::LoadFactorQ1610a, &DesignSettings::LoadFactorQ1610a},
    {&ProjectRecord::LoadFactorQ1610b, &DesignSettings::LoadFactorQ1610b},
    {&ProjectRecord::LoadFactorQ2Sls, &DesignSettings::LoadFactorQ2Sls},
    {&ProjectRecord::LoadFactorQ2610a, &DesignSettings::LoadFactorQ2610a},
    {&ProjectRecord::LoadFactorQ2610b, &DesignSettings::LoadFactorQ2610b},
    {&ProjectRecord::UserLoadFactorGSlsA, &DesignSettings::UserLoadFactorGSlsA},
    {&ProjectRecord::UserLoadFactorGSlsB, &DesignSettings::UserLoadFactorGSlsB},
    {&ProjectRecord::UserLoadFactorGUlsA, &DesignSettings::UserLoadFactorGUlsA},
    {&ProjectRecord::UserLoadFactorGUlsB, &DesignSettings::UserLoadFactorGUlsB},
    {&ProjectRecord::UserLoadFactorQ1SlsA, &DesignSettings::UserLoadFactorQ1SlsA},
    {&ProjectRecord::UserLoadFactorQ1SlsB, &DesignSettings::UserLoadFactorQ1SlsB},
    {&ProjectRecord::UserLoadFactorQ1UlsA, &DesignSettings::UserLoadFactorQ1UlsA},
    {&ProjectRecord::UserLoadFactorQ1UlsB, &DesignSettings::UserLoadFactorQ1UlsB},
    {&ProjectRecord::UserLoadFactorQ2SlsA, &DesignSettings::UserLoadFactorQ2SlsA},
    {&ProjectRecord::UserLoadFactorQ2SlsB, &DesignSettings::UserLoadFactorQ2SlsB},
    {&ProjectRecord::UserLoadFactorQ2UlsA, &DesignSettings::UserLoadFactorQ2UlsA},
    {&ProjectRecord::UserLoadFactorQ2UlsB, &DesignSettings::UserLoadFactorQ2UlsB},
};

// The C factors of span i that the user typed (C3 only for the mono-symmetric I), copied between
// the model and the record; factors that are computed are neither stored nor read back.
template <typename To, typename From>
void CopyTypedCFactors(To& to, const From& from, std::size_t i, const BucklingData& flags, bool withC3)
{
    // The flags come from the model in both directions. When a project is loaded, SpanLtbState and
    // the two manual flags of span i must therefore be set from the record before this call, or
    // the previous project's flags would decide what is copied.
    if (!flags.SpanLtbState[i]) return;
    if (flags.BottomCFactorsManual[i]) {
        to.BottomC1[i] = from.BottomC1[i];
        to.BottomC2[i] = from.BottomC2[i];
        if (withC3) to.BottomC3[i] = from.BottomC3[i];
    }
    // Top and bottom are decided separately: a span with typed top factors and computed bottom
    // factors copies just the top ones.
    if (flags.TopCFactorsManual[i]) {
        to.TopC1[i] = from.TopC1[i];
        to.TopC2[i] = from.TopC2[i];
        if (withC3) to.TopC3[i] = from.TopC3[i];
    }
}

// ---- Loads ----

// One value column of a load kind: the record's array, the table's list and the window's boxes
// (element i is line i; the box of line i is row i - 1).
struct ValueColumn {
    // The two spans and the box pointer are views into the group, table and texts given to
    // KindsOf. They own nothing and must not outlive those objects.
    std::span<float> record;
    std::span<float> table;
    LoadBox* boxes;
};

// One load kind of a group as the record, the load table and the load window hold it.
template <typename SpanT>
struct KindColumns {
    // The counts are references, so assigning to recordCount or tableCount through a KindColumns
    // changes the group or the table itself.
    int16_t& recordCount;
    int16_t& tableCount;
    int maxLines;
    std::span<SpanT> recordSpans;
    std::span<int16_t> tableSpans;
    LoadBox* spanBoxes;
    std::vector<ValueColumn> values;
};

// The four kinds in reading order; the boxes are those of `texts`.
template <typename RecGroup>
auto KindsOf(RecGroup& g, LoadGroupTable& t, LoadGroupTexts& x)
{
    using SpanT = typename decltype(g.PointSpan)::value_type;
    // The element type of PointSpan stands for all four span lists of the group, which may be real
    // or integer. A group that mixed the two would not compile. A new value column added here is
    // stored, loaded and shown without changes to the loops that use this list.
    return std::array<KindColumns<SpanT>, 4>{{
        {g.UniformCount, t.UniformCount, MaxUniformLoads, g.UniformSpan, t.UniformSpan, x.UniformSpan.data(),
         {{g.UniformLoad, t.UniformLoad, x.UniformLoad.data()}}},
        {g.TrapezoidCount, t.TrapezoidCount, MaxTrapezoidLoads, g.TrapezoidSpan, t.TrapezoidSpan,
         x.TrapezoidSpan.data(),
         {{g.TrapezoidLoadStart, t.TrapezoidLoadStart, x.TrapezoidLoadStart.data()},
          {g.TrapezoidLoadEnd, t.TrapezoidLoadEnd, x.TrapezoidLoadEnd.data()},
          {g.TrapezoidStart, t.TrapezoidStart, x.TrapezoidStart.data()},
          {g.TrapezoidEnd, t.TrapezoidEnd, x.TrapezoidEnd.data()}}},
        {g.PointCount, t.PointCount, MaxPointLoads, g.PointSpan, t.PointSpan, x.PointSpan.data(),
         {{g.PointLoad, t.PointLoad, x.PointLoad.data()}, {g.PointPos, t.PointPos, x.PointPos.data()}}},
        {g.MomentCount, t.MomentCount, MaxMomentLoads, g.MomentSpan, t.MomentSpan, x.MomentSpan.data(),
         {{g.MomentLoad, t.MomentLoad, x.MomentLoad.data()}, {g.MomentPos, t.MomentPos, x.MomentPos.data()}}},
    }};
}

// A stored span number as the program's integer: reals round to the nearest, halves to even.
int16_t SpanNumber(float stored) { return static_cast<int16_t>(std::nearbyint(stored)); }
// Groups that hold integer span numbers pick this overload, so the templates below can call
// SpanNumber without asking which type they have.
int16_t SpanNumber(int16_t stored) { return stored; }

// Copies the table's lines into the record group kind by kind. Elements beyond the count are not
// touched and keep what the record was created with.
template <typename RecGroup>
void StoreGroup(const LoadGroupTable& table, RecGroup& g)
{
    // KindsOf needs objects it can refer to for writing, so it gets a copy of the constant table.
    // The texts are there to supply the box pointers, which storing does not use.
    LoadGroupTable t = table;
    LoadGroupTexts unused;
    for (auto& kind : KindsOf(g, t, unused)) {
        using SpanT = typename decltype(kind.recordSpans)::value_type;
        // A negative count is stored as 0 and one above maxLines as maxLines, which bounds the
        // loop below as well as the stored number.
        kind.recordCount = static_cast<int16_t>(std::clamp<int>(kind.tableCount, 0, kind.maxLines));
        for (std::size_t i = 1; i <= static_cast<std::size_t>(kind.recordCount); ++i) {
            kind.recordSpans[i] = static_cast<SpanT>(kind.tableSpans[i]);
            for (ValueColumn& v : kind.values) v.record[i] = v.table[i];
        }
    }
}

// Counts within their lists and every line on a span of the beam.
template <typename RecGroup>
bool SpansWithinBeam(const RecGroup& group, int spanCount)
{
    // A copy again serves KindsOf; the check writes nothing, and the caller's record stays as it
    // is.
    RecGroup g = group;
    LoadGroupTable t;
    LoadGroupTexts unused;
    for (const auto& kind : KindsOf(g, t, unused)) {
        // Must come before the loop, which uses the count to index the span list. A count of 0
        // passes, as a group may have no lines of a kind.
        if (kind.recordCount < 0 || kind.recordCount > kind.maxLines) return false;
        for (std::size_t i = 1; i <= static_cast<std::size_t>(kind.recordCount); ++i) {
            const auto stored = kind.recordSpans[i];
            // A real span number must lie within the beam before it is rounded to an integer.
            if constexpr (std::is_floating_point_v<decltype(stored)>) {
                // With 3 spans, values strictly between 0.5 and 3.5 pass: 3.4 becomes span 3,
                // while 3.5 would round to 4 and is refused. The negated form also refuses NaN,
                // and huge values are stopped before the cast to an integer, where they would be
                // undefined.
                if (!(stored > 0.5F && stored < static_cast<float>(spanCount) + 0.5F)) return false;
            }
            const int span = SpanNumber(stored);
            // For integer groups this is the whole test; for real ones it repeats the limits on
            // the rounded number.
            if (span < 1 || span > spanCount) return false;
        }
    }
    return true;
}

void ClearGroup(LoadGroupTable& t, LoadGroupTexts& texts)
{
    // Whole new objects are assigned, so lines and box texts of the previous project that lie
    // beyond the new counts disappear too.
    t = LoadGroupTable{};
    texts = LoadGroupTexts{};
}

// The lines of one group into its table and its load-window boxes (span "0", values "0.00").
template <typename RecGroup>
void LoadGroupFromRecord(const RecGroup& group, LoadGroupTable& t, LoadGroupTexts& texts, char sep)
{
    ClearGroup(t, texts);
    // KindsOf takes the group by non-const reference, hence the copy; the clearing above must come
    // first because the loop fills just the lines in use.
    RecGroup g = group;
    for (auto& kind : KindsOf(g, t, texts)) {
        // The count is taken without a clamp, unlike in StoreGroup. The record must have passed
        // IsUsableProjectRecord, which keeps the count between 0 and maxLines.
        kind.tableCount = kind.recordCount;
        for (std::size_t i = 1; i <= static_cast<std::size_t>(kind.recordCount); ++i) {
            kind.tableSpans[i] = SpanNumber(kind.recordSpans[i]);
            kind.spanBoxes[i - 1].Text = FormatNumber(kind.tableSpans[i], "0", sep);
            for (ValueColumn& v : kind.values) {
                v.table[i] = v.record[i];
                v.boxes[i - 1].Text = FormatNumber(v.table[i], "0.00", sep);
            }
        }
    }
}

// ---- Checks ----

bool OneOf(const std::string& s, std::initializer_list<const char*> codes)
{
    // An exact comparison, blanks and case included; "Uk " is accepted as an annex code but "Uk"
    // is not.
    return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return s == c; });
}

// Both ends belong to the range. When hi is below lo nothing is accepted, which
// SectionFieldsUsable relies on for empty tables.
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The number of usable rows of the table a section field indexes; -1 for a field that is no row.
int RowsOf(const SectionTables& t, RecordInt field)
{
    using R = ProjectRecord;
    // Maps each row index of the record to the table it points into. Choices such as UkBeamSeries
    // or GeneralClass are left out on purpose of the search: they yield -1 and have their own
    // limits in SectionFieldsUsable. A new profile table needs a line here, or its index goes
    // unchecked.
    const std::pair<RecordInt, int> rows[] = {
        {&R::HeaIndex, t.HeaTable.ValidRowCount()},     {&R::HebIndex, t.HebTable.ValidRowCount()},
        {&R::HemIndex, t.HemTable.ValidRowCount()},     {&R::IpeIndex, t.IpeTable.ValidRowCount()},
        {&R::UpeIndex, t.UpeTable.ValidRowCount()},     {&R::ShsHotIndex, t.ShsTable.ValidRowCount()},
        {&R::RhsHotIndex, t.RhsTable.ValidRowCount()},  {&R::ShsColdIndex, t.CfshsTable.ValidRowCount()},
        {&R::RhsColdIndex, t.CfrhsTable.ValidRowCount()}, {&R::InpIndex, t.InpTable.ValidRowCount()},
        {&R::UnpIndex, t.UnpTable.ValidRowCount()},     {&R::UbIndex, t.UbTable.ValidRowCount()},
        {&R::UcIndex, t.UcTable.ValidRowCount()},       {&R::UbpIndex, t.UbpTable.ValidRowCount()},
        {&R::JoistIndex, t.JoistTable.ValidRowCount()}, {&R::PfcIndex, t.PfcTable.ValidRowCount()},
        {&R::ChIndex, t.ChTable.ValidRowCount()},
    };
    for (const auto& [f, n] : rows)
        if (f == field) return n;
    return -1;
}

bool SectionFieldsUsable(const ProjectRecord& r, const SectionTables& tables)
{
    const SectionFields* fields = FieldsOfType(r.SectionType);
    // A type without a row in the field table, 10 for example, makes the record unusable.
    if (fields == nullptr) return false;
    for (const IntField& f : fields->ints) {
        const int v = r.*(f.record);
        const int rows = RowsOf(tables, f.record);
        // Rows count from 0, so a table with 20 usable rows accepts 0 to 19; an empty table gives
        // the range 0 to -1 and refuses every index. All indices of the type are tested, so type
        // 101 needs valid UbIndex, UcIndex and UbpIndex whichever series is chosen.
        if (rows >= 0 && !InRange(v, 0, rows - 1)) return false;
    }
    // The choices that are not table rows. Types without such a choice are usable once their
    // indices have passed.
    switch (r.SectionType) {
    case 31: return InRange(r.TubeHotFinished, 0, 1);
    case 41: return r.GeneralClass == 1 || r.GeneralClass == 3;
    // The record holds this option as a real number. Requiring exactly 0 or 1 means that the cast
    // to an integer on loading loses nothing.
    case 23: return r.BoxWeldOption == 0.0F || r.BoxWeldOption == 1.0F;
    case 101: return InRange(r.UkBeamSeries, 1, 3);
    case 103: return InRange(r.UkChannelSeries, 1, 2);
    default: return true;
    }
}

} // namespace

// Fills a new record and leaves the model unchanged. The project and beam names come from the
// parameters, not from the model's AppState, so the caller decides which texts are stored.
ProjectRecord StoreProjectInRecord(const Model& model, const std::string& projectText, const std::string& beamText)
{
    ProjectRecord r;
    const StructureModel& s = model.structureModel;
    const DesignSettings& d = model.designSettings;
    const BucklingData& b = model.bucklingData;
    const CurrentSection& cs = model.currentSection;
    const SectionInputs& in = model.sectionInputs;
    const CheckResults& checks = model.checkResults;
    // Bounds the loops over the span arrays. The record still receives the model's own SpanCount,
    // and IsUsableProjectRecord tests that number when the record is checked.
    const int spans = std::clamp<int>(s.SpanCount, 0, MaxSpans);

    // Beam half.
    r.ProjectName = TextToRecord(projectText, NameLength);
    r.BeamId = TextToRecord(beamText, NameLength);
    r.LanguageCode = d.LanguageCode;
    r.SpanCount = s.SpanCount;
    for (int i = 1; i <= spans; ++i) r.SpanLength[i] = s.SpanLength[i];
    r.StartSupportCode = s.StartSupportCode;
    r.EndSupportCode = s.EndSupportCode;
    r.AnnexCode = d.AnnexCode;
    r.LoadCombinationMode = s.LoadCombinationMode;
    r.CombinationRule = s.CombinationRule;
    r.Psi0Q1Index = d.Psi0Q1Index;
    r.Psi0Q2Index = d.Psi0Q2Index;
    r.SwedenSafetyClass = d.SwedenSafetyClass;
    r.NorwayReliabilityClass = d.NorwayReliabilityClass;
    r.FinlandSafetyClass = d.FinlandSafetyClass;
    r.DenmarkSafetyClass = d.DenmarkSafetyClass;
    r.IncludeSelfWeight = FlagOf(s.IncludeSelfWeight);
    // Each pair names one member on either side; LoadProjectFromRecord runs the same list in the
    // other direction.
    for (const auto& [record, setting] : LoadFactorFields) r.*record = d.*setting;
    StoreGroup(model.loadTables.G, r.G);
    StoreGroup(model.loadTables.Q1, r.Q1);
    StoreGroup(model.loadTables.Q2, r.Q2);

    // Steel half.
    r.SteelGradeIndex = d.SteelGradeIndex;
    r.YieldStrength = d.YieldStrength;
    r.ElasticDesign = FlagOf(cs.ElasticDesign);
    r.SkipLateralTorsionalBuckling = FlagOf(b.SkipLateralTorsionalBuckling);
    r.LtbNotApplicable = FlagOf(b.LtbNotApplicable);
    r.LoadLevel = b.LoadLevel;
    r.LoadLevelDistance = b.LoadLevelDistance;
    r.IgnoreFlangeBuckling = FlagOf(cs.IgnoreFlangeBuckling);
    r.IgnoreWebBuckling = FlagOf(cs.IgnoreWebBuckling);
    r.EtaUser = d.EtaUser;
    r.GammaM0User = d.GammaM0User;
    r.GammaM1User = d.GammaM1User;
    r.EModulus = d.EModulusInput;
    for (int i = 1; i <= spans; ++i) {
        r.BottomContinuouslyRestrained[i] = FlagOf(b.BottomContinuouslyRestrained[i]);
        r.TopContinuouslyRestrained[i] = FlagOf(b.TopContinuouslyRestrained[i]);
        r.SpanLtbKind[i] = Utf8ToCp1252(b.SpanLtbKind[i]);
        r.BottomRestraintPattern[i] = b.BottomRestraintPattern[i];
        r.TopRestraintPattern[i] = b.TopRestraintPattern[i];
        r.TopBucklingLengthFactor[i] = b.TopBucklingLengthFactor[i];
        r.BottomBucklingLengthFactor[i] = b.BottomBucklingLengthFactor[i];
        r.BottomRestraintCount[i] = b.BottomRestraintCount[i];
        r.TopRestraintCount[i] = b.TopRestraintCount[i];
        r.SpanLtbState[i] = FlagOf(b.SpanLtbState[i]);
        r.BottomCFactorsManual[i] = FlagOf(b.BottomCFactorsManual[i]);
        r.TopCFactorsManual[i] = FlagOf(b.TopCFactorsManual[i]);
        // The model is passed twice, once as the source of the factors and once as the holder of
        // the flags. Type 22 is the mono-symmetric I, the one type whose C3 is kept.
        CopyTypedCFactors(r, b, static_cast<std::size_t>(i), b, cs.SectionType == 22);
    }
    r.LtbMomentOption = b.LtbMomentOption;
    for (int i = 1; i <= spans; ++i) {
        r.WebStiffenerSpacing[i] = checks.WebStiffenerSpacing[i];
        r.EndStiffenerType[i] = checks.EndStiffenerType[i];
        r.HasWebStiffeners[i] = checks.HasWebStiffeners[i];
    }
    r.SectionType = cs.SectionType;
    // Just the inputs of the current type are stored. Those of other types stay at the record's
    // defaults, and for a type without a row the record gets little more than the type number.
    if (const SectionFields* fields = FieldsOfType(cs.SectionType)) {
        for (const IntField& f : fields->ints) r.*(f.record) = in.*(f.input);
        // The slot list starts at 0 and the record's slots at 1: for type 31, TubeDiameter goes to
        // slot 1 and TubeThickness to slot 2.
        for (std::size_t k = 0; k < fields->slots.size(); ++k) r.DimensionSlot[k + 1] = in.*(fields->slots[k]);
        // These two fields need a conversion, so they cannot be entries of the field table: the
        // name is padded to 7 characters and the weld option becomes a real number.
        if (cs.SectionType == 41) r.GeneralIdent = TextToRecord(in.GeneralIdent, 7);
        if (cs.SectionType == 23) r.BoxWeldOption = static_cast<float>(in.BoxWeldOption);
    }
    // These three are stored for every section type, outside the field table.
    r.RhsUpright = in.RhsUpright;
    r.FlangeLoadingIgnored = in.FlangeLoadingIgnored;
    r.HsqFlangeLoadPercent = in.HsqFlangeLoadPercent;
    return r;
}

// Decides whether LoadProjectFromRecord may be given the record. It changes nothing and stops at
// the first broken rule, so a caller can keep the open project when the answer is false.
bool IsUsableProjectRecord(const ProjectRecord& r, const Model& model)
{
    const int spans = r.SpanCount;
    // Comes first because the later tests use the span count to index arrays and to judge the span
    // numbers of the loads.
    if (!InRange(spans, 1, MaxSpans)) return false;
    // The negated comparison refuses a NaN length as well as zero and negative ones.
    for (int i = 1; i <= spans; ++i)
        if (!(r.SpanLength[i] > 0.0F)) return false;
    if (!OneOf(r.LanguageCode, {"Eng", "Nor"})) return false;
    if (!OneOf(r.AnnexCode, {"Euc", "Nor", "Swe", "Fin", "Den", "Uk ", "Use"})) return false;
    if (!OneOf(r.StartSupportCode, {"F", "R", "I"}) || !OneOf(r.EndSupportCode, {"F", "R", "I"})) return false;
    if (!OneOf(r.CombinationRule, {"610a", "610b"}) || !InRange(r.LoadCombinationMode, 1, 2)) return false;
    if (!InRange(r.Psi0Q1Index, 0, 8) || !InRange(r.Psi0Q2Index, 0, 8)) return false;
    // All four classes must be 1 to 3 whatever the annex, although loading takes over just the one
    // that belongs to the project's annex.
    for (int cls : {r.SwedenSafetyClass, r.NorwayReliabilityClass, r.FinlandSafetyClass, r.DenmarkSafetyClass})
        if (!InRange(cls, 1, 3)) return false;
    if (!SpansWithinBeam(r.G, spans) || !SpansWithinBeam(r.Q1, spans) || !SpansWithinBeam(r.Q2, spans)) return false;

    // A negative last index stands for a grade table that was not read. The limit then falls back
    // to the last place the list can hold, so a project can still be checked.
    const int lastGrade = model.sectionTables.SteelGrades.SteelGradeLastIndex;
    if (!InRange(r.SteelGradeIndex, 0, lastGrade >= 0 ? lastGrade : MaxSteelGrades - 1)) return false;
    // The moment option follows the record's -1 and 0 convention for flags, hence the range from
    // -1 to 0.
    if (!InRange(r.LoadLevel, 1, 4) || !InRange(r.LtbMomentOption, -1, 0)) return false;
    for (int i = 1; i <= spans; ++i) {
        if (!InRange(r.TopRestraintPattern[i], 1, 5) || !InRange(r.BottomRestraintPattern[i], 1, 5)) return false;
        if (!InRange(r.TopRestraintCount[i], 0, MaxLtbRestraints) ||
            !InRange(r.BottomRestraintCount[i], 0, MaxLtbRestraints))
            return false;
        if (!InRange(r.HasWebStiffeners[i], 0, 1) || !InRange(r.EndStiffenerType[i], 0, 1)) return false;
    }
    if (!InRange(r.RhsUpright, 0, 1) || !InRange(r.FlangeLoadingIgnored, 0, 1)) return false;
    // The section is judged last and against the tables in the model, so the same record can be
    // usable or not depending on which profile tables have been read.
    return SectionFieldsUsable(r, model.sectionTables);
}

// Writes straight into the model with no way back, so the record must have passed
// IsUsableProjectRecord first. The order matters in several places: spans before stations and
// supports, the annex before the safety classes, and the flags before the C factors.
void LoadProjectFromRecord(const ProjectRecord& r, Model& model)
{
    StructureModel& s = model.structureModel;
    DesignSettings& d = model.designSettings;
    BucklingData& b = model.bucklingData;
    CurrentSection& cs = model.currentSection;
    SectionInputs& in = model.sectionInputs;
    CheckResults& checks = model.checkResults;
    AppState& app = model.appState;
    // At least one span is kept here, whereas storing allows 0, because the stations and supports
    // below are built from this number.
    const int spans = std::clamp<int>(r.SpanCount, 1, MaxSpans);

    // Beam half.
    app.ProjectName = Cp1252ToUtf8(r.ProjectName);
    app.BeamId = Cp1252ToUtf8(r.BeamId);
    d.LanguageCode = r.LanguageCode;
    s.SpanCount = static_cast<int16_t>(spans);
    // A beam has one support more than it has spans: 3 spans give supports 1 to 4.
    s.SupportCount = static_cast<int16_t>(spans + 1);
    s.ReactionSupportCount = s.SupportCount;
    for (int i = 1; i <= spans; ++i) s.SpanLength[i] = r.SpanLength[i];
    // Station positions are not part of the record. They are worked out again from the span count
    // and lengths, which must therefore be set by now.
    DivideSpans(s, model.analysisResults.StationCount, 50, model.analysisResults.StationX);
    DivideSpans(s, model.analysisResults.RegularStationCount, 50, model.analysisResults.RegularStationX);
    DivideSpans(s, model.analysisResults.TableStationCount, 10, model.analysisResults.TableStationX);
    s.StartSupportCode = r.StartSupportCode;
    s.EndSupportCode = r.EndSupportCode;
    const auto supports = static_cast<std::size_t>(spans + 1);
    const std::string roller(1, 'R');
    // Fills all supports but the last with rollers, after which the end codes are set. With 3
    // spans, supports 1 to 3 become "R", then 1 takes the start code and 4 the end code; with one
    // span the filled value is replaced at once.
    for (std::size_t i = 1; i < supports; ++i) s.SupportCode.at(i) = roller;
    s.SupportCode.at(1) = s.StartSupportCode;
    s.SupportCode.at(supports) = s.EndSupportCode;
    // The same stability test as a support chosen in the main window.
    BuildRestraintTable(model);
    // Reads the analysis results after the restraint table has been rebuilt from the new support
    // codes; asked earlier, it would judge the previous beam.
    app.BeamUnstable = !HasEnoughRestraints(model.analysisResults);
    SetEqualSketchSpanShares(s, 3.0F);

    // Set before the class lines below, which test this code and would otherwise follow the annex
    // of the previous project.
    d.AnnexCode = r.AnnexCode;
    s.CombinationRule = r.CombinationRule;
    s.LoadCombinationMode = r.LoadCombinationMode;
    d.Psi0Q1Index = r.Psi0Q1Index;
    d.Psi0Q2Index = r.Psi0Q2Index;
    // Only the class of the project's own annex is taken; the others keep the user's choice.
    if (d.AnnexCode == "Swe") d.SwedenSafetyClass = r.SwedenSafetyClass;
    if (d.AnnexCode == "Nor") d.NorwayReliabilityClass = r.NorwayReliabilityClass;
    if (d.AnnexCode == "Den") d.DenmarkSafetyClass = r.DenmarkSafetyClass;
    if (d.AnnexCode == "Fin") d.FinlandSafetyClass = r.FinlandSafetyClass;
    s.IncludeSelfWeight = r.IncludeSelfWeight != 0;
    for (const auto& [record, setting] : LoadFactorFields) d.*setting = r.*record;
    const char sep = app.DecimalSeparator();
    // Each call replaces both the load table and the window texts of its group, so the numbers
    // analysed and the numbers shown come from the same record.
    LoadGroupFromRecord(r.G, model.loadTables.G, model.loadFormTexts.G, sep);
    LoadGroupFromRecord(r.Q1, model.loadTables.Q1, model.loadFormTexts.Q1, sep);
    LoadGroupFromRecord(r.Q2, model.loadTables.Q2, model.loadFormTexts.Q2, sep);
    // A project without loads and self weight has nothing to analyse.
    model.loadTables.LoadInputError =
        model.loadTables.G.IsEmpty() && model.loadTables.Q1.IsEmpty() && model.loadTables.Q2.IsEmpty() &&
        !s.IncludeSelfWeight;

    // Steel half.
    d.SteelGradeIndex = r.SteelGradeIndex;
    d.YieldStrength = r.YieldStrength;
    cs.ElasticDesign = r.ElasticDesign != 0;
    // Must be set before the moment option further down, which is read from the record just when
    // this flag is off.
    b.SkipLateralTorsionalBuckling = r.SkipLateralTorsionalBuckling != 0;
    b.LtbNotApplicable = r.LtbNotApplicable != 0;
    // For the general profile, type 41, this value is replaced by 2 further down.
    b.LoadLevel = r.LoadLevel;
    b.LoadLevelDistance = r.LoadLevelDistance;
    cs.IgnoreFlangeBuckling = r.IgnoreFlangeBuckling != 0;
    cs.IgnoreWebBuckling = r.IgnoreWebBuckling != 0;
    d.EtaUser = r.EtaUser;
    d.GammaM0User = r.GammaM0User;
    d.GammaM1User = r.GammaM1User;
    d.EModulusInput = r.EModulus;
    // With the buckling check off the moment option keeps the user's last choice.
    if (!b.SkipLateralTorsionalBuckling) b.LtbMomentOption = r.LtbMomentOption;
    // The general profile is loaded at its shear centre.
    if (r.SectionType == 41) b.LoadLevel = 2;
    for (int i = 1; i <= spans; ++i) {
        b.BottomContinuouslyRestrained[i] = r.BottomContinuouslyRestrained[i] != 0;
        b.TopContinuouslyRestrained[i] = r.TopContinuouslyRestrained[i] != 0;
        b.SpanLtbKind[i] = Cp1252ToUtf8(r.SpanLtbKind[i]);
        b.SpanLtbState[i] = r.SpanLtbState[i] != 0;
        b.BottomCFactorsManual[i] = r.BottomCFactorsManual[i] != 0;
        b.TopCFactorsManual[i] = r.TopCFactorsManual[i] != 0;
        // Source and target are swapped compared with storing, but the flags still come from the
        // model, where the three lines above have just set them. The type is taken from the record
        // because the current section still holds the old one here.
        CopyTypedCFactors(b, r, static_cast<std::size_t>(i), b, r.SectionType == 22);
        b.TopRestraintPattern[i] = r.TopRestraintPattern[i];
        b.BottomRestraintPattern[i] = r.BottomRestraintPattern[i];
        b.TopBucklingLengthFactor[i] = r.TopBucklingLengthFactor[i];
        b.BottomBucklingLengthFactor[i] = r.BottomBucklingLengthFactor[i];
        checks.WebStiffenerSpacing[i] = r.WebStiffenerSpacing[i];
        b.BottomRestraintCount[i] = r.BottomRestraintCount[i];
        b.TopRestraintCount[i] = r.TopRestraintCount[i];
        checks.EndStiffenerType[i] = r.EndStiffenerType[i];
        checks.HasWebStiffeners[i] = r.HasWebStiffeners[i];
    }
    cs.SectionType = r.SectionType;
    // Inputs of the other section types are not touched, so the dimensions the user last typed for
    // them remain.
    if (const SectionFields* fields = FieldsOfType(r.SectionType)) {
        for (const IntField& f : fields->ints) in.*(f.input) = r.*(f.record);
        for (std::size_t k = 0; k < fields->slots.size(); ++k) in.*(fields->slots[k]) = r.DimensionSlot[k + 1];
        if (r.SectionType == 41) in.GeneralIdent = Cp1252ToUtf8(r.GeneralIdent);
        if (r.SectionType == 23) in.BoxWeldOption = static_cast<int16_t>(r.BoxWeldOption);
        // Closed sections get no buckling check; the open ones (joists and channels too) do.
        b.LtbNotApplicable = IsClosedSection(r.SectionType);
        // The value derived from the type replaces the stored flag read earlier, and the section
        // inputs get the same one so that the two agree. Type 31 gives true and type 102 false.
        in.LtbNotApplicable = b.LtbNotApplicable;
    }
    // Taken over for every section type, just as they are stored.
    in.RhsUpright = r.RhsUpright;
    in.FlangeLoadingIgnored = r.FlangeLoadingIgnored;
    in.HsqFlangeLoadPercent = r.HsqFlangeLoadPercent;
}

} // namespace zarvel
