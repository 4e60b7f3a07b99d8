// The output calls over a cursor: the page-count pre-run, the output kinds, the export
// script and its two fallbacks, the older entry and its text conversion.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "OutputFixture.h"
#include "platform/report/engine/LayoutReader.h"
#include "platform/report/engine/ValueFormatter.h"
#include "platform/report/output/ExportScriptRunner.h"
#include "platform/report/engine/LayoutFinder.h"
#include "platform/report/output/PageNumberPicker.h"
#include "platform/report/output/PrinterSetup.h"
#include "platform/report/output/ReportOutput.h"
#include "platform/report/output/SpreadsheetOpener.h"

using namespace orlex;
using namespace orlex::report;
using namespace orlex::report::testing;

namespace {

// Checks what the output calls do for each kind of output and which messages, pages and files come
// out of them. A fixture hands ReportOutput recording fakes for scripts, spreadsheet, file choice
// and page numbers; a test queues answers and expected messages, makes a call, and then reads what
// the fakes and the printer recorded. The caller's variables go in by reference, and several tests
// check the total written back to them. Later tests cover totals in the layout engine and the
// printer settings kept per workstation.
class FakeScripts : public ExportScriptRunner {
public:
    QString find(const QString& file) const override {
        looked << file;
        // The comparison ignores case, but the path returned keeps the spelling that was asked
        // for. With existing left empty no script name matches, which leads the export into its
        // fallbacks.
        return existing.compare(file, Qt::CaseInsensitive) == 0 ? QStringLiteral("/prg/") + file : QString();
    }
    // Nothing is executed: the path is noted and success returned, so the variables stay as the
    // caller set them.
    ReportResult run(const QString& path, ReportVariables&) override { ran << path; return ReportResult::success(); }
    QString existing;
    mutable QStringList looked;
    QStringList ran;
};

class FakeSpreadsheet : public SpreadsheetOpener {
public:
    ReportResult open(const QString& path, bool gridLines) override {
        opened << path;
        // The content is read at the moment of opening, so the test sees what the spreadsheet
        // would have been given even if the path is removed or written again later.
        content = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return QString::fromUtf8(f.readAll()); }();
        EXPECT_TRUE(gridLines);
        return ReportResult::success();
    }
    QStringList opened;
    QString content;
};

// Answers each choice with the next path (empty: cancelled) and records what was asked.
class FakeExportFiles : public ExportFileChooser {
public:
    QString choose(const QString& name, const QString& extension, const QString&) override {
        asked << name + u'.' + extension;
        // Once the queued answers are used up, further questions count as cancelled.
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QStringList answers, asked;
};

class FakePageNumbers : public PageNumberPicker {
public:
    // The pair is returned as typed, even reversed, so that putting it in order is left to the
    // caller under test.
    std::pair<int, int> pick(const QString&, int total, int, int) override { shownTotal = total; return typed; }
    std::pair<int, int> typed{1, 1};
    int shownTotal = 0;
};

class ReportOutputTest : public OutputTest {
protected:
    // Builds a new ReportOutput for each call; what carries over between calls lives in the
    // fixture's state, session and fakes.
    ReportOutput output() {
        return ReportOutput(session_, environment(), {&state_, &messages_, &temp_, &printer_, &previewer_, &scripts_,
                                                      &spreadsheet_, &pageNumbers_, {}, &exportFiles_});
    }
    FakeScripts scripts_;
    FakeSpreadsheet spreadsheet_;
    FakeExportFiles exportFiles_;
    FakePageNumbers pageNumbers_;
};

// The footer of the register's pages reads "第 n 頁 共 t 頁" with t the caller's nTotpage.
QString footerTotal(const QStringList& texts) {
    // In "第 1 頁 共 3 頁" the parts split at blanks are 第, 1, 頁, 共 and 3, so part 4 is the total. A
    // page without this footer gives an empty string.
    for (const QString& t : texts)
        if (t.startsWith(QStringLiteral("第 "))) return t.section(u' ', 4, 4);
    return {};
}

}  // namespace

TEST_F(ReportOutputTest, CountsPagesAsMark112AndNTotpageAsk) {
    // The register lays out three pages numbered 1, 2, 1: a silent run counts 3 pages,
    // the run to a temporary file ends on page number 1.
    struct Case {
        const char* mark112;
        std::optional<int> nTotpage;  // nullopt: the caller has no such variable
        const char* seen;
    };
    // A blank mark or "0" leaves the choice to nTotpage: 0, -2 or no variable counts pages, -1
    // takes the last page number, and 7 or -3 stays as it is. Marks "1" and "2" choose the count
    // or the last page number whatever nTotpage holds, so 25 becomes 3 or 1.
    const Case cases[] = {
        {" ", 0, "3"},  {" ", std::nullopt, "3"}, {" ", -1, "1"}, {" ", -2, "3"}, {" ", -3, "-3"},
        {" ", 7, "7"},  {"0", 7, "7"},            {"1", 25, "3"}, {"2", 25, "1"}, {"1", -3, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mark112 '") + c.mark112 + "' nTotpage " + (c.nTotpage ? std::to_string(*c.nTotpage) : "none"));
        state_.marks.setMark(QString(), 112, QString::fromUtf8(c.mark112));
        ReportVariables variables = registerVariables();
        // registerVariables already sets nTotpage to -1, so the case without the variable has to
        // start from an empty set; the title and date the layout needs are then set again for
        // both.
        if (c.nTotpage) variables.set("nTotpage", ReportValue::number(*c.nTotpage));
        else variables = ReportVariables();
        variables.set("_xtitle", ReportValue::text("寇克"));
        variables.set("_xtoday", ReportValue::date(*text::Date::make(2024, 6, 30)));
        // The printer collects pages over the whole test, so the list is emptied before each case.
        printer_.pages.clear();
        ASSERT_TRUE(output().xReport2(1, QStringLiteral("rpcount"), 0, 0, {}, variables).ok());
        ASSERT_EQ(printer_.pages.size(), 3u);
        EXPECT_EQ(footerTotal(printer_.pages[0].texts), QString::fromUtf8(c.seen));
        // The total also goes back to the caller's variables, and is created there when the caller
        // had none.
        EXPECT_EQ(variables.get("nTotpage")->asNumber(), *text::Decimal::parse(c.seen));
        // Counting may go through a temporary file, and none may remain after the call.
        EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(u',').toStdString();
    }
    // One status text for each case, although some cases run the report twice: the counting run
    // shows none of its own.
    EXPECT_EQ(script_.statusTexts().size(), std::size(cases));
    EXPECT_EQ(script_.statusTexts().front().text, QStringLiteral("報表資料整理中,請稍後!...."));
}

TEST_F(ReportOutputTest, PrintsPagesTwoToThreeFromTheFirstRow) {
    ReportVariables variables = registerVariables();
    ASSERT_TRUE(output().xReport2(1, QStringLiteral("RPREG"), 2, 3, {}, variables).ok());
    // Pages are asked for from 1 but recorded from 0, so pages 2 to 3 arrive with the indices 1
    // and 2.
    ASSERT_EQ(printer_.pages.size(), 2u);
    EXPECT_EQ(printer_.pages[0].index, 1);
    EXPECT_EQ(printer_.pages[1].index, 2);
    EXPECT_TRUE(printer_.pages[0].texts.contains(QStringLiteral("A010")));
    // A single entry means that both pages went out in one job with the layout's own settings.
    EXPECT_EQ(printer_.jobSettings, QStringList{QStringLiteral("PAPERSIZE=9\nCOPIES=1")});

    // A zero on either side prints every page, of whatever cursor is selected.
    session_.select("register");
    printer_.pages.clear();
    ASSERT_TRUE(output().xReport2(1, QStringLiteral("rpreg"), 3, 0, {}, variables).ok());
    EXPECT_EQ(printer_.pages.size(), 3u);
    // The report reads its own cursor and then gives the caller's selection back.
    EXPECT_EQ(session_.selectedAlias(), "register");
}

TEST_F(ReportOutputTest, APrinterThatTakesNoJobIsNamedOrTheConverterIsPointedTo) {
    printer_.broken = true;
    // With a printer name the message names it; with an empty name, meaning no printer is
    // installed, it points to the export instead.
    const struct { const char* printer; const char* says; } cases[] = {
        {"office", "印表機無法列印: office"},
        {"", "印表機無法列印: 本機未安裝印表機,請以「報表轉檔」輸出 PDF 或試算表檔案"},
    };
    for (const auto& c : cases) {
        printer_.current = QString::fromUtf8(c.printer);
        // The text is matched as a regular expression, so it is escaped before it is queued; the
        // same text must also come back in the result.
        script_.expect(u'W', QRegularExpression::escape(QString::fromUtf8(c.says)), 1);
        ReportVariables variables = registerVariables();
        const ReportResult result = output().xReport2(1, QStringLiteral("RPREG"), 0, 0, {}, variables);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.message, QString::fromUtf8(c.says));
    }
}

TEST_F(ReportOutputTest, PreviewKindsAndKindsThatDoNothing) {
    ReportVariables variables = registerVariables();
    ASSERT_TRUE(output().xReport2(2, QStringLiteral("rpreg"), 0, 0, {}, variables).ok());
    ASSERT_EQ(previewer_.shown.size(), 1u);
    EXPECT_EQ(previewer_.shown[0].totalPages(), 3);
    ASSERT_TRUE(output().xReport2(3, QStringLiteral("rpreg"), 0, 0, {}, variables).ok());
    EXPECT_EQ(previewer_.converterOpened, 1);
    EXPECT_EQ(previewer_.layoutName, QStringLiteral("rpreg"));
    // The preview and the converter show one status text each, and the kinds below must add none.
    EXPECT_EQ(script_.statusTexts().size(), 2);

    // These kinds do nothing and still report success, so a caller cannot tell them from a
    // finished output by the result.
    for (int kind : {4, 5, 7, 0}) EXPECT_TRUE(output().xReport2(kind, QStringLiteral("rpreg"), 0, 0, {}, variables).ok());
    EXPECT_EQ(script_.statusTexts().size(), 2);
    EXPECT_EQ(previewer_.shown.size(), 2u);
    EXPECT_TRUE(printer_.pages.empty());
}

TEST_F(ReportOutputTest, ACountingRunOfALayoutThatDoesNotReadTheTotalIsTheOneShown) {
    // rpreg never reads nTotpage: the run that counts its pages gives the pages shown,
    // the same as a preview that counts nothing; the total still reaches the caller.
    std::vector<ReportPage> uncounted;
    // The value 5 has to come first: it needs no counting run, and its pages are the reference for
    // the two that count.
    for (int nTotpage : {5, -1, 0}) {
        SCOPED_TRACE(nTotpage);
        ReportVariables variables = registerVariables();
        variables.set("nTotpage", ReportValue::number(nTotpage));
        previewer_.shown.clear();
        ASSERT_TRUE(output().xReport2(2, QStringLiteral("rpreg"), 0, 0, {}, variables).ok());
        ASSERT_EQ(previewer_.shown.size(), 1u);
        if (nTotpage == 5) uncounted = previewer_.shown[0].pages;
        EXPECT_EQ(previewer_.shown[0].pages, uncounted);
        // The caller's total stays 5 when it was given, becomes the last page number 1 for -1, and
        // the page count 3 for 0.
        EXPECT_EQ(variables.get("nTotpage")->asNumber(), text::Decimal(nTotpage == 5 ? 5 : nTotpage == -1 ? 1 : 3));
    }
}

TEST_F(ReportOutputTest, MissingLayoutIsReported) {
    ReportVariables variables = registerVariables();
    script_.expect(u'W', QStringLiteral("找不到報表格式檔 rpnone"), 1);
    // The missing layout is both shown as a message and returned as a code, and the printer
    // receives nothing.
    EXPECT_EQ(output().xReport2(1, QStringLiteral("rpnone"), 0, 0, {}, variables).code, ReportCode::NotFound);
    EXPECT_TRUE(printer_.pages.empty());
}

TEST_F(ReportOutputTest, ExportRunsTheScriptWithoutStatusOrCount) {
    scripts_.existing = QStringLiteral("ex_passet.js");
    ReportVariables variables = registerVariables();
    variables.set("nTotpage", ReportValue::number(0));
    // Kind 6 takes the script's name in place of a layout; .js is added to it before the lookup,
    // so ex_passet is found as ex_passet.js.
    ASSERT_TRUE(output().xReport2(6, {}, 0, 0, QStringLiteral("ex_passet"), variables).ok());
    EXPECT_EQ(scripts_.ran, QStringList{QStringLiteral("/prg/ex_passet.js")});
    EXPECT_TRUE(script_.statusTexts().isEmpty());
    // For a printed report 0 would ask for a count and become 3; the export leaves it alone.
    EXPECT_EQ(variables.get("nTotpage")->asNumber(), 0);
}

TEST_F(ReportOutputTest, MissingExportScriptOffersRawRowsOrTheTemplate) {
    // Two template files with different extensions show that the copy takes the whole set and not
    // just the script.
    for (const char* ext : {"js", "txt"}) {
        QFile t(dir_.path() + QStringLiteral("/prg/StdRptExport.") + QString::fromUtf8(ext));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("// template\n");
    }
    ReportVariables variables = registerVariables();
    const QString first = QStringLiteral("匯出格式檔未製作,檔名:ex_passet\\.js  !以原始資料匯出EXCEL");
    const QString second = QStringLiteral("自動產生匯出格式檔:ex_passet\\.js$");

    // Yes: the raw rows as CSV into the file chosen for the form, opened in the spreadsheet.
    const QString chosen = dir_.path() + QStringLiteral("/passet.csv");
    // The chosen path answers the first run and the empty one the second, where the dialog is
    // cancelled.
    exportFiles_.answers = {chosen, QString()};
    script_.expect(u'Y', first, core::Messages::kYes);
    ASSERT_TRUE(output().xReport2(6, {}, 0, 0, QStringLiteral("ex_passet"), variables).ok());
    // The suggested name drops the ex_ prefix: ex_passet is offered as passet.csv.
    EXPECT_EQ(exportFiles_.asked, QStringList{QStringLiteral("passet.csv")});
    EXPECT_EQ(spreadsheet_.opened, QStringList{chosen});
    // One heading line and 17 rows make 18 line ends.
    EXPECT_EQ(spreadsheet_.content.count(u'\n'), 18);
    EXPECT_TRUE(spreadsheet_.content.startsWith(QStringLiteral("astno,astname,deptno,cost,getdate")));
    EXPECT_TRUE(tempFiles().isEmpty());

    // Yes, and the file dialog cancelled: nothing is written or opened.
    script_.expect(u'Y', first, core::Messages::kYes);
    ASSERT_TRUE(output().xReport2(6, {}, 0, 0, QStringLiteral("ex_passet"), variables).ok());
    EXPECT_EQ(spreadsheet_.opened.size(), 1);
    EXPECT_TRUE(tempFiles().isEmpty());

    // No, then No: nothing is written and nothing else is shown.
    script_.expect(u'Y', first, core::Messages::kNo).expect(u'Y', second, core::Messages::kNo);
    ASSERT_TRUE(output().xReport2(6, {}, 0, 0, QStringLiteral("ex_passet"), variables).ok());
    // Only the two template files are there, so answering No twice created no script.
    EXPECT_EQ(QDir(dir_.path() + QStringLiteral("/prg")).entryList(QDir::Files).size(), 2);

    // No, then Yes: every template file copied under the script's name, not run now.
    script_.expect(u'Y', first, core::Messages::kNo)
        .expect(u'Y', second, core::Messages::kYes)
        .expect(u'S', QStringLiteral("^自生匯出格式檔:prg/ex_passet\\.\\* 已完成,修改格式請至調整功能修改$"), 1);
    ASSERT_TRUE(output().xReport2(6, {}, 0, 0, QStringLiteral("ex_passet"), variables).ok());
    QStringList prg = QDir(dir_.path() + QStringLiteral("/prg")).entryList(QDir::Files);
    // The sort is case-sensitive, which puts the names with a capital S before those starting with
    // ex_.
    prg.sort();
    EXPECT_EQ(prg, (QStringList{QStringLiteral("StdRptExport.js"), QStringLiteral("StdRptExport.txt"),
                                QStringLiteral("ex_passet.js"), QStringLiteral("ex_passet.txt")}));
    EXPECT_TRUE(scripts_.ran.isEmpty());
    EXPECT_EQ(spreadsheet_.opened.size(), 1);
    EXPECT_EQ(state_.nchoice, 1);
}

TEST_F(ReportOutputTest, TemplateCopyWithoutTemplateIsNoSuccess) {
    ReportVariables variables;
    script_.expect(u'Y', QStringLiteral("匯出格式檔未製作"), core::Messages::kNo)
        .expect(u'Y', QStringLiteral("自動產生匯出格式檔"), core::Messages::kYes)
        .expect(u'W', QStringLiteral("找不到匯出範本 prg/stdrptexport"), 1);
    // Without a template there is nothing to copy, so agreeing to the offer ends in a warning and
    // a failed result.
    EXPECT_FALSE(output().xReport2(6, {}, 0, 0, QStringLiteral("ex_pasdep"), variables).ok());
    script_.expect(u'W', QStringLiteral("匯出格式檔名稱不正確"), 1);
    // A name that leads out of the folder is refused by a message of its own, in place of the
    // offers made for a missing script.
    EXPECT_FALSE(output().xReport2(6, {}, 0, 0, QStringLiteral("../ex_x"), variables).ok());
}

TEST_F(ReportOutputTest, OlderEntryConvertsToTextAndAsksForPages) {
    ReportVariables variables = registerVariables();
    script_.expect(u'S', QStringLiteral("^檔案名稱:.*\\.txt  轉檔完成$"), 1);
    ASSERT_TRUE(output().xReport(3, QStringLiteral("rpreg"), 0, variables).ok());
    ASSERT_EQ(script_.statusTexts().size(), 1);
    // The status text is the label followed by the path, so cutting off the label leaves the path
    // of the written text, which is still there to be opened.
    const QString file = script_.statusTexts()[0].text.mid(QStringLiteral("檔案名稱:").size());
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(QStringLiteral("A017")));

    // Mark 78 "1": the page-number window; a reversed pair is swapped with a message.
    state_.marks.setMark(QString(), 78, QStringLiteral("1"));
    ReportVariables none;
    none.set("_xtitle", ReportValue::text(""));
    none.set("_xtoday", ReportValue::date({}));
    // The total is text here and not a number; the picker is then offered 100 as its total.
    none.set("nTotpage", ReportValue::text("x"));
    // The reversed pair 8, 3 becomes 3 to 8 with a message showing both numbers padded to five
    // places. Of three pages only the third is in that range.
    pageNumbers_.typed = {8, 3};
    script_.expect(u'S', QStringLiteral("^頁數起迄輸入錯誤,電腦自動調整為從    3 至     8$"), 1);
    ASSERT_TRUE(output().xReport(1, QStringLiteral("rpreg"), 0, none).ok());
    EXPECT_EQ(pageNumbers_.shownTotal, 100);
    EXPECT_EQ(printer_.pages.size(), 1u) << "pages 3 to 8 of a three-page report: the third";
    // The one status text is left from the conversion above, so printing has added none.
    EXPECT_TRUE(script_.statusTexts().size() == 1) << "the older entry shows no status before printing";
}

TEST_F(ReportOutputTest, CursorReportWithGroupSubtotalsPageAndGrandTotals) {
    // From the current row: the job goes to the first row, the source reads to the end.
    ReportVariables variables = registerVariables();
    // The job is given the alias itself, so it reads rpt_cursor whatever row or cursor was current
    // before.
    ReportJob job(session_, QStringLiteral("rpt_cursor"), QStringLiteral("rptotal"), environment(), variables);
    ReportDocument document;
    ASSERT_TRUE(job.run(document).ok()) << job.load().message.toStdString();
    ASSERT_EQ(document.totalPages(), 1);
    const QStringList texts = pageTexts(document.pages[0]);
    // Department A: rows 1..12 cost 1000*i + 234 + i/100; B: rows 13..17.
    auto costOf = [](int from, int to) {
        text::Decimal sum;
        // Summed exactly in decimals: rows 1 to 12 give 78000 + 2808 + 0.78 = 80808.78, rows 13 to
        // 17 give 76170.75, and together they make 156979.53.
        for (int i = from; i <= to; ++i) sum += text::Decimal(1000 * i + 234) + text::Decimal::fromScaled(i, 2);
        // The picture pads short numbers with blanks on the left, which are trimmed before the
        // comparison with the page's text.
        return QString::fromStdString(ValueFormatter::format(ReportValue::number(sum), "999,999.99")).trimmed();
    };
    const qsizetype footerA = texts.indexOf(QStringLiteral("小計 A 12 筆"));
    const qsizetype footerB = texts.indexOf(QStringLiteral("小計 B 5 筆"));
    // A missing label would give -1, and the text after it would then be read from the wrong
    // place, so these checks stop the test first.
    ASSERT_GE(footerA, 0);
    ASSERT_GT(footerB, footerA);
    EXPECT_EQ(texts[footerA + 1], costOf(1, 12));
    EXPECT_EQ(texts[footerB + 1], costOf(13, 17));
    const qsizetype total = texts.indexOf(QStringLiteral("總計"));
    ASSERT_GT(total, footerB);
    EXPECT_EQ(texts[total + 1], costOf(1, 17));
    // The average is 156979.53 / 17 = 9234.09, the highest cost is that of row 17 and the earliest
    // date that of row 1.
    EXPECT_EQ(texts[total + 2], QStringLiteral("平均 9234.09 最高 17234.17 最早 2024/01/01"));
    EXPECT_TRUE(texts.contains(QStringLiteral("本頁合計 156979.53")));
    EXPECT_EQ(report_->currentModelRow(), 0) << "the job leaves the cursor on its first row";
}

TEST(ReportTotals, PageTotalsHoldTheRowsOfTheirPage) {
    // Twelve rows of 1, six to a page: each page footer shows 6, the summary 12.
    Layout layout;
    // The height 5000 less two margins of 500 and a footer of 400 leaves 3600, which is six rows
    // of 600. Twelve rows fill two pages exactly, so the summary needs a third.
    ASSERT_TRUE(LayoutReader::readXml(R"x(<layout name="t">
      <page width="10000" height="5000" marginTop="500" marginBottom="500"/>
      <variable name="onpage" expression="n" calculation="sum" reset="page"/>
      <variable name="all" expression="n" calculation="count"/>
      <band kind="detail" height="600"><field x="0" y="0" width="1000" height="500" expression="n"/></band>
      <band kind="pageFooter" height="400"><field x="0" y="0" width="3000" height="300" expression="'p' + str(onpage, 2)"/></band>
      <band kind="summary" height="400"><field x="0" y="0" width="3000" height="300" expression="'s' + str(all, 2)"/></band>
    </layout>)x", layout).ok());
    MemoryReportSource source({{"n", ValueType::Number}});
    for (int i = 0; i < 12; ++i) source.addRow({ReportValue::number(1)});
    BuiltinExpressionEvaluator evaluator;
    ReportDocument document;
    ASSERT_TRUE(LayoutPass(layout, source, evaluator).run(document).ok());
    ASSERT_EQ(document.totalPages(), 3);
    // str pads to two places, so a page total of 6 reads "p 6" while the count of 12 fills both
    // places. A total not reset at the page break would show 12 on the second page.
    EXPECT_TRUE(pageTexts(document.pages[0]).contains(QStringLiteral("p 6")));
    EXPECT_TRUE(pageTexts(document.pages[1]).contains(QStringLiteral("p 6")));
    EXPECT_TRUE(pageTexts(document.pages[2]).contains(QStringLiteral("s12")));

    Layout bad;
    // Resetting at group dept is an error because the layout declares no such group, and the next
    // layout fails on an unknown calculation; both are refused on reading, before any row is
    // processed.
    EXPECT_FALSE(LayoutReader::readXml(R"(<layout><variable name="x" expression="n" calculation="sum" reset="group" group="dept"/></layout>)", bad).ok());
    EXPECT_FALSE(LayoutReader::readXml(R"(<layout><variable name="x" expression="n" calculation="median"/></layout>)", bad).ok());
}

TEST_F(ReportOutputTest, PrinterSettingsGoToTheWorkstationsOwnFile) {
    const QString layout = dir_.path() + QStringLiteral("/rpprn.rpx");
    QFile file(layout);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<layout><printer>ORIENTATION=1\nPAPERSIZE=9\nCOPIES=0\n\nDROPPED=1</printer>"
               "<band kind=\"detail\" height=\"500\"/></layout>");
    // Closing writes out the buffered layout, which the calls below read by its path.
    file.close();
    PrinterSettings printer;
    printer.paperSize = 1;
    printer.copies = 2;
    ASSERT_TRUE(PrinterSetup::set92pzno(layout, QStringLiteral("0"), QStringLiteral("ws01"), printer).ok());
    // With "0" the call succeeds but stores nothing for the workstation; the blank in the next
    // call makes it store the settings.
    EXPECT_FALSE(QFile::exists(layout + QStringLiteral(".ws01.printer")));
    ASSERT_TRUE(PrinterSetup::set92pzno(layout, QStringLiteral(" "), QStringLiteral("WS01"), printer).ok());
    Layout own, shared;
    // The settings were stored for WS01 and are found for ws01, so the case of the workstation
    // name does not matter.
    ASSERT_TRUE(LayoutFinder({dir_.path()}, QStringLiteral("ws01")).load(QStringLiteral("rpprn"), own).ok());
    ASSERT_TRUE(LayoutFinder({dir_.path()}, QStringLiteral("ws02")).load(QStringLiteral("rpprn"), shared).ok());
    // The stored settings are the layout's own lines with paper size and copies replaced.
    // ORIENTATION is kept, and the line after the blank one is left out.
    EXPECT_EQ(own.printerSettings, QStringLiteral("ORIENTATION=1\nPAPERSIZE=1\nCOPIES=2\n"));
    // Another workstation still gets the settings from the layout, so the change for ws01 did not
    // touch the shared layout.
    EXPECT_TRUE(shared.printerSettings.startsWith(QStringLiteral("ORIENTATION=1\nPAPERSIZE=9\nCOPIES=0")));

    PageSetupChoice choice;
    choice.paperWidthMode = 210;
    choice.paperLength = 297;
    const auto rows = PrinterSetup::rows(choice, false);
    ASSERT_EQ(rows.size(), 29u);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const PrinterSetupRow& r) { return r.src == u"DEVMODE"; }), 15);
    EXPECT_EQ(rows[16].value, QStringLiteral("297.00"));
    EXPECT_EQ(rows[17].value, QStringLiteral("21.00"));
    EXPECT_EQ(PrinterSetup::rows(choice, true)[0].name, QStringLiteral("Paper width"));
}
