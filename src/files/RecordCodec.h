// Writer and reader of the fixed-length record files: little-endian 16-bit integers, 32-bit reals,
// blank-padded and counted texts and -1/0 flags.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

// Encoding of the fixed-length record files: fields follow each other without padding,
// little-endian 16-bit integers and 32-bit IEEE reals, fixed texts blank-padded, flags -1 / 0.
class RecordWriter {
public:
    explicit RecordWriter(std::size_t reserve = 0) { bytes_.reserve(reserve); }

    void Int16(int16_t v)
    {
        const auto u = static_cast<uint16_t>(v);
        bytes_.push_back(static_cast<uint8_t>(u & 0xFF));
        bytes_.push_back(static_cast<uint8_t>(u >> 8));
    }
    void Flag(bool v) { Int16(v ? -1 : 0); }
    void Real(float v)
    {
        uint32_t u = 0;
        std::memcpy(&u, &v, sizeof u);
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>((u >> (8 * i)) & 0xFF));
    }
    // A fixed text of n bytes: cut or blank-padded.
    void FixedText(std::string_view text, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) bytes_.push_back(static_cast<uint8_t>(i < text.size() ? text[i] : ' '));
    }
    // A variable-length text: 16-bit character count, then the characters.
    void VarText(std::string_view text)
    {
        const std::size_t n = std::min<std::size_t>(text.size(), 0x7FFF);
        Int16(static_cast<int16_t>(n));
        for (std::size_t i = 0; i < n; ++i) bytes_.push_back(static_cast<uint8_t>(text[i]));
    }
    void Zeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};

// Decoding of the same records. Every read checks the remaining length; a read past the end
// marks the reader as failed and returns a neutral value.
class RecordReader {
public:
    RecordReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    explicit RecordReader(const std::vector<uint8_t>& bytes) : RecordReader(bytes.data(), bytes.size()) {}

    int16_t Int16()
    {
        if (!Have(2)) return 0;
        const uint16_t u = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return static_cast<int16_t>(u);
    }
    bool Flag() { return Int16() != 0; }
    float Real()
    {
        if (!Have(4)) return 0.0F;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
        pos_ += 4;
        float v = 0.0F;
        std::memcpy(&v, &u, sizeof v);
        return v;
    }
    std::string FixedText(std::size_t n)
    {
        if (!Have(n)) return {};
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }
    std::string VarText()
    {
        const int16_t n = Int16();
        if (n < 0) {
            failed_ = true;
            return {};
        }
        return FixedText(static_cast<std::size_t>(n));
    }
    void Skip(std::size_t n)
    {
        if (Have(n)) pos_ += n;
    }

    bool Failed() const { return failed_; }
    std::size_t Position() const { return pos_; }

private:
    bool Have(std::size_t n)
    {
        if (failed_ || size_ - pos_ < n) {
            failed_ = true;
            return false;
        }
        return true;
    }

    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// A double that a 32-bit real can hold, or nothing.
inline std::optional<float> ToReal32(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(v);
}

} // namespace zarvel
