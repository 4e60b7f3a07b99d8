// Every method forwards to the wrapped VFS and file; only xSync and xDelete count.
#include "platform/db/tests/CrashVfs.h"

#include <sqlite3.h>

#include <csignal>
#include <cstring>

namespace orlex::db::testing {

namespace {

// Puts a layer between SQLite and its default VFS that can end the process at a chosen sync or
// delete. After installCrashVfs, vfsOpen gives every file it opens the crashMethods table, so
// later calls on that file pass through the functions here to the inner file. armCrash clears the
// counters and picks the event, which fileSync and vfsDelete then watch for. The state is one set
// of plain globals for the whole process, without locking. Install before opening the connections
// to be watched, and arm when counting should start.
sqlite3_vfs* real = nullptr;
sqlite3_vfs crashVfs{};
CrashPoint armedPoint = CrashPoint::Never;
long armedNth = 0;
bool armed = false;
CrashCounts counts;

// SIGKILL cannot be caught, so no destructor, exit handler or SQLite cleanup runs. What was
// already written to the files stays with the operating system.
void die() {
    ::raise(SIGKILL);
}

struct CrashFile {
    // Has to stay the first member: SQLite passes around a sqlite3_file pointer, which inner()
    // casts back to CrashFile.
    sqlite3_file base;
    sqlite3_file* inner;  // follows this struct in the same allocation
};

sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<CrashFile*>(f)->inner; }

int fileClose(sqlite3_file* f) {
    // Closes the inner file but frees nothing, since both structs lie in memory that SQLite
    // allocated.
    int rc = inner(f)->pMethods ? inner(f)->pMethods->xClose(inner(f)) : SQLITE_OK;
    return rc;
}
int fileRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return inner(f)->pMethods->xRead(inner(f), b, n, o); }
int fileWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    return inner(f)->pMethods->xWrite(inner(f), b, n, o);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) { return inner(f)->pMethods->xTruncate(inner(f), size); }
int fileSync(sqlite3_file* f, int flags) {
    // The real sync comes first, so a kill at this event finds the data already synced.
    int rc = inner(f)->pMethods->xSync(inner(f), flags);
    if (armed) {
        ++counts.syncs;
        if (armedPoint == CrashPoint::AfterSync && counts.syncs == armedNth) die();
    }
    return rc;
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); }
int fileLock(sqlite3_file* f, int level) { return inner(f)->pMethods->xLock(inner(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return inner(f)->pMethods->xUnlock(inner(f), level); }
int fileCheckReserved(sqlite3_file* f, int* out) { return inner(f)->pMethods->xCheckReservedLock(inner(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return inner(f)->pMethods->xFileControl(inner(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); }
int fileDeviceCharacteristics(sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); }
int fileShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return inner(f)->pMethods->xShmMap(inner(f), page, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) { return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags); }
void fileShmBarrier(sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); }
int fileShmUnmap(sqlite3_file* f, int deleteFlag) { return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag); }
int fileFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** out) { return inner(f)->pMethods->xFetch(inner(f), o, n, out); }
int fileUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return inner(f)->pMethods->xUnfetch(inner(f), o, p); }

// Version 3 tells SQLite that the shared-memory and fetch entries are present. They forward
// without a check, so the inner file's table must have them too.
const sqlite3_io_methods crashMethods{3,
                                      fileClose,
                                      fileRead,
                                      fileWrite,
                                      fileTruncate,
                                      fileSync,
                                      fileSize,
                                      fileLock,
                                      fileUnlock,
                                      fileCheckReserved,
                                      fileControl,
                                      fileSectorSize,
                                      fileDeviceCharacteristics,
                                      fileShmMap,
                                      fileShmLock,
                                      fileShmBarrier,
                                      fileShmUnmap,
                                      fileFetch,
                                      fileUnfetch};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* wrapper = reinterpret_cast<CrashFile*>(f);
    // The inner file begins right behind the wrapper, in the room that szOsFile asked for.
    wrapper->inner = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    wrapper->base.pMethods = nullptr;
    int rc = real->xOpen(real, name, wrapper->inner, flags, outFlags);
    // SQLite closes a file after a failed open only if its methods are set, so the wrapper follows
    // the inner file here and not rc.
    if (wrapper->inner->pMethods) wrapper->base.pMethods = &crashMethods;
    return rc;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
    if (armed) {
        // Counted before the file goes, so that the "before" points leave it in place. The "after"
        // check below compares the same count once the file is gone.
        ++counts.deletes;
        if (armedPoint == CrashPoint::BeforeDelete && counts.deletes == armedNth) die();
        // SQLite puts "-mj" into the names of super-journals. Such a delete counts in both
        // counters, so the second super-journal delete may well be the fourth delete overall.
        if (std::strstr(name, "-mj")) {
            ++counts.superJournalDeletes;
            if (armedPoint == CrashPoint::BeforeSuperJournalDelete && counts.superJournalDeletes == armedNth) die();
        }
    }
    int rc = real->xDelete(real, name, syncDir);
    if (armed && armedPoint == CrashPoint::AfterDelete && counts.deletes == armedNth) die();
    return rc;
}

int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return real->xAccess(real, name, flags, out); }
int vfsFullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return real->xFullPathname(real, name, n, out); }
void* vfsDlOpen(sqlite3_vfs*, const char* name) { return real->xDlOpen(real, name); }
void vfsDlError(sqlite3_vfs*, int n, char* out) { real->xDlError(real, n, out); }
void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return real->xDlSym(real, handle, symbol); }
void vfsDlClose(sqlite3_vfs*, void* handle) { real->xDlClose(real, handle); }
int vfsRandomness(sqlite3_vfs*, int n, char* out) { return real->xRandomness(real, n, out); }
int vfsSleep(sqlite3_vfs*, int us) { return real->xSleep(real, us); }
int vfsCurrentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
int vfsGetLastError(sqlite3_vfs*, int n, char* out) { return real->xGetLastError(real, n, out); }
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return real->xCurrentTimeInt64(real, out); }

}  // namespace

void installCrashVfs() {
    // A second call would find crashVfs as the default and make it forward to itself without end.
    if (real) return;
    real = sqlite3_vfs_find(nullptr);
    // Version 2 ends with xCurrentTimeInt64; the system call entries of version 3 are not offered.
    crashVfs.iVersion = 2;
    // SQLite allocates this many bytes for each file, so it must hold the wrapper and the inner
    // file together: with 8-byte pointers, 16 more than the real VFS needs.
    crashVfs.szOsFile = static_cast<int>(sizeof(CrashFile)) + real->szOsFile;
    crashVfs.mxPathname = real->mxPathname;
    crashVfs.zName = "orlex-crash";
    crashVfs.xOpen = vfsOpen;
    crashVfs.xDelete = vfsDelete;
    crashVfs.xAccess = vfsAccess;
    crashVfs.xFullPathname = vfsFullPathname;
    crashVfs.xDlOpen = vfsDlOpen;
    crashVfs.xDlError = vfsDlError;
    crashVfs.xDlSym = vfsDlSym;
    crashVfs.xDlClose = vfsDlClose;
    crashVfs.xRandomness = vfsRandomness;
    crashVfs.xSleep = vfsSleep;
    crashVfs.xCurrentTime = vfsCurrentTime;
    crashVfs.xGetLastError = vfsGetLastError;
    crashVfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    // The 1 makes it the default, so connections that name no VFS use it. SQLite keeps the
    // pointer, which is why crashVfs is a static object.
    sqlite3_vfs_register(&crashVfs, 1);
}

// nth counts from 1 and is compared after the counter has gone up, so 0 or a negative value never
// matches and the run only counts.
void armCrash(CrashPoint point, long nth) {
    counts = {};
    armedPoint = point;
    armedNth = nth;
    armed = true;
}

CrashCounts crashCounts() { return counts; }

}  // namespace orlex::db::testing
