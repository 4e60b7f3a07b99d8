// The open order's buffer over the host's views outp_v and opitem_v.
#include <functional>
#include <map>

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/text/Big5.h"
#include "pos/core/Order.h"

namespace orlex::pos {
namespace {

// One line field: its column and how it is read from and written to a line.
struct LineField {
    // The column name used for reading as well as for writing, so both directions stay on the same
    // column.
    const char* name;
    std::function<db::Value(const OrderLine&)> get;
    std::function<void(OrderLine&, const db::Value&)> set;
};

// The member pointer is captured by value, so one pair of functions serves every line passed in
// later. Text crosses to the database layer as a std::string and returns the same way.
template <typename T>
LineField text(const char* name, T OrderLine::*member) {
    return {name, [member](const OrderLine& l) { return db::Value::character((l.*member).toStdString()); },
            [member](OrderLine& l, const db::Value& v) { l.*member = QString::fromStdString(v.text()); }};
}
LineField number(const char* name, text::Decimal OrderLine::*member) {
    return {name, [member](const OrderLine& l) { return db::Value::numeric(l.*member); },
            [member](OrderLine& l, const db::Value& v) { l.*member = v.number(); }};
}
// T lets long and int members share this helper; reading narrows the number to the member's type,
// and writing widens it to 64 bits.
template <typename T>
LineField whole(const char* name, T OrderLine::*member) {
    return {name, [member](const OrderLine& l) { return db::Value::numeric(text::Decimal(std::int64_t(l.*member))); },
            [member](OrderLine& l, const db::Value& v) { l.*member = T(v.number().toLongLong()); }};
}

// Built once, on first use. Both bind and writeViews walk this table, so a field added to
// OrderLine needs an entry here; without one it would keep its default after bind and never reach
// the view.
const std::vector<LineField>& lineFields() {
    static const std::vector<LineField> fields{
        whole("line_no", &OrderLine::line_no),    whole("pkno", &OrderLine::pkno),
        whole("bpkno", &OrderLine::bpkno),        text("goodno", &OrderLine::goodno),
        text("goodname2", &OrderLine::goodname2), number("tradeqty", &OrderLine::tradeqty),
        number("tradeqty2", &OrderLine::tradeqty2), number("saleprice", &OrderLine::saleprice),
        number("saleprice2", &OrderLine::saleprice2), number("listprice", &OrderLine::listprice),
        number("cost", &OrderLine::cost),         text("okind", &OrderLine::okind),
        text("gnote15", &OrderLine::gnote15),     text("gnote2", &OrderLine::gnote2),
        whole("prtmark", &OrderLine::prtmark),    text("rem", &OrderLine::rem),
        text("smemo", &OrderLine::smemo),         text("sizerem", &OrderLine::sizerem),
        text("omemo", &OrderLine::omemo),         text("orem", &OrderLine::orem),
        number("oaddpri", &OrderLine::oaddpri),   text("pmemo", &OrderLine::pmemo),
        text("pgrem", &OrderLine::pgrem),         number("paddpri", &OrderLine::paddpri),
        text("tsmno", &OrderLine::tsmno),         whole("tskno", &OrderLine::tskno),
        whole("tsgno", &OrderLine::tsgno),        whole("notdis", &OrderLine::notdis),
        whole("nosmark", &OrderLine::nosmark),    text("mkdname", &OrderLine::mkdname),
        number("stax", &OrderLine::stax),         text("prodno", &OrderLine::prodno),
        number("discrate", &OrderLine::discrate), number("gamount", &OrderLine::gamount),
        number("pointqty", &OrderLine::pointqty), number("peopleqty", &OrderLine::peopleqty),
        text("pklist1", &OrderLine::pklist1),     text("pklist2", &OrderLine::pklist2),
        text("pklist3", &OrderLine::pklist3),
    };
    return fields;
}

// Texts as the view gives them back: character columns come padded.
QString trimmedRight(const QString& s) {
    // Spaces at the end go, leading ones stay; a text of nothing but spaces becomes empty.
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
    return s.left(n);
}

}  // namespace

void OrderBuffer::commit(Order order) {
    // The old order is moved into an object of its own before the new one takes its place, because
    // writeViews compares the two. It also tells a commit from the first write by the address of
    // this argument.
    const Order before = std::move(order_);
    order_ = std::move(order);
    // An unbound buffer just holds the new order.
    if (session_) writeViews(before);
}

bool OrderBuffer::bind(db::DataSession& session, std::string header, std::string lines) {
    db::Cursor* h = session.cursor(header);
    db::Cursor* l = session.cursor(lines);
    // Leaves before anything is assigned, so a failed bind keeps the former order and binding.
    if (!h || !l) return false;
    Order order;
    h->goTop();
    if (!h->eof()) {
        order.header.imaxno = long(h->value("imaxno").number().toLongLong());
        order.header.bmaxno = long(h->value("bmaxno").number().toLongLong());
        order.header.taxrate = h->value("taxrate").number();
        order.header.taxamount = h->value("taxamount").number();
        order.header.taxamount0 = h->value("taxamount0").number();
        order.header.ctmno = trimmedRight(QString::fromStdString(h->value("ctmno").text()));
    }
    // Taken before goTop moves the pointer, since this is the one record of which line was
    // current. 0 stands for no row.
    const std::int64_t at = l->eof() ? 0 : l->recno();
    for (l->goTop(); !l->eof(); l->skip()) {
        OrderLine line;
        for (const LineField& f : lineFields()) {
            f.set(line, l->value(f.name));
        }
        // omemo and pmemo are not in this list and keep their trailing spaces.
        for (QString* s : {&line.goodno, &line.goodname2, &line.okind, &line.gnote15, &line.gnote2, &line.rem, &line.smemo,
                           &line.sizerem, &line.orem, &line.pgrem, &line.tsmno, &line.mkdname, &line.prodno,
                           &line.pklist1, &line.pklist2, &line.pklist3})
            *s = trimmedRight(*s);
        // The keys the classes keep padded to their widths.
        for (auto [key, width] : {std::pair{&line.goodno, 20}, std::pair{&line.tsmno, 10}, std::pair{&line.prodno, 20}}) {
            // Trimmed above and padded again here, so the width does not depend on what the view
            // returned; an empty key stays empty instead of turning into blanks.
            if (!key->isEmpty()) *key = QString::fromStdString(text::big5Pad(key->toStdString(), width));
        }
        // Tested before push_back, when the size is still the index this line is about to get.
        if (l->recno() == at) order.current = int(order.lines.size());
        order.lines.push_back(line);
    }
    session_ = &session;
    header_ = std::move(header);
    lines_ = std::move(lines);
    order_ = std::move(order);
    // With the pointer at the end of the view no row matched, and the last line becomes current;
    // an order without lines keeps -1.
    if (!order_.lines.empty() && order_.current < 0) order_.current = int(order_.lines.size()) - 1;
    // Passing order_ itself makes both addresses equal in writeViews, which forces a full write.
    // The views then hold the trimmed and padded forms, and the pointer, left at the end by the
    // reading loop, returns to the current line.
    writeViews(order_);
    return true;
}

// Needs session_ to be set: commit tests it and bind assigns it first. The rows are matched by
// pkno, so each line needs its own key. With keys 1, 2, 3 before and 1, 3, 4 now, row 2 is
// deleted, 4 is appended, and 1 and 3 are rewritten if they differ.
void OrderBuffer::writeViews(const Order& before) {
    db::Cursor* h = session_->cursor(header_);
    db::Cursor* l = session_->cursor(lines_);
    // The cursors are looked up by name on each write, because a view may have been closed since
    // bind; nothing is written then.
    if (!h || !l) return;
    h->goTop();
    // The header fields and the order number below need a row to work on.
    if (h->eof()) h->appendBlank();
    const OrderHeader& head = order_.header;
    if (!(head == before.header) || &before == &order_) {
        h->replace("imaxno", db::Value::numeric(text::Decimal(std::int64_t(head.imaxno))));
        h->replace("bmaxno", db::Value::numeric(text::Decimal(std::int64_t(head.bmaxno))));
        h->replace("taxrate", db::Value::numeric(head.taxrate));
        h->replace("taxamount", db::Value::numeric(head.taxamount));
        h->replace("taxamount0", db::Value::numeric(head.taxamount0));
        h->replace("ctmno", db::Value::character(head.ctmno.toStdString()));
    }
    // Read from the header row and copied into new line rows, which ties them to this order.
    const db::Value orderNo = h->value("outpno");
    // The view's rows by line key; rows whose line is gone are deleted.
    std::map<long, const OrderLine*> previous;
    for (const OrderLine& line : before.lines) previous[line.pkno] = &line;
    std::map<long, std::int64_t> rows;
    std::map<long, bool> wanted;
    for (const OrderLine& line : order_.lines) wanted[line.pkno] = true;
    for (l->goTop(); !l->eof(); l->skip()) {
        const long key = long(l->value("pkno").number().toLongLong());
        if (!wanted.count(key)) l->deleteRecord();
        else rows[key] = l->recno();
    }
    std::int64_t currentRow = 0;
    for (std::size_t i = 0; i < order_.lines.size(); ++i) {
        const OrderLine& line = order_.lines[i];
        const auto row = rows.find(line.pkno);
        const auto old = previous.find(line.pkno);
        // A line is skipped when its row exists, the former order had the same key and all its
        // fields are equal; the full write of bind switches the shortcut off.
        const bool unchanged = row != rows.end() && old != previous.end() && *old->second == line && &before != &order_;
        if (row != rows.end()) {
            // Done for unchanged lines too, because the record number is needed below if this is
            // the current line.
            l->goRecord(row->second);
        } else {
            l->appendBlank();
            l->replace("outpno", orderNo);
            rows[line.pkno] = l->recno();
        }
        if (!unchanged) {
            for (const LineField& f : lineFields()) l->replace(f.name, f.get(line));
        }
        if (int(i) == order_.current) currentRow = l->recno();
    }
    // The loops above have moved the pointer, so it is put back last. Without a current line it
    // stays where they left it.
    if (currentRow != 0) l->goRecord(currentRow);
}

}  // namespace orlex::pos
