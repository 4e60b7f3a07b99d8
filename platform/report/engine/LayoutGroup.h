// A data group: rows with the same value of its expression, with a header before and a
// footer after them. Groups nest in the order the layout lists them (outermost first).
#pragma once

#include <optional>
#include <string>

#include "platform/report/engine/LayoutBand.h"

namespace orlex::report {

struct LayoutGroup {
    std::string name;              // optional; report variables may name their group by it
    std::string expression;
    bool newPage = false;          // each group starts on a fresh page
    bool resetPageNumber = false;  // each group starts on a fresh page numbered 1
    bool reprintHeader = false;    // the header repeats at the top of continued pages
    std::optional<LayoutBand> header;
    std::optional<LayoutBand> footer;
};

}  // namespace orlex::report
