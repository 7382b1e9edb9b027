// Writes the caption sets of the main window and shows, hides and moves the combination-area frames
// of a national annex through the MainForm interface.
#include "app/MainForm.h"

namespace zarvel {

void ApplyCaptions(MainForm& form, const std::vector<Caption>& captions)
{
    for (const Caption& caption : captions) form.SetText(caption.control, caption.text);
}

void ApplyMainCaptions(MainForm& form, const std::string& languageCode, const std::string& combinationRule,
                       const std::string& annexCode)
{
    ApplyCaptions(form, MainCaptions(languageCode, combinationRule, annexCode));
    const auto items = SupportListItems(languageCode);
    const std::vector<std::string> list(items.begin(), items.end());
    form.SetListItems("lst_opplegg_start", list);
    form.SetListItems("lst_opplegg_end", list);
}

void ApplySteelCaptions(MainForm& form, const std::string& languageCode)
{
    ApplyCaptions(form, SteelCaptions(languageCode));
}

void ApplyAllCaptions(MainForm& form, const std::string& languageCode, const std::string& combinationRule,
                      const std::string& annexCode)
{
    form.SetText("Fra_language", LanguageFrameCaption(languageCode));
    ApplyMainCaptions(form, languageCode, combinationRule, annexCode);
    ApplySteelCaptions(form, languageCode);
}

bool ApplyAnnexFrames(MainForm& form, const std::string& annexCode)
{
    // The annex is looked up before any control is touched, which is what lets an unknown code
    // return false with the window unchanged.
    const auto state = AnnexFrames(annexCode);
    if (!state) return false;
    form.SetText("Opt_610a", state->opt610aCaption);
    form.SetText("Opt_610b", state->opt610bCaption);
    // The position is a share of the frame's current width: a fraction of 0.25 in a frame 4000
    // twips wide gives 1000. Both option buttons take the same value, so they stay aligned.
    const double left = state->optionLeftFraction * form.Width("Fra_loadcomb_a_b");
    form.SetLeft("Opt_610a", left);
    form.SetLeft("Opt_610b", left);
    form.SetVisible("Fra_psi0", state->psi0Visible);
    form.SetVisible("Fra_class_nor", state->classNorVisible);
    form.SetVisible("Fra_sik_class", state->sikClassVisible);
    form.SetVisible("Cmd_610a_b", state->expressionButtonVisible);
    for (const char* control : {"Fra_language", "Cmd_eng", "Cmd_nor"}) form.SetVisible(control, state->languageVisible);
    return true;
}

} // namespace zarvel
