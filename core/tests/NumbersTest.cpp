// Document numbers: previews, takes, the first row, the last serial, two processes.
#include "core/tests/DataFixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <fstream>

#include "platform/db/locks/WaitHook.h"

namespace orlex::core::testing {
namespace {

// Checks that document numbers are previewed, taken and refused correctly, also when two processes
// draw from one counter. take asks for a number and stored reads the counter back from the table,
// so a test compares what was handed out with what was kept. The serial is found from the stored
// value, hence the order of takes within a test matters. The last test forks two children that
// share nothing but the data folder and collects their numbers through text files.
class NumbersTest : public DataFixture {
protected:
    // Opens the table under an alias of its own and closes it again, so no other cursor on it is
    // moved. "<no row>" keeps an empty table apart from a row whose counter is blank.
    QString stored(const char* field) {
        db::Cursor* c = session.use("asseqno", "peek");
        c->goTop();
        const QString value = c->eof() ? QStringLiteral("<no row>") : QString::fromStdString(c->value(field).text());
        session.close("peek");
        return value;
    }
    // Type "0" previews and type "1" takes. The prefix is read as UTF-8 because it may be a
    // Chinese character.
    DocumentNumbers::Number take(const char* field, const char* prefix, const char* type) {
        return numbers.getbotno(QStringLiteral("asseqno"), QString::fromLatin1(field), QString::fromUtf8(prefix),
                                QString::fromLatin1(type));
    }
};

TEST_F(NumbersTest, PreviewStoresNothingAndTakesCount) {
    // The table starts without a row. Even a preview adds it, but the counter stays blank, so the
    // first take gives A00001 again.
    EXPECT_EQ(take("astno", "A", "0").number, QStringLiteral("A00001"));
    EXPECT_EQ(stored("astno"), QString());  // the row exists, the counter is untouched
    EXPECT_EQ(take("astno", "A", "1").number, QStringLiteral("A00001"));
    EXPECT_EQ(take("astno", "A", "1").number, QStringLiteral("A00002"));
    EXPECT_EQ(stored("astno"), QStringLiteral("A00002"));
    // A new letter carries on the serial; a blank letter gives a blank.
    EXPECT_EQ(take("astno", "B", "0").number, QStringLiteral("B00003"));
    // Each field counts for itself: broutno starts at 1 although astno already stands at 2.
    EXPECT_EQ(take("broutno", " ", "1").number, QStringLiteral(" 00001"));
    EXPECT_EQ(stored("dessetno"), QString());
}

TEST_F(NumbersTest, CounterReadFromItsSecondCharacterAndRefusedPastTheLast) {
    // The first character is dropped whatever it is: "12345" is read as 2345, so the next number
    // is A02346. D99998 leaves exactly one number to take.
    addRows("asseqno", {{{"astno", text("12345")}, {"dessetno", text("D99998")}}});
    EXPECT_EQ(take("astno", "A", "0").number, QStringLiteral("A02346"));
    EXPECT_EQ(take("dessetno", "D", "1").number, QStringLiteral("D99999"));

    // Two warnings, one for the preview and one for the take; past 99999 both are refused.
    script.expect(QLatin1Char('W'), QStringLiteral("99999"), 1).expect(QLatin1Char('W'), QStringLiteral("99999"), 1);
    const DocumentNumbers::Number preview = take("dessetno", "D", "0");
    EXPECT_EQ(preview.outcome.code(), Outcome::Code::Refused);
    const DocumentNumbers::Number refused = take("dessetno", "D", "1");
    EXPECT_EQ(refused.outcome.code(), Outcome::Code::Refused);
    EXPECT_TRUE(refused.number.isEmpty());
    // A refused take must leave the counter at its last good value.
    EXPECT_EQ(stored("dessetno"), QStringLiteral("D99999"));
}

// Every counter, with a letter of either script: the serial is read from the stored
// value's characters 2 to 6 and carries on under the letter in force.
TEST_F(NumbersTest, EveryKindCountsOnByCharactersWhateverTheLetter) {
    const char* const kFields[] = {"astno",  "dessetno", "asidprino", "astranno", "asmoveno", "asdepno",
                                   "broutno", "bkinno",  "riskseqno", "asfixno",  "chkasno",  "astaseqno"};
    std::vector<std::pair<std::string, db::Value>> counters;
    // Six characters but eight bytes in UTF-8, since 移 takes three. Cutting the serial out by
    // bytes would start in the middle of the letter.
    for (const char* field : kFields) counters.emplace_back(field, text("移00012"));
    addRows("asseqno", {counters});
    for (const char* letter : {"A", "移", "資"}) {
        for (const char* field : kFields) {
            SCOPED_TRACE(std::string(field) + " " + letter);
            const QString l = QString::fromUtf8(letter);
            const long before = DocumentNumbers::serialOf(stored(field));
            // The preview and the first take below both give before + 1, as a preview does not use
            // a number up.
            EXPECT_EQ(take(field, letter, "0").number, l + QStringLiteral("%1").arg(before + 1, 5, 10, QLatin1Char('0')));
            for (long expected = before + 1; expected <= before + 3; ++expected) {
                const DocumentNumbers::Number n = take(field, letter, "1");
                ASSERT_TRUE(n.outcome.ok());
                EXPECT_EQ(n.number, l + QStringLiteral("%1").arg(expected, 5, 10, QLatin1Char('0')));
                EXPECT_EQ(stored(field), n.number);
            }
        }
    }
    // From 12, three letters with three takes each make 12 + 9 = 21, under the last letter used.
    EXPECT_EQ(stored("chkasno"), QStringLiteral("資00021"));
}

// Each child takes numbers in its own session; the numbers go to a file per child.
int takeInChild(const QString& workdir, int count, const std::string& out, const QString& letter) {
    // The children have to wait for each other's lock instead of giving up at once. The hook below
    // lets a wait go on while the attempt count is under 20000, so a stuck lock still ends.
    db::setNoWaitForTests(false);
    db::setWaitHook([](const db::WaitInfo& info) { return info.attempt < 20000; });
    int failures = 0;
    // Counted here and reported through the exit code, because a test failure noted in a child
    // process would not reach the parent.
    ui::ScriptedMessageService script([&failures](const QString&) { ++failures; });
    ui::UiServices services{&script, &script, nullptr, nullptr, &script};
    AppState state;
    state.workdir = workdir;
    Messages messages(state, services);
    db::DataSession session;
    // Exit codes tell the cases apart: 2 when the data could not be attached, 3 when the script
    // reported failures, 0 otherwise.
    if (!session.attachContainer(std::filesystem::path(workdir.toStdString()) / "data", "as")) return 2;
    TableHelpers tables(state, messages, session);
    DocumentNumbers numbers(tables, messages, session);
    // Closed, and so flushed, when this function returns. The caller then uses _exit, which would
    // not flush it.
    std::ofstream file(out);
    for (int i = 0; i < count; ++i) {
        const auto n = numbers.getbotno(QStringLiteral("asseqno"), QStringLiteral("broutno"), letter, QStringLiteral("1"));
        file << (n.outcome.ok() ? n.number.toStdString() : "failed " + n.outcome.message().toStdString()) << '\n';
    }
    return failures == 0 ? 0 : 3;
}

class TwoProcessNumbersTest : public NumbersTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TwoProcessNumbersTest, TakeConsecutiveNumbersNoneTwice) {
    constexpr int kEach = 60;
    const QString letter = QString::fromUtf8(GetParam());
    std::vector<pid_t> children;
    // Both children are started before either is waited for; otherwise they would run one after
    // the other and never compete.
    for (int child = 0; child < 2; ++child) {
        const std::string out = dir.filePath(QStringLiteral("taken%1.txt").arg(child)).toStdString();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // _exit ends the child without running the fixture's clean-up, which would remove the
        // folder the other process still works in.
        if (pid == 0) _exit(takeInChild(dir.path(), kEach, out, letter));
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    std::vector<std::string> all;
    for (int child = 0; child < 2; ++child) {
        std::ifstream in(dir.filePath(QStringLiteral("taken%1.txt").arg(child)).toStdString());
        std::string previous;
        for (std::string line; std::getline(in, line);) {
            // Comparing as text is enough: the letter is the same and the serial is padded to five
            // digits, so 00009 sorts before 00010.
            EXPECT_GT(line, previous) << "each process's numbers go forwards";
            previous = line;
            all.push_back(line);
        }
    }
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), size_t(2 * kEach));
    // After sorting, the 2 * 60 lines must be exactly 1 to 120. A number given twice or left out
    // shifts the rest and fails here.
    for (int i = 0; i < 2 * kEach; ++i) {
        EXPECT_EQ(all[size_t(i)], (letter + QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'))).toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Letters, TwoProcessNumbersTest, ::testing::Values("B", "移"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Test names in gtest may hold only ASCII letters, digits and
                             // underscores, so the letter itself cannot serve as a name.
                             return info.index == 0 ? std::string("Ascii") : std::string("Chinese");
                         });

}  // namespace
}  // namespace orlex::core::testing
