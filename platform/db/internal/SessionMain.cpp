// Session main files and the interrupted-commit check at attach.
#include "platform/db/internal/SessionMain.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fstream>

#include <unistd.h>

namespace orlex::db::sessionmain {

namespace {

// Names and clears away the main database files of sessions, and refuses a container whose journal
// points to a super-journal that SQLite would look for in vain. newMainFile first sweeps out what
// dead processes of this host left, then picks a name; the format it writes is the one
// leftByDeadProcess parses, so the two must change together. checkInterruptedCommit works from the
// journal's tail, read by superJournalOf, and has to run before SQLite opens the container. The
// name counter in newMainFile is the only state kept between calls.
constexpr const char* kSuffix = ".session";

// Turns every character outside letters, digits, dot and underscore into '_', the dash above all,
// because '-' separates the parts of a file name: "pc-7" becomes "pc_7". Were the dash kept, host
// "pc" would read "pc-7-41-1.session" as its own file of process 7.
std::string hostName() {
    std::array<char, 256> buffer{};
    // One byte less than the buffer is offered, so the last byte stays zero and a truncated name
    // is still terminated.
    if (::gethostname(buffer.data(), buffer.size() - 1) != 0) return "host";
    std::string name(buffer.data());
    for (char& c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_')) c = '_';
    return name.empty() ? std::string("host") : name;
}

// Signal 0 delivers nothing and only tests for the process. Any error but ESRCH, such as EPERM for
// another user's process, counts as alive, so its file is kept. Zero and negative pids are ruled
// out first because kill would take them as process groups.
bool processAlive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH); }

// "<host>-<pid>-<n>.session" of this host whose process is gone.
bool leftByDeadProcess(const std::string& file, const std::string& host) {
    const std::string prefix = host + "-";
    // The 8 here and below is the length of ".session". For host "pc_7", "pc_7-4120-3.session"
    // leaves "4120-3" in rest, and the pid is 4120. Names with something after the suffix, such as
    // journals, fail the next test.
    if (file.rfind(prefix, 0) != 0 || file.size() <= prefix.size() + 8) return false;
    if (file.compare(file.size() - 8, 8, kSuffix) != 0) return false;
    const std::string rest = file.substr(prefix.size(), file.size() - prefix.size() - 8);
    const auto dash = rest.find('-');
    if (dash == std::string::npos || dash == 0) return false;
    long pid = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        // The limit is tested before the multiplication, so pid stays below about a billion and
        // cannot overflow even a 32-bit long.
        if (rest[i] < '0' || rest[i] > '9' || pid > 100000000) return false;
        pid = pid * 10 + (rest[i] - '0');
    }
    return !processAlive(pid);
}

std::uint32_t bigEndian(const unsigned char* p) {
    // Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would be
    // shifted into the sign bit.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

// Asks SQLite's own VFS whether a live connection (here or on another workstation) holds
// the file's reserved lock: then its journal belongs to a transaction under way, not to a
// crash. Going through the VFS keeps this process's own locks on the file intact.
bool reservedByLiveWriter(const std::filesystem::path& file) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs) return false;
    const std::string db = std::filesystem::absolute(file).string();
    const std::string journal = db + "-journal";
    const std::string wal = db + "-wal";
    // The VFS expects a file name in SQLite's own layout, with the journal and WAL names stored
    // along with it, so a plain C string will not do for xOpen.
    sqlite3_filename name = sqlite3_create_filename(db.c_str(), journal.c_str(), wal.c_str(), 0, nullptr);
    auto* handle = static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile));
    // Stays false when the file cannot be opened or the lock cannot be queried; the caller then
    // goes on as if no writer were alive.
    bool reserved = false;
    if (name && handle) {
        int outFlags = 0;
        if (vfs->xOpen(vfs, name, handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MAIN_DB, &outFlags) == SQLITE_OK) {
            int held = 0;
            if (handle->pMethods->xCheckReservedLock(handle, &held) == SQLITE_OK) reserved = held != 0;
            handle->pMethods->xClose(handle);
        }
    }
    sqlite3_free(handle);
    sqlite3_free_filename(name);
    return reserved;
}

}  // namespace

std::filesystem::path newMainFile(const std::filesystem::path& folder, std::string* error) {
    static std::atomic<long> counter{0};
    const std::filesystem::path dir = folder / kFolderName;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        if (error) *error = "cannot make the session folder " + dir.string() + ": " + ec.message();
        return {};
    }
    const std::string host = hostName();
    // If the folder cannot be listed, the iterator is at its end at once and the sweep is skipped;
    // a file that cannot be removed does not stop the new session either.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && leftByDeadProcess(entry.path().filename().string(), host))
            std::filesystem::remove(entry.path(), ignored);
    }
    const std::string stem = host + "-" + std::to_string(::getpid()) + "-";
    for (;;) {
        std::filesystem::path file = dir / (stem + std::to_string(++counter) + kSuffix);
        // The counter separates the sessions of this process. The test also skips files of an
        // earlier process that had the same pid, which the sweep took for living. The file itself
        // is not created here.
        if (!std::filesystem::exists(file, ec)) return std::filesystem::absolute(file, ec);
    }
}

void removeMainFile(const std::filesystem::path& mainFile) {
    if (mainFile.empty()) return;
    std::error_code ec;
    std::filesystem::remove(mainFile, ec);
}

std::string superJournalOf(const std::filesystem::path& journal) {
    // The journal ends in: name, its length (4 bytes), its checksum (4), the magic (8).
    static constexpr std::array<unsigned char, 8> kMagic{0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    std::ifstream in(journal, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size < 16) return {};
    std::array<unsigned char, 16> tail{};
    in.seekg(size - 16);
    if (!in.read(reinterpret_cast<char*>(tail.data()), 16)) return {};
    if (!std::equal(kMagic.begin(), kMagic.end(), tail.begin() + 8)) return {};
    const std::uint32_t length = bigEndian(tail.data());
    const std::uint32_t checksum = bigEndian(tail.data() + 4);
    // The length comes from the file, so it is bounded before memory is reserved for it and must
    // fit in front of the 16 tail bytes. With a journal of 600 bytes and a length of 24, the name
    // starts at 600 - 16 - 24 = 560.
    if (length == 0 || length > 4096 || static_cast<std::streamoff>(length) > size - 16) return {};
    std::string name(length, '\0');
    in.seekg(size - 16 - static_cast<std::streamoff>(length));
    if (!in.read(name.data(), length)) return {};
    std::uint32_t sum = 0;
    // Where char is signed, a byte 0xe4 adds 0xffffffe4 and the sum wraps at 32 bits; going
    // through unsigned char would make paths with non-ASCII bytes fail the checksum.
    for (char c : name) sum += static_cast<std::uint32_t>(c);  // as SQLite sums the name's chars
    if (sum != checksum) return {};
    if (auto nul = name.find('\0'); nul != std::string::npos) name.resize(nul);
    return name;
}

DbResult checkInterruptedCommit(const std::filesystem::path& containerFile, const std::filesystem::path& sessionFolder) {
    std::error_code ec;
    std::filesystem::path journal = containerFile;
    journal += "-journal";
    if (!std::filesystem::exists(journal, ec)) return DbResult::success();
    const std::string super = superJournalOf(journal);
    // A super-journal found at its recorded path is left to SQLite, which can then roll back by
    // itself.
    if (super.empty() || std::filesystem::exists(super, ec)) return DbResult::success();
    // Only the last part is compared, since the folders in front of it differ between the
    // workstations' mounts.
    const std::filesystem::path name = std::filesystem::path(super).filename();
    std::filesystem::path seenHere;
    // sessionFolder is searched as given, without kFolderName appended, so it must be the folder
    // that directly holds the main files.
    for (const std::filesystem::path& folder : {containerFile.parent_path() / kFolderName, sessionFolder}) {
        if (folder.empty()) continue;
        if (std::filesystem::exists(folder / name, ec)) {
            seenHere = folder / name;
            break;
        }
    }
    // A transaction still running on the other workstation leaves the same traces as a crash; only
    // its reserved lock tells them apart, and without this test the attach would be refused during
    // a normal commit.
    if (seenHere.empty() || reservedByLiveWriter(containerFile)) return DbResult::success();
    // Two parent steps lead from the super-journal to the data folder: "/mnt/data/.sessions/x"
    // gives "/mnt/data".
    return DbResult::failure(
        DbCode::Error,
        containerFile.string() + " holds a commit that a workstation left unfinished when it stopped; its journal names " +
            super + ", which is " + seenHere.string() +
            " here: that workstation reaches the data folder under another path. Open the data once on a workstation "
            "that reaches it as " +
            std::filesystem::path(super).parent_path().parent_path().string() +
            " so that the commit is rolled back in every container, then open it here again.");
}

}  // namespace orlex::db::sessionmain
