// Fuzzes the profile-table reader with any file content in place of one of the 17 tables, and
// computes every row it marks as read for the families that are computed: no read outside a
// table, and no row accepted as a section that is none.
#include "SectionFuzzing.h"
#include "sections/ProfileTables.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace zarvel;

struct Family {
    const char* file;
    void (*read)(SectionTables&, const std::filesystem::path&);
    int16_t sectionType;
    int16_t series;       // UK series of types 101 and 103
    int16_t SectionInputs::*index;
    int16_t rows;
};

const Family Families[] = {
    {HeaFileName, ReadHeaTable, 1, 0, &SectionInputs::HeaIndex, HeProfileTable::RowsRead},
    {HebFileName, ReadHebTable, 2, 0, &SectionInputs::HebIndex, HeProfileTable::RowsRead},
    {HemFileName, ReadHemTable, 3, 0, &SectionInputs::HemIndex, HeProfileTable::RowsRead},
    {IpeFileName, ReadIpeTable, 4, 0, &SectionInputs::IpeIndex, IpeProfileTable::RowsRead},
    {UpeFileName, ReadUpeTable, 5, 0, &SectionInputs::UpeIndex, UpeProfileTable::RowsRead},
    {ShsFileName, ReadShsTable, 6, 0, &SectionInputs::ShsHotIndex, ShsProfileTable::RowsRead},
    {RhsFileName, ReadRhsTable, 7, 0, &SectionInputs::RhsHotIndex, RhsProfileTable::RowsRead},
    {CfshsFileName, ReadCfshsTable, 8, 0, &SectionInputs::ShsColdIndex, CfshsProfileTable::RowsRead},
    {CfrhsFileName, ReadCfrhsTable, 9, 0, &SectionInputs::RhsColdIndex, CfrhsProfileTable::RowsRead},
    {InpFileName, ReadInpTable, 15, 0, &SectionInputs::InpIndex, InpProfileTable::RowsRead},
    {UnpFileName, ReadUnpTable, 16, 0, &SectionInputs::UnpIndex, UnpProfileTable::RowsRead},
    {UbFileName, ReadUbTable, 101, 1, &SectionInputs::UbIndex, UbProfileTable::RowsRead},
    {UcFileName, ReadUcTable, 101, 2, &SectionInputs::UcIndex, UcProfileTable::RowsRead},
    {UbpFileName, ReadUbpTable, 101, 3, &SectionInputs::UbpIndex, UbpProfileTable::RowsRead},
    {JoistFileName, ReadJoistTable, 102, 0, &SectionInputs::JoistIndex, JoistProfileTable::RowsRead},
    {PfcFileName, ReadPfcTable, 103, 1, &SectionInputs::PfcIndex, PfcProfileTable::RowsRead},
    {ChFileName, ReadChTable, 103, 2, &SectionInputs::ChIndex, ChProfileTable::RowsRead},
};

// A private folder for the table file of each run, removed at exit.
struct TableFolder {
    std::filesystem::path path;
    TableFolder()
    {
        char pattern[] = "/tmp/zarvel-fuzz-tables-XXXXXX";
        if (mkdtemp(pattern) == nullptr) fuzz::Finding();
        path = pattern;
    }
    ~TableFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

const std::filesystem::path& Folder()
{
    static const TableFolder folder;
    return folder.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const Family& family = Families[data[0] % std::size(Families)];
    const std::filesystem::path file = Folder() / family.file;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    static Model model = fuzz::StartedModel();
    family.read(model.sectionTables, Folder());
    // Every row index the table window could offer, and two beyond.
    for (int row = -1; row <= family.rows; ++row) {
        model.designSettings = fuzz::StartedModel().designSettings;
        model.currentSection = fuzz::StartedModel().currentSection;
        model.sectionInputs = fuzz::StartedModel().sectionInputs;
        model.currentSection.SectionType = family.sectionType;
        model.sectionInputs.UkBeamSeries = family.sectionType == 101 ? family.series : int16_t{1};
        model.sectionInputs.UkChannelSeries = family.sectionType == 103 ? family.series : int16_t{1};
        model.sectionInputs.*family.index = static_cast<int16_t>(row);
        fuzz::CalculateAndCheck(model);
    }
    return 0;
}
