// Reading of the analysis's record files for the code check, and the code check of a recalculation
// on those files.
#pragma once

#include "analysis/ScratchFiles.h"
#include "checks/CodeCheck.h"
#include "platform/MessageBox.h"

namespace zarvel {

// Reads the analysis's record files "Geometri" and "Resultater" of the current recalculation; a
// failed read shows the read-error message through the given message box. "Resultater" stays open
// for all the combinations of one check.
class AnalysisRecordReader final : public ScratchRecordReader {
public:
    explicit AnalysisRecordReader(MessageBox& messages) : messages_(messages) {}
    bool ReadGeometryRecord(Model& model) override;
    bool ReadResultRecord(Model& model, int16_t combination) override;

private:
    MessageBox& messages_;
    ScratchResultFile results_;
    bool opened_ = false;
};

// The code check of a recalculation on the analysis's record files.
bool RunCodeCheck(Model& model, const LtbCheck& ltb, MessageBox& messages);

} // namespace zarvel
