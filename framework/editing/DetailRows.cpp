// Line operations of the detail grid, done in memory over the cursor's buffer.
#include "framework/editing/DetailRows.h"

#include <algorithm>

#include <vector>

#include <QSignalBlocker>

#include "platform/db/Cursor.h"

namespace orlex::framework {

std::string DetailRows::lineNumberField(const db::Cursor& cursor) {
    for (const char* name : {"line_no", "no"}) {
        const db::FieldDef* f = cursor.field(name);
        if (f && (f->type == db::FieldType::Numeric || f->type == db::FieldType::Integer)) return f->name;
    }
    return {};
}

long DetailRows::positionOf(const db::Cursor& cursor) { return cursor.eof() ? 0 : cursor.position() + 1; }

namespace {

db::Value numberFor(const db::FieldDef& field, long n) {
    return field.type == db::FieldType::Integer ? db::Value::integer(std::int32_t(n)) : db::Value::numeric(n);
}

}  // namespace

void DetailRows::renumber(db::Cursor& cursor) {
    const std::string field = lineNumberField(cursor);
    if (field.empty()) return;
    const db::FieldDef& def = *cursor.field(field);
    long n = 0;
    for (cursor.goTop(); !cursor.eof(); cursor.skip()) {
        const db::Value wanted = numberFor(def, ++n);
        if (!(cursor.value(field) == wanted)) cursor.replace(field, wanted);
    }
}

void DetailRows::numberUnnumbered(db::Cursor& cursor) {
    const std::string field = lineNumberField(cursor);
    if (field.empty()) return;
    const db::FieldDef& def = *cursor.field(field);
    long highest = 0;
    for (cursor.goTop(); !cursor.eof(); cursor.skip()) highest = std::max(highest, long(cursor.value(field).number().toLongLong()));
    for (cursor.goTop(); !cursor.eof(); cursor.skip()) {
        if (cursor.value(field).number().isZero()) cursor.replace(field, numberFor(def, ++highest));
    }
    cursor.goTop();
}

void DetailRows::appendNumbered(db::Cursor& cursor) {
    const long rows = cursor.count();
    cursor.appendBlank();
    // A grid told of the new row may have moved the pointer: the number goes on the new row.
    const int added = cursor.rowCount() - 1;
    if (cursor.currentModelRow() != added) cursor.goModelRow(added);
    const std::string field = lineNumberField(cursor);
    if (!field.empty()) cursor.replace(field, numberFor(*cursor.field(field), rows + 1));
}

// Every visible row deleted and appended again in order, with a blank row after the
// `blankAfter`-th (none when negative), numbered when asked.
void DetailRows::rewrite(db::Cursor& cursor, long blankAfter, bool renumber) {
    std::vector<db::Record> rows;
    {
        // Read without telling the grid of each move: a grid that follows the pointer
        // may move it again while the rows are read, and rows would be lost.
        const QSignalBlocker quiet(&cursor);
        for (cursor.goTop(); !cursor.eof(); cursor.skip()) rows.push_back(cursor.scatter());
    }
    if (blankAfter >= 0) rows.insert(rows.begin() + blankAfter, db::Record());
    cursor.deleteWhere();
    const std::string field = renumber ? lineNumberField(cursor) : std::string();
    long n = 0;
    for (db::Record& row : rows) {
        ++n;
        if (!field.empty()) row.set(field, numberFor(*cursor.field(field), n));
        cursor.appendBlank();
        if (!row.empty()) cursor.gather(row);
    }
}

bool DetailRows::insertAfterCurrent(db::Cursor& cursor) {
    if (cursor.eof()) return false;
    const long p = positionOf(cursor);
    rewrite(cursor, p, true);
    cursor.goTop();
    cursor.skip(p);
    return true;
}

bool DetailRows::deleteCurrent(db::Cursor& cursor, bool renumber) {
    if (cursor.eof()) return false;
    const long p = positionOf(cursor);
    cursor.deleteRecord();
    rewrite(cursor, -1, renumber);
    cursor.goTop();
    if (p > 2) cursor.skip(p - 2);
    return true;
}

bool DetailRows::copyCurrent(db::Cursor& cursor) {
    if (cursor.eof()) return false;
    db::Record copy;
    for (const db::FieldDef& f : cursor.fields())
        if (f.type != db::FieldType::Memo) copy.set(f.name, cursor.value(f.name));
    cursor.appendBlank();
    cursor.gather(copy);
    if (!lineNumberField(cursor).empty()) renumber(cursor);
    return true;
}

}  // namespace orlex::framework
