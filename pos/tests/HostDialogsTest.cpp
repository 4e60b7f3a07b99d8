// The host dialog contracts through the scripted fake, the real option dialog played
// inside one, the generic button's procedures and the message titles of the host.
#include <QLineEdit>

#include "platform/ui/forms/testing/FormDriver.h"
#include "pos/core/OptionDialogCalls.h"
#include "pos/core/OptionKeys.h"
#include "pos/testing/OptionDialogStandIn.h"
#include "pos/testing/OrderingStandIn.h"
#include "pos/tests/PosTestFixture.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/GroupButton.h"
#include "pos/widgets/TabKeyWatcher.h"
#include "pos/widgets/gmenubtns.h"
#include "pos/widgets/udfbtn.h"

using namespace orlex;
using namespace orlex::pos;
using namespace orlex::pos::testing;
using orlex::ui::testing::FormDriver;

namespace {
class HostDialogsTest : public PosTestFixture {
protected:
    HostProcedures procedures;
};
}  // namespace

// One OptionResults goes through every call here, so values left by one dialog would show up in
// the next if the opening functions did not empty them.
TEST_F(HostDialogsTest, OptionDialogsGetTheirArgumentsInOrderWithTheResultsEmptied) {
    OptionResults results;
    // Stale values on purpose: the handler below has to see them emptied before the dialog runs.
    results.lcOmemo = QStringLiteral("stale");
    results.lnSizeprice = 9;
    dialogs.expect(QStringLiteral("tsbomadd1"), [](const ScriptedHostDialogs::Call& call, QVariantMap& v) {
        EXPECT_TRUE(call.variables.value(QStringLiteral("lcOmemo")).toString().isEmpty());
        EXPECT_EQ(call.variables.value(QStringLiteral("lnSizeprice")).toString(), QStringLiteral("0"));
        EXPECT_FALSE(call.variables.value(QStringLiteral("lRet")).toBool());
        // What the handler writes into v comes back in `results` once the call returns.
        v[QStringLiteral("lRet")] = true;
        v[QStringLiteral("lcSmemon")] = QStringLiteral("大");
    });
    openSizeAndSeasoningDialog(dialogs, env, 1, 2, QStringLiteral("M01"), QStringLiteral("0"), results);
    ASSERT_EQ(dialogs.calls().size(), 1);
    // The menu number is passed padded with blanks to ten characters: three of "M01" and seven
    // more.
    const QString menu = QStringLiteral("M01") + QString(7, QLatin1Char(' '));
    EXPECT_EQ(dialogs.calls()[0].arguments, (QVariantList{113, 447, 1LL, 2LL, menu, 1, QStringLiteral("0")}));
    EXPECT_TRUE(results.lRet);
    EXPECT_EQ(results.lcSmemon, QStringLiteral("大"));

    // With xMobilemark 1 the dialogs are called by their names with an m in front, and the leading
    // pair 113, 447 becomes 0, 0. Setting it back to 0 before the last call shows that the mark is
    // read on each call.
    env.xMobilemark = 1;
    openSizeAndSeasoningDialog(dialogs, env, 3, 4, QStringLiteral("M02"), QStringLiteral("1"), results);
    openSetMealDialog(dialogs, env, 3, 4, QStringLiteral("M02"), results);
    env.xMobilemark = 0;
    openSetMealDialog(dialogs, env, 3, 4, QStringLiteral("M02"), results);
    EXPECT_EQ(dialogs.names(), (QStringList{QStringLiteral("tsbomadd1"), QStringLiteral("mtsbomadd1"),
                                            QStringLiteral("mtsbomadd2"), QStringLiteral("tsbomadd2")}));
    EXPECT_EQ(dialogs.calls()[1].arguments.mid(0, 2), (QVariantList{0, 0}));
    // The set meal dialog takes one argument fewer than the seven of the size dialog, having no
    // closing string.
    EXPECT_EQ(dialogs.calls()[2].arguments.size(), 6);
    EXPECT_EQ(dialogs.calls()[3].arguments.mid(0, 2), (QVariantList{113, 447}));
    EXPECT_FALSE(results.lRet);  // nothing confirmed the set meal
}

// Scripts an answer for a dialog, calls it and checks that the value arrives in the caller's
// variable. The later calls have no script and are only recorded, so the order of all calls
// matters for the indexes at the end.
TEST_F(HostDialogsTest, EveryOtherContractRecordsAndAnswers) {
    text::Decimal qty;
    dialogs.answer(QStringLiteral("qtyadd"), QStringLiteral("lnTradeqty"), 4);
    dialogs.qtyadd(113, 447, 1, qty);
    EXPECT_EQ(qty, text::Decimal(4));
    GrantedGoods granted;
    granted.goodno = QStringLiteral("G001");
    // Two results are needed from one call, so a handler sets them where answer would set a single
    // variable.
    dialogs.expect(QStringLiteral("getitemg"), [](const ScriptedHostDialogs::Call&, QVariantMap& v) {
        v[QStringLiteral("lnRet_gqty")] = 2;
        v[QStringLiteral("lnRet_ok")] = 1;
    });
    dialogs.getitemg(granted);
    EXPECT_EQ(granted.lnRet_gqty, text::Decimal(2));
    EXPECT_EQ(granted.lnRet_ok, 1);
    ProcessChoice process;
    dialogs.answer(QStringLiteral("prbom1k"), QStringLiteral("lnCancelmk"), 1);
    dialogs.prbom1k(process);
    EXPECT_EQ(process.lnCancelmk, 1);
    StaffCheck staff;
    dialogs.answer(QStringLiteral("class3"), QStringLiteral("cUserno"), QStringLiteral("S01"));
    dialogs.class3(staff);
    EXPECT_EQ(staff.cUserno, QStringLiteral("S01"));
    // Starts as "1" so that the scripted "0" is seen to replace it.
    QString work = QStringLiteral("1");
    dialogs.answer(QStringLiteral("sptable"), QStringLiteral("lcWork_mark"), QStringLiteral("0"));
    dialogs.sptable(QStringLiteral("A1"), QStringLiteral("01"), 7, QStringLiteral("/tmp/x.db"), QStringLiteral("x"), work);
    EXPECT_EQ(work, QStringLiteral("0"));
    text::Decimal people;
    dialogs.peopleadd(0, 0, 0, people);
    // Without a scripted answer the reading is 0, not the text passed in.
    EXPECT_EQ(dialogs.readweight(QStringLiteral("kvmscomqty"), QStringLiteral("12")), text::Decimal(0));
    dialogs.output4(5, 1, QStringLiteral("A1"), QStringLiteral("12:05"), QStringLiteral("01"), QStringLiteral("S01"), 0);
    dialogs.gettsmenui2(QStringLiteral("/tmp/t.db"), QStringLiteral("t"));
    dialogs.startSecondScreen();
    dialogs.shape7();
    // The first five names belong to the scripted dialogs above, qtyadd to sptable, so the list is
    // compared from the sixth on. The second screen is recorded under its program name.
    EXPECT_EQ(dialogs.names().mid(5),
              (QStringList{QStringLiteral("peopleadd"), QStringLiteral("readweight"), QStringLiteral("output4"),
                           QStringLiteral("gettsmenui2"), QStringLiteral("tsscreen2.Exe"), QStringLiteral("shape7")}));
    // Index 7 is output4, after the five scripted calls, peopleadd and readweight.
    EXPECT_EQ(dialogs.calls()[7].arguments.size(), 7);
    // No scripted answer is left over, so each one was used by the dialog it was meant for.
    EXPECT_EQ(dialogs.pending(), 0);
}

// The scripted fake hands control to the test in the middle of the call, where a real dialog form
// is built on the caller's own results and clicked through to its OK button.
TEST_F(HostDialogsTest, TheRealDialogIsPlayedInsideTheCallAndConfirmed) {
    // Declared outside the handler, so the form is still alive after the handler returns.
    std::unique_ptr<OptionDialogStandIn> dialog;
    OptionResults results;
    dialogs.duringOptionDialog = [&](const ScriptedHostDialogs::Call& call, OptionResults& io) {
        dialog = std::make_unique<OptionDialogStandIn>(env, session, dialogs, procedures,
                                                       OptionDialogStandIn::Kind::SizeAndSeasoning, OptionDialogState(), io);
        // Positions 2, 3, 4 and 6 are the two numbers, the menu and the last string of the
        // argument list; the leading pair and the constant 1 are not needed to open the form.
        dialog->open(call.arguments[2].toLongLong(), call.arguments[3].toLongLong(), call.arguments[4].toString(),
                     call.arguments[6].toString());
        FormDriver::showActive(dialog->form1());
        // Slot 1 picks the size 小 at 90. Slot 2 of menuctno and then slot 2 of menuctnoi pick the
        // seasoning with key S2, 2, which adds 5.
        FormDriver::click(slotAt(*dialog, QStringLiteral("menuctn"), QStringLiteral("gbtns"), 1)->surface);
        FormDriver::click(slotAt(*dialog, QStringLiteral("menuctno"), QStringLiteral("gbtno"), 2)->surface);
        FormDriver::click(slotAt(*dialog, QStringLiteral("menuctnoi"), QStringLiteral("gbtnoi"), 2)->surface);
        FormDriver::click(dialog->okbtn);
    };
    openSizeAndSeasoningDialog(dialogs, env, 1, 1, QStringLiteral("M01"), QStringLiteral("0"), results);
    EXPECT_TRUE(results.lRet);
    EXPECT_EQ(results.lcSmemon, QStringLiteral("小"));
    EXPECT_EQ(results.lnSizeprice, text::Decimal(90));
    EXPECT_EQ(results.lcOmemo, QLatin1Char(',') + optionKey(QStringLiteral("S2"), 2));
    EXPECT_EQ(results.lcOmemon, QStringLiteral("加料02(+5)"));
    // The addition is reported apart from the size price, so lnSizeprice stays 90 and does not
    // become 95.
    EXPECT_EQ(results.lnOaddprice, text::Decimal(5));
}

TEST_F(HostDialogsTest, TheGenericButtonRunsItsProcedure) {
    OrderingStandIn host(env, session, dialogs, procedures, OrderingState());
    host.start();
    // The blank at the end of the name is deliberate: the procedure is found as the trimmed name
    // plus _click, in upper or lower case.
    auto* button = new udfbtn(host.form1(), QStringLiteral("mybtn "));
    FormDriver::showActive(host.form1());
    int runs = 0;
    procedures.registerProcedure(QStringLiteral("MyBtn_Click"), [&runs] { ++runs; });
    FormDriver::click(button);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(button->text(), QStringLiteral("Command1"));

    auto* missing = new udfbtn(host.form1(), QStringLiteral("other"));
    // Placed below the first button, so that neither covers the other and each click reaches its
    // own.
    missing->move(button->x(), button->geometry().bottom() + 8);
    missing->show();
    messages.expect(QLatin1Char('W'), QStringLiteral("^程式檔other_click未建立,請先建立!$"), 1);
    FormDriver::click(missing);
    // Registering the name again replaces the counting procedure, although the case differs. An
    // exception inside a procedure stays within the click and brings the same message as a missing
    // one.
    procedures.registerProcedure(QStringLiteral("mybtn_click"), [] { throw std::runtime_error("broken"); });
    messages.expect(QLatin1Char('W'), QStringLiteral("^程式檔mybtn_click未建立,請先建立!$"), 1);
    FormDriver::click(button);
    EXPECT_EQ(messages.messages().last().request.title, QStringLiteral("警示視窗"));
    // The host's English switch titles the boxes.
    setMark(QStringLiteral("0"), 97, QStringLiteral("!"));
    // The procedure still throws, so the same box appears again and only its title can differ.
    messages.expect(QLatin1Char('W'), QStringLiteral("mybtn_click"), 1);
    FormDriver::click(button);
    EXPECT_EQ(messages.messages().last().request.title, QStringLiteral("Message window"));
}

// The watcher is never told about the window, yet it notices a Tab pressed there. Reading clears
// the flag: the first call after the key gives true and the next one false, so one press ends one
// wait.
TEST_F(HostDialogsTest, TabGivesUpAServerWait) {
    TabKeyWatcher tab;
    QWidget window;
    FormDriver::showActive(&window);
    EXPECT_FALSE(tab.pressed());
    FormDriver::press(Qt::Key_Tab, Qt::NoModifier, &window);
    EXPECT_TRUE(tab.pressed());
    EXPECT_FALSE(tab.pressed());
}
