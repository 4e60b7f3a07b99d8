// Through the running program: one grid of each family (code tables, a quantity slip,
// the depreciation plan, the entry model, the lending, return and stock-take lines),
// its last row typed into and the cell left open, then each way of moving on. The typed
// text stays, no two lines share a number, and the next key typed opens the cell the
// move reached. Code tables are saved and read back. Also a key on a locked period of a
// plan, and the first click into a new lending slip's line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <set>

#include "framework/FormWindow.h"
#include "framework/editing/xbrowse.h"
#include "platform/db/TableWrites.h"
#include "shell/tests/ProgramRunFixture.h"
#include "tests/grids/PlanRows.h"
#include "tracking/forms/brout.h"

namespace orlex {
namespace {

using ui::testing::FormDriver;

void storePlan(db::DataSession& data) { gridtests::storePlanPosted(data, 0); }
void storeDepartment(db::DataSession& data) {
    ASSERT_TRUE(db::insertRows(data, "dept", {"deptno", "deptname"},
                               std::vector<std::vector<db::Value>>{{db::Value::character("D1"), db::Value::character("總務部")}})
                    .ok());
}
void storeCategory(db::DataSession& data) {
    ASSERT_TRUE(db::insertRows(data, "astkind", {"kindno", "kindname"},
                               std::vector<std::vector<db::Value>>{{db::Value::character("K1"), db::Value::character("機器")}})
                    .ok());
}
void storeChart(db::DataSession& data) {
    ASSERT_TRUE(db::insertRows(data, "items", {"itemno", "itemname"},
                               std::vector<std::vector<db::Value>>{{db::Value::character("1101-000"), db::Value::character("現金")}})
                    .ok());
}

enum class Move { Down, Up, Tab, ReturnThenDown, ClickAbove, TabFromLastCell };

struct Family {
    const char* name;
    int pad;
    const char* bar;
    const char* start;  // the toolbar button that starts entry
    bool modal;
    void (*store)(db::DataSession&);
    std::vector<std::pair<int, const char*>> cells;  // typed into the last row (0-based), the last left open
    const char* shown;                                // what the last cell then shows
    int lineColumn;                                   // the line number's column, -1 without
    int newRowColumn;                                 // where a row added by a move starts
    const char* readBack = nullptr;                   // code tables: saved, and this query finds the typed row
    bool addsRows = true;                             // moving below the last row adds one
};

struct KeysCase {
    Family family;
    Move move;
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.family.name << " move " << int(c.move); }

bool inGrid(QAbstractItemView* grid) {
    QWidget* f = FormDriver::focused();
    return f && (f == grid || grid->isAncestorOf(f));
}

// The toolbar button of that name drawn on the window (a form may hold hidden toolbars).
QPushButton* drawnButton(QWidget* window, const char* name) {
    for (QPushButton* b : window->findChildren<QPushButton*>(QString::fromLatin1(name)))
        if (FormDriver::widgetDrawnAt(b, b->rect().center()) == b) return b;
    return nullptr;
}

// The cell whose editor has the keyboard, invalid when none.
QModelIndex editedCell(QAbstractItemView* grid) {
    QWidget* f = FormDriver::focused();
    if (!f || f == grid || !grid->isAncestorOf(f)) return {};
    return grid->indexAt(f->mapTo(grid->viewport(), f->rect().center()));
}

class GridKeysTest : public shell::testing::ProgramRunFixture, public ::testing::WithParamInterface<KeysCase> {
protected:
    // Opens the family's window from its menu bar, starts entry, and runs `inGrid` on it.
    // Dates as `dateMark` (mark 31) sets them.
    void withGrid(const Family& f, const std::function<void(framework::stdforms&, framework::xbrowse&)>& inGrid,
                  const char* dateMark = "2") {
        writeSettings({{31, QString::fromLatin1(dateMark)}, {113, QStringLiteral("1")}});
        run([&](shell::ProgramShell& program, QMdiArea& workspace) {
            if (f.store) f.store(program.session());
            const auto work = [&](framework::stdforms& form) {
                FormDriver::settle();
                QPushButton* start = drawnButton(form.form1(), f.start);
                ASSERT_NE(start, nullptr);
                FormDriver::click(start);
                auto* grid = form.form1()->findChild<framework::xbrowse*>(QStringLiteral("Xbrowse1"));
                ASSERT_NE(grid, nullptr);
                inGrid(form, *grid);
                if (QPushButton* undo = drawnButton(form.form1(), "abortbtn"); undo && undo->isEnabled()) FormDriver::click(undo);
                if (QPushButton* close = drawnButton(form.form1(), "closebtn")) FormDriver::click(close);
            };
            if (f.modal) {
                openBar(program, workspace, f.pad, QString::fromUtf8(f.bar), work);
            } else {
                framework::stdforms* opened = openNewest(program, workspace, f.pad, QString::fromUtf8(f.bar));
                ASSERT_NE(opened, nullptr) << f.bar;
                work(*opened);
            }
        });
    }
};

TEST_P(GridKeysTest, AMoveFromAnOpenCellKeepsItsTextAndTheKeyboard) {
    const Family& f = GetParam().family;
    const Move move = GetParam().move;
    withGrid(f, [&](framework::stdforms& form, framework::xbrowse& lines) {
        QTableView* grid = lines.Grid1;
        QAbstractItemModel* model = grid->model();
        const int column = f.cells.back().first;
        FormDriver::clickCell(grid, 0, column);  // entering gives an empty grid its first row
        if (model->rowCount() < 2) FormDriver::press(Qt::Key_Down);
        ASSERT_GE(model->rowCount(), 2);
        const int last = model->rowCount() - 1;
        if (move == Move::TabFromLastCell) {
            FormDriver::clickCell(grid, last, column);
            FormDriver::press(Qt::Key_End);  // to the last cell of the row
        } else {
            for (const auto& [at, text] : f.cells)
                ASSERT_TRUE(FormDriver::typeIntoCell(grid, last, at, QString::fromUtf8(text),
                                                     at == column ? Qt::Key_unknown : Qt::Key_Return))
                    << at;
        }
        const QString before = FormDriver::cellText(grid, last, column).trimmed();
        const int rows = model->rowCount();
        switch (move) {
        case Move::Down: FormDriver::press(Qt::Key_Down); break;
        case Move::Up: FormDriver::press(Qt::Key_Up); break;
        case Move::Tab:
        case Move::TabFromLastCell: FormDriver::press(Qt::Key_Tab); break;
        case Move::ReturnThenDown:
            FormDriver::press(Qt::Key_Return);
            FormDriver::press(Qt::Key_Down);
            break;
        case Move::ClickAbove: FormDriver::clickCell(grid, last - 1, column); break;
        }
        ASSERT_TRUE(inGrid(grid)) << "the keyboard stays in the grid";
        const bool added = model->rowCount() > rows;
        QModelIndex reached;
        switch (move) {
        case Move::Up:
        case Move::ClickAbove: reached = model->index(last - 1, column); break;
        case Move::Tab:
            if (column + 1 < model->columnCount()) {
                reached = model->index(last, column + 1);
                break;
            }
            [[fallthrough]];
        default: reached = added ? model->index(rows, f.newRowColumn) : model->index(last, column); break;
        }
        const bool downward = move == Move::Down || move == Move::ReturnThenDown || move == Move::TabFromLastCell ||
                              (move == Move::Tab && column + 1 == model->columnCount());
        if (downward && f.addsRows) {
            EXPECT_TRUE(added) << "a row is added below the last";
        }
        EXPECT_EQ(grid->currentIndex(), reached) << grid->currentIndex().row() << "," << grid->currentIndex().column();
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(reached))) << "the cell is in view whole";
        if (move != Move::TabFromLastCell) EXPECT_EQ(FormDriver::cellText(grid, last, column).trimmed(), QString::fromUtf8(f.shown));
        else EXPECT_EQ(FormDriver::cellText(grid, last, column).trimmed(), before);

        // The next key opens the reached cell, and only it.
        const bool takesTyping = model->flags(reached) & Qt::ItemIsEditable;
        if (editedCell(grid) != reached) FormDriver::type(QStringLiteral("7"));
        EXPECT_EQ(editedCell(grid), takesTyping ? reached : QModelIndex()) << "the next key lands in the reached cell";
        if (editedCell(grid).isValid()) FormDriver::press(Qt::Key_Escape);
        EXPECT_TRUE(inGrid(grid));

        if (f.lineColumn >= 0) {
            std::set<QString> numbers;
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString n = FormDriver::cellText(grid, row, f.lineColumn).trimmed();
                if (n.isEmpty() || n == QLatin1String("0")) continue;
                EXPECT_TRUE(numbers.insert(n).second) << "two lines numbered " << n.toStdString();
            }
        }
        if (f.readBack && move != Move::TabFromLastCell) {
            messages.expect(QLatin1Char('S'), QStringLiteral("存檔完畢"), 1);
            FormDriver::click(drawnButton(form.form1(), "savebtn"));
            EXPECT_TRUE(form.session().queryValue(f.readBack).has_value()) << "stored: " << f.readBack;
        }
    });
}

const std::vector<Family> families = {
    {"departments", 6, "部門資料建立系統", "editbtn", true, storeDepartment, {{0, "D7"}, {1, "品管部"}}, "品管部", -1, 0,
     "SELECT deptno FROM dept WHERE deptno = 'D7' AND deptname = '品管部'"},
    {"categories", 7, "資產類別建立系統", "editbtn", true, storeCategory, {{0, "K7"}, {1, "電腦"}}, "電腦", -1, 0,
     "SELECT kindno FROM astkind WHERE kindno = 'K7' AND kindname = '電腦'"},
    {"quantitySlip", 1, "資產異動單管理系統", "newbtn", true, nullptr, {{7, "3"}}, "3", 0, 1},
    {"plan", 4, "資產攤提作業管理系統", "editbtn", false, storePlan, {{5, "150"}}, "150", -1, 0},
    {"entryModel", 5, "傳票分錄設定系統", "newbtn", false, storeChart, {{1, "1101-000"}}, "1101-000", 0, 1},
    {"lending", 2, "資產借出單管理系統", "newbtn", false, nullptr, {{7, "王小明"}}, "王小明", 0, 1},
    {"return", 2, "資產歸還單管理系統", "newbtn", false, nullptr, {{6, "9"}}, "9", 0, 1},
    {"stockTake", 2, "資產盤點單管理系統", "newbtn", false, nullptr, {{7, "9"}}, "9", 0, 1},
    {"stockTakeNumber", 2, "資產盤點單管理系統", "newbtn", false, nullptr, {{0, "2"}}, "2", 0, 1},
};

std::vector<KeysCase> allCases() {
    std::vector<KeysCase> out;
    for (const Family& f : families)
        for (Move m : {Move::Down, Move::Up, Move::Tab, Move::ReturnThenDown, Move::ClickAbove, Move::TabFromLastCell})
            out.push_back({f, m});
    return out;
}

std::string caseName(const ::testing::TestParamInfo<KeysCase>& info) {
    static const char* moves[] = {"Down", "Up", "Tab", "ReturnThenDown", "ClickAbove", "TabFromLastCell"};
    return std::string(info.param.family.name) + "_" + moves[int(info.param.move)];
}

INSTANTIATE_TEST_SUITE_P(Grids, GridKeysTest, ::testing::ValuesIn(allCases()), caseName);

using GridCellTest = GridKeysTest;

// A posted period takes no typing: digits typed on its end date change no other period
// (under ROC dates the type-ahead search would find period 2's "113.02.29" by its "1").
TEST_F(GridCellTest, DigitsOnAPostedPeriodChangeNoOtherPeriod) {
    const Family plan{"plan", 4, "資產攤提作業管理系統", "editbtn", false, [](db::DataSession& d) { gridtests::storePlanPosted(d, 1); }, {}, "", -1, 0};
    withGrid(plan, [&](framework::stdforms&, framework::xbrowse& lines) {
        QTableView* grid = lines.Grid1;
        const auto column = [&](int c) {
            QStringList out;
            for (int row = 0; row < grid->model()->rowCount(); ++row) out << FormDriver::cellText(grid, row, c);
            return out;
        };
        const QStringList ends = column(2), starts = column(1);
        FormDriver::clickCell(grid, 0, 2);
        FormDriver::type(QStringLiteral("1150115"));
        FormDriver::press(Qt::Key_Return);
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 2)) << "no other period";
        EXPECT_EQ(column(2), ends);
        EXPECT_EQ(column(1), starts);
    }, "0");
}

// A new lending slip, its header typed: the first click on line 1's asset number opens
// that cell for the keys that follow, and Tab writes them.
void storeLendingParties(db::DataSession& data) {
    const auto c = [](const char* t) { return db::Value::character(t); };
    ASSERT_TRUE(db::insertRows(data, "keeper", {"keeperno", "keepname"}, std::vector<std::vector<db::Value>>{{c("K1"), c("王大明")}}).ok());
    ASSERT_TRUE(db::insertRows(data, "company", {"titleno", "titlename"}, std::vector<std::vector<db::Value>>{{c("C1"), c("歐亞科技")}}).ok());
    ASSERT_TRUE(db::insertRows(data, "asset", {"astno", "astname"},
                               std::vector<std::vector<db::Value>>{{c("A1"), c("電腦")}, {c("A2"), c("投影機")}})
                    .ok());
}

const Family kLending{"lending", 2, "資產借出單管理系統", "newbtn", false, storeLendingParties, {}, "", 0, 1};

// A new lending slip's header: its lender and company typed and left with Tab.
void typeLendingHeader(framework::stdforms& form) {
    auto* slip = qobject_cast<tracking::brout*>(&form);
    ASSERT_NE(slip, nullptr);
    for (const auto& [box, text] : {std::pair{slip->Keeperno->Text1, "K1"}, std::pair{slip->Titleno->Text1, "C1"}}) {
        FormDriver::typeOver(box, QString::fromLatin1(text));
        FormDriver::press(Qt::Key_Tab);
    }
}

TEST_F(GridCellTest, TheFirstClickIntoANewSlipsLineFromTheHeaderTakesTheKeysThatFollow) {
    withGrid(kLending, [&](framework::stdforms& form, framework::xbrowse& lines) {
        typeLendingHeader(form);
        QTableView* grid = lines.Grid1;
        // Where line 1's cell is drawn once the grid has given the new slip its first line.
        grid->scrollTo(grid->model()->index(0, 1));
        const QPoint cell(grid->columnViewportPosition(1) + grid->columnWidth(1) / 2, grid->verticalHeader()->defaultSectionSize() / 2);
        FormDriver::clickAt(grid->viewport(), cell);
        ASSERT_EQ(grid->model()->rowCount(), 1);
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 1));
        FormDriver::type(QStringLiteral("A1"));
        FormDriver::press(Qt::Key_Tab);
        EXPECT_EQ(FormDriver::cellText(grid, 0, 1).trimmed(), QStringLiteral("A1"));
        EXPECT_EQ(FormDriver::cellText(grid, 0, 2).trimmed(), QStringLiteral("電腦")) << "the asset's name shown";
        EXPECT_NE(editedCell(grid), grid->model()->index(0, 1)) << "its editor closed";
        EXPECT_TRUE(inGrid(grid));
    });
}

// The lending slip saved after Down from its only line with 借用人 still open: both lines
// are stored, numbered apart, the borrower on the first.
TEST_F(GridCellTest, DownFromAnOpenLendingLineStoresBothLinesNumberedApart) {
    withGrid(kLending, [&](framework::stdforms& form, framework::xbrowse& lines) {
        typeLendingHeader(form);
        QTableView* grid = lines.Grid1;
        FormDriver::focus(grid);
        ASSERT_TRUE(FormDriver::typeIntoCell(grid, 0, 1, QStringLiteral("A1"), Qt::Key_Return));
        ASSERT_TRUE(FormDriver::typeIntoCell(grid, 0, 5, QStringLiteral("1"), Qt::Key_Return));
        ASSERT_TRUE(FormDriver::typeIntoCell(grid, 0, 7, QStringLiteral("王小明"), Qt::Key_unknown));
        FormDriver::press(Qt::Key_Down);
        FormDriver::type(QStringLiteral("A2"));  // lands in the new line's asset number
        FormDriver::press(Qt::Key_Return);
        ASSERT_TRUE(FormDriver::typeIntoCell(grid, 1, 5, QStringLiteral("1"), Qt::Key_Return));
        FormDriver::click(drawnButton(form.form1(), "savebtn"));
        db::Cursor* stored = form.session().query(
            "SELECT line_no, astno, lendname FROM as_broitem ORDER BY line_no", {}, "_stored_lines");
        ASSERT_NE(stored, nullptr);
        QStringList rows;
        for (stored->goTop(); !stored->eof(); stored->skip())
            rows << QString::fromStdString(stored->value("line_no").number().toString(0) + "|" + stored->value("astno").text() + "|" +
                                           stored->value("lendname").text());
        form.session().close("_stored_lines");
        EXPECT_EQ(rows, (QStringList{QStringLiteral("1|A1|王小明"), QStringLiteral("2|A2|")}));
    });
}

}  // namespace
}  // namespace orlex
