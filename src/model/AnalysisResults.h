#pragma once

#include "model/Limits.h"

namespace zarvel {

struct AnalysisResults {
};

} // namespace zarvel
