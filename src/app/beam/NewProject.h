// The state of a new, unsaved project (two 5 m spans, default uniform loads) and the emptying of a
// load group.
#pragma once

#include "model/AnalysisResults.h"

namespace zarvel {

struct Model;

// Puts the model into the state of a new, unsaved project: names by language, two spans of
// 5 m on rollers, expression 6.10a, the total-load method, and on every span a default uniform
// load of 2.0 kN/m permanent and 4.0 kN/m imposed, written into the load-window texts. The
// design settings, the self weight option and the section are left as they are.
void InitNewProject(Model& model);

} // namespace zarvel
