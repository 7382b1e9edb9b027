// Names the checked profile for the detailed-result window and draws its cross-section outline.
#include "checks/DetailedSection.h"

#include "graphics/SectionSketches.h"
#include "sections/BritishSections.h"
#include "sections/ProfileRow.h"
#include "sections/SectionCalculation.h"
#include "sections/SectionTexts.h"

#include <algorithm>

namespace zarvel {

namespace {

std::string Joined(std::initializer_list<float> values, const char* separator = "x")
{
    std::string text;
    for (const float v : values) {
        if (!text.empty()) text += separator;
        text += PlainNumberText(v);
    }
    return text;
}

template <typename Table>
float Cell(const Table& table, int row, int column)
{
    return table.At(row, column);
}

constexpr Color Steel = Rgb(90, 90, 90);

} // namespace

std::string DetailedProfileDescription(const Model& model)
{
    const SectionInputs& in = model.sectionInputs;
    const SectionTables& t = model.sectionTables;
    const CurrentSection& cs = model.currentSection;
    switch (cs.SectionType) {
    case 1: return "HEA" + FormatAtLeastTwoDigits(Cell(t.HeaTable, in.HeaIndex, 1));
    case 2: return "HEB" + FormatAtLeastTwoDigits(Cell(t.HebTable, in.HebIndex, 1));
    case 3: return "HEM" + FormatAtLeastTwoDigits(Cell(t.HemTable, in.HemIndex, 1));
    case 4: return "IPE" + FormatAtLeastTwoDigits(Cell(t.IpeTable, in.IpeIndex, 1));
    case 5: return "UPE" + FormatAtLeastTwoDigits(Cell(t.UpeTable, in.UpeIndex, 1));
    case 15: return "INP" + FormatAtLeastTwoDigits(Cell(t.InpTable, in.InpIndex, 1));
    case 16: return "UNP" + FormatAtLeastTwoDigits(Cell(t.UnpTable, in.UnpIndex, 1));
    case 6: {
        const float b = Cell(t.ShsTable, in.ShsHotIndex, 1);
        return "RHS " + Joined({b, b, Cell(t.ShsTable, in.ShsHotIndex, 2)}) + " (Hot finished)";
    }
    case 7:
        return "RHS " +
               Joined({Cell(t.RhsTable, in.RhsHotIndex, 1), Cell(t.RhsTable, in.RhsHotIndex, 2),
                       Cell(t.RhsTable, in.RhsHotIndex, 3)}) +
               " (Hot finished)";
    case 8:
        return "CFRHS " + Joined({Cell(t.CfshsTable, in.ShsColdIndex, 1), Cell(t.CfshsTable, in.ShsColdIndex, 2),
                                  Cell(t.CfshsTable, in.ShsColdIndex, 3)});
    case 9:
        return "CFRHS " + Joined({Cell(t.CfrhsTable, in.RhsColdIndex, 1), Cell(t.CfrhsTable, in.RhsColdIndex, 2),
                                  Cell(t.CfrhsTable, in.RhsColdIndex, 3)});
    case 21: return "I " + Joined({cs.SectH, cs.SectB, cs.SectTw, cs.SectTf});
    case 22:
        return "I " + PlainNumberText(in.MonoIHeight) + "x" + Joined({in.MonoIWidth1, in.MonoIWidth2}, "/") + "x" +
               PlainNumberText(in.MonoIWebThickness) + "x" +
               Joined({in.MonoIFlangeThickness1, in.MonoIFlangeThickness2}, "/");
    case 23: return "Box " + Joined({cs.SectH, cs.SectB, cs.SectTw, cs.SectTf});
    case 24:
        return "HSQ " + PlainNumberText(in.HsqSymHeight - in.HsqSymFlangeThickness2) + "x" +
               Joined({in.HsqSymWidth1, in.HsqSymWidth2}, "/") + "x" + PlainNumberText(in.HsqSymWebThickness) + "x" +
               Joined({in.HsqSymFlangeThickness1, in.HsqSymFlangeThickness2}, "/") + " (Symm fl)";
    case 25:
        return "HSQ " + PlainNumberText(in.HsqUnsymHeight - in.HsqUnsymFlangeThickness2) + "x" +
               Joined({in.HsqUnsymWidth1, in.HsqUnsymWidth2}, "/") + "x" + PlainNumberText(in.HsqUnsymWebThickness) +
               "x" + Joined({in.HsqUnsymFlangeThickness1, in.HsqUnsymFlangeThickness2}, "/");
    case 27:
        return "Box " + PlainNumberText(in.BoxUnsymHeight) + "x" + Joined({in.BoxUnsymWidth1, in.BoxUnsymWidth2}, "/") +
               "x" + PlainNumberText(in.BoxUnsymWebThickness) + "x" +
               Joined({in.BoxUnsymFlangeThickness1, in.BoxUnsymFlangeThickness2}, "/") + " (Single sym)";
    case 31: return "Tube " + Joined({in.TubeDiameter, in.TubeThickness});
    case 41: return "General " + in.GeneralIdent;
    case 101: {
        static const char* const prefixes[] = {"UB ", "UC ", "UBP "};
        if (in.UkBeamSeries == 1) return UkDesignation(prefixes[0], RowOf(t.UbTable, in.UbIndex));
        if (in.UkBeamSeries == 2) return UkDesignation(prefixes[1], RowOf(t.UcTable, in.UcIndex));
        if (in.UkBeamSeries == 3) return UkDesignation(prefixes[2], RowOf(t.UbpTable, in.UbpIndex));
        return "";
    }
    case 102: return UkDesignation("J ", RowOf(t.JoistTable, in.JoistIndex));
    case 103:
        if (in.UkChannelSeries == 1) return UkDesignation("PFC ", RowOf(t.PfcTable, in.PfcIndex));
        if (in.UkChannelSeries == 2) return UkDesignation("CH ", RowOf(t.ChTable, in.ChIndex));
        return "";
    default: return "";
    }
}

void ShowDetailedSectionPicture(DrawingSurface& surface, const Model& model)
{
    // The family's picture of the main window's section button where there is one; otherwise the
    // outline of the section to its own proportions.
    if (DrawSectionSketch(surface, SectionPictureName(model))) return;
    const CurrentSection& cs = model.currentSection;
    const int16_t type = cs.SectionType;
    surface.SetScale(0.0, 100.0, 100.0, 0.0);
    surface.Clear();
    const bool mono = type == 22 || type == 24 || type == 25 || type == 27;
    const double h = cs.SectH;
    const double bTop = mono ? cs.SectB1 : cs.SectB;
    const double bBottom = mono ? cs.SectB2 : cs.SectB;
    const double tfTop = mono ? cs.SectTf1 : cs.SectTf;
    const double tfBottom = mono ? cs.SectTf2 : cs.SectTf;
    const double tw = cs.SectTw;
    if (!(h > 0.0 && bTop > 0.0 && bBottom > 0.0)) return;

    // Millimetres to picture units: the larger of depth and width fills 80 % of the picture, and
    // thin plates stay at least a pixel or so thick.
    const double k = 80.0 / std::max({h, bTop, bBottom});
    const double minimum = surface.PixelWidth() > 0.0 ? 150.0 / surface.PixelWidth() : 1.5;
    const auto plate = [&](double mm) { return std::max(mm * k, minimum); };
    const double top = 50.0 + h * k / 2.0;
    const double bottom = 50.0 - h * k / 2.0;
    surface.SetFillSolid(true);
    surface.SetFillColor(Steel);
    surface.SetDrawWidth(1);
    const auto box = [&](double x1, double y1, double x2, double y2) { surface.Box(x1, y1, x2, y2, Steel, true); };

    if (type == 31) {
        const double r = h * k / 2.0;
        surface.Circle(50.0, 50.0, r, Steel);
        surface.Circle(50.0, 50.0, std::max(r - plate(tw), 0.0), Steel);
        return;
    }
    const bool closed = (type >= 6 && type <= 9) || type == 23 || type == 27;
    const bool hat = type == 24 || type == 25;
    const bool channel = type == 5 || type == 16 || type == 103;
    if (closed || hat) {
        // Two webs: hollow sections and boxes between the flange edges (or inside a box's
        // overhangs), hat-shaped sections under the narrow top flange.
        const double outer = (closed && type != 23 && type != 27) ? bTop : std::min(bTop, bBottom);
        const double overhang = type == 23 ? cs.SectFlangeOverhang : 0.0;
        const double webOuter = std::max(outer - 2.0 * overhang, plate(tw) * 2.0 / k);
        const double left = 50.0 - webOuter * k / 2.0;
        const double right = 50.0 + webOuter * k / 2.0;
        box(50.0 - bTop * k / 2.0, top, 50.0 + bTop * k / 2.0, top - plate(tfTop));
        box(50.0 - bBottom * k / 2.0, bottom + plate(tfBottom), 50.0 + bBottom * k / 2.0, bottom);
        box(left, top, left + plate(tw), bottom);
        box(right - plate(tw), top, right, bottom);
        return;
    }
    // I sections and channels: one web, centred or at the back of a channel.
    const double left = 50.0 - bTop * k / 2.0;
    box(left, top, 50.0 + bTop * k / 2.0, top - plate(tfTop));
    box(50.0 - bBottom * k / 2.0, bottom + plate(tfBottom), 50.0 + bBottom * k / 2.0, bottom);
    const double webLeft = channel ? left : 50.0 - plate(tw) / 2.0;
    box(webLeft, top, webLeft + plate(tw), bottom);
}

} // namespace zarvel
