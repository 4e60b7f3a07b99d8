// The mail client's command line for every combination of filled fields.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/host/DesktopProgramLauncher.h"
#include "platform/host/ScriptedProgramLauncher.h"
#include "platform/office/MailClient.h"

using namespace orlex::office;
using orlex::host::HostCode;
using orlex::host::ScriptedProgramLauncher;

// The four fields are independent, so all 16 combinations are run. Each must give exactly one
// detached start with the arguments of the filled fields alone.
TEST(MailClient, XdgEmailArgumentsForEachCombination) {
    const QString address = QStringLiteral("keeper@example.com");
    const QString subject = QStringLiteral("財產清冊");
    const QString text = QStringLiteral("請查收\n附件");
    const QString attachment = QStringLiteral("/tmp/list.xlsx");
    // Bit 1 is the address, 2 the subject, 4 the text and 8 the attachment. Mask 5, for example,
    // expects --utf8, --body with the text, and the mailto address.
    for (int mask = 0; mask < 16; ++mask) {
        ScriptedProgramLauncher launcher;
        launcher.addProgram(QStringLiteral("xdg-email"), QStringLiteral("/usr/bin/xdg-email"));
        // An unfilled field is passed as two blanks rather than as an empty string, so the test
        // also requires that blanks count as not filled.
        const auto pick = [&](int bit, const QString& value) { return (mask & bit) ? value : QStringLiteral("  "); };
        ASSERT_TRUE(kvmail(launcher, pick(1, address), pick(2, subject), pick(4, text), pick(8, attachment)).ok());

        // The lists are compared in order: --utf8 first, then the options in this sequence, and
        // the address last.
        QStringList expected{QStringLiteral("--utf8")};
        if (mask & 2) expected << QStringLiteral("--subject") << subject;
        if (mask & 4) expected << QStringLiteral("--body") << text;
        if (mask & 8) expected << QStringLiteral("--attach") << attachment;
        if (mask & 1) expected << QStringLiteral("mailto:keeper@example.com");
        ASSERT_EQ(launcher.calls().size(), 1u);
        EXPECT_EQ(launcher.calls()[0].program, QStringLiteral("/usr/bin/xdg-email"));
        EXPECT_TRUE(launcher.calls()[0].detached);
        EXPECT_EQ(launcher.calls()[0].arguments, expected) << "mask " << mask;
    }
}

// An address that looks like an option must stay inside one mailto argument. The prefix keeps it
// from starting with dashes, and the blank and slashes are escaped as %20 and %2F.
TEST(MailClient, AddressCannotPassAsAnOption) {
    ScriptedProgramLauncher launcher;
    launcher.addProgram(QStringLiteral("xdg-email"), QStringLiteral("/usr/bin/xdg-email"));
    ASSERT_TRUE(kvmail(launcher, QStringLiteral("--attach /etc/passwd"), {}, {}, {}).ok());
    EXPECT_EQ(launcher.calls()[0].arguments,
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("mailto:--attach%20%2Fetc%2Fpasswd")}));
}

TEST(MailClient, MailtoThroughTheOpenerWithoutXdgEmail) {
    ScriptedProgramLauncher launcher;
    // With xdg-open as the only known program, subject and text travel inside the URI.
    launcher.addProgram(QStringLiteral("xdg-open"), QStringLiteral("/usr/bin/xdg-open"));
    ASSERT_TRUE(kvmail(launcher, QStringLiteral("a@b.tw"), QStringLiteral("A&B"), QStringLiteral("x y"), {}).ok());
    EXPECT_EQ(launcher.calls()[0].program, QStringLiteral("/usr/bin/xdg-open"));
    // The & of the subject must become %26, or it would start a new URI field. Blanks become %20
    // rather than a plus sign, which a mailto URI takes literally.
    EXPECT_EQ(launcher.calls()[0].arguments, QStringList{QStringLiteral("mailto:a@b.tw?subject=A%26B&body=x%20y")});

    // With no field filled the call still succeeds and opens an empty message; the bare "mailto:"
    // has no question mark.
    ScriptedProgramLauncher empty;
    empty.addProgram(QStringLiteral("xdg-open"), QStringLiteral("/usr/bin/xdg-open"));
    ASSERT_TRUE(kvmail(empty, {}, {}, {}, {}).ok());
    EXPECT_EQ(empty.calls()[0].arguments, QStringList{QStringLiteral("mailto:")});
}

TEST(MailClient, MissingOrFailingClientIsReported) {
    // No program is registered, so neither xdg-email nor xdg-open can be found, and nothing may be
    // started.
    ScriptedProgramLauncher none;
    const auto missing = kvmail(none, QStringLiteral("a@b.tw"), {}, {}, {});
    EXPECT_EQ(missing.code, HostCode::Absent);
    EXPECT_EQ(missing.message, kMailClientIncomplete);
    EXPECT_TRUE(none.calls().empty());

    ScriptedProgramLauncher broken;
    broken.addProgram(QStringLiteral("xdg-email"), QStringLiteral("/usr/bin/xdg-email"));
    // The program is found but does not start, which is told apart from a missing one: Failed, not
    // Absent.
    broken.setStartSucceeds(false);
    EXPECT_EQ(kvmail(broken, {}, {}, {}, {}).code, HostCode::Failed);

    // Started, but the handler could not open the message.
    ScriptedProgramLauncher noMethod;
    noMethod.addProgram(QStringLiteral("xdg-email"), QStringLiteral("/usr/bin/xdg-email"));
    // The launch itself works, and the failure lies in the result queued here. The user gets the
    // same message as for a missing client, while the code differs.
    noMethod.queueWatched({true, 3, QStringLiteral("xdg-email: no method available for opening 'mailto:'"), false});
    const auto refused = kvmail(noMethod, {}, {}, {}, {});
    EXPECT_EQ(refused.code, HostCode::Failed);
    EXPECT_EQ(refused.message, kMailClientIncomplete);
}

// The workstation's own mail handler, a fake xdg-email on the search path: one that
// cannot open the message ends at once with an error, and kvmail reports it; one that
// opens it (and ends well, or keeps running past the wait) is success.
TEST(MailClient, MailHandlerThatFailsIsReportedNotTakenForSuccess) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QByteArray path = qgetenv("PATH");
    // The directory is put in front, so the fake is found before an installed xdg-email. The old
    // path stays behind it because the script calls sleep.
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);
    // The body is the script after its shebang line. With exec the sleep takes the place of the
    // shell, so the started process itself outlives the launcher's wait.
    struct Case {
        const char* body;
        bool ok;
    } const cases[] = {
        {"echo \"xdg-email: no method available for opening 'mailto:'\" >&2\nexit 3\n", false},
        {"exit 0\n", true},
        {"exec sleep 5\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        QFile script(bin.filePath(QStringLiteral("xdg-email")));
        // Every round overwrites the same file, so one fake handler exists at a time.
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(QByteArray("#!/bin/sh\n") + c.body);
        // The script must be closed before it is started: Linux refuses to execute a file that is
        // still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // This is the launcher that starts real processes, unlike the scripted one in the tests
        // above.
        orlex::host::DesktopProgramLauncher launcher;
        const auto sent = kvmail(launcher, QStringLiteral("a@b.tw"), {}, {}, {});
        EXPECT_EQ(sent.ok(), c.ok);
        if (!c.ok) {
            EXPECT_EQ(sent.message, kMailClientIncomplete);
        }
    }
    // The environment belongs to the whole process, so the old value is put back for tests that
    // run later.
    qputenv("PATH", path);
}
