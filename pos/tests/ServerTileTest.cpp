// The server sales tile on the sales stand-in: every read from the server tables, one
// new line per touch with its line amount, breaks of st_goods2, components of st_bitem,
// the amount as the sum of the line amounts, and a failed tax read.
#include "pos/testing/SalesStandIn.h"
#include "pos/tests/PosTestFixture.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/thobj.h"
#include "platform/ui/forms/testing/FormDriver.h"

using namespace orlex;
using namespace orlex::pos;
using namespace orlex::pos::testing;
using orlex::ui::testing::FormDriver;

namespace {

class ServerTileTest : public PosTestFixture {
protected:
    void SetUp() override {
        PosTestFixture::SetUp();
        if (IsSkipped()) return;
        host_ = std::make_unique<SalesStandIn>(env, session, dialogs, procedures, 3, SalesStandIn::Tiles::Server);
        host_->start();
        FormDriver::showActive(host_->form1());
    }
    void serverRow(const std::string& table, const PosCatalogue::Row& row) {
        std::string error;
        ASSERT_TRUE(PosCatalogue::insertServer(odbc, table, row, &error)) << error;
    }
    void touch(const char* goodno, int times = 1) {
        thobj* t = host_->tile(1);
        t->pgoodno = QString::fromLatin1(goodno);
        for (int i = 0; i < times; ++i) FormDriver::click(t->Shape3);
    }
    const Order& sale() { return host_->orderBuffer().order(); }
    void setMark(const char* k, int position, const char* value) {
        env.host.marks.setMark(QString::fromLatin1(k), position, QString::fromUtf8(value));
    }

    HostProcedures procedures;
    std::unique_ptr<SalesStandIn> host_;
};

}  // namespace

TEST_F(ServerTileTest, LinesAmountsBreaksAndComponentsFromTheServer) {
    serverRow("goods", {{"goodno", "S1"}, {"goodname", "伺服"}, {"listprice", "100"}});
    serverRow("goods2", {{"goodno", "S1"}, {"maxqty1", "10"}, {"mprice1", "90"}, {"maxqty2", "20"}, {"mprice2", "80"}});
    serverRow("goods", {{"goodno", "S2"}, {"goodname", "無段"}, {"listprice", "70"}});
    touch("S1", 2);
    ASSERT_EQ(sale().lines.size(), 2u);
    EXPECT_EQ(sale().lines[1].tradeqty, 1);
    EXPECT_EQ(sale().lines[1].gamount, 100);
    setMark("9", 338, "1");
    touch("S1");
    EXPECT_EQ(sale().lines[2].saleprice, 90);
    EXPECT_EQ(sale().lines[2].gamount, 90);
    touch("S2");
    EXPECT_EQ(sale().lines[3].saleprice, 70);
    EXPECT_EQ(host_->box(QStringLiteral("getkey6")), QStringLiteral("360"));

    // An assembled goods with three components: four lines, the amount from the main line.
    host_->orderBuffer().commit(Order());
    serverRow("goods", {{"goodno", "K1"}, {"goodname", "套"}, {"listprice", "300"}, {"cobmk", "1"}});
    serverRow("bom", {{"prodno", "K1"}});
    for (const char* part : {"KA", "KB", "KC"}) {
        serverRow("goods", {{"goodno", part}, {"cost", "10"}});
        serverRow("bitem", {{"prodno", "K1"}, {"line_no", "1"}, {"goodno", part}, {"bomqty", "1"}});
    }
    touch("K1");
    ASSERT_EQ(sale().lines.size(), 4u);
    EXPECT_EQ(sale().lines[1].gamount, 0);
    EXPECT_TRUE(sale().lines[1].prodno.isEmpty());
    EXPECT_EQ(host_->box(QStringLiteral("getkey6")), QStringLiteral("300"));
    // A price the host changed without the line amount counts at the old amount.
    host_->orderBuffer().edit().lines[0].saleprice = 250;
    touch("S2");
    EXPECT_EQ(host_->box(QStringLiteral("getkey6")), QStringLiteral("370"));
}

TEST_F(ServerTileTest, AFailedTaxReadLeavesTheSaleAsItWas) {
    serverRow("goods", {{"goodno", "S2"}, {"goodname", "無段"}, {"listprice", "70"}});
    setMark("3", 386, "!");
    touch("S2");
    ASSERT_EQ(sale().lines.size(), 1u);
    // The reads of one touch up to its tax: end-of-sale, customer, goods by number and
    // by row; the fifth is the first tax read.
    faulty.resetCount();
    faulty.failStatementNumber = 5;
    messages.expect(QLatin1Char('S'), QStringLiteral("^通道無法建立，請重新進入系統。$"), 1);
    touch("S2");
    EXPECT_EQ(sale().lines.size(), 1u);
    EXPECT_EQ(sale().header.imaxno, 1);
}
