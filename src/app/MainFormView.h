// The recalculation's view of the main window: result labels, beam sketches and envelope diagrams.
#pragma once

#include "app/Recalculate.h"
#include "platform/DrawingSurface.h"

#include <functional>
#include <string>
#include <utility>

namespace zarvel {

class MainForm;
struct CodeCheckLabels;

// Writes the code check's result labels into the main window: each shown value formatted with
// its pattern in the locale's separator and coloured; a span that cannot be checked shows "n/a".
void ApplyResultLabels(MainForm& form, const CodeCheckLabels& labels, char decimalSeparator);

// What a recalculation shows on the main window: the result labels and, where the window has
// them, the beam sketches (Picfelt, Picbuck) and the envelope diagrams (Picresult, Picdisp).
class MainFormView : public RecalculateView {
public:
    using PictureLookup = std::function<DrawingSurface*(const std::string&)>;
    explicit MainFormView(MainForm& form, PictureLookup pictures = {})
        : form_(form), pictures_(std::move(pictures))
    {
    }
    // The load windows' part of a reading: Q1 and Q2 windows hidden once their lines pass, the
    // window of a refused line shown with its box focused. Set by the owner of the windows.
    using LoadWindowsHook = std::function<void(const LoadReadingResult&)>;
    void SetLoadWindowsHook(LoadWindowsHook hook) { loadWindows_ = std::move(hook); }

    void DrawBeamSketches(Model& model) override;
    void ShowLoadReading(const Model& model, const LoadReadingResult& reading) override;
    // Each group's load picture cleared or drawn as the reading left it.
    void DrawLoadPictures(const Model& model, const LoadReadingResult& reading);
    void ClearEnvelopes() override;
    void PlotEnvelopes(const Model& model) override;
    void ShowResultLabels(const Model& model, const CodeCheckLabels& labels) override;

protected:
    DrawingSurface* Picture(const char* name) const { return pictures_ ? pictures_(name) : nullptr; }

    MainForm& form_;
    PictureLookup pictures_;
    LoadWindowsHook loadWindows_;
};

// The load picture of a group on the main window: Picegenlast, Picnyttelast, Picnyttelast_2.
const char* LoadPictureName(int group);

// Draws a group's load picture from the tables: G over the beam with its supports.
void DrawLoadPicture(DrawingSurface& picture, const Model& model, int group);

} // namespace zarvel
