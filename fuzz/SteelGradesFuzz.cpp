// Fuzzes the steel-grade reader with any file text and either separator, then takes the strength
// of every grade index the grade box could hold (and one on each side) for thin and thick plates.
#include "SectionFuzzing.h"
#include "sections/SteelGrades.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace zarvel;
    fuzz::FuzzInput in(data, size);
    const char separator = (in.Byte() & 1U) != 0 ? ',' : '.';
    static Model model = fuzz::StartedModel();
    ReadMaterialText(model.sectionTables.SteelGrades, in.Rest(), separator);
    const int last = model.sectionTables.SteelGrades.SteelGradeLastIndex;
    if (last < -1 || last >= MaxSteelGrades) fuzz::Finding();
    for (int grade = -1; grade <= last + 1; ++grade) {
        for (float thickness : {10.0F, 60.0F}) {
            model.designSettings.YieldStrength = 355.0F;
            model.currentSection.SectTmax = thickness;
            if (SetSteelStrength(model, static_cast<int16_t>(grade)) &&
                !(fuzz::PositiveFinite(model.currentSection.Epsilon) && model.designSettings.YieldStrength > 0.0F)) {
                fuzz::Finding();
            }
        }
    }
    return 0;
}
