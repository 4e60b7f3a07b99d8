// A work area the transfer rules use for one step: closed again afterwards, and the
// caller's selected work area selected again, so the form's cursors stay as they were.
#pragma once

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"

#include <string>
#include <utility>

namespace orlex::accounting {

class WorkArea {
public:
    WorkArea(db::DataSession& session, std::string alias)
        : session_(session), alias_(std::move(alias)), previous_(session.selectedAlias()) {}
    ~WorkArea() {
        session_.close(alias_);
        if (!previous_.empty()) session_.select(previous_);
    }
    WorkArea(const WorkArea&) = delete;
    WorkArea& operator=(const WorkArea&) = delete;

    // Opens a table cursor under the alias; nullptr with `result` set when it cannot.
    db::Cursor* use(const std::string& table) { return session_.use(table, alias_, &result_); }
    db::Cursor* query(const std::string& sql, const db::Params& params) {
        return session_.query(sql, params, alias_, &result_);
    }
    const std::string& alias() const { return alias_; }
    const db::DbResult& result() const { return result_; }

private:
    db::DataSession& session_;
    std::string alias_;
    std::string previous_;
    db::DbResult result_;
};

}  // namespace orlex::accounting
