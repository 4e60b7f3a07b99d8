// The sales-entry picture tile on the sales stand-in: refresh visibility, pricing by the
// price modes, breaks, floor and promotions, raised lines with their components,
// refusals, tax, the second screen, and the pole pieces of its own layouts.
#include <QTemporaryFile>

#include "framework/slabel.h"
#include "framework/stextbox.h"
#include "platform/text/Big5.h"
#include "pos/core/TileDisplay.h"
#include "pos/core/TilePricer.h"
#include "pos/testing/SalesStandIn.h"
#include "pos/tests/OrderingFixture.h"
#include "pos/tests/PseudoTerminal.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/thobj.h"

using namespace orlex;
using namespace orlex::pos;
using namespace orlex::pos::testing;
using orlex::ui::testing::FormDriver;

namespace {

class TileTest : public PosTestFixture {
protected:
    // A skip in the base SetUp returns only from that function, so it is asked for again here
    // before the host is built. The form is shown because isVisible() is false for widgets of a
    // hidden window.
    void SetUp() override {
        PosTestFixture::SetUp();
        if (IsSkipped()) return;
        host_ = std::make_unique<SalesStandIn>(env, session, dialogs, procedures, 6);
        host_->start();
        FormDriver::showActive(host_->form1());
    }
    // A failed insert ends this helper only; the test goes on and fails at its later checks.
    void addRow(const std::string& table, const PosCatalogue::Row& row) {
        std::string error;
        ASSERT_TRUE(PosCatalogue::insertLocal(session, table, row, &error)) << error;
    }
    void goods(const char* goodno, PosCatalogue::Row more) {
        PosCatalogue::Row row{{"goodno", goodno}, {"goodname", std::string("貨") + goodno}};
        row.insert(row.end(), more.begin(), more.end());
        addRow("goods", row);
    }
    // Keys the tile without giving it a price, so what a touch charges comes from the goods data.
    // Calling it again with the same n gives the same tile another key.
    thobj* tile(int n, const char* goodno) {
        thobj* t = host_->tile(n);
        t->pgoodno = QString::fromLatin1(goodno);
        t->pgoodname = QStringLiteral("貨") + t->pgoodno;
        t->Refresh();
        return t;
    }
    void touch(thobj* t, int times = 1) {
        for (int i = 0; i < times; ++i) FormDriver::click(t->Shape3);
    }
    const Order& sale() { return host_->orderBuffer().order(); }
    void setMark(const char* k, int position, const char* value) {
        env.host.marks.setMark(QString::fromLatin1(k), position, QString::fromUtf8(value));
    }
    void at(int hour, int minute) { clock.set(QDateTime(QDate(2026, 12, 28), QTime(hour, minute))); }
    // Covers all of December 2026 from 00:00 to 23:59, so a promotion is limited only by the
    // fields a test adds.
    static PosCatalogue::Row promotion(const char* goodno, PosCatalogue::Row own) {
        PosCatalogue::Row row{{"goodno", goodno}, {"begdate", "2026-12-01"}, {"enddate", "2026-12-31"},
                              {"beghour", "00"}, {"begmin", "00"}, {"endhour", "23"}, {"endmin", "59"}};
        row.insert(row.end(), own.begin(), own.end());
        return row;
    }

    HostProcedures procedures;
    // Declared after procedures, so the host is destroyed before the procedures it was given.
    std::unique_ptr<SalesStandIn> host_;
};

}  // namespace

TEST_F(TileTest, RefreshShowsPictureNameAndPriceByTheSwitches) {
    QTemporaryFile picture(dir.path() + QStringLiteral("/XXXXXX.png"));
    ASSERT_TRUE(picture.open());
    QPixmap(8, 8).save(&picture, "PNG");
    // Closing lets the tile read the picture by its path; the file itself remains until the
    // QTemporaryFile is destroyed.
    picture.close();
    struct Case {
        // The fields up to realFile are the inputs, and the second row of flags is the visibility
        // expected after Refresh().
        const char* name;
        const char* goodno;
        int price;
        bool pictures, prices, realFile;
        bool image, label, priceStrip, priceBox, nameStrip;
    };
    // An empty key hides everything, even with a price and a picture. A price of 0 keeps the strip
    // but hides its box, and a missing picture file still puts the name on the strip instead of
    // the label.
    const Case cases[] = {
        {"empty key", "", 100, true, true, true, false, false, false, false, false},
        {"names, no prices", "X1", 100, false, false, false, false, true, false, false, false},
        {"price 0", "X1", 0, false, true, false, false, true, true, false, false},
        {"picture", "X1", 100, true, true, true, true, false, true, true, true},
        {"missing picture", "X1", 100, true, true, false, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        host_->showPictures = c.pictures;
        host_->showPrices = c.prices;
        // All cases use the same tile, so each Refresh() must also undo what the case before it
        // had shown.
        thobj* t = host_->tile(1);
        t->pgoodno = QString::fromLatin1(c.goodno);
        t->pgoodname = QStringLiteral("牛肉麵");
        t->pprice = c.price;
        t->ppath = c.realFile ? picture.fileName() : dir.path() + QStringLiteral("/none.png");
        t->Refresh();
        EXPECT_EQ(t->Image1->isVisible(), c.image) << c.name;
        EXPECT_EQ(t->Slabel1->isVisible(), c.label) << c.name;
        EXPECT_EQ(t->Shape1->isVisible(), c.priceStrip) << c.name;
        EXPECT_EQ(t->Stextbox1->isVisible(), c.priceBox) << c.name;
        EXPECT_EQ(t->Shape2->isVisible() && t->Stextbox2->isVisible(), c.nameStrip) << c.name;
    }
    // An empty tile ignores touches.
    host_->tile(1)->pgoodno.clear();
    touch(host_->tile(1));
    EXPECT_TRUE(sale().lines.empty());
}

TEST(TilePricer, PriceModesBreaksAndPriority) {
    PriceInputs in;
    // The level counts from 0, so level 3 is the fourth price, 85.
    in.levelPrices = {100, 95, 90, 85, 80, 75, 70, 65, 60, 55};
    in.level = 3;
    in.customerFactor = text::Decimal::fromScaled(9, 1);
    in.goodsFactor = text::Decimal::fromScaled(8, 1);
    struct Case { const char* mode; int price; bool priority; };
    // Mode 1 takes 85, mode 2 takes 85 x 0.8 = 68, and mode 3 takes 85 x 0.9 = 76.5, rounded to
    // 77. Modes 4 and 5 have no price of their own yet and, like the unknown mode 9, fall back to
    // the first price, 100.
    for (const Case& c : {Case{"0", 100, false}, Case{"1", 85, true}, Case{"2", 68, true}, Case{"3", 77, true},
                          Case{"4", 100, false}, Case{"5", 100, false}, Case{"9", 100, false}}) {
        in.mode = QString::fromLatin1(c.mode);
        const UnitPrice p = unitPrice(in);
        EXPECT_EQ(p.price, c.price) << c.mode;
        EXPECT_EQ(p.priority, c.priority) << c.mode;
    }
    in.mode = QStringLiteral("4");
    in.priceListPrice = 80;
    EXPECT_EQ(unitPrice(in).price, 80);
    in.mode = QStringLiteral("5");
    in.lastPrice = 77;
    EXPECT_EQ(unitPrice(in).price, 77);
    // The inputs carry over from the steps above: mode 5 with a last price of 77 is still set, and
    // the barcode's 35 must win over it.
    in.composite = true;
    in.barcodePrice = 35;
    EXPECT_EQ(unitPrice(in).price, 35);
    in.barcodePrice = 0;
    // A barcode price of 0 gives the list price 100, not the last price of 77.
    EXPECT_EQ(unitPrice(in).price, 100);

    db::Record breaks;
    breaks.set("listprice", db::Value::numeric(120));
    // Without any break quantities the list price applies.
    EXPECT_EQ(breakPrice(breaks, 5), 120);
    breaks.set("maxqty1", db::Value::numeric(10));
    breaks.set("mprice1", db::Value::numeric(100));
    breaks.set("maxqty2", db::Value::numeric(20));
    breaks.set("mprice2", db::Value::numeric(90));
    // 5 falls within the first break, 15 within the second, and 25 lies beyond the last one, whose
    // price keeps applying.
    for (const auto& [q, price] : {std::pair{5, 100}, {15, 90}, {25, 90}}) EXPECT_EQ(breakPrice(breaks, q), price) << q;

    struct Floor { int candidate, p, floor; bool priority; int price; bool promoted; };
    // With priority the lower price wins: 80 beats the candidate 90. A candidate of 70 is lifted
    // to a floor of 75 and then no longer counts as promoted, while a floor of 60 leaves it alone.
    // Without priority the candidate 90 is taken although 80 is lower.
    for (const Floor& c : {Floor{90, 80, 0, true, 80, false}, Floor{70, 80, 75, true, 75, false},
                           Floor{70, 80, 60, true, 70, true}, Floor{90, 80, 0, false, 90, true}}) {
        const PromotedPrice r = withPriority(c.candidate, c.p, c.floor, c.priority);
        EXPECT_EQ(r.price, c.price) << c.candidate << "/" << c.floor;
        EXPECT_EQ(r.promoted, c.promoted) << c.candidate << "/" << c.floor;
    }
    // Each pair is a start counted from 1 and a length: 3 and 4 give G001, 7 and 4 give 0035, 11
    // and 2 give XY.
    const BarcodeParts parts = barcodeParts(QStringLiteral("21G0010035XY"), 3, 4, 7, 4, 11, 2);
    EXPECT_EQ(parts.goods, QStringLiteral("G001"));
    EXPECT_EQ(parts.price, QStringLiteral("0035"));
    EXPECT_EQ(parts.remark, QStringLiteral("XY"));
}

TEST_F(TileTest, TouchesPriceByModeCustomerAndDates) {
    goods("T1", {{"listprice", "100"}, {"listprice3", "70"}, {"gbarcode", "471001"}});
    addRow("ctm", {{"ctmno", "C01"}, {"outside", "3"}});
    // The customer's outside value 3 picks listprice3, so the touch under mode 1 costs 70 instead
    // of 100.
    host_->fgetkey2->Text1->setText(QStringLiteral("C01"));
    thobj* t = tile(1, "T1");
    setMark("3", 133, "1");
    touch(t);
    ASSERT_EQ(sale().lines.size(), 1u);
    EXPECT_EQ(sale().lines[0].saleprice, 70);
    // The price mode is still 1, but with this mark at 0 the customer's level no longer applies
    // and the list price returns.
    setMark("", 274, "0");
    touch(t);
    EXPECT_EQ(sale().lines[1].saleprice, 100);
    // A barcode key adds the line under the goods number.
    touch(tile(2, "471001"));
    EXPECT_EQ(sale().lines[2].goodno.trimmed(), QStringLiteral("T1"));
    // Mode 4 with an expired first price-list row gives the list price.
    addRow("cgitem", {{"goodno", "T1"}, {"ctmno", "C01"}, {"saleprice", "60"}, {"edate", "2026-12-01"}});
    // This row has no end date and would give 50; the expected 100 shows that the search does not
    // go on to it once the first row has expired.
    addRow("cgitem", {{"goodno", "T1"}, {"ctmno", "C01"}, {"saleprice", "50"}});
    setMark("3", 133, "4");
    touch(t);
    EXPECT_EQ(sale().lines[3].saleprice, 100);
    // A composite barcode's price wins; a price part of 0 gives the list price.
    setMark("5", 206, "1");
    // Two digits of start and two of length: 0304 cuts "T1  " out of "21T1  0035", and 0704 cuts
    // 0035, the price 35.
    setMark("5", 207, "0304");
    setMark("5", 211, "0704");
    touch(tile(3, "21T1  0035"));
    EXPECT_EQ(sale().lines[4].saleprice, 35);
    touch(tile(3, "21T1  0000"));
    EXPECT_EQ(sale().lines[5].saleprice, 100);
    setMark("5", 206, "0");
    // Stop of sale follows the business date, not the system date.
    addRow("endsales", {{"goodno", "T1"}, {"besdate", "2026-12-20"}, {"eesdate", "2026-12-25"}, {"gmark", "0"}});
    // The 22nd lies within the stop from the 20th to the 25th, so the touch is refused and the
    // sale stays at six lines; on the 28th the seventh is added.
    env.host._xtoday = *text::Date::make(2026, 12, 22);
    messages.expect(QLatin1Char('S'), QStringLiteral("^此商品目前於2026/12/20~2026/12/25停賣狀態"), 1);
    touch(t);
    EXPECT_EQ(sale().lines.size(), 6u);
    env.host._xtoday = *text::Date::make(2026, 12, 28);
    touch(t);
    EXPECT_EQ(sale().lines.size(), 7u);
}

TEST_F(TileTest, RaisedLinesComponentsBreaksAndPromotions) {
    // With this mark a repeated touch raises the existing line instead of adding a new one.
    setMark("9", 393, "1");
    setMark("7", 84, "1");
    goods("B1", {{"listprice", "200"}, {"cobmk", "1"}});
    goods("P1", {{"cost", "5"}});
    addRow("bom", {{"prodno", "B1"}});
    addRow("bitem", {{"prodno", "B1"}, {"line_no", "1"}, {"goodno", "P1"}, {"bomqty", "2"}});
    thobj* t = tile(1, "B1");
    touch(t, 2);
    ASSERT_EQ(sale().lines.size(), 2u);
    // Two touches leave one goods line of 2 and one component line of 2 x 2 = 4; the component
    // follows the raise rather than being added again.
    EXPECT_EQ(sale().lines[0].tradeqty, 2);
    EXPECT_EQ(sale().lines[1].okind, kinds::attached);
    EXPECT_EQ(sale().lines[1].tradeqty, 4);
    EXPECT_EQ(sale().lines[1].line_no, sale().lines[1].pkno);

    // Breaks over a raised line: 5 units cost 100, 15 cost 90.
    setMark("9", 392, "1");
    goods("Q1", {{"listprice", "120"}, {"maxqty1", "10"}, {"mprice1", "100"}, {"maxqty2", "20"}, {"mprice2", "90"}});
    thobj* q = tile(2, "Q1");
    touch(q, 5);
    EXPECT_EQ(sale().lines[2].saleprice, 100);
    // The break replaces the price itself, so the discount rate stays at 100.
    EXPECT_EQ(sale().lines[2].discrate, 100);
    // Ten more touches bring the line to 15, and the whole line moves to the price of the second
    // break.
    touch(q, 10);
    EXPECT_EQ(sale().lines[2].saleprice, 90);
    setMark("9", 392, "0");

    // A rate promotion of 90 % stays at 90 % of the base however often the line rises.
    setMark("9", 299, "1");
    goods("R1", {{"listprice", "100"}});
    addRow("promotion1", promotion("R1", {{"promdis", "90"}}));
    thobj* r = tile(3, "R1");
    touch(r, 3);
    EXPECT_EQ(sale().lines[3].tradeqty, 3);
    // Taking the rate from the already reduced price would give 90, then 81, then 72.9; three
    // touches must still end at 90.
    EXPECT_EQ(sale().lines[3].saleprice, 90);
    EXPECT_EQ(sale().lines[3].okind, kinds::promoted);

    // Refused by a time-limited promotion: a new line goes with its components, a raised
    // line returns to its former quantity; keys stay given out.
    addRow("promotion1", promotion("B1", {{"promprice", "150"}, {"day2", "1"}, {"day10", "1"}}));
    // Taken before the refused touches, to tell keys that were given out from lines that stayed.
    const long keys = sale().header.imaxno;
    messages.expect(QLatin1Char('S'), QStringLiteral("^此商品為限時促銷$"), 1);
    touch(t);
    // The touch would have made 3 and 6; both lines return to 2 and 4. A raise draws no new key,
    // so the counter is unchanged.
    EXPECT_EQ(sale().lines[0].tradeqty, 2);
    EXPECT_EQ(sale().lines[1].tradeqty, 4);
    EXPECT_EQ(sale().header.imaxno, keys);
    setMark("9", 393, "0");
    messages.expect(QLatin1Char('S'), QStringLiteral("^此商品為限時促銷$"), 1);
    const std::size_t lines = sale().lines.size();
    touch(t);
    EXPECT_EQ(sale().lines.size(), lines);
    // With raising off, the touch had made a goods line and a component line. Both are gone, but
    // the two keys they drew are not handed out again.
    EXPECT_EQ(sale().header.imaxno, keys + 2);
}

TEST_F(TileTest, TheTouchCommitsOnceAtItsEnd) {
    // A goods for the host's own handling that is also assembled, read from the server.
    host_->ordering().psqlquery = true;
    setMark("7", 84, "1");
    std::string error;
    // pgmark sends the goods through the host's shape48 dialog and cobmk makes the touch read the
    // bill of materials, so a failure can come after the dialog.
    ASSERT_TRUE(PosCatalogue::insertServer(odbc, "goods", {{"goodno", "H1"}, {"goodname", "手"}, {"listprice", "50"},
                                                           {"pgmark", "1"}, {"cobmk", "1"}}, &error)) << error;
    std::size_t linesSeen = 0;
    QString currentSeen;
    // Records the sale while the dialog runs, since the failed touch leaves nothing to look at
    // afterwards.
    dialogs.expect(QStringLiteral("shape48"), [&](const auto&, QVariantMap&) {
        linesSeen = sale().lines.size();
        currentSeen = sale().lines.empty() ? QString() : sale().lines[std::size_t(sale().current)].goodno.trimmed();
    });
    // The bill of materials cannot be read after the host's action: nothing of the touch stays.
    faulty.failTable = "st_bom";
    messages.expect(QLatin1Char('S'), QStringLiteral("^無法建立通道,請重新進入系統$"), 1);
    touch(tile(1, "H1"));
    EXPECT_EQ(linesSeen, 1u);  // the host's action saw the touched line, current
    EXPECT_EQ(currentSeen, QStringLiteral("H1"));
    EXPECT_TRUE(sale().lines.empty());
    // The view is checked apart from the order buffer: a line written there too early would remain
    // visible although the sale is empty.
    db::Cursor* lines = session.cursor("opitem_v");
    ASSERT_TRUE(lines);
    lines->goTop();
    EXPECT_TRUE(lines->eof());
    // Read as it should, the touch ends with the line in the sale and in its view.
    faulty.failTable.clear();
    dialogs.expect(QStringLiteral("shape48"), [](const auto&, QVariantMap&) {});
    touch(tile(1, "H1"));
    ASSERT_EQ(sale().lines.size(), 1u);
    lines->goTop();
    EXPECT_FALSE(lines->eof());
}

TEST_F(TileTest, TaxAndTheSecondScreen) {
    goods("A1", {{"listprice", "105"}});
    goods("Z1", {{"listprice", "100"}, {"zmark", "1"}});
    // With this invoice type the tax comes on top of the price: 105 gives a tax of 5 and a total
    // of 110.
    host_->getkey11->Text1->setText(QStringLiteral("三聯"));
    touch(tile(1, "A1"));
    EXPECT_EQ(host_->box(QStringLiteral("getkey7")), QStringLiteral("5"));
    EXPECT_EQ(host_->box(QStringLiteral("stextbox3")), QStringLiteral("110"));
    // mark5 394 "!": a zero-rated line counts in both amounts and stays out of the tax.
    setMark("5", 394, "!");
    touch(tile(2, "Z1"));
    // The zero-rated 100 joins the 105 in taxamount, 205, and stands alone in taxamount0, while
    // the tax box remains at 5.
    EXPECT_EQ(sale().header.taxamount, 205);
    EXPECT_EQ(sale().header.taxamount0, 100);
    EXPECT_EQ(host_->box(QStringLiteral("getkey7")), QStringLiteral("5"));

    // Every touch appends a detail row, also one that raised a line.
    ASSERT_TRUE(host_->secondScreen()->ensureSummaryTable());
    // Switched on only now, so the two earlier touches left no detail rows and the count below
    // starts from nothing.
    setMark("6", 208, "1");
    setMark("6", 308, "1");
    setMark("9", 393, "1");
    // The sale already holds one A1, so these touches raise it to 2 and then 3; the two detail
    // rows keep both steps, and the last one shows 3.
    touch(tile(1, "A1"), 2);
    db::Cursor* c = session.useFreeTable(host_->secondScreen()->detailFile(), "peek");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->count(), 2);
    c->goBottom();
    EXPECT_EQ(c->value("tradeqty").number(), 3);
    EXPECT_EQ(c->value("goodname2").text(), "貨A1");
    session.close("peek");
}

TEST_F(TileTest, TheTouchedGoodsPictureOrTheHousePicture) {
    QTemporaryFile picture(dir.path() + QStringLiteral("/XXXXXX.png"));
    ASSERT_TRUE(picture.open());
    QPixmap(8, 8).save(&picture, "PNG");
    picture.close();
    const QString logo = QStringLiteral(ORLEX_POS_PICTURES "/emplogo.bmp");
    goods("P1", {{"listprice", "10"}, {"photopath", picture.fileName().toStdString()}});
    goods("P2", {{"listprice", "10"}});
    // The path is set but no file exists there, which must lead to the house picture just like a
    // goods without a path.
    goods("P3", {{"listprice", "10"}, {"photopath", (dir.path() + QStringLiteral("/none.png")).toStdString()}});
    host_->pictureFolder = QStringLiteral(ORLEX_POS_PICTURES);
    // Off unless the host asks for it.
    touch(tile(1, "P1"));
    EXPECT_TRUE(host_->shownPicture.isEmpty());
    host_->nPshowipicx = true;
    struct Case {
        const char* goodno;
        QString shown;
    };
    // P1 comes first, so the house picture shown for P2 also proves that the former goods picture
    // was replaced.
    for (const Case& c : {Case{"P1", picture.fileName()}, Case{"P2", logo}, Case{"P3", logo}}) {
        touch(tile(1, c.goodno));
        EXPECT_EQ(host_->shownPicture, c.shown) << c.goodno;
        EXPECT_TRUE(host_->image3->isVisible()) << c.goodno;
    }
    // Without a readable house picture the picture box is hidden.
    host_->pictureFolder = dir.path();
    touch(tile(1, "P2"));
    EXPECT_TRUE(host_->shownPicture.isEmpty());
    EXPECT_FALSE(host_->image3->isVisible());
}

TEST_F(TileTest, ThePoleReceivesTheTilePiecesAtAPseudoTerminal) {
    PseudoTerminal pole;
    ASSERT_FALSE(pole.slaveName().isEmpty());
    // The host writes to the slave side as if it were the pole, and the test reads the same bytes
    // from the terminal.
    host_->kvmscom_.devices[1] = pole.slaveName();
    goods("A1", {{"listprice", "105"}});
    setMark("3", 91, "1");
    setMark("6", 381, "0");
    // Full-width characters take two bytes each in Big5, so the lengths below are twice the number
    // of characters.
    const auto wide = [](const std::string& s) { return QByteArray::fromStdString(text::toBig5(text::fullWidth(s))); };
    const QByteArray name = wide("貨A1");
    const QByteArray line = wide("X    1  " + std::string("    105"));
    const QByteArray total = QByteArray::fromStdString(text::toBig5("小計：")) + wide(std::string(9, ' ') + "105");
    struct Case {
        const char* type;
        QByteArray expected;
    };
    // The wide name takes 6 bytes, so 24 blanks fill it up to 30 for type 1 and 54 up to 60 for
    // type 2. The line and total pieces are 15 characters each, 30 bytes.
    for (const Case& c : {Case{"1", name + QByteArray(24, ' ') + line + total},
                          Case{"2", name + QByteArray(54, ' ') + line + total}}) {
        setMark("6", 380, c.type);
        // Empties the sale so that the second type again shows quantity 1 and a total of 105.
        host_->orderBuffer().commit({});
        touch(tile(1, "A1"));
        // One byte more than the pieces is read, because a form feed, character 12, goes out
        // before them.
        EXPECT_EQ(pole.read(c.expected.size() + 1), QByteArray(1, char(12)) + c.expected) << c.type;
    }
}

TEST_F(TileTest, PolePiecesOfTheTileLayouts) {
    setMark("6", 381, "0");
    const PoleInput input{QStringLiteral("牛肉麵"), 1, 120, 126};
    setMark("6", 380, "1");
    auto pieces = tilePolePieces(env, input);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], QByteArray::fromStdString(text::toBig5(text::big5Pad("牛肉麵", 30))));
    // Six characters of quantity, six blanks and the three digits of the price make 15, which is
    // 30 bytes when wide.
    EXPECT_EQ(pieces[1], QByteArray::fromStdString(text::toBig5(text::fullWidth("X    1" + std::string(6, ' ') + "120"))));
    setMark("6", 380, "2");
    pieces = tilePolePieces(env, input);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].size(), 60);
    EXPECT_EQ(pieces[1], QByteArray::fromStdString(text::toBig5(text::fullWidth("X    1" + std::string(6, ' ') + "120"))));
    setMark("6", 380, "0");
    pieces = tilePolePieces(env, input);
    ASSERT_EQ(pieces.size(), 2u);
    // Type 0 has no quantity piece, so the total comes second. It is half-width: 5 bytes of label,
    // 22 blanks and 3 digits make 30.
    EXPECT_EQ(pieces[1], QByteArray::fromStdString(text::toBig5("小計:" + std::string(22, ' ') + "126")));
    setMark("6", 380, "7");
    // A type without a layout gives no pieces at all rather than a default layout.
    EXPECT_TRUE(tilePolePieces(env, input).empty());
}

TEST_F(TileTest, PointsTilesAddAUnitWithThePointsOfTheirType) {
    goods("M3", {{"listprice", "100"}, {"pointtype", "3"}, {"pointqty", "5"}, {"cost", "40"}, {"scost", "30"}});
    goods("M1", {{"listprice", "50"}, {"pointtype", "1"}, {"pointqty", "7"}});
    goods("MS", {{"stopmark", "1"}});
    thobjmp* t = host_->pointsTile(1);
    // Zero points and price show as empty texts; an empty key shows nothing.
    t->pgoodno = QStringLiteral("M3");
    t->Refresh();
    EXPECT_TRUE(t->Stextbox1->text().isEmpty());
    EXPECT_TRUE(t->Stextbox2->text().isEmpty());
    t->ppoint = 5;
    t->pprice = 100;
    t->Refresh();
    EXPECT_EQ(t->Stextbox1->text(), QStringLiteral("5"));
    EXPECT_EQ(t->Stextbox2->text(), QStringLiteral("100"));
    // The rate is put into the order before the first touch, because the tax is worked out as
    // lines are added.
    host_->orderBuffer().edit().header.taxrate = 5;
    host_->getkey11->Text1->setText(QStringLiteral("三聯"));
    FormDriver::click(t->Shape1);
    FormDriver::click(t->Shape1);
    // Points tiles add a line for each touch, even for the same goods.
    ASSERT_EQ(sale().lines.size(), 2u);
    // Points are spent, so they are stored as negative: two lines of -5 make the -10 in the box.
    // The tax is 5 % of 200, which gives 10 and a total of 210.
    EXPECT_EQ(sale().lines[1].pointqty, -5);
    EXPECT_EQ(sale().lines[1].cost, 40);
    EXPECT_EQ(host_->box(QStringLiteral("stextbox9")), QStringLiteral("-10"));
    EXPECT_EQ(host_->box(QStringLiteral("getkey7")), QStringLiteral("10"));
    EXPECT_EQ(host_->box(QStringLiteral("stextbox3")), QStringLiteral("210"));
    // Point type 1: no points; mark2 267 "1": the standard cost.
    setMark("2", 267, "1");
    t->pgoodno = QStringLiteral("M1");
    FormDriver::click(t->Shape1);
    // The goods row has 7 points and the tile still carries ppoint 5, yet a goods of type 1 takes
    // neither.
    EXPECT_EQ(sale().lines[2].pointqty, 0);
    t->pgoodno = QStringLiteral("M3");
    FormDriver::click(t->Shape1);
    // The same goods gave a cost of 40 before the mark was set; now its scost of 30 is used.
    EXPECT_EQ(sale().lines[3].cost, 30);
    // A stopped goods adds nothing.
    t->pgoodno = QStringLiteral("MS");
    messages.expect(QLatin1Char('S'), QStringLiteral("^此品項目前停用狀態,請選擇其它品項$"), 1);
    FormDriver::click(t->Shape1);
    EXPECT_EQ(sale().lines.size(), 4u);
    t->pgoodno.clear();
    t->Refresh();
    EXPECT_FALSE(t->Shape1->isVisible());
}
