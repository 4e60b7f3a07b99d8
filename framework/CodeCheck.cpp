// Code look-ups by query or index search.
#include "framework/CodeCheck.h"

#include <cctype>

#include "framework/EditStateMachine.h"
#include "framework/stdforms.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::framework {
namespace {

// Decides whether a typed code may stand, from the edit state, the field's settings and a look-up
// in the owning table. validate first lets through the cases that need no look-up, then calls
// exists, which either seeks on an open cursor's tag or runs a query. exists keeps "not found"
// apart from "could not look", but validate treats the two alike. The name test here guards the
// query, whose table and key names are joined into the SQL text.
bool plainIdentifier(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    }
    return true;
}

}  // namespace

std::optional<bool> CodeCheck::exists(db::DataSession& session, const CodeFieldSettings& settings, CodeLookup lookup,
                                      const QString& code) {
    const std::string table = db::lowerName(settings.table.trimmed().toStdString());
    const std::string key = db::lowerName(settings.keyField.trimmed().toStdString());
    if (lookup == CodeLookup::IndexSearch) {
        db::Cursor* cursor = session.cursor(table);
        if (!cursor || !cursor->field(key)) return std::nullopt;
        const std::string previous = cursor->order();
        if (!cursor->setOrder(db::lowerName(settings.order.trimmed().toStdString()))) return std::nullopt;
        const bool found = cursor->seek(db::Value::character(text::alltrim(code.toStdString())));
        if (previous != cursor->order()) {
            // The record number is taken before the old order returns, and the cursor is then put
            // back on the row found. After a hit the cursor therefore stays on the matching row; a
            // miss restores the order only.
            const std::int64_t at = cursor->recno();
            cursor->setOrder(previous);
            if (found) cursor->goRecord(at);
        }
        return found;
    }
    const auto def = session.tableDef(table);
    if (!def || !plainIdentifier(table) || !plainIdentifier(key)) return std::nullopt;
    const db::FieldDef* keyDef = nullptr;
    for (const db::FieldDef& f : def->fields) {
        if (db::sameName(f.name, key)) keyDef = &f;
    }
    if (!keyDef) return std::nullopt;
    // Stored texts are right-trimmed: the padded code compares as its cut, trimmed form.
    std::string typed = code.toStdString();
    // With a key width of 6, "A1" is padded to six bytes and trimmed back to "A1", while
    // "ABCDEFGH" is cut to "ABCDEF". Keys of other types are compared with the code as typed.
    if (keyDef->type == db::FieldType::Character) typed = text::rtrim(text::big5Cut(text::big5Pad(typed, keyDef->width), keyDef->width));
    db::Params params;
    params.set("code", db::Value::character(typed));
    db::DbResult result;
    const auto row = session.queryValue("SELECT 1 FROM " + table + " WHERE " + key + " = :code LIMIT 1", params, &result);
    if (!result) return std::nullopt;
    return row.has_value();
}

CodeVerdict CodeCheck::validate(db::DataSession& session, const CodeFieldSettings& settings, CodeLookup lookup,
                                const QString& code, int state, QVariant& pfuture2) {
    // Tested before anything else, so the mark is used up by this one call even when a later rule
    // would have accepted the code anyway.
    if (pfuture2.toString() == stdforms::windowsMark()) {
        pfuture2 = QString();
        return CodeVerdict::Accepted;
    }
    if (state == int(EditState::Undoing)) return CodeVerdict::Accepted;
    if (code.trimmed().isEmpty()) return CodeVerdict::Accepted;
    // Only state 1 turns the rule round: a main key that already exists is refused there but
    // accepted in state 3.
    const bool newMainKey = settings.mainKey && state == int(EditState::New);
    // A look-up that could not run counts as not found, so an ordinary code is then refused as
    // unknown unless the field lets unknown codes through.
    if (exists(session, settings, lookup, code).value_or(false)) {
        return newMainKey ? CodeVerdict::RefusedExisting : CodeVerdict::Accepted;
    }
    if (newMainKey || settings.letUnknownThrough) return CodeVerdict::Accepted;
    return CodeVerdict::RefusedUnknown;
}

}  // namespace orlex::framework
