// Table, lock and temporary-table helpers over the caller's data session: opening a
// table shared or exclusively, locking the current table or row, disposing of temporary
// tables and building a free table from field definitions. Tables are named as the
// callers' "ctablename": a table of an attached container, or the path of a free table
// without extension (relative paths are taken in the working folder).
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "core/common/Outcome.h"
#include "platform/db/DataSession.h"
#include "platform/db/locks/LockManager.h"

namespace orlex::core {

class TableHelpers {
public:
    // Locks through the session's own lock manager, so its opens and locks never conflict
    // with the session's presence locks. All references must outlive this.
    TableHelpers(AppState& state, Messages& messages, db::DataSession& session)
        : state_(state), messages_(messages), session_(session), locks_(session.locks()) {}
    ~TableHelpers();
    TableHelpers(const TableHelpers&) = delete;
    TableHelpers& operator=(const TableHelpers&) = delete;

    // Closes the alias of that name when open, then erases every file of that name
    // with any extension. A missing file is no error.
    void erasetemp(const QString& name);
    // Mode "0": closes the alias named by `file`, erases nothing; "1": closes that alias
    // and erases the files; any other mode names an alias to close before erasing.
    void deltemp(const QString& file, const QString& mode);

    // Opens the table for shared use under its base name and selects it.
    Outcome openfile(const QString& ctablename);
    // Opens the table for exclusive use. InUseHere (after the message "W檔案使用中(name)")
    // when the caller's session has it open; HeldByOther, without a message, when another
    // workstation or session has it open.
    Outcome openonly(const QString& ctablename);
    // Closes an alias and gives up what its open held.
    void close(const QString& alias);

    // Lock the current table or row of the selected cursor. Each failed attempt shows
    // "S目前檔案被鎖定,請重試" (row: "S目前記錄被鎖定,請重試") and tries again while the
    // session's wait policy lets it; Cancelled once it stops.
    Outcome lockfdb();
    Outcome lockrdb();
    // Releases every lock held on the current table.
    void unlockdb();
    // Appends a blank row to the current table and locks it.
    Outcome appenddb();

    // Creates a free table at `path` from definitions "name C(20)", "qty N(12,2)",
    // "day D(8)", "flag L(1)", "note M", "serial I"; it stays open under the file's base
    // name, and the alias selected before is selected again.
    Outcome createdbf(const QString& path, const QStringList& fieldDefinitions);

    // The data file behind an open alias ("" when the alias is not open).
    QString dataFileOf(const QString& alias) const;

private:
    struct Opened {
        QString dataFile;
        QString lockFile;
        bool exclusive = false;
    };
    Outcome open(const QString& ctablename, bool exclusive);
    Outcome lockCurrent(bool wholeTable);
    QString absolute(const QString& path) const;
    QString lockFileOfSelected(QString* table) const;
    void eraseFiles(const QString& pathWithoutExtension) const;

    AppState& state_;
    Messages& messages_;
    db::DataSession& session_;
    db::LockManager& locks_;
    QMap<QString, Opened> opened_;  // by lower-case alias
};

}  // namespace orlex::core
