// Fuzzes the scratch records "Geometri" and "Resultater" as a damaged disk could leave them: the
// records of a sound two-span analysis with bytes overwritten by the input, read back by the code
// check. The check either stops with its message or shows finite values and "not computed".
#include "FuzzInput.h"
#include "analysis/ScratchFiles.h"
#include "app/Recalculate.h"
#include "app/Startup.h"
#include "buckling/ModelLtbCheck.h"
#include "checks/AnalysisRecordReader.h"
#include "checks/ResultLabels.h"
#include "files/FileIo.h"
#include "platform/testing/RecordingMessageBox.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using namespace zarvel;

// Damages the two scratch files of one sound analysis and runs the code check on them. The
// analysis runs once per process, and its model, file paths and file bytes are kept here. Each
// input patches copies of the bytes, writes them over the same two files and gives RunCodeCheck a
// copy of the kept model, which carries the scratch folder those paths were built from.
struct SoundAnalysis {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    std::filesystem::path geometryFile;
    std::filesystem::path resultFile;
    std::vector<uint8_t> geometry;
    std::vector<uint8_t> results;
};

const SoundAnalysis& Sound()
{
    // The static initialiser runs on the first call only, so later inputs skip the start-up and
    // the analysis.
    static const SoundAnalysis sound = [] {
        SoundAnalysis s;
        RecordingMessageBox messages;
        StartupModel(*s.model, {ZARVEL_BIN_DIR, "/nonexistent/zarvel-fuzz/defaults.dat"}, messages);
        RecalculateContext context{messages, nullptr, nullptr, nullptr};
        if (Recalculate(*s.model, context) != RecalculateOutcome::Completed) fuzz::Finding();
        const std::filesystem::path folder = s.model->analysisResults.ScratchFolder;
        s.geometryFile = folder / GeometryFileName;
        s.resultFile = folder / ResultCaseFileName;
        s.geometry = ReadWholeFile(s.geometryFile.string()).value_or(std::vector<uint8_t>{});
        s.results = ReadWholeFile(s.resultFile.string()).value_or(std::vector<uint8_t>{});
        // Both sizes are divisors in the remainders below, so an empty file must stop the run
        // here.
        if (s.geometry.empty() || s.results.empty()) fuzz::Finding();
        return s;
    }();
    return sound;
}

void Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::size_t length)
{
    // Truncation removes what the previous input wrote; otherwise a shorter file would keep the
    // old tail.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(length));
}

// A hidden label or one marked not computable passes whatever its value holds.
bool Finite(const ResultLabel& label) { return !label.shown || label.notComputable || std::isfinite(label.value); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const SoundAnalysis& sound = Sound();
    fuzz::FuzzInput in(data, size);
    // First byte: how the files end (bit 0: "Geometri" cut short, bit 1: "Resultater" cut short).
    const uint8_t ends = in.Byte();
    std::vector<uint8_t> geometry = sound.geometry;
    std::vector<uint8_t> results = sound.results;
    // The mask clears the sign bit and the remainder keeps the length below the full size, so a
    // cut file loses at least one byte and may be empty: 2500 with a size of 1000 leaves 500
    // bytes.
    const std::size_t geometryLength = (ends & 1U) != 0 ? static_cast<std::size_t>(in.Int16() & 0x3FFF) % geometry.size()
                                                        : geometry.size();
    const std::size_t resultLength = (ends & 2U) != 0 ? static_cast<std::size_t>(in.Int16() & 0x7FFF) % results.size()
                                                      : results.size();
    // Then patches of 8 bytes: the file (bit 0), an offset (3 bytes), 4 bytes to write there.
    while (!in.Empty()) {
        const uint8_t which = in.Byte();
        std::size_t offset = in.Byte();
        // The low byte comes first: bytes 16, 2, 0 give 528, which wraps to 28 in a file of 500
        // bytes.
        offset |= static_cast<std::size_t>(in.Byte()) << 8U;
        offset |= static_cast<std::size_t>(in.Byte()) << 16U;
        std::vector<uint8_t>& target = (which & 1U) != 0 ? results : geometry;
        offset %= target.size();
        for (int k = 0; k < 4; ++k) {
            const uint8_t byte = in.Byte();
            // A patch that runs past the end is dropped there, but its bytes are still read, so
            // the next patch starts at the same place in the input.
            if (offset + static_cast<std::size_t>(k) < target.size()) target[offset + static_cast<std::size_t>(k)] = byte;
        }
    }
    // The cut is applied after the patches, so a patch beyond the cut never reaches the file.
    Write(sound.geometryFile, geometry, geometryLength);
    Write(sound.resultFile, results, resultLength);

    static Model model;
    // Copying the whole model keeps the results of the previous input out of this check.
    model = *sound.model;
    RecordingMessageBox messages;
    const ModelLtbCheck ltb;
    if (!RunCodeCheck(model, ltb, messages)) {
        // A refusal must have shown a message and must leave the check results marked not valid.
        if (messages.messages.empty() || model.checkResults.CodeCheckValid) fuzz::Finding();
        return 0;
    }
    const CodeCheckLabels labels = CodeCheckResultLabels(model, ltb);
    for (const SpanResultLabels& span : labels.spans) {
        for (const ResultLabel* label : {&span.Lbl_mxl, &span.Lbl_mom, &span.Lbl_txl, &span.Lbl_tau,
                                         &span.Lbl_vipp_top, &span.Lbl_vipp_bot}) {
            if (!Finite(*label)) fuzz::Finding();
        }
    }
    return 0;
}
