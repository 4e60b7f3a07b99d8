/*
 * Reads and sets one field of a counter table for a form. Both functions open the table under an
 * alias of their own, close it and select the caller's alias again, so the caller's work area is
 * undisturbed. The write passes through the table's lock file by way of NumberAllocator.
 */
#include "maintenance/CounterEdit.h"

#include "platform/db/Cursor.h"
#include "platform/db/locks/NumberAllocator.h"
#include "platform/db/locks/TableCounterStore.h"

namespace orlex::maintenance {

namespace {
std::string aliasOf(const QString& table) { return "setmark_" + table.toStdString(); }
}  // namespace

QString readCounter(db::DataSession& session, const QString& table, const QString& field) {
    const std::string alias = aliasOf(table);
    const std::string previous = session.selectedAlias();
    db::Cursor* counter = session.use(table.toStdString(), alias);
    QString value;
    if (counter) {
        // A table that does not open and a table without rows both give the empty string.
        counter->goTop();
        if (!counter->eof()) value = QString::fromStdString(counter->value(field.toStdString()).text());
        session.close(alias);
    }
    if (!previous.empty()) session.select(previous);
    return value;
}

core::Outcome writeCounterField(db::DataSession& session, const QString& table, const QString& field, const QString& value) {
    const std::string alias = aliasOf(table);
    const std::string previous = session.selectedAlias();
    db::DbResult opened = db::DbResult::success();
    db::Cursor* counter = session.use(table.toStdString(), alias, &opened);
    if (!counter) {
        // The selection is restored on this path too, as the failed open ends the function early.
        if (!previous.empty()) session.select(previous);
        return core::Outcome::failure(core::Outcome::Code::Failed, QString::fromStdString(opened.message));
    }
    db::TableCounterStore store(*counter, field.toStdString());
    db::NumberAllocator allocator(session.locks(), db::TableCounterStore::lockFileOf(session, counter->sourceName()),
                                  counter->sourceName());
    const std::string typed = value.toStdString();
    // The callback ignores the current number and answers with the typed one, so the allocator
    // stores that value under its lock. No check is made that it is higher than the old one.
    const db::NumberTaken taken =
        allocator.take(store, [&typed](const std::string&, std::string&) -> std::optional<std::string> { return typed; });
    session.close(alias);
    if (!previous.empty()) session.select(previous);
    if (!taken.taken()) return core::Outcome::failure(core::Outcome::Code::Failed, QString::fromStdString(taken.message));
    return core::Outcome::success();
}

}  // namespace orlex::maintenance
