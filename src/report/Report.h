// What every block of the printed report shares: the pen on the printer's surface, the model as the
// last recalculation left it, the print scale of the beam drawings, the date and time of the print,
// and the report's page plan in page millimetres.
#pragma once

#include "model/Model.h"
#include "report/ReportPen.h"

#include <string>

namespace zarvel {

// Page plan: the printer gets x 0..200 and y 0 (bottom) .. 290 (top) millimetres.
namespace page {
inline constexpr float Width = 200.0F;
inline constexpr float PageTop = 290.0F;
inline constexpr float Left = 15.0F;              // left edge of every block and beam drawing
inline constexpr float HeaderTop = PageTop - 5;   // top edge of the page header box
inline constexpr int GeneralDataBandOffset = 26;  // "1.0" at 264; the continuation page starts there
inline constexpr int GeneralDataGap = 3;          // material block at 261
inline constexpr int ProfileBandOffset = 36;      // "2.0", designation and section data at 254
inline constexpr int ProfileGap = 3;              // section picture from 247
inline constexpr int GeometryBandOffset = 78;     // "3.0" at 212
inline constexpr int GeometryGap = 3;             // "3.1" and the load listing at 209
inline constexpr int StiffenerBandOffset = 28;    // "4.0" at 262 on page 2
inline constexpr int BucklingBandOffset = 28;     // "5.0" at 262; "4.2" on the detailed page
inline constexpr int ResultsBandOffset = 78;      // "6.0" at 212
inline constexpr int CodeCheckBandOffset = 155;   // "7.0" at 135
inline constexpr int TableGap = 4;                // tables of 4.0 and 5.0 from 258
inline constexpr int ResultTablesGap = 4;         // result tables of 4.2 from 258
inline constexpr int FontSize = 8;
} // namespace page

// Layout values of the printed load plots (mm).
namespace loadplot {
inline constexpr float MomentLoadBandHeight = 11.0F;
inline constexpr float PointLoadBandHeight = 4.0F;
inline constexpr float TrapezoidalLoadBandHeight = 10.0F;
inline constexpr float UniformLoadBandHeight = 7.0F;
inline constexpr float DistributedLoadMaxHeight = 3.0F;
inline constexpr float PointLoadArrowLength = 4.0F;
inline constexpr float MomentLoadArcRadius = 4.0F;
inline constexpr float DistributedLoadArrowSize = 1.0F;
inline constexpr float PointLoadArrowSize = 2.0F;
inline constexpr float MomentLoadArrowSize = 2.0F;
} // namespace loadplot

// The date and time printed in the page header, as the print window formats them (the system's
// short date, "hh:mm:ss").
struct ReportClock {
    std::string date;
    std::string time;
};

// Every printed beam is 170 mm long: the scale in mm of paper per m of beam and each span's
// printed length.
struct PrintScaleValues {
    float PrintScale = 0.0F;
    SpanArray<float> PrintSpanLength{};
    // x of the left end of span `span` of a beam drawn from x0.
    float SpanStart(float x0, int span) const;
};

// What the blocks of one print share.
struct Report {
    ReportPen& pen;
    const Model& model;
    ReportClock clock;
    PrintScaleValues scale;
    float LoadListingEndY = 0.0F;

    // The text of the report's language: English for "Eng", Norwegian for "Nor", nothing else.
    const char* Text(const char* english, const char* norwegian) const;
    bool English() const;
    bool Norwegian() const;
    // A number in a display pattern with the user's decimal separator.
    std::string Number(double value, const char* pattern) const;
};

// A whole number printed as a number: one leading blank for the sign.
std::string AsNumber(int value);

// The shortest decimal text that reads back as the same 32-bit real (219.1, 8.5, 300), with
// the user's decimal separator.
std::string ShortestText(float value, char decimalSeparator);

// The first three characters of a code ("Eng", "Nor", "Uk ").
bool CodeIs(const std::string& code, const char* three);

} // namespace zarvel
