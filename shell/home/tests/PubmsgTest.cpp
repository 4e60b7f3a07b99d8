// The bulletin editor, headless: numbering at save inside the transaction, undated new
// rows dropped, the ticker order of rows outside the ticker, copies numbered anew, the
// full-text window in the editor's buffer, the failed save, and the board's click
// reading the saved text.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "framework/editing/cmdmenu2.h"
#include "framework/editing/xbrowse.h"
#include "framework/fhelp.h"
#include "framework/textget.h"
#include "platform/text/DateFunctions.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"
#include "shell/home/ClickLabel.h"
#include "shell/home/HomeForms.h"
#include "shell/home/fmenu.h"
#include "shell/home/pubmsg.h"
#include "shell/home/pubmsgm.h"
#include "shell/home/tests/HomeFixture.h"

namespace orlex::shell::home::testing {
namespace {

// Runs the bulletin editor through its grid, toolbar and full-text window and compares two views
// of the data: view() shows the editor's own buffer, storedMessages() the saved table. A modal
// window does not wait for a user here: the registered callback shows it, runs the test's onModal
// hook and releases it. A test therefore sets the hook before the click that opens the window.
// Changes are made between a click on editbtn and a click on savebtn or abortbtn.
class PubmsgTest : public HomeFixture {
protected:
    PubmsgTest() {
        registerHomeDialogs(lists, environment, [this](framework::stdforms& form) {
            FormDriver::showActive(form.form1());
            if (onModal) onModal(form);
            // The hook may have closed the window itself through its close button, so release is
            // called only if that has not begun.
            if (!form.releasing()) form.release();
        });
        // The environment points at dialogBundle, so this exchange reaches every form built later;
        // fpubmsg then really opens instead of being scripted.
        dialogBundle.picks = &lists;
    }

    std::unique_ptr<pubmsg> open() {
        auto form = std::make_unique<pubmsg>(environment);
        form->start({6, 5});
        FormDriver::showActive(form->form1());
        return form;
    }
    // This cursor belongs to the editor's session and includes changes that are not saved yet.
    db::Cursor* view(pubmsg& form) { return form.session().cursor("pubmsg_v"); }
    // A new row as a user adds it: Down below the last row, then its cells typed (the date
    // in the session's format) and its ticks clicked.
    void addRow(pubmsg& form, const char* date, const QString& rem, bool runmark = false, int runorder = 0) {
        QTableView* grid = form.grid()->Grid1;
        // The count is taken before Down adds the row, so it is the index of the new row. The grid
        // must already hold a row, because the click goes to row - 1; an empty table gets its
        // first one by focus.
        const int row = grid->model()->rowCount();
        FormDriver::clickCell(grid, row - 1, 1);
        FormDriver::press(Qt::Key_Down);
        ASSERT_EQ(grid->model()->rowCount(), row + 1);
        // The text first: the date cell of a row that Down has just appended takes typing
        // only once the cursor has been in another cell.
        typeCell(grid, row, 1, rem);
        if (*date) {
            // For example 20240201 is typed as 113.02.01.
            const std::string shown = text::dtoc(*text::Date::fromDtos(date), form.dateFormat());
            typeCell(grid, row, 0, QString::fromStdString(shown));
        }
        // A click toggles the tick, so it is made only when the box is not ticked yet; otherwise
        // it would take the message off the board.
        if (!FormDriver::tickPainted(grid, row, 3)) FormDriver::clickCellTick(grid, row, 3);
        if (runmark) FormDriver::clickCellTick(grid, row, 5);
        if (runorder) typeCell(grid, row, 6, QString::number(runorder));
    }
    void save(pubmsg& form) {
        messages.expect(QLatin1Char('S'), QStringLiteral("^存檔完畢!$"), 1);
        FormDriver::click(form.toolbar()->savebtn);
        messages.verifyAllConsumed();
    }
    QStringList numbers() {
        QStringList n;
        // Fields 0 and 2 of a stored row are joined, for example "5:甲".
        for (const QString& row : storedMessages()) n << row.section(QLatin1Char('|'), 0, 0) + QLatin1Char(':') +
                                                         row.section(QLatin1Char('|'), 2, 2);
        return n;
    }

    ui::RegisteredPickLists lists;
    std::function<void(framework::stdforms&)> onModal;
};

TEST_F(PubmsgTest, TheEditorsMembersFollowItsDesign) {
    auto form = open();
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("布告欄建立系統"));
    EXPECT_EQ(form->helpBar()->ptopic, QStringLiteral("CH07"));
    for (QWidget* hidden : std::initializer_list<QWidget*>{form->toolbar()->prnbtn, form->toolbar()->seabtn,
                                                           form->toolbar()->showbtn})
        EXPECT_FALSE(hidden->isVisibleTo(form->form1()));
    QStringList headers;
    QAbstractItemModel* model = form->grid()->Grid1->model();
    for (int c = 0; c < model->columnCount(); ++c) headers << model->headerData(c, Qt::Horizontal).toString();
    // This order gives the column numbers used throughout: 0 the date, 1 the text, 3 發佈, 5 訊息 and
    // 6 訊息序.
    EXPECT_EQ(headers, (QStringList{QStringLiteral("發佈日期"), QStringLiteral("公佈內容/訊息內容"), QStringLiteral("詳細"),
                                    QStringLiteral("發佈"), QStringLiteral("序"), QStringLiteral("訊息"),
                                    QStringLiteral("訊息序")}));
    // pCondflag is 2 while browsing, and 3 in the edit state.
    EXPECT_EQ(form->pCondflag(), 2);
}

TEST_F(PubmsgTest, SaveNumbersNewRowsAfterTheHighestAndDropsUndatedOnes) {
    for (int n = 1; n <= 4; ++n) addMessage(n, "20240101", QStringLiteral("舊%1").arg(n));
    auto form = open();
    FormDriver::click(form->toolbar()->editbtn);
    addRow(*form, "20240201", QStringLiteral("甲"));
    // Order 3 is typed without the 訊息 tick, so the save must set it back to 0.
    addRow(*form, "20240202", QStringLiteral("乙"), false, 3);
    addRow(*form, "20240203", QStringLiteral("丙"), true, 2);
    save(*form);
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("1:舊1"), QStringLiteral("2:舊2"), QStringLiteral("3:舊3"),
                                      QStringLiteral("4:舊4"), QStringLiteral("5:甲"), QStringLiteral("6:乙"),
                                      QStringLiteral("7:丙")}));
    const QStringList rows = storedMessages();
    // Index 5 is number 6, the row with the order but no tick; index 6 is number 7, which has the
    // tick and keeps its order 2.
    EXPECT_TRUE(rows[5].endsWith(QStringLiteral("|0|0"))) << rows[5].toStdString() << ": outside the ticker, order 0";
    EXPECT_TRUE(rows[6].endsWith(QStringLiteral("|1|2")));
    EXPECT_EQ(form->pCondflag(), 2);

    FormDriver::click(form->toolbar()->editbtn);
    addRow(*form, "20240301", QStringLiteral("丁"));
    addRow(*form, "", QStringLiteral("無日期"));
    addRow(*form, "20240302", QStringLiteral("戊"));
    save(*form);
    // The undated row uses up number 9 before it is dropped, so the row after it gets 10 and the
    // gap remains.
    EXPECT_EQ(numbers().mid(7), (QStringList{QStringLiteral("8:丁"), QStringLiteral("10:戊")}));
}

TEST_F(PubmsgTest, FirstRowOfAnEmptyTableIsOneAndACopyGetsANewNumber) {
    auto form = open();
    FormDriver::click(form->toolbar()->editbtn);
    FormDriver::focus(form->grid()->Grid1);  // an empty view gets one blank row
    ASSERT_EQ(view(*form)->count(), 1);
    typeCell(form->grid()->Grid1, 0, 0, QStringLiteral("113.05.01"));  // the session's date format
    typeCell(form->grid()->Grid1, 0, 1, QStringLiteral("第一則"));
    QTableView* grid = form->grid()->Grid1;
    FormDriver::clickCellTick(grid, 0, 5);  // 訊息
    EXPECT_FALSE(FormDriver::typeIntoCell(grid, 0, 4, QStringLiteral("9"))) << "序 is read-only";
    EXPECT_NE(FormDriver::cellText(grid, 0, 4), QStringLiteral("9"));
    EXPECT_EQ(FormDriver::cellText(grid, 0, 0), QStringLiteral("113.05.01"));
    save(*form);
    EXPECT_EQ(numbers(), QStringList{QStringLiteral("1:第一則")});
    // 113 + 1911 = 2024, so the typed 113.05.01 is stored as 20240501.
    EXPECT_EQ(storedMessages()[0].section(QLatin1Char('|'), 1, 1), QStringLiteral("20240501"));
    EXPECT_EQ(storedMessages()[0].section(QLatin1Char('|'), 4, 4), QStringLiteral("1"));

    FormDriver::click(form->toolbar()->editbtn);
    // The copy is made of the current row, so a cell of that row is clicked first.
    FormDriver::clickCell(form->grid()->Grid1, 0, 1);
    FormDriver::click(form->grid()->Scmdbtn3);  // copy the saved row
    ASSERT_EQ(view(*form)->count(), 2);
    save(*form);
    // The copy keeps the text but takes 2, the next number after the highest, when it is saved.
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("1:第一則"), QStringLiteral("2:第一則")}));
}

TEST_F(PubmsgTest, FullTextIsKeptInTheBufferUndoneWithTheEditorAndShownByTheBoardOnceSaved) {
    addMessage(1, "20240101", QStringLiteral("公告"));
    auto form = open();
    EXPECT_FALSE(form->detailButton(0)->isEnabled()) << "input only in edit state";
    const auto typeFullText = [this](const QString& text) {
        // The text is captured by value, because the hook runs only later, when the detail button
        // opens the window and typeFullText has long returned.
        onModal = [text](framework::stdforms& modal) {
            // The cast to a reference throws if another window than pubmsgm opens, which fails the
            // test.
            auto& window = dynamic_cast<pubmsgm&>(modal);
            EXPECT_EQ(window.form1()->windowTitle(), QStringLiteral("發佈詳細內容"));
            EXPECT_EQ(window.pCondflag(), 3);
            FormDriver::focus(window.memo());
            FormDriver::type(text);
            FormDriver::click(window.closeButton());
        };
    };
    FormDriver::click(form->toolbar()->editbtn);
    typeFullText(QStringLiteral("草稿"));
    FormDriver::click(form->detailButton(0));
    // The window wrote into the editor's buffer; nothing is in the table yet.
    EXPECT_EQ(view(*form)->value("pubmemo").text(), "草稿");
    FormDriver::click(form->toolbar()->abortbtn);
    // After the abort both sides are checked: the draft never reached the table, and it is gone
    // from the buffer too.
    EXPECT_TRUE(storedMessages()[0].section(QLatin1Char('|'), 3, 3).isEmpty());
    EXPECT_TRUE(view(*form)->value("pubmemo").text().empty());

    FormDriver::click(form->toolbar()->editbtn);
    typeFullText(QStringLiteral("正式全文"));
    FormDriver::click(form->detailButton(0));
    save(*form);
    EXPECT_EQ(storedMessages()[0].section(QLatin1Char('|'), 3, 3), QStringLiteral("正式全文"));

    // In browse state the window shows the text without taking input.
    onModal = [](framework::stdforms& modal) {
        auto& window = dynamic_cast<pubmsgm&>(modal);
        EXPECT_EQ(window.memo()->toPlainText(), QStringLiteral("正式全文"));
        EXPECT_TRUE(window.memo()->isReadOnly());
    };
    // The detail button is disabled outside the edit state, so the window is opened by a direct
    // call.
    form->openDetail(0);

    // The board's click reads the saved text afresh.
    auto home = std::make_unique<fmenu>(environment, HomeLinks{});
    home->start();
    FormDriver::showActive(home->form1());
    QString shown;
    // `shown` can be captured by reference, because the hook runs within the click below while the
    // variable is still alive.
    onModal = [&shown](framework::stdforms& modal) { shown = dynamic_cast<fpubmsg&>(modal).memo()->toPlainText(); };
    FormDriver::click(home->bulletinLine(0));
    EXPECT_EQ(shown, QStringLiteral("正式全文"));
}

TEST_F(PubmsgTest, FailedSaveRevertsEveryUnsavedChangeAndTheNumbersGiven) {
    addMessage(1, "20240101", QStringLiteral("舊"));
    auto form = open();
    FormDriver::click(form->toolbar()->editbtn);
    addRow(*form, "20240201", QStringLiteral("新"));
    // The fault is set in the editor's own session and only after the row was typed, so it meets
    // the save; storedMessages reads through another session.
    form->session().setFaultInjection({1, false});
    messages.expect(QLatin1Char('W'), QStringLiteral("^存檔不成功!請重存!$"), 1);
    FormDriver::click(form->toolbar()->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(numbers(), QStringList{QStringLiteral("1:舊")});
    // The new row has left the buffer as well, so a number given to it during the save cannot
    // remain.
    EXPECT_EQ(view(*form)->count(), 1);
    // A failed save also ends the edit state; the user has to press editbtn again to repeat the
    // entry.
    EXPECT_EQ(form->pCondflag(), 2);
}

}  // namespace
}  // namespace orlex::shell::home::testing
