// Runs the load cases of the beam analysis: solves G, Q1 and Q2, combines and envelopes them, and
// writes one result record per combination for the code check.
#include "analysis/LoadCaseDrivers.h"

#include "analysis/Combinations.h"
#include "analysis/Envelopes.h"
#include "analysis/ScratchFiles.h"
#include "analysis/SpanLoads.h"
#include "analysis/StationResults.h"
#include "analysis/StiffnessSolver.h"
#include "analysis/Supports.h"

#include <algorithm>
#include <array>
#include <memory>

namespace zarvel {
namespace {

// Q1 patterns per span count (index 2..5) and case (index 1..17): the spans loaded, in order.
constexpr std::array<std::array<std::string_view, 18>, MaxSpans + 1> PatternTable{{
    {},
    {},
    {{"", "", "12", "1", "2"}},
    {{"", "", "123", "1", "2", "3", "13", "12", "23"}},
    {{"", "", "1234", "1", "2", "3", "4", "13", "24", "12", "23", "34", "124", "341"}},
    {{"", "", "12345", "1", "2", "3", "4", "5", "135", "24", "12", "23", "34", "45", "124", "341", "452", "235"}},
}};

constexpr std::array<int16_t, MaxSpans + 1> PatternCases{0, 1, 4, 8, 13, 17};

struct Run {
    Model& model;
    MessageBox& messages;
    ScratchRecordWriter writer;
    std::unique_ptr<PatternStationPlans> plans; // the pattern cases' station plans
};

int Spans(const Model& model) { return AnalysedSpanCount(model.structureModel); }

void BuildGroupOnSpan(Model& model, LoadGroup group, int span)
{
    if (group == LoadGroup::Q1) {
        BuildVariableLoad1Vector(model, span);
        CalcVariableLoad1SpanResults(model, span);
    } else {
        BuildVariableLoad2Vector(model, span);
        CalcVariableLoad2SpanResults(model, span);
    }
}

void SolveGroup(Model& model)
{
    AssembleLoadVector(model);
    SolveDisplacements(model);
}

// Method 1: post-processing of one solved group, combined over all spans.
void PostProcessTotalGroup(Model& model, LoadGroup group)
{
    for (int span = 1; span <= Spans(model); ++span) {
        PostProcessTotalCase(model, span);
        CombineSpanResults(model, group, span);
    }
    CombineSupportReactions(model, group);
}

// Method 2: post-processing of one solved group of a pattern case, every station of a span in one
// pass (forces, deflections, combination and envelopes). The case's record is written once, after
// its last group (Q2 for case 1, Q1 otherwise), with the geometry record during case 1: the earlier
// writes of a case would be overwritten before anything reads the file.
enum class RecordWrite { Defer, Now };

bool PostProcessLoadCase(Run& run, LoadGroup group, int16_t caseNumber, RecordWrite write,
                         const SpanArray<const SpanLoadEffects*>& effects, const CombinationBase* base)
{
    Model& model = run.model;
    SolveGroup(model);
    const GroupFactors factors = FactorsOfGroup(model, group);
    // The per-case arrays are left with the group solved last (Q1 of the last case).
    const bool last = caseNumber == model.analysisResults.LoadCaseCount && group == LoadGroup::Q1;
    const CaseValues caseValues = last ? CaseValues::Keep : CaseValues::Skip;
    for (int span = 1; span <= Spans(model); ++span) {
        PostProcessGroupSpan(model, span, factors, effects[static_cast<std::size_t>(span)], base, caseValues, group,
                             run.plans.get());
    }
    CombineSupportReactions(model, group);
    UpdateReactionEnvelope(model);
    if (write == RecordWrite::Defer) {
        return true;
    }
    if (caseNumber == 1 && !run.writer.WriteGeometryRecord(model, run.messages)) {
        return false;
    }
    return run.writer.WriteResultRecord(model, run.messages, caseNumber);
}

std::string_view AllSpans(const Model& model)
{
    return std::string_view("12345").substr(0, static_cast<std::size_t>(std::clamp(Spans(model), 0, MaxSpans)));
}

bool SolvePermanentAndVariableLoad2Case(Run& run, int16_t caseNumber)
{
    Model& model = run.model;
    AnalysisResults& r = model.analysisResults;
    SpanArray<const SpanLoadEffects*> effects{};
    StartLoadGroup(model, LoadGroup::G, AllSpans(model), effects);
    NotePermanentLoads(model);
    if (!PostProcessLoadCase(run, LoadGroup::G, caseNumber, RecordWrite::Defer, effects, nullptr)) {
        return false;
    }
    StartLoadGroup(model, LoadGroup::Q2, AllSpans(model), effects);
    const SpanArray<double> largest = LargestMagnitudes(model, r.CombinedShear, r.CombinedMoment, r.CombinedDeflection);
    const CombinationBase current{&r.CombinedShear, &r.CombinedMoment, &r.CombinedDeflection, &largest};
    return PostProcessLoadCase(run, LoadGroup::Q2, caseNumber, caseNumber == 1 ? RecordWrite::Now : RecordWrite::Defer,
                               effects, &current);
}

bool TotalLoadCase(Run& run)
{
    Model& model = run.model;
    BuildPermanentLoadVector(model);
    CalcPermanentSpanResults(model);
    SolveGroup(model);
    PostProcessTotalGroup(model, LoadGroup::G);
    for (LoadGroup group : {LoadGroup::Q1, LoadGroup::Q2}) {
        ClearLoadCaseResultsInUse(model);
        for (int span = 1; span <= Spans(model); ++span) {
            BuildGroupOnSpan(model, group, span);
        }
        SolveGroup(model);
        PostProcessTotalGroup(model, group);
    }
    for (int span = 1; span <= Spans(model); ++span) {
        UpdateTotalSpanEnvelope(model, span);
        UpdateTotalCombinationEnvelope(model, span);
    }
    UpdateTotalReactionEnvelope(model);
    model.analysisResults.LoadCaseCount = 1;
    return run.writer.WriteGeometryRecord(model, run.messages) && run.writer.WriteResultRecord(model, run.messages, 1);
}

// The combination of G and Q2 on all spans, the same in every pattern case.
// Take fills every table, so they start uninitialised.
struct PermanentAndQ2Combination {
    StationValueTable shear;
    StationValueTable moment;
    StationValueTable deflection;
    SpanArray<double> largest{};
    SupportArray<float> supportForce{};
    SupportArray<float> supportMoment{};

    void Take(const Model& model)
    {
        const AnalysisResults& r = model.analysisResults;
        shear = r.CombinedShear;
        moment = r.CombinedMoment;
        deflection = r.CombinedDeflection;
        largest = LargestMagnitudes(model, shear, moment, deflection);
        supportForce = r.CombinedSupportForce;
        supportMoment = r.CombinedSupportMoment;
    }

    // The station values are not copied back: the Q1 group of a case adds to them where it writes.
    void RestoreReactions(AnalysisResults& r) const
    {
        r.CombinedSupportForce = supportForce;
        r.CombinedSupportMoment = supportMoment;
    }

    CombinationBase Base() const { return {&shear, &moment, &deflection, &largest}; }
};

// Q1 on the spans of a pattern case, added to the kept combination of G and Q2.
bool SolveVariableLoad1Pattern(Run& run, int16_t caseNumber, std::string_view spans,
                               const PermanentAndQ2Combination& permanentAndQ2)
{
    Model& model = run.model;
    SpanArray<const SpanLoadEffects*> effects{};
    StartLoadGroup(model, LoadGroup::Q1, spans, effects);
    permanentAndQ2.RestoreReactions(model.analysisResults);
    const CombinationBase base = permanentAndQ2.Base();
    return PostProcessLoadCase(run, LoadGroup::Q1, caseNumber, RecordWrite::Now, effects, &base);
}

// Every case combines G and Q2 on all spans and then Q1 on its pattern. G and Q2 do not change
// from case to case, so they are solved once, in case 1: solving them again would give the same
// combination, whose envelope updates change nothing after the first time.
bool PatternLoadCases(Run& run)
{
    Model& model = run.model;
    const int spans = Spans(model);
    if (spans == 1) {
        return TotalLoadCase(run);
    }
    const int16_t cases = PatternCaseCount(spans);
    model.analysisResults.LoadCaseCount = cases;
    run.plans = std::make_unique<PatternStationPlans>(model);
    if (!SolvePermanentAndVariableLoad2Case(run, 1)) {
        return false;
    }
    PermanentAndQ2Combination permanentAndQ2;
    permanentAndQ2.Take(model);
    for (int16_t c = 2; c <= cases; ++c) {
        if (!SolveVariableLoad1Pattern(run, c, PatternLoadedSpans(spans, c), permanentAndQ2)) {
            return false;
        }
    }
    return true;
}

bool StartRun(Run& run)
{
    PrepareLoadEffects(run.model);
    return run.writer.Open(run.model, run.messages);
}

constexpr const char* NoStationsMessageTitle = "Stiffness analysis";
constexpr const char* NoStationsMessageText = "Data  missing, no executing of stiffness analysis";

} // namespace

bool StationsMatchSpans(const Model& model)
{
    const AnalysisResults& r = model.analysisResults;
    for (int span = 1; span <= Spans(model); ++span) {
        const auto s = static_cast<std::size_t>(span);
        const int count = r.StationCount[s];
        if (count < 2 || count > MaxStations || r.StationX[s][1] != 0.0F ||
            r.StationX[s][2] != model.structureModel.SpanLength[s]) {
            return false;
        }
        for (int j = 3; j <= count; ++j) {
            const float x = r.StationX[s][static_cast<std::size_t>(j)];
            if (!(x > 0.0F) || x > r.StationX[s][2]) {
                return false;
            }
        }
    }
    return true;
}

int16_t PatternCaseCount(int spans)
{
    return spans >= 1 && spans <= MaxSpans ? PatternCases[static_cast<std::size_t>(spans)] : 0;
}

std::string_view PatternLoadedSpans(int spans, int caseNumber)
{
    if (spans < 2 || spans > MaxSpans || caseNumber < 1 || caseNumber > PatternCaseCount(spans)) {
        return {};
    }
    return PatternTable[static_cast<std::size_t>(spans)][static_cast<std::size_t>(caseNumber)];
}

bool RunTotalLoadCase(Model& model, MessageBox& messages)
{
    Run run{model, messages, {}, nullptr};
    return StartRun(run) && TotalLoadCase(run);
}

bool RunPatternLoadCases(Model& model, MessageBox& messages)
{
    Run run{model, messages, {}, nullptr};
    return StartRun(run) && PatternLoadCases(run);
}

bool AnalyseBeam(Model& model, MessageBox& messages)
{
    if (!StationsMatchSpans(model)) {
        messages.Show(NoStationsMessageTitle, NoStationsMessageText, MessageIcon::Exclamation);
        return false;
    }
    if (!BuildAndFactorStiffness(model, messages)) {
        return false;
    }
    if (model.structureModel.LoadCombinationMode == 2 && Spans(model) > 1) {
        PrepareTablesForPatternCases(model);
        return RunPatternLoadCases(model, messages);
    }
    ClearLoadCaseResults(model.analysisResults);
    ClearCombinationResults(model.analysisResults);
    ClearEnvelopeResults(model.analysisResults);
    return RunTotalLoadCase(model, messages);
}

} // namespace zarvel
