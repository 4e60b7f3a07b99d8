// Field lists of the six tables a transfer writes.
#include "accounting/TransferRecords.h"

namespace orlex::accounting {

namespace {

// Turns the structures of a planned save into table records, one function per table, which the
// saver appends inside its transaction. Nothing is looked up or checked here, so the input must
// already carry its final numbers. The list functions keep the input order and give an empty list
// for an empty input. The slip's own tables get the values unchanged, while the ledger lines are
// rounded and their department cut on the way. These three helpers pick the database type of each
// field: character, numeric or date.
db::Value c(const std::string& t) { return db::Value::character(t); }
db::Value n(const text::Decimal& d) { return db::Value::numeric(d); }
db::Value d(text::Date day) { return db::Value::date(day); }

}  // namespace

db::Record headerRecord(const SlipHeader& h) {
    db::Record r;
    r.set("astaccno", c(h.astaccno));
    r.set("datadate", d(h.datadate));
    r.set("astbdate", d(h.astbdate));
    r.set("astedate", d(h.astedate));
    r.set("kindno", c(h.kindno));
    r.set("kindname", c(h.kindname));
    r.set("deptno", c(h.deptno));
    r.set("deptname", c(h.deptname));
    r.set("modelno", c(h.modelno));
    r.set("accdate", d(h.accdate));
    return r;
}

// Each record repeats astaccno, the key by which a later delete removes these rows.
std::vector<db::Record> rowRecords(const std::vector<SlipRow>& rows) {
    std::vector<db::Record> out;
    out.reserve(rows.size());
    for (const SlipRow& row : rows) {
        db::Record r;
        r.set("line_no", n(row.line_no));
        r.set("astaccno", c(row.astaccno));
        r.set("tsecno", c(row.tsecno));
        // Kept as text here, although aspitem is searched by the number that periodNumber reads
        // from it.
        r.set("secno", c(row.secno));
        r.set("astno", c(row.astno));
        r.set("getcost", n(row.getcost));
        r.set("costamo", n(row.costamo));
        r.set("fixcost", n(row.fixcost));
        r.set("accdep", n(row.accdep));
        r.set("undepcost", n(row.undepcost));
        r.set("depcost", n(row.depcost));
        r.set("astaccmark", n(row.astaccmark));
        r.set("accno", c(row.accno));
        r.set("depdate", d(row.depdate));
        out.push_back(std::move(r));
    }
    return out;
}

// Amounts go in as the slip holds them: 10.005 is passed on as 10.005 here, but as 10.01 to the
// ledger line.
std::vector<db::Record> lineRecords(const std::vector<VoucherLine>& lines) {
    std::vector<db::Record> out;
    out.reserve(lines.size());
    for (const VoucherLine& line : lines) {
        db::Record r;
        r.set("astaccno", c(line.astaccno));
        r.set("astno", c(line.astno));
        // A later delete reads astno, secno and accno back from this table to find the schedule
        // rows to unmark, so they must match what the save marked.
        r.set("secno", c(line.secno));
        r.set("accno", c(line.accno));
        r.set("accdate", d(line.accdate));
        r.set("line_no", n(line.line_no));
        r.set("itemno", c(line.itemno));
        r.set("itemname", c(line.itemname));
        r.set("memo", c(line.memo));
        r.set("pricea", n(line.pricea));
        r.set("priceb", n(line.priceb));
        r.set("deptno", c(line.deptno));
        r.set("titleno", c(line.titleno));
        r.set("indate", d(line.indate));
        r.set("tradeno", c(line.tradeno));
        r.set("supno", c(line.supno));
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<db::Record> voucherRecords(const std::vector<LedgerVoucher>& vouchers) {
    std::vector<db::Record> out;
    out.reserve(vouchers.size());
    for (const LedgerVoucher& v : vouchers) {
        db::Record r;
        r.set("accno", c(v.accno));
        r.set("accdate", d(v.accdate));
        r.set("indate", d(v.indate));
        r.set("deptno", c(v.deptno));
        r.set("tradeno", c(v.tradeno));
        // The sums and the department are not rounded or cut here, so they must arrive in ledger
        // form.
        r.set("tpricea", n(v.tpricea));
        r.set("tpriceb", n(v.tpriceb));
        r.set("memo", c(v.memo));
        r.set("titleno", c(v.titleno));
        // The one field that does not come from the voucher: every voucher written by a transfer
        // carries this same text.
        r.set("acsource", c("固折轉帳"));
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<db::Record> ledgerLineRecords(const std::vector<VoucherLine>& lines) {
    std::vector<db::Record> out;
    out.reserve(lines.size());
    for (const VoucherLine& line : lines) {
        db::Record r;
        r.set("accno", c(line.accno));
        r.set("accdate", d(line.accdate));
        r.set("indate", d(line.indate));
        r.set("itemno", c(line.itemno));
        // Rounded by the same function as the sums the saver checks, so a voucher that passed as
        // balanced is still balanced in these records. For example 0.125 becomes 0.13 and 0.124
        // becomes 0.12.
        r.set("pricea", n(ledgerAmount(line.pricea)));
        r.set("priceb", n(ledgerAmount(line.priceb)));
        r.set("memo", c(line.memo));
        r.set("deptno", c(ledgerDepartment(line.deptno)));
        r.set("tradeno", c(line.tradeno));
        r.set("line_no", n(line.line_no));
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace orlex::accounting
