// The shared state of the program: one object holding one group per writing subsystem.
#pragma once

#include "model/AnalysisResults.h"
#include "model/AppState.h"
#include "model/BucklingData.h"
#include "model/CheckResults.h"
#include "model/CurrentSection.h"
#include "model/DesignSettings.h"
#include "model/Limits.h"
#include "model/LoadFormTexts.h"
#include "model/LoadTables.h"
#include "model/SectionInputs.h"
#include "model/SectionTables.h"
#include "model/StructureModel.h"

namespace zarvel {

// All shared state of the program: one object, one group per writing subsystem.
struct Model {
    DesignSettings designSettings;
    StructureModel structureModel;
    LoadTables loadTables;
    LoadFormTexts loadFormTexts;
    CurrentSection currentSection;
    SectionInputs sectionInputs;
    SectionTables sectionTables;
    AnalysisResults analysisResults;
    CheckResults checkResults;
    BucklingData bucklingData;
    AppState appState;
};

} // namespace zarvel
