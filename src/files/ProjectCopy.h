#pragma once

// Copies between the program's model and the project record: what a save stores, the check of
// every field of an opened record against the program's codes and tables, and the copy of a
// checked record into the model.

#include "files/ProjectRecord.h"

#include <string>

namespace zarvel {

struct Model;
struct SectionTables;

// The record of the current project. The project and beam texts come from the main window's
// boxes (UTF-8, cut or blank-padded to 60 characters). Per-span values are stored for spans
// 1..SpanCount, C factors only where the span's factors are typed, the section fields of the
// current type only.
ProjectRecord StoreProjectInRecord(const Model& model, const std::string& projectText, const std::string& beamText);

// True when every field the program reads back is one it can use: span count 1..5 with finite
// positive lengths, known language, annex, support, rule and method codes, load counts within
// their lists and span numbers within the beam, classes, psi0 choices, steel grade, buckling
// choices and the section type with its table rows inside the program's tables.
bool IsUsableProjectRecord(const ProjectRecord& record, const Model& model);

// Copies a usable record into the model: names, language, beam and supports (with the stations,
// the restraints and the stability test), annex, options and factors, the load lines (tables and
// load-window texts), the steel, buckling and stiffener input, and the section inputs of the
// stored type. Inputs the record does not hold keep their values.
void LoadProjectFromRecord(const ProjectRecord& record, Model& model);

} // namespace zarvel
