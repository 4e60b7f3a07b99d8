// One query per read into a cursor of its own, closed again at once.
#include "shell/home/BulletinStore.h"

#include "platform/db/Cursor.h"

namespace orlex::shell::home {
namespace {

// Reads bulletin rows from the database and turns them into plain values. The three read methods
// pass their SQL, parameters and a small reading function to withRows, which owns the cursor's
// lifetime. The cursors share one alias, so a read must not be started from within another's
// reading function.
constexpr const char* kAlias = "_pubmsg_read";

// Runs the query, hands the cursor to `read` and closes it; the selected alias stays.
template <typename Read>
void withRows(db::DataSession& session, const std::string& sql, const db::Params& params, Read read) {
    const std::string selected = session.selectedAlias();
    // When the query gives no cursor, the reading function is not called and the caller returns
    // its untouched default: no lines, an empty text or no value.
    if (db::Cursor* rows = session.query(sql, params, kAlias)) {
        read(*rows);
        session.close(kAlias);
    }
    // An empty alias means no work area was selected before, so there is nothing to go back to.
    if (!selected.empty()) session.select(selected);
}

}  // namespace

std::vector<BulletinStore::Line> BulletinStore::published(int limit) const {
    std::vector<Line> lines;
    withRows(session_, "SELECT pkno, pubdate, pubrem FROM \"as\".cr_pubmsg WHERE pubmark = 1 ORDER BY pubdate DESC", {},
             [&](db::Cursor& rows) {
                 // The limit is applied here and not in the SQL: with 20 published rows and a
                 // limit of 15, reading stops after the fifteenth. A limit of 0 gives no lines.
                 for (rows.goTop(); !rows.eof() && int(lines.size()) < limit; rows.skip()) {
                     Line line;
                     line.pkno = rows.value("pkno").integerValue();
                     line.date = rows.value("pubdate").dateValue();
                     line.text = QString::fromStdString(rows.value("pubrem").text());
                     lines.push_back(line);
                 }
             });
    return lines;
}

QString BulletinStore::fullText(int pkno) const {
    QString memo;
    db::Params params;
    params.set("pkno", db::Value::integer(pkno));
    withRows(session_, "SELECT pubmemo FROM \"as\".cr_pubmsg WHERE pkno = :pkno ORDER BY pubdate DESC", params,
             [&](db::Cursor& rows) {
                 rows.goTop();
                 if (!rows.eof()) memo = QString::fromStdString(rows.value("pubmemo").text());
             });
    return memo;
}

std::optional<QString> BulletinStore::tickerText(int order) const {
    std::optional<QString> text;
    db::Params params;
    params.set("runorder", db::Value::integer(order));
    withRows(session_, "SELECT pubrem FROM \"as\".cr_pubmsg WHERE runorder = :runorder AND runmark = 1", params,
             [&](db::Cursor& rows) {
                 rows.goTop();
                 // A row whose text is empty still sets the optional, so callers can tell it from
                 // having no matching row.
                 if (!rows.eof()) text = QString::fromStdString(rows.value("pubrem").text());
             });
    return text;
}

}  // namespace orlex::shell::home
