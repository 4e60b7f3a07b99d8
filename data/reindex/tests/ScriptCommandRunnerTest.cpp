// A maintenance command runs as one script statement; a faulty one reports its error.
#include "data/reindex/script/ScriptCommandRunner.h"

#include "platform/script/ScriptHost.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace orlex::data {
namespace {

// Runs one valid and one faulty statement through a real script host in a temporary folder, and
// expects an error text from the faulty one.
TEST(ScriptCommandRunner, RunsOneStatementAndReportsAFaultyOne) {
    // QCoreApplication keeps referring to argc and argv, so they are static and outlive this test,
    // as does the application, which is created once and not deleted.
    static int argc = 1;
    static char name[] = "reindex_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    QTemporaryDir dir;
    script::ScriptEnvironment env;
    env.locator = script::ScriptLocator(dir.path(), {});
    env.tempFolder = dir.path();
    script::ScriptHost host(env);
    ScriptCommandRunner runner(host);
    QString error;
    EXPECT_TRUE(runner.run(QStringLiteral("var answer = 6 * 7;"), &error)) << error.toStdString();
    EXPECT_FALSE(runner.run(QStringLiteral("this is not a statement"), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace orlex::data
