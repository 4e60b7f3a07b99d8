// The report output's spreadsheet opener over the desktop opener.
#include "core/output/DesktopSpreadsheetOpener.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/host/ScriptedProgramLauncher.h"

namespace orlex::core {
namespace {

using report::ReportCode;

// Opens an existing empty file through a scripted launcher and checks what was started, then
// provokes two failures that must carry different codes. No real program runs.
TEST(DesktopSpreadsheetOpenerTest, OpensThroughTheDesktopOpenerAndTellsMissingFilesFromFailedStarts) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("list.csv"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    host::ScriptedProgramLauncher launcher;
    launcher.addProgram(QStringLiteral("xdg-open"), QStringLiteral("/usr/bin/xdg-open"));
    DesktopSpreadsheetOpener opener(launcher);

    // The path goes in with backslashes, and the launcher must receive it with forward slashes.
    EXPECT_TRUE(opener.open(QString(file).replace(u'/', u'\\'), true).ok());
    ASSERT_EQ(launcher.calls().size(), 1u);
    EXPECT_EQ(launcher.calls()[0].arguments, QStringList{file});
    EXPECT_EQ(opener.open(dir.filePath(QStringLiteral("missing.csv")), false).code, ReportCode::NotFound);
    // The file exists and the program is known, so only the start itself can fail now.
    launcher.setStartSucceeds(false);
    EXPECT_EQ(opener.open(file, false).code, ReportCode::IoError);
}

}  // namespace
}  // namespace orlex::core
