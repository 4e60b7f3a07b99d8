// The two preview windows a report can go to: the report writer's plain preview of a
// laid-out document, and the converter's preview window, which runs its job again to
// print, export and mail. Both are modal: the calls return when the window closes.
#pragma once

#include "platform/report/engine/ReportDocument.h"

namespace orlex::report {

class ReportJob;

class ReportPreviewer {
public:
    virtual ~ReportPreviewer() = default;
    virtual void showWriterPreview(const ReportDocument& document) = 0;
    // The job (its work cursor and variables) stays valid until the call returns.
    virtual void openConverterPreview(ReportJob& job) = 0;
};

}  // namespace orlex::report
