// Reading and writing plans and period rows for the plan form.
#include "depreciation/forms/PlanRecords.h"

#include <map>

#include "platform/db/TableWrites.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::depreciation {
namespace {

int whole(const db::Cursor& c, const char* field) { return int(c.value(field).number().toLongLong()); }
db::Value num(text::Decimal d) { return db::Value::numeric(d); }
db::Value num(int n) { return db::Value::numeric(text::Decimal(n)); }

// The :astno parameter shared by the queries and writes here. It is trimmed, so callers may pass a
// blank-padded number.
db::Params keyOf(const std::string& astno) {
    db::Params p;
    p.set("astno", db::Value::character(text::rtrim(astno)));
    return p;
}

// rowValues gives its values in this order, and the two must change together. storePlan also
// relies on the positions: the figures take 2 (bdepdate) to 9 (baldep), the marks come after them.
const std::vector<std::string> kRowFields = {"astno",  "secno",   "bdepdate", "edepdate", "depdate", "initdep", "deprate",
                                             "depcost", "accdep", "baldep",   "depmark",  "tsecno",  "accmark"};

// The asset number is passed apart from the row because storePlan writes its trimmed key, whatever
// the row itself holds.
std::vector<db::Value> rowValues(const ScheduleRow& r, const std::string& astno) {
    return {db::Value::character(astno), num(r.secno),   db::Value::date(r.bdepdate), db::Value::date(r.edepdate),
            db::Value::date(r.depdate),  num(r.initdep), num(r.deprate),              num(r.depcost),
            num(r.accdep),               num(r.baldep),  num(r.depmark),              db::Value::character(r.tsecno),
            num(r.accmark)};
}

}  // namespace

// deptype and sectype are cast straight from the stored numbers, so the values of both enums are
// part of the table's format and must not be renumbered.
Plan readPlanRow(const db::Cursor& plans) {
    Plan p;
    p.astno = plans.value("astno").text();
    p.deptype = Method(whole(plans, "deptype"));
    p.sectype = PeriodKind(whole(plans, "sectype"));
    p.depsec = whole(plans, "depsec");
    p.deprate = plans.value("deprate").number();
    p.donesec = whole(plans, "donesec");
    p.nodosec = whole(plans, "nodosec");
    p.restcost2 = plans.value("restcost2").number();
    return p;
}

// Leaves astno out: the record under the cursor keeps its key.
void writePlanRow(db::Cursor& plans, const Plan& p) {
    plans.replace("deptype", num(int(p.deptype)));
    plans.replace("sectype", num(int(p.sectype)));
    plans.replace("depsec", num(p.depsec));
    plans.replace("deprate", num(p.deprate));
    plans.replace("donesec", num(p.donesec));
    plans.replace("nodosec", num(p.nodosec));
    plans.replace("restcost2", num(p.restcost2));
}

// When recnos is given, its entry n is the record number of row n in the result. The cursor is
// walked from top to end and stays at the end.
std::vector<ScheduleRow> readScheduleRows(db::Cursor& c, std::vector<std::int64_t>* recnos) {
    std::vector<ScheduleRow> out;
    if (recnos) recnos->clear();
    for (c.goTop(); !c.eof(); c.skip()) {
        // Skipped before either list grows, so rows and record numbers stay in step.
        if (c.isDeleted()) continue;
        ScheduleRow r;
        r.astno = c.value("astno").text();
        r.secno = c.value("secno").number();
        r.bdepdate = c.value("bdepdate").dateValue();
        r.edepdate = c.value("edepdate").dateValue();
        r.depdate = c.value("depdate").dateValue();
        r.initdep = c.value("initdep").number();
        r.deprate = c.value("deprate").number();
        r.depcost = c.value("depcost").number();
        r.accdep = c.value("accdep").number();
        r.baldep = c.value("baldep").number();
        r.depmark = whole(c, "depmark");
        r.tsecno = c.value("tsecno").text();
        r.accmark = whole(c, "accmark");
        out.push_back(r);
        if (recnos) recnos->push_back(c.recno());
    }
    return out;
}

// Writes every field, marks included, into the cursor's current record; storePlan, by contrast,
// leaves the marks of stored rows alone.
void writeScheduleRow(db::Cursor& c, const ScheduleRow& r) {
    const std::vector<db::Value> values = rowValues(r, r.astno);
    for (std::size_t n = 0; n < kRowFields.size(); ++n) c.replace(kRowFields[n], values[n]);
}

// An asset that is not found gives default figures, not an error.
AssetFigures readAssetFigures(db::DataSession& session, const std::string& astno) {
    AssetFigures f;
    db::Cursor* a = session.query("SELECT totcost, tdepcost, restcost, getdate FROM asset WHERE astno = :astno LIMIT 1",
                                  keyOf(astno), "_aspasset");
    if (a) {
        a->goTop();
        if (!a->eof()) {
            f.totcost = a->value("totcost").number();
            f.tdepcost = a->value("tdepcost").number();
            f.restcost = a->value("restcost").number();
            f.getdate = a->value("getdate").dateValue();
        }
        session.close("_aspasset");
    }
    return f;
}

namespace {

// The stored rows of one plan by period number, with their marks, read inside the save.
struct StoredRow {
    ScheduleRow row;
    // Set once a row of the form has claimed this one. Those still unset after the comparison are
    // the rows the form dropped.
    bool seen = false;
};

// Leaves out the marks, which sameMarks compares, and the period number, by which the two rows
// were paired.
bool sameFigures(const ScheduleRow& a, const ScheduleRow& b) {
    return a.bdepdate == b.bdepdate && a.edepdate == b.edepdate && a.depdate == b.depdate && a.initdep == b.initdep &&
           a.deprate == b.deprate && a.depcost == b.depcost && a.accdep == b.accdep && a.baldep == b.baldep;
}
// tsecno is trimmed on both sides, so padding alone does not pass for a change by another
// workstation.
bool sameMarks(const ScheduleRow& a, const ScheduleRow& b) {
    return a.depmark == b.depmark && a.accmark == b.accmark && text::rtrim(a.tsecno) == text::rtrim(b.tsecno);
}

db::DbResult changedMeanwhile(const std::string& astno, const text::Decimal& secno) {
    return db::DbResult::failure(db::DbCode::Conflict,
                                 "aspitem " + astno + " period " + secno.toString(1) + " was posted or transferred meanwhile");
}

}  // namespace

// Compares the form's rows with the stored ones before the first write and sorts them into
// inserts, updates and deletions. Then it writes the plan, the rows and, if given, the asset's
// residual. Every early return leaves before the commit on the last line.
db::DbResult storePlan(db::DataSession& session, const Plan& plan, const std::vector<ScheduleRow>& rows,
                       const std::optional<text::Decimal>& assetResidual, bool isNew) {
    const std::string astno = text::rtrim(plan.astno);
    const db::Params key = keyOf(astno);
    // Opened before the stored rows are read, so that the comparison and the writes based on it
    // belong to one transaction.
    db::TransactionGuard tx(session);
    if (!tx.beginResult()) return tx.beginResult();
    using db::FieldAssignment;

    // The rows as stored now: another workstation may have posted or transferred some of
    // them since the form loaded the plan. Only rows whose figures changed are written, and
    // a kept row's marks are never written, so a mark set meanwhile stays.
    std::map<text::Decimal, StoredRow> stored;
    // For a new plan the map stays empty, so every row of the form becomes an insert.
    if (!isNew) {
        db::Cursor* old = session.query("SELECT * FROM aspitem WHERE astno = :astno", key, "_aspold");
        if (!old) return db::DbResult::failure(db::DbCode::Error, "aspitem cannot be read");
        std::vector<ScheduleRow> disk = readScheduleRows(*old);
        session.close("_aspold");
        for (ScheduleRow& r : disk) stored[r.secno].row = std::move(r);
    }
    int postedMeanwhile = 0;  // rows posted on disk that the form holds open, less the reverse
    std::vector<std::vector<db::Value>> inserts;
    // Pointers into the caller's rows, which stay unchanged for the length of the save.
    std::vector<const ScheduleRow*> updates;
    for (const ScheduleRow& r : rows) {
        auto found = stored.find(r.secno);
        // A period that is not stored, or whose stored row an earlier form row has already
        // claimed, becomes an insert.
        if (found == stored.end() || found->second.seen) {
            inserts.push_back(rowValues(r, astno));
            continue;
        }
        StoredRow& s = found->second;
        s.seen = true;
        const bool figures = sameFigures(s.row, r);
        // Marks that differ mean the stored row changed after the form read it. With equal figures
        // that is only counted; the row itself is not written.
        if (!sameMarks(s.row, r)) {
            // Refigured amounts on a row posted meanwhile would no longer match what the
            // posting added to the asset.
            if (!figures) return changedMeanwhile(astno, r.secno);
            // A stored mark of 1 against an open 0 in the form adds 1; the reverse takes 1 away.
            postedMeanwhile += s.row.depmark - r.depmark;
        }
        // A posted or transferred row's figures are what the posting added to the asset and
        // the ledger took: whatever the form holds, they stay as stored.
        if (!figures && s.row.depmark != 1 && s.row.accmark != 1) updates.push_back(&r);
    }
    for (const auto& [secno, s] : stored) {
        // The form drops open rows only; a dropped row that is posted now was posted meanwhile.
        if (!s.seen && s.row.depmark == 1) return changedMeanwhile(astno, secno);
    }

    // The period counts are corrected for postings made meanwhile. With one such row, a form
    // holding donesec 4 and nodosec 8 stores 5 and 7, so their sum stays 12.
    const std::vector<FieldAssignment> planFields = {
        FieldAssignment::set("deptype", num(int(plan.deptype))),
        FieldAssignment::set("sectype", num(int(plan.sectype))),
        FieldAssignment::set("depsec", num(plan.depsec)),
        FieldAssignment::set("deprate", num(plan.deprate)),
        FieldAssignment::set("donesec", num(plan.donesec + postedMeanwhile)),
        FieldAssignment::set("nodosec", num(plan.nodosec - postedMeanwhile)),
        FieldAssignment::set("restcost2", num(plan.restcost2))};
    // The insert reuses the update's assignments, with the key put in front, so both ways store
    // the same plan fields.
    if (isNew) {
        std::vector<std::string> fields{"astno"};
        std::vector<db::Value> values{db::Value::character(astno)};
        for (const FieldAssignment& f : planFields) {
            fields.push_back(f.field);
            values.push_back(f.value);
        }
        const db::WriteCount w = db::insertRows(session, "asprice", fields, std::vector<std::vector<db::Value>>{values});
        if (!w.ok()) return w.result;
    } else {
        const db::WriteCount w = db::updateWhere(session, "asprice", planFields, "astno = :astno", key);
        if (!w.ok()) return w.result;
        // Zero updated rows means the plan was deleted after the form loaded it; the save stops
        // instead of writing rows without a plan.
        if (w.rows != 1) return db::DbResult::failure(db::DbCode::Conflict, "asprice " + astno + " is gone");
        db::Cursor* table = session.use("aspitem", "_aspold");
        if (!table) return db::DbResult::failure(db::DbCode::Error, "aspitem cannot be opened");
        // If periods 1 to 5 are stored and the form holds 1 to 3 and 6, this removes 4 and 5, and
        // 6 goes in with the inserts below.
        for (const auto& [secno, s] : stored) {
            if (s.seen) continue;
            // Starts from a fresh copy of the key each time and adds the period, so the delete
            // reaches that period only.
            db::Params p = key;
            p.set("secno", num(secno));
            const db::DbResult gone = table->deleteWhere("astno = :astno AND secno = :secno", p);
            if (!gone) {
                session.close("_aspold");
                return gone;
            }
        }
        session.close("_aspold");
        static const std::vector<std::string> kFigureFields = {"bdepdate", "edepdate", "depdate", "initdep",
                                                                "deprate",  "depcost",  "accdep",  "baldep"};
        for (const ScheduleRow* r : updates) {
            const std::vector<db::Value> values = rowValues(*r, astno);
            std::vector<FieldAssignment> figures;
            // Starts at 2 to pass over astno and secno, and ends at 9, before depmark: the key and
            // the marks are never part of an update.
            for (std::size_t n = 2; n < 2 + kFigureFields.size(); ++n) figures.push_back(FieldAssignment::set(kRowFields[n], values[n]));
            db::Params p = key;
            p.set("secno", num(r->secno));
            const db::WriteCount w = db::updateWhere(session, "aspitem", figures, "astno = :astno AND secno = :secno", p);
            if (!w.ok()) return w.result;
            if (w.rows != 1) return db::DbResult::failure(db::DbCode::Conflict, "aspitem " + astno + " row is gone");
        }
    }
    // Inserted rows carry all fields, with their marks as the form holds them.
    if (!inserts.empty()) {
        const db::WriteCount w = db::insertRows(session, "aspitem", kRowFields, inserts);
        if (!w.ok()) return w.result;
    }
    // Without a residual the asset record is not touched at all.
    if (assetResidual) {
        // Only the residual: a posting another workstation committed keeps its tdepcost.
        const db::WriteCount w =
            db::updateWhere(session, "asset", {FieldAssignment::set("restcost", num(*assetResidual))}, "astno = :astno", key);
        if (!w.ok()) return w.result;
    }
    return tx.commit();
}

// One posted or transferred row is enough for true; a plan without rows counts 0 and gives false.
bool planHasPostedRows(db::DataSession& session, const std::string& astno) {
    const auto n = session.queryValue(
        "SELECT COUNT(*) FROM aspitem WHERE astno = :astno AND (depmark = 1 OR accmark = 1)", keyOf(astno));
    return n && n->number().toLongLong() > 0;
}

}  // namespace orlex::depreciation
