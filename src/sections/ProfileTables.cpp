// Reads each profile-table file of little-endian 32-bit reals row by row into its table, leaving
// cells the file does not supply in full at 0.
#include "sections/ProfileTables.h"

#include <bit>
#include <fstream>

namespace zarvel {


namespace {

// Assembles the value by shifts, so the result does not depend on the byte order of the host. The
// bytes 00 00 80 3F give the bits 0x3F800000, which is 1.0. The caller must supply four readable
// bytes.
float FloatFromLittleEndian(const unsigned char* bytes) {
    // Each byte is widened to unsigned 32 bits before its shift; left as a promoted int, a top
    // byte of 0x80 or more would be shifted into the sign bit.
    const uint32_t bits = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                          (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    // Keeps the bit pattern as it is; a static_cast would convert the integer numerically instead.
    return std::bit_cast<float>(bits);
}

// Reads the table's rows sequentially, rows outermost. A cell is taken only when all 4 of its bytes
// are present; a row counts as complete only when all its cells are. Anything past the rows read is
// ignored.
template <typename Table>
void ReadProfileTable(Table& table, const std::filesystem::path& file) {
    // Clearing comes before the open, so a reload that fails or stops early does not mix in rows
    // of the previous load.
    table.Clear();
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened is not reported to the caller; the table stays as cleared.
    if (!in) return;
    unsigned char bytes[4];
    // Rows are stored from index 0 but columns from 1, so column 0 of a row is never filled here.
    for (int row = 0; row < Table::RowsRead; ++row) {
        for (int column = 1; column <= Table::ColumnCount; ++column) {
            // A short read ends the whole load, yet cells already stored in that row remain. If
            // the file ends two cells into row index 5, those two are kept and RowsComplete stays
            // at 5.
            if (!in.read(reinterpret_cast<char*>(bytes), 4)) return;
            table.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                FloatFromLittleEndian(bytes);
        }
        // Reached only after the row's last column, and turns the index into a count: finishing
        // row 0 gives 1.
        table.RowsComplete = static_cast<int16_t>(row + 1);
    }
}

} // namespace

void ReadHeaTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.HeaTable, folder / HeaFileName); }
void ReadHebTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.HebTable, folder / HebFileName); }
void ReadHemTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.HemTable, folder / HemFileName); }
void ReadIpeTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.IpeTable, folder / IpeFileName); }
void ReadUpeTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.UpeTable, folder / UpeFileName); }
void ReadShsTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.ShsTable, folder / ShsFileName); }
void ReadRhsTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.RhsTable, folder / RhsFileName); }
void ReadCfshsTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.CfshsTable, folder / CfshsFileName); }
void ReadCfrhsTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.CfrhsTable, folder / CfrhsFileName); }
void ReadInpTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.InpTable, folder / InpFileName); }
void ReadUnpTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.UnpTable, folder / UnpFileName); }
void ReadUbTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.UbTable, folder / UbFileName); }
void ReadUbpTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.UbpTable, folder / UbpFileName); }
void ReadUcTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.UcTable, folder / UcFileName); }
void ReadJoistTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.JoistTable, folder / JoistFileName); }
void ReadChTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.ChTable, folder / ChFileName); }
void ReadPfcTable(SectionTables& t, const std::filesystem::path& folder) { ReadProfileTable(t.PfcTable, folder / PfcFileName); }

// Each reader fills only its own table, so the order is free and a file that fails to load does
// not stop the others. A new table needs its call added here as well.
void ReadAllProfileTables(SectionTables& t, const std::filesystem::path& folder) {
    ReadHeaTable(t, folder);
    ReadHebTable(t, folder);
    ReadHemTable(t, folder);
    ReadIpeTable(t, folder);
    ReadUpeTable(t, folder);
    ReadShsTable(t, folder);
    ReadRhsTable(t, folder);
    ReadCfshsTable(t, folder);
    ReadCfrhsTable(t, folder);
    ReadInpTable(t, folder);
    ReadUnpTable(t, folder);
    ReadUbTable(t, folder);
    ReadUbpTable(t, folder);
    ReadUcTable(t, folder);
    ReadJoistTable(t, folder);
    ReadChTable(t, folder);
    ReadPfcTable(t, folder);
}

} // namespace zarvel
