// The profile tables read from their binary files, with row validity, and the tables of every rolled
// and hollow section family.
#pragma once

#include "model/SteelGradeTable.h"

#include <array>
#include <cstdint>

namespace zarvel {

// One profile table as read from its binary file: 32-bit reals indexed (row, column), rows from 0 in
// file order, columns from 1 in file order (column 0 exists and stays 0). The table has room for
// RowCapacity + 1 rows but its file supplies only RowsRead of them; cells that no file supplies are 0.
//
// SizeColumns names the columns that must be positive for a row to describe a section (depth,
// width, the thicknesses and the area); 0 marks an unused slot. A row that is zero there (missing or
// short file) is never offered or computed as a section.
template <int RowsReadN, int ColumnCountN, int RowCapacityN, std::array<int, 5> SizeColumnsN>
struct ProfileTable {
    static constexpr int RowsRead = RowsReadN;
    static constexpr int ColumnCount = ColumnCountN;
    static constexpr int RowCapacity = RowCapacityN;
    static constexpr std::array<int, 5> SizeColumns = SizeColumnsN;
    static constexpr int BytesRead = RowsReadN * ColumnCountN * 4;
    static_assert(RowsReadN >= 1 && RowsReadN <= RowCapacityN + 1);

    std::array<std::array<float, ColumnCountN + 1>, RowCapacityN + 1> Cells{};
    // Rows 0 .. RowsComplete - 1 were supplied in full by the file.
    int16_t RowsComplete = 0;

    // Cell (row, column); 0 for any index outside the table.
    float At(int row, int column) const {
        if (row < 0 || row > RowCapacityN || column < 1 || column > ColumnCountN) return 0.0f;
        return Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

    // True when the row was read in full and its depth, width, thicknesses and area are positive.
    bool IsValidRow(int row) const {
        if (row < 0 || row >= RowsComplete || row >= RowsReadN) return false;
        for (int c : SizeColumnsN) {
            if (c != 0 && !(At(row, c) > 0.0f)) return false;
        }
        return true;
    }

    // Number of leading rows that can be offered as sections (rows 0 .. ValidRowCount() - 1).
    int ValidRowCount() const {
        int n = 0;
        while (n < RowsReadN && IsValidRow(n)) ++n;
        return n;
    }

    void Clear() {
        Cells = {};
        RowsComplete = 0;
    }
};

// Column layouts of the rolled-section families (columns by number, lengths in mm unless noted).
// HE tables: 1 size number, 2 h, 3 b, 4 tf, 5 tw, 6 r, 7 A (mm2), 8 Iy, 9 Iz, 10 It (1e6 mm4), 11 Iw (1e9 mm6).
using HeProfileTable = ProfileTable<24, 11, 28, std::array<int, 5>{2, 3, 4, 5, 7}>;
// IPE: 1 h, 2 b, 3 tf, 4 tw, 5 r, 6 A (mm2), 7 Iy, 8 Iz, 9 It (1e6 mm4), 10 Iw (1e9 mm6).
using IpeProfileTable = ProfileTable<18, 10, 19, std::array<int, 5>{1, 2, 3, 4, 6}>;
// UPE: 1 h, 2 b, 3 tw, 4 tf, 5 r, 6 et, 7 es, 8 A (mm2), 9 Iy, 10 Iz (1e4 mm4), 11 Wpl,y (1e3 mm3),
// 12 Wpl,z (1e3 mm3, not read), 13 It (1e3 mm4), 14 Iw (1e9 mm6).
using UpeProfileTable = ProfileTable<14, 14, 15, std::array<int, 5>{1, 2, 3, 4, 8}>;
// Hot-finished SHS: 1 width, 2 t, 3 A (1e2 mm2), 4 I (1e4 mm4), 5 Wpl (1e3 mm3), 6 It (1e4 mm4).
using ShsProfileTable = ProfileTable<101, 6, 115, std::array<int, 5>{1, 2, 3, 0, 0}>;
// Hot-finished RHS and cold-formed RHS: 1 h, 2 b, 3 t, 4 A (1e2 mm2), 5 Iy, 6 Iz (1e4 mm4),
// 7 Wpl,y, 8 Wpl,z (1e3 mm3), 9 It (1e4 mm4).
using RhsProfileTable = ProfileTable<158, 9, 165, std::array<int, 5>{1, 2, 3, 4, 0}>;
using CfrhsProfileTable = ProfileTable<116, 9, 145, std::array<int, 5>{1, 2, 3, 4, 0}>;
// Cold-formed SHS: 1 h, 2 b, 3 t, 4 A (1e2 mm2), 5 I (1e4 mm4), 6 Wpl (1e3 mm3), 7 It (1e4 mm4).
using CfshsProfileTable = ProfileTable<99, 7, 115, std::array<int, 5>{1, 2, 3, 4, 0}>;
// INP: 1 h, 2 b, 3 tf, 4 tw, 5 A (1e3 mm2), 6 Iy (1e6 mm4), 7 Wpl,y (1e3 mm3), 8 Iz (1e6 mm4),
// 9 Wpl,z (1e3 mm3, not read), 10 It (1e3 mm4), 11 Iw (1e9 mm6).
using InpProfileTable = ProfileTable<21, 11, 22, std::array<int, 5>{1, 2, 3, 4, 5}>;
// UNP: 1 h, 2 b, 3 tw, 4 tf, 5 r1, 6 r2, 7 et, 8 et + es, 9 A (mm2), 10 Iy, 11 Iz (1e4 mm4),
// 12 It (1e6 mm4), 13 Iw (1e9 mm6), 14 Wpl,y (1e3 mm3), 15 Wpl,z (1e3 mm3, not read).
using UnpProfileTable = ProfileTable<16, 15, 22, std::array<int, 5>{1, 2, 3, 4, 9}>;
// British I sections (UB, UBP, UC, joists): 1-3 serial size, 4 mass (kg/m), 5 h, 6 b, 7 tw, 8 tf,
// 9 r, 10 A (1e2 mm2), 11 surface (m2/m), 12 Iy (1e4 mm4), 13 Wel,y, 14 Wpl,y (1e3 mm3),
// 15 Iz (1e4 mm4), 16 Wel,z, 17 Wpl,z (1e3 mm3, not read), 18 It (1e4 mm4), 19 Iw (1e9 mm6).
using UbProfileTable = ProfileTable<81, 19, 85, std::array<int, 5>{5, 6, 7, 8, 10}>;
using UbpProfileTable = ProfileTable<18, 19, 17, std::array<int, 5>{5, 6, 7, 8, 10}>;
using UcProfileTable = ProfileTable<31, 19, 30, std::array<int, 5>{5, 6, 7, 8, 10}>;
using JoistProfileTable = ProfileTable<13, 19, 20, std::array<int, 5>{5, 6, 7, 8, 10}>;
// PFC: columns 1-15 as UB, 16 Wel,z, 17 Wpl,z (not read), 18 It (1e4 mm4), 19 Iw (1e9 mm6),
// 20 et (10 mm), 21 et + es (10 mm).
using PfcProfileTable = ProfileTable<16, 21, 17, std::array<int, 5>{5, 6, 7, 8, 10}>;
// Channels: 1-9 as UB (9 = root radius r1), 10 toe radius r2, 11 A (1e2 mm2), 12 surface (m2/m),
// 13 Iy (1e4 mm4), 14 Wel,y, 15 Wpl,y (1e3 mm3), 16 Iz (1e4 mm4), 17 Wel,z, 18 Wpl,z (not read),
// 19 It (1e4 mm4), 20 Iw (1e9 mm6), 21 et (10 mm), 22 et + es (10 mm).
using ChProfileTable = ProfileTable<17, 22, 17, std::array<int, 5>{5, 6, 7, 8, 11}>;

// The profile tables as read from the program folder at start-up; read-only afterwards.
struct SectionTables {
    HeProfileTable HeaTable;
    HeProfileTable HebTable;
    HeProfileTable HemTable;
    IpeProfileTable IpeTable;
    UpeProfileTable UpeTable;
    ShsProfileTable ShsTable;
    RhsProfileTable RhsTable;
    CfshsProfileTable CfshsTable;
    CfrhsProfileTable CfrhsTable;
    InpProfileTable InpTable;
    UnpProfileTable UnpTable;
    UbProfileTable UbTable;
    UbpProfileTable UbpTable;
    UcProfileTable UcTable;
    JoistProfileTable JoistTable;
    PfcProfileTable PfcTable;
    ChProfileTable ChTable;
    SteelGradeTable SteelGrades;  // the steel-grade file
};

} // namespace zarvel
