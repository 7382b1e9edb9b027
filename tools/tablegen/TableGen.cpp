// Writes the 17 binary profile tables of the program from the source tables of nominal
// dimensions (data/sections/*.csv). Every property is computed here from the dimensions:
// area properties from the exact outline with root fillets (and toe radii and flange taper where
// the standard has them), torsion and warping constants by the producers' catalogue formulas
// (stated in RolledShapes.cpp), mass with 7850 kg/m3.
//
// Usage: zarvel_tablegen <folder of the csv files> <output folder>
//
// Each output file is headerless: rows in the order of the csv file, each row the table's
// columns as little-endian IEEE single-precision reals. A csv with a row count other than the
// table's, or sizes not in ascending order, stops the build.

#include "RolledShapes.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tablegen;

namespace {

using CsvRow = std::map<std::string, double>;

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::vector<std::string> SplitCommas(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) cells.push_back(Trim(cell));
    return cells;
}

// Reads a csv of numbers: lines starting with '#' are comments, the first other line names the
// columns.
std::vector<CsvRow> ReadCsv(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    std::vector<std::string> header;
    std::vector<CsvRow> rows;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        const auto cells = SplitCommas(line);
        if (header.empty()) {
            header = cells;
            continue;
        }
        if (cells.size() != header.size())
            throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": wrong number of cells");
        CsvRow row;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            std::size_t used = 0;
            const double v = std::stod(cells[i], &used);
            if (used != cells[i].size())
                throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": not a number");
            row[header[i]] = v;
        }
        rows.push_back(row);
    }
    return rows;
}

double Get(const CsvRow& row, const std::string& name) {
    const auto it = row.find(name);
    if (it == row.end()) throw std::runtime_error("missing column " + name);
    return it->second;
}

struct Table {
    std::string csvName;
    std::string datName;
    int rows;
    int columns;
    std::function<std::vector<double>(const CsvRow&)> makeRow;
    std::vector<std::string> sortKeys;  // csv columns whose tuple must ascend
};

std::vector<unsigned char> BuildTable(const Table& table, const fs::path& csvFolder) {
    const auto rows = ReadCsv(csvFolder / table.csvName);
    if (static_cast<int>(rows.size()) != table.rows)
        throw std::runtime_error(table.csvName + ": " + std::to_string(rows.size()) + " rows, the table has " +
                                 std::to_string(table.rows));
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::vector<double> a, b;
        for (const auto& k : table.sortKeys) {
            a.push_back(Get(rows[i - 1], k));
            b.push_back(Get(rows[i], k));
        }
        if (b < a) throw std::runtime_error(table.csvName + ": row " + std::to_string(i + 1) + " not ascending");
    }
    std::vector<unsigned char> bytes;
    for (const auto& row : rows) {
        const auto values = table.makeRow(row);
        if (static_cast<int>(values.size()) != table.columns)
            throw std::runtime_error(table.datName + ": wrong column count");
        for (double v : values) {
            if (!std::isfinite(v) || v <= 0.0) throw std::runtime_error(table.datName + ": non-positive value");
            const float f = static_cast<float>(v);
            uint32_t bits;
            std::memcpy(&bits, &f, 4);
            for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<unsigned char>(bits >> (8 * k)));
        }
    }
    return bytes;
}

void WriteTable(const std::string& datName, const std::vector<unsigned char>& bytes, const fs::path& outFolder) {
    const fs::path target = outFolder / datName;
    const fs::path temporary = outFolder / (datName + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, target);
}

// ---- dimensions from a csv row ---------------------------------------------------------------

OpenDimensions ParallelFlanges(const CsvRow& r) {
    return {Get(r, "h"), Get(r, "b"), Get(r, "tw"), Get(r, "tf"), Get(r, "r"), 0.0, 0.0, 0.0};
}

// IPN (EN 10365, DIN 1025-1): inner flange faces slope 14 %, tf at a quarter of the flange width
// from the tip.
OpenDimensions InpDimensions(const CsvRow& r) {
    const double b = Get(r, "b");
    return {Get(r, "h"), b, Get(r, "tw"), Get(r, "tf"), Get(r, "r1"), Get(r, "r2"), 0.14, b / 4.0};
}

// UPN (EN 10365, DIN 1026-1): inner flange faces slope 8 % up to h = 300, tf at half the flange
// width; above h = 300 slope 5 %, tf at the middle of the outstand (b - tw)/2 from the tip.
OpenDimensions UnpDimensions(const CsvRow& r) {
    const double b = Get(r, "b"), h = Get(r, "h"), tw = Get(r, "tw");
    const bool deep = h > 300.0;
    return {h, b, tw, Get(r, "tf"), Get(r, "r1"), Get(r, "r2"), deep ? 0.05 : 0.08, deep ? (b - tw) / 2.0 : b / 2.0};
}

// BS 4-1 joists: flanges tapered at 8 degrees, tf at the middle of the outstand, (b - tw)/4 from
// the tip.
OpenDimensions JoistDimensions(const CsvRow& r) {
    const double b = Get(r, "b"), tw = Get(r, "tw");
    return {Get(r, "h"), b, tw, Get(r, "tf"), Get(r, "r1"), Get(r, "r2"), std::tan(8.0 * 3.14159265358979 / 180.0), (b - tw) / 4.0};
}

// BS 4 taper-flange channels: flanges tapered at 5 degrees, tf at the middle of the outstand,
// (b - tw)/2 from the tip.
OpenDimensions TaperChannelDimensions(const CsvRow& r) {
    const double b = Get(r, "b"), tw = Get(r, "tw");
    return {Get(r, "h"), b, tw, Get(r, "tf"), Get(r, "r1"), Get(r, "r2"), std::tan(5.0 * 3.14159265358979 / 180.0), (b - tw) / 2.0};
}

// Corner radii for the section properties: EN 10210-2 hot-finished ro = 1.5 t, ri = t;
// EN 10219-2 cold-formed ro = 2 t (t <= 6), 2.5 t (6 < t <= 10), 3 t (t > 10), ri = ro - t.
HollowProperties HotHollow(double h, double b, double t) { return HollowSectionProperties(h, b, t, 1.5 * t, t); }

HollowProperties ColdHollow(double h, double b, double t) {
    const double ro = t <= 6.0 ? 2.0 * t : (t <= 10.0 ? 2.5 * t : 3.0 * t);
    return HollowSectionProperties(h, b, t, ro, ro - t);
}

// ---- rows of the tables ----------------------------------------------------------------------

std::vector<double> HeRow(const CsvRow& r) {
    const auto d = ParallelFlanges(r);
    const auto p = ISectionProperties(d);
    return {Get(r, "size"), d.h, d.b, d.tf, d.tw, d.r1, p.area.A, p.area.Iy / 1e6, p.area.Iz / 1e6, p.It / 1e6,
            p.Iw / 1e9};
}

std::vector<double> IpeRow(const CsvRow& r) {
    const auto d = ParallelFlanges(r);
    const auto p = ISectionProperties(d);
    return {d.h, d.b, d.tf, d.tw, d.r1, p.area.A, p.area.Iy / 1e6, p.area.Iz / 1e6, p.It / 1e6, p.Iw / 1e9};
}

std::vector<double> UpeRow(const CsvRow& r) {
    const auto d = ParallelFlanges(r);
    const auto p = ChannelProperties(d, ChannelWarping::MidLine);
    return {d.h, d.b, d.tw, d.tf, d.r1, p.et, p.es, p.area.A, p.area.Iy / 1e4, p.area.Iz / 1e4,
            p.area.WplY / 1e3, p.area.WplZ / 1e3, p.It / 1e3, p.Iw / 1e9};
}

std::vector<double> InpRow(const CsvRow& r) {
    const auto d = InpDimensions(r);
    const auto p = ISectionProperties(d);
    return {d.h, d.b, d.tf, d.tw, p.area.A / 1e3, p.area.Iy / 1e6, p.area.WplY / 1e3, p.area.Iz / 1e6,
            p.area.WplZ / 1e3, p.It / 1e3, p.Iw / 1e9};
}

std::vector<double> UnpRow(const CsvRow& r) {
    const auto d = UnpDimensions(r);
    const auto p = ChannelProperties(d, ChannelWarping::MidLine);
    return {d.h, d.b, d.tw, d.tf, d.r1, d.r2, p.et, p.et + p.es, p.area.A, p.area.Iy / 1e4, p.area.Iz / 1e4,
            p.It / 1e6, p.Iw / 1e9, p.area.WplY / 1e3, p.area.WplZ / 1e3};
}

std::vector<double> SerialSize(const CsvRow& r) { return {Get(r, "d"), Get(r, "w"), Get(r, "m")}; }

// Rows of the British tables: serial size, mass, dimensions (channels with taper flanges add the
// toe radius), then area, surface, the moduli and constants, and for channels et and et + es in
// 10 mm units.
std::vector<double> BritishRow(const CsvRow& r, const OpenDimensions& d, const OpenProperties& p, bool toeRadius,
                               bool channel) {
    // The serial size names the mass to the nearest kg/m (a few light sizes are rounded down by
    // more): a typing error in a dimension shows up as a mass far from it.
    if (std::abs(p.mass / Get(r, "m") - 1.0) > 0.08)
        throw std::runtime_error("mass " + std::to_string(p.mass) + " kg/m does not fit serial size " +
                                 std::to_string(Get(r, "d")) + "x" + std::to_string(Get(r, "w")) + "x" +
                                 std::to_string(Get(r, "m")));
    auto row = SerialSize(r);
    const std::vector<double> dimensions = {p.mass, d.h, d.b, d.tw, d.tf, d.r1};
    row.insert(row.end(), dimensions.begin(), dimensions.end());
    if (toeRadius) row.push_back(d.r2);
    const std::vector<double> properties = {p.area.A / 100, p.surface,           p.area.Iy / 1e4, p.WelY / 1e3,
                                            p.area.WplY / 1e3, p.area.Iz / 1e4, p.WelZ / 1e3,    p.area.WplZ / 1e3,
                                            p.It / 1e4,         p.Iw / 1e9};
    row.insert(row.end(), properties.begin(), properties.end());
    if (channel) {
        row.push_back(p.et / 10);
        row.push_back((p.et + p.es) / 10);
    }
    return row;
}

// UB, UBP and UC have parallel flanges, joists tapered ones.
std::vector<double> BritishIRow(const CsvRow& r, const OpenDimensions& d) {
    return BritishRow(r, d, ISectionProperties(d), false, false);
}

std::vector<double> PfcRow(const CsvRow& r) {
    const auto d = ParallelFlanges(r);
    return BritishRow(r, d, ChannelProperties(d, ChannelWarping::ShearCentreFromGrossIy), false, true);
}

std::vector<double> ChRow(const CsvRow& r) {
    const auto d = TaperChannelDimensions(r);
    return BritishRow(r, d, ChannelProperties(d, ChannelWarping::MidLine), true, true);
}

std::vector<double> ShsRow(const CsvRow& r) {
    const double b = Get(r, "b"), t = Get(r, "t");
    const auto p = HotHollow(b, b, t);
    return {b, t, p.area.A / 100, p.area.Iy / 1e4, p.area.WplY / 1e3, p.It / 1e4};
}

std::vector<double> CfshsRow(const CsvRow& r) {
    const double b = Get(r, "b"), t = Get(r, "t");
    const auto p = ColdHollow(b, b, t);
    return {b, b, t, p.area.A / 100, p.area.Iy / 1e4, p.area.WplY / 1e3, p.It / 1e4};
}

std::vector<double> RhsRowOf(const CsvRow& r, bool coldFormed) {
    const double h = Get(r, "h"), b = Get(r, "b"), t = Get(r, "t");
    const auto p = coldFormed ? ColdHollow(h, b, t) : HotHollow(h, b, t);
    return {h, b, t, p.area.A / 100, p.area.Iy / 1e4, p.area.Iz / 1e4, p.area.WplY / 1e3, p.area.WplZ / 1e3,
            p.It / 1e4};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zarvel_tablegen <csv folder> <output folder>\n";
        return 2;
    }
    const fs::path csvFolder = argv[1];
    const fs::path outFolder = argv[2];
    const std::vector<std::string> bySerial = {"d", "w", "m"};
    const std::vector<Table> tables = {
        {"hea.csv", "hea.dat", 24, 11, HeRow, {"size"}},
        {"heb.csv", "heb.dat", 24, 11, HeRow, {"size"}},
        {"hem.csv", "hem.dat", 24, 11, HeRow, {"size"}},
        {"ipe.csv", "ipe.dat", 18, 10, IpeRow, {"h"}},
        {"upe.csv", "upe.dat", 14, 14, UpeRow, {"h"}},
        {"shs.csv", "shs.dat", 101, 6, ShsRow, {"b", "t"}},
        {"rhs.csv", "rhs.dat", 158, 9, [](const CsvRow& r) { return RhsRowOf(r, false); }, {"h", "b", "t"}},
        {"cfshs.csv", "cfshs.dat", 99, 7, CfshsRow, {"b", "t"}},
        {"cfrhs.csv", "cfrhs.dat", 116, 9, [](const CsvRow& r) { return RhsRowOf(r, true); }, {"h", "b", "t"}},
        {"inp.csv", "inp.dat", 21, 11, InpRow, {"h"}},
        {"unp.csv", "unp.dat", 16, 15, UnpRow, {"h"}},
        {"ub.csv", "ub.dat", 81, 19, [](const CsvRow& r) { return BritishIRow(r, ParallelFlanges(r)); }, bySerial},
        {"ubp.csv", "ubp.dat", 18, 19, [](const CsvRow& r) { return BritishIRow(r, ParallelFlanges(r)); }, bySerial},
        {"uc.csv", "uc.dat", 31, 19, [](const CsvRow& r) { return BritishIRow(r, ParallelFlanges(r)); }, bySerial},
        {"j.csv", "j.dat", 13, 19, [](const CsvRow& r) { return BritishIRow(r, JoistDimensions(r)); }, bySerial},
        {"pfc.csv", "pfc.dat", 16, 21, PfcRow, bySerial},
        {"ch.csv", "ch.dat", 17, 22, ChRow, bySerial},
    };
    // All tables are built before any is written; on any error every table file is removed, so
    // that the build neither ships nor keeps a stale table.
    int failures = 0;
    std::vector<std::vector<unsigned char>> contents;
    for (const auto& table : tables) {
        try {
            contents.push_back(BuildTable(table, csvFolder));
        } catch (const std::exception& e) {
            std::cerr << "zarvel_tablegen: " << e.what() << "\n";
            contents.emplace_back();
            ++failures;
        }
    }
    try {
        for (std::size_t i = 0; i < tables.size(); ++i) {
            if (failures == 0) WriteTable(tables[i].datName, contents[i], outFolder);
            else fs::remove(outFolder / tables[i].datName);
        }
    } catch (const std::exception& e) {
        std::cerr << "zarvel_tablegen: " << e.what() << "\n";
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
