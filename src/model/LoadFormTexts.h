// The texts and colours of the boxes of the three load windows, by load kind and column.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zarvel {

// Background colours of a load box (0x00BBGGRR): green marks the box that has the focus or whose
// entry was refused, white an accepted or empty one.
inline constexpr uint32_t LoadBoxWhite = 16777215; // &HFFFFFF
inline constexpr uint32_t LoadBoxGreen = 65280;    // &HFF00

inline constexpr int UniformRows = 5;
inline constexpr int TrapezoidRows = 10;
inline constexpr int PointRows = 10;
inline constexpr int MomentRows = 6;

// One text box of a load window: its text as typed and its background colour.
struct LoadBox {
    std::string Text;
    uint32_t BackColor = LoadBoxWhite;
};

// One column of a load frame; element 0 is the top row of the window.
template <int Rows>
using LoadBoxColumn = std::array<LoadBox, Rows>;

// The four load kinds of a group, in the order in which they are read.
enum class LoadKind : int { Uniform = 0, Trapezoid = 1, Point = 2, Moment = 3 };

// The thirteen box columns of a load window, named as the load-table lists they feed.
enum class LoadColumn : int {
    UniformSpan,        // TxtfeltE_j
    UniformLoad,        // TxtQE_j: q, kN/m
    TrapezoidSpan,      // TxtfeltE_t
    TrapezoidLoadStart, // TxtQ1E_t: q1 at a, kN/m
    TrapezoidLoadEnd,   // TxtQ2E_t: q2 at b, kN/m
    TrapezoidStart,     // TxtaE_t: a, m
    TrapezoidEnd,       // TxtbE_t: b, m
    PointSpan,          // TxtfeltE_p
    PointLoad,          // TxtpE: P, kN
    PointPos,           // TxtcE: c, m
    MomentSpan,         // TxtfeltE_m
    MomentLoad,         // TxtmE: M, kNm
    MomentPos,          // TxtdE: d, m
};

// The texts of every box of one load window (G, Q1 or Q2), rows and columns as the window has
// them. The box arrays carry the group suffix E, N or N_2 in the window (TxtQE_j, TxtQN_j,
// TxtQN_2_j).
struct LoadGroupTexts {
    LoadBoxColumn<UniformRows> UniformSpan{};
    LoadBoxColumn<UniformRows> UniformLoad{};

    LoadBoxColumn<TrapezoidRows> TrapezoidSpan{};
    LoadBoxColumn<TrapezoidRows> TrapezoidLoadStart{};
    LoadBoxColumn<TrapezoidRows> TrapezoidLoadEnd{};
    LoadBoxColumn<TrapezoidRows> TrapezoidStart{};
    LoadBoxColumn<TrapezoidRows> TrapezoidEnd{};

    LoadBoxColumn<PointRows> PointSpan{};
    LoadBoxColumn<PointRows> PointLoad{};
    LoadBoxColumn<PointRows> PointPos{};

    LoadBoxColumn<MomentRows> MomentSpan{};
    LoadBoxColumn<MomentRows> MomentLoad{};
    LoadBoxColumn<MomentRows> MomentPos{};

    // The box of a column at a row, or nullptr when the row lies outside the column.
    LoadBox* Box(LoadColumn column, int row)
    {
        switch (column) {
        case LoadColumn::UniformSpan: return At(UniformSpan, row);
        case LoadColumn::UniformLoad: return At(UniformLoad, row);
        case LoadColumn::TrapezoidSpan: return At(TrapezoidSpan, row);
        case LoadColumn::TrapezoidLoadStart: return At(TrapezoidLoadStart, row);
        case LoadColumn::TrapezoidLoadEnd: return At(TrapezoidLoadEnd, row);
        case LoadColumn::TrapezoidStart: return At(TrapezoidStart, row);
        case LoadColumn::TrapezoidEnd: return At(TrapezoidEnd, row);
        case LoadColumn::PointSpan: return At(PointSpan, row);
        case LoadColumn::PointLoad: return At(PointLoad, row);
        case LoadColumn::PointPos: return At(PointPos, row);
        case LoadColumn::MomentSpan: return At(MomentSpan, row);
        case LoadColumn::MomentLoad: return At(MomentLoad, row);
        case LoadColumn::MomentPos: return At(MomentPos, row);
        }
        return nullptr;
    }
    const LoadBox* Box(LoadColumn column, int row) const
    {
        return const_cast<LoadGroupTexts*>(this)->Box(column, row);
    }

private:
    template <std::size_t Rows>
    static LoadBox* At(std::array<LoadBox, Rows>& column, int row)
    {
        return row >= 0 && row < static_cast<int>(Rows) ? &column[static_cast<std::size_t>(row)] : nullptr;
    }
};

// The three load windows' boxes: the master copy of the load input. Every reading of the loads
// rebuilds the load tables from these texts.
struct LoadFormTexts {
    LoadGroupTexts G;  // frm_Z_egenlast, permanent load
    LoadGroupTexts Q1; // frm_Z_nyttelast, leading imposed load
    LoadGroupTexts Q2; // frm_Z_nyttelast_2, accompanying imposed load
};

} // namespace zarvel
