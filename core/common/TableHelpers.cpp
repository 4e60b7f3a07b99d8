// Opens, locks and disposes of tables for the forms and procedures.
#include "core/common/TableHelpers.h"
#include "core/common/TempFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/db/Cursor.h"
#include "platform/db/locks/TableCounterStore.h"
#include "platform/db/locks/WaitHook.h"

namespace orlex::core {
namespace {

// Backslashes are turned into slashes first because QFileInfo does not split at them on every
// platform. "Work\Orders" becomes "Work/Orders" and gives "orders"; the lower case makes it fit as
// a key of opened_. A name ending in a separator gives an empty alias, which open() refuses.
QString aliasOf(const QString& name) {
    return QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).trimmed()).fileName().toLower();
}

std::string utf8(const QString& s) { return s.toStdString(); }

}  // namespace

// Gives back the presence locks of tables still registered here; their cursors stay with the
// session. Entries from createdbf() carry no lock file and are skipped. locks_ belongs to the
// session, which therefore has to be alive at this point.
TableHelpers::~TableHelpers() {
    for (const Opened& o : std::as_const(opened_)) {
        if (o.lockFile.isEmpty()) continue;
        if (o.exclusive) locks_.closeExclusive(utf8(o.lockFile));
        else locks_.closeShared(utf8(o.lockFile));
    }
}

// Only a relative path goes through workPath(); an absolute one keeps its folder and just gets its
// slashes and outer blanks tidied.
QString TableHelpers::absolute(const QString& path) const {
    const QString p = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).trimmed();
    return QDir::isRelativePath(p) ? state_.workPath(p) : p;
}

// Tables opened here are looked up first. For an alias the session opened by other means, the file
// is that of the container its source table belongs to, and the result is empty when no such file
// is found.
QString TableHelpers::dataFileOf(const QString& alias) const {
    const auto it = opened_.constFind(alias.toLower());
    if (it != opened_.cend()) return it->dataFile;
    const db::Cursor* c = session_.cursor(utf8(alias));
    if (!c) return {};
    const auto file = session_.containerFile(session_.containerOf(c->sourceName()));
    return file ? QString::fromStdString(file->string()) : QString();
}

Outcome TableHelpers::open(const QString& ctablename, bool exclusive) {
    const QString name = ctablename.trimmed();
    const QString alias = aliasOf(name);
    if (alias.isEmpty()) return Outcome::failure(Outcome::Code::NotFound, QStringLiteral("未指定檔案"));
    const QString inUse = (state_.englishTexts() ? QStringLiteral("File in use(%1)") : QStringLiteral("檔案使用中(%1)")).arg(name);
    // An alias already open in this session is handled by the kind of open asked for. Exclusive
    // use is refused, even when the earlier open was made here. Shared use closes the alias first,
    // so its old presence lock is given up before a new one is taken and opened_ keeps one entry
    // per alias.
    if (session_.isOpen(utf8(alias))) {
        if (exclusive) {
            messages_.msgbox(QStringLiteral("W") + inUse);
            return Outcome::failure(Outcome::Code::InUseHere, inUse);
        }
        close(alias);
    }

    // The session's table definitions decide the kind of table. A container table has the
    // container's file as its data file, so its presence lock is on the whole container: opening
    // one of its tables exclusively competes with opens of its other tables too.
    const bool inContainer = session_.tableDef(utf8(name)).has_value();
    Opened opened;
    if (inContainer) {
        const auto file = session_.containerFile(session_.containerOf(utf8(name)));
        opened.dataFile = file ? QString::fromStdString(file->string()) : QString();
    } else {
        // The extension is added here, so a free table has to be named without one: "orders" means
        // orders.db in the working folder. The file is checked before locking, so a missing table
        // takes no lock.
        opened.dataFile = absolute(name) + QStringLiteral(".db");
        if (!QFileInfo::exists(opened.dataFile)) {
            return Outcome::failure(Outcome::Code::NotFound, QStringLiteral("找不到檔案(%1)").arg(name));
        }
    }
    opened.lockFile = QString::fromStdString(db::LockManager::lockFileFor(utf8(opened.dataFile)));
    opened.exclusive = exclusive;
    // Presence is claimed before the table is opened, so no cursor exists yet when another holder
    // causes a refusal. From here on each failing path has to give the lock back if it was
    // acquired.
    const db::LockResult presence =
        exclusive ? locks_.openExclusive(utf8(opened.lockFile)) : locks_.openShared(utf8(opened.lockFile));
    // Both results carry the in-use text and differ only in their code, and no message is shown.
    // What remains after this is an error of the lock manager, reported with its own text.
    if (presence == db::LockResult::HeldByOther || presence == db::LockResult::Cancelled) {
        return Outcome::failure(presence == db::LockResult::HeldByOther ? Outcome::Code::HeldByOther : Outcome::Code::Cancelled, inUse);
    }
    if (presence != db::LockResult::Acquired) {
        return Outcome::failure(Outcome::Code::Failed, QString::fromStdString(locks_.lastError()));
    }

    db::DbResult result;
    const db::Cursor* cursor = inContainer ? session_.use(utf8(name), utf8(alias), &result)
                                           : session_.useFreeTable(utf8(absolute(name)), utf8(alias), &result);
    // No entry in opened_ exists yet, so neither close() nor the destructor would release this
    // lock; it has to be given back here in the mode it was taken.
    if (!cursor) {
        if (exclusive) locks_.closeExclusive(utf8(opened.lockFile));
        else locks_.closeShared(utf8(opened.lockFile));
        return Outcome::failure(result.code == db::DbCode::NotFound ? Outcome::Code::NotFound : Outcome::Code::Failed,
                                QString::fromStdString(result.message));
    }
    // Registered only after the open succeeded. From now on close() or the destructor owns the
    // release of the presence lock.
    opened_.insert(alias, opened);
    return Outcome::success();
}

Outcome TableHelpers::openfile(const QString& ctablename) { return open(ctablename, false); }
Outcome TableHelpers::openonly(const QString& ctablename) { return open(ctablename, true); }

// The order matters: locks on the table go first, while the cursor can still tell its source name,
// then the cursor, and last the presence lock that covered both. An alias that is not open passes
// through to the session's close without any lock being touched.
void TableHelpers::close(const QString& aliasName) {
    const QString alias = aliasName.trimmed().toLower();
    const auto it = opened_.find(alias);
    // The lock file comes from the entry made at opening. Tables opened by other means, and those
    // from createdbf() with an empty lock file, have it worked out from the cursor's source name.
    if (const db::Cursor* c = session_.cursor(utf8(alias))) {
        // Locks on a table end with its open.
        const QString lockFile = it != opened_.end() && !it->lockFile.isEmpty()
                                     ? it->lockFile
                                     : QString::fromStdString(db::TableCounterStore::lockFileOf(session_, c->sourceName()));
        if (!lockFile.isEmpty()) locks_.unlockTable(utf8(lockFile), c->sourceName());
    }
    session_.close(utf8(alias));
    // Without an entry the presence lock was not taken here, so it is not given up here either.
    if (it == opened_.end()) return;
    if (!it->lockFile.isEmpty()) {
        if (it->exclusive) locks_.closeExclusive(utf8(it->lockFile));
        else locks_.closeShared(utf8(it->lockFile));
    }
    opened_.erase(it);
}

// Fills `table` only when a cursor is selected, so callers test the returned lock file before
// using it. The alias is lowered to match the keys of opened_.
QString TableHelpers::lockFileOfSelected(QString* table) const {
    const db::Cursor* c = session_.selected();
    if (!c) return {};
    *table = QString::fromStdString(c->sourceName());
    const auto it = opened_.constFind(QString::fromStdString(c->alias()).toLower());
    if (it != opened_.cend() && !it->lockFile.isEmpty()) return it->lockFile;
    return QString::fromStdString(db::TableCounterStore::lockFileOf(session_, c->sourceName()));
}

Outcome TableHelpers::lockCurrent(bool wholeTable) {
    QString table;
    const QString lockFile = lockFileOfSelected(&table);
    db::Cursor* c = session_.selected();
    if (lockFile.isEmpty() || !c) return Outcome::failure(Outcome::Code::Failed, QStringLiteral("沒有可鎖定的檔案"));
    // A row lock needs a current record to take recno() from. A table lock does not, so an empty
    // table can still be locked as a whole.
    if (!wholeTable && c->eof()) return Outcome::failure(Outcome::Code::Failed, QStringLiteral("沒有目前記錄"));
    const QString retryText =
        wholeTable ? (state_.englishTexts() ? QStringLiteral("SThe current file is locked, please try again")
                                            : QStringLiteral("S目前檔案被鎖定,請重試"))
                   : (state_.englishTexts() ? QStringLiteral("SThe current record is locked, please try again")
                                            : QStringLiteral("S目前記錄被鎖定,請重試"));
    // Attempts count from 1 and the number is handed to the wait hook. The message comes before
    // the hook is asked, so the user sees it even when the first refusal ends the wait. Only
    // Acquired and Error leave the loop directly; other results count as a refusal.
    for (int attempt = 1;; ++attempt) {
        const db::LockResult r = wholeTable ? locks_.lockTable(utf8(lockFile), utf8(table))
                                            : locks_.lockRecord(utf8(lockFile), utf8(table), c->recno());
        if (r == db::LockResult::Acquired) return Outcome::success();
        if (r == db::LockResult::Error) {
            return Outcome::failure(Outcome::Code::Failed, QString::fromStdString(locks_.lastError()));
        }
        messages_.msgbox(retryText);
        if (!db::keepWaiting({wholeTable ? "table" : "record", utf8(table), attempt})) {
            // mid(1) drops the leading "S" that the message box text starts with, so the outcome
            // holds the plain sentence.
            return Outcome::failure(Outcome::Code::Cancelled, retryText.mid(1));
        }
    }
}

Outcome TableHelpers::lockfdb() { return lockCurrent(true); }
Outcome TableHelpers::lockrdb() { return lockCurrent(false); }

void TableHelpers::unlockdb() {
    QString table;
    const QString lockFile = lockFileOfSelected(&table);
    if (!lockFile.isEmpty()) locks_.unlockTable(utf8(lockFile), utf8(table));
}

// The append comes first because lockrdb() locks the record the cursor stands on. The outcome
// returned is that of the lock.
Outcome TableHelpers::appenddb() {
    db::Cursor* c = session_.selected();
    if (!c) return Outcome::failure(Outcome::Code::Failed, QStringLiteral("沒有目前檔案"));
    const db::DbResult appended = c->appendBlank();
    if (!appended) return Outcome::failure(Outcome::Code::Failed, QString::fromStdString(appended.message));
    return lockrdb();
}

void TableHelpers::eraseFiles(const QString& pathWithoutExtension) const {
    TempFiles::eraseWorkFiles(absolute(pathWithoutExtension));
}

// The table is closed before its files are erased, since some platforms refuse to delete an open
// file and the locks should end with the open.
void TableHelpers::erasetemp(const QString& name) {
    if (session_.isOpen(utf8(name.trimmed().toLower()))) close(name.trimmed());
    eraseFiles(name);
}

void TableHelpers::deltemp(const QString& file, const QString& mode) {
    if (mode == QStringLiteral("0")) {
        close(aliasOf(file));
        return;
    }
    // With file "tmp/_ab1", mode "1" closes alias "_ab1", while mode "lines" closes alias "lines";
    // the files erased are those of "tmp/_ab1" in both cases.
    close(mode == QStringLiteral("1") ? aliasOf(file) : mode.trimmed());
    eraseFiles(file);
}

Outcome TableHelpers::createdbf(const QString& path, const QStringList& fieldDefinitions) {
    // The groups are name, type letter, width and decimals: "qty N(12,2)" gives qty, N, 12 and 2.
    // Blanks are allowed around the parts, but the whole text has to match.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\w+)\\s+([CNDLMIcndlmi])\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\))?\\s*$"));
    db::TableDef def;
    // The table is named in upper case and its alias in lower case: "work/orders" gives table
    // ORDERS and alias orders.
    def.name = utf8(aliasOf(path).toUpper());
    for (const QString& definition : fieldDefinitions) {
        // All definitions are parsed before anything is closed or erased, so a malformed one
        // leaves an existing table as it was.
        const QRegularExpressionMatch m = pattern.match(definition);
        if (!m.hasMatch()) {
            return Outcome::failure(Outcome::Code::Failed, QStringLiteral("欄位定義錯誤: %1").arg(definition));
        }
        const std::string field = utf8(m.captured(1).toLower());
        const int width = m.captured(3).toInt();
        switch (m.captured(2).toUpper().at(0).unicode()) {
        case 'C': def.fields.push_back(db::FieldDef::C(field, width)); break;
        case 'N': def.fields.push_back(db::FieldDef::N(field, width, m.captured(4).toInt())); break;
        case 'D': def.fields.push_back(db::FieldDef::D(field)); break;
        case 'L': def.fields.push_back(db::FieldDef::L(field)); break;
        case 'M': def.fields.push_back(db::FieldDef::M(field)); break;
        // The pattern admits no other letters, so only "I" arrives here.
        default: def.fields.push_back(db::FieldDef::I(field)); break;
        }
    }
    // Read before the close and the creation below, as both can change which alias is selected.
    const std::string previous = session_.selectedAlias();
    const QString alias = aliasOf(path);
    if (session_.isOpen(utf8(alias))) close(alias);
    eraseFiles(path);
    db::DbResult result;
    if (!session_.createFreeTable(utf8(absolute(path)), def, utf8(alias), &result)) {
        return Outcome::failure(Outcome::Code::Failed, QString::fromStdString(result.message));
    }
    // The lock file stays empty because no presence lock was taken here; close() and the
    // destructor then skip that release. The data file is recorded for dataFileOf().
    opened_.insert(alias, {absolute(path) + QStringLiteral(".db"), QString(), false});
    if (!previous.empty()) session_.select(previous);
    return Outcome::success();
}

}  // namespace orlex::core
