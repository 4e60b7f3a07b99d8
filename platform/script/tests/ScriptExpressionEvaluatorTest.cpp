// Layout expressions evaluated by the script host over a row, the report's variables
// and the page numbers, in the layout language.
#include "platform/script/tests/ScriptFixture.h"

#include "platform/report/engine/MemoryReportSource.h"
#include "platform/report/engine/ReportVariables.h"
#include "platform/script/ScriptExpressionEvaluator.h"

namespace orlex::script::testing {
namespace {

using report::ReportValue;

// Feeds expressions in the layout language to a ScriptExpressionEvaluator built on the fixture's
// script host and compares the typed results. SetUp fills an in-memory source with two rows, one
// report variable and page 3 of 9, and ties them together in the evaluation context. Each test
// picks the row through context_.row, counted from 0, before it evaluates. Failures come back in
// the outcome's error text.
class ScriptExpressionEvaluatorTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        source_.addRow({ReportValue::text("A001"), ReportValue::text("電腦"),
                        ReportValue::number(*text::Decimal::parse("1200.5")),
                        ReportValue::date(*text::Date::make(2024, 1, 15))});
        // The second row has the awkward values: a cost with no exact binary form and an empty
        // date.
        source_.addRow({ReportValue::text("A002"), ReportValue::text("桌子"),
                        ReportValue::number(*text::Decimal::parse("0.1")), ReportValue::date(text::Date())});
        variables_.set("cTitle", ReportValue::text("資產清冊"));
        context_.source = &source_;
        context_.variables = &variables_;
        context_.pageNumber = 3;
        context_.pageTotal = 9;
    }

    report::MemoryReportSource source_{{{"astno", report::ValueType::Text},
                                        {"astname", report::ValueType::Text},
                                        {"cost", report::ValueType::Number},
                                        {"buydate", report::ValueType::Date}}};
    // variables_ and context_ hide the fixture's members of the same names. The fixture's run()
    // still uses its own pair, so a script run that way would not see what is set here.
    report::ReportVariables variables_;
    report::EvaluationContext context_;
};

TEST_F(ScriptExpressionEvaluatorTest, EvaluatesLayoutExpressionsOverTheRow) {
    ScriptExpressionEvaluator evaluator(*host_);
    struct Case { long row; const char* expression; ReportValue expected; };
    // What the cases show: [-] is a text in brackets, and str(1200.5, 8, 2) pads to eight
    // characters, hence the space before 1200.50. `=` compares, # and <> mean "not equal", and the
    // prefixes `asset.` and `m.` are accepted before a field and a variable. Page numbers join a
    // text without decimals. 0.1 * 3 must come back as exactly 0.3, although in binary doubles it
    // is 0.30000000000000004.
    const Case cases[] = {
        {0, "alltrim(ASTNAME) + [-] + str(cost, 8, 2)", ReportValue::text("電腦- 1200.50")},
        {0, "cost * 2 = 2401 .and. .t.", ReportValue::logical(true)},
        {0, "asset.astno # 'A001' or not .f.", ReportValue::logical(true)},
        {0, "astno <> \"A001\"", ReportValue::logical(false)},
        {0, "iif(cost >= 1000, 'big', 'small')", ReportValue::text("big")},
        {0, "m.ctitle + '/' + _pageno + '/' + _PAGETOTAL", ReportValue::text("資產清冊/3/9")},
        {0, "dtoc(buydate)", ReportValue::text("2024/01/15")},
        {0, "buydate", ReportValue::date(*text::Date::make(2024, 1, 15))},
        {1, "cost * 3", ReportValue::number(*text::Decimal::parse("0.3"))},
        {1, "empty(buydate)", ReportValue::logical(true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        context_.row = c.row;
        const report::ExpressionOutcome outcome = evaluator.evaluate(c.expression, context_);
        ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
        EXPECT_EQ(outcome.value, c.expected) << outcome.value.asText();
    }
}

// A layout's dtoc() prints in the report's date setting; the host's own setting, which
// site scripts use, is as it was afterwards.
TEST_F(ScriptExpressionEvaluatorTest, DtocFollowsTheReportsDateSetting) {
    ScriptExpressionEvaluator evaluator(*host_);
    // Differs from both formats below, so the last check can tell a restored setting from one left
    // over by an evaluation.
    host_->setDateFormat(text::DateFormat::MonthDayYear);
    context_.row = 0;
    // ROC years count from 1912 as year 1, so 2024 is 2024 - 1911 = 113.
    const std::pair<text::DateFormat, const char*> cases[] = {{text::DateFormat::Roc, "113.01.15"},
                                                              {text::DateFormat::YearMonthDay, "2024/01/15"}};
    for (const auto& [format, expected] : cases) {
        context_.dateFormat = format;
        // The second half takes the printed date back through ctod(), which must therefore read
        // the same format that dtoc() writes.
        const report::ExpressionOutcome outcome = evaluator.evaluate("dtoc(buydate) + '|' + dtoc(ctod(dtoc(buydate)))", context_);
        ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
        EXPECT_EQ(outcome.value.asText(), std::string(expected) + "|" + expected);
    }
    EXPECT_EQ(host_->dateFormat(), text::DateFormat::MonthDayYear);
}

TEST_F(ScriptExpressionEvaluatorTest, ReportsUnknownNamesAndSyntaxErrors) {
    ScriptExpressionEvaluator evaluator(*host_);
    context_.row = 0;
    const report::ExpressionOutcome unknown = evaluator.evaluate("nosuch + 1", context_);
    EXPECT_FALSE(unknown.ok());
    EXPECT_TRUE(unknown.error.contains(QStringLiteral("nosuch")));
    // The title differs from 'x', so the comparison gives false; the next check shows that the
    // variable kept its value.
    EXPECT_FALSE(evaluator.evaluate("ctitle = 'x'", context_).value.asLogical()) << "= compares, never assigns";
    EXPECT_EQ(variables_.get("ctitle")->asText(), "資產清冊");

    EXPECT_TRUE(evaluator.syntaxError("cost * 2").isEmpty());
    // A non-empty text means an error, and the empty expression counts as one.
    for (const char* bad : {"cost *", "(cost", "", "'open"}) EXPECT_FALSE(evaluator.syntaxError(bad).isEmpty()) << bad;
}

}  // namespace
}  // namespace orlex::script::testing
