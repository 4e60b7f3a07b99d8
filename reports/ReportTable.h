// The report table of a run: a free table holding the query's rows, built either by one
// INSERT ... SELECT (when every computed column of the query has its declared type) or by
// copying the query's cursor into it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/DataSession.h"
#include "reports/ReportQuery.h"

namespace orlex::reports {

// The table, open under `alias`, or null with the reason in `result`; `scratch` is an
// alias the build may use for a moment; `tableName` is the name the table is declared with.
db::Cursor* buildReportTable(db::DataSession& session, const ReportQuery& query, const std::vector<db::FieldDef>& types,
                             bool typesComplete, const std::filesystem::path& file, const std::string& alias,
                             const std::string& scratch, db::DbResult* result,
                             const std::string& tableName = "REPORT");

}  // namespace orlex::reports
