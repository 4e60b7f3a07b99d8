// The pick grid in a declared pick list over the department view: every way of
// choosing hands back the key of column 1, cancel and Esc hand back "NOSHOW", and the
// list starts at the start value with one cyan row.
#include <QHeaderView>
#include <QTest>

#include "data/Containers.h"
#include "framework/PickListForm.h"
#include "framework/PickListTable.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"
#include "framework/tests/FormFixture.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;

// Three departments and one list declaration serve these tests, and each test opens its own forms.
// The rows go in before a form is started, and the tests address them by position: with an empty
// start value row 0 is D1, row 1 is D2 and row 2 is D3.
class PickListTest : public FormFixture {
protected:
    void SetUp() override {
        addDept("D1", "總務部");
        addDept("D2", "業務部");
        addDept("D3", "研發部");
        declaration.name = QStringLiteral("seekdept");
        declaration.caption = QStringLiteral("部門資料查詢視窗");
        declaration.view = QStringLiteral("dept_sv");
        // The order matters: deptno comes first, so column index 0 holds the key that a choice
        // hands back and that listedKeys() reads.
        declaration.columns = {{QStringLiteral("deptno"), QStringLiteral("部門代號")},
                               {QStringLiteral("deptname"), QStringLiteral("部門名稱")}};
    }

    // Opens the list without a modal loop; the test then drives it.
    std::unique_ptr<PickListForm> open(const QString& start) {
        auto form = std::make_unique<PickListForm>(environment, declaration);
        form->start({start, 5, 20});
        FormDriver::showActive(form->form1());
        // The tests start with the user inside the list, so the grid takes the focus once the
        // window is shown and active.
        form->Showgrid1->Grid1->setFocus();
        return form;
    }
    // Reads the first column through the grid's own model, so a comparison covers what the grid
    // lists and in which order, and an empty model gives an empty list.
    QStringList listedKeys(PickListForm& form) {
        QStringList keys;
        auto* model = form.Showgrid1->Grid1->model();
        for (int r = 0; r < model->rowCount(); ++r) keys << model->index(r, 0).data().toString();
        return keys;
    }

    // GoogleTest builds a new fixture object for each test, so a change made to this declaration
    // in one test does not reach the next.
    PickListDeclaration declaration;
};

// The start value is a lower bound on the key: D2 leaves out D1 and lists D2 and D3, while an
// empty start value lists all three.
TEST_F(PickListTest, ListsFromTheStartValueUnderItsHeaders) {
    auto form = open(QStringLiteral("D2"));
    EXPECT_EQ(listedKeys(*form), (QStringList{QStringLiteral("D2"), QStringLiteral("D3")}));
    EXPECT_EQ(form->Showgrid1->Grid1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("部門名稱"));
    EXPECT_EQ(form->pCondflag(), 2);
    // The second form is a temporary that lives until the end of this statement, long enough for
    // its keys to be read.
    EXPECT_EQ(listedKeys(*open(QString())).size(), 3);
}

// All the ways act on row 1 of the full list, so the expected key is D2 whichever column was
// clicked.
TEST_F(PickListTest, EveryChoiceHandsBackTheKeyOfColumnOne) {
    // One way of choosing a row; the name goes into the failure trace, so a failing entry of the
    // table can be told from the others.
    struct Way {
        const char* name;
        std::function<void(PickListForm&)> choose;
    };
    // Cell arguments are row and column counted from 0, while the names count columns from 1: (1,
    // 1) is the department name of D2. A double click there still hands back the code, not the
    // name.
    const Way ways[] = {
        {"double click on column 1", [](PickListForm& f) { FormDriver::doubleClickCell(f.Showgrid1->Grid1, 1, 0); }},
        {"double click on column 2", [](PickListForm& f) { FormDriver::doubleClickCell(f.Showgrid1->Grid1, 1, 1); }},
        {"Enter on column 1",
         [](PickListForm& f) {
             FormDriver::clickCell(f.Showgrid1->Grid1, 1, 0);
             FormDriver::press(Qt::Key_Return, Qt::NoModifier, f.Showgrid1->Grid1);
         }},
        {"choose button",
         [](PickListForm& f) {
             FormDriver::clickCell(f.Showgrid1->Grid1, 1, 1);
             FormDriver::click(f.Showgrid1->Command1);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A choice releases its form, so each way starts with a new one; otherwise the key left by
        // the previous way could satisfy the checks.
        auto form = open(QString());
        way.choose(*form);
        EXPECT_TRUE(form->releasing());
        // The key is four characters here, D2 and two blanks, so comparing it with a bare D2 would
        // fail.
        EXPECT_EQ(form->pKeyvalue, QStringLiteral("D2  ")) << "handed back padded to the view's width";
        EXPECT_TRUE(form->pshowmark);
    }
}

// Enter chooses only from column 1, so pressed on column 2 it leaves the form open, and the same
// form can then be cancelled.
TEST_F(PickListTest, CancelEscAndEnterOnColumnTwo) {
    auto form = open(QString());
    FormDriver::clickCell(form->Showgrid1->Grid1, 2, 1);
    FormDriver::press(Qt::Key_Return, Qt::NoModifier, form->Showgrid1->Grid1);
    EXPECT_FALSE(form->releasing());
    FormDriver::click(form->Showgrid1->Command2);
    EXPECT_TRUE(form->releasing());
    EXPECT_EQ(form->pKeyvalue, QStringLiteral("NOSHOW"));
    // The mark is true after a choice and false after a cancel, so it tells the two apart without
    // looking at the key.
    EXPECT_FALSE(form->pshowmark);

    // D9 sorts after D3, so this list is empty; Esc must still release the form and hand back the
    // cancel value when there is no row to stand on.
    auto escaped = open(QStringLiteral("D9"));
    EXPECT_TRUE(listedKeys(*escaped).isEmpty());
    FormDriver::press(Qt::Key_Escape, Qt::NoModifier, escaped->Showgrid1->Grid1);
    EXPECT_TRUE(escaped->releasing());
    EXPECT_EQ(escaped->pKeyvalue, QStringLiteral("NOSHOW"));
}

// Visits all six cells, three rows of two columns. After the click on row 2 the cells of that row
// are cyan and the other four are white.
TEST_F(PickListTest, OnlyTheActiveRowIsCyanAndFollowsTheCursor) {
    auto form = open(QString());
    FormDriver::clickCell(form->Showgrid1->Grid1, 2, 1);
    auto* model = form->Showgrid1->Grid1->model();
    int cyan = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QColor colour = form->Showgrid1->colours()->background(model->index(r, c));
            if (colour == ActiveRowDelegate::activeColour()) {
                ++cyan;
                EXPECT_EQ(r, 2);
            } else {
                EXPECT_EQ(colour, QColor(Qt::white));
            }
        }
    }
    // The count is needed as well as the checks in the loop: with no cyan cell at all, the row
    // check would never run. Two means both columns of row 2 are coloured.
    EXPECT_EQ(cyan, 2);
    EXPECT_EQ(form->Showgrid1->cursor()->value("deptno").text(), "D3");
}

}  // namespace
}  // namespace orlex::framework::testing

namespace orlex::framework::testing {
namespace {

// Runs three forms over the same cards: a selection that is confirmed, one that is cancelled, and
// a browse list with a quick search. All of them report through the one variable that the callback
// fills.
TEST_F(PickListTest, SelectionCollectsTickedCodesAndBrowseSearchesQuickly) {
    addCard("C1", "");
    addCard("C2", "");
    addCard("C3", "");
    // The seed is neither a code list nor empty, so a callback that never ran shows up in the
    // first comparison.
    QString handed = QStringLiteral("unset");
    PickListDeclaration selection;
    selection.name = QStringLiteral("condsel");
    selection.family = PickListDeclaration::Family::Selection;
    selection.columns = {{QStringLiteral("cardno"), QStringLiteral("代號")},
                         {QStringLiteral("deptno"), QStringLiteral("部門")},
                         {QStringLiteral("selmark"), QStringLiteral("選"), true}};
    // The callback holds a reference to the local string, which is declared before the forms and
    // therefore outlives them.
    selection.handBack = [&handed](const QString& codes) { handed = codes; };
    // The order fixes which card stands in which row: C1 in row 0, C2 in row 1 and C3 in row 2.
    // Ticking rows 0 and 2 below therefore means C1 and C3.
    session.use("card")->setOrder("cardno");
    PickListForm form(environment, selection);
    form.start({QString(), 5, 20});
    FormDriver::showActive(form.form1());
    auto* model = form.Showgrid1->Grid1->model();
    // Ticks go through the model's check state role in column 2, the selmark column. A tick that
    // is not accepted ends the test, since the list handed back would then prove nothing.
    for (int row : {0, 2}) ASSERT_TRUE(model->setData(model->index(row, 2), Qt::Checked, Qt::CheckStateRole));
    FormDriver::click(form.Showgrid1->Command1);
    // Each code takes six characters and is followed by a comma, the last one included, so two
    // ticks give 14 characters.
    EXPECT_EQ(handed, QStringLiteral("C1    ,C3    ,")) << "each code at its full width";

    PickListForm cancelled(environment, selection);
    cancelled.start({QString(), 5, 20});
    FormDriver::showActive(cancelled.form1());
    FormDriver::click(cancelled.Showgrid1->Command2);
    // Cancelling also calls the callback, with an empty string, which replaces the C1 and C3 list
    // left by the first form.
    EXPECT_EQ(handed, QString());
    EXPECT_EQ(cancelled.pKeyvalue, QStringLiteral("NOSHOW"));

    // The copy keeps the callback too, so the browse list reports into the same string. Only the
    // settings changed below differ from the selection.
    PickListDeclaration browse = selection;
    browse.name = QStringLiteral("lookcardbrs");
    browse.family = PickListDeclaration::Family::Browse;
    // Drops the tick column, which was declared last, and leaves cardno and deptno.
    browse.columns.removeLast();
    browse.sortChoices = {{QStringLiteral("代號"), QStringLiteral("cardno"), QStringLiteral("cardno")}};
    // Limits the key handed back to its first character: the active row is C2, but the callback
    // receives C.
    browse.keyWidth = 1;
    PickListForm browsing(environment, browse);
    browsing.start({QString(), 5, 20});
    FormDriver::showActive(browsing.form1());
    FormDriver::focus(browsing.Quickseek1);
    FormDriver::type(QStringLiteral("C2"));
    FormDriver::press(Qt::Key_Return, Qt::NoModifier, browsing.Quickseek1);  // the search runs as the box is left
    EXPECT_EQ(browsing.Showgrid1->keyOfActiveRow(), QStringLiteral("C2"));
    EXPECT_FALSE(browsing.Showgrid1->colours()->rowColouring());
    EXPECT_EQ(browsing.Showgrid1->colours()->background(browsing.Showgrid1->Grid1->model()->index(0, 0)),
              ActiveRowDelegate::activeColour());
    FormDriver::click(browsing.Showgrid1->Command1);
    EXPECT_EQ(handed, QStringLiteral("C"));
}

// Names are matched without regard to case: the list added as SeekDept is found as seekdept.
// Picking a name that was not added gives the same answer as a cancelled list.
TEST_F(PickListTest, RegisteredListOpensInTheCallersSession) {
    ui::RegisteredPickLists lists;
    lists.add(QStringLiteral("SeekDept"), PickListForm::opener(environment, declaration));
    EXPECT_TRUE(lists.contains(QStringLiteral("seekdept")));
    EXPECT_EQ(lists.pick({QStringLiteral("seekother"), QString(), 5, 20, nullptr, {}}), QStringLiteral("NOSHOW"));
}

}  // namespace
}  // namespace orlex::framework::testing

namespace orlex::framework::testing {
namespace {

// Every declared list names a view that a container defines and columns that view has,
// so a list opened from a code field never shows an empty or broken grid.
TEST(PickListTable, DeclaresTheSystemsListsOverViewsThatExist) {
    // The views of all four containers are copied into one vector, because the container list in
    // the loop header lives only as long as the loop. The iterators used below stay valid since
    // nothing is added after it.
    std::vector<db::ViewDef> views;
    for (const db::ContainerDef& c : {data::asContainer(), data::stContainer(), data::gaContainer(), data::sgContainer()})
        views.insert(views.end(), c.views.begin(), c.views.end());
    const auto& lists = PickListTable::declarations();
    // Pins the number of declared lists, so adding or removing one means changing this number too.
    EXPECT_EQ(lists.size(), 29);
    for (const PickListDeclaration& d : lists) {
        SCOPED_TRACE(d.name.toStdString());
        // Lookup ignores case and returns the address of the declared element itself, not of a
        // copy, which is why the loop takes each declaration by reference.
        EXPECT_EQ(PickListTable::find(d.name.toUpper()), &d);
        const auto view = std::find_if(views.begin(), views.end(), [&](const db::ViewDef& v) {
            return QString::fromStdString(v.name).compare(d.view, Qt::CaseInsensitive) == 0;
        });
        // Must stop the test here, as the view is dereferenced in the column check that follows.
        ASSERT_NE(view, views.end());
        for (const GridColumn& column : d.columns) {
            // View names are compared without regard to case, but field names must match exactly:
            // a column declared as DEPTNO would not match a field named deptno.
            EXPECT_TRUE(std::any_of(view->fields.begin(), view->fields.end(), [&](const db::ViewFieldDef& f) {
                return QString::fromStdString(f.name) == column.field;
            })) << column.field.toStdString();
        }
    }
    EXPECT_EQ(PickListTable::find(QStringLiteral("seekctm")), nullptr);
}

}  // namespace
}  // namespace orlex::framework::testing
