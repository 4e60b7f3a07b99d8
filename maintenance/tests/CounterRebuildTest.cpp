// The asset-number counter rebuild over the real containers: keys and highest serials
// by mode, the card's next number after it, the modes it refuses and a counter lock held
// by another workstation.
#include <gtest/gtest.h>

#include "framework/testing/ContainerFormFixture.h"
#include "maintenance/CounterRebuild.h"
#include "platform/db/Cursor.h"
#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/TableCounterStore.h"
#include "register/AssetNumbering.h"

namespace orlex::maintenance {
namespace {

class CounterRebuildTest : public framework::testing::ContainerFormFixture {
protected:
    void asset(const char* number, bool deleted = false) {
        insert("asset", {{"astno", c(number)}});
        if (!deleted) return;
        db::Cursor* all = session.use("asset", "drop_one");
        ASSERT_TRUE(all->locate([&](const db::Cursor& row) { return row.value("astno").text() == number; }));
        ASSERT_TRUE(all->deleteRecord().ok());
        session.close("drop_one");
    }
    // "key=serial" of a counter table, in key order.
    std::vector<std::string> counters(const char* table, const char* key) {
        std::vector<std::string> out;
        db::Cursor* rows = session.query(std::string("SELECT ") + key + ", seqno FROM " + table + " ORDER BY " + key, {}, "rows");
        for (rows->goTop(); !rows->eof(); rows->skip())
            out.push_back(rows->value(key).text() + "=" + rows->value("seqno").text());
        session.close("rows");
        return out;
    }
    using Rows = std::vector<std::string>;
};

TEST_F(CounterRebuildTest, KeysAndHighestSerialsByMode) {
    insert("asfseqno1", {{"asfixno", c("OLD")}, {"seqno", c("000099")}});
    insert("asfseqno2", {{"kindno", c("OLD")}, {"seqno", c("000099")}});
    for (const char* n : {"FCL01-000007", "FCL01-000012", "FCL01-00001X", "12345", "FCL02-000003"}) asset(n);
    asset("FCL02-000900", true);  // a deleted asset does not count

    RebuildResult done = rebuildCounters(session, 2, "F");
    ASSERT_EQ(done.status, RebuildResult::Status::Done) << done.message;
    EXPECT_EQ(done.message, "S 轉檔完成!");
    EXPECT_EQ(counters("asfseqno1", "asfixno"), (Rows{"CL01=000012", "CL02=000003"}));
    EXPECT_TRUE(counters("asfseqno2", "kindno").empty()) << "both tables are emptied";
    // the card continues from the rebuilt serial
    EXPECT_EQ(assets::getbotn(session, "asfseqno1", "asfixno", "seqno", QStringLiteral("CL01"), 1, 6, 1), 12);
    EXPECT_EQ(counters("asfseqno1", "asfixno").front(), "CL01=000013");

    // without the letter the same numbers give the same keys
    EXPECT_EQ(planCounterRebuild(2, " ", {"CL01-000007", "CL01-000012"}).rows.size(), 1u);
    EXPECT_EQ(planCounterRebuild(2, "", {"CL01-000007", "CL01-000012"}).rows.front().serial, "000012");
    EXPECT_EQ(planCounterRebuild(2, "", {"CL01-000007"}).rows.front().key, "CL01");
    // mode 3 keys by category into asfseqno2; mode 4 has five-digit serials and no dash
    const CounterPlan three = planCounterRebuild(3, "F", {"FK1-000004"});
    EXPECT_EQ(three.table, "asfseqno2");
    EXPECT_EQ(three.rows.front().key, "K1");

    asset("K1000011");
    done = rebuildCounters(session, 4, "F");
    ASSERT_EQ(done.status, RebuildResult::Status::Done) << done.message;
    EXPECT_TRUE(counters("asfseqno1", "asfixno").empty()) << "classification counters go in mode 4";
    const Rows four = counters("asfseqno2", "kindno");
    EXPECT_NE(std::find(four.begin(), four.end(), "K10=00011"), four.end());
}

TEST_F(CounterRebuildTest, OtherModesAndAHeldCounterChangeNothing) {
    insert("asfseqno1", {{"asfixno", c("KEEP")}, {"seqno", c("000005")}});
    asset("FCL01-000007");
    for (const int mode : {0, 1, 5, 6, 7}) {
        const RebuildResult r = rebuildCounters(session, mode, "F");
        EXPECT_EQ(r.status, RebuildResult::Status::WrongMode) << mode;
        EXPECT_EQ(r.message, "S 若選擇流水號及自訂編碼的方式,則此功能不需使用!");
    }
    EXPECT_EQ(counters("asfseqno1", "asfixno"), (Rows{"KEEP=000005"}));

    // another workstation takes a number from asfseqno2 just now
    db::LockManager other;
    const std::string file = db::TableCounterStore::lockFileOf(session, "asfseqno2");
    ASSERT_EQ(other.lockTable(file, "asfseqno2"), db::LockResult::Acquired);
    const RebuildResult r = rebuildCounters(session, 2, "F");
    EXPECT_EQ(r.status, RebuildResult::Status::InUse);
    EXPECT_EQ(r.message, "W資產編號計數檔使用中,請稍後再試");
    EXPECT_EQ(counters("asfseqno1", "asfixno"), (Rows{"KEEP=000005"}));
    other.unlockTable(file, "asfseqno2");
    EXPECT_EQ(rebuildCounters(session, 2, "F").status, RebuildResult::Status::Done) << "the locks were let go";
}

}  // namespace
}  // namespace orlex::maintenance
