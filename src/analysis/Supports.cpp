// Restraints and reaction supports from the end-support codes, and the change of the start or end
// support with the warning for an unstable beam.
#include "analysis/Supports.h"

#include <algorithm>
#include <array>

namespace zarvel {
namespace {

// These values are also arithmetic: the solver uses them as row numbers in the node block and in
// equation = 2 * (node - 1) + kind.
constexpr int DeflectionDof = 1;
constexpr int RotationDof = 2;

void AppendRestraint(AnalysisResults& results, int node, int kind)
{
    if (results.RestrainedDofCount >= MaxEquations) {
        return;
    }
    // Entries are numbered from 1, so the count is raised first and then serves as the index. Row
    // 1 holds the node, row 2 the kind.
    ++results.RestrainedDofCount;
    results.RestraintTable[1][static_cast<std::size_t>(results.RestrainedDofCount)] = static_cast<int16_t>(node);
    results.RestraintTable[2][static_cast<std::size_t>(results.RestrainedDofCount)] = static_cast<int16_t>(kind);
}

// Lists a node once however many of its movements are restrained. The count is in the structure
// model but the nodes are in the results, so both must be reset together, as BuildRestraintTable
// does.
void AppendReactionSupport(Model& model, int node)
{
    int16_t& count = model.structureModel.ReactionSupportCount;
    if (count >= MaxSupports) {
        return;
    }
    ++count;
    model.analysisResults.RestrainedNode[static_cast<std::size_t>(count)] = static_cast<int16_t>(node);
}

void ApplyEndCode(Model& model, int node)
{
    const std::string& code = model.structureModel.SupportCode[static_cast<std::size_t>(node)];
    // Code "I" gives one reaction support but two restraints. A code other than "R" or "I", such
    // as "F" or an empty one, adds nothing and leaves the end free.
    if (code == "R" || code == "I") {
        AppendReactionSupport(model, node);
        AppendRestraint(model.analysisResults, node, DeflectionDof);
        if (code == "I") {
            AppendRestraint(model.analysisResults, node, RotationDof);
        }
    }
}

const char* CodeOfListIndex(int16_t listIndex)
{
    static constexpr std::array<const char*, 3> Codes{"F", "R", "I"};
    if (listIndex < 0 || listIndex >= static_cast<int16_t>(Codes.size())) {
        return nullptr;
    }
    return Codes[static_cast<std::size_t>(listIndex)];
}

bool ApplyEndSupportCode(Model& model, MessageBox& messages, int16_t listIndex, bool start)
{
    StructureModel& structure = model.structureModel;
    const auto node = static_cast<std::size_t>(start ? 1 : AnalysedNodeCount(structure));
    std::string& chosen = start ? structure.StartSupportCode : structure.EndSupportCode;
    structure.SupportCode[node].clear();
    // An index outside 0..2 yields null and keeps the code chosen earlier, which is then written
    // back to the node cleared above.
    if (const char* code = CodeOfListIndex(listIndex)) {
        chosen = code;
    }
    structure.SupportCode[node] = chosen;
    // The stability test reads the restraint count, so the table is rebuilt first. The band is not
    // refactorised here and no longer matches the new restraints until BuildAndFactorStiffness
    // runs.
    BuildRestraintTable(model);
    const bool stable = HasEnoughRestraints(model.analysisResults);
    if (!stable) {
        ShowUnstableBeamWarning(model, messages);
    }
    // Written in both cases, so a stable choice also clears an earlier unstable state.
    model.appState.BeamUnstable = !stable;
    return stable;
}

} // namespace

int AnalysedSpanCount(const StructureModel& structure)
{
    // The lower limit is 1, so a span count of 0 is still analysed as one span.
    return std::clamp<int>(structure.SpanCount, 1, MaxSpans);
}

void BuildElementConnectivity(Model& model)
{
    for (int e = 1; e <= AnalysedSpanCount(model.structureModel); ++e) {
        model.analysisResults.ElementStartNode[static_cast<std::size_t>(e)] = static_cast<int16_t>(e);
        model.analysisResults.ElementEndNode[static_cast<std::size_t>(e)] = static_cast<int16_t>(e + 1);
    }
}

void BuildRestraintTable(Model& model)
{
    AnalysisResults& results = model.analysisResults;
    // Counts and tables restart from zero, so repeated calls do not accumulate entries. Four nodes
    // with end codes "R" and "I" give 4 reaction supports and 5 restraints.
    model.structureModel.ReactionSupportCount = 0;
    results.RestrainedDofCount = 0;
    for (auto& row : results.RestraintTable) {
        row.fill(0);
    }
    results.RestrainedNode.fill(0);

    const int nodes = AnalysedNodeCount(model.structureModel);
    ApplyEndCode(model, 1);
    // Inner nodes are held in deflection whatever their SupportCode says. With two nodes the loop
    // does not run.
    for (int node = 2; node <= nodes - 1; ++node) {
        AppendReactionSupport(model, node);
        AppendRestraint(results, node, DeflectionDof);
    }
    ApplyEndCode(model, nodes);
}

bool HasEnoughRestraints(const AnalysisResults& results)
{
    // A beam in bending has two rigid movements, a shift and a rotation. Two restraints stop both
    // here, as they are either deflections at different nodes or the deflection and rotation of
    // one end. A single span with "F" and "R" has only 1 and fails.
    return results.RestrainedDofCount >= 2;
}

bool IsRestrained(const AnalysisResults& results, int node, int kind)
{
    // The count bounds the search, because entries past it are unused zeros.
    const int count = std::clamp<int>(results.RestrainedDofCount, 0, MaxEquations);
    for (int k = 1; k <= count; ++k) {
        if (results.RestraintTable[1][static_cast<std::size_t>(k)] == node &&
            results.RestraintTable[2][static_cast<std::size_t>(k)] == kind) {
            return true;
        }
    }
    return false;
}

void ShowUnstableBeamWarning(const Model& model, MessageBox& messages)
{
    // Only shows the text, in English for every code but "Nor"; setting BeamUnstable is left to
    // the callers.
    if (model.designSettings.LanguageCode == "Nor") {
        messages.Show("Oppleggsbetingelser", "Det er beskrevet for lite nullforskyvninger, bjelken er ustabil",
                      MessageIcon::Exclamation);
    } else {
        messages.Show("Support conditions", "Number of restraints are insufficient,the beam is unstable",
                      MessageIcon::Exclamation);
    }
}

bool ApplyStartSupport(Model& model, MessageBox& messages, int16_t listIndex)
{
    return ApplyEndSupportCode(model, messages, listIndex, true);
}

bool ApplyEndSupport(Model& model, MessageBox& messages, int16_t listIndex)
{
    return ApplyEndSupportCode(model, messages, listIndex, false);
}

} // namespace zarvel
