// Modal Qt printer dialogs; the printer chosen in the print dialog becomes current.
#include "platform/report/widgets/QtPrinterDialogService.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <cmath>

#include "platform/report/widgets/PrinterCodes.h"
#include "platform/report/widgets/QtCurrentPrinter.h"
#include "platform/ui/desktop/DialogOwner.h"

namespace orlex::report {

namespace {

// Runs Qt's page set-up and print dialogs and carries their outcome back to the report code. Two
// of the calls edit the current printer, directly when it is backed by Qt and otherwise through a
// temporary printer on the same queue. The third works on a temporary printer for the system's
// default queue and returns its set-up as a filled-in choice. Cancelling gives false or an empty
// optional.
constexpr int kModeStructureSize = 156;  // the one-byte-character mode block the list reads

// Rounds to the nearest 1/100 mm: 6.35 mm becomes 635.
int hundredths(double millimetres) { return int(std::lround(millimetres * 100)); }

// The Qt printer behind the current printer, else `queue` set to the same printer.
QPrinter& editablePrinter(CurrentPrinter& printer, QPrinter& queue) {
    // The result refers either to the session's printer or to the caller's own queue, so the
    // caller can compare addresses to learn which one the dialog edited. The queue must live as
    // long as the result is used.
    if (auto* qt = dynamic_cast<QtCurrentPrinter*>(&printer)) return qt->printer();
    queue.setPrinterName(printer.printerName());
    return queue;
}

}  // namespace

PageSetupChoice QtPrinterDialogService::choiceFor(const QPrinter& printer) {
    PageSetupChoice choice;
    const QPageLayout layout = printer.pageLayout();
    // fullRect follows the orientation, unlike the mode fields further down. Landscape A4 gives
    // 29700 by 21000 here, but 2100 by 2970 in paperWidthMode and paperLength, which are in tenths
    // of a millimetre.
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    choice.paperWidth = hundredths(paper.width());
    choice.paperHeight = hundredths(paper.height());
    const QMarginsF minimum = layout.minimumMargins();  // in the layout's units
    // Qt converts the ordinary margins on request but returns the minimum ones in the layout's own
    // units, hence the factor. A minimum of 18 points is 18 * 25.4 / 72 = 6.35 mm, listed as 635.
    const double toMillimetres = layout.units() == QPageLayout::Millimeter ? 1.0
                                 : layout.units() == QPageLayout::Inch     ? 25.4
                                                                           : 25.4 / 72.0;
    choice.minMarginLeft = hundredths(minimum.left() * toMillimetres);
    choice.minMarginTop = hundredths(minimum.top() * toMillimetres);
    choice.minMarginRight = hundredths(minimum.right() * toMillimetres);
    choice.minMarginBottom = hundredths(minimum.bottom() * toMillimetres);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    choice.marginLeft = hundredths(margins.left());
    choice.marginTop = hundredths(margins.top());
    choice.marginRight = hundredths(margins.right());
    choice.marginBottom = hundredths(margins.bottom());

    const PrinterSettings settings = PrinterCodes::settingsOf(printer);
    choice.deviceName = printer.printerName();
    choice.formName = layout.pageSize().name();
    choice.structureSize = kModeStructureSize;
    choice.orientation = settings.landscape ? 2 : 1;
    choice.paperSize = settings.paperSize;
    choice.paperLength = settings.paperLength;
    choice.paperWidthMode = settings.paperWidth;
    choice.copies = settings.copies;
    choice.defaultSource = settings.defaultSource;
    // QPrinter reports one resolution, so it fills both the quality and the vertical field.
    choice.printQuality = printer.resolution();
    choice.yResolution = printer.resolution();

    const QPrinterInfo info(printer);
    choice.driverName = info.makeAndModel();
    choice.printerName = printer.printerName();
    // When output goes to a PDF file, that file's name stands in for the port; otherwise the
    // queue's location is used.
    choice.outputPort = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : info.location();
    choice.isDefault = !info.isNull() && info.isDefault();
    return choice;
}

std::optional<PageSetupChoice> QtPrinterDialogService::pageSetup() {
    // The session's current printer is not involved: the dialog edits this local object, and what
    // was chosen survives just in the returned choice.
    QPrinter printer(QPrinter::HighResolution);
    const QString name = QPrinterInfo::defaultPrinterName();
    if (!name.isEmpty()) printer.setPrinterName(name);
    QPageSetupDialog dialog(&printer, orlex::ui::dialogOwner(parent_));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return choiceFor(printer);
}

bool QtPrinterDialogService::currentPageSetup(CurrentPrinter& printer) {
    // Declared before the dialog so that it is destroyed after it; the dialog holds a pointer to
    // the printer it edits.
    QPrinter queue(QPrinter::HighResolution);
    QPageSetupDialog dialog(&editablePrinter(printer, queue), orlex::ui::dialogOwner(parent_));
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinterDialogService::choosePrinter(CurrentPrinter& printer) {
    QPrinter queue(QPrinter::HighResolution);
    QPrinter& edited = editablePrinter(printer, queue);
    QPrintDialog dialog(&edited, orlex::ui::dialogOwner(parent_));
    // setOptions replaces Qt's whole default set, so choices such as the page range and printing
    // to a file are not offered.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return false;
    // A session printer was already changed by the dialog itself. For the temporary queue the
    // choice has to be carried over, and just the printer's name is.
    if (&edited == &queue) printer.selectPrinter(queue.printerName());
    return true;
}

}  // namespace orlex::report
