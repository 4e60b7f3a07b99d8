// The fax sequence's statuses with and without a configured fax command.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/host/ScriptedProgramLauncher.h"
#include "platform/office/FaxSession.h"

using namespace orlex::office;
using orlex::host::ProgramRun;
using orlex::host::ScriptedProgramLauncher;

namespace {

// Drives a FaxSession through connecting, setting a document and sending, with a scripted launcher
// standing in for real programs. Each step overwrites the status, so it is checked before the next
// call. One test has no usable command; the other registers one and checks the arguments and job
// number. Both take their document from the helper here, which writes a small file into the test's
// temporary directory.
QString document(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("quote.pdf"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
    return path;
}

}  // namespace

TEST(FaxSession, WithoutAFaxServiceEveryStepFails) {
    ScriptedProgramLauncher launcher;
    QTemporaryDir dir;
    // The second name counts as not installed because this launcher is never given a program for
    // it.
    for (const QString& command : {QString(), QStringLiteral("sendfax")}) {  // not configured, not installed
        FaxSession fax(launcher, command);
        fax.MSFaxon(QStringLiteral("WS01 # clerk"));
        EXPECT_EQ(fax.npassokmark(), FaxSession::kConnectFailed);
        fax.MSFaxSetdoc(document(dir));
        EXPECT_EQ(fax.npassokmark(), FaxSession::kDocumentFailed);
        fax.MSFaxsend(QStringLiteral("王先生"), QStringLiteral("02-2345-6789"));
        EXPECT_EQ(fax.npassokmark(), FaxSession::kSendFailed);
        // An absent service leaves the message empty, unlike the missing document or number in the
        // next test.
        EXPECT_TRUE(fax.message().isEmpty());
    }
    EXPECT_TRUE(launcher.calls().empty());
}

TEST(FaxSession, SendsThroughTheConfiguredCommand) {
    QTemporaryDir dir;
    ScriptedProgramLauncher launcher;
    launcher.addProgram(QStringLiteral("sendfax"), QStringLiteral("/usr/bin/sendfax"));
    // This queued answer supplies the 42 expected from njobno.
    launcher.queueRun(ProgramRun{true, 0, QStringLiteral("request id is 42 (group id 42) for host faxhost (1 file)\n")});
    FaxSession fax(launcher, QStringLiteral("sendfax"));

    // Leading blanks and the second word must not reach the command: only faxhost is expected
    // after -h.
    fax.MSFaxon(QStringLiteral("  faxhost backup"));
    EXPECT_EQ(fax.npassokmark(), FaxSession::kConnected);
    // A refused document does not end the session; the valid path set next is accepted.
    fax.MSFaxSetdoc(QString());
    EXPECT_EQ(fax.npassokmark(), FaxSession::kDocumentFailed);
    EXPECT_EQ(fax.message(), QStringLiteral("W未設定傳真文件檔!"));
    const QString path = document(dir);
    fax.MSFaxSetdoc(path);
    EXPECT_EQ(fax.npassokmark(), FaxSession::kDocumentSet);

    fax.MSFaxsend(QStringLiteral("王先生"), QString());
    EXPECT_EQ(fax.npassokmark(), FaxSession::kSendFailed);
    EXPECT_EQ(fax.message(), QStringLiteral("W未設定傳真號碼!"));
    EXPECT_TRUE(launcher.calls().empty());

    fax.MSFaxsend(QStringLiteral("王先生"), QStringLiteral("0223456789"), QStringLiteral("總務課"));
    EXPECT_EQ(fax.npassokmark(), FaxSession::kSent);
    EXPECT_EQ(fax.njobno(), 42);
    // An assertion that stops the test, because the next check indexes the first call.
    ASSERT_EQ(launcher.calls().size(), 1u);
    // The "--" ends the options, so the path after it is taken as a file name.
    EXPECT_EQ(launcher.calls()[0].arguments,
              (QStringList{QStringLiteral("-n"), QStringLiteral("-h"), QStringLiteral("faxhost"), QStringLiteral("-f"),
                           QStringLiteral("總務課"), QStringLiteral("-d"), QStringLiteral("王先生@0223456789"),
                           QStringLiteral("--"), path}));

    // The command's refusal is the send step's failure.
    launcher.queueRun(ProgramRun{true, 1, QStringLiteral("No modem")});
    fax.MSFaxsend(QString(), QStringLiteral("0223456789"));
    EXPECT_EQ(fax.npassokmark(), FaxSession::kSendFailed);

    fax.MSFaxoff();
    fax.MSFaxsend(QString(), QStringLiteral("0223456789"));
    EXPECT_EQ(fax.npassokmark(), FaxSession::kSendFailed);
    // The refused send did start the command, making two calls; the send after MSFaxoff added
    // none.
    EXPECT_EQ(launcher.calls().size(), 2u);
}
