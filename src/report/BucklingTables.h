// Page 2, sections 4.0 and 5.0: the ruled table of every span's stiffeners, the ruled table of the
// lateral-torsional buckling parameters (k, restraints, the C factors of the governing combination)
// with the load-level sketch beside it, or the table without values when buckling is not checked.
#pragma once

#include "report/Report.h"

namespace zarvel {

// The tables from the left end (x, y) of their top rule, in Times New Roman at `size` points. Each
// leaves the current point at the top end of its last vertical rule: (x + 50, y) for the stiffener
// table, (x + 94, y) for the buckling tables.
void PrintStiffenerTable(Report& report, float x, float y, int size);
void PrintBucklingTable(Report& report, float x, float y, int size);
void PrintBucklingTableNone(Report& report, float x, float y, int size);

// The six C cells of span `span` on the row y, from the left edge x of the first C column; w1..w5
// are the widths of the first five C columns. Typed C factors that the check used are underlined.
void PrintCValueCells(Report& report, float x, float y, float w1, float w2, float w3, float w4, float w5, int span);

// The sketch of the load level with its top-left corner at (x, y); for the typed distance also the
// texts "Z-distance from Cog" and "Za=<distance>mm" below it.
void PrintLoadLevelPicture(Report& report, float x, float y);

} // namespace zarvel
