// Printing the page model on a QPrinter.
#include "platform/report/widgets/QPrinterDevice.h"

#include <QPageSize>
#include <QPrinter>

#include <utility>

#include "platform/report/engine/PrinterFault.h"
#include "platform/report/engine/PagePainter.h"

namespace orlex::report {

// Prints a report page by page, either through a painter on the printer or, when the printer is
// set to a named PDF file, through the PDF writer. begin() picks the path, and from then on a
// non-null pdf_ sends pages and the end of the job to the writer. Calls run begin, printPage for
// each page, then end. This constructor relies on ownPrinter_ being declared before printer_,
// because the reference is bound to the object it holds.
QPrinterDevice::QPrinterDevice(std::unique_ptr<QPrinter> printer) : ownPrinter_(std::move(printer)), printer_(*ownPrinter_) {}

// An unfinished job is ended while its printer still exists.
QPrinterDevice::~QPrinterDevice() {
    if (painter_.isActive()) painter_.end();
}

ReportResult QPrinterDevice::begin(const ReportDocument& document) {
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty()) {
        // The writer is started with the layout name and paper data alone; pages follow one at a
        // time through printPage.
        ReportDocument frame;
        frame.layoutName = document.layoutName;
        frame.pageWidth = document.pageWidth;
        frame.pageHeight = document.pageHeight;
        frame.landscape = document.landscape;
        pdf_ = std::make_unique<PdfPageWriter>(printer_.outputFileName());
        return pdf_->start(frame);
    }
    // The document stores its sides as drawn, while the page size is given upright and turned by
    // the orientation. A landscape page of 29700 by 21000 is therefore set as 210 by 297 mm plus
    // Landscape.
    const double width = document.landscape ? document.pageHeight : document.pageWidth;
    const double height = document.landscape ? document.pageWidth : document.pageHeight;
    printer_.setPageSize(QPageSize(QSizeF(width / 100.0, height / 100.0), QPageSize::Millimeter));
    printer_.setPageOrientation(document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Full page puts the origin at the paper's corner instead of at the printable area, so page
    // coordinates count from the paper's edge.
    printer_.setFullPage(true);
    printer_.setDocName(document.layoutName);
    firstPage_ = true;
    if (!painter_.begin(&printer_))
        return printerFault(printer_.printerName());
    return ReportResult::success();
}

ReportResult QPrinterDevice::printPage(const ReportPage& page, int index) {
    if (pdf_) return pdf_->write(page, index);
    // Starting the painter already opens the first sheet, so newPage is needed from the second
    // page on; calling it earlier would put out a blank sheet.
    if (!firstPage_ && !printer_.newPage()) return ReportResult::failure(ReportCode::IoError, QStringLiteral("印表機無法換頁"));
    firstPage_ = false;
    // Units are 1/100 mm and an inch has 2540 of them: at 1200 dpi a width of 21000 becomes about
    // 9921 dots.
    PagePainter::paint(painter_, page, printer_.resolution() / 2540.0);
    return ReportResult::success();
}

ReportResult QPrinterDevice::end() {
    // The exchange clears pdf_ before the writer finishes, and the writer is destroyed when the
    // statement ends.
    if (pdf_) return std::exchange(pdf_, nullptr)->finish(ReportResult::success());
    if (painter_.isActive() && !painter_.end()) return ReportResult::failure(ReportCode::IoError, QStringLiteral("列印未完成"));
    return ReportResult::success();
}

}  // namespace orlex::report
