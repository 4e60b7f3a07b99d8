/*
 * Hands the current order to a separate display program through two small free tables. Writes to
 * existing tables go through withTable, which opens the file, runs one piece of work and closes it
 * again, leaving the session's selected alias as it was. The summary table also carries the start
 * request in autoexit: ensureSummaryTable creates it with -1, and startRequest turns that into 1
 * and launches the program. ensureSummaryTable therefore has to come first on a new folder, as the
 * writers skip a missing file.
 */
#include "pos/core/SecondScreen.h"

#include "platform/db/DataSession.h"
#include "platform/host/ProgramLauncher.h"
#include "platform/text/StringFunctions.h"

namespace orlex::pos {
namespace {

const char* const kAlias = "scr2_data";
const char* const kDetailAlias = "scr2_datai";

db::Value textValue(const QString& s) { return db::Value::character(s.toStdString()); }

// Opens the free table, runs `write` on it and closes it again; the selected alias stays.
template <typename Write>
bool withTable(db::DataSession& session, const std::filesystem::path& file, const char* alias, Write write) {
    // The error_code overload reports a file system error as a false result instead of throwing,
    // so an unreadable folder is treated like a missing table.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return false;
    // Taken before the table is opened, because opening may move the selection.
    const std::string selected = session.selectedAlias();
    db::Cursor* cursor = session.useFreeTable(file, alias);
    bool ok = false;
    if (cursor) ok = write(*cursor);
    session.close(alias);
    // An alias equal to the one just closed is not selected again, since it no longer exists.
    if (!selected.empty() && selected != alias) session.select(selected);
    return ok;
}

// Clears the texts and amounts and sets autoexit on the cursor's current row; datadate is left
// alone. The caller positions the cursor, and the result is that of the update.
bool resetRow(db::Cursor& cursor, int autoexit) {
    cursor.replace("scr_line1", textValue({}));
    cursor.replace("scr_line2", textValue({}));
    cursor.replace("scr_line3", textValue({}));
    cursor.replace("itemcount", db::Value::integer(0));
    cursor.replace("tamount", db::Value::numeric({}));
    cursor.replace("cashpay", db::Value::numeric({}));
    cursor.replace("retcash", db::Value::numeric({}));
    cursor.replace("autoexit", db::Value::integer(autoexit));
    return cursor.tableUpdate().ok();
}

}  // namespace

// The session is kept by reference and must outlive this object.
SecondScreen::SecondScreen(db::DataSession& session, const QString& folder)
    : session_(session), folder_(folder.toStdString()) {}

db::TableDef SecondScreen::summaryDef() {
    using db::FieldDef;
    return {"SCR2_DATA",
            {FieldDef::D("datadate"), FieldDef::C("scr_line1", 100), FieldDef::C("scr_line2", 100),
             FieldDef::C("scr_line3", 100), FieldDef::I("itemcount"), FieldDef::N("tamount", 14, 4),
             FieldDef::N("cashpay", 14, 4), FieldDef::N("retcash", 14, 4), FieldDef::I("autoexit")},
            {}};
}

db::TableDef SecondScreen::detailDef() {
    using db::FieldDef;
    return {"SCR2_DATAI",
            {FieldDef::C("goodname2", 40), FieldDef::C("okind", 4), FieldDef::C("gnote2", 40), FieldDef::C("rem", 100),
             FieldDef::N("tradeqty", 12, 3), FieldDef::N("saleprice", 14, 4), FieldDef::N("prtmark", 3),
             FieldDef::N("pkno", 10), FieldDef::N("bpkno", 10)},
            {}};
}

std::filesystem::path SecondScreen::summaryFile() const { return folder_ / "scr2_data.db"; }
std::filesystem::path SecondScreen::detailFile() const { return folder_ / "scr2_datai.db"; }

SecondScreenSummary SecondScreen::summaryOf(const PosEnvironment& env, const OrderLine& line, long itemCount,
                                            const text::Decimal& total) {
    SecondScreenSummary s;
    s.line1 = line.goodname2.trimmed() + line.rem.trimmed();
    // str pads to the full width, so the blanks are trimmed off before the parts are joined.
    // Quantity 2, price 30 and amount 60 without decimals read "2 X 30=60".
    const auto field = [](const text::Decimal& n, int width, int decimals) {
        return QString::fromStdString(text::alltrim(text::str(n, width, decimals)));
    };
    s.line2 = field(line.tradeqty, 13, env.quantityDecimals()) + QStringLiteral(" X ") +
              field(line.saleprice, 14, env.priceDecimals()) + QStringLiteral("=") +
              field(lineAmount(line, env.amountDecimals()), 14, env.amountDecimals());
    s.itemCount = itemCount;
    s.total = total.rounded(env.amountDecimals());
    return s;
}

bool SecondScreen::writeSummary(const SecondScreenSummary& s) {
    return withTable(session_, summaryFile(), kAlias, [&](db::Cursor& cursor) {
        bool ok = true;
        // Every row is written, whatever their number; a table without rows writes nothing and
        // still returns true.
        for (cursor.goTop(); !cursor.eof(); cursor.skip()) {
            cursor.replace("scr_line1", textValue(s.line1));
            cursor.replace("scr_line2", textValue(s.line2));
            cursor.replace("scr_line3", textValue({}));
            cursor.replace("itemcount", db::Value::integer(std::int32_t(s.itemCount)));
            cursor.replace("tamount", db::Value::numeric(s.total));
            cursor.replace("cashpay", db::Value::numeric({}));
            cursor.replace("retcash", db::Value::numeric({}));
            // The update stands left of && so that it runs for each row even after an earlier one
            // failed; one failure still makes the result false.
            ok = cursor.tableUpdate().ok() && ok;
        }
        return ok;
    });
}

bool SecondScreen::appendDetail(const OrderLine& line, bool granted) {
    return withTable(session_, detailFile(), kDetailAlias, [&](db::Cursor& cursor) {
        cursor.appendBlank();
        cursor.replace("goodname2", textValue(line.goodname2));
        // Granted rows go out with okind and gnote2 blank, although the order line itself keeps
        // its values.
        cursor.replace("okind", textValue(granted ? QString() : line.okind));
        cursor.replace("gnote2", textValue(granted ? QString() : line.gnote2));
        cursor.replace("rem", textValue(line.rem));
        cursor.replace("tradeqty", db::Value::numeric(line.tradeqty));
        cursor.replace("saleprice", db::Value::numeric(line.saleprice));
        cursor.replace("prtmark", db::Value::numeric(line.prtmark));
        cursor.replace("pkno", db::Value::numeric(line.pkno));
        cursor.replace("bpkno", db::Value::numeric(line.bpkno));
        return cursor.tableUpdate().ok();
    });
}

bool SecondScreen::ensureSummaryTable() {
    std::error_code ec;
    // An existing file is accepted as it is, whatever its rows or autoexit hold.
    if (std::filesystem::exists(summaryFile(), ec)) return true;
    const std::string selected = session_.selectedAlias();
    db::Cursor* cursor = session_.createFreeTable(summaryFile(), summaryDef(), kAlias);
    bool ok = false;
    // The row is filled only when the append succeeded; -1 leaves a start request pending for
    // startRequest.
    if (cursor) ok = cursor->appendBlank().ok() && resetRow(*cursor, -1);
    session_.close(kAlias);
    if (!selected.empty()) session_.select(selected);
    return ok;
}

// Claims the request before launching: autoexit goes from -1 to 1 first, so a second call finds 1
// and starts nothing.
bool SecondScreen::startRequest(host::ProgramLauncher& launcher, const QString& program) {
    bool due = false;
    withTable(session_, summaryFile(), kAlias, [&](db::Cursor& cursor) {
        cursor.goTop();
        // The first row alone decides; an empty table or an autoexit of 0 or more means nothing is
        // due. The lambda's return value is not used here, as the outcome travels in `due`.
        if (cursor.eof() || cursor.value("autoexit").number().sign() >= 0) return true;
        due = true;
        for (; !cursor.eof(); cursor.skip()) resetRow(cursor, 1);
        return true;
    });
    if (!due) return false;
    // The table is closed again by now, so the started program finds it already reset and free to
    // open.
    if (launcher.startDetached(program, {})) return true;
    // The launch failed, so every row goes back to -1 and a later call can try again. The texts
    // and amounts cleared above stay cleared.
    withTable(session_, summaryFile(), kAlias, [&](db::Cursor& cursor) {
        for (cursor.goTop(); !cursor.eof(); cursor.skip()) {
            cursor.replace("autoexit", db::Value::integer(-1));
            cursor.tableUpdate();
        }
        return true;
    });
    return false;
}

}  // namespace orlex::pos
