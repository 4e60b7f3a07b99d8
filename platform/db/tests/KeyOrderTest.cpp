// The key comparison agrees with the order the engine itself sorts each kind in.
#include "platform/db/KeyOrder.h"
#include "platform/db/tests/DbFixture.h"

namespace orlex::db::testing {

using text::Date;
using text::Decimal;

// Runs on the plain fixture, so astkind starts empty and the sorted result holds just these rows.
// The engine's ORDER BY is the reference: each neighbouring pair it returns must compare the same
// way.
TEST_F(DbTest, KeyOrderFollowsTheEngineSortForEveryKind) {
    Cursor* c = open("astkind");
    // Within each column the values must stay distinct. A repeated one would compare as 0 and fail
    // the strict checks below. life is kept as text so that it parses to an exact decimal.
    struct Row {
        const char* name;
        const char* life;
        Date date;
    };
    // UTF-8 bytes would put 共 before 名 before 片; Big5 puts 片 first. "10" sorts
    // before "9" as text but after it as a number.
    const std::vector<Row> rows = {{"名", "9", *Date::make(2024, 12, 1)},  {"片", "10", *Date::make(2023, 1, 31)},
                                   {"共", "-2.5", *Date::make(2024, 2, 29)}, {"AB", "0", Date()},
                                   {"片甲", "100", *Date::make(1999, 6, 6)}, {"ab", "9.5", *Date::make(2024, 2, 1)}};
    for (const Row& r : rows) {
        ASSERT_TRUE(c->appendBlank().ok());
        ASSERT_TRUE(c->replace("kindname", Value::character(r.name)).ok());
        ASSERT_TRUE(c->replace("life", Value::numeric(*Decimal::parse(r.life))).ok());
        ASSERT_TRUE(c->replace("buydate", Value::date(r.date)).ok());
    }
    for (const char* field : {"kindname", "life", "buydate"}) {
        SCOPED_TRACE(field);
        Cursor* sorted = session_.query(std::string("SELECT * FROM astkind ORDER BY ") + field, {}, "sorted");
        ASSERT_NE(sorted, nullptr);
        std::vector<Value> seen;
        for (sorted->goTop(); !sorted->eof(); sorted->skip()) seen.push_back(sorted->value(field));
        ASSERT_EQ(seen.size(), rows.size());
        // Starts at 1 to pair each value with the one before it: six rows give five pairs. Both
        // directions are checked, so a comparison that isn't antisymmetric fails too.
        for (std::size_t i = 1; i < seen.size(); ++i) {
            EXPECT_LT(compareInKeyOrder(seen[i - 1], seen[i]), 0) << seen[i - 1].display() << " / " << seen[i].display();
            EXPECT_GT(compareInKeyOrder(seen[i], seen[i - 1]), 0);
        }
        // Frees the alias, which the next field's query uses again.
        session_.close("sorted");
    }
}

// Trailing blanks don't count, and integer and numeric values compare by amount. Null sorts below
// even the empty text, and two nulls are equal, unlike in SQL, where NULL = NULL isn't true.
TEST(KeyOrder, EqualityNullsAndMixedNumbers) {
    EXPECT_EQ(compareInKeyOrder(Value::character("名  "), Value::character("名")), 0);
    EXPECT_EQ(compareInKeyOrder(Value::integer(10), Value::numeric(10)), 0);
    EXPECT_LT(compareInKeyOrder(Value::integer(9), Value::numeric(10)), 0);
    EXPECT_LT(compareInKeyOrder(Value::null(), Value::character("")), 0);
    EXPECT_EQ(compareInKeyOrder(Value::null(), Value::null()), 0);
    EXPECT_LT(compareInKeyOrder(Value::logical(false), Value::logical(true)), 0);
}

}  // namespace orlex::db::testing
