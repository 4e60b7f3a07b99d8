// Value change slip save, delete and the re-plan of the assets it touches.
#include "slips/ValueChangeSlip.h"

#include "depreciation/ScheduleGeneration.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "slips/AssetWrites.h"
#include "slips/SlipMessages.h"
#include "slips/SlipRecords.h"

namespace orlex::slips {

namespace {

using depreciation::ScheduleRow;
using db::FieldAssignment;
using text::Decimal;

// The part of a slip's header that reaches the asset. With inc 500 and dec 200, net() is 300,
// which is what totcost moves by; inccost and descost take the two amounts separately.
struct Amounts {
    std::string astno;
    Decimal inc, dec;
    text::Date date;
    Decimal net() const { return inc - dec; }
};

Amounts amountsOf(const db::Record& header) {
    return {textOf(header, "astno"), numberOf(header, "incamo"), numberOf(header, "desamo"), dateOf(header, "datadate")};
}

// totcost deltas of a back-out and an application.
std::map<std::string, Decimal> totalDeltas(const std::optional<Amounts>& backedOut, const std::optional<Amounts>& applied) {
    // Both sides add into one entry per asset. A stored raise of 500 edited to 300 on the same
    // asset gives -500 + 300 = -200; if the edit also moves the slip to another asset, the old one
    // gets -500 and the new one +300. A slip with no asset number adds nothing.
    std::map<std::string, Decimal> d;
    if (backedOut && !backedOut->astno.empty()) d[backedOut->astno] -= backedOut->net();
    if (applied && !applied->astno.empty()) d[applied->astno] += applied->net();
    return d;
}

// Judges the combined change of back-out and application, so an edit is not refused for a dip that
// its own new amounts make good.
std::vector<std::string> totalCheck(db::DataSession& session, const std::map<std::string, Decimal>& deltas) {
    if (belowZeroAfter(session, deltas, "totcost").empty()) return {};
    return {std::string(messages::kTotalBelowZero)};
}

// After the writes: an asset that lost cost and now holds less than zero.
bool anyBelowZero(db::DataSession& session, const std::map<std::string, Decimal>& deltas) {
    // Only assets whose delta is negative are read again. One that already stood below zero and is
    // being raised therefore does not block the slip.
    std::vector<std::string> lowered;
    for (const auto& [astno, delta] : deltas)
        if (delta < Decimal()) lowered.push_back(astno);
    for (const auto& [astno, held] : assetNumbers(session, lowered, "totcost"))
        if (held < Decimal()) return true;
    return false;
}

// The amounts go in as negative increments rather than as stored totals, so what other slips added
// to the same asset stays. The change dates are left as they are.
db::DbResult backOut(db::DataSession& session, const Amounts& a) {
    return writeAsset(session, a.astno,
                      {FieldAssignment::add("inccost", db::Value::numeric(-a.inc)),
                       FieldAssignment::add("descost", db::Value::numeric(-a.dec)),
                       FieldAssignment::add("totcost", db::Value::numeric(-a.net()))});
}

// The counterpart of backOut with the signs turned round. Backing out and applying the same
// amounts leaves the three cost fields where they were.
db::DbResult apply(db::DataSession& session, const Amounts& a) {
    std::vector<FieldAssignment> sets{FieldAssignment::add("inccost", db::Value::numeric(a.inc)),
                                      FieldAssignment::add("descost", db::Value::numeric(a.dec)),
                                      FieldAssignment::add("totcost", db::Value::numeric(a.net()))};
    // A change date is set by an amount and never cleared.
    if (!a.inc.isZero()) sets.push_back(FieldAssignment::set("incdate", db::Value::date(a.date)));
    // Tested apart from the increase, so a slip with only an increase leaves desdate alone, and a
    // slip with both amounts sets both dates.
    if (!a.dec.isZero()) sets.push_back(FieldAssignment::set("desdate", db::Value::date(a.date)));
    return writeAsset(session, a.astno, sets);
}

// The assets whose schedule follows: the slip's, and the stored slip's when it differs.
StepOutcome replanTouched(db::DataSession& session, const std::vector<std::string>& astnos,
                          const depreciation::ScheduleSettings& settings) {
    // Looks for the number among the entries before it, so an edit that keeps its asset re-plans
    // it once. An empty number stands for no stored slip and is passed over.
    for (std::size_t i = 0; i < astnos.size(); ++i) {
        if (astnos[i].empty() || std::find(astnos.begin(), astnos.begin() + long(i), astnos[i]) != astnos.begin() + long(i))
            continue;
        // The first refusal or failed write ends the loop and goes back to the saver, which rolls
        // back the assets already re-planned.
        StepOutcome step = replanAsset(session, astnos[i], settings);
        if (!step.refusal.empty() || !step.result) return step;
    }
    return StepOutcome::ok();
}

db::Params assetKey(const std::string& astno) {
    db::Params p;
    p.set("astno", db::Value::character(astno));
    return p;
}

// The order here is the order in which replanAsset pushes the values of each new row; a field
// added or moved must change in both places.
const std::vector<std::string> kRowFields = {"astno",  "secno",  "bdepdate", "edepdate", "depdate", "initdep", "deprate",
                                             "depcost", "accdep", "baldep",  "depmark",  "tsecno",  "accmark"};

}  // namespace

// Reads the asset, its plan and its schedule one after the other under a single cursor name,
// closing each before the next, then lets the schedule rule work on the copies. The writes to
// aspitem come last, so a refusal by the rule leaves the table untouched.
StepOutcome replanAsset(db::DataSession& session, const std::string& astno, const depreciation::ScheduleSettings& settings) {
    const db::Params key = assetKey(astno);
    const std::string previous = session.selectedAlias();
    // Called on each way out of the reading part, so the caller finds the alias selected that it
    // had before. In the returns below, the comma runs it before the outcome is built.
    const auto reselect = [&] {
        if (!previous.empty()) session.select(previous);
    };
    depreciation::AssetFigures asset;
    {
        db::Cursor* a = session.query("SELECT totcost, tdepcost, restcost, getdate FROM asset WHERE astno = :astno LIMIT 1",
                                      key, "_slip_replan");
        if (!a) return reselect(), StepOutcome::failed(db::DbResult::failure(db::DbCode::Error, "asset cannot be read"));
        a->goTop();
        const bool found = !a->eof();
        if (found) {
            asset.totcost = a->value("totcost").number();
            asset.tdepcost = a->value("tdepcost").number();
            asset.restcost = a->value("restcost").number();
            asset.getdate = a->value("getdate").dateValue();
        }
        session.close("_slip_replan");
        // No asset row is not an error: the step succeeds and the schedule stays.
        if (!found) return reselect(), StepOutcome::ok();
    }
    depreciation::Plan plan;
    {
        db::Cursor* p = session.query(
            "SELECT astno, deptype, sectype, depsec, deprate, donesec, nodosec, restcost2 FROM asprice WHERE astno = :astno LIMIT 1",
            key, "_slip_replan");
        if (!p) return reselect(), StepOutcome::failed(db::DbResult::failure(db::DbCode::Error, "asprice cannot be read"));
        p->goTop();
        const bool found = !p->eof();
        if (found) {
            plan.astno = astno;
            plan.deptype = depreciation::Method(int(p->value("deptype").number().toLongLong()));
            plan.sectype = depreciation::PeriodKind(int(p->value("sectype").number().toLongLong()));
            plan.depsec = int(p->value("depsec").number().toLongLong());
            plan.deprate = p->value("deprate").number();
            plan.donesec = int(p->value("donesec").number().toLongLong());
            plan.nodosec = int(p->value("nodosec").number().toLongLong());
            plan.restcost2 = p->value("restcost2").number();
        }
        session.close("_slip_replan");
        // Without a plan, or with no open periods left, the stored schedule is kept, although the
        // asset's cost has changed.
        if (!found || plan.nodosec <= 0) return reselect(), StepOutcome::ok();
    }
    std::vector<ScheduleRow> rows;
    {
        // All rows are read, posted ones included, in period order, because the rule gets the
        // whole schedule and not just the part to be replaced.
        db::Cursor* r = session.query("SELECT * FROM aspitem WHERE astno = :astno ORDER BY secno", key, "_slip_replan");
        if (!r) return reselect(), StepOutcome::failed(db::DbResult::failure(db::DbCode::Error, "aspitem cannot be read"));
        for (r->goTop(); !r->eof(); r->skip()) {
            ScheduleRow row;
            row.astno = r->value("astno").text();
            row.secno = r->value("secno").number();
            row.bdepdate = r->value("bdepdate").dateValue();
            row.edepdate = r->value("edepdate").dateValue();
            row.depdate = r->value("depdate").dateValue();
            row.initdep = r->value("initdep").number();
            row.deprate = r->value("deprate").number();
            row.depcost = r->value("depcost").number();
            row.accdep = r->value("accdep").number();
            row.baldep = r->value("baldep").number();
            row.depmark = int(r->value("depmark").number().toLongLong());
            row.tsecno = r->value("tsecno").text();
            row.accmark = int(r->value("accmark").number().toLongLong());
            rows.push_back(std::move(row));
        }
        session.close("_slip_replan");
    }
    reselect();
    const depreciation::ScheduleResult replanned = depreciation::replanForValueChange(plan, rows, asset, settings);
    // Returned before the delete below. The refusal still makes the saver roll back the cost
    // already written to the asset.
    if (!replanned.done()) return StepOutcome::refused(replanned.messages);

    // Posted rows stay as they are stored; every other row gives way to the run.
    if (db::DbResult gone = deleteRowsWhere(session, "aspitem", "astno = :astno AND depmark <> 1", key); !gone)
        return StepOutcome::failed(gone);
    std::vector<std::vector<db::Value>> built;
    for (std::size_t i = 0; i < replanned.rows.size(); ++i) {
        // A source index of zero or more marks a result row that came from a stored one; it is not
        // inserted again. A row past the end of sourceIndex counts as new.
        if (i < replanned.sourceIndex.size() && replanned.sourceIndex[i] >= 0) continue;
        const ScheduleRow& r = replanned.rows[i];
        // New rows start with depmark 0, a blank tsecno and accmark 0. Since depmark is not 1, the
        // next re-plan deletes and rebuilds them.
        built.push_back({db::Value::character(astno), db::Value::numeric(r.secno), db::Value::date(r.bdepdate),
                         db::Value::date(r.edepdate), db::Value::date(r.depdate), db::Value::numeric(r.initdep),
                         db::Value::numeric(r.deprate), db::Value::numeric(r.depcost), db::Value::numeric(r.accdep),
                         db::Value::numeric(r.baldep), db::Value::numeric(Decimal(0)), db::Value::character(""),
                         db::Value::numeric(Decimal(0))});
    }
    // Nothing to insert when each result row came from a stored one.
    if (built.empty()) return StepOutcome::ok();
    return StepOutcome::of(db::insertRows(session, "aspitem", kRowFields, built).result);
}

// The check runs before a number is taken, so an edit that would drive a total cost below zero
// does not spend a serial. writeBack repeats the test inside the transaction.
SlipResult ValueChangeSlip::save(const SlipRows& slip, const std::string& storedNumber) {
    SlipSaver::Steps steps;
    steps.check = [this](const SlipRows& current, const SlipSaver::Stored& stored) {
        const std::optional<Amounts> old = stored ? std::optional<Amounts>(amountsOf(stored->header)) : std::nullopt;
        return totalCheck(session_, totalDeltas(old, amountsOf(current.header)));
    };
    steps.writeBack = [this](const SlipRows& current, const SlipSaver::Stored& stored) {
        const Amounts now = amountsOf(current.header);
        std::optional<Amounts> old;
        if (stored) {
            old = amountsOf(stored->header);
            // The back-out uses the stored header, not the form's, because the edit may have
            // changed the asset number or the amounts. It comes before the application.
            if (db::DbResult r = backOut(session_, *old); !r) return StepOutcome::failed(r);
        }
        // The total is judged only after both writes. With 400 held, a stored raise of 500 and a
        // new one of 450, it passes through -100 and ends at 350, which is accepted.
        if (db::DbResult r = apply(session_, now); !r) return StepOutcome::failed(r);
        // Checked again over what the transaction now holds.
        if (anyBelowZero(session_, totalDeltas(old, now))) return StepOutcome::refused({std::string(messages::kTotalBelowZero)});
        // Comes after the cost writes because replanAsset reads totcost from the asset row. When
        // the slip moved to another asset, both schedules are rebuilt.
        return replanTouched(session_, {now.astno, old ? old->astno : std::string()}, schedule_);
    };
    return saver_.save(slip, storedNumber, steps);
}

// Works like a save with nothing to apply. Removing an increase of 500 from an asset that now
// holds 300 would leave -200 and is refused, while removing a decrease raises the total and
// passes.
SlipResult ValueChangeSlip::remove(const std::string& tradeno) {
    SlipSaver::RemoveSteps steps;
    steps.check = [this](const SlipRows& stored) { return totalCheck(session_, totalDeltas(amountsOf(stored.header), std::nullopt)); };
    steps.backOut = [this](const SlipRows& stored) {
        const Amounts old = amountsOf(stored.header);
        if (db::DbResult r = backOut(session_, old); !r) return StepOutcome::failed(r);
        if (anyBelowZero(session_, totalDeltas(old, std::nullopt))) return StepOutcome::refused({std::string(messages::kTotalBelowZero)});
        // The asset's schedule is rebuilt from the cost left after the back-out, in the same
        // transaction that deletes the slip.
        return replanTouched(session_, {old.astno}, schedule_);
    };
    return saver_.remove(tradeno, steps);
}

}  // namespace orlex::slips
