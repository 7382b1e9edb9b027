// Writing, reading and decoding of the result and geometry records in the process's private
// temporary folder, removed at exit.
#include "analysis/ScratchFiles.h"

#include "analysis/Supports.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace zarvel {
namespace {

constexpr std::size_t MomentOffset = 9328;
constexpr std::size_t DeflectionOffset = 18656;
constexpr std::size_t SupportForceOffset = 27984;
constexpr std::size_t SupportMomentOffset = 28012;
constexpr std::size_t GeometryLengthOffset = 4;
constexpr std::size_t GeometryCountOffset = 48;
constexpr std::size_t GeometryStationOffset = 70;

constexpr const char* ReadErrorText = "Error occurred trying to Use Open Resultdata ,read resultdata , please retry.";
constexpr const char* WriteErrorText = "Error occurred trying to write resultdata , please retry.";
// Results beyond the range of the records (absurd loads or stiffness): no analysis is handed on.
constexpr const char* NoResultTitle = "Stiffness analysis";
constexpr const char* NoResultText = "Data  missing, no executing of stiffness analysis";

std::size_t Cell(int span, int station)
{
    return 4U * static_cast<std::size_t>(span + RecordSpanSlots * station);
}

void PutFloat(unsigned char* p, float v)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, 4);
        return;
    }
    const auto bits = std::bit_cast<std::uint32_t>(v);
    p[0] = static_cast<unsigned char>(bits);
    p[1] = static_cast<unsigned char>(bits >> 8U);
    p[2] = static_cast<unsigned char>(bits >> 16U);
    p[3] = static_cast<unsigned char>(bits >> 24U);
}

float GetFloat(const unsigned char* p)
{
    if constexpr (std::endian::native == std::endian::little) {
        float v;
        std::memcpy(&v, p, 4);
        return v;
    }
    const std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8U) |
                               (static_cast<std::uint32_t>(p[2]) << 16U) | (static_cast<std::uint32_t>(p[3]) << 24U);
    return std::bit_cast<float>(bits);
}

void PutInt16(unsigned char* p, int16_t v)
{
    const auto bits = static_cast<std::uint16_t>(v);
    p[0] = static_cast<unsigned char>(bits);
    p[1] = static_cast<unsigned char>(bits >> 8U);
}

int16_t GetInt16(const unsigned char* p)
{
    return static_cast<int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8U)));
}

template <std::size_t N>
bool WriteAll(int fd, const std::array<unsigned char, N>& bytes, off_t offset)
{
    std::size_t done = 0;
    while (done < N) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, N - done, offset + static_cast<off_t>(done));
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads up to N bytes; returns the number read, or -1 on an error.
template <std::size_t N>
long ReadUpTo(int fd, std::array<unsigned char, N>& bytes, off_t offset)
{
    std::size_t done = 0;
    while (done < N) {
        const ssize_t n = ::pread(fd, bytes.data() + done, N - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

int OpenForReading(AnalysisResults& results, const char* name)
{
    const std::string path = ScratchFilePath(results, name);
    return path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// Creates a private folder (mode 0700) under the system temporary folder; empty on failure.
std::string MakePrivateFolder()
{
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        return {};
    }
    std::string pattern = (base / "zarvel-ec3-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) {
        return {};
    }
    return buffer.data();
}

// Removes the process folder and its two files at exit.
struct ScratchFolderOwner {
    std::string path = MakePrivateFolder();

    ScratchFolderOwner() = default;
    ScratchFolderOwner(const ScratchFolderOwner&) = delete;
    ScratchFolderOwner& operator=(const ScratchFolderOwner&) = delete;

    ~ScratchFolderOwner() { Remove(); }

    void Remove() const
    {
        if (path.empty()) {
            return;
        }
        std::error_code error;
        std::filesystem::remove(std::filesystem::path(path) / ResultCaseFileName, error);
        std::filesystem::remove(std::filesystem::path(path) / GeometryFileName, error);
        std::filesystem::remove(path, error);
    }

    // A folder that vanished while the program runs (a temporary-file cleaner) is made anew, under
    // a new private name: the old name may meanwhile belong to someone else.
    void RenewIfGone()
    {
        std::error_code error;
        const auto status = std::filesystem::symlink_status(path, error);
        if (!path.empty() && !error && std::filesystem::is_directory(status)) {
            return;
        }
        path = MakePrivateFolder();
    }
};

ScratchFolderOwner& ProcessFolderOwner()
{
    static ScratchFolderOwner owner;
    return owner;
}

bool IsCaseNumber(int caseNumber)
{
    return caseNumber >= 1 && caseNumber <= MaxCombinations;
}

} // namespace

void DecodeResultRecord(const ResultRecordBytes& bytes, ResultCaseRecord& record)
{
    for (int i = 0; i < RecordSpanSlots; ++i) {
        for (int j = 0; j < RecordStationSlots; ++j) {
            const std::size_t cell = Cell(i, j);
            const auto si = static_cast<std::size_t>(i);
            const auto sj = static_cast<std::size_t>(j);
            record.Shear[si][sj] = GetFloat(bytes.data() + cell);
            record.Moment[si][sj] = GetFloat(bytes.data() + MomentOffset + cell);
            record.Deflection[si][sj] = GetFloat(bytes.data() + DeflectionOffset + cell);
        }
    }
    for (std::size_t i = 0; i < RecordSupportSlots; ++i) {
        record.SupportForce[i] = GetFloat(bytes.data() + SupportForceOffset + 4 * i);
        record.SupportMoment[i] = GetFloat(bytes.data() + SupportMomentOffset + 4 * i);
    }
}

void DecodeGeometryRecord(const GeometryRecordBytes& bytes, GeometryRecord& record)
{
    record.SpanCount = GetInt16(bytes.data());
    record.LoadCaseCount = GetInt16(bytes.data() + 2);
    for (int i = 0; i < RecordSpanSlots; ++i) {
        const auto si = static_cast<std::size_t>(i);
        record.SpanLength[si] = GetFloat(bytes.data() + GeometryLengthOffset + 4 * si);
        record.StationCount[si] = GetInt16(bytes.data() + GeometryCountOffset + 2 * si);
        for (int j = 0; j < RecordStationSlots; ++j) {
            record.StationX[si][static_cast<std::size_t>(j)] = GetFloat(bytes.data() + GeometryStationOffset + Cell(i, j));
        }
    }
}

const std::string& ProcessScratchFolder()
{
    return ProcessFolderOwner().path;
}

std::string ScratchFilePath(AnalysisResults& results, const char* name)
{
    if (results.ScratchFolder.empty()) {
        results.ScratchFolder = ProcessScratchFolder();
    }
    if (results.ScratchFolder.empty()) {
        return {};
    }
    return (std::filesystem::path(results.ScratchFolder) / name).string();
}

ScratchRecordWriter::~ScratchRecordWriter() { Close(); }

bool ScratchRecordWriter::Open(Model& model, MessageBox& messages)
{
    Close();
    // The process's own folder is made again when it has gone; a folder set by the caller is not.
    AnalysisResults& analysis = model.analysisResults;
    ScratchFolderOwner& owner = ProcessFolderOwner();
    if (analysis.ScratchFolder.empty() || analysis.ScratchFolder == owner.path) {
        owner.RenewIfGone();
        analysis.ScratchFolder = owner.path;
    }
    const std::string results = ScratchFilePath(model.analysisResults, ResultCaseFileName);
    const std::string geometry = ScratchFilePath(model.analysisResults, GeometryFileName);
    if (!results.empty() && !geometry.empty()) {
        resultFile_ = ::open(results.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        geometryFile_ = ::open(geometry.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    if (resultFile_ < 0 || geometryFile_ < 0) {
        Close();
        messages.Show("", WriteErrorText, MessageIcon::Exclamation);
        return false;
    }
    // Zeroed once per run: every record of a run fills the same elements (the spans, stations and
    // supports do not change during it), so the rest stays 0 from here.
    resultBytes_.fill(0);
    return true;
}

void ScratchRecordWriter::Close()
{
    if (resultFile_ >= 0) {
        ::close(resultFile_);
        resultFile_ = -1;
    }
    if (geometryFile_ >= 0) {
        ::close(geometryFile_);
        geometryFile_ = -1;
    }
}

bool ScratchRecordWriter::WriteResultRecord(const Model& model, MessageBox& messages, int16_t caseNumber)
{
    if (resultFile_ < 0 || !IsCaseNumber(caseNumber)) {
        messages.Show("", WriteErrorText, MessageIcon::Exclamation);
        return false;
    }
    const AnalysisResults& r = model.analysisResults;
    unsigned char* bytes = resultBytes_.data();
    bool finite = true; // an overflowing result is not handed to the check as a number
    const int spans = AnalysedSpanCount(model.structureModel);
    for (int i = 1; i <= spans; ++i) {
        const auto si = static_cast<std::size_t>(i);
        const int stations = std::clamp<int>(r.StationCount[si], 0, MaxStations);
        for (int j = 1; j <= stations; ++j) {
            const auto sj = static_cast<std::size_t>(j);
            const std::size_t cell = Cell(i, j);
            const float shear = r.CombinedShear[si][sj];
            const float moment = r.CombinedMoment[si][sj];
            const float deflection = r.CombinedDeflection[si][sj];
            finite = finite && std::isfinite(shear) && std::isfinite(moment) && std::isfinite(deflection);
            PutFloat(bytes + cell, shear);
            PutFloat(bytes + MomentOffset + cell, moment);
            PutFloat(bytes + DeflectionOffset + cell, deflection);
        }
    }
    const int supports = std::clamp<int>(model.structureModel.ReactionSupportCount, 0, MaxSupports);
    for (int i = 1; i <= supports; ++i) {
        const auto si = static_cast<std::size_t>(i);
        finite = finite && std::isfinite(r.CombinedSupportForce[si]) && std::isfinite(r.CombinedSupportMoment[si]);
        PutFloat(bytes + SupportForceOffset + 4 * si, r.CombinedSupportForce[si]);
        PutFloat(bytes + SupportMomentOffset + 4 * si, r.CombinedSupportMoment[si]);
    }
    if (!finite) {
        messages.Show(NoResultTitle, NoResultText, MessageIcon::Exclamation);
        return false;
    }
    if (!WriteAll(resultFile_, resultBytes_, static_cast<off_t>(caseNumber - 1) * ResultRecordLength)) {
        messages.Show("", WriteErrorText, MessageIcon::Exclamation);
        return false;
    }
    return true;
}

bool ScratchRecordWriter::WriteGeometryRecord(const Model& model, MessageBox& messages)
{
    // The elements of spans and stations not written now keep the record's earlier values; a new
    // or short file reads as zeros beyond its end.
    const long read = geometryFile_ < 0 ? -1 : ReadUpTo(geometryFile_, geometryBytes_, 0);
    if (read < 0) {
        messages.Show("", WriteErrorText, MessageIcon::Exclamation);
        return false;
    }
    std::fill(geometryBytes_.begin() + read, geometryBytes_.end(), static_cast<unsigned char>(0));
    const AnalysisResults& r = model.analysisResults;
    unsigned char* bytes = geometryBytes_.data();
    const int spans = AnalysedSpanCount(model.structureModel);
    PutInt16(bytes, static_cast<int16_t>(spans));
    PutInt16(bytes + 2, r.LoadCaseCount);
    for (int i = 1; i <= spans; ++i) {
        const auto si = static_cast<std::size_t>(i);
        const int stations = std::clamp<int>(r.StationCount[si], 0, MaxStations);
        PutFloat(bytes + GeometryLengthOffset + 4 * si, model.structureModel.SpanLength[si]);
        PutInt16(bytes + GeometryCountOffset + 2 * si, static_cast<int16_t>(stations));
        for (int j = 1; j <= stations; ++j) {
            PutFloat(bytes + GeometryStationOffset + Cell(i, j), r.StationX[si][static_cast<std::size_t>(j)]);
        }
    }
    if (!WriteAll(geometryFile_, geometryBytes_, 0)) {
        messages.Show("", WriteErrorText, MessageIcon::Exclamation);
        return false;
    }
    return true;
}

bool WriteResultRecord(Model& model, MessageBox& messages, int16_t caseNumber)
{
    ScratchRecordWriter writer;
    return writer.Open(model, messages) && writer.WriteResultRecord(model, messages, caseNumber);
}

bool WriteGeometryRecord(Model& model, MessageBox& messages)
{
    ScratchRecordWriter writer;
    return writer.Open(model, messages) && writer.WriteGeometryRecord(model, messages);
}

ScratchResultFile::~ScratchResultFile() { Close(); }

bool ScratchResultFile::Open(AnalysisResults& results)
{
    Close();
    file_ = OpenForReading(results, ResultCaseFileName);
    return file_ >= 0;
}

void ScratchResultFile::Close()
{
    if (file_ >= 0) {
        ::close(file_);
        file_ = -1;
    }
}

bool ScratchResultFile::ReadBytes(int16_t caseNumber)
{
    return file_ >= 0 && IsCaseNumber(caseNumber) &&
           ReadUpTo(file_, bytes_, static_cast<off_t>(caseNumber - 1) * ResultRecordLength) == ResultRecordLength;
}

bool ScratchResultFile::ReadCombination(int16_t caseNumber, ResultCaseRecord& record)
{
    if (!ReadBytes(caseNumber)) {
        return false;
    }
    DecodeResultRecord(bytes_, record);
    return true;
}

bool ScratchResultFile::ReadResult(Model& model, MessageBox& messages, int16_t caseNumber, int16_t selector)
{
    if (!ReadBytes(caseNumber)) {
        messages.Show("", ReadErrorText, MessageIcon::Exclamation);
        return false;
    }
    AnalysisResults& r = model.analysisResults;
    const unsigned char* bytes = bytes_.data();
    const int spans = AnalysedSpanCount(model.structureModel);
    for (int i = 1; i <= spans; ++i) {
        const auto si = static_cast<std::size_t>(i);
        const int stations = std::clamp<int>(r.StationCount[si], 0, MaxStations);
        for (int j = 1; j <= stations; ++j) {
            const auto sj = static_cast<std::size_t>(j);
            const std::size_t cell = Cell(i, j);
            if (selector == 1 || selector == 4) {
                r.ResultShear[si][sj] = GetFloat(bytes + cell);
            }
            if (selector == 2 || selector == 4) {
                r.ResultMoment[si][sj] = GetFloat(bytes + MomentOffset + cell);
            }
            if (selector == 3 || selector == 4) {
                r.ResultDeflection[si][sj] = GetFloat(bytes + DeflectionOffset + cell);
            }
        }
    }
    const int supports = std::clamp<int>(model.structureModel.ReactionSupportCount, 0, MaxSupports);
    for (int i = 1; i <= supports; ++i) {
        const auto si = static_cast<std::size_t>(i);
        r.ResultSupportForce[si] = GetFloat(bytes + SupportForceOffset + 4 * si);
        r.ResultSupportMoment[si] = GetFloat(bytes + SupportMomentOffset + 4 * si);
    }
    return true;
}

bool ReadCombinationRecord(AnalysisResults& results, int16_t caseNumber, ResultCaseRecord& record)
{
    ScratchResultFile reader;
    return reader.Open(results) && reader.ReadCombination(caseNumber, record);
}

bool ReadGeometryRecordData(AnalysisResults& results, GeometryRecord& record)
{
    const int fd = OpenForReading(results, GeometryFileName);
    if (fd < 0) {
        return false;
    }
    GeometryRecordBytes bytes;
    const long read = ReadUpTo(fd, bytes, 0);
    ::close(fd);
    if (read != GeometryRecordLength) {
        return false;
    }
    DecodeGeometryRecord(bytes, record);
    return true;
}

bool ReadResultRecord(Model& model, MessageBox& messages, int16_t caseNumber, int16_t selector)
{
    ScratchResultFile reader;
    if (!reader.Open(model.analysisResults)) {
        messages.Show("", ReadErrorText, MessageIcon::Exclamation);
        return false;
    }
    return reader.ReadResult(model, messages, caseNumber, selector);
}

bool ReadGeometryRecord(Model& model, MessageBox& messages)
{
    GeometryRecord record;
    AnalysisResults& r = model.analysisResults;
    bool valid = ReadGeometryRecordData(r, record) && record.SpanCount >= 1 && record.SpanCount <= MaxSpans;
    for (int i = 1; valid && i <= record.SpanCount; ++i) {
        const int16_t count = record.StationCount[static_cast<std::size_t>(i)];
        valid = count >= 0 && count <= MaxStations;
    }
    if (!valid) {
        messages.Show("", ReadErrorText, MessageIcon::Exclamation);
        return false;
    }
    r.GeometrySpanCount = record.SpanCount;
    r.GeometryLoadCaseCount = record.LoadCaseCount;
    for (int i = 1; i <= record.SpanCount; ++i) {
        const auto si = static_cast<std::size_t>(i);
        r.GeometrySpanLength[si] = record.SpanLength[si];
        r.GeometryStationCount[si] = record.StationCount[si];
    }
    for (int i = 1; i <= record.SpanCount; ++i) {
        const auto si = static_cast<std::size_t>(i);
        for (int j = 1; j <= record.StationCount[si]; ++j) {
            r.GeometryStationX[si][static_cast<std::size_t>(j)] = record.StationX[si][static_cast<std::size_t>(j)];
        }
    }
    return true;
}

} // namespace zarvel
