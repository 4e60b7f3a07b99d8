// Tree-walking evaluation of parsed expressions; trees are cached per expression text,
// since a layout evaluates the same few expressions for every row.
#include "platform/report/engine/BuiltinExpressionEvaluator.h"

#include <stdexcept>

#include "platform/report/engine/ReportSource.h"
#include "platform/report/engine/ReportVariables.h"
#include "platform/report/engine/ValueFormatter.h"
#include "platform/report/engine/detail/ExpressionParser.h"

namespace orlex::report {

using detail::ExpressionNode;

// Evaluates report expressions by parsing the text into a tree once and walking that tree for each
// evaluation. evaluate() fetches the tree through parsed() and hands it to evaluateNode(), which
// dispatches on the node kind to name(), call() or binary(); these call evaluateNode() again for
// their operands. Failures travel back up as outcomes with a message, and evaluate() puts the
// expression text in front once, at the top. Only trees are cached, never results, so row, page
// and variables are read afresh from the context.
struct BuiltinExpressionEvaluator::Parsed {
    std::unique_ptr<ExpressionNode> root;
    QString error;
};

namespace {

ExpressionOutcome valueOf(ReportValue v) { return {std::move(v), {}}; }
ExpressionOutcome failure(const QString& message) { return {{}, message}; }

// For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
// text is erased. "ab  " has its last non-blank at 1 and is cut from position 2. Only the space
// character counts, not tabs.
std::string trimRight(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}
// A text of blanks only gives npos here, which min() turns into the size, so everything is erased.
std::string trimLeft(std::string s) {
    s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
    return s;
}

// Texts compare with trailing blanks ignored; mixed kinds compare as text.
int compareValues(const ReportValue& a, const ReportValue& b) {
    // The typed comparisons apply only when both sides have the same type; any other pair falls
    // through to the text comparison at the end.
    if (a.type() == ValueType::Number && b.type() == ValueType::Number) {
        const auto c = a.asNumber() <=> b.asNumber();
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (a.type() == ValueType::Date && b.type() == ValueType::Date) {
        const auto c = a.asDate() <=> b.asDate();
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // False sorts before true: 0 - 1 gives -1.
    if (a.type() == ValueType::Logical && b.type() == ValueType::Logical) return int(a.asLogical()) - int(b.asLogical());
    // Both sides are trimmed, so "ab" and "ab  " give 0. The order is by bytes, with no locale
    // rules: "B" comes before "a".
    const std::string l = trimRight(a.asText());
    const std::string r = trimRight(b.asText());
    return l < r ? -1 : (l > r ? 1 : 0);
}

}  // namespace

BuiltinExpressionEvaluator::BuiltinExpressionEvaluator() = default;
BuiltinExpressionEvaluator::~BuiltinExpressionEvaluator() = default;

// The key is the exact expression text, so two spellings that differ by one blank get separate
// entries. The returned reference stays valid when the map grows, because the entries are held by
// pointer.
const BuiltinExpressionEvaluator::Parsed& BuiltinExpressionEvaluator::parsed(const std::string& expression) {
    auto it = cache_.find(expression);
    if (it == cache_.end()) {
        auto entry = std::make_unique<Parsed>();
        detail::ExpressionParser parser(expression);
        // parse() must run before error() is read. A failed parse is cached as well, with its
        // message, so a bad expression is not parsed again for each row.
        entry->root = parser.parse();
        entry->error = parser.error();
        it = cache_.emplace(expression, std::move(entry)).first;
    }
    return *it->second;
}

// Shares the cache with evaluate(), so checking an expression beforehand also prepares its tree.
QString BuiltinExpressionEvaluator::syntaxError(const std::string& expression) { return parsed(expression).error; }

ExpressionOutcome BuiltinExpressionEvaluator::evaluate(const std::string& expression, const EvaluationContext& context) {
    const Parsed& p = parsed(expression);
    // No root means the parse failed; the stored message is reported again on each call.
    if (!p.root) return failure(QStringLiteral("%1: %2").arg(QString::fromUtf8(expression), p.error));
    try {
        ExpressionOutcome outcome = evaluateNode(*p.root, context);
        if (!outcome.ok()) outcome.error = QStringLiteral("%1: %2").arg(QString::fromUtf8(expression), outcome.error);
        // Exceptions from the value arithmetic are turned into failed outcomes below, so a single
        // bad row does not throw into the caller.
        return outcome;
    } catch (const std::exception& e) {  // decimal overflow or division by zero
        return failure(QStringLiteral("%1: %2").arg(QString::fromUtf8(expression), QString::fromUtf8(e.what())));
    }
}

ExpressionOutcome BuiltinExpressionEvaluator::evaluateNode(const ExpressionNode& node, const EvaluationContext& context) {
    switch (node.kind) {
    case ExpressionNode::Kind::Literal: return valueOf(node.literal);
    case ExpressionNode::Kind::Name: return name(node, context);
    case ExpressionNode::Kind::Call: return call(node, context);
    case ExpressionNode::Kind::Binary: return binary(node, context);
    // The unary operators are "not" and, for any other op, negation. "not" goes through
    // asLogical() without a type check, while negation insists on a number.
    case ExpressionNode::Kind::Unary: {
        ExpressionOutcome operand = evaluateNode(*node.children[0], context);
        if (!operand.ok()) return operand;
        if (node.op == "not") return valueOf(ReportValue::logical(!operand.value.asLogical()));
        if (operand.value.type() != ValueType::Number) return failure(QStringLiteral("- needs a number"));
        return valueOf(ReportValue::number(-operand.value.asNumber()));
    }
    }
    return failure(QStringLiteral("bad expression"));
}

// Names are resolved in a fixed order: the two page names, then the source's fields, then the
// variables. A field therefore hides a variable of the same name, and a field or variable called
// _pageno cannot be reached.
ExpressionOutcome BuiltinExpressionEvaluator::name(const ExpressionNode& node, const EvaluationContext& context) {
    if (node.name == "_pageno") return valueOf(ReportValue::number(context.pageNumber));
    if (node.name == "_pagetotal") return valueOf(ReportValue::number(context.pageTotal));
    if (context.source) {
        const int field = context.source->fieldIndex(node.name);
        if (field >= 0) {
            // The row is tested before value() is called, so a source with no rows, or a row of
            // -1, gives the typed empty value below. Keeping the field's type matters to callers:
            // a sum such as amount + 1 still sees two numbers and gives 1, where an empty text
            // would fail.
            if (context.row >= 0 && context.row < context.source->rowCount()) return valueOf(context.source->value(context.row, field));
            // Past the last row a field reads as its empty value.
            switch (context.source->fieldType(field)) {
            case ValueType::Number: return valueOf(ReportValue::number(0));
            case ValueType::Date: return valueOf(ReportValue::date({}));
            case ValueType::Logical: return valueOf(ReportValue::logical(false));
            default: return valueOf(ReportValue::text({}));
            }
        }
    }
    // Reached only when there is no source or it has no such field.
    if (context.variables)
        if (auto v = context.variables->get(node.name)) return valueOf(*v);
    return failure(QStringLiteral("unknown name %1").arg(QString::fromUtf8(node.name)));
}

ExpressionOutcome BuiltinExpressionEvaluator::call(const ExpressionNode& node, const EvaluationContext& context) {
    std::vector<ReportValue> args;
    const auto argumentCount = node.children.size();
    // iif evaluates only the branch it takes.
    if (node.name == "iif") {
        // Handled ahead of the argument loop, because that loop evaluates all arguments and an
        // error in the branch not taken would then fail the whole call.
        if (argumentCount != 3) return failure(QStringLiteral("iif() takes 3 arguments"));
        ExpressionOutcome condition = evaluateNode(*node.children[0], context);
        if (!condition.ok()) return condition;
        return evaluateNode(*node.children[condition.value.asLogical() ? 1 : 2], context);
    }
    // Arguments are evaluated from left to right, and the first failure ends the call. This
    // happens before the function name is checked, so an argument's error is reported ahead of an
    // unknown function or a wrong argument count.
    for (const auto& child : node.children) {
        ExpressionOutcome a = evaluateNode(*child, context);
        if (!a.ok()) return a;
        args.push_back(std::move(a.value));
    }
    const QString fn = QString::fromUtf8(node.name);
    auto needs = [&](size_t low, size_t high) { return argumentCount >= low && argumentCount <= high; };
    if (node.name == "alltrim" || node.name == "trim" || node.name == "rtrim" || node.name == "ltrim") {
        if (!needs(1, 1)) return failure(QStringLiteral("%1() takes 1 argument").arg(fn));
        std::string text = args[0].asText();
        // "trim" and "rtrim" do the same thing, cutting on the right only; "alltrim" passes
        // through both steps.
        if (node.name != "ltrim") text = trimRight(std::move(text));
        if (node.name == "alltrim" || node.name == "ltrim") text = trimLeft(std::move(text));
        return valueOf(ReportValue::text(std::move(text)));
    }
    if (node.name == "str") {
        if (!needs(1, 3)) return failure(QStringLiteral("str() takes 1 to 3 arguments"));
        // The optional arguments default to width 10 and no decimals, so str(x) equals str(x, 10,
        // 0).
        const int width = argumentCount > 1 ? int(args[1].asNumber().toLongLong()) : 10;
        const int decimals = argumentCount > 2 ? int(args[2].asNumber().toLongLong()) : 0;
        return valueOf(ReportValue::text(ValueFormatter::str(args[0].asNumber(), width, decimals)));
    }
    if (node.name == "dtoc") {
        if (!needs(1, 1)) return failure(QStringLiteral("dtoc() takes 1 argument"));
        return valueOf(ReportValue::text(dateDisplay(args[0].asDate(), context.dateFormat)));
    }
    return failure(QStringLiteral("unknown function %1()").arg(fn));
}

// Evaluates the left side first and the right side only when it is needed. The order of the checks
// below matters: logic, then comparisons, then arithmetic, with division as what remains.
ExpressionOutcome BuiltinExpressionEvaluator::binary(const ExpressionNode& node, const EvaluationContext& context) {
    ExpressionOutcome left = evaluateNode(*node.children[0], context);
    if (!left.ok()) return left;
    // Short circuit: the right side is not evaluated, so an error there does not surface when the
    // left side has decided the result.
    if (node.op == "and" && !left.value.asLogical()) return valueOf(ReportValue::logical(false));
    if (node.op == "or" && left.value.asLogical()) return valueOf(ReportValue::logical(true));
    ExpressionOutcome right = evaluateNode(*node.children[1], context);
    if (!right.ok()) return right;
    const ReportValue& a = left.value;
    const ReportValue& b = right.value;
    const std::string& op = node.op;
    // The left side did not decide, so the right side is the answer: true and x is x, false or x
    // is x.
    if (op == "and" || op == "or") return valueOf(ReportValue::logical(b.asLogical()));
    // Stricter than "=": different types are never equal here, and the values are compared without
    // the trimming that compareValues() does.
    if (op == "==") return valueOf(ReportValue::logical(a.type() == b.type() ? a == b : false));
    if (op == "=") return valueOf(ReportValue::logical(compareValues(a, b) == 0));
    if (op == "<>") return valueOf(ReportValue::logical(compareValues(a, b) != 0));
    if (op == "<") return valueOf(ReportValue::logical(compareValues(a, b) < 0));
    if (op == ">") return valueOf(ReportValue::logical(compareValues(a, b) > 0));
    if (op == "<=") return valueOf(ReportValue::logical(compareValues(a, b) <= 0));
    if (op == ">=") return valueOf(ReportValue::logical(compareValues(a, b) >= 0));

    const bool numbers = a.type() == ValueType::Number && b.type() == ValueType::Number;
    if (op == "+") {
        if (a.type() == ValueType::Text && b.type() == ValueType::Text) return valueOf(ReportValue::text(a.asText() + b.asText()));
        if (numbers) return valueOf(ReportValue::number(a.asNumber() + b.asNumber()));
        // The date has to stand on the left; a number plus a date ends in the failure below.
        if (a.type() == ValueType::Date && b.type() == ValueType::Number)
            return valueOf(ReportValue::date(a.asDate().addDays(long(b.asNumber().toLongLong()))));
        return failure(QStringLiteral("+ needs two texts, two numbers or a date and a number"));
    }
    if (op == "-") {
        if (numbers) return valueOf(ReportValue::number(a.asNumber() - b.asNumber()));
        // Two dates give a number of days, whereas a date less a number, handled next, gives a
        // date.
        if (a.type() == ValueType::Date && b.type() == ValueType::Date)
            return valueOf(ReportValue::number(text::Decimal(daysBetween(b.asDate(), a.asDate()))));
        if (a.type() == ValueType::Date && b.type() == ValueType::Number)
            return valueOf(ReportValue::date(a.asDate().addDays(-long(b.asNumber().toLongLong()))));
        return failure(QStringLiteral("- needs two numbers or dates"));
    }
    if (!numbers) return failure(QStringLiteral("%1 needs two numbers").arg(QString::fromUtf8(op)));
    if (op == "*") return valueOf(ReportValue::number(a.asNumber() * b.asNumber()));
    // Every operator not handled above is treated as division. Testing for zero here gives a plain
    // message before div() is called.
    if (b.asNumber().isZero()) return failure(QStringLiteral("division by zero"));
    return valueOf(ReportValue::number(a.asNumber().div(b.asNumber())));
}

}  // namespace orlex::report
