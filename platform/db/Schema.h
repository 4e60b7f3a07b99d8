// Declarative description of containers, tables, tags and views.
// The data model writes its four containers in these terms; the engine creates them from
// it and records it in each container's catalog.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orlex::db {

// C(n), N(w,d), D, M, L, I.
enum class FieldType { Character, Numeric, Date, Memo, Logical, Integer };

struct FieldDef {
    std::string name;   // lower case as written in the table lists
    FieldType type = FieldType::Character;
    int width = 0;      // C: bytes of Big5 text; N: characters with sign and point; others 0
    int decimals = 0;   // N only

    static FieldDef C(std::string n, int w) { return {std::move(n), FieldType::Character, w, 0}; }
    static FieldDef N(std::string n, int w, int d = 0) { return {std::move(n), FieldType::Numeric, w, d}; }
    static FieldDef D(std::string n) { return {std::move(n), FieldType::Date, 8, 0}; }
    static FieldDef M(std::string n) { return {std::move(n), FieldType::Memo, 0, 0}; }
    static FieldDef L(std::string n) { return {std::move(n), FieldType::Logical, 1, 0}; }
    static FieldDef I(std::string n) { return {std::move(n), FieldType::Integer, 4, 0}; }
};

// One part of a tag expression: a field alone, or a number written as fixed-width text
// (`str(field, width, decimals)`). Character parts are padded to the field's width when
// the tag has more than one part.
struct TagPart {
    std::string field;
    int strWidth = 0;     // > 0: the number turned into right-aligned text of this width
    int strDecimals = 0;

    static TagPart F(std::string f) { return {std::move(f), 0, 0}; }
    static TagPart Str(std::string f, int w, int d) { return {std::move(f), w, d}; }
};

struct TagDef {
    std::string name;              // "kindn"
    std::vector<TagPart> parts;    // in expression order
    bool liveRowsOnly = false;     // filtered to the rows not deleted
    bool primary = false;          // primary key: unique over the rows not deleted
};

struct TableDef {
    std::string name;              // upper case as the builder writes it: "ASTKIND"
    std::vector<FieldDef> fields;  // in table order
    std::vector<TagDef> tags;      // in creation order (the primary key last)
};

// Where a view's parameter value comes from when the view is queried or re-queried.
struct ViewParamDef {
    enum class Source {
        None,
        FormProperty,  // a property of the form set that opened the view (pKeyvalue)
        CursorField,   // a field of the current row of another cursor of the data session
    };
    Source source = Source::None;
    std::string name;      // placeholder in the view's SQL, without the colon: "pkeyvalue"
    std::string alias;     // CursorField: the other cursor's alias ("asdep_v")
    std::string field;     // CursorField: its field ("tradeno")
    FieldDef type;         // the parameter's type (blank/empty value when there is no row)
};

struct ViewFieldDef {
    std::string name;          // column name in the view
    std::string expression;    // SQL over the sources: "astkind.kindno"
    FieldDef declared;         // declared type (may narrow the base field's)
    bool key = false;          // identifies the row in an update
    bool updatable = false;    // a change is written back
    std::string updateName;    // "as.astkind.kindno"; empty when the view names no update table
    bool nullable = false;     // only where a left join leaves the field empty
};

struct ViewJoinDef {
    std::string table;  // joined table of the same container
    std::string on;     // SQL join condition
};

struct ViewDef {
    std::string name;                 // "ASTKIND_V"
    std::string openAlias;            // cursor alias when it differs from the name ("dept_sv")
    std::string from;                 // base table
    std::optional<ViewJoinDef> leftJoin;
    std::vector<ViewFieldDef> fields; // in column order
    std::string where;                // SQL condition; may use :<param.name>; empty = all rows
    std::string orderBy;              // SQL order list; empty = stored order
    ViewParamDef param;
    bool sendUpdates = false;
    std::string updateTable;          // empty on the read-only views that name none
};

struct ContainerDef {
    std::string name;                 // "as", "st", "ga", "sg"
    int schemaVersion = 1;
    std::vector<TableDef> tables;     // in builder order
    std::vector<ViewDef> views;       // in builder order
};

}  // namespace orlex::db

namespace orlex::db {

// The engine's limits on a definition. Catalogs are input (a restored or linked container,
// a saved table), so they are checked against these when they are read.
struct SchemaLimits {
    static constexpr int kMaxCharWidth = 65535;  // C, in Big5 bytes
    static constexpr int kMaxNumberWidth = 64;   // N and every other type
    static constexpr int kMaxDecimals = 18;
    static constexpr int kMaxTables = 1000;      // and views
    static constexpr int kMaxFields = 1999;      // SQLite's 2000 columns less the deleted flag
    static constexpr int kMaxTags = 256;         // per table
    static constexpr int kMaxTagParts = 64;
};
// "" when the definition keeps within SchemaLimits; otherwise what breaks them, naming
// the table (or view) and field: "table ASSET, field cost: decimals 1000000000 beyond 18".
std::string schemaLimitProblem(const ContainerDef& container);

// The type in the notation of the table lists: "C(10)", "N(14,4)", "N(5)", "D", "M", "L", "I".
std::string typeNotation(const FieldDef& field);
// The tag expression as text: "tradeno+str(pkno,5,0)".
std::string tagExpression(const TagDef& tag);

}  // namespace orlex::db
