// Writing, reading and decoding of the result and geometry records in the process's private
// temporary folder, removed at exit.
#include "analysis/ScratchFiles.h"

#include "analysis/Supports.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <csetjmp>
#include <csignal>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// ---- Shared mappings of the record files ----
//
// Each record file is mapped once (MAP_SHARED, the largest length its records may reach) and the
// mapping is kept across analyses while the path still names the same file (device and inode; a
// mapping holds its file, so the inode number cannot pass to another file meanwhile). A byte of the
// mapping is touched only below the file's length as the last fstat or our own posix_fallocate
// left it, so it never lies beyond the end of the file; the blocks are allocated before they are
// written (posix_fallocate reports a full disk as the write would have), and only on file systems
// that overwrite allocated blocks in place, where writing a page of the mapping needs no new
// space. Elsewhere, and where a mapping cannot be made, the records go through pwrite and pread.
#if defined(__SSE2__)
constexpr bool MappingsPossible = std::endian::native == std::endian::little;
#else
constexpr bool MappingsPossible = false;
#endif
bool mappingsAllowed = true;

constexpr std::size_t ResultFileCapacity = static_cast<std::size_t>(MaxCombinations) * ResultRecordLength;

struct SharedMapping {
    unsigned char* base = nullptr;
    std::size_t length = 0;
    dev_t device = 0;
    ino_t inode = 0;

    SharedMapping() = default;
    SharedMapping(const SharedMapping&) = delete;
    SharedMapping& operator=(const SharedMapping&) = delete;
    ~SharedMapping() { Unmap(); }

    bool Shows(dev_t d, ino_t i) const { return base != nullptr && device == d && inode == i; }

    void Unmap()
    {
        if (base != nullptr) {
            ::munmap(base, length);
            base = nullptr;
        }
    }
};

// ---- Faults in a mapping ----
//
// A page of a mapping that lies wholly beyond the end of its file (someone else shortened the file
// after our fstat) raises SIGBUS when touched. Every access to a mapping runs under WithoutFault:
// such a fault inside the guarded range returns there as false, and the caller does the record
// with pwrite or pread instead, as before. Any other SIGBUS goes to the handler that was there.
thread_local sigjmp_buf* faultRecovery = nullptr;
thread_local const unsigned char* faultBegin = nullptr;
thread_local const unsigned char* faultEnd = nullptr;
struct sigaction previousBusAction{};

void OnBusFault(int signal, siginfo_t* info, void* context)
{
    const auto* address = static_cast<const unsigned char*>(info->si_addr);
    if (faultRecovery != nullptr && address >= faultBegin && address < faultEnd) {
        sigjmp_buf* recovery = faultRecovery;
        faultRecovery = nullptr;
        siglongjmp(*recovery, 1);
    }
    if ((previousBusAction.sa_flags & SA_SIGINFO) != 0) {
        previousBusAction.sa_sigaction(signal, info, context);
    } else if (previousBusAction.sa_handler == SIG_IGN && info->si_code <= 0) {
        // Sent by a process and ignored before: ignored still.
    } else if (previousBusAction.sa_handler == SIG_DFL || previousBusAction.sa_handler == SIG_IGN) {
        // The program ends as it would have (a fault is never ignored).
        struct sigaction fallback{};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        ::sigaction(SIGBUS, &fallback, nullptr);
        ::raise(SIGBUS);
    } else {
        previousBusAction.sa_handler(signal);
    }
}

bool InstallFaultHandler()
{
    static const bool installed = [] {
        struct sigaction action{};
        action.sa_sigaction = OnBusFault;
        action.sa_flags = SA_SIGINFO | SA_NODEFER; // SIGBUS stays unblocked after the jump back
        sigemptyset(&action.sa_mask);
        return ::sigaction(SIGBUS, &action, &previousBusAction) == 0;
    }();
    return installed;
}

// Runs work(context), which touches only [begin, begin + length) of a mapping; false when a page
// of it lay beyond the end of the file.
__attribute__((noinline)) bool WithoutFault(const unsigned char* begin, std::size_t length, void (*work)(void*),
                                            void* context)
{
    sigjmp_buf recovery;
    if (sigsetjmp(recovery, 0) != 0) {
        return false;
    }
    faultBegin = begin;
    faultEnd = begin + length;
    faultRecovery = &recovery;
    work(context);
    faultRecovery = nullptr;
    return true;
}

template <typename Work>
bool WithoutFault(const unsigned char* begin, std::size_t length, Work&& work)
{
    return WithoutFault(begin, length, [](void* w) { (*static_cast<Work*>(w))(); }, &work);
}

SharedMapping& ResultMapping()
{
    static SharedMapping mapping;
    return mapping;
}

SharedMapping& GeometryMapping()
{
    static SharedMapping mapping;
    return mapping;
}

// File systems whose writes into allocated blocks of a shared mapping need no further space.
bool OverwritesInPlace(int fd)
{
    constexpr long Ext234 = 0xEF53;
    constexpr long Tmpfs = 0x01021994;
    struct statfs fs{};
    if (::fstatfs(fd, &fs) != 0) {
        return false;
    }
    const auto type = static_cast<long>(fs.f_type);
    return type == Ext234 || type == Tmpfs;
}

// Makes `mapping` show the open file fd (kept when it already does) with all the file's blocks
// allocated; returns the file's length, or -1 when the file is to be written through pwrite.
long long AttachMapping(SharedMapping& mapping, int fd, std::size_t capacity, unsigned long long& device,
                 unsigned long long& inode)
{
    if (!MappingsPossible || !mappingsAllowed) {
        return -1;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<unsigned long long>(st.st_size) > capacity) {
        return -1;
    }
    if (!mapping.Shows(st.st_dev, st.st_ino)) {
        mapping.Unmap();
        if (!OverwritesInPlace(fd) || !InstallFaultHandler()) {
            return -1;
        }
        void* base = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (base == MAP_FAILED) {
            return -1;
        }
        mapping.base = static_cast<unsigned char*>(base);
        mapping.length = capacity;
        mapping.device = st.st_dev;
        mapping.inode = st.st_ino;
    }
    device = st.st_dev;
    inode = st.st_ino;
    // A file with holes (made longer by someone else) gets its blocks now, so that no page of the
    // mapping needs a block when it is written.
    if (st.st_size > 0 && static_cast<long long>(st.st_blocks) * 512 < static_cast<long long>(st.st_size) &&
        ::posix_fallocate(fd, 0, st.st_size) != 0) {
        return -1;
    }
    return static_cast<long long>(st.st_size);
}

// Grows the file to at least `end` bytes with allocated blocks; false when that fails (full disk).
bool ReserveUpTo(int fd, long long& length, long long end)
{
    if (end <= length) {
        return true;
    }
    if (::posix_fallocate(fd, static_cast<off_t>(length), static_cast<off_t>(end - length)) != 0) {
        return false;
    }
    length = end;
    return true;
}

#if defined(__SSE2__)
// Whether every live value of the record (stations 1..count of spans 1..spans, supports
// 1..supports) is finite: no value with all exponent bits set. Four stations at a time, the
// stations outside 1..count masked to 0.
bool RecordValuesFinite(const AnalysisResults& r, const std::array<int, MaxSpans + 1>& counts, int spans, int supports)
{
    const __m128i exponent = _mm_set1_epi32(0x7F800000);
    const __m128i bias = _mm_set1_epi32(INT32_MIN);
    __m128i infinite = _mm_setzero_si128();
    for (int i = 1; i <= spans; ++i) {
        const auto si = static_cast<std::size_t>(i);
        const __m128i limit = _mm_add_epi32(_mm_set1_epi32(counts[si]), bias);
        const float* shear = r.CombinedShear[si].data();
        const float* moment = r.CombinedMoment[si].data();
        const float* deflection = r.CombinedDeflection[si].data();
        __m128i below = _mm_add_epi32(_mm_setr_epi32(-1, 0, 1, 2), bias);
        for (int j = 0; j < counts[si] + 1; j += 4) {
            const __m128i live = _mm_cmplt_epi32(below, limit);
            for (const float* t : {shear, moment, deflection}) {
                const __m128i bits = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + j)), live);
                infinite = _mm_or_si128(infinite, _mm_cmpeq_epi32(_mm_and_si128(bits, exponent), exponent));
            }
            below = _mm_add_epi32(below, _mm_set1_epi32(4));
        }
    }
    bool finite = _mm_movemask_epi8(infinite) == 0;
    for (int i = 1; i <= supports; ++i) {
        const auto si = static_cast<std::size_t>(i);
        finite = finite && std::isfinite(r.CombinedSupportForce[si]) && std::isfinite(r.CombinedSupportMoment[si]);
    }
    return finite;
}
#endif

#if defined(__SSE2__)
// Writes a whole station table region of a record (9328 bytes): the value of span i (1..spans),
// station j (1..its count) at 4 (i + 11 j), every other element 0. Four stations at a time: the
// stations of spans 1..5 are loaded as rows, masked to the span's count, and transposed into
// the record's rows of 11 spans. Each 44-byte record row is written with three 16-byte stores, the
// last of which also writes element 0 of the next row (0 in every record), before that row is
// written; after the last row it writes the first element of what follows (also element 0).
void EncodeStationTable(unsigned char* out, const StationValueTable& table, const std::array<int, MaxSpans + 1>& counts)
{
    static_assert(MaxSpans == 5 && RecordSpanSlots == 11 && (MaxStations + 1) % 4 == 0);
    const __m128 zero = _mm_setzero_ps();
    const __m128i step = _mm_set1_epi32(4);
    __m128i index = _mm_setr_epi32(0, 1, 2, 3);
    // Station j of span i is live when 0 < j <= count: j - 1 < count as unsigned numbers, compared
    // as signed ones with the sign bit flipped.
    const __m128i bias = _mm_set1_epi32(INT32_MIN);
    const auto limit = [&](std::size_t i) { return _mm_add_epi32(_mm_set1_epi32(counts[i]), bias); };
    const __m128i c1 = limit(1), c2 = limit(2), c3 = limit(3), c4 = limit(4), c5 = limit(5);
    const float* t1 = table[1].data();
    const float* t2 = table[2].data();
    const float* t3 = table[3].data();
    const float* t4 = table[4].data();
    const float* t5 = table[5].data();
    auto* row = reinterpret_cast<float*>(out);
    for (int j = 0; j <= MaxStations; j += 4) {
        const __m128i below = _mm_add_epi32(_mm_sub_epi32(index, _mm_set1_epi32(1)), bias);
        const auto masked = [&](const float* t, __m128i c) {
            return _mm_and_ps(_mm_loadu_ps(t + j), _mm_castsi128_ps(_mm_cmplt_epi32(below, c)));
        };
        __m128 a0 = zero, a1 = masked(t1, c1), a2 = masked(t2, c2), a3 = masked(t3, c3);
        __m128 b0 = masked(t4, c4), b1 = masked(t5, c5), b2 = zero, b3 = zero;
        // Rows j..j+3: slots 0..3 = (0, s1, s2, s3), slots 4..7 = (s4, s5, 0, 0).
        _MM_TRANSPOSE4_PS(a0, a1, a2, a3);
        _MM_TRANSPOSE4_PS(b0, b1, b2, b3);
        _mm_storeu_ps(row, a0);
        _mm_storeu_ps(row + 4, b0);
        _mm_storeu_ps(row + 8, zero);
        _mm_storeu_ps(row + 11, a1);
        _mm_storeu_ps(row + 15, b1);
        _mm_storeu_ps(row + 19, zero);
        _mm_storeu_ps(row + 22, a2);
        _mm_storeu_ps(row + 26, b2);
        _mm_storeu_ps(row + 30, zero);
        _mm_storeu_ps(row + 33, a3);
        _mm_storeu_ps(row + 37, b3);
        _mm_storeu_ps(row + 41, zero);
        row += 4 * RecordSpanSlots;
        index = _mm_add_epi32(index, step);
    }
}

// The inverse for the reader: for spans 1..spans, stations 1..their count, the values of a record
// region into the table; every other element of the table keeps its value.
void DecodeStationTable(StationValueTable& table, const unsigned char* in, const std::array<int, MaxSpans + 1>& counts,
                        int spans)
{
    const auto* record = reinterpret_cast<const float*>(in);
    const __m128i bias = _mm_set1_epi32(INT32_MIN);
    const auto limit = [&](std::size_t i) { return _mm_add_epi32(_mm_set1_epi32(counts[i]), bias); };
    const __m128i c1 = limit(1), c2 = limit(2), c3 = limit(3), c4 = limit(4), c5 = limit(5);
    __m128i index = _mm_setr_epi32(0, 1, 2, 3);
    for (int j = 0; j <= MaxStations; j += 4) {
        const __m128i below = _mm_add_epi32(_mm_sub_epi32(index, _mm_set1_epi32(1)), bias);
        const float* row = record + RecordSpanSlots * j;
        __m128 a0 = _mm_loadu_ps(row);
        __m128 a1 = _mm_loadu_ps(row + RecordSpanSlots);
        __m128 a2 = _mm_loadu_ps(row + 2 * RecordSpanSlots);
        __m128 a3 = _mm_loadu_ps(row + 3 * RecordSpanSlots);
        _MM_TRANSPOSE4_PS(a0, a1, a2, a3); // a1..a3: spans 1..3 at stations j..j+3
        __m128 b0 = _mm_loadu_ps(row + 4);
        __m128 b1 = _mm_loadu_ps(row + RecordSpanSlots + 4);
        __m128 b2 = _mm_loadu_ps(row + 2 * RecordSpanSlots + 4);
        __m128 b3 = _mm_loadu_ps(row + 3 * RecordSpanSlots + 4);
        _MM_TRANSPOSE4_PS(b0, b1, b2, b3); // b0, b1: spans 4 and 5
        const auto put = [&](int i, __m128i c, __m128 values) {
            if (i > spans) {
                return;
            }
            const __m128 within = _mm_castsi128_ps(_mm_cmplt_epi32(below, c));
            float* target = table[static_cast<std::size_t>(i)].data() + j;
            const __m128 kept = _mm_loadu_ps(target);
            _mm_storeu_ps(target, _mm_or_ps(_mm_and_ps(within, values), _mm_andnot_ps(within, kept)));
        };
        put(1, c1, a1);
        put(2, c2, a2);
        put(3, c3, a3);
        put(4, c4, b0);
        put(5, c5, b1);
        index = _mm_add_epi32(index, _mm_set1_epi32(4));
    }
}
#endif



// The live elements of the geometry record: span count, combinations, span lengths, station
// counts and positions; the other bytes are left as they are.
void EncodeGeometryRecord(const Model& model, unsigned char* bytes)
{
    const AnalysisResults& r = model.analysisResults;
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
}

// Station counts of spans 1..5 as the records take them: 0..211 for the analysed spans, 0 beyond.
std::array<int, MaxSpans + 1> RecordStationCounts(const AnalysisResults& r, int spans)
{
    std::array<int, MaxSpans + 1> counts{};
    for (int i = 1; i <= spans; ++i) {
        counts[static_cast<std::size_t>(i)] = std::clamp<int>(r.StationCount[static_cast<std::size_t>(i)], 0, MaxStations);
    }
    return counts;
}


#if defined(__SSE2__)
enum class MappedWrite { Written, Refused, Fault };

// Record `caseNumber` straight into the shared mapping of "Resultater": the whole record, every
// element not written from the results 0, as the buffered write gives it.
MappedWrite WriteMappedResultRecord(int fd, long long& length, const AnalysisResults& r, const StructureModel& structure,
                                    MessageBox& messages, int16_t caseNumber)
{
    const int spans = AnalysedSpanCount(structure);
    const int supports = std::clamp<int>(structure.ReactionSupportCount, 0, MaxSupports);
    const std::array<int, MaxSpans + 1> counts = RecordStationCounts(r, spans);
    if (!RecordValuesFinite(r, counts, spans, supports)) { // an overflowing result is not handed on as a number
        messages.Show(NoResultTitle, NoResultText, MessageIcon::Exclamation);
        return MappedWrite::Refused;
    }
    const long long start = static_cast<long long>(caseNumber - 1) * ResultRecordLength;
    if (!ReserveUpTo(fd, length, start + ResultRecordLength)) {
        messages.Show("", WriteErrorText, MessageIcon::Exclamation);
        return MappedWrite::Refused;
    }
    std::array<float, 2 * RecordSupportSlots> support{};
    for (int i = 1; i <= supports; ++i) {
        const auto si = static_cast<std::size_t>(i);
        support[si] = r.CombinedSupportForce[si];
        support[RecordSupportSlots + si] = r.CombinedSupportMoment[si];
    }
    unsigned char* record = ResultMapping().base + start;
    const bool written = WithoutFault(record, ResultRecordLength, [&] {
        EncodeStationTable(record, r.CombinedShear, counts);
        EncodeStationTable(record + MomentOffset, r.CombinedMoment, counts);
        EncodeStationTable(record + DeflectionOffset, r.CombinedDeflection, counts);
        std::memcpy(record + SupportForceOffset, support.data(), sizeof support);
    });
    return written ? MappedWrite::Written : MappedWrite::Fault;
}
#else
MappedWrite WriteMappedResultRecord(int, long long&, const AnalysisResults&, const StructureModel&, MessageBox&, int16_t)
{
    return MappedWrite::Fault; // never reached: no mapping is made without SSE2
}
#endif

void DecodeResultBytes(const unsigned char* bytes, ResultCaseRecord& record)
{
    for (int i = 0; i < RecordSpanSlots; ++i) {
        for (int j = 0; j < RecordStationSlots; ++j) {
            const std::size_t cell = Cell(i, j);
            const auto si = static_cast<std::size_t>(i);
            const auto sj = static_cast<std::size_t>(j);
            record.Shear[si][sj] = GetFloat(bytes + cell);
            record.Moment[si][sj] = GetFloat(bytes + MomentOffset + cell);
            record.Deflection[si][sj] = GetFloat(bytes + DeflectionOffset + cell);
        }
    }
    for (std::size_t i = 0; i < RecordSupportSlots; ++i) {
        record.SupportForce[i] = GetFloat(bytes + SupportForceOffset + 4 * i);
        record.SupportMoment[i] = GetFloat(bytes + SupportMomentOffset + 4 * i);
    }
}

// The station values chosen by `selector` (1 shear, 2 moment, 3 deflection, 4 all) of the model's
// spans and stations, and the support values, from a record into the read-back copies.
void CopyResultRecord(Model& model, const unsigned char* bytes, int selector)
{
    AnalysisResults& r = model.analysisResults;
    const int spans = AnalysedSpanCount(model.structureModel);
#if defined(__SSE2__)
    if (selector == 4) {
        const std::array<int, MaxSpans + 1> counts = RecordStationCounts(r, spans);
        DecodeStationTable(r.ResultShear, bytes, counts, spans);
        DecodeStationTable(r.ResultMoment, bytes + MomentOffset, counts, spans);
        DecodeStationTable(r.ResultDeflection, bytes + DeflectionOffset, counts, spans);
        selector = 0; // the station values are read; the support values follow
    }
#endif
    for (int i = 1; selector >= 1 && selector <= 4 && i <= spans; ++i) {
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
}
} // namespace

void DecodeResultRecord(const ResultRecordBytes& bytes, ResultCaseRecord& record)
{
    DecodeResultBytes(bytes.data(), record);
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
    resultMapped_.length = AttachMapping(ResultMapping(), resultFile_, ResultFileCapacity, resultMapped_.device,
                                         resultMapped_.inode);
    geometryMapped_.length = AttachMapping(GeometryMapping(), geometryFile_, GeometryRecordLength,
                                           geometryMapped_.device, geometryMapped_.inode);
    // Zeroed once per run: every record of a run fills the same elements (the spans, stations and
    // supports do not change during it), so the rest stays 0 from here. A run through the mapping
    // zeroes the buffer when it has to go on without it.
    if (resultMapped_.length < 0) {
        resultBytes_.fill(0);
    }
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
    resultMapped_ = {};
    geometryMapped_ = {};
}

bool ScratchRecordWriter::WriteResultRecord(const Model& model, MessageBox& messages, int16_t caseNumber)
{
    if (resultFile_ < 0 || !IsCaseNumber(caseNumber)) {
        messages.Show("", WriteErrorText, MessageIcon::Exclamation);
        return false;
    }
    const AnalysisResults& r = model.analysisResults;
    if (resultMapped_.length >= 0) {
        if (ResultMapping().Shows(static_cast<dev_t>(resultMapped_.device), static_cast<ino_t>(resultMapped_.inode))) {
            const MappedWrite write = WriteMappedResultRecord(resultFile_, resultMapped_.length, r,
                                                              model.structureModel, messages, caseNumber);
            if (write != MappedWrite::Fault) {
                return write == MappedWrite::Written;
            }
        }
        // The file is shorter than it was, or the mapping shows another file: this run goes on
        // with pwrite.
        resultMapped_ = {};
        resultBytes_.fill(0);
    }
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
    if (geometryFile_ >= 0 && geometryMapped_.length >= 0 &&
        GeometryMapping().Shows(static_cast<dev_t>(geometryMapped_.device), static_cast<ino_t>(geometryMapped_.inode))) {
        if (!ReserveUpTo(geometryFile_, geometryMapped_.length, GeometryRecordLength)) {
            messages.Show("", WriteErrorText, MessageIcon::Exclamation);
            return false;
        }
        unsigned char* record = GeometryMapping().base;
        if (WithoutFault(record, GeometryRecordLength, [&] { EncodeGeometryRecord(model, record); })) {
            return true;
        }
        geometryMapped_ = {};
    }
    const long read = geometryFile_ < 0 ? -1 : ReadUpTo(geometryFile_, geometryBytes_, 0);
    if (read < 0) {
        messages.Show("", WriteErrorText, MessageIcon::Exclamation);
        return false;
    }
    std::fill(geometryBytes_.begin() + read, geometryBytes_.end(), static_cast<unsigned char>(0));
    EncodeGeometryRecord(model, geometryBytes_.data());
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
    if (file_ < 0) {
        return false;
    }
    // The file the writer's mapping shows is read through it, up to the length fstat gives.
    struct stat st{};
    if (MappingsPossible && mappingsAllowed && ::fstat(file_, &st) == 0 && S_ISREG(st.st_mode) &&
        ResultMapping().Shows(st.st_dev, st.st_ino)) {
        mapped_ = true;
        device_ = st.st_dev;
        inode_ = st.st_ino;
        length_ = static_cast<long long>(st.st_size);
    }
    return true;
}

void ScratchResultFile::Close()
{
    if (file_ >= 0) {
        ::close(file_);
        file_ = -1;
    }
    mapped_ = false;
}

const unsigned char* ScratchResultFile::MappedBytes(int16_t caseNumber)
{
    // Through the mapping while it still shows this file (an analysis into another file remaps
    // it) and the record lies within the file's length; a record beyond the length seen at Open
    // is looked for again with fstat.
    const SharedMapping& mapping = ResultMapping();
    if (file_ < 0 || !IsCaseNumber(caseNumber) || !mapped_ ||
        !mapping.Shows(static_cast<dev_t>(device_), static_cast<ino_t>(inode_))) {
        return nullptr;
    }
    const long long end = static_cast<long long>(caseNumber) * ResultRecordLength;
    if (end > length_) {
        struct stat st{};
        if (::fstat(file_, &st) == 0) {
            length_ = static_cast<long long>(st.st_size);
        }
    }
    return end <= length_ ? mapping.base + (end - ResultRecordLength) : nullptr;
}

const unsigned char* ScratchResultFile::ReadBytes(int16_t caseNumber)
{
    if (file_ < 0 || !IsCaseNumber(caseNumber)) {
        return nullptr;
    }
    const auto start = static_cast<off_t>(caseNumber - 1) * ResultRecordLength;
    return ReadUpTo(file_, bytes_, start) == ResultRecordLength ? bytes_.data() : nullptr;
}

bool ScratchResultFile::ReadCombination(int16_t caseNumber, ResultCaseRecord& record)
{
    if (const unsigned char* mapped = MappedBytes(caseNumber)) {
        if (WithoutFault(mapped, ResultRecordLength, [&] { DecodeResultBytes(mapped, record); })) {
            return true;
        }
        mapped_ = false; // shortened meanwhile: read as before
    }
    const unsigned char* bytes = ReadBytes(caseNumber);
    if (bytes == nullptr) {
        return false;
    }
    DecodeResultBytes(bytes, record);
    return true;
}

bool ScratchResultFile::ReadResult(Model& model, MessageBox& messages, int16_t caseNumber, int16_t selector)
{
    if (const unsigned char* mapped = MappedBytes(caseNumber)) {
        if (WithoutFault(mapped, ResultRecordLength, [&] { CopyResultRecord(model, mapped, selector); })) {
            return true;
        }
        mapped_ = false;
    }
    const unsigned char* bytes = ReadBytes(caseNumber);
    if (bytes == nullptr) {
        messages.Show("", ReadErrorText, MessageIcon::Exclamation);
        return false;
    }
    CopyResultRecord(model, bytes, selector);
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

void UseScratchFileMappings(bool use)
{
    mappingsAllowed = use;
    if (!use) {
        ResultMapping().Unmap();
        GeometryMapping().Unmap();
    }
}

} // namespace zarvel
