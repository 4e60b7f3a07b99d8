// The accumulated-depreciation check: the latest posted row gives tdepcost, the repairs
// and the re-verify with their messages, a failing write, an empty range, and the asset
// container held for the window's life against another workstation.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <filesystem>

#include "framework/testing/ContainerFormFixture.h"
#include "maintenance/AccumulatedCheck.h"
#include "maintenance/forms/assetcheck.h"
#include "platform/db/Container.h"
#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/tests/ChildProcess.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::maintenance {
namespace {

using ui::testing::FormDriver;

// Gives each test a fresh set of five assets whose tdepcost is right, wrong or without a posted
// row to compare with, plus helpers to read a result and open the window. Tests rely on the exact
// figures in the constructor.
class AccumulatedCheckTest : public framework::testing::ContainerFormFixture {
protected:
    AccumulatedCheckTest() {
        // The row of March is later but not posted, so the right figure for A1 is 2000 from
        // February, neither the stored 1500 nor 3000.
        asset("A1", 1500);
        row("A1", 1, {2024, 1, 31}, 1, 1000);
        row("A1", 2, {2024, 2, 29}, 1, 2000);
        row("A1", 3, {2024, 3, 31}, 0, 3000);
        asset("A2", 700);  // nothing posted
        row("A2", 1, {2024, 1, 31}, 0, 100);
        asset("A3", 500);  // already equal
        row("A3", 1, {2024, 1, 31}, 1, 500);
        asset("A4", 0);    // a tie on the date: the higher period
        row("A4", 2, {2024, 1, 31}, 1, 200);
        row("A4", 1, {2024, 1, 31}, 1, 100);
        asset("A5", 0);    // the latest date over the highest period
        row("A5", 9, {2024, 1, 31}, 1, 90);
        row("A5", 1, {2024, 2, 29}, 1, 50);
    }
    void asset(const char* no, int accumulated) {
        insert("asset", {{"astno", c(no)}, {"tdepcost", db::Value::numeric(accumulated)}});
    }
    // posted goes into depmark, where 1 marks a row that counts. The date is dereferenced
    // unchecked, so it must be a real calendar day.
    void row(const char* no, int period, std::array<int, 3> date, int posted, int accdep) {
        insert("aspitem", {{"astno", c(no)},
                           {"secno", db::Value::numeric(period)},
                           {"depdate", db::Value::date(*text::Date::make(date[0], date[1], date[2]))},
                           {"depmark", db::Value::numeric(posted)},
                           {"accdep", db::Value::numeric(accdep)}});
    }
    // Reads the table through the fixture's own session, so a test sees what was stored and not
    // what the window shows. The asset must exist, as the result is dereferenced.
    long long accumulated(const char* no) {
        return session.queryValue(std::string("SELECT tdepcost FROM asset WHERE astno = '") + no + "'")->number().toLongLong();
    }
    // hold takes the asset table before the window is shown. The caller owns the window, and the
    // table is let go when it is destroyed, which is why some tests close it in an inner block.
    std::unique_ptr<assetcheck> open() {
        auto window = std::make_unique<assetcheck>(environment);
        window->start();
        EXPECT_TRUE(window->hold());
        FormDriver::showActive(window->form1());
        return window;
    }
    std::filesystem::path data() const { return std::filesystem::path(dir.path().toStdString()) / "data"; }
    // Selects what a box holds and deletes it, as a user empties it.
    static void empty(QLineEdit* box) {
        FormDriver::typeOver(box, QString());
        FormDriver::press(Qt::Key_Delete);
    }
};

// All five assets are visited, but only three are written: A1 from 1500 to 2000, A4 from 0 to 200
// and A5 from 0 to 50.
TEST_F(AccumulatedCheckTest, LatestPostedRowGivesTheAccumulatedDepreciation) {
    AccumulatedCheck check(session);
    std::vector<std::string> seen;
    // The empty range selects every asset; the callback gets each number as the check reaches it,
    // including those that need no repair.
    const CheckOutcome done = check.repair({}, [&](const std::string& no) { seen.push_back(no); });
    ASSERT_TRUE(done.result.ok()) << done.result.message;
    EXPECT_EQ(done.selected, 5);
    EXPECT_EQ(done.repaired, 3) << "A3 equal and A2 unposted are not written";
    EXPECT_EQ(seen, (std::vector<std::string>{"A1", "A2", "A3", "A4", "A5"}));
    EXPECT_EQ(accumulated("A1"), 2000);
    EXPECT_EQ(accumulated("A2"), 700);
    EXPECT_EQ(accumulated("A3"), 500);
    EXPECT_EQ(accumulated("A4"), 200);
    EXPECT_EQ(accumulated("A5"), 50);
    db::DbResult verified;
    EXPECT_EQ(check.mismatches({}, &verified), 0);
    // The query's own result is checked beside the count, so the 0 above is known to come from a
    // query that worked.
    EXPECT_TRUE(verified.ok());
    // Neither asset in this range needs a write: A2 has no posted row and A3 already agrees.
    EXPECT_EQ(check.repair({"A2", "A3"}).repaired, 0);
}

TEST_F(AccumulatedCheckTest, WindowRepairsThenVerifiesAndNothingLeftToRepair) {
    {
        auto window = open();
        // The window opens with the end of the range set to the highest asset number and the
        // beginning left blank.
        EXPECT_EQ(window->Range->xendno->text().trimmed(), QStringLiteral("A5"));
        EXPECT_TRUE(window->Range->xbeginno->text().trimmed().isEmpty());
        EXPECT_TRUE(window->Reindex->isChecked());
        EXPECT_FALSE(window->Verify->isChecked());
        EXPECT_EQ(window->Verify->text(), QStringLiteral("複\u3000核"));
        empty(window->Range->xendno);  // both blank: every asset
        ASSERT_TRUE(FormDriver::click(window->Verify));
        EXPECT_TRUE(window->Verify->isChecked());
        // An expected message is registered before the click that raises it, because the run
        // happens inside that click.
        messages.expect(QLatin1Char('S'), QStringLiteral("^檢核成功，無異常資料$"), 1);
        FormDriver::click(window->Okbtn);
        EXPECT_TRUE(window->releasing());
        messages.verifyAllConsumed();
    }
    EXPECT_EQ(accumulated("A1"), 2000);
    // A4 stands for any asset here: it must have been named once by the repair pass and once by
    // the verify pass, whose texts differ.
    bool checking = false, verifying = false;
    for (const auto& shown : messages.statusTexts()) {
        checking = checking || shown.text == QStringLiteral("資料檢核中，請稍候。資產編號：A4");
        verifying = verifying || shown.text == QStringLiteral("資料復核中，請稍候資產編號：A4");
    }
    EXPECT_TRUE(checking);
    EXPECT_TRUE(verifying);
    ASSERT_FALSE(messages.statusTexts().empty());
    EXPECT_TRUE(messages.statusTexts().back().text.isEmpty()) << "the status line cleared before the result";
    {
        auto window = open();
        FormDriver::click(window->Verify);
        messages.expect(QLatin1Char('S'), QStringLiteral("^檢核成功，無異常資料$"), 1);  // and no "存檔完畢"
        FormDriver::click(window->Okbtn);
    }
}

// Takes one window through three runs: a range without assets, a save that fails, and a save that
// works. The check boxes keep their state between runs, so each click on Verify switches it over.
TEST_F(AccumulatedCheckTest, SaveWithoutVerifyEmptyRangeAndFailingWrite) {
    auto window = open();
    // The beginning lies after the end, so no asset number can fall between them.
    FormDriver::typeOver(window->Range->xbeginno, QStringLiteral("A5"));  // a range that holds no asset
    FormDriver::typeOver(window->Range->xendno, QStringLiteral("A1"));
    messages.expect(QLatin1Char('S'), QStringLiteral("^查無資料$"), 1);
    FormDriver::click(window->Okbtn);
    EXPECT_FALSE(window->releasing()) << "the window stays open";

    empty(window->Range->xbeginno);
    empty(window->Range->xendno);
    FormDriver::click(window->Reindex);  // off: the first write of the run is the repair
    EXPECT_FALSE(window->Reindex->isChecked());
    db::FaultInjection faults;
    faults.failWriteNumber = 1;  // counted from here
    window->session().setFaultInjection(faults);
    FormDriver::click(window->Verify);
    // Two messages are due in turn: the save fails, and the verify that still follows finds the
    // figures as wrong as before.
    messages.expect(QLatin1Char('S'), QStringLiteral("^存檔不成功!請重存!\\(0\\)$"), 1);
    messages.expect(QLatin1Char('S'), QStringLiteral("^累折金額有異常，請重新檢核$"), 1);
    FormDriver::click(window->Okbtn);
    EXPECT_EQ(accumulated("A1"), 1500) << "a failed save leaves asset as it was";
    EXPECT_EQ(accumulated("A4"), 0);
    EXPECT_FALSE(window->releasing());

    // Clears the fault, so the same window can save now; with Verify switched off again only the
    // save message is due.
    window->session().setFaultInjection({});
    FormDriver::click(window->Verify);
    EXPECT_FALSE(window->Verify->isChecked());
    messages.expect(QLatin1Char('S'), QStringLiteral("^存檔完畢!$"), 1);
    FormDriver::click(window->Okbtn);
    EXPECT_TRUE(window->releasing());
    EXPECT_EQ(accumulated("A1"), 2000);
}

// A range repairs its first and its last asset and nothing outside it.
TEST_F(AccumulatedCheckTest, ARangeRepairsBothOfItsEnds) {
    auto window = open();
    FormDriver::typeOver(window->Range->xbeginno, QStringLiteral("A1"));
    FormDriver::typeOver(window->Range->xendno, QStringLiteral("A4"));
    messages.expect(QLatin1Char('S'), QStringLiteral("^存檔完畢!$"), 1);
    FormDriver::click(window->Okbtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(accumulated("A1"), 2000);
    EXPECT_EQ(accumulated("A4"), 200);
    // A5 has a posted row that would give 50, so a 0 here shows that the range kept it out, not
    // that it needed no repair.
    EXPECT_EQ(accumulated("A5"), 0) << "after the range";
}

// The window holds the asset table, not the container: another workstation keeps using
// the container (and its other tables) while the window is open and its check rebuilds the
// asset tags; a workstation that holds the asset table keeps the window from opening.
TEST_F(AccumulatedCheckTest, AssetTableHeldWhileOpenAndRefusedWhenHeldElsewhere) {
    // The child processes must lock through the same file as the window, so its path is derived
    // from the same container.
    const std::string lockFile = db::LockManager::lockFileFor(db::containerPath(data(), "as").string());
    db::testing::ChildProcess other([&](db::testing::LineChannel& channel) {
        db::LockManager locks;
        channel.send(locks.openShared(lockFile) == db::LockResult::Acquired ? "open" : "refused");
        // The child tries each table name it is sent and reports the outcome, until "done" or the
        // channel ends. It unlocks at once, so a lock it gained never stands in the window's way.
        for (std::optional<std::string> asked; (asked = channel.receive()) && *asked != "done";) {
            const db::LockResult r = locks.lockTable(lockFile, *asked);
            channel.send(r == db::LockResult::Acquired ? "locked" : "refused");
            if (r == db::LockResult::Acquired) locks.unlockTable(lockFile, *asked);
        }
    });
    // Waits until the child has the container open; otherwise the window might open first and the
    // test would show nothing about sharing.
    ASSERT_EQ(other.channel().receive(), "open");
    {
        auto window = open();
        other.channel().send("asset");
        EXPECT_EQ(other.channel().receive(), "refused");
        other.channel().send("aspitem");
        EXPECT_EQ(other.channel().receive(), "locked");
        // Reindex must be on here, since the point is that the rebuild works while the other
        // process has the container open.
        ASSERT_TRUE(window->Reindex->isChecked());
        messages.expect(QLatin1Char('S'), QStringLiteral("^存檔完畢!$"), 1);
        FormDriver::click(window->Okbtn);
        messages.verifyAllConsumed();
        EXPECT_EQ(accumulated("A1"), 2000);
    }
    // Sent only after the block above has destroyed the window.
    other.channel().send("asset");
    EXPECT_EQ(other.channel().receive(), "locked") << "let go when the window closes";
    other.channel().send("done");
    EXPECT_EQ(other.wait(), 0);

    db::testing::ChildProcess holder([&](db::testing::LineChannel& channel) {
        db::LockManager locks;
        channel.send(locks.lockTable(lockFile, "asset") == db::LockResult::Acquired ? "held" : "failed");
        // Blocks until the parent sends a line, which keeps the asset lock held while the parent
        // tries to open the window.
        channel.receive();
    });
    ASSERT_EQ(holder.channel().receive(), "held");
    messages.expect(QLatin1Char('W'), QStringLiteral("^檔案使用中\\(asset\\)$"), 1);
    // run must give up with the warning and return false, leaving the 2000 from the earlier repair
    // in place.
    EXPECT_FALSE(assetcheck::run(environment));
    EXPECT_EQ(accumulated("A1"), 2000);
    holder.channel().send("done");
    EXPECT_EQ(holder.wait(), 0);
}

TEST_F(AccumulatedCheckTest, HubOpensTheCheck) {
    chkall hub(environment);
    int opened = 0;
    // Replaces what the button opens with a counter, so the test covers the hub's own wiring
    // without a real check window.
    hub.openCheck = [&](const framework::FormEnvironment&) { ++opened; };
    hub.start();
    FormDriver::showActive(hub.form1());
    EXPECT_EQ(hub.form1()->windowTitle(), QStringLiteral("資料檢核處理"));
    FormDriver::click(hub.Checkbtn);
    EXPECT_EQ(opened, 1);
    FormDriver::click(hub.Closebtn);
    EXPECT_TRUE(hub.releasing());
}

}  // namespace
}  // namespace orlex::maintenance
