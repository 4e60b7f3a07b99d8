// The register's query over a small register (criteria, names, month figures, sort), and
// the register window: pickers, the short-code entry and the layouts into PDF files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QTimer>

#include "accounting/forms/getlgitemno.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "reports/RegisterReport.h"
#include "reports/forms/DepreciationWindows.h"
#include "reports/forms/passet1.h"
#include "reports/tests/ReportFixture.h"

namespace orlex::reports {
namespace {

using ui::testing::FormDriver;

// Runs `handle` on the modal window titled `title` once it is up.
void whenModal(const QString& title, std::function<void(QWidget&)> handle, int looksLeft = 400) {
    // Call this before the action that opens the window: that action blocks, and the timer fires
    // inside the modal window's own event loop. Each look arms a new 5 ms timer, so the search
    // lasts about 400 x 5 ms = 2 s and then ends without a report. The lambda is mutable because
    // handle is moved on from look to look.
    QTimer::singleShot(5, [title, handle = std::move(handle), looksLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        // The title has to match as well, so another modal window in front does not get the
        // handler and the search goes on.
        if (modal && modal->windowTitle() == title) return handle(*modal);
        if (looksLeft > 0) whenModal(title, std::move(handle), looksLeft - 1);
    });
}

// The three assets are built to differ: A1 has names behind its codes, A2 is off-book and has no
// account, A3 has a blank condition and no acquisition date. The window tests inherit the same
// rows.
class RegisterReportTest : public testing::ReportFixture {
protected:
    RegisterReportTest() {
        insert("usecond", {{"condno", c("A")}, {"condname", c("使用中")}});
        // AB begins with A, so a condition list matched by prefix would take both.
        insert("usecond", {{"condno", c("AB")}, {"condname", c("閒置")}});
        insert("dept", {{"deptno", c("D1")}, {"deptname", c("管理部")}});
        insert("keeper", {{"keeperno", c("P1")}, {"keepname", c("王小明")}});
        insert("company", {{"titleno", c("T1")}, {"titlename", c("總公司")}});
        insert("items", {{"itemno", c("1101")}, {"itemname", c("機器設備")}, {"lgitemno", c("JQ")}});
        insert("items", {{"itemno", c("1201")}, {"itemname", c("運輸設備")}, {"lgitemno", c("YS")}});
        asset("A1", {{"condno", c("A")}, {"kindno", c("K1")}, {"deptno", c("D1")}, {"keeperno", c("P1")},
                     {"titleno", c("T1")}, {"itemno", c("1101")}, {"pono", c(" PO%1 ")}, {"getdate", d(2023, 1, 10)}});
        asset("A2", {{"condno", c("AB")}, {"kindno", c("K2")}, {"deptno", c("D2")}, {"tabchk", db::Value::integer(1)},
                     {"pono", c("PO_2")}, {"getdate", d(2023, 6, 1)}});
        asset("A3", {{"condno", c("")}, {"kindno", c("K1")}, {"deptno", c("D1")}, {"keeperno", c("P9")},
                     {"itemno", c("1201")}, {"pono", c("X1")}});
    }
    // The fields are taken by value because number and name are added to them; callers leave those
    // two out. The name, 資產 plus the number, is what the print tests look for in the page text.
    void asset(const char* no, Row fields) {
        fields.push_back({"astno", c(no)});
        fields.push_back({"astname", c((std::string("資產") + no).c_str())});
        insert("asset", fields);
    }
    // Everything admitted: what the window's start values give, plus undated assets.
    static RegisterCriteria all() {
        // acquiredFrom stays unset, which is what admits the undated A3. A test that adds assets
        // numbered above A3 has to raise assetTo.
        RegisterCriteria c;
        c.assetTo = "A3";
        c.acquiredTo = *text::Date::make(2023, 12, 31);
        c.accountTo = "9999";
        c.dataType = 3;
        return c;
    }
    // Asset numbers in the query's order, and the rows by number.
    std::string numbers(const RegisterCriteria& criteria) {
        const ReportQuery q = registerQuery(criteria);
        db::DbResult r;
        db::Cursor* rows = session.query(q.sql, q.params, "probe", &r, registerColumnTypes());
        EXPECT_NE(rows, nullptr) << r.message;
        std::string out;
        if (!rows) return out;
        for (rows->goTop(); !rows->eof(); rows->skip()) out += (out.empty() ? "" : " ") + rows->value("astno").text();
        return out;
    }
    std::map<std::string, std::map<std::string, std::string>> rows(const RegisterCriteria& criteria) {
        const ReportQuery q = registerQuery(criteria);
        std::map<std::string, std::map<std::string, std::string>> out;
        db::Cursor* rows = session.query(q.sql, q.params, "probe", nullptr, registerColumnTypes());
        if (!rows) return out;
        // The four month figures are the fields that start with o. A zero among them is written as
        // "0", so the tests need not know how its column prints it; other values keep their own
        // text.
        for (rows->goTop(); !rows->eof(); rows->skip())
            for (const char* f : {"keepname", "deptname", "titlename", "ototcost", "orestcost", "oaccdep", "odepcost"})
                out[rows->value("astno").text()][f] = rows->value(f).number().isZero() && std::string(f).starts_with("o")
                                                           ? "0"
                                                           : rows->value(f).text();
        return out;
    }
};

TEST_F(RegisterReportTest, CriteriaSelectByTheFrameRules) {
    struct Case {
        const char* what;
        std::function<void(RegisterCriteria&)> set;
        const char* expected;
    };
    // Lists hold codes padded to a fixed width, each followed by a comma: five for conditions, ten
    // for categories. The padding keeps A apart from AB and is why "A,AB," finds nothing. A3's
    // blank condition equals no entry, so it drops out even with both conditions listed. Blank
    // ends are bounds: accountTo "" leaves A2, whose account is blank. A start date shuts out the
    // undated A3, while an empty end date leaves nothing but A3.
    const Case cases[] = {
        {"all blank, data type 3", [](RegisterCriteria&) {}, "A1 A2 A3"},
        {"data type 1 leaves off-book out", [](RegisterCriteria& c) { c.dataType = 1; }, "A1 A3"},
        {"data type 2 keeps only off-book", [](RegisterCriteria& c) { c.dataType = 2; }, "A2"},
        {"condition A alone", [](RegisterCriteria& c) { c.conditions = "A    ,"; }, "A1"},
        {"condition AB alone", [](RegisterCriteria& c) { c.conditions = "AB   ,"; }, "A2"},
        {"every condition ticked: a blank one fails", [](RegisterCriteria& c) { c.conditions = "A    ,AB   ,"; }, "A1 A2"},
        {"a list typed without padding", [](RegisterCriteria& c) { c.conditions = "A,AB,"; }, ""},
        {"category list", [](RegisterCriteria& c) { c.kinds = "K1        ,"; }, "A1 A3"},
        {"department", [](RegisterCriteria& c) { c.department = "D1"; }, "A1 A3"},
        {"custodian and company", [](RegisterCriteria& c) { c.keeper = "P1"; c.company = "T1"; }, "A1"},
        {"'%' is itself", [](RegisterCriteria& c) { c.purchaseOrder = "%"; }, "A1"},
        {"'_' is itself", [](RegisterCriteria& c) { c.purchaseOrder = " _ "; }, "A2"},
        {"trimmed text inside", [](RegisterCriteria& c) { c.purchaseOrder = "PO%1"; }, "A1"},
        {"one account", [](RegisterCriteria& c) { c.accountFrom = "1101"; c.accountTo = "1101"; }, "A1"},
        {"blank account start takes blank accounts", [](RegisterCriteria& c) { c.accountTo = "1101"; }, "A1 A2"},
        {"blank account end admits only blanks", [](RegisterCriteria& c) { c.accountTo = ""; }, "A2"},
        {"blank asset end admits only blanks", [](RegisterCriteria& c) { c.assetTo = ""; }, ""},
        {"acquisition start excludes undated", [](RegisterCriteria& c) { c.acquiredFrom = *text::Date::make(2023, 1, 10); }, "A1 A2"},
        {"blank acquisition end: only undated", [](RegisterCriteria& c) { c.acquiredTo = {}; }, "A3"},
        {"sort 2: blank accounts first", [](RegisterCriteria& c) { c.sort = 2; }, "A2 A1 A3"},
    };
    for (const Case& k : cases) {
        RegisterCriteria criteria = all();
        k.set(criteria);
        EXPECT_EQ(numbers(criteria), k.expected) << k.what;
    }
}

TEST_F(RegisterReportTest, NamesAndMonthFigures) {
    insert("asdep", {{"tradeno", c("S1")}, {"monthno", c("11201")}});
    insert("asdep", {{"tradeno", c("S2")}, {"monthno", c("11201")}});
    insert("asdep", {{"tradeno", c("S3")}, {"monthno", c("11202")}});
    // restcost is derived from the period, so its value tells which line it came from: 10 means
    // period 2.
    const auto line = [this](const char* slip, int period, double dep, double acc, double tot) {
        insert("asdpitem", {{"tradeno", c(slip)}, {"astno", c("A1")}, {"secno", n(period)}, {"depcost", n(dep)},
                            {"accdep", n(acc)}, {"totcost", n(tot)}, {"restcost", n(period * 5)}});
    };
    line("S2", 2, 12, 102, 1010);  // the later period first in stored order
    line("S1", 1, 10, 90, 1000);
    // S3 belongs to the next month; its figures are large enough to be noticed if they leaked into
    // 11201.
    line("S3", 3, 99, 999, 9999);
    // The local c now hides the fixture's c(), so the inserts have to come first. For the same
    // reason the method needs this-> below, where the local rows hides it.
    RegisterCriteria c = all();
    auto rows = this->rows(c);
    EXPECT_EQ(rows["A1"]["keepname"], "王小明");
    EXPECT_EQ(rows["A1"]["titlename"], "總公司");
    EXPECT_EQ(rows["A2"]["deptname"], "") << "D2 has no row";
    EXPECT_EQ(rows["A3"]["keepname"], "") << "P9 has no row";
    EXPECT_EQ(rows["A3"]["titlename"], "");
    EXPECT_EQ(rows["A1"]["odepcost"], "0") << "no month, no figures";

    c.month = "11201";
    rows = this->rows(c);
    // The month's two charges add up to 10 + 12 = 22. The other three figures are taken from the
    // line with the highest period, S2's, although it was stored first.
    EXPECT_EQ(rows["A1"]["odepcost"], "22") << "the month's charges summed";
    EXPECT_EQ(rows["A1"]["oaccdep"], "102") << "from the later period";
    EXPECT_EQ(rows["A1"]["ototcost"], "1010");
    EXPECT_EQ(rows["A1"]["orestcost"], "10");
    EXPECT_EQ(rows["A2"]["odepcost"], "0") << "no line in the month, still listed";

    // The postings hold 11201, so 202301 matches none of them. The month narrows the figures and
    // not the list, which is why all three assets remain.
    c.month = "202301";  // another year form than the postings'
    rows = this->rows(c);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows["A1"]["odepcost"], "0");
}

class RegisterWindowTest : public RegisterReportTest {
protected:
    // The window takes its start values from the tables as it opens, so a test inserts its rows
    // before calling this. The form is shown active so that focus and key events reach it. The
    // caller owns the window.
    std::unique_ptr<passet1> open() {
        auto window = std::make_unique<passet1>(environment, services);
        window->start();
        FormDriver::showActive(window->form1());
        return window;
    }
};

TEST_F(RegisterWindowTest, StartValuesPickersAndShortCodes) {
    auto window = open();
    EXPECT_EQ(window->form1()->windowTitle(), QStringLiteral("資產清冊列印"));
    EXPECT_EQ(window->Astno->xbeginno->text().trimmed(), QString());
    EXPECT_EQ(window->Astno->xendno->text().trimmed(), QStringLiteral("A3"));
    EXPECT_EQ(window->Itemno->xendno->text().trimmed(), QStringLiteral("1201"));
    // These are the earliest and latest acquisition dates, from A1 and A2; A3 has none and does
    // not count.
    EXPECT_EQ(window->criteria().acquiredFrom, *text::Date::make(2023, 1, 10));
    EXPECT_EQ(window->criteria().acquiredTo, *text::Date::make(2023, 6, 1));

    // The picker sees every condition ticked; a cancel empties the list field.
    window->Condlist->Text1->setText(QStringLiteral("X    ,"));
    // The pick is announced before the click that asks for it. The callback runs while the
    // selection table is still there to be inspected, and the answer NOSHOW plays the cancel.
    dialogs.expectPick(QStringLiteral("condsel"), QStringLiteral("NOSHOW"), [this](const ui::PickRequest&) {
        db::Cursor* listed = session.selected();
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(listed->count(), 2);
        for (listed->goTop(); !listed->eof(); listed->skip()) EXPECT_TRUE(listed->value("selmark").logicalValue());
    });
    FormDriver::click(window->Condlist->findChild<QPushButton*>());
    EXPECT_EQ(window->Condlist->Text1->text(), QString());
    EXPECT_EQ(state.cCondno, QString());
    // A real choice lands in both the field and the window's cKindno, in the padded form that the
    // category list of the query expects.
    dialogs.expectPick(QStringLiteral("astkindsel"), QStringLiteral("K1        ,"));
    FormDriver::click(window->Kindlist->findChild<QPushButton*>());
    EXPECT_EQ(window->Kindlist->Text1->text(), QStringLiteral("K1        ,"));
    EXPECT_EQ(window->cKindno, QStringLiteral("K1        ,"));
    EXPECT_TRUE(tempFiles().isEmpty()) << "the selection tables are removed";

    // A right click on an account field: the short code's account.
    whenModal(QStringLiteral("科目代號簡碼輸入視窗"), [](QWidget& modal) {
        auto* entry = modal.findChild<QLineEdit*>();
        entry->setText(QStringLiteral("YS"));
        // Clicking the button ends the modal window; until then rightClickAction() below does not
        // return.
        for (auto* button : modal.findChildren<QAbstractButton*>())
            if (button->objectName() == QStringLiteral("Okbtn")) button->click();
    });
    window->Itemno->xbeginno->rightClickAction();
    // YS is the lgitemno of account 1201 in the fixture's rows.
    EXPECT_EQ(window->Itemno->xbeginno->text().trimmed(), QStringLiteral("1201"));
}

// Accounts added out of code order: the account range still ends at the highest code,
// so the register keeps every asset.
TEST_F(RegisterWindowTest, AccountRangeEndsAtTheHighestCodeWhateverTheStoredOrder) {
    // The highest code goes in first and 1501 last, so taking the last stored account would end
    // the range at 1501.
    insert("items", {{"itemno", c("8101")}, {"itemname", c("其他")}});
    insert("items", {{"itemno", c("1102")}, {"itemname", c("土地改良")}});
    insert("items", {{"itemno", c("1501")}, {"itemname", c("房屋")}});
    asset("A4", {{"itemno", c("1501")}, {"totcost", n(36000000)}, {"getdate", d(2023, 3, 1)}});
    auto window = open();
    EXPECT_EQ(window->Itemno->xbeginno->text().trimmed(), QString());
    EXPECT_EQ(window->Itemno->xendno->text().trimmed(), QStringLiteral("8101"));
    FormDriver::click(window->Prtseter2->prvbtn);
    ASSERT_EQ(previewer.texts.size(), 1);
    EXPECT_TRUE(previewer.texts.first().contains(QStringLiteral("資產A4")));
    EXPECT_TRUE(previewer.texts.first().contains(QStringLiteral("36,000,000")));

    passetlist statistics(environment, services);
    statistics.start();
    FormDriver::showActive(statistics.form1());
    EXPECT_EQ(statistics.Itemno->xendno->text().trimmed(), QStringLiteral("8101"));
}

TEST_F(RegisterWindowTest, RegisterPrintsPagesInNumberOrderWithTotals) {
    // Kept to compare with the printed total: 100 x (1 + ... + 60) = 183,000. With 60 x 10 = 600
    // of depreciation, the book value total is 182,400.
    long long cost = 0;
    for (int k = 1; k <= 60; ++k) {
        // Padding to two digits makes text order and number order agree, B09 before B10.
        const std::string no = "B" + std::string(k < 10 ? "0" : "") + std::to_string(k);
        asset(no.c_str(), {{"totcost", n(k * 100)}, {"tdepcost", n(10)}, {"getdate", d(2023, 2, 1)}, {"deptno", c("D1")}});
        cost += k * 100;
    }
    auto window = open();
    // A start of B01 leaves out A1 to A3 from the fixture; the end is left as the window opened
    // it.
    FormDriver::focus(window->Astno->xbeginno);
    FormDriver::type(QStringLiteral("B01"));
    FormDriver::click(window->Prtseter2->prvbtn);
    ASSERT_EQ(previewer.texts.size(), 1);
    // Form feeds separate the pages. Empty parts are skipped so that a feed at the end does not
    // count as a page.
    const QStringList pages = previewer.texts.first().split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2) << previewer.texts.first().toStdString();
    for (const QString& page : pages) EXPECT_TRUE(page.contains(QStringLiteral("資產編號"))) << "the column header";
    const QString& text = previewer.texts.first();
    EXPECT_LT(text.indexOf(QStringLiteral("資產B09")), text.indexOf(QStringLiteral("資產B10")));
    EXPECT_LT(text.indexOf(QStringLiteral("資產B59")), text.indexOf(QStringLiteral("資產B60")));
    EXPECT_FALSE(text.contains(QStringLiteral("資產A1"))) << "below the range start";
    const QLocale english(QLocale::English);
    EXPECT_TRUE(text.contains(english.toString(cost))) << "cost total " << cost;
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)600(\\s|$)")))) << "depreciation total";
    EXPECT_TRUE(text.contains(english.toString(cost - 600))) << "book value total";
    EXPECT_TRUE(text.contains(QStringLiteral("管理部")));
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(QLatin1Char(' ')).toStdString();

    // The posting holds the month in six digits, while the entry below is typed with five.
    insert("asdep", {{"tradeno", c("S1")}, {"monthno", c("011202")}});
    insert("asdpitem", {{"tradeno", c("S1")}, {"astno", c("B01")}, {"secno", n(1)}, {"depcost", n(4321)}});
    // A month the postings cannot hold is refused; under the ROC year the usual five-digit
    // form is read as the postings store it.
    setMark(31, QStringLiteral("0"));
    FormDriver::focus(window->Monthno->Text1);
    FormDriver::type(QStringLiteral("11213"));
    messages.expect(QLatin1Char('S'), QStringLiteral("^提列月份格式輸入錯誤，請確認$"), 1);
    FormDriver::click(window->Prtseter2->prvbtn);
    // This shows that the refusal did appear; the unchanged preview count shows that nothing was
    // printed.
    messages.verifyAllConsumed();
    ASSERT_EQ(previewer.texts.size(), 1);
    FormDriver::focus(window->Monthno->Text1);
    // The refused entry is still in the field and has to be replaced, not extended.
    window->Monthno->Text1->selectAll();
    FormDriver::type(QStringLiteral("11202"));
    FormDriver::click(window->Prtseter2->prvbtn);
    EXPECT_EQ(window->Monthno->Text1->text().trimmed(), QStringLiteral("011202"));
    ASSERT_EQ(previewer.texts.size(), 2);
    EXPECT_TRUE(previewer.texts.last().contains(QStringLiteral("本月折舊"))) << "rpasset11";
    EXPECT_TRUE(previewer.texts.last().contains(QStringLiteral("4,321")));
}

// The register and its month layout under the ROC and the Gregorian date setting with
// no and with two amount decimals (mark 201): dates and amounts as whole printed words.
TEST_F(RegisterWindowTest, DatesAndAmountsPrintInTheSettingsForm) {
    // The amounts are picked for rounding: 12345.675 prints as 12,345.68 or 12,346, and less 1000
    // as 11,345.68 or 11,346. The charge of 4321.5 gives 4,321.50 or 4,322.
    asset("A4", {{"itemno", c("1101")}, {"totcost", n(12345.675)}, {"tdepcost", n(1000)}, {"getdate", d(2023, 3, 15)}});
    insert("asdep", {{"tradeno", c("S1")}, {"monthno", c("011202")}});
    insert("asdpitem", {{"tradeno", c("S1")}, {"astno", c("A4")}, {"secno", n(1)}, {"depcost", n(4321.5)}});
    for (const bool gregorian : {false, true}) {
        SCOPED_TRACE(gregorian ? "gregorian, 2" : "roc, 0");
        // The setting is made before the window opens, and each pass opens its own window under
        // it.
        useDateAndAmountSettings(gregorian);
        auto window = open();
        // Without a month this prints the plain register; the month entered next switches the
        // second print to the other layout.
        FormDriver::click(window->Prtseter2->prvbtn);
        FormDriver::focus(window->Monthno->Text1);
        FormDriver::type(QStringLiteral("011202"));
        FormDriver::click(window->Prtseter2->prvbtn);
        ASSERT_GE(previewer.texts.size(), 2);
        // Previews pile up over the two passes, so this pass's pair is counted from the end.
        const QString& plain = previewer.texts.at(previewer.texts.size() - 2);
        const QString& month = previewer.texts.last();
        ASSERT_TRUE(month.contains(QStringLiteral("本月折舊"))) << "rpasset11";
        for (const QString& text : {plain, month}) {
            for (const char* word : gregorian ? std::vector<const char*>{"2023/03/15", "12,345.68", "1,000.00", "11,345.68"}
                                              : std::vector<const char*>{"112.03.15", "12,346", "1,000", "11,346"})
                EXPECT_TRUE(framework::testing::printedWord(text, QString::fromLatin1(word))) << word << "\n" << text.toStdString();
            // Finding the right date is not enough: another date left in the other form would
            // still pass the word checks above.
            EXPECT_FALSE(framework::testing::holdsOtherSettingsDate(text, gregorian)) << text.toStdString();
        }
        EXPECT_TRUE(framework::testing::printedWord(month, QString::fromLatin1(gregorian ? "4,321.50" : "4,322")))
            << month.toStdString();
    }
}

}  // namespace
}  // namespace orlex::reports
