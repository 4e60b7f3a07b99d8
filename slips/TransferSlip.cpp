// Transfer slip save and batch fill.
#include "slips/TransferSlip.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "slips/AssetWrites.h"
#include "slips/SlipLines.h"

namespace orlex::slips {

namespace {

using db::FieldAssignment;

db::Value chars(const std::string& t) { return db::Value::character(t); }

}  // namespace

SlipResult TransferSlip::save(SlipRows slip, const std::string& storedNumber) {
    slip.lines = linesToStore(slip.lines);
    SlipSaver::Steps steps;
    steps.writeBack = [this](const SlipRows& current, const SlipSaver::Stored&) {
        for (const db::Record& line : current.lines) {
            std::vector<FieldAssignment> sets;
            // The batch fill leaves both blank: a blank one keeps what the asset has.
            if (const std::string d = textOf(line, "ndeptno"); !d.empty()) sets.push_back(FieldAssignment::set("deptno", chars(d)));
            if (const std::string k = textOf(line, "nkeeperno"); !k.empty())
                sets.push_back(FieldAssignment::set("keeperno", chars(k)));
            sets.push_back(FieldAssignment::set("inplace", chars(textOf(line, "ninplace"))));
            sets.push_back(FieldAssignment::set("condno", chars(textOf(line, "condno"))));
            if (db::DbResult r = writeAsset(session_, textOf(line, "astno"), sets); !r) return StepOutcome::failed(r);
        }
        return StepOutcome::ok();
    };
    return saver_.save(std::move(slip), storedNumber, steps);
}

std::vector<db::Record> batchFillLines(db::DataSession& session, const BatchFilter& filter) {
    db::Params p;
    p.set("from", db::Value::date(filter.from));
    p.set("to", db::Value::date(filter.to));
    std::string where = "getdate >= :from AND getdate <= :to";
    const auto exactly = [&](const char* field, const std::string& code) {
        if (code.empty()) return;
        where += std::string(" AND ") + field + " = :" + field;
        p.set(field, chars(code));
    };
    exactly("keeperno", filter.keeperno);
    exactly("deptno", filter.deptno);
    exactly("titleno", filter.titleno);
    std::vector<db::Record> lines;
    const std::string previous = session.selectedAlias();
    db::Cursor* c = session.query("SELECT astno, deptno, keeperno, condno, inplace FROM asset WHERE " + where +
                                      " ORDER BY astno COLLATE BIG5",
                                  p, "_slip_fill");
    if (c) {
        long n = 0;
        for (c->goTop(); !c->eof(); c->skip()) {
            db::Record line;
            line.set("line_no", db::Value::numeric(text::Decimal(++n)));
            line.set("astno", c->value(0));
            line.set("odeptno", c->value(1));
            line.set("okeeperno", c->value(2));
            line.set("condno", c->value(3));
            line.set("ninplace", c->value(4));
            line.set("ndeptno", chars(filter.newDeptno));
            line.set("nkeeperno", chars(filter.newKeeperno));
            lines.push_back(std::move(line));
        }
        session.close("_slip_fill");
    }
    if (!previous.empty()) session.select(previous);
    return lines;
}

}  // namespace orlex::slips
