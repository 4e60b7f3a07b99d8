// The ordering stand-in over the catalogue fixture in either mode, with helpers that
// change catalogue and promotion rows in both sources, open the goods page of the
// first menu and kind, and touch a goods slot by its goods number.
#pragma once

#include "platform/db/DataSession.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "pos/testing/OrderingStandIn.h"
#include "pos/tests/PosTestFixture.h"
#include "pos/tests/TouchHold.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/gmenubtn.h"

namespace orlex::pos::testing {

class OrderingFixture : public PosTestFixture, public ::testing::WithParamInterface<bool> {
protected:
    void open(bool server) {
        OrderingState initial;
        initial.psqlquery = server;
        initial.pgtotbtn = 40;
        host_ = std::make_unique<OrderingStandIn>(env, session, dialogs, procedures, initial);
        host_->start();
        ui::testing::FormDriver::showActive(host_->form1());
        touchSlot("menuctn", "mbtn", 1);
        touchSlot("kindctn", "kbtn", 1);
    }
    void touchSlot(const char* page, const char* prefix, int k) {
        ui::testing::FormDriver::click(slotAt(*host_, QString::fromLatin1(page), QString::fromLatin1(prefix), k)->surface);
    }
    gmenubtn* goods(const QString& goodno) {
        for (gmenubtn* g : host_->form1()->findChildren<gmenubtn*>()) {
            if (!g->isHidden() && g->pgoodno.trimmed() == goodno) return g;
        }
        ADD_FAILURE() << "no slot for " << goodno.toStdString();
        return nullptr;
    }
    // Touches the goods slot, with the tile's price set first when given.
    void click(const QString& goodno, int tilePrice = -1) {
        gmenubtn* g = goods(goodno);
        if (!g) return;
        if (tilePrice >= 0) g->pprice = tilePrice;
        EXPECT_TRUE(touchCaption(g));
    }
    const Order& order() { return host_->orderBuffer().order(); }
    void startOrder(long imaxno = 0, long bmaxno = 0) {
        Order o;
        o.header.imaxno = imaxno;
        o.header.bmaxno = bmaxno;
        host_->orderBuffer().commit(o);
    }

    // One row into the local table and its server twin.
    void addRow(const std::string& table, const PosCatalogue::Row& row) {
        std::string error;
        ASSERT_TRUE(PosCatalogue::insertLocal(session, table, row, &error)) << error;
        ASSERT_TRUE(PosCatalogue::insertServer(odbc, table, row, &error)) << error;
    }
    // A numeric field of a menu goods row in both sources.
    void setMenuGoods(long pkno, const std::string& field, long value) {
        db::Cursor* c = session.use("tsmmg", "upd_tsmmg");
        ASSERT_TRUE(c);
        for (c->goTop(); !c->eof(); c->skip()) {
            if (c->value("pkno").number().toLongLong() == pkno && c->value("tsmno").text() == "M01") {
                c->replace(field, db::Value::numeric(value));
                ASSERT_TRUE(c->tableUpdate().ok());
            }
        }
        session.close("upd_tsmmg");
        ASSERT_TRUE(odbc.execute("UPDATE ts_tsmmg SET " + field + " = ? WHERE pkno = ? AND tsmno = ?",
                                 {db::Value::numeric(value), db::Value::numeric(pkno), db::Value::memo("M01       ")})
                        .ok());
    }
    void setMark(const char* k, int position, const char* value) {
        env.host.marks.setMark(QString::fromLatin1(k), position, QString::fromUtf8(value));
    }

    HostProcedures procedures;
    std::unique_ptr<OrderingStandIn> host_;
};

}  // namespace orlex::pos::testing
