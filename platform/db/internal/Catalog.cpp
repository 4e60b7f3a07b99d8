// Writing and reading the catalog; views are kept as JSON text of their whole definition.
#include "platform/db/internal/Catalog.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/db/Record.h"
#include "platform/db/internal/FieldCodec.h"
#include "platform/db/internal/Statement.h"
#include "platform/db/internal/TagKey.h"

namespace orlex::db {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
// A JSON number as an int; one beyond int stays beyond every limit instead of turning 0.
int jsonInt(const QJsonValue& v) {
    // The clamp runs on the double because casting an out-of-range double to int is undefined. A
    // stored 3e9 becomes 2147483647, which a limit check can still refuse, while QJsonValue::toInt
    // would give 0. A missing or non-numeric value reads as 0.
    return static_cast<int>(std::clamp(v.toDouble(), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}
// A missing key or a value that is no string gives "", so an absent text property reads back as an
// empty one.
std::string s(const QJsonValue& v) { return v.toString().toStdString(); }

// The type goes into the JSON as the number of its enumerator, unlike the letter kept in
// _catalog_fields. Renumbering FieldType would therefore change the meaning of view definitions
// already stored.
QJsonObject fieldJson(const FieldDef& f) {
    return {{QStringLiteral("name"), q(f.name)},
            {QStringLiteral("type"), static_cast<int>(f.type)},
            {QStringLiteral("width"), f.width},
            {QStringLiteral("decimals"), f.decimals}};
}
// Reverse of fieldJson, with the same four keys. Width and decimals go through jsonInt, so an
// oversized number stays oversized for the limit check at the end of Catalog::read.
FieldDef fieldFrom(const QJsonObject& o) {
    FieldDef f;
    f.name = s(o.value(QStringLiteral("name")));
    f.type = static_cast<FieldType>(o.value(QStringLiteral("type")).toInt());
    f.width = jsonInt(o.value(QStringLiteral("width")));
    f.decimals = jsonInt(o.value(QStringLiteral("decimals")));
    return f;
}

// Each key written here is read under the same name in viewFrom, so a property added to one needs
// its line in the other. param.source is stored as its enumerator number and depends on the order
// of that enum.
std::string viewJson(const ViewDef& v) {
    QJsonObject o;
    o.insert(QStringLiteral("name"), q(v.name));
    o.insert(QStringLiteral("openAlias"), q(v.openAlias));
    o.insert(QStringLiteral("from"), q(v.from));
    // The key is left out when the view has no join; viewFrom takes its presence alone as the sign
    // of one.
    if (v.leftJoin)
        o.insert(QStringLiteral("leftJoin"),
                 QJsonObject{{QStringLiteral("table"), q(v.leftJoin->table)}, {QStringLiteral("on"), q(v.leftJoin->on)}});
    QJsonArray fields;
    for (const ViewFieldDef& f : v.fields)
        fields.append(QJsonObject{{QStringLiteral("name"), q(f.name)},
                                  {QStringLiteral("expression"), q(f.expression)},
                                  {QStringLiteral("declared"), fieldJson(f.declared)},
                                  {QStringLiteral("key"), f.key},
                                  {QStringLiteral("updatable"), f.updatable},
                                  {QStringLiteral("updateName"), q(f.updateName)},
                                  {QStringLiteral("nullable"), f.nullable}});
    o.insert(QStringLiteral("fields"), fields);
    o.insert(QStringLiteral("where"), q(v.where));
    o.insert(QStringLiteral("orderBy"), q(v.orderBy));
    o.insert(QStringLiteral("param"), QJsonObject{{QStringLiteral("source"), static_cast<int>(v.param.source)},
                                                  {QStringLiteral("name"), q(v.param.name)},
                                                  {QStringLiteral("alias"), q(v.param.alias)},
                                                  {QStringLiteral("field"), q(v.param.field)},
                                                  {QStringLiteral("type"), fieldJson(v.param.type)}});
    o.insert(QStringLiteral("sendUpdates"), v.sendUpdates);
    o.insert(QStringLiteral("updateTable"), q(v.updateTable));
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// Rebuilds a view from the text of viewJson. Properties that are absent take Qt's defaults: empty
// text, 0 or false.
ViewDef viewFrom(std::string_view json) {
    // The length is passed along because a string_view need not end in a zero byte. Text that does
    // not parse as a JSON object yields an empty object, not an error at this point.
    QJsonObject o = QJsonDocument::fromJson(QByteArray(json.data(), static_cast<qsizetype>(json.size()))).object();
    ViewDef v;
    v.name = s(o.value(QStringLiteral("name")));
    v.openAlias = s(o.value(QStringLiteral("openAlias")));
    v.from = s(o.value(QStringLiteral("from")));
    // Tested with contains, since reading the key alone would turn a view without a join into one
    // with an empty table and condition.
    if (o.contains(QStringLiteral("leftJoin"))) {
        QJsonObject j = o.value(QStringLiteral("leftJoin")).toObject();
        v.leftJoin = ViewJoinDef{s(j.value(QStringLiteral("table"))), s(j.value(QStringLiteral("on")))};
    }
    // The array order is the field order of the view, so fields are appended as they come.
    for (const QJsonValue& fv : o.value(QStringLiteral("fields")).toArray()) {
        QJsonObject f = fv.toObject();
        ViewFieldDef d;
        d.name = s(f.value(QStringLiteral("name")));
        d.expression = s(f.value(QStringLiteral("expression")));
        d.declared = fieldFrom(f.value(QStringLiteral("declared")).toObject());
        d.key = f.value(QStringLiteral("key")).toBool();
        d.updatable = f.value(QStringLiteral("updatable")).toBool();
        d.updateName = s(f.value(QStringLiteral("updateName")));
        d.nullable = f.value(QStringLiteral("nullable")).toBool();
        v.fields.push_back(std::move(d));
    }
    v.where = s(o.value(QStringLiteral("where")));
    v.orderBy = s(o.value(QStringLiteral("orderBy")));
    QJsonObject p = o.value(QStringLiteral("param")).toObject();
    v.param.source = static_cast<ViewParamDef::Source>(p.value(QStringLiteral("source")).toInt());
    v.param.name = s(p.value(QStringLiteral("name")));
    v.param.alias = s(p.value(QStringLiteral("alias")));
    v.param.field = s(p.value(QStringLiteral("field")));
    v.param.type = fieldFrom(p.value(QStringLiteral("type")).toObject());
    v.sendUpdates = o.value(QStringLiteral("sendUpdates")).toBool();
    v.updateTable = s(o.value(QStringLiteral("updateTable")));
    return v;
}

// An array and not an object, because the order of the parts is the order in which they build the
// tag's key.
std::string partsJson(const TagDef& t) {
    QJsonArray a;
    for (const TagPart& p : t.parts)
        a.append(QJsonObject{{QStringLiteral("field"), q(p.field)},
                             {QStringLiteral("strWidth"), p.strWidth},
                             {QStringLiteral("strDecimals"), p.strDecimals}});
    return QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}

// Reads the parts back in their stored order. Text that is no JSON array gives an empty list.
std::vector<TagPart> partsFrom(std::string_view json) {
    std::vector<TagPart> out;
    QJsonArray a = QJsonDocument::fromJson(QByteArray(json.data(), static_cast<qsizetype>(json.size()))).array();
    for (const QJsonValue& v : a) {
        QJsonObject o = v.toObject();
        out.push_back({s(o.value(QStringLiteral("field"))), jsonInt(o.value(QStringLiteral("strWidth"))),
                       jsonInt(o.value(QStringLiteral("strDecimals")))});
    }
    return out;
}

}  // namespace

// Builds one script for all catalog tables and the two meta rows. The tables are created without
// IF NOT EXISTS, so a second call on the same schema fails. The version is stored as text, since
// the value column serves the container name as well; read parses it back into a number.
DbResult Catalog::create(sqlite3* db, const std::string& schema, const std::string& containerName, int version) {
    const std::string p = quoteIdent(schema) + ".";
    std::string sql =
        "CREATE TABLE " + p + "_catalog_meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
        "CREATE TABLE " + p + "_catalog_tables(ordinal INTEGER NOT NULL, name TEXT NOT NULL);"
        "CREATE TABLE " + p + "_catalog_fields(table_name TEXT NOT NULL, ordinal INTEGER NOT NULL, name TEXT NOT NULL,"
        " type TEXT NOT NULL, width INTEGER NOT NULL, decimals INTEGER NOT NULL);"
        "CREATE TABLE " + p + "_catalog_tags(table_name TEXT NOT NULL, ordinal INTEGER NOT NULL, name TEXT NOT NULL,"
        " expression TEXT NOT NULL, parts TEXT NOT NULL, live_rows_only INTEGER NOT NULL, is_primary INTEGER NOT NULL,"
        " index_name TEXT NOT NULL);"
        "CREATE TABLE " + p + "_catalog_views(ordinal INTEGER NOT NULL, name TEXT NOT NULL, definition TEXT NOT NULL);"
        "INSERT INTO " + p + "_catalog_meta VALUES('container', " + quoteText(containerName) + ");"
        "INSERT INTO " + p + "_catalog_meta VALUES('schema_version', '" + std::to_string(version) + "');";
    return execSql(db, sql);
}

// Column names pass through lowerName just as in tableDdl, so both name the same columns. Each
// field adds its own trailing comma, and rowid closes the list. Fields CODE and NAME give code,
// name, rowid AS _recno, with the names quoted.
std::string Catalog::liveRowsSelect(const std::string& schema, const TableDef& t) {
    std::string cols;
    for (const FieldDef& fd : t.fields) cols += quoteIdent(lowerName(fd.name)) + ", ";
    return "SELECT " + cols + "rowid AS _recno FROM " + quoteIdent(schema) + "." + quoteIdent(lowerName(t.name)) +
           " WHERE _deleted = 0";
}

// The columns follow the order of t.fields, with _deleted after them. That last column also ends
// the comma left by the loop, so a table without fields still gives valid SQL. No column is an
// INTEGER PRIMARY KEY, so the record number is SQLite's implicit rowid.
std::string Catalog::tableDdl(const std::string& schema, const TableDef& t) {
    std::string ddl = "CREATE TABLE " + quoteIdent(schema) + "." + quoteIdent(lowerName(t.name)) + "(";
    for (const FieldDef& f : t.fields) ddl += quoteIdent(lowerName(f.name)) + " " + FieldCodec::columnDeclaration(f) + ", ";
    ddl += "_deleted INTEGER NOT NULL DEFAULT 0)";
    return ddl;
}

// Creates the physical table and its indexes; it writes nothing into the catalog, which is the
// part of addTable. The table has to come first because the indexes refer to it. It stops at the
// first failure and does not itself remove what was already created.
DbResult Catalog::createTable(sqlite3* db, const std::string& schema, const TableDef& t) {
    if (auto r = execSql(db, tableDdl(schema, t)); !r) return r;
    for (const TagDef& tag : t.tags) {
        // The key is worked out from the tag's parts and the table's fields. Its validity is
        // tested before any index SQL is built from it, and the message carries the table name so
        // that the caller can tell which definition is at fault.
        TagKey key(tag, t.fields);
        if (!key.valid()) return DbResult::failure(DbCode::Error, t.name + ": " + key.error());
        if (auto r = execSql(db, key.indexDdl(schema, t.name, tag)); !r) return r;
        // Not every tag has a lead index: empty SQL means there is none to create.
        if (std::string lead = key.leadIndexDdl(schema, t.name, tag, t.fields); !lead.empty())
            if (auto r = execSql(db, lead); !r) return r;
    }
    return DbResult::success();
}

// Records the table, then its fields, then its tags, each with a 1-based ordinal that read sorts
// by. No transaction is opened here, so rows inserted before a failure stay unless the caller
// rolls them back.
DbResult Catalog::addTable(sqlite3* db, const std::string& schema, const TableDef& t) {
    const std::string p = quoteIdent(schema) + ".";
    Statement ord(db, "SELECT count(*) FROM " + p + "_catalog_tables");
    if (!ord.valid()) return DbResult::failure(DbCode::Error, ord.error());
    ord.step();
    Statement ins(db, "INSERT INTO " + p + "_catalog_tables VALUES(?, ?)");
    // The next ordinal comes from the number of tables already recorded: with three rows present,
    // the new table gets 4.
    ins.bindInt(1, ord.columnInt(0) + 1);
    ins.bindText(2, t.name);
    if (ins.step() != SQLITE_DONE) return DbResult::failure(DbCode::Error, ins.error());
    Statement fld(db, "INSERT INTO " + p + "_catalog_fields VALUES(?, ?, ?, ?, ?, ?)");
    int i = 0;
    for (const FieldDef& f : t.fields) {
        // One prepared statement serves all fields. SQLite refuses new bindings on a statement
        // that has been stepped and not reset, so the reset must come before the binds.
        fld.reset();
        fld.bindText(1, t.name);
        fld.bindInt(2, ++i);
        fld.bindText(3, f.name);
        // Only the type letter is kept from the notation, because width and decimals have columns
        // of their own. typeFromLetter turns it back.
        fld.bindText(4, typeNotation(f).substr(0, 1));
        fld.bindInt(5, f.width);
        fld.bindInt(6, f.decimals);
        if (fld.step() != SQLITE_DONE) return DbResult::failure(DbCode::Error, fld.error());
    }
    Statement tag(db, "INSERT INTO " + p + "_catalog_tags VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    i = 0;
    for (const TagDef& g : t.tags) {
        tag.reset();
        tag.bindText(1, t.name);
        tag.bindInt(2, ++i);
        tag.bindText(3, g.name);
        // The expression and the index name are stored beside the parts, but read does not select
        // them; it rebuilds the tag from the parts JSON.
        tag.bindText(4, tagExpression(g));
        tag.bindText(5, partsJson(g));
        tag.bindInt(6, g.liveRowsOnly ? 1 : 0);
        tag.bindInt(7, g.primary ? 1 : 0);
        tag.bindText(8, TagKey::indexName(t.name, g.name));
        if (tag.step() != SQLITE_DONE) return DbResult::failure(DbCode::Error, tag.error());
    }
    return DbResult::success();
}

// The caller supplies the ordinal, which fixes the view's place when read sorts. The name column
// is a copy: read takes the name from the JSON definition, so the two have to be written together.
DbResult Catalog::addView(sqlite3* db, const std::string& schema, int ordinal, const ViewDef& v) {
    Statement ins(db, "INSERT INTO " + quoteIdent(schema) + "._catalog_views VALUES(?, ?, ?)");
    ins.bindInt(1, ordinal);
    ins.bindText(2, v.name);
    ins.bindText(3, viewJson(v));
    if (ins.step() != SQLITE_DONE) return DbResult::failure(DbCode::Error, ins.error());
    return DbResult::success();
}

namespace {
// A stored width or count as an int; values beyond int stay beyond every limit.
int clampedInt(std::int64_t v) {
    // A plain cast would wrap: 4294967306 would become 10 and pass as an ordinary width. Clamped,
    // it becomes 2147483647 and stays visible to the limit check.
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// An empty text or an unlisted letter, C included, gives Character.
FieldType typeFromLetter(std::string_view l) {
    switch (l.empty() ? 'C' : l[0]) {
    case 'N': return FieldType::Numeric;
    case 'D': return FieldType::Date;
    case 'M': return FieldType::Memo;
    case 'L': return FieldType::Logical;
    case 'I': return FieldType::Integer;
    default: return FieldType::Character;
    }
}
}  // namespace

// Fills a local definition and moves it to *out only after the last check, so a failed read leaves
// the caller's object as it was.
DbResult Catalog::read(sqlite3* db, const std::string& schema, ContainerDef* out) {
    const std::string p = quoteIdent(schema) + ".";
    ContainerDef def;
    Statement meta(db, "SELECT key, value FROM " + p + "_catalog_meta");
    // This statement cannot be prepared when the schema has no _catalog_meta table. That case gets
    // NotFound, which lets a caller tell a database without a catalog from one whose catalog
    // cannot be read.
    if (!meta.valid()) return DbResult::failure(DbCode::NotFound, schema + " holds no catalog: " + meta.error());
    while (meta.step() == SQLITE_ROW) {
        if (meta.columnText(0) == "container") def.name = std::string(meta.columnText(1));
        if (meta.columnText(0) == "schema_version") {
            const std::string_view text = meta.columnText(1);
            // Empty or non-numeric text and a number beyond the range of schemaVersion are
            // refused. Without a schema_version row the field keeps its default.
            if (std::from_chars(text.data(), text.data() + text.size(), def.schemaVersion).ec != std::errc())
                return DbResult::failure(DbCode::Error, schema + ": unreadable schema version '" + std::string(text) + "'");
        }
    }
    Statement tables(db, "SELECT name FROM " + p + "_catalog_tables ORDER BY ordinal");
    // Prepared once and run again for each table with its name bound, hence the reset before every
    // bind in the loop below.
    Statement fields(db, "SELECT name, type, width, decimals FROM " + p + "_catalog_fields WHERE table_name = ? ORDER BY ordinal");
    Statement tags(db, "SELECT name, parts, live_rows_only, is_primary FROM " + p +
                           "_catalog_tags WHERE table_name = ? ORDER BY ordinal");
    if (!tables.valid() || !fields.valid() || !tags.valid())
        return DbResult::failure(DbCode::Error, tables.error() + fields.error() + tags.error());
    const auto tooMany = [&](const std::string& what, int limit) {
        return DbResult::failure(DbCode::InvalidValue,
                                 schema + ": " + what + ": more than " + std::to_string(limit) + " in the catalog");
    };
    while (tables.step() == SQLITE_ROW) {
        // The limit is tested before the row is added, here and for fields, tags and views, so an
        // overlong catalog ends the read early instead of filling memory first.
        if (def.tables.size() >= std::size_t(SchemaLimits::kMaxTables)) return tooMany("tables", SchemaLimits::kMaxTables);
        TableDef t;
        t.name = std::string(tables.columnText(0));
        fields.reset();
        fields.bindText(1, t.name);
        while (fields.step() == SQLITE_ROW) {
            if (t.fields.size() >= std::size_t(SchemaLimits::kMaxFields))
                return tooMany("table " + t.name + ": fields", SchemaLimits::kMaxFields);
            t.fields.push_back({std::string(fields.columnText(0)), typeFromLetter(fields.columnText(1)),
                                clampedInt(fields.columnInt(2)), clampedInt(fields.columnInt(3))});
        }
        tags.reset();
        tags.bindText(1, t.name);
        while (tags.step() == SQLITE_ROW) {
            if (t.tags.size() >= std::size_t(SchemaLimits::kMaxTags))
                return tooMany("table " + t.name + ": tags", SchemaLimits::kMaxTags);
            // The columns follow the member order of TagDef: name, parts, live rows only, primary.
            // Swapping the two flags would still compile.
            t.tags.push_back({std::string(tags.columnText(0)), partsFrom(tags.columnText(1)), tags.columnInt(2) != 0,
                              tags.columnInt(3) != 0});
        }
        def.tables.push_back(std::move(t));
    }
    Statement views(db, "SELECT definition FROM " + p + "_catalog_views ORDER BY ordinal");
    if (!views.valid()) return DbResult::failure(DbCode::Error, views.error());
    while (views.step() == SQLITE_ROW) {
        // Views share the limit of the tables.
        if (def.views.size() >= std::size_t(SchemaLimits::kMaxTables)) return tooMany("views", SchemaLimits::kMaxTables);
        def.views.push_back(viewFrom(views.columnText(0)));
    }
    // The counts were checked while reading; this pass over the finished definition is where
    // numbers kept out of range by clampedInt and jsonInt are meant to show up.
    if (const std::string problem = schemaLimitProblem(def); !problem.empty())
        return DbResult::failure(DbCode::InvalidValue, schema + ": " + problem);
    *out = std::move(def);
    return DbResult::success();
}

}  // namespace orlex::db
