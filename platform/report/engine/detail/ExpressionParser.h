// Recursive-descent parser of the built-in expression language: literals, field and
// variable names (alias.field allowed), function calls, + - * /, comparisons, and/or/not.
#pragma once

#include <QString>

#include <memory>
#include <string>
#include <string_view>

#include "platform/report/engine/detail/ExpressionNode.h"

namespace orlex::report::detail {

class ExpressionParser {
public:
    explicit ExpressionParser(std::string_view text) : text_(text) {}
    // The tree, or null with error() telling why.
    std::unique_ptr<ExpressionNode> parse();
    const QString& error() const { return error_; }

private:
    std::unique_ptr<ExpressionNode> parseOr();
    std::unique_ptr<ExpressionNode> parseAnd();
    std::unique_ptr<ExpressionNode> parseNot();
    std::unique_ptr<ExpressionNode> parseComparison();
    std::unique_ptr<ExpressionNode> parseSum();
    std::unique_ptr<ExpressionNode> parseProduct();
    std::unique_ptr<ExpressionNode> parseUnary();
    std::unique_ptr<ExpressionNode> parsePrimary();
    std::unique_ptr<ExpressionNode> binary(std::string op, std::unique_ptr<ExpressionNode> l, std::unique_ptr<ExpressionNode> r);

    void skipBlanks();
    bool acceptSymbol(std::string_view symbol);
    // A word operator ("and", ".and.") not followed by a name character.
    bool acceptWord(std::string_view word);
    std::unique_ptr<ExpressionNode> fail(const QString& message);

    std::string_view text_;
    size_t pos_ = 0;
    QString error_;
};

}  // namespace orlex::report::detail
