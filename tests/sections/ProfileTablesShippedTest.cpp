// The profile tables as the build ships them beside the program.

#include "sections/ProfileTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

class ShippedTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ReadAllProfileTables(tables, ZARVEL_BIN_DIR); }
    static inline SectionTables tables;
};

// Every row read is a whole, real section; the file is exactly the bytes read; the spare capacity
// rows stay 0; the rows ascend in their designation columns.
template <typename Table>
void ExpectShippedTable(const char* file, const Table& t, std::initializer_list<int> designation) {
    SCOPED_TRACE(file);
    EXPECT_EQ(fs::file_size(fs::path(ZARVEL_BIN_DIR) / file), static_cast<std::uintmax_t>(Table::BytesRead));
    EXPECT_EQ(t.RowsComplete, Table::RowsRead);
    EXPECT_EQ(t.ValidRowCount(), Table::RowsRead);
    for (int row = Table::RowsRead; row <= Table::RowCapacity; ++row)
        for (int c = 1; c <= Table::ColumnCount; ++c) EXPECT_EQ(t.At(row, c), 0.0f) << "row " << row;
    for (int row = 1; row < Table::RowsRead; ++row) {
        for (int c : designation) {
            if (t.At(row, c) != t.At(row - 1, c)) {
                EXPECT_GT(t.At(row, c), t.At(row - 1, c)) << "row " << row << " column " << c;
                break;
            }
        }
    }
}

TEST_F(ShippedTables, EveryTableHoldsExactlyItsRowsOfRealSectionsInAscendingOrder) {
    ExpectShippedTable(HeaFileName, tables.HeaTable, {1});
    ExpectShippedTable(HebFileName, tables.HebTable, {1});
    ExpectShippedTable(HemFileName, tables.HemTable, {1});
    ExpectShippedTable(IpeFileName, tables.IpeTable, {1});
    ExpectShippedTable(UpeFileName, tables.UpeTable, {1});
    ExpectShippedTable(ShsFileName, tables.ShsTable, {1, 2});
    ExpectShippedTable(RhsFileName, tables.RhsTable, {1, 2, 3});
    ExpectShippedTable(CfshsFileName, tables.CfshsTable, {1, 2, 3});
    ExpectShippedTable(CfrhsFileName, tables.CfrhsTable, {1, 2, 3});
    ExpectShippedTable(InpFileName, tables.InpTable, {1});
    ExpectShippedTable(UnpFileName, tables.UnpTable, {1});
    ExpectShippedTable(UbFileName, tables.UbTable, {1, 2, 3});
    ExpectShippedTable(UbpFileName, tables.UbpTable, {1, 2, 3});
    ExpectShippedTable(UcFileName, tables.UcTable, {1, 2, 3});
    ExpectShippedTable(JoistFileName, tables.JoistTable, {1, 2, 3});
    ExpectShippedTable(PfcFileName, tables.PfcTable, {1, 2, 3});
    ExpectShippedTable(ChFileName, tables.ChTable, {1, 2, 3});
}

TEST_F(ShippedTables, NewProjectSectionHea200IsRowFiveWithItsHandCalculatedArea) {
    const auto& t = tables.HeaTable;
    EXPECT_FLOAT_EQ(t.At(5, 1), 200.0f);
    EXPECT_FLOAT_EQ(t.At(5, 2), 190.0f);  // h
    EXPECT_FLOAT_EQ(t.At(5, 3), 200.0f);  // b
    EXPECT_FLOAT_EQ(t.At(5, 4), 10.0f);   // tf
    EXPECT_FLOAT_EQ(t.At(5, 5), 6.5f);    // tw
    EXPECT_FLOAT_EQ(t.At(5, 6), 18.0f);   // r
    // A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2 = 4000 + 1105 + 278.14 = 5383.14 mm2
    EXPECT_NEAR(t.At(5, 7), 5383.14, 0.05);
    // Iz = 2 tf b^3/12 + (h - 2 tf) tw^3/12 + fillets; the flanges alone give 13.33e6 mm4
    EXPECT_NEAR(t.At(5, 9), 13.36, 0.01);
    // Iw = Iz (h - tf)^2 / 4 = 13.36e6 x 180^2 / 4 = 108.2e9 mm6
    EXPECT_NEAR(t.At(5, 11), t.At(5, 9) * 180.0 * 180.0 / 4.0 / 1000.0, 1e-3);
}

TEST_F(ShippedTables, HotFinishedSquareAreaAndTorsionConstantFollowTheStandardFormulas) {
    // EN 10210-2: A = 2 t (b + h - 2 t) - (4 - pi)(ro^2 - ri^2) with ro = 1.5 t, ri = t;
    // 100 x 100 x 5: 2 x 5 x 190 - 0.858407 x (56.25 - 25) = 1873.17 mm2 = 18.7317e2 mm2.
    const auto& t = tables.ShsTable;
    int row = 0;
    while (row < ShsProfileTable::RowsRead && !(t.At(row, 1) == 100.0f && t.At(row, 2) == 5.0f)) ++row;
    ASSERT_LT(row, ShsProfileTable::RowsRead);
    EXPECT_NEAR(t.At(row, 3), 18.7317, 1e-3);
    // It = t^3 p/3 + 2 K Ah with Rc = 6.25: p = 380 - 12.5 x 0.858407 = 369.27,
    // Ah = 9025 - 39.0625 x 0.858407 = 8991.47, K = 2 Ah t / p = 243.49:
    // It = 125 x 369.27 / 3 + 2 x 243.49 x 8991.47 = 15386 + 4378660 = 439.40e4 mm4.
    EXPECT_NEAR(t.At(row, 6), 439.40, 0.02);
}

TEST_F(ShippedTables, StartUpRowsOfEveryFamilyAreSections) {
    // The rows a new project starts from: HEA 5, HEB and HEM 0, IPE and UPE 10, INP 11, UNP 10,
    // the British series 10, the hollow sections 50.
    EXPECT_TRUE(tables.HeaTable.IsValidRow(5));
    EXPECT_TRUE(tables.HebTable.IsValidRow(0));
    EXPECT_TRUE(tables.HemTable.IsValidRow(0));
    EXPECT_FLOAT_EQ(tables.IpeTable.At(10, 1), 300.0f);  // IPE 300
    EXPECT_TRUE(tables.IpeTable.IsValidRow(10));
    EXPECT_TRUE(tables.UpeTable.IsValidRow(10));
    EXPECT_TRUE(tables.InpTable.IsValidRow(11));
    EXPECT_TRUE(tables.UnpTable.IsValidRow(10));
    EXPECT_TRUE(tables.UbTable.IsValidRow(10));
    EXPECT_TRUE(tables.UcTable.IsValidRow(10));
    EXPECT_TRUE(tables.UbpTable.IsValidRow(10));
    EXPECT_TRUE(tables.JoistTable.IsValidRow(10));
    EXPECT_TRUE(tables.PfcTable.IsValidRow(10));
    EXPECT_TRUE(tables.ChTable.IsValidRow(10));
    EXPECT_TRUE(tables.ShsTable.IsValidRow(50));
    EXPECT_TRUE(tables.RhsTable.IsValidRow(50));
    EXPECT_TRUE(tables.CfshsTable.IsValidRow(50));
    EXPECT_TRUE(tables.CfrhsTable.IsValidRow(50));
}

} // namespace
} // namespace zarvel
