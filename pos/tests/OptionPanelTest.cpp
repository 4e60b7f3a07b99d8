// The option dialogs' stand-ins with the real option classes, driven by clicks over
// the local tables and the server: sizes, seasoning and set-meal groups, option
// paging and the selection rules.
#include <QLineEdit>

#include "framework/chkbox.h"
#include "framework/slabel.h"
#include "framework/stextbox.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "pos/core/OptionKeys.h"
#include "pos/core/OptionSelector.h"
#include "pos/testing/OptionDialogStandIn.h"
#include "pos/tests/PosTestFixture.h"
#include "pos/tests/TouchHold.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/GroupButton.h"
#include "pos/widgets/Pager.h"
#include "pos/widgets/gmenubtns.h"

using namespace orlex;
using namespace orlex::pos;
using namespace orlex::pos::testing;
using orlex::ui::testing::FormDriver;
using Kind = OptionDialogStandIn::Kind;

namespace {

// Runs the option dialog from the outside: open builds it over a blank result record, the tests
// click size, group, item and pager controls, and then they read what changed. Three places are
// checked: the results record the dialog writes its choices into, the dialog's own page and group
// state, and the widgets' captions, ticks and boxes. The bool parameter goes into psqlquery, so
// the same clicks run once per mode. A group has to be touched before its items can be, and
// another open replaces the dialog, so references taken from the old one end there.
class OptionPanelTest : public PosTestFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The last argument sets the group slots, while the item panels get five. One slot of a panel
    // is not used for entries: five slots show four items a page, and two slots show one group.
    OptionDialogStandIn& open(Kind kind, long goodsRow, const QString& source = QStringLiteral("0"), int groupSlots = 6) {
        OptionDialogState initial;
        initial.psqlquery = GetParam();
        initial.pmtotbtnoi = initial.pmtotbtnpi = 5;
        initial.pmtotbtno = initial.pmtotbtnp = groupSlots;
        // Cleared before the new dialog is built, so that choices from an earlier open in the same
        // test cannot pass for new ones.
        results = OptionResults();
        dialog = std::make_unique<OptionDialogStandIn>(env, session, dialogs, procedures, kind, initial, results);
        dialog->open(1, goodsRow, QStringLiteral("M01"), source);
        FormDriver::showActive(dialog->form1());
        return *dialog;
    }
    // Slots count from 1. The cast gives null for a slot of another class, which ticked tests for
    // but the direct callers below do not.
    gmenubtns* item(const char* page, const char* prefix, int k) {
        return qobject_cast<gmenubtns*>(slotAt(*dialog, QString::fromLatin1(page), QString::fromLatin1(prefix), k));
    }
    gmenubtns* size(int k) { return item("menuctn", "gbtns", k); }
    gmenubtns* seasoning(int k) { return item("menuctnoi", "gbtnoi", k); }
    gmenubtns* setMeal(int k) { return item("menuctnpi", "gbtnpi", k); }
    PanelSlot* group(const char* page, const char* prefix, int k) {
        return slotAt(*dialog, QString::fromLatin1(page), QString::fromLatin1(prefix), k);
    }
    Pager* pager(const char* page) { return qobject_cast<Pager*>(pagerOf(*dialog, QString::fromLatin1(page))); }
    QString box(int n) { return qobject_cast<QLineEdit*>(dialog->member(QStringLiteral("stextbox%1").arg(n)))->text(); }
    // Returns the captions in slot order and passes over hidden or absent slots, so an emptied
    // page gives an empty list. The list does not tell which slot a caption stood in.
    QStringList shown(const char* page, const char* prefix, int slots) {
        QStringList list;
        for (int k = 1; k <= slots; ++k) {
            PanelSlot* s = slotAt(*dialog, QString::fromLatin1(page), QString::fromLatin1(prefix), k);
            if (s && !s->isHidden()) list << s->gname->text();
        }
        return list;
    }
    // Reads the visible page alone. A choice on another page is missing here although the memo
    // still holds it, and a tick left on a hidden slot is not counted.
    QStringList ticked(const char* page, const char* prefix, int slots) {
        QStringList list;
        for (int k = 1; k <= slots; ++k) {
            gmenubtns* s = item(page, prefix, k);
            if (s && !s->isHidden() && s->Chkbox1->isChecked()) list << s->gname->text();
        }
        return list;
    }
    // An EXPECT, not an ASSERT: after a touch that does not arrive the test runs on, and later
    // expectations fail as well.
    void touch(PanelSlot* s) { EXPECT_TRUE(touchCaption(s)); }
    static QString key(const char* group, long pkno) { return optionKey(QString::fromLatin1(group), pkno); }
    // Both ends are included and numbers are padded to two digits, so from 9 to 10 gives the stem
    // with 09 and with 10.
    static QStringList names(const char* stem, int from, int to) {
        QStringList list;
        for (int i = from; i <= to; ++i) list << QString::fromUtf8(stem) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        return list;
    }

    HostProcedures procedures;
    OptionResults results;
    // Declared after results and procedures, which it is constructed with, so it is destroyed
    // before them.
    std::unique_ptr<OptionDialogStandIn> dialog;
};

}  // namespace

// Opens the dialog three times: with the goods' own source, with another source, and with a group
// panel too small for both groups.
TEST_P(OptionPanelTest, TheSizeDialogFillsSizesAndGroupsOfItsSource) {
    open(Kind::SizeAndSeasoning, 1);
    EXPECT_TRUE(dialog->firstFillOk());
    EXPECT_EQ(shown("menuctn", "gbtns", 6), (QStringList{QStringLiteral("小"), QStringLiteral("中"), QStringLiteral("大")}));
    EXPECT_EQ(size(2)->gprice->text(), QStringLiteral("NT$101"));
    EXPECT_EQ(size(2)->pmode, 0);
    EXPECT_EQ(shown("menuctno", "gbtno", 6), (QStringList{QStringLiteral("甜度"), QStringLiteral("加料")}));
    EXPECT_EQ(static_cast<GroupButton*>(group("menuctno", "gbtno", 2))->ptsgsno, QStringLiteral("S2"));
    // ptsmpageo is the number of group pages and ptsmpageon the page shown. Two groups fit on one
    // page of the six-slot panel.
    EXPECT_EQ(dialog->options().ptsmpageo, 1);
    EXPECT_EQ(dialog->options().ptsmpageon, 1);
    EXPECT_EQ(pager("menuctno")->ppmode, 2);
    // Any other source lists the kind's groups.
    open(Kind::SizeAndSeasoning, 1, QStringLiteral("1"));
    EXPECT_EQ(shown("menuctno", "gbtno", 6), QStringList{QStringLiteral("辣度")});
    // Group pages of one slot each turn with the group pager; its number comes along.
    open(Kind::SizeAndSeasoning, 1, QStringLiteral("0"), 2);
    // With two slots a page holds one group, so the same two groups now take two pages.
    EXPECT_EQ(dialog->options().ptsmpageo, 2);
    EXPECT_EQ(shown("menuctno", "gbtno", 2), QStringList{QStringLiteral("甜度")});
    FormDriver::click(pager("menuctno")->nextbtn);
    EXPECT_EQ(shown("menuctno", "gbtno", 2), QStringList{QStringLiteral("加料")});
    EXPECT_EQ(dialog->options().ptsmpageon, 2);
    // Slot 1 on page 2 holds the second group, so the touch must select by the group in the slot
    // and not by the slot's position.
    touch(group("menuctno", "gbtno", 1));
    EXPECT_EQ(dialog->options().ptsgsno, QStringLiteral("S2"));
    // The size mode of the seasoning pager only refreshes.
    pager("menuctno")->ppmode = 1;
    FormDriver::click(pager("menuctno")->backbtn);
    // With ppmode at 1 the back button leaves the page number at 2, where mode 2 would have turned
    // to page 1.
    EXPECT_EQ(dialog->options().ptsmpageon, 2);
    EXPECT_EQ(shown("menuctno", "gbtno", 2), QStringList{QStringLiteral("加料")});
}

TEST_P(OptionPanelTest, OneSizeAtMost) {
    open(Kind::SizeAndSeasoning, 1);
    touch(size(2));
    EXPECT_EQ(results.lcSmemo, serialText(2));
    EXPECT_EQ(results.lcSmemon, QStringLiteral("中"));
    // The size's price is stored as a number without the NT$ that the tile shows.
    EXPECT_EQ(results.lnSizeprice, text::Decimal(101));
    EXPECT_EQ(box(1), QStringLiteral("中"));
    EXPECT_EQ(box(3), QStringLiteral("101"));
    touch(size(3));  // the tick moves
    EXPECT_EQ(ticked("menuctn", "gbtns", 6), QStringList{QStringLiteral("大")});
    EXPECT_EQ(results.lcSmemo, serialText(3));
    EXPECT_EQ(results.lnSizeprice, text::Decimal(120));
    touch(size(3));  // the chosen size again: none
    EXPECT_TRUE(ticked("menuctn", "gbtns", 6).isEmpty());
    EXPECT_TRUE(results.lcSmemo.isEmpty());
    EXPECT_TRUE(results.lcSmemon.isEmpty());
    EXPECT_EQ(results.lnSizeprice, text::Decimal(0));
    // After the size is dropped the price box shows 0, while the name box is empty.
    EXPECT_EQ(box(3), QStringLiteral("0"));
    EXPECT_TRUE(box(1).isEmpty());
}

TEST_P(OptionPanelTest, ItemPagesTurnByTheRule) {
    open(Kind::SizeAndSeasoning, 1);
    touch(group("menuctno", "gbtno", 2));
    // A reference to the dialog's live state, so the expectations after later clicks see the new
    // page numbers without fetching it again.
    const OptionDialogState& s = dialog->options();
    EXPECT_EQ(s.ptsgsno, QStringLiteral("S2"));
    // Ten items at four a page make three pages, the last holding two.
    EXPECT_EQ(s.ptsmpageoi, 3);
    EXPECT_EQ(s.ptsmpageoin, 1);
    EXPECT_EQ(s.ptsgxno, 1);
    EXPECT_EQ(shown("menuctnoi", "gbtnoi", 5), names("加料", 1, 4));
    EXPECT_EQ(pager("menuctnoi")->ppmode, 3);
    EXPECT_EQ(seasoning(1)->gprice->text(), QStringLiteral("+13"));
    EXPECT_EQ(seasoning(1)->pmode, 1);
    Pager* items = pager("menuctnoi");
    struct Step { bool next; QStringList rows; long page; };
    // The third and the sixth step click past an end: the page number and the rows must stay as
    // they are, with no wrap to the other end.
    const Step steps[] = {
        {true, names("加料", 5, 8), 2}, {true, names("加料", 9, 10), 3}, {true, names("加料", 9, 10), 3},
        {false, names("加料", 5, 8), 2}, {false, names("加料", 1, 4), 1}, {false, names("加料", 1, 4), 1},
    };
    for (const Step& step : steps) {
        FormDriver::click(step.next ? items->nextbtn : items->backbtn);
        EXPECT_EQ(shown("menuctnoi", "gbtnoi", 5), step.rows) << step.page;
        EXPECT_EQ(s.ptsmpageoin, step.page);
    }
    // Another group's touch starts again at page 1.
    FormDriver::click(items->nextbtn);
    // The touch comes while page 2 is shown, so an unreset page number would show up in the next
    // line.
    touch(group("menuctno", "gbtno", 1));
    EXPECT_EQ(s.ptsmpageoin, 1);
    FormDriver::click(items->nextbtn);
    // This group has six items: the first page takes four, and items 5 and 6 are left for the
    // second.
    EXPECT_EQ(shown("menuctnoi", "gbtnoi", 5), (QStringList{QStringLiteral("甜度5"), QStringLiteral("甜度6")}));
}

TEST_P(OptionPanelTest, ItemSlotsTakeTheirRowsLookUnderMark6Position55) {
    open(Kind::SizeAndSeasoning, 1);
    touch(group("menuctno", "gbtno", 2));
    // The default colour is checked first with the mark unset, so the change below can be put down
    // to the mark.
    EXPECT_EQ(seasoning(3)->palette().color(QPalette::Window), colourOf(env.lnTsmbtn_default_color));
    setMark(QStringLiteral("6"), 55, QStringLiteral("1"));
    // Touching the group again refills its slots, now under the new mark.
    touch(group("menuctno", "gbtno", 2));
    EXPECT_EQ(seasoning(3)->palette().color(QPalette::Window), colourOf(65535));
    EXPECT_EQ(seasoning(3)->gname->palette().color(QPalette::WindowText), colourOf(255));
    EXPECT_EQ(seasoning(3)->gname->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(seasoning(3)->gname->font().pointSize(), 9);
    // Item 1 keeps the default colour under the same mark, so the look comes from the row and is
    // not applied to the whole page.
    EXPECT_EQ(seasoning(1)->palette().color(QPalette::Window), colourOf(env.lnTsmbtn_default_color));
}

TEST_P(OptionPanelTest, SeasoningRules) {
    open(Kind::SizeAndSeasoning, 1);
    touch(group("menuctno", "gbtno", 2));  // S2: at most 2 items, 12.6 and 5 add-on
    touch(seasoning(3));
    touch(seasoning(1));
    // The memo keeps the order of choice, the summary the catalogue's.
    EXPECT_EQ(results.lcOmemo, QLatin1Char(',') + key("S2", 3) + QLatin1Char(',') + key("S2", 1));
    EXPECT_EQ(results.lcOmemon, QStringLiteral("加料01(+13),加料03"));
    // The total keeps the exact 12.6, although the caption rounds it to +13. Item 3 adds nothing.
    EXPECT_EQ(results.lnOaddprice, text::Decimal::fromScaled(126, 1));
    EXPECT_EQ(box(2), QStringLiteral("加料01(+13),加料03"));
    // A third is refused and nothing changes; a chosen one is dropped.
    messages.expect(QLatin1Char('S'), QStringLiteral("^最多只能選2項$"), 1);
    touch(seasoning(2));
    EXPECT_EQ(ticked("menuctnoi", "gbtnoi", 5), (QStringList{QStringLiteral("加料01"), QStringLiteral("加料03")}));
    EXPECT_EQ(results.lcOmemon, QStringLiteral("加料01(+13),加料03"));
    touch(seasoning(1));
    // Dropping an item takes its key out together with the comma before it, leaving one
    // well-formed entry.
    EXPECT_EQ(results.lcOmemo, QLatin1Char(',') + key("S2", 3));
    EXPECT_EQ(results.lcOmemon, QStringLiteral("加料03"));
    EXPECT_EQ(results.lnOaddprice, text::Decimal(0));

    // Single choice (S1, two item pages): B replaces A; S2's choice stays.
    touch(group("menuctno", "gbtno", 1));
    // Ticks are matched on group and item number together. By the item number alone, slot 3 would
    // be ticked here.
    EXPECT_TRUE(ticked("menuctnoi", "gbtnoi", 5).isEmpty());  // S2's item 3 is not S1's item 3
    touch(seasoning(1));
    touch(seasoning(2));
    EXPECT_EQ(ticked("menuctnoi", "gbtnoi", 5), QStringList{QStringLiteral("甜度2")});
    // Item 1 of S1 is gone, replaced by item 2, and the new key goes to the end of the memo behind
    // the S2 choice.
    EXPECT_EQ(results.lcOmemo, QLatin1Char(',') + key("S2", 3) + QLatin1Char(',') + key("S1", 2));
    // S1 comes first in the summary although it was chosen last, because the summary follows the
    // catalogue across groups as well.
    EXPECT_EQ(results.lcOmemon, QStringLiteral("甜度2,加料03"));
    // A choice on another page stays: the rule looks at the page shown.
    FormDriver::click(pager("menuctnoi")->nextbtn);
    touch(seasoning(1));  // 甜度5
    EXPECT_TRUE(memoHolds(results.lcOmemo, key("S1", 2)));
    EXPECT_TRUE(memoHolds(results.lcOmemo, key("S1", 5)));
    FormDriver::click(pager("menuctnoi")->backbtn);
    // Turning back fills page 1 anew, and the tick returns because the memo still holds that key.
    EXPECT_EQ(ticked("menuctnoi", "gbtnoi", 5), QStringList{QStringLiteral("甜度2")});
}

// Follows one memo through both groups, so the P1 item chosen under mobile ordering is still there
// when P2 is tested.
TEST_P(OptionPanelTest, SetMealQuantitiesAndPrices) {
    open(Kind::SetMeal, 2);
    EXPECT_EQ(shown("menuctnp", "gbtnp", 6), (QStringList{QStringLiteral("主菜"), QStringLiteral("飲品")}));
    touch(group("menuctnp", "gbtnp", 1));  // P1: add price times quantity
    dialogs.answer(QStringLiteral("tqtyadd"), QStringLiteral("lnTradeqty"), 3);
    touch(setMeal(1));
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls().front().arguments, (QVariantList{113, 447}));
    // The quantity dialog starts from 0; the 3 is its answer.
    EXPECT_EQ(dialogs.calls().front().variables.value(QStringLiteral("lnTradeqty")).toString(), QStringLiteral("0"));
    // The quantity follows the key in a field five characters wide, so 3 is written as four blanks
    // and the digit.
    EXPECT_EQ(results.lcPmemo, QLatin1Char(',') + key("P1", 1) + QStringLiteral("    3"));
    EXPECT_EQ(results.lcPmemon, QStringLiteral("雞腿(+30)"));
    // The add price of 10 times the quantity of 3.
    EXPECT_EQ(results.lnPaddprice, text::Decimal(30));
    EXPECT_EQ(box(1), QStringLiteral("雞腿(+30)"));
    EXPECT_EQ(box(3), QStringLiteral("30"));
    EXPECT_EQ(setMeal(1)->gnote->text(), QStringLiteral("X3"));
    touch(setMeal(1));  // dropped without a dialog
    // The count of calls stays at 1, which shows that dropping an item does not ask for a
    // quantity.
    EXPECT_EQ(dialogs.calls().size(), 1);
    EXPECT_TRUE(results.lcPmemo.isEmpty());
    EXPECT_TRUE(setMeal(1)->gnote->text().isEmpty());
    // An answer of 0 chooses the item with no quantity note; mobile ordering asks mtqtyadd.
    env.xMobilemark = 1;
    dialogs.answer(QStringLiteral("mtqtyadd"), QStringLiteral("lnTradeqty"), 0);
    touch(setMeal(1));
    EXPECT_EQ(dialogs.calls().back().name, QStringLiteral("mtqtyadd"));
    EXPECT_EQ(dialogs.calls().back().arguments, (QVariantList{0, 0}));
    EXPECT_TRUE(setMeal(1)->Chkbox1->isChecked());
    EXPECT_TRUE(setMeal(1)->gnote->text().isEmpty());
    // A quantity of 0 still leaves an entry in the memo, so an item counts as chosen by its key
    // and not by its quantity.
    EXPECT_EQ(results.lcPmemo, QLatin1Char(',') + key("P1", 1) + QStringLiteral("    0"));

    // P2: a fixed add-on of 50 whatever is chosen, also after the last item is dropped.
    touch(group("menuctnp", "gbtnp", 2));
    touch(setMeal(2));
    // The chosen items' own add prices, 10 and 15, do not enter the total.
    EXPECT_EQ(results.lnPaddprice, text::Decimal(50));
    // The current group's addmark (0) governs the other group's item too.
    EXPECT_EQ(results.lcPmemon, QStringLiteral("雞腿(+10),咖啡(+15)"));
    touch(setMeal(1));  // single choice: 紅茶 replaces 咖啡
    EXPECT_EQ(ticked("menuctnpi", "gbtnpi", 5), QStringList{QStringLiteral("紅茶")});
    touch(setMeal(1));
    EXPECT_EQ(results.lnPaddprice, text::Decimal(50));
    EXPECT_EQ(box(3), QStringLiteral("50"));
    // Ticks and quantities come back from the memo on a group touch.
    results.lcPmemo = QLatin1Char(',') + key("P1", 3) + QStringLiteral("    3") + QLatin1Char(',') + key("P1", 2) +
                      QStringLiteral("     ");
    touch(group("menuctnp", "gbtnp", 1));
    // The list is in slot order, although the memo names item 3 before item 2.
    EXPECT_EQ(ticked("menuctnpi", "gbtnpi", 5), (QStringList{QStringLiteral("排骨"), QStringLiteral("魚排")}));
    EXPECT_EQ(setMeal(3)->pqty, text::Decimal(3));
    // A quantity field of blanks reads as 0, and the item is ticked all the same.
    EXPECT_EQ(setMeal(2)->pqty, text::Decimal(0));
    EXPECT_TRUE(setMeal(1)->isVisible() && !setMeal(1)->Chkbox1->isChecked());
}

TEST_P(OptionPanelTest, WithoutAddmarkTheAddPriceIsTakenOnce) {
    open(Kind::SetMeal, 3);
    touch(group("menuctnp", "gbtnp", 1));
    dialogs.answer(QStringLiteral("tqtyadd"), QStringLiteral("lnTradeqty"), 3);
    touch(setMeal(1));
    // The quantity answered is 3, but both the summary and the total take the add price of 10 once
    // instead of 30.
    EXPECT_EQ(results.lcPmemon, QStringLiteral("雞塊(+10)"));
    EXPECT_EQ(results.lnPaddprice, text::Decimal(10));
}

namespace {
// A suite of its own, so that it can be instantiated for the server mode alone. The tests of the
// base suite are not run again through it.
class OptionServerFailureTest : public OptionPanelTest {};
}  // namespace

TEST_P(OptionServerFailureTest, FailuresShowTheMessage) {
    open(Kind::SizeAndSeasoning, 1);
    // S2 is filled first, so the failing touch has a selected group to leave and visible items to
    // clear.
    touch(group("menuctno", "gbtno", 2));
    faulty.failTable = "ts_tststm";
    messages.expect(QLatin1Char('S'), QStringLiteral("^無法建立通道,請重新進入系統$"), 1);
    touch(group("menuctno", "gbtno", 1));
    EXPECT_EQ(dialog->options().ptsgsno, QStringLiteral("S1"));  // switched first
    EXPECT_TRUE(shown("menuctnoi", "gbtnoi", 5).isEmpty());
    // The pager goes together with the items, so an empty page offers nothing to turn.
    EXPECT_TRUE(pager("menuctnoi")->isHidden());
    // An item touch whose first read fails changes nothing.
    faulty.failTable.clear();
    // With the fault lifted the page fills again, which gives the next step real slots to touch.
    touch(group("menuctno", "gbtno", 2));
    faulty.failTable = "ts_tststm";
    messages.expect(QLatin1Char('S'), QStringLiteral("無法建立通道"), 1);
    touch(seasoning(1));
    EXPECT_TRUE(results.lcOmemo.isEmpty());
    EXPECT_TRUE(ticked("menuctnoi", "gbtnoi", 5).isEmpty());
    // A failing page turn moves the counter and leaves the page cleared.
    messages.expect(QLatin1Char('S'), QStringLiteral("無法建立通道"), 1);
    FormDriver::click(pager("menuctnoi")->nextbtn);
    // The page number is not taken back when the read fails: it stands at 2 with no rows shown.
    EXPECT_EQ(dialog->options().ptsmpageoin, 2);
    EXPECT_TRUE(shown("menuctnoi", "gbtnoi", 5).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, OptionPanelTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Server" : "Local"; });

// The parameter is not looked at, since true is the one value given.
INSTANTIATE_TEST_SUITE_P(Server, OptionServerFailureTest, ::testing::Values(true),
                         [](const ::testing::TestParamInfo<bool>&) { return std::string("Server"); });

// An item whose row is missing: no rules, quantity 1 without a dialog.
TEST(OptionSelectorRules, AMissingItemRowChoosesWithQuantityOne) {
    // Answers with success and no rows: an optional holding an empty vector, which differs from an
    // empty optional.
    struct EmptySource final : CatalogSource {
        std::optional<long> count(const CatalogQuery&) override { return 0; }
        std::optional<std::vector<db::Record>> rows(const CatalogQuery&, long) override {
            return std::vector<db::Record>{};
        }
    } source;
    PosEnvironment env;
    int asked = 0;
    // Counts the calls and hands back the quantity it was given, so asked shows whether a dialog
    // would have opened.
    OptionSelector selector(env, source, [&asked](const text::Decimal& q) { return ++asked, q; });
    OptionDialogState state;
    state.ptsgsno = QStringLiteral("P9");
    std::vector<OptionSlot> slots{{1, false, {}}, {2, false, {}}};
    OptionResults results;
    results.lcPmemo = QLatin1Char(',') + optionKey(QStringLiteral("P9"), 1) + QStringLiteral("    1");
    OptionBoxes boxes;
    // The slot index counts from 0 here, so 1 is the second slot, which carries item 2.
    ASSERT_TRUE(selector.touch(OptionMode::SetMeal, state, slots, 1, results, boxes));
    EXPECT_EQ(asked, 0);
    // The entry already in the memo stays and the new one is appended: without a row no
    // single-choice rule or limit applies.
    EXPECT_EQ(results.lcPmemo, QLatin1Char(',') + optionKey(QStringLiteral("P9"), 1) + QStringLiteral("    1") +
                                   QLatin1Char(',') + optionKey(QStringLiteral("P9"), 2) + QStringLiteral("    1"));
    // The flag was passed in as false, so the tick of the first slot comes from the memo.
    EXPECT_TRUE(slots[0].selected);
    EXPECT_TRUE(slots[1].selected);
}
