// Counter steps over the table engine's cursor and session transaction.
#include "platform/db/locks/TableCounterStore.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/locks/LockManager.h"

#include <utility>

namespace orlex::db {

// Carries out the steps of one take on a table cursor: begin opens the session's transaction, read
// returns the field from the top row, write stores the new text, and commit or rollback ends it.
// The order matters, since write relies on the row where read left the cursor. The table lock is
// not taken here; NumberAllocator holds it around the steps.
TableCounterStore::TableCounterStore(Cursor& counter, std::string field)
    : counter_(counter), field_(std::move(field))
{
}

std::string TableCounterStore::lockFileOf(const DataSession& session, const std::string& table)
{
    const auto file = session.containerFile(session.containerOf(table));
    return file ? LockManager::lockFileFor(file->string()) : std::string();
}

bool TableCounterStore::begin(std::string& error)
{
    DataSession& session = counter_.session();
    // NumberAllocator does not call rollback after a failed begin, so the caller's open
    // transaction is left alone.
    if (session.inTransaction()) {
        error = counter_.sourceName() + ": a number is taken before the save's transaction begins";
        return false;
    }
    const DbResult begun = session.begin();
    if (!begun)
        error = begun.message;
    return begun.ok();
}

std::optional<std::string> TableCounterStore::read(std::string& error)
{
    if (counter_.fieldIndex(field_) < 0) {
        error = counter_.sourceName() + ": no field " + field_;
        return std::nullopt;
    }
    counter_.refresh();
    counter_.goTop();
    // The blank row's text is returned like any stored value and becomes the input for the next
    // number.
    if (counter_.eof()) {
        const DbResult appended = counter_.appendBlank();
        if (!appended) {
            error = appended.message;
            return std::nullopt;
        }
    }
    return counter_.value(field_).text();
}

bool TableCounterStore::write(const std::string& value, std::string& error)
{
    DbResult written = counter_.replace(field_, Value::character(value));
    // On a buffered cursor the changed row must be sent to the table before the commit.
    if (written && counter_.buffering() != Buffering::None)
        written = counter_.tableUpdate(UpdateScope::CurrentRow, true);
    if (!written)
        error = written.message;
    return written.ok();
}

bool TableCounterStore::commit(std::string& error)
{
    const DbResult committed = counter_.session().commit();
    if (!committed)
        error = committed.message;
    return committed.ok();
}

void TableCounterStore::rollback()
{
    DataSession& session = counter_.session();
    // The transaction is ended first; then buffered edits of all rows are dropped, and the refresh
    // comes last.
    if (session.inTransaction())
        session.rollback();
    if (counter_.buffering() != Buffering::None)
        counter_.tableRevert(UpdateScope::AllRows);
    counter_.refresh();
}

}  // namespace orlex::db
