// The lite ordering form set on its stand-in, in local and server mode: the lite menu,
// goods and taste pages with their pagers, lite goods touches (set meals through the
// quantity dialog, weighing at a pseudo-terminal, member and promotion prices), taste
// toggles on the line under the cursor, the lite summary and tax, the pole models and
// the second screen.
#include <QThread>

#include "framework/slabel.h"
#include "framework/stextbox.h"
#include "platform/db/Cursor.h"
#include "platform/text/Big5.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "pos/core/LitePlans.h"
#include "pos/testing/LiteStandIn.h"
#include "pos/tests/PosTestFixture.h"
#include "pos/tests/TouchHold.h"
#include "pos/tests/PseudoTerminal.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/Pager.h"
#include "pos/widgets/litebtn.h"

using namespace orlex;
using namespace orlex::pos;
using namespace orlex::pos::testing;
using orlex::ui::testing::FormDriver;

namespace {

QByteArray big5(const std::string& utf8) { return QByteArray::fromStdString(text::toBig5(utf8)); }

class LiteTest : public PosTestFixture, public ::testing::WithParamInterface<bool> {
protected:
    void open(const QString& omemo = {}) {
        OrderingState initial;
        initial.psqlquery = GetParam();
        initial.pmtotbtn = initial.pktotbtn = initial.pgtotbtn = 6;
        initial.lcGnow_omemo = omemo;
        host_ = std::make_unique<LiteStandIn>(env, session, dialogs, procedures, initial);
        host_->start();
        FormDriver::showActive(host_->form1());
    }
    void addRow(const std::string& table, const PosCatalogue::Row& row) {
        std::string error;
        ASSERT_TRUE(PosCatalogue::insertLocal(session, table, row, &error)) << error;
        ASSERT_TRUE(PosCatalogue::insertServer(odbc, table, row, &error)) << error;
    }
    // A menu with `items` items named I01, I02 ...
    void menu(const char* tsmno, const char* showmk, int items) {
        addRow("tsmenu", {{"tsmno", tsmno}, {"tsmname", std::string("單") + tsmno}, {"showmk", showmk}});
        for (int i = 1; i <= items; ++i) {
            const std::string n = (i < 10 ? "I0" : "I") + std::to_string(i);
            addRow("tsmenui", {{"tsmno", tsmno}, {"pkno", std::to_string(i)}, {"goodname", n}, {"saleprice", "10"}});
        }
    }
    template <typename Slot>
    Slot* slot(const char* page, const char* prefix, int n) {
        return qobject_cast<Slot*>(slotAt(*host_, QString::fromLatin1(page), QString::fromLatin1(prefix), n));
    }
    tmenubtn* menuSlot(int n) { return slot<tmenubtn>("kindctn", "kbtn", n); }
    tgmenubtn* goodsSlot(int n) { return slot<tgmenubtn>("goodctn", "gbtn", n); }
    tamenubtn* tasteSlot(int n) { return slot<tamenubtn>("menuctn", "mbtn", n); }
    Pager* pager(const char* page) { return qobject_cast<Pager*>(pagerOf(*host_, QString::fromLatin1(page))); }
    QStringList shown(const char* page, const char* prefix) {
        QStringList names;
        for (int n = 1; n <= 6; ++n) {
            PanelSlot* s = slotAt(*host_, QString::fromLatin1(page), QString::fromLatin1(prefix), n);
            if (s && !s->isHidden()) names << s->gname->text().trimmed();
        }
        return names;
    }
    void touchMenu(const QString& tsmno) {
        for (int n = 1; n <= 6; ++n) {
            if (menuSlot(n)->ptsmenuno.trimmed() == tsmno) { EXPECT_TRUE(touchCaption(menuSlot(n))); return; }
        }
        ADD_FAILURE() << "no menu " << tsmno.toStdString();
    }
    // Touches a goods slot set to the item (the lite panel's fill is tested apart).
    void touchItem(const char* tsmno, long pkno, const char* name, bool picture = false) {
        tgmenubtn* g = goodsSlot(1);
        g->ptsmenuno = QString::fromLatin1(tsmno);
        g->ptsgno = pkno;
        g->pgoodname = QString::fromUtf8(name);
        g->pimgmk = picture;
        g->show();
        EXPECT_TRUE(touchCaption(g));
    }
    void touchTaste(const char* tasteno) {
        for (int n = 1; n <= 6; ++n) {
            if (tasteSlot(n)->ptasteno.trimmed() == QLatin1String(tasteno)) { EXPECT_TRUE(touchCaption(tasteSlot(n))); return; }
        }
        ADD_FAILURE() << "no taste " << tasteno;
    }
    const Order& order() { return host_->orderBuffer().order(); }
    void setMark(const char* k, int position, const char* value) {
        env.host.marks.setMark(QString::fromLatin1(k), position, QString::fromUtf8(value));
    }
    QString box(const char* name) { return host_->box(QString::fromLatin1(name)); }
    void header(int taxrate, const char* ctmno = "") {
        Order o = order();
        o.header.taxrate = taxrate;
        o.header.ctmno = QString::fromLatin1(ctmno);
        host_->orderBuffer().commit(o);
    }

    HostProcedures procedures;
    std::unique_ptr<LiteStandIn> host_;
};

}  // namespace

TEST_P(LiteTest, MenusItemsAndTastesPageByTheirRules) {
    menu("M05", "1", 5);
    menu("M06", "1", 6);
    menu("M07", "1", 11);
    menu("M04", "0", 1);
    menu("M08", "1", 0);
    open(QStringLiteral(",") + tasteCode(QStringLiteral("T02")));
    // Six menus whose showmk is 1 on 6 slots: two pages of five; M03 and M04 never show.
    EXPECT_EQ(shown("kindctn", "kbtn"), (QStringList{QStringLiteral("午餐"), QStringLiteral("飲料"), QStringLiteral("單M05"),
                                                    QStringLiteral("單M06"), QStringLiteral("單M07")}));
    ASSERT_TRUE(pager("kindctn")->isVisible());
    EXPECT_EQ(pager("kindctn")->ppmode, 1);
    FormDriver::click(pager("kindctn")->nextbtn);
    EXPECT_EQ(shown("kindctn", "kbtn"), QStringList{QStringLiteral("單M08")});
    // An empty menu leaves the page empty with no pager.
    touchMenu(QStringLiteral("M08"));
    EXPECT_TRUE(shown("goodctn", "gbtn").isEmpty());
    EXPECT_EQ(host_->ordering().ptsgpage, 0);
    EXPECT_FALSE(pager("goodctn")->isVisible());
    FormDriver::click(pager("kindctn")->backbtn);

    struct Case {
        const char* menu;
        int slots;
        long pages;
        bool pager;
    };
    for (const Case& c : {Case{"M05", 5, 1, false}, Case{"M06", 5, 2, true}, Case{"M07", 5, 3, true}}) {
        touchMenu(QString::fromLatin1(c.menu));
        EXPECT_EQ(shown("goodctn", "gbtn").size(), c.slots) << c.menu;
        EXPECT_EQ(host_->ordering().ptsgpage, c.pages) << c.menu;
        EXPECT_EQ(host_->ordering().ptsgpagen, 1) << c.menu;
        EXPECT_EQ(host_->ordering().ptsgno, 1) << c.menu;
        EXPECT_EQ(pager("goodctn")->isVisible(), c.pager) << c.menu;
        EXPECT_EQ(goodsSlot(1)->gprice->text(), QStringLiteral("NT$10")) << c.menu;
        // Next turns from page 1 of this menu.
        if (c.pager) {
            EXPECT_EQ(pager("goodctn")->ppmode, 2);
            FormDriver::click(pager("goodctn")->nextbtn);
            EXPECT_EQ(shown("goodctn", "gbtn").front(), QStringLiteral("I06")) << c.menu;
        }
    }

    // Tastes in tasteno order, ticked from the list; a taste of 0 shows no surcharge.
    EXPECT_EQ(shown("menuctn", "mbtn"), (QStringList{QStringLiteral("去冰"), QStringLiteral("加糖"), QStringLiteral("加蛋"),
                                                    QStringLiteral("大辣")}));
    EXPECT_FALSE(tasteSlot(1)->pselect);
    EXPECT_TRUE(tasteSlot(2)->pselect);
    EXPECT_TRUE(tasteSlot(2)->sunken());
    EXPECT_TRUE(tasteSlot(1)->gprice->text().isEmpty());
    EXPECT_EQ(tasteSlot(3)->gprice->text(), QStringLiteral("+10"));

    // English texts: the pagers read PgUp / PgDn in bold Arial, lite menus in Arial.
    setMark("0", 97, "!");
    setMark("0", 95, "!");
    FormDriver::click(pager("kindctn")->nextbtn);
    FormDriver::click(pager("kindctn")->backbtn);
    EXPECT_EQ(pager("kindctn")->backbtn->text(), QStringLiteral("PgUp"));
    EXPECT_EQ(pager("kindctn")->nextbtn->text(), QStringLiteral("PgDn"));
    EXPECT_EQ(pager("kindctn")->nextbtn->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(pager("kindctn")->nextbtn->font().bold());
    EXPECT_EQ(menuSlot(1)->gname->font().family(), QStringLiteral("Arial"));
    touchMenu(QStringLiteral("M05"));
    EXPECT_EQ(goodsSlot(1)->gprice->text(), QStringLiteral("$10"));
}

TEST_P(LiteTest, ItemsAndSetMealsBecomeLinesWithTheirSummary) {
    open();
    header(5);
    host_->getkey11->Text1->setText(QStringLiteral("三聯"));
    touchItem("M01", 1, "餐點01");
    ASSERT_EQ(order().lines.size(), 1u);
    const OrderLine& item = order().lines[0];
    EXPECT_EQ(item.goodname2, QStringLiteral("餐點01"));
    EXPECT_EQ(item.saleprice, 101);
    EXPECT_EQ(item.saleprice2, 101);
    EXPECT_EQ(item.cost, 40);
    EXPECT_EQ(item.pkno, 1);
    EXPECT_EQ(item.bpkno, 1);
    EXPECT_EQ(item.mkdname, QStringLiteral("午餐"));
    EXPECT_EQ(item.tsmno, QStringLiteral("M01       "));
    EXPECT_EQ(item.goodno.trimmed(), GetParam() ? QStringLiteral("G001") : QString());
    EXPECT_TRUE(item.okind.isEmpty());

    // A set meal of two items through the quantity dialog (a picture button, mark2 392).
    setMark("2", 392, "1");
    dialogs.answer(QStringLiteral("qtyadd"), QStringLiteral("lnTradeqty"), 3);
    touchItem("M01", 2, "雙人套餐", true);
    EXPECT_EQ(dialogs.calls().back().arguments, (QVariantList{113, 447, 1}));
    ASSERT_EQ(order().lines.size(), 4u);
    const auto& lines = order().lines;
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(lines[i].line_no, long(i + 1));
        EXPECT_EQ(lines[i].pkno, long(i + 1));
        EXPECT_EQ(lines[i].bpkno, 2);
        EXPECT_EQ(lines[i].tradeqty, 3);
    }
    EXPECT_EQ(lines[2].goodname2, QStringLiteral("-排骨飯"));
    EXPECT_EQ(lines[2].listprice, 120);
    EXPECT_EQ(lines[2].saleprice, 0);
    EXPECT_EQ(lines[2].okind, kinds::attached);
    EXPECT_EQ(lines[3].goodname2, QStringLiteral("-紅茶"));
    EXPECT_EQ(order().current, 3);
    // 101 + 750; the quantity leaves out the item lines; tax at the order's 5 %.
    EXPECT_EQ(box("getkey6"), QStringLiteral("851"));
    EXPECT_EQ(box("stextbox5"), QStringLiteral("4"));
    EXPECT_EQ(box("stextbox3"), QStringLiteral("894"));
    EXPECT_EQ(box("stextbox1"), QStringLiteral("雙人套餐"));
    EXPECT_EQ(box("stextbox10"), QStringLiteral("3"));

    // The quantity dialog answering 0 adds nothing.
    dialogs.answer(QStringLiteral("qtyadd"), QStringLiteral("lnTradeqty"), 0);
    const Order before = order();
    touchItem("M01", 1, "餐點01", true);
    EXPECT_EQ(order(), before);
}

TEST_P(LiteTest, MemberAndPromotionPrices) {
    addRow("tsmenui", {{"tsmno", "M02"}, {"pkno", "7"}, {"goodname", "會員餐"}, {"saleprice", "100"}, {"mebprice", "80"}});
    addRow("tsmenui", {{"tsmno", "M02"}, {"pkno", "8"}, {"goodname", "無會員價"}, {"saleprice", "100"}});
    addRow("tsmenui", {{"tsmno", "M02"}, {"pkno", "9"}, {"goodname", "促銷餐"}, {"saleprice", "100"}, {"mebprice", "80"},
                       {"probdate", "2026-12-01"}, {"proedate", "2026-12-28"}, {"proprice", "0"}});
    addRow("ctm", {{"ctmno", "C1"}, {"discrate", "90"}});
    open();
    header(0, "C1");
    struct Case {
        const char* mode;
        long pkno;
        int local, server;
    };
    const Case cases[] = {
        {"1", 7, 100, 90}, {"2", 7, 100, 80}, {"2", 8, 100, 100}, {"2", 9, 0, 0}, {"0", 7, 100, 100},
    };
    for (const Case& c : cases) {
        setMark("2", 353, c.mode);
        touchItem("M02", c.pkno, "x");
        EXPECT_EQ(order().lines.back().saleprice, GetParam() ? c.server : c.local) << c.mode << " " << c.pkno;
    }
}

TEST_P(LiteTest, AWeighedItemTakesTheScalesWeightOrNoLine) {
    PseudoTerminal scale;
    ASSERT_FALSE(scale.slaveName().isEmpty());
    open();
    host_->kvmscomqty_.devices[1] = scale.slaveName();
    env.cQtydec = QStringLiteral("2");
    setMark("0", 172, "1");
    setMark("0", 173, "0");
    setMark("0", 174, "01");
    setMark("0", 177, "02");
    if (!GetParam()) messages.expect(QLatin1Char('S'), QStringLiteral("^讀取重量為0,請重試!$"), 1);
    touchItem("M01", 3, "秤重滷味");
    if (GetParam()) {
        // Server items are never weighed.
        EXPECT_EQ(host_->weightReads, 0);
        ASSERT_EQ(order().lines.size(), 1u);
        EXPECT_EQ(order().lines[0].tradeqty, 1);
        return;
    }
    EXPECT_EQ(host_->weightReads, 2);
    EXPECT_TRUE(order().lines.empty());
    EXPECT_TRUE(box("stextbox1").isEmpty());
    EXPECT_EQ(box("stextbox10"), QStringLiteral("0"));
    // The keys of the failed touch stay taken.
    touchItem("M01", 1, "餐點01");
    ASSERT_EQ(order().lines.size(), 1u);
    EXPECT_EQ(order().lines[0].pkno, 2);
    EXPECT_EQ(order().lines[0].bpkno, 2);
    scale.write("0.75\r\n");
    touchItem("M01", 3, "秤重滷味");
    ASSERT_EQ(order().lines.size(), 2u);
    EXPECT_EQ(order().lines[1].tradeqty, text::Decimal::fromScaled(75, 2));
}

TEST_P(LiteTest, TastesToggleOnTheLineUnderTheCursor) {
    addRow("tsmenui", {{"tsmno", "M02"}, {"pkno", "9"}, {"goodname", "牛肉湯"}, {"saleprice", "100"}});
    open();
    // Without a line the marks change and nothing is stored.
    touchTaste("T03");
    EXPECT_TRUE(tasteSlot(3)->pselect);
    EXPECT_TRUE(order().lines.empty());
    touchTaste("T03");
    EXPECT_FALSE(tasteSlot(3)->pselect);

    touchItem("M02", 9, "牛肉湯");
    const OrderLine plain = order().lines[0];
    touchTaste("T03");
    touchTaste("T02");
    const OrderLine& line = order().lines[0];
    EXPECT_EQ(line.oaddpri, 15);
    EXPECT_EQ(line.saleprice, 115);
    EXPECT_EQ(line.saleprice2, 100);
    EXPECT_EQ(line.rem, QStringLiteral("加糖,加蛋"));
    EXPECT_EQ(line.omemo, QStringLiteral(",") + tasteCode(QStringLiteral("T03")) + QStringLiteral(",") +
                              tasteCode(QStringLiteral("T02")));
    EXPECT_EQ(host_->ordering().lcGnow_omemo, line.omemo);
    EXPECT_TRUE(tasteSlot(2)->pselect && tasteSlot(3)->pselect);
    EXPECT_EQ(box("getkey6"), QStringLiteral("115"));
    // The same tastes again restore the line.
    touchTaste("T03");
    touchTaste("T02");
    EXPECT_EQ(order().lines[0], plain);

    // On a set meal's item line: the item keeps its price, the main line takes the
    // item's surcharge beside its own.
    touchItem("M01", 2, "雙人套餐");
    ASSERT_EQ(order().lines.size(), 4u);
    host_->orderBuffer().edit().current = 2;
    touchTaste("T03");
    EXPECT_EQ(order().lines[2].rem, QStringLiteral("加蛋"));
    EXPECT_EQ(order().lines[2].oaddpri, 10);
    EXPECT_EQ(order().lines[2].saleprice, 0);
    EXPECT_EQ(order().lines[1].oaddpri, 10);
    EXPECT_EQ(order().lines[1].saleprice, 260);
    EXPECT_EQ(order().current, 1);
    // The cursor is on the main line now, the marks still those of the item's list: the
    // first touch clears a taste the main line does not have, the second chooses it.
    touchTaste("T03");
    EXPECT_TRUE(order().lines[1].rem.isEmpty());
    EXPECT_EQ(order().lines[1].oaddpri, 10);
    touchTaste("T03");
    EXPECT_EQ(order().lines[1].rem, QStringLiteral("加蛋"));
    EXPECT_EQ(order().lines[1].oaddpri, 20);
    EXPECT_EQ(order().lines[1].saleprice, 270);
    // Taste rule of the quantity: lines named "-" left out, whole numbers.
    EXPECT_EQ(box("stextbox5"), QStringLiteral("2"));
}

TEST_P(LiteTest, TheTasteMarksFollowTheLineTheCashierSelects) {
    open();
    touchItem("M01", 2, "雙人套餐");
    ASSERT_EQ(order().lines.size(), 3u);  // the set meal, -排骨飯, -紅茶
    QTableWidget* grid = host_->xbrowse1;
    ASSERT_TRUE(FormDriver::clickCell(grid, 1, 1));
    touchTaste("T02");
    EXPECT_EQ(order().lines[1].rem, QStringLiteral("加糖"));
    // -紅茶 selected: 加糖 shows unticked, and a touch ticks it on that line.
    ASSERT_TRUE(FormDriver::clickCell(grid, 2, 1));
    EXPECT_FALSE(tasteSlot(2)->sunken());
    EXPECT_TRUE(host_->ordering().lcGnow_omemo.isEmpty());
    touchTaste("T02");
    EXPECT_EQ(order().lines[2].rem, QStringLiteral("加糖"));
    EXPECT_EQ(order().lines[1].rem, QStringLiteral("加糖"));
    // The line above by the arrow key: 加糖 ticked, and a touch takes it off that line.
    ASSERT_TRUE(FormDriver::clickCell(grid, 2, 1));
    FormDriver::press(Qt::Key_Up, Qt::NoModifier, grid);
    EXPECT_TRUE(tasteSlot(2)->sunken());
    EXPECT_FALSE(tasteSlot(3)->sunken());
    touchTaste("T02");
    EXPECT_TRUE(order().lines[1].rem.isEmpty());
    EXPECT_EQ(order().lines[2].rem, QStringLiteral("加糖"));
    // A goods touch makes its new line current, which has no tastes.
    ASSERT_TRUE(FormDriver::clickCell(grid, 2, 1));
    EXPECT_TRUE(tasteSlot(2)->sunken());
    touchItem("M01", 1, "餐點01");
    EXPECT_EQ(order().current, 3);
    EXPECT_FALSE(tasteSlot(2)->sunken());
    EXPECT_TRUE(host_->ordering().lcGnow_omemo.isEmpty());
}

TEST_P(LiteTest, PoleModelsAndTheSecondScreen) {
    PseudoTerminal pole, value;
    ASSERT_FALSE(pole.slaveName().isEmpty());
    ASSERT_FALSE(value.slaveName().isEmpty());
    addRow("tsmenui", {{"tsmno", "M02"}, {"pkno", "9"}, {"goodname", "全餐"}, {"saleprice", "1234"}});
    open();
    host_->kvmscom_.devices[1] = pole.slaveName();
    host_->kvmscom2_.devices[2] = value.slaveName();
    host_->kvmscom2_.setCommPort(2);
    ASSERT_TRUE(host_->kvmscom2_.setPortOpen(true));
    ASSERT_TRUE(host_->secondScreen()->ensureSummaryTable());
    setMark("", 300, "1");
    setMark("", 387, "0");
    setMark("", 199, "1");
    setMark("", 200, "0");
    touchItem("M02", 9, "全餐");
    // Model "0": three lines of 30 bytes; the total right-aligned in 12 full-width places.
    const QByteArray sent = pole.read(91);
    ASSERT_EQ(sent.size(), 91);
    EXPECT_EQ(sent.left(1), QByteArray(1, char(12)));
    EXPECT_EQ(sent.mid(1, 30), big5(text::fullWidth("全餐")) + QByteArray(26, ' '));
    EXPECT_EQ(sent.mid(31, 30), big5(text::fullWidth("X    1     1234")));
    EXPECT_EQ(sent.mid(61, 30), big5("小計：" + text::fullWidth("        1234")));
    // The same touch fed the second screen: summary and one detail row.
    db::Cursor* summary = session.useFreeTable(host_->secondScreen()->summaryFile(), "peek");
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->value("scr_line1").text(), "全餐");
    EXPECT_EQ(summary->value("scr_line2").text(), "1 X 1234=1234");
    session.close("peek");
    db::Cursor* details = session.useFreeTable(host_->secondScreen()->detailFile(), "peek");
    ASSERT_TRUE(details);
    EXPECT_EQ(details->count(), 1);
    session.close("peek");

    // Model "1": two lines of 20; model "2": the price on the second port.
    setMark("", 387, "1");
    touchItem("M02", 9, "全餐");
    EXPECT_EQ(pole.read(41), QByteArray(1, char(12)) + "PRICE:" + QByteArray(10, ' ') + "1234" + "TOTAL:" +
                                 QByteArray(10, ' ') + "2468");
    setMark("", 387, "2");
    setMark("0", 171, "0");
    touchItem("M02", 9, "全餐");
    EXPECT_EQ(value.read(11), QByteArray("\x1bQA1234\r\x1bs1"));
    EXPECT_TRUE(pole.read(1, 3).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, LiteTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Server" : "Local"; });
