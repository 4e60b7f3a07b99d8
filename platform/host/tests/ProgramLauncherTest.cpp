// The desktop launcher runs a program to its end and reports what it could not start.
#include <gtest/gtest.h>

#include "platform/host/DesktopProgramLauncher.h"

using namespace orlex::host;

TEST(DesktopProgramLauncher, RunsFindsAndFailsPlainly) {
    DesktopProgramLauncher launcher;
    const QString shell = launcher.findProgram(QStringLiteral("sh"));
    ASSERT_FALSE(shell.isEmpty());
    const ProgramRun run = launcher.run(shell, {QStringLiteral("-c"), QStringLiteral("echo 傳真; exit 3")}, 10000);
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.output, QStringLiteral("傳真\n"));

    EXPECT_TRUE(launcher.findProgram(QStringLiteral("no-such-program-orlex")).isEmpty());
    EXPECT_FALSE(launcher.run(QStringLiteral("/nonexistent/program"), {}, 10000).started);
    EXPECT_FALSE(launcher.startDetached(QStringLiteral("/nonexistent/program"), {}));
}
