// Commit, revert and re-read of a document's cursors.
#include "framework/editing/DocumentCursors.h"

namespace orlex::framework {

DocumentCursors::DocumentCursors(db::DataSession& session, const QString& mainAlias, const QStringList& details,
                                 bool withDetails, bool views)
    : session_(session), main_(mainAlias.trimmed()), withDetails_(withDetails), views_(views) {
    // A shorter list leaves the remaining slots blank, and entries past the tenth are ignored.
    for (int i = 0; i < int(details_.size()) && i < details.size(); ++i) details_[std::size_t(i)] = details.at(i).trimmed();
}

// Looked up by alias on each call, so no cursor pointer is kept between calls; callers must handle
// null.
db::Cursor* DocumentCursors::main() const { return session_.cursor(main_.toStdString()); }

QList<db::Cursor*> DocumentCursors::details() const {
    QList<db::Cursor*> out;
    if (!withDetails_) return out;
    for (const QString& alias : details_) {
        if (alias.isEmpty()) continue;
        if (db::Cursor* c = session_.cursor(alias.toStdString())) out.append(c);
    }
    return out;
}

// Under table buffering any row may hold changes, so all are covered; otherwise just the current
// row.
db::UpdateScope DocumentCursors::scopeOf(const db::Cursor& cursor) {
    return db::isTableBuffering(cursor.buffering()) ? db::UpdateScope::AllRows : db::UpdateScope::CurrentRow;
}

DocumentCursors::Commit DocumentCursors::commit() const {
    Commit result;
    // Success leaves the slot's '1' in place. Later failures add their flag but not their message.
    const auto note = [&result](int slot, const db::DbResult& r) {
        if (r.ok()) return;
        result.code[slot] = QLatin1Char('0');
        if (result.firstError.empty()) result.firstError = r.message;
    };
    if (db::Cursor* m = main()) {
        note(0, m->tableUpdate(scopeOf(*m), withDetails_));
    } else {
        // A missing main cursor counts as a refusal, so ok() is false and the caller rolls back.
        note(0, db::DbResult::failure(db::DbCode::NotFound, "no cursor " + main_.toStdString()));
    }
    if (!withDetails_) return result;
    for (int i = 0; i < int(details_.size()); ++i) {
        const QString& alias = details_[std::size_t(i)];
        if (alias.isEmpty()) continue;
        db::Cursor* c = session_.cursor(alias.toStdString());
        // Flag 0 belongs to the main cursor, so the third alias reports in flag 3. Unlike
        // details(), which skips an alias without an open cursor, this counts it as a failure, so
        // that its lines are not silently left out of a save.
        note(i + 1, c ? c->tableUpdate(db::UpdateScope::AllRows, true)
                      : db::DbResult::failure(db::DbCode::NotFound, "no cursor " + alias.toStdString()));
    }
    return result;
}

// Blank slots keep '1': a main cursor with its first two details in use gives 00011111111.
QString DocumentCursors::failedEverywhere() const {
    QString code(kSlots, QLatin1Char('1'));
    code[0] = QLatin1Char('0');
    if (!withDetails_) return code;
    for (int i = 0; i < int(details_.size()); ++i)
        if (!details_[std::size_t(i)].isEmpty()) code[i + 1] = QLatin1Char('0');
    return code;
}

void DocumentCursors::revert() const {
    if (db::Cursor* m = main()) m->tableRevert(scopeOf(*m));
    // Details that are not over views keep their buffered changes; only the main cursor is
    // reverted then.
    if (!detailsOverViews()) return;
    for (db::Cursor* c : details()) c->tableRevert(db::UpdateScope::AllRows);
}

void DocumentCursors::requeryDetails(bool firstLines) const {
    if (!detailsOverViews()) return;
    for (db::Cursor* c : details()) c->requery();
    // A second loop, so the pointers are placed after the last re-read has finished.
    if (firstLines)
        for (db::Cursor* c : details()) c->goTop();
}

}  // namespace orlex::framework
