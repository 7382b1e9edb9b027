// Names the checked profile for the detailed-result window and draws its family picture.
#include "checks/DetailedSection.h"

#include "graphics/SectionSketches.h"
#include "sections/BritishSections.h"
#include "sections/ProfileRow.h"
#include "sections/SectionCalculation.h"
#include "sections/SectionTexts.h"

namespace zarvel {

namespace {

// Composes a one-line profile name by switching on the section type, and draws the matching family
// sketch. Sizes come from three sources: the selected row of a section table, the user's input
// fields, or the dimensions of the current section. The small helpers only read cells and join
// numbers, and nothing in the model is changed. Text and picture are produced independently, so
// they can be called in either order.
std::string Joined(std::initializer_list<float> values, const char* separator = "x")
{
    std::string text;
    for (const float v : values) {
        // The separator is added only once there is text before it, so 300 and 200 give 300x200
        // with nothing at either end.
        if (!text.empty()) text += separator;
        text += PlainNumberText(v);
    }
    return text;
}

// A template, because each profile family may have its own table type; it needs only an At(row,
// column) that converts to float.
template <typename Table>
float Cell(const Table& table, int row, int column)
{
    return table.At(row, column);
}

} // namespace

// Each family has its own selected-row index, so the table and the index in a case must belong
// together. A type that no case handles gives an empty text.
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
        // This table holds one side length for the square section, so it is written twice: side
        // 100 and thickness 5 give RHS 100x100x5 (Hot finished).
        const float b = Cell(t.ShsTable, in.ShsHotIndex, 1);
        return "RHS " + Joined({b, b, Cell(t.ShsTable, in.ShsHotIndex, 2)}) + " (Hot finished)";
    }
    case 7:
        return "RHS " +
               Joined({Cell(t.RhsTable, in.RhsHotIndex, 1), Cell(t.RhsTable, in.RhsHotIndex, 2),
                       Cell(t.RhsTable, in.RhsHotIndex, 3)}) +
               " (Hot finished)";
    case 8:
        // Here three columns are read, so no value has to be doubled as in the hot-finished square
        // case.
        return "CFRHS " + Joined({Cell(t.CfshsTable, in.ShsColdIndex, 1), Cell(t.CfshsTable, in.ShsColdIndex, 2),
                                  Cell(t.CfshsTable, in.ShsColdIndex, 3)});
    case 9:
        return "CFRHS " + Joined({Cell(t.CfrhsTable, in.RhsColdIndex, 1), Cell(t.CfrhsTable, in.RhsColdIndex, 2),
                                  Cell(t.CfrhsTable, in.RhsColdIndex, 3)});
    // Equal flanges need just four numbers, taken from the current section instead of the input
    // fields.
    case 21: return "I " + Joined({cs.SectH, cs.SectB, cs.SectTw, cs.SectTf});
    case 22:
        // Values that differ between the two flanges are paired with a slash: height 1200, widths
        // 300 and 400, web 8 and flanges 20 and 25 give I 1200x300/400x8x20/25.
        return "I " + PlainNumberText(in.MonoIHeight) + "x" + Joined({in.MonoIWidth1, in.MonoIWidth2}, "/") + "x" +
               PlainNumberText(in.MonoIWebThickness) + "x" +
               Joined({in.MonoIFlangeThickness1, in.MonoIFlangeThickness2}, "/");
    case 23: return "Box " + Joined({cs.SectH, cs.SectB, cs.SectTw, cs.SectTf});
    case 24:
        // The second flange thickness is taken off the entered height before it is shown: 320 with
        // a flange of 20 is written as 300.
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
    // The user's own identification is used as it stands, without any dimensions.
    case 41: return "General " + in.GeneralIdent;
    case 101: {
        static const char* const prefixes[] = {"UB ", "UC ", "UBP "};
        // The series number counts from 1 and the prefixes from 0. Each series also has its own
        // table and row index, and another number gives an empty text.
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

// The picture name is derived from the model at each call, so the description need not have been
// built first.
void ShowDetailedSectionPicture(DrawingSurface& surface, const Model& model)
{
    // The family's picture, the one the main window's section button shows.
    DrawSectionSketch(surface, SectionPictureName(model));
}

} // namespace zarvel
