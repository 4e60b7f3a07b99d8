// Catalogue comparison and rebuild of the users' rights rows.
#include "shell/users/RightsCatalogue.h"

#include <QHash>

#include "platform/db/Cursor.h"

namespace orlex::shell::users {
namespace {

// Texts compare as stored: trailing blanks do not count, leading ones do.
QString textOf(const db::Cursor& cursor, const char* field) {
    QString text = QString::fromStdString(cursor.value(field).text());
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

int numberOf(const db::Cursor& cursor, const char* field) {
    // The value is narrowed to int, which suits menu positions but would not keep larger numbers.
    return int(cursor.value(field).number().toLongLong());
}

}  // namespace

QString rightsString(const RightsFlags& flags) {
    QString out;
    for (bool on : flags) out += on ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

RightsFlags afterUsableChanged(RightsFlags flags) {
    bool anyOther = false;
    // Counting starts at 1, because the usable flag itself must not count: otherwise switching it
    // on would look as if another flag were already set, and the other nine would stay off.
    for (std::size_t n = 1; n < flags.size(); ++n) anyOther = anyOther || flags[n];
    if (!flags[0]) {
        flags.fill(false);
    } else if (!anyOther) {
        flags.fill(true);
    }
    return flags;
}

bool catalogueChanged(const std::vector<RightsRow>& catalogue, const std::vector<RightsRow>& userRows) {
    QHash<QString, QString> nameByCode;
    // With duplicate codes the first row decides; without the check, insert() would let the last
    // one win.
    for (const RightsRow& row : userRows)
        if (!nameByCode.contains(row.funno)) nameByCode.insert(row.funno, row.funname);
    for (const RightsRow& function : catalogue) {
        const auto found = nameByCode.constFind(function.funno);
        // The end test must come first, since the iterator may not be dereferenced when the code
        // was not found.
        if (found == nameByCode.constEnd() || *found != function.funname) return true;
    }
    return false;
}

std::vector<RightsRow> rebuiltRows(const std::vector<RightsRow>& catalogue, const std::vector<RightsRow>& stored) {
    // Keyed by name, not code: a function moved from code "05" to "07" keeps its flags, while a
    // renamed one starts with every flag on even if its code stayed.
    QHash<QString, RightsFlags> flagsByName;
    for (const RightsRow& row : stored)
        if (!flagsByName.contains(row.funname)) flagsByName.insert(row.funname, row.flags);
    std::vector<RightsRow> rows;
    rows.reserve(catalogue.size());
    // `row` is a copy of the catalogue row, so code, menu position and remark come from the
    // catalogue and only the flags from the stored row.
    for (RightsRow row : catalogue) {
        const auto found = flagsByName.constFind(row.funname);
        if (found != flagsByName.constEnd()) {
            row.flags = *found;
        } else {
            row.flags.fill(true);
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<RightsRow> rowsOf(db::Cursor& cursor) {
    std::vector<RightsRow> rows;
    // Only ok0 is tested, so a table that has it must also have ok1 to ok9. Without it the flags
    // stay off, as RightsRow sets them.
    const bool withFlags = cursor.field("ok0") != nullptr;
    // The walk leaves the cursor at the end of the table; a caller that needs its old position has
    // to restore it.
    for (cursor.goTop(); !cursor.eof(); cursor.skip()) {
        RightsRow row;
        row.funno = textOf(cursor, "funno");
        row.funname = textOf(cursor, "funname");
        row.menucol = numberOf(cursor, "menucol");
        row.menurow = numberOf(cursor, "menurow");
        row.rem = textOf(cursor, "rem");
        if (withFlags) {
            for (std::size_t n = 0; n < row.flags.size(); ++n)
                row.flags[n] = cursor.value("ok" + std::to_string(n)).logicalValue();
        }
        rows.push_back(row);
    }
    return rows;
}

bool readCatalogue(db::DataSession& session, const std::filesystem::path& file, std::vector<RightsRow>* rows) {
    if (!std::filesystem::exists(file)) return false;
    const std::string remembered = session.selectedAlias();
    const std::string alias = "users_catalogue";
    db::Cursor* catalogue = session.useFreeTable(file, alias);
    const bool opened = catalogue && catalogue->field("funno") && catalogue->field("funname");
    // The rows are copied out before the table is closed below. If a required field is missing,
    // `rows` stays untouched, but the table is closed all the same.
    if (opened) *rows = rowsOf(*catalogue);
    if (catalogue) session.close(alias);
    if (!remembered.empty()) session.select(remembered);
    return opened;
}

}  // namespace orlex::shell::users
