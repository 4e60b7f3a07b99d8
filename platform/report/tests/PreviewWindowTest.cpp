// The converter preview window driven headless: find, print by range, the exports with
// their names and messages, a saved document opened again, and mail.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QToolBar>

#include "OutputFixture.h"
#include "platform/host/ScriptedProgramLauncher.h"
#include "platform/report/engine/DocumentArchive.h"
#include "platform/report/output/ScriptedExportOptionsPicker.h"
#include "platform/report/output/ScriptedPageRangePicker.h"
#include "platform/report/widgets/ReportPreviewWidget.h"
#include "platform/report/widgets/ReportPreviewWindow.h"
#include "platform/ui/forms/ScriptedDialogService.h"
#include "platform/ui/forms/testing/FormDriver.h"

using namespace orlex;
using namespace orlex::report;
using namespace orlex::report::testing;
using ui::testing::FormDriver;

namespace {

class PreviewWindowTest : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        // The job is built over this alias, and tests that select another one before triggering
        // rely on the action putting their own selection back.
        session_.select("rpt_cursor");
        job_ = std::make_unique<ReportJob>(session_, QStringLiteral("rpt_cursor"), QStringLiteral("rpreg"), environment(), variables_);
        window_ = std::make_unique<ReportPreviewWindow>(
            PreviewActions(*job_, {&state_, &messages_, &printer_, &ranges_, &options_, &files_, &launcher_}));
        // The window has to be shown and active before the tests can type into it or click its
        // buttons.
        FormDriver::showActive(window_.get());
    }
    void trigger(const QString& toolTip) {
        QAction* action = window_->action(toolTip);
        // A fatal assertion in a helper leaves the helper alone and not the calling test; it keeps
        // a null action from being triggered, while the test's later checks still run.
        ASSERT_NE(action, nullptr) << toolTip.toStdString();
        action->trigger();
    }
    QString file(const QString& name) const { return dir_.path() + u'/' + name; }
    // An export says where its file went.
    ui::ScriptedMessageService& expectWritten(const QString& path) {
        // The path is escaped because its dots would otherwise match any character, and the
        // anchors make the whole message count. Queue this before the export is triggered.
        return script_.expect(u'S', u'^' + QRegularExpression::escape(QStringLiteral("檔案名稱:") + path + QStringLiteral("  轉檔完成")) + u'$', 1);
    }

    ReportVariables variables_ = registerVariables();
    ScriptedPageRangePicker ranges_;
    ScriptedExportOptionsPicker options_;
    ui::ScriptedDialogService files_;
    host::ScriptedProgramLauncher launcher_;
    // The window's actions work on this job and on the services above, so the window is declared
    // last and therefore destroyed first.
    std::unique_ptr<ReportJob> job_;
    std::unique_ptr<ReportPreviewWindow> window_;
};

}  // namespace

// The toolbar is part of the window, above the pages; its buttons show our pictures, the
// open button without a tooltip.
TEST_F(PreviewWindowTest, ToolbarStaysAboveThePagesWithPictureButtons) {
    QToolBar* bar = window_->toolBar();
    EXPECT_FALSE(bar->isWindow());
    EXPECT_EQ(bar->window(), window_.get());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->geometry().intersects(window_->preview()->geometry())) << "no page covers a button";
    // The open button is looked up by its name here although its tooltip is empty, so the lookup
    // cannot rest on the visible tooltip alone.
    for (const char* name : {"列印文件", "Seek string data", "結束", "開啟報表文件", "轉EXCEL", "轉WORD", "轉英文PDF", "轉HTML",
                             "轉JPG", "轉文字檔TXT", "E-MAIL電子郵件"}) {
        QAction* a = window_->action(QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_FALSE(a->icon().pixmap(32, 32).isNull()) << name;
    }
    EXPECT_TRUE(window_->action(QStringLiteral("開啟報表文件"))->toolTip().isEmpty());
    EXPECT_EQ(window_->action(QStringLiteral("轉英文PDF"))->toolTip(), QStringLiteral("轉英文PDF"));
    // A toolbar narrower than its size hint would move buttons into the extension menu, where a
    // click at their place in the window could not reach them.
    EXPECT_GE(bar->width(), bar->sizeHint().width()) << "every button shown, none behind the extension arrow";
}

// The buttons clicked where the window draws them: the PDF goes to the file chosen in the
// export window, and 結束 closes the preview.
TEST_F(PreviewWindowTest, ToolbarButtonsTakeClicksThroughTheWindow) {
    const QString chosen = file(QStringLiteral("chosen.pdf"));
    const QString sheet = file(QStringLiteral("chosen.xlsx"));
    // The first name answers the PDF button and the second the spreadsheet button, in the order
    // they are clicked below.
    options_.expectName(chosen).expectName(sheet);
    expectWritten(chosen);
    expectWritten(sheet);
    // Clicking the button widget, not triggering the action, also proves that the button is
    // visible and takes mouse input where it is drawn.
    const auto button = [&](const char* toolTip) { return window_->toolBar()->widgetForAction(window_->action(QString::fromUtf8(toolTip))); };
    ASSERT_TRUE(FormDriver::click(button("轉英文PDF")));
    ASSERT_TRUE(QFile::exists(chosen));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {chosen, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    // A017 is the last register row, so finding it shows that the PDF reaches the end of the
    // report.
    EXPECT_TRUE(QString::fromUtf8(pdftotext.readAllStandardOutput()).contains(QStringLiteral("A017")));

    ASSERT_TRUE(FormDriver::click(button("轉EXCEL")));
    EXPECT_TRUE(QFile::exists(sheet));

    // Taken relative to the page shown now, so the check does not depend on where the preview
    // starts.
    const int page = window_->preview()->currentPage();
    ASSERT_TRUE(FormDriver::click(button("下一頁")));
    EXPECT_EQ(window_->preview()->currentPage(), page + 1);
    ASSERT_TRUE(FormDriver::click(button("結束")));
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(PreviewWindowTest, ShowsTheReportMaximisedAndFindsText) {
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("報表預覽器 V1.0"));
    EXPECT_TRUE(window_->isModal());
    EXPECT_TRUE(window_->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window_->preview()->document().totalPages(), 3);
    FormDriver::type(QStringLiteral("A015"), window_->findBox());
    FormDriver::press(Qt::Key_Return, Qt::NoModifier, window_->findBox());
    // The register's department B rows are on the third page, so the hit on A015 moves the preview
    // to index 2.
    EXPECT_EQ(window_->preview()->currentPage(), 2);
    ASSERT_TRUE(window_->preview()->lastHit().has_value());
}

TEST_F(PreviewWindowTest, PrintsByRangeFromTheFirstRowAndKeepsTheSelectedAlias) {
    session_.select("register");
    // Three answers for three prints: NOPRT prints nothing, 9-3 is turned round to 3-9 and cut at
    // the last page, and an empty answer stands for a closed picker.
    ranges_.expect(QStringLiteral("NOPRT")).expect(QStringLiteral("9-3")).expect(QString());
    trigger(QStringLiteral("列印文件"));
    EXPECT_TRUE(printer_.pages.empty());
    trigger(QStringLiteral("列印文件"));
    ASSERT_EQ(printer_.pages.size(), 1u) << "pages 3 to 9 of three pages";
    EXPECT_EQ(printer_.pages[0].index, 2);
    trigger(QStringLiteral("列印文件"));  // the picker's window closed: every page
    // The printer's list is not cleared between the prints: one page from the range plus three
    // from the full run make four.
    EXPECT_EQ(printer_.pages.size(), 4u);
    EXPECT_EQ(ranges_.captions().front(), QStringLiteral("列印頁數選擇視窗"));
    // The job works on rpt_cursor, yet the alias the caller had selected is still selected after
    // printing.
    EXPECT_EQ(session_.selectedAlias(), "register");
}

TEST_F(PreviewWindowTest, ExportsPdfAndPicturesWithTheirNames) {
    // The answers serve the PDF, the pictures and the spreadsheet in turn: the default name, a
    // chosen name with a range, and a cancelled window.
    options_.expectAccept().expectName(QStringLiteral("rep.JPG"), QStringLiteral("1-1")).expectCancel();
    expectWritten(file(QStringLiteral("output.pdf")));
    trigger(QStringLiteral("轉英文PDF"));
    ASSERT_TRUE(QFile::exists(file(QStringLiteral("output.pdf"))));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {file(QStringLiteral("output.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(pdftotext.readAllStandardOutput()).contains(QStringLiteral("A017")));
    EXPECT_TRUE(options_.hints()[0].startsWith(QStringLiteral("本功能為簡易版,PDF")));

    // Pictures ignore the range: one per page, and the count right-aligned in five.
    script_.expect(u'S', QStringLiteral("^轉檔完成,共轉    3張,主檔名為:rep1\\.JPG\\.\\.\\.\\.$"), 1);
    trigger(QStringLiteral("轉JPG"));
    // The page number goes between the base name and the extension, so rep.JPG becomes rep1.JPG to
    // rep3.JPG, even with the range 1-1.
    for (const char* name : {"rep1.JPG", "rep2.JPG", "rep3.JPG"}) EXPECT_TRUE(QFile::exists(file(QString::fromUtf8(name)))) << name;
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("rep4.JPG"))));

    trigger(QStringLiteral("轉EXCEL"));  // cancelled: nothing written
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("output.xlsx"))));
}

TEST_F(PreviewWindowTest, RangedExportShowsTheRangeAndRefusesWhatCannotBeHonoured) {
    // The first range has the blanks of a padded number field and must still read as pages 2 to 3;
    // the second goes to the saved-document export, which cannot keep a part of the report.
    options_.expectAccept(QStringLiteral("  2-  3")).expectAccept(QStringLiteral("1-2"));
    expectWritten(file(QStringLiteral("output.txt")));
    trigger(QStringLiteral("轉文字檔TXT"));
    ASSERT_EQ(script_.statusTexts().size(), 1);
    EXPECT_EQ(script_.statusTexts()[0].wait, ui::StatusWait::UntilKey);
    QFile text(file(QStringLiteral("output.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(text.readAll());
    // A001 is on the first page and A017 on the third, so the two checks show that the range left
    // out page 1 and reached page 3.
    EXPECT_FALSE(written.contains(QStringLiteral("A001")));
    EXPECT_TRUE(written.contains(QStringLiteral("A017")));

    script_.expect(u'W', QStringLiteral("報表文件只能儲存全部頁數"), 1);
    trigger(QStringLiteral("轉ORD行動報表檔"));
    // The refusal comes before any writing, so no partial document is left behind.
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("output.ord"))));
}

TEST_F(PreviewWindowTest, SavedDocumentReopensAndPrintStillPrintsTheReport) {
    options_.expectAccept();
    expectWritten(file(QStringLiteral("output.ord")));
    trigger(QStringLiteral("轉ORD行動報表檔"));
    ASSERT_TRUE(QFile::exists(file(QStringLiteral("output.ord"))));

    // Another report's document shown in the window...
    ReportDocument other = window_->preview()->document();
    // Only this copy is cut down to one page and one item; one page against three tells the two
    // documents apart below.
    other.pages.resize(1);
    other.pages[0].items.resize(1);
    other.pages[0].items[0].text = QStringLiteral("另一份報表");
    // The folder has to exist before saving, and its name puts xml into the path, which decides
    // how the document is read back.
    QDir().mkpath(file(QStringLiteral("XmlDocs")));
    ASSERT_TRUE(DocumentArchive::saveXml(other, file(QStringLiteral("XmlDocs/other.ord"))).ok());
    files_.expectFile(file(QStringLiteral("XmlDocs/other.ord")));
    trigger(QStringLiteral("開啟報表文件"));
    EXPECT_EQ(window_->preview()->document().totalPages(), 1) << "read as XML: the path holds xml";

    // ...and the saved one opened again shows the original pages.
    files_.expectFile(file(QStringLiteral("output.ord")));
    trigger(QStringLiteral("開啟報表文件"));
    EXPECT_EQ(window_->preview()->document().totalPages(), 3);
    // An empty answer is a cancelled file dialog: the document shown before stays in the preview.
    files_.expectFile(QString());
    trigger(QStringLiteral("開啟報表文件"));
    EXPECT_EQ(window_->preview()->document().totalPages(), 3);

    ranges_.expect(QStringLiteral("ALL"));
    trigger(QStringLiteral("列印文件"));
    ASSERT_EQ(printer_.pages.size(), 3u);
    EXPECT_TRUE(printer_.pages[2].texts.contains(QStringLiteral("A017")));
}

TEST_F(PreviewWindowTest, MailOpensAnEmptyMessageAndReportsAMissingClient) {
    // The launcher knows the program by name and resolves it to the full path, which is what the
    // recorded call shows.
    launcher_.addProgram(QStringLiteral("xdg-email"), QStringLiteral("/usr/bin/xdg-email"));
    trigger(QStringLiteral("E-MAIL電子郵件"));
    ASSERT_EQ(launcher_.calls().size(), 1u);
    EXPECT_EQ(launcher_.calls()[0].program, QStringLiteral("/usr/bin/xdg-email"));
    EXPECT_FALSE(launcher_.calls()[0].arguments.contains(QStringLiteral("--attach"))) << "the report is never attached";

    // The program is still found but no longer starts, and the user gets the same kind of warning
    // as for a client that is not installed.
    launcher_.setStartSucceeds(false);
    script_.expect(u'W', QStringLiteral("^電子郵件服務程式未安裝完整,請洽硬體資訊人員$"), 1);
    trigger(QStringLiteral("E-MAIL電子郵件"));
    EXPECT_EQ(session_.selectedAlias(), "rpt_cursor");
}
