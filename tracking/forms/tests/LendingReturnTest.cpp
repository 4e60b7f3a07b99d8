// The lending and return forms driven by keys over one set of tables: lines, keys and
// numbers of a lending slip, its print, and returns that book onto its lines under
// re-saves, deletes, loads, a changed lending number and another session's saves.
#include <gtest/gtest.h>

#include <tuple>

#include <QTableView>
#include <QTest>
#include <QTimer>

#include "framework/testing/PdfReportOutput.h"
#include "tracking/forms/bkin.h"
#include "tracking/forms/brout.h"
#include "tracking/forms/pbrout.h"
#include "tracking/forms/tests/TrackingFormFixture.h"

namespace orlex::tracking {
namespace {

using ui::testing::FormDriver;
using namespace testing;

// Drives the lending form, the return form and the lending print through clicks and keys, then
// checks the stored tables, the grids and the PDF text. The helpers open a form, fill a slip and
// save it, and a test combines them so that a return is booked against lines a lending form has
// just stored. The fixture's message and dialog queues must be loaded before the click that raises
// the message or list. Most checks come down to shipped(), the returned quantities of a lending
// slip in line order.
class LendingReturnTest : public TrackingFormFixture {
protected:
    // Marks 315 and 317 supply the leading letter of the numbers: the first lending slip becomes
    // B00001 and the first return R00001. A test that changes a mark must do so before it opens
    // its form.
    LendingReturnTest() {
        for (int mark : {314, 316}) setMark(mark, QStringLiteral("0"));
        setMark(315, QStringLiteral("B"));
        setMark(317, QStringLiteral("R"));
    }
    std::unique_ptr<brout> openLending() {
        auto form = std::make_unique<brout>(environment, framework::PrintSetterServices{});
        form->start({2, 2});
        FormDriver::showActive(form->form1());
        return form;
    }
    std::unique_ptr<bkin> openReturn() {
        auto form = std::make_unique<bkin>(environment);
        form->start({2, 3});
        FormDriver::showActive(form->form1());
        return form;
    }
    // Types into a cell (0-based column) through its editor and leaves it with Tab.
    static void typeCell(framework::xbrowse* lines, int row, int column, const QString& text) {
        EXPECT_TRUE(FormDriver::typeIntoCell(lines->Grid1, row, column, text, Qt::Key_Tab)) << row << "," << column;
    }
    // Down from the first cell of a row: the grid adds the next row below the last.
    static void downFrom(QTableView* grid, int row) {
        FormDriver::clickCell(grid, row, 0);
        FormDriver::press(Qt::Key_Down);
    }
    // A lending line typed on a new grid row: asset and quantity.
    static void lendLine(brout& form, int row, const char* astno, const char* qty) {
        // The grid must already have its first row, so only later rows are added by pressing Down
        // on the row above. The line number typed last is one more than the row: row 0 gets 1.
        QTableView* grid = form.Xbrowse1->Grid1;
        if (row > 0) downFrom(grid, row - 1);
        typeCell(form.Xbrowse1, row, 1, QString::fromLatin1(astno));
        typeCell(form.Xbrowse1, row, 5, QString::fromLatin1(qty));
        typeCell(form.Xbrowse1, row, 0, QString::number(row + 1));
    }
    // Saves a new lending slip by keys: lender K1, lines of (asset, quantity).
    std::string lendSlip(brout& form, const std::vector<std::pair<const char*, const char*>>& lines) {
        // Focusing the grid before the loop creates the first row that lendLine needs. Answering
        // No to the question keeps the saved slip on the form, so its number can still be read
        // from the box. The message queue is not verified here; a caller that cares does it.
        FormDriver::click(form.Cmdmenu1->newbtn);
        typeInto(form.Keeperno->Text1, QStringLiteral("K1"));
        typeInto(form.Titleno->Text1, QStringLiteral("C1"));
        FormDriver::focus(form.Xbrowse1->Grid1);
        for (std::size_t n = 0; n < lines.size(); ++n) lendLine(form, int(n), lines[n].first, lines[n].second);
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), kNo);
        FormDriver::click(form.Cmdmenu1->savebtn);
        return orlex::text::rtrim(form.Fgetkey1->Text1->text().toStdString());
    }
    // A new return slip against `broutno`, loaded from it or with typed lines.
    void returnSlip(bkin& form, const char* broutno, const std::vector<std::pair<const char*, const char*>>& typed, bool load) {
        // Leaves the slip unsaved, so a test can save it or expect a refusal. The asset goes in
        // before the quantity because accepting an asset fills in the outstanding quantity, which
        // the typed one then replaces. The quantity is column 6 here, but column 5 on the lending
        // grid.
        FormDriver::click(form.Cmdmenu1->newbtn);
        typeInto(form.Broutno->Text1, QString::fromLatin1(broutno));
        if (load) FormDriver::click(form.Load);
        FormDriver::focus(form.Xbrowse1->Grid1);
        for (std::size_t n = 0; n < typed.size(); ++n) {
            QTableView* grid = form.Xbrowse1->Grid1;
            if (n > 0) downFrom(grid, int(n) - 1);
            typeCell(form.Xbrowse1, int(n), 1, QString::fromLatin1(typed[n].first));
            typeCell(form.Xbrowse1, int(n), 6, QString::fromLatin1(typed[n].second));
            typeCell(form.Xbrowse1, int(n), 0, QString::number(n + 1));
        }
    }
    // Only a new return asks whether to go on; a re-save asks nothing, so no message may be queued
    // for it. The lending form differs and asks after edits too.
    void saveReturn(bkin& form, bool isNew = true) {
        if (isNew) messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
        FormDriver::click(form.Cmdmenu1->savebtn);
        messages.verifyAllConsumed();
    }
    // Answers the asset query window that opens next: the number typed and the query run,
    // or the window cancelled when `astno` is empty.
    static void answerAssetQuery(const QString& astno) {
        // Must be called before the click that opens the window: the modal window runs its own
        // event loop inside that click, and the timer queued here fires in that loop. Called
        // afterwards, it would never get the chance to answer.
        QTimer::singleShot(0, [astno] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_NE(window, nullptr) << "no asset query window";
            if (!astno.isEmpty()) {
                auto* number = window->findChild<framework::fgetkey*>(QStringLiteral("Fgetkey_astno"));
                ASSERT_NE(number, nullptr);
                FormDriver::typeOver(number->Text1, astno);
            }
            FormDriver::click(window->findChild<QPushButton*>(astno.isEmpty() ? QStringLiteral("Cancelbtn") : QStringLiteral("Okbtn")));
        });
    }
    static void rightClickCell(QTableView* grid, int row, int column) {
        // A table view takes its mouse events on the viewport, and visualRect gives viewport
        // coordinates, so the click goes there and not to the view itself.
        QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier,
                          grid->visualRect(grid->model()->index(row, column)).center());
    }
    static QString cell(framework::xbrowse* lines, int row, int column) {
        return lines->Grid1->model()->index(row, column).data().toString().trimmed();
    }
    std::string shipped(const std::string& broutno = "B00001") {
        return column("SELECT shipqty FROM as_broitem WHERE broutno = '" + broutno + "' ORDER BY line_no");
    }
};

TEST_F(LendingReturnTest, AnEmptyDateBoxEnteredShowsTodaySelectedAndTakesDigitsInTheDateFormat) {
    // Both cases stand on the same day: 2024 less 1911 is ROC year 113. The typed digits carry no
    // separators, seven for the ROC date and eight for the Gregorian one, and the box must put
    // them in.
    for (const auto& [setting, today, typed, shown] :
         {std::tuple{'0', "113.03.15", "1151201", "115.12.01"}, std::tuple{'2', "2024/03/15", "20261201", "2026/12/01"}}) {
        SCOPED_TRACE(typed);
        state.switches.dateType = setting;
        setMark(31, QString(QLatin1Char(setting)));
        auto form = openLending();
        FormDriver::click(form->Cmdmenu1->newbtn);
        QLineEdit* box = form->Bkindate->Text1;
        FormDriver::click(box);
        EXPECT_EQ(box->text().trimmed(), QString::fromLatin1(today));
        EXPECT_EQ(box->selectedText(), box->text()) << "the first key replaces the date shown";
        FormDriver::type(QString::fromLatin1(typed));
        FormDriver::press(Qt::Key_Tab);
        EXPECT_EQ(box->text().trimmed(), QString::fromLatin1(shown));
        // Gives up the new slip so that the next round starts with nothing pending.
        FormDriver::click(form->Cmdmenu1->abortbtn);
    }
}

TEST_F(LendingReturnTest, LendingLinesKeysAndNumbers) {
    auto form = openLending();
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("資產出借管理系統"));
    // Lines without asset or quantity are dropped: a header alone.
    FormDriver::click(form->Cmdmenu1->newbtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text(), QStringLiteral("B00001"));
    FormDriver::focus(form->Xbrowse1->Grid1);
    // The asset is valid and only the quantity is 0, which is enough for the line to be dropped at
    // the save.
    lendLine(*form, 0, "A1", "0");
    typeCell(form->Xbrowse1, 0, 5, QStringLiteral("0"));
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), kNo);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(number("SELECT count(*) FROM as_brout"), "1");
    EXPECT_EQ(number("SELECT count(*) FROM as_broitem"), "0");

    // Three lines, then a line inserted after the first: key 4, lines renumbered 1 to 4.
    EXPECT_EQ(lendSlip(*form, {{"A1", "5"}, {"A2", "2"}, {"A3", "1"}}), "B00002");
    messages.verifyAllConsumed();
    // Keys follow the order of entry, so at first they equal the line numbers. The insertion below
    // pulls the two apart.
    EXPECT_EQ(column("SELECT pkno FROM as_broitem WHERE broutno = 'B00002' ORDER BY line_no"), "1 2 3");
    EXPECT_EQ(text("SELECT tradedate FROM as_broitem WHERE broutno = 'B00002' LIMIT 1"), "2024/03/15");
    FormDriver::click(form->Cmdmenu1->editbtn);
    ASSERT_EQ(form->pCondflag(), 3);
    // The insert button works from the current cell, so row 0 is clicked first and the new line
    // appears as row 1.
    FormDriver::clickCell(form->Xbrowse1->Grid1, 0, 1);
    FormDriver::click(form->Xbrowse1->Scmdbtn1);
    typeCell(form->Xbrowse1, 1, 1, QStringLiteral("A2"));
    typeCell(form->Xbrowse1, 1, 5, QStringLiteral("1"));
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), kNo);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // The old lines keep keys 1, 2 and 3 although two of them moved down; the inserted one takes
    // the next free key. Return lines store these keys in bpkno, so renumbering them would point
    // returns at the wrong lines.
    EXPECT_EQ(column("SELECT pkno FROM as_broitem WHERE broutno = 'B00002' ORDER BY line_no"), "1 4 2 3");
    EXPECT_EQ(column("SELECT line_no FROM as_broitem WHERE broutno = 'B00002' ORDER BY line_no"), "1 2 3 4");
    // A deleted line does not lower imaxno.
    FormDriver::click(form->Cmdmenu1->editbtn);
    // Row 3 is the old third line, with key 3, so the keys left are 1, 4 and 2.
    FormDriver::clickCell(form->Xbrowse1->Grid1, 3, 1);
    FormDriver::click(form->Xbrowse1->Scmdbtn2);
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), kNo);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(number("SELECT count(*) FROM as_broitem WHERE broutno = 'B00002'"), "3");
    EXPECT_EQ(number("SELECT imaxno FROM as_brout WHERE broutno = 'B00002'"), "4");
}

TEST_F(LendingReturnTest, SerialNumbersPreviewAndTakeAcrossSessions) {
    // A blank leading letter must survive as a real character, which is why the numbers below are
    // compared untrimmed.
    setMark(315, QStringLiteral(" "));
    auto first = openLending();
    auto second = openLending();
    FormDriver::click(first->Cmdmenu1->newbtn);
    FormDriver::click(second->Cmdmenu1->newbtn);
    EXPECT_EQ(first->Fgetkey1->Text1->text(), QStringLiteral(" 00001"));
    EXPECT_EQ(second->Fgetkey1->Text1->text(), QStringLiteral(" 00001")) << "both see one preview";
    for (auto* form : {first.get(), second.get()}) {
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), kNo);
        FormDriver::click(form->Cmdmenu1->savebtn);
    }
    messages.verifyAllConsumed();
    // The preview reserves nothing: the first save takes 1 and the second, which had shown the
    // same number, moves on to 2. The two blanks in the middle are the separator and the second
    // number's own leading blank.
    EXPECT_EQ(column("SELECT broutno FROM as_brout ORDER BY broutno"), " 00001  00002");
}

TEST_F(LendingReturnTest, ALendingSaveKeepsReturnsAndRefusesLendingBelowThem) {
    auto lending = openLending();
    ASSERT_EQ(lendSlip(*lending, {{"A1", "5"}, {"A2", "2"}}), "B00001");
    // Another workstation returns 3 of A1 while the lending slip is open here.
    auto returns = openReturn();
    // The last argument is false because a load would bring in both lines, and only A1 is to come
    // back.
    returnSlip(*returns, "B00001", {{"A1", "3"}}, false);
    saveReturn(*returns);
    EXPECT_EQ(shipped(), "3 0");
    // Back at the lending window.
    FormDriver::showActive(lending->form1());
    QTableView* grid = lending->Xbrowse1->Grid1;
    FormDriver::click(lending->Cmdmenu1->editbtn);
    typeCell(lending->Xbrowse1, 1, 9, QStringLiteral("備註"));
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), kNo);
    FormDriver::click(lending->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(shipped(), "3 0") << "the re-save keeps the return";
    EXPECT_EQ(text("SELECT rem2 FROM as_broitem WHERE line_no = 2"), "備註");
    // A copy starts with nothing returned.
    FormDriver::click(lending->Cmdmenu1->editbtn);
    FormDriver::clickCell(grid, 0, 1);
    FormDriver::click(lending->Xbrowse1->Scmdbtn3);
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), kNo);
    FormDriver::click(lending->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(shipped(), "3 0 0");
    EXPECT_EQ(column("SELECT pkno FROM as_broitem ORDER BY line_no"), "1 2 3");
    // Lending 2 where 3 came back is refused; the tables keep what they held.
    FormDriver::click(lending->Cmdmenu1->editbtn);
    typeCell(lending->Xbrowse1, 0, 5, QStringLiteral("2"));
    // Confirms that the 2 reached the grid, so the refusal that follows is about this value and
    // not about an unfinished cell edit.
    EXPECT_EQ(FormDriver::cellText(grid, 0, 5).trimmed(), QStringLiteral("2"));
    messages.expect(QLatin1Char('S'), QStringLiteral("出借數量不可小於已歸還數量:\n項次 1 A1"), kOk);
    FormDriver::click(lending->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // The form is still in its edit state after the refusal, with the stored quantities 5, 2 and 5
    // untouched.
    EXPECT_EQ(lending->pCondflag(), 3);
    EXPECT_EQ(column("SELECT tradeqty FROM as_broitem ORDER BY line_no"), "5 2 5");
}

TEST_F(LendingReturnTest, ReturnsBookOnTheLendingLines) {
    auto lending = openLending();
    ASSERT_EQ(lendSlip(*lending, {{"A1", "5"}, {"A2", "2"}, {"A1", "4"}}), "B00001");
    auto form = openReturn();
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("資產歸還管理系統"));
    // The load needs a lending number.
    FormDriver::click(form->Cmdmenu1->newbtn);
    messages.expect(QLatin1Char('w'), QStringLiteral("請輸入出借單號"), kOk);
    FormDriver::click(form->Load);
    messages.verifyAllConsumed();
    FormDriver::click(form->Cmdmenu1->abortbtn);

    // A returns 2 of A1: the asset cell fills the outstanding 5, typed down to 2.
    returnSlip(*form, "B00001", {{"A1", "2"}}, false);
    EXPECT_EQ(form->Tradedate->text(), QStringLiteral("113.03.15"));
    EXPECT_EQ(form->Keeperno->text(), QStringLiteral("K1"));
    saveReturn(*form);
    EXPECT_EQ(shipped(), "2 0 0");
    const std::string slipA = text("SELECT bkinno FROM as_bkin");
    EXPECT_EQ(slipA, "R00001");
    // B loads what is out: 3 of A1 on line 1, 2 of A2, 4 of A1 on line 3; its keys are its own.
    returnSlip(*form, "B00001", {}, true);
    EXPECT_EQ(form->Xbrowse1->Grid1->model()->rowCount(), 3);
    saveReturn(*form);
    // The load offers 5 - 2 = 3, then 2 and 4, and saving it brings the three lines to 2 + 3, 0 +
    // 2 and 0 + 4.
    EXPECT_EQ(shipped(), "5 2 4");
    EXPECT_EQ(column("SELECT bpkno FROM as_bkiitem WHERE bkinno = 'R00002' ORDER BY line_no"), "1 2 3");
    // A copied line gets a key of its own.
    FormDriver::click(form->Cmdmenu1->editbtn);
    QTableView* grid = form->Xbrowse1->Grid1;
    FormDriver::focus(grid);
    FormDriver::click(form->Xbrowse1->Scmdbtn3);
    ASSERT_EQ(grid->model()->rowCount(), 4);
    std::string keys;
    // The keys are read from the form's own cursor because the copied line is not saved yet and
    // the table would show only three.
    db::Cursor* copied = form->session().cursor("bkiitem_v");
    for (copied->goTop(); !copied->eof(); copied->skip()) keys += copied->value("pkno").number().toString(0) + " ";
    EXPECT_EQ(keys, "1 2 3 4 ");
    // The copy returns line 1's 3 again: more than is out.
    messages.expect(QLatin1Char('S'), QStringLiteral("歸還數量超過未歸還數量:\n項次 1 A1\n項次 4 A1"), kOk);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 3);
    FormDriver::click(form->Cmdmenu1->abortbtn);
    EXPECT_EQ(shipped(), "5 2 4");
    // An unchanged re-save keeps every quantity.
    FormDriver::click(form->Cmdmenu1->editbtn);
    saveReturn(*form, false);
    EXPECT_EQ(shipped(), "5 2 4");
    // Deleting A takes its 2 off.
    form->showSlip(QString::fromStdString(slipA));
    messages.expect(QLatin1Char('Y'), QStringLiteral("確定刪除本筆資料"), kYes);
    messages.expect(QLatin1Char('S'), QStringLiteral("刪除做業已完成!"), kOk);
    FormDriver::click(form->Cmdmenu1->delbtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(shipped(), "3 2 4");
    EXPECT_EQ(number("SELECT count(*) FROM as_bkiitem WHERE bkinno = 'R00001'"), "0");
}

TEST_F(LendingReturnTest, AnAssetPickedOrQueriedIntoAGridCellIsTakenAsATypedOne) {
    auto lending = openLending();
    EXPECT_TRUE(lending->Fgetkey1->Text1->isReadOnly()) << "a serial number is shown, not typed";
    EXPECT_EQ(lending->Fgetkey1->Text1->focusPolicy(), Qt::ClickFocus) << "Tab passes it by; a click reaches its pick list";
    ASSERT_EQ(lendSlip(*lending, {{"A1", "5"}, {"A2", "2"}}), "B00001");
    // A right click on the lending grid's asset cell asks the asset query; a cancel keeps the cell.
    FormDriver::click(lending->Cmdmenu1->editbtn);
    answerAssetQuery(QStringLiteral("A3"));
    rightClickCell(lending->Xbrowse1->Grid1, 0, 1);
    EXPECT_EQ(cell(lending->Xbrowse1, 0, 1), QStringLiteral("A3"));
    answerAssetQuery(QString());
    rightClickCell(lending->Xbrowse1->Grid1, 0, 1);
    EXPECT_EQ(cell(lending->Xbrowse1, 0, 1), QStringLiteral("A3"));
    FormDriver::click(lending->Cmdmenu1->abortbtn);

    // On the return grid a picked or queried asset takes its lending line's outstanding
    // quantity, as a typed one does, though the list held the focus meanwhile.
    auto form = openReturn();
    EXPECT_TRUE(form->Fgetkey1->Text1->isReadOnly());
    FormDriver::click(form->Cmdmenu1->newbtn);
    typeInto(form->Broutno->Text1, QStringLiteral("B00001"));
    QTableView* grid = form->Xbrowse1->Grid1;
    FormDriver::focus(grid);  // entering gives the new slip its first row
    FormDriver::clickCell(grid, 0, 1);
    // The callback runs while the list is being answered and takes the focus away, as a real list
    // window would. The picked asset must still go through the same steps as a typed one.
    dialogs.expectPick(QStringLiteral("seekasset"), QStringLiteral("A2"), [](const ui::PickRequest&) {
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    });
    FormDriver::press(Qt::Key_F2, Qt::NoModifier, grid);
    dialogs.verifyAllConsumed();
    EXPECT_EQ(cell(form->Xbrowse1, 0, 1), QStringLiteral("A2"));
    EXPECT_EQ(cell(form->Xbrowse1, 0, 6), QStringLiteral("2"));
    downFrom(grid, 0);
    answerAssetQuery(QStringLiteral("A1"));
    rightClickCell(grid, 1, 1);
    EXPECT_EQ(cell(form->Xbrowse1, 1, 1), QStringLiteral("A1"));
    EXPECT_EQ(cell(form->Xbrowse1, 1, 6), QStringLiteral("5"));
    typeCell(form->Xbrowse1, 1, 0, QStringLiteral("2"));
    saveReturn(*form);
    EXPECT_EQ(shipped(), "5 2");
}

TEST_F(LendingReturnTest, OverReturnsNewLendingNumbersAndFailuresKeepTheLinesRight) {
    auto lending = openLending();
    ASSERT_EQ(lendSlip(*lending, {{"A1", "5"}}), "B00001");
    ASSERT_EQ(lendSlip(*lending, {{"A1", "3"}}), "B00002");
    auto form = openReturn();
    returnSlip(*form, "B00001", {{"A1", "6"}}, false);
    messages.expect(QLatin1Char('S'), QStringLiteral("歸還數量超過未歸還數量:\n項次 1 A1"), kOk);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 1) << "refused before the number is taken";
    EXPECT_EQ(number("SELECT count(*) FROM as_bkin"), "0");
    // The refused slip is still open as a new one, so correcting the quantity from 6 to 2 is
    // enough and nothing else is typed again.
    typeCell(form->Xbrowse1, 0, 6, QStringLiteral("2"));
    saveReturn(*form);
    EXPECT_EQ(shipped("B00001"), "2");
    // A new lending number moves the return to the other slip.
    FormDriver::click(form->Cmdmenu1->editbtn);
    typeInto(form->Broutno->Text1, QStringLiteral("B00002"));
    saveReturn(*form, false);
    // The 2 is taken off the old slip's line and put on the new slip's, which has 3 out.
    EXPECT_EQ(shipped("B00001") + "/" + shipped("B00002"), "0/2");
    // An injected failure: slip and returned quantities as before.
    FormDriver::click(form->Cmdmenu1->editbtn);
    typeCell(form->Xbrowse1, 0, 6, QStringLiteral("1"));
    db::FaultInjection faults;
    // Failing the second write rather than the first means that something has already been written
    // when the save stops, so the unchanged quantities below show that it is undone.
    faults.failWriteNumber = 2;
    form->session().setFaultInjection(faults);
    messages.expect(QLatin1Char('S'), QStringLiteral("存檔不成功,請重存!"), kOk);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // The injection is removed before the delete below, which has to write for real.
    form->session().setFaultInjection({});
    // A failed save leaves state 2, unlike a refused one, which stays in 3.
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(shipped("B00002"), "2");
    EXPECT_EQ(number("SELECT tradeqty FROM as_bkiitem"), "2");
    // Its lending slip's lines gone: deleting the return books nothing and still removes it.
    db::Cursor* gone = session.use("as_broitem", "gone");
    ASSERT_TRUE(gone->deleteWhere("broutno = 'B00002'").ok());
    session.close("gone");
    messages.expect(QLatin1Char('Y'), QStringLiteral("確定刪除本筆資料"), kYes);
    messages.expect(QLatin1Char('S'), QStringLiteral("刪除做業已完成!"), kOk);
    FormDriver::click(form->Cmdmenu1->delbtn);
    messages.verifyAllConsumed();
    // The return is gone, and B00001, which gave up its booking earlier, stays at 0.
    EXPECT_EQ(number("SELECT count(*) FROM as_bkin") + "/" + shipped("B00001"), "0/0");
}

TEST_F(LendingReturnTest, ThePrintListsTheStoredLinesInOrder) {
    auto lending = openLending();
    ASSERT_EQ(lendSlip(*lending, {{"A1", "5"}, {"A3", "2"}}), "B00001");
    const QString path = dir.filePath(QStringLiteral("brout.pdf"));
    framework::testing::PdfPrintServices printing(state, environment.ui, path);
    pbrout print(environment, printing.services, QStringLiteral("B00001"));
    print.start();
    // The slip number was handed in by the caller, so its box cannot be changed.
    EXPECT_FALSE(print.Fgetkey1->isEnabled());
    EXPECT_TRUE(print.run({framework::PrintRequest::Preview, 0, 0, {}}));
    const QString pdf = framework::testing::pdfText(path);
    EXPECT_TRUE(pdf.contains(QStringLiteral("王大明")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("歐亞科技股份有限公司")));
    // Compares the positions of two asset names in the extracted text, so it checks the order of
    // the lines and not only their presence.
    EXPECT_LT(pdf.indexOf(QStringLiteral("電腦主機")), pdf.indexOf(QStringLiteral("白板")));
    // The earlier PDF is removed so that the last check can only be about the empty run, which
    // must report false and leave no file.
    QFile::remove(path);
    pbrout none(environment, printing.services, QStringLiteral("B00009"));
    none.start();
    messages.expect(QLatin1Char('S'), QStringLiteral("無列印明細"), kOk);
    EXPECT_FALSE(none.run({framework::PrintRequest::Preview, 0, 0, {}}));
    messages.verifyAllConsumed();
    EXPECT_FALSE(QFile::exists(path));
}

// The lending slip's dates under the ROC and the Gregorian date setting, each a whole
// printed word.
TEST_F(LendingReturnTest, ThePrintsDatesFollowTheDateSetting) {
    // The rows are inserted directly to get two dates that differ from each other and from the
    // test day, 2024/03/15, so a printed current date could not pass for either.
    insert("as_brout", {{"broutno", c("B00007")}, {"tradedate", day(2024, 1, 15)}, {"bkindate", day(2024, 1, 20)}});
    insert("as_broitem", {{"broutno", c("B00007")}, {"line_no", num(1)}, {"astno", c("A1")}, {"tradeqty", num(1)}});
    const QString path = dir.filePath(QStringLiteral("brout.pdf"));
    framework::testing::PdfPrintServices printing(state, environment.ui, path);
    for (const bool gregorian : {false, true}) {
        SCOPED_TRACE(gregorian ? "gregorian" : "roc");
        // Set before the print form is built, so the whole run works under one setting.
        state.switches.dateType = gregorian ? '2' : '0';
        pbrout print(environment, printing.services, QStringLiteral("B00007"));
        print.start();
        ASSERT_TRUE(print.run({framework::PrintRequest::Preview, 0, 0, {}}));
        const QString pdf = framework::testing::pdfText(path);
        for (const char* word : gregorian ? std::vector<const char*>{"出借日期:2024/01/15", "預還日期:2024/01/20"}
                                          : std::vector<const char*>{"出借日期:113.01.15", "預還日期:113.01.20"})
            EXPECT_TRUE(framework::testing::printedWord(pdf, QString::fromUtf8(word))) << word << "\n" << pdf.toStdString();
        // Finding the right words is not enough, since another date on the page could still be in
        // the other format; this check rules that out.
        EXPECT_FALSE(framework::testing::holdsOtherSettingsDate(pdf, gregorian)) << pdf.toStdString();
    }
}

}  // namespace
}  // namespace orlex::tracking
