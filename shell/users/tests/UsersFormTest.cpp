// The users form headless: New from the catalogue, Edit bringing the rows into line with
// it, the tick rules of the rights grid, and the passwords the login then accepts.
#include <gtest/gtest.h>

#include <QHeaderView>

#include "shell/users/tests/UsersFixture.h"

namespace orlex::shell::users::testing {
namespace {

// The codes are also the places in the rights matrix: "09-02" is read back as cell (9, 2) after a
// login.
const QStringList kCatalogue = {QStringLiteral("01-01,資產增加單管理系統"), QStringLiteral("09-02,片語資料建立"),
                                QStringLiteral("09-04,系統權限設定")};

class UsersFormTest : public UsersFixture {
protected:
    // Only the catalogue is written. Each test opens the form itself, after storing the users it
    // needs.
    void SetUp() override { writeCatalogue(kCatalogue); }
};

// Follows one user from New to login: the rows taken from the catalogue, the stored strings, the
// verifier and the rights the login hands out.
TEST_F(UsersFormTest, NewUserGetsEveryCatalogueFunctionAndLogsInWithTheTypedPassword) {
    open();
    beginNewUser(QStringLiteral("CLERK"), QStringLiteral("小明"), QStringLiteral(" s3cret "));
    EXPECT_EQ(shownRights(), (QStringList{QStringLiteral("01-01,資產增加單管理系統,1111111111"),
                                          QStringLiteral("09-02,片語資料建立,1111111111"),
                                          QStringLiteral("09-04,系統權限設定,1111111111")}));
    EXPECT_EQ(messages.statusTexts().last().text, QStringLiteral("功能表整理中,請稍待!"));
    // " s3cret " is eight characters with its blanks, hence eight asterisks. The blanks are
    // trimmed only on saving.
    EXPECT_EQ(form->Password1->displayText(), QStringLiteral("********")) << "blanks around the password count as typed";
    // F3 pressed in the password box saves, just as the Save button does.
    FormDriver::press(Qt::Key_F3, Qt::NoModifier, form->Password1);
    // The form's states seen in these tests are 1 for New, 2 for browsing and 3 for Edit.
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_TRUE(form->Password1->text().isEmpty()) << "the box is blank once a user is shown";
    EXPECT_EQ(storedRights("CLERK"), (QStringList{QStringLiteral("01-01,資產增加單管理系統,1111111111"),
                                                  QStringLiteral("09-02,片語資料建立,1111111111"),
                                                  QStringLiteral("09-04,系統權限設定,1111111111")}));
    const QString verifier = storedVerifier("CLERK");
    EXPECT_TRUE(verifier.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(verifier.contains(QStringLiteral("s3cret")));

    core::RightsMatrix rights;
    // Code and password carry different blanks than were typed on the form and still match,
    // because both sides trim them.
    EXPECT_EQ(login(QStringLiteral(" CLERK  "), QStringLiteral("  s3cret "), rights), LoginCheck::Result::Accepted);
    EXPECT_EQ(rights.cell(9, 2), QStringLiteral("1111111111"));
    // One letter short after trimming, so the login must refuse it.
    EXPECT_EQ(login(QStringLiteral("CLERK"), QStringLiteral(" s3cre"), rights), LoginCheck::Result::WrongPassword);
}

// One catalogue set against the same three stored rows. `rebuilt` tells whether Edit should
// announce a change, and `rows` is in the order the view holds them.
struct SyncCase {
    const char* what;
    QStringList catalogue;
    bool rebuilt;
    QStringList rows;  // the rows after Edit, as "funno,funname,flags"
};

void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.what; }

// Derives from UsersFixture directly, so no default catalogue is written and each case supplies
// its own.
class EditSyncTest : public UsersFixture, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(EditSyncTest, RowsFollowTheCatalogueWithFlagsCarriedByName) {
    const SyncCase& c = GetParam();
    writeCatalogue(c.catalogue);
    // The three flag strings differ, so flags carried to the wrong row would show up in the
    // comparison.
    storeUser("U1", {QStringLiteral("01-01,甲,1000000000"), QStringLiteral("01-02,乙,1100000000"),
                     QStringLiteral("01-03,丙,1010000000")});
    open();
    // The notice has to be scripted before the click that raises it. In the cases without a
    // rebuild nothing is scripted, and the status text is checked instead.
    if (c.rebuilt) messages.expect(QLatin1Char('S'), QStringLiteral("檢核項目有更新,請再定義權限"), 1);
    FormDriver::click(form->Cmdmenu1->editbtn);
    EXPECT_EQ(form->pCondflag(), 3);
    EXPECT_EQ(messages.statusTexts().first().text, QStringLiteral("項目檢核中,請稍待!"));
    if (!c.rebuilt) {
        EXPECT_EQ(messages.statusTexts().last().text, QStringLiteral("檢核項目完成"));
    }
    QStringList shown = shownRights();
    EXPECT_EQ(shown, c.rows);
    // Saving right after Edit shows that the rows in the view, rebuilt or not, are what reaches
    // the table.
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // Saved, every row carries the string of its flags.
    for (QString& row : shown) row = row.section(u',', 0, 1) + u',' + row.section(u',', 2);
    // storedRights returns sorted lines, so the view's rows are sorted before they are compared.
    shown.sort();
    EXPECT_EQ(storedRights("U1"), shown);
}

// Flags follow the function name: 乙 moved to 02-02 keeps 1100000000, while 乙 renamed to 乙二 counts
// as new and gets ten ones. A function that only disappears from the catalogue keeps its row, but
// goes as soon as another one is added. Test names use the index, since GoogleTest does not allow
// the blanks and commas in `what`.
INSTANTIATE_TEST_SUITE_P(
    UsersForm, EditSyncTest,
    ::testing::Values(
        SyncCase{"matching", {QStringLiteral("01-01,甲"), QStringLiteral("01-02,乙"), QStringLiteral("01-03,丙")}, false,
                 {QStringLiteral("01-01,甲,1000000000"), QStringLiteral("01-02,乙,1100000000"), QStringLiteral("01-03,丙,1010000000")}},
        SyncCase{"added",
                 {QStringLiteral("01-01,甲"), QStringLiteral("01-02,乙"), QStringLiteral("01-03,丙"), QStringLiteral("01-04,丁")},
                 true,
                 {QStringLiteral("01-01,甲,1000000000"), QStringLiteral("01-02,乙,1100000000"),
                  QStringLiteral("01-03,丙,1010000000"), QStringLiteral("01-04,丁,1111111111")}},
        SyncCase{"renamed", {QStringLiteral("01-01,甲"), QStringLiteral("01-02,乙二"), QStringLiteral("01-03,丙")}, true,
                 {QStringLiteral("01-01,甲,1000000000"), QStringLiteral("01-02,乙二,1111111111"), QStringLiteral("01-03,丙,1010000000")}},
        SyncCase{"new code, same name", {QStringLiteral("01-01,甲"), QStringLiteral("02-02,乙"), QStringLiteral("01-03,丙")}, true,
                 {QStringLiteral("01-01,甲,1000000000"), QStringLiteral("02-02,乙,1100000000"), QStringLiteral("01-03,丙,1010000000")}},
        SyncCase{"dropped alone", {QStringLiteral("01-01,甲"), QStringLiteral("01-02,乙")}, false,
                 {QStringLiteral("01-01,甲,1000000000"), QStringLiteral("01-02,乙,1100000000"), QStringLiteral("01-03,丙,1010000000")}},
        SyncCase{"dropped with an addition", {QStringLiteral("01-01,甲"), QStringLiteral("01-02,乙"), QStringLiteral("01-04,丁")}, true,
                 {QStringLiteral("01-01,甲,1000000000"), QStringLiteral("01-02,乙,1100000000"), QStringLiteral("01-04,丁,1111111111")}}),
    [](const ::testing::TestParamInfo<SyncCase>& info) { return "case" + std::to_string(info.index); });

// `after` holds the flag strings of the three rows in order. A grid column maps to flag column -
// 2, so column 2 is ok0 and column 5 is ok3.
struct FlagCase {
    const char* what;
    bool edit;
    int row;     // -1: a right click on the header of `column`
    int column;  // 0-based grid column: 2 "可用" .. 11 "預留"
    QStringList after;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.what; }

// Runs over UsersFixture itself, so the test body writes the catalogue.
class FlagTest : public UsersFixture, public ::testing::WithParamInterface<FlagCase> {};

// Starts from one row with all flags on, one with none and one with just ok1, then makes a single
// click and compares the three rows. The catalogue matches the stored rows, so entering Edit
// changes nothing by itself.
TEST_P(FlagTest, TicksAndHeaderClicks) {
    const FlagCase& c = GetParam();
    writeCatalogue(kCatalogue);
    storeUser("U1", {QStringLiteral("01-01,資產增加單管理系統,1111111111"), QStringLiteral("09-02,片語資料建立,0000000000"),
                     QStringLiteral("09-04,系統權限設定,0100000000")});
    open();
    if (c.edit) FormDriver::click(form->Cmdmenu1->editbtn);
    QTableView* grid = form->Xbrowse1->Grid1;
    if (c.row >= 0) {
        tick(c.row, c.column);
    } else {
        QHeaderView* header = grid->horizontalHeader();
        // The middle of the header section: its left edge plus half its width, at half the
        // header's height.
        const QPoint at(header->sectionViewportPosition(c.column) + header->sectionSize(c.column) / 2, header->height() / 2);
        FormDriver::clickAt(header->viewport(), at, Qt::RightButton);
        if (c.edit) {
            EXPECT_EQ(grid->currentIndex().column(), 0) << "the focus goes to the row's first column";
        }
    }
    const QStringList expected = {QStringLiteral("01-01,資產增加單管理系統,") + c.after[0],
                                  QStringLiteral("09-02,片語資料建立,") + c.after[1],
                                  QStringLiteral("09-04,系統權限設定,") + c.after[2]};
    EXPECT_EQ(shownRights(), expected);
    // The browse cases end here: their clicks must have changed nothing, and there is nothing to
    // save.
    if (!c.edit) return;
    FormDriver::click(form->Cmdmenu1->savebtn);
    EXPECT_EQ(storedRights("U1"), expected);
}

// kNewOnly has ok1 set and ok0 clear, which tells a tick that keeps the other flags from one that
// overwrites them.
const QString kAll = QStringLiteral("1111111111"), kNone = QStringLiteral("0000000000"),
              kNewOnly = QStringLiteral("0100000000");

// Ticking ok0 off clears the row. Ticking it on fills a row that was empty, but keeps one that had
// another flag: 0100000000 becomes 1100000000. A right click on that header instead sets each row
// whole, so the same row becomes 1111111111. On another column the header flips that one flag row
// by row: with column 5, 0100000000 becomes 0101000000. While browsing, neither click has an
// effect.
INSTANTIATE_TEST_SUITE_P(
    UsersForm, FlagTest,
    ::testing::Values(FlagCase{"clearing usable clears all", true, 0, 2, {kNone, kNone, kNewOnly}},
                      FlagCase{"usable with nine off sets all", true, 1, 2, {kAll, kAll, kNewOnly}},
                      FlagCase{"usable with one on keeps them", true, 2, 2, {kAll, kNone, QStringLiteral("1100000000")}},
                      FlagCase{"another tick alone", true, 0, 5, {QStringLiteral("1110111111"), kNone, kNewOnly}},
                      FlagCase{"header on usable", true, -1, 2, {kNone, kAll, kAll}},
                      FlagCase{"header on edit", true, -1, 5,
                               {QStringLiteral("1110111111"), QStringLiteral("0001000000"), QStringLiteral("0101000000")}},
                      FlagCase{"header in browse", false, -1, 2, {kAll, kNone, kNewOnly}},
                      FlagCase{"tick in browse", false, 0, 2, {kAll, kNone, kNewOnly}}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return "case" + std::to_string(info.index); });

// Walks through the limits on codes and passwords, then through saving with a blank, a first and a
// replaced password. The steps build on each other, so their order matters.
TEST_F(UsersFormTest, PasswordsOnNewAndEdit) {
    open();
    messages.expect(QLatin1Char('S'), QStringLiteral("無資料可修改"), 1);
    FormDriver::click(form->Cmdmenu1->editbtn);
    EXPECT_EQ(form->pCondflag(), 2) << "no user, nothing to edit";
    messages.verifyAllConsumed();
    // The form is closed before the user is stored, and the next open shows the new row.
    form.reset();
    storeUser("LONGUSER0123", {QStringLiteral("01-01,資產增加單管理系統,1111111111")});
    open();
    // Codes and passwords hold what the login reads.
    FormDriver::click(form->Cmdmenu1->newbtn);
    // Eleven letters are typed and ten are kept; below, sixteen password characters become
    // fifteen.
    typeInto(form->Fgetkey1->Text1, QStringLiteral("ABCDEFGHIJK"));
    EXPECT_EQ(form->Fgetkey1->Text1->text(), QStringLiteral("ABCDEFGHIJ"));
    typeInto(form->Password1, QStringLiteral("0123456789abcdef"));
    EXPECT_EQ(form->Password1->text(), QStringLiteral("0123456789abcde"));
    FormDriver::click(form->Cmdmenu1->abortbtn);

    // A new code that the login would read as a stored longer one is refused.
    FormDriver::click(form->Cmdmenu1->newbtn);
    messages.expect(QLatin1Char('W'), QStringLiteral("此編號已存在檔內"), 1);
    // Equals the first ten characters of LONGUSER0123, which is why the two codes clash although
    // they differ in full.
    typeInto(form->Fgetkey1->Text1, QStringLiteral("LONGUSER01"));
    FormDriver::press(Qt::Key_Tab);
    // The refused code keeps the focus in its box even though Tab was pressed.
    EXPECT_EQ(FormDriver::focused(), form->Fgetkey1->Text1);
    messages.verifyAllConsumed();
    // The code is wiped before Abort is clicked, so the field is not left holding a taken code.
    form->Fgetkey1->Text1->selectAll();
    FormDriver::press(Qt::Key_Backspace);
    FormDriver::click(form->Cmdmenu1->abortbtn);

    // A new user needs a password.
    beginNewUser(QStringLiteral("NEWBIE"), QStringLiteral("新人"), QStringLiteral("   "));
    messages.expect(QLatin1Char('S'), QStringLiteral("新增使用者必須輸入密碼"), 1);
    FormDriver::click(form->Cmdmenu1->savebtn);
    EXPECT_EQ(form->pCondflag(), 1);
    EXPECT_TRUE(storedVerifier("NEWBIE").isEmpty());
    // The code and name typed before the refusal are still in place; only the password has to be
    // added.
    typeInto(form->Password1, QStringLiteral("first"));
    FormDriver::click(form->Cmdmenu1->savebtn);
    EXPECT_EQ(form->pCondflag(), 2);
    messages.verifyAllConsumed();

    // Edit with a blank box keeps the password; a typed one replaces it.
    core::RightsMatrix rights;
    const QString before = storedVerifier("NEWBIE");
    FormDriver::click(form->Cmdmenu1->editbtn);
    // Only the name changes here, so the same verifier must still be stored after the save.
    typeInto(form->Getkey1->Text1, QStringLiteral("老手"));
    FormDriver::click(form->Cmdmenu1->savebtn);
    EXPECT_EQ(storedVerifier("NEWBIE"), before);
    EXPECT_EQ(login(QStringLiteral("NEWBIE"), QStringLiteral("first"), rights), LoginCheck::Result::Accepted);
    FormDriver::click(form->Cmdmenu1->editbtn);
    typeInto(form->Password1, QStringLiteral("second"));
    FormDriver::click(form->Cmdmenu1->savebtn);
    EXPECT_NE(storedVerifier("NEWBIE"), before) << "a fresh salt every time";
    // The login is tried with the old password as well, to show that the new one replaced it and
    // was not added beside it.
    EXPECT_EQ(login(QStringLiteral("NEWBIE"), QStringLiteral("first"), rights), LoginCheck::Result::WrongPassword);
    EXPECT_EQ(login(QStringLiteral("NEWBIE"), QStringLiteral("second"), rights), LoginCheck::Result::Accepted);
}

// Covers the two operations that must treat a user and its rights rows as one: a save that fails
// halfway and a delete. U2 is there to show that other users stay untouched.
TEST_F(UsersFormTest, FailedSaveRollsBackBothViewsAndDeleteTakesTheRightsAlong) {
    storeUser("U1", {QStringLiteral("01-01,資產增加單管理系統,1111111111")});
    storeUser("U2", {QStringLiteral("01-01,資產增加單管理系統,1000000000")});
    open();
    // The second write (the first rights row) fails: nothing of the user is kept.
    beginNewUser(QStringLiteral("U3"), QStringLiteral("新人"), QStringLiteral("pw"));
    session.setFaultInjection({2, false});
    // The expected text is a pattern, so the literal parentheses are escaped.
    messages.expect(QLatin1Char('S'), QStringLiteral("存檔不成功!請檢查及重新輸入!\\(10111111111\\)"), 1);
    FormDriver::click(form->Cmdmenu1->savebtn);
    // Fault injection is switched off at once, or it could disturb the delete further down.
    session.setFaultInjection({});
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_TRUE(storedVerifier("U3").isEmpty());
    EXPECT_TRUE(storedRights("U3").isEmpty());
    // U1 and U2 remain; the row begun for U3 has left the view as well as the table.
    EXPECT_EQ(session.cursor("usermark_v")->count(), 2);

    // The pick list of the code field is the user list.
    FormDriver::click(form->Cmdmenu1->newbtn);
    typeInto(form->Fgetkey1->Text1, QStringLiteral("U"));
    // The pick list must be scripted before F2 opens it, as an unexpected one fails the test.
    dialogs.expectPick(QStringLiteral("seekuser"), ui::noShow());
    FormDriver::press(Qt::Key_F2);
    dialogs.verifyAllConsumed();
    FormDriver::click(form->Cmdmenu1->abortbtn);

    form->Fpointer1->first();
    ASSERT_EQ(form->typedCode(), QStringLiteral("U1"));
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否確定刪除"), 6);
    FormDriver::click(form->Cmdmenu1->delbtn);
    messages.verifyAllConsumed();
    EXPECT_TRUE(storedVerifier("U1").isEmpty());
    EXPECT_TRUE(storedRights("U1").isEmpty());
    // The delete is limited to the rights rows of U1, although U2 holds a row for the same
    // function.
    EXPECT_EQ(storedRights("U2"), QStringList{QStringLiteral("01-01,資產增加單管理系統,1000000000")});
    // After the delete the form shows the remaining user.
    EXPECT_EQ(form->typedCode(), QStringLiteral("U2"));
}

TEST_F(UsersFormTest, MissingCatalogueStopsNewAndEditWritingNothing) {
    storeUser("U1", {QStringLiteral("01-01,資產增加單管理系統,1000000000")});
    open();
    // The catalogue is removed after the form has opened, so the failure is met by the button
    // clicks and not by the opening. The assertion also proves that the file was there.
    ASSERT_TRUE(std::filesystem::remove(dataFolder() / "menuitem.db"));
    // The casts give both buttons one common type, which the braced list needs for its element
    // type.
    for (QPushButton* button : {static_cast<QPushButton*>(form->Cmdmenu1->newbtn), static_cast<QPushButton*>(form->Cmdmenu1->editbtn)}) {
        messages.expect(QLatin1Char('W'), QStringLiteral("權限項目檔無法開啟:.*menuitem.db"), 1);
        FormDriver::click(button);
        // The form is still browsing, because the toolbar reads the catalogue before it lets the
        // base class change the state. The second round therefore starts from the same state as
        // the first.
        EXPECT_EQ(form->pCondflag(), 2);
        messages.verifyAllConsumed();
    }
    EXPECT_EQ(storedRights("U1"), QStringList{QStringLiteral("01-01,資產增加單管理系統,1000000000")});
}

}  // namespace
}  // namespace orlex::shell::users::testing
