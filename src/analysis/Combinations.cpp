// Combines a solved load group into the current combination with its annex or user-defined factors:
// G replaces, Q1 and Q2 add, at every station and support.
#include "analysis/Combinations.h"

#include "analysis/Float32.h"
#include "analysis/Supports.h"

#include <algorithm>

namespace zarvel {
namespace {

// Multiplies the per-case results of a solved group by its factors and gathers them in the
// combined arrays. G has to come first, since at the stations it overwrites the previous
// combination. Reactions are only added to, so the caller must set them to zero or to a kept sum
// before a new combination. Sums are formed in double precision and rounded to 32 bits after each
// group.
float Stored(double v) { return ToFloat32(v); }

} // namespace

GroupFactors FactorsOfGroup(const Model& model, LoadGroup group)
{
    const DesignSettings& d = model.designSettings;
    const bool ruleA = model.structureModel.CombinationRule == "610a";
    GroupFactors f;
    // User factors return early with serviceability combined, so CombinationKind1On has no effect
    // on them.
    if (d.AnnexCode == "Use") {
        switch (group) {
        case LoadGroup::G:
            f = {ruleA ? d.UserLoadFactorGSlsA : d.UserLoadFactorGSlsB,
                 ruleA ? d.UserLoadFactorGUlsA : d.UserLoadFactorGUlsB, true};
            break;
        case LoadGroup::Q1:
            f = {ruleA ? d.UserLoadFactorQ1SlsA : d.UserLoadFactorQ1SlsB,
                 ruleA ? d.UserLoadFactorQ1UlsA : d.UserLoadFactorQ1UlsB, true};
            break;
        case LoadGroup::Q2:
            f = {ruleA ? d.UserLoadFactorQ2SlsA : d.UserLoadFactorQ2SlsB,
                 ruleA ? d.UserLoadFactorQ2UlsA : d.UserLoadFactorQ2UlsB, true};
            break;
        }
        return f;
    }
    switch (group) {
    case LoadGroup::G:
        f = {d.LoadFactorGSls, ruleA ? d.LoadFactorG610a : d.LoadFactorG610b, true};
        break;
    case LoadGroup::Q1:
        f = {d.LoadFactorQ1Sls, ruleA ? d.LoadFactorQ1610a : d.LoadFactorQ1610b, true};
        break;
    case LoadGroup::Q2:
        f = {d.LoadFactorQ2Sls, ruleA ? d.LoadFactorQ2610a : d.LoadFactorQ2610b, true};
        break;
    }
    // When this is off, the combined deflections keep their old values for every group, G
    // included.
    f.combineServiceability = model.appState.CombinationKind1On;
    return f;
}

void CombineSpanResults(Model& model, LoadGroup group, int span)
{
    if (!IsSpanIndex(span) || span > AnalysedSpanCount(model.structureModel)) {
        return;
    }
    AnalysisResults& r = model.analysisResults;
    const GroupFactors f = FactorsOfGroup(model, group);
    const auto s = static_cast<std::size_t>(span);
    const bool replace = group == LoadGroup::G;
    // The clamp keeps a wrong station count from indexing outside the tables; a count of 0
    // combines nothing.
    const int count = std::clamp<int>(r.StationCount[s], 0, MaxStations);
    const auto& force = r.CaseStationForces[s];
    const auto& deflection = r.CaseDeflection[s];
    auto& combinedDeflection = r.CombinedDeflection[s];
    auto& shear = r.CombinedShear[s];
    auto& moment = r.CombinedMoment[s];
    for (int j = 1; j <= count; ++j) {
        const auto ji = static_cast<std::size_t>(j);
        // Forces are stored in pairs per station, shear before moment, counted from 1: station 3
        // reads elements 5 and 6.
        const double v = f.ultimate * static_cast<double>(force[2 * ji - 1]);
        const double m = f.ultimate * static_cast<double>(force[2 * ji]);
        if (replace) {
            if (f.combineServiceability) {
                combinedDeflection[ji] = Stored(f.serviceability * deflection[ji]);
            }
            shear[ji] = Stored(v);
            // The sign turns here and in the subtraction below: G with factor 1.35 and moment 100
            // stores -135, then Q1 with 1.5 and -40 gives -135 + 60 = -75.
            moment[ji] = Stored(-m);
        } else {
            if (f.combineServiceability) {
                combinedDeflection[ji] =
                    Stored(static_cast<double>(combinedDeflection[ji]) + f.serviceability * deflection[ji]);
            }
            shear[ji] = Stored(static_cast<double>(shear[ji]) + v);
            moment[ji] = Stored(static_cast<double>(moment[ji]) - m);
        }
    }
}

void CombineSupportReactions(Model& model, LoadGroup group)
{
    AnalysisResults& r = model.analysisResults;
    // Reactions use the ultimate factor only; no serviceability reactions are formed.
    const double fu = FactorsOfGroup(model, group).ultimate;
    const int supports = std::clamp<int>(model.structureModel.ReactionSupportCount, 0, MaxSupports);
    for (int i = 1; i <= supports; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Nothing is replaced here, so a second call for the same group counts it twice. From
        // zero, G with 1.35 and 20 gives 27, then Q1 with 1.5 and 10 gives 42.
        r.CombinedSupportForce[k] =
            Stored(static_cast<double>(r.CombinedSupportForce[k]) + fu * static_cast<double>(r.CaseSupportForce[k]));
        r.CombinedSupportMoment[k] =
            Stored(static_cast<double>(r.CombinedSupportMoment[k]) + fu * static_cast<double>(r.CaseSupportMoment[k]));
    }
}

} // namespace zarvel
