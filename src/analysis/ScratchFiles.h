// The two little-endian record files ("Resultater", "Geometri") through which the analysis hands each
// combination to the code check, kept in a private temporary folder of the process.
#pragma once

#include "model/Model.h"
#include "platform/MessageBox.h"

#include <array>
#include <cstdint>
#include <string>

namespace zarvel {

// The analysis hands every combination to the code check through two record files, "Resultater"
// (one record per combination) and "Geometri" (one record of span and station geometry), kept in a
// private temporary folder of the running program. Layouts: little-endian, no padding, no header.
//
// "Resultater", record n (n = 1..LoadCaseCount) at byte (n - 1) x 28040, all 32-bit reals:
//   shear (kN) at 4 (i + 11 j), moment (kNm, positive hogging) at 9328 + 4 (i + 11 j),
//   deflection (mm) at 18656 + 4 (i + 11 j)  for span i = 0..10 and station j = 0..211;
//   support force (kN) at 27984 + 4 i and support moment (kNm) at 28012 + 4 i, support i = 0..6.
// "Geometri", record 1 of 9398 bytes: span count (int16) at 0, number of combinations (int16) at 2,
//   span length (m) at 4 + 4 i, station count (int16) at 48 + 2 i, station position (m) at
//   70 + 4 (i + 11 j).
// Unused elements (index 0, spans beyond SpanCount, stations beyond the span's count) are 0 in a
// result record; in the geometry record they keep what an earlier recalculation wrote.
inline constexpr const char* ResultCaseFileName = "Resultater";
inline constexpr const char* GeometryFileName = "Geometri";
inline constexpr int ResultRecordLength = 28040;
inline constexpr int GeometryRecordLength = 9398;
inline constexpr int RecordSpanSlots = 11;     // span index 0..10
inline constexpr int RecordStationSlots = 212; // station index 0..211
inline constexpr int RecordSupportSlots = 7;   // support index 0..6

using RecordStationTable = std::array<std::array<float, RecordStationSlots>, RecordSpanSlots>; // [span][station]

// One decoded combination record.
struct ResultCaseRecord {
    RecordStationTable Shear{};
    RecordStationTable Moment{};
    RecordStationTable Deflection{};
    std::array<float, RecordSupportSlots> SupportForce{};
    std::array<float, RecordSupportSlots> SupportMoment{};
};

// The decoded geometry record.
struct GeometryRecord {
    int16_t SpanCount = 0;
    int16_t LoadCaseCount = 0;
    std::array<float, RecordSpanSlots> SpanLength{};
    std::array<int16_t, RecordSpanSlots> StationCount{};
    RecordStationTable StationX{};
};

using ResultRecordBytes = std::array<unsigned char, ResultRecordLength>;
using GeometryRecordBytes = std::array<unsigned char, GeometryRecordLength>;

void DecodeResultRecord(const ResultRecordBytes& bytes, ResultCaseRecord& record);
void DecodeGeometryRecord(const GeometryRecordBytes& bytes, GeometryRecord& record);

// The private folder of this process (created with mkdtemp under the system temporary folder on
// first use, removed with the two files at exit); empty when it cannot be created. When it has
// vanished, the next ScratchRecordWriter::Open makes a new one and the model follows it.
const std::string& ProcessScratchFolder();

// Full path of a scratch file in the model's scratch folder (filled with the process folder when
// still empty). Empty when no folder is available.
std::string ScratchFilePath(AnalysisResults& results, const char* name);

// Keeps both record files open for the writes of one recalculation.
class ScratchRecordWriter {
public:
    ScratchRecordWriter() = default;
    ScratchRecordWriter(const ScratchRecordWriter&) = delete;
    ScratchRecordWriter& operator=(const ScratchRecordWriter&) = delete;
    ~ScratchRecordWriter();

    // Opens (creating if needed) both files; shows the write-error message and returns false on failure.
    bool Open(Model& model, MessageBox& messages);
    // Writes record `caseNumber` (1..MaxCombinations) of "Resultater" from the combined values;
    // refuses (with a message) a combination holding a non-finite value.
    bool WriteResultRecord(const Model& model, MessageBox& messages, int16_t caseNumber);
    // Rewrites record 1 of "Geometri" with SpanCount, LoadCaseCount, span lengths and stations.
    bool WriteGeometryRecord(const Model& model, MessageBox& messages);
    void Close();

private:
    int resultFile_ = -1;
    int geometryFile_ = -1;
    // Both files are written through the process's shared mappings where the file system allows
    // it (the writes and their failures as with the record buffers below otherwise): the byte
    // length each file is known to have, -1 when it is written through the buffers.
    struct MappedFile {
        long long length = -1;
        unsigned long long device = 0;
        unsigned long long inode = 0;
    };
    MappedFile resultMapped_;
    MappedFile geometryMapped_;
    ResultRecordBytes resultBytes_{};
    GeometryRecordBytes geometryBytes_{};
};

// Keeps "Resultater" open for the reads of one code check (the free functions below open and close
// the file for every record).
class ScratchResultFile {
public:
    ScratchResultFile() = default;
    ScratchResultFile(const ScratchResultFile&) = delete;
    ScratchResultFile& operator=(const ScratchResultFile&) = delete;
    ~ScratchResultFile();

    bool Open(AnalysisResults& results);
    // As ReadResultRecord below, from the open file (shows the read-error message on failure).
    bool ReadResult(Model& model, MessageBox& messages, int16_t caseNumber, int16_t selector);
    // As ReadCombinationRecord below, from the open file.
    bool ReadCombination(int16_t caseNumber, ResultCaseRecord& record);
    void Close();

private:
    // The record in the process's mapping of the file, or null (then ReadBytes reads it).
    const unsigned char* MappedBytes(int16_t caseNumber);
    // The record read into bytes_, or null when it cannot be read whole.
    const unsigned char* ReadBytes(int16_t caseNumber);
    int file_ = -1;
    bool mapped_ = false; // the open file is the one the process's mapping shows
    unsigned long long device_ = 0;
    unsigned long long inode_ = 0;
    long long length_ = 0;
    ResultRecordBytes bytes_{};
};

// Whether the record files may be written and read through shared mappings (the default); off,
// every record goes through read and write calls. For tests of both ways.
void UseScratchFileMappings(bool use);

// Single-record writes that open and close the file (the drivers use ScratchRecordWriter).
bool WriteResultRecord(Model& model, MessageBox& messages, int16_t caseNumber);
bool WriteGeometryRecord(Model& model, MessageBox& messages);

// Readers for the code check. Each returns false, after showing the read-error message, when the
// file cannot be opened or the record is missing or short; the read-back copies then keep their
// values and the check must not go on.
//
// ReadResultRecord copies record `caseNumber` into ResultShear (selector 1), ResultMoment (2),
// ResultDeflection (3) or all three (4) for the model's spans and stations, and always the support
// values into ResultSupportForce and ResultSupportMoment.
bool ReadResultRecord(Model& model, MessageBox& messages, int16_t caseNumber, int16_t selector);
// ReadGeometryRecord fills GeometrySpanCount, GeometryLoadCaseCount, GeometrySpanLength,
// GeometryStationCount and GeometryStationX; a record whose span count is not 1..5 or whose station
// counts exceed 211 is refused as corrupt.
bool ReadGeometryRecord(Model& model, MessageBox& messages);

// The same records decoded into plain structs, without messages (false on any read failure).
bool ReadCombinationRecord(AnalysisResults& results, int16_t caseNumber, ResultCaseRecord& record);
bool ReadGeometryRecordData(AnalysisResults& results, GeometryRecord& record);

} // namespace zarvel
