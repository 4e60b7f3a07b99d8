// The contract between the layout pass and whatever evaluates layout expressions: the
// built-in evaluator here, a script host later. An evaluator sees the current row, the
// report's variables and the page numbers, and reports a failure as a value.
#pragma once

#include <QString>

#include <string>

#include "platform/report/engine/ReportValue.h"

namespace orlex::report {

class ReportSource;
class ReportVariables;

struct EvaluationContext {
    const ReportSource* source = nullptr;      // may be null (no rows)
    long row = -1;                             // current row, -1 when there is none
    const ReportVariables* variables = nullptr;  // may be null
    int pageNumber = 1;                        // _pageno: the number printed on the page
    int pageTotal = 0;                         // _pagetotal: pages of the whole report
    text::DateFormat dateFormat = text::DateFormat::YearMonthDay;  // how dtoc() shows dates
};

struct ExpressionOutcome {
    ReportValue value;
    QString error;  // empty on success
    bool ok() const { return error.isEmpty(); }
};

class ExpressionEvaluator {
public:
    virtual ~ExpressionEvaluator() = default;
    virtual ExpressionOutcome evaluate(const std::string& expression, const EvaluationContext& context) = 0;
    // Syntax check without a row, so a layout can be refused before it runs.
    virtual QString syntaxError(const std::string& expression) = 0;
};

}  // namespace orlex::report
