// A work table the ordering classes change and hand to a host dialog: a free table of
// a unique name in the host's temporary folder, open under that name. On destruction it
// is closed, every file of it (its lock file too) is erased and the alias selected
// before is selected again.
#pragma once

#include <filesystem>
#include <string>

#include "platform/db/DataSession.h"
#include "pos/core/PosEnvironment.h"

namespace orlex::pos {

class WorkTable {
public:
    WorkTable(db::DataSession& session, const PosEnvironment& env, const db::TableDef& def);
    ~WorkTable();
    WorkTable(const WorkTable&) = delete;
    WorkTable& operator=(const WorkTable&) = delete;

    // The open table, null when it could not be created.
    db::Cursor* cursor() const { return cursor_; }
    // The table as open now (the dialog may have reopened it), null when it is not.
    db::Cursor* reopened() const { return session_.cursor(alias_); }
    const std::string& alias() const { return alias_; }
    const std::filesystem::path& file() const { return file_; }

private:
    db::DataSession& session_;
    std::string alias_;
    std::string selected_;
    std::filesystem::path file_;
    db::Cursor* cursor_ = nullptr;
};

}  // namespace orlex::pos
