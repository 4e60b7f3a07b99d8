// The code-table editors driven by keys over the real containers: blank and repeated
// codes at save, upper-cased company codes, the custodian code width, the account cell
// of the categories, the item numbers of reasons and Undo.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTableView>

#include "framework/editing/cmdmenu2.h"
#include "framework/editing/xbrowse.h"
#include "framework/testing/ContainerFormFixture.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "reference/CodeTableRules.h"
#include "reference/forms/codetable.h"

namespace orlex::reference {
namespace {

using ui::testing::FormDriver;

// Drives the code-table editors with clicks and keys over real tables, after checking the
// duplicate-code rule on its own. Rows a test needs are inserted before the window opens; the test
// then presses Edit, types into cells and ends with Save or Undo. What the user sees is read from
// the grid model, while what was written is read back through a separate cursor, so the two can be
// checked independently. A message must be announced before the click that raises it.
TEST(CodeTableRulesTest, FirstCodeHeldTwice) {
    // A1 is a prefix of A10 but not a repeat of it: codes are compared whole, not up to the
    // shorter length.
    EXPECT_EQ(firstDuplicateCode({"A1", "A2", "A10"}), std::nullopt);
    // Trailing blanks do not make a code different, so the third entry repeats the first, and the
    // code comes back without blanks.
    EXPECT_EQ(firstDuplicateCode({"A1", "B", "A1  "}), std::optional<std::string>("A1"));
    EXPECT_EQ(firstDuplicateCode({""}), std::nullopt) << "one blank code is no duplicate";
    // The empty entry and the one of two blanks count as the same code. The result is an optional
    // that holds an empty string, which a caller must tell apart from nullopt.
    EXPECT_EQ(firstDuplicateCode({"", "X", "  "}), std::optional<std::string>("")) << "a blank code counts";
}

class CodeTableEditorTest : public framework::testing::ContainerFormFixture {
protected:
    CodeTableEditorTest() {
        // A private session attaches the containers in this fixture's own data folder, so rows
        // inserted by the test and rows saved through such a session meet in the same tables. The
        // lambda reads dir when it is called, so the fixture must outlive every form that may call
        // it.
        environment.openPrivateSession = [this] {
            auto own = std::make_unique<db::DataSession>();
            const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
            // EXPECT is used because ASSERT returns without a value, which a lambda returning a
            // session cannot do. After a failed attach the session is still handed back, with the
            // failure recorded.
            for (const char* name : {"as", "st", "ga", "sg"}) EXPECT_TRUE(own->attachContainer(folder, name).ok());
            return own;
        };
    }
    // Finds the member by window name and starts the form with that member's own menu pair, then
    // makes it active so that focus and keys reach it. An unknown name fails the test and gives
    // null. The caller owns the form.
    std::unique_ptr<codetable> open(const char* window) {
        const CodeTableMember* member = codeTableMember(QString::fromLatin1(window));
        EXPECT_NE(member, nullptr) << window;
        if (!member) return nullptr;
        auto form = std::make_unique<codetable>(environment, *member);
        form->start({member->pair.first, member->pair.second});
        FormDriver::showActive(form->form1());
        return form;
    }
    static QTableView* grid(codetable& form) { return form.Xbrowse1->Grid1; }
    // Condition 3 is what these tests expect while rows can be edited, and 2 after a completed
    // save or Undo. The ASSERT leaves only this helper, so the calling test carries on after a
    // failure.
    static void edit(codetable& form) {
        FormDriver::click(form.Cmdmenu1->editbtn);
        ASSERT_EQ(form.pCondflag(), 3);
        FormDriver::focus(grid(form));
    }
    // Types into a cell (0-based) and leaves it with Return.
    static void typeCell(codetable& form, int row, int column, const QString& text) {
        QTableView* view = grid(form);
        if (!view->hasFocus()) FormDriver::focus(view);
        view->setCurrentIndex(view->model()->index(row, column));
        // Opening the editor explicitly sends the text to the cell editor, and Return commits it.
        // The same helper is also used on a locked row, where these keys must leave the cell
        // unchanged.
        view->edit(view->currentIndex());
        FormDriver::type(text);
        FormDriver::press(Qt::Key_Return);
    }
    // Trimming hides the blanks that pad a character field. A cell outside the grid also reads as
    // empty, so tests that depend on a row being there check rowCount separately.
    static QString cell(codetable& form, int row, int column) {
        return grid(form)->model()->index(row, column).data().toString().trimmed();
    }
    // The first character of the message is its kind and the rest its text: "S存檔完畢!" expects kind
    // S with the text 存檔完畢! once. The text is escaped because it is matched as a pattern. Checking
    // right after the click ties the message to this save. A refused save passes here too, so
    // callers check the condition or the stored rows.
    void save(codetable& form, const QString& message) {
        messages.expect(message.at(0), QRegularExpression::escape(message.mid(1)), 1);
        FormDriver::click(form.Cmdmenu1->savebtn);
        messages.verifyAllConsumed();
    }
    // One field of the live rows of a table, in its stored order.
    QStringList stored(const std::string& table, const std::string& field) {
        // A cursor with its own alias leaves the position of other cursors alone. It is closed
        // again so that the next call can reuse the alias.
        db::Cursor* rows = session.use(table, "check_rows");
        QStringList out;
        for (rows->goTop(); !rows->eof(); rows->skip()) out << QString::fromStdString(rows->value(field).text()).trimmed();
        session.close("check_rows");
        return out;
    }
    // Cuts the last two characters off the view name, which works only while a member's view is
    // named as its table plus a two-character suffix.
    static std::string tableOf(const CodeTableMember& member) { return member.view.chopped(2).toStdString(); }
    // The first column that holds neither the code nor the item number.
    static int nameColumn(const CodeTableMember& member) {
        // Columns without a field are passed over as well. The result lets a test fill a row while
        // its code stays blank; -1 means that the member has no such column.
        for (int n = 0; n < member.columns.size(); ++n) {
            const QString& f = member.columns.at(n).field;
            if (!f.isEmpty() && f != member.codeField && f != member.itemNumberField) return n;
        }
        return -1;
    }
};

// Walks the member list itself, so a member added to it is tested without a change here. The
// tables start empty, and each window is closed before the next one opens.
TEST_F(CodeTableEditorTest, BlankCodesInEveryMember) {
    for (const CodeTableMember& member : codeTableMembers()) {
        SCOPED_TRACE(member.window.toStdString());
        auto form = open(member.window.toLatin1().constData());
        ASSERT_TRUE(form);
        EXPECT_EQ(form->form1()->windowTitle(), member.caption);
        EXPECT_FALSE(form->Cmdmenu1->prnbtn->isVisible());
        EXPECT_FALSE(form->Cmdmenu1->seabtn->isVisible());
        const int name = nameColumn(member);
        // One row with a blank code saves, and is not stored.
        edit(*form);
        // Row 0 is there without an insert, because Edit on an empty table supplies one blank row.
        typeCell(*form, 0, name, QStringLiteral("x"));
        save(*form, QStringLiteral("S存檔完畢!"));
        // The save counts as complete although the only row was dropped: the condition returns to
        // 2 and the table stays empty.
        EXPECT_EQ(form->pCondflag(), 2);
        EXPECT_TRUE(stored(tableOf(member), member.codeField.toStdString()).isEmpty());
        // Two rows with a blank code refuse the save with the member's message.
        edit(*form);
        typeCell(*form, 0, name, QStringLiteral("x"));
        // Down on the last row appends another one, which gives the second blank code that the
        // duplicate rule refuses.
        FormDriver::press(Qt::Key_Down, Qt::NoModifier, grid(*form));
        typeCell(*form, 1, name, QStringLiteral("y"));
        save(*form, member.duplicateMessage);
        EXPECT_EQ(form->pCondflag(), 3);
        EXPECT_EQ(grid(*form)->model()->rowCount(), 2);
        // Undo ends the refused edit first, so Close meets a form that is no longer editing.
        FormDriver::click(form->Cmdmenu1->abortbtn);
        EXPECT_EQ(form->pCondflag(), 2);
        FormDriver::click(form->Cmdmenu1->closebtn);
    }
}

TEST_F(CodeTableEditorTest, EditPutsTheCellCursorOnTheBlankRowOfAnEmptyGrid) {
    // the grid holding the focus already (as when Edit is pressed by its access key) or not
    for (const bool gridFocused : {true, false}) {
        SCOPED_TRACE(gridFocused);
        auto form = open("dept");
        if (gridFocused) FormDriver::focus(grid(*form));
        // The button is clicked directly because the edit() helper focuses the grid itself, which
        // would hide an Edit that left the focus elsewhere.
        FormDriver::click(form->Cmdmenu1->editbtn);
        ASSERT_EQ(form->pCondflag(), 3);
        EXPECT_TRUE(grid(*form)->hasFocus());
        ASSERT_EQ(grid(*form)->model()->rowCount(), 1);
        EXPECT_EQ(grid(*form)->currentIndex().row(), 0);
        FormDriver::click(form->Cmdmenu1->abortbtn);
        FormDriver::click(form->Cmdmenu1->closebtn);
    }
}

// Changing B2 to A1 gives the codes A1 and A1, so the save is refused and the table keeps A1 and
// B2. More changes are then made on top of the refused edit, so Undo has a changed code, a new
// name and an inserted row to take back together.
TEST_F(CodeTableEditorTest, RepeatedDepartmentKeepsTheEditAndUndoShowsTheStoredRows) {
    insert("dept", {{"deptno", c("A1")}, {"deptname", c("總務部")}});
    insert("dept", {{"deptno", c("B2")}, {"deptname", c("財務部")}});
    auto form = open("dept");
    edit(*form);
    typeCell(*form, 1, 0, QStringLiteral("A1"));
    save(*form, QStringLiteral("S部門代號有重複, 不可存檔"));
    EXPECT_EQ(form->pCondflag(), 3);
    EXPECT_EQ(cell(*form, 1, 0), QStringLiteral("A1")) << "the user's rows stay for correction";
    EXPECT_EQ(stored("dept", "deptno"), (QStringList{QStringLiteral("A1"), QStringLiteral("B2")}));

    typeCell(*form, 0, 1, QStringLiteral("改名"));
    form->Xbrowse1->insertRow();
    typeCell(*form, 1, 0, QStringLiteral("C3"));
    FormDriver::click(form->Cmdmenu1->abortbtn);
    EXPECT_EQ(form->pCondflag(), 2);
    ASSERT_EQ(grid(*form)->model()->rowCount(), 2);
    // The four cells are joined in row order, so a leftover edit or two swapped rows both show in
    // one comparison.
    EXPECT_EQ(cell(*form, 0, 0) + cell(*form, 0, 1) + cell(*form, 1, 0) + cell(*form, 1, 1),
              QStringLiteral("A1總務部B2財務部"));
    EXPECT_EQ(stored("dept", "deptname"), (QStringList{QStringLiteral("總務部"), QStringLiteral("財務部")}));
}

TEST_F(CodeTableEditorTest, CompanyCodesAreUpperCasedAsTyped) {
    // The code is typed in lower case and read back from the table after the save, where ab must
    // have become AB.
    auto form = open("company");
    edit(*form);
    typeCell(*form, 0, 0, QStringLiteral("ab"));
    typeCell(*form, 0, 1, QStringLiteral("甲公司"));
    save(*form, QStringLiteral("S存檔完畢!"));
    EXPECT_EQ(stored("company", "titleno"), QStringList{QStringLiteral("AB")});
}

// A typed code stops at five characters, so K12345 becomes K1234. A longer code that is already
// stored has its row locked, so LONGCODE comes through the save uncut.
TEST_F(CodeTableEditorTest, CustodianCodesTakeFiveCharactersAndLongerStoredOnesStayWhole) {
    insert("keeper", {{"keeperno", c("LONGCODE")}, {"keepname", c("舊資料")}});
    auto form = open("keeper");
    EXPECT_EQ(cell(*form, 0, 0), QStringLiteral("LONGCODE")) << "shown whole";
    // Checked before Edit is pressed, so the lock follows from the stored code and not from
    // anything typed.
    EXPECT_TRUE(form->rowLocked(0));
    edit(*form);
    FormDriver::press(Qt::Key_Down, Qt::NoModifier, grid(*form));
    typeCell(*form, 1, 0, QStringLiteral("K12345"));
    EXPECT_EQ(cell(*form, 1, 0), QStringLiteral("K1234"));
    typeCell(*form, 1, 1, QStringLiteral("王小明"));
    typeCell(*form, 0, 1, QStringLiteral("改名"));
    EXPECT_EQ(cell(*form, 0, 1), QStringLiteral("舊資料")) << "a locked row cannot be typed into";
    save(*form, QStringLiteral("S存檔完畢!"));
    EXPECT_EQ(stored("keeper", "keeperno"), (QStringList{QStringLiteral("LONGCODE"), QStringLiteral("K1234")}));
}

TEST_F(CodeTableEditorTest, CategoryAccountsAreCheckedAndNamed) {
    insert("items", {{"itemno", c("1501")}, {"itemname", c("機器設備")}});
    insert("astkind", {{"kindno", c("01")}, {"kindname", c("機器")}, {"itemno", c("1501")}});
    auto form = open("astkind");
    // The name comes from the items row whose itemno matches the category's account, here 1501.
    // The category row itself holds only the account number.
    EXPECT_EQ(cell(*form, 0, 3), QStringLiteral("機器設備"));
    edit(*form);
    FormDriver::press(Qt::Key_Down, Qt::NoModifier, grid(*form));
    typeCell(*form, 1, 0, QStringLiteral("02"));
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1);
    typeCell(*form, 1, 2, QStringLiteral("9999"));
    messages.verifyAllConsumed();
    EXPECT_EQ(cell(*form, 1, 2), QString()) << "an unknown account is not taken";
    EXPECT_EQ(cell(*form, 1, 3), QString()) << "a blank account has no name";
    // The same cell is typed into again after the refusal. An accepted account brings up its name
    // at once, before any save.
    typeCell(*form, 1, 2, QStringLiteral("1501"));
    EXPECT_EQ(cell(*form, 1, 3), QStringLiteral("機器設備"));
    save(*form, QStringLiteral("S存檔完畢!"));
    EXPECT_EQ(stored("astkind", "itemno"), (QStringList{QStringLiteral("1501"), QStringLiteral("1501")}));
}

TEST_F(CodeTableEditorTest, ReasonItemNumbersAndRowsInsertedAboveStoredReasons) {
    insert("reason", {{"line_no", db::Value::numeric(1)}, {"reasno", c("R1")}, {"reasname", c("購入")}, {"rem", c("甲")}});
    insert("reason", {{"line_no", db::Value::numeric(2)}, {"reasno", c("R2")}, {"reasname", c("報廢")}, {"rem", c("乙")}});
    auto form = open("reason");
    edit(*form);
    // Entering 項次 of a new row at 0 gives it its position; a stored number stays.
    grid(*form)->setCurrentIndex(grid(*form)->model()->index(1, 0));
    // Row 1 is the last one, so Down appends row 2, and its item number is the position plus one,
    // 3, without being typed.
    FormDriver::press(Qt::Key_Down, Qt::NoModifier, grid(*form));
    EXPECT_EQ(cell(*form, 2, 0), QStringLiteral("3"));
    typeCell(*form, 2, 1, QStringLiteral("R3"));
    grid(*form)->setCurrentIndex(grid(*form)->model()->index(0, 0));
    EXPECT_EQ(cell(*form, 0, 0), QStringLiteral("1"));
    // A row inserted above the stored reasons renumbers them; their texts stay theirs.
    grid(*form)->setCurrentIndex(grid(*form)->model()->index(0, 1));
    // With row 0 current the new row lands at 1, which moves R2 to row 2 and R3 to row 3. After
    // the save the numbers follow these positions: R1 is 1, R0 is 2, R2 is 3 and R3 is 4.
    form->Xbrowse1->insertRow();
    typeCell(*form, 1, 1, QStringLiteral("R0"));
    save(*form, QStringLiteral("S存檔完畢!"));
    QStringList rows;
    // Number, code, name and remark are joined for each row, so a text that ended up with the
    // wrong reason would show. "2R0//" proves that the inserted row took nothing from R2.
    db::Cursor* reasons = session.use("reason", "check_reasons");
    for (reasons->goTop(); !reasons->eof(); reasons->skip())
        rows << QString::fromStdString(reasons->value("line_no").display() + reasons->value("reasno").text() + "/" +
                                       reasons->value("reasname").text() + "/" + reasons->value("rem").text())
                    .remove(QLatin1Char(' '));
    session.close("check_reasons");
    // The stored order need not follow the item numbers. Each string starts with a single-digit
    // number, so sorting as text puts them in number order.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1R1/購入/甲"), QStringLiteral("2R0//"), QStringLiteral("3R2/報廢/乙"),
                                 QStringLiteral("4R3//")}));
}

}  // namespace
}  // namespace orlex::reference
