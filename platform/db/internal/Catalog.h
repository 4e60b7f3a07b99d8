// The catalog inside every container and free table (tables _catalog_*): tables, fields,
// tags and primary keys, view definitions and the schema version.
#pragma once

#include <sqlite3.h>

#include <string>

#include "platform/db/DbResult.h"
#include "platform/db/Schema.h"

namespace orlex::db {

class Catalog {
public:
    // Creates the catalog tables in schema (empty).
    static DbResult create(sqlite3* db, const std::string& schema, const std::string& containerName, int version);
    static DbResult addTable(sqlite3* db, const std::string& schema, const TableDef& table);
    static DbResult addView(sqlite3* db, const std::string& schema, int ordinal, const ViewDef& view);
    // Reads the whole definition back.
    static DbResult read(sqlite3* db, const std::string& schema, ContainerDef* out);

    // SELECT of a table's rows not deleted, with the record number as _recno: the body of
    // the live-rows views through which every query reads a table.
    static std::string liveRowsSelect(const std::string& schema, const TableDef& table);

    // CREATE TABLE and CREATE INDEX statements of a table.
    static std::string tableDdl(const std::string& schema, const TableDef& table);
    static DbResult createTable(sqlite3* db, const std::string& schema, const TableDef& table);
};

}  // namespace orlex::db
