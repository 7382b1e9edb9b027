// Section 4.2 of the detailed report: the envelopes of shear, moment and deflection at the print
// stations of every span, and the support reactions.
#pragma once

#include "report/Report.h"

#include <functional>

namespace zarvel {

// Starts the next page of the tables (page break and page header); false when the printer failed.
using TablePageBreak = std::function<bool()>;

// The y from which the tables continue on a page that the tables themselves broke to.
inline constexpr float ContinuedTablesTop = 258.0F;

// The result tables of spans first..last with their titles on the line y0. A row that would run
// below the page's lower edge goes to a new page, under the titles and headings repeated from 258.
// Returns false when a page break failed. Leaves the current y on the line below the last row.
bool PrintResultTables(Report& report, float x0, float y0, int size, int firstSpan, int lastSpan,
                       const TablePageBreak& pageBreak);

// The support reactions with their title on the line y0, breaking the page the same way.
bool PrintSupportReactions(Report& report, float x0, float y0, int size, const TablePageBreak& pageBreak);

} // namespace zarvel
