// The bit-identity tests' tools: a 64-bit FNV-1a hash of raw bytes, and the comparison of one line
// per case ("name group=hash ...") with a stored reference file, or the writing of that file when
// the named environment variable gives a path.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zarvel::testing {

class Fnv1a {
public:
    template <typename T>
    Fnv1a& Add(const T& object)
    {
        return AddBytes(reinterpret_cast<const unsigned char*>(&object), sizeof(T));
    }
    Fnv1a& AddBytes(const unsigned char* p, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) {
            hash_ = (hash_ ^ p[i]) * 0x100000001b3ULL;
        }
        return *this;
    }
    std::string Hex() const
    {
        std::ostringstream out;
        out << std::hex << hash_;
        return out.str();
    }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// With a path in the environment variable `writeVariable`: writes the lines there under `title`
// and skips the test. Otherwise expects every line to equal the reference line of its name.
inline void ExpectReferenceLines(const std::vector<std::string>& lines, const char* referencePath,
                                 const char* writeVariable, const char* title)
{
    if (const char* target = std::getenv(writeVariable)) {
        std::ofstream out(target);
        out << "# " << title << '\n';
        for (const auto& line : lines) {
            out << line << '\n';
        }
        GTEST_SKIP() << "reference written to " << target;
    }
    std::map<std::string, std::string> reference;
    std::ifstream in(referencePath);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            reference[line.substr(0, line.find(' '))] = line;
        }
    }
    ASSERT_EQ(reference.size(), lines.size()) << "reference file " << referencePath;
    for (const auto& line : lines) {
        const std::string name = line.substr(0, line.find(' '));
        const auto found = reference.find(name);
        ASSERT_NE(found, reference.end()) << name;
        EXPECT_EQ(line, found->second);
    }
}

} // namespace zarvel::testing
