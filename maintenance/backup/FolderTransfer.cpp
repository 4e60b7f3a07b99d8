/*
 * Checks two folders and replaces the files of one by those of the other in two phases. stage()
 * copies the source into a ".new" folder beside the target and verifies it there, and swap() then
 * moves the old files to ".old" and the new ones in, by rename. Nothing in the target changes
 * before the swap, and a failed move in it runs the finished moves backwards. check() is a
 * separate, read-only step that the caller runs first; replace() does not call it and tests again
 * for links itself. Both phases work on a flat list of plain files and go through the replaceable
 * copy and move steps.
 */
#include "maintenance/backup/FolderTransfer.h"

#include <system_error>

#include "data/reindex/SavedDatabaseCheck.h"
#include "platform/db/ContainerFile.h"
#include "platform/text/StringFunctions.h"

namespace orlex::maintenance {

namespace fs = std::filesystem;

namespace {

db::DbResult failure(const std::string& message) { return db::DbResult::failure(db::DbCode::Error, message); }

bool endsWith(const std::string& s, const std::string& tail) {
    // The length test comes first, or the subtraction would wrap for a name shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Folding the case makes "AS.DB" and "as.db" the same name in each comparison below.
std::string lowerName(const fs::path& file) { return text::lower(file.filename().string()); }

bool isJournal(const std::string& name) { return data::SavedDatabaseCheck::isJournalName(name); }

// Lock files belong to the workstations holding them; journals only with their own file.
bool neverCopied(const fs::path& file) {
    const std::string name = lowerName(file);
    return endsWith(name, ".lck") || isJournal(name);
}

// A folder's entries, read without following any link: its plain files, and the entries
// that are neither plain files nor folders (links above all), which the transfer refuses.
struct Listing {
    // Subfolders appear in neither list, which is how the transfer leaves them alone.
    std::vector<fs::path> files;
    std::vector<fs::path> strange;
    std::error_code error;
};

// When error is set the lists may be incomplete, so callers must test it before they use them.
Listing listFolder(const fs::path& folder) {
    Listing out;
    fs::directory_iterator it(folder, out.error), end;
    for (; !out.error && it != end; it.increment(out.error)) {
        std::error_code ec;
        // The status is that of the entry itself: a link to a plain file is strange, not a file.
        // An entry whose status cannot be read is counted as strange too, so it leads to a refusal
        // and is not silently left out.
        const fs::file_status status = it->symlink_status(ec);
        if (fs::is_regular_file(status)) out.files.push_back(it->path());
        else if (ec || !fs::is_directory(status)) out.strange.push_back(it->path());
    }
    return out;
}

std::string joined(const std::vector<fs::path>& files) {
    std::string out;
    for (const fs::path& f : files) out += (out.empty() ? "" : ", ") + f.string();
    return out;
}

// Compares exactly; callers pass names already in lower case.
bool contains(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

}  // namespace

bool isDatabaseFile(const fs::path& file) { return data::SavedDatabaseCheck::startsAsDatabase(file); }

// The file itself need not exist yet, but its parent folder must, since canonical() fails on a
// missing path and the answer is then false. Both sides are resolved: if "/w/BAK" leads to "/d/b",
// a file given under either spelling lies in it.
bool liesIn(const fs::path& file, const fs::path& folder) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(file, ec))) return false;
    const fs::path where = fs::canonical(file.parent_path(), ec);
    if (ec) return false;
    const fs::path real = fs::canonical(folder, ec);
    return !ec && where == real;
}

FolderTransfer::FolderTransfer() : copy_(engineCopy()), move_(plainRename()) {}

FolderTransfer::FileStep FolderTransfer::engineCopy() {
    return [](const fs::path& from, const fs::path& to, std::string* error) {
        // The content decides, not the name, so a database file without the ".db" ending also goes
        // through the engine. The error pointer is written without a test and must not be null.
        if (isDatabaseFile(from)) {
            const db::DbResult r = db::backupContainerFile(from, to);
            if (!r) *error = r.message;
            return r.ok();
        }
        std::error_code ec;
        // A plain copy into a name that nothing holds yet: never through a link left there.
        fs::remove(to, ec);
        fs::copy_file(from, to, fs::copy_options::none, ec);
        if (ec) *error = "cannot copy " + from.string() + ": " + ec.message();
        return !ec;
    };
}

// A rename works only within one file system, which is why staging and aside sit beside the
// target. A move that fails is reported, and swap() then undoes the run.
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
    // A path such as "/w/BAK/" has an empty last name, and its parent is "/w/BAK". The root is
    // left as it is, since taking its parent would not shorten it and the loop would not end.
    while (!normal.empty() && normal.filename().empty() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

// The first refusal found is returned, in the order same folder, unreadable folder, links,
// journals, damaged files, no container, missing containers. The reason may be null, and is left
// unset for TargetIsSource and for a source that merely has no container.
FolderTransfer::Refusal FolderTransfer::check(const fs::path& source, const fs::path& target, const Expectations& expected,
                                              std::string* reason) const {
    const auto refuse = [reason](Refusal r, std::string why) {
        if (reason) *reason = std::move(why);
        return r;
    };
    std::error_code ec;
    // Compares the folders themselves and not their spelling, so two paths to one folder are
    // caught. If the comparison fails, the listings below report the folder that cannot be read.
    if (fs::equivalent(source, target, ec)) return Refusal::TargetIsSource;
    const Listing from = listFolder(source), to = listFolder(target);
    if (from.error) return refuse(Refusal::NoContainer, "cannot read " + source.string() + ": " + from.error.message());
    if (to.error) return refuse(Refusal::NoContainer, "cannot read " + target.string() + ": " + to.error.message());
    std::vector<fs::path> links = from.strange;
    links.insert(links.end(), to.strange.begin(), to.strange.end());
    for (const fs::path& other : expected.otherFiles) {
        // Another file that does not exist is accepted; one that exists must be a plain file.
        const fs::file_status status = fs::symlink_status(other, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) links.push_back(other);
    }
    if (!links.empty()) return refuse(Refusal::Link, joined(links));

    // A journal left by a writer that died holds the rest of its transaction: the file
    // beside it is no committed state.
    for (const fs::path& file : from.files)
        if (expected.sourceAtRest && isJournal(lowerName(file)) && fs::file_size(file, ec) > 0 && !ec)
            return refuse(Refusal::Damaged, file.string() + ": an unfinished transaction's journal");
    int containers = 0;
    std::vector<std::string> present;
    for (const fs::path& file : from.files) {
        if (neverCopied(file)) continue;
        const std::string name = lowerName(file);
        // Either sign is enough: a ".db" file without a database header still gets the check and
        // can be refused, and a database under another name counts as a container.
        if (!endsWith(name, ".db") && !isDatabaseFile(file)) continue;
        if (std::string fault = data::SavedDatabaseCheck::fault(file); !fault.empty()) return refuse(Refusal::Damaged, fault);
        present.push_back(name);
        ++containers;
    }
    if (containers == 0) return Refusal::NoContainer;
    std::vector<fs::path> missing;
    // The required "as" matches a present "as.db" or "AS.DB". All absent ones are gathered, so the
    // message names them together.
    for (const std::string& name : expected.required)
        if (!contains(present, text::lower(name) + ".db")) missing.push_back(text::lower(name) + ".db");
    if (!missing.empty()) return refuse(Refusal::MissingContainer, joined(missing));
    return Refusal::None;
}

db::DbResult FolderTransfer::replace(const fs::path& source, const fs::path& target, const std::vector<std::string>& skip,
                                     const std::vector<fs::path>& extras) const {
    std::error_code ec;
    // Siblings of the folder itself, where a link to it leads.
    const fs::path base = fs::canonical(withoutFinalSeparator(target), ec);
    if (ec) return failure("cannot find " + target.string() + ": " + ec.message());
    const fs::path staging = base.string() + ".new";
    const fs::path aside = base.string() + ".old";
    // Staging is emptied and aside is filled and removed later on, so neither name may lead
    // elsewhere.
    for (const fs::path& sibling : {staging, aside})
        if (fs::is_symlink(fs::symlink_status(sibling, ec))) return failure(sibling.string() + " is a link");
    // An aside folder left by an interrupted swap may hold the only copy of some files.
    if (fs::exists(aside, ec) && !fs::is_empty(aside, ec))
        return failure(aside.string() + " is left from an unfinished replacement");
    db::DbResult r = stage(source, staging, skip, extras);
    // The target is touched only when every file has been staged and verified.
    if (r) r = swap(staging, base, aside);
    // Runs after success and failure alike. After a successful swap the files have already left
    // staging; after a failed one it holds only copies.
    fs::remove_all(staging, ec);
    return r;
}

db::DbResult FolderTransfer::stage(const fs::path& source, const fs::path& staging, const std::vector<std::string>& skip,
                                   const std::vector<fs::path>& extras) const {
    std::error_code ec;
    // Remains of an earlier run must go, because swap() moves every plain file it finds in staging
    // into the target.
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    if (ec) return failure("cannot make " + staging.string() + ": " + ec.message());
    const Listing listing = listFolder(source);
    if (listing.error) return failure("cannot read " + source.string() + ": " + listing.error.message());
    // Looked at again here, since a link may have appeared after check() ran.
    if (!listing.strange.empty()) return failure("links are not copied: " + joined(listing.strange));
    std::vector<fs::path> files;
    for (const fs::path& file : listing.files)
        if (!neverCopied(file) && !contains(skip, lowerName(file))) files.push_back(file);
    for (const fs::path& extra : extras) {
        if (!fs::is_regular_file(fs::symlink_status(extra, ec))) return failure("links are not copied: " + extra.string());
        files.push_back(extra);
    }
    for (const fs::path& file : files) {
        // Every file lands directly in staging under its own name, wherever an extra came from.
        const fs::path copy = staging / file.filename();
        if (!liesIn(copy, staging)) return failure("not written outside " + staging.string() + ": " + copy.string());
        std::string error;
        if (!copy_(file, copy, &error)) return failure(error);
        if (!isDatabaseFile(file)) {
            // A ".db" name without a database header stops the run, so such a file does not pass
            // as an ordinary one.
            if (endsWith(lowerName(file), ".db")) return failure(file.string() + ": not a database file");
            if (fs::file_size(file, ec) != fs::file_size(copy, ec)) return failure("copy check failed: " + copy.string());
            continue;
        }
        const db::ContainerVerification original = db::verifyContainerFile(file);
        const db::ContainerVerification copied = db::verifyContainerFile(copy);
        if (!original.ok()) return failure(original.result.message);
        if (!copied.ok()) return failure("copy check failed: " + copied.result.message);
        // Each table of the source must be in the copy with the same total: 120 rows against 119,
        // or a table that is absent, ends the run while the target is still untouched.
        for (const auto& [table, counts] : original.tables) {
            const auto found = copied.tables.find(table);
            if (found == copied.tables.end() || found->second.all != counts.all)
                return failure("copy check failed: " + copy.filename().string() + " " + table + " rows differ");
        }
    }
    return db::DbResult::success();
}

// Expects a resolved target and a verified staging folder. All old files leave before the first
// new one enters, so a file the source lacks does not survive in the target.
db::DbResult FolderTransfer::swap(const fs::path& staging, const fs::path& target, const fs::path& aside) const {
    std::error_code ec;
    const Listing present = listFolder(target);
    if (present.error) return failure("cannot read " + target.string() + ": " + present.error.message());
    if (!present.strange.empty()) return failure("links are not replaced: " + joined(present.strange));
    std::vector<fs::path> outgoing;
    // Lock files stay where they are. Journals do move out, because an old journal left beside a
    // new database of the same name could be applied to it when it is opened.
    for (const fs::path& file : present.files)
        if (!endsWith(lowerName(file), ".lck")) outgoing.push_back(file.filename());
    const Listing incoming = listFolder(staging);
    if (incoming.error) return failure("cannot read " + staging.string() + ": " + incoming.error.message());
    // Made only after both listings succeeded, so an earlier refusal leaves no empty aside folder
    // behind.
    fs::create_directories(aside, ec);
    if (ec) return failure("cannot make " + aside.string() + ": " + ec.message());

    // A name is added only after its move succeeded, so undo() reverses exactly what was done.
    std::vector<fs::path> movedOut, movedIn;
    const auto undo = [&] {
        std::string ignored;
        // New files go out before old ones come back: a new "as.db" still in place would stand on
        // the name the old "as.db" returns to.
        for (auto f = movedIn.rbegin(); f != movedIn.rend(); ++f) move_(target / *f, staging / *f, &ignored);
        for (auto f = movedOut.rbegin(); f != movedOut.rend(); ++f) move_(aside / *f, target / *f, &ignored);
        std::error_code ignore;
        // Aside is removed only when empty. A file that could not be moved back stays there, and
        // replace() then refuses to start over it.
        if (fs::is_empty(aside, ignore)) fs::remove(aside, ignore);
    };
    const auto fail = [&](std::string error) {
        // undo() writes its errors to a string of its own, so the message returned is that of the
        // step that failed.
        undo();
        return failure(error);
    };
    std::string error;
    for (const fs::path& name : outgoing) {
        if (!liesIn(aside / name, aside)) return fail("not written outside " + aside.string() + ": " + name.string());
        if (!move_(target / name, aside / name, &error)) return fail(error);
        movedOut.push_back(name);
    }
    for (const fs::path& file : incoming.files) {
        const fs::path to = target / file.filename();
        // The target is checked anew for every file, just before the rename.
        if (!liesIn(to, target)) return fail("not written outside " + target.string() + ": " + to.string());
        if (!move_(file, to, &error)) return fail(error);
        movedIn.push_back(file.filename());
    }
    // Until the last rename has succeeded, aside holds the previous files that undo() would need,
    // so it is deleted last.
    fs::remove_all(aside, ec);
    return db::DbResult::success();
}

}  // namespace orlex::maintenance
