// The menu, kind and goods pages of the ordering stand-in, driven by clicks, over the
// local tables and over the server, server failures included.
#include <QLineEdit>

#include "framework/slabel.h"
#include "framework/stextbox.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "pos/testing/OrderingStandIn.h"
#include "pos/tests/PosTestFixture.h"
#include "pos/tests/TouchHold.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/Pager.h"
#include "pos/widgets/gmenubtn.h"
#include "pos/widgets/kmenubtn.h"
#include "pos/widgets/mmenubtn.h"

using namespace orlex;
using namespace orlex::pos;
using namespace orlex::pos::testing;
using orlex::ui::testing::FormDriver;

namespace {

class MenuPanelTest : public PosTestFixture, public ::testing::WithParamInterface<bool> {
protected:
    void open(int menus = 10, int kinds = 5, int goods = 10) {
        OrderingState initial;
        initial.psqlquery = GetParam();
        initial.pmtotbtn = menus;
        initial.pktotbtn = kinds;
        initial.pgtotbtn = goods;
        host_ = std::make_unique<OrderingStandIn>(env, session, dialogs, procedures, initial);
        host_->start();
        FormDriver::showActive(host_->form1());
    }
    OrderingState& state() { return host_->ordering(); }
    PanelSlot* slot(const char* page, const char* prefix, int k) {
        return slotAt(*host_, QString::fromLatin1(page), QString::fromLatin1(prefix), k);
    }
    Pager* pager(const char* page) { return qobject_cast<Pager*>(pagerOf(*host_, QString::fromLatin1(page))); }
    // Captions of the shown slots, in slot order.
    QStringList shown(const char* page, const char* prefix, int slots) {
        QStringList list;
        for (int k = 1; k <= slots; ++k) {
            PanelSlot* s = slot(page, prefix, k);
            if (s && !s->isHidden()) list << s->gname->text();
        }
        return list;
    }
    QStringList goodsShown() { return shown("goodctn", "gbtn", state().pgtotbtn); }
    void touch(PanelSlot* s) { FormDriver::click(s->surface); }
    static QStringList goodsNames(int from, int to) {
        QStringList list;
        for (int i = from; i <= to; ++i) list << QStringLiteral("餐點%1").arg(i, 2, 10, QLatin1Char('0'));
        return list;
    }

    HostProcedures procedures;
    std::unique_ptr<OrderingStandIn> host_;
};

}  // namespace

TEST_P(MenuPanelTest, TheHostFillsItsFirstMenuPage) {
    open();
    EXPECT_TRUE(host_->firstFillOk());
    EXPECT_EQ(shown("menuctn", "mbtn", 10), (QStringList{QStringLiteral("午餐"), QStringLiteral("飲料"), QStringLiteral("點心")}));
    EXPECT_EQ(state().ptsmpage, 1);
    EXPECT_EQ(state().ptsmpagen, 1);
    EXPECT_EQ(pager("menuctn")->ppmode, 1);
    EXPECT_TRUE(pager("menuctn")->isHidden());
    // Three menus on a page of 2 slots: one menu a page, with the pager.
    open(2);
    EXPECT_EQ(shown("menuctn", "mbtn", 2), QStringList{QStringLiteral("午餐")});
    EXPECT_EQ(state().ptsmpage, 3);
    EXPECT_FALSE(pager("menuctn")->isHidden());
    FormDriver::click(pager("menuctn")->nextbtn);
    EXPECT_EQ(shown("menuctn", "mbtn", 2), QStringList{QStringLiteral("飲料")});
    // Slots are found by name in any case.
    EXPECT_EQ(slotAt(*host_, QStringLiteral("MenuCtn"), QStringLiteral("MBTN"), 1), slot("menuctn", "mbtn", 1));
    // A page of fewer than 2 slots is a host fault: it stays empty.
    open(1);
    EXPECT_EQ(state().ptsmpage, 0);
    EXPECT_TRUE(shown("menuctn", "mbtn", 1).isEmpty());
    EXPECT_TRUE(pager("menuctn")->isHidden());
}

TEST_P(MenuPanelTest, AMenuTouchFillsKindsAndTheFirstKindsGoods) {
    open();
    touch(slot("menuctn", "mbtn", 1));
    EXPECT_EQ(state().ptsmenuno, QStringLiteral("M01"));
    EXPECT_EQ(state().ptskpage, 3);  // 9 kinds on pages of 4
    EXPECT_EQ(state().ptskpagen, 1);
    EXPECT_EQ(state().ptskno, 1);
    EXPECT_EQ(shown("kindctn", "kbtn", 5),
              (QStringList{QStringLiteral("主餐"), QStringLiteral("麵食"), QStringLiteral("飯類"), QStringLiteral("湯品")}));
    EXPECT_FALSE(pager("kindctn")->isHidden());
    EXPECT_EQ(pager("kindctn")->ppmode, 2);
    EXPECT_EQ(state().ptsgpage, 4);
    EXPECT_EQ(state().ptsgpagen, 1);
    EXPECT_EQ(state().ptsgno, 1);
    EXPECT_EQ(goodsShown(), goodsNames(1, 9));
    EXPECT_TRUE(slot("goodctn", "gbtn", 10)->isHidden());
    EXPECT_EQ(pager("goodctn")->ppmode, 3);
    // Goods prices: the master's, else the row's when the master has none or 0.
    auto price = [this](int k) { return static_cast<gmenubtn*>(slot("goodctn", "gbtn", k))->gprice->text(); };
    EXPECT_EQ(price(1), QStringLiteral("NT$121"));
    EXPECT_EQ(price(3), QStringLiteral("NT$103"));
    EXPECT_EQ(price(4), QStringLiteral("NT$104"));
    auto* first = static_cast<gmenubtn*>(slot("goodctn", "gbtn", 1));
    EXPECT_EQ(first->pgoodno, QStringLiteral("G001"));
    EXPECT_EQ(first->ptskno, 1);
    EXPECT_EQ(first->ptsgno, 1);
    // The kind pager turns to kinds 5 to 8.
    FormDriver::click(pager("kindctn")->nextbtn);
    EXPECT_EQ(shown("kindctn", "kbtn", 5).size(), 4);
    EXPECT_EQ(shown("kindctn", "kbtn", 5).front(), QStringLiteral("小菜"));
    EXPECT_EQ(state().ptskpagen, 2);
}

TEST_P(MenuPanelTest, GoodsPagesTurnByTheRule) {
    open();
    touch(slot("menuctn", "mbtn", 1));
    Pager* goods = pager("goodctn");
    struct Step { bool next; QStringList rows; long page; };
    const Step steps[] = {
        {true, goodsNames(10, 18), 2}, {true, goodsNames(19, 27), 3}, {true, goodsNames(28, 30), 4},
        {true, goodsNames(28, 30), 4}, {false, goodsNames(19, 27), 3},
    };
    for (const Step& s : steps) {
        FormDriver::click(s.next ? goods->nextbtn : goods->backbtn);
        EXPECT_EQ(goodsShown(), s.rows) << s.page;
        EXPECT_EQ(state().ptsgpagen, s.page);
        EXPECT_FALSE(goods->isHidden());
    }
    // Prices on a later page are those of the first fill's rule.
    EXPECT_EQ(static_cast<gmenubtn*>(slot("goodctn", "gbtn", 1))->gprice->text(), QStringLiteral("NT$139"));
    // After page 3 a kind touch shows page 1 and next then page 2.
    touch(slot("kindctn", "kbtn", 1));
    EXPECT_EQ(goodsShown(), goodsNames(1, 9));
    EXPECT_EQ(state().ptsgpagen, 1);
    FormDriver::click(goods->nextbtn);
    EXPECT_EQ(goodsShown(), goodsNames(10, 18));
    // A current page beyond the count stays and shows nothing.
    state().ptsgpagen = 6;
    FormDriver::click(goods->nextbtn);
    EXPECT_TRUE(goodsShown().isEmpty());
    EXPECT_TRUE(goods->isHidden());
    EXPECT_EQ(state().ptsgpagen, 6);
    // ppmode 0 only refreshes (the hidden pager shown again by a kind touch).
    touch(slot("kindctn", "kbtn", 1));
    FormDriver::click(goods->nextbtn);
    goods->ppmode = 0;
    FormDriver::click(goods->nextbtn);
    EXPECT_EQ(state().ptsgpagen, 2);
    EXPECT_EQ(goodsShown(), goodsNames(10, 18));
}

TEST_P(MenuPanelTest, ExactlyNMinusOneRowsFitOnePage) {
    open(10, 5, 31);  // 30 goods on 30 free slots
    touch(slot("menuctn", "mbtn", 1));
    EXPECT_EQ(state().ptsgpage, 1);
    EXPECT_EQ(goodsShown().size(), 30);
    EXPECT_TRUE(pager("goodctn")->isHidden());
    open(10, 5, 30);  // one more than a page: the second shows the last alone
    touch(slot("menuctn", "mbtn", 1));
    EXPECT_EQ(state().ptsgpage, 2);
    EXPECT_EQ(goodsShown().size(), 29);
    FormDriver::click(pager("goodctn")->nextbtn);
    EXPECT_EQ(goodsShown(), goodsNames(30, 30));
}

TEST_P(MenuPanelTest, EmptyMenusAndKinds) {
    open();
    touch(slot("menuctn", "mbtn", 1));
    touch(slot("kindctn", "kbtn", 3));  // a kind without goods
    EXPECT_EQ(state().ptskno, 3);
    EXPECT_EQ(state().ptsgpage, 0);
    EXPECT_EQ(state().ptsgno, 1);
    EXPECT_TRUE(goodsShown().isEmpty());
    EXPECT_TRUE(pager("goodctn")->isHidden());
    touch(slot("menuctn", "mbtn", 3));  // a menu without kinds
    EXPECT_EQ(state().ptskpage, 0);
    EXPECT_EQ(state().ptskno, 3);
    EXPECT_TRUE(shown("kindctn", "kbtn", 5).isEmpty());
    EXPECT_TRUE(goodsShown().isEmpty());
}

TEST_P(MenuPanelTest, StylesComeFromTheCatalogueOnlyUnderTheMark) {
    env.lcFont_Default_mark = QStringLiteral("1");
    open();
    PanelSlot* lunch = slot("menuctn", "mbtn", 1);
    EXPECT_EQ(lunch->gname->palette().color(QPalette::WindowText), colourOf(255));
    EXPECT_EQ(lunch->palette().color(QPalette::Window), colourOf(65280));
    EXPECT_EQ(lunch->gname->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(lunch->gname->font().pointSize(), 14);
    EXPECT_EQ(slot("menuctn", "mbtn", 2)->palette().color(QPalette::Window), colourOf(env.lnTmbtn_default_color));
    touch(lunch);
    // Goods 1 takes its kind's caption colour and font; goods 2 its own.
    auto* g1 = static_cast<gmenubtn*>(slot("goodctn", "gbtn", 1));
    auto* g2 = static_cast<gmenubtn*>(slot("goodctn", "gbtn", 2));
    EXPECT_EQ(g1->gname->palette().color(QPalette::WindowText), colourOf(255));
    EXPECT_EQ(g1->palette().color(QPalette::Window), colourOf(env.lnTgbtn_default_color));
    EXPECT_EQ(g1->gname->font().family(), QStringLiteral("Serif"));
    EXPECT_EQ(g2->gname->palette().color(QPalette::WindowText), colourOf(16711680));
    EXPECT_EQ(g2->gprice->palette().color(QPalette::Disabled, QPalette::Text), colourOf(16711680));
    EXPECT_EQ(g2->palette().color(QPalette::Window), colourOf(8421504));
    EXPECT_EQ(g2->gname->font().family(), QStringLiteral("Courier"));

    env.lcFont_Default_mark = QStringLiteral("0");
    touch(lunch);
    EXPECT_EQ(g2->gname->palette().color(QPalette::WindowText), colourOf(0));
    EXPECT_EQ(g2->palette().color(QPalette::Window), colourOf(env.lnTgbtn_default_color));
    EXPECT_EQ(g2->gname->font().family(), env.lcFont_Default_name);
}

TEST_P(MenuPanelTest, ATouchOnTheCaptionActsAsOneAnywhereOnTheButton) {
    open();
    // The caption of a menu button fills the kind and goods pages.
    PanelSlot* lunch = slot("menuctn", "mbtn", 1);
    EXPECT_EQ(FormDriver::widgetDrawnAt(lunch, centreOf(lunch->gname)), lunch->surface);
    EXPECT_TRUE(FormDriver::clickAt(lunch, centreOf(lunch->gname)));
    EXPECT_EQ(state().ptsmenuno, QStringLiteral("M01"));
    EXPECT_EQ(shown("kindctn", "kbtn", 5).size(), 4);
    EXPECT_FALSE(lunch->sunken());
    // The caption of a kind button fills its goods; its centre does the same.
    PanelSlot* second = slot("kindctn", "kbtn", 2);
    const QStringList firstKindGoods = goodsShown();
    FormDriver::clickAt(second, centreOf(second->gname));
    EXPECT_EQ(state().ptskno, 2);
    EXPECT_NE(goodsShown(), firstKindGoods);
    FormDriver::click(slot("kindctn", "kbtn", 1));
    EXPECT_EQ(state().ptskno, 1);
    EXPECT_EQ(goodsShown(), firstKindGoods);

    // A held touch shows the button sunken; it rises when the touch ends, and acts then.
    PanelSlot* drinks = slot("menuctn", "mbtn", 2);
    TouchHold held(drinks, centreOf(drinks->gname));
    EXPECT_TRUE(drinks->sunken());
    EXPECT_EQ(state().ptsmenuno, QStringLiteral("M01"));
    held.release();
    EXPECT_FALSE(drinks->sunken());
    EXPECT_EQ(state().ptsmenuno, QStringLiteral("M02"));
}

INSTANTIATE_TEST_SUITE_P(Modes, MenuPanelTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Server" : "Local"; });

// ---- server failures

namespace {
class MenuServerFailureTest : public MenuPanelTest {};
}  // namespace

TEST_P(MenuServerFailureTest, FailuresShowTheMessageAndKeepWhatWasDone) {
    open();
    touch(slot("menuctn", "mbtn", 1));
    // The kinds' count fails: both pages cleared, the menu current, counters as they were.
    faulty.failTable = "ts_tsmmk";
    messages.expect(QLatin1Char('S'), QStringLiteral("^無法建立通道,請重新進入系統$"), 1);
    touch(slot("menuctn", "mbtn", 2));
    EXPECT_EQ(state().ptsmenuno, QStringLiteral("M02"));
    EXPECT_EQ(state().ptskpage, 3);
    EXPECT_TRUE(shown("kindctn", "kbtn", 5).isEmpty());
    EXPECT_TRUE(goodsShown().isEmpty());
    // The goods page query fails after its count: kinds filled, goods counters new, page empty.
    faulty.failTable.clear();
    faulty.resetCount();
    faulty.failStatementNumber = 5;  // kinds count, kinds page, goods count, kind row, goods page
    messages.expect(QLatin1Char('S'), QStringLiteral("無法建立通道"), 1);
    touch(slot("menuctn", "mbtn", 1));
    EXPECT_EQ(shown("kindctn", "kbtn", 5).size(), 4);
    EXPECT_EQ(state().ptsgpage, 4);
    EXPECT_TRUE(goodsShown().isEmpty());
    // A page turn that fails leaves the page cleared and the counter moved.
    faulty.failStatementNumber = 0;
    touch(slot("kindctn", "kbtn", 1));
    faulty.failTable = "ts_tsmmg";
    messages.expect(QLatin1Char('S'), QStringLiteral("無法建立通道"), 1);
    FormDriver::click(pager("goodctn")->nextbtn);
    EXPECT_EQ(state().ptsgpagen, 2);
    EXPECT_TRUE(goodsShown().isEmpty());
    // A goods-master read failing stops the fill after the slots already filled.
    faulty.failTable = "st_goods";
    messages.expect(QLatin1Char('S'), QStringLiteral("無法建立通道"), 1);
    touch(slot("kindctn", "kbtn", 1));
    EXPECT_TRUE(goodsShown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Server, MenuServerFailureTest, ::testing::Values(true),
                         [](const ::testing::TestParamInfo<bool>&) { return std::string("Server"); });
