// Current printer: selection by installed queue name, a fresh QPrinter per job so that a
// layout's copies never stay on the session's printer.
#include "platform/report/widgets/QtCurrentPrinter.h"

#include <QPrinterInfo>

#include "platform/report/widgets/PrinterCodes.h"
#include "platform/report/widgets/QPrinterDevice.h"

namespace orlex::report {

// Keeps one printer for the session and opens a separate one for each job. Selecting a printer or
// editing it through printer() changes the session's set-up; openDevice copies that set-up, lays
// the layout's lines over the copy and gives it to the device. An empty name is not passed to
// setPrinterName, because Qt would then switch to PDF output.
QtCurrentPrinter::QtCurrentPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    const QString name = QPrinterInfo::defaultPrinterName();
    if (!name.isEmpty()) printer_->setPrinterName(name);
}

QString QtCurrentPrinter::printerName() const { return printer_->printerName(); }

QString QtCurrentPrinter::defaultPrinterName() const { return QPrinterInfo::defaultPrinterName(); }

bool QtCurrentPrinter::selectPrinter(const QString& name) {
    // An empty or unknown name leaves the current printer as it was.
    if (name.isEmpty() || QPrinterInfo::printerInfo(name).isNull()) return false;
    // Clearing the file name and format ends an earlier redirection to a PDF file, so later jobs
    // go to the chosen queue.
    printer_->setOutputFileName(QString());
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(name);
    return true;
}

PrinterSettings QtCurrentPrinter::settings() const { return PrinterCodes::settingsOf(*printer_); }

std::unique_ptr<PrintDevice> QtCurrentPrinter::openDevice(const QString& layoutSettings) {
    auto job = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printer_->printerName().isEmpty()) job->setPrinterName(printer_->printerName());
    // Naming a valid printer sets Qt's format back to native, so the format has to be copied after
    // the name.
    job->setOutputFormat(printer_->outputFormat());
    if (printer_->outputFormat() == QPrinter::PdfFormat) job->setOutputFileName(printer_->outputFileName());
    job->setPageLayout(printer_->pageLayout());
    job->setCopyCount(printer_->copyCount());
    job->setPaperSource(printer_->paperSource());
    job->setDuplex(printer_->duplex());
    job->setColorMode(printer_->colorMode());
    // The layout's lines come last so that they override the copied values. With one copy on the
    // session's printer and COPIES=3 in the layout, this job prints three and the session stays at
    // one.
    PrinterCodes::applyLayoutSettings(layoutSettings, *job);
    return std::make_unique<QPrinterDevice>(std::move(job));
}

}  // namespace orlex::report
