// Tests of the profile-table reader on hand-made files: short, long and missing files, and rows that
// are no section.
#include "sections/ProfileTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

// A private folder with hand-made table files; cell (row, column) of a fixture file holds
// 1000 * row + column, so every value shows where it was read from.
class ProfileTableFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("zarvel_tables_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Writes `rows` rows of `columns` cells, then cuts the file to `bytes` bytes when given.
    void WriteFixture(const char* name, int rows, int columns, long bytes = -1) const {
        std::vector<unsigned char> data;
        for (int r = 0; r < rows; ++r) {
            for (int c = 1; c <= columns; ++c) {
                const float v = static_cast<float>(1000 * r + c);
                uint32_t bits;
                std::memcpy(&bits, &v, 4);
                for (int k = 0; k < 4; ++k) data.push_back(static_cast<unsigned char>(bits >> (8 * k)));
            }
        }
        if (bytes >= 0) data.resize(static_cast<std::size_t>(bytes));
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }

    fs::path folder;
};

TEST_F(ProfileTableFiles, ShortFileLeavesTheCellsItDoesNotSupplyAtZero) {
    // 1000 bytes = 22 rows of 44 bytes (968) and 32 bytes, i.e. row 22 columns 1 to 8.
    WriteFixture(HeaFileName, 24, 11, 1000);
    SectionTables tables;
    ReadHeaTable(tables, folder);
    const auto& t = tables.HeaTable;
    EXPECT_EQ(t.RowsComplete, 22);
    EXPECT_FLOAT_EQ(t.At(21, 11), 21011.0f);
    EXPECT_FLOAT_EQ(t.At(22, 8), 22008.0f);
    EXPECT_FLOAT_EQ(t.At(22, 9), 0.0f);
    EXPECT_FLOAT_EQ(t.At(23, 1), 0.0f);
    // The partly read row is never offered as a section.
    EXPECT_TRUE(t.IsValidRow(21));
    EXPECT_FALSE(t.IsValidRow(22));
    EXPECT_EQ(t.ValidRowCount(), 22);
}

TEST_F(ProfileTableFiles, LongFileIsReadOnlyUpToTheRowsRead) {
    WriteFixture(UbpFileName, 25, 19);  // 7 rows more than the 18 read
    SectionTables tables;
    ReadUbpTable(tables, folder);
    const auto& t = tables.UbpTable;
    EXPECT_EQ(t.RowsComplete, 18);
    EXPECT_FLOAT_EQ(t.At(17, 19), 17019.0f);
    EXPECT_EQ(t.ValidRowCount(), 18);
    EXPECT_FALSE(t.IsValidRow(18));  // beyond the rows read, even beyond the capacity
}

TEST_F(ProfileTableFiles, MissingFileLeavesOnlyItsTableEmpty) {
    WriteFixture(HeaFileName, 24, 11);
    WriteFixture(UbFileName, 81, 19);
    SectionTables tables;
    tables.UpeTable.Cells[0][1] = 99.0f;  // stale contents must not survive a read
    ReadAllProfileTables(tables, folder);
    EXPECT_EQ(tables.UpeTable.RowsComplete, 0);
    EXPECT_FLOAT_EQ(tables.UpeTable.At(0, 1), 0.0f);
    EXPECT_EQ(tables.UpeTable.ValidRowCount(), 0);
    EXPECT_FALSE(tables.UpeTable.IsValidRow(0));
    EXPECT_EQ(tables.HeaTable.ValidRowCount(), 24);
    EXPECT_EQ(tables.UbTable.ValidRowCount(), 81);
    // Capacity rows beyond the rows read stay 0.
    EXPECT_FLOAT_EQ(tables.HeaTable.At(24, 1), 0.0f);
    EXPECT_FLOAT_EQ(tables.HeaTable.At(28, 11), 0.0f);
}

TEST(ProfileTable, IndexesOutsideTheTableReadZero) {
    HeProfileTable t;
    t.Cells[0][1] = 1.0f;
    EXPECT_FLOAT_EQ(t.At(-1, 1), 0.0f);
    EXPECT_FLOAT_EQ(t.At(29, 1), 0.0f);
    EXPECT_FLOAT_EQ(t.At(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(t.At(0, 12), 0.0f);
    EXPECT_FALSE(t.IsValidRow(-1));
}

TEST(ProfileTable, RowWithAZeroSizeColumnIsNotASection) {
    // A row read in full but with web thickness 0 (column 5 of an HE table) stops the list there.
    HeProfileTable t;
    for (int r = 0; r < 3; ++r)
        for (int c = 1; c <= 11; ++c) t.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = 10.0f;
    t.RowsComplete = 3;
    t.Cells[1][5] = 0.0f;
    EXPECT_TRUE(t.IsValidRow(0));
    EXPECT_FALSE(t.IsValidRow(1));
    EXPECT_TRUE(t.IsValidRow(2));
    EXPECT_EQ(t.ValidRowCount(), 1);
}

} // namespace
} // namespace zarvel
