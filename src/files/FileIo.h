// Reading a whole file and writing a file atomically through a temporary file and a rename.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarvel {

// Reads a whole file; nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);

// Writes a file safely: the bytes go to a temporary file beside the target, which is then renamed
// over it, so a failed write never leaves a half-written file. Creates the target's folder.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace zarvel
