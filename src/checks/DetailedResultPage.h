// The detailed-result page of one span: the governing section checks with their formulas, the
// lateral-torsional buckling check of each flange and the usages along the span, as positioned
// texts that a window or a printed page draws through a drawing surface.
#pragma once

#include "model/Model.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <string>
#include <vector>

namespace zarvel {

// Page coordinates: x from 0 to 100 across, y from 0 at the top downwards; the usage table's last
// row needs the page to reach below y = 20.
inline constexpr double DetailedPageWidth = 100.0;
inline constexpr double DetailedPageHeight = 21.0;

// Usage colours of the page (0x00BBGGRR): green up to and including 1.0, red above.
inline constexpr Color PageUsageOkColor = 0x8000;
inline constexpr Color PageUsageFailedColor = 192;

// One text of the page with its top-left corner, font and colour. A text that follows the
// previous one is printed where that text ended, on the same line (its x and y are not used).
struct PageText {
    std::string text;
    double x = 0.0;
    double y = 0.0;
    bool followsPrevious = false;
    FontSpec font;
    Color color = ColorBlack;
};
using PageTexts = std::vector<PageText>;

// One formula line of a check, part after part: label and values, the usage (bold, coloured),
// the clause and the position or segment. usageX / clauseX below 0 mean "directly after the
// previous part".
struct CheckFormulaLine {
    std::string heading;
    std::string label;
    std::string values;
    std::string usage;
    Color usageColor = PageUsageOkColor;
    std::string clause;
    std::string position;
    double usageX = -1.0;
    double clauseX = -1.0;
};

// The positive-moment, negative-moment and shear lines of a span (elements 0, 1, 2).
struct SectionCheckLines {
    std::array<CheckFormulaLine, 3> blocks;
};

// The buckling lines of one flange: either the continuously-restrained note or a heading with its
// formula line.
struct FlangeLtbLines {
    bool continuouslyRestrained = false;
    std::string restrainedNote;
    CheckFormulaLine line;
};
struct LtbCheckLines {
    FlangeLtbLines top;
    FlangeLtbLines bottom;
};

// Texts and colours of the three section-check lines of span 1..5, from the governing
// combinations of the last check. A span whose check could not be computed shows "n/a".
SectionCheckLines WriteSectionCheckLines(const Model& model, int span);
// Texts and colours of the buckling lines of both flanges of span 1..5.
LtbCheckLines WriteLtbCheckLines(const Model& model, int span);

// Appends the three section-check blocks, the first heading at y; returns the y of the last line.
double WriteExtremeForces(PageTexts& page, const SectionCheckLines& lines, double y);
// Appends the two flange blocks of the buckling part after the line at y; returns the y of the
// last line.
double WriteFlangeLtbHeader(PageTexts& page, const LtbCheckLines& lines, double y);
// The usage table on the right of the page: positions and the largest moment and shear usages
// over all combinations at stations 1, 3, 5, ..., 51 and 2 of span 1..5.
PageTexts WriteUsageAlongBeam(const Model& model, int span);

// Buckling counts as skipped when the check is switched off or does not apply to the section.
bool DetailedPageLtbSkipped(const Model& model);

// The whole page of the span with option index spanIndex (0-based: span = index + 1), without the
// usage table. Results of a recalculation that stopped are not shown as current: the page then
// says so under the span number.
PageTexts WriteDetailedResultPage(const Model& model, int spanIndex);

// Prints the texts in order on the surface, in its current scale.
void DrawPageTexts(DrawingSurface& surface, const PageTexts& texts);

// The window's picture: page scale, cleared, the page of the span drawn.
void ShowDetailedResultPage(DrawingSurface& surface, const Model& model, int spanIndex);
// The usage table drawn over what the picture shows.
void ShowUsageAlongBeam(DrawingSurface& surface, const Model& model, int span);

} // namespace zarvel
