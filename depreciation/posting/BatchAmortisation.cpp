// One asset at a time: its schedule is built, written and forgotten, so the run's memory
// does not grow with the number of assets.
#include "depreciation/posting/BatchAmortisation.h"

#include <algorithm>
#include <set>

#include "depreciation/ScheduleGeneration.h"
#include "depreciation/ScheduleRun.h"
#include "depreciation/posting/ConditionList.h"
#include "platform/db/Cursor.h"
#include "platform/db/TableWrites.h"
#include "platform/text/StringFunctions.h"

namespace orlex::depreciation {
namespace {

using db::FieldAssignment;
using db::Value;
using text::Decimal;

Value num(Decimal d) { return Value::numeric(d); }
Value num(int n) { return Value::numeric(Decimal(n)); }

// The order is tied to rowValues, which fills the same thirteen columns by position. A field added
// or moved here must be added or moved there too.
const std::vector<std::string> kRowFields = {"astno",  "secno",   "bdepdate", "edepdate", "depdate", "initdep", "deprate",
                                             "depcost", "accdep", "baldep",   "depmark",  "tsecno",  "accmark"};

// The asset number comes from the caller and not from the row, so the inserted rows carry the
// number exactly as it was read from asset.
std::vector<Value> rowValues(const ScheduleRow& r, const std::string& astno) {
    return {Value::character(astno), num(r.secno),   Value::date(r.bdepdate), Value::date(r.edepdate),
            Value::date(r.depdate),  num(r.initdep), num(r.deprate),          num(r.depcost),
            num(r.accdep),           num(r.baldep),  num(r.depmark),          Value::character(r.tsecno),
            num(r.accmark)};
}

// What the run needs from one asset record, copied out so that the asset cursor can be closed
// before planning and writing start.
struct Candidate {
    std::string astno;
    AssetFigures figures;
    int years = 0, months = 0;
};

// The largest whole q with q * n <= amount.
Decimal floorQuotient(Decimal amount, int n) {
    // divTruncated cuts towards zero, which for a negative amount lands above the true quotient;
    // the next line corrects that. With -7 and 2 it gives -3, and as -6 > -7 the result becomes
    // -4. n must not be zero; the caller has already skipped periods of 0 or less.
    Decimal q = amount.divTruncated(Decimal(n), 0);
    if (q * Decimal(n) > amount) q -= Decimal(1);
    return q;
}

// An empty list can mean no rows or a failed query, so the caller has to look at r. The query sets
// no order; replanKeeping sorts the rows it keeps.
std::vector<ScheduleRow> readRows(db::DataSession& session, const std::string& astno, db::DbResult& r) {
    std::vector<ScheduleRow> rows;
    db::Params p;
    p.set("astno", Value::character(astno));
    const std::string alias = "_astdep_rows";
    db::Cursor* c = session.query("SELECT * FROM aspitem WHERE astno = :astno", p, alias, &r);
    if (!c) return rows;
    for (c->goTop(); !c->eof(); c->skip()) {
        ScheduleRow row;
        row.astno = c->value("astno").text();
        row.secno = c->value("secno").number();
        row.bdepdate = c->value("bdepdate").dateValue();
        row.edepdate = c->value("edepdate").dateValue();
        row.depdate = c->value("depdate").dateValue();
        row.initdep = c->value("initdep").number();
        row.deprate = c->value("deprate").number();
        row.depcost = c->value("depcost").number();
        row.accdep = c->value("accdep").number();
        row.baldep = c->value("baldep").number();
        row.depmark = int(c->value("depmark").number().toLongLong());
        row.tsecno = c->value("tsecno").text();
        row.accmark = int(c->value("accmark").number().toLongLong());
        rows.push_back(std::move(row));
    }
    session.close(alias);
    return rows;
}

// The outcome of planning one asset. An empty failure means success even when rows is empty, as in
// a re-plan whose kept rows already fill all periods. A failure text starts with a one-letter
// message kind, which the caller cuts off.
struct Built {
    std::vector<ScheduleRow> rows;   // the rows to insert
    int keptCount = 0;               // rows of the old plan that stay
    // Part of keptCount: a row kept only for its accmark is not counted here.
    int keptPosted = 0;
    std::string failure;             // a refusal of the schedule rules
};

// A re-plan that keeps the posted and the transferred rows and rebuilds the rest
// straight-line from the day after the last kept row.
Built replanKeeping(const Plan& plan, const AssetFigures& asset, const ScheduleSettings& settings,
                    std::vector<ScheduleRow> old) {
    Built b;
    std::vector<ScheduleRow> kept;
    for (ScheduleRow& r : old)
        if (r.depmark == 1 || r.accmark == 1) kept.push_back(std::move(r));
    // The last element must be the latest period, because the new run starts the day after its
    // edepdate.
    std::sort(kept.begin(), kept.end(), [](const ScheduleRow& a, const ScheduleRow& c) { return a.secno < c.secno; });
    b.keptCount = int(kept.size());
    b.keptPosted = int(std::count_if(kept.begin(), kept.end(), [](const ScheduleRow& r) { return r.depmark == 1; }));
    // Kept rows use up periods of the new plan: 36 periods with 10 kept leave 26 to build. If the
    // new plan is no longer than what is kept, nothing is built and this is not a failure.
    const int open = plan.depsec - b.keptCount;
    if (open <= 0) return b;
    RunSpec run;
    run.astno = plan.astno;
    run.kind = plan.sectype;
    // With a last kept row ending on 31 January the new run starts on 1 February; with nothing
    // kept it starts on the acquisition date in getdate.
    run.start = kept.empty() ? asset.getdate : kept.back().edepdate.addDays(1);
    // Numbering goes on from the number of kept rows, so 10 kept rows make the first new one
    // period 11.
    run.firstPeriod = b.keptCount + 1;
    run.rowCount = open;
    run.totcost = asset.totcost;
    run.openingAccumulated = asset.tdepcost;
    run.initdep = asset.totcost;
    run.amountDecimals = settings.amountDecimals;
    if (run.start.isEmpty()) {
        b.failure = "W起始日期空白,無法攤提";
        return b;
    }
    // The remaining amount is spread over the open periods only. Charging the first period by days
    // applies just when nothing is kept, since otherwise the run begins in the middle of a
    // schedule.
    const StraightLineCharge charge{asset.remainingAmount(), open, asset.restcost,
                                    settings.firstPeriodByDays && kept.empty()};
    if (!appendStraightLineRun(run, charge, b.rows)) b.failure = "W金額超過九位整數,無法攤提";
    return b;
}

// The condition has to name its parameter :astno, the only one bound here. The cursor is closed
// whether or not the delete succeeds, so the alias is free for the next call.
db::DbResult deleteWhereAstno(db::DataSession& session, const std::string& table, const std::string& condition,
                              const std::string& astno) {
    db::Params p;
    p.set("astno", Value::character(astno));
    const std::string alias = "_astdep_delete";
    db::Cursor* c = session.use(table, alias);
    if (!c) return db::DbResult::failure(db::DbCode::Error, table + " cannot be opened");
    const db::DbResult r = c->deleteWhere(condition, p);
    session.close(alias);
    return r;
}

// An asset field set to each staged asset's own value in one statement.
db::DbResult setAssetField(db::DataSession& session, const std::string& field, const std::vector<std::vector<Value>>& values) {
    // The other callers' work does not depend on this step, so a run with nothing to change in the
    // field builds no stage at all.
    if (values.empty()) return db::DbResult::success();
    constexpr const char* kStage = "_batch_assets";
    std::size_t at = 0;
    // The callback is asked for one row at a time and ends the staging by returning false; the
    // position is kept in at, outside the lambda.
    const db::WriteCount staged = db::stageRows(session, kStage, "asset", {"astno", field}, {}, [&](std::vector<Value>& row, std::int64_t&) {
        if (at >= values.size()) return false;
        row = values[at++];
        return true;
    });
    db::WriteCount set = staged;
    // The values are matched to asset by astno. An asset is queued at most once per batch, so max
    // merely picks its single staged value. If staging failed, the update is left out and that
    // failure is returned.
    if (staged.ok()) set = db::updateFromStage(session, "asset", kStage, "astno", {db::StagedAssignment::take(field, "max(s." + field + ")")});
    db::dropStage(session, kStage);
    return set.result;
}

// Plans, schedule rows and asset figures of the assets planned so far, written a few
// thousand rows at a time: one insert per table and one update per asset field.
constexpr std::size_t kRowsPerWrite = 50000;

// Gathers the finished assets between two writes. The lists are independent: an asset always has a
// plan and a schedule entry, but a residual or accumulated value only when the run changes it.
struct PendingPlans {
    std::vector<std::vector<Value>> plans;
    std::vector<std::pair<std::string, std::vector<ScheduleRow>>> schedules;
    std::vector<std::vector<Value>> residuals, accumulated;  // astno and the field's value
    std::size_t rows = 0;

    db::DbResult write(db::DataSession& session) {
        // The columns are matched by position with the values pushed into plans by
        // runBatchAmortisation.
        const db::WriteCount w = db::insertRows(session, "asprice", {"astno", "deptype", "sectype", "depsec", "donesec", "nodosec"}, plans);
        if (!w.ok()) return w.result;
        std::size_t asset = 0, at = 0;
        const db::WriteCount r = db::insertRows(session, "aspitem", kRowFields, [&](std::vector<Value>& row) {
            // A loop and not a single test, because several assets in a row may have no new rows.
            // With schedules of 0, 0 and 36 rows it passes over two entries before it delivers the
            // first row.
            while (asset < schedules.size() && at >= schedules[asset].second.size()) {
                ++asset;
                at = 0;
            }
            if (asset >= schedules.size()) return false;
            row = rowValues(schedules[asset].second[at++], schedules[asset].first);
            return true;
        });
        if (!r.ok()) return r.result;
        if (auto a = setAssetField(session, "restcost", residuals); !a) return a;
        if (auto a = setAssetField(session, "tdepcost", accumulated); !a) return a;
        *this = PendingPlans();
        // The lists were emptied just before, so the same object collects the next batch and
        // nothing is inserted twice. On the failing paths above they stay filled and the caller
        // ends the run.
        return db::DbResult::success();
    }
};

std::string trimmedLabel(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text::rtrim(s.substr(first));
}

}  // namespace

// Gives an empty text when nothing was skipped. Otherwise the letter S leads the whole text once
// and the entries follow, separated by line breaks.
std::string BatchResult::skippedMessage() const {
    if (skipped.empty()) return {};
    std::string text = "S";
    for (std::size_t i = 0; i < skipped.size(); ++i) text += (i ? "\n" : "") + skipped[i];
    return text;
}

// Reads the candidates, then plans each one and writes in batches, all in one transaction: every
// early return leaves before the commit at the end. An asset that cannot be planned is noted in
// skipped and does not stop the run; a database error does.
BatchResult runBatchAmortisation(db::DataSession& session, const BatchCriteria& criteria, const BatchOptions& options,
                                 const ScheduleSettings& settings) {
    BatchResult out;
    db::TransactionGuard tx(session);
    if (!tx.beginResult()) {
        out.result = tx.beginResult();
        return out;
    }
    db::Params p;
    p.set("afrom", Value::character(criteria.astnoFrom));
    p.set("ato", Value::character(criteria.astnoTo));
    p.set("gfrom", Value::date(criteria.getdateFrom));
    p.set("gto", Value::date(criteria.getdateTo));
    std::string sql =
        "SELECT astno, totcost, tdepcost, restcost, getdate, nusey, usem, condno FROM asset "
        "WHERE getdate >= :gfrom AND getdate <= :gto AND astno >= :afrom AND astno <= :ato AND tabchk <> 1";
    // Each name serves both as the column and as the parameter, giving for example "deptno =
    // :deptno". The code itself travels only as a bound value, and a blank one sets no
    // restriction.
    const std::pair<const char*, const std::string*> codes[] = {
        {"titleno", &criteria.titleno}, {"deptno", &criteria.deptno}, {"kindno", &criteria.kindno}, {"keeperno", &criteria.keeperno}};
    for (const auto& [field, value] : codes) {
        if (text::rtrim(*value).empty()) continue;
        sql += std::string(" AND ") + field + " = :" + field;
        p.set(field, Value::character(*value));
    }
    sql += " ORDER BY astno";
    const std::string alias = "_astdep_assets";
    db::Cursor* assets = session.query(sql, p, alias, &out.result);
    if (!assets) return out;
    std::vector<Candidate> candidates;
    for (assets->goTop(); !assets->eof(); assets->skip()) {
        // The condition list is matched here, record by record, and is not part of the SQL text.
        if (!conditionListMatches(criteria.conditions, assets->value("condno").text())) continue;
        Candidate c;
        c.astno = assets->value("astno").text();
        c.figures.totcost = assets->value("totcost").number();
        c.figures.tdepcost = assets->value("tdepcost").number();
        c.figures.restcost = assets->value("restcost").number();
        c.figures.getdate = assets->value("getdate").dateValue();
        c.years = int(assets->value("nusey").number().toLongLong());
        c.months = int(assets->value("usem").number().toLongLong());
        candidates.push_back(std::move(c));
    }
    session.close(alias);

    // Filled by one query for the whole run, so the loop below needs no lookup per asset to tell a
    // first plan from a re-plan.
    std::set<std::string> withPlan;
    {
        const std::string plans = "_astdep_plans";
        db::Cursor* c = session.query("SELECT DISTINCT astno FROM asprice", {}, plans, &out.result);
        if (!c) return out;
        for (c->goTop(); !c->eof(); c->skip()) withPlan.insert(c->value("astno").text());
        session.close(plans);
    }

    const bool monthly = options.kind == PeriodKind::Month;
    PendingPlans pending;
    for (Candidate& c : candidates) {
        // 3 years and 6 months make 42 monthly periods but 3 yearly ones. By years the months are
        // ignored, so an asset with only 6 months comes to 0 and is skipped.
        const int n = monthly ? c.years * 12 + c.months : c.years;
        if (n <= 0) {
            out.skipped.push_back("財產編號:" + trimmedLabel(c.astno) + "年限為輸入,請檢查");
            continue;
        }
        AssetFigures figures = c.figures;
        if (options.remainderToResidual) {
            const Decimal spread = figures.totcost - figures.restcost;
            // Moves what does not divide evenly into the residual value. Cost 10000, residual 0
            // and 36 periods: the quotient is 277, 36 * 277 = 9972, and the residual becomes 28,
            // so the spread divides into whole amounts.
            figures.restcost += spread - Decimal(n) * floorQuotient(spread, n);
        }
        const bool hasPlan = withPlan.count(c.astno) > 0;
        // Left out silently, neither planned nor skipped. The period check comes earlier, so an
        // asset without a valid period is reported even if it has a plan.
        if (hasPlan && !options.replanExisting) continue;

        Plan plan;
        plan.astno = c.astno;
        plan.deptype = Method::StraightLine;
        plan.sectype = monthly ? PeriodKind::Month : PeriodKind::Year;
        plan.depsec = n;
        Built built;
        if (hasPlan) {
            db::DbResult r;
            std::vector<ScheduleRow> old = readRows(session, c.astno, r);
            if (!r) {
                out.result = r;
                return out;
            }
            built = replanKeeping(plan, figures, settings, std::move(old));
        } else {
            ScheduleResult fresh = buildNewSchedule(plan, figures, settings);
            // The bare W stands in when no message was given. It keeps failure non-empty, so the
            // asset still counts as refused, and leaves an empty reason once the letter is cut
            // off.
            if (!fresh.done()) built.failure = fresh.messages.empty() ? std::string("W") : fresh.messages.front();
            else built.rows = std::move(fresh.rows);
        }
        // Tested before anything is deleted, so a refused asset keeps its old plan and rows.
        if (!built.failure.empty()) {
            out.skipped.push_back("財產編號:" + trimmedLabel(c.astno) + " " + built.failure.substr(1));
            continue;
        }

        int posted = built.keptPosted;
        // Stays unset when no new row is posted, and tdepcost is then left as it is.
        std::optional<Decimal> accumulated;
        if (options.post && !options.postUpTo.isEmpty()) {
            for (ScheduleRow& r : built.rows) {
                // The limit day itself is included: with 31 March as the limit, a row dated 31
                // March is posted and one dated 30 April is not. Rows without a date stay open.
                if (r.depdate.isEmpty() || options.postUpTo < r.depdate) continue;
                r.depmark = 1;
                ++posted;
                // Each posted row overwrites the value, so the last one in list order decides what
                // is stored as accumulated depreciation.
                accumulated = r.accdep;
            }
        }

        if (hasPlan) {
            if (auto r = deleteWhereAstno(session, "asprice", "astno = :astno", c.astno); !r) {
                out.result = r;
                return out;
            }
            // The exact opposite of the keep test in replanKeeping, and the two must change
            // together. A row deleted here but counted there would leave a gap; one left here but
            // not counted would clash with the rebuilt periods.
            if (auto r = deleteWhereAstno(session, "aspitem", "astno = :astno AND depmark <> 1 AND accmark <> 1", c.astno); !r) {
                out.result = r;
                return out;
            }
        }
        // Total, posted and open periods: 36 with 5 posted gives 36, 5 and 31. Rows posted earlier
        // are included through keptPosted.
        pending.plans.push_back({Value::character(c.astno), num(1), num(int(plan.sectype)), num(n), num(posted), num(n - posted)});
        // The size has to be read before the next line moves the rows away.
        pending.rows += built.rows.size();
        pending.schedules.push_back({c.astno, std::move(built.rows)});
        if (options.remainderToResidual) pending.residuals.push_back({Value::character(c.astno), num(figures.restcost)});
        if (accumulated) pending.accumulated.push_back({Value::character(c.astno), num(*accumulated)});
        ++out.planned;
        // Checked after a whole asset has been added, so a batch may run over the limit: 49990
        // rows and an asset of 36 are written together as 50026.
        if (pending.rows >= kRowsPerWrite)
            if (auto r = pending.write(session); !r) {
                out.result = r;
                return out;
            }
    }
    // Writes what is left since the last full batch; without it the final assets would lose their
    // new plans while the deletes above took effect.
    if (auto r = pending.write(session); !r) {
        out.result = r;
        return out;
    }
    out.result = tx.commit();
    return out;
}

}  // namespace orlex::depreciation
