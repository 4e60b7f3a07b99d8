// The allocation report through its window and the report writer, read back from PDF:
// the department headings and amounts in both formats, the blank month, the criteria
// that select assets, and the temporary tables removed.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "depreciation/forms/pdepasrate.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "reports/tests/ReportFixture.h"

namespace orlex::depreciation {
namespace {

using ui::testing::FormDriver;

// Prints the allocation report from a small set of assets, shares and slips and checks the words
// read back from the preview. The constructor stores the data before open creates a window,
// because the window proposes its month from the state's date. print clicks the preview button and
// returns the newest text, which lineOf and listed then search. The figures of the tests all
// follow from the five charge lines at the end of the constructor.
class AllocationReportTest : public reports::testing::ReportFixture {
protected:
    AllocationReportTest() {
        setMark(31, QStringLiteral("1"));  // Gregorian month codes
        setMark(201, QStringLiteral("2"));
        // This date makes 202403 the proposed month, the month of slip T1.
        state._xtoday = *text::Date::make(2024, 3, 15);
        for (const auto& [code, name] : {std::pair{"A", "管理部"}, std::pair{"B", "業務部"}, std::pair{"C", "研發部"}})
            insert("dept", {{"deptno", c(code)}, {"deptname", c(name)}});
        insert("astkind", {{"kindno", c("K1")}, {"kindname", c("電腦設備")}});
        insert("astkind", {{"kindno", c("K2")}, {"kindname", c("運輸設備")}});
        // With dated false the row gets no getdate at all, which is how A4 comes to fall outside
        // an acquisition range.
        struct Asset { const char* astno; const char* kind; const char* dept; const char* cond; bool dated; };
        // A2 has the condition "1" beside the others' "01" and "02", so that a search by part of a
        // code would show up as a wrong list.
        for (const Asset& a : {Asset{"A1", "K1", "A", "01", true}, Asset{"A2", "K1", "B", "1", true},
                               Asset{"A3", "K2", "A", "02", true}, Asset{"A4", "K2", "C", "01", false}}) {
            Row fields{{"astno", c(a.astno)}, {"kindno", c(a.kind)}, {"deptno", c(a.dept)}, {"condno", c(a.cond)}};
            if (a.dated) fields.push_back({"getdate", d(2020, 1, 1)});
            insert("asset", fields);
        }
        // A1: default shares 60 % A, 40 % B; A2: 100 % C in March, otherwise A.
        const auto share = [this](const char* astno, int line, const char* month, const char* dept, double rate) {
            insert("dpditem", {{"astno", c(astno)}, {"line_no", n(line)}, {"monthno", c(month)}, {"deptno", c(dept)},
                               {"drate", n(rate)}});
        };
        share("A1", 1, "", "A", 60);
        share("A1", 2, "", "B", 40);
        // A2 has both a blank-month share and one for 202403. The March row replaces the default
        // instead of adding to it, so the 500 goes to C alone.
        share("A2", 1, "", "A", 100);
        share("A2", 2, "202403", "C", 100);
        // Slip T1 carries March and T0 February; the charge lines below get their month only
        // through the slip number.
        insert("asdep", {{"tradeno", c("T1")}, {"monthno", c("202403")}});
        insert("asdep", {{"tradeno", c("T0")}, {"monthno", c("202402")}});
        const auto line = [this](const char* slip, const char* astno, double cost) {
            insert("asdpitem", {{"tradeno", c(slip)}, {"astno", c(astno)}, {"depcost", n(cost)}});
        };
        line("T1", "A1", 1000);
        line("T1", "A2", 500);
        // A3 has no share rows, so its 300 goes to its own department A. That explains the 900 in
        // the grand total: 600 from A1 and 300 from A3.
        line("T1", "A3", 300);
        line("T1", "A4", 200);
        // The 999 belongs to February and would be seen at once in the March sums if the month
        // were not applied.
        line("T0", "A1", 999);
    }

    std::unique_ptr<pdepasrate> open() {
        auto window = std::make_unique<pdepasrate>(environment, services);
        window->start();
        FormDriver::showActive(window->form1());
        return window;
    }
    // The printed text of one preview run.
    QString print(pdepasrate& window) {
        // The count is taken before the click, so a run that prints nothing gives an empty string
        // and not the text of the run before.
        const qsizetype before = previewer.texts.size();
        FormDriver::click(window.Prtseter2->prvbtn);
        EXPECT_EQ(previewer.texts.size(), before + 1);
        return previewer.texts.size() > before ? previewer.texts.back() : QString();
    }
    // The words of the printed line that starts with `start`, blanks folded.
    static QString lineOf(const QString& text, const QString& start) {
        // The blank after the start keeps "A1" from matching a longer word such as "A10". The
        // first matching line wins, and an empty string means there was none.
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (line.trimmed().startsWith(start + QLatin1Char(' '))) return line.simplified();
        return {};
    }
    // The asset numbers that start printed lines.
    static QStringList listed(const QString& text) {
        QStringList out;
        // Takes an A with one digit at the start of a line, followed by a blank, so headings and
        // total lines stay out of the list.
        static const QRegularExpression asset(QStringLiteral("^\\s*(A\\d)\\s"));
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (const auto m = asset.match(line); m.hasMatch()) out << m.captured(1);
        return out;
    }
};

// One window prints twice, first short and then full, which also shows that a second run builds
// its table anew after the first one was removed.
TEST_F(AllocationReportTest, DepartmentsHeadTheirColumnsInBothFormats) {
    auto window = open();
    EXPECT_EQ(window->form1()->windowTitle(), QStringLiteral("部門資產攤提分攤明細"));
    EXPECT_EQ(window->Monthno->Text1->text(), QStringLiteral("202403")) << "today's month";
    EXPECT_EQ(window->Format->value(), 1);
    EXPECT_EQ(window->Datatype->value(), 1);

    const QString brief = print(*window);
    EXPECT_EQ(lineOf(brief, QStringLiteral("資產編號")), QStringLiteral("資產編號 管理部 業務部 研發部 其他 攤提金額"))
        << brief.toStdString();
    EXPECT_EQ(lineOf(brief, QStringLiteral("資產名稱")), QStringLiteral("資產名稱 A B C"));
    EXPECT_EQ(lineOf(brief, QStringLiteral("A1")), QStringLiteral("A1 600.00 400.00 1000.00")) << "default shares";
    EXPECT_EQ(lineOf(brief, QStringLiteral("A2")), QStringLiteral("A2 500.00 500.00")) << "the month's shares only";
    EXPECT_EQ(listed(brief), (QStringList{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}))
        << "by category; the undated A4 is outside the proposed acquisition range";
    EXPECT_TRUE(brief.contains(QStringLiteral("資產類別: K1 電腦設備")));
    // This is the first subtotal, that of K1: A1 gives 600 and 400, A2 gives 500, together 1500
    // for 2 assets. The grand total adds A3's 300 to department A and reaches 1800.
    EXPECT_EQ(lineOf(brief, QStringLiteral("小計")), QStringLiteral("小計 2 筆 600.00 400.00 500.00 1500.00"));
    EXPECT_EQ(lineOf(brief, QStringLiteral("合計")), QStringLiteral("合計 3 筆 900.00 400.00 500.00 1800.00"));
    EXPECT_EQ(state.cAmopic, QStringLiteral("99999999999.99"));
    // The table file must be gone once the preview is done, although the window is still open.
    EXPECT_FALSE(QFile::exists(window->lastTablePath() + QStringLiteral(".db")));
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(QLatin1Char(' ')).toStdString();

    FormDriver::click(window->Format->button(2));
    const QString full = print(*window);
    EXPECT_TRUE(full.contains(QStringLiteral("部門資產攤提分攤明細(完整)")));
    EXPECT_TRUE(full.contains(QStringLiteral("分攤部門"))) << full.toStdString();
    EXPECT_TRUE(lineOf(full, QStringLiteral("A1")).endsWith(QStringLiteral("A 600.00"))) << "the first allocation row";
    EXPECT_TRUE(full.simplified().contains(QStringLiteral("管理部 業務部 研發部 其他 攤提金額 A B C")));
    EXPECT_TRUE(full.simplified().contains(QStringLiteral("600.00 400.00 1000.00")));
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(AllocationReportTest, ABlankMonthPrintsNothing) {
    auto window = open();
    window->Monthno->Text1->clear();
    // The message is announced before the click, because it is answered while the click is being
    // handled.
    messages.expect(QLatin1Char('S'), QStringLiteral("查詢月份未輸入,請檢查"), 1);
    FormDriver::click(window->Prtseter2->prvbtn);
    messages.verifyAllConsumed();
    EXPECT_TRUE(previewer.texts.isEmpty());
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(AllocationReportTest, CriteriaSelectTheAssets) {
    struct Case {
        const char* what;
        std::function<void(pdepasrate&)> set;
        QStringList expected;
    };
    const Case cases[] = {
        {"the asset's own department, wherever its charge goes",
         [](pdepasrate& w) { w.Deptno->Text1->setText(QStringLiteral("B")); }, {QStringLiteral("A2")}},
        {"an emptied acquisition range keeps the undated assets",
         [](pdepasrate& w) {
             // With both ends cleared the list holds the undated A4 alone; the three dated assets
             // drop out.
             w.Getdate->xbeginno->clear();
             w.Getdate->xendno->clear();
         },
         {QStringLiteral("A4")}},
        {"whole condition codes", [](pdepasrate& w) { w.Condlist->Text1->setText(QStringLiteral("01,02,")); },
         {QStringLiteral("A1"), QStringLiteral("A3")}},
        {"category", [](pdepasrate& w) { w.Kindno->Text1->setText(QStringLiteral("K2")); }, {QStringLiteral("A3")}},
        {"another month", [](pdepasrate& w) { w.Monthno->Text1->setText(QStringLiteral("202402")); }, {QStringLiteral("A1")}},
        {"a month without slips", [](pdepasrate& w) { w.Monthno->Text1->setText(QStringLiteral("202401")); }, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case opens a window of its own, so criteria set by one case do not reach the next
        // and the month and date proposals are fresh.
        auto window = open();
        k.set(*window);
        // A4 also has condition 01 and category K2, but stays out of those cases because the
        // proposed acquisition range still applies there.
        EXPECT_EQ(listed(print(*window)), k.expected);
    }
    EXPECT_TRUE(tempFiles().isEmpty());
}

}  // namespace
}  // namespace orlex::depreciation
