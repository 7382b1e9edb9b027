// Reads the geometry and result records of the analysis for the code check, with the read-error
// message on failure.
#include "checks/AnalysisRecordReader.h"

#include "analysis/ScratchFiles.h"

namespace zarvel {

namespace {
constexpr int16_t AllStationArrays = 4;  // shear, moment and deflection
}

bool AnalysisRecordReader::ReadGeometryRecord(Model& model)
{
    return zarvel::ReadGeometryRecord(model, messages_);
}

bool AnalysisRecordReader::ReadResultRecord(Model& model, int16_t combination)
{
    if (!opened_) {
        opened_ = true;
        results_.Open(model.analysisResults); // a failed open is reported by the read below
    }
    return results_.ReadResult(model, messages_, combination, AllStationArrays);
}

bool RunCodeCheck(Model& model, const LtbCheck& ltb, MessageBox& messages)
{
    AnalysisRecordReader reader(messages);
    return RunCodeCheck(model, reader, ltb, messages);
}

} // namespace zarvel
