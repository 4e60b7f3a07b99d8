// The forms' spreadsheet opener over the report output's: a file that cannot be opened
// is told to the user rather than passed over.
#pragma once

#include "framework/SpreadsheetOpener.h"

namespace orlex::core { class Messages; }
namespace orlex::report { class SpreadsheetOpener; }

namespace orlex::shell {

class ReportSpreadsheetOpener final : public framework::SpreadsheetOpener {
public:
    ReportSpreadsheetOpener(report::SpreadsheetOpener& opener, core::Messages& messages)
        : opener_(opener), messages_(messages) {}
    void open(const QString& path) override;

private:
    report::SpreadsheetOpener& opener_;
    core::Messages& messages_;
};

}  // namespace orlex::shell
