// The main window as the computing code sees it, controls reached by object name with positions in
// twips, and the writing of the caption sets and annex frames through it.
#pragma once

#include "app/captions/AnnexFrames.h"
#include "app/captions/Captions.h"
#include "platform/DrawingSurface.h"

#include <string>
#include <vector>

namespace zarvel {

// The main window as the computing code sees it: controls are reached by their object name
// (element i of a control array is "<name>_<i>"); positions and sizes are in twips, relative to the
// containing frame. The Qt main window implements it; tests use a recording double.
class MainForm {
public:
    virtual ~MainForm() = default;

    virtual bool HasControl(const std::string& control) const = 0;
    virtual std::string Text(const std::string& control) const = 0;
    virtual void SetText(const std::string& control, const std::string& text) = 0;
    virtual void SetVisible(const std::string& control, bool visible) = 0;
    virtual void SetEnabled(const std::string& control, bool enabled) = 0;
    virtual void SetForeColor(const std::string& control, Color color) = 0;
    virtual void SetLeft(const std::string& control, double twips) = 0;
    virtual void SetTop(const std::string& control, double twips) = 0;
    virtual double Width(const std::string& control) const = 0;
    virtual double Height(const std::string& control) const = 0;
    // Replaces the entries of a list; the selected position is kept.
    virtual void SetListItems(const std::string& control, const std::vector<std::string>& items) = 0;
    // Selects entry index of a list (-1: none), without running the list's handler.
    virtual void SetListIndex(const std::string& control, int index) = 0;
    // Ticks or clears a check box or selects an option button, without running its handler.
    virtual void SetChecked(const std::string& control, bool checked) = 0;
};

void ApplyCaptions(MainForm& form, const std::vector<Caption>& captions);

// The beam and load caption set, with the refill of both end-support lists.
void ApplyMainCaptions(MainForm& form, const std::string& languageCode, const std::string& combinationRule,
                       const std::string& annexCode);
void ApplySteelCaptions(MainForm& form, const std::string& languageCode);

// The full caption pass of a recalculation: the language frame, then the main and the steel set.
void ApplyAllCaptions(MainForm& form, const std::string& languageCode, const std::string& combinationRule,
                      const std::string& annexCode);

// Shows, hides and moves the combination-area controls for the annex. Returns false, changing
// nothing, for an unknown annex code.
bool ApplyAnnexFrames(MainForm& form, const std::string& annexCode);

} // namespace zarvel
