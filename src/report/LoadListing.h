// Section 3.1 of the report: the loads of G, Q1 and Q2 as four small ruled tables per group
// (uniform, trapezoidal, moment and point loads).
#pragma once

#include "report/Report.h"

namespace zarvel {

// Rows the fixed 26 mm band of a group holds: the uniform table's five.
inline constexpr int LoadBandRows = 5;

// The listing from the line y of the "3.1" heading with gap g; returns the y below the listing
// (also stored as report.LoadListingEndY). A group whose longest table has more than five rows
// gets a band one text line deeper per extra row, so that no table runs into the next group.
float PrintLoadListing(Report& report, float x, float y, int size, int gap);

// The four tables of one group with their top edge at y; returns how many rows the longest has.
int PrintGroupLoadTables(Report& report, float x, float y, int size, const LoadGroupTable& group);

} // namespace zarvel
