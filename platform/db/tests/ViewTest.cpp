// Views, buffering, conflicts and transactions over several containers; each runs with
// the view results held whole and with every row after the first read in windows.
#include "platform/db/locks/WaitHook.h"
#include "platform/db/tests/ViewFixture.h"

namespace orlex::db::testing {

class ViewWindowsTest : public ViewTest, public ::testing::WithParamInterface<long> {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        session_.setSnapshotRowsHeld(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(HeldRows, ViewWindowsTest, ::testing::Values(10000L, 1L));

TEST_P(ViewWindowsTest, LineViewFollowsItsHeaderView) {
    Cursor* h = view("chkas_v");
    Cursor* l = view("chkaitem_v");
    l->setBuffering(Buffering::OptimisticTable);
    EXPECT_EQ(column(l, "astno"), (std::vector<std::string>{"A001-1", "A001-2"}));
    h->skip();
    ASSERT_TRUE(l->requery().ok());
    EXPECT_EQ(column(l, "astno"), (std::vector<std::string>{"B001-1"}));
    h->skip();
    l->requery();
    EXPECT_EQ(l->count(), 0);
    h->appendBlank();  // a new blank header has no lines
    l->requery();
    EXPECT_EQ(l->count(), 0);
    h->tableRevert();
    Cursor* none = session_.query("SELECT * FROM chkas WHERE 0", {}, "chkas_v");  // an empty header cursor
    ASSERT_NE(none, nullptr);
    l->requery();
    EXPECT_EQ(l->count(), 0);
}

TEST_P(ViewWindowsTest, DeleteAllLinesAndReappendThenUpdateKeepsOnlyTheNewRows) {
    view("chkas_v");
    Cursor* l = view("chkaitem_v");
    ASSERT_TRUE(l->setBuffering(Buffering::OptimisticTable).ok());
    ASSERT_TRUE(l->deleteWhere().ok());
    EXPECT_EQ(l->count(), 0);
    for (int n : {1, 2, 3}) {
        ASSERT_TRUE(l->appendBlank().ok());
        l->replace("tradeno", Value::character("A001"));
        l->replace("pkno", Value::integer(n));
        l->replace("astno", Value::character("new-" + std::to_string(n)));
    }
    DbResult r = l->tableUpdate(UpdateScope::AllRows, true);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_FALSE(l->hasPendingChanges());
    DbResult q;
    Cursor* check = session_.query("SELECT astno FROM chkaitem WHERE tradeno = 'A001' ORDER BY pkno", {}, "check", &q);
    ASSERT_TRUE(q.ok()) << q.message;
    EXPECT_EQ(column(check, "astno"), (std::vector<std::string>{"new-1", "new-2", "new-3"}));
    // the primary key still refuses a live duplicate
    l->appendBlank();
    l->replace("tradeno", Value::character("A001"));
    l->replace("pkno", Value::integer(2));
    EXPECT_EQ(l->tableUpdate().code, DbCode::KeyClash);
    l->tableRevert();
    EXPECT_EQ(l->count(), 3);
}

TEST_P(ViewWindowsTest, ViewThatSendsNoUpdatesNeverWrites) {
    Cursor* v = view("chkaslocal_v");
    v->replace("memo", Value::character("local only"));
    ASSERT_TRUE(v->tableUpdate().ok());
    EXPECT_EQ(v->value("memo").text(), "local only");
    auto stored = session_.queryValue("SELECT memo FROM chkas WHERE tradeno = 'A001'");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text(), "memo A001");
}

TEST_P(ViewWindowsTest, PickViewStartsAtTheStartKey) {
    std::string start;
    Cursor* p = view("chkas_sv", nullptr, [&](const std::string& name) -> std::optional<Value> {
        if (name == "pkeyvalue") return Value::character(start);
        return std::nullopt;
    });
    struct Case { std::string start; std::vector<std::string> rows; };
    for (const Case& k : {Case{"", {"A001", "B001", "C001"}}, Case{"B", {"B001", "C001"}}, Case{"D", {}}}) {
        start = k.start;
        ASSERT_TRUE(p->requery().ok());
        EXPECT_EQ(column(p, "tradeno"), k.rows) << k.start;
    }
}

TEST_P(ViewWindowsTest, UnforcedUpdateOfARowChangedMeanwhileIsAConflict) {
    DataSession other;
    ASSERT_TRUE(other.attachContainer(folder_, "as").ok());
    Cursor* mine = view("chkas_v");
    Cursor* theirs = view("chkas_v", &other);
    ASSERT_TRUE(mine->replace("memo", Value::character("first")).ok());
    ASSERT_TRUE(theirs->replace("memo", Value::character("second")).ok());
    ASSERT_TRUE(mine->tableUpdate().ok());
    EXPECT_EQ(theirs->tableUpdate().code, DbCode::Conflict);
    EXPECT_EQ(session_.queryValue("SELECT memo FROM chkas WHERE tradeno = 'A001'")->text(), "first");
    ASSERT_TRUE(theirs->tableUpdate(UpdateScope::CurrentRow, true).ok());
    EXPECT_EQ(session_.queryValue("SELECT memo FROM chkas WHERE tradeno = 'A001'")->text(), "second");

    // a row deleted meanwhile is a conflict too
    mine->requery();
    theirs->requery();
    ASSERT_TRUE(mine->deleteRecord().ok());
    ASSERT_TRUE(mine->tableUpdate().ok());
    theirs->replace("memo", Value::character("late"));
    EXPECT_EQ(theirs->tableUpdate().code, DbCode::Conflict);
    EXPECT_EQ(theirs->tableUpdate(UpdateScope::CurrentRow, true).code, DbCode::Conflict);
    EXPECT_EQ(session_.queryValue("SELECT count(*) FROM chkas")->integerValue(), 2);
}

TEST_P(ViewWindowsTest, RollbackUndoesEveryContainerAfterAFailedWrite) {
    QTemporaryDir linked;  // a linked ga lives in another folder
    std::string error;
    ASSERT_TRUE(buildContainer(linked.path().toStdString(), slipContainer("ga"), {}, &error)) << error;
    ASSERT_TRUE(session_.attachContainer(linked.path().toStdString(), "ga").ok());
    Cursor* a = session_.use("as.chkas", "a");
    Cursor* g = session_.use("ga.chkas", "g");
    a->setBuffering(Buffering::OptimisticTable);
    g->setBuffering(Buffering::OptimisticTable);
    a->appendBlank();
    a->replace("tradeno", Value::character("NEW"));
    g->appendBlank();
    g->replace("tradeno", Value::character("NEW"));

    session_.setFaultInjection({2, false});
    {
        TransactionGuard tx(session_);
        ASSERT_TRUE(tx.beginResult().ok()) << tx.beginResult().message;
        EXPECT_TRUE(a->tableUpdate().ok());
        EXPECT_FALSE(g->tableUpdate().ok());  // every update is still attempted
    }  // rolled back
    session_.setFaultInjection({});
    EXPECT_TRUE(a->hasPendingChanges());
    EXPECT_EQ(session_.queryValue("SELECT count(*) FROM \"as\".chkas WHERE tradeno = 'NEW'")->integerValue(), 0);
    EXPECT_EQ(session_.queryValue("SELECT count(*) FROM ga.chkas WHERE tradeno = 'NEW'")->integerValue(), 0);
    for (const char* db : {"as", "ga"})
        EXPECT_EQ(session_.queryValue(std::string("PRAGMA \"") + db + "\".integrity_check")->text(), "ok");
    a->tableRevert();
    g->tableRevert();
    EXPECT_EQ(a->count(), 3);
}

TEST_P(ViewWindowsTest, PessimisticRowBufferingLocksTheRowUntilUpdate) {
    setNoWaitForTests(true);  // a lock held by the other session fails at once
    DataSession other;
    ASSERT_TRUE(other.attachContainer(folder_, "as").ok());
    Cursor* mine = session_.use("chkas");
    Cursor* theirs = other.use("chkas");
    ASSERT_TRUE(mine->setBuffering(Buffering::PessimisticRow).ok());
    ASSERT_TRUE(theirs->setBuffering(Buffering::PessimisticRow).ok());
    ASSERT_TRUE(mine->replace("memo", Value::character("mine")).ok());
    EXPECT_EQ(theirs->replace("memo", Value::character("theirs")).code, DbCode::Busy);  // waits are off in tests
    EXPECT_FALSE(theirs->hasPendingChanges());
    theirs->skip();
    EXPECT_TRUE(theirs->replace("memo", Value::character("other row")).ok());
    ASSERT_TRUE(mine->tableUpdate().ok());
    theirs->tableRevert();
    theirs->goTop();
    EXPECT_EQ(theirs->value("memo").text(), "mine");
    EXPECT_TRUE(theirs->replace("memo", Value::character("theirs")).ok());
}

}  // namespace orlex::db::testing
