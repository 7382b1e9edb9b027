// Test fixtures of the code check: a stand-in for the analysis records and the IPE 300 in S235.
#pragma once

#include "checks/CodeCheck.h"
#include "model/Model.h"
#include "sections/ProfileTables.h"
#include "sections/SteelGrades.h"

#include <functional>
#include <memory>

namespace zarvel::testing {

// Stands for the analysis records: fills the read-back arrays from a function of
// (combination, span, x) and can be told to fail.
class FakeRecordReader : public ScratchRecordReader {
public:
    struct Forces {
        float shear;   // kN
        float moment;  // kNm, negative compresses the top flange
    };
    std::function<Forces(int combination, int span, double x)> forces;
    int16_t spanCount = 1;
    int16_t loadCaseCount = 1;
    SpanArray<float> spanLength{};  // m
    bool failGeometry = false;
    int failCombination = 0;        // the result record of this combination cannot be read
    int resultReads = 0;

    // Station 1 at x = 0, station 2 at x = L, 3..51 the 49 interior points at L/50.
    static double StationX(double length, int station)
    {
        if (station == 1) {
            return 0.0;
        }
        if (station == 2) {
            return length;
        }
        return length * (station - 2) / 50.0;
    }

    // What the analysis of the recalculation leaves in the model beside the records.
    void Analyse(Model& model) const
    {
        model.structureModel.SpanCount = spanCount;
        model.analysisResults.LoadCaseCount = loadCaseCount;
        for (int s = 1; s <= spanCount && s <= MaxSpans; ++s) {
            model.analysisResults.StationCount[s] = 51;
        }
    }

    bool ReadGeometryRecord(Model& model) override
    {
        if (failGeometry) {
            return false;
        }
        AnalysisResults& a = model.analysisResults;
        a.GeometrySpanCount = spanCount;
        a.GeometryLoadCaseCount = loadCaseCount;
        for (int s = 1; s <= spanCount && s <= MaxSpans; ++s) {
            a.GeometrySpanLength[s] = spanLength[s];
            a.GeometryStationCount[s] = 51;
            for (int j = 1; j <= 51; ++j) {
                a.GeometryStationX[s][j] = static_cast<float>(StationX(spanLength[s], j));
            }
        }
        return true;
    }

    bool ReadResultRecord(Model& model, int16_t combination) override
    {
        ++resultReads;
        if (combination == failCombination) {
            return false;
        }
        AnalysisResults& a = model.analysisResults;
        for (int s = 1; s <= spanCount && s <= MaxSpans; ++s) {
            for (int j = 1; j <= 51; ++j) {
                const Forces f = forces(combination, s, StationX(spanLength[s], j));
                a.ResultShear[s][j] = f.shear;
                a.ResultMoment[s][j] = f.moment;
            }
        }
        return true;
    }
};

// A model whose section the section calculation computes: S355 (355 N/mm2 up to 40 mm, 335 above),
// gamma_M0 = gamma_M1 = 1.0, eta = 1.2, E = 210000 N/mm2, one span.
inline Model MakeS355Model()
{
    Model model;
    ReadMaterialText(model.sectionTables.SteelGrades, "S355\t355\t335\nTyped\t0\t0\n");
    DesignSettings& d = model.designSettings;
    d.AnnexCode = "Euc";
    d.SteelGradeIndex = 0;
    d.GammaM0 = 1.0F;
    d.GammaM1 = 1.0F;
    d.Eta = 1.2F;
    d.EModulus = 210000.0F;
    model.structureModel.SpanCount = 1;
    return model;
}

// IPE 300 (EN 10365: h 300, b 150, tw 7.1, tf 10.7, r 15, A 5381 mm2, Av,z 2568 mm2,
// Wel,y 557.1e3 mm3, Wpl,y 628.4e3 mm3) in S235, gamma_M0 = gamma_M1 = 1.0, eta = 1.2, class 1:
// M_pl,Rd = 628.4e3 x 235 / 1e6 = 147.674 kNm, V_pl,Rd = 2568 x 235 / sqrt(3) / 1000 = 348.42 kN,
// M_f,Rd = 150 x 10.7 x 289.3 x 235 / 1e6 = 109.11 kNm.
inline void SetIpe300S235(Model& model)
{
    CurrentSection& c = model.currentSection;
    c.SectionType = 4;
    c.SectionValid = true;
    c.SectH = 300.0F;
    c.SectB = 150.0F;
    c.SectTw = 7.1F;
    c.SectTf = 10.7F;
    c.SectHw = 300.0F - 2.0F * 10.7F;
    c.SectArea = 5381.0F;
    c.SectClass = 1;
    c.SectMplRd = 147.674F;
    c.SectMelRd = 130.9185F;
    c.SectMeffRd = 130.9185F;
    c.SectMcRd = 147.674F;
    c.SectMfRd = 109.11F;
    c.SectVplRd = 348.42F;
    c.Epsilon = 1.0F;
    DesignSettings& d = model.designSettings;
    d.YieldStrength = 235.0F;
    d.GammaM0 = 1.0F;
    d.GammaM1 = 1.0F;
    d.Eta = 1.2F;
    for (int s = 1; s <= MaxSpans; ++s) {
        model.checkResults.WebStiffenerSpacing[s] = 6000.0F;
    }
}

// HEA 1000 (row 23 of the shipped table: h 990, b 300, tw 16.5, tf 31, r 30, A 34 685 mm2) in
// S460 under the Danish factors gammaM0 = 1.1, gammaM1 = 1.2, eta = 1.2 (fy <= 460).
inline std::unique_ptr<Model> Hea1000S460Danish()
{
    auto model = std::make_unique<Model>();
    ReadMaterialText(model->sectionTables.SteelGrades, "S460\t460\t430\nTyped\t0\t0\n");
    ReadAllProfileTables(model->sectionTables, ZARVEL_BIN_DIR);
    DesignSettings& d = model->designSettings;
    d.AnnexCode = "Den";
    d.SteelGradeIndex = 0;
    d.GammaM0 = 1.1F;
    d.GammaM1 = 1.2F;
    model->structureModel.SpanCount = 1;
    model->sectionInputs.HeaIndex = 23;
    model->currentSection.SectionType = 1;
    model->checkResults.WebStiffenerSpacing[1] = 10000.0F;  // a = L, no intermediate stiffeners
    return model;
}

} // namespace zarvel::testing
