#include "maintenance/backup/FolderTransfer.h"

#include <fstream>
#include <system_error>

#include "data/Containers.h"
#include "platform/db/ContainerFile.h"
#include "platform/text/StringFunctions.h"

namespace orlex::maintenance {

namespace fs = std::filesystem;

namespace {

db::DbResult failure(const std::string& message) { return db::DbResult::failure(db::DbCode::Error, message); }

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Lock files belong to the workstations holding them; journals only with their own file.
bool neverCopied(const fs::path& file) {
    const std::string name = text::lower(file.filename().string());
    return endsWith(name, ".lck") || endsWith(name, "-journal") || endsWith(name, "-wal") || endsWith(name, "-shm");
}

std::vector<fs::path> filesOf(const fs::path& folder, std::error_code& ec) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    return files;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

}  // namespace

bool isDatabaseFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[16] = {};
    if (!in.read(header, sizeof header)) return false;
    return std::string(header, sizeof header) == std::string("SQLite format 3\0", 16);
}

FolderTransfer::FolderTransfer() : copy_(engineCopy()), move_(plainRename()) {}

FolderTransfer::FileStep FolderTransfer::engineCopy() {
    return [](const fs::path& from, const fs::path& to, std::string* error) {
        if (isDatabaseFile(from)) {
            const db::DbResult r = db::backupContainerFile(from, to);
            if (!r) *error = r.message;
            return r.ok();
        }
        std::error_code ec;
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
        if (ec) *error = "cannot copy " + from.string() + ": " + ec.message();
        return !ec;
    };
}

FolderTransfer::FileStep FolderTransfer::plainRename() {
    return [](const fs::path& from, const fs::path& to, std::string* error) {
        std::error_code ec;
        fs::rename(from, to, ec);
        if (ec) *error = "cannot move " + from.string() + " to " + to.string() + ": " + ec.message();
        return !ec;
    };
}

fs::path FolderTransfer::withoutFinalSeparator(const fs::path& folder) {
    fs::path normal = folder.lexically_normal();
    while (!normal.empty() && normal.filename().empty() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

FolderTransfer::Refusal FolderTransfer::check(const fs::path& source, const fs::path& target, std::string* reason) const {
    std::error_code ec;
    if (fs::equivalent(source, target, ec)) return Refusal::TargetIsSource;
    int containers = 0;
    for (const fs::path& file : filesOf(source, ec)) {
        if (neverCopied(file) || !isDatabaseFile(file)) continue;
        const db::ContainerVerification v = db::verifyContainerFile(file);
        if (!v.ok()) {
            if (reason) *reason = v.result.message;
            return Refusal::NoContainer;
        }
        if (v.schemaVersion > data::kSchemaVersion) {
            if (reason) *reason = file.filename().string() + " is of a newer schema version";
            return Refusal::NoContainer;
        }
        ++containers;
    }
    if (containers == 0) return Refusal::NoContainer;
    return Refusal::None;
}

db::DbResult FolderTransfer::replace(const fs::path& source, const fs::path& target, const std::vector<std::string>& skip,
                                     const std::vector<fs::path>& extras) const {
    const fs::path base = withoutFinalSeparator(target);
    const fs::path staging = base.string() + ".new";
    const fs::path aside = base.string() + ".old";
    std::error_code ec;
    // An aside folder left by an interrupted swap may hold the only copy of some files.
    if (fs::exists(aside, ec) && !fs::is_empty(aside, ec))
        return failure(aside.string() + " is left from an unfinished replacement");
    db::DbResult r = stage(source, staging, skip, extras);
    if (r) r = swap(staging, base, aside);
    fs::remove_all(staging, ec);
    return r;
}

db::DbResult FolderTransfer::stage(const fs::path& source, const fs::path& staging, const std::vector<std::string>& skip,
                                   const std::vector<fs::path>& extras) const {
    std::error_code ec;
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    if (ec) return failure("cannot make " + staging.string() + ": " + ec.message());
    std::vector<fs::path> files;
    for (const fs::path& file : filesOf(source, ec))
        if (!neverCopied(file) && !contains(skip, text::lower(file.filename().string()))) files.push_back(file);
    if (ec) return failure("cannot read " + source.string() + ": " + ec.message());
    for (const fs::path& extra : extras) files.push_back(extra);
    for (const fs::path& file : files) {
        const fs::path copy = staging / file.filename();
        std::string error;
        if (!copy_(file, copy, &error)) return failure(error);
        if (!isDatabaseFile(file)) {
            if (fs::file_size(file, ec) != fs::file_size(copy, ec)) return failure("copy check failed: " + copy.string());
            continue;
        }
        const db::ContainerVerification original = db::verifyContainerFile(file);
        const db::ContainerVerification copied = db::verifyContainerFile(copy);
        if (!copied.ok()) return failure("copy check failed: " + copied.result.message);
        for (const auto& [table, counts] : original.tables) {
            const auto found = copied.tables.find(table);
            if (found == copied.tables.end() || found->second.all != counts.all)
                return failure("copy check failed: " + copy.filename().string() + " " + table + " rows differ");
        }
    }
    return db::DbResult::success();
}

db::DbResult FolderTransfer::swap(const fs::path& staging, const fs::path& target, const fs::path& aside) const {
    std::error_code ec;
    std::vector<fs::path> outgoing, incoming;
    for (const fs::path& file : filesOf(target, ec))
        if (!endsWith(text::lower(file.filename().string()), ".lck")) outgoing.push_back(file.filename());
    if (ec) return failure("cannot read " + target.string() + ": " + ec.message());
    incoming = filesOf(staging, ec);
    fs::create_directories(aside, ec);
    if (ec) return failure("cannot make " + aside.string() + ": " + ec.message());

    std::vector<fs::path> movedOut, movedIn;
    const auto undo = [&] {
        std::string ignored;
        for (auto f = movedIn.rbegin(); f != movedIn.rend(); ++f) move_(target / *f, staging / *f, &ignored);
        for (auto f = movedOut.rbegin(); f != movedOut.rend(); ++f) move_(aside / *f, target / *f, &ignored);
        std::error_code ignore;
        if (fs::is_empty(aside, ignore)) fs::remove(aside, ignore);
    };
    std::string error;
    for (const fs::path& name : outgoing) {
        if (!move_(target / name, aside / name, &error)) {
            undo();
            return failure(error);
        }
        movedOut.push_back(name);
    }
    for (const fs::path& file : incoming) {
        if (!move_(file, target / file.filename(), &error)) {
            undo();
            return failure(error);
        }
        movedIn.push_back(file.filename());
    }
    fs::remove_all(aside, ec);
    return db::DbResult::success();
}

}  // namespace orlex::maintenance
