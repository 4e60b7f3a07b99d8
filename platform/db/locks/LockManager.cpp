// Byte-range locks of one data session: maps tables and records to ranges of a lock file,
// keeps the set of locks it holds, and releases only bytes no other held lock covers.
#include "platform/db/locks/LockManager.h"

#include "platform/db/locks/WaitHook.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace orlex::db {
namespace {

// Takes and releases locks as byte ranges of lock files, with one open descriptor per file for the
// session. A lock method finds or opens the file's entry, asks the kernel through acquire, and
// records the lock only once it is granted. Unlocking a record or table removes it from the entry
// first and then frees the bytes that heldRanges no longer covers, so this order must be kept. An
// entry with no locks and no opens left is closed by dropIfUnused.
constexpr std::int64_t presenceByte = 0;
constexpr std::int64_t regionSize = std::int64_t{1} << 32;
constexpr std::uint64_t slotCount = std::uint64_t{1} << 30;

// Only A to Z change, whatever the locale, so sessions derive the same name and thus the same
// offsets.
std::string lowerAscii(const std::string& text)
{
    std::string lowered = text;
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

std::int64_t regionStart(const std::string& lowerTable)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (unsigned char c : lowerTable) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    // Adding 1 keeps every table clear of the region that holds the presence byte: slot 0 starts
    // at 2^32. The highest slot starts at 2^62, so its end still fits a signed 64-bit offset.
    // Sessions exclude each other only while they compute the same offsets.
    return static_cast<std::int64_t>(1 + hash % slotCount) * regionSize;
}

// Number 2^32 would land on the first byte of the next slot's region.
bool validRecno(std::int64_t recno) { return recno >= 1 && recno < regionSize; }

// One fcntl call on an open-file-description lock; errno is left for the caller.
bool setLock(int fd, short type, std::int64_t start, std::int64_t length)
{
    struct flock request {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    request.l_start = static_cast<off_t>(start);
    request.l_len = static_cast<off_t>(length);
    // Open-file-description locks require l_pid to be 0; fcntl rejects the call otherwise.
    request.l_pid = 0;
    int rc;
    do {
        rc = ::fcntl(fd, F_OFD_SETLK, &request);
    } while (rc == -1 && errno == EINTR);
    return rc == 0;
}

}  // namespace

// key repeats the entry's key in files_ so that dropIfUnused can erase it. Opens are counted, but
// the sets are not: a record or table locked twice is released by one unlock.
struct LockManager::LockFile {
    std::string key;
    int fd = -1;
    int sharedOpens = 0;
    int exclusiveOpens = 0;
    std::set<std::string> tables;                              // lower-cased names
    std::map<std::string, std::set<std::int64_t>> records;     // lower-cased name -> recnos

    // Every byte range this session holds apart from the presence byte.
    std::vector<std::pair<std::int64_t, std::int64_t>> heldRanges() const
    {
        std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
        for (const auto& table : tables) {
            const std::int64_t start = regionStart(table);
            ranges.emplace_back(start, start + regionSize);
        }
        for (const auto& [table, recnos] : records) {
            const std::int64_t start = regionStart(table);
            for (std::int64_t recno : recnos)
                ranges.emplace_back(start + recno, start + recno + 1);
        }
        // releaseUncovered sweeps from left to right and needs the ranges ordered by start.
        std::sort(ranges.begin(), ranges.end());
        return ranges;
    }
};

LockManager::LockManager() = default;

LockManager::~LockManager()
{
    for (auto& [key, file] : files_)
        ::close(file->fd);
}

std::string LockManager::lockFileFor(const std::string& dataFile) { return dataFile + ".lck"; }

LockManager::LockFile* LockManager::findEntry(const std::string& lockFile) const
{
    std::error_code error;
    // Different spellings of one path must lead to one entry, since a second descriptor on the
    // same file would conflict with this session's own locks. When the path cannot be resolved,
    // the spelling itself is the key, here and in openEntry.
    const auto key = std::filesystem::weakly_canonical(std::filesystem::absolute(lockFile), error);
    const auto found = files_.find(error ? lockFile : key.string());
    return found == files_.end() ? nullptr : found->second.get();
}

LockManager::LockFile* LockManager::openEntry(const std::string& lockFile)
{
    if (LockFile* existing = findEntry(lockFile))
        return existing;
    // O_CLOEXEC keeps a program started through exec from inheriting the descriptor and holding
    // the locks on.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        lastError_ = lockFile + ": " + std::strerror(errno);
        return nullptr;
    }
    std::error_code error;
    auto entry = std::make_unique<LockFile>();
    entry->key = std::filesystem::weakly_canonical(std::filesystem::absolute(lockFile), error).string();
    if (error)
        entry->key = lockFile;
    entry->fd = fd;
    LockFile* raw = entry.get();
    files_[raw->key] = std::move(entry);
    return raw;
}

// May destroy file, so callers must not use it after this call.
void LockManager::dropIfUnused(LockFile& file)
{
    if (file.sharedOpens > 0 || file.exclusiveOpens > 0 || !file.tables.empty() || !file.records.empty())
        return;
    ::close(file.fd);
    files_.erase(file.key);
}

LockResult LockManager::acquire(LockFile& file, std::int64_t start, std::int64_t length, short type,
                                const char* what, const std::string& object, bool wait)
{
    for (int attempt = 1;; ++attempt) {
        if (setLock(file.fd, type, start, length))
            return LockResult::Acquired;
        // These two codes mean a conflicting lock; anything else is a real failure.
        if (errno != EAGAIN && errno != EACCES) {
            lastError_ = file.key + ": " + std::strerror(errno);
            return LockResult::Error;
        }
        if (!wait)
            return LockResult::HeldByOther;
        // keepWaiting sleeps for attempt milliseconds, at most 50: 1 ms after the first try, 7
        // after the seventh, 50 from the fiftieth on. It returns false both when waits are
        // switched off and when the hook declines; lockWaitsDisabled tells the two apart.
        if (!keepWaiting(WaitInfo{what, object, attempt}))
            return lockWaitsDisabled() ? LockResult::HeldByOther : LockResult::Cancelled;
    }
}

// Unlocks the parts of [start, start + length) that no lock still held covers; a range
// is never unlocked and locked again, so no other session can slip in between.
void LockManager::releaseUncovered(LockFile& file, std::int64_t start, std::int64_t length)
{
    // If another name in the same slot holds record 5, releasing the region at R unlocks [R, R+5),
    // moves the cursor to R+6 and then unlocks the rest. The released lock must already be out of
    // the sets, or its own range would count as covered.
    std::int64_t cursor = start;
    const std::int64_t end = start + length;
    for (const auto& [heldStart, heldEnd] : file.heldRanges()) {
        if (heldEnd <= cursor || heldStart >= end)
            continue;
        if (heldStart > cursor)
            setLock(file.fd, F_UNLCK, cursor, heldStart - cursor);
        cursor = std::max(cursor, heldEnd);
    }
    if (cursor < end)
        setLock(file.fd, F_UNLCK, cursor, end - cursor);
}

LockResult LockManager::lockRecord(const std::string& lockFile, const std::string& table, std::int64_t recno)
{
    if (!validRecno(recno)) {
        lastError_ = table + ": record number " + std::to_string(recno) + " cannot be locked";
        return LockResult::Error;
    }
    LockFile* file = openEntry(lockFile);
    if (file == nullptr)
        return LockResult::Error;
    const std::string name = lowerAscii(table);
    const LockResult result = acquire(*file, regionStart(name) + recno, 1, F_WRLCK, "record",
                                      table + "#" + std::to_string(recno), true);
    if (result == LockResult::Acquired)
        file->records[name].insert(recno);
    else
        dropIfUnused(*file);
    return result;
}

void LockManager::unlockRecord(const std::string& lockFile, const std::string& table, std::int64_t recno)
{
    LockFile* file = findEntry(lockFile);
    if (file == nullptr)
        return;
    const std::string name = lowerAscii(table);
    const auto found = file->records.find(name);
    if (found == file->records.end() || found->second.erase(recno) == 0)
        return;
    if (found->second.empty())
        file->records.erase(found);
    // If this session also holds the table lock, that range covers the byte and nothing is
    // unlocked.
    releaseUncovered(*file, regionStart(name) + recno, 1);
    dropIfUnused(*file);
}

LockResult LockManager::lockTable(const std::string& lockFile, const std::string& table)
{
    LockFile* file = openEntry(lockFile);
    if (file == nullptr)
        return LockResult::Error;
    const std::string name = lowerAscii(table);
    // Own record locks in the region do not conflict, being on the same descriptor; a single
    // record lock of another session is enough to make this wait.
    const LockResult result = acquire(*file, regionStart(name), regionSize, F_WRLCK, "table", table, true);
    if (result == LockResult::Acquired)
        file->tables.insert(name);
    else
        dropIfUnused(*file);
    return result;
}

void LockManager::unlockTable(const std::string& lockFile, const std::string& table)
{
    LockFile* file = findEntry(lockFile);
    if (file == nullptr)
        return;
    const std::string name = lowerAscii(table);
    const bool hadTable = file->tables.erase(name) > 0;
    const bool hadRecords = file->records.erase(name) > 0;
    if (hadTable || hadRecords)
        releaseUncovered(*file, regionStart(name), regionSize);
    dropIfUnused(*file);
}

void LockManager::unlockAll()
{
    // The pointers are copied first because dropIfUnused erases from files_, which would break a
    // loop over the map itself.
    std::vector<LockFile*> all;
    for (auto& [key, file] : files_)
        all.push_back(file.get());
    for (LockFile* file : all) {
        file->tables.clear();
        file->records.clear();
        // Everything past the presence byte belongs to table and record locks.
        setLock(file->fd, F_UNLCK, presenceByte + 1, 0);
        dropIfUnused(*file);
    }
}

// Brings the presence byte in line with the open counts after a close.
void LockManager::settlePresence(LockFile& file)
{
    // The write lock must stay while an exclusive open remains, even when a shared one has just
    // been closed.
    if (file.exclusiveOpens > 0)
        return;
    // Downgrading our own write lock to a read lock is atomic and cannot fail on conflict.
    setLock(file.fd, file.sharedOpens > 0 ? F_RDLCK : F_UNLCK, presenceByte, 1);
}

LockResult LockManager::openShared(const std::string& lockFile)
{
    LockFile* file = openEntry(lockFile);
    if (file == nullptr)
        return LockResult::Error;
    // Only the first open takes the lock. Asking for a read lock while holding the file
    // exclusively would downgrade the write lock and let others in.
    if (file->sharedOpens == 0 && file->exclusiveOpens == 0) {
        const LockResult result = acquire(*file, presenceByte, 1, F_RDLCK, "open", lockFile, true);
        if (result != LockResult::Acquired) {
            dropIfUnused(*file);
            return result;
        }
    }
    ++file->sharedOpens;
    return LockResult::Acquired;
}

LockResult LockManager::openExclusive(const std::string& lockFile)
{
    LockFile* file = openEntry(lockFile);
    if (file == nullptr)
        return LockResult::Error;
    // Two sessions that both have the file open shared would wait for each other's read lock
    // without end if this waited.
    if (file->exclusiveOpens == 0) {
        // A failed upgrade leaves this session's read lock as it was.
        const LockResult result = acquire(*file, presenceByte, 1, F_WRLCK, "open", lockFile, false);
        if (result != LockResult::Acquired) {
            dropIfUnused(*file);
            return result;
        }
    }
    ++file->exclusiveOpens;
    return LockResult::Acquired;
}

void LockManager::closeShared(const std::string& lockFile)
{
    LockFile* file = findEntry(lockFile);
    if (file == nullptr || file->sharedOpens == 0)
        return;
    --file->sharedOpens;
    settlePresence(*file);
    dropIfUnused(*file);
}

void LockManager::closeExclusive(const std::string& lockFile)
{
    LockFile* file = findEntry(lockFile);
    if (file == nullptr || file->exclusiveOpens == 0)
        return;
    --file->exclusiveOpens;
    settlePresence(*file);
    dropIfUnused(*file);
}

// Answers from this session's own sets without asking the kernel. A record covered only by the
// table lock gives false.
bool LockManager::holdsRecord(const std::string& lockFile, const std::string& table, std::int64_t recno) const
{
    const LockFile* file = findEntry(lockFile);
    if (file == nullptr)
        return false;
    const auto found = file->records.find(lowerAscii(table));
    return found != file->records.end() && found->second.count(recno) > 0;
}

bool LockManager::holdsTable(const std::string& lockFile, const std::string& table) const
{
    const LockFile* file = findEntry(lockFile);
    return file != nullptr && file->tables.count(lowerAscii(table)) > 0;
}

bool LockManager::holdsExclusive(const std::string& lockFile) const
{
    const LockFile* file = findEntry(lockFile);
    return file != nullptr && file->exclusiveOpens > 0;
}

}  // namespace orlex::db
