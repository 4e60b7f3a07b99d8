// The host's open order: the header counters and the lines in grid order, the grid's
// current line, the five operations the ordering classes use, and the sums the host's
// boxes show. A click works on a copy and hands it back whole (OrderBuffer::commit).
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "platform/text/Decimal.h"

namespace orlex::db { class DataSession; }

namespace orlex::pos {

namespace kinds {
inline const QString attached = QStringLiteral("附");
inline const QString promoted = QStringLiteral("促");
inline const QString discount = QStringLiteral("折");
inline const QString cancelled = QStringLiteral("刪");
inline const QString serviceCharge = QStringLiteral("服務費");
}  // namespace kinds

struct OrderHeader {
    long imaxno = 0;
    long bmaxno = 0;
    text::Decimal taxrate;
    text::Decimal taxamount, taxamount0;
    QString ctmno;
    friend bool operator==(const OrderHeader&, const OrderHeader&) = default;
};

struct OrderLine {
    long line_no = 0, pkno = 0, bpkno = 0;
    QString goodno, goodname2;
    text::Decimal tradeqty, tradeqty2, saleprice, saleprice2, listprice, cost;
    QString okind, gnote15, gnote2;
    long prtmark = 0;
    QString rem, smemo, sizerem, omemo, orem;
    text::Decimal oaddpri;
    QString pmemo, pgrem;
    text::Decimal paddpri;
    QString tsmno;
    long tskno = 0, tsgno = 0;
    int notdis = 0, nosmark = 0;
    QString mkdname;
    // Sales-entry tiles: special tax per unit, the product of a component line, the
    // discount rate of a break price.
    text::Decimal stax;
    QString prodno;
    text::Decimal discrate;
    text::Decimal gamount;  // the line amount the server tile keeps
    text::Decimal pointqty; // points per unit (points tile)
    text::Decimal peopleqty;  // the number of people of the line (scale tile)
    QString pklist1, pklist2, pklist3;  // the chosen process steps of a bundle
    friend bool operator==(const OrderLine&, const OrderLine&) = default;
};

struct Order {
    OrderHeader header;
    std::vector<OrderLine> lines;
    int current = -1;  // the grid's current line; -1: none

    long takeLineKey() { return ++header.imaxno; }
    long takeBundle() { return ++header.bmaxno; }
    // Appends the line and makes it current.
    OrderLine& append(OrderLine line);
    OrderLine* currentLine() { return current >= 0 && current < int(lines.size()) ? &lines[std::size_t(current)] : nullptr; }
    void removeAt(int index);
    long highestLineNo() const;
    friend bool operator==(const Order&, const Order&) = default;
};

// Quantity times unit price of a line, rounded to the amount decimals.
text::Decimal lineAmount(const OrderLine& line, int amountDecimals);
// The sum of the line amounts (getkey6).
text::Decimal orderAmount(const Order& order, int amountDecimals);
// The same over the discount lines (stextbox4).
text::Decimal discountAmount(const Order& order, int amountDecimals);
// The whole-number quantity of the goods lines (stextbox5): neither discount nor
// cancelled, not the service charge, not a line that belongs to another ("-").
text::Decimal goodsQuantity(const Order& order);

// The host's buffer of the open order; a click reads a copy and commits it in one step.
// Bound to the host's buffered views (the header row of outp_v, the lines of opitem_v in
// grid order), every commit writes the changed header fields and lines into the views'
// buffers and puts the lines' record pointer on the current line; the host saves them.
class OrderBuffer {
public:
    const Order& order() const { return order_; }
    // In-place changes; a bound buffer writes them with the next commit.
    Order& edit() { return order_; }
    void commit(Order order);

    // Reads the order from the views (header: the first row; lines: in view order, the
    // current line at the pointer) and keeps them in step from now on. False when a view
    // is not open.
    bool bind(db::DataSession& session, std::string header = "outp_v", std::string lines = "opitem_v");
    bool bound() const { return session_ != nullptr; }

private:
    void writeViews(const Order& before);
    Order order_;
    db::DataSession* session_ = nullptr;
    std::string header_, lines_;
};

}  // namespace orlex::pos
