// The export save dialog: the suggested file, the folder remembered per workstation,
// and a cancel that remembers nothing.
#include "core/tests/CoreFixture.h"

#include <QDir>

#include "core/output/ExportSaveDialog.h"
#include "platform/ui/forms/ScriptedDialogService.h"

namespace orlex::core::testing {
namespace {

// Runs the export save dialog against a scripted dialog service, which answers each file request
// with a path queued beforehand and records what it was asked. The tests read the suggested start
// path, filter and caption from those records. Several dialog objects share one state, so a folder
// that one remembers can be looked for in the next.
class ExportSaveDialogTest : public CoreFixture {
protected:
    // Fixes the day, so suggested names end in 20240115.
    ExportSaveDialogTest() { state._xtoday = *text::Date::make(2024, 1, 15); }
    QString startOfLastCall() const { return dialogs.calls().isEmpty() ? QString() : dialogs.calls().last().file.start; }

    // A complaint of the service fails the test instead of passing unnoticed.
    ui::ScriptedDialogService dialogs{[](const QString& f) { ADD_FAILURE() << f.toStdString(); }};
};

TEST_F(ExportSaveDialogTest, SuggestsTheNameAndDateAndRemembersTheFolderPerWorkstation) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("out")));
    const QString out = dir.filePath(QStringLiteral("out"));
    ExportSaveDialog first(state, &dialogs, QStringLiteral("PC-01#mary"));
    const QString neutral = first.startFolder();
    EXPECT_NE(neutral, out);

    // The answer has no extension, so the returned path must have gained .csv.
    dialogs.expectSaveFile(out + QStringLiteral("/labels"));  // typed without an extension
    EXPECT_EQ(first.choose(QStringLiteral("plabelc"), QStringLiteral("csv"), QStringLiteral("CSV (*.csv)")),
              out + QStringLiteral("/labels.csv"));
    EXPECT_EQ(startOfLastCall(), QDir(neutral).filePath(QStringLiteral("plabelc_20240115.csv")));
    EXPECT_EQ(dialogs.calls().last().file.filter, QStringLiteral("CSV (*.csv)"));

    // A new object with the same workstation key: what it knows of the folder cannot come from a
    // member of the first.
    ExportSaveDialog again(state, &dialogs, QStringLiteral("PC-01#mary"));
    dialogs.expectSaveFile(QString());  // cancelled
    EXPECT_TRUE(again.choose(QStringLiteral("passet"), QStringLiteral("csv"), {}).isEmpty());
    EXPECT_EQ(startOfLastCall(), out + QStringLiteral("/passet_20240115.csv")) << "the folder last written into";
    EXPECT_EQ(again.startFolder(), out) << "a cancel keeps the folder";

    // A caption of the caller's, the extension read from the filter.
    dialogs.expectSaveFile(out + QStringLiteral("/codes"));
    // The third argument, the filter elsewhere, is empty here; .txt can only come from the fourth.
    EXPECT_EQ(again.choose(QStringLiteral("條碼資料匯出(TXT)"), QStringLiteral("pasbarcode"), {}, QStringLiteral("Text (*.txt)")),
              out + QStringLiteral("/codes.txt"));
    EXPECT_EQ(dialogs.calls().last().file.caption, QStringLiteral("條碼資料匯出(TXT)"));
    EXPECT_EQ(startOfLastCall(), out + QStringLiteral("/pasbarcode_20240115.txt"));

    ExportSaveDialog other(state, &dialogs, QStringLiteral("PC-02#john"));
    EXPECT_EQ(other.startFolder(), neutral) << "another workstation has its own folder";
    ASSERT_TRUE(QDir(out).removeRecursively());
    // The same object offered this folder a moment ago, so its existence must be checked at each
    // call.
    EXPECT_EQ(again.startFolder(), neutral) << "a folder that is gone is not offered";
    dialogs.verifyAllConsumed();
}

TEST_F(ExportSaveDialogTest, SuggestedNamesHoldNothingAFileNameCannot) {
    const ExportSaveDialog dialog(state, &dialogs, {});
    // Names are lower-cased and trimmed; an inner space, a slash and a colon each become an
    // underscore, and an empty name becomes "export".
    const std::pair<const char*, const char*> cases[] = {
        {"PASSET", "passet_20240115.xlsx"}, {" 資產 清冊/a:b ", "資產_清冊_a_b_20240115.xlsx"}, {"", "export_20240115.xlsx"}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(dialog.suggestedName(QString::fromUtf8(name), QStringLiteral("xlsx")), QString::fromUtf8(expected)) << name;
}

}  // namespace
}  // namespace orlex::core::testing
