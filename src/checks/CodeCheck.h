// The code check over every ultimate combination, span and station, and the reading back of the
// analysis records it runs on.
#pragma once

#include "checks/CheckSection.h"
#include "checks/LtbCheck.h"
#include "model/Model.h"
#include "platform/MessageBox.h"

#include <cstdint>

namespace zarvel {

// Reads the analysis records of the current recalculation back into model.analysisResults.
// A read that fails has already told the user why and returns false.
class ScratchRecordReader {
public:
    virtual ~ScratchRecordReader() = default;
    // GeometrySpanCount, GeometryStationCount, GeometryStationX.
    virtual bool ReadGeometryRecord(Model& model) = 0;
    // ResultShear and ResultMoment (with the other arrays) of one ultimate combination.
    virtual bool ReadResultRecord(Model& model, int16_t combination) = 0;
};

// The section and material values of the current section as the checks read them.
CheckSection CheckSectionOf(const Model& model);
CheckMaterial CheckMaterialOf(const Model& model);
WebStiffening WebStiffeningOf(const Model& model, int span);

// The code check: for every ultimate combination and span the buckling step and the
// cross-section checks at every station, the governing values in model.checkResults. A failed
// read of the analysis records, or records that do not describe a beam, stop the check: false is
// returned and CodeCheckValid stays false. A span whose section cannot be checked is marked not
// computable. The section's working values (SectVEd, SectMvRd, SectVRd, SectShearArea) hold
// those of the last station checked.
bool RunCodeCheck(Model& model, ScratchRecordReader& reader, const LtbCheck& ltb, MessageBox& messages);

} // namespace zarvel
