// A laid-out page: the number printed on it (groups can restart numbering) and its items.
#pragma once

#include <vector>

#include "platform/report/engine/PageItem.h"

namespace orlex::report {

struct ReportPage {
    int pageNumber = 1;
    std::vector<PageItem> items;
    friend bool operator==(const ReportPage&, const ReportPage&) = default;
};

}  // namespace orlex::report
