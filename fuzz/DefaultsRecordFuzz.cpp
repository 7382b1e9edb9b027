// Fuzzes the defaults record: a record the reader accepts must give positive, finite partial and
// load factors under its annex (never the zeros of a class or psi0 choice outside its table) and
// encode back to the same 88 bytes.
#include "FuzzInput.h"
#include "analysis/LoadFactors.h"
#include "files/DefaultsFile.h"
#include "model/Model.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

bool PositiveFinite(float v) { return std::isfinite(v) && v > 0.0F; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace zarvel;
    static const auto model = std::make_unique<Model>();
    // The record, then one byte for the grade table read before it: the shipped one (13 grades,
    // index 0 to 12), a shorter one or none (-1).
    const std::vector<uint8_t> record(data, data + std::min(size, DefaultsRecordLength));
    const int16_t gradeLastIndex =
        size > DefaultsRecordLength ? static_cast<int16_t>(data[DefaultsRecordLength] % 24 - 1) : int16_t{12};
    DesignSettings settings = ShippedDefaultSettings();
    if (!DecodeDefaultsRecord(record, settings, gradeLastIndex)) return 0;

    if (EncodeDefaultsRecord(settings) != std::vector<uint8_t>(data, data + DefaultsRecordLength)) fuzz::Finding();
    model->designSettings = settings;
    if (settings.AnnexCode != "Use") CalcLoadFactors(*model);
    SetMaterialFactors(*model);
    const DesignSettings& d = model->designSettings;
    if (!PositiveFinite(d.GammaM0) || !PositiveFinite(d.GammaM1) || !PositiveFinite(d.Eta)) fuzz::Finding();
    if (settings.AnnexCode == "Use") {
        for (float f : {d.UserLoadFactorGUlsA, d.UserLoadFactorGUlsB, d.UserLoadFactorQ1UlsA, d.UserLoadFactorQ1UlsB,
                        d.UserLoadFactorQ2UlsA, d.UserLoadFactorQ2UlsB}) {
            if (!PositiveFinite(f)) fuzz::Finding();
        }
    } else {
        for (float f : {d.LoadFactorG610a, d.LoadFactorG610b, d.LoadFactorQ1610a, d.LoadFactorQ1610b,
                        d.LoadFactorQ2610a, d.LoadFactorQ2610b, d.LoadFactorQ2Sls}) {
            if (!PositiveFinite(f)) fuzz::Finding();
        }
    }
    return 0;
}
