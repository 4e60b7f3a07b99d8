// The print device of the desktop program: a QPrinter (CUPS), set to the document's
// paper size and orientation, drawing each page through PagePainter. A printer set to
// print into a PDF file writes it with the program's PDF writer, whose text reads back
// as drawn.
#pragma once

#include <QPainter>

#include <memory>

#include "platform/report/engine/PdfPageWriter.h"
#include "platform/report/engine/PrintDevice.h"

class QPrinter;

namespace orlex::report {

class QPrinterDevice : public PrintDevice {
public:
    // The printer must outlive the device; it is the program's current printer.
    explicit QPrinterDevice(QPrinter& printer) : printer_(printer) {}
    // A printer set up for one job, owned by the device.
    explicit QPrinterDevice(std::unique_ptr<QPrinter> printer);
    ~QPrinterDevice() override;

    ReportResult begin(const ReportDocument& document) override;
    ReportResult printPage(const ReportPage& page, int index) override;
    ReportResult end() override;

private:
    std::unique_ptr<QPrinter> ownPrinter_;
    QPrinter& printer_;
    QPainter painter_;
    bool firstPage_ = true;
    std::unique_ptr<PdfPageWriter> pdf_;  // printing into a PDF file
};

}  // namespace orlex::report
