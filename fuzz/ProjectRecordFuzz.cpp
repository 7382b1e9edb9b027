// Fuzz target of the project-file reader: any byte string goes through the decoder, the field
// checks and, when usable, the copy into a model, which is then stored and encoded again; the
// second encoding must decode to the same bytes.

#include "files/ProjectCopy.h"
#include "files/ProjectRecord.h"
#include "model/Model.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace zarvel;
    const auto record = DecodeProjectRecord(data, size);
    if (!record) return 0;
    static const auto blank = std::make_unique<Model>();
    // Without profile tables only the plate, tube and general sections are usable; give the
    // checks a grade list so the grade index is tested against it.
    static Model* model = [] {
        auto* m = new Model(*blank);
        m->sectionTables.SteelGrades.SteelGradeLastIndex = 5;
        return m;
    }();
    if (!IsUsableProjectRecord(*record, *model)) return 0;
    LoadProjectFromRecord(*record, *model);
    const auto bytes = EncodeProjectRecord(StoreProjectInRecord(*model, model->appState.ProjectName,
                                                                model->appState.BeamId));
    if (!bytes) return 0;
    const auto again = DecodeProjectRecord(*bytes);
    if (!again || EncodeProjectRecord(*again) != bytes) __builtin_trap();
    return 0;
}
