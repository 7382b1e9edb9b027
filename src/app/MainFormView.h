#pragma once

#include "app/Recalculate.h"

namespace zarvel {

class MainForm;
struct CodeCheckLabels;

// Writes the code check's result labels into the main window: each shown value formatted with
// its pattern in the locale's separator and coloured; a span that cannot be checked shows "n/a".
void ApplyResultLabels(MainForm& form, const CodeCheckLabels& labels, char decimalSeparator);

// What a recalculation shows on the main window itself. Drawings and the other windows are
// added by the window that owns them.
class MainFormView : public RecalculateView {
public:
    explicit MainFormView(MainForm& form) : form_(form) {}
    void ShowResultLabels(const Model& model, const CodeCheckLabels& labels) override;

protected:
    MainForm& form_;
};

} // namespace zarvel
