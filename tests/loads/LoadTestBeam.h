// Test helpers of the load reading: a beam ready to read and the typing of load lines into its load
// windows.
#pragma once

#include "loads/LoadReading.h"
#include "platform/testing/RecordingMessageBox.h"

#include <string>
#include <vector>

namespace zarvel::testing {

// The texts of one load line: the span box, then the value boxes in column order.
struct LineTexts {
    int row = 0;
    std::vector<std::string> texts;
};

// A model of a beam with roller supports and the recommended 6.10a factors, ready for a reading.
inline Model MakeBeam(std::vector<float> lengths, const std::string& start = "R", const std::string& end = "R")
{
    Model model;
    StructureModel& s = model.structureModel;
    s.SpanCount = static_cast<int16_t>(lengths.size());
    s.SupportCount = static_cast<int16_t>(s.SpanCount + 1);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        s.SpanLength[i + 1] = lengths[i];
    }
    for (int support = 1; support <= s.SupportCount; ++support) {
        s.SupportCode[static_cast<std::size_t>(support)] = "R";
    }
    s.SupportCode[1] = start;
    s.SupportCode[static_cast<std::size_t>(s.SupportCount)] = end;
    s.StartSupportCode = start;
    s.EndSupportCode = end;
    model.designSettings.LanguageCode = "Eng";
    model.designSettings.LoadFactorG610a = 1.35F;
    model.designSettings.LoadFactorQ1610a = 1.5F;
    model.designSettings.LoadFactorQ2610a = 1.05F;
    return model;
}

// The span column and the value columns of a load kind, left to right.
inline std::vector<LoadColumn> KindColumns(LoadKind kind)
{
    switch (kind) {
    case LoadKind::Uniform: return {LoadColumn::UniformSpan, LoadColumn::UniformLoad};
    case LoadKind::Trapezoid:
        return {LoadColumn::TrapezoidSpan, LoadColumn::TrapezoidLoadStart, LoadColumn::TrapezoidLoadEnd,
                LoadColumn::TrapezoidStart, LoadColumn::TrapezoidEnd};
    case LoadKind::Point: return {LoadColumn::PointSpan, LoadColumn::PointLoad, LoadColumn::PointPos};
    case LoadKind::Moment: return {LoadColumn::MomentSpan, LoadColumn::MomentLoad, LoadColumn::MomentPos};
    }
    return {};
}

inline void TypeLine(Model& model, LoadGroup group, LoadKind kind, const LineTexts& line)
{
    const std::vector<LoadColumn> columns = KindColumns(kind);
    LoadGroupTexts& texts = GroupTexts(model.loadFormTexts, group);
    for (std::size_t i = 0; i < columns.size() && i < line.texts.size(); ++i) {
        texts.Box(columns[i], line.row)->Text = line.texts[i];
    }
}

inline void TypeLines(Model& model, LoadGroup group, LoadKind kind, const std::vector<LineTexts>& lines)
{
    for (const LineTexts& line : lines) {
        TypeLine(model, group, kind, line);
    }
}

inline const char* GroupName(LoadGroup group)
{
    switch (group) {
    case LoadGroup::G: return "G";
    case LoadGroup::Q1: return "Q1";
    case LoadGroup::Q2: return "Q2";
    }
    return "?";
}

} // namespace zarvel::testing
