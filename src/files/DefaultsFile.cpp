// Encodes and decodes the defaults record, reads the user's copy or else the shipped copy of the
// defaults file, and writes the user's copy safely.
#include "files/DefaultsFile.h"

#include "files/FileIo.h"
#include "files/RecordCodec.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <filesystem>
#include <iterator>

namespace zarvel {

namespace {

constexpr const char* ReadFailureText = "Error occurred trying to Use open Zarvel_Ec3_defaultdata  , please retry.";
constexpr const char* WriteFailureText = "Error occurred trying to Use write Zarvel_EC3_defaultdata  , please retry.";
constexpr const char* MessageTitle = "Zarvel EC3";

// The twelve user load factors in record order.
template <typename Settings>
auto UserLoadFactors(Settings& d)
{
    return std::array{&d.UserLoadFactorGSlsA,  &d.UserLoadFactorGSlsB,  &d.UserLoadFactorGUlsA,  &d.UserLoadFactorGUlsB,
                      &d.UserLoadFactorQ1SlsA, &d.UserLoadFactorQ1SlsB, &d.UserLoadFactorQ1UlsA, &d.UserLoadFactorQ1UlsB,
                      &d.UserLoadFactorQ2SlsA, &d.UserLoadFactorQ2SlsB, &d.UserLoadFactorQ2UlsA, &d.UserLoadFactorQ2UlsB};
}

// Reads one defaults file; a file that does not exist is not an error.
enum class ReadOutcome { Read, Missing, Unusable };

ReadOutcome TryRead(const std::string& path, DesignSettings& settings, int16_t gradeLastIndex, MessageBox& messages)
{
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return ReadOutcome::Missing;
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        messages.Show(MessageTitle, ReadFailureText, MessageIcon::Exclamation);
        return ReadOutcome::Unusable;
    }
    // A short file (one that an interrupted save or another program left) holds no usable record.
    return DecodeDefaultsRecord(*bytes, settings, gradeLastIndex) ? ReadOutcome::Read : ReadOutcome::Unusable;
}

// Both limits included; false for a value that is not a number.
bool Within(float v, float low, float high) { return v >= low && v <= high; }
bool InRange(int16_t v, int low, int high) { return v >= low && v <= high; }

// The fields of the record, from one settings object to another.
void CopyRecordFields(const DesignSettings& from, DesignSettings& to)
{
    to.LanguageCode = from.LanguageCode;
    to.AnnexCode = from.AnnexCode;
    to.EtaUser = from.EtaUser;
    to.GammaM0User = from.GammaM0User;
    to.GammaM1User = from.GammaM1User;
    to.SteelGradeIndex = from.SteelGradeIndex;
    to.YieldStrength = from.YieldStrength;
    to.EModulusInput = from.EModulusInput;
    to.Psi0Q1Index = from.Psi0Q1Index;
    to.Psi0Q2Index = from.Psi0Q2Index;
    to.SwedenSafetyClass = from.SwedenSafetyClass;
    to.NorwayReliabilityClass = from.NorwayReliabilityClass;
    to.FinlandSafetyClass = from.FinlandSafetyClass;
    to.DenmarkSafetyClass = from.DenmarkSafetyClass;
    const auto source = UserLoadFactors(from);
    const auto target = UserLoadFactors(to);
    for (std::size_t i = 0; i < source.size(); ++i) *target[i] = *source[i];
}

} // namespace

DesignSettings ShippedDefaultSettings()
{
    DesignSettings s;
    s.LanguageCode = "Eng";
    s.AnnexCode = "Euc";
    s.EtaUser = 1.2F;
    s.GammaM0User = 1.0F;
    s.GammaM1User = 1.0F;
    s.SteelGradeIndex = 2;      // S355 in the shipped grade file
    s.YieldStrength = 355.0F;
    s.EModulusInput = 210000.0F;
    s.Psi0Q1Index = 5;          // psi0 = 0.7 (EN 1990 Table A1.1, categories A to D)
    s.Psi0Q2Index = 5;
    s.SwedenSafetyClass = 3;
    s.NorwayReliabilityClass = 2;
    s.FinlandSafetyClass = 2;
    s.DenmarkSafetyClass = 2;
    // Recommended factors of EN 1990 Table A1.2(B): 6.10a with 1.35 G + 1.5 psi0 Q,
    // 6.10b with 0.85 x 1.35 G + 1.5 Q1 + 1.5 psi0 Q2; characteristic SLS with psi0 on Q2.
    s.UserLoadFactorGSlsA = 1.0F;
    s.UserLoadFactorGSlsB = 1.0F;
    s.UserLoadFactorGUlsA = 1.35F;
    s.UserLoadFactorGUlsB = 1.1475F;
    s.UserLoadFactorQ1SlsA = 1.0F;
    s.UserLoadFactorQ1SlsB = 1.0F;
    s.UserLoadFactorQ1UlsA = 1.05F;
    s.UserLoadFactorQ1UlsB = 1.5F;
    s.UserLoadFactorQ2SlsA = 0.7F;
    s.UserLoadFactorQ2SlsB = 0.7F;
    s.UserLoadFactorQ2UlsA = 1.05F;
    s.UserLoadFactorQ2UlsB = 1.05F;
    return s;
}

std::vector<uint8_t> EncodeDefaultsRecord(const DesignSettings& s)
{
    RecordWriter w(DefaultsRecordLength);
    w.FixedText(s.LanguageCode, 3);
    w.FixedText(s.AnnexCode, 3);
    w.Real(s.EtaUser);
    w.Real(s.GammaM0User);
    w.Real(s.GammaM1User);
    w.Int16(s.SteelGradeIndex);
    w.Real(s.YieldStrength);
    w.Real(s.EModulusInput);
    w.Int16(s.Psi0Q1Index);
    w.Int16(s.Psi0Q2Index);
    w.Int16(s.SwedenSafetyClass);
    w.Int16(s.NorwayReliabilityClass);
    w.Int16(s.FinlandSafetyClass);
    w.Int16(s.DenmarkSafetyClass);
    for (const float* f : UserLoadFactors(s)) w.Real(*f);
    return w.Bytes();
}

bool DecodeDefaultsRecord(const std::vector<uint8_t>& record, DesignSettings& s, int16_t steelGradeLastIndex)
{
    if (record.size() < DefaultsRecordLength) return false;
    RecordReader r(record.data(), DefaultsRecordLength);
    DesignSettings d = s;
    d.LanguageCode = r.FixedText(3);
    d.AnnexCode = r.FixedText(3);
    d.EtaUser = r.Real();
    d.GammaM0User = r.Real();
    d.GammaM1User = r.Real();
    d.SteelGradeIndex = r.Int16();
    d.YieldStrength = r.Real();
    d.EModulusInput = r.Real();
    d.Psi0Q1Index = r.Int16();
    d.Psi0Q2Index = r.Int16();
    d.SwedenSafetyClass = r.Int16();
    d.NorwayReliabilityClass = r.Int16();
    d.FinlandSafetyClass = r.Int16();
    d.DenmarkSafetyClass = r.Int16();
    for (float* f : UserLoadFactors(d)) *f = r.Real();
    if (r.Failed() || !IsValidDefaultsRecord(d, steelGradeLastIndex)) return false;
    s = d;
    return true;
}

bool IsValidDefaultsRecord(const DesignSettings& d, int16_t steelGradeLastIndex)
{
    // A record with an annex or a language the program does not know is not a defaults record.
    static constexpr const char* Annexes[] = {"Euc", "Nor", "Swe", "Fin", "Den", "Uk ", "Use"};
    const bool knownAnnex = std::find(std::begin(Annexes), std::end(Annexes), d.AnnexCode) != std::end(Annexes);
    if (!knownAnnex || (d.LanguageCode != "Eng" && d.LanguageCode != "Nor")) return false;
    // A class or psi0 choice outside its table would leave its factor at 0 in every combination.
    if (!InRange(d.Psi0Q1Index, 0, 8) || !InRange(d.Psi0Q2Index, 0, 8) || !InRange(d.NorwayReliabilityClass, 1, 2) ||
        !InRange(d.SwedenSafetyClass, 1, 3) || !InRange(d.FinlandSafetyClass, 1, 3) ||
        !InRange(d.DenmarkSafetyClass, 1, 3)) {
        return false;
    }
    // The settings window's ranges: eta 1.0 to 1.2, gammaM0 and gammaM1 1.0 to 1.5.
    if (!Within(d.EtaUser, 1.0F, 1.2F) || !Within(d.GammaM0User, 1.0F, 1.5F) || !Within(d.GammaM1User, 1.0F, 1.5F)) {
        return false;
    }
    // The settings window refuses a load factor of 0.01 or less.
    for (const float* f : UserLoadFactors(d)) {
        if (!(std::isfinite(*f) && *f > 0.01F)) return false;
    }
    if (!Within(d.YieldStrength, 50.0F, 2000.0F)) return false;
    if (!(std::isfinite(d.EModulusInput) && d.EModulusInput >= 1000.0F)) return false;
    const int lastGrade = steelGradeLastIndex >= 0 ? steelGradeLastIndex : std::numeric_limits<int16_t>::max();
    return InRange(d.SteelGradeIndex, 0, lastGrade);
}

void ReadDefaultsFile(DesignSettings& settings, const DefaultsLocations& where, int16_t steelGradeLastIndex,
                      MessageBox& messages)
{
    if (TryRead(where.userFile, settings, steelGradeLastIndex, messages) == ReadOutcome::Read) return;
    if (TryRead(where.shippedFile, settings, steelGradeLastIndex, messages) == ReadOutcome::Read) return;
    CopyRecordFields(ShippedDefaultSettings(), settings);
}

bool WriteDefaultsFile(const DesignSettings& settings, const DefaultsLocations& where, MessageBox& messages)
{
    if (where.userFile.empty() || !WriteFileAtomically(where.userFile, EncodeDefaultsRecord(settings))) {
        messages.Show(MessageTitle, WriteFailureText, MessageIcon::Exclamation);
        return false;
    }
    return true;
}

} // namespace zarvel
