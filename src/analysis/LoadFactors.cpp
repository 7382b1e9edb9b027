// The annex tables of load and class factors and psi0, and the setting of the nine load factors and
// the material partial factors from the annex code.
#include "analysis/LoadFactors.h"

#include "analysis/Float32.h"
#include "model/AnnexEta.h"
#include "text/NumberFormat.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zarvel {
namespace {

// How an annex factor is formed: constant x (class factor K, if set) x (psi0 of Q1 or Q2, if set).
enum class Psi : std::uint8_t { None, Q1, Q2 };
// The constant is a double so that the whole product is formed in double precision and narrowed to
// float once, when CalcLoadFactors stores it.
struct FactorRule {
    double constant;
    bool timesK;
    Psi psi;
};

// The nine factors in the order GSls, G610a, G610b, Q1Sls, Q1610a, Q1610b, Q2Sls, Q2610a, Q2610b.
struct AnnexRules {
    // Compared whole with AnnexCode, so "Uk " matches only with its trailing space.
    std::string_view code;
    // Entry i is written through pointer i of FactorTargets; the two orders must change together.
    std::array<FactorRule, 9> rules;
};

constexpr FactorRule One{1.0, false, Psi::None};
// Neither K nor psi0 is applied, so the variable-load factor stays at 0.0001 whatever the class or
// psi0 index.
constexpr FactorRule Variable6_10aOff{0.0001, false, Psi::None}; // 6.10a carries the permanent load only

constexpr std::array<AnnexRules, 6> AnnexTable{{
    {"Euc", {{One, {1.35, false, Psi::None}, {1.1475, false, Psi::None}, One, {1.5, false, Psi::Q1},
              {1.5, false, Psi::None}, {1.0, false, Psi::Q2}, {1.5, false, Psi::Q2}, {1.5, false, Psi::Q2}}}},
    {"Uk ", {{One, {1.35, false, Psi::None}, {1.24875, false, Psi::None}, One, {1.5, false, Psi::Q1},
              {1.5, false, Psi::None}, {1.0, false, Psi::Q2}, {1.5, false, Psi::Q2}, {1.5, false, Psi::Q2}}}},
    {"Nor", {{One, {1.35, false, Psi::None}, {1.2015, false, Psi::None}, One, {1.5, true, Psi::Q1},
              {1.5, true, Psi::None}, {1.0, false, Psi::Q2}, {1.5, true, Psi::Q2}, {1.5, true, Psi::Q2}}}},
    {"Swe", {{One, {1.35, true, Psi::None}, {0.89 * 1.35, true, Psi::None}, One, {1.5, true, Psi::Q1},
              {1.5, true, Psi::None}, {1.0, false, Psi::Q2}, {1.5, true, Psi::Q2}, {1.5, true, Psi::Q2}}}},
    {"Fin", {{One, {1.35, true, Psi::None}, {1.15, true, Psi::None}, One, Variable6_10aOff, {1.5, true, Psi::None},
              {1.0, false, Psi::Q2}, Variable6_10aOff, {1.5, true, Psi::Q2}}}},
    {"Den", {{One, {1.2, true, Psi::None}, {1.0, true, Psi::None}, One, Variable6_10aOff, {1.5, true, Psi::None},
              {1.0, false, Psi::Q2}, Variable6_10aOff, {1.5, true, Psi::Q2}}}},
}};

// Indexed from 0, unlike the class tables: index 5 gives 0.7.
constexpr std::array<float, 9> Psi0Table{0.2F, 0.3F, 0.4F, 0.5F, 0.6F, 0.7F, 0.8F, 0.9F, 1.0F};

// Class factor tables by class 1, 2, 3 (0 = no such class).
constexpr std::array<float, 3> NorwayKfiTable{0.9F, 1.0F, 0.0F};
constexpr std::array<float, 3> SwedenSkTable{0.83F, 0.91F, 1.0F};
constexpr std::array<float, 3> FinlandKfiTable{0.9F, 1.0F, 1.1F};
constexpr std::array<float, 3> DenmarkKfiTable{0.9F, 1.0F, 1.1F};

// Classes count from 1, so Swedish class 2 reads element 1, 0.91. A class outside 1 to 3, or an
// entry of 0 such as Norwegian class 3, leaves the target's earlier value in place.
void SetFromTable(float& target, const std::array<float, 3>& table, int16_t cls)
{
    if (cls >= 1 && cls <= 3 && table[static_cast<std::size_t>(cls - 1)] != 0.0F) {
        target = table[static_cast<std::size_t>(cls - 1)];
    }
}

// The pointers refer into the settings passed in and are valid only as long as that object lives.
std::array<float*, 9> FactorTargets(DesignSettings& d)
{
    return {&d.LoadFactorGSls,  &d.LoadFactorG610a,  &d.LoadFactorG610b,  &d.LoadFactorQ1Sls, &d.LoadFactorQ1610a,
            &d.LoadFactorQ1610b, &d.LoadFactorQ2Sls, &d.LoadFactorQ2610a, &d.LoadFactorQ2610b};
}

} // namespace

bool AnnexClassFactor(const std::string& annexCode, int16_t classValue, float& factor)
{
    const std::array<float, 3>* table = annexCode == "Nor"   ? &NorwayKfiTable
                                        : annexCode == "Swe" ? &SwedenSkTable
                                        : annexCode == "Fin" ? &FinlandKfiTable
                                        : annexCode == "Den" ? &DenmarkKfiTable
                                                             : nullptr;
    if (table == nullptr || classValue < 1 || classValue > 3) return false;
    const float value = (*table)[static_cast<std::size_t>(classValue - 1)];
    // An entry of 0 counts as no such class; the caller's factor is written only on success.
    if (value == 0.0F) return false;
    factor = value;
    return true;
}

// Class factors and psi0 must be settled first, because the captions and the nine products below
// read them. Example: "Nor", class 1, psi0 of Q1 0.7 gives K = 0.9, so Q1 gets 1.5 x 0.9 x 0.7 =
// 0.945 in 6.10a and 1.5 x 0.9 = 1.35 in 6.10b.
void CalcLoadFactors(Model& model)
{
    DesignSettings& d = model.designSettings;
    const char sep = model.appState.DecimalSeparator();
    SetFromTable(d.NorwayKfi, NorwayKfiTable, d.NorwayReliabilityClass);
    SetFromTable(d.SwedenSk, SwedenSkTable, d.SwedenSafetyClass);
    SetFromTable(d.FinlandKfi, FinlandKfiTable, d.FinlandSafetyClass);
    SetFromTable(d.DenmarkKfi, DenmarkKfiTable, d.DenmarkSafetyClass);
    // The lower bound matters as much as the upper: a negative index cast to size_t would become a
    // huge one.
    if (d.Psi0Q1Index >= 0 && d.Psi0Q1Index <= 8) {
        d.Psi0Q1 = Psi0Table[static_cast<std::size_t>(d.Psi0Q1Index)];
    }
    if (d.Psi0Q2Index >= 0 && d.Psi0Q2Index <= 8) {
        d.Psi0Q2 = Psi0Table[static_cast<std::size_t>(d.Psi0Q2Index)];
    }
    auto& captions = d.AnnexCaptions;
    // Formatted from the stored value, so after an index out of range the caption still shows the
    // psi0 in force.
    captions.Lbl_psi0_1_2 = FormatNumber(d.Psi0Q1, "0.0", sep);
    captions.Lbl_psi0_2_2 = FormatNumber(d.Psi0Q2, "0.0", sep);

    // Stays 1.0 for "Euc" and "Uk ", whose rules do not use K.
    double k = 1.0;
    const std::string& code = d.AnnexCode;
    if (code == "Nor") {
        k = d.NorwayKfi;
        // Every class other than 1 is shown as the range, not as its number.
        captions.Lbl_safe_fac = d.NorwayReliabilityClass == 1 ? FormatNumber(d.NorwayReliabilityClass, "0", sep) : "2 - 4";
        captions.Lbl_kfi_1 = "Kfi =";
        captions.Lbl_kfi_2 = FormatNumber(d.NorwayKfi, "0.00", sep);
    } else if (code == "Swe" || code == "Fin" || code == "Den") {
        const int16_t cls = code == "Swe" ? d.SwedenSafetyClass : code == "Fin" ? d.FinlandSafetyClass
                                                                                : d.DenmarkSafetyClass;
        const float factor = code == "Swe" ? d.SwedenSk : code == "Fin" ? d.FinlandKfi : d.DenmarkKfi;
        k = factor;
        captions.Lbl_safe_fac_sdf = FormatNumber(cls, "0", sep);
        captions.Lbl_kfi_sfd_1 = code == "Swe" ? "Sk =" : "Kfi =";
        captions.Lbl_kfi_sfd_2 = FormatNumber(factor, "0.00", sep);
    }

    // The codes in the table differ, so at most one row is applied; without a match all nine
    // factors keep their values.
    for (const AnnexRules& annex : AnnexTable) {
        if (annex.code != code) {
            continue;
        }
        const auto targets = FactorTargets(d);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const FactorRule& rule = annex.rules[i];
            double value = rule.constant;
            if (rule.timesK) {
                value *= k;
            }
            // Psi0 is applied after K. Example: "Fin", class 3, psi0 of Q2 0.5 gives 1.5 x 1.1 x
            // 0.5 = 0.825 for Q2 in 6.10b.
            if (rule.psi == Psi::Q1) {
                value *= static_cast<double>(d.Psi0Q1);
            } else if (rule.psi == Psi::Q2) {
                value *= static_cast<double>(d.Psi0Q2);
            }
            *targets[i] = ToFloat32(value);
        }
    }
}

// An unknown code leaves gammaM0, gammaM1 and eta unchanged, but the modulus is still taken over.
void SetMaterialFactors(Model& model)
{
    DesignSettings& d = model.designSettings;
    const std::string& code = d.AnnexCode;
    // Computed for every code, yet the "Use" branch ignores it and takes EtaUser.
    const float eta = AnnexEta(code, d.YieldStrength);
    if (code == "Euc" || code == "Swe" || code == "Fin" || code == "Uk ") {
        d.GammaM0 = 1.0F;
        d.GammaM1 = 1.0F;
        d.Eta = eta;
    } else if (code == "Nor") {
        d.GammaM0 = 1.05F;
        d.GammaM1 = 1.05F;
        d.Eta = eta;
    } else if (code == "Den") {
        d.GammaM0 = 1.1F;
        d.GammaM1 = 1.2F;
        d.Eta = eta;
    } else if (code == "Use") {
        d.GammaM0 = d.GammaM0User;
        d.GammaM1 = d.GammaM1User;
        d.Eta = d.EtaUser;
    }
    // Outside the branches, so the typed modulus applies under every annex.
    d.EModulus = d.EModulusInput;
}

} // namespace zarvel
