// The model code counter over tseqno and model.
#include "accounting/ModelNumbers.h"

#include <algorithm>
#include <cstdio>

#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"

namespace orlex::accounting {

namespace {

// The next free code after the counter's value; empty past "99".
std::string nextFree(db::DataSession& session, int* counter) {
    const auto stored = session.queryValue("SELECT modelno FROM tseqno LIMIT 1");
    int last = 0;
    if (stored) {
        const std::string text = stored->text();
        // A blank counter, or one that does not start with a number, counts as 0, so the search
        // begins at "01".
        try {
            last = text.empty() ? 0 : std::stoi(text);
        } catch (...) {
            last = 0;
        }
    }
    // Tells takeModelNumber whether there is a row to update or one has to be inserted.
    if (counter) *counter = stored ? 1 : 0;
    // With the counter at "07" and "08" held by a model, the result is "09". At "99" the loop does
    // not run and the empty code reports the end; there is no wrap to "01".
    for (int next = std::max(last, 0) + 1; next <= 99; ++next) {
        char code[16];
        std::snprintf(code, sizeof code, "%02d", next);
        db::Params p;
        p.set("code", db::Value::character(code));
        const auto used = session.queryValue("SELECT count(*) FROM model WHERE modelno = :code", p);
        if (!used || used->number().isZero()) return code;
    }
    return {};
}

}  // namespace

// Reserves nothing, so another workstation may be shown the same code.
ModelNumber peekModelNumber(db::DataSession& session) {
    const std::string code = nextFree(session, nullptr);
    return code.empty() ? ModelNumber{{}, kModelCodesUsedUp} : ModelNumber{code, {}};
}

ModelNumber takeModelNumber(db::DataSession& session) {
    // Opened before the counter is read, so that reading, choosing and storing the code belong to
    // one transaction.
    db::TransactionGuard guard(session);
    if (!guard.beginResult().ok()) return {{}, "S" + guard.beginResult().message};
    int rows = 0;
    const std::string code = nextFree(session, &rows);
    if (code.empty()) return {{}, kModelCodesUsedUp};
    const db::Value value = db::Value::character(code);
    const db::WriteCount written = rows ? db::updateWhere(session, "tseqno", {db::FieldAssignment::set("modelno", value)})
                                        : db::insertRows(session, "tseqno", {"modelno"}, std::vector<std::vector<db::Value>>{{value}});
    if (!written.ok()) return {{}, "S" + written.result.message};
    // The code is handed out only after the commit succeeds; a failure returns the message alone.
    const db::DbResult committed = guard.commit();
    if (!committed.ok()) return {{}, "S" + committed.message};
    return {code, {}};
}

}  // namespace orlex::accounting
