// Parsed form of a layout expression, as the built-in evaluator keeps it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/report/engine/ReportValue.h"

namespace orlex::report::detail {

struct ExpressionNode {
    enum class Kind { Literal, Name, Call, Unary, Binary };
    Kind kind = Kind::Literal;
    ReportValue literal;
    std::string name;  // Name: lower-case field or variable; Call: lower-case function
    std::string op;    // Unary/Binary: "-", "not", "+", "-", "*", "/", "=", "==", "<>", "<", ">", "<=", ">=", "and", "or"
    std::vector<std::unique_ptr<ExpressionNode>> children;
};

}  // namespace orlex::report::detail
