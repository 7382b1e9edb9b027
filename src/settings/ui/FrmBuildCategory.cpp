// Builds a psi0 category window from its table: the frame, the white picture box with the rows of
// category and value labels, and OK.
#include "settings/ui/FrmBuildCategory.h"

#include <QLabel>

namespace zarvel {

FrmBuildCategory::FrmBuildCategory(const Psi0Table& table, const std::string& languageCode, QWidget* parent,
                                   QWidget& mainWindow, int dpiX, int dpiY)
    : ReferenceWindow(table.window, parent, mainWindow, dpiX, dpiY, Psi0WindowFont), table_(table),
      language_(languageCode)
{
    const OuterTwips main = OuterSizeInTwips(mainWindow, Builder().DpiX(), Builder().DpiY());
    const Psi0WindowLayout laid = LayoutPsi0Window(table, languageCode, main.width, main.height,
                                                   Builder().TextHeightRule(), Builder().WrappedTextHeightRule());
    SetSizeInTwips(laid.width, laid.height, true, true);
    BuildControls(laid.layout, table.okButton);
    if (QWidget* picture = Control("Pic_build_cat")) {
        QPalette palette = picture->palette();
        palette.setColor(QPalette::Window, Qt::white);
        picture->setPalette(palette);
        picture->setAutoFillBackground(true);
    }
    for (const Psi0Row& row : table.rows) {
        if (auto* label = qobject_cast<QLabel*>(Control(row.categoryLabel))) label->setWordWrap(true);
    }
}

void FrmBuildCategory::Activate() { SetTexts(Psi0WindowTexts(table_, language_)); }

} // namespace zarvel
