// The chart of accounts window driven by keys over the real containers: the edit range,
// the batch save with its refusals, the cell rules, the account search, the add window,
// a failed write and an account locked by another workstation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>

#include "accounting/forms/additems.h"
#include "accounting/forms/items.h"
#include "accounting/forms/itemsqry.h"
#include "framework/FormWindow.h"
#include "framework/editing/cmdmenu2.h"
#include "framework/editing/xbrowse.h"
#include "framework/testing/WhenShown.h"
#include "framework/testing/ContainerFormFixture.h"
#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/TableCounterStore.h"
#include "platform/db/locks/WaitHook.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::accounting {
namespace {

using framework::testing::whenShown;
using ui::testing::FormDriver;

// Tests the chart of accounts window by typing and clicking as a user would, then comparing the
// grid with what is stored. The fixture fills a small balanced chart; its helpers open the window,
// choose an edit range, type into cells and read the stored accounts back as text. The tests go
// through a range edit with its save, refused saves and undo, the rules of single cells, the
// search, the add window and writes that fail. Expected messages, picks and window handlers are
// set up before the key or click that brings them on.
db::Value num(int n) { return db::Value::numeric(text::Decimal(n)); }

// Fixture with three accounts in balance: 5000 debit on 1101-000 against 5000 credit on 2101-000,
// and 2102-000 with nothing on either side. Changing these amounts shifts the totals and the
// balance refusals that the tests expect.
class ChartFormTest : public framework::testing::ContainerFormFixture {
protected:
    ChartFormTest() {
        // A form that asks for a private session gets a new one over the same container folder.
        // The fixture's own session then sees what has been stored, not what a window still holds.
        environment.openPrivateSession = [this] {
            auto own = std::make_unique<db::DataSession>();
            const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
            for (const char* name : {"as", "st", "ga", "sg"}) EXPECT_TRUE(own->attachContainer(folder, name).ok());
            return own;
        };
        insert("kind", {{"kindno", c("21")}, {"kindname", c("流動負債")}});
        insert("dept", {{"deptno", c("D1")}, {"deptname", c("管理部")}});
        // A department that exists but has three characters, for the refusal in CellRules.
        insert("dept", {{"deptno", c("D01")}, {"deptname", c("長代號")}});
        insert("items", {{"itemno", c("1101-000")}, {"itemname", c("現金")}, {"remaina", num(5000)}, {"curtype", c("NTD")}});
        // Currency and lock mark are set so that the tests can see them survive a save.
        insert("items", {{"itemno", c("2101-000")}, {"itemname", c("應付帳款")}, {"kindno", c("21")}, {"remainb", num(5000)},
                         {"curtype", c("NTD")}, {"lockmark", c("Y")}});
        insert("items", {{"itemno", c("2102-000")}, {"itemname", c("應付費用")}});
    }
    std::unique_ptr<items> open() {
        auto form = std::make_unique<items>(environment);
        form->start({5, 1});
        FormDriver::showActive(form->form1());
        return form;
    }
    // A box's text typed over, as a user selects it and types.
    static void retype(QLineEdit* box, const QString& text) {
        FormDriver::focus(box);
        FormDriver::press(Qt::Key_A, Qt::ControlModifier);
        FormDriver::type(text);
    }
    static void editRange(items& form, const QString& first, const QString& last, bool cancel = false) {
        // The handler is registered first because the click on editbtn below is what opens the
        // range window. It captures by value, so it keeps its own copies of the two codes.
        whenShown<itemsqry>([=](itemsqry& window) {
            EXPECT_EQ(window.form1()->windowTitle(), QStringLiteral("請選擇欲查詢之科目代號"));
            for (const auto& [box, text] : {std::pair{window.Pchoice_w1->xbeginno, first}, std::pair{window.Pchoice_w1->xendno, last}}) {
                FormDriver::typeOver(box, text);
                // An empty text has no keys to type, so the box is cleared with Backspace.
                if (text.isEmpty()) FormDriver::press(Qt::Key_Backspace);
                FormDriver::press(Qt::Key_Tab);
            }
            FormDriver::click(cancel ? window.Cancelbtn : window.Okbtn);
        });
        FormDriver::click(form.Cmdmenu1->editbtn);
        FormDriver::showActive(form.form1());
    }
    static QTableView* grid(items& form) { return form.Xbrowse1->Grid1; }
    // Column numbers as the tests use them: 0 code, 1 name, 2 debit or credit sign, 3 kind, 4 kind
    // name, 5 debit balance, 8 department, 9 department name.
    static QString cell(items& form, int row, int column) {
        return grid(form)->model()->index(row, column).data().toString().trimmed();
    }
    static int rowOf(items& form, const QString& code) {
        for (int row = 0; row < grid(form)->model()->rowCount(); ++row)
            if (cell(form, row, 0) == code) return row;
        // The code is not in the grid. Callers pass the row straight on to typeCell, so they ask
        // for codes that are shown.
        return -1;
    }
    static void typeCell(items& form, int row, int column, const QString& text) {
        QTableView* view = grid(form);
        if (!view->hasFocus()) FormDriver::focus(view);
        EXPECT_TRUE(FormDriver::typeIntoCell(view, row, column, text)) << row << "," << column;
    }
    // The first row clicked, then 插入: the row added.
    static int insertRow(items& form) {
        FormDriver::clickCell(grid(form), 0, 0);
        FormDriver::click(form.Xbrowse1->Scmdbtn1);
        // Relies on the grid making the inserted row its current one.
        return grid(form)->currentIndex().row();
    }
    static QStringList codesShown(items& form) {
        QStringList out;
        for (int row = 0; row < grid(form)->model()->rowCount(); ++row) out << cell(form, row, 0);
        return out;
    }
    // "code name debit credit kind curtype lockmark" of every stored account.
    QStringList chart() {
        QStringList out;
        // Fields are joined by single blanks, so an empty one leaves two in a row: "1101-000 現金
        // 5000 0  NTD" has no kind. Empty fields at the end are trimmed away.
        db::Cursor* rows = session.query("SELECT * FROM items ORDER BY itemno", {}, "_chart");
        for (rows->goTop(); !rows->eof(); rows->skip())
            out << QString::fromStdString(text::rtrim(rows->value("itemno").text()) + " " + text::rtrim(rows->value("itemname").text()) +
                                          " " + rows->value("remaina").number().toString(0) + " " +
                                          rows->value("remainb").number().toString(0) + " " + text::rtrim(rows->value("kindno").text()) +
                                          " " + text::rtrim(rows->value("curtype").text()) + " " +
                                          text::rtrim(rows->value("lockmark").text()))
                       .trimmed();
        // Closed so that the next call can use the alias again.
        session.close("_chart");
        return out;
    }
    void expectMessage(const QString& message, int answer = 1) {
        // The first character is the message kind, the rest its text. The text is escaped because
        // it is matched as a pattern: the brackets in "[2102-000]" would otherwise stand for a set
        // of characters.
        messages.expect(message.at(0), QRegularExpression::escape(message.mid(1).trimmed()), answer);
    }
    // The chart as the constructor stores it; tests compare with it to show that nothing was
    // written.
    const QStringList before{QStringLiteral("1101-000 現金 5000 0  NTD"), QStringLiteral("2101-000 應付帳款 0 5000 21 NTD Y"),
                             QStringLiteral("2102-000 應付費用 0 0")};
};

TEST_F(ChartFormTest, EditARangeChangeInsertRemoveAndSave) {
    auto form = open();
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("科目基本資料管理系統"));
    EXPECT_EQ(codesShown(*form).size(), 3);
    EXPECT_EQ(form->Debit->text(), QStringLiteral("5,000"));
    EXPECT_EQ(form->Credit->text(), QStringLiteral("5,000"));
    EXPECT_FALSE(form->Cmdmenu1->showbtn->isVisible());
    EXPECT_FALSE(form->Xbrowse1->Scmdbtn1->isEnabled());

    expectMessage(QStringLiteral("W請選擇欲查詢或修改之科目代號!"));
    editRange(*form, QString(), QString(), true);
    messages.verifyAllConsumed();
    // In these tests pCondflag is 3 while a range is being edited and 2 outside of it, so a
    // cancelled range leaves the window browsing.
    EXPECT_EQ(form->pCondflag(), 2);

    editRange(*form, QStringLiteral("2101-000"), QStringLiteral("2102-000"));
    EXPECT_EQ(form->pCondflag(), 3);
    EXPECT_EQ(form->xlocalbitemno, QStringLiteral("2101-000"));
    EXPECT_EQ(codesShown(*form), (QStringList{QStringLiteral("2101-000"), QStringLiteral("2102-000")}));
    EXPECT_FALSE(form->Addbtn->isEnabled());
    EXPECT_TRUE(form->Xbrowse1->Scmdbtn1->isEnabled());
    EXPECT_EQ(form->Credit->text(), QStringLiteral("5,000")) << "the totals are the loaded rows'";
    // The 5000 debit belongs to 1101-000, which lies outside the range.
    EXPECT_EQ(form->Debit->text(), QStringLiteral("0"));

    typeCell(*form, rowOf(*form, QStringLiteral("2101-000")), 1, QStringLiteral("應付票據"));
    // The name @x marks an account for removal, here even after a leading blank; 2102-000 is gone
    // from the chart after the save.
    typeCell(*form, rowOf(*form, QStringLiteral("2102-000")), 1, QStringLiteral(" @x"));
    const int added = insertRow(*form);
    typeCell(*form, added, 0, QStringLiteral("2103000"));  // the dash is the mask's
    EXPECT_EQ(cell(*form, added, 0), QStringLiteral("2103-000"));
    // 2103-000 begins with 21, so kind 21 is filled in and its name follows from the kind table.
    EXPECT_EQ(cell(*form, added, 3), QStringLiteral("21")) << "the kind from the code";
    EXPECT_EQ(cell(*form, added, 4), QStringLiteral("流動負債"));
    typeCell(*form, added, 1, QStringLiteral("應付薪資"));
    typeCell(*form, added, 8, QStringLiteral("D1"));
    EXPECT_EQ(cell(*form, added, 9), QStringLiteral("管理部"));
    FormDriver::focus(grid(*form));
    // F3 pressed in the grid saves, as savebtn does in the other tests. The loaded rows alone
    // stand at 0 against 5,000, yet the save goes through, so the balance check must take in
    // 1101-000 outside the range as well.
    FormDriver::press(Qt::Key_F3, Qt::NoModifier, grid(*form));
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_TRUE(form->Addbtn->isEnabled());
    EXPECT_FALSE(form->Xbrowse1->Scmdbtn1->isEnabled());
    EXPECT_EQ(chart(), (QStringList{before[0], QStringLiteral("2101-000 應付票據 0 5000 21 NTD Y"), QStringLiteral("2103-000 應付薪資 0 0 21")}))
        << "the ledger program's fields are kept";
    const auto dept = session.queryValue("SELECT deptno FROM items WHERE itemno = '2103-000'");
    EXPECT_EQ(dept->text(), "D1");
    // After a save the grid keeps the edited range with its new row; undo, by contrast, goes back
    // to the whole chart.
    EXPECT_EQ(codesShown(*form), (QStringList{QStringLiteral("2101-000"), QStringLiteral("2103-000")})) << "not re-read";
    QStringList statuses;
    for (const auto& shown : messages.statusTexts()) statuses << shown.text;
    // contains() compares whole entries, so one status text has to equal this complete line, with
    // its checks in this order.
    EXPECT_TRUE(statuses.contains(QStringLiteral("科目重複檢查-ok-餘額借貸檢查-ok-科目資料回存中!"))) << statuses.join(u'|').toStdString();
}

TEST_F(ChartFormTest, RefusedSavesStayInEditAndUndoBringsTheRowsBack) {
    auto form = open();
    editRange(*form, QStringLiteral("2101-000"), QStringLiteral("2102-000"));
    // Removing 2101-000 takes away the 5000 credit, leaving 5000 debit against 0 in the chart, so
    // the save is refused.
    typeCell(*form, rowOf(*form, QStringLiteral("2101-000")), 1, QStringLiteral("@x"));
    expectMessage(QStringLiteral("W期初餘額借貸不平衡,無法存檔,請修正!!"));
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 3);
    EXPECT_EQ(codesShown(*form), QStringList{QStringLiteral("2102-000")}) << "the removed row has left the grid";
    EXPECT_EQ(grid(*form)->currentIndex().column(), 0) << "the focus on the code cell";
    EXPECT_EQ(chart(), before);

    // A copied row repeats its code.
    FormDriver::clickCell(grid(*form), 0, 0);
    FormDriver::click(form->Xbrowse1->Scmdbtn3);
    // The removed 2101-000 still leaves the chart out of balance, yet the repeated code is what
    // gets reported: that check comes before the balance.
    expectMessage(QStringLiteral("S科目代號[2102-000]重覆,請修正!!"));
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 3);

    FormDriver::click(form->Cmdmenu1->abortbtn);
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(codesShown(*form).size(), 3) << "undo shows the whole chart";
    EXPECT_TRUE(form->Addbtn->isEnabled());
    EXPECT_EQ(form->Debit->text(), QStringLiteral("5,000"));
    EXPECT_EQ(chart(), before);
}

TEST_F(ChartFormTest, CellRules) {
    auto form = open();
    editRange(*form, QStringLiteral("2102-000"), QStringLiteral("2102-000"));
    struct Case {
        const char* typed;
        bool accepted;
    } sides[] = {{"+", true}, {"-", true}, {"", true}, {" +", false}, {" -", false}, {"x", false}};
    for (const Case& k : sides) {
        SCOPED_TRACE(k.typed);
        // Puts a "-" in the cell before each case. A refused entry must then leave the cell blank,
        // neither keeping this sign nor the text typed.
        typeCell(*form, 0, 2, QStringLiteral("- "));
        if (!k.accepted) expectMessage(QStringLiteral("S請以 + 或空白表示借方科目,以 - 表示貸方科目"));
        // An empty case has no keys to type, so a blank stands for it.
        if (*k.typed) {
            typeCell(*form, 0, 2, QString::fromLatin1(k.typed));
        } else {
            typeCell(*form, 0, 2, QStringLiteral(" "));
        }
        messages.verifyAllConsumed();
        EXPECT_EQ(cell(*form, 0, 2), k.accepted ? QString::fromLatin1(k.typed).trimmed() : QString());
    }
    // A code against the mask is not taken; a department longer than the chart's two.
    typeCell(*form, 0, 0, QStringLiteral("21A2-000"));
    EXPECT_EQ(cell(*form, 0, 0), QStringLiteral("2102-000"));
    expectMessage(QStringLiteral("W會計科目之部門代號只能2碼"));
    // D01 is in the dept table, so it is the length that refuses it, and the cell is left empty.
    typeCell(*form, 0, 8, QStringLiteral("D01"));
    messages.verifyAllConsumed();
    EXPECT_EQ(cell(*form, 0, 8), QString());
    // A balance moves its total; the grid stays on the row.
    const int added = insertRow(*form);
    typeCell(*form, added, 5, QStringLiteral("1234"));
    // The one account loaded has no balance, so the total is the new row's 1234 by itself.
    EXPECT_EQ(form->Debit->text(), QStringLiteral("1,234"));
    EXPECT_EQ(grid(*form)->currentIndex().row(), added);
    FormDriver::click(form->Cmdmenu1->abortbtn);

    // Mark 348 "1": any eight characters, the kind still from the first two.
    form.reset();
    setMark(348, QStringLiteral("1"));
    form = open();
    editRange(*form, QStringLiteral("2102-000"), QStringLiteral("2102-000"));
    const int free = insertRow(*form);
    typeCell(*form, free, 0, QStringLiteral("AB12CD34"));
    EXPECT_EQ(cell(*form, free, 0), QStringLiteral("AB12CD34"));
    // AB is not in the kind table; the first two characters are taken over all the same.
    EXPECT_EQ(cell(*form, free, 3), QStringLiteral("AB"));
}

TEST_F(ChartFormTest, SearchMovesToTheFirstAccountBeginningWithTheAnswer) {
    auto form = open();
    // The queued answer stands for the user's choice in the search window. Both 2101-000 and
    // 2102-000 begin with 21, and the first of them, row 1, is expected.
    dialogs.expectPick(QStringLiteral("itemsfmt"), QStringLiteral("21"));
    FormDriver::click(form->Cmdmenu1->seabtn);
    EXPECT_EQ(grid(*form)->currentIndex().row(), 1);
    EXPECT_EQ(grid(*form)->currentIndex().column(), 0);
    // The answer of a search that was quit, padded to eight characters. The current row goes back
    // from 1 to 0.
    dialogs.expectPick(QStringLiteral("itemsfmt"), QStringLiteral("NOSHOW  "));
    FormDriver::click(form->Cmdmenu1->seabtn);
    EXPECT_EQ(grid(*form)->currentIndex().row(), 0) << "the reloaded chart, not moved";
    dialogs.expectPick(QStringLiteral("itemsfmt"), QStringLiteral("9"));
    FormDriver::click(form->Cmdmenu1->seabtn);
    EXPECT_EQ(grid(*form)->currentIndex().row(), 0) << "none: the first row";
    // Checks that the print button opens the chart print; nothing is printed here.
    dialogs.expectPick(QStringLiteral("pitems"), QString());
    FormDriver::click(form->Cmdmenu1->prnbtn);
    dialogs.verifyAllConsumed();
}

TEST_F(ChartFormTest, AddWindowRefusesAnAgreeingCodeAndAddsTheOthers) {
    auto form = open();
    whenShown<additems>([this](additems& window) {
        EXPECT_EQ(window.form1()->windowTitle(), QStringLiteral("新增會計科目視窗"));
        FormDriver::focus(window.Code->Text1);
        // The stored code is 2101-000. A shorter code that agrees with its beginning counts as
        // already there.
        FormDriver::type(QStringLiteral("2101"));
        FormDriver::focus(window.Name->Text1);
        FormDriver::type(QStringLiteral("短代號"));
        expectMessage(QStringLiteral("S此科目代號已存在無法新增,請修正!"));
        FormDriver::click(window.Okbtn);
        EXPECT_EQ(window.Code->Text1->text(), QStringLiteral("2101")) << "the window keeps its input";
        retype(window.Code->Text1, QStringLiteral("2105-000"));
        retype(window.Side->Text1, QStringLiteral("-"));
        // The kind chosen from the list its click opens.
        FormDriver::click(window.Kind);
        ASSERT_TRUE(window.Kind->view()->isVisible());
        FormDriver::clickCell(window.Kind->view(), window.Kind->findData(QStringLiteral("21")), 0);
        // The focus moves on to the next field before the looked-up name is checked, here for the
        // kind and below for the department.
        FormDriver::focus(window.Dept->Text1);
        EXPECT_EQ(window.KindName->Text1->text(), QStringLiteral("流動負債"));
        FormDriver::type(QStringLiteral("D1"));
        FormDriver::focus(window.EnglishName->Text1);
        EXPECT_EQ(window.DeptName->Text1->text(), QStringLiteral("管理部"));
        FormDriver::type(QStringLiteral("Salaries"));
        expectMessage(QStringLiteral("Y存檔完成,是否繼續新增?"), int(ui::MessageButton::Yes));
        FormDriver::click(window.Okbtn);
        EXPECT_EQ(window.Code->Text1->text(), QString()) << "Yes clears the fields";
        EXPECT_EQ(window.Kind->currentIndex(), 0);
        // Only the code is typed this time. The stored line "3101-000  0 0" has neither name nor
        // kind, which shows that the earlier input was really cleared and that this window does
        // not take the kind from the code.
        retype(window.Code->Text1, QStringLiteral("3101-000"));
        expectMessage(QStringLiteral("Y存檔完成,是否繼續新增?"), int(ui::MessageButton::No));
        FormDriver::click(window.Okbtn);
    });
    FormDriver::click(form->Addbtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(chart(), (QStringList{before[0], before[1], before[2], QStringLiteral("2105-000 短代號 0 0 21"),
                                    QStringLiteral("3101-000  0 0")}));
    // chart() leaves out the sign, the department and the English name, so they are read here in
    // one joined text.
    const auto side = session.queryValue("SELECT short || '|' || deptno || '|' || eitemname FROM items WHERE itemno = '2105-000'");
    EXPECT_EQ(side->text(), "-|D1|Salaries");
    EXPECT_EQ(codesShown(*form).size(), 5) << "the chart is read again";
}

TEST_F(ChartFormTest, AFailedOrLockedWriteLeavesTheChartAndReturnsToBrowse) {
    auto form = open();
    editRange(*form, QStringLiteral("2101-000"), QStringLiteral("2102-000"));
    typeCell(*form, 0, 1, QStringLiteral("改"));
    // The fault is set on the form's own session, so the fixture can still read the chart
    // afterwards. It is lifted again before the second part.
    form->session().setFaultInjection({0, true});
    expectMessage(QStringLiteral("S存檔不成功,請重存!"));
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    form->session().setFaultInjection({});
    // A failed write ends the edit, unlike a refused save, which stays at 3.
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(chart(), before);

    // Another workstation holds 2102-000; the wait is given up at once.
    db::LockManager other;
    const auto recno = session.queryValue("SELECT _recno AS rn FROM items WHERE itemno = '2102-000'");
    ASSERT_EQ(other.lockRecord(db::TableCounterStore::lockFileOf(session, "items"), "items", recno->integerValue()),
              db::LockResult::Acquired);
    db::setNoWaitForTests(true);
    editRange(*form, QStringLiteral("2101-000"), QStringLiteral("2102-000"));
    // Row 0 is 2101-000, not the locked account. One locked account in the range is enough to stop
    // the whole save, and the changed name is not stored either.
    typeCell(*form, 0, 1, QStringLiteral("改"));
    expectMessage(QStringLiteral("S存檔不成功,請重存!"));
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(chart(), before);
}

}  // namespace
}  // namespace orlex::accounting
