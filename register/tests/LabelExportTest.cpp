// The label form's export through its print setter: without an export script the rows
// go, after the user agrees, into the CSV file chosen in the save dialog and open in
// the spreadsheet program; a cancelled dialog writes nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "core/common/Messages.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "register/forms/plabelc.h"
#include "register/tests/LabelFixture.h"

namespace orlex::assets {
namespace {

using ui::testing::FormDriver;

class RecordingSpreadsheet final : public report::SpreadsheetOpener {
public:
    report::ReportResult open(const QString& path, bool) override {
        opened << path;
        return report::ReportResult::success();
    }
    QStringList opened;
};

class LabelExportTest : public testing::LabelFixture {
protected:
    LabelExportTest() { spreadsheet = &sheets; }
    // Presses 資料匯出 with every asset selected, confirms the copies list and agrees to
    // the raw export; `chosen` answers the save dialog.
    void exportWith(plabelc& window, const QString& chosen) {
        window.Datatype->setValue(3);
        dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("1"));
        messages.expect(u'Y', QStringLiteral("^匯出格式檔未製作,檔名:ex_plabelc\\.js  !以原始資料匯出EXCEL$"),
                        core::Messages::kYes);
        dialogs.expectSaveFile(chosen);
        FormDriver::click(window.Prtseter2->exportbtn);
        messages.verifyAllConsumed();
        dialogs.verifyAllConsumed();
    }
    QStringList workFiles() const { return QDir(dir.path()).entryList({QStringLiteral("*.csv")}, QDir::Files); }

    RecordingSpreadsheet sheets;
};

TEST_F(LabelExportTest, ExportWritesTheLabelRowsWhereTheUserChose) {
    auto window = std::make_unique<plabelc>(environment, services);
    window->start();
    FormDriver::showActive(window->form1());

    const QString chosen = dir.filePath(QStringLiteral("labels.csv"));
    exportWith(*window, chosen);
    EXPECT_TRUE(dialogs.calls().last().file.start.endsWith(QStringLiteral("/plabelc_20240315.csv")))
        << dialogs.calls().last().file.start.toStdString();
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the export is where the user chose";
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << "a heading and one line per label";
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("astno,")));
    for (const char* number : {"A1", "A10", "A2", "A3"})
        EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^\"?%1\"?,").arg(QString::fromUtf8(number)))).size(), 1)
            << number;
    EXPECT_EQ(sheets.opened, QStringList{chosen}) << "the file opens in the spreadsheet program";
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(u' ').toStdString();

    // Cancelled in the save dialog: no file, nothing opened. The next dialog starts in
    // the folder written into before.
    exportWith(*window, QString());
    EXPECT_EQ(dialogs.calls().last().file.start, QDir(dir.path()).filePath(QStringLiteral("plabelc_20240315.csv")));
    EXPECT_EQ(workFiles(), QStringList{QStringLiteral("labels.csv")});
    EXPECT_EQ(sheets.opened.size(), 1);
    EXPECT_TRUE(tempFiles().isEmpty());
}

}  // namespace
}  // namespace orlex::assets
