// Asset numbering over the real containers: the eight layouts against stored counters,
// the refusals that leave every counter alone, and two processes taking under one key.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "core/common/DocumentNumbers.h"
#include "core/common/Messages.h"
#include "core/common/TableHelpers.h"
#include "framework/testing/ContainerFormFixture.h"
#include "platform/db/TableWrites.h"
#include "platform/db/locks/WaitHook.h"
#include "register/AssetNumbering.h"

namespace orlex::assets {
namespace {

// Fixture for numbering against stored counters. A test gets an `AssetNumberer` for one mode,
// previews or takes numbers, and reads the counter row back with `stored`. Numberers made in one
// test share the session, so a later one goes on from the counters an earlier one left.
class AssetNumberingTest : public framework::testing::ContainerFormFixture {
protected:
    AssetNumberingTest() : core(state, environment.ui), tables(state, core, session), documents(tables, core, session) {}

    // The letter goes through `fromUtf8`, so a Chinese letter arrives as one whole character. The
    // default letter is a blank, which mode 0 keeps as the first character of the number.
    AssetNumberer numberer(int mode, const char* letter = " ", bool five = false) {
        NumberingMarks m;
        m.mode = mode;
        m.letter = QString::fromUtf8(letter);
        m.categoryFive = five;
        return AssetNumberer(session, &documents, AssetNumbering(m));
    }
    QString stored(const char* table, const char* keyField, const QString& key) {
        db::Params p;
        p.set("k", db::Value::character(key.toStdString()));
        const auto v = session.queryValue(std::string("SELECT seqno FROM ") + table + " WHERE " + keyField + " = :k", p);
        return v ? QString::fromStdString(v->text()) : QStringLiteral("<none>");
    }
    // Waits for the two children, each of which must end well, then reads the register:
    // `total` assets, no number twice.
    void expectEverySavedOnce(const pid_t (&children)[2], int total) {
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // The exit code means something only after a normal exit, so a child ended by a signal
            // fails on the first half. The children exit with 1 for a failed take or save and 2
            // when the folder cannot be attached.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        db::Cursor* rows = session.query("SELECT astno FROM asset", {}, "all");
        std::set<std::string> numbers;
        for (rows->goTop(); !rows->eof(); rows->skip()) numbers.insert(rows->value("astno").text());
        // The two checks tell different failures apart: a lost asset lowers the row count, while a
        // number saved twice keeps the count at 400 but leaves only 399 in the set.
        EXPECT_EQ(rows->count(), total);
        EXPECT_EQ(numbers.size(), size_t(total)) << "no number saved twice";
    }
    // Members are built in the order declared: `tables` takes `core`, and `documents` takes both,
    // so this order must stay.
    core::Messages core;
    core::TableHelpers tables;
    core::DocumentNumbers documents;
};

TEST_F(AssetNumberingTest, LayoutsPreviewAndTakeUnderTheirCounters) {
    insert("asfseqno1", {{"asfixno", c("C2")}, {"seqno", c("0123")}});
    insert("asset", {{"astno", c("K100001")}});
    // `counter` is the text the row holds after one take, which is the serial just given and not
    // the next one. Its width follows the mode: four digits in 6 and 7, five in 4 and 5, six in 2
    // and 3.
    struct Case {
        int mode;
        const char* letter;
        NumberSource source;
        const char* table;
        const char* keyField;
        QString key;
        QString preview, taken, counter;
    } cases[] = {
        {6, " ", {QString(), QStringLiteral("C1"), QString()}, "asfseqno1", "asfixno", QStringLiteral("C1"),
         QStringLiteral("C10001"), QStringLiteral("C10001"), QStringLiteral("0001")},
        // mode 2 after mode 6 wrote 0123 under the same classification
        {2, " ", {QString(), QStringLiteral("C2"), QString()}, "asfseqno1", "asfixno", QStringLiteral("C2"),
         QStringLiteral("C2-000124"), QStringLiteral("C2-000124"), QStringLiteral("000124")},
        {7, " ", {QString(), QStringLiteral("C3"), QString()}, "asfseqno1", "asfixno", QStringLiteral("C3"),
         QStringLiteral("C3-0001"), QStringLiteral("C3-0001"), QStringLiteral("0001")},
        {3, "A", {QStringLiteral("K3"), QString(), QString()}, "asfseqno2", "kindno", QStringLiteral("K3"),
         QStringLiteral("AK3-000001"), QStringLiteral("AK3-000001"), QStringLiteral("000001")},
        // K100001 is held by a live asset: the preview and the take pass over it
        {4, " ", {QStringLiteral("K1"), QString(), QString()}, "asfseqno2", "kindno", QStringLiteral("K1"),
         QStringLiteral("K100002"), QStringLiteral("K100002"), QStringLiteral("00002")},
        // 16 + 4 digits: exactly the 20 an asset number holds
        {6, " ", {QString(), QStringLiteral("ABCDEFGHIJKLMNOP"), QString()}, "asfseqno1", "asfixno",
         QStringLiteral("ABCDEFGHIJKLMNOP"), QStringLiteral("ABCDEFGHIJKLMNOP0001"), QStringLiteral("ABCDEFGHIJKLMNOP0001"),
         QStringLiteral("0001")},
        {5, " ", {QStringLiteral("ABCDE"), QStringLiteral("MNOPQRS"), QStringLiteral("X")}, "asfseqno2", "kindno",
         QStringLiteral("ABCDXMNOPQ"), QStringLiteral("ABCDXMNOPQ00001"), QStringLiteral("ABCDXMNOPQ00001"),
         QStringLiteral("00001")},
    };
    // Order matters where cases share a table. For C2 the stored 0123 is read as a value, stepped
    // to 124 and written back six digits wide. In mode 5 the key is cut from its parts: ABCD from
    // the category, then X, then MNOPQ from the classification, ten characters before the five
    // digits.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        AssetNumberer n = numberer(k.mode, k.letter);
        // The preview comes first and must not use up a serial; if it did, the take below would
        // return the following number and miss its expected value.
        const AssetNumber preview = n.preview(k.source);
        ASSERT_TRUE(preview.ok()) << preview.message.toStdString();
        EXPECT_EQ(preview.number, k.preview);
        const AssetNumber taken = n.take(k.source);
        ASSERT_TRUE(taken.ok()) << taken.message.toStdString();
        EXPECT_EQ(taken.number, k.taken);
        EXPECT_EQ(stored(k.table, k.keyField, k.key), k.counter);
    }
    // Mode 5 with five category characters, and the plain allocator's result.
    EXPECT_EQ(AssetNumbering::compositePrefix(QStringLiteral("ABCDEF"), QStringLiteral("X"), QStringLiteral("MN"), true),
              QStringLiteral("ABCDEXMN"));
    // The allocator returns the value held before its step: the mode 2 case left 000124, so 124
    // comes back and the row moves on to 000125. C9 has no row and gives 0.
    EXPECT_EQ(getbotn(session, "asfseqno1", "asfixno", "seqno", QStringLiteral("C2"), 1, 6, 1), 124);
    EXPECT_EQ(stored("asfseqno1", "asfixno", QStringLiteral("C2")), QStringLiteral("000125"));
    EXPECT_EQ(getbotn(session, "asfseqno1", "asfixno", "seqno", QStringLiteral("C9"), 1, 4, 0), 0);
}

TEST_F(AssetNumberingTest, ModesZeroAndOne) {
    AssetNumberer zero = numberer(0, " ");
    EXPECT_EQ(zero.preview({}).number, QStringLiteral(" 00001"));
    EXPECT_EQ(zero.take({}).number, QStringLiteral(" 00001"));
    EXPECT_EQ(zero.preview({}).number, QStringLiteral(" 00002"));

    // The counter's next serial is 2; A00002 typed earlier in mode 1 is passed over.
    insert("asset", {{"astno", c("A00002")}});
    // Mode 0 keeps one counter for all letters. The blank letter took serial 1, so A starts at 2,
    // finds A00002 held and gives 3; the take then stores its position past the skipped serial,
    // and the next preview shows 4.
    AssetNumberer lettered = numberer(0, "A");
    EXPECT_EQ(lettered.preview({}).number, QStringLiteral("A00003"));
    EXPECT_EQ(lettered.take({}).number, QStringLiteral("A00003"));
    EXPECT_EQ(lettered.preview({}).number, QStringLiteral("A00004"));
    EXPECT_TRUE(lettered.inUse(QStringLiteral("A00002")));
    // `inUse` looks at saved assets and not at counters, so a number that was only taken still
    // counts as free.
    EXPECT_FALSE(lettered.inUse(QStringLiteral("A00003"))) << "taken, not yet saved";

    AssetNumberer typed = numberer(1);
    // Mode 1 hands back the typed number as it is, while a text of blanks only is refused like a
    // missing one.
    EXPECT_EQ(typed.take({}, QStringLiteral("MY-01")).number, QStringLiteral("MY-01"));
    const AssetNumber blank = typed.take({}, QStringLiteral("  "));
    EXPECT_EQ(blank.status, AssetNumber::Status::Refused);
    EXPECT_EQ(blank.message, QStringLiteral("S資產編號未輸入,不可存檔"));
}

// A Chinese letter in each mode that puts the letter in the number: the serial goes on by
// characters, and numbers a live asset holds are passed over without looping.
TEST_F(AssetNumberingTest, ChineseLetterCountsOnInEveryLetteredMode) {
    // One held number per layout, placed so that each is met at a different step: mode 0 meets it
    // on its first serial, mode 3 only on its second.
    insert("asset", {{"astno", c("資00001")}});
    insert("asset", {{"astno", c("資K3-000002")}});
    AssetNumberer zero = numberer(0, "資");
    EXPECT_EQ(zero.preview({}).number, QStringLiteral("資00002"));
    EXPECT_EQ(zero.take({}).number, QStringLiteral("資00002"));
    EXPECT_EQ(zero.take({}).number, QStringLiteral("資00003"));
    EXPECT_EQ(zero.preview({}).number, QStringLiteral("資00004"));

    // One source serves both modes: mode 3 numbers by the category K3 and mode 2 by the
    // classification C1, so mode 2 starts again at 1.
    const NumberSource kind{QStringLiteral("K3"), QStringLiteral("C1"), QString()};
    AssetNumberer three = numberer(3, "資");
    EXPECT_EQ(three.take(kind).number, QStringLiteral("資K3-000001"));
    EXPECT_EQ(three.preview(kind).number, QStringLiteral("資K3-000003"));
    EXPECT_EQ(three.take(kind).number, QStringLiteral("資K3-000003"));
    AssetNumberer two = numberer(2, "資");
    EXPECT_EQ(two.take(kind).number, QStringLiteral("資C1-000001"));
    EXPECT_EQ(two.take(kind).number, QStringLiteral("資C1-000002"));
}

TEST_F(AssetNumberingTest, RefusalsTouchNoCounter) {
    // 9999 is the last serial four digits can hold, so the next mode 6 number under this key has
    // to be refused.
    insert("asfseqno1", {{"asfixno", c("FULL")}, {"seqno", c("9999")}});
    struct Case {
        int mode;
        NumberSource source;
        const char* message;  // a fragment of the refusal
        bool atPreview;
    } cases[] = {
        {6, {QString(), QStringLiteral("FULL"), QString()}, "9999", true},
        {6, {QString(), QStringLiteral("ABCDEFGHIJKLMNOPQ"), QString()}, "超過20碼", true},  // 17 + 4 digits: 21
        {2, {QString(), QStringLiteral(" "), QString()}, "S 分類代號未輸入,請檢查", false},
        {3, {QString(), QString(), QString()}, "S 財產類別未輸入,請檢查", false},
        {5, {QString(), QStringLiteral("M"), QStringLiteral("X")}, "S 財產類別未輸入,請檢查", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        AssetNumberer n = numberer(k.mode);
        // Only the full counter and the overlong number are checked at the preview as well; for a
        // missing code the test looks at the take alone.
        if (k.atPreview) {
            const AssetNumber preview = n.preview(k.source);
            EXPECT_EQ(preview.status, AssetNumber::Status::Refused);
            EXPECT_TRUE(preview.message.contains(QString::fromUtf8(k.message))) << preview.message.toStdString();
        }
        const AssetNumber taken = n.take(k.source);
        EXPECT_EQ(taken.status, AssetNumber::Status::Refused);
        EXPECT_TRUE(taken.message.contains(QString::fromUtf8(k.message))) << taken.message.toStdString();
    }
    // One row is the seeded FULL, so no refusal added a counter, and its value below shows that
    // 9999 neither wrapped nor moved. The category table stays empty for the same reason.
    EXPECT_EQ(session.queryValue("SELECT count(*) FROM asfseqno1")->number().toLongLong(), 1);
    EXPECT_EQ(stored("asfseqno1", "asfixno", QStringLiteral("FULL")), QStringLiteral("9999"));
    EXPECT_EQ(session.queryValue("SELECT count(*) FROM asfseqno2")->number().toLongLong(), 0);
}

// Two processes each save 200 new assets under one category, numbering as the card does.
TEST_F(AssetNumberingTest, TwoProcessesNumberEveryAssetOnce) {
    constexpr int perProcess = 200;
    // The children need the path because each attaches the fixture's folder through a session of
    // its own.
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
    pid_t children[2];
    for (pid_t& child : children) {
        child = ::fork();
        ASSERT_GE(child, 0);
        // The parent goes straight on to fork the next child; everything below in the loop body
        // runs in a child and must end in `_exit`, or the child would carry on with the test
        // itself.
        if (child != 0) continue;
        int failures = 0;
        // Set after the fork, so it changes the child's memory only and the parent keeps its
        // setting.
        db::setNoWaitForTests(false);  // the two children wait for each other's counter lock
        {
            // The session inherited through the fork belongs to the parent, so the child opens its
            // own. The enclosing block destroys it before `_exit`, which runs no destructors.
            db::DataSession own;
            if (!own.attachContainer(folder, "as").ok()) ::_exit(2);
            NumberingMarks m;
            m.mode = 4;
            // Mode 4 counts in the category table, so it is given no `DocumentNumbers`.
            AssetNumberer n(own, nullptr, AssetNumbering(m));
            for (int i = 0; i < perProcess; ++i) {
                const AssetNumber taken = n.take({QStringLiteral("K1"), QString(), QString()});
                if (!taken.ok()) { ++failures; continue; }
                // Nothing checks whether the number is held: here both processes draw on the same
                // K1 counter, and its lock alone has to keep the numbers apart.
                const auto w = db::insertRows(own, "asset", {"astno", "kindno"},
                                              std::vector<std::vector<db::Value>>{{db::Value::character(taken.number.toStdString()),
                                                                                   db::Value::character("K1")}});
                if (!w.ok()) ++failures;
            }
        }
        ::_exit(failures == 0 ? 0 : 1);
    }
    expectEverySavedOnce(children, 2 * perProcess);
    // Two times 200 takes end exactly at 400, so no serial was skipped or given twice.
    EXPECT_EQ(stored("asfseqno2", "kindno", QStringLiteral("K1")), QStringLiteral("00400"));
}

// Two processes save at once into one folder, one in mode 0 with letter K and one in
// mode 4 under category K, so both build K + five digits from counters of their own. Each
// saves as the card does: take, then inside the save's transaction refuse a held number
// and insert; a refused save takes again.
TEST_F(AssetNumberingTest, TwoProcessesInTwoModesNeverSaveOneNumberTwice) {
    constexpr int perProcess = 200;
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
    pid_t children[2];
    for (int mode : {0, 4}) {
        pid_t& child = children[mode == 0 ? 0 : 1];
        child = ::fork();
        ASSERT_GE(child, 0);
        if (child != 0) continue;
        int failures = 0;
        db::setNoWaitForTests(false);  // the two children wait for each other's locks
        {
            db::DataSession own;
            if (!own.attachContainer(folder, "as").ok()) ::_exit(2);
            // The fixture's `tables` and `documents` work on the parent's session, so the child
            // builds its own pair over `own` for the mode 0 counter.
            core::TableHelpers ownTables(state, core, own);
            core::DocumentNumbers ownDocuments(ownTables, core, own);
            NumberingMarks m;
            m.mode = mode;
            m.letter = QStringLiteral("K");
            const AssetNumberer n(own, &ownDocuments, AssetNumbering(m));
            // The limit of 800 tries keeps a child from retrying for ever. Running out is not
            // counted as a failure here, but the child then leaves fewer than 200 assets and the
            // parent's total of 400 fails.
            for (int saved = 0, tries = 0; saved < perProcess && tries < 4 * perProcess; ++tries) {
                // `n` is const and a fresh copy does each take, so nothing a take may change in
                // the object reaches the next try.
                AssetNumberer taker = n;
                const AssetNumber taken = taker.take({QStringLiteral("K"), QString(), QString()});
                if (!taken.ok()) { ++failures; break; }
                if (!own.begin().ok()) { ++failures; break; }
                // The check and the insert share one transaction; checked before it, a number
                // could be saved by the other process in between. For example, both modes can
                // build K00001 from their separate counters.
                if (n.inUse(taken.number)) {
                    // The transaction must be closed before trying again, since the next round
                    // calls `begin` once more.
                    own.rollback();
                    continue;
                }
                const auto w = db::insertRows(own, "asset", {"astno", "kindno"},
                                              std::vector<std::vector<db::Value>>{{db::Value::character(taken.number.toStdString()),
                                                                                   db::Value::character("K")}});
                // The commit runs only when the insert went well, and a failure of either ends the
                // child with exit code 1.
                if (!w.ok() || !own.commit().ok()) {
                    ++failures;
                    break;
                }
                ++saved;
            }
        }
        ::_exit(failures == 0 ? 0 : 1);
    }
    // Only the assets are checked, not the counters: how many serials each mode passes over
    // depends on how the two processes interleave.
    expectEverySavedOnce(children, 2 * perProcess);
}

}  // namespace
}  // namespace orlex::assets
