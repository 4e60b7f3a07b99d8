// The detail grid on the slip window and the code-table window: entry by state and
// read-only mask, insert, delete and copy with their renumbering, code cells and
// masks, and the code-table toolbar dropping blank rows at save.
#include <QTableView>

#include "framework/editing/DetailRows.h"
#include "framework/editing/tests/EditingFixture.h"
#include "framework/editing/tests/SampleForms.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;
// Drives two sample form sets through simulated clicks and keys, then checks the result in up to
// three places: the grid's cells, the buffered cursor behind it and the stored table. The
// fixtures' open() builds and shows the form, so the rows it should display are added first.
// Expected messages and picks are registered before the action that raises them. Grid positions
// passed to FormDriver count from 0, while the grid's own properties and column settings count
// from 1.
constexpr int kOk = 1;

class SlipGridTest : public EditingFixture {
protected:
    void open(int lines) {
        addSlip("A001", "m");
        for (int n = 1; n <= lines; ++n) addLine("A001", n, ("L" + std::to_string(n)).c_str());
        addAccount("A001", 1, "6101");
        form = std::make_unique<SampleSlipForm>(environment);
        form->start();
        FormDriver::showActive(form->form1());
    }
    // Looked up at each call instead of being kept, since a test may destroy the form and build
    // another.
    db::Cursor* lines() const { return session.cursor("chkaitem_v"); }
    // "number:text" of every row of a cursor, in the grid's order.
    static std::vector<std::string> rows(db::Cursor* c, const char* number, const char* field) {
        std::vector<std::string> out;
        for (int r = 0; r < c->rowCount(); ++r)
            out.push_back(c->index(r, c->fieldIndex(number)).data().toString().toStdString() + ":" +
                          c->index(r, c->fieldIndex(field)).data().toString().toStdString());
        return out;
    }
    // Column 1 is the first one that takes typing. The click also makes this row the cursor's
    // current one, which the line buttons work from.
    void onRow(xbrowse* grid, int row) { FormDriver::clickCell(grid->Grid1, row, 1); }

    std::unique_ptr<SampleSlipForm> form;
};

TEST_F(SlipGridTest, CellsAndButtonsOpenOnlyInNewAndEdit) {
    open(2);
    QAbstractItemModel* model = form->items->Grid1->model();
    onRow(form->items, 1);
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(form->items->Scmdbtn1->isEnabled());
    // The delete button: outside the edit state a click on it must leave both lines in place.
    FormDriver::click(form->items->Scmdbtn2);
    EXPECT_EQ(lines()->count(), 2);

    FormDriver::click(form->toolbar->editbtn);
    onRow(form->items, 0);
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);  // pbrowmark "0111"
    EXPECT_TRUE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(model->index(0, 3)) & Qt::ItemIsEditable);   // beyond the mask
    // The active cell is reported counting from 1, so the model cell (0, 1) reads as row 1, column
    // 2.
    EXPECT_EQ(form->items->pactiverow, 1);
    EXPECT_EQ(form->items->pactivecol, 2);
    // Down on the last row adds a row.
    onRow(form->items, 1);
    FormDriver::press(Qt::Key_Down);
    EXPECT_EQ(lines()->count(), 3);
    // Undo drops the row that Down added, taking the count from 3 back to 2.
    FormDriver::click(form->toolbar->abortbtn);
    EXPECT_EQ(lines()->count(), 2);

    // A new slip has no lines: entering the grid gives it one blank row.
    FormDriver::click(form->toolbar->newbtn);
    EXPECT_EQ(lines()->count(), 0);
    FormDriver::focus(form->items->Grid1);
    EXPECT_EQ(lines()->count(), 1);
    EXPECT_EQ(form->items->Grid1->currentIndex().row(), 0);
}

TEST_F(SlipGridTest, TabPastTheLastCellAndDownBelowTheLastRowAddANumberedRowAtItsFirstColumn) {
    open(2);
    FormDriver::click(form->toolbar->editbtn);
    QTableView* grid = form->items->Grid1;
    const int last = grid->model()->columnCount() - 1;
    FormDriver::clickCell(grid, 1, last);
    FormDriver::press(Qt::Key_Tab);
    ASSERT_EQ(lines()->count(), 3) << "Tab past the last cell adds a row instead of wrapping to the first";
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_EQ(grid->currentIndex().column(), 1) << "its first column that takes typing (項次 is read-only)";
    EXPECT_EQ(FormDriver::cellText(grid, 2, 0).trimmed(), QStringLiteral("3")) << "numbered when added";
    FormDriver::type(QStringLiteral("A9"));
    FormDriver::press(Qt::Key_Return);
    EXPECT_EQ(FormDriver::cellText(grid, 2, 1).trimmed(), QStringLiteral("A9")) << "typing lands in the new row";
    EXPECT_EQ(FormDriver::cellText(grid, 0, 1).trimmed(), QStringLiteral("L1"));
    // Starts from the last column on purpose: the added row must be entered at column 1, not in
    // the column the cursor came from.
    FormDriver::clickCell(grid, 2, last);
    FormDriver::press(Qt::Key_Down);
    ASSERT_EQ(lines()->count(), 4);
    EXPECT_EQ(grid->currentIndex().row(), 3);
    EXPECT_EQ(grid->currentIndex().column(), 1);
    EXPECT_EQ(FormDriver::cellText(grid, 3, 0).trimmed(), QStringLiteral("4"));
}

TEST_F(SlipGridTest, GridDatesShowAndAreTypedInTheSessionsFormat) {
    struct Case {
        char setting;
        const char* typed;
        const char* shown;
    };
    open(1);
    // Each setting is tried with and without separators, and all four cases must store the same
    // day. Under '0' the year is counted from 1911, so 115 is 2026 and "1151201" is stored as
    // 20261201.
    for (const Case& c : {Case{'0', "115.12.01", "115.12.01"}, Case{'0', "1151201", "115.12.01"},
                          Case{'2', "2026/12/01", "2026/12/01"}, Case{'2', "20261201", "2026/12/01"}}) {
        SCOPED_TRACE(c.typed);
        state.switches.dateType = c.setting;
        setMark(31, QString(QLatin1Char(c.setting)));
        // The old form is destroyed before the new one is built; assigning directly would
        // construct the second while the first still existed.
        form.reset();
        form = std::make_unique<SampleSlipForm>(environment);
        form->start();
        FormDriver::showActive(form->form1());
        FormDriver::click(form->toolbar->editbtn);
        QTableView* grid = form->items->Grid1;
        const int date = grid->model()->columnCount() - 1;
        EXPECT_TRUE(FormDriver::typeIntoCell(grid, 0, date, QString::fromLatin1(c.typed)));
        EXPECT_EQ(FormDriver::cellText(grid, 0, date), QString::fromLatin1(c.shown));
        EXPECT_EQ(lines()->value("datadate").dateValue().storageText(), "20261201");
        // Leaves the edit state without saving, so the typed date does not carry over into the
        // next case.
        FormDriver::click(form->toolbar->abortbtn);
    }
}

TEST_F(SlipGridTest, ReturnInACellPressesNoLineButtonAndAnAddedRowReportsItsCell) {
    open(2);
    FormDriver::click(form->toolbar->editbtn);
    std::vector<std::pair<int, int>> changes;
    form->items->onCellChanged = [&](int row, int column) { changes.emplace_back(row, column); };
    onRow(form->items, 1);
    // Copy is clicked first so that it is the last button used. If Return then pressed it, the
    // count checked below would be 4 instead of 3.
    FormDriver::click(form->items->Scmdbtn3);
    ASSERT_EQ(lines()->count(), 3);
    // Return ends the edit of a cell; the copy button clicked before stays unpressed.
    FormDriver::clickCell(form->items->Grid1, 0, 1);
    FormDriver::type(QStringLiteral("X"));
    FormDriver::press(Qt::Key_Return);
    EXPECT_EQ(lines()->count(), 3);
    // Moving below the last row adds one, and its cell is reported like any other.
    onRow(form->items, 2);
    // Forgets the cells reported by the earlier clicks, so that exactly one report, for the added
    // row, can be checked.
    changes.clear();
    FormDriver::press(Qt::Key_Down, Qt::NoModifier, form->items->Grid1);
    ASSERT_EQ(lines()->count(), 4);
    ASSERT_EQ(changes.size(), 1u);
    // Reports count from 1: the new row has grid index 3 and is entered at column 1, which gives
    // {4, 2}.
    EXPECT_EQ(changes.front(), (std::pair<int, int>{4, 2}));
}

TEST_F(SlipGridTest, AKeyTypedRightAfterAClickOnTheCurrentCellIsTypedIntoIt) {
    open(2);
    FormDriver::click(form->toolbar->editbtn);
    QTableView* grid = form->items->Grid1;
    FormDriver::clickCell(grid, 1, 1);
    // The second click finds the cell current: the key that follows at once opens its editor.
    EXPECT_TRUE(FormDriver::typeIntoCell(grid, 1, 1, QStringLiteral("Q7")));
    EXPECT_EQ(FormDriver::cellText(grid, 1, 1).trimmed(), QStringLiteral("Q7"));
    // Checks that the typing reached the cursor's current row, not just the text shown in the
    // cell.
    EXPECT_EQ(lines()->value("astno").text().substr(0, 2), "Q7");
}

struct LineCase {
    const char* what;
    // `lines` is how many rows exist before the click; `row` is the grid row chosen, counted from
    // 0.
    int lines, row;
    // "0" renumbers the rows after a delete, and a blank keeps their numbers. Deleting L3 of five
    // leaves L4 as 3 in the first case and as 4 in the second.
    const char* mark26;
    int button;  // 1 insert, 2 delete, 3 copy
    // The rows as "line_no:astno" in grid order; nothing follows the colon on a blank row.
    std::vector<std::string> expected;
    long pointer;  // 0-based, -1 past the last row
};

class LineButtonTest : public SlipGridTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineButtonTest, RowsNumbersAndPointer) {
    const LineCase& c = GetParam();
    setMark(26, QString::fromLatin1(c.mark26));
    open(c.lines);
    FormDriver::click(form->toolbar->editbtn);
    onRow(form->items, c.row);
    scmdbtn* buttons[] = {form->items->Scmdbtn1, form->items->Scmdbtn2, form->items->Scmdbtn3};
    // Buttons are numbered from 1 in the cases, hence the subtraction: 2 picks Scmdbtn2, the
    // delete button.
    FormDriver::click(buttons[c.button - 1]);
    EXPECT_EQ(lines()->eof() ? -1 : lines()->position(), c.pointer);
    EXPECT_EQ(rows(lines(), "line_no", "astno"), c.expected);
    if (c.button == 3) {
        // Insert right after a copy, before a row is chosen, does nothing.
        FormDriver::click(form->items->Scmdbtn1);
        EXPECT_EQ(rows(lines(), "line_no", "astno").size(), c.expected.size());
    }
    // Saved, the lines are stored as the grid shows them.
    setMark(113, QStringLiteral("1"));
    FormDriver::click(form->toolbar->savebtn);
    std::vector<std::string> kept;
    for (const std::string& row : stored("chkaitem", {"line_no", "astno"}, "line_no")) kept.push_back(row);
    std::vector<std::string> shown;
    // stored() joins its fields with "|" and rows() with ":", so "4:L2" becomes "4|L2" before
    // comparing. The loop takes each string by value because replace() changes it.
    for (std::string row : c.expected) shown.push_back(row.replace(row.find(':'), 1, "|"));
    // Sorting both sides compares which rows were saved, whatever order they came back in.
    std::sort(shown.begin(), shown.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, shown);
}

// Insert puts a blank row after the chosen one and stands on it: after L3 it becomes number 4, at
// position 3. Delete steps back to the row before, or stays at 0 when the first row goes. Copy
// appends the chosen line with the next number, here L2 as 4, and leaves the pointer past the end.
INSTANTIATE_TEST_SUITE_P(
    DetailGrid, LineButtonTest,
    ::testing::Values(LineCase{"insert", 5, 2, "0", 1, {"1:L1", "2:L2", "3:L3", "4:", "5:L4", "6:L5"}, 3},
                      LineCase{"delete renumbered", 5, 2, "0", 2, {"1:L1", "2:L2", "3:L4", "4:L5"}, 1},
                      LineCase{"delete keeping numbers", 5, 2, " ", 2, {"1:L1", "2:L2", "4:L4", "5:L5"}, 1},
                      LineCase{"delete first", 3, 0, "0", 2, {"1:L2", "2:L3"}, 0},
                      LineCase{"copy", 3, 1, "0", 3, {"1:L1", "2:L2", "3:L3", "4:L2"}, -1}));

TEST_F(SlipGridTest, NumbersGoIntoNoOrNowhere) {
    open(1);
    FormDriver::click(form->toolbar->editbtn);
    onRow(form->accounts, 0);
    FormDriver::click(form->accounts->Scmdbtn1);
    // This cursor numbers its rows in "no" instead of "line_no": the row added after 1 gets 2 and
    // an empty account.
    EXPECT_EQ(rows(session.cursor("chkaacc_v"), "no", "accno"), (std::vector<std::string>{"1:6101", "2:"}));

    // Neither field: values kept, the blank row still inserted.
    db::Cursor* plain = session.use("plain");
    // Table buffering goes with the tableRevert() at the end, which gives up the rows added here.
    plain->setBuffering(db::Buffering::OptimisticTable);
    for (const char* code : {"P1", "P2"}) {
        plain->appendBlank();
        plain->replace("code", text(code));
    }
    // Appending leaves P2 current. Going back to P1 makes the blank row land between the two, at
    // position 1.
    plain->goTop();
    EXPECT_TRUE(DetailRows::lineNumberField(*plain).empty());
    EXPECT_TRUE(DetailRows::insertAfterCurrent(*plain));
    EXPECT_EQ(plain->position(), 1);
    EXPECT_EQ(rows(plain, "code", "label"), (std::vector<std::string>{"P1:", ":", "P2:"}));
    plain->tableRevert();
}

TEST_F(SlipGridTest, CodeCellsPickAndCheckAndAmountsShowThroughTheirMask) {
    addDept("D1", "總務部");
    open(1);
    // Columns count from 1 here and from 0 in typeCell(): code column 2 is cell column 1, and mask
    // column 3 is cell column 2.
    form->items->setCodeColumn(2, QStringLiteral("seekdept"), {QStringLiteral("dept"), QStringLiteral("deptno")});
    form->items->setColumnMask(3, QStringLiteral("9,999.99"));
    QAbstractItemModel* model = form->items->Grid1->model();
    FormDriver::click(form->toolbar->editbtn);

    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), kOk);
    typeCell(form->items, 0, 1, QStringLiteral("ZZ"));
    // A code missing from the table is refused with the warning, and the cell goes back to its
    // former value.
    EXPECT_EQ(lines()->value("astno").text(), "L1");
    typeCell(form->items, 0, 1, QStringLiteral("D1"));
    EXPECT_EQ(lines()->value("astno").text(), "D1");

    FormDriver::clickCell(form->items->Grid1, 0, 1);
    // Only D1 is added by this test, and no warning is expected, so a picked code is taken without
    // the check that a typed one gets.
    dialogs.expectPick(QStringLiteral("seekdept"), QStringLiteral("D9"));
    FormDriver::press(Qt::Key_F2);
    EXPECT_EQ(lines()->value("astno").text(), "D9");
    ASSERT_EQ(dialogs.calls().size(), 1);
    // The pick dialog starts from the value the cell held when F2 was pressed.
    EXPECT_EQ(dialogs.calls().first().pick.startValue, QStringLiteral("D1"));

    // The grouping comma is accepted in typing but not stored: the number is 1234.5, and the mask
    // alone adds the comma and the second decimal on display.
    typeCell(form->items, 0, 2, QStringLiteral("1,234.5"));
    EXPECT_EQ(lines()->value("qty").number().toString(2), "1234.50");
    EXPECT_EQ(model->index(0, 2).data().toString().trimmed(), QStringLiteral("1,234.50"));
}

class DeptFormTest : public EditingFixture {
protected:
    void open() {
        form = std::make_unique<SampleDeptForm>(environment);
        form->start();
        FormDriver::showActive(form->form1());
    }
    // Hides the fixture's function of the same name, hence the qualified call, and fixes the grid
    // to this form's own.
    void typeCell(int row, int column, const QString& value) { EditingFixture::typeCell(form->grid->Grid1, row, column, value); }
    std::unique_ptr<SampleDeptForm> form;
};

// Save Undo Print Close Edit Search Adjust after each step of the shared state table.
TEST_F(DeptFormTest, ButtonsFollowTheStateTableAndRightsHideForGood) {
    setMark(40, QStringLiteral("1"));
    addDept("D1", "總務部");
    open();
    // The rights are given after start(), so activate() is called before the hidden Print button
    // is checked.
    form->pUserright = QStringLiteral("1111101111");
    form->activate();
    cmdmenu2* t = form->toolbar;
    // One digit for each button in the order named above: "1100001" means that Save, Undo and
    // Adjust are enabled and the other four are not.
    const auto buttons = [t] {
        QString out;
        for (QPushButton* b : std::initializer_list<QPushButton*>{t->savebtn, t->abortbtn, t->prnbtn, t->closebtn,
                                                                  t->editbtn, t->seabtn, t->showbtn})
            out += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    };
    EXPECT_TRUE(t->prnbtn->isHidden());
    struct Step {
        const char* what;
        std::function<void()> act;
        int state;
        const char* buttons;
    };
    // The steps run on one form, each starting from the state the previous one left, so their
    // order is part of the test.
    const std::vector<Step> steps = {
        {"created", [] {}, 2, "0001111"},
        {"edit", [&] { FormDriver::click(t->editbtn); }, 3, "1100001"},
        {"undo", [&] { FormDriver::press(Qt::Key_F4, Qt::NoModifier, form->grid->Grid1); }, 2, "0011111"},
        {"edit again", [&] { FormDriver::click(t->editbtn); }, 3, "1100001"},
        {"save", [&] {
             messages.expect(QLatin1Char('S'), QStringLiteral("^存檔完畢!$"), kOk);
             FormDriver::press(Qt::Key_F3, Qt::NoModifier, form->grid->Grid1);
         }, 2, "0011111"},
        {"search", [&] { FormDriver::click(t->seabtn); }, 2, "0011111"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(form->pCondflag(), step.state);
        EXPECT_EQ(buttons(), QString::fromLatin1(step.buttons));
    }
    // A state change enables the refused Print again, but it stays hidden.
    EXPECT_TRUE(t->prnbtn->isHidden());
}

// Close writes its change-log record when the log exists, and releases the form.
TEST_F(DeptFormTest, CloseWritesItsLogRecord) {
    setMark(104, QStringLiteral("1"));
    // The log has to exist before the form opens: the opening then writes the record at index 0,
    // and the close writes the one at index 1.
    ASSERT_TRUE(changeLog.crtkvlog().ok());
    open();
    FormDriver::click(form->toolbar->closebtn);
    EXPECT_TRUE(form->releasing());
    // After the entry record of the opening.
    EXPECT_EQ(changeLogRows().value(1), (QStringLiteral("部門資料|離開處理|") +
                                           core::ChangeLog::translatedAction(QStringLiteral("closebtn"), false)));
}

TEST_F(DeptFormTest, SaveDropsBlankRowsUndoAndFailureDiscardEdits) {
    addDept("D1", "總務部");
    open();
    cmdmenu2* t = form->toolbar;
    EXPECT_FALSE(t->savebtn->isEnabled());
    FormDriver::click(t->editbtn);
    EXPECT_TRUE(t->savebtn->isEnabled());
    EXPECT_FALSE(t->closebtn->isEnabled());
    FormDriver::focus(form->grid->Grid1);
    FormDriver::press(Qt::Key_Down);  // a blank row left blank
    // With one stored row, the first Down adds row 1 and the second adds row 2. D2 is typed into
    // row 2, so row 1 stays blank between two filled rows.
    FormDriver::press(Qt::Key_Down);
    typeCell(2, 0, QStringLiteral("D2"));
    typeCell(2, 1, QStringLiteral("業務部"));
    ASSERT_EQ(session.cursor("dept_v")->count(), 3);
    messages.expect(QLatin1Char('S'), QStringLiteral("^存檔完畢!$"), kOk);
    FormDriver::press(Qt::Key_F3, Qt::NoModifier, form->grid->Grid1);
    EXPECT_EQ(stored("dept", {"deptno", "deptname"}, "deptno"), (std::vector<std::string>{"D1|總務部", "D2|業務部"}));
    EXPECT_EQ(form->pCondflag(), 2);
    // The save removes the blank row from the grid's cursor as well as keeping it out of the
    // table, so the count falls from 3 to 2.
    EXPECT_EQ(session.cursor("dept_v")->count(), 2);

    // Undo restores the stored rows at once.
    FormDriver::click(t->editbtn);
    typeCell(0, 1, QStringLiteral("改"));
    FormDriver::press(Qt::Key_F4, Qt::NoModifier, form->grid->Grid1);
    EXPECT_EQ(session.cursor("dept_v")->value("deptname").text(), "總務部");
    EXPECT_EQ(form->pCondflag(), 2);

    // A refused save keeps none of the edits.
    FormDriver::click(t->editbtn);
    typeCell(0, 1, QStringLiteral("改"));
    // Set only after the edit is typed, so that the failure strikes the save.
    session.setFaultInjection({1, false});
    messages.expect(QLatin1Char('W'), QStringLiteral("存檔不成功!請重存!"), kOk);
    FormDriver::click(t->savebtn);
    EXPECT_EQ(stored("dept", {"deptname"}, "deptno"), (std::vector<std::string>{"總務部", "業務部"}));
    // The cursor is checked as well as the table: after a refused save the grid shows the stored
    // name again, and the form is back in state 2, just as after a successful one.
    EXPECT_EQ(session.cursor("dept_v")->value("deptname").text(), "總務部");
    EXPECT_EQ(form->pCondflag(), 2);
}

}  // namespace
}  // namespace orlex::framework::testing
