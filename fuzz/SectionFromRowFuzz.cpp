// Fuzzes the section calculation from one table row of any values, under any annex, grade and
// design option: an accepted section has positive, finite resistances, a refused one its message.
#include "SectionFuzzing.h"

namespace {

using namespace zarvel;

// Turns an input into one section and has CalculateAndCheck judge the result. The bytes are used
// in a fixed order: section kind, option bits, grade, the row or general values, and last the
// yield strength. The kind decides which table gets the row, and the matching index is set to 0 to
// select it. The model is static, so the parts an input sets are first copied back from the
// started model, while the tables keep rows of earlier inputs.
constexpr const char* Annexes[] = {"Euc", "Nor", "Swe", "Fin", "Den", "Uk "};

template <typename Table>
void PutRow(Table& table, fuzz::FuzzInput& in)
{
    // Columns count from 1, so element 0 of the row is not written.
    for (int column = 1; column <= Table::ColumnCount; ++column) {
        table.Cells[0][static_cast<std::size_t>(column)] = in.Real();
    }
    // Only row 0 has been filled, so the count is one.
    table.RowsComplete = 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput in(data, size);
    static Model model = fuzz::StartedModel();
    // StartedModel returns one shared constant model, so these three copies undo earlier choices
    // without repeating the start-up.
    model.designSettings = fuzz::StartedModel().designSettings;
    model.currentSection = fuzz::StartedModel().currentSection;
    model.sectionInputs = fuzz::StartedModel().sectionInputs;

    const uint8_t choice = in.Byte();
    // Bits 0 to 2 choose the annex, bits 3 to 5 the design options, bit 6 the class of a general
    // section and bit 7 the position of a rectangular hollow section.
    const uint8_t options = in.Byte();
    // Three bits give 0 to 7; the remainder by the six codes folds 6 onto "Euc" and 7 onto "Nor".
    model.designSettings.AnnexCode = Annexes[(options & 7U) % std::size(Annexes)];
    model.designSettings.SteelGradeIndex = static_cast<int16_t>(in.Byte() % 24);
    model.currentSection.ElasticDesign = (options & 8U) != 0;
    model.currentSection.IgnoreFlangeBuckling = (options & 16U) != 0;
    model.currentSection.IgnoreWebBuckling = (options & 32U) != 0;
    SectionInputs& inputs = model.sectionInputs;
    SectionTables& t = model.sectionTables;
    // The remainder is 0 to 16 and the cases cover 0 to 15, so the default stands for 16 alone: a
    // choice of 33 gives 16.
    switch (choice % 17) {
    case 0: model.currentSection.SectionType = 1; inputs.HeaIndex = 0; PutRow(t.HeaTable, in); break;
    case 1: model.currentSection.SectionType = 2; inputs.HebIndex = 0; PutRow(t.HebTable, in); break;
    case 2: model.currentSection.SectionType = 3; inputs.HemIndex = 0; PutRow(t.HemTable, in); break;
    case 3: model.currentSection.SectionType = 4; inputs.IpeIndex = 0; PutRow(t.IpeTable, in); break;
    case 4: model.currentSection.SectionType = 5; inputs.UpeIndex = 0; PutRow(t.UpeTable, in); break;
    case 5: model.currentSection.SectionType = 15; inputs.InpIndex = 0; PutRow(t.InpTable, in); break;
    case 6: model.currentSection.SectionType = 16; inputs.UnpIndex = 0; PutRow(t.UnpTable, in); break;
    // Types 101 and 103 each serve two tables, so the series must be set along with the index.
    case 7: model.currentSection.SectionType = 101; inputs.UkBeamSeries = 1; inputs.UbIndex = 0; PutRow(t.UbTable, in); break;
    case 8: model.currentSection.SectionType = 101; inputs.UkBeamSeries = 2; inputs.UcIndex = 0; PutRow(t.UcTable, in); break;
    case 9: model.currentSection.SectionType = 102; inputs.JoistIndex = 0; PutRow(t.JoistTable, in); break;
    case 10: model.currentSection.SectionType = 103; inputs.UkChannelSeries = 1; inputs.PfcIndex = 0; PutRow(t.PfcTable, in); break;
    case 11: model.currentSection.SectionType = 103; inputs.UkChannelSeries = 2; inputs.ChIndex = 0; PutRow(t.ChTable, in); break;
    case 12:
        model.currentSection.SectionType = 41;
        inputs.GeneralArea = in.Real();
        inputs.GeneralShearAreaZ = in.Real();
        inputs.GeneralIy = in.Real();
        inputs.GeneralIz = in.Real();
        inputs.GeneralIt = in.Real();
        inputs.GeneralIw = in.Real();
        inputs.GeneralWelY = in.Real();
        inputs.GeneralWplY = in.Real();
        inputs.GeneralClass = (options & 64U) != 0 ? int16_t{3} : int16_t{1};
        break;
    case 13: model.currentSection.SectionType = 6; inputs.ShsHotIndex = 0; PutRow(t.ShsTable, in); break;
    case 14: model.currentSection.SectionType = 7; inputs.RhsHotIndex = 0; PutRow(t.RhsTable, in); break;
    case 15: model.currentSection.SectionType = 8; inputs.ShsColdIndex = 0; PutRow(t.CfshsTable, in); break;
    default: model.currentSection.SectionType = 9; inputs.RhsColdIndex = 0; PutRow(t.CfrhsTable, in); break;
    }
    // A rectangular hollow section standing as listed or turned.
    inputs.RhsUpright = (options & 128U) != 0 ? int16_t{0} : int16_t{1};
    // The typed strength of the last grade.
    model.designSettings.YieldStrength = in.Real();
    // This comes after the strength is set, and whatever it changes outside the three parts copied
    // above stays for the next input.
    fuzz::CalculateAndCheck(model);
    return 0;
}
