#pragma once

namespace zarvel {

struct Model;

// Puts the model into the state of a new, unsaved project: names by language, two spans of
// 5 m on rollers, expression 6.10a, the total-load method, and on every span a default uniform
// load of 2.0 kN/m permanent and 4.0 kN/m imposed, written into the load-window texts. The
// design settings, the self weight option and the section are left as they are.
void InitNewProject(Model& model);

// Every span gets the same share of the sketch width: (100 - 2 x margin) / 5.
void SetEqualSketchSpanShares(Model& model, float margin);

// Empties one load group: its texts and its tables.
void ClearLoadGroup(Model& model, int group); // 0 G, 1 Q1, 2 Q2

} // namespace zarvel
