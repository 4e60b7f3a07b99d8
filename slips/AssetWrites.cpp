// Asset write-back helpers of the slips.
#include "slips/AssetWrites.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"

namespace orlex::slips {

// Updates one asset row by its number, and reads one numeric field of many assets in a few
// queries. The below-zero test builds on that bulk read: it adds the planned changes to the held
// figures in memory and writes nothing. The bulk read uses a work area of its own and selects the
// caller's area again at the end.
db::DbResult writeAsset(db::DataSession& session, const std::string& astno,
                        const std::vector<db::FieldAssignment>& assignments) {
    if (astno.empty() || assignments.empty()) return db::DbResult::success();
    db::Params p;
    p.set("astno", db::Value::character(astno));
    return db::updateWhere(session, "asset", assignments, "astno = :astno", p).result;
}

std::map<std::string, text::Decimal> assetNumbers(db::DataSession& session, const std::vector<std::string>& astnos,
                                                  const char* field) {
    std::map<std::string, text::Decimal> out;
    constexpr std::size_t kChunk = 200;
    const std::string previous = session.selectedAlias();
    for (std::size_t start = 0; start < astnos.size(); start += kChunk) {
        db::Params p;
        std::string in;
        // Parameter names restart at a0 in each chunk: 450 numbers make three queries with 200,
        // 200 and 50 parameters.
        for (std::size_t i = start; i < astnos.size() && i < start + kChunk; ++i) {
            const std::string name = "a" + std::to_string(i - start);
            in += (in.empty() ? ":" : ", :") + name;
            p.set(name, db::Value::character(astnos[i]));
        }
        db::Cursor* c = session.query(std::string("SELECT astno, ") + field + " FROM asset WHERE astno IN (" + in + ")", p,
                                      "_slip_assets");
        if (!c) continue;
        for (c->goTop(); !c->eof(); c->skip()) out.emplace(c->value(0).text(), c->value(1).number());
        session.close("_slip_assets");
    }
    if (!previous.empty()) session.select(previous);
    return out;
}

std::vector<std::string> belowZeroAfter(db::DataSession& session, const std::map<std::string, text::Decimal>& deltas,
                                        const char* field) {
    std::vector<std::string> named;
    // Increases are left out, so an asset already at -5 can still take a +3.
    for (const auto& [astno, delta] : deltas)
        if (!astno.empty() && delta < text::Decimal()) named.push_back(astno);
    const auto held = assetNumbers(session, named, field);
    std::vector<std::string> below;
    for (const std::string& astno : named) {
        const auto it = held.find(astno);
        // Held 3 with a delta of -5 gives -2 and is named; held 5 gives exactly 0 and passes.
        if (it != held.end() && it->second + deltas.at(astno) < text::Decimal()) below.push_back(astno);
    }
    return below;
}

}  // namespace orlex::slips
