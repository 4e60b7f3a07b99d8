// Reduction slip save and snapshot.
#include "slips/ReductionSlip.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "slips/AssetWrites.h"

namespace orlex::slips {

// Saves a reduction slip through the shared saver with a single extra step, which copies the
// header's condno into the asset the header names. No check step is set, and an empty asset number
// makes the write-back succeed without a change. Apart from that, the snapshot function reads an
// asset's descriptive fields and works out its cost figures for a slip, writing nothing.
SlipResult ReductionSlip::save(const SlipRows& slip, const std::string& storedNumber) {
    SlipSaver::Steps steps;
    steps.writeBack = [this](const SlipRows& current, const SlipSaver::Stored&) {
        return StepOutcome::of(writeAsset(session_, textOf(current.header, "astno"),
                                          {db::FieldAssignment::set("condno", db::Value::character(textOf(current.header, "condno")))}));
    };
    return saver_.save(slip, storedNumber, steps);
}

std::optional<db::Record> reductionSnapshot(db::DataSession& session, const std::string& astno) {
    if (astno.empty()) return std::nullopt;
    db::Params p;
    p.set("astno", db::Value::character(astno));
    const std::string previous = session.selectedAlias();
    // Stays empty when the query gives no cursor as well as when no row matches.
    std::optional<db::Record> out;
    if (db::Cursor* a = session.query("SELECT astname, getdate, deptno, inplace, getcost, inccost, descost, tdepcost "
                                      "FROM asset WHERE astno = :astno LIMIT 1",
                                      p, "_slip_snapshot")) {
        a->goTop();
        if (!a->eof()) {
            const text::Decimal getcost = a->value("getcost").number();
            // Net change of cost since acquisition. With getcost 1000, inccost 200, descost 50 and
            // tdepcost 300, idcost is 150, totcost 1150 and nvalue 850.
            const text::Decimal idcost = a->value("inccost").number() - a->value("descost").number();
            const text::Decimal tdepcost = a->value("tdepcost").number();
            db::Record r;
            r.set("astname", a->value("astname"));
            r.set("getdate", a->value("getdate"));
            r.set("deptno", a->value("deptno"));
            r.set("inplace", a->value("inplace"));
            r.set("getcost", db::Value::numeric(getcost));
            r.set("idcost", db::Value::numeric(idcost));
            r.set("totcost", db::Value::numeric(getcost + idcost));
            r.set("tdepcost", db::Value::numeric(tdepcost));
            r.set("nvalue", db::Value::numeric(getcost + idcost - tdepcost));
            out = std::move(r);
        }
        session.close("_slip_snapshot");
    }
    // Selected again only after the snapshot's area is closed; with no area selected before, there
    // is nothing to go back to.
    if (!previous.empty()) session.select(previous);
    return out;
}

}  // namespace orlex::slips
