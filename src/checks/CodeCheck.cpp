// Runs the buckling step and the cross-section checks of every combination and span from the analysis
// records, and forms the governing values per span.
#include "checks/CodeCheck.h"

#include "checks/SpanMaxima.h"
#include "checks/StationLoop.h"
#include "sections/SectionCalculation.h"

#include <array>
#include <cmath>
#include <optional>

namespace zarvel {

namespace {

// Takes a check from cleared results to the governing values per span. The geometry record is read
// and compared with the model first, because its counts bound every later loop; then each
// combination's record is read and its spans are checked before the next one is read. Station
// maxima are stored per span and combination, and the span maxima are formed from them only after
// the last combination. Lateral-torsional buckling runs alongside through LtbCheck and keeps its
// own computable flags. The results count as valid only when the whole run has finished.
const char* const RecordsUnreadableText = "Error occurred trying to Use Open Resultdata ,read resultdata , please retry.";

// The geometry record must describe a beam the arrays can hold, and the beam that this
// recalculation analysed: the result records are read back for the model's spans and stations.
bool RecordsDescribeBeam(const Model& model)
{
    const AnalysisResults& a = model.analysisResults;
    // The span count is tested before the loop below uses it as an array bound.
    if (!IsSpanIndex(a.GeometrySpanCount) || a.GeometrySpanCount != model.structureModel.SpanCount
        || a.LoadCaseCount < 1 || a.LoadCaseCount > MaxCombinations || a.GeometryLoadCaseCount != a.LoadCaseCount) {
        return false;
    }
    for (int s = 1; s <= a.GeometrySpanCount; ++s) {
        if (!IsStationIndex(a.GeometryStationCount[s]) || a.GeometryStationCount[s] != a.StationCount[s]) {
            return false;
        }
    }
    return true;
}

// A span whose length or station positions in the geometry record are not numbers (a damaged
// record) cannot be checked: its results would stand at no position.
bool HasFiniteGeometry(const AnalysisResults& a, int span)
{
    // Relies on RecordsDescribeBeam having accepted the station counts, since they bound the loop
    // over the positions.
    if (!std::isfinite(a.GeometrySpanLength[span])) return false;
    for (int j = 1; j <= a.GeometryStationCount[span]; ++j) {
        if (!std::isfinite(a.GeometryStationX[span][j])) return false;
    }
    return true;
}

// Needs CheckSpan to have run for every span and combination. Works in two passes, because the
// segment to report belongs to the governing combination, which is known only once the maxima are
// found.
void FormLtbSpanMaxima(Model& model, const LtbCheck& ltb, int spanCount, int combinationCount)
{
    SpanCombinationTable<float> top{};
    SpanCombinationTable<float> bottom{};
    CheckResults& cr = model.checkResults;
    for (int s = 1; s <= spanCount; ++s) {
        cr.SpanLtbTopComputable[s] = true;
        cr.SpanLtbBottomComputable[s] = true;
        for (int c = 1; c <= combinationCount; ++c) {
            const LtbSpanResult r = ltb.Result(model, static_cast<int16_t>(s), static_cast<int16_t>(c));
            const bool topOk = r.TopComputable && std::isfinite(r.TopUsage);
            const bool bottomOk = r.BottomComputable && std::isfinite(r.BottomUsage);
            // One combination that cannot be computed marks the flange for the whole span, and
            // later ones cannot restore it.
            cr.SpanLtbTopComputable[s] = cr.SpanLtbTopComputable[s] && topOk;
            cr.SpanLtbBottomComputable[s] = cr.SpanLtbBottomComputable[s] && bottomOk;
            // Zero stands in for a value that cannot be computed, which keeps NaN out of the
            // search. Usages of 0.8, not computable and 0.6 give a maximum of 0.8 with the flag
            // false.
            top[s][c] = topOk ? r.TopUsage : 0.0F;
            bottom[s][c] = bottomOk ? r.BottomUsage : 0.0F;
        }
    }
    FindMaxAbsPerSpan(top, spanCount, combinationCount, cr.SpanMaxLtbTopUsage, cr.SpanMaxLtbTopComb);
    FindMaxAbsPerSpan(bottom, spanCount, combinationCount, cr.SpanMaxLtbBottomUsage, cr.SpanMaxLtbBottomComb);
    for (int s = 1; s <= spanCount; ++s) {
        const auto span = static_cast<int16_t>(s);
        const LtbSpanRestraints restraints = ltb.Restraints(model, span);
        if (restraints.TopHasRestraints) {
            cr.SpanMaxLtbTopSegment[s] = ltb.Result(model, span, cr.SpanMaxLtbTopComb[s]).TopSegmentNo;
        }
        if (restraints.BottomHasRestraints) {
            cr.SpanMaxLtbBottomSegment[s] = ltb.Result(model, span, cr.SpanMaxLtbBottomComb[s]).BottomSegmentNo;
        }
    }
}

} // namespace

// Copies by value, so later writes to the current section do not reach a running check. A field
// added to CheckSection must be copied here too, or it keeps its default.
CheckSection CheckSectionOf(const Model& model)
{
    const CurrentSection& c = model.currentSection;
    CheckSection s;
    s.SectionType = c.SectionType;
    s.SectH = c.SectH;
    s.SectB = c.SectB;
    s.SectTf = c.SectTf;
    s.SectTw = c.SectTw;
    s.SectHw = c.SectHw;
    s.SectArea = c.SectArea;
    s.SectB1 = c.SectB1;
    s.SectTf1 = c.SectTf1;
    s.SectB2 = c.SectB2;
    s.SectTf2 = c.SectTf2;
    s.SectClass = c.SectClass;
    s.SectClassTopCompressed = c.SectClassTopCompressed;
    s.SectClassBottomCompressed = c.SectClassBottomCompressed;
    s.SectMplRd = c.SectMplRd;
    s.SectMelRd = c.SectMelRd;
    s.SectMeffRd = c.SectMeffRd;
    s.SectMcRd = c.SectMcRd;
    s.SectMeffRdTopCompressed = c.SectMeffRdTopCompressed;
    s.SectMeffRdBottomCompressed = c.SectMeffRdBottomCompressed;
    s.SectMfRd = c.SectMfRd;
    s.SectVplRd = c.SectVplRd;
    s.SectMvRd = c.SectMvRd;
    s.SectVRd = c.SectVRd;
    s.SectHsqFlangeLoadFactor = c.SectHsqFlangeLoadFactor;
    s.Epsilon = c.Epsilon;
    return s;
}

// Gathers from three places: strength and factors from the design settings, elastic design from
// the current section, and the flange-loading switch from the section inputs.
CheckMaterial CheckMaterialOf(const Model& model)
{
    CheckMaterial m;
    m.YieldStrength = model.designSettings.YieldStrength;
    m.GammaM0 = model.designSettings.GammaM0;
    m.GammaM1 = model.designSettings.GammaM1;
    m.Eta = model.designSettings.Eta;
    m.ElasticDesign = model.currentSection.ElasticDesign;
    m.FlangeLoadingIgnored = model.sectionInputs.FlangeLoadingIgnored != 0;
    return m;
}

WebStiffening WebStiffeningOf(const Model& model, int span)
{
    const CheckResults& r = model.checkResults;
    if (!IsSpanIndex(span)) {
        return {};
    }
    // The values follow the member order of WebStiffening. Any nonzero end stiffener type counts
    // as a rigid end post.
    return {r.HasWebStiffeners[span] != 0, r.WebStiffenerSpacing[span], r.EndStiffenerType[span] != 0};
}

// Returns false when a record cannot be read or does not fit the beam. A span that cannot be
// checked does not fail the run; it is reported through its own computable flag.
bool RunCodeCheck(Model& model, ScratchRecordReader& reader, const LtbCheck& ltb, MessageBox& messages)
{
    CheckResults& results = model.checkResults;
    AnalysisResults& analysis = model.analysisResults;
    // Cleared first, so that every early return leaves the results marked as not valid.
    results.CodeCheckValid = false;
    ClearCombinationRecords(results);
    ltb.ClearCombinationResults(model);
    ClearUsagesAlongBeam(results);
    // Runs to MaxSpans, not the present span count, so that no value of an earlier, longer beam
    // remains.
    for (int s = 1; s <= MaxSpans; ++s) {
        results.ShearResistanceShown[s] = 0.0F;
    }

    if (!reader.ReadGeometryRecord(model)) {
        return false;
    }
    if (!RecordsDescribeBeam(model)) {
        // Shown only for a record that was read but does not match; for a failed read this routine
        // just returns.
        messages.Show("", RecordsUnreadableText, MessageIcon::Exclamation);
        return false;
    }
    const int spanCount = analysis.GeometrySpanCount;
    const int combinationCount = analysis.LoadCaseCount;

    const CheckSection section = CheckSectionOf(model);
    const CheckMaterial material = CheckMaterialOf(model);
    const SectionFamily family = SectionFamilyOf(section.SectionType);
    // One section serves all spans, so a failure here makes every span not computable, while the
    // run goes on.
    const bool sectionCheckable = model.currentSection.SectionValid && IsSectionTypeAvailable(section.SectionType)
                                  && IsCheckableSection(family, section, material);
    for (int s = 1; s <= spanCount; ++s) {
        results.SpanCheckComputable[s] = sectionCheckable && HasFiniteGeometry(analysis, s);
    }
    const bool ltbRuns = ltb.Runs(model);
    // The resistances of a span are the same in every combination.
    std::array<std::optional<SpanResistances>, MaxSpans + 1> spanResistances;
    for (int s = 1; s <= spanCount; ++s) {
        if (results.SpanCheckComputable[s]) {
            // Built only for computable spans. The loop below dereferences the entry under the
            // same flag, which this routine only ever turns from true to false.
            spanResistances[s].emplace(family, section, material, WebStiffeningOf(model, s));
        }
    }

    StationWorkingValues working;
    SpanCombinationMaxima maxima;
    for (int c = 1; c <= combinationCount; ++c) {
        const auto combination = static_cast<int16_t>(c);
        if (!reader.ReadResultRecord(model, combination)) {
            return false;
        }
        for (int s = 1; s <= spanCount; ++s) {
            const auto span = static_cast<int16_t>(s);
            // Stands outside the computable test, so buckling is checked even for a span whose
            // cross-section checks are skipped.
            if (ltbRuns) {
                ltb.CheckSpan(model, span, combination);
            }
            // Started afresh, so that a skipped span stores zeros and not the maxima of the span
            // before it.
            maxima = SpanCombinationMaxima{};
            if (results.SpanCheckComputable[s]) {
                const SpanCheckTargets targets{maxima, results.UsageMomentAlongBeam[s], results.UsageShearAlongBeam[s],
                                               results.ShearResistanceShown[s], working};
                if (!CheckSpanStations(*spanResistances[s], analysis.ResultShear[s], analysis.ResultMoment[s],
                                       analysis.GeometryStationCount[s], targets)) {
                    // The span is skipped in the remaining combinations; what earlier ones stored
                    // is cleared after the loop.
                    results.SpanCheckComputable[s] = false;
                    maxima = SpanCombinationMaxima{};
                }
            }
            StoreSpanMaxima(results, s, c, maxima);
        }
    }

    for (int s = 1; s <= spanCount; ++s) {
        if (!results.SpanCheckComputable[s]) {
            // Nothing of a span that could not be checked may read as a usage.
            for (int c = 1; c <= combinationCount; ++c) {
                // If combination 3 fails, the maxima of 1 and 2 are already stored, so all
                // combinations are overwritten. This must come before FormSpanMaxima, which would
                // otherwise pick them up.
                StoreSpanMaxima(results, s, c, SpanCombinationMaxima{});
            }
            results.UsageMomentAlongBeam[s].fill(0.0F);
            results.UsageShearAlongBeam[s].fill(0.0F);
            results.ShearResistanceShown[s] = 0.0F;
        }
    }
    FormSpanMaxima(results, spanCount, combinationCount);
    if (ltbRuns) {
        FormLtbSpanMaxima(model, ltb, spanCount, combinationCount);
        for (int s = 1; s <= spanCount; ++s) {
            // Must follow FormLtbSpanMaxima, which starts both flags at true and would undo an
            // earlier false.
            if (!HasFiniteGeometry(analysis, s)) {
                model.checkResults.SpanLtbTopComputable[s] = false;
                model.checkResults.SpanLtbBottomComputable[s] = false;
            }
        }
    }

    // Without a checked station the current section keeps its values; the shear area is replaced
    // only when a check has set one.
    if (working.StationChecked) {
        CurrentSection& current = model.currentSection;
        current.SectVEd = working.SectVEd;
        current.SectVRd = working.SectVRd;
        current.SectMvRd = working.SectMvRd;
        if (working.ShearAreaSet) {
            current.SectShearArea = working.SectShearArea;
        }
    }
    results.CodeCheckValid = true;
    return true;
}

} // namespace zarvel
