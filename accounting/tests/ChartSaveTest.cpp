// The chart save and the add window's rule over a real ledger container: the stored
// chart after each batch, refused batches that store nothing, a failing write.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "accounting/ChartSave.h"
#include "data/Builders.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/TableCounterStore.h"
#include "platform/db/locks/WaitHook.h"

namespace orlex::accounting {
namespace {

using Status = ChartSaveResult::Status;

// Builds one working row. Balances default to zero and the kind to blank; deptno is left alone, so
// the case that needs a department sets it on the returned row.
ChartRow row(const char* code, const char* name, int debit = 0, int credit = 0, const char* kind = "") {
    ChartRow r;
    r.itemno = code;
    r.itemname = name;
    r.kindno = kind;
    r.remaina = text::Decimal(debit);
    r.remainb = text::Decimal(credit);
    return r;
}

// Gives each test a fresh ledger in a temporary folder, holding one debit account and one credit
// account of 5000, so the chart starts out balanced and a refusal comes from the batch under test.
class ChartSaveTest : public ::testing::Test {
protected:
    // The order matters: the folder must exist before the container is made in it, and the
    // container before the session attaches it. EXPECT is used because ASSERT returns from the
    // function, which a constructor does not allow.
    ChartSaveTest() {
        folder = std::filesystem::path(dir.path().toStdString()) / "data";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(data::indexGa(folder).ok());
        EXPECT_TRUE(session.attachContainer(folder, "ga").ok());
        store({row("1101-000", "現金", 5000, 0), row("2101-000", "應付帳款", 0, 5000)});
        // store() does not write curtype, so it is filled here for the seeded accounts. A save
        // that rebuilt rows from ChartRow alone would lose NTD, and chart() would show it.
        EXPECT_TRUE(db::updateWhere(session, "items", {db::FieldAssignment::set("curtype", db::Value::character("NTD"))}).ok());
    }
    // Writes straight to the table, past saveChart and its rules. A failed ASSERT here leaves just
    // this helper; the calling constructor goes on.
    void store(const std::vector<ChartRow>& rows) {
        std::vector<std::vector<db::Value>> values;
        for (const ChartRow& r : rows)
            values.push_back({db::Value::character(r.itemno), db::Value::character(r.itemname), db::Value::numeric(r.remaina),
                              db::Value::numeric(r.remainb)});
        ASSERT_TRUE(db::insertRows(session, "items", {"itemno", "itemname", "remaina", "remainb"}, values).ok());
    }
    // "code name debit credit curtype" of every stored account, in code order.
    std::string chart() {
        std::string out;
        db::Cursor* rows = session.query("SELECT itemno, itemname, remaina, remainb, curtype FROM items ORDER BY itemno", {}, "_chart");
        for (rows->goTop(); !rows->eof(); rows->skip())
            out += rows->value("itemno").text() + " " + rows->value("itemname").text() + " " +
                   rows->value("remaina").number().toString(0) + " " + rows->value("remainb").number().toString(0) + " " +
                   rows->value("curtype").text() + ";";
        // The alias is released so that the next chart() call in the same test can open it again.
        session.close("_chart");
        return out;
    }

    // Members are destroyed in reverse order, so the session goes before QTemporaryDir deletes the
    // folder its container lives in.
    QTemporaryDir dir;
    std::filesystem::path folder;
    db::DataSession session;
    // What chart() returns for the seeded rows; tests compare against it to prove that nothing was
    // stored.
    const std::string before = "1101-000 現金 5000 0 NTD;2101-000 應付帳款 0 5000 NTD;";
};

TEST_F(ChartSaveTest, RefusedBatchesStoreNothing) {
    // The batches cover 2101-000 to 2199-999, and an @ at the start of a name asks for removal. In
    // the first case the 5000 credit goes while the 5000 debit stays. In the second the blank-code
    // row's 5000 credit does not count. In the third a code outside the range is overwritten,
    // leaving 4000 against 5000. Blank codes take part in the duplicate check, although a single
    // blank row is simply dropped.
    struct Case {
        const char* what;
        std::vector<ChartRow> working;
        const char* message;
    } cases[] = {
        {"removing a balanced account unbalances the chart", {row("2101-000", "@應付帳款", 0, 5000)}, "W期初餘額借貸不平衡"},
        {"a blank-code row that alone would balance the batch",
         {row("2101-000", "@應付帳款", 0, 5000), row("    -001", "無代號", 0, 5000)}, "W期初餘額借貸不平衡"},
        {"an outside-range code whose overwrite unbalances the chart",
         {row("2101-000", "應付帳款", 0, 5000), row("1101-000", "現金", 4000, 0)}, "W期初餘額借貸不平衡"},
        {"two blank codes", {row("", "甲"), row("", "乙")}, "S科目代號[]重覆,請修正!!"},
        {"one code on two rows", {row("2102-000", "甲"), row("2102-000", "乙")}, "S科目代號[2102-000]重覆,請修正!!"},
        {"a department code longer than two", {[] { ChartRow r = row("2101-000", "應付帳款", 0, 5000); r.deptno = "D01"; return r; }()},
         "W會計科目之部門代號只能2碼"},
    };
    for (Case& k : cases) {
        SCOPED_TRACE(k.what);
        const ChartSaveResult r = saveChart(session, "2101-000", "2199-999", k.working);
        EXPECT_EQ(r.status, Status::Refused);
        // rfind with position 0 tests for a prefix, so text after the expected part is allowed;
        // the actual message is printed on a mismatch.
        EXPECT_EQ(r.message.rfind(k.message, 0), 0u) << r.message;
        // Checked after each case, since the next one relies on the seeded chart still being in
        // place.
        EXPECT_EQ(chart(), before);
    }
    // The removed row stays out of the working rows the form keeps showing.
    EXPECT_TRUE(saveChart(session, "2101-000", "2199-999", {row("2101-000", " @應付帳款", 0, 5000)}).working.empty());
}

// Three saves in a row, each starting from the chart the one before it left, so the expected
// strings build on one another.
TEST_F(ChartSaveTest, BatchReplacesItsRangeAndKeepsTheLedgerFields) {
    // Changed, inserted and removed rows; the blank-code row is dropped; curtype kept.
    const ChartSaveResult r = saveChart(session, "2101-000", "2199-999",
                                        {row("2101-000", "應付票據", 0, 3000), row("2102-000", "應付費用", 0, 2000),
                                         row("    ", "空白"), row("2103-000", "@待刪")});
    ASSERT_EQ(r.status, Status::Done) << r.message;
    // The credits 3000 and 2000 match the 5000 debit of 1101-000, which lies outside the range and
    // still counts. The overwritten 2101-000 keeps NTD, while the inserted 2102-000 has a blank
    // curtype.
    EXPECT_EQ(chart(), "1101-000 現金 5000 0 NTD;2101-000 應付票據 0 3000 NTD;2102-000 應付費用 0 2000 ;");
    // Four rows went in and three come back: the @ row is gone, but the blank-code row stays in
    // the working rows even though it is not stored.
    EXPECT_EQ(r.working.size(), 3u);

    // Rows left out of a reloaded range are deleted.
    ASSERT_EQ(saveChart(session, "2101-000", "2199-999", {row("2101-000", "應付票據", 0, 5000)}).status, Status::Done);
    // 2102-000 was not in the batch and is deleted, so 2101-000 has to carry the full 5000 credit
    // again for the chart to balance.
    EXPECT_EQ(chart(), "1101-000 現金 5000 0 NTD;2101-000 應付票據 0 5000 NTD;");

    // A blank range end loads and deletes nothing; its rows are appended.
    ASSERT_EQ(saveChart(session, "2101-000", "", {row("3101-000", "股本")}).status, Status::Done);
    // 2101-000 survives although the batch does not name it, because no range was loaded. The new
    // account has zero balances and leaves the totals even.
    EXPECT_EQ(chart(), "1101-000 現金 5000 0 NTD;2101-000 應付票據 0 5000 NTD;3101-000 股本 0 0 ;");
}

// The batch itself is valid and balanced, so the status is Failed, not Refused: the rules passed
// and the commit did not.
TEST_F(ChartSaveTest, AFailingWriteLeavesTheChart) {
    db::FaultInjection faults;
    faults.failCommit = true;
    session.setFaultInjection(faults);
    const ChartSaveResult r = saveChart(session, "2101-000", "2199-999", {row("2101-000", "應付票據", 0, 5000)});
    EXPECT_EQ(r.status, Status::Failed);
    EXPECT_EQ(r.message, "S存檔不成功,請重存!");
    // The fault is lifted before the chart is read back and the session is used again.
    session.setFaultInjection({});
    EXPECT_EQ(chart(), before);
}

// A lock held through a second LockManager plays the other workstation. The batch balances, so the
// lock is what stops the save.
TEST_F(ChartSaveTest, AnAccountLockedElsewhereFailsTheSaveWhenTheWaitIsGivenUp) {
    const std::string lockFile = db::TableCounterStore::lockFileOf(session, "items");
    // Locks are taken by record number, not by account code, so the number is looked up first.
    const auto recno = session.queryValue("SELECT _recno AS rn FROM items WHERE itemno = '1101-000'");
    ASSERT_TRUE(recno);
    db::LockManager otherWorkstation;
    ASSERT_EQ(otherWorkstation.lockRecord(lockFile, "items", recno->integerValue()), db::LockResult::Acquired);
    int waits = 0;
    // The hook's answer decides whether the save goes on waiting: true for attempts below 2, then
    // false, which ends the wait and fails the save.
    db::setWaitHook([&waits](const db::WaitInfo& info) {
        ++waits;
        return info.attempt < 2;
    });
    // The working row names the locked account outside the range: it is changed too.
    const ChartSaveResult r =
        saveChart(session, "2101-000", "2199-999", {row("2101-000", "應付票據", 0, 5000), row("1101-000", "庫存現金", 5000, 0)});
    // The hook is set through a free function and captures a local by reference, so it is removed
    // before the test can end.
    db::setWaitHook({});
    EXPECT_EQ(r.status, Status::Failed);
    EXPECT_EQ(r.message, "S存檔不成功,請重存!");
    EXPECT_EQ(chart(), before);
    otherWorkstation.unlockAll();
    // With the other lock gone, the same session can save again.
    EXPECT_EQ(saveChart(session, "2101-000", "2199-999", {row("2101-000", "應付票據", 0, 5000)}).status, Status::Done)
        << "the save's own locks are gone with it";
    // The record can be locked from outside once more, which shows that neither save still holds
    // it.
    EXPECT_EQ(otherWorkstation.lockRecord(lockFile, "items", recno->integerValue()), db::LockResult::Acquired);
}

// With the mask, 1101000 gets its dash and 1101 is padded with blanks to eight characters, while a
// letter or a wrong separator is refused. With free codes letters pass and the text is cut to
// eight, so AB12CD34X becomes AB12CD34. An empty cell stays empty.
TEST_F(ChartSaveTest, CodeCellFitsTheMask) {
    struct Case {
        const char* typed;
        bool freeCodes;
        const char* fitted;  // nullptr: refused
    } cases[] = {{"1101-000", false, "1101-000"}, {"1101000", false, "1101-000"}, {"1101", false, "1101-   "},
                 {"", false, ""},                 {"11A1-000", false, nullptr},  {"1101+000", false, nullptr},
                 {"AB12CD34", true, "AB12CD34"},  {"AB12CD34X", true, "AB12CD34"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        const auto fitted = fitChartCode(k.typed, k.freeCodes);
        if (!k.fitted) {
            EXPECT_FALSE(fitted);
        } else {
            ASSERT_TRUE(fitted);
            EXPECT_EQ(*fitted, k.fitted);
        }
    }
}

TEST_F(ChartSaveTest, SideCellAndAddWindowRules) {
    // The sign must come first: a trailing blank is accepted and a leading one is not.
    for (const char* good : {"", "+ ", "- ", "+", "-"}) EXPECT_TRUE(validSide(good)) << good;
    for (const char* bad : {" +", " -", "x"}) EXPECT_FALSE(validSide(bad)) << bad;

    // Near matches count as existing too: the beginnings 11 and 1101, the longer 1101-0001 and the
    // blank code are refused with the same message as the exact 1101-000.
    struct Case {
        const char* code;
        bool added;
    } cases[] = {{"1101", false}, {"1101-000", false}, {"1101-0001", false}, {"", false}, {"1102-000", true}, {"11", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        // The row carries a debit of 100 that would unbalance the chart, yet the add is accepted,
        // because the balance is not taken over.
        const ChartSaveResult r = addAccount(session, row(k.code, "新科目", 100, 0));
        EXPECT_EQ(r.ok(), k.added) << r.message;
        if (!k.added) {
            EXPECT_EQ(r.message, "S此科目代號已存在無法新增,請修正!");
        }
    }
    EXPECT_EQ(chart(), "1101-000 現金 5000 0 NTD;1102-000 新科目 0 0 ;2101-000 應付帳款 0 5000 NTD;") << "balances start at zero";

    // Two data sessions adding one code make one account.
    db::DataSession other;
    // The second session attaches the same folder, so both work on one stored chart and the later
    // add must see the account made by the earlier one.
    ASSERT_TRUE(other.attachContainer(folder, "ga").ok());
    EXPECT_TRUE(addAccount(other, row("5101-000", "銷貨成本")).ok());
    EXPECT_FALSE(addAccount(session, row("5101-000", "銷貨成本")).ok());
}

}  // namespace
}  // namespace orlex::accounting
