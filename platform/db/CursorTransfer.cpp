// Copy to CSV, append-from with conversion by field name, and table maintenance.
#include <fstream>

#include "platform/db/Cursor.h"
#include "platform/db/internal/Catalog.h"
#include "platform/db/internal/CursorOps.h"
#include "platform/db/internal/FieldCodec.h"
#include "platform/db/internal/TagKey.h"
#include "platform/db/locks/LockManager.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::db {

using namespace cursorops;
using text::Decimal;

// Moves whole sets of rows in and out of a cursor and runs the upkeep of its table. The CSV export
// and the append both read rows through rowValues and pass over the ghost row. An append matches
// fields by name, sends each value through convert, and either inserts straight into the table or
// goes through appendBlank. The upkeep operations share one gate, maintenance, that must pass
// before they change anything, and they load the cursor again afterwards.
DbResult Cursor::copyToCsv(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return DbResult::failure(DbCode::Error, "cannot write " + file.string());
    CursorState& s = *state_;
    std::vector<std::size_t> cols;
    for (std::size_t i = 0; i < s.fields.size(); ++i)
        if (s.fields[i].type != FieldType::Memo) cols.push_back(i);
    std::string line;
    for (std::size_t c : cols) line += (line.empty() ? "" : ",") + s.fields[c].name;
    out << line << "\r\n";
    for (std::size_t r = 0; r < s.rows.size(); ++r) {
        if (static_cast<long>(r) == s.ghost) continue;
        line.clear();
        // The reference stays good only until another fetch lets this row's window go, so the line
        // is finished before the next row is read.
        const std::vector<Value>& values = rowValues(s, static_cast<long>(r));
        for (std::size_t k = 0; k < cols.size(); ++k) {
            const Value& v = values[cols[k]];
            const FieldDef& f = s.fields[cols[k]];
            if (k) line += ",";
            switch (f.type) {
            case FieldType::Character: {
                // Trailing blanks are dropped and the text is always quoted, with inner quotes
                // doubled: 5" pipe becomes "5"" pipe".
                std::string t = text::rtrim(v.text()), q = "\"";
                for (char ch : t) q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
                line += q + "\"";
                break;
            }
            case FieldType::Numeric: line += v.number().toString(f.decimals); break;
            case FieldType::Date: line += v.dateValue().storageText(); break;
            case FieldType::Logical: line += v.logicalValue() ? "T" : "F"; break;
            default: line += v.display(); break;
            }
        }
        out << line << "\r\n";
    }
    out.close();
    // Closing flushes the last buffered bytes, so the stream is tested after it; a full disk may
    // show up only here.
    return out ? DbResult::success() : DbResult::failure(DbCode::Error, "cannot write " + file.string());
}

namespace {

// The source value carried into the target field's type; the issue is filled in when
// it did not carry over whole.
Value convert(const Value& v, const FieldDef& to, std::optional<AppendIssue::Kind>* issue, std::string* detail) {
    const ValueKind k = v.kind();
    // Logical values count as numbers here, so they reach character and numeric fields through
    // number().
    const bool numberIn = k == ValueKind::Numeric || k == ValueKind::Integer || k == ValueKind::Logical;
    switch (to.type) {
    case FieldType::Character: {
        std::string t;
        if (k == ValueKind::Date) t = v.dateValue().storageText();
        else if (numberIn) t = text::alltrim(text::str(v.number(), 20, std::min(v.number().usedDecimals(), 8)));
        else t = v.text();
        // The width is measured without trailing blanks, so blanks alone never raise an issue. For
        // a width of 4, "AB" followed by six blanks passes, while "ABCDEF" is cut to "ABCD" and
        // the full text is kept in the detail.
        if (text::big5Width(text::rtrim(t)) > to.width) {
            *issue = AppendIssue::Kind::Cut;
            *detail = t;
            t = text::big5Cut(t, to.width);
        }
        return Value::character(t);
    }
    case FieldType::Memo: return Value::memo(k == ValueKind::Date ? v.dateValue().storageText() : v.text());
    case FieldType::Numeric:
    case FieldType::Integer: {
        // Text is read by val; a date has no numeric reading and becomes a default Decimal, with
        // no issue raised for it.
        Decimal n = numberIn ? v.number() : (k == ValueKind::Character || k == ValueKind::Memo ? text::val(v.text()) : Decimal());
        Value fitted;
        // A number the field can't hold is not clipped: the field gets its empty value and the
        // detail keeps the number as it was before fitting.
        if (!FieldCodec::fit(Value::numeric(n), to, {}, &fitted)) {
            *issue = AppendIssue::Kind::Overflow;
            *detail = n.toString();
            return Value::emptyOf(to);
        }
        return fitted;
    }
    case FieldType::Date: {
        if (k == ValueKind::Date) return v;
        if (k == ValueKind::Character || k == ValueKind::Memo) {
            auto d = text::Date::fromDtos(text::alltrim(v.text()));
            if (!d) {
                *issue = AppendIssue::Kind::InvalidDate;
                *detail = v.text();
            }
            // Text that gives no date still yields a default Date, so the row is appended and the
            // issue tells what was lost.
            return Value::date(d.value_or(text::Date()));
        }
        return Value::date({});
    }
    case FieldType::Logical:
        if (k == ValueKind::Character) {
            std::string t = text::upper(text::alltrim(v.text()));
            // Case and outer blanks don't matter, but only these four spellings are true: " y "
            // gives true, "YES" gives false.
            return Value::logical(t == "T" || t == ".T." || t == "Y" || t == "1");
        }
        return Value::logical(v.logicalValue());
    }
    return Value::emptyOf(to);
}

}  // namespace

// Problems with single values are collected in the report and the row still goes in; a failed
// write ends the append and sets the report's error.
AppendReport Cursor::appendFrom(const Cursor& source) {
    AppendReport report;
    CursorState& s = *state_;
    CursorState& src = *source.state_;
    std::vector<std::pair<int, int>> map;  // target field, source field
    for (std::size_t t = 0; t < s.fields.size(); ++t) {
        // Target fields with no namesake in the source stay out of the map and keep the empty
        // value given to each new row.
        int from = source.fieldIndex(s.fields[t].name);
        if (from >= 0) map.push_back({static_cast<int>(t), from});
    }
    // Only an unbuffered table cursor writes straight to the table. Buffered cursors and views go
    // through appendBlank, so their rows take the cursor's usual path.
    const bool direct = !buffered(s) && s.kind == Kind::Table;
    Statement insert;
    if (direct) {
        std::string cols, marks;
        for (const FieldDef& f : s.fields) {
            cols += (cols.empty() ? "" : ", ") + quoteIdent(lowerName(f.name));
            marks += marks.empty() ? "?" : ", ?";
        }
        insert = Statement(s.core->db(), "INSERT INTO " + quoteIdent(s.schema) + "." + quoteIdent(s.table) + "(" + cols +
                                             ") VALUES(" + marks + ")");
        // Checked before the first row is read, so a statement that can't be prepared leaves the
        // cursor unchanged.
        if (!insert.valid()) {
            report.error = insert.error();
            return report;
        }
    }
    DbResult r = s.core->atomically([&]() -> DbResult {
        long ordinal = 0;
        for (std::size_t i = 0; i < src.rows.size(); ++i) {
            if (static_cast<long>(i) == src.ghost) continue;
            // Counts visible rows from 1, as the issues report them: with the ghost at index 2,
            // the row at index 3 is number 3.
            ++ordinal;
            CursorRow row;
            for (const FieldDef& f : s.fields) row.values.push_back(Value::emptyOf(f));
            std::vector<bool> carried(s.fields.size(), false);
            const std::vector<Value> from = rowValues(src, static_cast<long>(i));
            for (auto [t, f] : map) {
                std::optional<AppendIssue::Kind> issue;
                std::string detail;
                const FieldDef& target = s.fields[static_cast<std::size_t>(t)];
                row.values[static_cast<std::size_t>(t)] = convert(from[static_cast<std::size_t>(f)], target, &issue, &detail);
                carried[static_cast<std::size_t>(t)] = true;
                if (issue) report.issues.push_back({ordinal, target.name, *issue, detail});
            }
            if (direct) {
                // SQLite refuses new bindings on a statement that has been stepped and not reset.
                insert.reset();
                // SQLite numbers parameters from 1, and the values follow the same field order as
                // the column list built above.
                for (std::size_t k = 0; k < s.fields.size(); ++k) FieldCodec::bind(insert, static_cast<int>(k) + 1, s.fields[k], row.values[k]);
                if (auto w = s.core->countWrite(); !w) return w;
                if (insert.step() != SQLITE_DONE) {
                    // Read at once, because the next call on this connection can replace the error
                    // code.
                    bool unique = sqlite3_extended_errcode(s.core->db()) == SQLITE_CONSTRAINT_UNIQUE;
                    return DbResult::failure(unique ? DbCode::KeyClash : DbCode::Error,
                                             s.tableLabel() + ": " + (unique ? "duplicate primary key" : insert.error()));
                }
                // the table holds the row now; its values are fetched when asked for
                s.rows.push_back(CursorRow{sqlite3_last_insert_rowid(s.core->db()), {}});
            } else {
                if (auto a = appendBlank(); !a) return a;
                // Relies on appendBlank having left the pointer on the new row.
                s.rows[static_cast<std::size_t>(s.pos)].values = row.values;
                // With no stored cells the row counts as fully decoded; a leftover cell would be
                // decoded later over the value just set.
                s.rows[static_cast<std::size_t>(s.pos)].stored.clear();
                // Marks only the fields that came from the source, so the unmatched ones are not
                // taken for edits.
                if (buffered(s)) editOf(s, s.pos).changed = carried;
            }
            ++report.appended;
        }
        return DbResult::success();
    });
    if (direct) {
        s.core->bump(s.schema, s.table);
        // Taking over the new generation number keeps ensureFresh from reloading merely because of
        // this cursor's own insert.
        s.generation = s.core->generation(s.schema, s.table);
        // The new rows sit at the end of s.rows, not where the order puts them, so an ordered
        // cursor is marked to read its order again.
        if (!s.order.empty()) s.stale = true;
        s.pos = s.rows.empty() ? 0 : static_cast<long>(s.rows.size()) - 1;
    }
    if (!r) {
        report.error = r.message;
        // Rows may have been added to s.rows before the failure, so an unbuffered cursor reads its
        // rows again. A buffered one is left alone, since its rows carry pending edits.
        if (!buffered(s)) load(s);
    }
    beginResetModel();
    endResetModel();
    touched(s);
    return report;
}

namespace {
// Refuses views, then cursors with pending edits, then tables not held firmly enough; the last
// case gives InUse, so callers can tell it from a plain error. A schema with no attached file is
// refused as well.
DbResult maintenance(CursorState& s, const std::string& what, bool tableLockSuffices = false) {
    if (s.kind != Cursor::Kind::Table) return DbResult::failure(DbCode::Error, s.alias + ": not a table");
    if (!s.edits.empty()) return DbResult::failure(DbCode::Error, s.alias + ": changes are pending");
    // other workstations read the rows and tags these operations replace; tags rebuilt in one
    // transaction change no row, so the table's lock keeps every writer out long enough
    const AttachedFile* file = s.core->attachedBySchema(s.schema);
    // The test of file comes before its use, so a failed lookup falls through to the refusal
    // below.
    const bool tableHeld = tableLockSuffices && file && s.core->locks().holdsTable(file->lockFile, s.tableDef.name);
    if (!file || (!tableHeld && !s.core->holdsExclusive(*file)))
        return DbResult::failure(DbCode::InUse, s.tableDef.name + ": " + what + " needs " +
                                                    (file && file->freeTable ? "the table" : "its container") +
                                                    " opened exclusively");
    return DbResult::success();
}
}  // namespace

DbResult Cursor::pack() {
    CursorState& s = *state_;
    if (auto r = maintenance(s, "pack"); !r) return r;
    DbResult r = s.core->atomically([&] {
        return execSql(s.core->db(), "DELETE FROM " + quoteIdent(s.schema) + "." + quoteIdent(s.table) + " WHERE _deleted <> 0");
    });
    // The raised generation makes other cursors on this table reload at their next ensureFresh.
    // This and the load run even when the delete failed, so the cursor shows what the table really
    // holds.
    s.core->bump(s.schema, s.table);
    load(s);
    return r;
}

DbResult Cursor::zap() {
    CursorState& s = *state_;
    if (auto r = maintenance(s, "zap"); !r) return r;
    // Unlike pack, this takes every row, whether marked deleted or not.
    DbResult r = s.core->atomically([&] { return execSql(s.core->db(), "DELETE FROM " + quoteIdent(s.schema) + "." + quoteIdent(s.table)); });
    s.core->bump(s.schema, s.table);
    load(s);
    return r;
}

// Passes true to the gate, so a lock on the table alone is enough. There is no bump as in pack and
// zap, because the rows themselves stay the same.
DbResult Cursor::reindex() {
    CursorState& s = *state_;
    if (auto r = maintenance(s, "reindex", true); !r) return r;
    DbResult r = s.core->atomically([&]() -> DbResult {
        for (const TagDef& tag : s.tableDef.tags) {
            TagKey key(tag, s.tableDef.fields);
            const std::string name = quoteIdent(s.schema) + "." + quoteIdent(TagKey::indexName(s.tableDef.name, tag.name));
            // IF EXISTS lets a tag whose index is missing be built anew instead of stopping the
            // run.
            if (auto d = execSql(s.core->db(), "DROP INDEX IF EXISTS " + name); !d) return d;
            if (auto c = execSql(s.core->db(), key.indexDdl(s.schema, s.tableDef.name, tag)); !c) return c;
            const std::string lead = key.leadIndexDdl(s.schema, s.tableDef.name, tag, s.tableDef.fields);
            execSql(s.core->db(), "DROP INDEX IF EXISTS " + quoteIdent(s.schema) + "." +
                                      quoteIdent(TagKey::leadIndexName(s.tableDef.name, tag.name)));
            // An empty text means the tag has no lead index to build; any earlier one has been
            // dropped by then.
            if (!lead.empty())
                if (auto c = execSql(s.core->db(), lead); !c) return c;
        }
        return DbResult::success();
    });
    load(s);
    return r;
}

}  // namespace orlex::db
