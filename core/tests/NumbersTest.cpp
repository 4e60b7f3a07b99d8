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

class NumbersTest : public DataFixture {
protected:
    QString stored(const char* field) {
        db::Cursor* c = session.use("asseqno", "peek");
        c->goTop();
        const QString value = c->eof() ? QStringLiteral("<no row>") : QString::fromStdString(c->value(field).text());
        session.close("peek");
        return value;
    }
    DocumentNumbers::Number take(const char* field, const char* prefix, const char* type) {
        return numbers.getbotno(QStringLiteral("asseqno"), QString::fromLatin1(field), QString::fromLatin1(prefix),
                                QString::fromLatin1(type));
    }
};

TEST_F(NumbersTest, PreviewStoresNothingAndTakesCount) {
    EXPECT_EQ(take("astno", "A", "0").number, QStringLiteral("A00001"));
    EXPECT_EQ(stored("astno"), QString());  // the row exists, the counter is untouched
    EXPECT_EQ(take("astno", "A", "1").number, QStringLiteral("A00001"));
    EXPECT_EQ(take("astno", "A", "1").number, QStringLiteral("A00002"));
    EXPECT_EQ(stored("astno"), QStringLiteral("A00002"));
    // A new letter carries on the serial; a blank letter gives a blank.
    EXPECT_EQ(take("astno", "B", "0").number, QStringLiteral("B00003"));
    EXPECT_EQ(take("broutno", " ", "1").number, QStringLiteral(" 00001"));
    EXPECT_EQ(stored("dessetno"), QString());
}

TEST_F(NumbersTest, CounterReadFromItsSecondCharacterAndRefusedPastTheLast) {
    addRows("asseqno", {{{"astno", text("12345")}, {"dessetno", text("D99998")}}});
    EXPECT_EQ(take("astno", "A", "0").number, QStringLiteral("A02346"));
    EXPECT_EQ(take("dessetno", "D", "1").number, QStringLiteral("D99999"));

    script.expect(QLatin1Char('W'), QStringLiteral("99999"), 1).expect(QLatin1Char('W'), QStringLiteral("99999"), 1);
    const DocumentNumbers::Number preview = take("dessetno", "D", "0");
    EXPECT_EQ(preview.outcome.code(), Outcome::Code::Refused);
    const DocumentNumbers::Number refused = take("dessetno", "D", "1");
    EXPECT_EQ(refused.outcome.code(), Outcome::Code::Refused);
    EXPECT_TRUE(refused.number.isEmpty());
    EXPECT_EQ(stored("dessetno"), QStringLiteral("D99999"));
}

// Each child takes numbers in its own session; the numbers go to a file per child.
int takeInChild(const QString& workdir, int count, const std::string& out) {
    db::setNoWaitForTests(false);
    db::setWaitHook([](const db::WaitInfo& info) { return info.attempt < 20000; });
    int failures = 0;
    ui::ScriptedMessageService script([&failures](const QString&) { ++failures; });
    ui::UiServices services{&script, &script, nullptr, nullptr, &script};
    AppState state;
    state.workdir = workdir;
    Messages messages(state, services);
    db::DataSession session;
    if (!session.attachContainer(std::filesystem::path(workdir.toStdString()) / "data", "as")) return 2;
    TableHelpers tables(state, messages, session);
    DocumentNumbers numbers(tables, messages, session);
    std::ofstream file(out);
    for (int i = 0; i < count; ++i) {
        const auto n = numbers.getbotno(QStringLiteral("asseqno"), QStringLiteral("broutno"), QStringLiteral("B"),
                                        QStringLiteral("1"));
        file << (n.outcome.ok() ? n.number.toStdString() : "failed " + n.outcome.message().toStdString()) << '\n';
    }
    return failures == 0 ? 0 : 3;
}

TEST_F(NumbersTest, TwoProcessesTakeConsecutiveNumbersNoneTwice) {
    constexpr int kEach = 60;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const std::string out = dir.filePath(QStringLiteral("taken%1.txt").arg(child)).toStdString();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) _exit(takeInChild(dir.path(), kEach, out));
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
        for (std::string line; std::getline(in, line);) all.push_back(line);
    }
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), size_t(2 * kEach));
    for (int i = 0; i < 2 * kEach; ++i) {
        EXPECT_EQ(all[size_t(i)], QStringLiteral("B%1").arg(i + 1, 5, 10, QLatin1Char('0')).toStdString());
    }
}

}  // namespace
}  // namespace orlex::core::testing
