// Parser of the built-in expression language.
#include "platform/report/engine/detail/ExpressionParser.h"
#include "platform/text/StringFunctions.h"

#include <cctype>

namespace orlex::report::detail {

namespace {

// Parses an expression text into a tree of nodes by recursive descent, with one method for each
// level of precedence. Control runs from or through and, not, comparison, sum, product and sign
// down to single values, and comes back to the lowest level for parentheses and call arguments.
// The methods share one read position, which moves on only past blanks and accepted input. A null
// node means failure and travels up through the callers, while the first message recorded is the
// one kept. A parser serves one text, since the position is not set back.
bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || (static_cast<unsigned char>(c) & 0x80); }
// Bytes of 0x80 and above count as name characters, which keeps UTF-8 names in one piece.
bool isNameChar(char c) { return isNameStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

}  // namespace

// The innermost method fails first and knows the cause best, so messages from callers further up
// do not replace it. Returning null lets callers record and leave in one statement.
std::unique_ptr<ExpressionNode> ExpressionParser::fail(const QString& message) {
    if (error_.isEmpty()) error_ = message;
    return nullptr;
}

void ExpressionParser::skipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
}

// Matches a bare prefix without looking at what follows, so callers must try "<=" before "<".
bool ExpressionParser::acceptSymbol(std::string_view symbol) {
    skipBlanks();
    if (text_.substr(pos_, symbol.size()) != symbol) return false;
    pos_ += symbol.size();
    return true;
}

// The word must be passed in lower case, as only the input is lowered. On a mismatch nothing but
// blanks has been skipped.
bool ExpressionParser::acceptWord(std::string_view word) {
    skipBlanks();
    if (pos_ + word.size() > text_.size()) return false;
    if (text::lower(std::string(text_.substr(pos_, word.size()))) != word) return false;
    const size_t end = pos_ + word.size();
    // Keeps "or" from matching the start of "order". Words ending in a dot are delimited already,
    // so ".and.x" is accepted.
    if (word.back() != '.' && end < text_.size() && isNameChar(text_[end])) return false;
    pos_ = end;
    return true;
}

std::unique_ptr<ExpressionNode> ExpressionParser::parse() {
    auto node = parseOr();
    // Serves empty input, where no message has been recorded yet; otherwise the earlier one stays.
    if (!node) return fail(QStringLiteral("expression expected"));
    skipBlanks();
    // Without this check "a b" would pass as just "a". Positions in messages count bytes from 1.
    if (pos_ != text_.size())
        return fail(QStringLiteral("unexpected text at position %1").arg(pos_ + 1));
    return node;
}

std::unique_ptr<ExpressionNode> ExpressionParser::binary(std::string op, std::unique_ptr<ExpressionNode> l,
                                                         std::unique_ptr<ExpressionNode> r) {
    // The right operand is null when its parser failed or the text ended. The null result also
    // ends the caller's loop.
    if (!l || !r) return fail(QStringLiteral("operand expected after %1").arg(QString::fromUtf8(op)));
    auto node = std::make_unique<ExpressionNode>();
    node->kind = ExpressionNode::Kind::Binary;
    node->op = std::move(op);
    node->children.push_back(std::move(l));
    node->children.push_back(std::move(r));
    return node;
}

// Operands come from the next tighter level, so "a or b and c" becomes or(a, and(b, c)). The loop
// groups from the left.
std::unique_ptr<ExpressionNode> ExpressionParser::parseOr() {
    auto left = parseAnd();
    while (left && (acceptWord(".or.") || acceptWord("or"))) left = binary("or", std::move(left), parseAnd());
    return left;
}

std::unique_ptr<ExpressionNode> ExpressionParser::parseAnd() {
    auto left = parseNot();
    while (left && (acceptWord(".and.") || acceptWord("and"))) left = binary("and", std::move(left), parseNot());
    return left;
}

// Sits above comparison, so "not a = b" negates the whole comparison. Calling itself allows "not
// not a".
std::unique_ptr<ExpressionNode> ExpressionParser::parseNot() {
    skipBlanks();
    // Checked beforehand so that the "!" of "!=" is not taken for a negation.
    const bool bang = pos_ < text_.size() && text_[pos_] == '!' && text_.substr(pos_, 2) != "!=";
    if (acceptWord(".not.") || acceptWord("not") || (bang && acceptSymbol("!"))) {
        auto operand = parseNot();
        if (!operand) return fail(QStringLiteral("operand expected after not"));
        auto node = std::make_unique<ExpressionNode>();
        node->kind = ExpressionNode::Kind::Unary;
        node->op = "not";
        node->children.push_back(std::move(operand));
        return node;
    }
    return parseComparison();
}

// Takes at most one operator: in "a < b < c" the second "<" stays unread, and the caller rejects
// it.
std::unique_ptr<ExpressionNode> ExpressionParser::parseComparison() {
    auto left = parseSum();
    if (!left) return left;
    // Longer symbols come before their own prefixes; with "<" first, "<=" would leave a stray "=".
    // "!=" and "#" are stored as "<>", while "=" and "==" stay distinct for the evaluator.
    static const std::pair<std::string_view, const char*> operators[] = {
        {"==", "=="}, {"<>", "<>"}, {"!=", "<>"}, {"#", "<>"}, {"<=", "<="}, {">=", ">="},
        {"=", "="},   {"<", "<"},   {">", ">"}};
    for (const auto& [symbol, op] : operators)
        if (acceptSymbol(symbol)) return binary(op, std::move(left), parseSum());
    return left;
}

// Looping instead of recursing to the right makes "10-4-3" come out as (10-4)-3 = 3, not 9.
std::unique_ptr<ExpressionNode> ExpressionParser::parseSum() {
    auto left = parseProduct();
    while (left) {
        if (acceptSymbol("+")) left = binary("+", std::move(left), parseProduct());
        else if (acceptSymbol("-")) left = binary("-", std::move(left), parseProduct());
        else break;
    }
    return left;
}

// The same left grouping: "12/3/2" is (12/3)/2 = 2.
std::unique_ptr<ExpressionNode> ExpressionParser::parseProduct() {
    auto left = parseUnary();
    while (left) {
        if (acceptSymbol("*")) left = binary("*", std::move(left), parseUnary());
        else if (acceptSymbol("/")) left = binary("/", std::move(left), parseUnary());
        else break;
    }
    return left;
}

// The sign binds tighter than a product, so "-2*3" is (-2)*3, and "--2" nests two nodes.
std::unique_ptr<ExpressionNode> ExpressionParser::parseUnary() {
    if (acceptSymbol("-")) {
        auto operand = parseUnary();
        if (!operand) return fail(QStringLiteral("operand expected after -"));
        auto node = std::make_unique<ExpressionNode>();
        node->kind = ExpressionNode::Kind::Unary;
        node->op = "-";
        node->children.push_back(std::move(operand));
        return node;
    }
    // A leading plus changes nothing and leaves no node.
    acceptSymbol("+");
    return parsePrimary();
}

std::unique_ptr<ExpressionNode> ExpressionParser::parsePrimary() {
    skipBlanks();
    // Null without a message: the caller knows what was expected here and words the error.
    if (pos_ >= text_.size()) return nullptr;
    auto node = std::make_unique<ExpressionNode>();
    const char c = text_[pos_];
    if (c == '(') {
        ++pos_;
        // Starts again at the lowest precedence, so a whole expression may stand inside. The inner
        // node is returned as it is, the grouping being plain from the tree.
        auto inner = parseOr();
        if (!inner) return fail(QStringLiteral("expression expected after ("));
        if (!acceptSymbol(")")) return fail(QStringLiteral("missing )"));
        return inner;
    }
    if (c == '"' || c == '\'' || c == '[') {
        // The text runs to the first closing mark, with no escapes; choosing another delimiter
        // lets a quote appear inside, as in [it's].
        const char close = c == '[' ? ']' : c;
        const size_t end = text_.find(close, pos_ + 1);
        if (end == std::string_view::npos) return fail(QStringLiteral("unterminated text literal"));
        node->literal = ReportValue::text(std::string(text_.substr(pos_ + 1, end - pos_ - 1)));
        pos_ = end + 1;
        return node;
    }
    // Must come before the number case, which also accepts a leading dot.
    if (acceptWord(".t.")) { node->literal = ReportValue::logical(true); return node; }
    if (acceptWord(".f.")) { node->literal = ReportValue::logical(false); return node; }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
        size_t end = pos_;
        while (end < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[end])) || text_[end] == '.')) ++end;
        // The scan takes any run of digits and dots; whether "1.2.3" is a number is left to
        // Decimal::parse.
        const auto number = text::Decimal::parse(text_.substr(pos_, end - pos_));
        if (!number) return fail(QStringLiteral("bad number at position %1").arg(pos_ + 1));
        node->literal = ReportValue::number(*number);
        pos_ = end;
        return node;
    }
    if (!isNameStart(c)) return fail(QStringLiteral("unexpected character at position %1").arg(pos_ + 1));
    size_t end = pos_;
    while (end < text_.size() && isNameChar(text_[end])) ++end;
    std::string name = text::lower(std::string(text_.substr(pos_, end - pos_)));
    pos_ = end;
    // alias.field and m.variable: the part after the dot names the value.
    if (pos_ + 1 < text_.size() && text_[pos_] == '.' && isNameStart(text_[pos_ + 1])) {
        ++pos_;
        end = pos_;
        while (end < text_.size() && isNameChar(text_[end])) ++end;
        // Only the last part is kept: "Orders.Amount" gives "amount", and the evaluator never sees
        // the alias.
        name = text::lower(std::string(text_.substr(pos_, end - pos_)));
        pos_ = end;
    }
    // Blanks are skipped first, so "f (x)" is a call as well.
    if (acceptSymbol("(")) {
        node->kind = ExpressionNode::Kind::Call;
        node->name = name;
        if (!acceptSymbol(")")) {
            // After a comma another argument is required, so "f(a,)" fails.
            do {
                auto argument = parseOr();
                if (!argument) return fail(QStringLiteral("argument expected in %1()").arg(QString::fromUtf8(name)));
                node->children.push_back(std::move(argument));
            } while (acceptSymbol(","));
            if (!acceptSymbol(")")) return fail(QStringLiteral("missing ) after arguments of %1").arg(QString::fromUtf8(name)));
        }
        return node;
    }
    node->kind = ExpressionNode::Kind::Name;
    node->name = name;
    return node;
}

}  // namespace orlex::report::detail
