// The printer dialogs of the desktop program: Qt's page set-up dialog and its print
// dialog reduced to the choice of the printer. Tests use a scripted service instead.
#pragma once

#include <QPrinter>

#include "platform/report/output/PrinterDialogService.h"

class QWidget;

namespace orlex::report {

class QtPrinterDialogService final : public PrinterDialogService {
public:
    explicit QtPrinterDialogService(QWidget* parent = nullptr) : parent_(parent) {}

    std::optional<PageSetupChoice> pageSetup() override;
    // The current printer's own set-up is edited when it is a QtCurrentPrinter; any
    // other printer gets the dialog for its queue and no lasting change.
    bool currentPageSetup(CurrentPrinter& printer) override;
    bool choosePrinter(CurrentPrinter& printer) override;

    // What a confirmed page set-up of `printer` lists: paper and margins in 1/100 mm,
    // the driver codes of its mode and its names.
    static PageSetupChoice choiceFor(const QPrinter& printer);

private:
    QWidget* parent_;
};

}  // namespace orlex::report
