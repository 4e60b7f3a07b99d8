// Reads the users and rights tables in stored order; no row is written.
#include "shell/LoginCheck.h"

#include "shell/PasswordVerifier.h"

namespace orlex::shell {
namespace {

// Decides whether a typed user code and password may enter, and loads that user's rights. The
// typed values go through normalised() first, because check() compares the user code at its full
// padded width. check() then makes two passes with forEachRow(): one finds the user and the
// verifier, the other gathers the rights rows under the code found. Each step that fails ends the
// check with its own result, which messageOf() turns into text.
constexpr int kIdWidth = 10;
constexpr int kPasswordWidth = 15;

QString text(const db::Cursor& cursor, const char* field) {
    return QString::fromStdString(cursor.value(field).text());
}

// Runs `visit` over every row of a table in record order, under a private alias.
template <typename Visit>
bool forEachRow(db::DataSession& session, const char* table, Visit visit) {
    const std::string alias = std::string("_login_") + table;
    db::DbResult opened;
    db::Cursor* cursor = session.use(table, alias, &opened);
    if (!cursor || !opened.ok()) return false;
    for (cursor->goTop(); !cursor->eof(); cursor->skip()) {
        // Stopping early still reaches the close below and counts as a successful read.
        if (!visit(*cursor)) break;
    }
    session.close(alias);
    return true;
}

}  // namespace

LoginValues LoginValues::normalised(const QString& typedId, const QString& typedPassword) {
    LoginValues values;
    // "amy" becomes "amy" and seven blanks; cutting before padding gives exactly 10 characters.
    values.userId = typedId.trimmed().left(kIdWidth).leftJustified(kIdWidth, QLatin1Char(' '));
    values.password = typedPassword.trimmed().left(kPasswordWidth);
    return values;
}

std::optional<RightsCellPair> LoginCheck::pairOfFunction(const QString& funno) {
    bool menuOk = false;
    bool barOk = false;
    // "03-12" gives menu 3 and bar 12; the third character is not looked at.
    const int menu = funno.mid(0, 2).trimmed().toInt(&menuOk);
    const int bar = funno.mid(3, 2).trimmed().toInt(&barOk);
    if (!menuOk || !barOk) return std::nullopt;
    return RightsCellPair{menu, bar};
}

LoginCheck::Result LoginCheck::check(const LoginValues& values, core::RightsMatrix& rights,
                                     QString* userCode) const {
    std::optional<QString> code;
    QString verifier;
    const bool usersRead = forEachRow(session_, "usermark", [&](const db::Cursor& row) {
        const QString logno = text(row, "logno");
        // The stored code is brought to the same width, so trailing blanks do not matter, but
        // upper and lower case do.
        if (logno.left(kIdWidth).leftJustified(kIdWidth, QLatin1Char(' ')) != values.userId) return true;
        // Kept as stored, not padded, because the rights rows are compared with this exact text.
        code = logno;
        verifier = text(row, "logid");
        return false;  // the first in stored order is the user
    });
    if (!usersRead) return Result::Failed;
    if (!code) return Result::UnknownUser;
    if (!PasswordVerifier::matches(verifier, values.password)) return Result::WrongPassword;

    core::RightsMatrix loaded;
    bool anyRow = false;
    const bool rightsRead = forEachRow(session_, "useritem", [&](const db::Cursor& row) {
        if (text(row, "logno") != *code) return true;
        // Set before the function code is parsed, so a row with an unreadable code still counts as
        // a rights row.
        anyRow = true;
        if (const auto pair = pairOfFunction(text(row, "funno"))) {
            loaded.setCell(pair->menu, pair->bar, text(row, "usright"));
        }
        return true;
    });
    if (!rightsRead) return Result::Failed;
    if (!anyRow) return Result::NoRights;
    // The caller's matrix is replaced only here, after the last possible refusal.
    rights = loaded;
    if (userCode) *userCode = *code;
    return Result::Accepted;
}

QString LoginCheck::messageOf(Result result) {
    switch (result) {
    case Result::Accepted: return {};
    case Result::UnknownUser: return QStringLiteral("W無此使用識別碼,請重新輸入");
    case Result::WrongPassword: return QStringLiteral("W密碼不符;請重新輸入");
    case Result::NoRights: return QStringLiteral("W使用等級未建立,請洽系統管理員");
    case Result::Failed: return QStringLiteral("W使用者資料無法讀取,請洽系統管理員");
    }
    return {};
}

}  // namespace orlex::shell
