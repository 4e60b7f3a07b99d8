// Reads over the engine's query interface.
#include "accounting/TransferSource.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"

#include <set>

namespace orlex::accounting {

namespace {

constexpr std::size_t kChunk = 400;

// Restores the caller's selected work area and closes the query's alias.
class QueryScope {
public:
    QueryScope(db::DataSession& session, std::string alias)
        : session_(session), alias_(std::move(alias)), previous_(session.selectedAlias()) {}
    ~QueryScope() {
        session_.close(alias_);
        if (!previous_.empty()) session_.select(previous_);
    }
    QueryScope(const QueryScope&) = delete;
    QueryScope& operator=(const QueryScope&) = delete;
    const std::string& alias() const { return alias_; }

private:
    db::DataSession& session_;
    std::string alias_;
    std::string previous_;
};

}  // namespace

db::DbResult queryByKeys(db::DataSession& session, const std::string& select, const std::string& column,
                         const std::vector<std::string>& keys, const std::function<void(const db::Cursor&)>& onRow) {
    const std::set<std::string> distinct(keys.begin(), keys.end());
    const std::vector<std::string> all(distinct.begin(), distinct.end());
    QueryScope scope(session, "_transfer_keys");
    for (std::size_t start = 0; start < all.size(); start += kChunk) {
        db::Params params;
        std::string list;
        for (std::size_t i = start; i < all.size() && i < start + kChunk; ++i) {
            const std::string name = "k" + std::to_string(i - start);
            list += (list.empty() ? ":" : ", :") + name;
            params.set(name, db::Value::character(all[i]));
        }
        db::DbResult result;
        db::Cursor* c = session.query(select + " WHERE " + column + " IN (" + list + ")", params, scope.alias(), &result);
        if (!c) return result;
        for (c->goTop(); !c->eof(); c->skip()) onRow(*c);
    }
    return db::DbResult::success();
}

std::vector<ModelLine> readModelLines(db::DataSession& session, const std::string& modelno, db::DbResult* result) {
    std::vector<ModelLine> lines;
    QueryScope scope(session, "_transfer_model");
    db::Params params;
    params.set("model", db::Value::character(modelno));
    db::DbResult r;
    db::Cursor* c = session.query(
        "SELECT line_no, itemno, dbno1, dbno2 FROM modeli WHERE modelno = :model ORDER BY line_no, _recno", params,
        scope.alias(), &r);
    if (result) *result = r;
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
            assets.try_emplace(c.value("astno").text(),
                               AssetFields{c.value("astname").text(), c.value("deptno").text(), c.value("titleno").text()});
        });
    if (result) *result = r;
    return assets;
}

}  // namespace orlex::accounting
