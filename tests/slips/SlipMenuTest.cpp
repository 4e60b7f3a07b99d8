// Through the running program: the bars (1, 2) to (1, 5) of the first pad open the four
// slips, a slip typed and saved there is read back with its asset row, and the slip forms'
// search, browse and print buttons open their real windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include "framework/FormWindow.h"
#include "framework/PickListForm.h"
#include "platform/db/TableWrites.h"
#include "platform/text/DateFunctions.h"
#include "shell/tests/ProgramRunFixture.h"
#include "slips/forms/asidpri.h"
#include "slips/forms/asmove.h"
#include "slips/forms/astran.h"
#include "slips/forms/SlipPrint.h"
#include "slips/forms/SlipQuery.h"
#include "slips/forms/desset.h"

namespace orlex::slips {
namespace {

using ui::testing::FormDriver;

// Windows opened by a click or key may be modal and hold the caller until they close. What is to
// happen inside them is therefore armed first, with whenOpened or chooseInList, and the action
// that opens them comes after.
class SlipMenuTest : public shell::testing::ProgramRunFixture {
protected:
    // Selecting everything makes the typed text replace the old content. The Tab then leaves the
    // box, which is what sets off the look-ups that depend on the entry, such as a name beside a
    // code.
    static void enter(QLineEdit* box, const QString& typed) {
        FormDriver::focus(box);
        box->selectAll();
        FormDriver::type(typed);
        FormDriver::press(Qt::Key_Tab);
    }
    static void typeInCell(QTableView* grid, int row, int column, const QString& typed) {
        FormDriver::focus(grid);
        EXPECT_TRUE(FormDriver::typeIntoCell(grid, row, column, typed)) << row << ", " << column;
    }
    // Runs `inModal` with the form set of the modal window that the next action opens (looked
    // for again until it is there, since a click may run the pending timers before it).
    template <class T>
    static void whenOpened(std::function<void(T&)> inModal, int tries = 3000) {
        // The first look comes as soon as the event loop runs, the later ones 10 ms apart, so 3000
        // tries give the window about 30 seconds to appear.
        QTimer::singleShot(tries == 3000 ? 0 : 10, [inModal, tries] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* window = qobject_cast<framework::FormWindow*>(modal);
            // A modal window of another type counts as not there yet. That allows nesting: a
            // handler armed for a list while the query window is still on top keeps waiting until
            // the list covers it.
            T* form = window ? qobject_cast<T*>(&window->formSet()) : nullptr;
            if (form) {
                inModal(*form);
            } else if (tries > 0) {
                whenOpened<T>(inModal, tries - 1);
            } else {
                // Closing whatever modal window is up lets the blocked action return, so the test
                // ends with a failure and does not hang.
                ADD_FAILURE() << "no modal " << T::staticMetaObject.className();
                if (modal) modal->close();
            }
        });
    }
    // Chooses row `row` of the list window the next action opens.
    static void chooseInList(int row, int column = 0, bool doubleClick = false) {
        // Must be called before the action that opens the list. A double click chooses at once; a
        // single click only marks the row, and Command1 then confirms it.
        whenOpened<framework::PickListForm>([row, column, doubleClick](framework::PickListForm& list) {
            if (doubleClick) {
                FormDriver::doubleClickCell(list.Showgrid1->Grid1, row, column);
                return;
            }
            FormDriver::clickCell(list.Showgrid1->Grid1, row, column);
            FormDriver::click(list.Showgrid1->Command1);
        });
    }
    // The assertion leaves only this helper, so a failed insert is reported with its table name
    // while the calling test goes on.
    static void put(db::DataSession& data, const char* table, const std::vector<std::string>& fields,
                    const std::vector<std::vector<db::Value>>& rows) {
        ASSERT_TRUE(db::insertRows(data, table, fields, rows).ok()) << table;
    }
    static db::Value c(const char* text) { return db::Value::character(text); }
    // The result of make is dereferenced unchecked, so only real calendar dates may be passed.
    static db::Value day(int y, int m, int d) { return db::Value::date(*text::Date::make(y, m, d)); }
    // A query without a value gives "none", which keeps a missing row apart from an empty text in
    // the comparisons.
    static std::string value(db::DataSession& data, const char* sql) {
        const auto v = data.queryValue(sql);
        return v ? v->text() : std::string("none");
    }
};

TEST_F(SlipMenuTest, TheFirstPadOpensTheSlipsThatWriteIntoTheAsset) {
    writeSettings({{64, QStringLiteral("0")}});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        db::DataSession& data = program.session();
        // All four slips work on this one row in turn, so each expected value builds on these:
        // condition C0, cost 2400, quantity 10, department D01.
        ASSERT_TRUE(db::insertRows(data, "asset", {"astno", "astname", "condno", "getcost", "totcost", "tradeqty", "deptno"},
                                   std::vector<std::vector<db::Value>>{
                                       {db::Value::character("M1"), db::Value::character("伺服器"), db::Value::character("C0"),
                                        db::Value::numeric(text::Decimal(2400)), db::Value::numeric(text::Decimal(2400)),
                                        db::Value::numeric(text::Decimal(10)), db::Value::character("D01")}})
                        .ok());

        auto* reduction = openFromMenu<desset>(program, workspace, 1, QStringLiteral("資產減損單管理系統"));
        ASSERT_NE(reduction, nullptr);
        EXPECT_EQ(reduction->form1()->windowTitle(), QStringLiteral("資產減損單系統"));
        // The menu position is kept as two-digit text: bar (1, 2) gives column "01" and row "02".
        EXPECT_EQ(reduction->pmenucol, QStringLiteral("01"));
        EXPECT_EQ(reduction->pmenurow, QStringLiteral("02"));
        FormDriver::click(reduction->Cmdmenu1->newbtn);
        enter(reduction->Astno->Text1, QStringLiteral("M1"));
        enter(reduction->Condno->Text1, QStringLiteral("D1"));
        // The answer is queued before F3, because the save asks its question while the key press
        // is still being handled.
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 7);
        FormDriver::press(Qt::Key_F3);
        EXPECT_EQ(value(data, "SELECT condno FROM asset WHERE astno = 'M1'"), "D1");
        // The name was never typed into the slip; it came from the asset row when M1 was entered.
        EXPECT_EQ(value(data, "SELECT astname FROM desset"), "伺服器");
        reduction->Cmdmenu1->closeAction();

        // This slip is a modal form, so it is driven from a callback that runs while it is open.
        // The callback has to close the form itself, or openBar would not get back to the checks
        // that follow.
        openBar(program, workspace, 1, QStringLiteral("資產增減值管理系統"), [&](framework::stdforms& opened) {
            auto* form = qobject_cast<asidpri*>(&opened);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->pmenurow, QStringLiteral("03"));
            FormDriver::click(form->Cmdmenu1->newbtn);
            enter(form->Astno->Text1, QStringLiteral("M1"));
            enter(form->Desamo->Text1, QStringLiteral("400"));
            messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 7);
            FormDriver::press(Qt::Key_F3);
            form->Cmdmenu1->closeAction();
        });
        // The reduction of 400 comes off the total cost, 2400 - 400 = 2000, and is added up in
        // descost.
        EXPECT_EQ(value(data, "SELECT totcost FROM asset WHERE astno = 'M1'"), "2000");
        EXPECT_EQ(value(data, "SELECT descost FROM asset WHERE astno = 'M1'"), "400");
        EXPECT_EQ(value(data, "SELECT COUNT(*) FROM asidpri"), "1");

        auto* transfer = openFromMenu<astran>(program, workspace, 1, QStringLiteral("資產移轉單管理系統"));
        ASSERT_NE(transfer, nullptr);
        // The modal window before it left the main window inactive.
        FormDriver::showActive(workspace.window());
        EXPECT_EQ(transfer->form1()->windowTitle(), QStringLiteral("資產移轉單系統"));
        EXPECT_EQ(transfer->pmenurow, QStringLiteral("04"));
        FormDriver::click(transfer->Cmdmenu1->newbtn);
        FormDriver::press(Qt::Key_F6);

        EXPECT_EQ(transfer->Xbrowse1->Grid1->model()->rowCount(), 1) << "F6 enters the lines, which start with a blank one";
        // The column constants count from 1 and the grid's model from 0, hence the - 1.
        typeInCell(transfer->Xbrowse1->Grid1, 0, astran::Astno - 1, QStringLiteral("M1"));
        typeInCell(transfer->Xbrowse1->Grid1, 0, astran::Ninplace - 1, QStringLiteral("機房"));
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 7);
        FormDriver::press(Qt::Key_F3);
        EXPECT_EQ(value(data, "SELECT inplace FROM asset WHERE astno = 'M1'"), "機房");
        // Only a new place was typed, so the department must survive the transfer; the line also
        // records it as the old one, in odeptno.
        EXPECT_EQ(value(data, "SELECT deptno FROM asset WHERE astno = 'M1'"), "D01");
        EXPECT_EQ(value(data, "SELECT odeptno FROM astitem"), "D01");
        transfer->Cmdmenu1->closeAction();

        openBar(program, workspace, 1, QStringLiteral("資產異動單管理系統"), [&](framework::stdforms& opened) {
            auto* form = qobject_cast<asmove*>(&opened);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("資產異動單系統"));
            EXPECT_EQ(form->pmenurow, QStringLiteral("05"));
            FormDriver::click(form->Cmdmenu1->newbtn);
            typeInCell(form->Xbrowse1->Grid1, 0, asmove::Astno - 1, QStringLiteral("M1"));
            // The sign decides the direction: "-" with a quantity of 4 takes the asset from 10 to
            // 6.
            typeInCell(form->Xbrowse1->Grid1, 0, asmove::Kindno - 1, QStringLiteral("-"));
            typeInCell(form->Xbrowse1->Grid1, 0, asmove::Tradeqty - 1, QStringLiteral("4"));
            messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 7);
            FormDriver::press(Qt::Key_F3);
            form->Cmdmenu1->closeAction();
        });
        EXPECT_EQ(value(data, "SELECT tradeqty FROM asset WHERE astno = 'M1'"), "6");
        EXPECT_EQ(value(data, "SELECT kindno FROM asmitem"), "-");
    });
    messages.verifyAllConsumed();
}

TEST_F(SlipMenuTest, TheSlipFormsSearchBrowseAndPrintThroughTheirWindows) {
    writeSettings({{64, QStringLiteral("0")}, {201, QStringLiteral("0")}});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        db::DataSession& data = program.session();
        put(data, "asset", {"astno", "astname"}, {{c("M1"), c("伺服器")}});
        put(data, "company", {"titleno", "titlename"}, {{c("C1"), c("本公司")}, {c("C2"), c("分公司")}});
        put(data, "sup", {"supno", "supname"}, {{c("S1"), c("大同")}});
        // One slip a month, so that a date limit cuts the list at a known row and each choice
        // below can be told from the others by its number.
        put(data, "desset", {"tradeno", "astno", "datadate"},
            {{c("R00001"), c("M1"), day(2024, 1, 10)}, {c("R00002"), c("M1"), day(2024, 2, 10)},
             {c("R00003"), c("M1"), day(2024, 3, 10)}});
        put(data, "astran", {"tradeno", "titleno"}, {{c("T00001"), c("C1")}, {c("T00002"), c("C2")}, {c("T00003"), c("C1")}});
        put(data, "asmove", {"tradeno", "supno"}, {{c("Q00001"), c("")}, {c("Q00002"), c("S1")}});

        auto* reduction = openFromMenu<desset>(program, workspace, 1, QStringLiteral("資產減損單管理系統"));
        ASSERT_NE(reduction, nullptr);
        // Trimmed because the box may hold the number padded with blanks.
        const auto shown = [](framework::fgetkey* number) { return number->Text1->text().trimmed(); };
        // By dates: the result list's choice.
        whenOpened<SlipQuery>([](SlipQuery& query) {
            // The date is written in the window's own format, so the entry is read correctly
            // whatever format is set. From 1 February on, R00002 and R00003 remain, and row 1 of
            // the result is R00003.
            query.DateFrom->setText(QString::fromStdString(text::dtoc(*text::Date::make(2024, 2, 1), query.dateFormat())));
            chooseInList(1);
            FormDriver::click(query.Okbtn);
        });
        FormDriver::click(reduction->Cmdmenu1->seabtn);
        EXPECT_EQ(shown(reduction->Fgetkey1), QStringLiteral("R00003"));
        // The number from the pick list, handed over.
        whenOpened<SlipQuery>([](SlipQuery& query) {
            // Armed before F2 opens the pick list. That list is not limited by date, so its row 1
            // is R00002.
            chooseInList(1);
            FormDriver::focus(query.Number->Text1);
            FormDriver::press(Qt::Key_F2);
            EXPECT_EQ(query.Number->Text1->text().trimmed(), QStringLiteral("R00002"));
            FormDriver::click(query.Okbtn);
        });
        FormDriver::click(reduction->Cmdmenu1->seabtn);
        EXPECT_EQ(shown(reduction->Fgetkey1), QStringLiteral("R00002"));
        // A cancel in the result list, in the query window and in the browse window: the first slip.
        whenOpened<SlipQuery>([](SlipQuery& query) {
            // Armed inside the query's handler, because the result list opens on top of the query
            // window when its OK button is clicked.
            whenOpened<framework::PickListForm>([](framework::PickListForm& list) { FormDriver::click(list.Showgrid1->Command2); });
            FormDriver::click(query.Okbtn);
        });
        FormDriver::click(reduction->Cmdmenu1->seabtn);
        // The form stood on R00002 before, so R00001 shows that a cancel goes to the first slip
        // and does not just leave the shown one in place.
        EXPECT_EQ(shown(reduction->Fgetkey1), QStringLiteral("R00001")) << "the result list's cancel";
        // Browsing to row 2 moves the form off the first slip; otherwise the next cancel would end
        // where it began and prove nothing.
        chooseInList(2);
        FormDriver::click(reduction->Fpointer1->browbtn);
        EXPECT_EQ(shown(reduction->Fgetkey1), QStringLiteral("R00003")) << "the browse window's choice";
        whenOpened<SlipQuery>([](SlipQuery& query) { FormDriver::click(query.Cancelbtn); });
        FormDriver::click(reduction->Cmdmenu1->seabtn);
        EXPECT_EQ(shown(reduction->Fgetkey1), QStringLiteral("R00001")) << "the query window's cancel";
        // Moves away from the first slip again, for the same reason, ahead of the browse window's
        // own cancel.
        chooseInList(1);
        FormDriver::click(reduction->Fpointer1->browbtn);
        EXPECT_EQ(shown(reduction->Fgetkey1), QStringLiteral("R00002"));
        whenOpened<framework::PickListForm>([](framework::PickListForm& list) { FormDriver::click(list.Showgrid1->Command2); });
        FormDriver::click(reduction->Fpointer1->browbtn);
        EXPECT_EQ(shown(reduction->Fgetkey1), QStringLiteral("R00001")) << "the browse window's cancel";
        // The print starts on the slip shown; its pick list fills the number.
        whenOpened<SlipPrint>([](SlipPrint& print) {
            EXPECT_EQ(print.form1()->windowTitle(), QStringLiteral("資產減損單列印"));
            EXPECT_EQ(print.Fgetkey1->Text1->text().trimmed(), QStringLiteral("R00001"));
            // Row 2 is R00003, a different number from the one the window started with, so the
            // change can only come from the pick list. The window is then left without printing.
            chooseInList(2);
            FormDriver::focus(print.Fgetkey1->Text1);
            FormDriver::press(Qt::Key_F2);
            EXPECT_EQ(print.Fgetkey1->Text1->text().trimmed(), QStringLiteral("R00003"));
            FormDriver::click(print.Prtseter1->exitbtn);
        });
        FormDriver::click(reduction->Cmdmenu1->prnbtn);
        reduction->Cmdmenu1->closeAction();

        // The transfer's query by company; its list chooses on the company name.
        auto* transfer = openFromMenu<astran>(program, workspace, 1, QStringLiteral("資產移轉單管理系統"));
        ASSERT_NE(transfer, nullptr);
        FormDriver::showActive(workspace.window());
        whenOpened<SlipQuery>([](SlipQuery& query) {
            EXPECT_EQ(query.Okbtn->text(), QStringLiteral("查詢"));
            enter(query.Codes[0]->Text1, QStringLiteral("C1"));
            // The company name appears once Tab has left the code box, which shows that the code
            // was looked up.
            EXPECT_EQ(query.CodeNames[0]->text(), QStringLiteral("本公司"));
            // Company C1 has T00001 and T00003, so row 1 is T00003; unfiltered, that row would be
            // T00002. The double click on column 2 chooses without the confirm button.
            chooseInList(1, 2, true);
            FormDriver::click(query.Okbtn);
        });
        FormDriver::click(transfer->Cmdmenu1->seabtn);
        EXPECT_EQ(shown(transfer->Fgetkey1), QStringLiteral("T00003"));
        whenOpened<SlipPrint>([](SlipPrint& print) {
            // The print window takes over the slip that the search has just found, not the first
            // one.
            EXPECT_EQ(print.Fgetkey1->Text1->text().trimmed(), QStringLiteral("T00003"));
            FormDriver::click(print.Prtseter1->exitbtn);
        });
        FormDriver::click(transfer->Cmdmenu1->prnbtn);
        transfer->Cmdmenu1->closeAction();

        // The quantity change slip, a modal form, finds its slip by supplier.
        openBar(program, workspace, 1, QStringLiteral("資產異動單管理系統"), [&](framework::stdforms& opened) {
            auto* form = qobject_cast<asmove*>(&opened);
            ASSERT_NE(form, nullptr);
            // Three windows are stacked here: the modal slip, its query and the result list. Each
            // handler is armed in the one below, before the click that opens the next.
            whenOpened<SlipQuery>([](SlipQuery& query) {
                enter(query.Codes[0]->Text1, QStringLiteral("S1"));
                // Only Q00002 carries supplier S1, so it is row 0; without the supplier filter
                // that row would be Q00001.
                chooseInList(0);
                FormDriver::click(query.Okbtn);
            });
            FormDriver::click(form->Cmdmenu1->seabtn);
            EXPECT_EQ(shown(form->Fgetkey1), QStringLiteral("Q00002"));
            form->Cmdmenu1->closeAction();
        });
    });
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::slips
