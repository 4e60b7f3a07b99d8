// setprinter: the page set-up dialog of the default printer, whose confirmed choice is
// listed row by row (page set-up, printer mode, printer names) in the cursor csResult
// of the data session. The chosen printer does not become the current one.
#pragma once

#include <string>

#include "platform/db/DataSession.h"
#include "platform/db/DbResult.h"

namespace orlex::report { class PrinterDialogService; }

namespace orlex::framework {

class PageSetupList {
public:
    static inline const std::string kAlias = "csResult";

    // Shows the dialog; when it is confirmed, its rows replace csResult (src C(20),
    // name C(40), value C(80)) and the alias selected before stays selected. A cancelled
    // dialog changes nothing and answers success; a cursor that cannot be built fails.
    static db::DbResult setprinter(report::PrinterDialogService& dialogs, db::DataSession& session, bool english);
};

}  // namespace orlex::framework
