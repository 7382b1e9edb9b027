// Sets the start section, the buckling and stiffener input of every span and the start dimensions of
// every section family.
#include "app/beam/SteelState.h"

#include "model/Model.h"

namespace zarvel {

namespace {

// Overwrites the steel part of the model with fixed start values: section inputs, current section,
// buckling data and the stiffener input kept in the check results. InitSteelState is the entry
// point and calls this helper for the list positions and dimensions of the section families, so a
// family has values before the user first picks it. The span loop reads SpanCount and SpanLength
// and the last step reads AppPath, so these must be in the model before the call.
void SetSectionStartValues(SectionInputs& in)
{
    in.HeaIndex = 5; // HEA 200
    in.HebIndex = 0;
    in.HemIndex = 0;
    in.IpeIndex = 10;
    in.UpeIndex = 10;
    in.UnpIndex = 10;
    in.InpIndex = 11;
    in.ShsHotIndex = 50;
    in.RhsHotIndex = 50;
    in.ShsColdIndex = 50;
    in.RhsColdIndex = 50;
    in.UkBeamSeries = 1;
    in.UkChannelSeries = 1;
    in.UbIndex = 10;
    in.UcIndex = 10;
    in.UbpIndex = 10;
    in.JoistIndex = 10;
    in.PfcIndex = 10;
    in.ChIndex = 10;

    in.WeldedIHeight = 600;
    in.WeldedIWidth = 300;
    in.WeldedIWebThickness = 12;
    in.WeldedIFlangeThickness = 20;

    in.MonoIHeight = 600;
    in.MonoIWidth1 = 200;
    in.MonoIWidth2 = 400;
    in.MonoIWebThickness = 12;
    in.MonoIFlangeThickness1 = 20;
    in.MonoIFlangeThickness2 = 20;

    in.BoxHeight = 600;
    in.BoxWidth = 600;
    in.BoxFlangeOverhang = 50;
    in.BoxWebThickness = 10;
    in.BoxFlangeThickness = 20;

    in.HsqSymHeight = 300;
    in.HsqSymWidth1 = 300;
    in.HsqSymWidth2 = 540;
    in.HsqSymC = 5;
    in.HsqSymWebThickness = 6;
    in.HsqSymFlangeThickness1 = 25;
    in.HsqSymFlangeThickness2 = 15;
    in.HsqFlangeLoadPercent = 50;

    in.HsqUnsymHeight = 300;
    in.HsqUnsymWidth1 = 300;
    in.HsqUnsymWidth2 = 430;
    in.HsqUnsymC = 15;
    in.HsqUnsymWebThickness = 6;
    in.HsqUnsymFlangeThickness1 = 25;
    in.HsqUnsymFlangeThickness2 = 15;

    in.BoxUnsymHeight = 600;
    in.BoxUnsymWidth1 = 600;
    in.BoxUnsymWidth2 = 600;
    in.BoxUnsymC = 25;
    in.BoxUnsymWebThickness = 10;
    in.BoxUnsymFlangeThickness1 = 20;
    in.BoxUnsymFlangeThickness2 = 20;

    in.TubeDiameter = 300;
    in.TubeThickness = 10;

    // This family is described by section properties instead of plate dimensions, so area,
    // inertias and moduli are given directly and have to be changed together to stay consistent.
    in.GeneralTmax = 25;
    in.GeneralArea = 11000;
    in.GeneralShearAreaZ = 3000;
    in.GeneralIt = 8000000;
    in.GeneralIy = 182600000;
    in.GeneralIz = 63000000;
    in.GeneralIw = 1.2e12F;
    in.GeneralWelY = 1300000;
    in.GeneralWplY = 1650000;
    in.GeneralClass = 1;
    in.GeneralIdent = "General";
}

} // namespace

void InitSteelState(Model& model)
{
    CurrentSection& cs = model.currentSection;
    SectionInputs& in = model.sectionInputs;
    BucklingData& b = model.bucklingData;
    CheckResults& checks = model.checkResults;
    const StructureModel& s = model.structureModel;

    in.SteelDensity = 7850.0F;
    // Type 1 is the HEA entry of the profile menu. The type, its name, HeaIndex and SectIy
    // describe the same profile, so a different start section means changing all four.
    cs.SectionType = 1;
    cs.SectionTypeName = "HEA";
    cs.SectIy = 3.692e7F; // mm4 of the HEA 200; the first section calculation replaces it

    in.RhsUpright = 1;
    in.TubeHotFinished = 1;
    cs.ElasticDesign = false;
    in.FlangeLoadingIgnored = 0;

    b.LtbNotApplicable = false;
    in.LtbNotApplicable = false;
    b.LtbMomentOption = 0;
    b.SkipLateralTorsionalBuckling = true;

    // Entries are indexed by span number, so index 0 is not written. The second condition keeps
    // the index within MaxSpans if SpanCount is larger; a count of 0 skips the loop, and spans
    // beyond SpanCount keep what they held.
    for (int i = 1; i <= s.SpanCount && i <= MaxSpans; ++i) {
        const auto k = static_cast<std::size_t>(i);
        checks.EndStiffenerType[k] = 0;
        checks.HasWebStiffeners[k] = 0;
        // Metres to millimetres: a 3.0 m span gets a spacing of 3000, one full span, which matches
        // having no web stiffeners.
        checks.WebStiffenerSpacing[k] = s.SpanLength[k] * 1000.0F;
        b.BottomRestraintPattern[k] = 2;
        b.TopRestraintPattern[k] = 2;
        b.BottomBucklingLengthFactor[k] = 1.0F;
        b.TopBucklingLengthFactor[k] = 1.0F;
        b.TopRestraintCount[k] = 0;
        b.BottomRestraintCount[k] = 0;
        b.SpanLtbKind[k].clear();
        b.TopContinuouslyRestrained[k] = false;
        b.BottomContinuouslyRestrained[k] = false;
    }

    // The helper writes none of the SectionInputs members set above, so the order of the two does
    // not matter.
    SetSectionStartValues(in);
    b.LoadLevel = 1; // load on the top flange
    model.appState.CurrentDirectory = model.appState.AppPath;
}

} // namespace zarvel
