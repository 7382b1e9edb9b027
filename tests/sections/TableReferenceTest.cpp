// Checks every shipped profile table against published section tables (the reference folder
// beside the project, not shipped). Area, second moments and plastic moduli must agree within
// 1 %, torsion and warping constants within 3 % (the catalogue formulas for It and Iw differ
// between producers by a few per cent). The published tables round to 3 significant figures,
// which uses up to 0.5 % of the 1 %.

#include "platform/testing/RecordingMessageBox.h"
#include "sections/ProfileTables.h"
#include "sections/SectionCalculation.h"
#include "sections/SteelGrades.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

const fs::path ReferenceFolder = fs::path(ZARVEL_SOURCE_DIR) / ".." / "shared" / "reference" / "sections";

// ---- reading the published tables ------------------------------------------------------------

// Numeric fields of each entry of a JSON object of objects: { "key": { "field": number, ... }, ... }.
using Entries = std::map<std::string, std::map<std::string, double>>;

class JsonEntries {
public:
    explicit JsonEntries(std::string text) : s_(std::move(text)) {}

    Entries Parse() {
        Entries out;
        Expect('{');
        while (Peek() != '}') {
            const std::string key = String();
            Expect(':');
            if (Peek() == '{') {
                Expect('{');
                while (Peek() != '}') {
                    const std::string field = String();
                    Expect(':');
                    double number = 0.0;
                    if (Value(number)) out[key][field] = number;
                    if (Peek() == ',') ++i_;
                }
                Expect('}');
            } else {
                double ignored;
                Value(ignored);
            }
            if (Peek() == ',') ++i_;
        }
        return out;
    }

private:
    char Peek() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
        return i_ < s_.size() ? s_[i_] : '\0';
    }
    void Expect(char c) {
        if (Peek() != c) throw std::runtime_error(std::string("json: expected ") + c);
        ++i_;
    }
    std::string String() {
        Expect('"');
        std::string r;
        while (i_ < s_.size() && s_[i_] != '"') {
            if (s_[i_] == '\\') ++i_;
            r += s_[i_++];
        }
        ++i_;
        return r;
    }
    // Reads any value; returns true with the number when it is one.
    bool Value(double& number) {
        const char c = Peek();
        if (c == '"') { String(); return false; }
        if (c == '{' || c == '[') {
            int depth = 0;
            do {
                if (s_[i_] == '"') { String(); continue; }
                if (s_[i_] == '{' || s_[i_] == '[') ++depth;
                if (s_[i_] == '}' || s_[i_] == ']') --depth;
                ++i_;
            } while (depth > 0 && i_ < s_.size());
            return false;
        }
        const std::size_t start = i_;
        while (i_ < s_.size() && s_[i_] != ',' && s_[i_] != '}' && !std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
        const std::string token = s_.substr(start, i_ - start);
        if (token == "true" || token == "false" || token == "null") return false;
        number = std::stod(token);
        return true;
    }

    std::string s_;
    std::size_t i_ = 0;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Entries ReadJson(const fs::path& file) { return JsonEntries(ReadText(file)).Parse(); }

std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) {
        while (!cell.empty() && (cell.back() == '\r' || cell.back() == ' ')) cell.pop_back();
        cells.push_back(cell);
    }
    return cells;
}

// A csv whose first line names the columns; `skipLines` further lines (units) follow it. Each
// entry is keyed by the text `key` makes of its cells; cells that are numbers become fields.
Entries ReadCsv(const fs::path& file, int skipLines,
                const std::function<std::string(const std::map<std::string, std::string>&)>& key) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line = line.substr(3);
    const auto header = SplitCsv(line);
    for (int k = 0; k < skipLines; ++k) std::getline(in, line);
    Entries out;
    while (std::getline(in, line)) {
        const auto cells = SplitCsv(line);
        std::map<std::string, std::string> text;
        for (std::size_t c = 0; c < cells.size() && c < header.size(); ++c) text[header[c]] = cells[c];
        const std::string k = key(text);
        for (const auto& [name, value] : text) {
            char* end = nullptr;
            const double v = std::strtod(value.c_str(), &end);
            if (!value.empty() && end && *end == '\0') out[k][name] = v;
        }
    }
    return out;
}

// ---- keys ------------------------------------------------------------------------------------

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string OneDecimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string HollowKey(double h, double b, double t) { return Num(h) + "x" + Num(b) + "x" + OneDecimal(t); }

// ---- the comparison --------------------------------------------------------------------------

using RowCells = std::function<float(int)>;

struct Check {
    const char* what;
    int column;
    double tableScale;  // table value x tableScale = value in mm units
    const char* field;
    double referenceScale;  // reference value x referenceScale = value in mm units
    double tolerance;
    // A value derived from several columns, in mm units, in place of column x tableScale.
    std::function<double(const RowCells&)> derived = nullptr;
};

constexpr double OnePercent = 0.01;
constexpr double ThreePercent = 0.03;

// A published value that the table is allowed to miss by more than the usual tolerance, with
// the reason stated where it is listed.
struct KnownDeviation {
    const char* key;
    const char* what;
    double tolerance;
};

struct Source {
    const Entries* entries;
    std::function<std::string(const std::function<float(int)>&)> key;
    std::vector<Check> checks;
};

struct Outcome {
    std::vector<std::string> failures;
    std::vector<std::string> unmatched;
    int matched = 0;
};

// Compares every row of a table with the first source that lists its size.
template <typename Table>
Outcome CompareTable(const char* name, const Table& table, const std::vector<Source>& sources,
                     const std::vector<KnownDeviation>& known = {}) {
    Outcome out;
    for (int row = 0; row < Table::RowsRead; ++row) {
        const auto cell = [&](int c) { return table.At(row, c); };
        bool found = false;
        for (const auto& source : sources) {
            const std::string key = source.key(cell);
            const auto it = source.entries->find(key);
            if (it == source.entries->end()) continue;
            found = true;
            ++out.matched;
            for (const auto& check : source.checks) {
                const auto f = it->second.find(check.field);
                if (f == it->second.end()) continue;
                const double expected = f->second * check.referenceScale;
                const double actual = check.derived ? check.derived(cell) : cell(check.column) * check.tableScale;
                double tolerance = check.tolerance;
                for (const auto& k : known)
                    if (key == k.key && std::string(check.what) == k.what) tolerance = k.tolerance;
                if (!(std::abs(actual - expected) <= tolerance * std::abs(expected))) {
                    out.failures.push_back(std::string(name) + " " + key + " " + check.what + ": table " +
                                           Num(actual) + ", published " + Num(expected));
                }
            }
            break;
        }
        if (!found) out.unmatched.push_back(sources.front().key(cell));
    }
    return out;
}

class TableReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!fs::exists(ReferenceFolder)) return;
        available = true;
        ReadAllProfileTables(tables, ZARVEL_BIN_DIR);
        const fs::path ss = ReferenceFolder / "steelsnakes";
        he = ReadJson(ss / "EU" / "HE.json");
        ipe = ReadJson(ss / "EU" / "IPE.json");
        upe = ReadJson(ss / "EU" / "UPE.json");
        upn = ReadJson(ss / "EU" / "UPN.json");
        ub = ReadJson(ss / "UK" / "UB.json");
        uc = ReadJson(ss / "UK" / "UC.json");
        ubp = ReadJson(ss / "UK" / "UBP.json");
        pfc = ReadJson(ss / "UK" / "PFC.json");
        hfshs = ReadJson(ss / "UK" / "HFSHS.json");
        hfrhs = ReadJson(ss / "UK" / "HFRHS.json");
        cfshs = ReadJson(ss / "UK" / "CFSHS.json");
        cfrhs = ReadJson(ss / "UK" / "CFRHS.json");
        ipn = ReadJson(ReferenceFolder / "xc" / "arcelor_ipn_profiles.json");
        xcHfshs = ReadJson(ReferenceFolder / "xc" / "bs_en_10210_hfshs_profiles.json");
        // This table labels some cold-formed sizes as hot: a row counts as hot-finished when its
        // outer corner radius is 1.5 t (EN 10210-2) and as cold-formed when it is 2 t, 2.5 t or 3 t
        // by thickness (EN 10219-2).
        const auto hollowKey = [](bool hot) {
            return [hot](const std::map<std::string, std::string>& c) {
                if (c.count("r_o") == 0 || c.count("t") == 0 || c.at("r_o").empty()) return std::string("-");
                const double t = std::stod(c.at("t")), ro = std::stod(c.at("r_o"));
                const double coldRo = t <= 6.0 ? 2.0 * t : (t <= 10.0 ? 2.5 * t : 3.0 * t);
                const double expected = hot ? 1.5 * t : coldRo;
                if (std::abs(ro - expected) > 0.01 * t) return std::string("-");
                return HollowKey(std::stod(c.at("h")), std::stod(c.at("b")), t);
            };
        };
        const fs::path ecd = ReferenceFolder / "eurocodedesign";
        ecdHotShs = ReadCsv(ecd / "shs_en10219_en10210_2006.csv", 1, hollowKey(true));
        ecdColdShs = ReadCsv(ecd / "shs_en10219_en10210_2006.csv", 1, hollowKey(false));
        ecdHotRhs = ReadCsv(ecd / "rhs_en10219_en10210_2006.csv", 1, hollowKey(true));
        ecdColdRhs = ReadCsv(ecd / "rhs_en10219_en10210_2006.csv", 1, hollowKey(false));
        // Dimensions-only table: its area (cm2) is the published value for joists and taper channels.
        magma = ReadCsv(ReferenceFolder / "magmaworks" / "EN10365-2017.csv", 0,
                        [](const std::map<std::string, std::string>& c) { return c.count("Label") ? c.at("Label") : ""; });
    }

    void SetUp() override {
        if (!available) GTEST_SKIP() << "reference section tables not found at " << ReferenceFolder;
    }

    static void Report(const char* name, const Outcome& o, const std::set<std::string>& expectedUnmatched) {
        std::string failures;
        for (const auto& f : o.failures) failures += "\n  " + f;
        EXPECT_TRUE(o.failures.empty()) << name << ": " << o.failures.size() << " values off" << failures;
        const std::set<std::string> unmatched(o.unmatched.begin(), o.unmatched.end());
        std::string list;
        for (const auto& u : unmatched) list += " " + u;
        EXPECT_EQ(unmatched, expectedUnmatched) << name << " rows without a published value:" << list;
        EXPECT_GT(o.matched, 0) << name;
    }

    static inline bool available = false;
    static inline SectionTables tables;
    static inline Entries he, ipe, upe, upn, ub, uc, ubp, pfc, hfshs, hfrhs, cfshs, cfrhs, ipn, xcHfshs;
    static inline Entries ecdHotShs, ecdColdShs, ecdHotRhs, ecdColdRhs, magma;
};

// steelsnakes units: cm2, cm3, cm4, dm6.
constexpr double Cm2 = 1e2, Cm3 = 1e3, Cm4 = 1e4, Dm6 = 1e12;

std::vector<Check> HeChecks() {
    return {{"A", 7, 1, "A", Cm2, OnePercent},        {"Iy", 8, 1e6, "I_yy", Cm4, OnePercent},
            {"Iz", 9, 1e6, "I_zz", Cm4, OnePercent},  {"It", 10, 1e6, "I_t", Cm4, ThreePercent},
            {"Iw", 11, 1e9, "I_w", Dm6, ThreePercent}};
}

TEST_F(TableReference, HeSeriesMatchThePublishedTables) {
    const struct { const char* name; const HeProfileTable* table; const char* letter; } series[] = {
        {"HEA", &tables.HeaTable, "A"}, {"HEB", &tables.HebTable, "B"}, {"HEM", &tables.HemTable, "M"}};
    for (const auto& s : series) {
        const std::string letter = s.letter;
        const Source source{&he, [letter](const auto& c) { return "HE-" + Num(c(1)) + "-" + letter; }, HeChecks()};
        Report(s.name, CompareTable(s.name, *s.table, {source}), {});
    }
}

TEST_F(TableReference, IpeMatchesThePublishedTable) {
    const Source source{&ipe, [](const auto& c) { return "IPE-" + Num(c(1)); },
                        {{"A", 6, 1, "A", Cm2, OnePercent},
                         {"Iy", 7, 1e6, "I_yy", Cm4, OnePercent},
                         {"Iz", 8, 1e6, "I_zz", Cm4, OnePercent},
                         {"It", 9, 1e6, "I_t", Cm4, ThreePercent},
                         {"Iw", 10, 1e9, "I_w", Dm6, ThreePercent}}};
    Report("IPE", CompareTable("IPE", tables.IpeTable, {source}), {});
}

TEST_F(TableReference, UpeMatchesThePublishedTable) {
    const Source source{&upe, [](const auto& c) { return "UPE-" + Num(c(1)); },
                        {{"A", 8, 1, "A", Cm2, OnePercent},
                         {"Iy", 9, 1e4, "I_yy", Cm4, OnePercent},
                         {"Iz", 10, 1e4, "I_zz", Cm4, OnePercent},
                         {"Wpl,y", 11, 1e3, "W_pl_yy", Cm3, OnePercent},
                         {"It", 13, 1e3, "I_t", Cm4, ThreePercent},
                         {"Iw", 14, 1e9, "I_w", Dm6, ThreePercent},
                         {"e0", 0, 0, "e0", 10, ThreePercent, [](const RowCells& c) { return c(7) + c(3) / 2.0; }}}};
    Report("UPE", CompareTable("UPE", tables.UpeTable, {source}), {});
}

TEST_F(TableReference, UnpMatchesThePublishedTable) {
    const Source source{&upn, [](const auto& c) { return "UPN-" + Num(c(1)); },
                        {{"A", 9, 1, "A", Cm2, OnePercent},
                         {"Iy", 10, 1e4, "I_yy", Cm4, OnePercent},
                         {"Iz", 11, 1e4, "I_zz", Cm4, OnePercent},
                         {"It", 12, 1e6, "I_t", Cm4, ThreePercent},
                         {"Iw", 13, 1e9, "I_w", Dm6, ThreePercent},
                         {"Wpl,y", 14, 1e3, "W_pl_yy", Cm3, OnePercent},
                         // Shear centre from the web mid-line (thin-walled flanges on their
                         // sloping mid-line with the Iy of the rolled section).
                         {"e0", 0, 0, "e0", 10, ThreePercent,
                          [](const RowCells& c) { return c(8) - c(7) + c(3) / 2.0; }}}};
    // UPN 80: the published Iw (0.18 dm6, two figures) lies 7 % above the thin-walled value of the
    // tapered section, which the other 15 sizes match within 0.8 %. Wpl,y: the exact outline
    // matches A and Iy of UPN 80 within 0.3 % and Wpl,y of 14 sizes within 0.5 %, but UPN 80's
    // published Wpl,y lies 1.2 % above it, and UPN 350's gives a shape factor Wpl/Wel of 1.25
    // where UPN 320, 380 and 400 have 1.22. e0: for the three sizes with a 14 mm web (UPN 320, 350
    // and 400) the published shear centre lies 3.6 to 4.7 % nearer the web than the thin-walled
    // flange shear flow gives; the other 13 sizes match within 2.7 %.
    const std::vector<KnownDeviation> known = {{"UPN-80", "Iw", 0.08},   {"UPN-80", "Wpl,y", 0.015},
                                               {"UPN-350", "Wpl,y", 0.025}, {"UPN-320", "e0", 0.05},
                                               {"UPN-350", "e0", 0.05},     {"UPN-400", "e0", 0.05}};
    Report("UNP", CompareTable("UNP", tables.UnpTable, {source}, known), {});
}

TEST_F(TableReference, InpMatchesThePublishedTable) {
    // This table is in SI units with the strong axis named z; it publishes no warping constant.
    const Source source{&ipn, [](const auto& c) { return "IPN_" + Num(c(1)); },
                        {{"A", 5, 1e3, "A", 1e6, OnePercent},
                         {"Iy", 6, 1e6, "Iz", 1e12, OnePercent},
                         {"Wpl,y", 7, 1e3, "Wzpl", 1e9, OnePercent},
                         {"Iz", 8, 1e6, "Iy", 1e12, OnePercent},
                         {"It", 10, 1e3, "It", 1e12, ThreePercent}}};
    // IPN 550 and 600: the catalogue formula gives It 3.6 % and 3.7 % above the published values,
    // which for these two sizes alone do not follow the formula of the other 19 (within 0.9 %).
    // The published IPN 600 is also out of step with IPN 500 without any formula: IPN 600 is IPN
    // 500 scaled by 1.2 in every dimension but b (1.16), so its It is 1.2^4 = 2.07 times IPN 500's
    // less about 7 cm4 for the 7 mm narrower flange tips, 826 cm4; the published value is 787 cm4.
    const std::vector<KnownDeviation> known = {{"IPN_550", "It", 0.04}, {"IPN_600", "It", 0.04}};
    Report("INP", CompareTable("INP", tables.InpTable, {source}, known), {});
}

std::vector<Check> BritishIChecks() {
    return {{"mass", 4, 1, "mass_per_metre", 1, OnePercent},
            {"surface", 11, 1, "surface_area_per_metre", 1, OnePercent},
            {"A", 10, 100, "A", Cm2, OnePercent},        {"Iy", 12, 1e4, "I_yy", Cm4, OnePercent},
            {"Wpl,y", 14, 1e3, "W_pl_yy", Cm3, OnePercent}, {"Iz", 15, 1e4, "I_zz", Cm4, OnePercent},
            {"It", 18, 1e4, "I_t", Cm4, ThreePercent},    {"Iw", 19, 1e9, "I_w", Dm6, ThreePercent}};
}

std::string SerialKey(const std::function<float(int)>& c) { return Num(c(1)) + "x" + Num(c(2)) + "x" + Num(c(3)); }

TEST_F(TableReference, BritishBeamsColumnsAndPilesMatchThePublishedTables) {
    Report("UB", CompareTable("UB", tables.UbTable, {{&ub, SerialKey, BritishIChecks()}}), {});
    Report("UC", CompareTable("UC", tables.UcTable, {{&uc, SerialKey, BritishIChecks()}}), {});
    Report("UBP", CompareTable("UBP", tables.UbpTable, {{&ubp, SerialKey, BritishIChecks()}}), {});
}

TEST_F(TableReference, ParallelFlangeChannelsMatchThePublishedTable) {
    // e0: shear centre from the web mid-line = es + tw/2, es = (column 21 - column 20) x 10 mm.
    auto checks = BritishIChecks();
    checks.push_back({"e0", 0, 0, "e0", 10, OnePercent,
                      [](const RowCells& c) { return (c(21) - c(20)) * 10.0 + c(7) / 2.0; }});
    Report("PFC", CompareTable("PFC", tables.PfcTable, {{&pfc, SerialKey, checks}}), {});
}

// Joists and taper-flange channels: only their dimensions and area are published in the reference
// folder, so their second moments, moduli, It and Iw have no published value to compare with.
std::string MagmaKey(const char* prefix, const std::function<float(int)>& c) {
    // The published labels give the mass in whole kg/m (65.54 is labelled 65, 6.70 is labelled 7).
    const double mass = c(3) - std::floor(c(3)) < 0.6 && c(3) > 60.0 ? std::floor(c(3)) : std::round(c(3));
    return std::string(prefix) + " " + Num(c(1)) + " \xC3\x97 " + Num(c(2)) + " \xC3\x97 " + Num(mass);
}

TEST_F(TableReference, JoistAndChannelAreasMatchThePublishedTable) {
    // The dimension table states both a mass and an area, which disagree with each other by up
    // to 1.3 % (CH 432x102x65: 65.5 kg/m is 83.4 cm2 at 7850 kg/m3, the stated area is 82.4 cm2);
    // the table's area must match the published mass within 1 % and the stated area within 2 %.
    const double mm2PerKgPerM = 1e6 / 7850.0;
    const auto checks = [&](int areaColumn) {
        return std::vector<Check>{{"A from mass", areaColumn, 100, "G kg/m", mm2PerKgPerM, OnePercent},
                                  {"A", areaColumn, 100, "A cm2", Cm2, 0.02}};
    };
    Report("J", CompareTable("J", tables.JoistTable, {{&magma, [](const auto& c) { return MagmaKey("J", c); }, checks(10)}}), {});
    Report("CH", CompareTable("CH", tables.ChTable, {{&magma, [](const auto& c) { return MagmaKey("CH", c); }, checks(11)}}), {});
}

std::vector<Check> ShsChecks(int first) {
    return {{"A", first, 100, "A", Cm2, OnePercent},
            {"I", first + 1, 1e4, "I", Cm4, OnePercent},
            {"Wpl", first + 2, 1e3, "W_pl", Cm3, OnePercent},
            {"It", first + 3, 1e4, "I_t", Cm4, ThreePercent}};
}

std::vector<Check> ShsChecksMm(int first) {
    return {{"A", first, 100, "A", 1, OnePercent},
            {"I", first + 1, 1e4, "I_y", 1, OnePercent},
            {"Wpl", first + 2, 1e3, "W_ply", 1, OnePercent},
            {"It", first + 3, 1e4, "I_T", 1, ThreePercent}};
}

std::vector<Check> RhsChecks() {
    return {{"A", 4, 100, "A", Cm2, OnePercent},          {"Iy", 5, 1e4, "I_yy", Cm4, OnePercent},
            {"Iz", 6, 1e4, "I_zz", Cm4, OnePercent},      {"Wpl,y", 7, 1e3, "W_pl_yy", Cm3, OnePercent},
            {"Wpl,z", 8, 1e3, "W_pl_zz", Cm3, OnePercent}, {"It", 9, 1e4, "I_t", Cm4, ThreePercent}};
}

std::vector<Check> RhsChecksMm() {
    return {{"A", 4, 100, "A", 1, OnePercent},         {"Iy", 5, 1e4, "I_y", 1, OnePercent},
            {"Iz", 6, 1e4, "I_z", 1, OnePercent},      {"Wpl,y", 7, 1e3, "W_ply", 1, OnePercent},
            {"Wpl,z", 8, 1e3, "W_plz", 1, OnePercent}, {"It", 9, 1e4, "I_T", 1, ThreePercent}};
}

TEST_F(TableReference, HollowSectionsMatchThePublishedTables) {
    const auto shsKey = [](const auto& c) { return HollowKey(c(1), c(1), c(2)); };
    const auto cfshsKey = [](const auto& c) { return HollowKey(c(1), c(2), c(3)); };
    const auto rhsKey = [](const auto& c) { return HollowKey(c(1), c(2), c(3)); };
    const auto xcShsKey = [](const auto& c) { return "HFSHS" + HollowKey(c(1), c(1), c(2)); };
    const std::vector<Check> xcShsChecks = {{"A", 3, 100, "A", 1e6, OnePercent},
                                            {"I", 4, 1e4, "Iy", 1e12, OnePercent},
                                            {"Wpl", 5, 1e3, "Wypl", 1e9, OnePercent},
                                            {"It", 6, 1e4, "It", 1e12, ThreePercent}};
    // Sizes of the two standards that none of the published tables in the reference folder lists
    // (they hold each producer's sales range, not every size of the standards): these rows are
    // checked by the formulas only.
    const std::set<std::string> hotShsUnpublished = {"250x250x20.0", "300x300x20.0", "80x80x3.0"};
    const std::set<std::string> hotRhsUnpublished = {
        "50x30x3.0",    "60x40x3.0",    "80x40x3.0",    "90x50x3.0",    "100x50x3.0",   "100x60x3.0",
        "260x140x6.3",  "260x140x8.0",  "260x140x10.0", "260x140x12.5", "260x140x16.0", "300x150x8.0",
        "300x150x10.0", "300x150x12.5", "300x150x16.0", "300x250x8.0",  "300x250x10.0", "300x250x12.5",
        "300x250x16.0", "400x150x8.0",  "400x150x10.0", "400x150x12.5", "400x150x16.0"};
    const std::set<std::string> coldShsUnpublished = {"20x20x2.5", "35x35x2.0", "35x35x2.5", "35x35x3.0"};
    const std::set<std::string> coldRhsUnpublished = {
        "60x30x2.0",    "60x30x2.5",    "60x30x3.0",    "250x100x8.0",  "250x100x10.0", "260x180x6.0",
        "260x180x8.0",  "260x180x10.0", "260x180x12.5", "350x250x8.0",  "350x250x10.0", "350x250x12.5"};
    Report("SHS", CompareTable("SHS", tables.ShsTable,
                               {{&hfshs, shsKey, ShsChecks(3)}, {&ecdHotShs, shsKey, ShsChecksMm(3)}, {&xcHfshs, xcShsKey, xcShsChecks}}),
           hotShsUnpublished);
    Report("RHS", CompareTable("RHS", tables.RhsTable, {{&hfrhs, rhsKey, RhsChecks()}, {&ecdHotRhs, rhsKey, RhsChecksMm()}}),
           hotRhsUnpublished);
    Report("CFSHS", CompareTable("CFSHS", tables.CfshsTable, {{&cfshs, cfshsKey, ShsChecks(4)}, {&ecdColdShs, cfshsKey, ShsChecksMm(4)}}),
           coldShsUnpublished);
    Report("CFRHS", CompareTable("CFRHS", tables.CfrhsTable, {{&cfrhs, rhsKey, RhsChecks()}, {&ecdColdRhs, rhsKey, RhsChecksMm()}}),
           coldRhsUnpublished);
}

// The sections computed by hand in ClosedSectionsTest, as the section calculation leaves them in
// the record, against the published properties with the tolerances of the table checks (the
// painted surface is left out: the hot-finished sections are painted with 2.5 t corners).
TEST_F(TableReference, ComputedHollowSectionsAndTubeMatchThePublishedProperties) {
    const Entries hfchs = ReadJson(ReferenceFolder / "steelsnakes" / "UK" / "HFCHS.json");
    struct Case {
        const char* what;
        const Entries* source;
        const char* key;
        int16_t type;
        const char* iField;
    };
    const Case cases[] = {{"RHS 200x100x8", &hfrhs, "200x100x8.0", 7, "I_yy"},
                          {"CFRHS 200x200x5", &cfshs, "200x200x5.0", 8, "I"},
                          {"Tube 168.3x5", &hfchs, "168.3x5.0", 31, "I"}};
    for (const Case& c : cases) {
        Model model;
        model.sectionTables = tables;
        ReadMaterialText(model.sectionTables.SteelGrades, "S355\t355\t335\nTyped\t0\t0\n");
        model.designSettings.AnnexCode = "Euc";
        model.designSettings.GammaM0 = model.designSettings.GammaM1 = model.designSettings.Eta = 1.0F;
        model.sectionInputs.RhsHotIndex = 76;
        model.sectionInputs.ShsColdIndex = 73;
        model.sectionInputs.TubeDiameter = 168.3F;
        model.sectionInputs.TubeThickness = 5.0F;
        model.currentSection.SectionType = c.type;
        RecordingMessageBox box;
        ASSERT_TRUE(CalculateSection(model, 1, box)) << c.what;
        const CurrentSection& s = model.currentSection;
        ASSERT_EQ(c.source->count(c.key), 1U) << c.what;
        const auto& published = c.source->at(c.key);
        const std::string welField = c.type == 7 ? "W_el_yy" : "W_el";
        const std::string wplField = c.type == 7 ? "W_pl_yy" : "W_pl";
        const struct { const char* what; double actual; std::string field; double scale, tolerance; } values[] = {
            {"A", s.SectArea, "A", Cm2, OnePercent},
            {"Iy", s.SectIy, c.iField, Cm4, OnePercent},
            {"Wel,y", s.SectWelY, welField, Cm3, OnePercent},
            {"Wpl,y", s.SectWplY, wplField, Cm3, OnePercent},
            {"It", s.SectIt, "I_t", Cm4, ThreePercent},
            {"mass", s.SectMass, "mass_per_metre", 1.0, OnePercent}};
        for (const auto& v : values) {
            const double expected = published.at(v.field) * v.scale;
            EXPECT_NEAR(v.actual, expected, v.tolerance * expected) << c.what << " " << v.what;
        }
    }
}

} // namespace
} // namespace zarvel
