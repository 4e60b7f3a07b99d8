// Backups are byte-for-byte copies of the data folder's files, sound because the caller
// holds every container exclusively; each copy is checked on the file itself before the
// next step relies on it.
#include "data/reindex/DataFolderBackup.h"

#include "data/reindex/ContainerCheck.h"

#include "platform/db/Container.h"
#include "platform/text/StringFunctions.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

namespace orlex::data {

namespace {

// Copies data/ in stages and relies on a copy only after checking it: run() fills and verifies the
// dated folder before it touches the files in bak/. A fault in data/ itself is reported separately
// from a bad copy, because only the former may lead to keepAside(). Copies get lower-case names
// and leave lock files out, and the byte comparison follows the same two rules.
bool isLockFile(const std::filesystem::path& file) { return text::lower(file.extension().string()) == ".lck"; }

db::DbResult failure(const std::string& message) { return db::DbResult::failure(db::DbCode::Error, message); }

// Compares in blocks of 65536 bytes: files of 70000 bytes take a full block, then one of 4464. A
// file that cannot be opened counts as different.
bool sameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    if (!x || !y) return false;
    std::vector<char> bx(1 << 16), by(1 << 16);
    for (;;) {
        x.read(bx.data(), static_cast<std::streamsize>(bx.size()));
        y.read(by.data(), static_cast<std::streamsize>(by.size()));
        if (x.gcount() != y.gcount() || !std::equal(bx.begin(), bx.begin() + x.gcount(), by.begin())) return false;
        // A short read puts the stream in a failed state, so this ends the loop; a file of exactly
        // 65536 bytes needs a second read of 0 bytes to get here.
        if (!x) return !y;
    }
}

}  // namespace

// plan_ is a reference, so the plan passed in must outlive this object. An empty `copy` selects
// plainCopy().
DataFolderBackup::DataFolderBackup(std::filesystem::path workdir, const ContainerPlan& plan, CopyFile copy)
    : workdir_(workdir), data_(workdir / "data"), bak_(workdir / "bak"), plan_(plan), copy_(copy ? std::move(copy) : plainCopy()) {}

DataFolderBackup::CopyFile DataFolderBackup::plainCopy() {
    return [](const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
        std::error_code ec;
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) *error = "cannot copy " + from.string() + " to " + to.string() + ": " + ec.message();
        return !ec;
    };
}

db::DbResult DataFolderBackup::run(const QDateTime& now, const Note& note, std::filesystem::path* datedFolder,
                                   bool refreshLatest, Damage* damage) const {
    const std::string stamp = now.toString(QStringLiteral("yyyyMMdd_HHmmss")).toStdString();
    std::filesystem::path dated = bak_ / stamp;
    std::error_code ec;
    // A second backup within the same second never overwrites the first, nor a failed one.
    for (int n = 2; std::filesystem::exists(dated, ec) || std::filesystem::exists(dated.string() + "_failed", ec); ++n)
        dated = bak_ / (stamp + "_" + std::to_string(n));
    if (note) note(QStringLiteral("資料備份中(1)......,請稍後!"));
    // Makes bak/ too when it is not there yet, which the later emptyFiles(bak_) needs, since it
    // fails on a missing folder.
    std::filesystem::create_directories(dated, ec);
    if (ec) return failure("cannot make " + dated.string() + ": " + ec.message());
    db::DbResult copied = copyInto(dated);
    std::string originalFault;
    // Verification runs only on a completed copy, so a plain copying error leaves originalFault
    // empty and never counts as damage to data/.
    if (copied) copied = verifyCopy(dated, &originalFault);
    if (!originalFault.empty() && damage) {
        damage->fault = originalFault;
        // Returns before bak/ is touched. Without keepAside the flow goes on to the cleanup below
        // and the backup fails with the fault found.
        if (damage->keepAside) return keepAside(dated, stamp, damage);
    }
    if (!copied) {
        std::filesystem::remove_all(dated, ec);
        if (ec) std::filesystem::rename(dated, dated.string() + "_failed", ec);
        return copied;
    }
    // Set before bak/ is refreshed, so the caller knows the checked dated copy even when the
    // second stage fails.
    if (datedFolder) *datedFolder = dated;
    if (!refreshLatest) return db::DbResult::success();

    if (note) note(QStringLiteral("資料備份中(2)......,請稍後!"));
    // Removes regular files only, so the dated folders inside bak/ stay. Without this step, files
    // since gone from data/ would linger in the latest copy.
    if (auto r = emptyFiles(bak_); !r) return r;
    copied = copyInto(bak_);
    if (copied) copied = verifyCopy(bak_, &originalFault);
    if (!copied) emptyFiles(bak_);
    return copied;
}

db::DbResult DataFolderBackup::emptyFiles(const std::filesystem::path& folder) const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::filesystem::remove(entry.path(), ec);
        if (ec) return failure("cannot remove " + entry.path().string() + ": " + ec.message());
    }
    if (ec) return failure("cannot empty " + folder.string() + ": " + ec.message());
    return db::DbResult::success();
}

db::DbResult DataFolderBackup::copyInto(const std::filesystem::path& target) const {
    std::error_code ec;
    // The listing is finished before the first copy starts, so an unreadable data/ fails with
    // nothing copied.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(data_, ec))
        if (entry.is_regular_file(ec) && !isLockFile(entry.path())) files.push_back(entry.path());
    if (ec) return failure("cannot read " + data_.string() + ": " + ec.message());
    for (const auto& file : files) {
        std::string error;
        if (!copy_(file, target / text::lower(file.filename().string()), &error)) return failure(error);
    }
    return db::DbResult::success();
}

db::DbResult DataFolderBackup::verifyCopy(const std::filesystem::path& target, std::string* originalFault) const {
    std::error_code ec;
    // Goes through the whole plan, linked containers included, because copyInto() copies their
    // files as well. A container that data/ does not have is skipped.
    for (const PlannedContainer& container : plan_.containers()) {
        if (!std::filesystem::exists(db::containerPath(data_, container.name), ec)) continue;
        ContainerCheck::RowCounts original;
        if (auto r = ContainerCheck::inspect(data_, container.name, container.tables, &original); !r) {
            *originalFault = r.message;
            return r;
        }
        if (auto r = ContainerCheck::verify(target, container.name, original); !r)
            return failure("backup " + target.string() + " does not match the data folder: " + r.message);
    }
    return db::DbResult::success();
}

// The container checks cannot judge this copy, as the original fails them itself, so it is
// compared byte for byte instead.
db::DbResult DataFolderBackup::keepAside(const std::filesystem::path& copy, const std::string& stamp, Damage* damage) const {
    std::error_code ec;
    // The failure text is built before this lambda runs, so reusing ec for the removal cannot
    // change the reported reason.
    const auto discard = [&](db::DbResult why) {
        std::filesystem::remove_all(copy, ec);
        return why;
    };
    for (const auto& entry : std::filesystem::directory_iterator(data_, ec)) {
        if (!entry.is_regular_file(ec) || isLockFile(entry.path())) continue;
        if (!sameBytes(entry.path(), copy / text::lower(entry.path().filename().string())))
            return discard(failure("the copy of " + entry.path().string() + " differs from it"));
    }
    if (ec) return discard(failure("cannot read " + data_.string() + ": " + ec.message()));
    std::filesystem::path aside = workdir_ / ("data.damaged_" + stamp);
    // A name already taken gets "_2", then "_3", so an earlier damaged set is not replaced.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = workdir_ / ("data.damaged_" + stamp + "_" + std::to_string(n));
    std::filesystem::rename(copy, aside, ec);
    if (ec) return discard(failure("cannot move " + copy.string() + " to " + aside.string() + ": " + ec.message()));
    // Filled in only once the rename has worked. As the result is plain success, the caller has to
    // look at `damage` to see that no dated backup was made.
    damage->keptIn = aside;
    return db::DbResult::success();
}

}  // namespace orlex::data
