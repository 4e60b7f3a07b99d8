// A server link that fails on purpose around a real one: the nth statement (queries and
// statements counted together, 1-based), every statement naming a table, or the commit.
#pragma once

#include <string>

#include "pos/core/ServerLink.h"

namespace orlex::pos::testing {

class FaultyServerLink final : public ServerLink {
public:
    explicit FaultyServerLink(ServerLink& real) : real_(real) {}

    long failStatementNumber = 0;  // 0: never
    std::string failTable;         // empty: none; matched as a word of the statement, any case
    bool failCommit = false;
    long statements() const { return count_; }
    void resetCount() { count_ = 0; }

    ServerRows query(const std::string& sql, const std::vector<db::Value>& params, long limit = kAllRows) override;
    ServerCount execute(const std::string& sql, const std::vector<db::Value>& params) override;
    int begin() override { return real_.begin(); }
    int commit() override;
    int rollback() override { return real_.rollback(); }

private:
    bool fails(const std::string& sql);
    ServerLink& real_;
    long count_ = 0;
};

}  // namespace orlex::pos::testing
