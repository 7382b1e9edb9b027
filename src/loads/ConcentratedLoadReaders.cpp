// Reading of the point loads and concentrated moments of a load group. Every accepted load records
// two positions on its span (x - 1 mm and x), from which the analysis stations are rebuilt, so that
// the jump of the shear or of the moment at the load falls between two stations.

#include "analysis/Stations.h"
#include "loads/LoadLineReader.h"
#include "loads/LoadLineSearches.h"

#include <cmath>

namespace zarvel {

namespace {

constexpr int AnalysisDivisions = 50;
constexpr int TableDivisions = 10;

constexpr std::array<int16_t, 5> PointRules{163, 172, 168, 170, 174};
constexpr std::array<int16_t, 6> MomentRulesG{184, 190, 188, 196, 192, 194};
constexpr std::array<int16_t, 6> MomentRulesQ{184, 190, 188, 192, 194, 196};

// One filled row of a point-load or moment frame, as its rules see it.
struct ConcentratedLine {
    int row = 0;
    int n = 0;          // its entry in the list
    int span = 0;
    float value = 0.0F; // P or M
    float pos = 0.0F;   // c or d, m
    bool spanTooLarge = false;
    LoadBoxRef spanBox;
    LoadBoxRef posBox;
};

// The lists of one concentrated kind of a group, and where its boxes are.
template <std::size_t Lines, std::size_t Entries>
struct ConcentratedLists {
    std::array<int16_t, Lines>& spans;
    std::array<float, Lines>& values;
    std::array<float, Lines>& positions;
    int16_t& count;
    SpanArray<int16_t>& perSpanCounts;
    PerSpanPositions<Entries>& perSpanPositions;
    int rows;
    LoadColumn spanColumn;
    LoadColumn valueColumn;
    LoadColumn posColumn;
};

template <typename List>
List& GroupList(LoadGroup group, List& g, List& q1, List& q2)
{
    return group == LoadGroup::G ? g : group == LoadGroup::Q1 ? q1 : q2;
}

// Every span back to its regular stations (50 and 10 divisions), then the recorded positions of
// all concentrated loads of every group appended to the analysis set.
void RebuildStations(Model& model)
{
    AnalysisResults& results = model.analysisResults;
    DivideSpans(model.structureModel, results.StationCount, AnalysisDivisions, results.StationX);
    DivideSpans(model.structureModel, results.TableStationCount, TableDivisions, results.TableStationX);
    AddConcentratedLoadStations(model.structureModel, model.loadTables, results.StationCount, results.StationX);
}

bool Refuse(LoadLineReader& reader, const ConcentratedLine& line, int16_t rule, LoadBoxRef box)
{
    reader.Refuse(rule, line.row, line.n, {box}, box);
    return false;
}

// Refuses a pair of lines of one list: both span boxes turn green and the focus stays.
bool RefusePair(LoadLineReader& reader, const ConcentratedLine& line, int16_t rule, int16_t first, int16_t second)
{
    const LoadColumn column = line.spanBox.column;
    reader.Refuse(rule, line.row, line.n,
                  {LoadBoxRef{column, static_cast<int16_t>(first - 1)}, LoadBoxRef{column, static_cast<int16_t>(second - 1)}},
                  std::nullopt);
    return false;
}

// The span-number rule shared by both kinds: on a pass the span carries load.
bool CheckSpan(LoadLineReader& reader, const ConcentratedLine& line, int16_t rule)
{
    if (line.spanTooLarge || line.span > reader.SpanCount()) {
        return Refuse(reader, line, rule, line.spanBox);
    }
    reader.Pass(line.spanBox);
    reader.MarkSpanLoaded(line.span);
    return true;
}

// Two loads of the list at one point of one span: the line that completes the pair is refused.
template <std::size_t Lines>
bool CheckCoincident(LoadLineReader& reader, const ConcentratedLine& line, int16_t rule, int16_t count,
                     const std::array<int16_t, Lines>& spans, const std::array<float, Lines>& positions)
{
    int16_t first = 0;
    int16_t second = 0;
    reader.tables.CoincidentLoadsFound = FindCoincidentLoads(count, spans, positions, first, second);
    if (reader.tables.CoincidentLoadsFound) {
        return RefusePair(reader, line, rule, first, second);
    }
    reader.Pass(line.spanBox);
    return true;
}

// The frame of both concentrated kinds: clear the lists and the group's per-span positions, read
// the rows with `checkLine`, record the positions of every accepted load, and rebuild the stations
// whatever the outcome.
template <std::size_t Lines, std::size_t Entries, typename CheckLine>
bool ReadConcentratedLines(LoadLineReader& reader, const ConcentratedLists<Lines, Entries>& lists, CheckLine checkLine)
{
    lists.count = 0;
    lists.spans.fill(0);
    lists.values.fill(0.0F);
    lists.positions.fill(0.0F);
    lists.perSpanCounts.fill(0);
    for (auto& span : lists.perSpanPositions) {
        span.fill(0.0F);
    }

    const std::array<LoadColumn, 2> valueColumns{lists.valueColumn, lists.posColumn};
    const auto store = [&](std::size_t n, const RowNumbers& numbers) {
        lists.spans[n] = numbers.span;
        lists.values[n] = numbers.values[0];
        lists.positions[n] = numbers.values[1];
    };
    const auto checkRules = [&](int row, int n, const RowNumbers& numbers) {
        const auto r = static_cast<int16_t>(row);
        const ConcentratedLine line{row,
                                    n,
                                    numbers.span,
                                    numbers.values[0],
                                    numbers.values[1],
                                    numbers.fault == RowFault::SpanTooLarge,
                                    {lists.spanColumn, r},
                                    {lists.posColumn, r}};
        if (!checkLine(line)) {
            return false;
        }
        AddLoadPositionToSpan(lists.perSpanPositions, lists.perSpanCounts, lists.spans, lists.positions, n);
        return true;
    };
    const bool accepted =
        reader.ReadRows(lists.rows, lists.spanColumn, valueColumns, false, lists.count, store, checkRules);
    RebuildStations(reader.model);
    return accepted;
}

} // namespace

bool ReadPointLines(LoadLineReader& reader)
{
    LoadGroupTable& table = reader.table;
    LoadTables& tables = reader.tables;
    const ConcentratedLists<MaxPointLoads + 1, MaxPointPositionsPerSpan> lists{
        table.PointSpan,
        table.PointLoad,
        table.PointPos,
        table.PointCount,
        GroupList(reader.group, tables.GPointCountPerSpan, tables.Q1PointCountPerSpan, tables.Q2PointCountPerSpan),
        GroupList(reader.group, tables.GPointPosPerSpan, tables.Q1PointPosPerSpan, tables.Q2PointPosPerSpan),
        PointRows,
        LoadColumn::PointSpan,
        LoadColumn::PointLoad,
        LoadColumn::PointPos};

    return ReadConcentratedLines(reader, lists, [&](const ConcentratedLine& line) {
        const float length = reader.SpanLength(line.span);
        for (const int16_t rule : PointRules) {
            switch (rule) {
            case 163: // span number beyond the beam
                if (!CheckSpan(reader, line, rule)) {
                    return false;
                }
                break;
            case 172: // span number without a load: the P box is empty (a typed 0 is a load line)
                if (reader.texts.PointLoad[static_cast<std::size_t>(line.row)].Text.empty()) {
                    return Refuse(reader, line, rule, line.spanBox);
                }
                reader.Pass(line.spanBox);
                break;
            case 168: // beyond the span
                if (line.pos > length) {
                    return Refuse(reader, line, rule, line.posBox);
                }
                reader.Pass(line.posBox);
                break;
            case 170: { // on a support; next to a free end the load may stand at either end
                const bool nextToFreeEnd = (line.span == 1 && reader.StartSupport() == "F") ||
                                           (line.span == reader.SpanCount() && reader.EndSupport() == "F");
                if (nextToFreeEnd) {
                    break;
                }
                if (line.pos <= SupportZone || line.pos >= SpanEndLimit(length)) {
                    return Refuse(reader, line, rule, line.posBox);
                }
                reader.Pass(line.posBox);
                break;
            }
            case 174: // two loads at one point of a span
                if (!CheckCoincident(reader, line, rule, table.PointCount, table.PointSpan, table.PointPos)) {
                    return false;
                }
                break;
            default: break;
            }
        }
        return true;
    });
}

bool ReadMomentLines(LoadLineReader& reader)
{
    LoadGroupTable& table = reader.table;
    LoadTables& tables = reader.tables;
    const bool permanent = reader.IsPermanent();
    const ConcentratedLists<MaxMomentLoads + 1, MaxMomentPositionsPerSpan> lists{
        table.MomentSpan,
        table.MomentLoad,
        table.MomentPos,
        table.MomentCount,
        GroupList(reader.group, tables.GMomentCountPerSpan, tables.Q1MomentCountPerSpan, tables.Q2MomentCountPerSpan),
        GroupList(reader.group, tables.GMomentPosPerSpan, tables.Q1MomentPosPerSpan, tables.Q2MomentPosPerSpan),
        MomentRows,
        LoadColumn::MomentSpan,
        LoadColumn::MomentLoad,
        LoadColumn::MomentPos};

    return ReadConcentratedLines(reader, lists, [&](const ConcentratedLine& line) {
        const float length = reader.SpanLength(line.span);
        for (const int16_t rule : permanent ? MomentRulesG : MomentRulesQ) {
            switch (rule) {
            case 184: // span number beyond the beam
                if (!CheckSpan(reader, line, rule)) {
                    return false;
                }
                break;
            case 190: { // span number without a moment: G only refuses an exact 0
                const bool missing =
                    permanent ? line.value == 0.0F : std::fabs(line.value) < MissingLoadTolerance;
                if (missing) {
                    return Refuse(reader, line, rule, line.spanBox);
                }
                reader.Pass(line.spanBox);
                break;
            }
            case 188: // beyond the span
                if (line.pos > length) {
                    return Refuse(reader, line, rule, line.posBox);
                }
                reader.Pass(line.posBox);
                break;
            case 196: { // on a fixed end, which takes the moment as a reaction
                const bool atFixedStart = line.span == 1 && reader.StartSupport() == "I" && line.pos <= SupportZone;
                const bool atFixedEnd = line.span == reader.SpanCount() && reader.EndSupport() == "I" &&
                                        line.pos >= SpanEndLimit(length);
                if (atFixedStart || atFixedEnd) {
                    return Refuse(reader, line, rule, line.spanBox);
                }
                reader.Pass(line.spanBox);
                break;
            }
            case 192: // two moments at one point of a span
                if (!CheckCoincident(reader, line, rule, table.MomentCount, table.MomentSpan, table.MomentPos)) {
                    return false;
                }
                break;
            case 194: { // two moments on the two sides of one inner support
                int16_t first = 0;
                int16_t second = 0;
                tables.MomentOnSharedSupportFound =
                    FindMomentOnSharedSupport(table.MomentCount, table.MomentSpan, table.MomentPos,
                                              reader.model.structureModel.SpanLength, first, second);
                if (tables.MomentOnSharedSupportFound) {
                    return RefusePair(reader, line, rule, first, second);
                }
                reader.Pass(line.spanBox);
                break;
            }
            default: break;
            }
        }
        return true;
    });
}

} // namespace zarvel
