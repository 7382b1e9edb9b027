// The design settings: national annex, language, steel, partial and load factors, psi0 and class
// choices, and the annex captions written with the factors.
#pragma once

#include <cstdint>
#include <string>

namespace zarvel {

// The design settings: national annex, language, steel and partial factors, psi0 choices,
// consequence/safety classes and the user's load factors. The inputs are written by the settings
// window (and the defaults file); the derived values are written by the load-factor derivation.
struct DesignSettings {
    std::string AnnexCode = "Euc";     // "Euc", "Nor", "Swe", "Fin", "Den", "Uk ", "Use"
    std::string LanguageCode = "Eng";  // "Eng" or "Nor"
    int16_t SteelGradeIndex = 0;
    float YieldStrength = 0.0F;        // N/mm2
    float EModulusInput = 210000.0F;   // N/mm2, the typed elastic modulus
    float EtaUser = 0.0F;
    float GammaM0User = 0.0F;
    float GammaM1User = 0.0F;
    int16_t Psi0Q1Index = 0;
    int16_t Psi0Q2Index = 0;
    int16_t SwedenSafetyClass = 0;
    int16_t NorwayReliabilityClass = 0;
    int16_t DenmarkSafetyClass = 0;
    int16_t FinlandSafetyClass = 0;
    float UserLoadFactorGSlsA = 0.0F;
    float UserLoadFactorGSlsB = 0.0F;
    float UserLoadFactorGUlsA = 0.0F;
    float UserLoadFactorGUlsB = 0.0F;
    float UserLoadFactorQ1SlsA = 0.0F;
    float UserLoadFactorQ1SlsB = 0.0F;
    float UserLoadFactorQ1UlsA = 0.0F;
    float UserLoadFactorQ1UlsB = 0.0F;
    float UserLoadFactorQ2SlsA = 0.0F;
    float UserLoadFactorQ2SlsB = 0.0F;
    float UserLoadFactorQ2UlsA = 0.0F;
    float UserLoadFactorQ2UlsB = 0.0F;

    // Derived by the load-factor derivation from the inputs above.
    float GammaM0 = 0.0F;
    float GammaM1 = 0.0F;
    float Eta = 0.0F;
    float EModulus = 0.0F;
    float Psi0Q1 = 0.0F;
    float Psi0Q2 = 0.0F;
    float SwedenSk = 0.0F;
    float NorwayKfi = 0.0F;
    float DenmarkKfi = 0.0F;
    float FinlandKfi = 0.0F;

    // Partial load factors of the chosen annex: serviceability (characteristic) combination and
    // EN 1990 expressions 6.10a and 6.10b, per load group. Kept while the annex code is "Use".
    float LoadFactorGSls = 0.0F;
    float LoadFactorG610a = 0.0F;
    float LoadFactorG610b = 0.0F;
    float LoadFactorQ1Sls = 0.0F;
    float LoadFactorQ1610a = 0.0F;
    float LoadFactorQ1610b = 0.0F;
    float LoadFactorQ2Sls = 0.0F;
    float LoadFactorQ2610a = 0.0F;
    float LoadFactorQ2610b = 0.0F;

    // Captions of the main window's annex labels (named after the labels), written with the factors.
    struct AnnexCaptionTexts {
        std::string Lbl_psi0_1_2;
        std::string Lbl_psi0_2_2;
        std::string Lbl_safe_fac;
        std::string Lbl_kfi_1;
        std::string Lbl_kfi_2;
        std::string Lbl_safe_fac_sdf;
        std::string Lbl_kfi_sfd_1;
        std::string Lbl_kfi_sfd_2;
    };
    AnnexCaptionTexts AnnexCaptions;
};

} // namespace zarvel
