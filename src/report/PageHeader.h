// The ruled header box of every report page and the numbered section headings.
#pragma once

#include "report/Report.h"

namespace zarvel {

// The header box with its top-left corner at (x, y): program and annex, version, project, page,
// identification, file, date and time. Leaves the font at Arial 7 regular and the width at 6.
void PrintPageHeader(Report& report, float x, float y, int page);

// The annex suffix of the header's title ("  + NA/Norway", ...), and the title itself.
std::string HeaderTitle(const DesignSettings& settings);
std::string HeaderAnnexSuffix(const DesignSettings& settings);

// Section headings in Times New Roman at `size`, printed at (x, y); none moves x or y.
void PrintHeadingGeneralData(Report& report, float x, float y, int size);
void PrintHeadingProfile(Report& report, float x, float y, int size);
void PrintHeadingGeometry(Report& report, float x, float y, int size);  // with the factor line
void PrintHeadingLoadInput(Report& report, float x, float y, int size);  // leaves bold on
void PrintHeadingLoadPlots(Report& report, float x, float y, int size);
void PrintHeadingStiffeners(Report& report, float x, float y, int size);
void PrintHeadingMaxForces(Report& report, float x, float y, int size);
void PrintHeadingBuckling(Report& report, float x, float y, int size);  // with the C-value note
void PrintHeadingResults(Report& report, float x, float y, int size);   // with the design situation
void PrintHeadingDiagrams(Report& report, float x, float y, int size);  // with the basis subtitle
void PrintHeadingCodeCheck(Report& report, float x, float y, int size);

} // namespace zarvel
