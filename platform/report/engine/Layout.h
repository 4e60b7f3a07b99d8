// A report or label layout as read from its file: the page, the bands and groups, and
// for label layouts the label grid. Positions and sizes are in 1/100 mm.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "platform/report/engine/LabelGrid.h"
#include "platform/report/engine/LayoutBand.h"
#include "platform/report/engine/LayoutGroup.h"
#include "platform/report/engine/LayoutVariable.h"

namespace orlex::report {

// No position or size in a layout or a saved document lies beyond ten metres either way,
// so that sums of them stay far inside int; readers refuse what does.
inline constexpr int kMaxLength = 1000000;
inline constexpr double kMaxPointSize = 1000;

struct Layout {
    QString name;
    int pageWidth = 21000;
    int pageHeight = 29700;
    int marginLeft = 1000, marginTop = 1000, marginRight = 1000, marginBottom = 1000;
    bool landscape = false;
    QString printerSettings;  // "KEY=value" lines kept for the printer set-up

    std::optional<LayoutBand> title;
    std::optional<LayoutBand> pageHeader;
    std::optional<LayoutBand> columnHeader;
    std::vector<LayoutGroup> groups;
    std::optional<LayoutBand> detail;
    std::optional<LayoutBand> pageFooter;
    std::optional<LayoutBand> summary;
    std::vector<LayoutVariable> variables;  // running totals, in the order written

    std::optional<LabelGrid> labels;  // set for label layouts: the detail band is one label

    int contentWidth() const { return pageWidth - marginLeft - marginRight; }
};

}  // namespace orlex::report
