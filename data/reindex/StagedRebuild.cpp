// Build, refill, check and swap of the staged containers.
#include "data/reindex/StagedRebuild.h"

#include "data/Seed.h"
#include "data/reindex/SavedTableSource.h"

#include "platform/db/Container.h"
#include "platform/text/StringFunctions.h"

#include <system_error>

namespace orlex::data {

namespace {

// Builds new containers in data.new, fills them from saved tables or shipped seed rows, checks
// them against the row counts noted on the way, and only then exchanges them with the files in
// data. build() comes first, since it empties the staging folder and records the containers that
// verify() and swap() go through. refill() and seedShipped() store the expected counts per table.
// During the swap the replaced files wait in data.old, from which a failed move is undone.
const char* const kSharedPhraseGroup = "共用片語";
const char* const kFunctionListFile = "menuitem.db";

db::DbResult failure(const std::string& message) { return db::DbResult::failure(db::DbCode::Error, message); }

// Appended to the whole file name, as SQLite does: "as.db" has "as.db-journal".
std::filesystem::path journalPath(const std::filesystem::path& file) { return file.string() + "-journal"; }

// Moves `from` to `to`; false with *error set.
bool moveFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) *error = "cannot move " + from.string() + " to " + to.string() + ": " + ec.message();
    return !ec;
}

// Turns the append's issue list into counters. On failure the count goes back to 0, which keeps
// the expected row count in step with a table that received nothing.
void recordAppend(const db::AppendReport& appended, TableResult* result) {
    result->appended = appended.appended;
    for (const db::AppendIssue& issue : appended.issues) {
        switch (issue.kind) {
        case db::AppendIssue::Kind::Cut: ++result->cut; break;
        case db::AppendIssue::Kind::Overflow: ++result->overflows; break;
        case db::AppendIssue::Kind::InvalidDate: ++result->invalidDates; break;
        }
    }
    if (appended.ok()) return;
    // A failed append writes nothing of the table.
    result->appended = 0;
    // Clashes are recognised by the wording of the engine's message, so a change of that text
    // would stop them being counted.
    if (appended.error.find("duplicate primary key") != std::string::npos) ++result->keyClashes;
    result->error = appended.error;
}

// Adds the shared group only if no row has it, and raises *added so that the extra row is part of
// the expected count.
db::DbResult ensureSharedPhraseGroup(db::Cursor& phmst, long* added) {
    if (phmst.locate([](const db::Cursor& c) { return c.value("phmstno").text() == kSharedPhraseGroup; })) return {};
    if (auto r = phmst.appendBlank(); !r) return r;
    if (auto r = phmst.replace("phmstno", db::Value::character(kSharedPhraseGroup)); !r) return r;
    ++*added;
    return {};
}

}  // namespace

StagedRebuild::StagedRebuild(const std::filesystem::path& workdir, ContainerDefinitions definitions)
    : data_(workdir / "data"), staging_(workdir / "data.new"), old_(workdir / "data.old"),
      definitions_(definitions ? std::move(definitions) : runningProgramDefinitions()), move_(&moveFile) {}

// An empty function brings back the real rename.
void StagedRebuild::setMoveFile(MoveFile move) { move_ = move ? std::move(move) : MoveFile(&moveFile); }

// A build that was not swapped in is thrown away here; data and data.old are not touched.
StagedRebuild::~StagedRebuild() {
    std::error_code ec;
    std::filesystem::remove_all(staging_, ec);
}

bool StagedRebuild::interruptedSwapLeftOver(const std::filesystem::path& workdir) {
    std::error_code ec;
    const auto old = workdir / "data.old";
    // A swap that was undone leaves data.old behind empty, so only a folder with files in it
    // counts as left over.
    return std::filesystem::is_directory(old, ec) && !std::filesystem::is_empty(old, ec);
}

db::DbResult StagedRebuild::build(const std::vector<std::string>& containers, const DisplayStatus& status) {
    std::error_code ec;
    // Remains of an earlier run must not mix with this build, as swap() moves whatever staged file
    // has a listed name.
    std::filesystem::remove_all(staging_, ec);
    std::filesystem::create_directories(staging_, ec);
    if (ec) return failure("cannot make " + staging_.string() + ": " + ec.message());
    for (const std::string& name : containers) {
        if (auto r = buildFromDefinition(staging_, definitions_(name), status); !r) return r;
        built_.push_back(name);
        // Creates an empty entry, the starting point that refill() or seedShipped() fills in.
        expected_[name];
    }
    return {};
}

// A missing or zero-length journal is not hot; only one with content marks an unfinished
// transaction.
bool StagedRebuild::hotJournal(const std::filesystem::path& folder, const std::string& container) {
    std::error_code ec;
    const std::filesystem::path journal = journalPath(db::containerPath(folder, container));
    return std::filesystem::is_regular_file(journal, ec) && std::filesystem::file_size(journal, ec) > 0 && !ec;
}

std::vector<TableResult> StagedRebuild::refill(const PlannedContainer& container, const SourceFor& sourceFor,
                                               const db::FaultInjection& faults, const TableDone& tableDone) {
    std::vector<TableResult> results;
    db::DataSession session;
    session.setFaultInjection(faults);
    // A failed attach does not end the call: each table then gets the same error in its own
    // result, and tableDone still runs, so progress reaches its total.
    db::DbResult attached = session.attachContainer(staging_, container.name);
    // Pack and re-index need the staged container for this session alone.
    if (attached) attached = session.openExclusive(container.name);
    ContainerCheck::RowCounts& expected = expected_[container.name];
    for (const std::string& table : container.tables) {
        TableResult result{container.name, table};
        db::DbResult opened = attached;
        db::Cursor* target = attached ? session.use(container.name + "." + table, table, &opened) : nullptr;
        if (!target) {
            result.error = opened.message;
        } else {
            SavedTableSource* source = sourceFor ? sourceFor(table) : nullptr;
            if (source && source->holds(container.name, table)) {
                result.sourceFound = true;
                db::DbResult loaded;
                db::Cursor* saved = source->load(container.name, table, &loaded);
                if (!saved) {
                    result.error = loaded.message;
                } else {
                    result.read = saved->count();
                    recordAppend(target->appendFrom(*saved), &result);
                }
            }
            long added = 0;
            db::DbResult step;
            // Pack, re-index and the phrase group run in this order, each only if nothing failed
            // before. They also run for a table without a source, which simply stays empty.
            if (result.error.empty()) step = target->pack();
            if (step && result.error.empty()) step = target->reindex();
            if (step && result.error.empty() && table == "phmst") step = ensureSharedPhraseGroup(*target, &added);
            if (!step) result.error = step.message;
            // With 120 rows appended to phmst and the shared group missing among them, 121 are
            // expected; without a source it is 1.
            expected[table] = result.appended + added;
            session.close(table);
        }
        results.push_back(result);
        if (tableDone) tableDone();
    }
    return results;
}

db::DbResult StagedRebuild::seedShipped(const std::vector<std::string>& containers, const std::filesystem::path& seedFolder) {
    for (const std::string& name : containers) {
        if (auto r = seedContainer(staging_, definitions_(name), seedFolder); !r) return r;
        // Seeded rows are counted from the staged file itself.
        std::vector<std::string> tables;
        for (const db::TableDef& table : definitions_(name).tables) tables.push_back(text::lower(table.name));
        ContainerCheck::RowCounts counts;
        // inspect() supplies the counts, replacing those noted for this container before.
        if (auto r = ContainerCheck::inspect(staging_, name, tables, &counts); !r) return r;
        expected_[name] = counts;
    }
    if (auto r = seedFunctionList(staging_, seedFolder); !r) return r;
    // Set only after the list was seeded, so swap() leaves the existing menuitem.db alone in a run
    // that did not build one.
    functionList_ = true;
    return {};
}

db::DbResult StagedRebuild::verify() const {
    for (const std::string& name : built_) {
        const auto expected = expected_.find(name);
        if (auto r = ContainerCheck::verify(staging_, name, expected == expected_.end() ? ContainerCheck::RowCounts{} : expected->second); !r)
            return failure("重建的資料庫檢查不符:" + r.message);
    }
    return {};
}

db::DbResult StagedRebuild::swap() {
    std::vector<std::string> files;
    for (const std::string& name : built_) {
        // SQLite needs this journal to roll the old database back to a consistent state, so the
        // swap is refused. The test comes before the first move, with nothing to undo.
        if (hotJournal(data_, name))
            return failure("data/" + name + ".db 有未完成的交易記錄檔(" + name + ".db-journal),未予取代");
        const std::string file = db::containerPath({}, name).filename().string();
        files.push_back(file);
        // Journals move with their databases: an old one left in data would lie beside a new file
        // it does not belong to.
        files.push_back(journalPath(file).string());
    }
    if (functionList_) {
        files.push_back(kFunctionListFile);
        files.push_back(journalPath(kFunctionListFile).string());
    }
    std::error_code ec;
    std::filesystem::create_directories(old_, ec);
    if (ec) return failure("cannot make " + old_.string() + ": " + ec.message());
    std::filesystem::create_directories(data_, ec);

    std::vector<std::string> movedOut, movedIn;
    std::string error;
    // New files go back to staging first, because they occupy the names the old ones return to.
    // Errors here are dropped; the caller reports the move that failed first.
    auto undo = [&] {
        std::string ignored;
        for (auto f = movedIn.rbegin(); f != movedIn.rend(); ++f) move_(data_ / *f, staging_ / *f, &ignored);
        for (auto f = movedOut.rbegin(); f != movedOut.rend(); ++f) move_(old_ / *f, data_ / *f, &ignored);
    };
    for (const std::string& f : files) {
        // A container that had no file in data has nothing to set aside, and its new file is
        // simply moved in.
        if (std::filesystem::exists(data_ / f, ec)) {
            if (!move_(data_ / f, old_ / f, &error)) {
                undo();
                return failure(error);
            }
            // Noted before the new file is moved in, so if that move fails, undo() brings this
            // file back as well.
            movedOut.push_back(f);
        }
        if (!std::filesystem::exists(staging_ / f, ec)) continue;  // a journal the build left none of
        if (!move_(staging_ / f, data_ / f, &error)) {
            undo();
            return failure(error);
        }
        movedIn.push_back(f);
    }
    // Every structure update took a checked backup first, or kept a damaged data folder's
    // files aside as they were; the replaced files go, and so does
    // what is left of the staging folder, so a run that ends right after leaves nothing behind.
    std::filesystem::remove_all(old_, ec);
    std::filesystem::remove_all(staging_, ec);
    return {};
}

}  // namespace orlex::data
