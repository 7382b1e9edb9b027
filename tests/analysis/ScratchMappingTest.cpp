// Tests of the record files written and read through the process's shared mappings: the same
// bytes and read-back values as with write and read calls, and the failures of shortened,
// removed and full files.
#include "BeamFixture.h"

#include "analysis/LoadCaseDrivers.h"
#include "analysis/ScratchFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sys/resource.h>

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using testing::Beam;

constexpr const char* ReadError = "Error occurred trying to Use Open Resultdata ,read resultdata , please retry.";
constexpr const char* WriteError = "Error occurred trying to write resultdata , please retry.";

fs::path MakeFolder()
{
    std::string pattern = (fs::temp_directory_path() / "zarvel-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return ::mkdtemp(buffer.data());
}

std::vector<unsigned char> FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Beams of one to five spans with point loads and moments (up to ~70 stations a span) and pattern
// loading, analysed in a folder of their own.
struct RecordBeam : Beam {
    fs::path folder = MakeFolder();

    explicit RecordBeam(std::initializer_list<float> spans) : Beam(spans, "R", "I")
    {
        m.analysisResults.ScratchFolder = folder.string();
        for (int s = 1; s <= m.structureModel.SpanCount; ++s) {
            Uniform(LoadGroup::G, s, 4.0F + static_cast<float>(s));
            Uniform(LoadGroup::Q1, s, 7.5F);
            Point(LoadGroup::Q2, s, 12.0F, 0.9F + 0.4F * static_cast<float>(s));
            Moment(LoadGroup::Q1, s, -3.0F, 0.7F);
        }
        m.structureModel.LoadCombinationMode = 2;
    }
    RecordBeam(const RecordBeam&) = delete;
    RecordBeam& operator=(const RecordBeam&) = delete;
    ~RecordBeam() { fs::remove_all(folder); }

    bool Analyse()
    {
        BuildStations();
        return AnalyseBeam(m, messages);
    }
    fs::path Results() const { return folder / ResultCaseFileName; }
    fs::path Geometry() const { return folder / GeometryFileName; }
};

// Marks every read-back element so that an element the reader must leave alone shows.
void MarkReadBack(AnalysisResults& r)
{
    for (auto* table : {&r.ResultShear, &r.ResultMoment, &r.ResultDeflection}) {
        for (auto& span : *table) {
            span.fill(-123.25F);
        }
    }
    r.ResultSupportForce.fill(-5.5F);
    r.ResultSupportMoment.fill(-6.5F);
}

struct Snapshot {
    std::vector<unsigned char> results;
    std::vector<unsigned char> geometry;
    std::vector<unsigned char> readBack; // every record read back with selector 4, then 2
};

template <typename T>
void Append(std::vector<unsigned char>& out, const T& value)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    out.insert(out.end(), p, p + sizeof value);
}

// Runs the same sequence of analyses (a five-span beam, then two spans into the same files, then
// three spans with a load moved) and records the files and read-backs after each.
std::vector<Snapshot> RunSequence(bool mapped)
{
    UseScratchFileMappings(mapped);
    RecordBeam beam({5, 6, 7, 4, 5});
    // What an earlier program left: every byte of a written record must be written again.
    WriteFile(beam.Results(), std::vector<unsigned char>(20 * ResultRecordLength + 77, 0xAB));
    WriteFile(beam.Geometry(), std::vector<unsigned char>(GeometryRecordLength - 100, 0xCD));
    std::vector<Snapshot> snapshots;
    const auto step = [&](const std::function<void(Model&)>& change) {
        change(beam.m);
        EXPECT_TRUE(beam.Analyse());
        Snapshot snapshot{FileBytes(beam.Results()), FileBytes(beam.Geometry()), {}};
        for (int16_t c = 1; c <= beam.m.analysisResults.LoadCaseCount; ++c) {
            for (int16_t selector : {4, 2}) {
                MarkReadBack(beam.m.analysisResults);
                EXPECT_TRUE(ReadResultRecord(beam.m, beam.messages, c, selector));
                const auto& r = beam.m.analysisResults;
                Append(snapshot.readBack, r.ResultShear);
                Append(snapshot.readBack, r.ResultMoment);
                Append(snapshot.readBack, r.ResultDeflection);
                Append(snapshot.readBack, r.ResultSupportForce);
                Append(snapshot.readBack, r.ResultSupportMoment);
            }
            ResultCaseRecord record;
            EXPECT_TRUE(ReadCombinationRecord(beam.m.analysisResults, c, record));
            Append(snapshot.readBack, record);
        }
        snapshots.push_back(std::move(snapshot));
    };
    step([](Model&) {});
    // The loads of each span stand at its own line number in every list.
    const auto keepSpans = [](Model& m, int16_t spans) {
        m.structureModel.SpanCount = spans;
        m.structureModel.SupportCount = static_cast<int16_t>(spans + 1);
        m.structureModel.SupportCode[static_cast<std::size_t>(spans + 1)] = "I";
        for (LoadGroupTable* t : {&m.loadTables.G, &m.loadTables.Q1, &m.loadTables.Q2}) {
            t->UniformCount = std::min(t->UniformCount, spans);
            t->PointCount = std::min(t->PointCount, spans);
            t->MomentCount = std::min(t->MomentCount, spans);
        }
    };
    step([&](Model& m) { keepSpans(m, 2); });
    step([&](Model& m) {
        keepSpans(m, 3);
        m.loadTables.Q2.PointPos[3] = 6.2F;
    });
    for (const auto& message : beam.messages.messages) {
        ADD_FAILURE() << message.title << ": " << message.text;
    }
    UseScratchFileMappings(true);
    return snapshots;
}

TEST(ScratchMappings, GiveTheBytesAndReadBacksOfWriteAndReadCalls)
{
    const std::vector<Snapshot> buffered = RunSequence(false);
    const std::vector<Snapshot> mapped = RunSequence(true);
    ASSERT_EQ(mapped.size(), buffered.size());
    for (std::size_t k = 0; k < mapped.size(); ++k) {
        EXPECT_EQ(mapped[k].results.size(), buffered[k].results.size()) << "step " << k;
        EXPECT_TRUE(mapped[k].results == buffered[k].results) << "step " << k;
        EXPECT_TRUE(mapped[k].geometry == buffered[k].geometry) << "step " << k;
        EXPECT_TRUE(mapped[k].readBack == buffered[k].readBack) << "step " << k;
    }
    // The file keeps the 20 records and 77 bytes of before: it never shrinks.
    EXPECT_EQ(mapped.back().results.size(), 20U * ResultRecordLength + 77U);
}

TEST(ScratchMappings, AShortenedResultFileIsAReadErrorOrWrittenAgain)
{
    RecordBeam beam({6, 5});
    ASSERT_TRUE(beam.Analyse());
    const std::vector<unsigned char> whole = FileBytes(beam.Results());
    ASSERT_EQ(whole.size(), 4U * ResultRecordLength);

    // Shortened after the analysis: the records still there are read, the cut one is an error.
    fs::resize_file(beam.Results(), ResultRecordLength + ResultRecordLength / 2);
    MarkReadBack(beam.m.analysisResults);
    EXPECT_TRUE(ReadResultRecord(beam.m, beam.messages, 1, 4));
    EXPECT_FALSE(ReadResultRecord(beam.m, beam.messages, 2, 4));
    ASSERT_EQ(beam.messages.messages.size(), 1U);
    EXPECT_EQ(beam.messages.messages[0].text, ReadError);
    ResultCaseRecord record;
    EXPECT_FALSE(ReadCombinationRecord(beam.m.analysisResults, 2, record));

    // Shortened while a reader is open: the pages beyond the end are not touched.
    ScratchResultFile reader;
    ASSERT_TRUE(reader.Open(beam.m.analysisResults));
    fs::resize_file(beam.Results(), 0);
    EXPECT_FALSE(reader.ReadResult(beam.m, beam.messages, 1, 4));
    EXPECT_FALSE(reader.ReadCombination(1, record));
    EXPECT_EQ(beam.messages.messages.size(), 2U);
    reader.Close();

    // Shortened while the analysis writes: the records are written all the same.
    ASSERT_TRUE(beam.Analyse());
    ScratchRecordWriter writer;
    ASSERT_TRUE(writer.Open(beam.m, beam.messages));
    fs::resize_file(beam.Results(), 0);
    fs::resize_file(beam.Geometry(), 0);
    EXPECT_TRUE(writer.WriteGeometryRecord(beam.m, beam.messages));
    EXPECT_TRUE(writer.WriteResultRecord(beam.m, beam.messages, 4));
    writer.Close();
    std::vector<unsigned char> last(whole.end() - ResultRecordLength, whole.end());
    std::vector<unsigned char> written = FileBytes(beam.Results());
    ASSERT_EQ(written.size(), whole.size());
    EXPECT_TRUE(std::equal(last.begin(), last.end(), written.end() - ResultRecordLength));

    // The next analysis fills the file as the first one did, holes and all.
    const std::vector<unsigned char> geometry = FileBytes(beam.Geometry());
    ASSERT_TRUE(beam.Analyse());
    EXPECT_TRUE(FileBytes(beam.Results()) == whole);
    EXPECT_EQ(geometry.size(), static_cast<std::size_t>(GeometryRecordLength));
    EXPECT_EQ(beam.messages.messages.size(), 2U);
}

TEST(ScratchMappings, ARemovedFileOrFolderIsAReadErrorThenANewFile)
{
    RecordBeam beam({6, 5});
    ASSERT_TRUE(beam.Analyse());
    const std::vector<unsigned char> whole = FileBytes(beam.Results());
    fs::remove(beam.Results());
    EXPECT_FALSE(ReadResultRecord(beam.m, beam.messages, 1, 4));
    ASSERT_TRUE(beam.Analyse()); // a new file, a new mapping
    EXPECT_TRUE(FileBytes(beam.Results()) == whole);
    EXPECT_TRUE(ReadResultRecord(beam.m, beam.messages, 4, 4));

    fs::remove_all(beam.folder);
    EXPECT_FALSE(ReadResultRecord(beam.m, beam.messages, 1, 4));
    EXPECT_FALSE(beam.Analyse()); // a folder of the caller's is not made again
    ASSERT_EQ(beam.messages.messages.size(), 3U);
    EXPECT_EQ(beam.messages.messages[0].text, ReadError);
    EXPECT_EQ(beam.messages.messages[1].text, ReadError);
    EXPECT_EQ(beam.messages.messages[2].text, WriteError);
}

TEST(ScratchMappings, AReaderOrWriterOfOneFileIsNotMisledByAnAnalysisIntoAnother)
{
    RecordBeam first({6, 5});
    RecordBeam second({4});
    ASSERT_TRUE(first.Analyse());
    const std::vector<unsigned char> whole = FileBytes(first.Results());
    ScratchResultFile reader;
    ASSERT_TRUE(reader.Open(first.m.analysisResults));
    ScratchRecordWriter writer;
    ASSERT_TRUE(writer.Open(first.m, first.messages));
    ResultCaseRecord before;
    ASSERT_TRUE(reader.ReadCombination(3, before));
    ASSERT_TRUE(second.Analyse()); // the mapping now shows the other file
    ResultCaseRecord after;
    ASSERT_TRUE(reader.ReadCombination(3, after));
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    // The last combination's values are still in the model: its record is written again as it was.
    fs::resize_file(first.Results(), 3 * ResultRecordLength);
    ASSERT_TRUE(writer.WriteResultRecord(first.m, first.messages, 4));
    writer.Close();
    EXPECT_TRUE(FileBytes(first.Results()) == whole);
    EXPECT_TRUE(FileBytes(second.Results()).size() == static_cast<std::size_t>(ResultRecordLength));
}

TEST(ScratchMappings, AFullDiskIsTheWriteErrorAndLeavesTheRecordsAlone)
{
    RecordBeam beam({6, 5, 4});
    ASSERT_TRUE(beam.Analyse());
    const std::vector<unsigned char> whole = FileBytes(beam.Results());
    ASSERT_EQ(whole.size(), 8U * ResultRecordLength);

    // Results beyond the 32-bit range are refused before anything is written.
    beam.Uniform(LoadGroup::G, 1, 1e38F); // qL2/8 = 4.5e38 kNm on the 6 m span
    EXPECT_FALSE(beam.Analyse());
    ASSERT_EQ(beam.messages.messages.size(), 1U);
    EXPECT_EQ(beam.messages.messages[0].title, "Stiffness analysis");
    EXPECT_TRUE(FileBytes(beam.Results()) == whole);
    --beam.m.loadTables.G.UniformCount;

    // A file that may not grow beyond three records stands for a disk that fills up there.
    RecordBeam full({6, 5, 4});
    struct rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit saved = limit;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = 3 * ResultRecordLength;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool analysed = full.Analyse();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(analysed);
    ASSERT_EQ(full.messages.messages.size(), 1U);
    EXPECT_EQ(full.messages.messages[0].text, WriteError);
    EXPECT_EQ(FileBytes(full.Results()).size(), 3U * ResultRecordLength);
    EXPECT_TRUE(full.Analyse());
    EXPECT_TRUE(FileBytes(full.Results()) == whole);
}

TEST(ScratchMappingsDeathTest, AFaultOutsideTheRecordsStillEndsTheProgram)
{
    // The record writes install their SIGBUS handler; a fault in another mapping is not theirs
    // and ends the program (by the signal, or through a sanitizer's own handler).
    const auto endedByTheFault = [](int status) {
        return WIFSIGNALED(status) ? WTERMSIG(status) == SIGBUS : WIFEXITED(status) && WEXITSTATUS(status) != 0;
    };
    EXPECT_EXIT(
        {
            RecordBeam beam({6});
            beam.Analyse();
            const fs::path other = beam.folder / "other";
            WriteFile(other, std::vector<unsigned char>(8192, 1));
            const int fd = ::open(other.c_str(), O_RDWR);
            auto* bytes = static_cast<volatile unsigned char*>(
                ::mmap(nullptr, 8192, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
            ::ftruncate(fd, 0);
            bytes[100] = 2;
            std::exit(0);
        },
        endedByTheFault, "");
}

} // namespace
} // namespace zarvel
