// What a confirmed page set-up dialog chose: the page set-up (paper and margins), the
// printer's mode (name, form, orientation, paper, copies, quality ...) and the
// printer's names (driver, device, port, default flag).
#pragma once

#include <QString>

namespace orlex::report {

struct PageSetupChoice {
    // Page set-up, in the dialog's units (1/100 mm).
    int paperWidth = 0, paperHeight = 0;
    int minMarginLeft = 0, minMarginTop = 0, minMarginRight = 0, minMarginBottom = 0;
    int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    // Printer mode; paper length and width in 1/10 mm.
    QString deviceName, formName;
    int driverVersion = 0, structureSize = 0, orientation = 1, paperSize = 0, paperLength = 0, paperWidthMode = 0;
    int scale = 100, copies = 1, defaultSource = 0, printQuality = 0, yResolution = 0, mediaType = 0, ditherType = 0;
    // Printer names.
    QString driverName, printerName, outputPort;
    bool isDefault = false;
};

}  // namespace orlex::report
