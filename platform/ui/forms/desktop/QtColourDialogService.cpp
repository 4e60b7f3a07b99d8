/*
 * Unpacks a colour number into a QColor, lets the user choose in Qt's modal dialog and packs the
 * choice the same way, red lowest, with -1 for a cancel.
 */
#include "platform/ui/forms/desktop/QtColourDialogService.h"

#include "platform/ui/desktop/DialogOwner.h"

#include <QColorDialog>

namespace orlex::ui {

long long QtColourDialogService::chooseColour(long long startRgb) {
    // 65535 gives red 255, green 255 and blue 0.
    const QColor start(int(startRgb % 256), int(startRgb / 256 % 256), int(startRgb / 65536 % 256));
    const QColor chosen = QColorDialog::getColor(start, dialogOwner(parent_));
    if (!chosen.isValid()) return -1;
    return chosen.red() + 256LL * chosen.green() + 65536LL * chosen.blue();
}

}  // namespace orlex::ui
