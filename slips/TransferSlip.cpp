// Transfer slip save and batch fill.
#include "slips/TransferSlip.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "slips/AssetWrites.h"
#include "slips/SlipLines.h"

#include <array>
#include <map>

namespace orlex::slips {

namespace {

using db::FieldAssignment;

db::Value chars(const std::string& t) { return db::Value::character(t); }

}  // namespace

// What the lines leave in each asset, in line order: of each of the four values, that
// of the last line that names one (none: the asset keeps its own). Assets left with the
// same values are written by one statement.
db::DbResult TransferSlip::writeLinesIntoAssets(const std::vector<db::Record>& lines) {
    using Values = std::array<std::string, 4>;  // new department, custodian, location, condition
    std::map<std::string, Values> left;
    for (const db::Record& line : lines) {
        const std::string astno = textOf(line, "astno");
        if (astno.empty()) continue;
        Values& v = left[astno];
        if (std::string d = textOf(line, "ndeptno"); !d.empty()) v[0] = std::move(d);
        if (std::string k = textOf(line, "nkeeperno"); !k.empty()) v[1] = std::move(k);
        if (std::string l = textOf(line, "ninplace"); !l.empty()) v[2] = std::move(l);
        if (std::string c = textOf(line, "condno"); !c.empty()) v[3] = std::move(c);
    }
    std::map<Values, std::vector<std::string>> byValues;
    for (const auto& [astno, values] : left) byValues[values].push_back(astno);
    constexpr std::size_t kChunk = 200;
    for (const auto& [values, astnos] : byValues) {
        std::vector<FieldAssignment> sets;
        // A blank value keeps what the asset has: the batch fill leaves the department and
        // custodian blank, and a move never takes a location or a condition away.
        static const std::array<const char*, 4> kFields = {"deptno", "keeperno", "inplace", "condno"};
        for (std::size_t n = 0; n < kFields.size(); ++n)
            if (!values[n].empty()) sets.push_back(FieldAssignment::set(kFields[n], chars(values[n])));
        if (sets.empty()) continue;
        for (std::size_t start = 0; start < astnos.size(); start += kChunk) {
            db::Params p;
            std::string in;
            for (std::size_t i = start; i < astnos.size() && i < start + kChunk; ++i) {
                const std::string name = "a" + std::to_string(i - start);
                in += (in.empty() ? ":" : ", :") + name;
                p.set(name, chars(astnos[i]));
            }
            const db::WriteCount w = db::updateWhere(session_, "asset", sets, "astno IN (" + in + ")", p);
            if (!w.ok()) return w.result;
        }
    }
    return db::DbResult::success();
}

SlipResult TransferSlip::save(SlipRows slip, const std::string& storedNumber) {
    slip.lines = linesToStore(slip.lines);
    SlipSaver::Steps steps;
    steps.writeBack = [this](const SlipRows& current, const SlipSaver::Stored&) {
        return StepOutcome::of(writeLinesIntoAssets(current.lines));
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
    const std::string select = "SELECT astno, deptno, keeperno, condno, inplace FROM asset WHERE " + where;

    std::vector<db::Record> lines;
    const std::string previous = session.selectedAlias();
    const auto take = [&](db::Cursor& c, const std::string& skipping) {
        for (c.goTop(); !c.eof(); c.skip()) {
            db::Value astno = c.value(0);
            if (!skipping.empty() && astno.text() == skipping) continue;
            db::Record line;
            line.set("line_no", db::Value::numeric(text::Decimal(long(lines.size()) + 1)));
            line.set("astno", std::move(astno));
            line.set("odeptno", c.value(1));
            line.set("okeeperno", c.value(2));
            line.set("condno", c.value(3));
            line.set("ninplace", c.value(4));
            line.set("ndeptno", chars(filter.newDeptno));
            line.set("nkeeperno", chars(filter.newKeeperno));
            lines.push_back(std::move(line));
        }
    };
    // In asset-number order, a chunk at a time: a chunk the session holds whole is read
    // without a temporary copy. The rows of a chunk's last number all come with the
    // next step, so a number stored twice is neither lost nor taken twice.
    constexpr int kChunk = 2000;
    std::string last;
    bool first = true;
    for (;;) {
        db::Params chunk = p;
        chunk.set("last", chars(last));
        db::Cursor* c = session.query(select + (first ? "" : " AND astno > :last") + " ORDER BY astno COLLATE BIG5 LIMIT " +
                                          std::to_string(kChunk),
                                      chunk, "_slip_fill");
        if (!c) break;
        const long got = c->count();
        std::string boundary;
        if (got == kChunk) {
            c->goBottom();
            boundary = c->value(0).text();
        }
        take(*c, boundary);
        session.close("_slip_fill");
        if (got < kChunk) break;
        db::Params same = p;
        same.set("boundary", chars(boundary));
        if (db::Cursor* e = session.query(select + " AND astno = :boundary", same, "_slip_fill")) {
            take(*e, std::string());
            session.close("_slip_fill");
        }
        last = boundary;
        first = false;
    }
    if (!previous.empty()) session.select(previous);
    return lines;
}

}  // namespace orlex::slips
