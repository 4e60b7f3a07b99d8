// A band of a layout: its kind, its height in layout units and its items.
#pragma once

#include <string>
#include <vector>

#include "platform/report/engine/LayoutItem.h"

namespace orlex::report {

enum class BandKind { Title, PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, PageFooter, Summary };

struct LayoutBand {
    BandKind kind = BandKind::Detail;
    int height = 0;
    std::string printWhen;  // empty, or an expression that must be true for the band to print
    std::vector<LayoutItem> items;
};

}  // namespace orlex::report
