// A table cursor over many rows fetches its values in windows: walks, seeks, counts and a
// scrolled grid agree with a reference list across window edges, and what another
// process commits shows at the freshness rule's triggers and not before.
#include <QAbstractItemModelTester>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "platform/db/TableWrites.h"
#include "platform/db/tests/DbFixture.h"

namespace orlex::db::testing {

using text::Decimal;

namespace {

struct RefRow {
    std::int64_t recno;
    std::string kindno;
    std::string kindname;
};

constexpr int kRows = 50000;

std::string codeOf(int i) {
    // a permutation of 0..kRows-1, so record order and key order differ
    return "K" + std::to_string(100000 + (static_cast<long long>(i) * 7919) % kRows);
}

class CursorWindowTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        int i = 0;
        WriteCount w = insertRows(session_, "astkind", {"kindno", "kindname", "pkno"}, [&](std::vector<Value>& row) {
            if (i == kRows) return false;
            row = {Value::character(codeOf(i)), Value::character("類別" + std::to_string(i)), Value::integer(i)};
            ++i;
            return true;
        });
        ASSERT_TRUE(w.ok()) << w.result.message;
        // every seventh row deleted, a run of them across a window edge too
        Cursor* c = open("astkind");
        ASSERT_TRUE(c->deleteWhere("pkno % 7 = 3 OR pkno BETWEEN 120 AND 140").ok());
        for (int k = 0; k < kRows; ++k)
            if (!(k % 7 == 3 || (k >= 120 && k <= 140))) live_.push_back({k + 1, codeOf(k), "類別" + std::to_string(k)});
        byKey_ = live_;
        std::sort(byKey_.begin(), byKey_.end(), [](const RefRow& a, const RefRow& b) { return a.kindno < b.kindno; });
        session_.close("astkind");
    }

    // Walks the cursor through `steps` skips, checking every row it lands on.
    static void walk(Cursor* c, const std::vector<RefRow>& ref, long start, const std::vector<long>& steps) {
        long at = start;
        for (long step : steps) {
            c->skip(step);
            at += step;
            if (at >= static_cast<long>(ref.size())) {
                ASSERT_TRUE(c->eof()) << at;
                at = static_cast<long>(ref.size());
                continue;
            }
            if (at < 0) {
                ASSERT_TRUE(c->bof()) << at;
                at = 0;
            }
            ASSERT_FALSE(c->eof()) << at;
            ASSERT_EQ(c->position(), at);
            ASSERT_EQ(c->recno(), ref[static_cast<std::size_t>(at)].recno) << at;
            ASSERT_EQ(c->value("kindno").text(), ref[static_cast<std::size_t>(at)].kindno) << at;
            ASSERT_EQ(c->value("kindname").text(), ref[static_cast<std::size_t>(at)].kindname) << at;
        }
    }

    std::vector<RefRow> live_, byKey_;
};

}  // namespace

TEST_F(CursorWindowTest, WalksCountsAndSeeksAgreeWithTheReferenceAcrossWindowEdges) {
    Cursor* c = open("astkind");
    EXPECT_EQ(c->count(), static_cast<long>(live_.size()));
    EXPECT_EQ(c->countWithDeleted(), kRows);
    const long n = static_cast<long>(live_.size());
    for (const auto* ref : {&live_, &byKey_}) {
        ASSERT_TRUE(c->setOrder(ref == &live_ ? "" : "kindn").ok());
        c->goTop();
        ASSERT_EQ(c->recno(), ref->front().recno);
        walk(c, *ref, 0, std::vector<long>(static_cast<std::size_t>(n), 1));
        EXPECT_TRUE(c->eof());
        c->goBottom();
        walk(c, *ref, n - 1, std::vector<long>(static_cast<std::size_t>(n - 1), -1));
        c->skip(-1);
        EXPECT_TRUE(c->bof());
        EXPECT_EQ(c->recno(), ref->front().recno);
        // strides that land on both sides of window edges, and off both ends
        c->goTop();
        walk(c, *ref, 0, {127, 1, 1, -2, 129, -256, 383, 5000, -4999, 40000, 10000, -1});
        c->goTop();
        walk(c, *ref, 0, {-3, 2, n + 5});
    }

    // the tag's order: exact and soft seeks against the reference
    ASSERT_TRUE(c->setOrder("kindn").ok());
    for (int probe : {0, 3, 10, 122, 130, 7777, 49999, 50000, 123456}) {
        const std::string key = "K" + std::to_string(100000 + probe);
        auto it = std::lower_bound(byKey_.begin(), byKey_.end(), key, [](const RefRow& r, const std::string& k) { return r.kindno < k; });
        const bool present = it != byKey_.end() && it->kindno == key;
        EXPECT_EQ(c->seek(Value::character(key)), present) << key;
        EXPECT_EQ(c->eof(), !present) << key;
        if (present) {
            EXPECT_EQ(c->recno(), it->recno) << key;
        }
        EXPECT_EQ(c->seek(Value::character(key), SeekMode::Soft), present) << key;
        if (it == byKey_.end()) {
            EXPECT_TRUE(c->eof()) << key;
        } else {
            EXPECT_EQ(c->recno(), it->recno) << key;
            // a walk on from the seek stays in order
            walk(c, byKey_, it - byKey_.begin(), {1, 130, -131});
        }
    }

    // locate by condition, continued, and a deleted row reached by its number
    ASSERT_TRUE(c->locate("pkno % 1000 = 500"));
    std::vector<std::int64_t> located;
    do located.push_back(c->recno());
    while (c->continueLocate());
    std::vector<std::int64_t> expected;
    for (const RefRow& r : byKey_)
        if ((r.recno - 1) % 1000 == 500) expected.push_back(r.recno);
    EXPECT_EQ(located, expected);
    ASSERT_TRUE(c->goRecord(4));
    EXPECT_TRUE(c->isDeleted());
    EXPECT_EQ(c->value("pkno").integerValue(), 3);
    c->skip(1);
    EXPECT_FALSE(c->isDeleted());
    EXPECT_EQ(c->count(), n);

    // opened in a tag's order at once
    DbResult r;
    Cursor* t = session_.useInOrder("astkind", "kindn", "bykey", &r);
    ASSERT_NE(t, nullptr) << r.message;
    EXPECT_EQ(t->order(), "kindn");
    walk(t, byKey_, 0, {0, 200, -100});
    std::vector<std::string> unknown;
    const Cursor::UnknownTagHandler before = Cursor::setUnknownTagHandler(
        [&](const std::string& table, const std::string& tag) { unknown.push_back(table + "." + tag); });
    EXPECT_EQ(session_.useInOrder("astkind", "nosuch", "other", &r), nullptr);
    EXPECT_EQ(r.code, DbCode::NotFound);
    EXPECT_FALSE(t->setOrder("kindno"));
    EXPECT_EQ(t->order(), "kindn") << "a failed order keeps the one in force";
    Cursor::setUnknownTagHandler(before);
    EXPECT_EQ(unknown, (std::vector<std::string>{"astkind.nosuch", "astkind.kindno"}));
    EXPECT_DEATH(t->setOrder("kindno"), "table astkind has no tag kindno");

    // equal keys come in record order
    const Value first = Value::character(byKey_.front().kindno);
    ASSERT_EQ(insertRows(session_, "astkind", {"kindno"}, {{first}, {first}, {first}}).rows, 3);
    t->goTop();
    std::vector<std::int64_t> equal;
    for (; !t->eof() && t->value("kindno") == first; t->skip()) equal.push_back(t->recno());
    EXPECT_EQ(equal, (std::vector<std::int64_t>{byKey_.front().recno, kRows + 1, kRows + 2, kRows + 3}));
}

// Windows let go are used again for later rows: a walk over one field, then over that
// field and another, then whole rows, shows every row's own values and no earlier row's.
TEST_F(CursorWindowTest, RowsReadAfterWindowsWereLetGoShowOnlyTheirOwnValues) {
    Cursor* c = open("astkind");
    long at = 0;
    for (c->goTop(); !c->eof(); c->skip(), ++at)
        ASSERT_EQ(c->value("kindno").text(), live_[static_cast<std::size_t>(at)].kindno) << at;
    at = 0;
    for (c->goTop(); !c->eof(); c->skip(), ++at) {
        ASSERT_EQ(c->value("kindname").text(), live_[static_cast<std::size_t>(at)].kindname) << at;
        ASSERT_EQ(c->value("kindno").text(), live_[static_cast<std::size_t>(at)].kindno) << at;
        ASSERT_TRUE(c->value("note").text().empty()) << at;
    }
    for (long row : {0L, 5000L, 30000L, static_cast<long>(live_.size()) - 1}) {
        c->goRecord(live_[static_cast<std::size_t>(row)].recno);
        const Record r = c->scatter();
        EXPECT_EQ(r.get("kindname").text(), live_[static_cast<std::size_t>(row)].kindname) << row;
        EXPECT_EQ(r.get("pkno").integerValue(), live_[static_cast<std::size_t>(row)].recno - 1) << row;
    }
}

TEST_F(CursorWindowTest, GridScrolledToTheEndAndBackShowsEveryRow) {
    Cursor* c = open("astkind");
    ASSERT_TRUE(c->setOrder("kindn").ok());
    QAbstractItemModelTester tester(c, QAbstractItemModelTester::FailureReportingMode::Warning);
    const int rows = c->rowCount();
    ASSERT_EQ(rows, static_cast<int>(byKey_.size()));
    const int kindno = c->fieldIndex("kindno"), kindname = c->fieldIndex("kindname");
    auto shows = [&](int r) {
        const RefRow& ref = byKey_[static_cast<std::size_t>(r)];
        return c->data(c->index(r, kindno)).toString().toStdString() == ref.kindno &&
               c->data(c->index(r, kindname)).toString().toStdString() == ref.kindname;
    };
    // a page of 30 rows at a time, down and back up, the current row following
    for (int top = 0; top < rows; top += 30) {
        for (int r = top; r < std::min(rows, top + 30); ++r) ASSERT_TRUE(shows(r)) << r;
        c->goModelRow(std::min(rows - 1, top + 15));
        ASSERT_EQ(c->value("kindno").text(), byKey_[static_cast<std::size_t>(std::min(rows - 1, top + 15))].kindno);
    }
    for (int top = rows - 30; top > -30; top -= 30)
        for (int r = std::max(0, top); r < top + 30; ++r) ASSERT_TRUE(shows(r)) << r;
    c->goModelRow(0);
    EXPECT_EQ(c->currentModelRow(), 0);
    EXPECT_EQ(c->recno(), byKey_.front().recno);
}

namespace {
// Runs `change` in a child process with a session of its own, as another workstation.
void inAnotherProcess(const std::filesystem::path& folder, const std::function<bool(DataSession&)>& change) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataSession other;
        const bool ok = other.attachContainer(folder, "as").ok() && change(other);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

bool rename(DataSession& s, const char* kindno, const char* name) {
    Params p;
    p.set("k", Value::character(kindno));
    return updateWhere(s, "astkind", {FieldAssignment::set("kindname", Value::character(name))}, "kindno = :k", p).rows == 1;
}
}  // namespace

TEST_F(CursorWindowTest, AnotherProcessCommitShowsAtTheRulesTriggersAndNotBefore) {
    Cursor* c = open("astkind");
    c->goTop();
    ASSERT_EQ(c->value("kindname").text(), live_[0].kindname);
    const std::string second = live_[1].kindno, far = live_[300].kindno;

    // inside the fetched block a move shows what the cursor holds
    inAnotherProcess(folder_, [&](DataSession& s) { return rename(s, second.c_str(), "changed") && rename(s, far.c_str(), "far"); });
    c->skip(1);
    EXPECT_EQ(c->value("kindname").text(), live_[1].kindname);
    c->skip(-1);
    c->skip(1);
    EXPECT_EQ(c->value("kindname").text(), live_[1].kindname);
    // leaving the block asks, and the rows come back as committed
    c->skip(299);
    EXPECT_EQ(c->value("kindname").text(), "far");
    c->skip(-299);
    EXPECT_EQ(c->value("kindname").text(), "changed");

    // a go to the top asks as well
    inAnotherProcess(folder_, [&](DataSession& s) { return rename(s, second.c_str(), "again"); });
    EXPECT_EQ(c->value("kindname").text(), "changed");
    c->goTop();
    c->skip(1);
    EXPECT_EQ(c->value("kindname").text(), "again");

    // a write reads the current row again first: the other field written meanwhile stays
    inAnotherProcess(folder_, [&](DataSession& s) { return rename(s, second.c_str(), "theirs"); });
    EXPECT_EQ(c->value("kindname").text(), "again");
    ASSERT_TRUE(c->replace("life", Value::numeric(Decimal(7))).ok());
    EXPECT_EQ(c->value("kindname").text(), "theirs");
    EXPECT_EQ(c->value("life").number(), Decimal(7));

    // rows another process appended and deleted are counted after the next trigger
    inAnotherProcess(folder_, [&](DataSession& s) {
        Params p;
        p.set("k", Value::character(live_[5].kindno));
        Cursor* o = s.use("astkind");
        return o && o->deleteWhere("kindno = :k", p).ok() &&
               insertRows(s, "astkind", {"kindno"}, {{Value::character("NEW1")}, {Value::character("NEW2")}}).rows == 2;
    });
    c->goTop();
    EXPECT_EQ(c->count(), static_cast<long>(live_.size()) + 1);
    c->goBottom();
    EXPECT_EQ(c->value("kindno").text(), "NEW2");
}

}  // namespace orlex::db::testing
