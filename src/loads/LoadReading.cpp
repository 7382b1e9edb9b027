// Reads the load groups G, Q1 and Q2 kind by kind, stops at the first refused line, and rebuilds the
// analysis stations and the load pictures' states.
#include "loads/LoadReading.h"

#include "analysis/Stations.h"
#include "loads/LoadLineReader.h"

namespace zarvel {

namespace {

constexpr int AnalysisDivisions = 50;

using KindReader = bool (*)(LoadLineReader&);

bool ReadKind(Model& model, MessageBox& messages, LoadReadingResult& result, LoadGroup group, LoadKind kind)
{
    static constexpr KindReader readers[] = {ReadUniformLines, ReadTrapezoidLines, ReadPointLines, ReadMomentLines};
    LoadLineReader reader(model, messages, result, group, kind);
    return readers[static_cast<int>(kind)](reader);
}

std::size_t Index(LoadGroup group) { return static_cast<std::size_t>(group); }

// The four kind readers of a group in their order, stopping at the first refused line, then the
// analysis stations of every span put in order with coincident ones merged.
bool ReadGroupLines(Model& model, MessageBox& messages, LoadReadingResult& result, LoadGroup group)
{
    for (const LoadKind kind : {LoadKind::Uniform, LoadKind::Trapezoid, LoadKind::Point, LoadKind::Moment}) {
        if (!ReadKind(model, messages, result, group, kind)) {
            return false;
        }
    }
    AnalysisResults& results = model.analysisResults;
    MergeStations(model.structureModel, results.StationCount, AnalysisDivisions, results.StationX);
    return true;
}

// A group with loads gets its diagram drawn, unless a span length is still missing. The diagram
// itself is drawn by the main window from the tables.
void SetGroupPicture(Model& model, LoadReadingResult& result, LoadGroup group)
{
    if (model.appState.SpanLengthMissing) {
        return;
    }
    model.loadTables.LoadInputError = false;
    result.pictures[Index(group)] = LoadPictureState::Drawn;
}

bool ReadVariableLoads(Model& model, MessageBox& messages, LoadReadingResult& result, LoadGroup group)
{
    if (!ReadGroupLines(model, messages, result, group)) {
        return false;
    }
    result.windowHidden[Index(group)] = true;

    LoadTables& tables = model.loadTables;
    const bool empty = GroupTable(tables, group).IsEmpty();
    if (!empty) {
        // Pattern loading needs at least two spans.
        const bool severalSpans = model.structureModel.SpanCount >= 2;
        tables.Opt_loadcomb1Enabled = true;
        tables.Opt_loadcomb2Enabled = severalSpans;
        tables.Cmd_loadcomb2Enabled = severalSpans;
    }
    bool& noLoads = group == LoadGroup::Q1 ? tables.NoVariableLoads1 : tables.NoVariableLoads2;
    noLoads = empty;
    if (!empty) {
        SetGroupPicture(model, result, group);
    }
    return true;
}

} // namespace

bool ReadPermanentLoads(Model& model, MessageBox& messages, LoadReadingResult& result)
{
    LoadTables& tables = model.loadTables;
    tables.LoadInputError = false;
    if (!ReadGroupLines(model, messages, result, LoadGroup::G)) {
        return false;
    }
    // The self weight alone makes a permanent load.
    tables.NoPermanentLoads = tables.G.IsEmpty() && !model.structureModel.IncludeSelfWeight;
    if (!tables.NoPermanentLoads) {
        SetGroupPicture(model, result, LoadGroup::G);
    }
    return true;
}

bool ReadVariableLoads1(Model& model, MessageBox& messages, LoadReadingResult& result)
{
    return ReadVariableLoads(model, messages, result, LoadGroup::Q1);
}

bool ReadVariableLoads2(Model& model, MessageBox& messages, LoadReadingResult& result)
{
    return ReadVariableLoads(model, messages, result, LoadGroup::Q2);
}

LoadReadingResult ReadAllLoads(Model& model, MessageBox& messages)
{
    LoadReadingResult result;
    LoadTables& tables = model.loadTables;
    tables.SpanLoaded.fill(false);
    tables.SpanUniformSum.fill(0.0F);

    using Driver = bool (*)(Model&, MessageBox&, LoadReadingResult&);
    static constexpr Driver drivers[] = {ReadPermanentLoads, ReadVariableLoads1, ReadVariableLoads2};
    for (const LoadGroup group : {LoadGroup::G, LoadGroup::Q1, LoadGroup::Q2}) {
        // Each picture is cleared just before its group is read, so after a refusal the pictures
        // of the later groups keep their drawing.
        result.pictures[Index(group)] = LoadPictureState::Cleared;
        if (!drivers[Index(group)](model, messages, result)) {
            // The refused group's window is made visible with the refused box marked; no later
            // group is read, and the analysis must not run on these tables.
            return result;
        }
    }

    // Pattern loading of Q1 needs both G and Q1: without either, the total-load method is forced.
    if (tables.NoPermanentLoads || tables.NoVariableLoads1) {
        model.structureModel.LoadCombinationMode = 1;
        tables.Opt_loadcomb1Enabled = false;
        tables.Opt_loadcomb2Enabled = false;
    }
    tables.NoLoadsAtAll = tables.NoPermanentLoads && tables.NoVariableLoads1 && tables.NoVariableLoads2;
    result.resultPicturesCleared = tables.NoLoadsAtAll;
    return result;
}

#define ZARVEL_KIND_READER(name, group, kind)                                                   \
    bool name(Model& model, MessageBox& messages, LoadReadingResult& result)                    \
    {                                                                                           \
        return ReadKind(model, messages, result, LoadGroup::group, LoadKind::kind);             \
    }

ZARVEL_KIND_READER(ReadPermanentUniform, G, Uniform)
ZARVEL_KIND_READER(ReadPermanentTrapezoids, G, Trapezoid)
ZARVEL_KIND_READER(ReadPermanentPointLoads, G, Point)
ZARVEL_KIND_READER(ReadPermanentMoments, G, Moment)
ZARVEL_KIND_READER(ReadVariableLoad1Uniform, Q1, Uniform)
ZARVEL_KIND_READER(ReadVariableLoad1Trapezoids, Q1, Trapezoid)
ZARVEL_KIND_READER(ReadVariableLoad1PointLoads, Q1, Point)
ZARVEL_KIND_READER(ReadVariableLoad1Moments, Q1, Moment)
ZARVEL_KIND_READER(ReadVariableLoad2Uniform, Q2, Uniform)
ZARVEL_KIND_READER(ReadVariableLoad2Trapezoids, Q2, Trapezoid)
ZARVEL_KIND_READER(ReadVariableLoad2PointLoads, Q2, Point)
ZARVEL_KIND_READER(ReadVariableLoad2Moments, Q2, Moment)

#undef ZARVEL_KIND_READER

} // namespace zarvel
