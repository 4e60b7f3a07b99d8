// Through the running program: "會計科目建立系統" on the accounting pad opens the chart of
// accounts, whose range is edited and saved, searched, added to and printed; the home
// form's zone opens the same window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>

#include "accounting/forms/additems.h"
#include "accounting/forms/items.h"
#include "accounting/forms/itemsfmt.h"
#include "accounting/forms/itemsqry.h"
#include "accounting/forms/pitems.h"
#include "framework/PickListForm.h"
#include "framework/editing/cmdmenu2.h"
#include "framework/editing/xbrowse.h"
#include "framework/testing/WhenShown.h"
#include "platform/db/TableWrites.h"
#include "platform/text/StringFunctions.h"
#include "shell/home/ClickLabel.h"
#include "shell/home/FlowDiagram.h"
#include "shell/home/HotZone.h"
#include "shell/home/fmenu.h"
#include "shell/tests/ProgramRunFixture.h"

namespace orlex::accounting {
namespace {

using framework::testing::whenShown;
using ui::testing::FormDriver;
using db::Value;

Value c(const char* text) { return Value::character(text); }
Value n(int number) { return Value::numeric(text::Decimal(number)); }

class ChartMenuTest : public shell::testing::ProgramRunFixture {
protected:
    // Enters a cell the way a user would: makes it current, opens its editor, types and commits
    // with Return. Focus is taken only when the view lacks it, so a second cell in the same row
    // follows on without another focus change.
    static void typeCell(QTableView* view, int row, int column, const QString& text) {
        if (!view->hasFocus()) FormDriver::focus(view);
        view->setCurrentIndex(view->model()->index(row, column));
        view->edit(view->currentIndex());
        // Selecting the old content makes the typed text replace it; otherwise 應付帳款 could end up
        // joined to the new name. If no line edit has the focus, this step is skipped.
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) box->selectAll();
        FormDriver::type(text);
        FormDriver::press(Qt::Key_Return);
    }
    // Looks an account up by its code in column 0, trimmed on the grid side so padding does not
    // matter. The first match wins, and -1 means the code is not in the grid.
    static int rowOf(QTableView* view, const QString& code) {
        for (int row = 0; row < view->model()->rowCount(); ++row)
            if (view->model()->index(row, 0).data().toString().trimmed() == code) return row;
        return -1;
    }
    // Flattens the whole items table into one string so that a single comparison covers every
    // record and its order. An empty field still leaves its separating blank: an account without
    // lockmark and itemname2 ends in "NTD" and two blanks, and one that also lacks a currency ends
    // in "0" and three.
    static std::string chart(db::DataSession& data) {
        std::string out;
        db::Cursor* rows = data.query("SELECT * FROM items ORDER BY itemno", {}, "_chart");
        for (rows->goTop(); !rows->eof(); rows->skip())
            out += text::rtrim(rows->value("itemno").text()) + " " + text::rtrim(rows->value("itemname").text()) + " " +
                   rows->value("remainb").number().toString(0) + " " + text::rtrim(rows->value("curtype").text()) + " " +
                   text::rtrim(rows->value("lockmark").text()) + " " + text::rtrim(rows->value("itemname2").text()) + ";";
        // The alias is given back so the next call can open it again; the rows pointer must not be
        // used after this.
        data.close("_chart");
        return out;
    }
    // Splits the text into its first character, which is passed on by itself, and the rest:
    // "S無此查詢資料" becomes S and 無此查詢資料. The rest is escaped because it is matched as a regular
    // expression, where the question mark of a closing question would act as an operator. The
    // message must not be empty, since at(0) needs a character.
    void expectMessage(const QString& message, int answer = 1) {
        messages.expect(message.at(0), QRegularExpression::escape(message.mid(1).trimmed()), answer);
    }
};

// The steps build on one database and one window, so their order matters: three accounts are
// seeded, the edit removes one and adds one, the search picks out two of the three left, and the
// new account makes four, which the print range and the window from the home form then show.
TEST_F(ChartMenuTest, MenuOpensTheChartThatEditsSearchesAddsAndPrints) {
    writeSettings({{113, QStringLiteral("1")}, {64, QStringLiteral("0")}});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        db::DataSession& data = program.session();
        // The account 2101-000 carries a balance, a lock mark and a second name so that the check
        // after saving can show that renaming it leaves those fields alone.
        ASSERT_TRUE(db::insertRows(data, "items", {"itemno", "itemname", "remaina", "remainb", "curtype", "lockmark", "itemname2"},
                                   {{c("1101-000"), c("現金"), n(5000), n(0), c("NTD"), c(""), c("")},
                                    {c("2101-000"), c("應付帳款"), n(0), n(5000), c("NTD"), c("Y"), c("AP")},
                                    {c("2102-000"), c("應付費用"), n(0), n(0), c(""), c(""), c("")}})
                        .ok());
        auto* form = openFromMenu<items>(program, workspace, 5, QStringLiteral("會計科目建立系統"));
        // An ASSERT inside this lambda leaves only the lambda, so the message check after run is
        // still reached.
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("科目基本資料管理系統"));
        EXPECT_EQ(form->pmenurow, QStringLiteral("01"));
        QTableView* grid = form->Xbrowse1->Grid1;

        // Edit a range: a name changed, a row inserted, one marked "@", F3.
        whenShown<itemsqry>([](itemsqry& window) {
            // The range window proposes the first and the last code of the chart; narrowing it to
            // 2101-000 through 2199-999 leaves 1101-000 out, hence the two rows expected in the
            // grid.
            EXPECT_EQ(window.Pchoice_w1->xbeginno->text().trimmed(), QStringLiteral("1101-000"));
            EXPECT_EQ(window.Pchoice_w1->xendno->text().trimmed(), QStringLiteral("2102-000"));
            window.Pchoice_w1->xbeginno->setText(QStringLiteral("2101-000"));
            window.Pchoice_w1->xendno->setText(QStringLiteral("2199-999"));
            FormDriver::click(window.Okbtn);
        });
        // The handler above must be registered before this click, because it acts on the window
        // that the click brings up.
        FormDriver::click(form->Cmdmenu1->editbtn);
        FormDriver::showActive(grid->window());  // the main window is active again once the dialog is gone
        ASSERT_EQ(grid->model()->rowCount(), 2);
        typeCell(grid, rowOf(grid, QStringLiteral("2101-000")), 1, QStringLiteral("應付票據"));
        // A name that starts with "@" marks the account for removal; 2102-000 is gone from the
        // table after F3.
        typeCell(grid, rowOf(grid, QStringLiteral("2102-000")), 1, QStringLiteral("@應付費用"));
        grid->setCurrentIndex(grid->model()->index(0, 0));
        form->Xbrowse1->insertRow();
        // The position of the new row is read back from the grid, so the test does not depend on
        // where insertRow puts it.
        const int added = grid->currentIndex().row();
        typeCell(grid, added, 0, QStringLiteral("2103-000"));
        typeCell(grid, added, 1, QStringLiteral("應付薪資"));
        FormDriver::press(Qt::Key_F3, Qt::NoModifier, grid);
        EXPECT_EQ(form->pCondflag(), 2);
        // 1101-000 lay outside the range and is untouched, 2101-000 changed its name only, and
        // 2103-000 was stored with a zero balance and no currency.
        EXPECT_EQ(chart(data), "1101-000 現金 0 NTD  ;2101-000 應付票據 5000 NTD Y AP;2103-000 應付薪資 0   ;");

        // Search: no match is told and the window stays; a quit list keeps the typed text.
        whenShown<itemsfmt>([this](itemsfmt& window) {
            FormDriver::focus(window.Itemno->Text1);
            FormDriver::type(QStringLiteral("9"));
            // Expected before the click that raises it. No code begins with 9, and as the window
            // stays open the same handler can go on with a second search.
            expectMessage(QStringLiteral("S無此查詢資料"));
            FormDriver::click(window.Okbtn);
            window.Itemno->Text1->setText(QStringLiteral("21"));
            // Queued ahead of the click so that it runs from the event loop while the pick list is
            // the active modal window.
            QTimer::singleShot(0, [] {
                auto* shown = qobject_cast<framework::FormWindow*>(QApplication::activeModalWidget());
                auto* list = shown ? dynamic_cast<framework::PickListForm*>(&shown->formSet()) : nullptr;
                ASSERT_NE(list, nullptr);
                // The two matches are 2101-000 and 2103-000.
                EXPECT_EQ(list->Showgrid1->Grid1->model()->rowCount(), 2);
                FormDriver::click(list->Showgrid1->Command2);
            });
            FormDriver::click(window.Okbtn);
        });
        FormDriver::click(form->Cmdmenu1->seabtn);
        EXPECT_EQ(form->cItemno, QStringLiteral("21"));
        // Row 0 is 1101-000, so the grid shows the whole chart again and not just the range edited
        // before.
        EXPECT_EQ(grid->currentIndex().row(), 1) << "the first account beginning with 21";

        // Add one account; No closes the window.
        whenShown<additems>([this](additems& window) {
            window.Code->Text1->setText(QStringLiteral("3101-000"));
            window.Name->Text1->setText(QStringLiteral("股本"));
            expectMessage(QStringLiteral("Y存檔完成,是否繼續新增?"), int(ui::MessageButton::No));
            FormDriver::click(window.Okbtn);
        });
        FormDriver::click(form->Addbtn);
        EXPECT_EQ(grid->model()->rowCount(), 4);

        // Print opens the chart print over the whole chart.
        whenShown<pitems>([](pitems& window) {
            EXPECT_EQ(window.form1()->windowTitle(), QStringLiteral("會計科目資料列印"));
            // The upper end is the account added a moment ago, so the proposed range follows the
            // current chart.
            EXPECT_EQ(window.Pchoice_w1->xendno->text().trimmed(), QStringLiteral("3101-000"));
            FormDriver::click(window.Prtseter1->exitbtn);
        });
        FormDriver::click(form->Cmdmenu1->prnbtn);
        // This window has to be gone before the home form opens its own, or the search through the
        // subwindows below could find the old one.
        form->Cmdmenu1->closeAction();
        FormDriver::settle();

        // The home form's zone opens the same window.
        shell::home::fmenu* home = program.homeForm();
        ASSERT_NE(home, nullptr);
        FormDriver::click(home->tab(1));
        shell::home::HotZone* zone = nullptr;
        // The zone is found by the form it opens and not by its place in the diagram.
        for (shell::home::HotZone* z : home->flow(0)->zones())
            if (z->form() == QStringLiteral("items")) zone = z;
        ASSERT_NE(zone, nullptr);
        FormDriver::click(zone);
        FormDriver::settle();
        items* fromHome = nullptr;
        // Subwindows that host other form sets, such as the home form, fail one of the casts and
        // are passed over.
        for (QMdiSubWindow* w : workspace.subWindowList())
            if (auto* host = qobject_cast<shell::FormSetWindow*>(w->widget()))
                if (auto* opened = qobject_cast<items*>(&host->formSet())) fromHome = opened;
        ASSERT_NE(fromHome, nullptr);
        EXPECT_EQ(fromHome->Xbrowse1->Grid1->model()->rowCount(), 4);
        fromHome->Cmdmenu1->closeAction();
    });
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::accounting
