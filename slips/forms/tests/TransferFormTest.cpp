// The transfer slip window driven by keys: lines typed with their automatic old values,
// location, condition and department, the batch fill through its filter window (and its
// cancel), the save into the assets and the framework's delete.
#include "slips/forms/tests/SlipFormFixture.h"

#include "framework/testing/WhenShown.h"
#include "slips/forms/assettin.h"
#include "slips/forms/astran.h"
#include "platform/text/DateFunctions.h"

namespace orlex::slips::testing {
namespace {

// Runs the transfer slip window against a few seeded assets and checks both what its lines show
// and what the asset rows hold after a save. The constructor fills the tables; the tests then open
// the form, type into its fields and grid, and compare grid cells through cell() and stored assets
// through where(). Answers to message boxes are queued with messages.expect() before the key or
// click that raises them, and verifyAllConsumed() afterwards checks that they were asked for.
class TransferFormTest : public SlipFormFixture {
protected:
    TransferFormTest() {
        setMark(306, QStringLiteral("0"));
        // The letter set here is the one the expected slip number T00001 begins with.
        setMark(307, QStringLiteral("T"));
        const auto acquired = [](int y) { return db::Value::date(*text::Date::make(y, 5, 1)); };
        // A1 and A2 share company T1 and the year 2024, so the batch filter finds these two. They
        // differ in location, which lets a test tell whose values a line took.
        insert("asset", {{"astno", c("A1")}, {"deptno", c("D01")}, {"keeperno", c("K01")}, {"inplace", c("一樓")},
                         {"condno", c("C0")}, {"titleno", c("T1")}, {"getdate", acquired(2024)}});
        insert("asset", {{"astno", c("A2")}, {"deptno", c("D01")}, {"keeperno", c("K01")}, {"inplace", c("二樓")},
                         {"condno", c("C0")}, {"titleno", c("T1")}, {"getdate", acquired(2024)}});
        // A3 fails the batch filter by its year and A4 by its company. A3 also has no custodian,
        // location or condition, so where() gives "D03///" for it.
        insert("asset", {{"astno", c("A3")}, {"deptno", c("D03")}, {"titleno", c("T1")}, {"getdate", acquired(2023)}});
        insert("asset", {{"astno", c("A4")}, {"deptno", c("D04")}, {"titleno", c("T2")}, {"getdate", acquired(2024)}});
        // K02 belongs to D02 while the assets start in D01, so a department taken from the
        // custodian can be told from the asset's old one.
        insert("keeper", {{"keeperno", c("K02")}, {"keepname", c("王小明")}, {"deptno", c("D02")}});
        insert("company", {{"titleno", c("T1")}, {"titlename", c("總公司")}});
        insert("usecond", {{"condno", c("C1")}, {"condname", c("使用中")}});
        insert("dept", {{"deptno", c("D09")}, {"deptname", c("倉儲部")}});
    }
    // Line and column counted from 1.
    QString cell(astran& form, int row, int column) {
        // Trimmed, so a cell padded with blanks compares equal to an empty one. The row and column
        // here count from 1, but typeCell() and clickCell() count from 0, hence the "- 1" on the
        // column constants in the tests.
        return form.Xbrowse1->Grid1->model()->index(row - 1, column - 1).data().toString().trimmed();
    }
    // Joins the four columns a transfer can change as department/custodian/location/condition; A1
    // starts as "D01/K01/一樓/C0". One comparison therefore also catches a column that should have
    // stayed as it was.
    std::string where(const char* astno) {
        const std::string w = std::string(" FROM asset WHERE astno = '") + astno + "'";
        return text("SELECT deptno" + w) + "/" + text("SELECT keeperno" + w) + "/" + text("SELECT inplace" + w) + "/" +
               text("SELECT condno" + w);
    }
};

TEST_F(TransferFormTest, TypedLinesTakeTheAssetsOldValuesAndSaveIntoTheAssets) {
    auto form = open<astran>({1, 4});
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("資產移轉單系統"));
    FormDriver::click(form->Cmdmenu1->newbtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("T00001"));
    EXPECT_TRUE(form->Batch->isEnabled());
    enter(form->Titleno->Text1, QStringLiteral("T1"));
    EXPECT_EQ(form->Titlename->text(), QStringLiteral("總公司"));
    QTableView* grid = form->Xbrowse1->Grid1;
    typeCell(grid, 0, astran::Astno - 1, QStringLiteral("A1"));
    EXPECT_EQ(cell(*form, 1, astran::Condno), QStringLiteral("C0")) << "the asset's present condition";
    EXPECT_EQ(cell(*form, 1, astran::Ninplace), QStringLiteral("一樓")) << "and its present location";
    EXPECT_EQ(cell(*form, 1, astran::Odeptno), QStringLiteral("D01"));
    EXPECT_EQ(cell(*form, 1, astran::Okeeperno), QStringLiteral("K01"));
    // The new department on this line is still empty, so the custodian's own department D02 fills
    // it. The second line below has a department first and keeps it.
    typeCell(grid, 0, astran::Nkeeperno - 1, QStringLiteral("K02"));
    EXPECT_EQ(cell(*form, 1, astran::Ndeptno), QStringLiteral("D02")) << "from the custodian";
    EXPECT_EQ(cell(*form, 1, astran::Nkeepname), QStringLiteral("王小明"));
    typeCell(grid, 0, astran::Ninplace - 1, QStringLiteral("三樓"));
    typeCell(grid, 0, astran::Condno - 1, QStringLiteral("C1"));  // picked in the cell's drop-down
    EXPECT_EQ(cell(*form, 1, astran::Condname), QStringLiteral("使用中"));
    // A second line, added by Down, that never had a number: only its department changes
    // (a custodian typed and taken back, the location cleared).
    FormDriver::clickCell(grid, 0, 0);
    FormDriver::press(Qt::Key_Down);
    ASSERT_EQ(grid->model()->rowCount(), 2);
    typeCell(grid, 1, astran::Astno - 1, QStringLiteral("A2"));
    // The department has to be typed before the custodian here; the other way round K02 would
    // bring D02 into the empty cell.
    typeCell(grid, 1, astran::Ndeptno - 1, QStringLiteral("D09"));
    typeCell(grid, 1, astran::Nkeeperno - 1, QStringLiteral("K02"));
    EXPECT_EQ(cell(*form, 2, astran::Ndeptno), QStringLiteral("D09")) << "a department on the line stays";
    typeCell(grid, 1, astran::Nkeeperno - 1, QString());
    // Clears the location 二樓 that A2 brought. An empty cell on a saved line means "leave the
    // asset's value", so A2 must still be at 二樓 after the save.
    typeCell(grid, 1, astran::Ninplace - 1, QString());
    EXPECT_EQ(cell(*form, 2, astran::Ninplace), QString());
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
    FormDriver::press(Qt::Key_F3);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(where("A1"), "D02/K02/三樓/C1");
    EXPECT_EQ(where("A2"), "D09/K01/二樓/C0") << "the department moves; custodian, location and condition stay";
    EXPECT_EQ(number("SELECT COUNT(*) FROM astitem WHERE tradeno = 'T00001'"), "2");
    EXPECT_EQ(number("SELECT line_no FROM astitem WHERE astno = 'A2'"), "2");
    EXPECT_EQ(form->Xbrowse1->Grid1->model()->rowCount(), 2);

    // Delete: the framework's, the assets keep what the slip wrote.
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否確定刪除?"), kYes);
    FormDriver::click(form->Cmdmenu1->delbtn);
    messages.verifyAllConsumed();
    // number() returns text, so the plus joins two strings: "00" means that both tables are empty.
    EXPECT_EQ(number("SELECT COUNT(*) FROM astran") + number("SELECT COUNT(*) FROM astitem"), "00");
    EXPECT_EQ(where("A1"), "D02/K02/三樓/C1");
}

// Another asset typed over a line's asset brings its own location and condition in place
// of those the first one brought; a location or condition the user typed for the line stays.
TEST_F(TransferFormTest, AnotherAssetTypedOverALineBringsItsOwnPlaceAndKeepsWhatWasTyped) {
    // A5 differs from A1 in department, location and condition, so each value the line takes over
    // can be traced to the asset it came from.
    insert("asset", {{"astno", c("A5")}, {"deptno", c("D05")}, {"keeperno", c("K01")}, {"inplace", c("地下室")},
                     {"condno", c("C1")}, {"titleno", c("T1")}});
    auto form = open<astran>({1, 4});
    FormDriver::click(form->Cmdmenu1->newbtn);
    QTableView* grid = form->Xbrowse1->Grid1;
    EXPECT_TRUE(FormDriver::typeIntoCell(grid, 0, astran::Astno - 1, QStringLiteral("A1"), Qt::Key_Tab));
    EXPECT_EQ(cell(*form, 1, astran::Ninplace) + cell(*form, 1, astran::Condno), QStringLiteral("一樓C0"));
    // 一樓 and C0 came from A1 and were not typed, so A5 may replace them.
    typeCell(grid, 0, astran::Astno - 1, QStringLiteral("A5"));
    EXPECT_EQ(cell(*form, 1, astran::Odeptno), QStringLiteral("D05"));
    EXPECT_EQ(cell(*form, 1, astran::Ninplace), QStringLiteral("地下室")) << "the second asset's own location";
    EXPECT_EQ(cell(*form, 1, astran::Condno), QStringLiteral("C1")) << "and its own condition";
    typeCell(grid, 0, astran::Ndeptno - 1, QStringLiteral("D09"));

    // Line 2: a location typed before the asset, a condition picked after it; both are
    // the user's and stay when the asset number is typed over.
    FormDriver::clickCell(grid, 0, 0);
    FormDriver::press(Qt::Key_Down);
    ASSERT_EQ(grid->model()->rowCount(), 2);
    typeCell(grid, 1, astran::Ninplace - 1, QStringLiteral("三樓"));
    typeCell(grid, 1, astran::Astno - 1, QStringLiteral("A1"));
    // The typed 三樓 holds against A1's 一樓, while the untouched condition is still filled with A1's
    // C0.
    EXPECT_EQ(cell(*form, 2, astran::Ninplace) + cell(*form, 2, astran::Condno), QStringLiteral("三樓C0"));
    typeCell(grid, 1, astran::Condno - 1, QStringLiteral("C1"));
    // A2 would bring 二樓 and C0, but by now both cells hold the user's own entries, so 三樓 and C1
    // remain and are what the save writes to A2.
    typeCell(grid, 1, astran::Astno - 1, QStringLiteral("A2"));
    EXPECT_EQ(cell(*form, 2, astran::Ninplace) + cell(*form, 2, astran::Condno), QStringLiteral("三樓C1"));
    EXPECT_EQ(cell(*form, 2, astran::Odeptno), QStringLiteral("D01"));

    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
    FormDriver::press(Qt::Key_F3);
    messages.verifyAllConsumed();
    EXPECT_EQ(where("A5"), "D09/K01/地下室/C1") << "only the department moves";
    EXPECT_EQ(where("A2"), "D01/K01/三樓/C1");
    EXPECT_EQ(where("A1"), "D01/K01/一樓/C0") << "no line names it any more";
}

TEST_F(TransferFormTest, BatchFillThroughTheFilterWindowAndItsCancel) {
    // Formats a date the way the window itself does, so the test does not depend on which date
    // format is set.
    const auto shown = [&](const assettin& window, int y, int m, int d) {
        return QString::fromStdString(text::dtoc(*text::Date::make(y, m, d), window.dateFormat()));
    };
    {
        // The window itself: today in both dates, the slip's company, right click copies.
        assettin window(environment, QStringLiteral("T1"));
        window.start();
        FormDriver::showActive(window.form1());
        EXPECT_EQ(window.DateFrom->text(), shown(window, 2024, 3, 15));
        EXPECT_EQ(window.Titleno->Text1->text().trimmed(), QStringLiteral("T1"));
        EXPECT_EQ(window.Names[2]->text(), QStringLiteral("總公司"));
        FormDriver::typeOver(window.DateFrom, shown(window, 2024, 1, 1));
        // A right click on the end date copies the start date, replacing the default of today.
        FormDriver::rightClick(window.DateTo);
        EXPECT_EQ(window.DateTo->text(), shown(window, 2024, 1, 1));
        FormDriver::typeOver(window.DateTo, shown(window, 2024, 12, 31));
        FormDriver::typeOver(window.Nkeeperno->Text1, QStringLiteral("K02"));
        // Leaving the field with Tab triggers the lookup of the custodian's name checked next.
        FormDriver::press(Qt::Key_Tab);
        EXPECT_EQ(window.Names[3]->text(), QStringLiteral("王小明"));
        FormDriver::click(window.Okbtn);
        // Has to be an ASSERT, as the lines after it dereference the choice.
        ASSERT_TRUE(window.choice());
        EXPECT_EQ(window.choice()->to, *text::Date::make(2024, 12, 31));
        EXPECT_EQ(window.choice()->newKeeperno, "K02");
        // K02 belongs to D02, yet the window does not derive a department from the custodian; it
        // passes on just what was entered.
        EXPECT_EQ(window.choice()->newDeptno, "");
    }
    auto form = open<astran>({1, 4});
    // The filter window as it opens over the slip, answered by keys and clicks.
    int asked = 0;
    // Arms a handler for the next filter window, so it has to be called before the click on Batch.
    // The flag is captured by copy because the handler runs after answer() has returned, when the
    // parameter no longer exists.
    const auto answer = [&](bool cancel) {
        framework::testing::whenShown<assettin>([&, cancel](assettin& window) {
            ++asked;
            // The first window opens from a slip without a company. The first fill writes T1 into
            // the slip, so the second window starts with T1.
            EXPECT_EQ(window.Titleno->Text1->text().trimmed(), asked == 1 ? QString() : QStringLiteral("T1"));
            if (cancel) {
                FormDriver::click(window.Cancelbtn);
                return;
            }
            FormDriver::typeOver(window.DateFrom, shown(window, 2024, 1, 1));
            FormDriver::typeOver(window.DateTo, shown(window, 2024, 12, 31));
            FormDriver::typeOver(window.Titleno->Text1, QStringLiteral("T1"));
            FormDriver::typeOver(window.Nkeeperno->Text1, QStringLiteral("K02"));
            FormDriver::press(Qt::Key_Tab);
            FormDriver::click(window.Okbtn);
        });
    };
    FormDriver::click(form->Cmdmenu1->newbtn);
    answer(false);
    FormDriver::click(form->Batch);
    ASSERT_EQ(form->Xbrowse1->Grid1->model()->rowCount(), 2) << "T1's assets of 2024";
    EXPECT_EQ(cell(*form, 1, astran::LineNo), QStringLiteral("1"));
    EXPECT_EQ(cell(*form, 2, astran::Astno), QStringLiteral("A2"));
    // Differs from typing K02 into a cell, which does bring D02: the batch fill leaves the
    // department empty, and the save then keeps each asset's own.
    EXPECT_EQ(cell(*form, 2, astran::Ndeptno), QString()) << "a new custodian alone fills no department";
    EXPECT_EQ(cell(*form, 2, astran::Nkeeperno), QStringLiteral("K02"));
    EXPECT_EQ(cell(*form, 2, astran::Ninplace), QStringLiteral("二樓"));
    EXPECT_EQ(form->Titleno->Text1->text().trimmed(), QStringLiteral("T1"));

    // Over lines already there: No keeps them, and so does a cancel in the window.
    messages.expect(QLatin1Char('Y'), QStringLiteral("移轉單中已有資料,是否重新代入?"), kNo);
    // No handler is armed for this click, as answering No must end the action before the filter
    // window opens.
    FormDriver::click(form->Batch);
    messages.expect(QLatin1Char('Y'), QStringLiteral("移轉單中已有資料,是否重新代入?"), kYes);
    answer(true);
    FormDriver::click(form->Batch);
    // One opening for the fill and one for the cancel; the round answered No adds none.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(form->Xbrowse1->Grid1->model()->rowCount(), 2);
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
    FormDriver::click(form->Cmdmenu1->savebtn);
    // Covers three queued messages: the two questions about refilling and the one after the save.
    messages.verifyAllConsumed();
    EXPECT_EQ(where("A1"), "D01/K02/一樓/C0") << "the department kept";
    EXPECT_EQ(where("A2"), "D01/K02/二樓/C0");
    // A3 lies outside the date range, so the batch never put it on the slip and the save leaves it
    // alone.
    EXPECT_EQ(where("A3"), "D03///");
}

}  // namespace
}  // namespace orlex::slips::testing
