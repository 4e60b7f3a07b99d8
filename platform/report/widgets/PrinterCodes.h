// The printer-driver codes that layouts and the page set-up list keep (paper size,
// paper source, dimensions in 1/10 mm) read from and applied to a Qt printer.
#pragma once

#include <QPrinter>
#include <QString>

#include "platform/report/output/PrinterSettings.h"

namespace orlex::report {

class PrinterCodes {
public:
    // 1 upper ... 7 automatic ... 15 form source; an unknown source reads as 7.
    static int sourceCode(QPrinter::PaperSource source);
    // False (nothing written) when the code names no source Qt knows.
    static bool paperSource(int code, QPrinter::PaperSource* source);
    // The printer's paper (portrait dimensions), source, copies and orientation.
    static PrinterSettings settingsOf(const QPrinter& printer);
    // A layout's "KEY=value" printer lines applied to a job: COPIES (at least 1) and
    // DEFAULTSOURCE. Other keys are the layout's own business (the page model already
    // carries paper size and orientation).
    static void applyLayoutSettings(const QString& layoutSettings, QPrinter& printer);
};

}  // namespace orlex::report
