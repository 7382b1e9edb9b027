// Sets up a new project with its default spans, supports, combination and uniform loads, and empties
// the texts and tables of a load group.
#include "app/beam/NewProject.h"

#include "analysis/Stations.h"
#include "text/NumberFormat.h"
#include "files/ProgramTitle.h"
#include "loads/LoadFormEditing.h"
#include "loads/LoadReading.h"
#include "loads/PictureScale.h"
#include "model/Model.h"

namespace zarvel {

namespace {

constexpr std::size_t NameLength = 60;

// A uniform load of q on every span, as the load window shows it: span "0", load "0.00".
void WriteDefaultUniformLoads(Model& model, LoadGroup group, float q)
{
    LoadGroupTexts& texts = GroupTexts(model.loadFormTexts, group);
    LoadGroupTable& table = GroupTable(model.loadTables, group);
    const char sep = model.appState.DecimalSeparator();
    // Stops at the smaller of the span count and the table size, so the span count must be set
    // before this is called.
    for (int i = 1; i <= model.structureModel.SpanCount && i <= MaxUniformLoads; ++i) {
        // The table counts from 1 and the text rows from 0: span 2 goes to table entry 2 and text
        // row 1. Both are filled with the same values so that the load window and the numeric
        // table agree; q = 4.0 shows as "4.00", or "4,00" with a comma as separator.
        table.UniformSpan[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
        table.UniformLoad[static_cast<std::size_t>(i)] = q;
        texts.UniformSpan[static_cast<std::size_t>(i - 1)].Text = FormatNumber(i, "0", sep);
        texts.UniformLoad[static_cast<std::size_t>(i - 1)].Text = FormatNumber(q, "0.00", sep);
    }
}

} // namespace

void InitNewProject(Model& model)
{
    StructureModel& s = model.structureModel;
    AppState& app = model.appState;
    AnalysisResults& r = model.analysisResults;

    // Every language code other than "Eng" gets the Norwegian names.
    if (model.designSettings.LanguageCode == "Eng") {
        app.ProjectFileName = "New File";
        app.ProjectName = PadFixed("Project 1", NameLength);
        app.BeamId = PadFixed("Beam 1", NameLength);
    } else {
        app.ProjectFileName = "New file";
        app.ProjectName = PadFixed("Prosjekt 1", NameLength);
        app.BeamId = PadFixed("Bjelk 1", NameLength);
    }

    s.SpanCount = 2;
    for (int i = 1; i <= s.SpanCount; ++i) s.SpanLength[static_cast<std::size_t>(i)] = 5.0F;
    // A beam has one support more than spans, so two spans give three supports.
    s.SupportCount = static_cast<int16_t>(s.SpanCount + 1);
    s.ReactionSupportCount = s.SupportCount;
    SetEqualSketchSpanShares(s, 3.0F);
    for (int i = 1; i <= s.SupportCount; ++i) s.SupportCode[static_cast<std::size_t>(i)] = "R";

    // The station sets are derived from the span count and lengths, which must be in place by now.
    // The divisions 50, 50 and 10 are the ones CheckSpanLengths uses when lengths change later.
    DivideSpans(s, r.StationCount, 50, r.StationX);
    DivideSpans(s, r.RegularStationCount, 50, r.RegularStationX);
    DivideSpans(s, r.TableStationCount, 10, r.TableStationX);

    s.StartSupportCode = "R";
    s.EndSupportCode = "R";
    // The end codes are held twice, in their own fields and as the first and last entries of
    // SupportCode (1 and 3 here). Both copies must stay equal.
    s.SupportCode[1] = s.StartSupportCode;
    s.SupportCode[static_cast<std::size_t>(s.SupportCount)] = s.EndSupportCode;
    app.BeamUnstable = false;
    s.CombinationRule = "610a";

    // All three groups are emptied before the defaults are written; the other way round the
    // defaults would be lost. Q2 is left without loads.
    for (LoadGroup group : {LoadGroup::G, LoadGroup::Q1, LoadGroup::Q2}) ClearLoadGroup(model, group);
    WriteDefaultUniformLoads(model, LoadGroup::G, 2.0F);
    WriteDefaultUniformLoads(model, LoadGroup::Q1, 4.0F);

    LoadTables& loads = model.loadTables;
    loads.LoadInputError = false;
    loads.TrapezoidOverlapFound = false;
    loads.RepeatedSpanFound = false;
    s.LoadCombinationMode = 1;
}

} // namespace zarvel
