// Test fixture of the section tests: a model with the recommended factors and test grades, and
// helpers to write table rows and compute the section.
#pragma once

#include "model/Model.h"
#include "platform/testing/RecordingMessageBox.h"
#include "sections/SectionCalculation.h"
#include "sections/SteelGrades.h"
#include "TypedSections.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace zarvel::testing {

// Grades of the tests: S235, S355 and S460 with their EN 1993-1-1 Table 3.1 strengths for
// t <= 40 mm and 40 < t <= 80 mm, then the entry for a typed strength.
inline constexpr int16_t GradeS235 = 0;
inline constexpr int16_t GradeS355 = 1;
inline constexpr int16_t GradeS460 = 2;
inline constexpr int16_t GradeTyped = 3;

// A model with the recommended factors (gammaM0 = gammaM1 = 1.0, eta = 1.2) and the test grades.
inline Model MakeSectionModel(int16_t grade = GradeS235)
{
    Model model;
    ReadMaterialText(model.sectionTables.SteelGrades, "S235\t235\t215\nS355\t355\t335\nS460\t460\t430\nTyped\t0\t0\n");
    model.designSettings.AnnexCode = "Euc";
    model.designSettings.SteelGradeIndex = grade;
    model.designSettings.GammaM0 = 1.0F;
    model.designSettings.GammaM1 = 1.0F;
    model.designSettings.Eta = 1.2F;
    model.structureModel.SpanCount = 1;
    return model;
}

// Writes one row (columns 1..n in order) into a profile table and marks the rows up to it as read.
template <typename Table>
void SetRow(Table& table, int row, std::initializer_list<float> columns)
{
    int c = 1;
    for (float v : columns) table.Cells[static_cast<unsigned>(row)][static_cast<unsigned>(c++)] = v;
    if (table.RowsComplete < row + 1) table.RowsComplete = static_cast<int16_t>(row + 1);
}

// Computes span 1 of the current section; fails the test on a refusal.
inline void Calculate(Model& model)
{
    RecordingMessageBox box;
    ASSERT_TRUE(CalculateSection(model, 1, box)) << (box.messages.empty() ? "" : box.messages[0].text);
    ASSERT_TRUE(box.messages.empty());
}

} // namespace zarvel::testing
