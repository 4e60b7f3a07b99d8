/*
 * Turns a CatalogQuery into a parameterised SELECT and runs it on the local session or over the
 * server link. Both sources share whereClause and keyValue and differ in table names, placeholder
 * style and key padding. Failure travels up as nullopt, while "no such row" is an empty list, a
 * count of 0 or an empty record, so callers can tell the two apart.
 */
#include "pos/core/CatalogSource.h"

#include "platform/db/RowScan.h"
#include "platform/text/Big5.h"

namespace orlex::pos {
namespace {

CatalogKey textKey(const std::string& field, const QString& value, int width) {
    return {field, db::Value::character(value.toStdString()), width};
}

// The WHERE clause with placeholders named by `placeholder(i)`.
template <typename Placeholder>
std::string whereClause(const CatalogQuery& query, Placeholder placeholder) {
    // Conditions follow the order of query.keys, which the positional server parameters depend on.
    // Field names enter the text as they stand; only values are bound.
    std::string sql;
    for (std::size_t i = 0; i < query.keys.size(); ++i) {
        // An empty text means no condition has been written yet: the first opens with WHERE, later
        // ones with AND.
        sql += sql.empty() ? " WHERE " : " AND ";
        sql += query.keys[i].field + " = " + placeholder(i);
    }
    if (!query.notNull.empty()) sql += (sql.empty() ? " WHERE " : " AND ") + query.notNull + " IS NOT NULL";
    return sql;
}

// Server keys keep their padding (a character value would drop it).
db::Value keyValue(const CatalogKey& key, bool padded) {
    // Serials have width 0 and pass through as numbers.
    if (key.width <= 0) return key.value;
    // The width counts Big5 bytes, not characters: "A1" as a menu number gains eight blanks to
    // reach 10.
    const std::string text = text::big5Pad(key.value.text(), key.width);
    return padded ? db::Value::memo(text) : db::Value::character(text);
}

}  // namespace

CatalogKey menuKey(const std::string& field, const QString& tsmno) { return textKey(field, tsmno, 10); }
CatalogKey groupKey(const std::string& field, const QString& gtstno) { return textKey(field, gtstno, 20); }
CatalogKey goodsKey(const std::string& field, const QString& goodno) { return textKey(field, goodno, 20); }
CatalogKey serialKey(const std::string& field, long pkno) { return {field, db::Value::numeric(pkno), 0}; }

std::string serverTableName(const std::string& localName) {
    // Menu and promotion tables are "ts_", holidays "sa_holitem", the goods and sales
    // tables "st_".
    if (localName == "holitem") return "sa_holitem";
    // rfind with position 0 is a prefix test: "tsmmg" becomes "ts_tsmmg", "goods" becomes
    // "st_goods".
    if (localName.rfind("ts", 0) == 0 || localName.rfind("promotion", 0) == 0) return "ts_" + localName;
    return "st_" + localName;
}

std::optional<db::Record> CatalogSource::row(const CatalogQuery& query) {
    // A limit of 1 is enough, since only the front row is used.
    auto found = rows(query, 1);
    if (!found) return std::nullopt;
    return found->empty() ? db::Record() : found->front();
}

// ---- local tables

namespace {

db::Params localParams(const CatalogQuery& query) {
    db::Params params;
    // The names k0, k1 and so on must match those localPlaceholder writes.
    for (std::size_t i = 0; i < query.keys.size(); ++i) params.set("k" + std::to_string(i), keyValue(query.keys[i], false));
    return params;
}

std::string localPlaceholder(std::size_t i) { return ":k" + std::to_string(i); }

}  // namespace

std::optional<long> LocalCatalogSource::count(const CatalogQuery& query) {
    db::DbResult result;
    const auto value = session_.queryValue("SELECT COUNT(*) FROM " + query.table + whereClause(query, localPlaceholder),
                                           localParams(query), &result);
    if (!result.ok()) return std::nullopt;
    return value ? long(value->number().toLongLong()) : 0L;
}

std::optional<std::vector<db::Record>> LocalCatalogSource::rows(const CatalogQuery& query, long limit) {
    std::string sql = "SELECT * FROM " + query.table + whereClause(query, localPlaceholder);
    if (!query.order.empty()) sql += " ORDER BY " + query.order;
    // A negative limit reads all rows.
    if (limit >= 0) sql += " LIMIT " + std::to_string(limit);
    // read as SQLite steps them: a click reads a dozen small results, each a cursor's set-up
    std::vector<db::Record> list;
    const db::DbResult result = db::scanRows(session_, sql, localParams(query), [&](const db::ScannedRow& found) {
        db::Record row;
        // Columns whose name starts with an underscore are not copied into the record.
        for (int c = 0; c < found.columns(); ++c)
            if (!found.name(c).starts_with('_')) row.set(found.name(c), found.value(c));
        list.push_back(std::move(row));
        return true;
    });
    // A failure part way also discards the rows gathered so far.
    if (!result.ok()) return std::nullopt;
    return list;
}

// ---- server tables

namespace {

// The "?" marks have no names, so these values must stand in the same order as the conditions in
// whereClause.
std::vector<db::Value> serverParams(const CatalogQuery& query) {
    std::vector<db::Value> params;
    for (const CatalogKey& key : query.keys) params.push_back(keyValue(key, true));
    return params;
}

std::string serverPlaceholder(std::size_t) { return "?"; }

}  // namespace

std::optional<long> ServerCatalogSource::count(const CatalogQuery& query) {
    // link_ refers to the host's own pointer, so a connection replaced or dropped between calls is
    // noticed here.
    if (!link_) return std::nullopt;
    const ServerRows result = link_->query(
        "SELECT COUNT(*) AS n FROM " + serverTableName(query.table) + whereClause(query, serverPlaceholder),
        serverParams(query), 1);
    if (!result.ok() || result.rows.empty() || result.columns.empty()) return std::nullopt;
    // The value is fetched under the column name the server reports, not under the alias n.
    const db::Value n = result.rows.front().get(result.columns.front());
    const auto parsed = text::Decimal::parse(n.text());
    return parsed ? long(parsed->toLongLong()) : 0L;
}

std::optional<std::vector<db::Record>> ServerCatalogSource::rows(const CatalogQuery& query, long limit) {
    if (!link_) return std::nullopt;
    std::string sql = "SELECT * FROM " + serverTableName(query.table) + whereClause(query, serverPlaceholder);
    if (!query.order.empty()) sql += " ORDER BY " + query.order;
    // The limit goes to the link as an argument, not into the SQL text as in the local source.
    ServerRows result = link_->query(sql, serverParams(query), limit);
    if (!result.ok()) return std::nullopt;
    return std::move(result.rows);
}

}  // namespace orlex::pos
