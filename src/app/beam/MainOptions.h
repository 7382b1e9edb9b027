// The design and combination options, the steel grade and typed yield strength of the main window,
// as input operations that say whether a recalculation must follow.
#pragma once

#include "app/beam/SpansAndSupports.h"
#include "model/Model.h"
#include "platform/MessageBox.h"

#include <cstdint>
#include <string>

namespace zarvel {

// The design options, combination choices, steel grade and yield strength of the main window.
// Every operation does nothing while a project is being loaded (the window fills its controls
// then), and returns whether the change was stored and a recalculation must follow.

// Self weight of the section added to the permanent loads.
InputOutcome SetSelfWeightOption(Model& model, bool ticked);
// Class 1 and 2 sections designed elastically.
InputOutcome SetElasticDesignOption(Model& model, bool ticked);
// Effective-width reduction of the flanges, resp. the web, left out.
InputOutcome SetIgnoreFlangeBucklingOption(Model& model, bool ticked);
InputOutcome SetIgnoreWebBucklingOption(Model& model, bool ticked);
// Lateral-torsional buckling checked or not. Switching it off removes the lateral restraints of
// every span (switching it on again does not bring them back); switching it on for a general
// profile puts the load at the shear centre.
InputOutcome SetLateralTorsionalBucklingOption(Model& model, bool ticked);
// What clearing the buckling box does to the model: no buckling check and every restraint
// deleted. Also run by the recalculation for a closed section.
void ClearLateralTorsionalBucklingCheck(Model& model);

// EN 1990 expression "610a" or "610b".
InputOutcome SetCombinationRule(Model& model, const std::string& rule);
// 1: total load, 2: pattern loading of Q1.
InputOutcome SetLoadCombinationMode(Model& model, int16_t mode);

// A choice in the steel-grade list. Every grade but the last sets the yield strength by the
// section's thickness, and the yield-strength box is locked showing it; the last entry unlocks the
// box for a typed strength.
struct SteelGradeOutcome : InputOutcome {
    bool yieldBoxEnabled = false;
    std::string yieldBoxText; // empty: the box keeps its text
};
SteelGradeOutcome ChooseSteelGrade(Model& model, int16_t listIndex);

// Leaving the yield-strength box: the text is shown as a whole number ("#00"); a strength of 50
// to 2000 N/mm2 is stored and recalculated. Anything else shows its message, and the model keeps
// the strength it had; the box keeps the focus.
InputOutcome StoreYieldStrength(Model& model, MessageBox& messages, std::string& text);

// A 32-bit value in its shortest text that reads back as the same value.
std::string PlainNumberText(const Model& model, float value);

// The load windows open only while every span has a length.
bool LoadWindowsAvailable(const Model& model);

// The theory manual beside the program.
std::string TheoryManualPath(const AppState& app);

// The window of the combination expressions of a national annex; empty for an unknown code.
std::string CombinationExpressionFormName(const std::string& annexCode);

} // namespace zarvel
