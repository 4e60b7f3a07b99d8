// Keys and clicks in the detail grid while a cell is being typed into, on a code table
// (every column typed) and on slip lines (a read-only line number first): what was typed
// is kept and stored, no two lines share a number, and the keyboard stays in the grid on
// the cell the move reached. Also a key on a cell that takes no typing, and a tick click.
#include <QTableView>

#include "framework/editing/tests/EditingFixture.h"
#include "framework/editing/tests/SampleForms.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;
constexpr int kOk = 1;

enum class Move { Down, Up, Tab, ReturnThenDown, ClickAbove, TabWithoutEditor };

struct KeyCase {
    const char* what;
    bool slip;           // the slip's lines, else the code table
    Move move;
    int row, column;     // where the next text typed lands (0-based)
    std::vector<std::string> stored;
};

std::string caseName(const ::testing::TestParamInfo<KeyCase>& info) { return info.param.what; }
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class GridKeysTest : public EditingFixture, public ::testing::WithParamInterface<KeyCase> {
protected:
    // Two stored rows on either grid, and the grid in its edit state.
    QTableView* openInEdit(bool slip) {
        if (slip) {
            addSlip("A001", "m");
            addLine("A001", 1, "L1");
            addLine("A001", 2, "L2");
            slipForm = std::make_unique<SampleSlipForm>(environment);
            slipForm->start();
            FormDriver::showActive(slipForm->form1());
            FormDriver::click(slipForm->toolbar->editbtn);
            return slipForm->items->Grid1;
        }
        addDept("D1", "總務部");
        addDept("D2", "業務部");
        deptForm = std::make_unique<SampleDeptForm>(environment);
        deptForm->start();
        FormDriver::showActive(deptForm->form1());
        FormDriver::click(deptForm->toolbar->editbtn);
        return deptForm->grid->Grid1;
    }
    void save(bool slip) {
        if (slip) {
            setMark(113, QStringLiteral("1"));
            FormDriver::click(slipForm->toolbar->savebtn);
        } else {
            messages.expect(QLatin1Char('S'), QStringLiteral("^存檔完畢!$"), kOk);
            FormDriver::click(deptForm->toolbar->savebtn);
        }
    }
    static bool inGrid(QTableView* grid) {
        QWidget* f = FormDriver::focused();
        return f && (f == grid || grid->isAncestorOf(f));
    }

    std::unique_ptr<SampleSlipForm> slipForm;
    std::unique_ptr<SampleDeptForm> deptForm;
};

// The last row's text cell (the slip's asset number, the department's name) is typed
// into and left open; the move follows; the next text typed lands where the move went.
TEST_P(GridKeysTest, AMoveKeepsWhatWasTypedAndTheKeyboardInTheGrid) {
    const KeyCase& c = GetParam();
    QTableView* grid = openInEdit(c.slip);
    const int textColumn = 1;
    const int lastColumn = grid->model()->columnCount() - 1;
    const QString typed = c.slip ? QStringLiteral("Q5") : QStringLiteral("品管部");
    if (c.move == Move::TabWithoutEditor) {
        FormDriver::clickCell(grid, 1, lastColumn);
    } else {
        const int column = c.move == Move::Tab ? lastColumn : textColumn;
        const QString text = c.move == Move::Tab && c.slip ? QStringLiteral("1151201") : typed;
        ASSERT_TRUE(FormDriver::typeIntoCell(grid, 1, column, text, Qt::Key_unknown));
    }
    switch (c.move) {
    case Move::Down: FormDriver::press(Qt::Key_Down); break;
    case Move::Up: FormDriver::press(Qt::Key_Up); break;
    case Move::Tab:
    case Move::TabWithoutEditor: FormDriver::press(Qt::Key_Tab); break;
    case Move::ReturnThenDown:
        FormDriver::press(Qt::Key_Return);
        FormDriver::press(Qt::Key_Down);
        break;
    case Move::ClickAbove: FormDriver::clickCell(grid, c.row, c.column); break;
    }
    EXPECT_TRUE(inGrid(grid)) << "the keyboard stays in the grid";
    EXPECT_EQ(grid->currentIndex().row(), c.row);
    EXPECT_EQ(grid->currentIndex().column(), c.column);
    const QRect shown = grid->visualRect(grid->currentIndex());
    EXPECT_TRUE(grid->viewport()->rect().contains(shown)) << "the cell is in view whole";

    FormDriver::type(QStringLiteral("Z9"));
    FormDriver::press(Qt::Key_Return);
    EXPECT_EQ(FormDriver::cellText(grid, c.row, c.column).trimmed(), QStringLiteral("Z9")) << "the next key lands there";
    EXPECT_TRUE(inGrid(grid));
    save(c.slip);
    const std::vector<std::string> rows =
        c.slip ? stored("chkaitem", {"line_no", "astno", "datadate"}, "line_no") : stored("dept", {"deptno", "deptname"}, "deptno");
    EXPECT_EQ(rows, c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    DetailGrid, GridKeysTest,
    ::testing::Values(
        KeyCase{"TableDown", false, Move::Down, 2, 0, {"D1|總務部", "D2|品管部", "Z9|"}},
        KeyCase{"TableUp", false, Move::Up, 0, 1, {"D1|Z9", "D2|品管部"}},
        KeyCase{"TableTab", false, Move::Tab, 2, 0, {"D1|總務部", "D2|品管部", "Z9|"}},
        KeyCase{"TableReturnThenDown", false, Move::ReturnThenDown, 2, 0, {"D1|總務部", "D2|品管部", "Z9|"}},
        KeyCase{"TableClickAbove", false, Move::ClickAbove, 0, 0, {"D2|品管部", "Z9|總務部"}},
        KeyCase{"TableTabWithoutEditor", false, Move::TabWithoutEditor, 2, 0, {"D1|總務部", "D2|業務部", "Z9|"}},
        KeyCase{"SlipDown", true, Move::Down, 2, 1, {"1|L1|", "2|Q5|", "3|Z9|"}},
        KeyCase{"SlipUp", true, Move::Up, 0, 1, {"1|Z9|", "2|Q5|"}},
        KeyCase{"SlipTab", true, Move::Tab, 2, 1, {"1|L1|", "2|L2|2026/12/01", "3|Z9|"}},
        KeyCase{"SlipReturnThenDown", true, Move::ReturnThenDown, 2, 1, {"1|L1|", "2|Q5|", "3|Z9|"}},
        KeyCase{"SlipClickAbove", true, Move::ClickAbove, 0, 1, {"1|Z9|", "2|Q5|"}},
        KeyCase{"SlipTabWithoutEditor", true, Move::TabWithoutEditor, 2, 1, {"1|L1|", "2|L2|", "3|Z9|"}}),
    caseName);

using GridCellKeysTest = GridKeysTest;

// A read-only line number: digits typed on it open nothing and move to no other row
// (the type-ahead search would go to the line whose number starts with the digit).
TEST_F(GridCellKeysTest, AKeyOnACellThatTakesNoTypingDoesNothing) {
    QTableView* grid = openInEdit(true);
    FormDriver::clickCell(grid, 0, 0);
    FormDriver::type(QStringLiteral("2"));
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 0)) << "no other row";
    EXPECT_EQ(FormDriver::focused(), grid) << "no editor opened";
    FormDriver::type(QStringLiteral("15"));
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 0));
    save(true);
    EXPECT_EQ(stored("chkaitem", {"line_no", "astno", "datadate"}, "line_no"), (std::vector<std::string>{"1|L1|", "2|L2|"}));
}

// A click on a tick makes its row current, so the Space that follows ticks that row.
TEST_F(GridCellKeysTest, AClickOnATickMakesItsRowCurrent) {
    QTableView* grid = openInEdit(true);
    const int tick = grid->model()->columnCount() - 2;
    FormDriver::clickCell(grid, 0, 1);
    FormDriver::clickCellTick(grid, 1, tick);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_TRUE(FormDriver::tickPainted(grid, 1, tick));
    FormDriver::press(Qt::Key_Space);
    EXPECT_FALSE(FormDriver::tickPainted(grid, 1, tick)) << "Space acts on the clicked row";
    EXPECT_FALSE(FormDriver::tickPainted(grid, 0, tick));
}

// A new slip: the first click on a line's cell, coming from the header into the empty
// grid, gives the slip its first line and opens that cell for the keys that follow.
TEST_F(GridCellKeysTest, TheFirstClickIntoAGridFromTheHeaderOpensTheCellForTyping) {
    openInEdit(true);
    FormDriver::click(slipForm->toolbar->abortbtn);
    FormDriver::click(slipForm->toolbar->newbtn);
    FormDriver::typeOver(slipForm->key->Text1, QStringLiteral("A002"));
    QTableView* grid = slipForm->items->Grid1;
    ASSERT_EQ(grid->model()->rowCount(), 0) << "no line before the grid is entered";
    EXPECT_TRUE(FormDriver::typeIntoCell(grid, 0, 1, QStringLiteral("N1"), Qt::Key_Tab));
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(FormDriver::cellText(grid, 0, 0).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(FormDriver::cellText(grid, 0, 1).trimmed(), QStringLiteral("N1"));
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 2));
    EXPECT_TRUE(inGrid(grid));
}

}  // namespace
}  // namespace orlex::framework::testing
