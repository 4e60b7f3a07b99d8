// Printer set-up: the list of what a confirmed page set-up chose (setprinter), the
// current printer's paper, source and copies written as a layout's printer settings
// for this workstation (set92pzno).
#pragma once

#include <QString>

#include <vector>

#include "platform/report/engine/ReportResult.h"
#include "platform/report/output/PageSetupChoice.h"
#include "platform/report/output/PrinterSettings.h"

namespace orlex::report {

struct PrinterSetupRow {
    QString src;    // "PAGESETUPDLG", "DEVMODE" or "DEVNAMES"
    QString name;   // the value's caption
    QString value;  // numbers with two decimals
    friend bool operator==(const PrinterSetupRow&, const PrinterSetupRow&) = default;
};

class PrinterSetup {
public:
    // The 29 rows of a confirmed dialog, in the order of the page set-up, the printer's
    // mode and its names; captions in English alone when `english`.
    static std::vector<PrinterSetupRow> rows(const PageSetupChoice& choice, bool english);

    // The layout's printer-settings lines rewritten for the printer: lines up to the
    // first blank one, PAPERSIZE, PAPERWIDTH, PAPERLENGTH, DEFAULTSOURCE and COPIES
    // set to the printer's values (copies at least 1), every other line kept.
    static QString rewriteSettings(const QString& settings, const PrinterSettings& printer);

    // Writes the rewritten settings of the layout file into the workstation's own
    // settings file beside it (see LayoutFinder); the shared layout is left as it is.
    // Nothing happens when mark 92 is "0" or the new text is blank.
    static ReportResult set92pzno(const QString& layoutFile, const QString& mark92, const QString& workstation,
                                  const PrinterSettings& printer);
};

}  // namespace orlex::report
