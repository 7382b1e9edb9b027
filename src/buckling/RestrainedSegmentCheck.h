// Lateral-torsional buckling of a flange with equally spaced intermediate lateral restraints, segment
// by segment.
#pragma once

#include "buckling/LtbContext.h"
#include "buckling/LtbResistance.h"
#include "buckling/MomentDiagram.h"
#include "buckling/SpanDiagram.h"
#include "model/BucklingData.h"

#include <array>
#include <cstdint>

namespace zarvel {

// The stations of one segment between equally spaced restraints: the list runs first..last by
// number, preceded by station 1 (first segment) or followed by station 2 (last segment).
struct SegmentStations {
    bool withSpanStart = false; // station 1 heads the list
    bool withSpanEnd = false;   // station 2 ends the list
    int first = 0;              // interior stations first..last (none when first > last)
    int last = -1;
    int startStation = 0;       // station of the segment's start moment
    int endStation = 0;         // station of the segment's end moment
};

// Stations of segment s (1..n+1) of a span with n restraints on the given flange.
SegmentStations FindSegmentStations(const SpanDiagram& diagram, int restraintCount, int segment,
                                    int16_t flange);

// The stations of every segment of a flange, for the restraint count as the check takes it
// (1..MaxLtbRestraints); they depend on the station positions only.
struct FlangeSegmentStations {
    int restraints = 0;
    std::array<SegmentStations, MaxLtbSegments + 1> segment{}; // segments 1..restraints + 1
};
void FindFlangeSegmentStations(const SpanDiagram& diagram, int restraintCount, int16_t flange,
                               FlangeSegmentStations& stations);

// C1, C3 and Mb,Rd of a flange's segments by their psi, kept from one combination to the next
// for as long as the section, k and the segment length stay the same to the bit.
struct SegmentResistanceMemo {
    struct Entry {
        bool used = false;
        uint32_t psiBits = 0;
        bool hasC = false; // psi lies in the table
        float C1 = 0;
        float C3 = 0;
        bool computable = false;
        float MbRd = 0;
    };
    bool keyed = false;
    std::array<uint64_t, 14> key{};
    LtbResistanceBasis basis;
    std::array<Entry, 64> entries{};
};

// Check of a flange with intermediate lateral restraints, segment by segment.
void CheckLtbRestrainedFlange(int span, int combination, int16_t flange, const LtbContext& ctx,
                              BucklingData& data);

// The same check of a span and combination within the model's bounds, with the flange's input,
// result arrays and section, the segment stations of the span's positions and the shape code of
// the diagram found before.
void CheckLtbRestrainedFlange(int span, int combination, int16_t flange, const LtbContext& ctx,
                              BucklingData& data, const LtbFlangeCheck& check,
                              const FlangeSegmentStations& stations, const NegativeDiagramCode& shape,
                              SegmentResistanceMemo& memo);

} // namespace zarvel
