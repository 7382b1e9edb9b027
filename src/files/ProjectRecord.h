#pragma once

// The project file: one fixed-length record of 5059 bytes holding the whole input model (beam,
// supports, annex, load factors, the three load groups, steel, buckling and stiffener input and
// the cross-section). This is the record field by field and its byte encoding.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarvel {

inline constexpr std::size_t ProjectRecordLength = 5059;
// Bytes of data in a record whose two support codes are one character each, as the program
// writes them; the rest of the record is spare.
inline constexpr std::size_t ProjectRecordDataLength = 5031;

// Per-span arrays have elements 0..10 (only 1..5 are ever filled).
template <typename T>
using RecordSpanArray = std::array<T, 11>;

// The load arrays of one group. G and Q1 store span numbers as reals in 11-element arrays; Q2
// stores them as integers and has 6 uniform and 7 moment elements. Element i is line i.
template <typename SpanT, std::size_t UniformN, std::size_t MomentN>
struct RecordLoadGroup {
    std::array<SpanT, UniformN> UniformSpan{};
    std::array<float, UniformN> UniformLoad{};
    int16_t UniformCount = 0;
    std::array<SpanT, 11> TrapezoidSpan{};
    std::array<float, 11> TrapezoidLoadStart{};
    std::array<float, 11> TrapezoidLoadEnd{};
    std::array<float, 11> TrapezoidStart{};
    std::array<float, 11> TrapezoidEnd{};
    int16_t TrapezoidCount = 0;
    std::array<SpanT, 11> PointSpan{};
    std::array<float, 11> PointLoad{};
    std::array<float, 11> PointPos{};
    int16_t PointCount = 0;
    std::array<SpanT, MomentN> MomentSpan{};
    std::array<float, MomentN> MomentLoad{};
    std::array<float, MomentN> MomentPos{};
    int16_t MomentCount = 0;
};

using RecordGroupGQ1 = RecordLoadGroup<float, 11, 11>;
using RecordGroupQ2 = RecordLoadGroup<int16_t, 6, 7>;

// The record as stored. Texts hold the stored single-byte characters; fixed texts are exactly
// their field length after decoding (blank-padded by the encoder). Flags are -1 / 0.
struct ProjectRecord {
    std::string ProjectName;       // text 60
    std::string BeamId;            // text 60
    std::string LanguageCode;      // text 3
    int16_t SpanCount = 0;
    RecordSpanArray<float> SpanLength{};
    std::string StartSupportCode;  // variable text
    std::string EndSupportCode;    // variable text
    std::string AnnexCode;         // text 3
    int16_t SwedenSafetyClass = 0;
    int16_t NorwayReliabilityClass = 0;
    int16_t FinlandSafetyClass = 0;
    int16_t DenmarkSafetyClass = 0;
    float UserLoadFactorGSlsA = 0, UserLoadFactorGSlsB = 0, UserLoadFactorGUlsA = 0, UserLoadFactorGUlsB = 0;
    float UserLoadFactorQ1SlsA = 0, UserLoadFactorQ1SlsB = 0, UserLoadFactorQ1UlsA = 0, UserLoadFactorQ1UlsB = 0;
    float UserLoadFactorQ2SlsA = 0, UserLoadFactorQ2SlsB = 0, UserLoadFactorQ2UlsA = 0, UserLoadFactorQ2UlsB = 0;
    int16_t LoadCombinationMode = 0;
    std::string CombinationRule;   // text 4
    int16_t Psi0Q1Index = 0;
    int16_t Psi0Q2Index = 0;
    int16_t IncludeSelfWeight = 0; // flag
    float LoadFactorGSls = 0, LoadFactorG610a = 0, LoadFactorG610b = 0;
    float LoadFactorQ1Sls = 0, LoadFactorQ1610a = 0, LoadFactorQ1610b = 0;
    float LoadFactorQ2Sls = 0, LoadFactorQ2610a = 0, LoadFactorQ2610b = 0;
    RecordGroupGQ1 G;
    RecordGroupGQ1 Q1;
    RecordGroupQ2 Q2;
    std::string ReservedText1;     // variable text, always empty
    std::string ReservedText2;     // variable text, always empty

    int16_t ElasticDesign = 0;                 // flag
    int16_t SkipLateralTorsionalBuckling = 0;  // flag
    int16_t LtbNotApplicable = 0;              // flag
    int16_t LoadLevel = 0;
    float LoadLevelDistance = 0;
    int16_t IgnoreFlangeBuckling = 0;          // flag
    int16_t IgnoreWebBuckling = 0;             // flag
    float EtaUser = 0, GammaM0User = 0, GammaM1User = 0;
    int16_t SteelGradeIndex = 0;
    float YieldStrength = 0;
    float EModulus = 0;                        // the typed elastic modulus
    RecordSpanArray<int16_t> TopContinuouslyRestrained{};    // flags
    RecordSpanArray<int16_t> BottomContinuouslyRestrained{}; // flags
    RecordSpanArray<std::string> SpanLtbKind{};              // variable texts
    RecordSpanArray<int16_t> TopRestraintPattern{};
    RecordSpanArray<int16_t> BottomRestraintPattern{};
    RecordSpanArray<float> TopBucklingLengthFactor{};
    RecordSpanArray<float> BottomBucklingLengthFactor{};
    RecordSpanArray<int16_t> TopRestraintCount{};
    RecordSpanArray<int16_t> BottomRestraintCount{};
    RecordSpanArray<int16_t> SpanLtbState{};                 // flags
    RecordSpanArray<int16_t> BottomCFactorsManual{};         // flags
    RecordSpanArray<int16_t> TopCFactorsManual{};            // flags
    RecordSpanArray<float> BottomC1{}, BottomC2{}, BottomC3{};
    RecordSpanArray<float> TopC1{}, TopC2{}, TopC3{};
    int16_t LtbMomentOption = 0;
    RecordSpanArray<float> WebStiffenerSpacing{};            // mm
    RecordSpanArray<int16_t> HasWebStiffeners{};             // 1 / 0
    RecordSpanArray<int16_t> EndStiffenerType{};             // 0 non-rigid, 1 rigid end post

    int16_t SectionType = 0;
    int16_t HeaIndex = 0, HebIndex = 0, HemIndex = 0, IpeIndex = 0, UpeIndex = 0;
    int16_t ShsHotIndex = 0, RhsHotIndex = 0, ShsColdIndex = 0, RhsColdIndex = 0;
    int16_t InpIndex = 0, UnpIndex = 0;
    int16_t UkBeamSeries = 0, UbIndex = 0, UcIndex = 0, UbpIndex = 0;
    int16_t JoistSpare = 0, JoistIndex = 0;
    int16_t UkChannelSeries = 0, PfcIndex = 0, ChIndex = 0;
    int16_t GeneralClass = 0;      // the general profile's class (its slot was spare before)
    int16_t TubeHotFinished = 0;
    std::string GeneralIdent;      // text 7
    std::array<float, 15> DimensionSlot{}; // slot 0 unused
    int16_t RhsUpright = 0;        // 1 standing as listed, 0 turned
    int16_t FlangeLoadingIgnored = 0;
    float HsqFlangeLoadPercent = 0;
    float BoxWeldOption = 0;       // welded box: 0 "Yes", 1 "No"
};

// The record's bytes: always ProjectRecordLength of them, the spare tail zero. Nothing when the
// variable texts are too long for the record.
std::optional<std::vector<uint8_t>> EncodeProjectRecord(const ProjectRecord& record);

// The record from a file's bytes; nothing when the file is not exactly one record long, when a
// field or a text count runs past it, or when a real is not a finite number.
std::optional<ProjectRecord> DecodeProjectRecord(const uint8_t* data, std::size_t size);
inline std::optional<ProjectRecord> DecodeProjectRecord(const std::vector<uint8_t>& bytes)
{
    return DecodeProjectRecord(bytes.data(), bytes.size());
}

} // namespace zarvel
