// A report variable of a layout: a running total (sum, count, average, lowest, highest)
// of an expression over the detail rows, started afresh at each group, page or only
// once per report. Bands read it by name like a field.
#pragma once

#include <string>

namespace orlex::report {

struct LayoutVariable {
    enum class Calculation { Sum, Count, Average, Lowest, Highest };
    enum class Reset { Report, Page, Group };

    std::string name;
    std::string expression;  // may be empty for Count: every row counts
    Calculation calculation = Calculation::Sum;
    Reset reset = Reset::Report;
    std::string group;       // Reset::Group: the group's name or expression; empty for the innermost
    int groupLevel = -1;     // Reset::Group: index into Layout::groups (outermost 0), set by the reader
};

}  // namespace orlex::report
