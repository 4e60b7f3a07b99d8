// Commits over two containers under real crashes: a forked process saves documents (a
// header and lines in "as", a voucher and lines in "ga", the number from the allocator)
// and is killed with SIGKILL, at random moments and at each sync and delete of its
// commits. After every kill each container passes the file check, and every document
// is wholly there or wholly absent, no number is used twice and no acknowledged save
// is lost.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <set>
#include <thread>

#include "platform/db/Container.h"
#include "platform/db/ContainerFile.h"
#include "platform/db/DataSession.h"
#include "platform/db/internal/SessionMain.h"
#include "platform/db/locks/NumberAllocator.h"
#include "platform/db/locks/TableCounterStore.h"
#include "platform/db/locks/WaitHook.h"
#include "platform/db/locks/tests/ChildProcess.h"
#include "platform/db/tests/CrashVfs.h"

namespace orlex::db {
namespace {

using testing::ChildProcess;
using testing::CrashPoint;
using testing::LineChannel;

// Lets a child process save numbered documents, ends it, and inspects the files it leaves.
// saveDocuments runs in the child and reports over a line channel: "ready" once set up, "saved
// <no>" after a successful commit, and "counts" at a normal end. In the parent, collect turns
// these lines into a set of acknowledged numbers, and inspect opens both containers afresh and
// compares them with each other and with that set. Within a test the folder and the set carry over
// from kill to kill, so later children continue the numbering and earlier documents are checked
// again.
constexpr int kLines = 3;

// The header row records how many lines belong to it, so inspect can find missing lines from the
// data alone. KDOCSEQ gets its row from the allocator's first take.
ContainerDef assetsContainer() {
    return {"as", 1,
            {TableDef{"KDOCHEAD", {FieldDef::C("docno", 10), FieldDef::N("lines", 3)}, {TagDef{"kdocheadn", {TagPart::F("docno")}}}},
             TableDef{"KDOCLINE", {FieldDef::C("docno", 10), FieldDef::I("lineno"), FieldDef::N("amount", 12, 2)}, {}},
             TableDef{"KDOCSEQ", {FieldDef::C("lastno", 10)}, {}}},
            {}};
}

// The second container repeats the header-and-lines shape, so that one document's commit has to
// span two database files.
ContainerDef ledgerContainer() {
    return {"ga", 1,
            {TableDef{"KVOUCHER", {FieldDef::C("docno", 10), FieldDef::N("lines", 3)}, {}},
             TableDef{"KVOUCHLN", {FieldDef::C("docno", 10), FieldDef::I("lineno"), FieldDef::N("amount", 12, 2)}, {}}},
            {}};
}

std::optional<std::string> nextNumber(const std::string& stored, std::string&) {
    return std::to_string((stored.empty() ? 0 : std::stol(stored)) + 1);
}

// Stops at the first field that fails and leaves the half-filled row in place; undoing it is up to
// the caller's transaction.
DbResult appendRow(Cursor& c, const std::vector<std::pair<std::string, Value>>& values) {
    if (auto r = c.appendBlank(); !r) return r;
    for (const auto& [field, value] : values)
        if (auto r = c.replace(field, value); !r) return r;
    return DbResult::success();
}

// Writes 2 headers and 3 pairs of lines, 8 rows in all, alternating between the containers inside
// one transaction. An early return skips the commit and leaves the open transaction to the guard.
// The number was taken beforehand in a commit of its own, so a save that fails leaves a gap in the
// numbering.
DbResult saveDocument(DataSession& s, const std::string& docno) {
    TransactionGuard tx(s);
    if (!tx.beginResult()) return tx.beginResult();
    const Value no = Value::character(docno);
    const Value lines = Value::numeric(text::Decimal(kLines));
    if (auto r = appendRow(*s.cursor("kdochead"), {{"docno", no}, {"lines", lines}}); !r) return r;
    if (auto r = appendRow(*s.cursor("kvoucher"), {{"docno", no}, {"lines", lines}}); !r) return r;
    for (int i = 1; i <= kLines; ++i) {
        // The lines get 100, 200 and 300.
        const Value amount = Value::numeric(text::Decimal(i * 100));
        if (auto r = appendRow(*s.cursor("kdocline"), {{"docno", no}, {"lineno", Value::integer(i)}, {"amount", amount}}); !r)
            return r;
        if (auto r = appendRow(*s.cursor("kvouchln"), {{"docno", no}, {"lineno", Value::integer(i)}, {"amount", amount}}); !r)
            return r;
    }
    return tx.commit();
}

// The child: saves up to `documents` documents (endless when 0), sending "saved <no>"
// after each commit that reported success.
void saveDocuments(const std::string& folder, LineChannel& channel, int documents, CrashPoint point, long nth) {
    // Never with a negative nth asks for a counting run: the wrapper is installed and counts, but
    // does not kill. Never with 0 runs on the ordinary file layer. The install must come before
    // the session, because SQLite picks the default VFS when a connection opens.
    if (point != CrashPoint::Never || nth < 0) testing::installCrashVfs();
    DataSession s;
    if (!s.attachContainer(folder, "as") || !s.attachContainer(folder, "ga")) {
        channel.send("failed attach");
        return;
    }
    for (const char* t : {"kdochead", "kdocline", "kvoucher", "kvouchln", "kdocseq"})
        if (!s.use(t)) {
            channel.send("failed use");
            return;
        }
    NumberAllocator allocator(s.locks(), TableCounterStore::lockFileOf(s, "kdocseq"), "kdocseq");
    TableCounterStore store(*s.cursor("kdocseq"), "lastno");
    channel.send("ready");
    // Arming only now keeps the syncs and deletes of attaching, such as those that clean up after
    // an earlier kill, out of the count.
    if (point != CrashPoint::Never || nth < 0) testing::armCrash(point, nth);
    for (int i = 0; documents == 0 || i < documents; ++i) {
        // The number is committed before the document's transaction begins, since a take inside an
        // open transaction is refused.
        const NumberTaken number = allocator.take(store, nextNumber);
        if (!number.taken()) {
            channel.send("failed number " + number.message);
            return;
        }
        if (auto r = saveDocument(s, number.value); !r) {
            channel.send("failed save " + r.message);
            return;
        }
        // Sent only after the commit has returned. A kill between the two leaves a document that
        // is complete but not acknowledged, which inspect accepts.
        channel.send("saved " + number.value);
    }
    // Stays at 0 for both unless armCrash was called.
    const testing::CrashCounts counts = testing::crashCounts();
    channel.send("counts " + std::to_string(counts.syncs) + " " + std::to_string(counts.deletes));
}

// What one inspection found; an empty text and three zeros mean sound. The numbers also stay 0
// when integrity has text, because inspect then stops before counting.
struct Findings {
    std::string integrity;  // "" when both containers pass the file check
    long partial = 0;       // documents present in one container only, or with lines missing
    long duplicates = 0;    // numbers used by more than one document
    long lost = 0;          // acknowledged saves that are not there
};

long countOf(DataSession& s, const std::string& sql) {
    DbResult r;
    const std::optional<Value> v = s.queryValue(sql, {}, &r);
    // A query that fails also gives 0, the value of a sound result, so the failure has to be
    // recorded here.
    EXPECT_TRUE(r.ok()) << sql << ": " << r.message;
    return v ? static_cast<long>(v->integerValue()) : 0;
}

// Checks each file on its own first, then attaches both to one session so that SQL can compare
// tables across them. Counting would mean little on a damaged file, so any text in integrity ends
// the inspection.
Findings inspect(const std::string& folder, const std::set<std::string>& acknowledged) {
    Findings f;
    for (const char* name : {"as", "ga"}) {
        const ContainerVerification v = verifyContainerFile(containerPath(folder, name));
        if (!v.ok()) f.integrity += v.result.message + "\n";
    }
    DataSession s;
    if (auto r = s.attachContainer(folder, "as"); !r) f.integrity += r.message + "\n";
    if (auto r = s.attachContainer(folder, "ga"); !r) f.integrity += r.message + "\n";
    if (!f.integrity.empty()) return f;
    // EXCEPT works in one direction only, so headers without a partner are looked for from both
    // sides; the other two queries compare the lines present with the header's own count. One
    // document can count twice: a kdochead row with 2 of its 3 lines and no voucher adds 1 for the
    // missing partner and 1 for the lines. Only 0 means that all are whole.
    f.partial = countOf(s,
                        "SELECT (SELECT count(*) FROM (SELECT docno FROM kdochead EXCEPT SELECT docno FROM kvoucher))"
                        " + (SELECT count(*) FROM (SELECT docno FROM kvoucher EXCEPT SELECT docno FROM kdochead))") +
                countOf(s, "SELECT count(*) FROM kdochead h WHERE (SELECT count(*) FROM kdocline l WHERE l.docno = h.docno) <> h.lines") +
                countOf(s, "SELECT count(*) FROM kvoucher h WHERE (SELECT count(*) FROM kvouchln l WHERE l.docno = h.docno) <> h.lines");
    // Counts numbers, not rows: three kdochead rows with the same docno add 1.
    f.duplicates = countOf(s, "SELECT count(*) FROM (SELECT docno FROM kdochead GROUP BY docno HAVING count(*) > 1)") +
                   countOf(s, "SELECT count(*) FROM (SELECT docno FROM kvoucher GROUP BY docno HAVING count(*) > 1)");
    for (const std::string& no : acknowledged) {
        Params p;
        p.set("no", Value::character(no));
        DbResult r;
        const std::optional<Value> v = s.queryValue("SELECT count(*) FROM kdochead WHERE docno = :no", p, &r);
        // Anything but exactly one header counts as lost, including a query that gave no value and
        // a number found twice.
        if (!v || v->integerValue() != 1) ++f.lost;
    }
    return f;
}

class CrashCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        setNoWaitForTests(true);
        ASSERT_TRUE(dir_.isValid());
        // A new folder for each test means that the numbering starts again at 1.
        folder_ = dir_.path().toStdString();
        std::string error;
        ASSERT_TRUE(buildContainer(folder_, assetsContainer(), {}, &error)) << error;
        ASSERT_TRUE(buildContainer(folder_, ledgerContainer(), {}, &error)) << error;
    }

    // Reads what the child says until it is gone; true when it said "ready".
    bool collect(ChildProcess& child, std::set<std::string>* acknowledged, std::string* last = nullptr) {
        bool ready = false;
        // Lines sent before a kill can still be read after it; the loop ends when the channel has
        // no more to give.
        while (std::optional<std::string> line = child.channel().receive()) {
            if (*line == "ready") ready = true;
            else if (line->rfind("saved ", 0) == 0) acknowledged->insert(line->substr(6));
            else if (last) *last = *line;
            else if (line->rfind("counts ", 0) != 0) ADD_FAILURE() << *line;
        }
        return ready;
    }

    void expectSound(const Findings& f, const std::string& where) {
        EXPECT_EQ(f.integrity, "") << where;
        EXPECT_EQ(f.partial, 0) << where;
        EXPECT_EQ(f.duplicates, 0) << where;
        EXPECT_EQ(f.lost, 0) << where;
    }

    QTemporaryDir dir_;
    std::string folder_;
};

TEST_F(CrashCommitTest, KillsAtRandomMomentsLeaveEveryDocumentWholeOrAbsent) {
    constexpr int kKills = 100;
    // Kills fall within the first few saves: how long one takes depends on the disk and
    // the machine's load, so a run without a kill measures it first.
    std::set<std::string> acknowledged;
    std::chrono::microseconds perSave{};
    {
        ChildProcess child([&](LineChannel& c) { saveDocuments(folder_, c, 3, CrashPoint::Never, 0); });
        // Read here and not in collect, so that the clock starts after the child has attached and
        // opened its tables.
        ASSERT_EQ(child.channel().receive().value_or("gone"), "ready");
        const auto begun = std::chrono::steady_clock::now();
        collect(child, &acknowledged);
        ASSERT_EQ(child.wait(), 0);
        perSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begun) / 3;
    }
    ASSERT_EQ(acknowledged.size(), 3u);
    // The range covers about four saves, held between 1 ms and 2 s. At 5000 microseconds a save it
    // is 20000; at 100 a save, 400 is raised to 1000.
    const long longest = std::clamp<long>(static_cast<long>(perSave.count()) * 4, 1000, 2000000);
    // The fixed seed repeats the same sequence of random numbers, but where in a save each kill
    // lands still depends on timing.
    std::mt19937 random(20240115);
    std::uniform_int_distribution<long> delayMicros(0, longest);
    // Bounded in time as well, for a heavily loaded machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    Findings total;
    int killedMidRun = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 0; kill < kKills && std::chrono::steady_clock::now() < deadline; ++kill) {
        // With 0 documents the child goes on saving until it is killed.
        ChildProcess child([&](LineChannel& c) { saveDocuments(folder_, c, 0, CrashPoint::Never, 0); });
        std::optional<std::string> first = child.channel().receive();
        ASSERT_EQ(first.value_or("gone"), "ready");
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        child.kill();
        // Must follow the kill: it gathers the acknowledgements sent up to the end. Without them a
        // lost save would go unnoticed.
        collect(child, &acknowledged);
        ++killedMidRun;
        const Findings f = inspect(folder_, acknowledged);
        total.partial += f.partial;
        total.duplicates += f.duplicates;
        total.lost += f.lost;
        if (!f.integrity.empty()) total.integrity += f.integrity;
        expectSound(f, "after kill " + std::to_string(kill + 1));
        // Stops here because the next child would go on from the same bad files and blur the first
        // finding.
        if (::testing::Test::HasFailure()) break;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "random kills: " << killedMidRun << " (within " << longest / 1000 << " ms of the start)"
              << ", acknowledged saves: " << acknowledged.size()
              << ", partial documents: " << total.partial << ", integrity failures: " << (total.integrity.empty() ? 0 : 1)
              << ", duplicate numbers: " << total.duplicates << ", lost acknowledged saves: " << total.lost << " ("
              << seconds << " s)" << std::endl;
    // The deadline may end the loop before 100 kills; fewer than 20 would show too little.
    EXPECT_GE(killedMidRun, 20);
    // The measuring run alone gave 3, so at least one save must come from a child that was killed
    // later.
    EXPECT_GT(acknowledged.size(), 3u) << "the kills came before any save";
}

TEST_F(CrashCommitTest, KillsAtEverySyncAndDeleteOfTheCommitLeaveEveryDocumentWholeOrAbsent) {
    // A run without a kill tells how many syncs and deletes two documents make.
    std::set<std::string> acknowledged;
    long syncs = 0, deletes = 0;
    {
        ChildProcess child([&](LineChannel& c) { saveDocuments(folder_, c, 2, CrashPoint::Never, -1); });
        std::string last;
        ASSERT_TRUE(collect(child, &acknowledged, &last));
        ASSERT_EQ(child.wait(), 0);
        ASSERT_EQ(std::sscanf(last.c_str(), "counts %ld %ld", &syncs, &deletes), 2) << last;
    }
    // With counts of 0 the loops below would do nothing and the test would pass; these bounds make
    // sure that the wrapper really saw the commits.
    ASSERT_GT(syncs, 4);
    ASSERT_GT(deletes, 2);
    int kills = 0;
    Findings total;
    // Every delete is used twice, just before and just after it happens. With 10 syncs and 4
    // deletes this makes 10 + 4 + 4 = 18 kills.
    for (CrashPoint point : {CrashPoint::AfterSync, CrashPoint::AfterDelete, CrashPoint::BeforeDelete}) {
        const long events = point == CrashPoint::AfterSync ? syncs : deletes;
        for (long nth = 1; nth <= events; ++nth) {
            ChildProcess child([&](LineChannel& c) { saveDocuments(folder_, c, 2, point, nth); });
            ASSERT_TRUE(collect(child, &acknowledged));
            // A child that never reached the event would end normally and give 0, so this also
            // proves that the kill took place.
            EXPECT_EQ(child.wait(), -1) << "the process was to die at event " << nth;
            ++kills;
            const Findings f = inspect(folder_, acknowledged);
            total.partial += f.partial;
            total.duplicates += f.duplicates;
            total.lost += f.lost;
            expectSound(f, "killed at event " + std::to_string(nth) + " of kind " + std::to_string(static_cast<int>(point)));
            if (::testing::Test::HasFailure()) return;
        }
    }
    std::cout << "kills at syncs and deletes: " << kills << " (" << syncs << " syncs, " << deletes
              << " deletes per two documents), partial documents: " << total.partial
              << ", integrity failures: 0, duplicate numbers: " << total.duplicates
              << ", lost acknowledged saves: " << total.lost << std::endl;
}

TEST_F(CrashCommitTest, AnUnfinishedCommitSeenUnderAnotherPathIsRefusedUntilOpenedWhereItWasMade) {
    // Killed right before the document commit's super-journal is deleted (the number's
    // commit, a transaction over every attached file too, deletes the first): both
    // containers are fully written and both journals name it.
    std::set<std::string> acknowledged;
    {
        ChildProcess child([&](LineChannel& c) { saveDocuments(folder_, c, 1, CrashPoint::BeforeSuperJournalDelete, 2); });
        ASSERT_TRUE(collect(child, &acknowledged));
        EXPECT_EQ(child.wait(), -1);
    }
    // The child died inside the commit, before it could send "saved".
    ASSERT_TRUE(acknowledged.empty());
    // SQLite names a rollback journal after its database file with "-journal" added.
    const std::string journal = containerPath(folder_, "ga").string() + "-journal";
    const std::string super = sessionmain::superJournalOf(journal);
    ASSERT_FALSE(super.empty()) << "the journal names its super-journal";
    EXPECT_EQ(std::filesystem::path(super).parent_path(), std::filesystem::path(folder_) / ".sessions");

    // The same folder reached under another path.
    const std::filesystem::path moved = folder_ + "-moved";
    // The journals hold the super-journal's full path, which leads nowhere once the folder is
    // renamed. SQLite takes a missing super-journal as a sign that the commit was finished and
    // would drop the journal, so the session has to refuse before that happens.
    std::filesystem::rename(folder_, moved);
    {
        DataSession s;
        const DbResult r = s.attachContainer(moved, "ga");
        EXPECT_EQ(r.code, DbCode::Error);
        EXPECT_NE(r.message.find("left unfinished"), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(folder_), std::string::npos) << "names the path to open the data from: " << r.message;
        EXPECT_TRUE(std::filesystem::exists(moved / "ga.db-journal")) << "nothing was rolled forward";
    }
    // Only EXPECTs stand in the block above, so a failed check still gets here. The old name is
    // needed by inspect and by the temporary folder's removal.
    std::filesystem::rename(moved, folder_);
    // Under the old path the super-journal is found again, so both journals count as unfinished
    // and both files go back to their state before the document.
    const Findings f = inspect(folder_, acknowledged);
    expectSound(f, "opened where it was made");
    DataSession s;
    ASSERT_TRUE(s.attachContainer(folder_, "as"));
    EXPECT_EQ(countOf(s, "SELECT count(*) FROM kdochead"), 0) << "the interrupted document is rolled back";
    EXPECT_FALSE(std::filesystem::exists(super)) << "the super-journal goes once no journal names it";
}

}  // namespace
}  // namespace orlex::db
