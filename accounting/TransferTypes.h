// Plain types of a depreciation transfer slip as the transfer form holds it: the header,
// the slip's rows (one schedule row each), its voucher lines, and what the voucher build
// reads of the entry model and of each asset. Texts are UTF-8; amounts exact decimals.
#pragma once

#include "platform/text/Date.h"
#include "platform/text/Decimal.h"

#include <optional>
#include <string>
#include <vector>

namespace orlex::accounting {

struct SlipHeader {
    std::string astaccno;        // slip number ("轉帳單號")
    text::Date datadate;         // transfer date; the voucher date under mark 343 "0"
    text::Date astbdate;         // first depreciation date of the load
    text::Date astedate;         // last depreciation date of the load
    std::string kindno;
    std::string kindname;
    std::string deptno;
    std::string deptname;
    std::string modelno;         // entry model of the vouchers
    text::Date accdate;          // hidden voucher date
};

struct SlipRow {
    text::Decimal line_no;
    std::string astaccno;        // slip number, set by the save
    std::string tsecno;
    std::string secno;           // period as text, right-aligned in five characters ("  1.0")
    std::string astno;
    text::Decimal getcost;
    text::Decimal costamo;
    text::Decimal fixcost;
    text::Decimal accdep;
    text::Decimal undepcost;
    text::Decimal depcost;       // the amount the vouchers carry
    int astaccmark = 1;          // 1 ticked for transfer
    std::string accno;           // voucher code or number made from the row
    text::Date depdate;
};

struct VoucherLine {
    std::string astaccno;
    std::string astno;
    std::string secno;           // period text of the row the voucher was made from
    std::string accno;           // temporary code until the save numbers it
    text::Date accdate;          // voucher date
    text::Decimal line_no;       // line within the voucher, from 1
    std::string itemno;
    std::string itemname;
    std::string memo;
    text::Decimal pricea;        // debit
    text::Decimal priceb;        // credit
    std::string deptno;
    std::string titleno;
    text::Date indate;           // the day the lines were built
    std::string tradeno;         // the asset number cut to ten characters
    std::string supno;
};

struct TransferSlip {
    SlipHeader header;
    std::vector<SlipRow> rows;
    std::vector<VoucherLine> lines;
};

// One line of an entry model (`modeli`).
struct ModelLine {
    int line_no = 0;
    std::string itemno;
    int dbno1 = 0;               // debit source: 1 or 2 carry the amount
    int dbno2 = 0;               // credit source
};

// What the build reads of an asset.
struct AssetFields {
    std::string astname;
    std::string deptno;
    std::string titleno;
};

// The period text of a schedule row's period number: five characters, one decimal.
std::string periodText(const text::Decimal& secno);
// The period number of a period text; nullopt when the text is blank or no number.
std::optional<text::Decimal> periodNumber(const std::string& secno);

}  // namespace orlex::accounting
