// The code check against the fixture's departments: exact, padded and cut codes, the
// shorter-operand trap, blanks, main keys in state 1, pexitcond, undo and the pick mark.
#include "framework/CodeCheck.h"
#include "framework/tests/FormFixture.h"

namespace orlex::framework::testing {
namespace {

// Checks the verdicts of CodeCheck on a dept table to which SetUp adds D1 and ABCD before each
// test. One test runs a table of cases through validate with the query lookup, one holds the index
// search against the query through exists, and the last passes table and field names that cannot
// be resolved.
class CodeCheckTest : public FormFixture {
protected:
    void SetUp() override {
        addDept("D1", "總務部");
        addDept("ABCD", "四碼");
    }
};

struct CheckCase {
    const char* name;
    const char* code;
    int state;
    bool mainKey;
    bool letUnknownThrough;
    // Text of the mark handed to validate; WINDOWS is the text stdforms::windowsMark() returns.
    const char* pfuture2;
    CodeVerdict verdict;
};

TEST_F(CodeCheckTest, VerdictsByCodeStateAndField) {
    // ABCDE passes because ABCD exists and the fifth character is cut, while D, a mere prefix of
    // D1, is refused. D1 as a main key is refused in state 1, where the key has to be new, and
    // accepted in state 3.
    const CheckCase cases[] = {
        {"exact", "D1", 3, false, false, "", CodeVerdict::Accepted},
        {"trailing blanks", "D1  ", 3, false, false, "", CodeVerdict::Accepted},
        {"prefix of a key is unknown", "D", 3, false, false, "", CodeVerdict::RefusedUnknown},
        {"longer than the key is cut", "ABCDE", 3, false, false, "", CodeVerdict::Accepted},
        {"unknown", "ZZ", 3, false, false, "", CodeVerdict::RefusedUnknown},
        {"blank", "   ", 3, false, false, "", CodeVerdict::Accepted},
        {"blank main key", "", 1, true, false, "", CodeVerdict::Accepted},
        {"existing main key in state 1", "D1", 1, true, false, "", CodeVerdict::RefusedExisting},
        {"new main key in state 1", "D9", 1, true, false, "", CodeVerdict::Accepted},
        {"existing main key in state 3", "D1", 3, true, false, "", CodeVerdict::Accepted},
        {"pexitcond lets unknown through", "ZZ", 3, false, true, "", CodeVerdict::Accepted},
        {"undo checks nothing", "ZZ", 7, false, false, "", CodeVerdict::Accepted},
        {"one pass after a pick", "ZZ", 3, false, false, "WINDOWS", CodeVerdict::Accepted},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CodeFieldSettings settings{QStringLiteral("dept"), QStringLiteral("deptno"), QStringLiteral("deptno"),
                                         c.mainKey, c.letUnknownThrough};
        QVariant mark = QString::fromUtf8(c.pfuture2);
        EXPECT_EQ(CodeCheck::validate(session, settings, CodeLookup::Query, QString::fromUtf8(c.code), c.state, mark),
                  c.verdict);
        // WINDOWS lets ZZ through once: validate has to clear the mark, or the next unknown code
        // would pass as well.
        EXPECT_EQ(mark.toString(), QString());
    }
}

TEST_F(CodeCheckTest, IndexSearchNeedsTheOpenTableAndAgreesWithTheQuery) {
    const CodeFieldSettings settings{QStringLiteral("dept"), QStringLiteral("deptno"), QStringLiteral("deptno")};
    // While dept is not open the index search gives nullopt, which is not the same answer as false
    // for a missing code.
    EXPECT_FALSE(CodeCheck::exists(session, settings, CodeLookup::IndexSearch, QStringLiteral("D1")).has_value());
    db::Cursor* depts = session.use("dept");
    ASSERT_NE(depts, nullptr);
    for (const char* code : {"D1", " D1 ", "D", "ZZ", "ABCD"}) {
        SCOPED_TRACE(code);
        const QString typed = QString::fromUtf8(code);
        // The index search gets the code as typed and the query gets it trimmed, so " D1 " shows
        // that the search copes with the leading blank itself.
        EXPECT_EQ(CodeCheck::exists(session, settings, CodeLookup::IndexSearch, typed),
                  CodeCheck::exists(session, settings, CodeLookup::Query, typed.trimmed()));
    }
    // The search must leave no index order on the cursor, or its holder would walk the rows in
    // another sequence.
    EXPECT_EQ(depts->order(), "");
}

TEST_F(CodeCheckTest, UnknownTableOrFieldIsNoMatch) {
    QVariant mark;
    // D1 exists in dept, so the refusal below comes from the table name.
    const CodeFieldSettings noTable{QStringLiteral("ctm"), QStringLiteral("ctmno"), QStringLiteral("ctmn")};
    // The field text carries an SQL condition: run as one, OR 1=1 would match a row and ZZ would
    // be accepted.
    const CodeFieldSettings injected{QStringLiteral("dept"), QStringLiteral("deptno OR 1=1 --"), QString()};
    EXPECT_EQ(CodeCheck::validate(session, noTable, CodeLookup::Query, QStringLiteral("D1"), 3, mark),
              CodeVerdict::RefusedUnknown);
    EXPECT_EQ(CodeCheck::validate(session, injected, CodeLookup::Query, QStringLiteral("ZZ"), 3, mark),
              CodeVerdict::RefusedUnknown);
}

}  // namespace
}  // namespace orlex::framework::testing
