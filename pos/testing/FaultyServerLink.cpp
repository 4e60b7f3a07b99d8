/*
 * Passes statements on to a real link unless a set condition makes them fail, in which case the
 * real link never sees them.
 */
#include "pos/testing/FaultyServerLink.h"

#include <regex>

#include "platform/db/Record.h"

namespace orlex::pos::testing {

bool FaultyServerLink::fails(const std::string& sql) {
    // Refused statements count too, so after resetCount() a failStatementNumber of 3 hits the
    // third call.
    ++count_;
    if (failStatementNumber > 0 && count_ == failStatementNumber) return true;
    if (failTable.empty()) return false;
    // Underscore is a word character: "goods" matches "from goods" but not "goods_v".
    const std::regex word("\\b" + db::lowerName(failTable) + "\\b");
    return std::regex_search(db::lowerName(sql), word);
}

ServerRows FaultyServerLink::query(const std::string& sql, const std::vector<db::Value>& params, long limit) {
    if (fails(sql)) return {-1, {}, {}, "injected failure"};
    return real_.query(sql, params, limit);
}

ServerCount FaultyServerLink::execute(const std::string& sql, const std::vector<db::Value>& params) {
    if (fails(sql)) return {-1, 0, "injected failure"};
    return real_.execute(sql, params);
}

int FaultyServerLink::commit() {
    if (failCommit) {
        real_.rollback();
        return -1;
    }
    return real_.commit();
}

}  // namespace orlex::pos::testing
