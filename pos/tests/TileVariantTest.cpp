// The process-goods tile and the scale tile on the sales stand-in, in local and server
// mode: the shared refresh, process bundles through the process dialog and its working
// table, bundle numbers and English texts, weights read from a scale at a
// pseudo-terminal, the people count, the fixed tax rate and the single-value display;
// the pole display and the keypad step of the process, points and server tiles.
#include <QDir>
#include <filesystem>

#include "framework/slabel.h"
#include "framework/stextbox.h"
#include "platform/db/Cursor.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "pos/testing/SalesStandIn.h"
#include "pos/tests/PosTestFixture.h"
#include "pos/tests/PseudoTerminal.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/thobj.h"

using namespace orlex;
using namespace orlex::pos;
using namespace orlex::pos::testing;
using orlex::ui::testing::FormDriver;

namespace {

// Drives the goods tiles of a sales form through real clicks and checks the resulting order, the
// form's boxes and the bytes sent to serial devices. A test opens the host with one kind of tile,
// fills the catalogue, sets marks, seeds the order buffer and touches a tile; the outcome is then
// read back from the same buffer through sale(). The bool parameter becomes psqlquery and picks
// local or server mode, so catalogue rows the tiles look up go into both stores. Dialogs and
// messages are scripted, and an answer has to be queued before the touch that triggers it.
class TileVariantTest : public PosTestFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Needs to run before any helper that goes through host_. The mode is set before start(), so
    // the host already starts in the mode under test.
    void open(SalesStandIn::Tiles kind) {
        host_ = std::make_unique<SalesStandIn>(env, session, dialogs, procedures, 3, kind);
        host_->ordering().psqlquery = GetParam();
        host_->start();
        FormDriver::showActive(host_->form1());
    }
    // One row into the local table and its server twin.
    void addRow(const std::string& table, const PosCatalogue::Row& row) {
        // A failed ASSERT leaves this helper but not the calling test, which carries on and shows
        // follow-up failures; the first message, with the store's own error text, is the one to
        // read.
        std::string error;
        ASSERT_TRUE(PosCatalogue::insertLocal(session, table, row, &error)) << error;
        ASSERT_TRUE(PosCatalogue::insertServer(odbc, table, row, &error)) << error;
    }
    // Puts goodno and a made-up name first and appends the caller's columns, so "P1" is stored as
    // 貨P1 with whatever price and flag columns the test adds.
    void goods(const char* goodno, PosCatalogue::Row more) {
        PosCatalogue::Row row{{"goodno", goodno}, {"goodname", std::string("貨") + goodno}};
        row.insert(row.end(), more.begin(), more.end());
        addRow("goods", row);
    }
    // Rewrites the key of tile 1 before clicking, so one tile serves for any goods, including an
    // empty or unknown number. The points tile is a different object with its own click surface
    // and is not reached from here.
    void touch(const char* goodno, int times = 1) {
        thobj* t = host_->tile(1);
        t->pgoodno = QString::fromLatin1(goodno);
        for (int i = 0; i < times; ++i) FormDriver::click(t->Shape3);
    }
    // Commits a newly built order, so header fields not passed in keep their defaults. imaxno and
    // bmaxno are the last numbers already used: with 7 and 3, the next line gets pkno 8 and the
    // next bundle gets 4.
    void startSale(long imaxno, long bmaxno, int taxrate, std::vector<OrderLine> lines = {}) {
        Order o;
        o.header.imaxno = imaxno;
        o.header.bmaxno = bmaxno;
        o.header.taxrate = taxrate;
        o.lines = std::move(lines);
        host_->orderBuffer().commit(o);
    }
    // Returns a reference into the host's buffer, not a copy. Take a copy where the state before a
    // touch has to be compared with the state after it.
    const Order& sale() { return host_->orderBuffer().order(); }
    void setMark(const char* k, int position, const char* value) {
        env.host.marks.setMark(QString::fromLatin1(k), position, QString::fromUtf8(value));
    }
    QString box(const char* name) { return host_->box(QString::fromLatin1(name)); }
    // Sets the text that decides whether tax is added; the tests use 三聯, or "Plus_tax" once
    // English texts are switched on.
    void getkey11(const char* kind) { host_->getkey11->Text1->setText(QString::fromUtf8(kind)); }
    // The process dialog's answer: accepted with quantity and price, the steps of the
    // given keys ticked with a remark on the first one.
    void acceptProcess(int quantity, int price, std::vector<long> steps) {
        // The script runs later, during the touch, so the arguments are captured by value. The
        // dialog is handed the working table's file and alias as variables; the alias finds the
        // open cursor, and the path is kept so that the test can check the file's removal.
        dialogs.expect(QStringLiteral("prbom1"), [=, this](const ScriptedHostDialogs::Call& call, QVariantMap& out) {
            workingFile = call.variables.value(QStringLiteral("cTfileprbitem")).toString();
            db::Cursor* work = session.cursor(call.variables.value(QStringLiteral("cTaliasprbitem")).toString().toStdString());
            ASSERT_NE(work, nullptr);
            for (work->goTop(); !work->eof(); work->skip()) {
                const long key = long(work->value("pkno").number().toLongLong());
                // The catalogue rows carry the remark 原註, yet the working table has to start with
                // an empty mkspec: a remark belongs to the single sale.
                EXPECT_TRUE(work->value("mkspec").text().empty());
                // Unticked rows are skipped here, which also keeps steps.front() below from being
                // reached when the list is empty.
                if (std::find(steps.begin(), steps.end(), key) == steps.end()) continue;
                work->replace("chomk", db::Value::numeric(1));
                if (key == steps.front()) work->replace("mkspec", db::Value::character("薄片"));
                work->tableUpdate();
            }
            // lnCancelmk 1 means accepted; a script that leaves it unset counts as abandoning the
            // dialog.
            out[QStringLiteral("lnCancelmk")] = 1;
            out[QStringLiteral("lnPrtradeqty")] = quantity;
            out[QStringLiteral("lnPramount")] = price;
            out[QStringLiteral("lcPklist2")] = QStringLiteral("k2");
        });
    }

    HostProcedures procedures;
    // Declared after procedures, which its constructor receives, so it is destroyed before it.
    std::unique_ptr<SalesStandIn> host_;
    // Written by the dialog scripts. Clear it before a second run, or the old path would satisfy
    // the check that the dialog was opened.
    QString workingFile;
};

}  // namespace

TEST_P(TileVariantTest, TheSharedRefreshShowsTheStripsOfAnEmptyTile) {
    open(SalesStandIn::Tiles::Process);
    struct Case {
        const char* name;
        const char* goodno;
        bool pictures, prices;
        bool label, priceStrip, priceBox, nameStrip;
    };
    const Case cases[] = {
        {"empty, names and prices", "", false, true, true, true, true, false},
        {"empty, pictures", "", true, false, false, false, false, true},
        {"goods, price 0", "X1", false, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        host_->showPictures = c.pictures;
        host_->showPrices = c.prices;
        thobj* t = host_->tile(1);
        t->pgoodno = QString::fromLatin1(c.goodno);
        t->pgoodname = QStringLiteral("切肉");
        // The price follows from the case's name: a name containing "price 0" gives 0, any other
        // gives 50. Renaming a case can therefore change what it tests.
        t->pprice = std::string(c.name).find("price 0") != std::string::npos ? 0 : 50;
        t->Refresh();
        EXPECT_EQ(t->Slabel1->isVisible(), c.label) << c.name;
        EXPECT_EQ(t->Shape1->isVisible(), c.priceStrip) << c.name;
        EXPECT_EQ(t->Stextbox1->isVisible(), c.priceBox) << c.name;
        EXPECT_EQ(t->Shape2->isVisible() && t->Stextbox2->isVisible(), c.nameStrip) << c.name;
    }
    // An empty key ignores touches.
    touch("");
    EXPECT_TRUE(sale().lines.empty());
}

TEST_P(TileVariantTest, AProcessGoodsAddsItsBundleThroughTheProcessDialog) {
    open(SalesStandIn::Tiles::Process);
    goods("P1", {{"listprice", "120"}, {"prmark", "1"}, {"cost", "30"}, {"stax", "2"}});
    for (const auto& [key, mkno, name] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"2", "M2", "切片"}, {"4", "M4", "去皮"}, {"5", "M5", "醃製"}}) {
        std::string error;
        // The steps and their names go into the local tables alone, so in server mode too the
        // process dialog's working table is filled from there, while the goods row exists in both
        // stores.
        ASSERT_TRUE(PosCatalogue::insertLocal(session, "prbitem", {{"goodno", "P1"}, {"pkno", key}, {"mkno", mkno},
                                                                   {"mkspec", "原註"}}, &error));
        ASSERT_TRUE(PosCatalogue::insertLocal(session, "makei", {{"mkno", mkno}, {"mkname", name}}, &error));
    }
    // A line already in the sale, with pkno 3 and line_no 5, shows that new keys continue from the
    // header's imaxno 7 and not from the highest line, and that line_no is renumbered from 1.
    OrderLine earlier;
    earlier.pkno = 3;
    earlier.line_no = 5;
    earlier.goodno = QStringLiteral("X");
    earlier.tradeqty = 1;
    startSale(7, 3, 10, {earlier});
    // Mark 6 377 would open the keypad for ordinary goods on this tile; it is set so that the
    // check for no "shape9" below means something.
    setMark("6", 377, "1");
    getkey11("三聯");
    acceptProcess(2, 100, {2, 4});
    touch("P1");

    // Four lines: the earlier one, the main line and the two ticked steps. Step 5 was offered but
    // not ticked and adds nothing.
    ASSERT_EQ(sale().lines.size(), 4u);
    const OrderLine& main = sale().lines[1];
    EXPECT_EQ(main.pkno, 8);
    EXPECT_EQ(main.bpkno, 4);
    EXPECT_EQ(main.tradeqty, 2);
    // The price comes from the dialog, 100, and replaces the list price of 120.
    EXPECT_EQ(main.saleprice, 100);
    EXPECT_EQ(main.cost, 30);
    EXPECT_EQ(main.pklist1, QStringLiteral("2,4,"));
    EXPECT_EQ(main.pklist2, QStringLiteral("k2"));
    const OrderLine& step = sale().lines[2];
    EXPECT_EQ(step.pkno, 9);
    // The steps share bundle number 4 with their main line but have keys of their own, 9 and 10.
    // They take over the quantity 2 at price 0, so the amount stays 2 × 100 = 200.
    EXPECT_EQ(step.bpkno, 4);
    EXPECT_EQ(step.goodname2, QStringLiteral("-切片"));
    EXPECT_EQ(step.rem, QStringLiteral("薄片"));
    EXPECT_EQ(step.okind, kinds::attached);
    EXPECT_EQ(step.tradeqty, 2);
    EXPECT_EQ(step.saleprice, 0);
    EXPECT_EQ(sale().lines[3].pkno, 10);
    EXPECT_EQ(sale().lines[3].goodname2, QStringLiteral("-去皮"));
    EXPECT_TRUE(sale().lines[3].rem.isEmpty());
    for (std::size_t i = 0; i < sale().lines.size(); ++i) EXPECT_EQ(sale().lines[i].line_no, long(i + 1));
    EXPECT_EQ(sale().header.imaxno, 10);
    EXPECT_EQ(sale().header.bmaxno, 4);
    // An index, not a key: the main line stays current although its steps were added after it.
    EXPECT_EQ(sale().current, 1);
    // Attached lines count among the lines, not in the quantity; tax at the header's 10 %.
    EXPECT_EQ(box("stextbox8"), QStringLiteral("4"));
    // 1 from the earlier line plus 2 from the main line; the two steps, at quantity 2 each, are
    // left out.
    EXPECT_EQ(box("stextbox9"), QStringLiteral("3"));
    EXPECT_EQ(box("getkey6"), QStringLiteral("200"));
    EXPECT_EQ(box("getkey7"), QStringLiteral("20"));
    EXPECT_EQ(box("stextbox3"), QStringLiteral("220"));
    EXPECT_FALSE(workingFile.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(workingFile.toStdString()));
    EXPECT_EQ(tempFilesLeft(), QStringList());
    // No keypad after a process goods.
    EXPECT_FALSE(dialogs.names().contains(QStringLiteral("shape9")));

    // Abandoned: nothing changes and no working file is left.
    const Order before = sale();
    workingFile.clear();
    // This script sets no output at all, which the tile takes as an abandoned dialog.
    dialogs.expect(QStringLiteral("prbom1"), [this](const ScriptedHostDialogs::Call& call, QVariantMap&) {
        workingFile = call.variables.value(QStringLiteral("cTfileprbitem")).toString();
    });
    // A marker value: had the abandoned touch refreshed the totals, the box would show 200 again.
    host_->setBox(QStringLiteral("getkey6"), QStringLiteral("0"));
    touch("P1");
    EXPECT_EQ(sale(), before);
    EXPECT_EQ(box("getkey6"), QStringLiteral("0"));
    EXPECT_FALSE(workingFile.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(workingFile.toStdString()));
    EXPECT_EQ(tempFilesLeft(), QStringList());

    // mark7 26 other than "0" opens prbom1k; accepted with no step chosen: the main line alone.
    setMark("7", 26, "1");
    dialogs.answer(QStringLiteral("prbom1k"), QStringLiteral("lnCancelmk"), 1);
    touch("P1");
    ASSERT_EQ(sale().lines.size(), 5u);
    EXPECT_TRUE(sale().lines.back().pklist1.isEmpty());
    // One line and one bundle are used up, so the counters go from 10 to 11 and from 4 to 5.
    EXPECT_EQ(sale().header.imaxno, 11);
    EXPECT_EQ(sale().header.bmaxno, 5);
}

TEST_P(TileVariantTest, OrdinaryGoodsOnTheProcessTileTakeABundleAndRaiseTheirLine) {
    open(SalesStandIn::Tiles::Process);
    goods("G1", {{"listprice", "100"}, {"listprice2", "80"}});
    // The customer's "outside" value 2 makes the tile take listprice2, so the line is sold at 80
    // instead of 100.
    addRow("ctm", {{"ctmno", "C1"}, {"outside", "2"}});
    host_->fgetkey2->Text1->setText(QStringLiteral("C1"));
    startSale(7, 3, 5);
    setMark("6", 352, "1");
    setMark("6", 377, "1");
    touch("G1");
    ASSERT_EQ(sale().lines.size(), 1u);
    EXPECT_EQ(sale().lines[0].saleprice, 80);
    EXPECT_EQ(sale().lines[0].pkno, 8);
    EXPECT_EQ(sale().lines[0].bpkno, 4);
    EXPECT_TRUE(dialogs.names().contains(QStringLiteral("shape9")));
    // Raised with mark6 333; English texts: "Plus_tax" brings the tax, a missing goods
    // answers in English.
    setMark("6", 333, "1");
    setMark("0", 97, "!");
    getkey11("Plus_tax");
    touch("G1");
    ASSERT_EQ(sale().lines.size(), 1u);
    EXPECT_EQ(sale().lines[0].tradeqty, 2);
    // Raising the quantity of an existing line uses no new bundle number, so bmaxno stays at 4.
    // The tax is 2 × 80 = 160 at the header's 5 %, which gives 8.
    EXPECT_EQ(sale().header.bmaxno, 4);
    EXPECT_EQ(box("getkey7"), QStringLiteral("8"));
    messages.expect(QLatin1Char('S'), QStringLiteral("^The absence of such goods, please re-enter$"), 1);
    touch("NONE");
    EXPECT_EQ(sale().lines.size(), 1u);
}

TEST_P(TileVariantTest, TheScaleTileWeighsCountsPeopleAndTaxesAtFivePercent) {
    PseudoTerminal scale;
    ASSERT_FALSE(scale.slaveName().isEmpty());
    open(SalesStandIn::Tiles::Scale);
    host_->kvmscomqty_.devices[1] = scale.slaveName();
    goods("W1", {{"listprice", "100"}, {"weightmk", "1"}, {"gw", "0.05"}, {"peoplemk", "1"}});
    env.cQtydec = QStringLiteral("2");
    setMark("0", 172, "1");
    setMark("0", 173, "0");
    setMark("0", 174, "01");
    setMark("5", 123, "1");
    startSale(7, 3, 10);
    getkey11("三聯");

    struct Case {
        const char* attempts;
        QByteArray line;
        // Works as a switch between the two outcomes below; the exact weight expected is written
        // out there as the decimal 1.2, so a new weight needs a change in both places.
        double quantity;  // of the first line after the touch; 0: no line
        int reads;
    };
    // At most the attempts, stopping at the first weight; a reading at or below gw is none.
    const Case cases[] = {
        {"00", "", 0, 1},
        {"03", "", 0, 3},
        {"03", "0.05\r", 0, 1},
        {"03", "0.01\n", 0, 1},
        {"03", "1.25\r", 1.2, 1},
    };
    for (const Case& c : cases) {
        setMark("0", 177, c.attempts);
        host_->weightReads = 0;
        if (c.quantity == 0) messages.expect(QLatin1Char('S'), QStringLiteral("^讀取重量為0,請重試!$"), 1);
        if (c.quantity > 0 && GetParam()) dialogs.answer(QStringLiteral("peopleadd"), QStringLiteral("lnPeopkeqty"), 4);
        // Written before the touch, so the bytes are already waiting at the terminal when the tile
        // reads.
        if (!c.line.isEmpty()) scale.write(c.line);
        touch("W1");
        EXPECT_EQ(host_->weightReads, c.reads) << c.attempts << " " << c.line.constData();
        if (c.quantity == 0) {
            EXPECT_TRUE(sale().lines.empty()) << c.line.constData();
            EXPECT_EQ(sale().header.imaxno, 7);
        } else {
            ASSERT_EQ(sale().lines.size(), 1u);
            EXPECT_EQ(sale().lines[0].tradeqty, text::Decimal::fromScaled(12, 1));
            EXPECT_EQ(sale().lines[0].pkno, 8);
            EXPECT_EQ(sale().lines[0].bpkno, 0);
            EXPECT_EQ(sale().header.bmaxno, 3);
        }
    }
    // The people count is asked in server mode only, with 0, 0, 0.
    EXPECT_EQ(dialogs.names().count(QStringLiteral("peopleadd")), GetParam() ? 1 : 0);
    EXPECT_EQ(sale().lines[0].peopleqty, GetParam() ? 4 : 0);
    for (const auto& call : dialogs.calls()) {
        if (call.name == QStringLiteral("peopleadd")) {
            EXPECT_EQ(call.arguments, (QVariantList{0, 0, 0}));
        }
    }
    // 120 at 5 % whatever the header's taxrate.
    EXPECT_EQ(box("getkey6"), QStringLiteral("120"));
    EXPECT_EQ(box("getkey7"), QStringLiteral("6"));
    EXPECT_EQ(box("stextbox3"), QStringLiteral("126"));

    // With mark6 34 "1" a second weight goes onto the line; mark0 173 not "0": quantity 1.
    setMark("6", 34, "1");
    if (GetParam()) dialogs.answer(QStringLiteral("peopleadd"), QStringLiteral("lnPeopkeqty"), 2);
    scale.write("0.85\r");
    touch("W1");
    ASSERT_EQ(sale().lines.size(), 1u);
    // 0.85 less the 0.05 of gw is 0.80, which brings the line from 1.2 to exactly 2.
    EXPECT_EQ(sale().lines[0].tradeqty, 2);
    setMark("0", 173, "1");
    // With merging off again, the same goods get a second line instead of raising the first.
    setMark("6", 34, "0");
    host_->weightReads = 0;
    if (GetParam()) dialogs.answer(QStringLiteral("peopleadd"), QStringLiteral("lnPeopkeqty"), 1);
    touch("W1");
    EXPECT_EQ(host_->weightReads, 0);
    ASSERT_EQ(sale().lines.size(), 2u);
    EXPECT_EQ(sale().lines[1].tradeqty, 1);
}

TEST_P(TileVariantTest, TheScaleTileFeedsTheSingleValueDisplayAndThePole) {
    PseudoTerminal value, pole;
    ASSERT_FALSE(value.slaveName().isEmpty());
    ASSERT_FALSE(pole.slaveName().isEmpty());
    open(SalesStandIn::Tiles::Scale);
    // The host keeps the single-value display open on its port.
    host_->kvmscom2_.devices[2] = value.slaveName();
    host_->kvmscom2_.setCommPort(2);
    ASSERT_TRUE(host_->kvmscom2_.setPortOpen(true));
    host_->kvmscom_.devices[1] = pole.slaveName();
    goods("G35", {{"listprice", "35"}, {"goodname", "豆漿"}});
    startSale(0, 0, 10);
    getkey11("三聯");
    setMark("", 300, "1");
    setMark("", 387, "2");
    setMark("0", 171, "0");
    touch("G35");
    // Nine bytes: the price 35 between its control sequences, ending in s1. The total below ends
    // in s2.
    EXPECT_EQ(value.read(9), QByteArray("\x1bQA35\r\x1bs1"));
    // The total: 70 + 4 (5 %, rounded to 0 decimals).
    setMark("0", 171, "1");
    // Each touch adds another 35, so the amounts expected further down depend on the number of
    // touches before them.
    touch("G35");
    EXPECT_EQ(value.read(9), QByteArray("\x1bQA74\r\x1bs2"));
    EXPECT_TRUE(pole.read(1, 3).isEmpty());
    // Kind "1": the English pole texts 20 wide (105 + 5); "3" sends nothing.
    setMark("", 387, "1");
    touch("G35");
    // 41 bytes: the clear character and two pieces of 20, each a six-character head, padding and
    // the amount. Three touches make 105, whose 5 % is 5.25 and rounds to 5, hence the total of
    // 110.
    EXPECT_EQ(pole.read(41), QByteArray(1, char(12)) + QByteArray("PRICE:") + QByteArray(12, ' ') + "35" +
                                  QByteArray("TOTAL:") + QByteArray(11, ' ') + "110");
    setMark("", 387, "3");
    touch("G35");
    EXPECT_TRUE(pole.read(1, 3).isEmpty());
    EXPECT_TRUE(value.read(1, 3).isEmpty());
}

// GoogleTest applies this to every TEST_P of the suite, wherever it stands in the file, so the
// test below also runs as Local and Server.
INSTANTIATE_TEST_SUITE_P(Modes, TileVariantTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Server" : "Local"; });

TEST_P(TileVariantTest, TheProcessPointsAndServerTilesFeedThePoleAndTheKeypad) {
    PseudoTerminal pole;
    ASSERT_FALSE(pole.slaveName().isEmpty());
    // Added once, before the loop, because the catalogue is shared by the hosts that the cases
    // open one after another.
    goods("N1", {{"listprice", "50"}, {"pointqty", "10"}});
    struct Case {
        const char* name;
        SalesStandIn::Tiles kind;
        bool points;
        const char *poleK, *layoutK;
        int poleAt, layoutAt;
        const char* keypadK;  // nullptr: the tile has no keypad step
        int keypadAt;
        int priceWidth, totalWidth;  // the English texts' pieces: the server tile's type "1", w 30
    };
    const Case cases[] = {
        {"process", SalesStandIn::Tiles::Process, false, "6", "6", 64, 67, "6", 377, 20, 20},
        {"points", SalesStandIn::Tiles::Picture, true, "4", "4", 67, 70, nullptr, 0, 20, 20},
        {"server", SalesStandIn::Tiles::Server, false, "4", "6", 80, 377, "4", 81, 30, 15},
    };
    // A head and the amount 50 right-aligned to the piece's width.
    const auto piece = [](const char* head, int width) { return QByteArray(head) + QByteArray(width - 8, ' ') + "50"; };
    for (const Case& c : cases) {
        // Without this, open() would build the new host while the old one still exists, since the
        // assignment destroys the old object last.
        host_.reset();
        open(c.kind);
        host_->kvmscom_.devices[1] = pole.slaveName();
        setMark(c.poleK, c.poleAt, "1");
        setMark(c.layoutK, c.layoutAt, "1");
        setMark("6", 376, "1");  // the server tile's display type
        setMark("7", 255, "1");  // the picture tile's keypad mark, which these tiles do not read
        if (c.keypadK) setMark(c.keypadK, c.keypadAt, "1");
        // The list of opened dialogs keeps growing over the cases, so the keypad is judged by the
        // difference from this count.
        const int keypads = int(dialogs.names().count(QStringLiteral("shape9")));
        if (c.points) {
            thobjmp* t = host_->pointsTile(1);
            t->pgoodno = QStringLiteral("N1");
            t->Refresh();
            FormDriver::click(t->Shape1);
        } else {
            touch("N1");
        }
        ASSERT_EQ(sale().lines.size(), 1u) << c.name;
        // The clear character, then the line amount and the total (no tax), nothing more.
        const QByteArray texts = QByteArray(1, char(12)) + piece("PRICE:", c.priceWidth) + piece("TOTAL:", c.totalWidth);
        EXPECT_EQ(pole.read(texts.size()), texts) << c.name;
        EXPECT_TRUE(pole.read(1, 3).isEmpty()) << c.name;
        EXPECT_EQ(dialogs.names().count(QStringLiteral("shape9")), keypads + (c.keypadK ? 1 : 0)) << c.name;
        // The pole switched off: nothing sent.
        setMark(c.poleK, c.poleAt, "0");
        if (c.points) FormDriver::click(host_->pointsTile(1)->Shape1);
        else touch("N1");
        EXPECT_TRUE(pole.read(1, 3).isEmpty()) << c.name;
        // Marks live in env and outlast the host. Mark 6 377 is the keypad step for the process
        // tile but the layout for the server tile, so values are blanked here to keep one case
        // from steering the next.
        for (const char* k : {"4", "6"}) {
            for (int at : {64, 67, 70, 80, 81, 376, 377}) setMark(k, at, " ");
        }
    }
}
