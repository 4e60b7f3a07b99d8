// The classification window driven by keys over the real containers: the edit range and
// its refusals, the range save's effect on the table, repeated codes, the add window, the
// range delete and a failed commit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>

#include "framework/FormWindow.h"
#include "framework/editing/cmdmenu2.h"
#include "framework/editing/xbrowse.h"
#include "framework/testing/ContainerFormFixture.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "reference/forms/ClassificationDialogs.h"
#include "reference/forms/asno.h"
#include "reference/tests/StoredClassifications.h"

namespace orlex::reference {
namespace {

using ui::testing::FormDriver;

// Runs `answer` with the next modal form set once it shows.
template <class Window>
void whenShown(const std::function<void(Window&)>& answer) {
    // The click that opens a modal window does not return until the window closes, so the answer
    // has to be queued before that click; the timer then fires in the dialog's own event loop. The
    // callback is held by copy because the caller may have returned by then. A window of another
    // type fails the test instead of being answered.
    QTimer::singleShot(0, [answer] {
        auto* shown = qobject_cast<framework::FormWindow*>(QApplication::activeModalWidget());
        auto* window = shown ? dynamic_cast<Window*>(&shown->formSet()) : nullptr;
        ASSERT_NE(window, nullptr);
        answer(*window);
    });
}

class ClassificationWindowTest : public framework::testing::ContainerFormFixture {
protected:
    ClassificationWindowTest() {
        // Gives a form its own session on the same four containers in the test's folder. What
        // stored() reads through the fixture's session is therefore what the form has really
        // written, not what its grid holds.
        environment.openPrivateSession = [this] {
            auto own = std::make_unique<db::DataSession>();
            const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
            for (const char* name : {"as", "st", "ga", "sg"}) EXPECT_TRUE(own->attachContainer(folder, name).ok());
            return own;
        };
    }
    void store(const char* code, const char* name, const char* kind = "") {
        insert("asno", {{"asfixno", c(code)}, {"asfixname", c(name)}, {"kindno", c(kind)}, {"nusey", db::Value::numeric(5)}});
    }
    std::unique_ptr<asno> open() {
        auto form = std::make_unique<asno>(environment, framework::PrintSetterServices{});
        form->start({7, 2});
        FormDriver::showActive(form->form1());
        return form;
    }
    // Edit with the range typed into the range window (cancelled when `cancel`).
    static void editRange(asno& form, const QString& first, const QString& last, bool cancel = false) {
        // Queued before the edit button is clicked, as whenShown requires. The values are captured
        // by copy, so they do not depend on this call's arguments.
        whenShown<asnoqry>([=](asnoqry& window) {
            window.Pchoice_w1->xbeginno->setText(first);
            window.Pchoice_w1->xendno->setText(last);
            FormDriver::click(cancel ? window.Cancelbtn : window.Okbtn);
        });
        FormDriver::click(form.Cmdmenu1->editbtn);
        FormDriver::showActive(form.form1());  // the window is active again once the dialog is gone
    }
    static QTableView* grid(asno& form) { return form.Xbrowse1->Grid1; }
    // Cell texts are trimmed before the comparison, because codes can come padded with blanks.
    // Gives -1 when the code is not in the grid.
    static int rowOf(asno& form, const QString& code) {
        for (int row = 0; row < grid(form)->model()->rowCount(); ++row)
            if (grid(form)->model()->index(row, 0).data().toString().trimmed() == code) return row;
        return -1;
    }
    // Types into a cell as a user would: make it current, open its editor, type, and finish with
    // Return.
    static void typeCell(asno& form, int row, int column, const QString& text) {
        QTableView* view = grid(form);
        if (!view->hasFocus()) FormDriver::focus(view);
        view->setCurrentIndex(view->model()->index(row, column));
        view->edit(view->currentIndex());
        // Selecting the old content makes the typed text replace it instead of being added to it.
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) box->selectAll();
        FormDriver::type(text);
        FormDriver::press(Qt::Key_Return);
    }
    static QStringList codesShown(asno& form) {
        QStringList out;
        for (int row = 0; row < grid(form)->model()->rowCount(); ++row)
            out << grid(form)->model()->index(row, 0).data().toString().trimmed();
        return out;
    }
    QStringList stored() { return testing::storedClassifications(session); }
    // The leading letter of the message goes to expect on its own, and the rest is matched
    // literally. Call it before the action that raises the message.
    void expectMessage(const QString& message, int answer = 1) {
        messages.expect(message.at(0), QRegularExpression::escape(message.mid(1).trimmed()), answer);
    }
};

// pCondflag is 2 while browsing and 3 while editing. Cancelling the range window must leave 2 and
// all four rows, choosing a range must switch to 3 with that range only, and Undo must return to 2
// with the whole table.
TEST_F(ClassificationWindowTest, EditLoadsTheChosenRangeOnly) {
    for (const char* code : {"A1", "A2", "B1", "C1"}) store(code, "x");
    auto form = open();
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("財物分類建立系統"));
    EXPECT_EQ(codesShown(*form).size(), 4);
    // Cancel: nothing loaded, browse state kept.
    expectMessage(QStringLiteral("W請選擇欲查詢或修改之分類代號!"));
    editRange(*form, QString(), QString(), true);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(codesShown(*form).size(), 4);
    // A range across first letters warns and loads.
    expectMessage(QStringLiteral("W請勿跨類別修改;否因資料多存檔會耗時很久"));
    // Both ends belong to the range: A2 and B1 are loaded, A1 and C1 are not. The warning comes
    // because the ends begin with different letters, and it does not prevent the loading.
    editRange(*form, QStringLiteral("A2"), QStringLiteral("B1"));
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 3);
    EXPECT_EQ(codesShown(*form), (QStringList{QStringLiteral("A2"), QStringLiteral("B1")}));
    EXPECT_FALSE(form->Addbtn->isEnabled());
    EXPECT_FALSE(form->Delbtn->isEnabled());
    // Moving down from the last row adds none.
    FormDriver::focus(grid(*form));
    // Row 1 is the last of the two loaded rows, so the Down key has nowhere to go and the count
    // must stay at 2.
    grid(*form)->setCurrentIndex(grid(*form)->model()->index(1, 0));
    FormDriver::press(Qt::Key_Down, Qt::NoModifier, grid(*form));
    EXPECT_EQ(grid(*form)->model()->rowCount(), 2);
    FormDriver::click(form->Cmdmenu1->abortbtn);
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(codesShown(*form).size(), 4) << "Undo shows the whole table";
    EXPECT_TRUE(form->Addbtn->isEnabled());
}

// Saving treats codes inside the loaded range A1 to A9 differently from those outside. Inside, the
// grid replaces the table: A2 and A3 disappear, A1 stays and A5 is added. Outside, only codes
// typed into the grid matter: C1 is overwritten, and Q1, never shown, is untouched.
TEST_F(ClassificationWindowTest, SaveReplacesTheLoadedRange) {
    store("A1", "一");
    store("A2", "二");
    store("A3", "三");
    store("C1", "舊C1");
    store("Z9", "舊Z9");
    store("Q1", "外面");
    auto form = open();
    // The upper end A9 is not a stored code; the range simply ends at the last code below it, A3.
    editRange(*form, QStringLiteral("A1"), QStringLiteral("A9"));
    ASSERT_EQ(codesShown(*form), (QStringList{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}));
    // A name starting with "@" marks the row for deletion, and the blank typed before it does not
    // prevent that.
    typeCell(*form, rowOf(*form, QStringLiteral("A2")), 1, QStringLiteral(" @x"));    // inside: deleted
    grid(*form)->setCurrentIndex(grid(*form)->model()->index(rowOf(*form, QStringLiteral("A3")), 0));
    form->Xbrowse1->deleteRow();                                                       // inside: deleted
    // Inserts a row and fills in its code and name. The row number is read only after insertRow,
    // which moves the current cell to the new row.
    const auto addRow = [&](const QString& code, const QString& name) {
        grid(*form)->setCurrentIndex(grid(*form)->model()->index(0, 0));
        form->Xbrowse1->insertRow();
        const int row = grid(*form)->currentIndex().row();
        typeCell(*form, row, 0, code);
        typeCell(*form, row, 1, name);
    };
    addRow(QStringLiteral("C1"), QStringLiteral("新C1"));  // outside: overwrites
    // The mark removes this row from the grid, but Z9 lies outside the loaded range, so the stored
    // 舊Z9 must survive the save.
    addRow(QStringLiteral("Z9"), QStringLiteral("@x"));    // outside "@": grid only
    addRow(QStringLiteral("A5"), QStringLiteral("五"));    // new inside
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_TRUE(form->Addbtn->isEnabled());
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("A1=一"), QStringLiteral("A5=五"), QStringLiteral("C1=新C1"),
                                     QStringLiteral("Q1=外面"), QStringLiteral("Z9=舊Z9")}));
    EXPECT_FALSE(codesShown(*form).contains(QStringLiteral("Z9"))) << "the grid keeps what the save left";
}

// Copying the only loaded row gives two rows with code A1. The save must stop before writing, stay
// in the edit state and keep both rows, so that the user can correct one. The message shows the
// code padded to its full 20 characters, A1 and 18 blanks.
TEST_F(ClassificationWindowTest, RepeatedCodeStopsTheSaveWithThePaddedCode) {
    store("A1", "一");
    auto form = open();
    editRange(*form, QStringLiteral("A1"), QStringLiteral("A1"));
    grid(*form)->setCurrentIndex(grid(*form)->model()->index(0, 0));
    form->Xbrowse1->copyRow();
    expectMessage(QStringLiteral("S分類代號[A1                  ]重覆,請修正!!"));
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 3);
    EXPECT_EQ(codesShown(*form).size(), 2);
}

TEST_F(ClassificationWindowTest, AFailedCommitLeavesTheTableAndReturnsToBrowse) {
    store("A1", "一");
    auto form = open();
    editRange(*form, QStringLiteral("A1"), QStringLiteral("A1"));
    typeCell(*form, 0, 1, QStringLiteral("改"));
    // Set on the form's session, the one that saves, and only after the range is loaded and the
    // cell typed, so that the save is what meets the fault.
    form->session().setFaultInjection({0, true});
    expectMessage(QStringLiteral("S存檔不成功,請重存!"));
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    form->session().setFaultInjection({});
    // Unlike a repeated code, which keeps the form editing, a failed commit ends in the browse
    // state. The typed name is not stored.
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(stored(), QStringList{QStringLiteral("A1=一")});
}

// A1 is the beginning of the stored A10, so the check for an existing code has to compare whole
// codes: A1 is accepted and A10 refused. The asset row that uses A10 is there to show that the
// range delete touches the classifications only.
TEST_F(ClassificationWindowTest, AddRefusesAStoredCodeAndTheRangeDeleteEmptiesTheTable) {
    store("A10", "十");
    insert("asset", {{"astno", c("P001")}, {"asfixno", c("A10")}});
    auto form = open();
    // A1 beside A10 is new; A10 is refused.
    whenShown<addasno>([this](addasno& window) {
        FormDriver::focus(window.Code->Text1);
        FormDriver::type(QStringLiteral("A1"));
        FormDriver::focus(window.Name->Text1);
        FormDriver::type(QStringLiteral("一"));
        // The answer 6 is Yes: the window stays open with its fields cleared, ready for the next
        // code, which the following checks rely on.
        expectMessage(QStringLiteral("Y存檔完成,是否繼續新增?"), 6);
        FormDriver::click(window.Okbtn);
        EXPECT_EQ(window.Code->Text1->text(), QString()) << "Yes clears the fields";
        EXPECT_EQ(window.Life->Text1->text(), QStringLiteral("0"));
        FormDriver::focus(window.Code->Text1);
        FormDriver::type(QStringLiteral("A10"));
        FormDriver::focus(window.Name->Text1);
        // Expected only here, just before Okbtn: typing A10 and leaving the field raises no
        // message, the refusal comes with the save.
        expectMessage(QStringLiteral("S此分類代號已存在無法新增,請修正!"));
        FormDriver::click(window.Okbtn);
        EXPECT_EQ(window.Code->Text1->text(), QStringLiteral("A10")) << "the window stays with its values";
        // Closes the window, which lets the click on Addbtn below return.
        FormDriver::click(window.Cancelbtn);
    });
    // Returns only when the queued steps above are done and the window is closed, so the table and
    // the grid can be checked right after it.
    FormDriver::click(form->Addbtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("A1=一"), QStringLiteral("A10=十")}));
    EXPECT_EQ(codesShown(*form), (QStringList{QStringLiteral("A1"), QStringLiteral("A10")}));

    // The range delete starts on the lowest and highest code.
    whenShown<asnodel>([this](asnodel& window) {
        // Checked before Okbtn is clicked, since accepting the proposed ends A1 and A10 is what
        // makes the delete cover the whole table.
        EXPECT_EQ(window.Pchoice_w1->xbeginno->text().trimmed(), QStringLiteral("A1"));
        EXPECT_EQ(window.Pchoice_w1->xendno->text().trimmed(), QStringLiteral("A10"));
        expectMessage(QStringLiteral("S 刪除完成"));
        FormDriver::click(window.Okbtn);
    });
    FormDriver::click(form->Delbtn);
    messages.verifyAllConsumed();
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(codesShown(*form).isEmpty());
    // The asset still names A10 although that classification is gone: the delete neither refuses
    // codes in use nor clears them in asset.
    EXPECT_EQ(session.queryValue("SELECT asfixno FROM asset WHERE astno = 'P001'")->text(), "A10");
}

}  // namespace
}  // namespace orlex::reference
