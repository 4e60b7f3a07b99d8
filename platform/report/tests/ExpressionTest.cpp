// The built-in evaluator and the value masks.
#include <gtest/gtest.h>

#include "platform/report/engine/BuiltinExpressionEvaluator.h"
#include "platform/report/engine/MemoryReportSource.h"
#include "platform/report/engine/ReportVariables.h"
#include "platform/report/engine/ValueFormatter.h"

using namespace orlex::report;
using orlex::text::Date;
using orlex::text::Decimal;

namespace {

// One record with its variables, seen from page 4 of 9. The contexts it hands out point into this
// object, so it has to outlive them.
struct Rows {
    MemoryReportSource source{{{"astno", ValueType::Text}, {"cost", ValueType::Number}, {"getdate", ValueType::Date}}};
    ReportVariables variables;
    Rows() {
        // The blanks after A001 matter to the trimming and comparing cases, and the leap day to
        // the date sum.
        source.addRow({ReportValue::text("A001  "), ReportValue::number(*Decimal::parse("1234.5")), ReportValue::date(*Date::make(2024, 2, 29))});
        variables.set("cTitle", ReportValue::text(" 清冊 "));
        variables.set("nRate", ReportValue::number(3));
    }
    EvaluationContext context(long row = 0) { return {&source, row, &variables, 4, 9}; }
};

}  // namespace

TEST(BuiltinExpressionEvaluator, EvaluatesTheLanguage) {
    Rows rows;
    BuiltinExpressionEvaluator evaluator;
    // Some results show a rule. 1234.5 / 3 gives 411.5, and str(cost) rounds to 1235 in ten
    // places. 123456 does not fit three places and becomes stars. A single = accepts the padded
    // A001 while == does not. The last case passes only if iif() leaves the unused 1 / 0
    // unevaluated.
    const struct { const char* expression; const char* expected; } cases[] = {
        {"astno", "A001  "},
        {"ALIAS.Astno", "A001  "},
        {"alltrim(astno) + '-' + alltrim(m.cTitle)", "A001-清冊"},
        {"cost * 2 - 1", "2468"},
        {"cost / nRate", "411.5"},
        {"10 / 4 + -1", "1.5"},
        {"(1 + 2) * 3", "9"},
        {"str(cost, 8, 1)", "  1234.5"},
        {"str(cost)", "      1235"},
        {"str(123456, 3)", "***"},
        {"dtoc(getdate)", "2024/02/29"},
        {"dtoc(getdate + 1)", "2024/03/01"},
        {"iif(cost > 1000, \"大\", [小])", "大"},
        {"iif(astno = 'A001' and not cost < 0, 'y', 'n')", "y"},
        {"astno == 'A001'", ".F."},
        {"astno <> 'A002' .or. .f.", ".T."},
        {"_pageno", "4"},
        {"str(_pagetotal, 2)", " 9"},
        {"iif(.t., 'ok', 1 / 0)", "ok"},
    };
    for (const auto& c : cases) {
        const ExpressionOutcome outcome = evaluator.evaluate(c.expression, rows.context());
        // Stops at the first failure, before a value is read that a failed outcome does not have.
        ASSERT_TRUE(outcome.ok()) << c.expression << ": " << outcome.error.toStdString();
        EXPECT_EQ(outcome.value.asText(), c.expected) << c.expression;
    }
}

TEST(BuiltinExpressionEvaluator, ReportsErrorsAsValues) {
    Rows rows;
    BuiltinExpressionEvaluator evaluator;
    // These can be read but fail on evaluation, through an unknown name or function, a zero
    // divisor, mixed types or a wrong number of arguments.
    for (const char* expression : {"nosuchfield", "cost / 0", "astno + 1", "upper(astno)", "str()", "iif(1, 2)"})
        EXPECT_FALSE(evaluator.evaluate(expression, rows.context()).ok()) << expression;
    for (const char* expression : {"1 +", "(1", "'open", "a b", "f(1,", "1 $ 2"})
        EXPECT_FALSE(evaluator.syntaxError(expression).isEmpty()) << expression;
    // The syntax check does not look names up: none of a, b, c and d is a field here.
    EXPECT_TRUE(evaluator.syntaxError("iif(a >= b, c, d)").isEmpty());
}

TEST(BuiltinExpressionEvaluator, FieldsPastTheLastRowAreEmpty) {
    Rows rows;
    BuiltinExpressionEvaluator evaluator;
    // Off either end of the rows a number counts as 0, so 0 + 1 gives 1, and a text is empty;
    // neither is an error.
    EXPECT_EQ(evaluator.evaluate("cost + 1", rows.context(5)).value.asText(), "1");
    EXPECT_EQ(evaluator.evaluate("alltrim(astno)", rows.context(-1)).value.asText(), "");
}

TEST(ValueFormatter, AppliesMasks) {
    // A masked number is as wide as its mask: 1234567.891 under 14 places gets two leading blanks.
    // Too long a number, or a sign without room, fills the width with stars. @Z turns zero into
    // blanks, and an empty mask leaves the number as it is.
    const struct { const char* number; const char* mask; const char* expected; } cases[] = {
        {"1234567.891", "999,999,999.99", "  1,234,567.89"},
        {"-1234.5", "99,999.99", "-1,234.50"},
        {"0.5", "9,999.99", "    0.50"},
        {"0", "999,999.99", "      0.00"},
        {"12345", "9,999", "*****"},
        {"-5", "9", "*"},
        {"0", "@Z 9,999", "     "},
        {"7", "@Z 9,999", "    7"},
        {"2.5", "", "2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValueFormatter::format(ReportValue::number(*Decimal::parse(c.number)), c.mask), c.expected) << c.number << " " << c.mask;
    EXPECT_EQ(ValueFormatter::format(ReportValue::text("abc"), "@!"), "ABC");
}
