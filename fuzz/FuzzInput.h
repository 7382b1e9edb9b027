// Reads the fuzzer's bytes as a sequence of small values (bytes, 16-bit integers, 32-bit reals),
// with zeros once the input runs out, so that every target takes any input.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zarvel::fuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : uint8_t{0}; }
    int16_t Int16()
    {
        const auto low = Byte();
        return static_cast<int16_t>(static_cast<uint16_t>(low | (Byte() << 8U)));
    }
    float Real()
    {
        uint32_t bits = 0;
        for (int k = 0; k < 4; ++k) bits |= static_cast<uint32_t>(Byte()) << (8U * static_cast<unsigned>(k));
        return std::bit_cast<float>(bits);
    }
    double Double()
    {
        uint64_t bits = 0;
        for (int k = 0; k < 8; ++k) bits |= static_cast<uint64_t>(Byte()) << (8U * static_cast<unsigned>(k));
        return std::bit_cast<double>(bits);
    }
    // The bytes not yet read, as text.
    std::string Rest()
    {
        std::string text(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_);
        pos_ = size_;
        return text;
    }
    bool Empty() const { return pos_ >= size_; }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Stops the run as a finding: a property that must hold for every input did not.
[[noreturn]] inline void Finding() { __builtin_trap(); }

} // namespace zarvel::fuzz
