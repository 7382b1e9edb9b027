// Parses the steel-grade file line by line into the grade table, at most 31 grades.
#include "sections/SteelGrades.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace zarvel {

namespace {

// Tabs are kept because they separate the fields: trimming them from a line would shift its
// columns. The carriage return is removed because the file is read in binary mode. The result is a
// view into the caller's text.
std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A strength field: the whole field must be one number in the locale's notation.
std::optional<float> ParseStrength(std::string_view field, char decimalSeparator)
{
    field = TrimBlanks(field);
    if (field.empty()) return std::nullopt;
    std::string text(field);
    // With a comma as separator "235,5" becomes "235.5", the form std::from_chars reads, while
    // "235.5" is refused.
    for (char& ch : text) {
        if (ch == decimalSeparator) {
            ch = '.';
        } else if (ch == '.' || ch == ',') {
            return std::nullopt;  // the other separator is not part of a number here
        }
    }
    double value = 0.0;
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars does not accept a leading plus sign.
    if (*first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    // Written as a negated range so that NaN, which std::from_chars can read, is refused too.
    if (!(value >= 0.0 && value <= 1.0e6)) return std::nullopt;
    return static_cast<float>(value);
}

// Empty fields are kept, so "a", two tabs and "b" give three fields. There is at least one field
// even for an empty line, which makes fields[0] valid for the caller.
std::vector<std::string_view> SplitAtTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

} // namespace

void ReadMaterialText(SteelGradeTable& grades, const std::string& text, char decimalSeparator)
{
    grades = SteelGradeTable{};
    std::string_view rest(text);
    int count = 0;
    while (!rest.empty() && count < MaxSteelGrades) {
        const std::size_t newline = rest.find('\n');
        const std::string_view line = rest.substr(0, newline);
        rest = newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1);

        const auto i = static_cast<std::size_t>(count);
        const std::vector<std::string_view> fields = SplitAtTabs(TrimBlanks(line));
        grades.SteelGradeName[i] = std::string(TrimBlanks(fields[0]));
        for (std::size_t column = 1; column <= 2; ++column) {
            if (fields.size() > column) {
                // A missing or unreadable strength keeps the table's initial value, and the grade
                // still takes its place, so later grades keep their index.
                if (const auto fy = ParseStrength(fields[column], decimalSeparator)) {
                    grades.SteelGradeYield[i][column] = *fy;
                }
            }
        }
        ++count;
    }
    // Text without any line gives -1.
    grades.SteelGradeLastIndex = static_cast<int16_t>(count - 1);
}

// A file that cannot be opened resets the table, so no grades from an earlier read remain.
void ReadMaterialFile(SteelGradeTable& grades, const std::filesystem::path& folder, char decimalSeparator)
{
    std::ifstream file(folder / SteelGradeFileName, std::ios::binary);
    if (!file) {
        grades = SteelGradeTable{};
        return;
    }
    std::ostringstream content;
    content << file.rdbuf();
    ReadMaterialText(grades, content.str(), decimalSeparator);
}

} // namespace zarvel
