// Through the running program: "資產提列折舊轉帳" on the accounting pad opens the transfer
// form, whose keys make a slip of two assets with their vouchers; Yes on the closing
// question starts the next slip, No stands on the saved one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTableView>

#include "accounting/forms/astacc.h"
#include "accounting/forms/model.h"
#include "platform/db/TableWrites.h"
#include "shell/tests/ProgramRunFixture.h"

namespace orlex::accounting {
namespace {

using ui::testing::FormDriver;
using db::Value;

Value c(const char* text) { return Value::character(text); }
Value n(int number) { return Value::numeric(text::Decimal(number)); }

class TransferMenuTest : public shell::testing::ProgramRunFixture {
protected:
    // Shared by both slip tests and called before run, so the values are stored before the form is
    // opened.
    void writeTransferSettings() {
        writeSettings({{31, QStringLiteral("2")}, {201, QStringLiteral("0")}, {340, QStringLiteral("3")},
                       {341, QStringLiteral("T")}, {342, QStringLiteral("2")}, {343, QStringLiteral("0")},
                       {64, QStringLiteral("0")}});
    }
    // Seeds what one slip needs: the category, department, model, accounts, two assets with one
    // depreciation record each, and the last slip number used. The expected values in the tests
    // are worked out from these figures.
    static void fill(db::DataSession& data) {
        const auto put = [&data](const char* table, const std::vector<std::string>& fields,
                                 const std::vector<std::vector<Value>>& rows) {
            // This ASSERT leaves only the put lambda, so the remaining tables are still filled and
            // each failure names its table.
            ASSERT_TRUE(db::insertRows(data, table, fields, rows).ok()) << table;
        };
        // The day equals the end of the range typed in makeSlip, so loading both records also
        // shows that the last day counts as inside. The dereference relies on the date being a
        // valid one.
        const Value march31 = Value::date(*text::Date::make(2024, 3, 31));
        put("astkind", {"kindno", "kindname"}, {{c("K1"), c("電腦設備")}});
        put("dept", {"deptno", "deptname"}, {{c("D1"), c("資訊部")}});
        put("model", {"modelno", "mname"}, {{c("M01"), c("提列折舊")}});
        // The model has two lines, one with dbno1 set and one with dbno2, so each voucher made
        // from it gets two entries.
        put("modeli", {"modelno", "line_no", "itemno", "dbno1", "dbno2"},
            {{c("M01"), n(1), c("6120-001"), n(1), n(0)}, {c("M01"), n(2), c("1591-001"), n(0), n(2)}});
        put("items", {"itemno", "itemname"}, {{c("6120-001"), c("折舊")}, {c("1591-001"), c("累計折舊")}});
        put("asset", {"astno", "astname", "deptno", "titleno", "kindno", "costamo", "fixcost"},
            {{c("A0001"), c("筆電"), c("D1"), c("C1"), c("K1"), n(36000), n(1000)},
             {c("A0002"), c("印表機"), c("D1"), c("C1"), c("K1"), n(12000), n(0)}});
        // accdep feeds the undepreciated cost checked later: 36000 - 1000 - 2000 = 33000 for A0001
        // and 12000 - 0 - 2250 = 9750 for A0002. depcost, 1000 and 250, becomes the amount of each
        // voucher.
        put("aspitem", {"astno", "secno", "accdep", "depcost", "depdate", "tsecno"},
            {{c("A0001"), n(1), n(2000), n(1000), march31, c("TA0001")},
             {c("A0002"), n(1), n(2250), n(250), march31, c("TA0002")}});
        // The next slip continues from this number, which gives T24030008.
        put("seqnoasc", {"seqno"}, {{c("24030007")}});
    }
    // Replaces the content of a box and leaves it with Tab, so that whatever the form does when a
    // field is left has its turn before the next one is filled.
    static void typeInto(QWidget* box, const QString& text) {
        FormDriver::focus(box);
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
        FormDriver::type(text);
        FormDriver::press(Qt::Key_Tab);
    }
    // New, the dates, the category, 讀入資料, the model on the second page and 整理傳票資料.
    static void makeSlip(astacc& form) {
        // The order follows the form: New opens an empty slip, the dates and the category choose
        // the records to load, and the vouchers can be built only from loaded records and a model.
        // Nothing is saved here; each test does that in its own way.
        FormDriver::click(form.Cmdmenu1->newbtn);
        typeInto(form.Getkey1->Text1, QStringLiteral("2024/03/15"));
        typeInto(form.Getkey2->Text1, QStringLiteral("2024/03/01"));
        typeInto(form.Getkey3->Text1, QStringLiteral("2024/03/31"));
        typeInto(form.Fgetkey2->Text1, QStringLiteral("K1"));
        FormDriver::click(form.Load1);
        // The model box is on this page, so the page has to be in front before the box can take
        // the focus.
        FormDriver::clickTab(form.Pageframe1, 1);
        typeInto(form.Fgetkey4->Text1, QStringLiteral("M01"));
        FormDriver::click(form.Build1);
    }
    // Joins the first field of every row, each followed by ";", so a count of four reads "4;" and
    // a result without rows reads as an empty string. Queries that check several fields
    // concatenate them into one.
    static std::string column(db::DataSession& data, const std::string& sql) {
        std::string out;
        db::Cursor* rows = data.query(sql, {}, "_column");
        // A failed query yields its own text, so the comparison fails with the statement in view
        // and no null cursor is used.
        if (!rows) return "<" + sql + ">";
        for (rows->goTop(); !rows->eof(); rows->skip()) out += rows->value(0).display() + ";";
        data.close("_column");
        return out;
    }
};

// Covers the save by F3 answered with Yes, then follows the slip into each table it writes: the
// slip, its assets, the vouchers with their entries, and the mark on the depreciation records.
TEST_F(TransferMenuTest, MenuOpensTheTransferFormThatStoresASlip) {
    writeTransferSettings();
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        db::DataSession& data = program.session();
        fill(data);
        auto* form = openFromMenu<astacc>(program, workspace, 5, QStringLiteral("資產提列折舊轉帳"));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("資產提列折舊轉帳處理"));
        EXPECT_EQ(form->pmenucol, QStringLiteral("05"));
        EXPECT_EQ(form->pmenurow, QStringLiteral("03"));
        makeSlip(*form);
        // F3 is pressed below without naming a target, so the focus is first put on a field of the
        // form.
        FormDriver::focus(form->Fgetkey4->Text1);
        EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("T24030008"));
        // The question has to be expected before the key that saves, as it comes up during the
        // save.
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 6);  // Yes
        FormDriver::press(Qt::Key_F3);
        messages.verifyAllConsumed();
        EXPECT_EQ(form->pCondflag(), 1) << "Yes starts the next slip";
        EXPECT_EQ(column(data, "SELECT astaccno || ' ' || kindno || ' ' || modelno FROM astacc"), "T24030008 K1 M01;");
        // Each asset gets its own voucher, numbered from the slip date 2024/03/15 and a running
        // number: 2024031501 and 2024031502.
        EXPECT_EQ(column(data, "SELECT astno || ' ' || costamo || ' ' || fixcost || ' ' || accdep || ' ' || undepcost || ' ' || "
                               "accno FROM astaitem ORDER BY line_no"),
                  "A0001 36000.0 1000.0 2000.0 33000.0 2024031501;A0002 12000.0 0.0 2250.0 9750.0 2024031502;");
        EXPECT_EQ(column(data, "SELECT accno || ' ' || tpricea FROM acc ORDER BY accno"), "2024031501 1000.0;2024031502 250.0;");
        // Two assets times the two lines of the model make four entries, and acitem below holds as
        // many.
        EXPECT_EQ(column(data, "SELECT COUNT(*) FROM accitem"), "4;");
        EXPECT_EQ(column(data, "SELECT COUNT(*) FROM acitem"), "4;");
        // Both source records are marked once they are on a slip.
        EXPECT_EQ(column(data, "SELECT accmark FROM aspitem ORDER BY astno"), "1;1;");

        // The second slip finds nothing to load; Undo, and the navigator stands on the first.
        FormDriver::click(form->Cmdmenu1->abortbtn);
        // Undo leaves the new slip for state 2, the one that answering No also leads to, with the
        // first slip on show.
        EXPECT_EQ(form->pCondflag(), 2);
        EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("T24030008"));
        form->Cmdmenu1->closeAction();
    });
    messages.verifyAllConsumed();
}

// The same slip is saved through the button instead of F3 and answered with No, so the form stays
// on the saved slip and does not begin another.
TEST_F(TransferMenuTest, NoOnTheClosingQuestionStandsOnTheSavedSlip) {
    writeTransferSettings();
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        db::DataSession& data = program.session();
        fill(data);
        auto* form = openFromMenu<astacc>(program, workspace, 5, QStringLiteral("資產提列折舊轉帳"));
        ASSERT_NE(form, nullptr);
        makeSlip(*form);
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 7);  // No
        FormDriver::click(form->Cmdmenu1->savebtn);
        messages.verifyAllConsumed();
        EXPECT_EQ(form->pCondflag(), 2);
        EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("T24030008"));
        // The form still holds the four voucher lines, two for each asset, along with the stored
        // slip.
        EXPECT_EQ(form->heldSlip().lines.size(), 4u);
        EXPECT_EQ(column(data, "SELECT COUNT(*) FROM astacc"), "1;");
        form->Cmdmenu1->closeAction();
    });
    messages.verifyAllConsumed();
}


// Stores a model with one line from empty model tables, then checks that its print window leaves
// the form usable.
TEST_F(TransferMenuTest, MenuOpensTheModelFormThatStoresAModel) {
    writeSettings({{345, QStringLiteral("0")}, {113, QStringLiteral("1")}, {64, QStringLiteral("0")}});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        db::DataSession& data = program.session();
        // The one account that the model line typed below refers to.
        ASSERT_TRUE(db::insertRows(data, "items", {"itemno", "itemname"}, {{c("6120-001"), c("折舊")}}).ok());
        auto* form = openFromMenu<model>(program, workspace, 5, QStringLiteral("傳票分錄設定系統"));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("傳票分錄管理系統"));
        EXPECT_EQ(form->pmenurow, QStringLiteral("02"));
        FormDriver::click(form->Cmdmenu1->newbtn);
        // With no model stored yet, numbering begins at 01, shown before anything is saved.
        EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("01"));
        typeInto(form->Getkey1->Text1, QStringLiteral("提列折舊"));
        QTableView* grid = form->Xbrowse1->Grid1;
        // Grid columns 1, 3 and 5 come back as itemno, dbno1 and dbno2 in the query below; the
        // line number is not typed, yet is stored as 1.
        for (auto [column, text] : {std::pair{1, "6120-001"}, {3, "1"}, {5, "2"}})
            EXPECT_TRUE(FormDriver::typeIntoCell(grid, 0, column, QString::fromLatin1(text))) << column;
        FormDriver::press(Qt::Key_F3);
        EXPECT_EQ(form->pCondflag(), 2);
        EXPECT_EQ(column(data, "SELECT modelno || ' ' || mname FROM model"), "01 提列折舊;");
        EXPECT_EQ(column(data, "SELECT modelno || ' ' || line_no || ' ' || itemno || ' ' || dbno1 || ' ' || dbno2 FROM modeli"),
                  "01 1 6120-001 1 2;");
        EXPECT_EQ(column(data, "SELECT modelno FROM tseqno"), "01;");

        // The print window opens beside the form, which stays usable.
        FormDriver::click(form->Cmdmenu1->prnbtn);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        QWidget* print = nullptr;
        // The print window is looked for by title among all visible widgets, because the test has
        // no other handle on it.
        for (QWidget* w : QApplication::allWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("傳票分錄設定資料列印")) print = w;
        ASSERT_NE(print, nullptr);
        EXPECT_TRUE(FormDriver::click(form->Cmdmenu1->editbtn)) << "the form takes clicks while the print window is up";
        // State 3 shows that the click really started an edit, which is then undone before the
        // windows are closed.
        EXPECT_EQ(form->pCondflag(), 3);
        FormDriver::click(form->Cmdmenu1->abortbtn);
        auto* exit = print->findChild<QPushButton*>(QStringLiteral("exitbtn"));
        ASSERT_NE(exit, nullptr);
        // The print window is closed through its own button first, and the form it was opened from
        // after that.
        FormDriver::click(exit);
        form->Cmdmenu1->closeAction();
    });
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::accounting
