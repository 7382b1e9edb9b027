// The 88-byte defaults record of the design settings: shipped defaults, encoding and decoding, and
// the reading and writing of the user's and the shipped defaults file.
#pragma once

#include "model/DesignSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarvel {

class MessageBox;

inline constexpr std::size_t DefaultsRecordLength = 88;
inline constexpr const char* DefaultsFileName = "Zarvel_EC3_Default.dat";

// The design settings a new installation starts with: English, the recommended values of
// EN 1990 / EN 1993-1-1, E = 210000 N/mm2. The shipped defaults file holds exactly these.
DesignSettings ShippedDefaultSettings();

// The 88-byte defaults record of the settings.
std::vector<uint8_t> EncodeDefaultsRecord(const DesignSettings& settings);
// Whether every field of a decoded record keeps the rules the settings window keeps: a known
// language and annex, psi0 choices 0 to 8, the Norwegian class 1 or 2 and the Swedish, Finnish and
// Danish classes 1 to 3, a user eta of 1.0 to 1.2 and user partial factors of 1.0 to 1.5, user
// load factors above 0.01, a yield strength of 50 to 2000 N/mm2, E of at least 1000 N/mm2, and a
// steel grade inside the grade table (0 to steelGradeLastIndex; only a grade index below 0 is
// refused when no table was read, steelGradeLastIndex < 0).
bool IsValidDefaultsRecord(const DesignSettings& record, int16_t steelGradeLastIndex);

// Copies the record's fields into the settings; false when the record is shorter than 88 bytes
// or breaks a rule of IsValidDefaultsRecord (the settings are then left unchanged).
bool DecodeDefaultsRecord(const std::vector<uint8_t>& record, DesignSettings& settings,
                          int16_t steelGradeLastIndex = -1);

// Where the defaults live: the user's own copy (written by the settings window) and the copy
// shipped beside the program.
struct DefaultsLocations {
    std::string userFile;
    std::string shippedFile;
};

// Reads the user's copy when it exists and holds a whole, valid record, else the shipped copy;
// when neither can be used, the built-in shipped values (never zeros). A file that exists but
// cannot be read (a folder of that name, say) is reported with the program's warning message,
// and the next source is used. steelGradeLastIndex is that of the grade table already read.
void ReadDefaultsFile(DesignSettings& settings, const DefaultsLocations& where, int16_t steelGradeLastIndex,
                      MessageBox& messages);

// Writes the user's copy (temporary file and rename). A failure is reported; the previous file
// stays as it was. Returns whether the file was written.
bool WriteDefaultsFile(const DesignSettings& settings, const DefaultsLocations& where, MessageBox& messages);

} // namespace zarvel
