// The session's current printer over Qt: starts on the system's default printer, keeps
// whichever printer was chosen for the rest of the session, and prints each job on a
// copy of its set-up with the layout's copies and paper source.
#pragma once

#include <QPrinter>

#include <memory>

#include "platform/report/output/CurrentPrinter.h"

namespace orlex::report {

class QtCurrentPrinter final : public CurrentPrinter {
public:
    QtCurrentPrinter();

    // The printer the dialogs edit and every job copies; a caller may point it at a PDF
    // file (PdfFormat and an output file name).
    QPrinter& printer() { return *printer_; }

    QString printerName() const override;
    QString defaultPrinterName() const override;
    bool selectPrinter(const QString& name) override;
    PrinterSettings settings() const override;
    std::unique_ptr<PrintDevice> openDevice(const QString& layoutSettings) override;

private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace orlex::report
