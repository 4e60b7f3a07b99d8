/*
 * Joins one month's posting lines to their slips and assets, spreads the charges over departments
 * and writes one row per asset into a free table. buildAllocationReport works in stages: it reads
 * the filtered lines, then the shares, then the category names, and hands plain vectors and maps
 * to allocateToDepartments before it creates the table. Its three row queries share one scratch
 * alias, so each must be closed before the next opens. The vectors of lines and of kept asset
 * fields run in step, and an index into one fits the other. A failed query or table creation ends
 * the build early, with the error in the result.
 */
#include "depreciation/allocation/AllocationReport.h"

#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "depreciation/posting/ConditionList.h"
#include "platform/db/TableWrites.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "reports/ReportCriteria.h"

namespace orlex::depreciation {

namespace {

using db::FieldDef;
using db::Value;

// The asset fields a result row copies from its asset's first line.
const std::vector<std::string> kCopied = {"astname", "eastname", "tradeqty", "unit",   "getdate",
                                          "totcost", "restcost", "nusey",    "tdepcost", "kindno", "getcost"};
// Positions in kCopied and so in KeptLine::copied. The order must follow that list, because the
// row writer casts a name to an index: getdate is 4, getcost is 10.
enum class Copied { astname, eastname, tradeqty, unit, getdate, totcost, restcost, nusey, tdepcost, kindno, getcost };

// The whole result of a query held by its cursor: the caller reads it once, front to back.
class AllRowsHeld {
public:
    // held_ takes the session's present limit in the initializer list, before the body raises it;
    // the other way round the old value would be lost.
    explicit AllRowsHeld(db::DataSession& session) : session_(session), held_(session.snapshotRowsHeld()) {
        session.setSnapshotRowsHeld(std::numeric_limits<long>::max());
    }
    // Puts the earlier limit back on every way out of the owning scope, early returns included.
    ~AllRowsHeld() { session_.setSnapshotRowsHeld(held_); }
    // A copy would restore the old limit when it died, while the first guard's queries still
    // counted on the raised one.
    AllRowsHeld(const AllRowsHeld&) = delete;
    AllRowsHeld& operator=(const AllRowsHeld&) = delete;

private:
    // Held by reference, so the session must outlive the guard.
    db::DataSession& session_;
    long held_;
};

// One asset line's values, taken out of the cursor so that they outlast its closing. It is found
// again through the allocation's firstLine.
struct KeptLine {
    std::vector<Value> copied;  // kCopied, in order
};

}  // namespace

// The order of the fields is a contract with the row callback in buildAllocationReport, which
// pushes bare values by position. A field added, moved or dropped here needs the same change
// there.
db::TableDef allocationReportDef(const std::string& name) {
    db::TableDef def{name, {FieldDef::C("astno", 20), FieldDef::C("astname", 60)}, {}};
    for (int c = 1; c <= kDepartmentColumns; ++c) def.fields.push_back(FieldDef::N("dep" + std::to_string(c), 14, 4));
    for (FieldDef f : {FieldDef::C("eastname", 60), FieldDef::N("tradeqty", 14, 0), FieldDef::C("unit", 4), FieldDef::D("getdate"),
                       FieldDef::N("totcost", 14, 4), FieldDef::N("restcost", 14, 4), FieldDef::N("nusey", 2, 0),
                       FieldDef::N("depcost", 14, 4), FieldDef::N("tdepcost", 14, 4), FieldDef::C("kindno", 10),
                       FieldDef::C("kindname", 40), FieldDef::C("deptno", 10), FieldDef::N("edepcost", 14, 4),
                       FieldDef::N("deptot", 14, 4), FieldDef::C("groupno", 10), FieldDef::N("getcost", 14, 4)})
        def.fields.push_back(std::move(f));
    return def;
}

AllocationReportTable buildAllocationReport(db::DataSession& session, const AllocationReportCriteria& c,
                                            const std::filesystem::path& file, const std::string& alias) {
    AllocationReportTable out;
    // Padding and then trimming leaves no trailing blanks, so "9801 " and "9801" ask for the same
    // month. Both queries and the allocation use this one value.
    const std::string month = text::rtrim(text::big5Pad(c.monthno, 6));

    // The month's lines with their assets, filtered, in category and asset-number order
    // (an asset's lines stay together, so its first line gives its row's fields).
    reports::ReportFilter filter("a");
    // Bound through the filter so that the month and the criteria end up in one parameter set,
    // which filter.params() hands to the query.
    const std::string monthParam = filter.bind(Value::character(month));
    filter.textRange("i.astno", text::big5Cut(c.assetFrom, 20), text::big5Cut(c.assetTo, 20));
    filter.dateRange("getdate", c.acquiredFrom, c.acquiredTo);
    filter.dataType(c.dataType);
    filter.code("titleno", c.company, 10);
    filter.code("deptno", c.department, 10);
    filter.code("kindno", c.kind, 10);
    filter.code("keeperno", c.keeper, 10);
    const std::string lineSql =
        "SELECT i.astno AS astno, i.depcost AS depcost, a.deptno AS deptno, a.condno AS condno, a.astname AS astname, "
        "a.eastname AS eastname, a.tradeqty AS tradeqty, a.unit AS unit, a.getdate AS getdate, a.totcost AS totcost, "
        "a.restcost AS restcost, a.nusey AS nusey, a.tdepcost AS tdepcost, a.kindno AS kindno, "
        "a.getcost AS getcost "
        "FROM asdpitem i JOIN asdep d ON d.tradeno = i.tradeno JOIN asset a ON a.astno = i.astno "
        "WHERE d.monthno = " + monthParam + filter.where() +
        " ORDER BY a.kindno COLLATE BIG5, i.astno COLLATE BIG5";
    const std::string scratch = alias + "_l";
    // Must stand before the first query; it lives to the end of the function, so the later queries
    // run under the raised limit too.
    const AllRowsHeld whole(session);
    db::Cursor* found = session.query(lineSql, filter.params(), scratch, &out.result);
    if (!found) return out;

    const std::string conditions = text::alltrim(c.conditions);
    std::vector<AllocationLine> lines;
    std::vector<KeptLine> kept;
    std::unordered_set<std::string> assets;
    std::vector<int> copiedAt;
    // Field positions are looked up once, in kCopied's order, instead of by name for every row.
    for (const std::string& f : kCopied) copiedAt.push_back(found->fieldIndex(f));
    const int astnoAt = found->fieldIndex("astno"), depcostAt = found->fieldIndex("depcost"),
              deptAt = found->fieldIndex("deptno"), condAt = found->fieldIndex("condno");
    for (found->goTop(); !found->eof(); found->skip()) {
        // The condition list is matched here and not in the SQL. A line that fails it enters
        // neither vector, which keeps their indexes equal.
        if (!conditions.empty() && !conditionListMatches(conditions, found->value(condAt).text())) continue;
        // Trimmed because the asset number is compared with the trimmed numbers of the share rows
        // below.
        AllocationLine line{text::rtrim(found->value(astnoAt).text()), text::rtrim(found->value(deptAt).text()),
                            found->value(depcostAt).number()};
        KeptLine row;
        row.copied.reserve(copiedAt.size());
        for (int at : copiedAt) row.copied.push_back(found->value(at));
        // Has to come before the move on the next line, which may leave line.astno empty.
        assets.insert(line.astno);
        lines.push_back(std::move(line));
        kept.push_back(std::move(row));
    }
    session.close(scratch);

    // The share rows of the month and the default shares of the assets posted in it.
    SharesByAsset shares;
    // Without lines there is nothing to share out, so both lookups are skipped; the table is still
    // created, with no rows.
    if (!lines.empty()) {
        db::Params p;
        p.set("m", Value::character(month));
        // Rows with an empty monthno are the default shares. They come back together with the
        // month's own, and monthno travels along in each share row.
        db::Cursor* rows = session.query(
            "SELECT s.astno AS astno, s.monthno AS monthno, s.deptno AS deptno, s.drate AS drate FROM dpditem s "
            "WHERE s.monthno = :m OR s.monthno = '' ORDER BY s.astno, s.line_no",
            p, scratch, &out.result);
        if (!rows) return out;
        const int a = rows->fieldIndex("astno"), m = rows->fieldIndex("monthno"), dp = rows->fieldIndex("deptno"),
                  r = rows->fieldIndex("drate");
        for (rows->goTop(); !rows->eof(); rows->skip()) {
            std::string astno = text::rtrim(rows->value(a).text());
            // The query is not limited to the report's assets, so shares of other assets are
            // dropped here.
            if (!assets.count(astno)) continue;
            shares[std::move(astno)].push_back({rows->value(m).text(), rows->value(dp).text(), rows->value(r).number()});
        }
        session.close(scratch);
    }

    std::unordered_map<std::string, Value> kindNames;
    if (!lines.empty()) {
        db::Cursor* kinds = session.query("SELECT kindno, kindname FROM astkind", {}, scratch, &out.result);
        if (!kinds) return out;
        // try_emplace keeps the first name if a category code comes up twice.
        for (kinds->goTop(); !kinds->eof(); kinds->skip())
            kindNames.try_emplace(text::rtrim(kinds->value("kindno").text()), kinds->value("kindname"));
        session.close(scratch);
    }

    const DepartmentAllocation allocation = allocateToDepartments(lines, shares, month, c.decimals);
    // Headings past the last department code stay blank, and so does the name of a code that dept
    // does not hold.
    for (std::size_t n = 0; n < allocation.columnCodes.size(); ++n) {
        out.codes[n] = allocation.columnCodes[n];
        db::Params p;
        p.set("d", Value::character(out.codes[n]));
        if (const auto name = session.queryValue("SELECT deptname FROM dept WHERE deptno = :d LIMIT 1", p))
            out.names[n] = text::rtrim(name->text());
    }

    const db::TableDef def = allocationReportDef(text::upper(alias));
    db::Cursor* table = session.createFreeTable(file, def, alias, &out.result);
    if (!table) return out;
    std::vector<std::string> fields;
    // Taking the names from the definition keeps the insert's column list equal to the table's.
    for (const FieldDef& f : def.fields) fields.push_back(f.name);
    std::size_t next = 0;
    // Each call fills one row and returns true; false ends the insert. The counter lives outside
    // the callback, so with two assets the third call returns false.
    const db::WriteCount written = db::insertRows(session, def.name, fields, [&](std::vector<Value>& row) {
        if (next >= allocation.assets.size()) return false;
        const AllocatedAsset& asset = allocation.assets[next++];
        const std::vector<Value>& copied = kept[asset.firstLine].copied;
        const auto copy = [&](Copied field) { return copied[std::size_t(field)]; };
        // Assigning a new list drops whatever the vector held from the row before. The name is cut
        // to the 60 of its field.
        row = {Value::character(asset.astno), Value::character(text::big5Cut(copy(Copied::astname).text(), 60))};
        for (const text::Decimal& amount : asset.columns) row.push_back(Value::numeric(amount));
        for (Copied field : {Copied::eastname, Copied::tradeqty, Copied::unit, Copied::getdate, Copied::totcost,
                             Copied::restcost, Copied::nusey})
            row.push_back(copy(field));
        row.push_back(Value::numeric(asset.depcost));
        for (Copied field : {Copied::tdepcost, Copied::kindno}) row.push_back(copy(field));
        // Looked up with the trimmed code, as the map was keyed; an unknown category gets a blank
        // name.
        const auto kind = kindNames.find(text::rtrim(copy(Copied::kindno).text()));
        row.push_back(kind == kindNames.end() ? Value::character(std::string()) : kind->second);
        row.push_back(Value::character(asset.firstDeptno));
        row.push_back(Value::numeric(asset.firstAmount));
        row.push_back(Value::numeric(asset.deptot));
        // Holds the place of groupno, which this report leaves blank; without it getcost would
        // land one field too early.
        row.push_back(Value::character(std::string()));
        row.push_back(copy(Copied::getcost));
        return true;
    });
    out.result = written.result;
    out.rows = written.rows;
    // The inserts move the table's position, so a successful build ends on the first row, ready to
    // be read.
    if (written.ok()) table->goTop();
    return out;
}

}  // namespace orlex::depreciation
