// Clicks on the table stand-in in both modes: entry rules, set-up mode, open for
// ordering with its staff check and station and checkout locks, clear, change of table,
// split and restore, merge, failures in the middle of a change, a split and a restore,
// and the second screen after an order form.
#include <QPushButton>

#include "platform/host/ScriptedProgramLauncher.h"
#include "framework/stextbox.h"
#include "pos/core/SecondScreen.h"
#include "pos/tests/TableHostFixture.h"

namespace orlex::pos::testing {
namespace {

using TableOpsTest = TableHostFixture;

// The paid check comes before the modes, and click() returns false for it, while the refusals
// inside a mode tested further down return true.
TEST_P(TableOpsTest, APaidTableRefusesEveryModeButClearAndLeavesTheTimer) {
    setTable("A", 1, {set("nowcond", "已結帳")});
    open();
    for (int mode : {0, 2, 3, 4, 5, 6}) {
        state().pcmdtype = mode;
        // Both timer states are tried because a refusal may neither stop a running timer nor start
        // a stopped one.
        for (bool running : {true, false}) {
            running ? host_->timer1()->start() : host_->timer1()->stop();
            expectMessage('S', " 請先清桌後,再行點餐!");
            EXPECT_FALSE(click(1)) << mode;
            EXPECT_EQ(timerOn(), running) << mode;
        }
    }
    state().pcmdtype = 1;
    EXPECT_TRUE(click(1));
    // Each chosen table is appended as a comma and its pkno, so even a list of one begins with a
    // comma.
    EXPECT_EQ(state().ppklist, QStringLiteral(",1"));
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_P(TableOpsTest, SetUpModeFillsTheFieldsAndMovesTheRedBorder) {
    open();
    // The run mode belongs to each button, not to the plan, so both tables used here have to be
    // switched.
    for (long k : {1L, 2L}) button(k)->prunmode = 1;
    // Stopped once here and checked at the end: no touch in set-up mode may start it again.
    host_->timer1()->stop();
    // Taken before any touch, so that the test can later tell a border that was really painted
    // over from one that only changed its state.
    const QColor plain = borderPainted(button(1));
    // A touch on the table's name is a touch on the table.
    EXPECT_TRUE(ui::testing::FormDriver::clickAt(button(1), centreOf(button(1)->tbname)));
    EXPECT_EQ(host_->setupField(7)->text(), QStringLiteral("A01"));
    EXPECT_EQ(host_->setupField(3)->text(), QStringLiteral("140"));
    EXPECT_EQ(host_->setupField(6)->text(), QStringLiteral("Noto Sans CJK TC,11,"));
    EXPECT_EQ(button(1)->border(), TableBorder::Setup);
    EXPECT_EQ(borderPainted(button(1)), QColor(255, 0, 0));
    touch(2);
    EXPECT_EQ(button(1)->border(), TableBorder::None);
    EXPECT_EQ(borderPainted(button(1)), plain);
    EXPECT_EQ(button(2)->border(), TableBorder::Setup);
    EXPECT_EQ(borderPainted(button(2)), QColor(255, 0, 0));
    // Remembers which button wears the red border, so that the next touch can take it off; only
    // one table is marked at a time.
    EXPECT_EQ(state().pprepkno, 2);
    // While a table is being moved, a touch does not change the selection: both the border and
    // pprepkno stay with table 2.
    state().ptablemove = true;
    touch(1);
    EXPECT_EQ(button(2)->border(), TableBorder::Setup);
    EXPECT_EQ(state().pprepkno, 2);
    EXPECT_FALSE(timerOn());
    for (framework::stextbox* box : {button(1)->tbintime, button(1)->tbinpno, button(1)->tbnowcond, button(1)->tbnowlock})
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << box->objectName().toStdString();  // display only
    const BorderLook red = borderLook(TableBorder::Setup);
    EXPECT_EQ(std::tie(red.red, red.green, red.blue, red.style, red.width), std::make_tuple(255, 0, 0, 1, 2));
}

TEST_P(TableOpsTest, OpenTakesTheStationLockForTheOrderFormAndRepaints) {
    open();
    // The lock exists only while the order form is open, so it has to be checked inside the form's
    // callback; after the click it is gone again.
    dialogs.expect(QStringLiteral("output4"), [this](const auto& call, QVariantMap&) {
        // Argument 5 is the staff number. It arrives without a staff dialog because the fixture
        // sets the mark that takes it from the user's row.
        EXPECT_EQ(call.arguments, (QVariantList{5, 1, QStringLiteral("A01"), QStringLiteral("12:00"), QStringLiteral("A"),
                                                QStringLiteral("S01"), 0}));
        const db::Record held = row(1);
        EXPECT_EQ(rowLong(held, "opmark"), 1);
        EXPECT_EQ(rowText(held, "opuser"), QStringLiteral("RUN7"));
        // Written while the form is open, as the real form would do; the button texts below are
        // right only if the click reads the row again after the form closes.
        setHere(1, {set("nowcond", "用餐中"), set("intime", "11:00"), set("inpeople", 4), set("tamount", 300)});
    });
    // This becomes the lock owner in opuser. It is read at the click, so setting it after open()
    // is early enough.
    env.host._xsysrunid = QStringLiteral("RUN7");
    // Stands for a change of table that was begun and left; opening a table for ordering must
    // forget it.
    state().poldpkno = 3;
    host_->timer1()->stop();
    EXPECT_TRUE(click(1));
    // Releasing the lock clears both the mark and the owner's name.
    EXPECT_EQ(rowLong(row(1), "opmark"), 0);
    EXPECT_TRUE(rowText(row(1), "opuser").isEmpty());
    EXPECT_EQ(button(1)->tbnowcond->text(), kDining);
    EXPECT_EQ(button(1)->tbinpno->text(), QStringLiteral("4人"));
    EXPECT_EQ(button(1)->tableColour(), host_->colours().use);
    EXPECT_EQ(state().poldpkno, 0);
    EXPECT_TRUE(timerOn());
}

TEST_P(TableOpsTest, OpenRefusals) {
    setHere(2, {set("nowcond", "保留中")});
    setHere(3, {set("opmark", 1), set("opuser", "POS02")});
    setHere(4, {set("opmark", 1), set("opuser", "POS01")});
    setMark("0", 96, QStringLiteral("!"));  // the station id is the computer name: POS01
    open();
    host_->timer1()->stop();
    expectMessage('W', "本桌保留中,無法執行點餐作業!");
    // A refusal in ordering mode still returns true and starts the timer again, unlike the refusal
    // of a paid table.
    EXPECT_TRUE(click(2));
    EXPECT_TRUE(timerOn());

    host_->timer1()->stop();
    // The script stays queued after the refused click, which is why one dialog is pending. The
    // click on table 4 then uses it up, and it writes row 3, not row 4, because the number was
    // bound here.
    orderFormWrites(3, {set("nowcond", "用餐中")});  // not called: another station holds the table
    expectMessage('S', " 目前此桌POS02已在點餐中");
    EXPECT_TRUE(click(3));
    EXPECT_EQ(dialogs.pending(), 1);
    EXPECT_EQ(rowText(row(3), "opuser"), QStringLiteral("POS02"));
    EXPECT_TRUE(timerOn());

    // Its own lock: on without taking or releasing it.
    EXPECT_TRUE(click(4));
    EXPECT_EQ(dialogs.pending(), 0);
    // The mark was there before the click and is still there after it: only a lock taken by the
    // click itself is released when the form closes.
    EXPECT_EQ(rowLong(row(4), "opmark"), 1);

    // No staff number.
    env.host._xnowuser = QStringLiteral("A02");
    host_->timer1()->stop();
    expectMessage('S', " 請輸入正確的資訊");
    // Changed after open(), so the button does not know of it yet. Showing the new status proves
    // that the refused click repainted the plan.
    setHere(5, {set("nowcond", "用餐中")});  // painted by the refresh although refused
    EXPECT_TRUE(click(5));
    EXPECT_EQ(button(5)->tbnowcond->text(), kDining);
    EXPECT_TRUE(timerOn());
    // The single call is the order form of table 4; none of the refusals opened a dialog.
    EXPECT_EQ(dialogs.calls().size(), 1);
}

TEST_P(TableOpsTest, StaffCheckDialogs) {
    // Switches off the fixture's default, so the staff number has to come from a dialog.
    setMark("8", 369, QStringLiteral("0"));
    open();
    for (const char* dialog : {"class2", "class3"}) {
        // This mark chooses the dialog: 0 asks through class2 and 1 through class3.
        setMark("7", 323, QString::fromLatin1(strcmp(dialog, "class2") == 0 ? "0" : "1"));
        // The dialog answers through the variable map. cUserno goes on to the order form as
        // argument 5, and cSchno is kept in the host's state as xSchno.
        dialogs.expect(QString::fromLatin1(dialog), [](const auto&, QVariantMap& v) {
            v[QStringLiteral("cUserno")] = QStringLiteral("S09");
            v[QStringLiteral("cSchno")] = QStringLiteral("B2");
        });
        dialogs.expect(QStringLiteral("output4"), [](const auto& call, QVariantMap&) {
            EXPECT_EQ(call.arguments.at(5).toString(), QStringLiteral("S09"));
        });
        EXPECT_TRUE(click(1));
        EXPECT_EQ(state().xSchno, QStringLiteral("B2"));
    }
    // A dialog closed without filling in the number counts as no staff number. The order form
    // count stays at the two from the loop.
    dialogs.expect(QStringLiteral("class3"), [](const auto&, QVariantMap&) {});
    expectMessage('S', " 請輸入正確的資訊");
    EXPECT_TRUE(click(1));
    EXPECT_EQ(dialogs.names().count(QStringLiteral("output4")), 2);
}

// Covers the whole suite, including the tests defined further down; GoogleTest does not require
// them to come first.
INSTANTIATE_TEST_SUITE_P(Sources, TableOpsTest, ::testing::Values(false, true), sourceName);

// ---- the checkout lock, server only

class CheckoutLockTest : public TableHostFixture {};

// Three clicks on one table: the first locks it, the second is refused by the lock, and the third
// unlocks it and goes on to the order form.
TEST_P(CheckoutLockTest, LockHandlingTogglesAndTheModeTextIsEmptied) {
    open();
    // This text in the box makes the next click toggle the lock. The click empties it, so it works
    // once and a plain click afterwards is an ordinary order.
    host_->stextbox1()->setText(QStringLiteral("鎖定處理"));
    state().paddlock = true;
    expectMessage('S', " A01用餐結帳鎖定,目前無法再加點餐!");
    EXPECT_TRUE(click(1));
    EXPECT_EQ(rowLong(row(1), "paylock"), 1);
    EXPECT_TRUE(host_->stextbox1()->text().isEmpty());
    EXPECT_FALSE(state().paddlock);
    EXPECT_TRUE(dialogs.calls().isEmpty());

    // No mode text this time, so the click is an attempt to order and the lock stops it before any
    // dialog.
    expectMessage('S', " A01目前此桌用餐結帳鎖定,無法加點餐!");
    EXPECT_TRUE(click(1));
    EXPECT_TRUE(dialogs.calls().isEmpty());

    // Only the text is set again; paddlock is still off from the first click, so the text alone is
    // enough to unlock.
    host_->stextbox1()->setText(QStringLiteral("鎖定處理"));
    expectMessage('S', " A01用餐結帳鎖定已解鎖,目前可再加點餐!");
    // Unlocking does not end the click: the same click carries on and opens the order form.
    dialogs.expect(QStringLiteral("output4"), [](const auto&, QVariantMap&) {});
    EXPECT_TRUE(click(1));
    EXPECT_EQ(rowLong(row(1), "paylock"), 0);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(host_->stextbox1()->text().isEmpty());
    EXPECT_TRUE(timerOn());
}

INSTANTIATE_TEST_SUITE_P(Server, CheckoutLockTest, ::testing::Values(true), sourceName);

class NoPaylockTest : public TableHostFixture {
protected:
    // Has to be set in the constructor, because SetUp passes it to buildServer when the tables are
    // created.
    NoPaylockTest() { withPaylock = false; }
};

// A row without the paylock column counts as unlocked, so the first click goes straight to the
// order form.
TEST_P(NoPaylockTest, AServerTableWithoutPaylockIsNeverLocked) {
    open();
    dialogs.expect(QStringLiteral("output4"), [](const auto&, QVariantMap&) {});
    EXPECT_TRUE(click(1));
    EXPECT_EQ(dialogs.pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Server, NoPaylockTest, ::testing::Values(true), sourceName);

// ---- selections

TEST_P(TableOpsTest, ClearOnAMergeHeadSelectsHeadAndMembersOnce) {
    // The head is bound but names no other table; 2 and 3 point to it by its table number, A01,
    // not by pkno.
    setTable("A", 1, {set("tablebind", 1)});
    setTable("A", 2, {set("tablebind", 1), set("btableno", "A01")});
    setTable("A", 3, {set("tablebind", 1), set("btableno", "A01")});
    open();
    state().pcmdtype = 1;
    host_->timer1()->stop();
    // Clicking a member takes only that member. The head then adds itself and the members not yet
    // listed, so 2 is not repeated and the list becomes ,2,1,3.
    EXPECT_TRUE(click(2));  // a member alone
    EXPECT_EQ(state().ppklist, QStringLiteral(",2"));
    EXPECT_TRUE(click(1));
    EXPECT_EQ(state().ppklist, QStringLiteral(",2,1,3"));
    for (long k : {1L, 2L, 3L}) {
        EXPECT_EQ(button(k)->border(), TableBorder::Selected);
        EXPECT_EQ(borderPainted(button(k)), QColor(0, 0, 255)) << k;
    }
    expectMessage('W', "本桌已選入,不必重覆選取");
    EXPECT_TRUE(click(1));
    EXPECT_EQ(state().ppklist, QStringLiteral(",2,1,3"));
    state().pcmdtype = 2;  // reserve does not test for duplicates
    // The list outlives a mode set directly in the state, so it is emptied by hand before the next
    // part.
    state().ppklist.clear();
    EXPECT_TRUE(click(4));
    EXPECT_TRUE(click(4));
    EXPECT_EQ(state().ppklist, QStringLiteral(",4,4"));
    EXPECT_FALSE(timerOn());
}

TEST_P(TableOpsTest, MergeHeadAndMembers) {
    // Table 2 is dining and table 4 already belongs to another group, led by A08. The first may
    // join in only one of the two merge modes, and the second can lead in neither.
    setHere(2, {set("nowcond", "用餐中")});
    setHere(3, {set("nowcond", "已結帳")});
    setHere(4, {set("tablebind", 1), set("btableno", "A08")});
    open();
    // Both merge modes run the same steps and differ only in a dining member: mode 5 refuses it,
    // mode 6 takes it.
    for (int mode : {5, 6}) {
        state().pcmdtype = mode;
        // A head left over from the first round would turn the next click into the choice of a
        // member.
        state().paddtableno.clear();
        state().ppklist.clear();
        host_->timer1()->stop();
        expectMessage('W', "本桌已併桌,無法再執行併桌作業,請重新選擇");
        EXPECT_TRUE(click(4));
        EXPECT_TRUE(timerOn());  // a refused head
        host_->timer1()->stop();
        EXPECT_TRUE(click(1));
        // The first accepted table becomes the head. It is kept in paddtableno and paddtablepk,
        // not in ppklist, which receives the members.
        EXPECT_EQ(state().paddtableno, QStringLiteral("A01"));
        EXPECT_EQ(state().paddtablepk, 1);
        if (mode == 5) expectMessage('W', "本桌用餐中無法執行併桌作業,請重新選擇");
        EXPECT_TRUE(click(2));
        EXPECT_TRUE(click(1));  // the head again joins as a member
        // Table 2 was turned away in mode 5, which leaves only the head that joined again; in mode
        // 6 both are listed in the order of the clicks.
        EXPECT_EQ(state().ppklist, mode == 5 ? QStringLiteral(",1") : QStringLiteral(",2,1"));
        EXPECT_EQ(button(1)->border(), TableBorder::Member);
        EXPECT_EQ(borderPainted(button(1)), QColor(0, 255, 0));
        EXPECT_EQ(state().pcmdtype, mode);
        EXPECT_FALSE(timerOn());
    }
}

TEST_P(TableOpsTest, AModeButtonTakesTheSelectionOffThePlan) {
    // A table without an order cannot be the source of a change, so A01 needs one for the last
    // part of this test.
    addOrder("T001", "A01");
    open();
    const QColor plain = borderPainted(button(1));
    // Presses the real button on the form. Writing pcmdtype, as other tests do, would skip the
    // clean-up that is tested here.
    const auto mode = [this](int m) {
        return ui::testing::FormDriver::click(host_->form1()->findChild<QPushButton*>(QStringLiteral("mode%1").arg(m)));
    };
    ASSERT_TRUE(mode(1));
    touch(1);
    touch(2);
    EXPECT_EQ(borderPainted(button(2)), QColor(0, 0, 255));
    // Merge: the tables chosen for clearing show plain, and a head and a member are chosen.
    ASSERT_TRUE(mode(5));
    for (long k : {1L, 2L}) EXPECT_EQ(borderPainted(button(k)), plain) << k;
    EXPECT_TRUE(state().ppklist.isEmpty());
    EXPECT_TRUE(timerOn());
    touch(3);
    touch(4);
    EXPECT_EQ(borderPainted(button(3)), QColor(0, 0, 255));
    EXPECT_EQ(borderPainted(button(4)), QColor(0, 255, 0));
    ASSERT_TRUE(mode(0));
    // Leaving the merge must clear the head as well as the list; otherwise the next merge would
    // begin with an old head.
    for (long k : {3L, 4L}) EXPECT_EQ(borderPainted(button(k)), plain) << k;
    EXPECT_EQ(state().pcmdtype, 0);
    EXPECT_TRUE(state().paddtableno.isEmpty());
    EXPECT_EQ(state().paddtablepk, 0);
    EXPECT_TRUE(timerOn());
    // A change of table whose source was chosen is forgotten.
    ASSERT_TRUE(mode(3));
    touch(1);
    EXPECT_EQ(state().poldpkno, 1);
    // Pressing the button of the mode already active starts it afresh, so a source chosen by
    // mistake can be dropped this way.
    ASSERT_TRUE(mode(3));
    EXPECT_EQ(state().poldpkno, 0);
    EXPECT_EQ(borderPainted(button(1)), plain);
}

// ---- change of table

TEST_P(TableOpsTest, ChangeOfTable) {
    addOrder("T001", "A01");
    // These values have to travel with the guests, except savemark, which the test only requires
    // to be cleared on the table they leave.
    setTable("A", 1, {set("nowcond", "用餐中"), set("intime", "11:30"), set("inpeople", 3), set("tamount", 450),
                      set("prncond", 1), set("savemark", 1)});
    setTable("A", 3, {set("nowcond", "保留中")});
    open();
    // Source refusals end the mode.
    state().pcmdtype = 3;
    expectMessage('W', "本桌保留中,無法執行換桌作業!");
    EXPECT_TRUE(click(3));
    EXPECT_EQ(state().pcmdtype, 0);
    state().pcmdtype = 3;
    expectMessage('W', "本桌無點餐資料,不須執行換桌作業!");
    EXPECT_TRUE(click(2));
    EXPECT_EQ(state().pcmdtype, 0);
    // The source, then a refused target that keeps it.
    state().pcmdtype = 3;
    host_->timer1()->stop();
    EXPECT_TRUE(click(1));
    // The order is found through its desk number when the source is chosen and kept for the change
    // that follows.
    EXPECT_EQ(state().poldtradeno, QStringLiteral("T001"));
    EXPECT_EQ(button(1)->border(), TableBorder::Selected);
    EXPECT_FALSE(timerOn());
    expectMessage('W', "本桌不是空桌,無法執行換桌作業,請重新點選");
    EXPECT_TRUE(click(3));
    EXPECT_EQ(state().pcmdtype, 0);
    // A refused target ends the mode but not the choice of source. Setting mode 3 again therefore
    // makes the next click a target straight away.
    EXPECT_EQ(state().poldpkno, 1);
    // Declined: nothing moves, the source is forgotten.
    state().pcmdtype = 3;
    // 7 is the No button and 6 the Yes button of a message box.
    expectMessage('Y', "確定換桌至A05?", 7);
    EXPECT_TRUE(click(5));
    EXPECT_EQ(state().poldpkno, 0);
    EXPECT_EQ(deskOf(server(), "T001"), QStringLiteral("A01"));
    // Confirmed.
    state().pcmdtype = 3;
    // Declining has forgotten the source, so it must be chosen again before the target.
    EXPECT_TRUE(click(1));
    expectMessage('Y', "確定換桌至A05?", 6);
    expectMessage('S', "換桌完成!");
    EXPECT_TRUE(click(5));
    // The order now points to the new desk, while the table's state is moved separately between
    // the two rows; both must have happened.
    EXPECT_EQ(deskOf(server(), "T001"), QStringLiteral("A05"));
    const db::Record from = row(1), to = row(5);
    EXPECT_TRUE(rowText(from, "nowcond").isEmpty());
    EXPECT_EQ(rowLong(from, "inpeople"), 0);
    EXPECT_EQ(rowLong(from, "savemark"), 0);
    EXPECT_EQ(rowText(to, "nowcond"), kDining);
    EXPECT_EQ(rowText(to, "intime"), QStringLiteral("11:30"));
    EXPECT_EQ(rowLong(to, "inpeople"), 3);
    EXPECT_EQ(rowNumber(to, "tamount"), text::Decimal(450));
    EXPECT_EQ(rowLong(to, "prncond"), 1);
    EXPECT_EQ(button(1)->border(), TableBorder::None);
    // The source has lost its start time, so its bar shrinks to nothing.
    EXPECT_EQ(button(1)->timebar->width(), 0);
    EXPECT_EQ(state().pcmdtype, 0);
    EXPECT_TRUE(timerOn());
}

TEST_P(TableOpsTest, AChangeWhoseSecondWriteFailsLeavesEverything) {
    addOrder("T001", "A01");
    setTable("A", 1, {set("nowcond", "用餐中"), set("inpeople", 3)});
    open();
    state().pcmdtype = 3;
    EXPECT_TRUE(click(1));
    expectMessage('Y', "確定換桌至A05?", 6);
    // Armed after the source click, so that click's reads and writes are not counted. The same
    // failure falls on the second row write locally and on the third statement on the server.
    failNext(2, 3);
    // The pattern accepts any wording, because only a warning is required here.
    messages.expect(QLatin1Char('W'), QStringLiteral("."), 1);
    EXPECT_TRUE(click(5));
    // The write before the failing one must be undone too: the order, the old table and the new
    // table are all as they were.
    EXPECT_EQ(deskOf(server(), "T001"), QStringLiteral("A01"));
    EXPECT_EQ(rowText(row(1), "nowcond"), kDining);
    EXPECT_TRUE(rowText(row(5), "nowcond").isEmpty());
    for (const auto& m : messages.messages()) EXPECT_FALSE(m.request.text.contains(QStringLiteral("換桌完成")));
    EXPECT_EQ(state().pcmdtype, 0);
    EXPECT_EQ(state().poldpkno, 0);
    EXPECT_TRUE(timerOn());
}

// ---- split and restore

TEST_P(TableOpsTest, SplitIntoThreeTablesAndRestore) {
    setTable("A", 1, {set("intime", "11:00"), set("nowcond", "用餐中"), set("tbcolor", 0x00FF00)});
    // Raises the area's last number to 20 although it has eight tables. The sons must then be 21
    // and 22, taken from this counter and not from the number of rows.
    for (bool s : {false, true}) {
        ASSERT_TRUE(store(s).update("tsarea", {set("imaxno", 20)}, "LTRIM(RTRIM(areano)) = ?", {db::Value::character("A")}).ok);
    }
    open();
    state().pcmdtype = 4;
    // The first row is the mother herself, cut down from her full width; the other two become the
    // new tables beside her.
    splitInto({{"A01", 10, 10, 70, 120}, {"A01-1", 10, 80, 70, 60}, {"A01-2", 70, 80, 70, 60}});
    expectMessage('W', "A01拆桌作業完成!");
    EXPECT_TRUE(click(1));
    EXPECT_EQ(areaNumber(), 22);
    for (long k : {21L, 22L}) {
        const db::Record son = row(k);
        EXPECT_EQ(rowText(son, "tableno"), k == 21 ? QStringLiteral("A01-1") : QStringLiteral("A01-2"));
        // The line number follows the eight existing tables, not pkno: 21 - 12 = 9 and 22 - 12 =
        // 10.
        EXPECT_EQ(rowNumber(son, "line_no"), text::Decimal(k - 12));
        EXPECT_EQ(rowLong(son, "mpkno"), 1);
        EXPECT_EQ(rowLong(son, "sonmark"), 1);
        // A son carries 2 where merged tables carry 1, so the two kinds of binding can be told
        // apart.
        EXPECT_EQ(rowLong(son, "tablebind"), 2);
        EXPECT_EQ(rowLong(son, "tbcolor"), 0x00FF00);
        EXPECT_EQ(rowLong(son, "actleft"), 80);
        ASSERT_TRUE(button(k));
        EXPECT_EQ(button(k)->ptablebind, 2);
        EXPECT_EQ(button(k)->tbname->text(), rowText(son, "tableno"));
    }
    const db::Record mother = row(1);
    EXPECT_EQ(rowLong(mother, "kvmark"), 1);
    // The mother points to herself, so she and her sons share one mpkno.
    EXPECT_EQ(rowLong(mother, "mpkno"), 1);
    EXPECT_EQ(rowLong(mother, "actwidth"), 70);
    EXPECT_EQ(button(1)->width(), 70);
    EXPECT_EQ(button(1)->tbnowcond->text(), kDining);
    EXPECT_EQ(state().pcmdtype, 0);
    EXPECT_TRUE(timerOn());
    EXPECT_EQ(tempFilesLeft(), QStringList());  // the split's work table is erased

    // Restore: a son asks for the mother, a dining mother or son refuses.
    state().pcmdtype = 4;
    expectMessage('W', "還原拆桌請點選主桌,請重新選擇");
    EXPECT_TRUE(click(21));
    // Touching a son keeps the mode, so the mother can be touched next; a dining mother ends it.
    EXPECT_EQ(state().pcmdtype, 4);
    expectMessage('W', "本桌用餐中,無法取消拆桌作業,請重新選擇");
    EXPECT_TRUE(click(1));
    EXPECT_EQ(state().pcmdtype, 0);
    setHere(1, {set("nowcond", "")});
    setHere(22, {set("nowcond", "用餐中")});
    state().pcmdtype = 4;
    // The mother is checked before the question and the sons after it, so the refusal for A01-2
    // comes only once Yes is given.
    expectMessage('Y', "確定執行還原拆桌處理?", 6);
    expectMessage('W', "桌位A01-2用餐中無法取消拆桌!");
    EXPECT_TRUE(click(1));
    EXPECT_TRUE(button(22));
    setHere(22, {set("nowcond", "")});
    state().pcmdtype = 4;
    // Answered No: the sons and the mother's split mark stay.
    expectMessage('Y', "確定執行還原拆桌處理?", 7);
    EXPECT_TRUE(click(1));
    EXPECT_EQ(rowLong(row(1), "kvmark"), 1);
    state().pcmdtype = 4;
    expectMessage('Y', "確定執行還原拆桌處理?", 6);
    expectMessage('S', "桌位併桌已取消完成!");
    EXPECT_TRUE(click(1));
    EXPECT_FALSE(hasTable(server(), "A", 21));
    EXPECT_FALSE(hasTable(server(), "A", 22));
    EXPECT_FALSE(button(21));
    EXPECT_FALSE(button(22));
    const db::Record restored = row(1);
    EXPECT_EQ(rowLong(restored, "kvmark"), 0);
    EXPECT_EQ(rowLong(restored, "tablebind"), 0);
    EXPECT_EQ(rowLong(restored, "actwidth"), 0);
    EXPECT_EQ(rowLong(restored, "mpkno"), 1);  // left in the row
    // With the split size back at 0 the button returns to its full width.
    EXPECT_EQ(button(1)->width(), 140);
    EXPECT_EQ(button(1)->tbinpno->text(), QStringLiteral("0人"));
    EXPECT_EQ(button(1)->tbname->text(), QStringLiteral("A01桌"));
    EXPECT_EQ(areaNumber(), 22);  // numbers are not given back
    EXPECT_EQ(state().pcmdtype, 0);
}

TEST_P(TableOpsTest, SplitRefusalsAndAnAbandonedSplit) {
    setHere(2, {set("nowcond", "保留中")});
    setHere(3, {set("tablebind", 1)});
    open();
    // A reserved table and a merged one are both refused before the split dialog; each refusal
    // ends the mode and starts the timer again.
    struct Case {
        long pkno;
        const char* message;
    } cases[] = {{2, "本桌保留中,無法執行拆桌作業,請重新選擇"}, {3, "本桌已併桌,無法再執行拆桌作業,請重新選擇"}};
    for (const Case& k : cases) {
        state().pcmdtype = 4;
        host_->timer1()->stop();
        expectMessage('W', k.message);
        EXPECT_TRUE(click(k.pkno));
        EXPECT_EQ(state().pcmdtype, 0);
        EXPECT_TRUE(timerOn());
    }
    state().pcmdtype = 4;
    // The dialog reports through this variable that the user gave up. No number may be taken from
    // the area and no button added.
    dialogs.answer(QStringLiteral("sptable"), QStringLiteral("lcWork_mark"), QStringLiteral("0"));
    expectMessage('W', "放棄拆桌作業");
    EXPECT_TRUE(click(1));
    EXPECT_EQ(areaNumber(), 8);
    EXPECT_EQ(rowLong(row(1), "kvmark"), 0);
    EXPECT_EQ(host_->tablectn()->findChildren<tablebtn*>().size(), 8);
    EXPECT_EQ(state().pcmdtype, 0);
}

TEST_P(TableOpsTest, AFailedSplitOrRestoreLeavesRowsNumbersAndButtons) {
    open();
    state().pcmdtype = 4;
    // Armed only when the dialog closes: the scripted dialog writes rows of the work table itself,
    // and those would be counted if the fault were set earlier.
    afterSplitDialog = [this] { failNext(3, 5); };  // the son's insert
    splitInto({{"A01", 10, 10, 70, 120}, {"A01-1", 10, 80, 70, 60}});
    messages.expect(QLatin1Char('W'), QStringLiteral("."), 1);
    EXPECT_TRUE(click(1));
    // The new number and the mother's mark belong to the same change as the son's insert, so they
    // are taken back with it.
    EXPECT_EQ(areaNumber(), 8);
    EXPECT_EQ(rowLong(row(1), "kvmark"), 0);
    EXPECT_FALSE(hasTable(server(), "A", 9));
    EXPECT_FALSE(button(9));
    EXPECT_TRUE(timerOn());

    // Zero arms no failure, so this split succeeds and leaves two sons for the restore to fail on.
    // They are 9 and 10 because the failed split used no number.
    afterSplitDialog = [this] { failNext(0, 0); };
    state().pcmdtype = 4;
    splitInto({{"A01", 10, 10, 70, 120}, {"A01-1", 10, 80, 70, 60}, {"A01-2", 70, 80, 70, 60}});
    expectMessage('W', "A01拆桌作業完成!");
    EXPECT_TRUE(click(1));
    ASSERT_TRUE(button(10));
    state().pcmdtype = 4;
    expectMessage('Y', "確定執行還原拆桌處理?", 6);
    failNext(2, 4);  // the second son's delete
    messages.expect(QLatin1Char('W'), QStringLiteral("."), 1);
    EXPECT_TRUE(click(1));
    // The first son had already been deleted when the second delete failed, so finding both shows
    // that the restore is undone as a whole.
    EXPECT_TRUE(hasTable(server(), "A", 9));
    EXPECT_TRUE(hasTable(server(), "A", 10));
    EXPECT_EQ(rowLong(row(1), "kvmark"), 1);
    EXPECT_TRUE(button(9) && button(10));
    EXPECT_EQ(state().pcmdtype, 0);
}

// ---- second screen

TEST_P(TableOpsTest, TheSecondScreenStartsOnceAfterAnOrderForm) {
    setMark("3", 91, QStringLiteral("2"));
    host::ScriptedProgramLauncher launcher;
    open();
    host_->launcher_ = &launcher;
    host_->secondScreenProgram_ = QStringLiteral("tsscreen2");
    // Used only to learn the path of the summary file. The file must be absent first, so that its
    // presence at the end proves that an order form led to it.
    SecondScreen screen(session, env.host.workdir);
    ASSERT_FALSE(std::filesystem::exists(screen.summaryFile()));
    // Two order forms in a row: the second must find the program already started and not launch it
    // again.
    for (int k = 0; k < 2; ++k) {
        dialogs.expect(QStringLiteral("output4"), [](const auto&, QVariantMap&) {});
        EXPECT_TRUE(click(1));
    }
    EXPECT_TRUE(std::filesystem::exists(screen.summaryFile()));
    ASSERT_EQ(launcher.calls().size(), 1u);
    EXPECT_EQ(launcher.calls().front().program, QStringLiteral("tsscreen2"));
}

}  // namespace
}  // namespace orlex::pos::testing
