// Builds the buckling section and the span moment diagrams from the model and runs, clears and reports
// the buckling check per span and combination.
#include "buckling/ModelLtbCheck.h"

#include "buckling/LateralTorsionalBuckling.h"

namespace zarvel {

// Feeds the buckling check from the shared model and hands its results back. Section properties,
// material settings and station moments are gathered into the check's own input types, CheckSpan
// runs the check on them, and the outcome is written to the model's BucklingData. Result and
// Restraints later read that same data, so the class itself holds no state. The moments carry no
// combination index: analysisResults must already hold the combination whose number is passed to
// CheckSpan.
LtbSectionValues LtbSectionOf(const Model& model)
{
    const CurrentSection& c = model.currentSection;
    const SectionInputs& in = model.sectionInputs;
    LtbSectionValues s;
    // Type 0 is not among the types SelectFlangeSection accepts, so a refused section comes out
    // with handled false even though its other values are still copied.
    s.SectionType = c.SectionValid ? c.SectionType : int16_t{0};
    s.SectH = c.SectH;
    s.SectB = c.SectB;
    s.SectB1 = c.SectB1;
    s.SectB2 = c.SectB2;
    s.SectIz = c.SectIz;
    s.SectIt = c.SectIt;
    s.SectIw = c.SectIw;
    s.SectWDesign = c.SectWDesign;
    s.SectMRdLtb = c.SectMRdLtb;
    s.SectZc = c.SectZc;
    s.SectZs = c.SectZs;
    s.SectZjTopCompressed = c.SectZjTopCompressed;
    s.SectZjBottomCompressed = c.SectZjBottomCompressed;
    s.SectWDesignTopCompressed = c.SectWDesignTopCompressed;
    s.SectWDesignBottomCompressed = c.SectWDesignBottomCompressed;
    s.SectMRdLtbTopCompressed = c.SectMRdLtbTopCompressed;
    s.SectMRdLtbBottomCompressed = c.SectMRdLtbBottomCompressed;
    s.SectPsiFTopCompressed = c.SectPsiFTopCompressed;
    s.SectPsiFBottomCompressed = c.SectPsiFBottomCompressed;
    // Copied for every section type; SelectFlangeSection uses them for type 41 in place of SectIz,
    // SectIt and SectIw.
    s.GeneralIz = in.GeneralIz;
    s.GeneralIt = in.GeneralIt;
    s.GeneralIw = in.GeneralIw;
    s.EModulus = model.designSettings.EModulus;
    s.YieldStrength = model.designSettings.YieldStrength;
    return s;
}

// Indexes the arrays without a range test, so the caller must pass a span from 1 to MaxSpans;
// CheckSpan tests it beforehand.
SpanDiagram LtbDiagramOf(const Model& model, int span)
{
    const AnalysisResults& a = model.analysisResults;
    return {a.GeometryStationX[span], a.ResultMoment[span], a.GeometryStationCount[span],
            model.structureModel.SpanLength[span]};
}

SpanArray<SpanDiagram> LtbDiagramsOf(const Model& model)
{
    SpanArray<SpanDiagram> diagrams{};
    // Spans count from 1, so entry 0 stays empty. The loop runs to MaxSpans, not to the number of
    // spans in use.
    for (int s = 1; s <= MaxSpans; ++s) {
        diagrams[s] = LtbDiagramOf(model, s);
    }
    return diagrams;
}

bool ModelLtbCheck::Runs(const Model& model) const
{
    // Closed sections are never checked, whatever the flags (the section calculation marks them).
    return !model.bucklingData.SkipLateralTorsionalBuckling && !model.bucklingData.LtbNotApplicable &&
           !model.currentSection.LtbCheckToBeCleared;
}

void ModelLtbCheck::ClearCombinationResults(Model& model) const
{
    BucklingData& data = model.bucklingData;
    ClearLtbCombinationResults(data);
    ForgetSpanStationPlans();
    // The labels under the spans show what this check finds, never an earlier project's codes.
    data.DiagramCode.clear();
    data.DiagramLabels.fill(DiagramLabel{});
}

void ModelLtbCheck::CheckSpan(Model& model, int16_t span, int16_t combination) const
{
    // An invalid span returns before the buckling data is touched.
    if (!IsSpanIndex(span)) {
        return;
    }
    const LtbSectionValues section = LtbSectionOf(model);
    // The check of a span reads that span's diagram alone.
    SpanArray<SpanDiagram> diagrams{};
    diagrams[span] = LtbDiagramOf(model, span);
    const LtbContext ctx{model.structureModel, model.loadTables.SpanLoaded, section, diagrams,
                         model.designSettings.LanguageCode};
    CheckLateralTorsionalBuckling(span, combination, ctx, model.bucklingData);
}

LtbSpanResult ModelLtbCheck::Result(const Model& model, int16_t span, int16_t combination) const
{
    LtbSpanResult r;
    // An index out of range yields the default result instead of reading outside the tables.
    if (!IsSpanIndex(span) || !IsCombinationIndex(combination)) {
        return r;
    }
    const BucklingData& d = model.bucklingData;
    r.TopUsage = d.LtbTopUsage[span][combination];
    r.BottomUsage = d.LtbBottomUsage[span][combination];
    r.TopSegmentNo = d.LtbTopSegmentNo[span][combination];
    r.BottomSegmentNo = d.LtbBottomSegmentNo[span][combination];
    // The stored flag has the opposite sense, so a cleared flag reads as computable.
    r.TopComputable = !d.LtbTopNotComputable[span][combination];
    r.BottomComputable = !d.LtbBottomNotComputable[span][combination];
    return r;
}

LtbSpanRestraints ModelLtbCheck::Restraints(const Model& model, int16_t span) const
{
    LtbSpanRestraints r;
    if (!IsSpanIndex(span)) {
        return r;
    }
    const BucklingData& d = model.bucklingData;
    r.TopHasRestraints = d.TopRestraintCount[span] > 0;
    r.BottomHasRestraints = d.BottomRestraintCount[span] > 0;
    r.TopContinuouslyRestrained = d.TopContinuouslyRestrained[span];
    r.BottomContinuouslyRestrained = d.BottomContinuouslyRestrained[span];
    return r;
}

} // namespace zarvel
