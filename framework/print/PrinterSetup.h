// The printer set-up button of the print forms and the output chooser: one action for
// both, so that the two buttons always open the same dialog.
#pragma once

#include "framework/print/PrintSetterServices.h"

namespace orlex::framework {

class stdforms;

class PrinterSetup {
public:
    // Mark 85 "1": the page set-up list of setprinter into csResult (a failure shown as a
    // message); otherwise the current printer's page set-up. Without printer dialogs it
    // does nothing.
    static void run(stdforms& form, const PrintSetterServices& services);
};

}  // namespace orlex::framework
