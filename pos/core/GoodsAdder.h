// A touch on a goods slot: the goods row and its options turned into lines of the host's
// open order, with the customer discount, the promotions and the tax, the summary boxes,
// the keypad and the customer's pole display or second screen. The click works on a copy
// of the order and hands it to the host's buffer in one step once its lines and totals
// stand: a failed read leaves the order, its counters and the second screen as they were.
#pragma once

#include <QString>
#include <functional>

#include "platform/text/Decimal.h"
#include "pos/core/CatalogSource.h"
#include "pos/core/HostDialogs.h"
#include "pos/core/Order.h"
#include "pos/core/OrderingControls.h"
#include "pos/core/PosEnvironment.h"
#include "pos/core/SerialPort.h"

namespace orlex::db { class DataSession; }

namespace orlex::pos {

class SecondScreen;

// What the slot hands over: its goods, menu keys and price.
struct GoodsTouch {
    QString goodno, goodname, tsmno;
    long tskno = 0, tsgno = 0;
    text::Decimal price;
};

struct OrderingContext {
    PosEnvironment& env;
    CatalogSource& catalog;
    HostDialogs& dialogs;
    db::DataSession& session;
    OrderBuffer& buffer;
    OrderingControls& controls;
    bool serverMode = false;
    SerialPort* pole = nullptr;  // kvmscom
    int pdispport = 1;
    SecondScreen* screen = nullptr;
    SerialPort* valueDisplay = nullptr;  // kvmscom2, kept open by the host
    // The host's readweight on its scale control kvmscomqty with a setting; empty: the
    // host dialogs' readweight.
    std::function<text::Decimal(const QString& setting)> readweight;
};

class GoodsAdder {
public:
    explicit GoodsAdder(OrderingContext context) : c_(context) {}
    // False when the click stops early (empty slot, stopped goods, cancelled dialog,
    // failed read).
    bool add(const GoodsTouch& touch);

private:
    void showTotals(const Order& order, const text::Decimal& total);
    void display(const Order& order, const text::Decimal& total);
    OrderingContext c_;
};

}  // namespace orlex::pos
