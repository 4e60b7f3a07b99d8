// The transfer form's satellites over the real containers: the query window and its
// result list, the browse window's sorts, the pick lists, the help window, and the
// voucher print read back from PDF files and from a recording printer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "accounting/forms/TransferLists.h"
#include "accounting/forms/astacc.h"
#include "accounting/forms/astacchelp.h"
#include "accounting/forms/astaccsfmt.h"
#include "accounting/forms/pastacc.h"
#include "framework/PickListForm.h"
#include "framework/testing/ContainerFormFixture.h"
#include "framework/testing/PdfReportOutput.h"
#include "platform/db/Cursor.h"
#include "platform/report/engine/PdfExporter.h"
#include "platform/report/output/PageRangePicker.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::accounting {
namespace {

using framework::PickListForm;
using ui::testing::FormDriver;

// Wraps a whole number as the numeric database value the inserts need; it goes through Decimal, so
// it carries no fraction.
db::Value num(int n) { return db::Value::numeric(text::Decimal(n)); }
// The result of Date::make is dereferenced without a check, so the three numbers must form a real
// calendar date.
db::Value day(int y, int m, int d) { return db::Value::date(*text::Date::make(y, m, d)); }
// Fills keys up to the ten characters the windows hand back: "T2" plus blanks(8) is ten long, and
// blanks(10) is an empty key of full width.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Every previewed document, in order; every printed page with its document's number.
class Collector final : public report::ReportPreviewer, public report::CurrentPrinter {
public:
    // Documents are stored by value, so a test can still count their pages and export them after
    // the preview call has returned.
    std::vector<report::ReportDocument> shown;
    std::vector<std::pair<int, int>> printed;  // (job, page index)
    // Counts begin() calls. It is raised before any page of the job arrives, so the first job has
    // number 1 in printed.
    int jobs = 0;
    void showWriterPreview(const report::ReportDocument& document) override { shown.push_back(document); }
    void openConverterPreview(report::ReportJob&) override {}
    QString printerName() const override { return QStringLiteral("Office"); }
    QString defaultPrinterName() const override { return QStringLiteral("Office"); }
    bool selectPrinter(const QString&) override { return true; }
    report::PrinterSettings settings() const override { return {}; }
    // Each device writes into this collector through a reference, so the collector must outlive
    // every device it opens.
    std::unique_ptr<report::PrintDevice> openDevice(const QString&) override { return std::make_unique<Device>(*this); }

private:
    class Device final : public report::PrintDevice {
    public:
        explicit Device(Collector& owner) : owner_(owner) {}
        report::ReportResult begin(const report::ReportDocument&) override {
            ++owner_.jobs;
            return report::ReportResult::success();
        }
        // The index is zero-based: page 2 of the first job is recorded as (1, 1).
        report::ReportResult printPage(const report::ReportPage&, int index) override {
            owner_.printed.emplace_back(owner_.jobs, index);
            return report::ReportResult::success();
        }
        report::ReportResult end() override { return report::ReportResult::success(); }

    private:
        Collector& owner_;
    };
};

class TransferWindowsTest : public framework::testing::ContainerFormFixture {
protected:
    // Three slips whose number order and date order differ, so a test can tell which one a list
    // follows. By number they run T1, T2, T3; by date T3, T1, T2. T3 has no department, which
    // separates it from T1 when both match category K1.
    TransferWindowsTest() {
        setMark(31, QStringLiteral("2"));
        // Mark 31 and the dateType switch are set to the same value together; the browse test
        // changes both again when it goes to month-first dates.
        state.switches.dateType = '2';
        setMark(201, QStringLiteral("0"));
        insert("astkind", {{"kindno", c("K1")}, {"kindname", c("電腦設備")}});
        insert("astkind", {{"kindno", c("K2")}, {"kindname", c("辦公設備")}});
        insert("dept", {{"deptno", c("D1")}, {"deptname", c("資訊部")}});
        slip("T1", day(2024, 12, 1), "K1", "D1");
        slip("T2", day(2025, 1, 15), "K2", "D1");
        slip("T3", day(2024, 3, 20), "K1", "");
    }
    // The period astbdate to astedate is the same for every slip, so slips differ just in number,
    // date, category and department.
    void slip(const char* no, const db::Value& date, const char* kind, const char* dept) {
        insert("astacc", {{"astaccno", c(no)}, {"datadate", date}, {"kindno", c(kind)}, {"deptno", c(dept)},
                          {"astbdate", day(2024, 3, 1)}, {"astedate", day(2024, 3, 31)}});
    }
    std::unique_ptr<astacc> openForm() {
        auto form = std::make_unique<astacc>(environment);
        form->start({5, 3});
        FormDriver::showActive(form->form1());
        return form;
    }
    std::unique_ptr<astaccsfmt> openQuery() {
        auto window = std::make_unique<astaccsfmt>(environment);
        window->start();
        FormDriver::showActive(window->form1());
        return window;
    }
    // The Tab matters as much as the text: leaving the box is what brings up the warning for an
    // unknown code or the name of a known one.
    static void typeInto(QLineEdit* box, const QString& text) {
        FormDriver::typeOver(box, text);
        FormDriver::press(Qt::Key_Tab);
    }
    // Chooses a sort entry as a user does: its caption typed over the sort box's text.
    static void chooseSort(PickListForm& browse, const QString& entry) {
        FormDriver::typeOver(browse.Sortcombo1->lineEdit(), entry);
        // A failed ASSERT returns from this helper alone, not from the test that called it, so the
        // caller's next check still runs.
        ASSERT_EQ(browse.Sortcombo1->currentText(), entry);
    }
    // Reads the grid's model from top to bottom, so the result also shows the sort order. Trimming
    // lets padded ten-character keys be compared with short literals such as "T1".
    static QStringList keys(PickListForm& form, int column = 0) {
        QStringList shown;
        auto* model = form.Showgrid1->Grid1->model();
        for (int row = 0; row < model->rowCount(); ++row) shown << model->index(row, column).data().toString().trimmed();
        return shown;
    }
    // Walks whichever cursor is selected at the moment of the call and leaves it at its end. It
    // must therefore run while the query's result is selected, which is why the cases below call
    // it from inside the pick callback.
    QStringList selectedNumbers() {
        QStringList out;
        db::Cursor* rows = session.selected();
        for (rows->goTop(); !rows->eof(); rows->skip()) out << QString::fromStdString(rows->value("astaccno").text());
        return out;
    }
};

TEST_F(TransferWindowsTest, QueryWindowHandsBackNumbersAndListsTheCriteria) {
    // A typed number returns at once, whatever else the window holds.
    auto typed = openQuery();
    // The upper date starts at the newest slip, T2. The lower one starts empty, so its slashes are
    // removed before the test for blank text.
    EXPECT_EQ(typed->DatadateTo->text(), QStringLiteral("2025/01/15")) << "the latest transfer";
    EXPECT_TRUE(typed->DatadateFrom->text().remove(QLatin1Char('/')).trimmed().isEmpty());
    typeInto(typed->Astaccno->Text1, QStringLiteral("T2"));
    // T2 belongs to K2, so category K1 contradicts the typed number. Getting T2 back shows that
    // the number wins over the criteria.
    typeInto(typed->Kindno->Text1, QStringLiteral("K1"));
    FormDriver::click(typed->Okbtn);
    EXPECT_EQ(state.cAstaccno, QStringLiteral("T2") + blanks(8));

    // Unknown codes keep the focus; a known one shows its name.
    auto refused = openQuery();
    // The warning is announced before the typing that raises it, because the Tab inside typeInto
    // already triggers the check.
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1);
    typeInto(refused->Kindno->Text1, QStringLiteral("K9"));
    EXPECT_TRUE(refused->Kindno->Text1->hasFocus());
    // The focus stayed in the box after K9, so typing over it corrects the refused code in place.
    typeInto(refused->Kindno->Text1, QStringLiteral("K1"));
    EXPECT_EQ(refused->Kindname->text(), QStringLiteral("電腦設備"));
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1);
    typeInto(refused->Astaccno->Text1, QStringLiteral("T9"));
    messages.verifyAllConsumed();

    // Criteria: category, department, the date range with both ends included.
    struct Case {
        // An empty string in kind, dept or from leaves that box untouched; the upper date is typed
        // in every case.
        const char* kind;
        const char* dept;
        const char* from;
        const char* to;
        QStringList listed;
    } cases[] = {
        {"", "", "", "2025/01/15", {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")}},
        {"K1", "", "", "2025/01/15", {QStringLiteral("T1"), QStringLiteral("T3")}},
        {"K1", "D1", "", "2025/01/15", {QStringLiteral("T1")}},
        {"", "", "2024/03/20", "2024/12/01", {QStringLiteral("T1"), QStringLiteral("T3")}},
    };
    // K1 alone lists T1 and T3; adding D1 drops T3, which has no department. The range 2024/03/20
    // to 2024/12/01 starts on T3's date and ends on T1's, so losing either end would lose a slip,
    // while T2 of 2025/01/15 falls outside. The expected lists are in number order, not date
    // order.
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.kind) + "/" + k.dept + "/" + k.from);
        auto window = openQuery();
        if (*k.kind) typeInto(window->Kindno->Text1, QString::fromUtf8(k.kind));
        if (*k.dept) typeInto(window->Deptno->Text1, QString::fromUtf8(k.dept));
        if (*k.from) FormDriver::typeOver(window->DatadateFrom, QString::fromUtf8(k.from));
        FormDriver::typeOver(window->DatadateTo, QString::fromUtf8(k.to));
        // The scripted list answers T1, which every case contains, and its callback checks the
        // rows while the query's result is still the selected cursor.
        dialogs.expectPick(QStringLiteral("lookastacc"), QStringLiteral("T1") + blanks(8),
                           [&](const ui::PickRequest&) { EXPECT_EQ(selectedNumbers(), k.listed); });
        FormDriver::click(window->Okbtn);
        EXPECT_EQ(state.cAstaccno, QStringLiteral("T1") + blanks(8));
    }

    // The real result list: an empty one's OK gives ten blanks, its cancel "NOSHOW".
    session.query("SELECT astaccno, datadate, kindname, deptname FROM astacc WHERE astaccno = 'none'", {}, "empty");
    PickListForm empty(environment, lookastacc(state));
    empty.start();
    FormDriver::showActive(empty.form1());
    FormDriver::click(empty.Showgrid1->Command1);
    // Ten blanks and "NOSHOW" filled up to ten characters are different answers: OK on an empty
    // list and a cancel. The form test below depends on the distinction.
    EXPECT_EQ(state.cAstaccno, blanks(10));
    PickListForm quit(environment, lookastacc(state));
    quit.start();
    FormDriver::showActive(quit.form1());
    FormDriver::click(quit.Showgrid1->Command2);
    EXPECT_EQ(state.cAstaccno, QStringLiteral("NOSHOW    "));

    auto cancelled = openQuery();
    FormDriver::click(cancelled->Cancelbtn);
    EXPECT_EQ(state.cAstaccno, QStringLiteral("NOSHOW    "));
    dialogs.verifyAllConsumed();
}

// The scripted answers stand in for the query window, so this test covers what the form does with
// each answer. The order of the steps counts: T3 is reached first, so that staying on T3 and going
// back to T1 can be told apart.
TEST_F(TransferWindowsTest, FormSearchAndBrowseMoveOrStay) {
    auto form = openForm();
    const auto shown = [&] { return form->Fgetkey1->Text1->text().trimmed(); };
    ASSERT_EQ(shown(), QStringLiteral("T1"));
    dialogs.expectPick(QStringLiteral("astaccsfmt"), QStringLiteral("T3") + blanks(8));
    FormDriver::click(form->Cmdmenu1->seabtn);
    EXPECT_EQ(shown(), QStringLiteral("T3"));
    dialogs.expectPick(QStringLiteral("astaccsfmt"), QStringLiteral("NOSHOW    "));
    FormDriver::click(form->Cmdmenu1->seabtn);
    EXPECT_EQ(shown(), QStringLiteral("T3")) << "a cancelled query keeps the slip";
    dialogs.expectPick(QStringLiteral("astaccsfmt"), blanks(10));
    FormDriver::click(form->Cmdmenu1->seabtn);
    EXPECT_EQ(shown(), QStringLiteral("T1")) << "an empty list's OK goes to the first slip";

    // Browse: month-first dates sort by their text; a quick search lands between two numbers.
    state.marks.setMark(QString(), 31, QStringLiteral("1"));
    // The settings change while the form is already open; the browse window is built afterwards,
    // inside the callback, and so starts under month-first dates.
    state.switches.dateType = '1';
    // The callback runs a real browse window inside the scripted pick. The form receives the
    // scripted T2, and the check on pKeyvalue at the end proves that the real window would have
    // given the same key.
    dialogs.expectPick(QStringLiteral("lookastaccbrs"), QStringLiteral("T2") + blanks(8), [&](const ui::PickRequest& request) {
        PickListForm browse(environment, lookastaccbrs(state));
        browse.start({request.startValue, 5, 20});
        FormDriver::showActive(browse.form1());
        EXPECT_EQ(keys(browse), (QStringList{QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")}));
        chooseSort(browse, QStringLiteral("轉帳日期"));
        EXPECT_EQ(keys(browse), (QStringList{QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("T1")}))
            << "01/15/2025, 03/20/2024, 12/01/2024";
        // Back to the number order first, so that the quick search looks among slip numbers and
        // not dates.
        chooseSort(browse, QStringLiteral("轉帳單號"));
        FormDriver::focus(browse.Quickseek1);
        // "T15" sorts after "T1" and before "T2" as text, so no row matches it exactly and the
        // search has to settle on the following row.
        FormDriver::type(QStringLiteral("T15"));
        FormDriver::press(Qt::Key_Return, Qt::NoModifier, browse.Quickseek1);
        FormDriver::click(browse.Showgrid1->Command1);
        EXPECT_EQ(browse.pKeyvalue, QStringLiteral("T2") + blanks(8)) << "the next number after T15";
    });
    FormDriver::click(form->Fpointer1->browbtn);
    EXPECT_EQ(shown(), QStringLiteral("T2"));
    // A null string is the answer of a window closed without a choice.
    dialogs.expectPick(QStringLiteral("lookastaccbrs"), QString());
    FormDriver::click(form->Fpointer1->browbtn);
    EXPECT_EQ(shown(), QStringLiteral("T2")) << "a closed browse window keeps the slip";
    // The shared number is blank here, yet the slip stays on T2. After a search, the same ten
    // blanks moved the form to the first slip, so the two buttons treat them differently.
    EXPECT_EQ(state.cAstaccno, blanks(10));

    dialogs.expectPick(QStringLiteral("astacchelp"), QString());
    FormDriver::click(form->Help1);
    dialogs.expectPick(QStringLiteral("pastacc"), QString(), [](const ui::PickRequest& request) {
        EXPECT_EQ(request.startValue.trimmed(), QStringLiteral("T2")) << "the print gets the slip shown";
    });
    FormDriver::click(form->Cmdmenu1->prnbtn);
    EXPECT_EQ(form->pCondflag(), 2);
    dialogs.verifyAllConsumed();
}

TEST_F(TransferWindowsTest, PickListsChooseFromTheirFirstColumnsAndHelpCloses) {
    PickListForm pick(environment, seekastacc());
    // The list opens at T2, so T1 is left out although it exists.
    pick.start({QStringLiteral("T2"), 5, 20});
    FormDriver::showActive(pick.form1());
    EXPECT_EQ(keys(pick), (QStringList{QStringLiteral("T2"), QStringLiteral("T3")})) << "from the start value on";
    ASSERT_EQ(pick.Showgrid1->Grid1->model()->columnCount(), 4);
    // Zero-based columns 2 and 3 are the third and fourth. The window must still be open after
    // each double click, or the later choice from the second column could not be made.
    for (int column : {2, 3}) {
        FormDriver::doubleClickCell(pick.Showgrid1->Grid1, 0, column);
        EXPECT_FALSE(pick.releasing()) << "column " << column + 1 << " chooses nothing";
    }
    // The click lands on the second column of the second row, yet the result is that row's key,
    // T3.
    FormDriver::doubleClickCell(pick.Showgrid1->Grid1, 1, 1);
    EXPECT_EQ(pick.pKeyvalue, QStringLiteral("T3") + blanks(8));

    PickListForm kinds(environment, seekastk());
    // With an empty start value the list begins at the first category, so both show.
    kinds.start({QString(), 5, 20});
    FormDriver::showActive(kinds.form1());
    EXPECT_EQ(keys(kinds), (QStringList{QStringLiteral("K1"), QStringLiteral("K2")}));
    EXPECT_EQ(kinds.Showgrid1->Grid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("項次"));

    astacchelp help(environment);
    help.start();
    FormDriver::showActive(help.form1());
    EXPECT_EQ(help.form1()->windowTitle(), QStringLiteral("說明視窗"));
    EXPECT_TRUE(help.Label1->text().startsWith(QStringLiteral("讀入資料：")));
    FormDriver::click(help.Command1);
    // releasing() is the sign that the window has closed itself; here the button causes it, with
    // no value handed back to check.
    EXPECT_TRUE(help.releasing());
}

// Adds printable lines to T1 and leaves T2 and T3 without any, so both a full print and an empty
// one can be tested. The base constructor runs first, so the slips exist before their lines are
// inserted.
class VoucherPrintTest : public TransferWindowsTest {
protected:
    VoucherPrintTest() {
        insert("items", {{"itemno", c("6120-001")}, {"itemname", c("折舊費用")}});
        // Vouchers of 9, 10 and 11 lines, debit line n of n * 10.
        int line = 0;
        // The line number runs on across the vouchers, 1 to 9, 10 to 19 and 20 to 30, while n
        // restarts at 1 in each. The debit totals are therefore 450 for nine lines, 550 for ten
        // and 660 for eleven.
        for (const auto& [accno, count] : {std::pair{"2024031501", 9}, {"2024031502", 10}, {"2024031503", 11}})
            for (int n = 1; n <= count; ++n)
                insert("accitem", {{"astaccno", c("T1")}, {"accno", c(accno)}, {"accdate", day(2024, 3, 15)},
                                   {"line_no", num(++line)}, {"itemno", c("6120-001")}, {"memo", c("提列折舊")},
                                   {"pricea", num(n * 10)}, {"titleno", c("C1")}});
    }
    // The page range a right click on the print button asks for.
    struct PageRange final : report::PageRangePicker {
        // A test changes this before the right click, since the print asks for it during that
        // click.
        QString answer = QStringLiteral("ALL");
        QString pick(const QString&) override { return answer; }
    };
    // Wires the print window to the collector as both previewer and printer. The services keep
    // pointers and references to the fixture and to collect, so a test declares its collector
    // before the window that uses it.
    framework::PrintSetterServices services(Collector& collect) {
        framework::PrintSetterServices s;
        s.printer = &collect;
        s.pageRange = &pages;
        // Builds the report output anew for the data session it is given. The layouts come from a
        // folder fixed at compile time, so the tests print the layouts in the source tree.
        s.reportOutput = [this, &collect](db::DataSession& data) {
            report::ReportEnvironment where;
            where.layoutFolders = {QStringLiteral(ORLEX_SOURCE_DIST_RPT)};
            report::ReportOutputServices output;
            output.state = &state;
            output.messages = &coreMessages;
            output.tempFiles = &temp;
            output.previewer = &collect;
            output.printer = &collect;
            return report::ReportOutput(data, where, output);
        };
        return s;
    }
    // The print window shown, its preview button clicked.
    void preview(pastacc& window) {
        window.start();
        FormDriver::showActive(window.form1());
        // A failure here returns from the helper alone, so each test also checks what the
        // collector received.
        ASSERT_TRUE(FormDriver::click(window.Prtseter1->prvbtn));
    }
    core::Messages coreMessages{state, environment.ui};
    core::TempFiles temp{state};
    PageRange pages;
};

TEST_F(VoucherPrintTest, EachVoucherOnPagesOfTen) {
    auto form = openForm();
    // 9 + 10 + 11 lines, all held by the one slip T1.
    ASSERT_EQ(form->heldSlip().lines.size(), 30u);
    Collector collect;
    pastacc window(environment, services(collect), QStringLiteral("T1"));
    preview(window);
    EXPECT_EQ(window.Getkey1->Text1->text(), QStringLiteral("T1"));
    ASSERT_EQ(collect.shown.size(), 3u) << "one run per voucher";
    // With ten lines to a page, nine leave room, so the marker for "blank below" is printed. Ten
    // fill the page exactly and leave none. Eleven put one line on a second page, which has room
    // for the marker again.
    struct Expect {
        int pages;
        bool marker;
        const char* total;
    } expected[] = {{1, true, "450"}, {1, false, "550"}, {2, true, "660"}};
    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE(v);
        const report::ReportDocument& document = collect.shown.at(std::size_t(v));
        EXPECT_EQ(document.totalPages(), expected[v].pages);
        const QString pdf = dir.filePath(QStringLiteral("v%1.pdf").arg(v));
        // Zero-based page indexes for the exporter. Inside this loop the name hides the fixture's
        // pages member, which holds the page range answer used further down.
        std::vector<int> pages;
        for (int n = 0; n < document.totalPages(); ++n) pages.push_back(n);
        ASSERT_TRUE(report::PdfExporter::write(document, pages, pdf).ok());
        const QString text = framework::testing::pdfText(pdf);
        // Either spacing of the marker counts, so the check does not hang on how wide the gaps
        // come out in the PDF text.
        EXPECT_EQ(text.contains(QStringLiteral("以 下 空 白")) || text.contains(QStringLiteral("以   下   空   白")),
                  expected[v].marker);
        EXPECT_TRUE(text.contains(QStringLiteral("202403150%1").arg(v + 1)));
        EXPECT_TRUE(text.contains(QStringLiteral("折舊費用"))) << "the account's name from items";
        // Each line carries the same memo, so counting it counts the printed lines over all pages
        // of the voucher.
        EXPECT_EQ(text.count(QStringLiteral("提列折舊")), v == 0 ? 9 : v == 1 ? 10 : 11);
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected[v].total))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("共 %1 頁").arg(expected[v].pages)));
    }
    // The print leaves its own cursor selected when the preview is done.
    EXPECT_EQ(session.selectedAlias(), "astacc_v");

    // Pages 2 to 2 of each voucher: only the 11-line voucher has one (the one-page ones are told).
    for (int onePage = 0; onePage < 2; ++onePage) messages.expect(QLatin1Char('W'), QStringLiteral("超出報表頁數 1"), 1);
    Collector printer;
    pastacc printing(environment, services(printer), QStringLiteral("T1"));
    printing.start();
    FormDriver::showActive(printing.form1());
    pages.answer = QStringLiteral("2-2");
    FormDriver::rightClick(printing.Prtseter1->prtbtn);
    // One page in all, with index 1, which is page 2. Comparing its job with the final count shows
    // that it belongs to the last job begun, without fixing how many jobs there were.
    EXPECT_EQ(printer.printed, (std::vector<std::pair<int, int>>{{printer.jobs, 1}}));

    // A slip without lines (the next one, T2) prints nothing.
    FormDriver::showActive(form->form1());
    ASSERT_TRUE(FormDriver::click(form->Fpointer1->nextbtn));
    ASSERT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("T2"));
    ASSERT_TRUE(form->heldSlip().lines.empty());
    Collector none;
    pastacc nothing(environment, services(none), QStringLiteral("T2"));
    // The preview button can still be clicked for a slip without lines; the result to check is
    // that no document reaches the previewer.
    preview(nothing);
    EXPECT_TRUE(none.shown.empty());
    messages.verifyAllConsumed();
}

// A voucher's dates and amounts under the ROC and the Gregorian date setting with no and
// with two amount decimals (mark 201), each a whole printed word.
TEST_F(VoucherPrintTest, DatesAndAmountsFollowTheSettings) {
    auto form = openForm();
    for (const bool gregorian : {false, true}) {
        SCOPED_TRACE(gregorian ? "gregorian, 2" : "roc, 0");
        // The settings change before the print window is built, so each pass prints under its own
        // settings from the start.
        useDateAndAmountSettings(gregorian);
        Collector collect;
        pastacc window(environment, services(collect), QStringLiteral("T1"));
        preview(window);
        // Guards the front() below, which must not be called on an empty vector.
        ASSERT_FALSE(collect.shown.empty());
        const report::ReportDocument& document = collect.shown.front();
        const QString pdf = dir.filePath(QStringLiteral("dates.pdf"));
        std::vector<int> pages;
        for (int n = 0; n < document.totalPages(); ++n) pages.push_back(n);
        ASSERT_TRUE(report::PdfExporter::write(document, pages, pdf).ok());
        const QString text = framework::testing::pdfText(pdf);
        // The first voucher has nine lines, so its last amount is 90 and its total 450. The ROC
        // year is the Gregorian year less 1911, so 2024 prints as 113. Matching whole words
        // matters for the amounts: a plain search for "450" would also succeed on "450.00" and
        // miss a wrong number of decimals.
        for (const char* word : gregorian ? std::vector<const char*>{"傳票日期:2024/03/15", "製表日期:2024/03/15", "90.00", "450.00"}
                                          : std::vector<const char*>{"傳票日期:113.03.15", "製表日期:113.03.15", "90", "450"})
            EXPECT_TRUE(framework::testing::printedWord(text, QString::fromUtf8(word))) << word << "\n" << text.toStdString();
        // The reverse check: finding the right dates would not rule out another one on the page
        // still printed in the other calendar.
        EXPECT_FALSE(framework::testing::holdsOtherSettingsDate(text, gregorian)) << text.toStdString();
    }
}

}  // namespace
}  // namespace orlex::accounting
