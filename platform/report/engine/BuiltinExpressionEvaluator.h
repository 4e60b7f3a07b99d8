// The evaluator that layouts get when no script host is given: field and variable
// names, text/number/logical literals, + - * /, comparisons, and/or/not, and the
// functions alltrim, trim, ltrim, rtrim, str, dtoc, iif, _pageno and _pagetotal.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/report/engine/ExpressionEvaluator.h"

namespace orlex::report {

namespace detail { struct ExpressionNode; }

class BuiltinExpressionEvaluator : public ExpressionEvaluator {
public:
    BuiltinExpressionEvaluator();
    ~BuiltinExpressionEvaluator() override;

    ExpressionOutcome evaluate(const std::string& expression, const EvaluationContext& context) override;
    QString syntaxError(const std::string& expression) override;

private:
    struct Parsed;
    const Parsed& parsed(const std::string& expression);
    ExpressionOutcome evaluateNode(const detail::ExpressionNode& node, const EvaluationContext& context);
    ExpressionOutcome call(const detail::ExpressionNode& node, const EvaluationContext& context);
    ExpressionOutcome name(const detail::ExpressionNode& node, const EvaluationContext& context);
    ExpressionOutcome binary(const detail::ExpressionNode& node, const EvaluationContext& context);

    std::unordered_map<std::string, std::unique_ptr<Parsed>> cache_;
};

}  // namespace orlex::report
