// The beam: spans, supports, support codes and the combination options.
#pragma once

#include "model/Limits.h"

#include <cstdint>
#include <string>

namespace zarvel {

// The beam: spans, supports and the combination options. Written by the main window's handlers,
// the new project and the project loader; read by every subsystem.
struct StructureModel {
    int16_t SpanCount = 0;                 // 1..5
    SpanArray<float> SpanLength{};         // m, spans 1..5; a span beyond SpanCount keeps its value
    int16_t SupportCount = 0;              // SpanCount + 1
    int16_t ReactionSupportCount = 0;      // supports whose code is not "F"
    SupportArray<std::string> SupportCode{}; // "F" free, "R" roller, "I" fixed; inner supports "R"
    std::string StartSupportCode;          // copied to SupportCode[1]
    std::string EndSupportCode;            // copied to SupportCode[SupportCount]
    bool IncludeSelfWeight = false;        // add the section self weight to G
    int16_t LoadCombinationMode = 1;       // 1: G with Q1 and Q2 as one total case; 2: pattern loading of Q1
    std::string CombinationRule = "610a";  // EN 1990 expression 6.10a or 6.10b
    SpanArray<float> SketchSpanWidth{};    // width of each span in the main-window sketch (units of 0..100)
};

} // namespace zarvel
