// The ledger container: departments, companies, the chart of accounts with its kinds,
// vouchers, the second voucher set and the voucher number register, with their views.
#include "data/Containers.h"

#include "data/schema/SchemaHelpers.h"

namespace orlex::data {

using db::FieldDef;
using db::TagPart;

namespace {

// The four voucher tables are put together from shared field lists, and the other tables are
// written out in full. ACC and ACCWAIT begin with voucherHead, ACITEM and WACITEM with
// voucherLineHead and voucherLineTail, and both heads begin with voucherOpening, so an edit to the
// opening changes all four tables and an edit to a head or the tail changes two. gaContainer
// passes the finished tables to containerOf, which calls back for the views; these cover
// companies, departments, kinds and accounts, not the vouchers.
std::vector<FieldDef> joined(std::initializer_list<std::vector<FieldDef>> parts) {
    std::vector<FieldDef> fields;
    // Parts are appended in the order given, which becomes the field order of the table. Names are
    // not compared, so a field added to a shared list must not already stand in a table that uses
    // it, or that table would declare it twice.
    for (const auto& part : parts) fields.insert(fields.end(), part.begin(), part.end());
    return fields;
}

// The fields that open every voucher and voucher line, from the number to the page: the
// amounts are `amounts`a and `amounts`b, the source field is `source`.
std::vector<FieldDef> voucherOpening(const std::string& amounts, int memo1Width, FieldDef source) {
    // The amount prefix yields two field names: "price" gives pricea and priceb on the lines,
    // "tprice" gives tpricea and tpriceb on the vouchers. The source field is passed in whole
    // because its name and width both differ, but it keeps its place as the thirteenth of 17
    // fields.
    return {
        FieldDef::C("accno", 10),
        FieldDef::D("accdate"),
        FieldDef::D("indate"),
        FieldDef::C("dc", 1),
        FieldDef::C("itemno", 8),
        FieldDef::N(amounts + "a", 14, 2),
        FieldDef::N(amounts + "b", 14, 2),
        FieldDef::C("memo", 50),
        FieldDef::C("memo1", memo1Width),
        FieldDef::C("deptno", 2),
        FieldDef::C("checkman", 15),
        FieldDef::C("caseno", 10),
        std::move(source),
        FieldDef::C("tradeno", 10),
        FieldDef::C("ctmno", 10),
        FieldDef::N("remain", 10, 0),
        FieldDef::N("pno", 5, 0),
    };
}

// The fields a voucher line and a waiting voucher line share, from the voucher number to
// the check name.
std::vector<FieldDef> voucherLineHead() {
    return joined({voucherOpening("price", 30, FieldDef::C("source", 8)), {
        FieldDef::N("line_no", 5, 1),
        FieldDef::C("paccno", 10),
        FieldDef::C("chkmark", 1),
        FieldDef::C("checkno", 10),
        FieldDef::D("datadate"),
        FieldDef::D("cashdate"),
        FieldDef::N("amount", 14, 2),
        FieldDef::C("paybank", 20),
        FieldDef::C("supno", 10),
        FieldDef::C("acno", 10),
        FieldDef::L("outplace"),
        FieldDef::D("wdatadate"),
        FieldDef::C("chksname", 40),
    }});
}

// The rest of a voucher line: its remark, the debit notes (numbers `noteWidth` wide) and
// the foreign-currency amounts.
std::vector<FieldDef> voucherLineTail(FieldDef remark, int noteWidth) {
    // The remark comes in as a whole field because its type differs: a memo in ACITEM, 40
    // characters in WACITEM. noteWidth sets dbtno and rdbtno alike, 6 in ACITEM and 5 in WACITEM.
    // With these 11 fields WACITEM has 41, and ACITEM adds nine more to reach 50.
    return {
        std::move(remark),
        FieldDef::D("fchkdate"),
        FieldDef::C("dbtno", noteWidth),
        FieldDef::N("dbtamo", 14, 2),
        FieldDef::C("rdbtno", noteWidth),
        FieldDef::N("rdbtamo", 14, 2),
        FieldDef::N("shipamo", 14, 2),
        FieldDef::C("curtype", 3),
        FieldDef::N("exrate", 10, 4),
        FieldDef::N("opricea", 14, 4),
        FieldDef::N("opriceb", 14, 4),
    };
}

// The fields a voucher and a waiting voucher share, from the voucher number to its type.
std::vector<FieldDef> voucherHead() {
    // The head comes to 19 fields; ACC adds five to it, ACCWAIT only titleno.
    return joined({voucherOpening("tprice", 24, FieldDef::C("acsource", 10)), {
        FieldDef::C("supno", 10),
        FieldDef::N("acctype", 1, 0),
    }});
}

// The order here is the table order of the container, since containerOf keeps the list as it is.
// The kind of tag matters: accn on ACC is the one primary key, so voucher numbers are unique among
// live rows there, while the same field in ACCWAIT has a plain tag that does not enforce this. The
// tags of ITEMS and KIND skip deleted rows but do not make the codes unique. SEQNO has no tag at
// all.
std::vector<db::TableDef> tables() {
    return {
        {"DEPT",
         {
             FieldDef::C("deptno", 10),
             FieldDef::C("deptname", 20),
         },
         {
             tag("deptn", {TagPart::F("deptno")}),
         }},
        {"COMPANY",
         {
             FieldDef::C("titleno", 10),
             FieldDef::C("titlename", 100),
             FieldDef::C("titlepath", 20),
         },
         {
             tag("companyn", {TagPart::F("titleno")}),
         }},
        {"ITEMS",
         {
             FieldDef::C("itemno", 8),
             FieldDef::C("itemname", 40),
             FieldDef::C("eitemname", 40),
             FieldDef::C("short", 2),
             FieldDef::N("remaina", 14, 2),
             FieldDef::N("remainb", 14, 2),
             FieldDef::C("kindno", 2),
             FieldDef::C("lockmark", 1),
             FieldDef::C("itemname2", 20),
             FieldDef::N("pricep", 14, 2),
             FieldDef::C("deptno", 2),
             FieldDef::C("lgitemno", 25),
             FieldDef::N("oremaina", 14, 3),
             FieldDef::N("oremainb", 14, 3),
             FieldDef::C("curtype", 3),
         },
         {
             liveRowsTag("itemsn", {TagPart::F("itemno")}),
         }},
        {"KIND",
         {
             FieldDef::C("kindno", 2),
             FieldDef::C("kindname", 14),
             FieldDef::C("ekindname", 14),
         },
         {
             liveRowsTag("kindn", {TagPart::F("kindno")}),
         }},
        {"ACITEM",
         joined({voucherLineHead(),
                 voucherLineTail(FieldDef::M("rem"), 6),
                 {
                     FieldDef::C("bkaccno", 25),
                     FieldDef::N("cashday", 3, 0),
                     FieldDef::D("pcashdate"),
                     FieldDef::C("bktradeno", 10),
                     FieldDef::C("bkioacno", 10),
                     FieldDef::D("bkdate"),
                     FieldDef::N("bkioamo", 14, 4),
                     FieldDef::C("bkmemo", 40),
                     FieldDef::D("trandate"),
                 }}),
         {
             tag("accitemn", {TagPart::F("accno")}),
             tag("accitemd", {TagPart::F("accdate")}),
             tag("accitemdb", {TagPart::F("dbtno")}),
         }},
        {"ACC",
         joined({voucherHead(),
                 {
                     FieldDef::L("transmark"),
                     FieldDef::C("titleno", 10),
                     FieldDef::C("chkacc", 10),
                     FieldDef::D("chkdate"),
                     FieldDef::L("chkaccmk"),
                 }}),
         {
             tag("accd", {TagPart::F("accdate")}),
             primaryKey("accn", {TagPart::F("accno")}),
         }},
        {"WACITEM",
         joined({voucherLineHead(), voucherLineTail(FieldDef::C("rem", 40), 5)}),
         {
             tag("waccitemn", {TagPart::F("accno")}),
             tag("waccitemd", {TagPart::F("itemno")}),
         }},
        {"ACCWAIT",
         joined({voucherHead(), {FieldDef::C("titleno", 10)}}),
         {
             tag("accwaitn", {TagPart::F("accno")}),
             tag("itemno", {TagPart::F("itemno")}),
         }},
        {"SEQNO",
         {
             FieldDef::C("seqno", 10),
             FieldDef::C("seqdbt", 6),
             FieldDef::C("seqrdbt", 6),
             FieldDef::C("bkseqno", 10),
         },
         {}},
    };
}

}  // namespace

db::ContainerDef gaContainer() {
    // The return type has to be spelled out, because a lambda cannot deduce one from a braced
    // list.
    return containerOf("ga", tables(), [](const ViewStart& view) -> std::vector<db::ViewDef> {
        // The account views differ in which rows they take. In ITEMS1_SV the code 11010000 passes,
        // since its characters 6 to 8 are "000", and 11010001 does not, since they are "001".
        // ITEMP_SV has no start key, unlike ITEMS_SV, and ITEMS1_SV sets no order of its own.
        return {
            view("company", "COMPANY_V").orderBy("titleno").sendsUpdates({"titleno"}).build(),
            view("company", "COMPANY_SV").fromStartKey("titleno").orderBy("titleno").marksUpdatable().build(),
            view("dept", "DEPT_V").orderBy("deptno").sendsUpdates({"deptno"}).build(),
            // Named with T before P; its pick list opens it as dept_sv.
            view("dept", "DETP_SV").fromStartKey("deptno").orderBy("deptno").openedAs("dept_sv").build(),
            view("kind", "KIND_V").orderBy("kindno").sendsUpdates({"kindno"}).build(),
            view("kind", "KIND_SV").fromStartKey("kindno").orderBy("kindno").build(),
            // A working copy: the chart form writes the table itself.
            view("items", "ITEMS_V").orderBy("itemno").marksUpdatable().build(),
            view("items", "ITEMS_SV").fromStartKey("itemno").orderBy("itemno").marksUpdatable().build(),
            // General accounts only: characters 6 to 8 of the code are "000".
            view("items", "ITEMS1_SV").fromStartKey("itemno").alsoWhere("substr(itemno, 6, 3) = '000'")
                .marksUpdatable().build(),
            view("items", "ITEMP_SV").orderBy("itemno").marksUpdatable().build(),
        };
    });
}

}  // namespace orlex::data
