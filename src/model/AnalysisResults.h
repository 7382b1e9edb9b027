#pragma once

#include "model/Limits.h"

namespace zarvel {

struct AnalysisResults {
    SpanArray<float> SpanSelfWeight{}; // kN/m, section mass per metre / 100, set by the section calculation
};

} // namespace zarvel
