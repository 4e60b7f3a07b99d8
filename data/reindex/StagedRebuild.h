// A rebuild beside the data folder: the containers are built into the staging folder
// "data.new", refilled and checked there, and only then swapped into data/ file by file.
// The replaced files wait in "data.old" until every swap succeeded; a failed swap puts
// them back. Until swap() the data folder is not touched.
#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/Builders.h"
#include "data/reindex/ContainerCheck.h"
#include "data/reindex/ContainerDefinitions.h"
#include "data/reindex/ContainerPlan.h"
#include "data/reindex/TableResult.h"
#include "platform/db/DataSession.h"
#include "platform/db/DbResult.h"

namespace orlex::data {

class SavedTableSource;

class StagedRebuild {
public:
    // Called after each table of a refill.
    using TableDone = std::function<void()>;
    // The saved table a refill takes a table's rows from; nullptr: the table stays empty.
    using SourceFor = std::function<SavedTableSource*(const std::string& table)>;
    // Renames one file; false with *error set. Replaceable so tests can fail a move.
    using MoveFile = std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error)>;

    StagedRebuild(const std::filesystem::path& workdir, ContainerDefinitions definitions);
    ~StagedRebuild();  // removes the staging folder
    StagedRebuild(const StagedRebuild&) = delete;
    StagedRebuild& operator=(const StagedRebuild&) = delete;

    // "data.old" left over from an interrupted swap may hold the only copy of a container.
    static bool interruptedSwapLeftOver(const std::filesystem::path& workdir);
    // A rollback journal with content beside <folder>/<container>.db: a transaction that
    // a crashed process left unfinished, which only belongs with that very file.
    static bool hotJournal(const std::filesystem::path& folder, const std::string& container);

    const std::filesystem::path& folder() const { return staging_; }
    void setMoveFile(MoveFile move);

    // Builds the containers into a fresh staging folder, in the order given.
    db::DbResult build(const std::vector<std::string>& containers, const DisplayStatus& status);
    // Appends each table's saved rows from its source (none, or a source that lacks the
    // table: left empty), packs and re-indexes it, and adds the shared phrase group to
    // `phmst` when missing. `faults` is the engine's test seam for the refill's writes.
    std::vector<TableResult> refill(const PlannedContainer& container, const SourceFor& sourceFor,
                                    const db::FaultInjection& faults, const TableDone& tableDone);
    // Shipped rows into the staged containers (those of `containers` with seed files) and
    // a new function list.
    db::DbResult seedShipped(const std::vector<std::string>& containers, const std::filesystem::path& seedFolder);
    // Integrity checks, and row counts equal to what the refill wrote.
    db::DbResult verify() const;
    // Moves the staged files into data/, each container with any journal beside it; the
    // replaced ones go to data.old, and all come back when a move fails. Refused, with
    // nothing moved, while a container of data/ has a hot journal.
    db::DbResult swap();

private:
    std::filesystem::path data_;
    std::filesystem::path staging_;
    std::filesystem::path old_;
    ContainerDefinitions definitions_;
    std::vector<std::string> built_;
    bool functionList_ = false;
    MoveFile move_;
    std::map<std::string, ContainerCheck::RowCounts> expected_;
};

}  // namespace orlex::data
