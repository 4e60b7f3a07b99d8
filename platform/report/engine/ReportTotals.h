// The running values of a layout's report variables during one layout pass: each detail
// row adds to them, and a group break, a new page or the report's start sets them back.
// Their current values are written into the pass's variables so expressions see them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/report/engine/LayoutVariable.h"
#include "platform/report/engine/ReportValue.h"
#include "platform/report/engine/ReportVariables.h"

namespace orlex::report {

class ReportTotals {
public:
    // `target` receives every variable's value; it must outlive the totals.
    ReportTotals(const std::vector<LayoutVariable>& definitions, ReportVariables& target);

    // Sets every variable back to its start value (0, or empty for lowest and highest).
    void resetAll();
    void resetPage();
    // A break of the group at `level` restarts the variables of that group and of every
    // group nested inside it.
    void resetGroupsFrom(int level);
    // Adds one row; `evaluate` gives the value of a variable's expression for that row.
    void accumulate(const std::function<ReportValue(const std::string& expression)>& evaluate);

private:
    struct State {
        text::Decimal sum;
        long count = 0;
        ReportValue extreme;  // lowest or highest so far; empty before the first row
    };
    void reset(size_t index);
    void publish(size_t index);

    const std::vector<LayoutVariable>& definitions_;
    ReportVariables& target_;
    std::vector<State> states_;
};

}  // namespace orlex::report
