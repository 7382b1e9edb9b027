// One row of a profile table with 1-based columns that read 0 outside the row.
#pragma once

namespace zarvel {

// One row of a profile table, columns numbered from 1 as in the table files (cells[0] unused).
// A column outside the row reads as 0.
struct ProfileRow {
    const float* cells = nullptr;
    int columns = 0;

    float operator()(int column) const
    {
        return (cells != nullptr && column >= 1 && column <= columns) ? cells[column] : 0.0F;
    }
};

// The row of a table of the profile-table layout (Cells[row][column]).
template <typename Table>
ProfileRow RowOf(const Table& table, int row)
{
    if (row < 0 || row > Table::RowCapacity) return {};
    return ProfileRow{table.Cells[static_cast<unsigned>(row)].data(), Table::ColumnCount};
}

} // namespace zarvel
