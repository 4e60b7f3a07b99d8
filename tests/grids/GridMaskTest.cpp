// Through the running program: each detail grid opened from its menu bar in a new record
// (or its edit state), and every column tried by typing into its cell. A column takes
// typing exactly where the grid's design lets the user type; a tick column is ticked with
// Space, never typed into. The bulletin editor (which this fixture's form registry does
// not hold) and the label copies list (opened by the label form's preview) have their own
// tests beside the table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "framework/FormWindow.h"
#include "framework/editing/cmdmenu2.h"
#include "framework/editing/xbrowse.h"
#include "framework/print/prtseter.h"
#include "platform/db/TableWrites.h"
#include "register/forms/plabbroc.h"
#include "register/forms/plabelc.h"
#include "shell/home/pubmsg.h"
#include "shell/tests/ProgramRunFixture.h"
#include "tests/grids/PlanRows.h"

namespace orlex {
namespace {

using ui::testing::FormDriver;

struct GridCase {
    int pad;
    const char* bar;
    const char* grid;    // the xbrowse's object name
    int page;            // the page that holds the grid, -1 without pages
    const char* columns; // per column: e takes typing, - read-only, t a tick that Space toggles
    const char* start = "newbtn";  // the toolbar button that starts entry (code tables: Edit)
    bool modal = false;            // the window is modal (the code tables)
    void (*store)(db::DataSession&) = nullptr;  // rows the window needs before it opens
    bool rangeDialog = false;      // Edit first asks for a range of codes: its OK takes the range it starts with
};

void storePlan(db::DataSession& data) { gridtests::storePlanPosted(data, 0); }

// Two classifications of one category.
void storeClassifications(db::DataSession& data) {
    ASSERT_TRUE(db::insertRows(data, "asno", {"asfixno", "asfixname", "nusey"},
                               std::vector<std::vector<db::Value>>{
                                   {db::Value::character("A1"), db::Value::character("機器"), db::Value::numeric(text::Decimal(5))},
                                   {db::Value::character("A2"), db::Value::character("設備"), db::Value::numeric(text::Decimal(8))}})
                    .ok());
}

// A balanced chart of two accounts.
void storeChart(db::DataSession& data) {
    const auto num = [](int n) { return db::Value::numeric(text::Decimal(n)); };
    ASSERT_TRUE(db::insertRows(data, "items", {"itemno", "itemname", "remaina", "remainb"},
                               std::vector<std::vector<db::Value>>{
                                   {db::Value::character("1101-000"), db::Value::character("現金"), num(500), num(0)},
                                   {db::Value::character("2101-000"), db::Value::character("應付帳款"), num(0), num(500)}})
                    .ok());
}

// Tries every column of row 1: a column takes typing exactly where `columns` has 'e'
// ('-' none, 't' a tick that Space toggles, 'b' a button drawn in the cell).
void expectColumns(QAbstractItemView* view, const QString& expected) {
    FormDriver::clickCell(view, 0, view->model()->columnCount() - 1);  // entering gives an empty grid a row
    ASSERT_GE(view->model()->rowCount(), 1);
    ASSERT_EQ(view->model()->columnCount(), expected.size());
    for (int column = 0; column < expected.size(); ++column) {
        SCOPED_TRACE(column + 1);
        const QChar kind = expected.at(column);
        if (kind == QLatin1Char('t')) {
            FormDriver::clickCell(view, 0, column);  // on a narrow cell the click may tick it too
            const bool before = FormDriver::tickPainted(view, 0, column);
            FormDriver::press(Qt::Key_Space);
            EXPECT_NE(FormDriver::tickPainted(view, 0, column), before) << "Space toggles the tick";
            continue;
        }
        if (kind == QLatin1Char('b')) {
            const QRect cell = view->visualRect(view->model()->index(0, column));
            auto* button = qobject_cast<QPushButton*>(FormDriver::widgetDrawnAt(view->viewport(), cell.center()));
            ASSERT_NE(button, nullptr) << "a button is drawn in the cell";
            EXPECT_TRUE(button->isEnabled());
            continue;
        }
        const bool opened = FormDriver::typeIntoCell(view, 0, column, QStringLiteral("1"), Qt::Key_unknown);
        if (opened) FormDriver::press(Qt::Key_Escape);
        EXPECT_EQ(opened, kind == QLatin1Char('e'));
    }
}

// Presses OK on the range window that the next click opens, with the range it starts with.
void answerRangeWithItsStart() {
    QTimer::singleShot(0, [] {
        QWidget* range = QApplication::activeModalWidget();
        ASSERT_NE(range, nullptr) << "no range window";
        auto* ok = range->findChild<QPushButton*>(QStringLiteral("Okbtn"));
        ASSERT_NE(ok, nullptr);
        FormDriver::click(ok);
    });
}

class GridMaskTest : public shell::testing::ProgramRunFixture, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridMaskTest, ColumnsTakeTypingExactlyWhereTheyAreEnterable) {
    const GridCase& g = GetParam();
    writeSettings({{31, QStringLiteral("2")}});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        if (g.store) g.store(program.session());
        const auto tryColumns = [&](framework::stdforms& form) {
            QWidget* window = form.form1();
            FormDriver::settle();
            // The toolbar's New that is drawn on the window (a form may hold hidden toolbars).
            QPushButton* newbtn = nullptr;
            for (QPushButton* b : window->findChildren<QPushButton*>(QString::fromLatin1(g.start)))
                if (FormDriver::widgetDrawnAt(b, b->rect().center()) == b) newbtn = b;
            ASSERT_NE(newbtn, nullptr);
            if (g.rangeDialog) answerRangeWithItsStart();
            FormDriver::click(newbtn);
            ASSERT_EQ(form.pCondflag(), QLatin1String(g.start) == QLatin1String("newbtn") ? 1 : 3);
            if (g.page >= 0) FormDriver::clickTab(window->findChild<QTabWidget*>(), g.page);
            auto* grid = window->findChild<framework::xbrowse*>(QString::fromLatin1(g.grid));
            ASSERT_NE(grid, nullptr) << g.grid;
            expectColumns(grid->Grid1, QString::fromLatin1(g.columns));
        };
        if (g.modal) {
            openBar(program, workspace, g.pad, QString::fromUtf8(g.bar), [&](framework::stdforms& form) {
                tryColumns(form);
                if (auto* close = form.form1()->findChild<QPushButton*>(QStringLiteral("abortbtn"))) FormDriver::click(close);
                if (auto* close = form.form1()->findChild<QPushButton*>(QStringLiteral("closebtn"))) FormDriver::click(close);
            });
        } else {
            framework::stdforms* opened = openNewest(program, workspace, g.pad, QString::fromUtf8(g.bar));
            ASSERT_NE(opened, nullptr) << g.bar;
            tryColumns(*opened);
        }
    });
}

using GridWindowTest = shell::testing::ProgramRunFixture;

// The bulletin editor is opened here as the program's registry opens it, hosted by the
// shell rather than the workspace's form registry of this fixture.
TEST_F(GridWindowTest, TheBulletinEditorsColumnsTakeTypingExactlyWhereTheyAreEnterable) {
    writeSettings({{31, QStringLiteral("2")}});
    run([&](shell::ProgramShell&, QMdiArea&) {
        ASSERT_NE(desktopServices, nullptr);
        shell::home::pubmsg board(desktopServices->environment());
        board.start({6, 5});
        FormDriver::showActive(board.form1());
        FormDriver::click(board.toolbar()->editbtn);
        ASSERT_EQ(board.pCondflag(), 3);
        expectColumns(board.grid()->Grid1, QStringLiteral("eebt-te"));
        FormDriver::click(board.toolbar()->abortbtn);
        board.release();
    });
}

// The label form's copies list, opened by its preview over the two stored assets.
TEST_F(GridWindowTest, TheLabelCopiesListsColumnsAllTakeTyping) {
    writeSettings({});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        ASSERT_TRUE(db::insertRows(program.session(), "asset", {"astno", "astname"},
                                   std::vector<std::vector<db::Value>>{{db::Value::character("M1"), db::Value::character("電腦")},
                                                                       {db::Value::character("M2"), db::Value::character("桌子")}})
                        .ok());
        openBar(program, workspace, 3, QStringLiteral("資產標籤列印處理"), [&](framework::stdforms& form) {
            auto* labels = qobject_cast<assets::plabelc*>(&form);
            ASSERT_NE(labels, nullptr);
            bool listed = false;
            QTimer::singleShot(0, [&] {
                auto* shown = qobject_cast<framework::FormWindow*>(QApplication::activeModalWidget());
                auto* list = shown ? qobject_cast<assets::plabbroc*>(&shown->formSet()) : nullptr;
                ASSERT_NE(list, nullptr);
                listed = true;
                QAbstractItemView* view = list->Xbrowse1->Grid1;
                EXPECT_EQ(view->model()->rowCount(), 2);
                expectColumns(view, QStringLiteral("eeeeeeeeee"));
                FormDriver::click(list->Command2);  // cancelled: nothing is output
            });
            FormDriver::click(labels->Prtseter2->prvbtn);
            EXPECT_TRUE(listed);
            FormDriver::click(labels->Prtseter2->exitbtn);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(
    Grids, GridMaskTest,
    ::testing::Values(GridCase{4, "資產提列折舊管理系統", "Xbrowse1", -1, "---------t"},
                      GridCase{4, "部門分攤比例設定處理", "Xbrowse1", -1, "eee-e"},
                      GridCase{1, "資產移轉單管理系統", "Xbrowse1", -1, "ee--e--e-ee-"},
                      GridCase{5, "資產提列折舊轉帳", "Xbrowse1", 0, "---------ete-"},
                      GridCase{5, "資產提列折舊轉帳", "Xbrowse2", 1, "eeee-eeeee"},
                      GridCase{9, "片語資料建立", "Xbrowse1", -1, "ee-", "editbtn"},
                      GridCase{6, "部門資料建立系統", "Xbrowse1", -1, "ee", "editbtn", true},
                      GridCase{6, "保管人員建立系統", "Xbrowse1", -1, "eee", "editbtn", true},
                      GridCase{6, "公司資料建立系統", "Xbrowse1", -1, "ee", "editbtn", true},
                      GridCase{7, "資產類別建立系統", "Xbrowse1", -1, "eee-", "editbtn", true},
                      GridCase{7, "資產狀況建立系統", "Xbrowse1", -1, "ee", "editbtn", true},
                      GridCase{7, "異動原因建立系統", "Xbrowse1", -1, "eeee", "editbtn", true},
                      GridCase{2, "資產借出單管理系統", "Xbrowse1", -1, "ee---e-eee-"},
                      GridCase{2, "資產歸還單管理系統", "Xbrowse1", -1, "ee----e--"},
                      GridCase{2, "資產盤點單管理系統", "Xbrowse1", -1, "ee----eee-"},
                      GridCase{5, "傳票分錄設定系統", "Xbrowse1", -1, "ee-e-e-t"},
                      GridCase{4, "資產攤提作業管理系統", "Xbrowse1", -1, "eeeeeeee-", "editbtn", false, storePlan},
                      GridCase{1, "資產異動單管理系統", "Xbrowse1", -1, "ee----ee-", "newbtn", true},
                      GridCase{7, "財產分類建立系統", "Xbrowse1", -1, "eee-eee", "editbtn", true, storeClassifications, true},
                      GridCase{5, "會計科目建立系統", "Xbrowse1", -1, "eeee-eeee-ee", "editbtn", false, storeChart, true},
                      GridCase{9, "系統權限設定", "Xbrowse1", -1, "--tttttttttt-"}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return "Grid" + std::to_string(info.index); });

}  // namespace
}  // namespace orlex
