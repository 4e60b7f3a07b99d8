// The desktop side of report output: export scripts through the script host, both
// previews opened and closed over the register's three pages, the page-number window,
// the Qt printer's driver codes, and the bundle printing kind 1 into a PDF file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "OutputFixture.h"
#include "platform/host/ScriptedProgramLauncher.h"
#include "platform/report/scripting/ScriptExportRunner.h"
#include "platform/report/widgets/DesktopReportEnvironment.h"
#include "platform/report/widgets/DesktopReportPreviewer.h"
#include "platform/report/widgets/PageNumberDialog.h"
#include "platform/report/widgets/PrinterCodes.h"
#include "platform/report/widgets/QtCurrentPrinter.h"
#include "platform/report/widgets/QtPrinterDialogService.h"
#include "platform/report/widgets/ReportPreviewWidget.h"
#include "platform/report/widgets/ReportPreviewWindow.h"
#include "platform/report/widgets/WriterPreviewDialog.h"
#include "platform/script/RecordingSpreadsheetSink.h"
#include "platform/script/ScriptHost.h"

using namespace orlex;
using namespace orlex::report;
using namespace orlex::report::testing;

namespace {

// Hands the next modal dialog to `handle` once its loop runs; the handler must end it.
// Gives up (and rejects every visible dialog) after a bounded number of looks.
void onNextModal(std::function<void(QDialog&)> handle, int looksLeft = 200) {
    // The call returns at once and has to come before the one that opens the dialog, because that
    // call blocks until the dialog closes; the timer then fires inside the dialog's own event
    // loop. The first look waits 0 ms, the later ones 5 ms each, so 200 further looks take about a
    // second. The lambda is mutable so that the handler can be moved on to the next look.
    QTimer::singleShot(looksLeft == 200 ? 0 : 5, [handle = std::move(handle), looksLeft]() mutable {
        // A modal widget that is no QDialog gives a null cast and counts as nothing found, so the
        // search goes on.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) return handle(*dialog);
        if (looksLeft > 0) return onNextModal(std::move(handle), looksLeft - 1);
        // Failing alone would leave a blocked caller waiting in its loop, so the visible dialogs
        // are rejected as well and the run can end.
        ADD_FAILURE() << "no modal dialog appeared";
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->reject();
    });
}

// Adds a script host and a recording sheet to the inherited output fixture. GoogleTest builds a
// new object for each test, so variables, sheet and host never carry over from one test to the
// next.
class DesktopOutputTest : public OutputTest {
protected:
    // The base set-up has to be called by hand, since the override replaces it, and it comes first
    // because the lines after it use the inherited folder and session.
    void SetUp() override {
        OutputTest::SetUp();
        script::ScriptEnvironment environment;
        // Scripts are looked up under the test's own folder, in prg, and in the fixture folder. A
        // test that needs a special script writes it to prg/ex_<name>.js and names it without the
        // extension.
        environment.locator = script::ScriptLocator(dir_.path(), {QStringLiteral("prg"), fixtureDir()});
        environment.tempFolder = dir_.path() + QStringLiteral("/temp");
        // The host gets only the address of the sheet, so the tests can read the cells after a
        // run.
        environment.spreadsheet = &sheet_;
        host_ = std::make_unique<script::ScriptHost>(std::move(environment));
        // The selected cursor is the one a report runs over, and the export test expects this very
        // alias in its first cell.
        session_.select("rpt_cursor");
    }
    // Returns the full path, which the throwing-script test looks for in the error message.
    // Opening for writing creates the file but not its folder, so prg has to exist already. The
    // check is an EXPECT because ASSERT cannot be used in a function that returns a value.
    QString write(const QString& relative, const QByteArray& text) const {
        QFile file(dir_.path() + u'/' + relative);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }
    // The services hold plain pointers to members of the fixture, so the bundle must not outlive
    // the test body. No sheet factory is set here, which leaves the host's own sheet in use.
    std::unique_ptr<DesktopReportEnvironment> bundle() {
        DesktopReportServices services;
        services.messages = &messages_;
        services.tempFiles = &temp_;
        services.scripts = host_.get();
        services.workstation = QStringLiteral("ws01");
        return makeDesktopReportEnvironment(state_, std::move(services));
    }

    // Declared before the host, so it is destroyed after it and the host's pointer stays valid for
    // the host's whole life.
    script::RecordingSpreadsheetSink sheet_;
    std::unique_ptr<script::ScriptHost> host_;
    ReportVariables variables_ = registerVariables();
};

}  // namespace

TEST_F(DesktopOutputTest, ExportScriptSeesTheReportCursorAndWritesVariablesBack) {
    variables_.set("cTitle", ReportValue::text("財產清冊"));
    session_.use("register");  // another work area selected while the form runs
    // Both work areas are now open with rpt_cursor current again. The script reports the alias it
    // sees in cell (1, 1), which shows that the runner handed over this session with its
    // selection.
    session_.select("rpt_cursor");
    ScriptExportRunner runner(*host_, &session_);
    // The services are given by position: the runner is the sixth entry, and the null ones are not
    // needed for an export.
    ReportOutput output(session_, environment(), {&state_, &messages_, &temp_, &printer_, &previewer_, &runner, nullptr, nullptr, {}});

    // Kind 6 runs the export script named in the fifth argument.
    EXPECT_TRUE(output.xReport2(6, QStringLiteral("rpreg"), 0, 0, QStringLiteral("ex_sample"), variables_));

    EXPECT_EQ(sheet_.cell(1, 1).toString(), QStringLiteral("rpt_cursor"));
    EXPECT_EQ(sheet_.cell(2, 1).toString(), QStringLiteral("A001"));
    EXPECT_EQ(sheet_.cell(2, 2).toDouble(), 17.0);
    // The names are looked up in another case than they were set in: cTitle is read as ctitle, and
    // nTotpage as NTOTPAGE.
    EXPECT_EQ(variables_.get("ctitle")->asText(), "財產清冊(匯出)");
    EXPECT_EQ(variables_.get("NTOTPAGE")->asNumber(), text::Decimal(17));
    EXPECT_EQ(variables_.get("_xtoday")->type(), ValueType::Date) << "an untouched variable keeps its type";
    EXPECT_TRUE(script_.statusTexts().isEmpty());
}

// An export script's dtoc() and ctod() follow the session's date setting.
TEST_F(DesktopOutputTest, ExportScriptDatesFollowTheSessionsDateSetting) {
    // The second half sends the date through text and back, so ctod() has to read exactly the form
    // dtoc() writes; were the two to follow different settings, the halves around the bar would
    // differ.
    write(QStringLiteral("prg/ex_dates.js"), "cShown = dtoc(_xtoday) + '|' + dtoc(ctod(dtoc(_xtoday)));\n");
    const auto reports = bundle();
    // Type '0' counts years from 1911, so 2024 becomes 113; type '2' keeps the western year.
    const std::pair<char, const char*> cases[] = {{'0', "113.01.15|113.01.15"}, {'2', "2024/01/15|2024/01/15"}};
    for (const auto& [dateType, expected] : cases) {
        // The bundle already exists when the setting changes, so the date type has to be taken up
        // for each output or run and not once when the bundle is made.
        state_.switches.dateType = dateType;
        // Both variables are set afresh because a run writes the script's values back; otherwise
        // the second case could start from the first one's result.
        variables_.set("_xtoday", ReportValue::date(*text::Date::make(2024, 1, 15)));
        variables_.set("cShown", ReportValue::text(""));
        EXPECT_TRUE(reports->output(session_).xReport2(6, QStringLiteral("rpreg"), 0, 0, QStringLiteral("ex_dates"), variables_));
        EXPECT_EQ(variables_.get("cShown")->asText(), expected);
    }
}

// The shipped export template run as a form's export script writes the workbook that
// the bundle makes for that form; the host's own sheet is left alone and back afterwards.
TEST_F(DesktopOutputTest, ExportTemplateWritesTheWorkbookMadeForTheForm) {
    // The factory gives its sink away as a unique_ptr, so the test could not safely look into it
    // after the run. This sink passes each call on to a recording sink that the test keeps and
    // that must live longer.
    struct Forwarding final : script::SpreadsheetSink {
        explicit Forwarding(script::RecordingSpreadsheetSink& to) : to_(to) {}
        void writeText(int r, int c, const QString& t) override { to_.writeText(r, c, t); }
        void writeNumber(int r, int c, double n) override { to_.writeNumber(r, c, n); }
        void writeDate(int r, int c, const QDate& d) override { to_.writeDate(r, c, d); }
        void setColumnWidth(int c, double w) override { to_.setColumnWidth(c, w); }
        void setCellFormat(int r, int c, const script::SpreadsheetCellFormat& f) override { to_.setCellFormat(r, c, f); }
        QString finish(bool show) override { return to_.finish(show); }
        script::RecordingSpreadsheetSink& to_;
    };
    // The script is read from the source tree, so the test covers the template as shipped and not
    // a copy among the fixtures.
    QFile shipped(QStringLiteral(ORLEX_SOURCE_DIST_RPT "/../prg/stdrptexport.js"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // The name after ex_ becomes the export name: ex_passet gives "passet", although the layout
    // printed is rpreg.
    write(QStringLiteral("prg/ex_passet.js"), shipped.readAll());
    script::RecordingSpreadsheetSink made;
    QStringList madeFor;
    DesktopReportServices services;
    services.messages = &messages_;
    services.tempFiles = &temp_;
    services.scripts = host_.get();
    // The lambda captures by reference. Both `made` and `madeFor` are declared before the bundle,
    // so they are still there when it is destroyed.
    services.exportSheets = [&](const QString& name) {
        madeFor << name;
        return std::make_unique<Forwarding>(made);
    };
    const auto reports = makeDesktopReportEnvironment(state_, std::move(services));

    EXPECT_TRUE(reports->output(session_).xReport2(6, QStringLiteral("rpreg"), 0, 0, QStringLiteral("ex_passet"), variables_));
    // A list with exactly one entry also proves that the factory was asked once for the run.
    EXPECT_EQ(madeFor, QStringList{QStringLiteral("passet")});
    EXPECT_EQ(made.finishCount(), 1);
    // Row 3 holds the field names and row 4 the first record.
    EXPECT_EQ(made.cell(3, 1).toString(), QStringLiteral("astno"));
    EXPECT_EQ(made.cell(4, 1).toString(), QStringLiteral("A001"));
    EXPECT_TRUE(sheet_.cells().isEmpty()) << "the host's sheet is not written";
    // The workbook replaces the host's sheet only for the run, so a later script without a factory
    // writes to the usual sheet again.
    EXPECT_EQ(host_->spreadsheet(), &sheet_);
}

TEST_F(DesktopOutputTest, ThrowingExportScriptIsShownWithPathAndLineAndTheFormGoesOn) {
    // The throw stands on the third line, which is the (3) in the expected message. The assignment
    // before it shows what happens to values set ahead of an error.
    const QString bad = write(QStringLiteral("prg/ex_bad.js"), "var n = 1;\nnTotpage = 5;\nthrow new Error('no sheet');\n");
    ScriptExportRunner runner(*host_, &session_);
    ReportOutput output(session_, environment(), {&state_, &messages_, &temp_, &printer_, &previewer_, &runner, nullptr, nullptr, {}});
    // The expected message is registered before the run because it is shown inside the call. The
    // text is a pattern, hence the escaped dot and brackets.
    script_.expect(u'W', QStringLiteral("ex_bad\\.js\\(3\\).*no sheet"), 1);

    const ReportResult failed = output.xReport2(6, QStringLiteral("rpreg"), 0, 0, QStringLiteral("ex_bad"), variables_);
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.message.contains(bad)) << failed.message.toStdString();
    // Variables are written back even when the script fails, so callers cannot count on their old
    // values after an error.
    EXPECT_EQ(variables_.get("nTotpage")->asNumber(), text::Decimal(5)) << "what ran before the error is kept";

    // The same runner and host are used again, so an exception must leave no state behind that
    // spoils the next script.
    variables_.set("cTitle", ReportValue::text("x"));
    EXPECT_TRUE(output.xReport2(6, QStringLiteral("rpreg"), 0, 0, QStringLiteral("ex_sample"), variables_));
    EXPECT_EQ(sheet_.cell(2, 1).toString(), QStringLiteral("A001"));
}

TEST_F(DesktopOutputTest, BothPreviewsOpenModallyOverTheReportAndClose) {
    DesktopReportPreviewer previewer({&state_, &messages_, &printer_, nullptr, nullptr, nullptr, nullptr});
    ReportOutput output(session_, environment(), {&state_, &messages_, &temp_, &printer_, &previewer, nullptr, nullptr, nullptr, {}});

    // Stays 0 unless the handler reached the right window, so the check after the call also shows
    // that the dialog was opened.
    int writerPages = 0;
    // Queued before the report call, which returns only after the handler has closed the window.
    onNextModal([&](QDialog& dialog) {
        auto* writer = qobject_cast<WriterPreviewDialog*>(&dialog);
        ASSERT_NE(writer, nullptr);
        writerPages = writer->preview()->document().totalPages();
        // Moving to the last page first shows that printing does not start from, or stop at, the
        // page on view: 3 pages still reach the printer.
        writer->preview()->lastPage();
        writer->printAction()->trigger();  // every page on the current printer
        writer->closeAction()->trigger();
    });
    EXPECT_TRUE(output.xReport2(2, QStringLiteral("rpreg"), 0, 0, {}, variables_));
    EXPECT_EQ(writerPages, 3);
    EXPECT_EQ(printer_.pages.size(), 3u);
    EXPECT_TRUE(printer_.jobSettings.value(0).contains(QStringLiteral("COPIES=1"))) << "the layout's printer lines";

    int converterPages = 0;
    // Kind 3 opens the other preview class, so the cast tells the two kinds apart. Accepting the
    // window ends its loop and lets the call return.
    onNextModal([&](QDialog& dialog) {
        auto* window = qobject_cast<ReportPreviewWindow*>(&dialog);
        ASSERT_NE(window, nullptr);
        converterPages = window->preview()->document().totalPages();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("報表預覽器 V1.0"));
        window->accept();
    });
    EXPECT_TRUE(output.xReport2(3, QStringLiteral("rpreg"), 0, 0, {}, variables_));
    EXPECT_EQ(converterPages, 3);
    // Neither preview may leave another work area selected, since the caller goes on with its
    // cursor.
    EXPECT_EQ(session_.selectedAlias(), "rpt_cursor");
}

TEST_F(DesktopOutputTest, PageNumberWindowAnswersTheTypedPagesAndTheCallSwapsAReversedPair) {
    DialogPageNumberPicker picker(false);
    // The page number picker is the eighth service, and getpageno() asks it for the range.
    ReportOutput output(session_, environment(), {&state_, &messages_, &temp_, &printer_, &previewer_, nullptr, nullptr, &picker, {}});
    QString shownTotal;
    onNextModal([&](QDialog& dialog) {
        auto* window = qobject_cast<PageNumberDialog*>(&dialog);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("列印頁數選擇視窗"));
        EXPECT_EQ(window->firstBox()->text(), QStringLiteral("1"));
        // Read before the box is overwritten and checked after the call; with no variables handed
        // in, the last page is offered as 100.
        shownTotal = window->lastBox()->text();
        // Typed in reverse on purpose: 8 and 3 pass through the window as they are, and
        // getpageno() tells the user and returns the pair as 3 and 8.
        window->firstBox()->setText(QStringLiteral("8"));
        window->lastBox()->setText(QStringLiteral("3"));
        window->confirmButton()->click();
    });
    script_.expect(u'S', QStringLiteral("頁數起迄輸入錯誤,電腦自動調整為從    3 至     8"), 1);
    EXPECT_EQ(output.getpageno(ReportVariables()), std::make_pair(3, 8));
    EXPECT_EQ(shownTotal, QStringLiteral("100"));
}

TEST(PrinterCodesTest, ReadsAndAppliesDriverCodes) {
    QPrinter printer(QPrinter::HighResolution);
    // Writing to PDF makes the settings independent of the printers installed on the machine.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setCopyCount(2);
    const PrinterSettings a4 = PrinterCodes::settingsOf(printer);
    EXPECT_EQ(a4.paperSize, 9);
    // The sizes are in tenths of a millimetre, so 210 mm by 297 mm gives 2100 by 2970. Landscape
    // is reported only by its own flag and does not swap them.
    EXPECT_EQ(a4.paperWidth, 2100) << "portrait dimensions whatever the orientation";
    EXPECT_EQ(a4.paperLength, 2970);
    EXPECT_TRUE(a4.landscape);
    EXPECT_EQ(a4.copies, 2);

    const PageSetupChoice choice = QtPrinterDialogService::choiceFor(printer);
    // This width is in hundredths of a millimetre and follows the orientation: the long side, 297
    // mm, gives 29700. The mode width below it keeps the upright 2100.
    EXPECT_EQ(choice.paperWidth, 29700) << "the page set-up lists the paper as it lies";
    EXPECT_EQ(choice.orientation, 2);
    EXPECT_EQ(choice.paperWidthMode, 2100);

    // One text of printer lines with the copies and the source expected afterwards. The texts end
    // their lines with CR, CR LF or LF, and the last has a lower-case key with blanks around the
    // equals sign.
    struct Case {
        const char* settings;
        int copies;
        QPrinter::PaperSource source;
    } cases[] = {
        {"PAPERSIZE=9\rCOPIES=3\rDEFAULTSOURCE=4", 3, QPrinter::Manual},
        {"COPIES=0\r\nDEFAULTSOURCE=15", 1, QPrinter::FormSource},
        {"copies = 2\nDEFAULTSOURCE=99\nORIENTATION=2", 2, QPrinter::FormSource},  // an unknown source changes nothing
    };
    printer.setPaperSource(QPrinter::Manual);
    // The cases share one printer and build on each other. The second turns 0 copies into 1
    // although 3 were set before, and the third keeps the source of the second because code 99 is
    // unknown.
    for (const Case& c : cases) {
        PrinterCodes::applyLayoutSettings(QString::fromUtf8(c.settings), printer);
        EXPECT_EQ(printer.copyCount(), c.copies) << c.settings;
        EXPECT_EQ(printer.paperSource(), c.source) << c.settings;
    }
    // The opposite direction, from Qt's paper source to the driver's code.
    EXPECT_EQ(PrinterCodes::sourceCode(QPrinter::Auto), 7);
    EXPECT_EQ(PrinterCodes::sourceCode(QPrinter::Cassette), 14);
}

TEST_F(DesktopOutputTest, BundlePrintsKindOneIntoAPdfPrinterAndKeepsAnUnknownPrinterOut) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("rpt")));
    // The layout is copied together with its picture into the folder where the bundle looks for
    // them.
    for (const QString& file : {QStringLiteral("RPREG.rpx"), QStringLiteral("logo.png")})
        ASSERT_TRUE(QFile::copy(fixtureDir() + u'/' + file, dir_.path() + QStringLiteral("/rpt/") + file));
    const auto reports = bundle();
    const QString pdf = dir_.path() + QStringLiteral("/printed.pdf");
    // A reference to the bundle's own printer, so the format and file set here apply to the job
    // printed below.
    QPrinter& printer = reports->printer().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // An unknown name is refused without touching the current printer, so the job still goes to
    // the PDF file.
    EXPECT_FALSE(reports->printer().selectPrinter(QStringLiteral("no such queue")));
    EXPECT_EQ(printer.outputFileName(), pdf);

    // Kind 1 prints without a preview, here pages 2 to 3. A013 opens the third page and A001
    // stands on the first, so only A013 may turn up in the file.
    EXPECT_TRUE(reports->output(session_).xReport2(1, QStringLiteral("rpreg"), 2, 3, {}, variables_));

    QProcess pdftotext;
    // Needs the pdftotext tool on the machine; the dash sends the text to standard output. The
    // wait fails both when the tool cannot be started and after 30 seconds.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("A013"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("A001"))) << "page 1 is not in the range";
    EXPECT_TRUE(text.contains(QStringLiteral("辦公桌13")));
    // 頁 is U+9801, while the radical U+2FB4 looks the same; a PDF that maps the glyph to the
    // radical would look right but could not be searched or copied properly.
    EXPECT_TRUE(text.contains(QStringLiteral("頁")) && !text.contains(QRegularExpression(QStringLiteral("[\\x{2E80}-\\x{2FDF}]"))))
        << "the common characters, never the radicals drawn with their glyphs";
    EXPECT_TRUE(tempFiles().isEmpty()) << "the page-count file is gone";
}
