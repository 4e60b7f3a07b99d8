// Reads over the engine's query interface.
#include "accounting/TransferSource.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "accounting/WorkArea.h"

#include <set>

namespace orlex::accounting {

namespace {

// Reads entry-model lines and asset fields into plain containers, each read in its own short-lived
// work area. Assets go through a general key query that splits the keys into IN lists of at most
// 400 parameters, while a model's lines come from one ordered query. Errors come back in a
// DbResult beside the data.
constexpr std::size_t kChunk = 400;

}  // namespace

db::DbResult queryByKeys(db::DataSession& session, const std::string& select, const std::string& column,
                         const std::vector<std::string>& keys, const std::function<void(const db::Cursor&)>& onRow) {
    // A key repeated in two chunks would hand its rows to onRow twice, so duplicates go first.
    const std::set<std::string> distinct(keys.begin(), keys.end());
    const std::vector<std::string> all(distinct.begin(), distinct.end());
    WorkArea scope(session, "_transfer_keys");
    for (std::size_t start = 0; start < all.size(); start += kChunk) {
        db::Params params;
        std::string list;
        for (std::size_t i = start; i < all.size() && i < start + kChunk; ++i) {
            // Names restart in each chunk along with params: 401 distinct keys bind k0 to k399,
            // then k0 alone.
            const std::string name = "k" + std::to_string(i - start);
            list += (list.empty() ? ":" : ", :") + name;
            params.set(name, db::Value::character(all[i]));
        }
        // The WHERE is appended here, so select must not bring one of its own.
        db::Cursor* c = scope.query(select + " WHERE " + column + " IN (" + list + ")", params);
        // Rows of earlier chunks have already reached onRow by now, so a failure can leave the
        // caller with partial data.
        if (!c) return scope.result();
        for (c->goTop(); !c->eof(); c->skip()) onRow(*c);
    }
    return db::DbResult::success();
}

std::vector<ModelLine> readModelLines(db::DataSession& session, const std::string& modelno, db::DbResult* result) {
    std::vector<ModelLine> lines;
    WorkArea scope(session, "_transfer_model");
    db::Params params;
    params.set("model", db::Value::character(modelno));
    db::Cursor* c =
        scope.query("SELECT line_no, itemno, dbno1, dbno2 FROM modeli WHERE modelno = :model ORDER BY line_no, _recno", params);
    // Set before the cursor check, since an empty vector alone cannot tell a failed query from a
    // model without lines.
    if (result) *result = scope.result();
    if (!c) return lines;
    for (c->goTop(); !c->eof(); c->skip())
        lines.push_back({c->value("line_no").integerValue(), c->value("itemno").text(), c->value("dbno1").integerValue(),
                         c->value("dbno2").integerValue()});
    return lines;
}

std::map<std::string, AssetFields> readAssets(db::DataSession& session, const std::vector<std::string>& astnos,
                                              db::DbResult* result) {
    std::map<std::string, AssetFields> assets;
    const db::DbResult r =
        queryByKeys(session, "SELECT astno, astname, deptno, titleno FROM asset", "astno", astnos, [&](const db::Cursor& c) {
            // The first row read for an asset number wins; later ones are ignored.
            assets.try_emplace(c.value("astno").text(),
                               AssetFields{c.value("astname").text(), c.value("deptno").text(), c.value("titleno").text()});
        });
    if (result) *result = r;
    return assets;
}

}  // namespace orlex::accounting
