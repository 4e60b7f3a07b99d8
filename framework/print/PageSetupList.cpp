// The csResult list of a confirmed page set-up, built as one query over its rows.
#include "framework/print/PageSetupList.h"

#include "platform/report/output/PrinterDialogService.h"
#include "platform/report/output/PrinterSetup.h"

namespace orlex::framework {

db::DbResult PageSetupList::setprinter(report::PrinterDialogService& dialogs, db::DataSession& session,
                                       bool english) {
    const std::optional<report::PageSetupChoice> choice = dialogs.pageSetup();
    if (!choice) return db::DbResult::success();

    const std::vector<report::PrinterSetupRow> rows = report::PrinterSetup::rows(*choice, english);
    std::string sql;
    db::Params params;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string n = std::to_string(i);
        if (i > 0) sql += " UNION ALL ";
        sql += "SELECT :s" + n + " AS src, :n" + n + " AS name, :v" + n + " AS value, " + n + " AS seq";
        params.set("s" + n, db::Value::character(rows[i].src.toStdString()));
        params.set("n" + n, db::Value::character(rows[i].name.toStdString()));
        params.set("v" + n, db::Value::character(rows[i].value.toStdString()));
    }
    // The rows keep the dialog's order; the ordering column stays out of the cursor.
    sql = "SELECT src, name, value FROM (" + sql + ") ORDER BY seq";

    const std::string previous = session.selectedAlias();
    db::DbResult result;
    session.query(sql, params, kAlias, &result,
                  {db::FieldDef::C("src", 20), db::FieldDef::C("name", 40), db::FieldDef::C("value", 80)});
    if (!previous.empty() && !db::sameName(previous, kAlias)) session.select(previous);
    return result;
}

}  // namespace orlex::framework
