// The selections of the label and barcode runs as SQL over the register, the print table
// of the label run (each row repeated by its copy count) and the names the barcode run
// adds after the copies list. Typed criteria are bound, never part of the SQL text.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/DataSession.h"
#include "platform/text/Date.h"
#include "reports/ReportQuery.h"

namespace orlex::assets {

struct LabelCriteria {
    std::string assetFrom;  // padded to 20 or not: compared without trailing blanks
    std::string assetTo;
    std::string kind;
    std::string department;
    std::string keeper;
    std::string company;
    int dataType = 1;  // 1 排除無帳, 2 僅列印無帳, 3 全部
};

struct BarcodeCriteria : LabelCriteria {
    text::Date acquiredFrom;  // empty: no lower bound
    text::Date acquiredTo;    // empty: no upper bound
    std::string slip;         // blank: the asset-number range selects
};

// Every field of asset, in the register's order, for the assets of the criteria in
// asset-number order.
reports::ReportQuery labelQuery(const LabelCriteria& criteria);

// The barcode working table's rows: the slip's counted quantity first when a slip is
// given (its lines joined to the register, the range unused), every asset field, and the
// names of the custodian, department and company (cut to 30) the rows hold. nusey holds the copies: 1, or the counted quantity.
reports::ReportQuery barcodeQuery(const BarcodeCriteria& criteria);
// The types the barcode working table gives its own columns (nusey widened to N(6,0)).
std::vector<db::FieldDef> barcodeColumnTypes();
// The table name the barcode working table is declared with, for set-based writes to it.
std::string barcodeTableName();
// The barcode working table: a free table at `file`, open under `alias`, holding the
// rows of barcodeQuery; null with the reason in `result`.
db::Cursor* buildBarcodeTable(db::DataSession& session, const BarcodeCriteria& criteria, const std::filesystem::path& file,
                              const std::string& alias, db::DbResult* result);
// The slip's lines whose asset is not in the register, in number order.
std::vector<std::string> slipAssetsMissing(db::DataSession& session, const std::string& slip);

// The nine fields a label prints.
const std::vector<std::string>& labelFields();
// Fills `printAlias` (empty, the working table's structure) from `workingAlias`: rows
// with a blank asset number dropped, each other row `nusey` times in working order, with
// only the label fields filled.
db::DbResult fillPrintTable(db::DataSession& session, const std::string& workingAlias, const std::string& printAlias);

// Drops the working rows with a blank asset number and sets keepname, deptname and
// titlename (cut to 30) again from the codes the rows now hold (after the copies list);
// an unknown code gives a blank.
db::DbResult addBarcodeNames(db::DataSession& session, const std::string& workingAlias);

}  // namespace orlex::assets
