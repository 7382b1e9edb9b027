// The model writes of the table-based section windows' steps.
#include "sectionforms/SectionWindowSteps.h"

#include "model/Model.h"

namespace zarvel {

// Each step writes its choice straight into the shared model and recalculates nothing itself; the
// calling window does that afterwards. The menu sets the section type, and activation sets it
// again from the window's spec. List picks then go through SectionIndexVariable, which selects the
// index to write from the type and, for types 101 and 103, the stored series.
void ChooseSectionFromMenu(Model& model, int16_t sectionType)
{
    CurrentSection& s = model.currentSection;
    s.SectionType = sectionType;
    switch (sectionType) {
    case 1: s.SectionTypeName = "HEA"; break;
    case 2: s.SectionTypeName = "HEB"; break;
    case 3: s.SectionTypeName = "HEM"; break;
    case 4: s.SectionTypeName = "IPE"; break;
    case 5: s.SectionTypeName = "UPE"; break;
    case 15: s.SectionTypeName = "INP"; break;
    case 101: s.SectionTypeName = "U"; break;
    case 102: s.SectionTypeName = "J"; break;
    case 103: s.SectionTypeName = "C"; break;
    default: break;  // UNP, the hollow sections and the dimension windows leave the name alone
    }
}

bool ActivateSectionWindow(const SectionWindowSpec& spec, Model& model)
{
    // The flag is held in two places, so both are written together; the return value is its
    // inverse.
    model.bucklingData.LtbNotApplicable = spec.closed;
    model.sectionInputs.LtbNotApplicable = spec.closed;
    model.currentSection.SectionType = spec.sectionType;
    if (!spec.sectionTypeName.empty()) model.currentSection.SectionTypeName = spec.sectionTypeName;
    return !spec.closed;
}

// The pointer leads into the model, so a caller can read the old row through it and put it back
// after a refused pick.
int16_t* SectionIndexVariable(const SectionWindowSpec& spec, Model& model)
{
    SectionInputs& in = model.sectionInputs;
    switch (spec.sectionType) {
    case 1: return &in.HeaIndex;
    case 2: return &in.HebIndex;
    case 3: return &in.HemIndex;
    case 4: return &in.IpeIndex;
    case 5: return &in.UpeIndex;
    case 6: return &in.ShsHotIndex;
    case 7: return &in.RhsHotIndex;
    case 8: return &in.ShsColdIndex;
    case 9: return &in.RhsColdIndex;
    case 15: return &in.InpIndex;
    case 16: return &in.UnpIndex;
    // Each series keeps its own row: with UkBeamSeries 2 a pick lands in UcIndex and leaves
    // UbIndex untouched.
    case 101:
        if (in.UkBeamSeries == 1) return &in.UbIndex;
        if (in.UkBeamSeries == 2) return &in.UcIndex;
        if (in.UkBeamSeries == 3) return &in.UbpIndex;
        return nullptr;
    case 102: return &in.JoistIndex;
    case 103:
        if (in.UkChannelSeries == 1) return &in.PfcIndex;
        if (in.UkChannelSeries == 2) return &in.ChIndex;
        return nullptr;
    default: return nullptr;
    }
}

bool StoreListChoice(const SectionWindowSpec& spec, Model& model, int position)
{
    if (spec.sectionType == 1 && model.appState.LoadingInProgress) return false;
    // Rejects the -1 of an empty selection, and positions the int16_t cast below could not hold.
    if (position < 0 || position > INT16_MAX) return false;
    // Without an index variable nothing is stored, yet the result is still true.
    if (int16_t* index = SectionIndexVariable(spec, model)) *index = static_cast<int16_t>(position);
    return true;
}

void ChooseSectionSeries(const SectionWindowSpec& spec, Model& model, int16_t series)
{
    if (spec.sectionType == 101) model.sectionInputs.UkBeamSeries = series;
    if (spec.sectionType == 103) model.sectionInputs.UkChannelSeries = series;
}

void TurnRectangularHollowSection(Model& model)
{
    int16_t& upright = model.sectionInputs.RhsUpright;
    // Any value other than 1 becomes 1, so 1 gives 0, and 0 gives 1.
    upright = upright == 1 ? 0 : 1;
}

} // namespace zarvel
