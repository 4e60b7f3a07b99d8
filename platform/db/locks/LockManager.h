// Locks between workstations and between data sessions of one process: byte-range
// open-file-description locks (fcntl F_OFD_SETLK) on a lock file "<file>.lck" beside each
// container or free table. They die with the process that holds them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace orlex::db {

enum class LockResult { Acquired, HeldByOther, Cancelled, Error };

// One object per data session; not shared between threads. Two LockManagers conflict with
// each other exactly as two processes do, also inside one process.
//
// Lock file layout (byte offsets; nothing is ever written into the file):
//   0                      presence byte: read lock = open shared, write lock = open exclusive
//   R(t) = (1 + slot(t)) * 2^32, slot(t) = FNV-1a 64 of the lower-cased table name mod 2^30
//   [R(t), R(t) + 2^32)    table lock of t: a write lock over the whole region
//   R(t) + recno           record lock of record recno (1 .. 2^32 - 1) of t: one byte
// A table lock and any record lock of the same table overlap and so conflict. Two table
// names hashing to one slot would only conflict falsely (one in about 10^6 for fifty tables).
//
// Record and table locks are retried through keepWaiting() (without limit by default); the
// presence lock is never waited for in exclusive mode: openExclusive fails at once with
// HeldByOther when anyone else has the file open. Locks of one session never conflict with
// each other: it may hold a table lock and record locks of the same table at once, and
// releasing one keeps what the others cover.
// A child made by fork() shares its parent's open lock files (and so their locks): create
// LockManagers after forking.
class LockManager {
public:
    LockManager();
    ~LockManager();  // releases every lock and closes the lock files
    LockManager(const LockManager&) = delete;
    LockManager& operator=(const LockManager&) = delete;

    // "<dataFile>.lck": the lock file beside a container or free table.
    static std::string lockFileFor(const std::string& dataFile);

    LockResult lockRecord(const std::string& lockFile, const std::string& table, std::int64_t recno);
    void unlockRecord(const std::string& lockFile, const std::string& table, std::int64_t recno);
    LockResult lockTable(const std::string& lockFile, const std::string& table);
    // Releases the table lock and every record lock of that table held by this session.
    void unlockTable(const std::string& lockFile, const std::string& table);
    // Releases every record and table lock; opens (presence locks) are kept.
    void unlockAll();

    // Presence: counted per lock file and mode; each successful open needs one close of the
    // same mode. openShared waits (what "open") while another session holds the file
    // exclusively; openExclusive never waits. While a session has any exclusive open the
    // file stays exclusive; after the last it falls back to shared if shared opens remain.
    // Record and table locks are independent of opens.
    LockResult openShared(const std::string& lockFile);
    LockResult openExclusive(const std::string& lockFile);
    void closeShared(const std::string& lockFile);
    void closeExclusive(const std::string& lockFile);

    bool holdsRecord(const std::string& lockFile, const std::string& table, std::int64_t recno) const;
    bool holdsTable(const std::string& lockFile, const std::string& table) const;
    // True while this session has the file open exclusively (at least one openExclusive
    // not yet closed).
    bool holdsExclusive(const std::string& lockFile) const;

    // Text of the last Error result (path and system message).
    const std::string& lastError() const { return lastError_; }

private:
    struct LockFile;
    LockFile* openEntry(const std::string& lockFile);
    LockFile* findEntry(const std::string& lockFile) const;
    LockResult acquire(LockFile& file, std::int64_t start, std::int64_t length, short type,
                       const char* what, const std::string& object, bool wait);
    void releaseUncovered(LockFile& file, std::int64_t start, std::int64_t length);
    void settlePresence(LockFile& file);
    void dropIfUnused(LockFile& file);

    std::map<std::string, std::unique_ptr<LockFile>> files_;
    std::string lastError_;
};

}  // namespace orlex::db
