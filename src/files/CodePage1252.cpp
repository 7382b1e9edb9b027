// Windows-1252 is Latin-1 with 27 printable characters in place of the C1 controls 0x80..0x9F;
// the table below holds those, every other byte maps to the code point of the same value.

#include "files/CodePage1252.h"

#include <array>
#include <cstdint>

namespace zarvel {

namespace {

// Code points of bytes 0x80..0x9F; 0 where the code page defines no character.
constexpr std::array<char32_t, 32> HighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char ToByte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] != 0 && HighControls[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Decodes one UTF-8 character at pos (advancing it); nothing valid gives U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& pos)
{
    const auto b0 = static_cast<uint8_t>(s[pos++]);
    if (b0 < 0x80) return b0;
    int extra = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; }
    else return 0xFFFD;
    for (int i = 0; i < extra; ++i) {
        if (pos >= s.size() || (static_cast<uint8_t>(s[pos]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<uint8_t>(s[pos++]) & 0x3F);
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string Utf8ToCp1252(std::string_view utf8, std::size_t maxChars)
{
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size() && out.size() < maxChars) out += ToByte(NextCodePoint(utf8, pos));
    return out;
}

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        char32_t cp = b;
        if (b >= 0x80 && b <= 0x9F) cp = HighControls[b - 0x80] != 0 ? HighControls[b - 0x80] : 0xFFFD;
        AppendUtf8(out, cp);
    }
    return out;
}

std::string PadFixedChars(std::string_view utf8, std::size_t n)
{
    std::string out;
    std::size_t pos = 0;
    std::size_t chars = 0;
    while (pos < utf8.size() && chars < n) {
        const std::size_t start = pos;
        NextCodePoint(utf8, pos);
        out.append(utf8.substr(start, pos - start));
        ++chars;
    }
    out.append(n - chars, ' ');
    return out;
}

} // namespace zarvel
