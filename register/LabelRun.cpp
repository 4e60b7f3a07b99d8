/*
 * Turns the criteria of the label and barcode runs into bound SQL over asset and prepares the
 * tables those runs print from. Both queries start from commonFilter and share one column list, in
 * which nusey is replaced by the number of copies. buildBarcodeTable stores the rows of
 * barcodeQuery in a working table, and addBarcodeNames looks the names up again once the codes in
 * it may have changed. fillPrintTable turns the copy count of each working row into that many
 * print rows. The two functions that write to open tables do so in one transaction and commit as
 * their last write.
 */
#include "register/LabelRun.h"

#include "platform/db/TableWrites.h"
#include "reports/ReportCriteria.h"
#include "reports/ReportTable.h"

namespace orlex::assets {

namespace {

// The conditions common to both runs. The alias "a" must stay the alias of asset in both queries.
// The filter carries its parameters with it, so a caller can add conditions and values before
// taking them out.
reports::ReportFilter commonFilter(const LabelCriteria& c) {
    reports::ReportFilter filter("a");
    filter.dataType(c.dataType);
    filter.code("titleno", c.company, 10);
    filter.code("kindno", c.kind, 10);
    filter.code("deptno", c.department, 10);
    filter.code("keeperno", c.keeper, 10);
    return filter;
}

// Every asset field but nusey, which the runs fill with the copies.
std::string assetColumns(const std::string& nusey) {
    // Written out instead of a.* so that nusey can be replaced at its own place without moving the
    // other columns.
    static const char* const fields[] = {
        "astno",    "astname",  "astspec",  "astspeci", "condno",   "reasno",   "datadate", "chgdate",  "kindno",
        "unit",     "tradeqty", "inplace",  "ousey",    "nusey",    "cusey",    "usem",     "getcost",  "inccost",
        "descost",  "totcost",  "getdate",  "incdate",  "desdate",  "restcost", "supno",    "makeno",   "keeperno",
        "deptno",   "titleno",  "rem",      "tdepcost", "asfixno",  "tabchk",   "chkflok",  "chkjew",   "satellite",
        "confrem",  "area",     "storey",   "picpath1", "picpath2", "picpath3", "picpath4", "picpath5", "picpath6",
        "mstyle",   "areaname", "eastname", "pbdate",   "pedate",   "macno",    "mactype",  "udcname1", "udcname2",
        "udcname3", "udcname4", "udcname5", "udcname6", "udcname7", "udcname8", "udcname9", "udnname1", "udnname2",
        "udnname3", "udnname4", "udnname5", "costamo",  "fixcost",  "itemno",   "pono"};
    std::string out;
    for (const char* f : fields) {
        if (!out.empty()) out += ", ";
        // With "1" the list reads "a.astno, ..., a.ousey, 1 AS nusey, a.cusey, ..."; with
        // "i.anginqty" the quantity of the slip line stands there instead.
        out += std::string(f) == "nusey" ? nusey + " AS nusey" : std::string("a.") + f;
    }
    return out;
}

// The names of the codes the asset rows hold, as addBarcodeNames sets them again later.
const std::string kNames =
    "coalesce((SELECT k.keepname FROM keeper k WHERE k.keeperno = a.keeperno LIMIT 1), '') AS keepname, "
    "coalesce((SELECT d.deptname FROM dept d WHERE d.deptno = a.deptno LIMIT 1), '') AS deptname, "
    "coalesce(big5cut((SELECT t.titlename FROM company t WHERE t.titleno = a.titleno LIMIT 1), 30), '') AS titlename";

}  // namespace

reports::ReportQuery labelQuery(const LabelCriteria& c) {
    reports::ReportFilter filter = commonFilter(c);
    filter.textRange("astno", c.assetFrom, c.assetTo);
    reports::ReportQuery q;
    q.sql = "SELECT " + assetColumns("1") + " FROM asset a WHERE 1" + filter.where() + " ORDER BY a.astno COLLATE BIG5";
    q.params = filter.params();
    return q;
}

reports::ReportQuery barcodeQuery(const BarcodeCriteria& c) {
    reports::ReportFilter filter = commonFilter(c);
    // A slip switches off only the asset-number range. Company, kind, department, keeper, data
    // type and acquisition dates still narrow the assets of the slip.
    const bool slip = !reports::isBlank(c.slip);
    if (!slip) filter.textRange("astno", c.assetFrom, c.assetTo);
    std::string dates;
    if (!c.acquiredFrom.isEmpty()) {
        dates += " AND coalesce(a.getdate, '') <> '' AND a.getdate >= :gfrom";
        filter.params().set("gfrom", db::Value::character(c.acquiredFrom.storageText()));
    }
    if (!c.acquiredTo.isEmpty()) {
        // An asset without an acquisition date counts as '' here and so passes an upper bound
        // given alone. Once a lower bound is given too, the condition above drops it.
        dates += " AND coalesce(a.getdate, '') <= :gto";
        filter.params().set("gto", db::Value::character(c.acquiredTo.storageText()));
    }
    reports::ReportQuery q;
    if (slip) {
        filter.params().set("slip", db::Value::character(reports::storedCode(c.slip, 10)));
        // The slip quantity is selected twice, as anginqty and as the copy count in nusey. The
        // inner join leaves out lines whose asset is not in asset, which slipAssetsMissing lists.
        // An asset on two lines of the slip gives two rows, kept in line order by _recno.
        q.sql = "SELECT i.anginqty AS anginqty, " + assetColumns("i.anginqty") + ", " + kNames +
                " FROM chkaitem i JOIN asset a ON a.astno = i.astno WHERE i.tradeno = :slip" + filter.where() + dates +
                " ORDER BY i.astno COLLATE BIG5, i._recno";
    } else {
        // "WHERE 1" is a condition that is true for every row, so the date terms, which begin with
        // AND, can follow it directly.
        q.sql = "SELECT " + assetColumns("1") + ", " + kNames + " FROM asset a WHERE 1" + filter.where() + dates +
                " ORDER BY a.astno COLLATE BIG5";
    }
    // Taken last, because the date and slip values were added to the filter's parameters on the
    // way.
    q.params = filter.params();
    return q;
}

// The 30 of titlename is the width kNames cuts the company name to; change the two together.
std::vector<db::FieldDef> barcodeColumnTypes() {
    return {db::FieldDef::N("anginqty", 14, 0), db::FieldDef::N("nusey", 6, 0), db::FieldDef::C("keepname", 10),
            db::FieldDef::C("deptname", 20), db::FieldDef::C("titlename", 30)};
}

// buildBarcodeTable declares the table under this name and addBarcodeNames updates it by the same
// name, not by its alias, so both must take it from here.
std::string barcodeTableName() { return "BARCODE"; }

// The slip is converted exactly as in barcodeQuery, so both look at the same lines. An asset
// missing on two lines is listed twice, and the list is empty when the query gives no cursor.
std::vector<std::string> slipAssetsMissing(db::DataSession& session, const std::string& slip) {
    db::Params p;
    p.set("slip", db::Value::character(reports::storedCode(slip, 10)));
    const std::string alias = "_slipmissing";
    std::vector<std::string> missing;
    if (db::Cursor* rows = session.query("SELECT i.astno AS astno FROM chkaitem i WHERE i.tradeno = :slip AND NOT "
                                         "EXISTS (SELECT 1 FROM asset a WHERE a.astno = i.astno) ORDER BY i.astno",
                                         p, alias)) {
        for (rows->goTop(); !rows->eof(); rows->skip()) missing.push_back(rows->value("astno").text());
        session.close(alias);
    }
    return missing;
}

// fillPrintTable reads these names from the working table and writes them to the print table, so
// each must exist in both.
const std::vector<std::string>& labelFields() {
    static const std::vector<std::string> fields = {"astno",    "astname", "getdate", "astspec", "unit",
                                                    "keeperno", "deptno",  "kindno",  "datadate"};
    return fields;
}

db::DbResult fillPrintTable(db::DataSession& session, const std::string& workingAlias, const std::string& printAlias) {
    db::Cursor* working = session.cursor(workingAlias);
    db::Cursor* print = session.cursor(printAlias);
    if (!working || !print) return db::DbResult::failure(db::DbCode::NotFound, "the label tables are not open");
    db::TransactionGuard tx(session);
    if (!tx.beginResult().ok()) return tx.beginResult();
    // Null, empty and all-blank numbers are dropped before the walk, so the loop below meets only
    // rows that have an asset number.
    if (db::DbResult r = working->deleteWhere("trim(coalesce(astno, '')) = ''"); !r.ok()) return r;
    for (working->goTop(); !working->eof(); working->skip()) {
        std::vector<db::Value> values;
        for (const std::string& f : labelFields()) values.push_back(working->value(f));
        // A nusey of 3 appends three equal rows, for copies 3, 2 and 1. Zero or a negative count
        // appends none, so the asset gets no label.
        for (long long copies = working->value("nusey").number().toLongLong(); copies >= 1; --copies) {
            if (db::DbResult r = print->appendBlank(); !r.ok()) return r;
            for (std::size_t n = 0; n < values.size(); ++n)
                if (db::DbResult r = print->replace(labelFields()[n], values[n]); !r.ok()) return r;
        }
    }
    // The appended rows must be written successfully before the commit; every earlier return
    // leaves without committing.
    if (db::DbResult r = print->tableUpdate(); !r.ok()) return r;
    return tx.commit();
}

db::DbResult addBarcodeNames(db::DataSession& session, const std::string& workingAlias) {
    db::Cursor* working = session.cursor(workingAlias);
    if (!working) return db::DbResult::failure(db::DbCode::NotFound, workingAlias + " is not open");
    db::TransactionGuard tx(session);
    if (!tx.beginResult().ok()) return tx.beginResult();
    if (db::DbResult r = working->deleteWhere("trim(coalesce(astno, '')) = ''"); !r.ok()) return r;
    // Only the rows whose codes were changed in the copies list (or that it added) change.
    const db::WriteCount named = db::updateFromLookups(session, barcodeTableName(),
                                                       {{"keepname", "keeperno", "keeper", "keeperno", "keepname"},
                                                        {"deptname", "deptno", "dept", "deptno", "deptname"},
                                                        {"titlename", "titleno", "company", "titleno", "titlename"}});
    if (!named.ok()) return named.result;
    const db::DbResult done = tx.commit();
    // The result is kept first, so the working table stands on its first row whether or not the
    // commit succeeded.
    working->goTop();
    return done;
}

db::Cursor* buildBarcodeTable(db::DataSession& session, const BarcodeCriteria& criteria, const std::filesystem::path& file,
                              const std::string& alias, db::DbResult* result) {
    // Every computed column of the query is typed, so one INSERT ... SELECT fills it.
    return reports::buildReportTable(session, barcodeQuery(criteria), barcodeColumnTypes(), true, file, alias, alias + "_q",
                                     result, barcodeTableName());
}

}  // namespace orlex::assets
