// The transfer delete.
#include "accounting/TransferDeleter.h"

#include "accounting/TransferMessages.h"
#include "accounting/TransferTypes.h"
#include "accounting/TransferWrites.h"
#include "accounting/WorkArea.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/text/StringFunctions.h"

#include <set>

namespace orlex::accounting {

namespace {

// Deletes one saved slip and works out which slip to show next. The slip is counted and the user
// asked before the transaction opens; inside it the voucher lines are read first, because they
// name the schedule rows to unmark, and only then are the three slip tables emptied. Returns
// before the commit leave the guard uncommitted. This struct carries one asset and period from the
// line query to the unmarking step.
struct NamedRow {
    std::string astno;
    std::string secno;
};

}  // namespace

// MIN and MAX give NULL when no row matches, so both results are tested for it. With slips 5, 7
// and 9, deleting 7 leads to 9, and deleting 9 finds nothing higher and falls back to 7.
std::string TransferDeleter::slipAfter(const std::string& astaccno) const {
    db::Params params;
    params.set("n", db::Value::character(astaccno));
    if (const auto next = session_.queryValue("SELECT MIN(astaccno) FROM astacc WHERE astaccno > :n", params);
        next && !next->isNull())
        return next->text();
    const auto last = session_.queryValue("SELECT MAX(astaccno) FROM astacc");
    return last && !last->isNull() ? last->text() : std::string();
}

DeleteResult TransferDeleter::remove(const std::string& astaccno, const Question& ask) {
    DeleteResult result;
    const std::string number = text::rtrim(astaccno);
    db::Params params;
    params.set("n", db::Value::character(number));
    const auto slips = session_.queryValue("SELECT COUNT(*) FROM astacc WHERE astaccno = :n", params);
    // A blank number, a failed count and an unknown slip all end as Refused without a message.
    if (number.empty() || !slips || slips->number().isZero()) {
        result.standOn = number;
        return result;
    }
    // An empty callback counts as No, so nothing is deleted without an explicit Yes.
    if (!ask || !ask(messages::kDeleteQuestion)) {
        result.standOn = number;
        return result;
    }

    const auto fail = [&]() {
        result.status = TransferStatus::Failed;
        result.messages.emplace_back(messages::kSaveFailed);
        result.standOn = number;
        return result;
    };
    db::TransactionGuard guard(session_);
    if (!guard.beginResult()) return fail();

    // Each distinct asset, voucher and period of the slip's lines names a schedule row.
    std::vector<NamedRow> named;
    {
        std::set<std::tuple<std::string, std::string, std::string>> seen;
        WorkArea area(session_, "_transfer_delete");
        db::Cursor* lines = area.query("SELECT astno, accno, secno FROM accitem WHERE astaccno = :n", params);
        if (!lines) return fail();
        for (lines->goTop(); !lines->eof(); lines->skip()) {
            const std::string astno = lines->value(0).text(), secno = lines->value(2).text();
            // Lines (A1, V1, 3), (A1, V1, 3) and (A1, V2, 3) give two entries, since the voucher
            // number is part of the key.
            if (seen.insert({astno, lines->value(1).text(), secno}).second) named.push_back({astno, secno});
        }
    }

    TransferWrites writes(session_);
    std::vector<TransferWrites::RowKey> clear;
    for (const NamedRow& row : named) {
        const std::optional<text::Decimal> period = periodNumber(row.secno);
        db::Params key;
        key.set("a", db::Value::character(row.astno));
        // Minus one only fills the parameter when the period text gives no number; the !period
        // test below then reports the row whatever the count says.
        key.set("s", db::Value::numeric(period.value_or(text::Decimal(-1))));
        const auto rows = session_.queryValue("SELECT COUNT(*) FROM aspitem WHERE astno = :a AND secno = :s", key);
        if (!rows) return fail();
        if (!period || rows->number().isZero()) {
            result.messages.push_back(std::string(messages::kRowMissingBefore) + row.astno + "#" + row.secno +
                                      std::string(messages::kRowMissingOnDelete));
            // A schedule row that is gone does not stop the delete. It is only reported, so a
            // result of Done can still carry messages.
            continue;
        }
        clear.push_back({row.astno, *period});
    }
    long changed = 0;
    // Turns the mark from 1 back to 0, with an empty date so that no date is written. Unlike the
    // save, the changed count is not compared with the list.
    if (!writes.setMarks(clear, 1, 0, text::Date(), &changed)) return fail();
    for (const char* table : {"astacc", "astaitem", "accitem"})
        if (!writes.removeWhere(table, "astaccno", number)) return fail();
    if (!guard.commit()) return fail();

    result.status = TransferStatus::Done;
    // Looked up after the commit, when the deleted slip can no longer be found as the last one.
    result.standOn = slipAfter(number);
    return result;
}

}  // namespace orlex::accounting
