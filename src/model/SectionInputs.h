// The section windows' input: chosen profile-table rows and the typed dimensions and properties of
// every section family.
#pragma once

#include <cstdint>
#include <string>

namespace zarvel {

// What the section windows hold as input: the chosen table rows and the typed dimensions and
// properties of every section family. Row indexes are 0-based table rows. The defaults are the
// start-up state of a new program session.
struct SectionInputs {
    float SteelDensity = 7850.0F;   // kg/m3

    // Chosen rows of the profile tables.
    int16_t HeaIndex = 5;
    int16_t HebIndex = 0;
    int16_t HemIndex = 0;
    int16_t IpeIndex = 0;
    int16_t UpeIndex = 0;
    int16_t ShsHotIndex = 50;
    int16_t RhsHotIndex = 50;
    int16_t ShsColdIndex = 50;
    int16_t RhsColdIndex = 50;
    int16_t InpIndex = 11;
    int16_t UnpIndex = 10;
    int16_t UbIndex = 10;
    int16_t UcIndex = 10;
    int16_t UbpIndex = 10;
    int16_t JoistIndex = 10;
    int16_t PfcIndex = 10;
    int16_t ChIndex = 10;
    int16_t UkBeamSeries = 1;       // 1 UB, 2 UC, 3 UBP
    int16_t UkChannelSeries = 1;    // 1 PFC, 2 CH
    int16_t RhsUpright = 1;         // 1 standing as listed, 0 turned through 90 degrees

    // Circular tube.
    float TubeDiameter = 300.0F;
    float TubeThickness = 10.0F;
    int16_t TubeHotFinished = 1;    // 1 hot-finished, 0 cold-formed

    // Welded I with equal flanges.
    float WeldedIHeight = 0.0F;
    float WeldedIWidth = 0.0F;
    float WeldedIWebThickness = 0.0F;
    float WeldedIFlangeThickness = 0.0F;

    // Welded I with unequal flanges (flange 1 is the top flange).
    float MonoIHeight = 0.0F;
    float MonoIWidth1 = 0.0F;
    float MonoIWidth2 = 0.0F;
    float MonoIWebThickness = 0.0F;
    float MonoIFlangeThickness1 = 0.0F;
    float MonoIFlangeThickness2 = 0.0F;

    // Welded box.
    float BoxHeight = 0.0F;
    float BoxWidth = 0.0F;
    float BoxWebThickness = 0.0F;
    float BoxFlangeThickness = 0.0F;
    float BoxFlangeOverhang = 0.0F;
    int16_t BoxWeldOption = 0;

    // Box with unequal flanges.
    float BoxUnsymHeight = 0.0F;
    float BoxUnsymWidth1 = 0.0F;
    float BoxUnsymWidth2 = 0.0F;
    float BoxUnsymWebThickness = 0.0F;
    float BoxUnsymFlangeThickness1 = 0.0F;
    float BoxUnsymFlangeThickness2 = 0.0F;
    float BoxUnsymC = 0.0F;

    // HSQ sections (type 24 symmetric, type 25 with unequal overhangs).
    float HsqSymHeight = 0.0F;
    float HsqSymWidth1 = 0.0F;
    float HsqSymWidth2 = 0.0F;
    float HsqSymWebThickness = 0.0F;
    float HsqSymFlangeThickness1 = 0.0F;
    float HsqSymFlangeThickness2 = 0.0F;
    float HsqSymC = 0.0F;
    float HsqUnsymHeight = 0.0F;
    float HsqUnsymWidth1 = 0.0F;
    float HsqUnsymWidth2 = 0.0F;
    float HsqUnsymWebThickness = 0.0F;
    float HsqUnsymFlangeThickness1 = 0.0F;
    float HsqUnsymFlangeThickness2 = 0.0F;
    float HsqUnsymC = 0.0F;
    float HsqUnsymSpare = 0.0F;          // kept for the project file only
    float HsqFlangeLoadPercent = 0.0F;
    int16_t FlangeLoadingIgnored = 0;    // 0 flange loading considered, 1 not
    float CheckedSpanUniformLoad = 0.0F; // kN/m, set by the recalculation's flange test

    // General profile given by its properties.
    std::string GeneralIdent;            // 7 characters
    float GeneralArea = 0.0F;
    float GeneralShearAreaZ = 0.0F;
    float GeneralShearAreaY = 8000.0F;   // mm2, kept for the project file; no check reads it
    float GeneralIt = 0.0F;
    float GeneralIy = 0.0F;
    float GeneralIz = 0.0F;
    float GeneralIw = 0.0F;
    float GeneralWelY = 0.0F;
    float GeneralWplY = 0.0F;
    int16_t GeneralClass = 1;            // 1 for "1-2", 3 for "3"
    float GeneralTmax = 25.0F;
    // Values that only the project file stores and restores; no calculation reads them.
    float GeneralSpare1 = 0.0F;
    float GeneralSpare2 = 0.0F;
    float GeneralSpare3 = 0.0F;
    float GeneralSpare4 = 0.0F;
    int16_t JoistSpare = 0;

    // Set by the section windows: true for closed sections, which get no buckling check.
    bool LtbNotApplicable = false;
};

} // namespace zarvel
