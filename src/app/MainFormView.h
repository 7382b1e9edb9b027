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
    void DrawBeamSketches(Model& model) override;
    void ClearEnvelopes() override;
    void PlotEnvelopes(const Model& model) override;
    void ShowResultLabels(const Model& model, const CodeCheckLabels& labels) override;

protected:
    DrawingSurface* Picture(const char* name) const { return pictures_ ? pictures_(name) : nullptr; }

    MainForm& form_;
    PictureLookup pictures_;
};

} // namespace zarvel
