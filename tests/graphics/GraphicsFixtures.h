// Test helpers of the drawing tests: a beam with table stations, and searches of the recorded lines
// and texts.
#pragma once

#include "model/Model.h"
#include "platform/testing/RecordingDrawingSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zarvel::testing {

using Op = RecordingDrawingSurface::Op;
using Kind = RecordingDrawingSurface::Kind;

// A beam of the given span lengths with the given end supports (inner supports rollers) and the
// table stations at the tenth points of every span.
inline Model MakeBeam(const std::vector<float>& lengths, const std::string& start = "R",
                      const std::string& end = "R")
{
    Model model;
    StructureModel& s = model.structureModel;
    s.SpanCount = static_cast<int16_t>(lengths.size());
    s.SupportCount = static_cast<int16_t>(s.SpanCount + 1);
    for (std::size_t i = 0; i < lengths.size(); ++i) s.SpanLength[i + 1] = lengths[i];
    for (int u = 1; u <= s.SupportCount; ++u) s.SupportCode[static_cast<std::size_t>(u)] = "R";
    s.StartSupportCode = start;
    s.EndSupportCode = end;
    s.SupportCode[1] = start;
    s.SupportCode[static_cast<std::size_t>(s.SupportCount)] = end;
    AnalysisResults& r = model.analysisResults;
    for (int i = 1; i <= s.SpanCount; ++i) {
        const auto span = static_cast<std::size_t>(i);
        r.TableStationCount[span] = 11;
        r.TableStationX[span][1] = 0.0F;
        r.TableStationX[span][2] = s.SpanLength[span];
        for (int j = 3; j <= 11; ++j) {
            r.TableStationX[span][static_cast<std::size_t>(j)] = s.SpanLength[span] * static_cast<float>(j - 2) / 10.0F;
        }
    }
    return model;
}

// Ops of one kind whose points all lie within tolerance of the given ones.
inline std::vector<const Op*> OpsAt(const RecordingDrawingSurface& surface, Kind kind, const std::vector<PointF>& at,
                                    double tolerance = 1e-4)
{
    std::vector<const Op*> found;
    for (const Op& op : surface.ops) {
        if (op.kind != kind || op.points.size() != at.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < at.size(); ++i) {
            same = same && std::abs(op.points[i].x - at[i].x) < tolerance &&
                   std::abs(op.points[i].y - at[i].y) < tolerance;
        }
        if (same) found.push_back(&op);
    }
    return found;
}

inline bool HasLine(const RecordingDrawingSurface& surface, double x1, double y1, double x2, double y2,
                    double tolerance = 1e-4)
{
    return !OpsAt(surface, Kind::Line, {{x1, y1}, {x2, y2}}, tolerance).empty();
}

// Every text with its position, for readable failure messages.
inline std::vector<std::string> TextList(const RecordingDrawingSurface& surface)
{
    std::vector<std::string> texts;
    for (const Op* op : surface.Texts()) texts.push_back(op->text);
    return texts;
}

// The first text equal to `text` lies at (atX, atY).
#define EXPECT_TEXT_AT(surface, text, atX, atY)                                          \
    do {                                                                                 \
        const auto* found_ = (surface).FindText(text);                                   \
        ASSERT_NE(found_, nullptr) << "no text \"" << (text) << "\"";                    \
        EXPECT_NEAR(found_->points[0].x, (atX), 1e-4) << "x of \"" << (text) << "\"";    \
        EXPECT_NEAR(found_->points[0].y, (atY), 1e-4) << "y of \"" << (text) << "\"";    \
    } while (false)

} // namespace zarvel::testing
